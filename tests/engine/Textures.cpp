/*
 * Checks how pictures get from PNG files and sheets to the screen, and when their pixels are
 * loaded, trimmed, shared out and dropped. A test writes pictures to the writable directory,
 * places sprites and reads colours back from the drawn scene. Creating a sprite is enough to know
 * its size, while pixels are decoded when it is drawn, or ahead of that on request. Textures and
 * sheet frames are looked up by name in shared tables, so a test that needs distinct textures uses
 * distinct names.
 */
#include <array>
#include <thread>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "tests/engine/DrawingTest.h"
#include "tests/support/Fills.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Textures = DrawingTest;

TEST_F(Textures, SheetsComeAndGoWhileAnimationsKeepTheirPictures) {
    frames::addSheet("res/sheet.plist");
    frames::addSheet("res/sheet.plist");
    auto& sprite = place(Sprite::create("res/flag.png"), {100, 100});
    const auto animation = Animation::create({{"red", 2}, {"green", 1}}, 0.5f, Animation::End::RestoresFrame);
    // Removed as often as it was added. The animation was made before and must hold its pictures
    // by itself, even through the purge.
    frames::removeSheet("res/sheet.plist");
    frames::removeSheet("res/sheet.plist");
    textures::purgeUnused();

    sprite.setPicture("red");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"red\"")));
    // The unknown name leaves the sprite with the picture that it had.
    EXPECT_EQ(sprite.contentSize(), (Size{100, 40}));

    sprite.runAction(act::animate(animation));
    // Red lasts 2 units of 0.5 s and green 1 unit, so red shows until 1 s, green until 1.5 s, and
    // then the flag returns. The checks fall at 0.9, 1.1 and 1.6 s.
    player.wait(0.9s);
    EXPECT_EQ(sprite.contentSize(), (Size{40, 40}));
    EXPECT_THAT((std::vector{colorAt(110, 110), colorAt(90, 110), colorAt(110, 90)}),
                ElementsAre(kRed, kBlack, kBlack));
    player.wait(0.2s);
    EXPECT_EQ(colorAt(110, 110), kGreen);
    player.wait(0.5s);
    EXPECT_EQ(sprite.picture(), "res/flag.png");

    frames::addSheet("res/sheet.plist");
    EXPECT_TRUE(frames::contains("red"));
}

TEST_F(Textures, TransparentMarginsAreLeftOutWithoutMovingThePicture) {
    Image picture{100, 60, Pixels(100 * 60)};
    // Red fills columns 70 to 89 of rows 10 to 19, counted from the top. With y upwards and a
    // scale of 2, that is x from 140 to 180 and y from 80 to 100 on screen.
    for (int y = 10; y < 20; ++y) std::fill_n(&picture.pixels[y * 100 + 70], 20, kRed);
    ASSERT_TRUE(picture.savePng(path("res/corner.png")));
    auto& sprite = place(Sprite::create("res/corner.png"), {0, 0});
    sprite.setAnchor({0, 0});
    sprite.setScale(2);
    EXPECT_EQ(sprite.contentSize(), (Size{100, 60}));
    EXPECT_EQ(sprite.frame().texture->loadedBytes(), 0u) << "not drawn yet";
    EXPECT_THAT((std::vector{colorAt(143, 83), colorAt(176, 96), colorAt(136, 90), colorAt(160, 104)}),
                ElementsAre(kRed, kRed, kBlack, kBlack));
    // The red block of 20 by 10 pixels is kept with a border of one pixel around it, at 4 bytes a
    // pixel.
    EXPECT_EQ(sprite.frame().texture->loadedBytes(), 22u * 12 * 4);
    // Mirrored within the full width of 200, not within the trimmed block: 140 to 180 becomes 20
    // to 60.
    sprite.setFlippedX(true);
    EXPECT_THAT((std::vector{colorAt(23, 83), colorAt(56, 96), colorAt(160, 90)}),
                ElementsAre(kRed, kRed, kBlack));
    sprite.setFlippedX(false);
    // The rectangle counts in the untrimmed picture. Of its 20 columns the first 10 are red, in
    // rows 10 to 19 of 30, which puts red at x from 0 to 20 and y from 20 to 40.
    sprite.setTextureRect({80, 0, 20, 30});
    EXPECT_THAT((std::vector{colorAt(3, 23), colorAt(16, 36), colorAt(24, 30)}),
                ElementsAre(kRed, kRed, kBlack));
}

TEST_F(Textures, AFrameDecodesItsNewPicturesTogetherAndLogsTheirFaultsOnTheMainThread) {
    // More pictures than there are decoding buffers, so that each buffer serves several in turn.
    constexpr int kCount = 20;
    // The larger is decoded first, and told last.
    constexpr std::array kDamaged{5, 15};
    std::vector<std::thread::id> loggers;
    // Takes the place of the fixture's listener, so it has to collect the errors as well as the
    // threads.
    setLogListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line), loggers.push_back(std::this_thread::get_id());
    });
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "res/shade" + std::to_string(i) + ".png";
        const std::uint32_t shade = 0xff000000 | (i * 12) << 16 | (240 - i * 12);
        // Widths grow with the index, and at 39 the widest still reaches less than 30 points from
        // its middle, so no neighbour covers the points that are checked.
        writePicture(name, 20 + i, 30, shade, shade);
        place(Sprite::create(path(name)), {float(30 + i * 30), 600});  // as downloads are named
    }
    // Downloads cut off after their header, so that only the decoding finds the fault.
    std::vector<std::string> damaged;
    for (const int index : kDamaged) {
        damaged.push_back(path("res/shade" + std::to_string(index) + ".png"));
        const std::string whole = files::read(damaged.back());
        // A PNG ends in a chunk of 12 bytes, so cutting 16 also breaks the chunk before it.
        files::write(damaged.back(), whole.substr(0, whole.size() - 16));
    }
    const Image screen = host.screen();

    for (int i = 0; i < kCount; ++i) {
        const std::uint32_t shade = 0xff000000 | (i * 12) << 16 | (240 - i * 12);
        // Image rows count from the top: height 600 in a scene of 1136 is row 535.
        EXPECT_EQ(screen.at(30 + i * 30, 1135 - 600), std::ranges::count(kDamaged, i) ? kBlack : shade) << i;
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(damaged[0]), HasSubstr(damaged[1])));
    EXPECT_THAT(loggers, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id()));
}

