#pragma once

#include <functional>
#include <string>

namespace desktop {

/// What the game asks of the desktop around it. Each answers whether it worked.
struct Shell {
    /// The real browser and clipboard.
    static Shell system();

    /// Answers on the main thread, once the desktop has taken the link or given up on it.
    std::function<void(const std::string& url, std::function<void(bool opened)> answer)> openInBrowser;
    std::function<bool(const std::string& text)> copyToClipboard;
};

}  // namespace desktop
