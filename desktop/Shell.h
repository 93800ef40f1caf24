#pragma once

#include <functional>
#include <string>

namespace desktop {

/// What the game asks of the desktop around it. Each answers whether it worked.
struct Shell {
    /// The real browser and clipboard.
    static Shell system();

    std::function<bool(const std::string& url)> openInBrowser;
    std::function<bool(const std::string& text)> copyToClipboard;
};

}  // namespace desktop
