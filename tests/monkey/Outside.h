#pragma once

#include <atomic>

#include "tests/game/GameTest.h"
#include "tests/monkey/Dice.h"

/// A network that keeps every request waiting until it is told to answer, so that the game is played while
/// it waits and a seed still plays the same each time. It takes over both endpoints.
class SlowNetwork {
public:
    explicit SlowNetwork(support::Host& host);
    ~SlowNetwork();

    /// Answers all that waits: well as a rule, else with an error or with half a reply.
    void answer(Dice& dice);

private:
    enum class Mood { Silent, Well, WellWithInterstitials, Refusing, CuttingOff };

    void setMood(Mood mood);

    support::Host& host_;
    std::atomic<Mood> mood_ = Mood::Silent;
    std::unique_ptr<support::LoopbackServer> server_;
};

/// A Java side whose videos play, are skipped or fail, and which reports on them and on shares when it likes.
class FicklePhone {
public:
    explicit FicklePhone(ScriptedJava& java) : java_(java) {}

    /// A new process: what was under way is forgotten, and other apps and methods are there.
    void restart(Dice& dice);
    /// Takes up what the game has asked for, and makes the next report. False when none was due.
    bool report(Dice& dice);

private:
    ScriptedJava& java_;
    std::deque<void (*)()> reports_;
};
