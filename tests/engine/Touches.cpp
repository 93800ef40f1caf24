/*
 * Checks who receives a touch and what becomes of it: order and swallowing, hit areas, quick
 * second taps, and scrolling of lists and pages. Nodes and buttons write what they hear into the
 * fixture's event list, which a test compares and usually empties. Most touches come from the
 * simulated player, whose waits also move the scene's time on. Time matters here, since a tap soon
 * after another may be dropped; tests wait a second where they want a tap to stand alone.
 */
#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Accepts each touch it is offered, so whether nodes below hear it too depends on its touch mode
// alone.
struct Listener : Node {
    bool onTouchBegan(const Touch&) override {
        events->push_back(name() + " began");
        return true;
    }
    void onTouchEnded(const Touch&) override { events->push_back(name() + " ended"); }
    void onKeyReleased(int key) override { events->push_back(name() + " key " + std::to_string(key)); }

    // Set by addListener to the fixture's list. The handlers use it unchecked, so it has to be set
    // before a touch or key arrives.
    std::vector<std::string>* events = nullptr;
};

class Touches : public SceneTest {
protected:
    // Every button here shows this square, so an unscaled one reaches 50 points from its position
    // to each side.
    Touches() { writePicture("res/square.png", 100, 100, kWhite, kWhite); }

    Listener& addListener(Node& parent, const std::string& name, TouchMode mode) {
        auto& listener = parent.addChild(make<Listener>());
        listener.setName(name);
        listener.setTouchMode(mode);
        listener.events = &events;
        return listener;
    }
    Button& addButton(Node& parent, const std::string& name, Vec2 position) {
        auto& button = parent.addChild(Button::create("res/square.png"));
        button.setName(name);
        button.setPosition(position);
        // Presses and moves leave no event. A test that sets a handler of its own replaces this
        // one, and then has to note what it wants to compare.
        button.setTouchHandler([this](Button& sender, TouchEventType type) {
            if (type == TouchEventType::Ended) note(sender.name());
            if (type == TouchEventType::Cancelled) note("cancelled");
        });
        return button;
    }
};

TEST_F(Touches, GoFromTheTopDownUntilSwallowedAndFollowZInEveryPhase) {
    addListener(scene(), "below", TouchMode::Swallows).setListensForKeys(true);
    auto& parent = addListener(scene(), "parent", TouchMode::Swallows);
    addListener(parent, "child", TouchMode::LetsThrough);
    auto& overlay = addListener(scene(), "overlay", TouchMode::LetsThrough);

    player.touch(TouchEventType::Began, {10, 10});
    // A second press while the first is still held adds no events.
    player.touch(TouchEventType::Began, {20, 20});
    // Moved to the bottom between press and release, the overlay hears the release last though it
    // heard the press first.
    overlay.setZ(-1);
    player.touch(TouchEventType::Ended, {10, 10});
    director.releaseKey(27);
    EXPECT_THAT(events, ElementsAre("overlay began", "child began", "parent began", "child ended",
                                    "parent ended", "overlay ended", "below key 27"));
}

TEST_F(Touches, HiddenDisabledAndClippedButtonsAreMissedButTransparentOnesAreHit) {
    addButton(scene(), "below", {300, 300});
    auto& panel = scene().addChild(Panel::create({640, 1136}));
    auto& button = addButton(panel, "above", {300, 300});
    const auto taker = [&] {
        player.wait(1s);  // so that no tap is the second of a double tap
        player.tapAt({300, 300});
        // Throws if nothing was heard, so a tap that hits neither button fails the test.
        return takeEvents().at(0);
    };

    button.setOpacity(0);
    EXPECT_EQ(taker(), "above");
    // The invisible button above still covers this one, and the player refuses to tap what a touch
    // would not reach.
    EXPECT_THROW(player.tap("below"), std::runtime_error);
    button.setEnabled(false);
    EXPECT_EQ(taker(), "below");
    button.setEnabled(true);
    panel.setVisible(false);
    EXPECT_EQ(taker(), "below");
    panel.setVisible(true);
    // The button spans x from 250 to 350, but the panel now ends at 290, so a tap at 300 falls on
    // the part that is cut off.
    panel.setContentSize({290, 1136});
    EXPECT_EQ(taker(), "below");
}

TEST_F(Touches, HitAreaFollowsScaleInALetterboxedViewAndAReleaseOutsideCancels) {
    director.setView({"half", {100, 0, 320, 568}});
    // 300 by 50 points: x from 170 to 470 and y from 543 to 593. The view shows the scene at half
    // size, 100 pixels from the left.
    addButton(scene(), "wide", {320, 568}).setScale(3, 0.5f);
    const auto click = [&](Vec2 down, Vec2 up) {
        director.touch(TouchEventType::Began, down);
        director.touch(TouchEventType::Ended, up);
        return takeEvents();
    };
    // Pixels 330 and 190 are points 460 and 180, both inside.
    EXPECT_THAT(click({330, 284}, {190, 284}), ElementsAre("wide"));
    // 16 pixels off the middle are 32 points, beyond the button's 25, so coming in with the finger
    // already down counts for nothing.
    EXPECT_THAT(click({260, 300}, {260, 284}), IsEmpty());
    // Pixel 340 is point 480, just past the right edge at 470.
    EXPECT_THAT(click({260, 284}, {340, 284}), ElementsAre("cancelled"));
}

