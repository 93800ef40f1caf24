#pragma once

#include <string>

namespace desktop {

/// A box of the host's own that shows a message in the game's font, since the system's box may have no font
/// for the game's language. Returns when the player has closed it; false at once when it cannot be shown,
/// as when the font is missing or damaged.
bool showNoticeBox(const std::string& message);

}  // namespace desktop
