/*
 * Loads the baked room table once per test and offers lookups in it and in the sprite sheets. The
 * constructor sets the file roots, reads the rooms and gathers the cats of all four into one map
 * by id. The free functions collect frame names from sheets, so tests can compare what the tables
 * name with what the sheets hold.
 */
#include "tests/content/Baked.h"

#include "Classes/common/FillFormat.h"
#include "Classes/common/Sheets.h"

using namespace engine;
using common::fillFormat;

namespace content {

Baked::Baked() {
    // The roots come first, since the paths in the reads that follow are relative to them.
    files::setRoots(MOSSBELL_BAKED_DIR "/assets", testing::TempDir());
    rooms_ = readValueMap("infos/Room.plist");
    for (int no = 1; no <= 4; ++no) {
        for (const Value& info : room(no).at("characters").asVector()) {
            const int id = info.asMap().at("id").asInt();
            // emplace keeps the first entry and reports false for an id that is already there, so
            // a duplicate fails the test instead of silently replacing a cat.
            EXPECT_TRUE(cats_.emplace(id, info.asMap()).second) << "cat " << id << " is listed twice";
        }
    }
}

const ValueMap& Baked::items(int stage, const std::string& key) const {
    // Categories are stored by number and carry their key inside, hence the search. The result
    // refers into the room table and lives as long as the fixture.
    for (const auto& [no, category] : room(stage).at("itemCategories").asMap()) {
        if (category.asMap().at("key").asString() == key) return category.asMap().at("items").asMap();
    }
    throw std::out_of_range("no category " + key);
}

std::vector<std::string> Baked::picturesOf(const Value& entry, int stage) const {
    const std::string type = entry.asMap().at("type").asString();
    const Value& path = entry.asMap().at("imgPath");
    std::vector<std::string> pictures;
    if (type == "time") {
        for (const char* time : {"daytime", "evening", "night"})
            pictures.push_back(path.asMap().at(time).asString());
    } else if (type == "collection") {
        // The three views disagree on these, so the bake gives every item pictures of its own instead.
        EXPECT_FALSE(entry.asMap().contains("values") || entry.asMap().contains("explicitlyImgPath"));
        // The entry's name is the key of a category, and its path is a pattern filled with the
        // item numbers. With 6 items it yields six pictures, numbered 1 to 6; a gap in the numbers
        // makes at() throw.
        const ValueMap& all = items(stage, entry.asMap().at("name").asString());
        for (int no = 1; no <= static_cast<int>(all.size()); ++no) {
            EXPECT_FALSE(all.at(no).asMap().contains("pathNo"));
            pictures.push_back(fillFormat(path.asString(), no));
        }
    } else {
        // An unknown type fails the test, but its path is still returned so that the caller can go
        // on.
        EXPECT_THAT(type, testing::AnyOf("normal", "horror_anpan"));
        pictures.push_back(path.asString());
    }
    return pictures;
}

Names framesOf(const std::vector<std::string>& sheets) {
    Names frames;
    for (const std::string& sheet : sheets) {
        const ValueMap table = readValueMap(sheet);
        for (const Value& page : table.at("pages").asVector()) {
            // A page names its image relative to the sheet, so the sheet's folder goes in front.
            // Without a slash rfind gives npos, and npos + 1 is 0, which leaves the folder empty.
            const std::string image =
                sheet.substr(0, sheet.rfind('/') + 1) + page.asMap().at("image").asString();
            EXPECT_TRUE(files::exists(image)) << image;
            for (const auto& [name, frame] : page.asMap().at("frames").asMap()) frames.insert(name);
        }
    }
    return frames;
}

// Uses the game's own list of sheets, so a change to that list reaches the tests.
Names coldStartFrames() { return framesOf({std::begin(sheet::kColdStart), std::end(sheet::kColdStart)}); }

std::string sheetOfCat(int id) { return fillFormat("res/characters/character_%d.plist", id); }

}  // namespace content