TEST_F(Touches, ASecondTapSoonAfterATapGoesNowhereOnWhatTheFirstUncovered) {
    addButton(scene(), "below", {300, 300});
    addButton(scene(), "beside", {500, 300});
    auto& above = addButton(scene(), "above", {300, 300});
    above.setTouchHandler([&](Button& sender, TouchEventType type) {
        if (type == TouchEventType::Ended) note("above");
        // Hides the button on its own release, which uncovers the one below for a second tap.
        sender.setVisible(type != TouchEventType::Ended);
    });
    const auto twoTaps = [&](Vec2 first, support::Seconds pause, Vec2 second) {
        above.setVisible(true);
        player.wait(1s);
        player.tapAt(first);
        player.wait(pause);
        player.tapAt(second);
        return takeEvents();
    };
    EXPECT_THAT(twoTaps({300, 300}, 0.15s, {300, 300}), ElementsAre("above"));
    // 36 points from the first tap still counts as the same place; 200 points, two cases on, does
    // not.
    EXPECT_THAT(twoTaps({300, 300}, 0.15s, {330, 320}), ElementsAre("above"));
    EXPECT_THAT(twoTaps({300, 300}, 0.3s, {300, 300}), ElementsAre("above", "below"));
    EXPECT_THAT(twoTaps({300, 300}, 0.15s, {500, 300}), ElementsAre("above", "beside"));
    // Quick taps on a button that stays where it is both count.
    EXPECT_THAT(twoTaps({500, 300}, 0.05s, {500, 300}), ElementsAre("beside", "beside"));

    // A swipe is no tap, though it begins on a button: what it moved under the finger may be tapped at once.
    player.drag({300, 300}, {300, 400}, 0.1s);
    above.setVisible(false);
    player.tapAt({300, 300});
    EXPECT_THAT(takeEvents(), ElementsAre("below"));
}

