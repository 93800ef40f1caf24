#pragma once

#include "desktop/Activity.h"
#include "tests/game/tutorial/TutorialTest.h"
#include "tests/monkey/Outside.h"

/// The game in the hands of a player who does anything at all, as a seed dictates. Whatever goes wrong
/// throws.
class Monkey : public TutorialTest {
protected:
    ~Monkey() override;

    void seed(std::uint32_t seed);
    /// Puts the desktop's stand-ins in the place of the phone.
    void useDesktop();
    /// Launches the game and makes at least that many inputs, proving the way back now and then.
    void play(int inputs);

    int inputCount() const { return inputCount_; }
    /// The last inputs, one a line.
    std::string story() const;
    /// The classes of the layers that were on screen, and the keys of the message boxes.
    const std::set<std::string>& screensSeen() const { return screensSeen_; }

    Dice dice{0};

private:
    // Choosing (Monkey.cpp)
    void act();
    /// Counts an input, and looks at what the one before it has led to.
    void note(const std::string& input);
    void lookAround();
    /// The buttons that are shown and under no dialog, though a list may have scrolled them out of reach.
    std::vector<engine::Button*> controls() const;
    /// Prefers what it has tapped least. Null when nothing is in reach.
    engine::Button* chooseControl();
    engine::Vec2 anywhere();
    engine::Vec2 somewhere();

    // Inputs (Inputs.cpp)
    void tapAt(engine::Vec2 point, int frames);
    void tapControl();
    void tapAnywhere();
    void tapTwiceInAFrame();
    void drum();
    void petCat();
    void hold();
    void letGo();
    void drag();
    void turnWheel();
    void wait();
    void draw();
    void goAway();
    void relaunch();
    void moveClock();
    void hearFromOutside();
    void followTutorial();
    void revealDeveloperButton();
    void passSlowFrames(int count);
    void fillOrEmptyDisk();
    /// Between two inputs the save holds what the game does, or, while the disk is full, what it held before.
    void checkSave();

    // The way back (WayBack.cpp)
    void proveWayBack();
    void settleOutside();
    void closeSomething();
    void finishTutorialStep();
    /// Empty when the play scene works.
    std::string faultOfPlayScene();
    bool everyoneMoves();

    SlowNetwork network_{host};
    FicklePhone phone_{java};
    std::optional<desktop::Activity> desktop_;

    std::optional<engine::Vec2> finger_;
    std::map<std::string, int> tapCounts_;
    int inputCount_ = 0;
    std::deque<std::string> lastInputs_;
    std::set<std::string> screensSeen_;
    std::string topScreen_;
    bool diskFull_ = false;
    /// The save as it was when writing last stopped working.
    std::optional<std::string> keptSave_;
};
