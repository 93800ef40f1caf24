/*
 * Starts programs and measures one of them from outside. The child's standard output is a pipe
 * whose bytes count as frames, one byte a frame, while its memory and processor time come from the
 * system by pid. `awaitFrame` and `watch` both empty that pipe through `takeFrames`, so a mark
 * that one has taken is gone for the other.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/Report.h"

namespace bench {

pid_t spawn(std::vector<std::string> words, const spawned::HandedOver& handedOver) {
    // Ended with the benchmark however it ends, so that a run that was killed or failed leaves no X server,
    // window manager or game behind. The program keeps the pid.
    words.insert(words.begin(), {"setpriv", "--pdeathsig", "KILL", "--"});
    const pid_t pid = spawned::spawnProgram(std::move(words), {}, spawned::Output::Shown, handedOver);
    for (const auto& [ours, theirs] : handedOver) close(ours);
    return pid;
}

Process::Process(const std::string& program, const std::string& dataHome,
                 const std::vector<std::string>& environment, const std::vector<std::string>& preloads) {
    std::string preload = "LD_PRELOAD=" MOSSBELL_FRAME_PROBE;
    for (const std::string& library : preloads) preload += ":" + library;
    // The dummy device is silent, but the mixer works for it as for any other.
    std::vector<std::string> words{"env", preload, "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dataHome};
    // `env` lets a later word win, so the caller's can replace the defaults above.
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(program);

    int ends[2];
    // Not blocking, so that `takeFrames` returns at once when no frame has come.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    frames_ = ends[0];
    pid_ = spawn(std::move(words), {{ends[1], STDOUT_FILENO}});
}

Process::~Process() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(frames_);
}

void Process::awaitFrame() {
    constexpr int kPatienceMilliseconds = 20'000;
    pollfd wanted{frames_, POLLIN, 0};
    // The result is not needed: after a timeout or the program's end there is nothing to read, and
    // the next line throws for both.
    poll(&wanted, 1, kPatienceMilliseconds);
    if (takeFrames() == 0) throw std::runtime_error("the window shows no frame");
}

void Process::minimise() { kill(pid_, SIGUSR1); }

Process::Activity Process::watch(double seconds) {
    // Drops the marks from before the interval. The time slept is measured, as a sleep may
    // overrun: 120 marks and 0.5 s of processor time in 2 s give 60 frames/s and 25 %.
    takeFrames();
    const double before = processorSeconds();
    const double passed =
        milliseconds([&] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) / 1000;
    return {takeFrames() / passed, (processorSeconds() - before) / passed * 100};
}

double Process::residentMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    // When there is no such line, the words run out and the read below fails. The figure is in
    // KiB: 100000 give 102.4 MB.
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    double kibibytes = 0;
    if (!(status >> kibibytes)) throw std::runtime_error("the program has ended");
    return kibibytes * 1024 / 1e6;
}

int Process::takeFrames() {
    char marks[1 << 16];
    // `read` gives -1 for an empty pipe and 0 for a closed one; both count as no frame.
    return std::max(0, static_cast<int>(read(frames_, marks, sizeof marks)));
}

double Process::processorSeconds() const {
    clockid_t clock;
    timespec used;
    if (waitpid(pid_, nullptr, WNOHANG) != 0 || clock_getcpuclockid(pid_, &clock) != 0 ||
        clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace bench
