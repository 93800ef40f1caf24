/*
 * Plans one cat from small JSON sources and checks the motions, frames and errors that come out.
 * The fixture writes the looks, moods, tempers and motions that the cats share; each test then
 * supplies a stance and its changes to cat 7. The motions name frames by path, and the tests
 * follow those paths into the plan's sheet to see what is drawn.
 */
#include "tools/bake/world/Cats.h"

#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using namespace testing;

class Cats : public Workshop {
protected:
    Cats() {
        write("cats/shared/looks.json",
              R"json({"round": {"with": {"fur": "#fff"}, "move": {"tail": "scale(2)"}}})json");
        write("cats/shared/moods.json", R"json({"calm": {}, "swish": {"move": {"tail": "rotate(7)"}}})json");
        write("cats/shared/tempers.json", R"({
            "keen": {"idle": "watch", "tapped": "greet", "petted": "greet"},
            "asleep": {"idle": "doze", "tapped": "doze", "petted": "doze", "poses": ["curl"]}})");
        write("cats/shared/motions.json", R"({
            "watch": {"steps": [["calm", "rand"], ["swish", 2], ["calm", 1]]},
            "greet": {"voice": "vo01", "steps": [["swish", 3]]},
            "doze": {"steps": [["calm", 9]]},
            "flee": {"steps": [["calm", 1, {"pose": "walk", "at": [-100, 0]}]]}})");
    }

    // The changes replace whole top-level keys of the cat. Errors are left in the plan for the
    // test to look at.
    Json planCat(const Stance& stance, const std::string& changes = "{}") {
        Json cat =
            parseJson(R"({"name": "a", "needTap": 15, "temper": "keen", "look": "round", "like": "likes#fish",
            "portrait": {"pose": "sit"}, "personality": "b", "favorite": "c", "description": "d"})");
        cat.update(parseJson(changes));
        write("cats/07.json", cat.dump());
        return planCats(plan, {{7, stance}})[7]["motions"];
    }

    // Throws when the sheet has no such frame, so a motion with a dangling path fails the test.
    const Json& frame(const Json& image) const {
        return plan.sheets().at("res/characters/character_7.plist").at(image["path"]).json;
    }

    Plan plan{folder + "/content"};
};

TEST_F(Cats, MotionsShareTheirFramesAndLeadOnToEachOther) {
    Json motions = planCat({"loaf", true});
    const Json idle = motions["sub"]["normal"]["imgs"];
    EXPECT_EQ(idle[0]["count"], "rand");
    // Both calm steps show the same picture, and so do the swish steps of watch and greet. The
    // zoom view needs pictures of its own.
    EXPECT_EQ(idle[0]["path"], idle[2]["path"]);
    EXPECT_EQ(idle[1]["path"], motions["sub"]["oneTap"]["imgs"][0]["path"]);
    EXPECT_NE(idle[0]["path"], motions["zoom"]["normal"]["imgs"][0]["path"]);
    EXPECT_EQ(motions["sub"]["oneTap"]["voice"], "chara7_vo01");
    EXPECT_EQ(motions["zoom"]["oneTap"]["nextContinuityKey"], "continuityMotion");
    EXPECT_EQ(motions["zoom"]["continuityMotion"]["nextKey"], "normal");

    const Json shown = plan.layerKinds().at("cat").expand(frame(idle[1])["layers"][0]);
    EXPECT_EQ(shown["use"], "cats/poses/loaf#pose");
    EXPECT_EQ(shown["scale"], (Json{-1, 1}));
    // The look's scale and the mood's rotation both move the tail, so they have to be joined
    // rather than one replacing the other.
    EXPECT_EQ(shown["move"]["tail"], "scale(2) rotate(7) ") << "a mood must not undo the cat's build";
}

TEST_F(Cats, APoseCanChangeTheTemperAndAStrayingStepWidensItsWholeView) {
    Json motions = planCat({"curl"}, R"({"motions": {"sub": {"onara": "flee"}}})");
    const Json resting = motions["sub"]["normal"]["imgs"][0];
    // The cat's own temper is keen, but asleep lists the curl pose, so it dozes: 9 is the count of
    // the doze step.
    EXPECT_EQ(resting["count"], 9);
    EXPECT_EQ(frame(resting)["size"], frame(motions["sub"]["onara"]["imgs"][0])["size"]);
    // The step at -100 moves the left edge of the sub view by 100. The resting frame gets the same
    // view, though it does not stray itself, while zoom has no such step and serves as the
    // measure.
    EXPECT_NEAR(frame(resting)["view"][0],
                frame(motions["zoom"]["normal"]["imgs"][0])["view"][0].get<double>() - 100, 1);
}

TEST_F(Cats, AMisspeltLookIsBlamedOnTheCat) {
    planCat({"sit"}, R"({"look": "round fluffi"})");
    // Exactly one error is expected, naming the cat's file rather than the shared looks; the valid
    // word "round" draws none.
    EXPECT_THAT(plan.errors(), ElementsAre(AllOf(HasSubstr("cats/07.json"), HasSubstr("\"fluffi\""))));
}

}  // namespace
}  // namespace bake
