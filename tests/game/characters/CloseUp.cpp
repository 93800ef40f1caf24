#include "Classes/dialogs/bonus/ReviewDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "engine/storage/Files.h"
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

class CloseUp : public CatTest {
protected:
    void visit(int id) {
        play((id - 1) / kCatsPerStage + 1, {id});
        installPackages();
        openCloseUp(id);
    }
    void pet(int id, int times = 1) {
        for (int i = 0; i < times; ++i) player.tap(closeUpCat(id));
    }
    const std::string& percent() const { return player.reads("imgStatusBase/labelPercent"); }
    int litMarks() const {
        return static_cast<int>(std::ranges::count_if(
            player.find("imgStatusBase/points").children(),
            [](auto& mark) { return dynamic_cast<Sprite&>(*mark).picture() == "jouhou_on.png"; }));
    }
    const Node& pictures() const { return player.find<ZoomDialog>().child("imgs"); }
};

TEST_F(CloseUp, TheGaugeShowsTheWayToTheNextLevel) {
    const struct {
        int taps;
        const char* percent;
        int marks;
    } cases[] = {{0, "0%", 0},    {99, "99%", 0},    {250, "50%", 1},
                 {899, "99%", 2}, {1000, "100%", 3}, {-7, "0%", 0}};
    play(1, {1});
    for (const auto& expected : cases) {
        data.setCharacterTapCount(1, expected.taps);
        openCloseUp(1);
        EXPECT_EQ(percent(), expected.percent) << expected.taps;
        EXPECT_EQ(litMarks(), expected.marks) << expected.taps;
        closeCloseUp();
    }
    EXPECT_FALSE(data.mustShowBadge());
}

TEST_F(CloseUp, EachLevelOpensAPartOfThePageAndTheThirdAsksForAReviewOnce) {
    unlockCat(2);
    visit(1);
    for (const auto& [level, taps] : {std::pair{1, 100}, {2, 400}, {3, 900}}) {
        data.setCharacterTapCount(1, taps - 2);
        pet(1);
        EXPECT_FALSE(data.unReadedPicBook(1, std::to_string(level)));
        pet(1);
        EXPECT_TRUE(data.unReadedPicBook(1, std::to_string(level)));
        EXPECT_EQ(data.getCharacterTapCount(1), taps + 1);
        EXPECT_EQ(litMarks(), level);
        EXPECT_EQ(percent(), level < 3 ? "0%" : "100%");
        EXPECT_EQ(player.find<CommonDialog>().key(), message::kPicBookNew);
        player.tap("btnClose");
        EXPECT_EQ(player.sees<ReviewDialog>(), level == 3);
    }
    EXPECT_EQ(heard(sound::kPicBookUpdate), 3);
    EXPECT_TRUE(player.find<ZoomDialog>().child("btnMenu").child("imgBatch").isVisible());

    data.setCharacterTapCount(2, 899);
    visit(2);
    pet(2);
    EXPECT_TRUE(player.sees<CommonDialog>());
    EXPECT_FALSE(player.sees<ReviewDialog>());
}

