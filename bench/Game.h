#pragma once

#include "tests/game/GameTest.h"

namespace bench {

/// The shipped game on the tests' headless host, far advanced: every cat is at home, the last item of every
/// kind is placed, and it is a day of twice the butterflies. A logged error throws.
class Game : public GameTest {
public:
    Game();

    using GameTest::data;
    using GameTest::host;
    using GameTest::player;

    /// Puts the downloaded close-up pictures in place.
    void installPackages();
    /// Launches anew, with empty caches, and shows the stage.
    void start(int stageNo);
    /// Replaces the scene as the stage buttons do, and shows it.
    void walkTo(int stageNo);
    /// One frame: time passes and the scene is drawn.
    void runFrame();
    /// Closes the dialogs that are open, and lets a frame pass.
    void closeDialogs();

private:
    void TestBody() override {}
};

}  // namespace bench
