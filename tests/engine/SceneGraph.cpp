/*
 * Pins down the order in which scenes, nodes, notifications, timers and actions do their work.
 * `Witness` nodes write each step of their life into the fixture's `events`, and tests hook
 * functions into those steps to change the tree in the middle of them. Time passes only through
 * `host.stepFrames` and `player.wait`, after which the list of events or the node's state is
 * compared. The last test needs no scene and checks the application's background and foreground
 * calls alone.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Error.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Notifications.h"
#include "tests/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes each step of its life, and lets a test act in the middle of entering.
struct Witness : Node {
    // Writes through `events` even here, so the list has to outlive the node.
    ~Witness() override { note("destroyed"); }
    void onEnter() override {
        // The base call comes first, so the node counts as entered when the hook runs. In the
        // finishing step it also means that children are noted before their parent.
        Node::onEnter();
        note("enter");
        if (whenEntering) whenEntering();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        note("finish");
        if (whenFinishing) whenFinishing();
    }
    void onExit() override {
        Node::onExit();
        note("exit");
    }
    void tick(float) {
        note("tick");
        if (whenTicking) whenTicking();
    }
    void note(const std::string& what) { events->push_back(name() + " " + what); }

    std::vector<std::string>* events = nullptr;
    std::function<void()> whenEntering, whenFinishing, whenTicking;
};

class SceneGraph : public SceneTest {
protected:
    RefPtr<Witness> witness(const std::string& name) {
        auto node = make<Witness>();
        node->setName(name);
        node->events = &events;
        return node;
    }
    // For tests that begin with a node already in the running scene: its "enter" and "finish" are
    // wiped, so the list holds just what the test causes. The reference is good only as long as
    // the scene keeps the node.
    Witness& running(const std::string& name) {
        auto& node = scene().addChild(witness(name));
        events.clear();
        return node;
    }
};

TEST_F(SceneGraph, OldSceneIsDestroyedBeforeTheNewOneEntersOnTheNextFrame) {
    running("old");
    auto next = Scene::create();
    next->addChild(witness("new")).whenEntering = [&] { EXPECT_EQ(director.runningScene(), next.get()); };
    director.replaceScene(next);
    // `replaceScene` only takes note of the new scene; the exchange happens in the next frame.
    EXPECT_THAT(events, IsEmpty());

    host.stepFrames(1);
    EXPECT_THAT(events, ElementsAre("old exit", "old destroyed", "new enter", "new finish"));
    EXPECT_EQ(scene().children()[1]->name(), "new");
}

TEST_F(SceneGraph, AReplyThatComesWhileItsSceneEntersWaitsForTheNextFrame) {
    auto next = Scene::create();
    // Posted in the middle of a frame, the task must not run before that frame's scene has
    // finished entering.
    next->addChild(witness("new")).whenEntering = [&] { postToMainThread([&] { note("reply"); }); };
    director.replaceScene(next);
    host.stepFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("new enter", "new finish"));
    host.stepFrames(1);
    EXPECT_THAT(events, ElementsAre("reply"));
}

TEST_F(SceneGraph, NodesAddedWhileEnteringGetEachStepOnce) {
    auto next = Scene::create();
    auto& first = next->addChild(witness("a"));
    // "b" joins while the scene is still entering, and must not be entered again when the scene
    // comes to it.
    first.whenEntering = [&] { scene().addChild(witness("b")); };
    first.whenFinishing = [&] {
        scene().child("b").addChild(witness("c"));
        scene().addChild(witness("d"));
    };
    director.replaceScene(next);
    host.stepFrames(1);
    // While "a" finishes, "b" has entered but not finished. So "c", added to "b", enters at once
    // and gets its finish with "b", just before it. The scene itself takes "d" through both steps
    // on arrival and must not repeat them later.
    EXPECT_THAT(events, ElementsAre("a enter", "b enter", "a finish", "c enter", "d enter", "d finish",
                                    "c finish", "b finish"));
}

TEST_F(SceneGraph, ChildrenAreOrderedByZThenArrivalAndAMissingOneIsNamed) {
    auto parent = Node::create();
    parent->setSourceFile("res/Box.csb");
    for (const char* name : {"a", "b", "c"}) parent->addChild(Node::create()).setName(name);
    parent->child("a").setZ(1);
    parent->child("c").setZ(1);
    // After this, "b" and "c" share z 0 and keep their order of arrival, while "a" at z 1 comes
    // last. The detour of "c" over z 1 must leave no trace.
    parent->child("c").setZ(0);
    for (const auto& child : parent->children()) note(child->name());
    EXPECT_THAT(events, ElementsAre("b", "c", "a"));

    // "b" has no source file of its own, so the message takes the file from its parent and gives
    // the path from there.
    EXPECT_THAT([&] { parent->child("b").child("btnClose"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("res/Box.csb: no node \"b/btnClose\"")));
}

TEST_F(SceneGraph, NodeThatRemovesItselfLivesOutItsCallbackAndHearsNothingMore) {
    auto& node = running("n");
    node.observe("ping", [&](Ref*) { note("pinged"); });
    node.schedule(&Witness::tick);
    node.runAction(act::sequence(act::call([&] {
                                     // The node goes while its own action is running, yet its name
                                     // can still be read two lines on, so it must stay alive until
                                     // the callback returns. From the removal on it is deaf: the
                                     // ping, the timer's tick and the next step of the sequence
                                     // leave no event.
                                     node.removeFromParent();
                                     notifications::post("ping");
                                     note(node.parent() ? "attached" : node.name() + " detached");
                                 }),
                                 act::call([&] { note("next step"); })));
    host.stepFrames(2);
    EXPECT_THAT(events, ElementsAre("n exit", "n detached", "n destroyed"));
}

TEST_F(SceneGraph, PostsNestAndSeeOnlyTheObserversThatWereAndStillAreThere) {
    auto& first = running("first");
    auto& second = running("second");
    // The inner post reaches "second" while the outer one is still running, which notes "first",
    // the name of the object passed along. Then "second" is removed before its own turn for
    // "outer" and hears nothing. The observer added last missed the start of the post, so "late"
    // does not appear either.
    first.observe("outer", [&](Ref*) {
        notifications::post("inner", &first);
        second.removeFromParent();
        first.observe("outer", [&](Ref*) { note("late"); });
    });
    second.observe("outer", [&](Ref*) { note("removed"); });
    second.observe("inner", [&](Ref* object) { note(static_cast<Node*>(object)->name()); });
    notifications::post("outer");
    EXPECT_THAT(events, ElementsAre("first", "second exit"));
}

TEST_F(SceneGraph, TimersRepeatOnceMoreThanAskedAndAreNeverDoubled) {
    auto& node = running("n");
    // Every 0.5 s, repeated 3 times, after a delay of 1 s: nothing has come at 0.9 s, and in the
    // end there are 1 + 3 = 4 ticks.
    node.schedule(&Witness::tick, 0.5f, 3, 1);
    player.wait(0.9s);
    EXPECT_THAT(events, IsEmpty());
    player.wait(10s);
    EXPECT_EQ(takeEvents().size(), 4u);

    node.schedule(&Witness::tick, 1);
    // Scheduling the same method again replaces the interval. Over 6 s that gives 3 ticks at 2 s
    // each; two timers side by side would give 6 + 3 = 9.
    node.schedule(&Witness::tick, 2);
    player.wait(6s);
    EXPECT_EQ(takeEvents().size(), 3u);
    node.unschedule(&Witness::tick);

    // During its single tick the timer still counts as scheduled, so scheduling again from inside
    // it only touches a timer that is about to end. One tick remains in 5 s.
    node.whenTicking = [&] {
        EXPECT_TRUE(node.isScheduled(&Witness::tick));
        node.schedule(&Witness::tick, 1);
    };
    node.scheduleOnce(&Witness::tick, 1);
    player.wait(5s);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(node.isScheduled(&Witness::tick));
}

TEST_F(SceneGraph, PauseHoldsOneNodeAndStoppedAnimationHoldsAll) {
    auto& parent = running("parent");
    auto& child = parent.addChild(Node::create());
    parent.runAction(act::moveBy(2, {200, 0}));
    child.runAction(act::moveBy(2, {200, 0}));
    // Pausing the parent does not pause its child. At 100 units a second the child moves for 1 s
    // and 0.5 s, to 150, and the parent only for the last 0.5 s, to 50. The 60 s without animation
    // count for neither.
    parent.pause();
    player.wait(1s);
    parent.resume();
    director.stopAnimation();
    player.wait(60s);
    director.startAnimation();
    player.wait(0.5s);
    EXPECT_NEAR(parent.position().x, 50, 0.1);
    EXPECT_NEAR(child.position().x, 150, 0.1);
}

TEST_F(SceneGraph, CompoundActionsKeepTimeAcrossTheirSteps) {
    auto& node = running("n");
    // The 40 small moves take 1 s and reach x = 40. At 1.25 s the spawn is a quarter done: x is 40
    // + 100 / 4 = 65, and the first of two jumps is at its top of 30. The fade is halfway from 255
    // to 55, at 155, and the scale is 1 + 2 / 4 = 1.5. Time lost between steps would show in these
    // numbers.
    node.runAction(
        act::sequence(act::repeat(act::moveBy(0.025f, {1, 0}), 40),
                      act::spawn(act::jumpTo(1, {140, 0}, 30, 2), act::fadeTo(0.5f, 55), act::scaleTo(1, 3)),
                      act::hide(), act::delay(1), act::removeSelf()));
    // An action without duration must not be repeated endlessly within one frame, and must not
    // keep the node alive after its removal.
    node.runAction(act::repeatForever(act::call([] {})));
    player.wait(1.25s);
    EXPECT_NEAR(node.position().x, 65, 0.1);
    EXPECT_NEAR(node.position().y, 30, 0.1);
    EXPECT_EQ(node.opacity(), 155);
    EXPECT_NEAR(node.scaleY(), 1.5, 0.01);

    // Now 2 s have passed: the spawn has ended exactly at its target and the node is hidden. The
    // delay of 1 s runs out with the next wait, and the node removes itself.
    player.wait(0.75s);
    EXPECT_EQ(node.position(), (Vec2{140, 0}));
    EXPECT_FALSE(node.isVisible());
    player.wait(1s);
    EXPECT_THAT(events, ElementsAre("n exit", "n destroyed"));
}

TEST(Lifecycle, ForegroundNeverComesWithoutABackgroundBeforeIt) {
    struct Game : Application {
        bool onLaunched() override { return true; }
        void onEnteredBackground() override { calls += 'b'; }
        void onEnteringForeground() override { calls += 'f'; }
        std::string calls;
    } game;
    // Entering the foreground first, as at a launch, is not passed on, and neither is a repeated
    // call in either direction. Five calls therefore leave one "b" and one "f".
    game.enterForeground();
    game.enterBackground();
    game.enterBackground();
    game.enterForeground();
    game.enterForeground();
    EXPECT_EQ(game.calls, "bf");
}

}  // namespace
