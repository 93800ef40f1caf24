/*
 * Opens a cat's close-up and checks its food bowls, pictures, controls and tutorial steps. Most
 * tests come in through visit or openCloseUp, change the stored data, the placed items or the
 * clock, and count the pictures then on show. Some close and reopen the view, to see what it takes
 * from stored data and files.
 */
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "engine/storage/Files.h"
#include "tests/game/characters/CatTest.h"
#include "tests/support/Fills.h"

using namespace engine;
using namespace common;

namespace {

class CloseUp : public CatTest {
protected:
    // Searches again on each call, so the answer is right even after the close-up was reopened or
    // its pictures were rebuilt.
    const Node& pictures() const { return player.find<ZoomDialog>().child("imgs"); }
};

TEST_F(CloseUp, FoodRunsOutOverDaysAndAFeedingFillsTheBowlsOneByOne) {
    play(1, {1});
    // Each pass adds 30 hours without food: 4 bowls are left after 30, 3 after 60, 2 after 90 and
    // none after 120.
    for (const int bowls : {4, 3, 2, 0}) {
        host.skipTime(30h);
        // The jump in time would also run out the bonus countdown, and its dialog would lie over
        // the cat; this restarts it.
        data.setLastBonusTime();
        openCloseUp(1);
        EXPECT_EQ(player.countPictures("care/esa_on.png"), bowls);
        EXPECT_EQ(player.countPictures("care/esa_off.png"), 5 - bowls);
        closeCloseUp();
    }
    EXPECT_EQ(player.countPictures("hunger.png"), 1);

    openCloseUp(1);
    player.tap("btnFood");
    player.wait(1.1s);
    EXPECT_EQ(player.countPictures("care/esa_on.png"), 2);
    host.saveScreen("ZoomDialog-feeding");
    // Tapped while the bowls are still filling, with two of five full; the feeding must still end
    // at five.
    player.tap("btnFood");
    EXPECT_EQ(data.getLastGiveFoodTime(1), Common::getNowTime());
    player.wait(2s);
    EXPECT_EQ(player.countPictures("care/esa_on.png"), 5);
    EXPECT_EQ(heard(sound::kFood), 4);
    EXPECT_EQ(player.find("imgFood").opacity(), 0);

    player.tap("btnFood");
    player.wait(0.6s);
    // Closed in the middle of a feeding. Over the next 2 s just one sound has been added to the
    // four, and the sub stage already shows five full bowls.
    closeCloseUp();
    player.wait(2s);
    EXPECT_EQ(heard(sound::kFood), 5);
    EXPECT_EQ(player.countPictures("hunger.png"), 0);
    EXPECT_EQ(player.countPictures("care/sub_esa_on.png"), 5);
}

TEST_F(CloseUp, ABigEaterHasTenBowls) {
    visit(4);
    EXPECT_EQ(player.countPictures("care/esa_on.png"), 10);
    EXPECT_FALSE(player.sees("foodFrame"));
}

TEST_F(CloseUp, ItsFirstFrameFillsThePixelsOnceWithAllItsPictures) {
    play(1, {1});
    // Draws once beforehand, so that the work of the first drawing of the stage does not fall into
    // the measurement.
    host.draw();
    openCloseUp(1);
    // The close-up's first drawing has to fill as much as its second. Pictures that came in a
    // frame late, or were drawn twice, would make the two differ.
    const int first = support::fills::during([&] { host.draw(); });
    EXPECT_EQ(first, support::fills::during([&] { host.draw(); }));
}

TEST_F(CloseUp, ThePicturesFollowAPlacedItem) {
    visit(21);
    const int before = pictures().childCount();
    placeItem("wood", 5);
    placeItem("house", 11);
    // Two items are placed, but only one picture is added.
    EXPECT_EQ(pictures().childCount(), before + 1);
    EXPECT_EQ(player.countPictures(files::writablePath() + "zoom21_01.png"), 1);
    EXPECT_TRUE(player.find<ZoomDialog>().child("imgHorror").isVisible());
    host.saveScreen("ZoomDialog-horror");
}

TEST_F(CloseUp, PicturesListedForTheShownStageReplaceTheUsualOnes) {
    play(1, {1});
    const ValueMap own{{"name", "own"}, {"type", "normal"}, {"imgPath", kSpacerPicture}};
    // Stage 1 is on show, so a list for stage 2 must leave the usual pictures alone, while one for
    // stage 1 takes their place and leaves a single child.
    for (const auto& [key, replaces] : {std::pair{"zoomImgs_type+2", false}, {"zoomImgs_type+1", true}}) {
        CharaInfo info = Common::getCharaInfo(1);
        info.set(key, ValueVector{Value(own)});
        // Has to be in the shared map before the close-up opens.
        Common::getInstance()->charaInfoMap.set("1", info);
        openCloseUp(1);
        EXPECT_EQ(pictures().children().front()->name() == "own", replaces) << key;
        EXPECT_EQ(pictures().childCount() == 1, replaces) << key;
        closeCloseUp();
    }
}

TEST_F(CloseUp, AnUnreadableDownloadLeavesOnlyItsPictureOut) {
    visit(11);
    const std::string damaged = pictures().child<Sprite>("sofa").picture();
    closeCloseUp();
    // Every chunk whole, as the presence check sees it, but without the pixels.
    const std::string whole = files::read(damaged);
    // In a PNG the first 33 bytes are the 8 of the signature and the 25 of the header chunk, and
    // the last 12 are the end chunk. What lies between, the pixel data included, is dropped.
    files::write(damaged, whole.substr(0, 33) + whole.substr(whole.size() - 12));

    // Starts the game anew, so that the damaged file is read again.
    visit(11);
    EXPECT_EQ(pictures().child<Sprite>("sofa").picture(), kSpacerPicture);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(damaged)));
    pet(11);
    EXPECT_EQ(percent(), "1%");
}

