/*
 * Plays the tutorial from what the screen shows: a turn confirms a text, tries for a butterfly or
 * pokes the arrow that is visible. The step number alone tells whether turns lead anywhere. A step
 * that shows nothing, or that does not give way, ends in an exception instead of an endless loop.
 */
#include "tests/game/tutorial/TutorialTest.h"

#include "Classes/characters/Butterfly.h"
#include "Classes/dialogs/bonus/TutorialBonusDialog.h"
#include "Classes/dialogs/general/FlyerDialog.h"

using namespace engine;

Node* TutorialTest::arrow() const {
    for (const auto& each : player.find("tutorial/arrows").children()) {
        if (each->isVisible()) return each.get();
    }
    return nullptr;
}

void TutorialTest::followOnce() {
    if (player.sees("buttons/btnCenter")) return player.confirm();
    if (player.seesText("捉5只蝴蝶")) return catchButterfly();
    const Node* pointer = arrow();
    if (!pointer) throw std::runtime_error("step " + std::to_string(step()) + " shows nothing");
    player.poke(*pointer);
    if (const Node* second = pointer->findChild("then")) player.poke(*second);
    player.wait(player.seesText("快速连点") ? 0.15s : 0.4s);
}

void TutorialTest::playUntil(int target) {
    constexpr int kPatience = 150;
    for (int tries = 0; step() < target; ++tries) {
        const int before = step();
        if (tries == kPatience) throw std::runtime_error("stuck at step " + std::to_string(before));
        followOnce();
        // The loop's increment turns this into 1, so a step reached on the way gets 149 turns
        // before the throw, and the first one 150.
        if (step() != before) tries = 0;
    }
}

void TutorialTest::finishTutorial() {
    playUntil(tutorial::kEnd);
    ASSERT_TRUE(player.sees<TutorialBonusDialog>());
    player.tap("btnClose");
    ASSERT_TRUE(player.sees<FlyerDialog>());
    player.tap("btnClose");
    ASSERT_FALSE(player.sees<ModalLayer>()) << "the tutorial has left a dialog open";
}

void TutorialTest::catchButterfly() {
    if (player.sees<Butterfly>()) player.poke(player.find<Butterfly>());
    player.wait(0.5s);
}