TEST_F(CloseUp, ACountLeftOnAThresholdCompletesOnOpening) {
    data.setCharacterTapCount(1, 50);
    saved::kDebugZoomShinmitsuTap.set(true);
    visit(1);
    EXPECT_TRUE(data.unReadedPicBook(1, "1"));
    player.tap("btnClose");
    closeCloseUp();
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(CloseUp, CatOnePurrsFromTheThirdTapForAsLongAsItIsPetted) {
    visit(1);
    pet(1, 2);
    EXPECT_EQ(closeUpCat(1).motionKey(), motion::kNormal);
    EXPECT_EQ(shown("plus_heart_big.png"), 2);
    for (int second = 0; second < 8; ++second) {
        pet(1);
        player.wait(1s);
        EXPECT_EQ(closeUpCat(1).motionKey(), motion::kContinuity);
    }
    player.waitUntil([&] { return closeUpCat(1).motionKey() == motion::kNormal; }, 5s);
    EXPECT_EQ(data.getCharacterTapCount(1), 10);
    EXPECT_EQ(heard(sound::kCatTap), 10);
    EXPECT_EQ(shown("plus_heart_big.png"), 0);
}

TEST_F(CloseUp, OtherCatsNeedTwoMoreTapsSoonAfterTheFirst) {
    visit(2);
    pet(2, 2);
    player.wait(0.75s);
    pet(2);
    EXPECT_EQ(closeUpCat(2).motionKey(), motion::kOneTap);

    player.waitUntil([&] { return closeUpCat(2).motionKey() == motion::kNormal; });
    pet(2, 3);
    EXPECT_EQ(closeUpCat(2).motionKey(), motion::kContinuity);
}

TEST_F(CloseUp, FoodRunsOutOverDaysAndAFeedingFillsTheBowlsOneByOne) {
    play(1, {1});
    for (const int bowls : {4, 3, 2, 0}) {
        host.skipTime(30h);
        data.setLastBonusTime();
        openCloseUp(1);
        EXPECT_EQ(shown("care/esa_on.png"), bowls);
        EXPECT_EQ(shown("care/esa_off.png"), 5 - bowls);
        closeCloseUp();
    }
    EXPECT_EQ(shown("hunger.png"), 1);

    openCloseUp(1);
    player.tap("btnFood");
    player.wait(1.1s);
    EXPECT_EQ(shown("care/esa_on.png"), 2);
    host.saveScreen("ZoomDialog-feeding");
    player.tap("btnFood");
    EXPECT_EQ(data.getLastGiveFoodTime(1), Common::getNowTime());
    player.wait(2s);
    EXPECT_EQ(shown("care/esa_on.png"), 5);
    EXPECT_EQ(heard(sound::kFood), 4);
    EXPECT_EQ(player.find("imgFood").opacity(), 0);

    player.tap("btnFood");
    player.wait(0.6s);
    closeCloseUp();
    player.wait(2s);
    EXPECT_EQ(heard(sound::kFood), 5);
    EXPECT_EQ(shown("hunger.png"), 0);
    EXPECT_EQ(shown("care/sub_esa_on.png"), 5);
}

TEST_F(CloseUp, ABigEaterHasTenBowls) {
    visit(4);
    EXPECT_EQ(shown("care/esa_on.png"), 10);
    EXPECT_FALSE(player.sees("foodFrame"));
}

TEST_F(CloseUp, ThePicturesFollowAPlacedItem) {
    visit(21);
    const int before = pictures().childCount();
    place("wood", 5);
    place("house", 11);
    EXPECT_EQ(pictures().childCount(), before + 1);
    EXPECT_EQ(shown(files::writablePath() + "zoom21_01.png"), 1);
    EXPECT_TRUE(player.find<ZoomDialog>().child("imgHorror").isVisible());
    host.saveScreen("ZoomDialog-horror");
}

TEST_F(CloseUp, PicturesListedForTheShownStageReplaceTheUsualOnes) {
    play(1, {1});
    const ValueMap own{{"name", "own"}, {"type", "normal"}, {"imgPath", kSpacerPicture}};
    for (const auto& [key, replaces] : {std::pair{"zoomImgs_type+2", false}, {"zoomImgs_type+1", true}}) {
        CharaInfo info = Common::getCharaInfo(1);
        info.set(key, ValueVector{Value(own)});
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
    files::write(damaged, "not a picture");

    visit(11);
    EXPECT_EQ(pictures().child<Sprite>("sofa").picture(), kSpacerPicture);
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr(damaged)));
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
    const Vec2 share = player.middleOf(closeUp.child("btnShare"));
    player.touch(TouchEventType::Began, share);
    player.touch(TouchEventType::Ended, share);
    EXPECT_TRUE(player.sees<ShareDialog>());
    EXPECT_EQ(visibleControls(), 0);
    host.stepFrames(2);
    EXPECT_EQ(visibleControls(), 5);
}

TEST_F(CloseUp, InTheTutorialEachControlWaitsForItsStep) {
    visit(1);
    const int& advances = pretendTutorialAt(tutorial::kPetQuickly);
    for (const char* control : {"btnMenu", "btnShare", "btnZoomIcon", "btnTutorial"}) player.tap(control);
    EXPECT_EQ(player.all<ModalLayer>().size(), 1u);
    pet(1, 3);
    EXPECT_EQ(advances, 0);
    pet(1);
    EXPECT_EQ(advances, 1);

    pretendTutorialAt(tutorial::kLookAtGauge);
    pet(1);
    player.tap("btnTutorial");
    EXPECT_EQ(advances, 3);
    EXPECT_EQ(data.getTutorialNo(), tutorial::kLookAtMarks);

    pretendTutorialAt(tutorial::kFillGauge);
    pet(1, 94);
    EXPECT_EQ(advances, 3);
    pet(1);
    EXPECT_EQ(advances, 4);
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
