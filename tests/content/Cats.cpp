/*
 * Checks the baked data of the cats: where they live, what they cost in taps, and whether their
 * motions, sounds and texts can be shown. Tests walk the room table through the fixture and hold
 * the names in it against frames gathered from sheets, files on disk or glyphs of the font. The
 * last two tests use the plain fixture, as they cover items and shared sheets too. Many lookups
 * use at(), so a missing entry ends the test with an exception.
 */
#include <utf8.h>

#include <sstream>

#include "Classes/common/FillFormat.h"
#include "Classes/common/Sheets.h"
#include "tests/content/Baked.h"

using namespace engine;
using namespace testing;
using common::fillFormat;

namespace content {
namespace {

class Cats : public Baked {
protected:
    // The view is "main", "sub" or "zoom"; the result maps motion keys to motions and refers into
    // the fixture's table.
    const ValueMap& motions(int id, const char* view) const {
        return cat(id).at("motions").asMap().at(view).asMap();
    }
};

TEST_F(Cats, ThirtyLiveOnTheirStagesAndTwoBackstage) {
    ASSERT_EQ(cats().size(), 32u);
    for (int no = 1; no <= 4; ++no) {
        for (const Value& entry : room(no).at("characters").asVector()) {
            const ValueMap& info = entry.asMap();
            SCOPED_TRACE(info.at("id").asInt());
            // Ten ids belong to a stage: 10 gives 9 / 10 + 1 = 1 and 11 gives 2, so 31 and 32 fall
            // to room 4.
            EXPECT_EQ(stageOf(info.at("id").asInt()), no);
            EXPECT_EQ(info.contains("isMovieCharacter"), no == 4);
            EXPECT_TRUE(info.contains("needTap"));
            // The cats of room 4 are movie characters and are not held to the keys for sub stages
            // and zoom.
            if (no == 4) continue;
            // Three sub stages belong to a stage: 1 to 3 give 1, 4 to 6 give 2 and 7 to 9 give 3.
            EXPECT_EQ((info.at("subLayerNo").asInt() + 2) / 3, no);
            for (const char* key :
                 {"mainLayerZOrder", "subLayerPos", "subLayerZOrder", "zoomPos", "zoomScale"}) {
                EXPECT_TRUE(info.contains(key)) << key;
            }
        }
    }
}

TEST_F(Cats, TheFirstSuitsTheTutorialAndLaterOnesTakeLonger) {
    EXPECT_EQ(cat(1).at("subLayerNo").asInt(), 1);
    EXPECT_EQ(cat(1).at("needTap").asInt(), 15);
    const ValueMap& idle = motions(1, "zoom").at("normal").asMap();
    EXPECT_EQ(idle.at("nextContinuityKey").asString(), "continuityMotion");
    // The length of one playing is the sum of the counts of its pictures times the unit. With a
    // unit of 0.5, counts that add up to 8 would just reach the limit.
    double seconds = 0;
    for (const Value& image : idle.at("imgs").asVector())
        seconds += image.asMap().at("count").asInt() * idle.at("unit").asDouble();
    EXPECT_GE(seconds, 4) << "three unhurried taps have to fit into one playing";

    // Counts the cats with ten bowls, so that the larger layout is sure to have a user. An entry
    // without "foodMax" means 5.
    int bigEaters = 0;
    for (int id = 2; id <= 30; ++id) {
        EXPECT_THAT(cat(id).at("needTap").asInt(), AllOf(Gt(15), Le(2200))) << id;
        EXPECT_THAT(cat(id).get("foodMax", 5).asInt(), AnyOf(5, 10)) << id;
        bigEaters += cat(id).get("foodMax", 5).asInt() == 10;
    }
    EXPECT_GT(bigEaters, 0);
}

TEST_F(Cats, EveryMotionFindsItsFramesVoicesAndSuccessors) {
    for (int id = 1; id <= 30; ++id) {
        // Only the cat's own sheet counts here; a frame that comes from a shared sheet fails.
        const Names frames = framesOf({sheetOfCat(id)});
        for (const char* view : {"main", "sub", "zoom"}) {
            for (const auto& [key, entry] : motions(id, view)) {
                SCOPED_TRACE(fillFormat("cat %d, %s, %s", id, view, key));
                const ValueMap& motion = entry.asMap();
                EXPECT_GT(motion.at("unit").asDouble(), 0);
                EXPECT_FALSE(motion.at("imgs").asVector().empty());
                for (const Value& image : motion.at("imgs").asVector()) {
                    EXPECT_TRUE(frames.contains(image.asMap().at("path").asString()));
                }
                for (const char* sound : {"voice", "se"}) {
                    // Both sounds are optional, but one that is named must exist, and effects lie
                    // in the same folder as voices.
                    if (!motion.contains(sound)) continue;
                    EXPECT_TRUE(files::exists("sounds/voice/" + motion.at(sound).asString() + ".mp3"));
                }
                for (const char* next : {"nextKey", "nextTapKey", "nextContinuityKey"}) {
                    // A successor that is not named means "normal", so a view with any motion at
                    // all must have a "normal" one unless all three keys point elsewhere.
                    // Successors are looked up within the same view.
                    EXPECT_TRUE(motions(id, view).contains(motion.get(next, "normal").asString())) << next;
                }
            }
        }
        EXPECT_TRUE(motions(id, "sub").contains("oneTap")) << id;
        // The check above accepts a missing key by falling back to "normal"; this motion has to
        // name its successor outright.
        EXPECT_TRUE(motions(id, "zoom").at("continuityMotion").asMap().contains("nextKey")) << id;
    }
}

TEST_F(Cats, TheSpecialEventsHaveWhatTheyNeed) {
    // Their two motions belong to one event, so both cats must be on the same sub stage.
    EXPECT_EQ(cat(7).at("subLayerNo").asInt(), cat(9).at("subLayerNo").asInt());
    EXPECT_TRUE(motions(7, "sub").contains("oneTapOnara"));
    EXPECT_TRUE(motions(9, "sub").contains("onara"));
    Names frames = coldStartFrames();
    // The effect may lie in the cat's own sheet or in one that is kept all the time.
    frames.merge(framesOf({sheetOfCat(7)}));
    EXPECT_TRUE(frames.contains("chara7_effect.png"));
    for (const int id : {10, 20}) {
        const ValueVector& images = motions(id, "sub").at("normal").asMap().at("imgs").asVector();
        // The count is normally a number; the word "rand" stands in its place where the length is
        // left to chance, and these two cats need at least one such picture.
        const auto random = [](const Value& image) { return image.asMap().at("count").asString() == "rand"; };
        EXPECT_TRUE(std::ranges::any_of(images, random)) << id;
    }
}

TEST_F(Baked, TheMainFontHasEveryCharacterOfTheRoomTable) {
    // A line break has no glyph of its own but may occur in texts, so it is allowed from the
    // start.
    std::set<char32_t> glyphs{U'\n'};
    std::istringstream font(files::read("res/fonts/main.fnt"));
    for (std::string word; font >> word;) {
        // The font file is text, and splitting it at white space leaves words such as "id=65",
        // whose number is a code point.
        if (word.starts_with("id=")) glyphs.insert(std::stoi(word.substr(3)));
    }
    const auto expectShown = [&](const Value& text) {
        // Glyphs are listed by code point, so the UTF-8 text is decoded before the comparison. An
        // empty text fails as well.
        const std::u32string characters = utf8::utf8to32(text.asString());
        EXPECT_FALSE(characters.empty());
        EXPECT_TRUE(std::ranges::all_of(characters, [&](char32_t c) { return glyphs.contains(c); }))
            << text.asString();
    };
    for (const auto& [id, info] : cats()) {
        expectShown(info.at("name"));
        for (const char* key : {"personality", "favorite", "description"})
            expectShown(info.at("picInfos").asMap().at(key));
    }
    // Room 4 is left out: it has cats to check above, but its categories are not looked at.
    for (int stage = 1; stage <= 3; ++stage) {
        for (const auto& [no, category] : room(stage).at("itemCategories").asMap()) {
            expectShown(category.asMap().at("name"));
            for (const auto& [itemNo, item] : category.asMap().at("items").asMap())
                expectShown(item.asMap().at("name"));
        }
    }
}

TEST_F(Baked, FramesThatOutliveAScreenAreInTheColdStartSheets) {
    Names needed{"heart_gage.png",      "jouhou_on.png",       "plus_heart.png",      "box_frame.png",
                 "nikukyu.png",         "bonus_tap.png",       "bonus_tap2.png",      "yoru_tuki.png",
                 "main_yoru_hosi1.png", "main_yoru_hosi2.png", "care/sub_esa_on.png", "care/sub_esa_off.png",
                 "chara13_0.png",       "chara16_0.png"};
    // Both ends are included, so 0 and 9 cover the ten digits.
    const auto add = [&](const char* pattern, int first, int last) {
        for (int n = first; n <= last; ++n) needed.insert(fillFormat(pattern, n));
    };
    for (const char* digit : {"number/nikukyu_%d.png", "calendar_%d.png"}) add(digit, 0, 9);
    for (const char* cloud : {"asa_kumo%d.png", "yuu_kumo%d.png"}) add(cloud, 1, 3);
    // The numbers run to 32 because the two movie cats have icons too; %02d gives "01_on_icon.png"
    // for the first.
    for (const char* icon : {"%02d_on_icon.png", "%02d_lock_icon.png"}) add(icon, 1, 32);
    add("zoom_up_character/zoom_up_chara%d.png", 1, 30);
    const Names kept = coldStartFrames();
    for (const std::string& name : needed) EXPECT_TRUE(kept.contains(name)) << name;

    // Removing a sheet evicts its frames by name, whichever sheet put them there.
    std::vector<std::string> removed{"res/stage/zoom_common.plist", "res/picturebook/picturebook_like.plist"};
    for (int id = 1; id <= 30; ++id) removed.push_back(sheetOfCat(id));
    // Together with the cats' sheets these are the ones that come and go, so they must share no
    // frame name with the sheets that stay.
    for (int sub = 1; sub <= 9; ++sub) std::ranges::copy(sheet::ofSubStage(sub), std::back_inserter(removed));
    for (const std::string& name : framesOf(removed)) EXPECT_FALSE(kept.contains(name)) << name;
}

}  // namespace
}  // namespace content
