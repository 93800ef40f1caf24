/*
 * Runs whole bakes over a small source folder and reads the results back from the output. The
 * fixture supplies one shape, a few pictures and a sheet, to which the tests add sources of their
 * own. They cover what the pictures, sheets, tables, layouts, font and archives hold, then what a
 * repeated bake reuses, rewrites or removes, and last how bad sources are reported. Many expected
 * numbers follow from the fixture's 10 by 10 block.
 */
#include <zip.h>

#include "engine/layout/Layout_generated.h"
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using namespace testing;

class Baking : public Workshop {
protected:
    Baking() {
        draw("shapes", R"svg(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
                             <rect id="block" width="10" height="10" fill="url(#paint)" stroke="none"/>)svg");
        // The sheet holds tilef00.png and tile00f.png, one for each colour, with the colour put in
        // place of the block's gradient. In dot.png the block covers only columns 20 to 29 and
        // rows 5 to 14.
        write("pictures/kit.json", R"({
            "files": {"res/spacer.png": {"size": [4, 4], "layers": []},
                      "res/back.jpg": {"size": [16, 16], "use": "shapes#block"}},
            "sheets": {"res/kit.plist": {
                "tile{}.png": {"each": ["f00", "00f"], "size": [10, 10], "use": "shapes#block", "with": {"paint": "#{}"}},
                "dot.png": {"size": [40, 30], "use": "shapes#block", "at": [20, 5]}}}})");
    }

    // Reads from the output folder as it is set at the time of the call, so a test can take one
    // set, change the folder and take another.
    FileSet everything() const {
        FileSet files;
        for (const auto& path : listFiles(options.outputFolder))
            files[path] = *readFile(options.outputFolder + "/" + path);
        return files;
    }
};

// Passed to bake as an extra step of planning; a bake without it no longer has the archive among
// its outputs.
void addPackage(Plan& plan) {
    plan.addJob("packages/first.zip/voice.mp3", "voice", [] { return "meow"; });
}

TEST_F(Baking, FramesAreTrimmedAndNeverSampleANeighbour) {
    ASSERT_THAT(bake().errors, IsEmpty());
    const Json page = plist("res/kit.plist")["pages"][0];
    const Image image = picture("res/" + page["image"].get<std::string>());
    for (const auto& [name, color] : {std::pair{"tilef00.png", kRed}, {"tile00f.png", kBlue}}) {
        const auto [x, y, width, height] = page["frames"][name]["rect"].get<std::array<int, 4>>();
        // The cut is one pixel larger on each side than the frame, so the rim around a tile must
        // repeat the tile's colour.
        EXPECT_THAT(image.cropped({x - 1, y - 1, width + 2, height + 2}).pixels, Each(color)) << name;
    }
    const Json dot = page["frames"]["dot.png"];
    // The block starts at 20, 5 and keeps a clear border of one pixel, so the trimmed frame starts
    // at 19, 4 and is 10 + 2 wide.
    EXPECT_EQ(dot["offset"], (Json{19, 4}));
    EXPECT_EQ(dot["size"], (Json{40, 30}));
    const auto [x, y, width, height] = dot["rect"].get<std::array<int, 4>>();
    EXPECT_EQ(width, 12);
    // Smoothing mixes in the colour of clear pixels too; black ones would darken the edge.
    EXPECT_EQ(image.row(y)[x], 0x00ff0000u) << "a clear pixel has the colour of the edge beside it";
    EXPECT_EQ(image.row(y + 1)[x + 1], kRed);
}

TEST_F(Baking, SheetsSpillOntoFurtherPages) {
    write("pictures/large.json", R"({"sheets": {"res/large.plist": {
        "{}.png": {"each": [1, 2], "size": [1100, 1100], "background": "#00{}", "layers": []},
        "fine.png": {"size": [10, 10], "density": 2, "use": "shapes#block"}}}})");
    ASSERT_THAT(bake().errors, IsEmpty());
    const Json pages = plist("res/large.plist")["pages"];
    // The two large frames take a page each, and the frame of density 2 goes to a third, where its
    // 10 points become 20 pixels.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2]["density"], 2);
    EXPECT_EQ(pages[2]["frames"]["fine.png"]["size"], (Json{20, 20}));
}

