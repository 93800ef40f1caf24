/*
 * Drives the cats of the sub stage through taps, notices, dialogs and tutorial steps, and watches
 * their motions, pictures and sounds. A tap makes a cat answer and also chooses it for the
 * close-up button. The notice kUpdateInteriorItem rebuilds the sub stage, so cats are looked up
 * again after it, and several tests check that a rebuild restarts timing and respects an open
 * dialog.
 */
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

class SubStage : public CatTest {
protected:
    // Steps through the whole time at 60 frames a second, 120 for 2s, and remembers a change even
    // if the first picture comes back. The cat must not be rebuilt meanwhile, since the reference
    // is used throughout.
    bool movesWithin(const Character& cat, support::Seconds time) {
        const std::string picture = cat.picture();
        bool moved = false;
        for (int frame = 0; frame < time.count() * 60; ++frame) {
            host.stepFrames(1);
            moved |= cat.picture() != picture;
        }
        return moved;
    }
};

TEST_F(SubStage, ATappedCatAnswersOnceAndIsChosenForTheCloseUp) {
    play(1, {1, 2});
    // No cat has been chosen yet, so the button does nothing.
    player.tap("btnZoomIcon");
    EXPECT_FALSE(player.sees<ZoomDialog>());

    player.tap(subCat(1));
    EXPECT_EQ(subCat(1).motionKey(), motion::kOneTap);
    player.tap(subCat(2));
    player.tap(subCat(1));  // Still busy with the first tap.
    EXPECT_EQ(heard("chara1_vo01"), 1);
    // The ignored tap did not choose cat 1 either, so the button still carries the face of cat 2.
    EXPECT_EQ(player.countPictures(Character::zoomFace(2)), 1);

    player.waitUntil([&] { return subCat(1).motionKey() == motion::kNormal; });
    player.tap(subCat(1));
    EXPECT_EQ(heard("chara1_vo01"), 2);
    EXPECT_EQ(player.countPictures(Character::zoomFace(1)), 1);

    // The rebuild also drops the chosen cat, which leaves the button without a face or an effect.
    notifications::post(notice::kUpdateInteriorItem);
    EXPECT_FALSE(player.sees("imgZoomButtonCharacter"));
    player.tap("btnZoomIcon");
    EXPECT_FALSE(player.sees<ZoomDialog>());
}

TEST_F(SubStage, AMotionStartedToRepeatPlaysTwiceAndAnUnknownOneIsIdling) {
    play(1, {1});
    subCat(1).stopAllActions();
    subCat(1).setMotion(motion::kOneTap, true);
    player.waitUntil([&] { return subCat(1).motionKey() == motion::kNormal; });
    EXPECT_EQ(logged(":1oneTap2"), 2);
    EXPECT_EQ(logged("アニメキャッシュ作成:1oneTap2"), 1);

    subCat(1).stopAllActions();
    // A key that the cat has no motion for falls back to idling instead of failing.
    subCat(1).setMotion("somersault", false);
    EXPECT_EQ(subCat(1).motionKey(), motion::kNormal);
}

TEST_F(SubStage, AMotionMayNameItsSoundsItsSuccessorAndTheAnswerToATap) {
    play(1);
    // Two frames of one picture make a motion that takes time without visible change, so the table
    // below can concentrate on its links.
    const auto still = [](Motion motion) {
        motion.set("imgs", ValueVector{ValueMap{{"path", "nikukyu.png"}, {"count", 2}}});
        motion.set("unit", 0.1);
        return motion;
    };
    // A tap while idling leads to "sneeze" through nextTapKey, and its end leads to "doze" through
    // nextKey. As "doze" names no answer of its own, a tap there leads to "oneTap".
    const MotionTable table{
        {"normal", still({{"nextTapKey", "sneeze"}})},
        {"sneeze", still({{"voice", "chara1_vo01"}, {"se", "chara1_vo02"}, {"nextKey", "doze"}})},
        {"doze", still({{"isRepeat", false}})},
        {"oneTap", still({})}};
    CharaInfo info = Common::getCharaInfo(1);
    info.set("motions", ValueMap{{"sub", table}});
    Character& cat = player.find("imgBase/characters")
                         .addChild(Character::create(1, info, {}, 1, CharaViewType::SubStage));

    player.tap(cat);
    EXPECT_EQ(cat.motionKey(), "sneeze");
    EXPECT_EQ(heard("chara1_vo02"), 1);
    player.wait(2s);
    EXPECT_EQ(cat.motionKey(), "doze");
    player.tap(cat);
    EXPECT_EQ(cat.motionKey(), motion::kOneTap);

    // Ends whatever is left of the first sneeze's voice, so that the next sneeze is heard. The one
    // after it loses its effect sound along with its voice.
    Sounds::stopVoice("chara1_vo01");
    cat.setMotion("sneeze", false);
    cat.setMotion("sneeze", false);  // Silent, since the voice still sounds.
    EXPECT_EQ(heard("chara1_vo01"), 2);
    EXPECT_EQ(heard("chara1_vo02"), 2);
}

