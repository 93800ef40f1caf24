/*
 * Checks what turns data into something visible: filled format strings, grouped numbers, dialog
 * placement, downloaded pictures and clouds. The first two groups call plain functions, while the
 * others use the service fixture for its screen, files and clock.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/game/common/ServiceTest.h"

using namespace engine;
using namespace common;

namespace {

TEST(Formats, FillOnlyTheExpectedConversions) {
    EXPECT_EQ(fillFormat("item%d_%02d.png", 3, 7), "item3_07.png");
    EXPECT_EQ(fillFormat("%s 100%%", "%d团子"), "%d团子 100%");
    // The number 5 passes over %s, which wants text, as well as %n and the overlong width, and
    // fills the first %d. Whatever finds no matching argument stays in the text as written.
    EXPECT_EQ(fillFormat("%s %n %999999d %d %d %", 5), "%s %n %999999d 5 %d %");
    EXPECT_EQ(fillFormat("%d", "text"), "%d");
}

TEST(Formats, GroupDigits) {
    for (const auto& [value, text] : {std::pair<std::int64_t, const char*>{999, "999"},
                                      {1000, "1,000"},
                                      {1000005, "1,000,005"},
                                      {123456, "123,456"},
                                      {-5000, "-5000"}}) {
        EXPECT_EQ(Common::numberFormat(value), text);
    }
    EXPECT_EQ(Common::numberFormatDouble(1234.5L, "円"), "1,234.5円");
    // Rounding comes before grouping, so 999.96 gains a fourth digit and its comma.
    EXPECT_EQ(Common::numberFormatDouble(999.96L), "1,000.0");
    EXPECT_EQ(Common::numberFormatMeisu(9999), "9999");
    // Here the decimal is cut off, not rounded: 1234.5678 gives 1234.5.
    EXPECT_EQ(Common::numberFormatMeisu(12345678, "円"), "1234.5万円");
    EXPECT_EQ(Common::numberFormatMeisu(INT64_MAX), "922.3京");
}

using Presentation = ServiceTest;

TEST_F(Presentation, OnATallerScreenAllButTheBackdropHangsFromTheTop) {
    host.setFrameSize(320, 640);
    Director::instance().setDesignSize(kDesignSize);
    const auto dialog = Node::create();
    Node& backdrop = dialog->addChild(Node::create());
    backdrop.setName("layerGray");
    Node& panel = dialog->addChild(Node::create());
    panel.setPosition({320, 1000});

    Common::setNodeHeightPosition(*dialog);
    // The panel moves up by 144, from 1000 to 1144, while the child named "layerGray" keeps its
    // place.
    EXPECT_EQ(panel.position(), (Vec2{320, 1144}));
    EXPECT_EQ(backdrop.position(), Vec2{});
}

TEST_F(Presentation, ACloseUpIsEmptyUntilItsPictureIsDownloaded) {
    const auto loaded = [](const char* path) {
        return Common::createSpriteLocalOrPlist(path, "res/", {}, {})->picture();
    };
    EXPECT_EQ(loaded("res/stage/zoom/new.png"), kSpacerPicture);
    EXPECT_EQ(loaded("res/short.png"), kSpacerPicture);
    // Any valid picture will do as content, because the path tells the two apart. The download is
    // found by its file name without the folders.
    download("new.png", files::read(kSpacerPicture));
    EXPECT_EQ(loaded("res/stage/zoom/new.png"), files::writablePath() + "new.png");
}

TEST_F(Presentation, CloudsAreToppedUpToThreeAndDriftAway) {
    frames::addSheet("res/stage/main_stage_common_cloud.plist");
    const auto scene = Scene::create();
    Node& sky = scene->addChild(Node::create());
    Director::instance().replaceScene(scene);
    host.fixChance(0);  // the fastest clouds, which take 8 s
    Common::addCloud(sky, "asa_kumo%d.png");
    // One cloud is missing, so this call adds one, not three.
    sky.children().front()->removeFromParent();
    Common::addCloud(sky, "yuu_kumo%d.png");
    host.step(7.9s);
    ASSERT_EQ(sky.childCount(), 3);
    EXPECT_LT(sky.children().back()->position().x, 0);
    host.step(0.2s);
    EXPECT_EQ(sky.childCount(), 0);
}

}  // namespace
