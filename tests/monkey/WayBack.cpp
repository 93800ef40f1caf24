/*
 * Proves that the monkey gets from where it stands to a play scene that works, and throws with the
 * last fault if it does not. Each turn of proveWayBack() settles the network and the phone, lets
 * frames pass, and then makes one move that fits what is on top: it closes a screen, plays a
 * tutorial step or examines the play scene. One move a turn is enough, as the next turn looks at
 * the screen afresh.
 */
#include "Classes/characters/Butterfly.h"
#include "Classes/characters/Character.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/scenes/MainUILayer.h"
#include "desktop/Cover.h"
#include "engine/net/Http.h"
#include "engine/ui/Scroller.h"
#include "tests/monkey/Monkey.h"

using namespace engine;

namespace {

/// The controls that lead out of a screen, the likeliest first.
constexpr std::string_view kWaysOut[] = {"btnSkip", "btnClose", "btnCenter", "btnZoomIcon"};

}  // namespace

void Monkey::proveWayBack() {
    constexpr int kPatience = 300;
    // Something may be just about to happen, such as a change of scene; a fault that lasts is one.
    constexpr int kLooksAtAFault = 8;

    letGo();
    lastInputs_.push_back("look for the way back");
    std::string fault;
    // Tries count every turn, looks only those that found a fault in the play scene. A fault seen
    // seven times and gone at the eighth look is forgiven; at the eighth sighting the loop ends
    // and it is thrown.
    for (int tries = 0, looks = 0; tries < kPatience && looks < kLooksAtAFault; ++tries) {
        settleOutside();
        passSlowFrames(3);
        host.stepFrames(1);
        lookAround();
        fault = "no way out of " + topScreen_;
        // The order matters. Without a running MainScene there is no play scene to examine, and
        // the tutorial goes before the modal layers because finishTutorialStep() deals with its
        // own dialogs.
        if (player.sees<desktop::Cover>() || !MainScene::running()) {
            closeSomething();
        } else if (tutorial::isRunning()) {
            finishTutorialStep();
        } else if (player.sees<ModalLayer>()) {
            closeSomething();
        } else {
            fault = faultOfPlayScene();
            if (fault.empty()) return;
            ++looks;
        }
    }
    throw std::runtime_error(fault);
}

void Monkey::settleOutside() {
    // Answers go first: the frames stepped for them may make the game call Java, and the loop then
    // takes up those calls too.
    if (http::pending() > 0) network_.answer(dice);
    while (phone_.report(dice)) continue;
}

/// Where nothing closes the screen, as in a bonus game, it has to be played to its end.
void Monkey::closeSomething() {
    const std::vector<Button*> shown = controls();
    // The names are the outer loop, so a likelier way out wins wherever it stands among the
    // controls.
    for (const std::string_view name : kWaysOut) {
        const auto way = std::ranges::find_if(shown, [name](const Button* control) {
            return control->name() == name && GamePlayer::canReach(*control);
        });
        if (way != shown.end()) return player.tap(**way);
    }
    const Button* control = chooseControl();
    // Uses tapAt(), since tap() would throw if something else took the touch.
    player.tapAt(control ? player.middleOf(*control) : anywhere());
}

/// First undoes what lies in the arrow's way: a notice over the text, or a list that was scrolled.
void Monkey::finishTutorialStep() {
    const bool underNotice = player.sees<LeavingHomeDialog>() || player.sees<LeavingHomeTutorialDialog>() ||
                             player.sees<GoldButterflyDialog>();
    // Leaves the step itself to a later turn, when the notice may be gone.
    if (underNotice) return closeSomething();
    if (player.sees<Scroller>() && !player.sees<CommonDialog>()) {
        // A diagonal swipe moves a list of either direction. Ten of them, each 400 along both axes
        // within 3 frames, take it back towards its start.
        const Vec2 middle = player.middleOf(player.find<Scroller>());
        for (int swipes = 0; swipes < 10; ++swipes)
            player.drag(middle + Vec2{-200, 200}, middle + Vec2{200, -200}, 0.05s);
        passSlowFrames(5);
    }
    playUntil(step() + 1);
}

// Returns the first fault found, or an empty string if there is none.
std::string Monkey::faultOfPlayScene() {
    for (const char* part : {"imgSky/buttons", "imgSky/characters", "imgZoomButtonBg", "btnMenu"}) {
        if (!player.sees(part)) return std::string(part) + " is hidden";
    }
    for (const char* name : {"btnLeft", "btnRight", "btnShare"}) {
        if (!GamePlayer::canReach(scene().mainUILayer->child<Button>(name)))
            return std::string(name) + " takes no taps";
    }
    if (!scene().butterflyLayer->isVisible()) return "the butterflies are hidden";
    if (!everyoneMoves()) return "a cat or a butterfly stands still";
    // Looked for again because everyoneMoves() has stepped a frame, in which the scene may have
    // changed.
    if (!player.sees("btnMenu")) return "the scene has changed";
    player.poke("btnMenu");
    if (!player.sees<MenuDialog>()) return "the menu does not open";
    // Closes the menu again, so that the game can go on from the play scene.
    closeSomething();
    return {};
}

// Each cat and butterfly adds one to the count and takes it off in a callback due in the next
// frame. If one of five is not updated, 1 is left and the answer is false; with none at all it is
// true.
bool Monkey::everyoneMoves() {
    // Shared with the callbacks, because that of a node standing still may run after this function
    // has returned.
    const auto stillCount = std::make_shared<int>(0);
    for (Node* node : player.all<Node>()) {
        if (!dynamic_cast<Character*>(node) && !dynamic_cast<Butterfly*>(node)) continue;
        ++*stillCount;
        node->runAfter(0, [stillCount] { --*stillCount; });
    }
    host.stepFrames(1);
    return *stillCount == 0;
}