TEST_F(SubStage, BowlsShowBrieflyForTheCatsAtHome) {
    unlockCat(1);
    unlockCat(2);
    // Three of five days give 3 full and 2 empty bowls. Cat 2 is away and adds none to either
    // number.
    data.setFoodStatus(1, 3, 5);
    data.setIsLeavingHome(2, true);
    play(1);
    EXPECT_EQ(player.countPictures("care/sub_esa_on.png"), 3);
    EXPECT_EQ(player.countPictures("care/sub_esa_off.png"), 2);
    EXPECT_FALSE(findCat(2, CharaViewType::SubStage));

    // A second showing gets its whole time.
    player.wait(2.5s);
    // The notice comes 2.5s into the first showing. At 5.5s the bowls must still be opaque, so the
    // first showing's timer may not hide the second, which has ended 4.5s after its own start.
    notifications::post(notice::kUpdateInteriorItem);
    player.wait(3s);
    EXPECT_EQ(player.find("sub1").opacity(), 255);
    player.wait(1.5s);
    EXPECT_EQ(player.find("sub1").opacity(), 0);
}

TEST_F(SubStage, ASavedNumberThatIsNotThisStagesGivesItsFirst) {
    // 1 is the first sub stage itself, and the other three numbers have to lead to the same place.
    for (const int number : {1, 0, -3, 99}) {
        data.setSubLayerNo(2, number);
        play(2, {11});
        EXPECT_TRUE(findCat(11, CharaViewType::SubStage)) << number;
    }
}

TEST_F(SubStage, CatsHoldStillUnderADialogEvenIfTheyCameAfterIt) {
    play(1, {1});
    show(CommonDialogCreator::createLayer(message::kPicBookNew));
    EXPECT_FALSE(movesWithin(*findCat(1, CharaViewType::Stage), 2s));
    // Replaces the sub stage's cats while the dialog is open, so the new ones have to start out
    // paused.
    notifications::post(notice::kUpdateInteriorItem);
    EXPECT_FALSE(movesWithin(subCat(1), 2s));

    player.tap("btnClose");
    EXPECT_TRUE(movesWithin(*findCat(1, CharaViewType::Stage), 2s));
    EXPECT_TRUE(movesWithin(subCat(1), 2s));
}

TEST_F(SubStage, CatTenTalksInStepWithItsIdlingAlsoAfterARebuild) {
    play(1, {10});
    showSubStageOf(10);
    host.fixChance(49);
    notifications::post(notice::kUpdateInteriorItem);
    // Taken right after the rebuild, this is the picture that marks the start of a round in the
    // loop.
    const std::string asleep = subCat(10).picture();
    for (int talks = 0; talks < 2; ++talks) {
        player.waitUntil([&] { return subCat(10).picture() == asleep; });
        // Each round stays silent for 6s and speaks within the next 6s, at a moment when the
        // picture has changed. A voice timer that kept running from before the rebuild would drift
        // out of step.
        player.wait(6s);
        EXPECT_EQ(heard("chara10_vo01"), talks);
        player.waitUntil([&] { return heard("chara10_vo01") > talks; }, 6s);
        EXPECT_NE(subCat(10).picture(), asleep);
    }
}

TEST_F(SubStage, ACatWithoutItsPackageAsksForTheDownload) {
    play(2, {12});
    openCloseUp(12);
    EXPECT_FALSE(player.sees<ZoomDialog>());
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadAsk);
}

TEST_F(SubStage, TheTutorialOpensTheCloseUpOnlyAtItsStep) {
    play(1, {1});
    const int& advances = pretendTutorialAt(tutorial::kTapCat);
    // Tapping the cat completes this step, but the button press that follows must not open the
    // close-up yet.
    openCloseUp(1);
    EXPECT_EQ(advances, 1);
    EXPECT_FALSE(player.sees<ZoomDialog>());

    pretendTutorialAt(tutorial::kOpenCloseUp);
    openCloseUp(1);
    EXPECT_EQ(advances, 2);
    EXPECT_TRUE(player.sees<ZoomDialog>());
}

TEST_F(SubStage, TheHorrorFigureCrossesOnlyIfItsSubStageWasShownOnEntering) {
    data.setInteriorItemSettingNo(2, "wall", 12);
    play(2, {17, 18, 19, 20});
    // Switching to the sub stage later shows the horror picture without its moving figure.
    showSubStageOf(17);
    EXPECT_TRUE(player.sees("imgBase/imgHorror"));
    EXPECT_FALSE(player.sees("anpan"));

    // Entering again opens the sub stage shown last, so the figure appears this time.
    play(2);
    const Node& figure = player.find("anpan");
    player.waitUntil([&] { return figure.position().x < 0; });
    host.saveScreen("SubLayer-horror");
    // The exact comparison works because the figure comes to rest at -370 instead of passing
    // through it.
    player.waitUntil([&] { return figure.position().x == -370; });
}

}  // namespace
