#include "desktop/Notice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "desktop/NoticeBox.h"
#include "desktop/Window.h"
#include "engine/base/Text.h"

namespace desktop {
namespace {

constexpr Uint32 kWindowHeadStartMs = 500;  // Or the game's window would open over the box.
constexpr unsigned kLongestShowSeconds = 60;

/// Lets go of the save's lock, and of the output that whoever started the game may be waiting on.
void closeInheritedFiles() {
    close_range(0, ~0u, 0);
    for (int standardFile = 0; standardFile < 3; ++standardFile) open("/dev/null", O_RDWR);
}

}  // namespace

void tellPlayer(const std::string& text) {
    const std::string message = engine::printable(text);
    std::fprintf(stderr, "%s: %s\n", kTitle, message.c_str());
    if (fork() != 0) return;

    closeInheritedFiles();
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    // The box may be shown by a further process, so the whole group is ended when the time is up.
    if (setpgid(0, 0) != 0) _exit(0);
    std::signal(SIGALRM, [](int) { kill(0, SIGKILL); });
    alarm(kLongestShowSeconds);
    SDL_Delay(kWindowHeadStartMs);
    if (!showNoticeBox(message))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kTitle, message.c_str(), nullptr);
    _exit(0);
}

}  // namespace desktop