TEST_F(CloseUp, OpensTheMenuAndSharesAPictureWithoutItsControls) {
    visit(1);
    player.tap("btnMenu");
    EXPECT_TRUE(player.sees<MenuDialog>());
    player.tap("btnClose");

    const Node& closeUp = player.find<ZoomDialog>();
    const auto visibleControls = [&] {
        const auto names = {"imgZoomButtonBg", "btnMenu", "btnShare", "imgStatusBase", "foodFrame"};
        return std::ranges::count_if(names,
                                     [&](const char* name) { return closeUp.child(name).isVisible(); });
    };
    // A press, not a tap: the controls are hidden just for the picture, and their absence has to
    // be seen before further frames bring them back.
    player.press(player.middleOf(closeUp.child("btnShare")));
    EXPECT_TRUE(player.sees<ShareDialog>());
    EXPECT_EQ(visibleControls(), 0);
    host.stepFrames(2);
    EXPECT_EQ(visibleControls(), 5);
}

TEST_F(CloseUp, InTheTutorialEachControlWaitsForItsStep) {
    visit(1);
    const int& advances = pretendTutorialAt(tutorial::kPetQuickly);
    for (const char* control : {"btnMenu", "btnShare", "btnZoomIcon", "btnTutorial"}) player.tap(control);
    // The one modal layer is the close-up itself: neither menu nor share dialog has opened, and
    // the zoom button has not closed it.
    EXPECT_EQ(player.all<ModalLayer>().size(), 1u);
    // Three quick pets are not enough; the fourth advances the tutorial.
    pet(1, 3);
    EXPECT_EQ(advances, 0);
    pet(1);
    EXPECT_EQ(advances, 1);

    pretendTutorialAt(tutorial::kLookAtGauge);
    pet(1);
    player.tap("btnTutorial");
    // The pet and the tap on the button together account for two steps, from 1 to 3.
    EXPECT_EQ(advances, 3);
    EXPECT_EQ(data.getTutorialNo(), tutorial::kLookAtMarks);

    pretendTutorialAt(tutorial::kFillGauge);
    // Each pet adds one percent. With the 3 + 1 + 1 from before, 94 more make 99, and the next one
    // fills the gauge.
    pet(1, 94);
    EXPECT_EQ(advances, 3);
    pet(1);
    EXPECT_EQ(advances, 4);
    // The dialog that comes up with the full gauge would be in the way of the zoom button.
    player.find<CommonDialog>().hide();

    pretendTutorialAt(tutorial::kCloseCloseUp);
    closeCloseUp();
    EXPECT_EQ(advances, 5);
    EXPECT_FALSE(player.sees<ZoomDialog>());
}

TEST_F(CloseUp, AnUnknownCatGivesAnEmptyOneThatCloses) {
    play(1);
    show(ZoomDialogCreator::createLayer(77));
    EXPECT_FALSE(player.sees<Character>());
    closeCloseUp();
    EXPECT_FALSE(player.sees<ZoomDialog>());
}

}  // namespace
