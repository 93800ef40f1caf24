#pragma once

#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"

/// How a cat stands with the player, worked out from its entry of the room table and the saved game.
namespace cats {

/// The paw-print taps that it still takes to unlock the cat; 0 once it is unlocked.
int tapsToUnlock(const CharaInfo& charaInfo);
/// The taps that it still takes to bring back a cat that has left home.
int tapsToReturn(CharaId id);
/// Unlocked and not away. Such a cat is shown; any other is a paw-print counter.
bool isAtHome(const CharaInfo& charaInfo);
/// Rounded up; 0 for a hungry cat.
int daysOfFood(const CharaInfo& charaInfo);

/// What a tap on a paw-print counter is worth now: 1, doubled on the bonus day and again after a video.
int pawTapValue();

/// What the closeness gauge shows for a number of close-up taps.
struct Closeness {
    /// The levels that lie behind, from 0 to kLevels.
    int marks = 0;
    /// How full the next level is; more than 100 once none is left.
    float percent = 0;

    static constexpr int kLevels = 3;
    bool completesLevel() const { return marks < kLevels && percent == 100; }
};

Closeness closenessAfter(int taps);

}  // namespace cats
