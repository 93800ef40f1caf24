/*
 * Places nodes on a 640 by 1136 screen, draws frames and compares single pixels with the colours
 * expected there. Positions count from the lower left corner with y upwards, while pictures read
 * back from a capture count from the top. Most tests change one node step by step, so each check
 * builds on the state that the checks before it left.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scroller.h"
#include "tests/engine/DrawingTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Drawing = DrawingTest;

TEST_F(Drawing, SpritesFollowAnchorScaleFlipAndRotation) {
    auto& flag = place(Sprite::create("res/flag.png"), {300, 300});
    flag.setAnchor({0, 0});
    flag.setScale(2);
    // At double size the flag spans 300 to 500 across and 300 to 380 upwards, so 295 and 385 fall
    // just outside it.
    EXPECT_THAT((std::vector{colorAt(295, 310), colorAt(310, 375), colorAt(490, 305), colorAt(490, 385)}),
                ElementsAre(kBlack, kRed, kGreen, kBlack));
    flag.setFlippedX(true);
    EXPECT_EQ(colorAt(310, 310), kGreen);
    // Turns clockwise about the anchor: the width now runs down from 300 to 100. The flip still
    // holds, so green lies next to the anchor and red at the far end.
    flag.setRotation(90);
    EXPECT_THAT((std::vector{colorAt(340, 290), colorAt(340, 110), colorAt(340, 310)}),
                ElementsAre(kGreen, kRed, kBlack));
}

TEST_F(Drawing, OpacityCascadesOnlyWhereAskedAndPanelsAndBarsClip) {
    auto& panel = place(Panel::create({80, 100}), {100, 100});
    auto& bar = panel.addChild(ProgressBar::create("res/flag.png", ProgressBar::From::Bottom));
    bar.setAnchor({0, 0});
    bar.setPercentage(50);
    panel.setOpacity(102);
    // Half of the bar's 40 shows, up to 120, and the panel cuts it off at 180 across. The colours
    // are still full, as the panel's opacity does not reach its child yet.
    EXPECT_THAT((std::vector{colorAt(110, 118), colorAt(110, 122), colorAt(178, 110), colorAt(182, 110)}),
                ElementsAre(kRed, kBlack, kGreen, kBlack));
    panel.setCascadesOpacity(true);
    EXPECT_NEAR(colorAt(110, 110) >> 16 & 0xff, 102, 2);
}

TEST_F(Drawing, TextWrapsAlignsAndTakesItsTint) {
    auto& label = place(Label::create("res/block.fnt", "猫猫猫\n猫"), {100, 100});
    EXPECT_EQ(label.contentSize(), (Size{36, 40}));

    label.setAnchor({0, 0});
    label.setColor({255, 0, 0});
    label.setDimensions({30, 100});
    label.setAlignment(HAlign::Right, VAlign::Bottom);
    EXPECT_EQ(label.lineCount(), 3);
    EXPECT_THAT((std::vector{colorAt(112, 150), colorAt(124, 150), colorAt(112, 130), colorAt(124, 130),
                             colorAt(124, 170)}),
                ElementsAre(kRed, kRed, kBlack, kRed, kBlack));

    label.setLineHeight(50);
    // Narrower than a glyph, so each of the four characters gets its own line: 4 times 50 is 200.
    // A height of 0 lets the label grow with its text.
    label.setDimensions({5, 0});
    EXPECT_EQ(label.contentSize(), (Size{5, 200}));
    label.setText("猫\xff狗");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("U+FFFD"), HasSubstr("U+72D7")));
}

/// A picture that covers the whole screen spares it the clearing, but only while it covers it all, and only
/// while nothing of the last frame can show through it.
TEST_F(Drawing, TheScreenIsBlackWhereverNothingCoversItInThisFrame) {
    // Ten pixels wider than the screen on either side and twelve higher above and below, so moving
    // it by 40 bares the left edge.
    writePicture("res/backdrop.png", 660, 1160, kRed, kGreen);
    auto& backdrop = place(Sprite::create("res/backdrop.png"), {320, 568});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved",
         [&] {
             backdrop.setPosition({360, 568});
         }},
        {"turned", [&] { backdrop.setRotation(20); }},
        {"faded", [&] { backdrop.setOpacity(128); }},
        {"hidden", [&] { backdrop.setVisible(false); }},
    };
    for (const auto& [change, make] : changes) {
        backdrop.setPosition({320, 568});
        backdrop.setRotation(0);
        backdrop.setOpacity(255);
        backdrop.setVisible(true);
        // Also draws a red frame first, which would show through if the next one were not cleared:
        // red at opacity 128 gives about 128 over black, but 255 over old red.
        ASSERT_EQ(colorAt(5, 5), kRed);
        make();
        EXPECT_LE(colorAt(5, 5) >> 16 & 0xff, 130) << change;
    }
}

TEST_F(Drawing, CapturesLeaveOutTheOverlayAndCanBeCropped) {
    place(Sprite::create("res/flag.png"), {50, 1116});
    // Opaque and over everything, so a capture that included the overlay would have none of the
    // flag's colours.
    director.overlay().addChild(ColorLayer::create({}, 255));
    director.captureScreen([&](Image picture) {
        ASSERT_EQ(picture.width, 640);
        textures::adopt(path("shot.png"), std::move(picture));
        const auto shot = Sprite::create(path("shot.png"));
        // Counted from the top left: the flag fills the top 40 rows and changes colour at 50
        // across, so this square holds red, green and the black below.
        shot->setTextureRect({40, 30, 20, 20});
        shot->setAnchor({0, 0});
        renderToFile(*shot, 20, 20, path("crop.png"),
                     [&](bool cropped) { note(cropped ? "cropped" : "failed"); });
    });
    host.stepFrames(3);
    ASSERT_THAT(events, ElementsAre("cropped"));
    const Image crop = Image::load(path("crop.png"));
    EXPECT_THAT((std::vector{crop.at(5, 5), crop.at(15, 5), crop.at(5, 15)}),
                ElementsAre(kRed, kGreen, kBlack));
}

}  // namespace
