/*
 * Checks two property lists against the course of the tutorial: which of its steps show a text and
 * which an arrow, and which buttons the message boxes enable. Nothing is run; the tests only read
 * the lists.
 */
#include "tests/content/Baked.h"

using engine::readValueMap;
using engine::ValueMap;

namespace content {
namespace {

class Tutorial : public Baked {};

// Confirming a text advances, so a text on a step that waits for an action would skip that action.
TEST_F(Tutorial, StepsThatWaitForAnActionHaveAnArrowAndAllOthersAText) {
    // The 22 steps with a text. The other 32 must have an arrow, and no step may have both or
    // neither.
    const std::set<int> told = {0,  1,  3,  5,  10, 11, 14, 17, 19, 22, 25,
                                26, 27, 32, 33, 38, 46, 47, 48, 51, 52, 53};
    const ValueMap steps = readValueMap("infos/Tutorial.plist");
    // Together with the lookups of 0 to 53 below, this count rules out any further step.
    ASSERT_EQ(steps.size(), 54u);
    for (int step = 0; step < 54; ++step) {
        const ValueMap& entry = steps.at(step).asMap();
        EXPECT_EQ(entry.contains("text"), told.contains(step)) << step;
        EXPECT_EQ(entry.contains("arrow"), !told.contains(step)) << step;
    }
}

TEST_F(Tutorial, NoMessageBoxOffersAWayAroundAStep) {
    const ValueMap boxes = readValueMap("infos/CommonDialog.plist");
    // A button counts as offered when its key is present, whatever value it has.
    const auto offers = [&](const std::string& key, const char* button) {
        return boxes.at(key).asMap().at("enableBtn").asMap().contains(button);
    };
    const auto offersYes = [&](const std::string& key) {
        return offers(key, "btnLeft") || offers(key, "btnCenter");
    };

    for (const char* key : {"tutorial", "movieInsentiveTapDouble"})
        EXPECT_TRUE(offersYes(key) && !offers(key, "btnRight")) << key;
    EXPECT_FALSE(offersYes("picBookNew") || offers("picBookNew", "btnRight"));
    for (const auto& [key, box] : boxes) {
        // Boxes without a left or centre button are left out. Any other must not carry a notice
        // that starts with "tutorial".
        if (!offersYes(key)) continue;
        EXPECT_THAT(box.asMap().at("notice").asString(), testing::Not(testing::StartsWith("tutorial")))
            << key;
    }
}

}  // namespace
}  // namespace content
