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

/// What a heart gauge shows.
struct Closeness {
    /// The levels that lie behind, from 0 to kPicBookLevels.
    int level = 0;
    /// How full the next level is; 100 or more once none is left.
    float percent = 0;

    bool completesLevel() const { return level < common::kPicBookLevels && percent == 100; }
};

/// A cat's, by its close-up taps.
Closeness closenessAfter(int taps);
/// A movie character's, just after a video: a level that this one completes shows as full.
Closeness closenessAfterViews(int views);
/// The same at rest: a level that is complete shows as the next one, empty.
Closeness closenessAtRest(int views);

}  // namespace cats
