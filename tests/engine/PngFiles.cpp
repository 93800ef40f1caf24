/*
 * Saves pictures as PNG files in the background and checks when the callers hear of it. Callbacks
 * of `save` arrive while frames are stepped, so the tests note them as events, step two frames and
 * compare the list. `whenWritten` joins the writes already under way for a path, and a saved
 * picture can be shown from memory.
 */
#include <filesystem>

#include "engine/render/PngFiles.h"
#include "engine/render/Sprite.h"
#include "tests/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using PngFiles = SceneTest;

/// Every pixel its own, translucent ones included, so that nothing is filtered or rounded unnoticed.
Image noise(int width, int height, std::uint32_t seed) {
    Image image{width, height, Pixels(static_cast<std::size_t>(width * height))};
    // Each value is the last one times a factor plus an odd constant, wrapping at 32 bits. The
    // factor leaves 1 when divided by 4, which gives the sequence its full length, so no value
    // repeats within a picture. Seed 1 starts with 1015568748.
    for (std::uint32_t& pixel : image.pixels) pixel = seed = seed * 1664525u + 1013904223u;
    return image;
}

TEST_F(PngFiles, PictureComesBackExactlyAndIsShownWithoutReadingTheFile) {
    const Image picture = noise(301, 17, 1);
    pngFiles::save(path("noise.png"), picture, [&](bool saved) { note(saved ? "saved" : "failed"); });
    host.stepFrames(2);
    ASSERT_THAT(takeEvents(), ElementsAre("saved"));
    EXPECT_EQ(Image::load(path("noise.png")).pixels, picture.pixels);

    // With the file gone, the sprite can only get its picture from what `save` kept in memory.
    std::filesystem::remove(path("noise.png"));
    EXPECT_TRUE(Sprite::create(path("noise.png"))->hasPicture());
}

TEST_F(PngFiles, WritesOfOneFileFollowEachOtherAndTheWaitingComeLast) {
    std::vector<Image> pictures;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) pictures.push_back(noise(1200, 900, seed));
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // The index is captured by value, as each callback runs long after its turn of the loop.
        // The pictures are captured by reference and outlive the frames stepped below.
        pngFiles::save(path("shot.png"), pictures[index], [&, index](bool saved) {
            note(std::to_string(index) + (saved ? " saved" : " failed"));
        });
    }
    pngFiles::whenWritten(path("shot.png"), [&](bool saved) {
        note(saved ? "complete" : "failed");
        EXPECT_EQ(Image::load(path("shot.png")).pixels, pictures.back().pixels);
    });
    // Neither saving nor asking to be told may call back before a frame is stepped while writes
    // are under way.
    EXPECT_THAT(events, testing::IsEmpty()) << "waited for nothing";
    host.stepFrames(2);
    EXPECT_THAT(takeEvents(),
                ElementsAre("0 saved", "1 saved", "2 saved", "3 saved", "4 saved", "5 saved", "complete"));

    // Nothing is being written any more, so the callback runs before `whenWritten` returns and no
    // frame is needed.
    pngFiles::whenWritten(path("shot.png"), [&](bool saved) { note(saved ? "at once" : "failed"); });
    EXPECT_THAT(takeEvents(), ElementsAre("at once"));
}

TEST_F(PngFiles, FailedWriteIsToldToItsCallerAndToTheWaiting) {
    // A plain file now has the name that the path below needs for a directory, so the write cannot
    // succeed.
    writePicture("in-the-way", 2, 2, kRed, kRed);
    const std::string blocked = path("in-the-way/shot.png");
    pngFiles::save(blocked, noise(4, 4, 1), [&](bool saved) { note(saved ? "saved" : "failed"); });
    pngFiles::whenWritten(blocked, [&](bool saved) { note(saved ? "complete" : "nothing to share"); });
    host.stepFrames(2);
    EXPECT_THAT(takeEvents(), ElementsAre("failed", "nothing to share"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("in-the-way/shot.png: cannot be written")));
    // A failed save leaves no picture in memory: the sprite turns to the file, finds none and logs
    // a second error.
    EXPECT_FALSE(Sprite::create(blocked)->hasPicture());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("in-the-way/shot.png")));
}

}  // namespace