TEST_F(Touches, ASecondTapSoonAfterATapTakesWhatLayThereBeforeUnlessTheFirstChangedIt) {
    auto& left = addButton(scene(), "left", {300, 300});
    auto& right = addButton(scene(), "right", {400, 300});
    auto& lid = addButton(scene(), "lid", {400, 300});
    // One case takes the lid out of the scene, which would otherwise destroy it while the lambdas
    // still refer to it.
    const RefPtr<Node> keep(&lid);
    std::function<void()> firstTap;
    left.setTouchHandler([&](Button&, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        note("left");
        firstTap();
    });
    const auto hide = [&] { lid.setVisible(false); };
    const auto show = [&] { lid.setVisible(true); };
    const auto drift = [&](Vec2 from, Vec2 to) {
        // Copies the two positions, as the parameters are gone by the time the returned function
        // runs.
        return [&lid, from, to] {
            lid.setPosition(from);
            lid.runAction(act::moveTo(0.05f, to));
        };
    };
    // The function "before" prepares the scene, "does" runs in the handler of the first tap, and
    // "heard" is what both taps yield. A lone "left" means that the second tap was dropped.
    const struct {
        const char* firstTap;
        std::function<void()> before, does;
        std::vector<std::string> heard;
    } cases[] = {
        {"changes nothing there", hide, [] {}, {"left", "right"}},
        {"brings up the lid", hide, show, {"left"}},
        {"takes the lid away", show, hide, {"left"}},
        {"enables the lid", [&] { lid.setEnabled(false); }, [&] { lid.setEnabled(true); }, {"left"}},
        {"moves the lid under the finger from afar",
         [&] {
             lid.setPosition({400, 600});
         },
         [&] {
             lid.setPosition({400, 300});
         },
         {"left"}},
        {"puts the lid back",
         [&] { lid.removeFromParent(); },
         [&] { scene().addChild(RefPtr(&lid)); },
         {"left"}},
        {"raises what lies under the lid", [] {}, [&] { right.setZ(1); }, {"left"}},
        // What moves on its own, as butterflies fly, was not moved by the tap.
        {"leaves the lid drifting under the finger", drift({400, 390}, {400, 300}), [] {}, {"left", "lid"}},
        {"leaves the lid drifting away", drift({400, 300}, {400, 420}), [] {}, {"left", "right"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.firstTap);
        // Undoes what the case before may have changed, so that the cases do not depend on their
        // order.
        lid.stopAllActions();
        lid.setPosition({400, 300});
        lid.setEnabled(true);
        right.setZ(0);
        show();
        player.wait(1s);
        each.before();
        firstTap = each.does;
        // 40 points apart, and on each side of where the buttons meet.
        player.tapAt({330, 300});
        player.wait(0.1s);
        player.tapAt({370, 300});
        EXPECT_EQ(takeEvents(), each.heard);
    }

    // Where nothing took a touch before and nothing does now, what listens without taking it still hears it.
    addListener(scene(), "ear", TouchMode::LetsThrough);
    firstTap = [] {};
    player.wait(1s);
    player.tapAt({330, 300});
    player.wait(0.1s);
    // 5 points above the upper edge of the left button, and to the left of the other two, which
    // begin at 350.
    player.tapAt({330, 355});
    EXPECT_THAT(events, ElementsAre("ear began", "ear ended", "left", "ear began", "ear ended"));
}

TEST_F(Touches, APressOnWhatATapJustBroughtUpIsNoTapButMayDrag) {
    auto& opener = addButton(scene(), "opener", {200, 300});
    auto& list = scene().addChild(ScrollView::create({400, 400}));
    list.setInnerSize({400, 2000});
    // The list shows the top 400 of its 2000 points, so 1900 inside appears at 300: right over the
    // opener.
    auto& top = addButton(list, "top", {200, 1900});
    const auto topY = [&] { return player.middleOf(top).y; };
    opener.setTouchHandler([&](Button&, TouchEventType type) {
        if (type == TouchEventType::Ended) list.setVisible(!list.isVisible());
    });
    list.setVisible(false);

    player.tapAt({200, 300});
    player.wait(0.1s);
    player.tapAt({200, 300});
    // The second tap neither reached the button in the list nor closed the list again through the
    // opener.
    EXPECT_THAT(takeEvents(), IsEmpty());

    list.setVisible(false);
    player.wait(1s);
    player.tapAt({200, 300});
    player.wait(0.1s);
    // The same quick press, but it moves. It has to take hold of the list, which follows the
    // finger by about 100 points.
    player.drag({200, 300}, {200, 400}, 0.1s);
    const float released = topY();
    EXPECT_NEAR(released, 400, 15);
    player.wait(2s);
    // The list coasts on after the release.
    EXPECT_GT(topY(), released + 50);
    // The press did reach the button, and the drag took it away again.
    EXPECT_THAT(takeEvents(), ElementsAre("cancelled"));
}

TEST_F(Touches, ListScrollsByDragInertiaAndWheelWithoutSelecting) {
    auto& list = scene().addChild(ScrollView::create({400, 400}));
    list.setInnerSize({400, 2000});
    auto& top = addButton(list, "top", {200, 1900});
    const auto topY = [&] { return player.middleOf(top).y; };
    EXPECT_EQ(list.childCount(), 1);
    EXPECT_EQ(topY(), 300);

    player.drag({200, 290}, {200, 390});
    const float released = topY();
    EXPECT_NEAR(released, 400, 15);
    player.wait(2s);
    EXPECT_GT(topY(), released + 50);
    EXPECT_THAT(takeEvents(), ElementsAre("cancelled"));

    // Far more than the 1600 points there are to scroll, so the list has to stop at its top, with
    // the button back at 300.
    director.turnWheel(director.toPixels().apply({200, 100}), 5000);
    player.tap(top);
    EXPECT_EQ(topY(), 300);
    EXPECT_THAT(events, ElementsAre("top"));

    list.setInnerSize({400, 100});
    top.setPosition({200, 50});
    // Begins beside the button, which starts at x 150. Content shorter than the list must not move
    // at all.
    player.drag({50, 100}, {50, 300});
    EXPECT_EQ(topY(), 50);
}

TEST_F(Touches, PagesTurnOnASwipeSnapBackOtherwiseAndScrollWhileHidden) {
    auto& pages = scene().addChild(PageView::create({400, 400}));
    for (const char* name : {"one", "two", "three"}) {
        auto page = Panel::create({400, 400});
        addButton(*page, name, {200, 200});
        pages.addPage(page);
    }
    const auto shownAfter = [&](float swipe) {
        player.drag({200, 200}, {200 + swipe, 200});
        player.wait(1s);
        // One point inside the left edge of a centred button, so a page that rests even slightly
        // too far right is missed.
        player.tapAt({151, 200});
        // The last event is the tap's; the swipe over a button may have left a cancellation before
        // it.
        return takeEvents().back();
    };
    // There is no page before the first, so a full swipe that way ends where it began.
    EXPECT_EQ(shownAfter(150), "one");
    EXPECT_EQ(shownAfter(-30), "one");
    EXPECT_EQ(shownAfter(-150), "two");

    pages.setVisible(false);
    // Pages count from 0, so this is "three". It has to arrive during the wait although nothing is
    // shown.
    pages.scrollToPage(2);
    player.wait(1s);
    pages.setVisible(true);
    EXPECT_EQ(player.middleOf(player.find("three")), (Vec2{200, 200}));
}

}  // namespace
