/*
 * Runs the game as a child process and talks to it in lines over two pipes, one into its standard
 * input and one from its standard output. The constructor waits until the child has announced its
 * window, so window() is set before any request goes out. Answers carry no mark of their request:
 * ask() takes the next recognised line, so an answer left unread after tell() would be taken for
 * the reply to a later ask().
 */
#include "bench/Watched.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "bench/Process.h"
#include "bench/Screen.h"

namespace bench {

Watched::Watched(const std::string& dataHome, const std::vector<std::string>& environment) {
    std::vector<std::string> words{"/usr/bin/env", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dataHome,
                                   // With no programs to be found, the links that it follows open nothing.
                                   "PATH=/nonexistent"};
    // env applies assignments from left to right, so the caller's can override those above; the
    // program to run has to follow them all.
    words.insert(words.end(), environment.begin(), environment.end());
    words.emplace_back(MOSSBELL_WATCHED_GAME);

    int toGame[2];
    int fromGame[2];
    if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    requests_ = toGame[1];
    answers_ = fromGame[0];
    pid_ = spawn(std::move(words), {{toGame[0], STDIN_FILENO}, {fromGame[1], STDOUT_FILENO}});
    std::string line = next();
    while (!line.starts_with("window ")) line = next();
    window_ = std::stoul(line.substr(line.find(' ') + 1));
}

Watched::~Watched() {
    // SIGKILL cannot be caught, so the blocking wait below ends, and it leaves no zombie.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(requests_);
    close(answers_);
}

std::string Watched::ask(const std::string& request) {
    tell(request);
    return next();
}

void Watched::tell(const std::string& line) {
    const std::string whole = line + "\n";
    if (write(requests_, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
        throw std::runtime_error("the game has ended");
}

std::string Watched::next(double seconds) {
    // Fixed once, so that log lines skipped below do not extend the wait.
    const long long deadline = monotonicNanoseconds() + static_cast<long long>(seconds * 1e9);
    for (;;) {
        // One read may bring several lines; those kept here must be used up before polling, which
        // sees only unread bytes.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            // The game's own log lines go to the same place.
            if (line.starts_with("window ") || line.starts_with("at ") || line.starts_with("shown ") ||
                line == "none" || line == "selected" || line == "awaiting" || line.starts_with("unknown "))
                return line;
            continue;
        }
        const long long left = deadline - monotonicNanoseconds();
        pollfd wanted{answers_, POLLIN, 0};
        // Rounded up: with 0.4 ms left the division gives 0, and poll would return without
        // waiting.
        if (left <= 0 || poll(&wanted, 1, static_cast<int>(left / 1'000'000) + 1) <= 0)
            throw std::runtime_error("the game gave no answer in time");
        char buffer[4096];
        const ssize_t read = ::read(answers_, buffer, sizeof buffer);
        if (read <= 0) throw std::runtime_error("the game has ended");
        pending_.append(buffer, static_cast<std::size_t>(read));
    }
}

bool Watched::runs() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

}  // namespace bench
