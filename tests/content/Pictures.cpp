/*
 * Compares the property lists of stages, sub-stages and cats with the pictures that exist for
 * them. Each test walks the entries of a room or a cat, lets picturesOf turn an entry into picture
 * names, and looks those up as installed files, as sheet frames or as members of a package. Two
 * tests go on to the pixels: one measures how much of a frame shows at the sides of a sub-stage,
 * the other looks for holes in stacked close-up layers.
 */
#include <unistd.h>

#include <optional>

#include "Classes/common/FillFormat.h"
#include "Classes/common/Sheets.h"
#include "engine/render/Image.h"
#include "engine/storage/Archive.h"
#include "tests/content/Baked.h"

using namespace engine;
using namespace testing;
using common::fillFormat;

namespace content {
namespace {

using Pictures = Baked;

// Package lists hold bare file names, while picturesOf gives whole paths. This prefix is added or
// cut off to compare the two.
const std::string kCloseUpFolder = "res/stage/zoom/";

TEST_F(Pictures, EveryItemAndTimeOfDayIsOnTheStageInOneSize) {
    for (int stage = 1; stage <= 3; ++stage) {
        size_t slots = 0;
        for (const Value& entry : room(stage).at("main").asMap().at("imgs").asVector()) {
            // Counts the entries that hold a collected item. The room must have as many of them as
            // it has item categories.
            slots += entry.asMap().at("type").asString() == "collection";
            std::set<std::pair<int, int>> sizes;
            for (const std::string& picture : picturesOf(entry, stage)) {
                EXPECT_THAT(picture, StartsWith("res/"));
                const Image image = Image::load(picture);
                sizes.emplace(image.width, image.height);
            }
            // An entry without any picture fails here too, since its set stays empty.
            EXPECT_THAT(sizes, SizeIs(1))
                << "the children of " << entry.asMap().at("name").asString() << " would move";
        }
        EXPECT_EQ(slots, room(stage).at("itemCategories").asMap().size());
    }
    for (const char* sky : {"asa", "yuu", "yoru"}) {
        const Image image = Image::load(fillFormat("res/stage/main_stage_common/main_%s.png", sky));
        EXPECT_THAT(std::pair(image.width, image.height), Pair(640, 630));
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(files::exists(fillFormat("res/stage/main_stage_2/main2_08_5_noise%d.png", n)));
}

TEST_F(Pictures, EverySubStageFindsItsFramesInTheSheetsLoadedForIt) {
    std::vector<int> subs, haunted;
    for (int stage = 1; stage <= 3; ++stage) {
        for (const Value& sub : room(stage).at("subs").asVector()) {
            subs.push_back(sub.asMap().at("id").asInt());
            // Only the sheets loaded for this one sub-stage count, so a frame that exists solely
            // in another sub-stage's sheet is a failure.
            const Names frames = framesOf(sheet::ofSubStage(subs.back()));
            for (const Value& entry : sub.asMap().at("imgs").asVector()) {
                for (const std::string& frame : picturesOf(entry, stage))
                    EXPECT_TRUE(frames.contains(frame)) << frame;
                if (entry.asMap().at("name").asString() == "anpan") haunted.push_back(subs.back());
            }
        }
    }
    EXPECT_THAT(subs, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // The list gets one element for each matching entry, so this asks for exactly one in all the
    // rooms, and for it to be in sub-stage 6.
    EXPECT_THAT(haunted, ElementsAre(6));
}

TEST_F(Pictures, EachPackageHoldsExactlyTheCloseUpsOfItsCats) {
    const ValueMap packages = readValueMap("infos/DownloadFile.plist");
    // Package number, first cat and last cat. The ranges follow on from each other and cover cats
    // 11 to 30 without a gap.
    for (const auto& [no, first, last] : {std::tuple{1, 11, 18}, {2, 19, 20}, {3, 21, 25}, {4, 26, 30}}) {
        const ValueMap& package = packages.at(no).asMap();
        EXPECT_EQ(package.at("dlTiming").asString(),
                  fillFormat("STAGE%d_%d_%d", stageOf(first), first, last));
        const std::string url = package.at("url").asString();
        // The part from the last slash on is the local file name: an address ending in
        // "/package1.zip" opens "/packages/package1.zip" in the baked folder.
        const Archive archive(MOSSBELL_BAKED_DIR "/packages" + url.substr(url.rfind('/')));
        const std::string folder = package.at("zipDirectoryName").asString();
        EXPECT_THAT(folder, EndsWith("/"));

        Names listed;
        for (const Value& name : package.at("fileList").asVector()) {
            listed.insert(kCloseUpFolder + name.asString());
            EXPECT_THAT(archive.read(folder + name.asString()).bytes, StartsWith("\x89PNG"))
                << name.asString();
            // A close-up that comes with a package must not be installed as well.
            EXPECT_FALSE(files::exists(kCloseUpFolder + name.asString())) << name.asString();
        }
        Names shown;
        // The list of the package that starts with cat 21 must hold this picture, whether or not a
        // close-up entry names it.
        if (first == 21) shown.insert(kCloseUpFolder + "zoom21_01.png");
        for (int id = first; id <= last; ++id) {
            for (const Value& entry : cat(id).at("zoomImgs").asVector()) {
                for (const std::string& picture : picturesOf(entry, stageOf(id))) shown.insert(picture);
            }
        }
        // Equality works both ways: a picture that no cat shows fails just as one that the package
        // lacks.
        EXPECT_EQ(listed, shown);
    }
}

TEST_F(Pictures, TheCloseUpsOfTheRoomShipWithTheGame) {
    for (int id = 1; id <= 10; ++id) {
        for (const Value& entry : cat(id).at("zoomImgs").asVector()) {
            for (const std::string& picture : picturesOf(entry, 1))
                EXPECT_TRUE(files::exists(picture)) << picture;
        }
    }
}

/// The columns between which a sheet's frame holds something opaque, counted across its whole picture as
/// [left, right); nothing for a clear frame.
std::optional<std::pair<int, int>> opaqueColumns(const std::string& sheet, const ValueMap& page,
                                                 const ValueMap& frame) {
    const auto number = [&frame](const char* key, int i) { return frame.at(key).asVector().at(i).asInt(); };
    // The shift turns a column of the sheet into one of the whole picture. With rect x 100 and
    // offset x 20 it is -80, so sheet column 105 becomes 25.
    const int left = number("rect", 0), top = number("rect", 1), shift = number("offset", 0) - left;
    // The page's image lies beside its sheet: everything up to and including the last slash is
    // kept and the image name put after it.
    const Image image = Image::load(sheet.substr(0, sheet.rfind('/') + 1) + page.at("image").asString());
    std::optional<std::pair<int, int>> columns;
    for (int y = top; y < top + number("rect", 3); ++y) {
        for (int x = left; x < left + number("rect", 2); ++x) {
            // The top byte is alpha. Pixels less than about half opaque count as clear.
            if (image.at(x, y) >> 24 < 0x80) continue;
            const int across = x + shift;
            // The first opaque pixel at column 25 gives [25, 26), and a later one at 30 widens
            // that to [25, 31). The left end needs the minimum too, because a lower row may start
            // further left.
            columns = columns
                          ? std::pair(std::min(columns->first, across), std::max(columns->second, across + 1))
                          : std::pair(across, across + 1);
        }
    }
    return columns;
}

TEST_F(Pictures, NothingPokesIntoASubStageFromBeyondTheScreensSidesByAScrap) {
    // Less than this of a thing at the edge reads as a stray mark, not as furniture that goes on beyond it.
    constexpr int kLeastShown = 12;
    constexpr int kStripWidth = 640;
    for (int stage = 1; stage <= 3; ++stage) {
        for (const Value& sub : room(stage).at("subs").asVector()) {
            Names pictures;
            for (const Value& entry : sub.asMap().at("imgs").asVector()) {
                // The horror figure walks across from beyond one side to beyond the other.
                if (entry.asMap().at("type").asString() == "horror_anpan") continue;
                for (const std::string& picture : picturesOf(entry, stage)) pictures.insert(picture);
            }
            for (const std::string& sheet : sheet::ofSubStage(sub.asMap().at("id").asInt())) {
                const ValueMap table = readValueMap(sheet);
                for (const Value& page : table.at("pages").asVector()) {
                    for (const auto& [name, frame] : page.asMap().at("frames").asMap()) {
                        // A sheet may also hold frames that this sub-stage doesn't show, and those
                        // are not measured.
                        if (!pictures.contains(name)) continue;
                        const auto columns = opaqueColumns(sheet, page.asMap(), frame.asMap());
                        if (!columns) continue;
                        const auto [left, right] = *columns;
                        // Only a frame that touches the left edge is at risk. One covering [0, 5)
                        // shows 5 columns and fails, while [0, 12) passes.
                        EXPECT_TRUE(left > 0 || right >= kLeastShown)
                            << name << " shows " << right << " points of it";
                        // The same for the right edge: [630, 640) shows 10 columns and fails,
                        // [628, 640) shows 12 and passes.
                        EXPECT_TRUE(right < kStripWidth || kStripWidth - left >= kLeastShown)
                            << name << " shows " << kStripWidth - left << " points of it";
                    }
                }
            }
        }
    }
}

/// How many points of a coarse grid over the tallest screen none of the pictures covers.
int gapsIn(const std::vector<Image>& pictures) {
    int gaps = 0;
    for (int y = 0; y < 1500; y += 3) {
        for (int x = 0; x < 640; x += 3) {
            // The bounds are tested before the pixel is read, so a picture smaller than the grid
            // simply covers nothing beyond its own edge. Alpha is judged for each picture alone:
            // two faint layers over each other still leave a gap.
            gaps += std::ranges::none_of(pictures, [&](const Image& image) {
                return x < image.width && y < image.height && image.at(x, y) >> 24 >= 0x80;
            });
        }
    }
    return gaps;
}

TEST_F(Pictures, CloseUpsLetNothingShowThroughWithTheFirstOrTheLastItems) {
    const std::string unpacked = TempDir() + fillFormat("mossbell-close-up-%d.png", getpid());
    // Takes the installed file if there is one, otherwise the first package that has the picture.
    // Each unpacked picture is loaded before the next one overwrites the scratch file.
    const auto load = [&](const std::string& picture) {
        if (files::exists(picture)) return Image::load(picture);
        for (int no = 1; no <= 4; ++no) {
            const auto entry =
                Archive(fillFormat("%s/packages/package%d.zip", MOSSBELL_BAKED_DIR, no))
                    .read(fillFormat("package%d/%s", no, picture.substr(kCloseUpFolder.size())));
            if (entry && files::write(unpacked, entry.bytes)) return Image::load(unpacked);
        }
        throw std::runtime_error(picture + " is nowhere");
    };
    for (int id = 1; id <= 30; ++id) {
        std::vector<Image> first, last;
        for (const Value& entry : cat(id).at("zoomImgs").asVector()) {
            const auto pictures = picturesOf(entry, stageOf(id));
            // For each entry the first picture goes into one stack and the last into the other. An
            // entry with a single picture is in both, and an entry must have at least one.
            first.push_back(load(pictures.front()));
            last.push_back(load(pictures.back()));
        }
        // Neither count can be negative, so a sum of zero means that both stacks are without gaps.
        EXPECT_EQ(gapsIn(first) + gapsIn(last), 0) << "cat " << id;
    }
    files::remove(unpacked);
}

}  // namespace
}  // namespace content