TEST_F(Baking, CroppingKeepsTheTopLeftCornerAndAlphaIsStraight) {
    write("pictures/hung.json", R"({"files": {"res/hung.png":
        {"size": [100, 100], "crop": true, "use": "shapes#block", "at": [20, 5], "opacity": 0.2}}})");
    ASSERT_THAT(bake().errors, IsEmpty());
    const Image image = picture("res/hung.png");
    // Only the right and bottom are cropped: 20 + 10 + 1 by 5 + 10 + 1, the last 1 being the clear
    // border. The block thus stays at 20, 5.
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(31, 16));
    // An opacity of 0.2 is 51 of 255, or 0x33. Red stays at ff; multiplied by alpha it would be 33
    // as well.
    EXPECT_EQ(image.row(5)[20], 0x33ff0000u);
}

TEST_F(Baking, PicturesStoreOnlyWhatShowsAndWhereItLies) {
    write("pictures/placed.json", R"({"files": {
        "res/dot.png": {"size": [40, 30], "use": "shapes#block", "at": [20, 5]},
        "res/hung.png": {"size": [100, 100], "crop": true, "use": "shapes#block", "at": [20, 5]},
        "res/full.png": {"size": [10, 10], "use": "shapes#block"}}})");
    ASSERT_THAT(bake().errors, IsEmpty());
    const auto storedSize = [&](const std::string& path) {
        // A PNG has its width and height as two big-endian 32-bit numbers, at bytes 16 and 20.
        // Reading them here gives the stored size, whereas picture() gives the whole one.
        const Bytes header = asset(path).substr(16, 8);
        const auto number = [&](int at) {
            int value = 0;
            for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(header[at + i]);
            return value;
        };
        return std::pair(number(0), number(4));
    };
    using Sizes = std::pair<int, int>;
    // The cropped picture stores the same 12 by 12 pixels as the dot, and only its whole size
    // differs. The block that fills its picture gets no border.
    for (const auto& [path, stored, whole] : {std::tuple{"res/dot.png", Sizes{12, 12}, Sizes{40, 30}},
                                              {"res/hung.png", {12, 12}, {31, 16}},
                                              {"res/full.png", {10, 10}, {10, 10}}}) {
        EXPECT_EQ(storedSize(path), stored) << path;
        const Image image = picture(path);
        EXPECT_EQ(std::pair(image.width, image.height), whole) << path;
    }
    const Image dot = picture("res/dot.png");
    EXPECT_EQ(dot.row(5)[20], kRed);
    // 19, 4 and 30, 15 are the first and last pixels of the stored 12 by 12 area, both in its
    // clear border.
    EXPECT_EQ(dot.row(4)[19] >> 24, 0u);
    EXPECT_EQ(dot.row(15)[30] >> 24, 0u);
}

TEST_F(Baking, TablesKeepTheirValues) {
    const auto table = R"({"名字": "小橘", "list": [1, -186, 0.5, true], "empty": {}})";
    write("gameInfos/Table.json", table);
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(plist("gameInfos/Table.plist"), Json::parse(table));
}

