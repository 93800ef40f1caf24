#pragma once

namespace common {

/// From now on, the player hears in a message box when the save can't be written: once when writing starts
/// to fail, and again only when it has worked since. The game goes on meanwhile, and nothing is lost unless
/// it is closed before there is room again.
void tellWhenSavingFails();

}  // namespace common
