/*
 * Plays through the effects that particular items bring to a stage: music and noises, a creeping
 * figure, a ghost, a wild clock, a blinking thing, a noisy television and a ringing telephone.
 * Items are saved before the stage starts through startWith, or changed on the running stage
 * through placeItem. The tests then let time pass and read nodes, pictures and the sounds counted
 * by heard. Where the outcome hangs on chance, host.fixChance has to come before the step that
 * draws it.
 */
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Sounds.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;

namespace {

class Horror : public GameTest {
protected:
    // The items are saved before the start, so the stage is dressed with them from its first
    // moment. Keeping butterflies away leaves the taps of a test to the things it means to hit.
    void startWith(int stageNo, std::initializer_list<std::pair<const char*, int>> items) {
        for (const auto& [category, itemNo] : items) data.setInteriorItemSettingNo(stageNo, category, itemNo);
        unlockCatsOf(stageNo);
        startWithoutButterflies(stageNo);
    }
    // Asks for each of the six noises by its number and keeps those heard at least once. The set
    // gives them back in rising order, which the ElementsAre check in the garden test needs.
    std::set<int> noisesHeard() const {
        std::set<int> numbers;
        for (int number = 1; number <= 6; ++number) {
            if (heard(fillFormat(sound::kHorrorNoisePattern, number)) > 0) numbers.insert(number);
        }
        return numbers;
    }
    bool isGloomy() const { return player.seesPicture("/main_horror.png"); }
    // The list tells which sounds were started, not which still play, so the key alone is not
    // enough: the audio id must also be playing.
    static bool isRinging() {
        return std::ranges::any_of(
            Common::getInstance()->seAudioList, [](const Common::StartedSound& started) {
                return started.key == sound::kTelephoneBell && Sounds::isPlaying(started.audioId);
            });
    }
};

TEST_F(Horror, WallBringsGloomMusicAndNoisesUntilItIsTakenDown) {
    startGame();
    EXPECT_FALSE(isGloomy());
    EXPECT_EQ(heard(sound::kMainTune), 1);
    // Fixed at 3, the chance makes every expected noise se_horror_houti4, so a single count covers
    // them all.
    host.fixChance(3);
    placeItem("wall", 12);
    EXPECT_TRUE(isGloomy());
    EXPECT_EQ(heard(sound::kHorrorTune), 1);
    player.wait(19.5s);
    EXPECT_EQ(heard("se_horror_houti4"), 4);
    EXPECT_GT(player.find("imgHorrorAnpanman").position().x, 640);

    placeItem("wall", 1);
    // Much longer than the 19.5 seconds that brought four noises, so a noise timer that outlived
    // the wall would raise the count above 4.
    player.wait(40s);
    EXPECT_FALSE(isGloomy());
    EXPECT_EQ(heard(sound::kMainTune), 2);
    EXPECT_EQ(heard("se_horror_houti4"), 4);
}

TEST_F(Horror, FigureCreepsIntoTheRoomOnSomeVisitsAndIntoTheLivingRoomOnAll) {
    const auto figureAfterVisit = [&](int stageNo, int chance) {
        host.fixChance(chance);
        startWith(stageNo, {{"wall", 12}});
        player.wait(25s);
        return player.find("imgHorrorAnpanman").position().x;
    };
    // The two visits to stage 1 mark the border of the chance: at 30 the figure stays beyond 640,
    // at 29 it comes in as far as 220. Stage 2 is tried with 99, where a limit like that of stage
    // 1 would keep it out.
    EXPECT_GT(figureAfterVisit(1, 30), 640);
    data.setInteriorItemSettingNo(1, "bed", 12);
    data.setInteriorItemSettingNo(1, "clock", 12);
    EXPECT_EQ(figureAfterVisit(1, 29), 220);
    host.saveScreen("Main1-horror");

    data.setInteriorItemSettingNo(2, "wallItem", 5);
    data.setInteriorItemSettingNo(2, "pictureStand", 10);
    EXPECT_EQ(figureAfterVisit(2, 99), 147);
    host.saveScreen("Main2-horror");
}

TEST_F(Horror, GardenHasAGhostAndNoisesOfItsOwn) {
    startWith(3, {{"house", 11}, {"car", 12}});
    EXPECT_EQ(heard(sound::kCarGhost), 0);
    player.wait(0.6s);
    EXPECT_GT(player.find("imgHorrorGhost").opacity(), 240);
    EXPECT_EQ(heard(sound::kCarGhost), 1);
    host.saveScreen("Main3-horror");

    // Four chances for three noises: the last one must lead back to a noise of the garden, and the
    // set drops the repeat.
    for (int chance = 0; chance < 4; ++chance) {
        host.fixChance(chance);
        placeItem("house", 11);
        player.wait(5s);
    }
    EXPECT_EQ(player.find("imgHorrorGhost").opacity(), 0);
    EXPECT_THAT(noisesHeard(), testing::ElementsAre(4, 5, 6));
}

TEST_F(Horror, ClockRunsWildUntilAnotherIsHung) {
    startGame();
    host.fixChance(353);
    placeItem("clock", 12);
    host.stepFrames(1);
    EXPECT_EQ(player.find("imgHourHand").rotation(), 358);
    host.stepFrames(1);
    // From 358 the next frame brings the hand to exactly 0, not past 360.
    EXPECT_EQ(player.find("imgHourHand").rotation(), 0);
    EXPECT_EQ(player.find("imgMinuteHand").rotation(), 11);

    placeItem("clock", 1);
    host.stepFrames(5);
    // 540 is 180 and one whole turn, so the hand points the same way as at 180.
    EXPECT_EQ(player.find("imgHourHand").rotation(), 540);
    EXPECT_EQ(player.find("imgMinuteHand").rotation(), 0);
}

TEST_F(Horror, ThingUnderTheBedBlinksAndGoesWithItsBedEvenInMidBlink) {
    startWith(1, {{"bed", 12}});
    const auto isWatching = [&] { return player.sees("imgHorrorUnderBed"); };
    EXPECT_TRUE(isWatching());
    player.waitUntil(std::not_fn(isWatching), 5.1s);
    player.waitUntil(isWatching, 0.3s);
    player.waitUntil(std::not_fn(isWatching), 5.1s);

    placeItem("bed", 1);
    // The bed is changed while the thing is hidden, when a pending blink could still bring it
    // back. Seven seconds outlast the longest blink cycle allowed above, 5.1 + 0.3, and waitUntil
    // throws when its time runs out, so the throw is the wanted result.
    EXPECT_ANY_THROW(player.waitUntil(isWatching, 7s));
}

TEST_F(Horror, TelevisionRunsOneNoiseHoweverOftenTheRoomIsDressed) {
    startWith(2, {{"wallItem", 5}});
    placeItem("sofa", 2);
    placeItem("sofa", 3);
    Node& screen = player.find("imgHorrorTV");
    player.wait(0.25s);
    EXPECT_THAT(player.pictureOf("imgHorrorTV"), testing::EndsWith("noise3.png"));
    // The room was dressed at the start and again for each sofa; an action added each time would
    // make this more than 1. The reference is used again after the wall item goes, so the node has
    // to stay and only be hidden.
    EXPECT_EQ(screen.actionCount(), 1);

    placeItem("wallItem", 1);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.actionCount(), 0);
}

TEST_F(Horror, TelephoneRingsUntilItIsAnsweredReplacedOrGivesUp) {
    const std::function<void()> endings[] = {[&] { player.tap("btnHorrorTel"); },
                                             [&] { placeItem("pictureStand", 1); },
                                             [&] { player.wait(30s); }};
    // Each ending gets a fresh start with the telephone in place, and the voice is expected
    // exactly once whichever way the ringing stops.
    for (const auto& end : endings) {
        startWith(2, {{"pictureStand", 10}});
        player.wait(1s);
        EXPECT_TRUE(isRinging());
        end();
        EXPECT_FALSE(isRinging());
        EXPECT_FALSE(player.sees("btnHorrorTel"));
        EXPECT_EQ(heard(sound::kTelephoneVoice), 1);
    }
}

}  // namespace