TEST_F(Textures, AFrameWithNewPicturesFillsItsPixelsOnce) {
    place(Sprite::create("res/flag.png"), {100, 100});
    // Gets the flag decoded beforehand, so that the next picture is the only new one in the
    // measured frame.
    host.draw();
    writePicture("res/new.png", 30, 30, kGreen, kGreen);
    place(Sprite::create("res/new.png"), {300, 300});
    const int first = support::fills::during([&] { host.draw(); });
    EXPECT_EQ(first, 3) << "the clearing of the screen and each picture, once";
    EXPECT_EQ(first, support::fills::during([&] { host.draw(); }));
    EXPECT_EQ(colorAt(300, 300), kGreen);
}

TEST_F(Textures, WhatWasDecodedAheadIsWhatTheFrameShowsAndItsFaultIsToldThere) {
    writePicture("res/ahead.png", 40, 20, kGreen, kRed);
    const std::string damaged = path("res/damaged.png");  // as downloads are named
    writePicture("res/damaged.png", 30, 30, kRed, kRed);
    // The signature and header chunk of a PNG take 33 bytes, so 60 leave the size readable and the
    // pixels incomplete.
    files::write(damaged, files::read(damaged).substr(0, 60));
    textures::get("res/ahead.png")->decodeAhead();
    frames::decodeSheetAhead("res/sheet.plist");
    textures::get(damaged)->decodeAhead();
    // Gone before it is shown, perhaps while a worker still decodes it.
    textures::get(path("res/glyphs.png"))->decodeAhead();
    textures::forget(path("res/glyphs.png"));
    // Decoding a sheet ahead does not make its frames known by name; adding it does.
    EXPECT_FALSE(frames::contains("red"));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    frames::addSheet("res/sheet.plist");
    place(Sprite::create("res/ahead.png"), {100, 100});
    place(Sprite::create("red"), {300, 300});
    place(Sprite::create(damaged), {500, 500});
    EXPECT_THAT((std::vector{colorAt(85, 100), colorAt(115, 100), colorAt(310, 310), colorAt(500, 500)}),
                ElementsAre(kGreen, kRed, kRed, kBlack));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(damaged)));
}

TEST_F(Textures, AJustWrittenPictureIsMeasuredByItsPixelsNotByTheFileBeforeIt) {
    writePicture("shot.png", 30, 20, kRed, kRed);  // what the file holds until the new one is written
    textures::adopt(path("shot.png"), Image{60, 40, Pixels(60 * 40, kGreen)});
    auto& sprite = place(Sprite::create(path("shot.png")), {100, 100});
    EXPECT_EQ(sprite.contentSize(), (Size{60, 40}));
    // This point lies 25 and 15 from the middle, outside a picture of 30 by 20 but inside one of
    // 60 by 40.
    EXPECT_EQ(colorAt(125, 115), kGreen);
}

TEST_F(Textures, PixelsBeyondTheBudgetGoOldestFirstAndComeBackWhenShown) {
    constexpr std::size_t kPictureBytes = 2000 * 2000 * 4;
    writePicture("res/large.png", 2000, 2000, kRed, kRed);
    std::vector<Sprite*> sprites;
    // Makes one picture more than the budget holds, so dropping a single one is enough.
    for (std::size_t i = 0; i <= textures::kBudget / kPictureBytes; ++i) {
        const std::string copy = "res/large" + std::to_string(i) + ".png";
        files::write(path(copy), files::read("res/large.png"));
        // Centred here, a picture reaches 10 points into the scene: enough to be drawn, and to
        // show its colour at (5, 5).
        sprites.push_back(&place(Sprite::create(copy), {-990, -990}));
    }
    const auto isLoaded = [&](int index) { return sprites[index]->frame().texture->pixels() != nullptr; };
    host.draw();
    // A frame that shows more than the budget still gets the pixels of every picture in it.
    EXPECT_TRUE(std::ranges::all_of(sprites, [](Sprite* each) { return each->frame().texture->pixels(); }));

    // Hides one sprite, which makes its texture the one not shown in the latest frame and so the
    // first to go.
    for (Sprite* sprite : sprites) sprite->setVisible(sprite != sprites[1]);
    host.draw();
    EXPECT_TRUE(isLoaded(0) && !isLoaded(1) && isLoaded(2));
    for (Sprite* sprite : sprites) sprite->setVisible(sprite == sprites[1]);
    EXPECT_EQ(colorAt(5, 5), kRed);

    // A purge spares the picture that was shown last, and no more than its share.
    scene().removeAllChildren();
    host.stepFrames(1);
    textures::purgeUnused();
    std::size_t spared = 0;
    // The sprites have left the scene, so their pointers are not followed any more; the textures
    // are asked for by name.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        spared += textures::get("res/large" + std::to_string(i) + ".png")->loadedBytes();
    EXPECT_LE(spared, textures::kSpared);
    EXPECT_TRUE(textures::get("res/large1.png")->pixels());
}

}  // namespace
