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
    using GameTest::installPackages;
    using GameTest::player;
    using GameTest::scene;

    /// Launches anew, with empty caches, and shows the stage.
    void start(int stageNo);
    /// Replaces the scene as the stage buttons do, and shows it.
    void walkTo(int stageNo);
    /// One frame: time passes and the scene is drawn.
    void runFrame();
    /// Runs a second of frames, after which the engine has given its spare memory back: what follows has to
    /// ask the system for fresh pages, as it would for a player.
    void rest();
    /// Closes the dialogs that are open, and lets a frame pass.
    void closeDialogs();

private:
    void TestBody() override {}
};

}  // namespace bench
