#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/Spawned.h"

namespace bench {

/// Starts the program that the first word names, found on PATH, with the other words as its arguments. Each
/// pair hands a file descriptor of this process to it under another number; this process closes its own.
pid_t spawn(std::vector<std::string> words, const spawned::HandedOver& handedOver = {});

/// A program with a window on the display, whose frames are counted. It is killed when this ends.
class Process {
public:
    /// `environment` holds further NAME=value words, and `preloads` further libraries to load into it.
    Process(const std::string& program, const std::string& dataHome,
            const std::vector<std::string>& environment = {}, const std::vector<std::string>& preloads = {});
    Process(const Process&) = delete;
    ~Process();

    /// Throws when the program ends without showing a frame.
    void awaitFrame();
    void minimise();
    pid_t pid() const { return pid_; }

    struct Activity {
        double framesPerSecond;
        /// Of all its threads together.
        double percentOfCore;
    };
    /// Watches it for that long.
    Activity watch(double seconds);
    /// What it has in memory now, as the system counts it.
    double residentMegabytes() const;

private:
    int takeFrames();
    double processorSeconds() const;

    pid_t pid_ = 0;
    int frames_ = -1;
};

}  // namespace bench
