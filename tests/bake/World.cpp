/*
 * Checks the rules for stages, the placing of bowls and the playing of scores. The stage tests
 * write one small valid stage, read it as the bake does and then damage the parsed copy in one way
 * at a time. The bowl and score tests need no files and call placeBowls and playScore directly.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/sound/Score.h"
#include "tools/bake/world/FoodPanels.h"
#include "tools/bake/world/Rules.h"
#include "tools/bake/world/StagePictures.h"

using namespace testing;

namespace bake {
namespace {

/// Two cats side by side in front of a rug.
class SmallStage : public Workshop {
protected:
    // The files have to be written before the plan is read. The rug's drawing fills its box
    // exactly, so any shift of it leaves the box.
    SmallStage() {
        draw("rug", R"(<rect id="rug" x="100" y="500" width="200" height="60" fill="#f00" stroke="none"/>)");
        write(
            "stages/den/items/rug.json",
            R"({"order": 1, "name": "Rug", "box": [100, 500, 200, 60], "items": [{"name": "Red", "use": "rug#rug"}]})");
        write("stages/den/stage.json", R"({"no": 1, "scenery": [{"node": "imgRug", "slot": "rug"}],
            "subs": [{"id": 1, "view": [100, 440], "button": [0, 400, 640, 230]}],
            "cats": [{"id": 1, "sub": 1, "at": [200, 570]}, {"id": 2, "sub": 1, "at": [320, 570]}],
            "movieCat": {"id": 31, "at": [70, 200]}})");
        Plan plan(folder + "/content");
        stage = readStages(plan).at(0);
    }

    Stage stage;
};

TEST_F(SmallStage, WhatCannotBeSeenOrTappedIsAFault) {
    // The untouched stage must have no faults, or the cases below would not show that the change
    // caused theirs.
    EXPECT_THAT(faultsOf(stage), IsEmpty());
    // A row names a change and a part of the message it must cause. For example, a button 300 wide
    // that starts at x 0 ends before cat 2 at x 320, so a tap on that cat misses it.
    const std::pair<void (*)(Stage&), const char*> cases[]{
        {[](Stage& s) { s.categories.clear(); }, "\"rug\" has no items"},
        {[](Stage& s) { s.scenery.clear(); }, "\"rug\" has no slot"},
        {[](Stage& s) { s.subs[0].button.width = 300; }, "a tap on cat 2"},
        {[](Stage& s) { s.cats[0].paw.x = 280; }, "the paw of cat 1 hides the middle of cat 2"},
        {[](Stage& s) { s.cats[0].paw.y = 600; }, "the paw of cat 1 leaves"},
        {[](Stage& s) { s.movieCat.at = s.cats[1].at; }, "the movie cat hides"},
        {[](Stage& s) { s.cats[0].subAt.y = 610; }, "cat 1 is too near the bottom"},
        {[](Stage& s) { s.cats[1].subAt.x = 470; }, "cat 2 is too near the zoom button"},
        {[](Stage& s) { s.cats[1].subAt.x = 240; }, "take each other's taps"}};
    for (const auto& [spoil, fault] : cases) {
        // Working on a copy keeps one change from reaching the next row.
        Stage spoilt = stage;
        spoil(spoilt);
        EXPECT_THAT(faultsOf(spoilt), Contains(HasSubstr(fault)));
    }
}

TEST_F(SmallStage, AnItemThatLeavesItsBoxFailsTheBakeOfItsFile) {
    // The lambda reads the member at the time of the call, so the second bake sees the changed
    // layer.
    const auto errors = [&] { return bake([&](Plan& plan) { planMainPictures(plan, stage); }).errors; };
    EXPECT_THAT(errors(), IsEmpty());
    // Eight down puts the lower edge of the rug 8 below its box. Exactly one error may follow, and
    // it has to name the item's file.
    stage.categories[0].items[0].layer["at"] = {0, 8};
    EXPECT_THAT(errors(), ElementsAre(AllOf(HasSubstr("items/rug.json"), HasSubstr("leaves its box"))));
}

TEST(Bowls, OfCrowdedCatsStayApartInsideTheStripAndOffTheZoomButton) {
    // The cats stand only 76 apart, so the bowls cannot simply be centred without regard to their
    // neighbours.
    const auto blocks = placeBowls({{{326, 165}, 10}, {{402, 165}, 5}, {{478, 165}, 10}});
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_TRUE(kStripBox.contains(blocks[i]));
        EXPECT_EQ(blocks[i].overlap(kZoomButtonBox).area(), 0);
        for (size_t other = 0; other < i; ++other) EXPECT_EQ(blocks[i].overlap(blocks[other]).area(), 0);
    }
}

// One string is one track, with bars parted by "|". A bar lasts a second and the release a tenth
// of one.
Samples loopOf(const std::vector<std::string>& tracks) {
    Json score{{"bar", 1}, {"loop", true}};
    for (const std::string& notes : tracks)
        score["tracks"].push_back({{"instrument", "tone"}, {"notes", {notes}}});
    return playScore(score, parseJson(R"({"tone": {"partials": [[1, 1, 0]], "release": 0.1}})"));
}

/// In hertz, by the rising zero crossings of the quarter second from `start` on.
int pitchAt(const Samples& sound, double start) {
    // A quarter second holds a quarter of the crossings, so the count is multiplied by 4: 440 Hz
    // gives 110. The result moves in steps of 4, which is the tolerance of the tests. The loop
    // also reads the sample after the window, so the window must end before the sound does.
    int crossings = 0;
    for (size_t i = start * kSampleRate; i < (start + 0.25) * kSampleRate; ++i)
        crossings += sound[i] < 0 && sound[i + 1] >= 0;
    return crossings * 4;
}

TEST(Scores, NotesAreHeldRestedAndTunedAndALoopRingsIntoItsStart) {
    // Two signs share a bar of one second: a rest to 0.5, A4 from 0.5 to 1.5 because "-" holds it
    // over the bar line, then Bb5 to 2.
    const Samples sound = loopOf({". A4 | - Bb5"});
    ASSERT_EQ(sound.size(), 2u * kSampleRate);
    // The sound starts with a rest, so what is heard here is the release of the last note, carried
    // round to the start. By 0.2 it has died away.
    EXPECT_NE(sound[100], 0);
    EXPECT_EQ(pitchAt(sound, 0.2), 0);
    EXPECT_NEAR(pitchAt(sound, 1.2), 440, 4);
    EXPECT_NEAR(pitchAt(sound, 1.7), 932, 4);
}

TEST(Scores, AWrongNoteOrAMissingBarIsAnError) {
    // In turn: no such letter, no octave, a sharp without an octave, an unknown sign and a double
    // sharp.
    for (const char* note : {"H4", "C", "C#", "Cx4", "C##4"}) EXPECT_THROW(loopOf({note}), Error) << note;
    // The second track has one bar where the first has two.
    EXPECT_THROW(loopOf({"C4 | C4", "C4"}), Error);
}

}  // namespace
}  // namespace bake
