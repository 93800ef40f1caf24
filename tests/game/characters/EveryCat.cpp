/*
 * Goes through all cats of each stage, taps each in its sub stage and pets it in its close-up,
 * comparing names and pictures with the cat's info. A further test repeats part of this on a tall
 * screen. Screenshots are saved along the way.
 */
#include <numeric>

#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

class EveryCat : public CatTest, public testing::WithParamInterface<int> {
protected:
    std::vector<int> startWithAllCats(int stageNo) {
        std::vector<int> ids(kCatsPerStage);
        // The ids of a stage's cats are consecutive, so the first one and the number per stage
        // give them all.
        std::iota(ids.begin(), ids.end(), firstCatOfStage(stageNo));
        play(stageNo, ids);
        installPackages();
        return ids;
    }
    void saveSubStageOf(int id, const std::string& variant) {
        showSubStageOf(id);
        player.tap(subCat(id));
        player.wait(0.3s);
        host.saveScreen("SubLayer-" + variant);
    }
};

TEST_P(EveryCat, CanBeTappedInItsSubStageAndPettedInItsCloseUp) {
    std::set<std::string> subStagesSeen;
    for (const int id : startWithAllCats(GetParam())) {
        SCOPED_TRACE(id);
        const ValueMap info = Common::getCharaInfo(id);
        const std::string subStage = info.at("subLayerNo").asString();
        // Several cats can share a sub stage; insert reports true just for the first, so each is
        // saved once.
        if (subStagesSeen.insert(subStage).second) saveSubStageOf(id, subStage);

        // Gives 250, 500 or 750 earlier taps, so each stage shows its close-ups at a different
        // count.
        data.setCharacterTapCount(id, 250 * GetParam());
        openCloseUp(id);
        EXPECT_EQ(player.reads("labelName"), info.at("name").asString());
        EXPECT_EQ(player.reads("labelPicNo"), "图鉴 No" + std::to_string(id));
        for (const auto& picture : player.find<ZoomDialog>().child("imgs").children())
            EXPECT_NE(dynamic_cast<Sprite&>(*picture).picture(), kSpacerPicture)
                << picture->name() << " is missing";
        if (id == firstCatOfStage(GetParam())) host.saveScreen("ZoomDialog-" + std::to_string(GetParam()));

        Character& cat = closeUpCat(id);
        // Only cats 13 and 16 sit in an extra node that bears their own id as its tag; for all
        // others the parent's tag must differ.
        EXPECT_EQ(cat.parent()->tag() == id, id == 13 || id == 16) << "in a holder";
        for (int tap = 0; tap < 3; ++tap) player.tap(cat);
        EXPECT_EQ(cat.motionKey(), motion::kContinuity);
        // The cat has to calm down by itself within 5 s. The reference is good only until the
        // close-up closes.
        player.waitUntil([&] { return cat.motionKey() == motion::kNormal; }, 5s);
        closeCloseUp();
    }
}

// The end of the range is excluded, so the stages are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Stage, EveryCat, testing::Range(1, 4), testing::PrintToStringParamName());

// Not a TEST_P, so GetParam has no value here and the stage is passed as a plain 1.
TEST_F(EveryCat, HangsFromTheTopOfATallScreen) {
    host.setFrameSize(1080, 2340);
    // Boots again after the size is set, so that the game is laid out for the tall window.
    host.boot();
    startWithAllCats(1);
    saveSubStageOf(3, "tall");
    openCloseUp(3);
    host.saveScreen("ZoomDialog-tall");
    const float height = Director::instance().winSize().height;
    EXPECT_NEAR(player.find<ZoomDialog>().child("imgs").position().y, height, 1);
    player.tap(closeUpCat(3));
    EXPECT_EQ(data.getCharacterTapCount(3), 1);
}

}  // namespace
