#pragma once

namespace common {

/// Forgets what the game keeps in memory from one scene to the next (the room tables, the sounds it
/// started, the ad configuration), so that it can be launched again in the same process. The save, the
/// endpoints and whatever the host installed stay.
void resetProcessState();

}  // namespace common
