#include "desktop/Shell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "engine/platform/MainThread.h"

extern char** environ;

namespace desktop {
namespace {

/// Hands the link to xdg-open, which says by its exit status whether any program took it. (SDL_OpenURL
/// only tells whether xdg-open could be started.) It is waited for off the main thread, since it may keep
/// running for as long as the browser that it started.
void openWithXdgOpen(const std::string& url, std::function<void(bool)> answer) {
    std::string program = "xdg-open";
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ) != 0) return answer(false);
    std::thread([child, answer = std::move(answer)] {
        // A browser that ran for a while and then failed did open the link.
        constexpr auto kOpenedSurely = std::chrono::seconds(10);
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        const bool exited = waitpid(child, &status, 0) == child;
        const bool opened = !exited || (WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                            std::chrono::steady_clock::now() - start >= kOpenedSurely;
        engine::postToMainThread([answer, opened] { answer(opened); });
    }).detach();
}

}  // namespace

Shell Shell::system() {
    return {.openInBrowser = openWithXdgOpen, .copyToClipboard = [](const std::string& text) {
                return SDL_SetClipboardText(text.c_str()) == 0;
            }};
}

}  // namespace desktop