TEST_F(Baking, LayoutsTakePartsAndListTheirSheets) {
    // "close" builds on "round", and the layout on "close", so an element passes through two
    // levels of parts.
    write("layouts/parts/kit.json", R"({
        "round": {"image": "dot.png", "at": [1, 1], "z": 3, "children": [{"name": "first"}]},
        "close": {"like": "round", "name": "btnClose"}})");
    write("layouts/Menu.json", R"({"class": "MenuDialog", "children": [
        {"like": "close", "at": [570, 770], "children": [{"text": "好"}]},
        {"name": "btnCat", "size": [150, 100]},
        {"image": {"size": [10, 10], "use": "shapes#block"}}]})");
    ASSERT_THAT(bake().errors, IsEmpty());

    using engine::schema::Kind;
    const auto layout = engine::schema::UnPackLayout(asset("res/Menu.csb").data());
    EXPECT_EQ(layout->reader, "MenuDialogReader");
    EXPECT_THAT(layout->sheets, ElementsAre("res/kit.plist", "res/layouts/Menu.plist"));
    EXPECT_EQ(layout->root->height, 1136);
    const auto &close = *layout->root->children.at(0), &cat = *layout->root->children.at(1);
    // The image and z come from "round", while the layout's x of 570 replaces the part's 1.
    EXPECT_EQ(std::tie(close.kind, close.image, close.x, close.z, close.anchor_x),
              std::tuple(Kind::Button, "dot.png", 570, 3, 0.5));
    // Children are added rather than replaced: the part's own comes first, then the layout's.
    EXPECT_EQ(close.children.at(0)->name, "first");
    EXPECT_EQ(close.children.at(1)->color, 0x460000u);
    // An element with a size but no image is the 4 by 4 spacer, stretched: 150 / 4 is 37.5 and 100
    // / 4 is 25.
    EXPECT_EQ(std::tie(cat.image, cat.scale_x, cat.scale_y), std::tuple("res/spacer.png", 37.5, 25));
    // A picture described within the layout becomes a frame of the layout's own sheet.
    EXPECT_TRUE(
        plist("res/layouts/Menu.plist")["pages"][0]["frames"].contains(layout->root->children.at(2)->image));
}

TEST_F(Baking, TheMainFontHasWhatContentAndCodeCanShow) {
    write("infos/Texts.json", R"({"text": "猫\u72d7"})");
    // The digit separator and the quoted '"' must not be taken for the start of a literal, or the
    // strings after them would be misread. The fish stands only in a comment. The character in
    // log() would be an error if it counted as shown text, as the Glyph case further down has it.
    write("code/Menu.cpp", R"cpp(// 鱼
                                 int price = 1'000;
                                 char quote = '"';
                                 show("\"✕");
                                 show(R"x(鸟)x");
                                 log("\U0010fffd");)cpp");
    ASSERT_THAT(bake().errors, IsEmpty());
    const Bytes font = asset("res/fonts/main.fnt");
    const auto has = [&](uint32_t id) {
        // The space after the number keeps id=65 from matching id=650.
        return font.find("char id=" + std::to_string(id) + " ") != Bytes::npos;
    };
    for (const uint32_t id : std::u32string_view(U"A猫狗✕鸟")) EXPECT_TRUE(has(id)) << id;
    EXPECT_FALSE(has(U'鱼'));
}

