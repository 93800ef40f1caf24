/*
 * Checks that a hasty or interrupted tap sets off nothing the player did not mean. Most tests tap
 * a button and then scan its former place for buttons that a second tap would hit. The last one
 * splits a press into its beginning and end and lets a dialog come up in between.
 */
#include "Classes/characters/ZoomDialog.h"
#include "Classes/dialogs/bonus/ScratchDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// The second tap of a double tap lands on whatever the first one has brought up. Lists are left out, since
/// their tiles fill the screen, and a tile only leads one step further.
class DoubleTap : public ShopTest {
protected:
    /// Taps a button, and names the buttons that then lie on any part of its place.
    std::set<std::string> buttonsReplacing(std::string_view name) {
        // The place is probed on a grid, so a button that overlaps it by less than this in either
        // direction can slip through. A button of 100 by 40 at the origin is probed at 25 by 10
        // points.
        constexpr float kSpacing = 4;
        const Node& button = player.find(name);
        // Both corners are worked out before the tap, which may remove the button. The scan starts
        // one unit inside the edge.
        const Vec2 from = button.toWorld().apply(Vec2{1, 1});
        const Vec2 to = button.toWorld().apply(Vec2{button.contentSize().width, button.contentSize().height});
        player.tap(name);
        player.wait(0.3s);

        std::set<std::string> names;
        for (float x = from.x; x < to.x; x += kSpacing) {
            for (float y = from.y; y < to.y; y += kSpacing) {
                // Only the node that would take the touch counts, and only if it is a button; a
                // backdrop that swallows the touch is harmless here.
                if (const auto* next = dynamic_cast<const Button*>(Director::instance().swallowerAt({x, y})))
                    names.insert(next->name());
            }
        }
        return names;
    }
};

TEST_F(DoubleTap, OnAButtonOfThePlaySceneOrTheCloseUpFindsNoOther) {
    unlockCat(1);
    startGame();
    for (const char* name : {"btnMenu", "btnShare", "btnAppBonus", "btnFlyer"}) {
        EXPECT_THAT(buttonsReplacing(name), IsEmpty()) << name;
        player.tap("btnClose");
    }
    show(ZoomDialogCreator::createLayer(1));
    for (const char* name : {"btnMenu", "btnShare"}) {
        EXPECT_THAT(buttonsReplacing(name), IsEmpty()) << name << " of the close-up";
        player.tap("btnClose");
    }
}

TEST_F(DoubleTap, NeverOpensALinkBuysOrStartsAVideo) {
    java.videoReady = true;
    startGame();
    for (const char* name : {"btnStamp", "btnSetting"}) {
        player.tap("btnMenu");
        EXPECT_THAT(buttonsReplacing(name), IsEmpty()) << name;
        player.tap("btnClose");
    }
    openShop(1, 1);
    pick(kCheapItem);
    // Without a video button on the screen, the empty results below would prove nothing about
    // videos.
    ASSERT_TRUE(player.sees("btnMovie"));
    EXPECT_THAT(buttonsReplacing("btnBuy"), IsEmpty());
    // This closes what the tap on btnBuy brought up, so the buttons it uncovers must not lie under
    // the same finger.
    EXPECT_THAT(buttonsReplacing("btnClose"), IsEmpty());
}

TEST_F(DoubleTap, APressThatADialogComesOverIsNoTap) {
    startGame();
    player.tap("btnShare");
    player.waitUntil([&] { return player.sees("imgCapture"); }, 1s);
    const Vec2 twitter = player.middleOf(player.find("btnTwitter"));
    player.touch(TouchEventType::Began, twitter);
    // The chance is fixed before the time passes, so that the bonus that comes up is the scratch
    // game.
    host.fixChance(2);
    host.skipTime(120s);
    player.waitUntil([&] { return player.sees<ScratchDialog>(); }, 2s);
    // The press ends exactly where it began, so only the dialog in between can keep it from being
    // a tap.
    player.touch(TouchEventType::Ended, twitter);
    host.stepFrames(1);
    EXPECT_THAT(java.callsOf("showShareDialog"), IsEmpty());
    EXPECT_FALSE(player.sees<CommonDialog>());
}

}  // namespace
