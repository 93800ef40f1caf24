#include "desktop/Shell.h"

#include <SDL.h>

namespace desktop {

Shell Shell::system() {
    return {
        .openInBrowser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
        .copyToClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }};
}

}  // namespace desktop
