#pragma once

#include <string>

namespace desktop {

/// Says something on stderr and, where there is a display, in a box, with every byte that cannot be printed
/// as an escape. Nothing waits for the box: it is a process of its own, which stays when the game exits. To
/// be called while no Window exists.
void tellPlayer(const std::string& message);

}  // namespace desktop