TEST_F(Baking, PackagedFilesAreOnlyInTheirArchive) {
    ASSERT_THAT(bake(addPackage).errors, IsEmpty());
    EXPECT_THAT(listFiles(options.outputFolder, ".mp3"), IsEmpty());
    // ZIP_CHECKCONS makes libzip check the archive's structure as it opens it.
    zip_t* archive = zip_open((options.outputFolder + "/packages/first.zip").c_str(), ZIP_CHECKCONS, nullptr);
    ASSERT_TRUE(archive);
    zip_stat_t entry{};
    zip_stat(archive, "voice.mp3", 0, &entry);
    EXPECT_EQ(entry.size, 4u);
    // A present-day time in seconds is above 1,000,000,000, so a smaller one cannot be the
    // clock's; with the clock's time, equal sources would give different archives.
    EXPECT_LT(entry.mtime, 1'000'000'000) << "the time of the bake is in the archive";
    zip_discard(archive);
}

TEST_F(Baking, TheSameSourcesGiveTheSameBytes) {
    bake(addPackage);
    const FileSet first = everything();
    // A new cache folder as well as a new output folder makes the second bake do all the work
    // again instead of copying kept results.
    options.outputFolder += "-again";
    options.cacheFolder += "-again";
    bake(addPackage);
    EXPECT_TRUE(everything() == first);
}

TEST_F(Baking, OnlyWhatChangedIsRedoneAndWhatIsGoneIsRemoved) {
    draw("ball", R"(<circle id="ball" r="5"/>)");
    write("pictures/toys.json", R"({"files": {"res/ball.png": {"size": [8, 8], "use": "ball#ball"}}})");
    bake(addPackage);
    const auto written = [&] {
        return std::filesystem::last_write_time(options.outputFolder + "/assets/res/kit-0.png");
    };
    const auto before = written();

    draw("ball", R"(<circle id="ball" r="6"/>)");
    const Report report = bake(addPackage);
    // Only the ball is made and written again; the kit's page keeps its file time, which shows
    // that it was not even rewritten with equal bytes.
    EXPECT_EQ(std::pair(report.made, report.written), std::pair(1, 1));
    EXPECT_EQ(written(), before);

    write("pictures/toys.json", "{}");
    // The ball goes because its entry is gone, and the archive because this bake runs without
    // addPackage.
    bake();
    EXPECT_THAT(everything(), Not(Contains(Key(AnyOf("assets/res/ball.png", "packages/first.zip")))));
}

TEST_F(Baking, WhatAnotherBuildOfTheToolKeptIsNeitherUsedNorKept) {
    const int made = bake(addPackage).made;
    const auto kept = std::filesystem::directory_iterator(options.cacheFolder)->path();
    // Under another name, the kept results look like those of a different build of the tool.
    std::filesystem::rename(kept, options.cacheFolder + "/earlier");

    EXPECT_EQ(bake(addPackage).made, made);
    EXPECT_FALSE(std::filesystem::exists(options.cacheFolder + "/earlier"));
    // The third bake makes nothing, so the second did keep its own results; without this, a cache
    // that never worked would pass.
    EXPECT_EQ(bake(addPackage).made, 0);
}

TEST_F(Baking, EveryBadSourceIsNamedWithTheReason) {
    const auto file = [](const std::string& path, const std::string& layer) {
        return R"({"files": {")" + path + R"(": {"size": [4, 4], )" + layer + "}}}";
    };
    draw("loop", R"(<g id="loop"><use href="#loop"/></g>)");
    // A second dot.png is no error in itself. It becomes one when layouts/Twin.json refers to the
    // name without saying which sheet.
    write("pictures/twin.json",
          R"({"sheets": {"res/twin.plist": {"dot.png": {"size": [4, 4], "layers": []}}}})");
    const std::array<std::string, 3> cases[] = {
        {"art/torn.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/twice.svg", R"(<svg><g id="a"/><g id="a"/></svg>)", "duplicate id"},
        {"pictures/torn.json", "{", "parse error"},
        {"pictures/key.json", file("res/key.png", R"("use": "shapes#block", "rotation": 3)"), "\"rotation\""},
        {"pictures/id.json", file("res/id.png", R"("use": "shapes#brick")"),
         "art/shapes.svg has no id \"brick\""},
        {"pictures/loop.json", file("res/loop.png", R"("use": "loop#loop")"), "refers to itself"},
        {"pictures/same.json", file("res/spacer.png", R"("layers": [])"), "also in pictures/kit.json"},
        {"pictures/outside.json", file("../outside.png", R"("layers": [])"), "inside the assets"},
        {"infos/Twice.json", R"({"a": 1, "a": 2})", "duplicate key"},
        {"infos/Null.json", R"({"a": null})", "a: a property list cannot hold null"},
        {"infos/Glyph.json", R"({"a": "\udbff\udffd"})", "no typeface has"},
        {"layouts/Key.json", R"({"children": [{"name": "title", "pos": [0, 0]}]})",
         "title: unknown key \"pos\""},
        {"layouts/Frame.json", R"({"image": "gone.png"})", "no sheet has the frame gone.png"},
        {"layouts/File.json", R"({"image": "res/gone.png"})", "no file res/gone.png"},
        {"layouts/Twin.json", R"({"image": "dot.png"})", "in both res/kit.plist and res/twin.plist"},
        {"layouts/Part.json", R"({"like": "gone"})", "no part"},
    };
    for (const auto& [source, text, reason] : cases) write(source, text);
    const Report report = bake();
    // All the bad sources are baked at once, so an equal count means that the first error does not
    // stop the bake and that no source is reported twice.
    EXPECT_EQ(report.errors.size(), std::size(cases));
    for (const auto& [source, text, reason] : cases) {
        EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr(source), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace bake
