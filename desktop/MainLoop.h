#pragma once

#include "desktop/Window.h"

namespace desktop {

/// Launches the application in the window and runs it until the window is closed. The mouse is the finger,
/// and minimising is going to the background.
void runMainLoop(engine::Application& application, Window& window);

}  // namespace desktop
