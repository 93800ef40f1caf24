#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// The game with its watch on the display (bench/window/Watch.cpp says what it is asked and answers). It is
/// killed when this ends.
class Watched {
public:
    explicit Watched(const std::string& dataHome, const std::vector<std::string>& environment = {});
    Watched(const Watched&) = delete;
    ~Watched();

    /// Its window's X id, once it has shown a frame.
    unsigned long window() const { return window_; }
    /// Sends a request and waits for its answer.
    std::string ask(const std::string& request);
    void tell(const std::string& line);
    /// The next line that it writes; throws when none comes within that many seconds.
    std::string next(double seconds = 20);
    /// Whether it still runs.
    bool runs() const;

private:
    pid_t pid_ = 0;
    int requests_ = -1;
    int answers_ = -1;
    std::string pending_;
    unsigned long window_ = 0;
};

}  // namespace bench
