#pragma once

#include "Classes/common/Tutorial.h"
#include "tests/game/GameTest.h"

/// The game in the hands of a newcomer, who knows nothing but what the tutorial shows.
class TutorialTest : public GameTest {
protected:
    int step() const { return data.getTutorialNo(); }
    /// The arrow that is shown, if any. Its position is its tip.
    engine::Node* arrow() const;

    /// Confirms the text, or taps where the arrow points and does what its words say.
    void followOnce();
    /// Follows the tutorial up to that step; throws when a step does not give way.
    void playUntil(int target);
    /// Follows the tutorial to its end, and closes the gift and the flyer.
    void finishTutorial();

private:
    /// Taps a butterfly, or waits a little for one to come.
    void catchButterfly();
};
