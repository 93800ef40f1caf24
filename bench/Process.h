#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

/// A program with a window on the display, whose frames are counted. It is killed when this ends.
class Process {
public:
    Process(const std::string& program, const std::string& dataHome);
    Process(const Process&) = delete;
    ~Process();

    /// Throws when the program ends without showing a frame.
    void awaitFrame();
    void minimise();

    struct Activity {
        double framesPerSecond;
        /// Of all its threads together.
        double percentOfCore;
    };
    /// Watches it for that long.
    Activity watch(double seconds);

private:
    int takeFrames();
    double processorSeconds() const;

    pid_t pid_ = 0;
    int frames_ = -1;
};

}  // namespace bench
