#include "engine/actions/Actions.h"
#include "engine/base/Error.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Layout_generated.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PropertyList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scroller.h"
#include "tests/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Drawing : public SceneTest {
protected:
    Drawing() {
        writePicture("res/flag.png", 100, 40, kRed, kGreen);
        writePicture("res/glyphs.png", 20, 10, kWhite, kWhite);
        files::write(path("res/block.fnt"),
                     "common lineHeight=20 base=15\npage id=0 file=\"glyphs.png\"\n"
                     "char id=29483 x=0 y=0 width=10 height=10 xoffset=1 yoffset=5 xadvance=12 page=0\n");
        const auto frame = [](int x) {
            return ValueMap{{"rect", ValueVector{x, 0, 40, 40}},
                            {"offset", ValueVector{40, 0}},
                            {"size", ValueVector{80, 80}}};
        };
        const ValueMap page{{"image", "flag.png"},
                            {"density", 2},
                            {"frames", ValueMap{{"red", frame(0)}, {"green", frame(60)}}}};
        writeValueMap({{"pages", ValueVector{page}}}, path("res/sheet.plist"));
    }

    /// The colour at a point of the scene.
    std::uint32_t colorAt(int x, int y) { return host.screen().at(x, 1135 - y); }

    template <class T>
    T& place(const RefPtr<T>& node, Vec2 position) {
        node->setPosition(position);
        return scene().addChild(node);
    }

    void writeLayout(const std::string& reader) {
        schema::LayoutT layout;
        layout.sheets = {"res/sheet.plist"};
        layout.reader = reader;
        layout.root = std::make_unique<schema::NodeT>();
        auto& button = *layout.root->children.emplace_back(std::make_unique<schema::NodeT>());
        button.kind = schema::Kind::Button;
        button.name = "btnGo";
        button.image = "red";
        button.disabled_image = "green";
        button.x = button.y = 100;
        layout.root->opacity = 128;
        flatbuffers::FlatBufferBuilder builder;
        schema::FinishLayoutBuffer(builder, schema::Layout::Pack(builder, &layout));
        files::write(path("res/Box.csb"),
                     {reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize()});
    }
};

TEST_F(Drawing, SpritesFollowAnchorScaleFlipAndRotation) {
    auto& flag = place(Sprite::create("res/flag.png"), {300, 300});
    flag.setAnchor({0, 0});
    flag.setScale(2);
    EXPECT_THAT((std::vector{colorAt(295, 310), colorAt(310, 375), colorAt(490, 305), colorAt(490, 385)}),
                ElementsAre(kBlack, kRed, kGreen, kBlack));
    flag.setFlippedX(true);
    EXPECT_EQ(colorAt(310, 310), kGreen);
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
    label.setDimensions({5, 0});
    EXPECT_EQ(label.contentSize(), (Size{5, 200}));
    label.setText("猫\xff狗");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("U+FFFD"), HasSubstr("U+72D7")));
}

TEST_F(Drawing, SheetsComeAndGoWhileAnimationsKeepTheirPictures) {
    frames::addSheet("res/sheet.plist");
    frames::addSheet("res/sheet.plist");
    auto& sprite = place(Sprite::create("res/flag.png"), {100, 100});
    const auto animation = Animation::create({{"red", 2}, {"green", 1}}, 0.5f, Animation::End::RestoresFrame);
    frames::removeSheet("res/sheet.plist");
    frames::removeSheet("res/sheet.plist");
    textures::purgeUnused();

    sprite.setPicture("red");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"red\"")));
    EXPECT_EQ(sprite.contentSize(), (Size{100, 40}));

    sprite.runAction(act::animate(animation));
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

TEST_F(Drawing, TransparentMarginsAreLeftOutWithoutMovingThePicture) {
    Image picture{100, 60, std::vector<std::uint32_t>(100 * 60)};
    for (int y = 10; y < 20; ++y) std::fill_n(&picture.pixels[y * 100 + 70], 20, kRed);
    ASSERT_TRUE(picture.savePng(path("res/corner.png")));
    auto& sprite = place(Sprite::create("res/corner.png"), {0, 0});
    sprite.setAnchor({0, 0});
    sprite.setScale(2);
    EXPECT_EQ(sprite.contentSize(), (Size{100, 60}));
    EXPECT_EQ(sprite.frame().texture->loadedBytes(), 0u) << "not drawn yet";
    EXPECT_THAT((std::vector{colorAt(143, 83), colorAt(176, 96), colorAt(136, 90), colorAt(160, 104)}),
                ElementsAre(kRed, kRed, kBlack, kBlack));
    EXPECT_EQ(sprite.frame().texture->loadedBytes(), 22u * 12 * 4);
    sprite.setFlippedX(true);
    EXPECT_THAT((std::vector{colorAt(23, 83), colorAt(56, 96), colorAt(160, 90)}),
                ElementsAre(kRed, kRed, kBlack));
    sprite.setFlippedX(false);
    sprite.setTextureRect({80, 0, 20, 30});
    EXPECT_THAT((std::vector{colorAt(3, 23), colorAt(16, 36), colorAt(24, 30)}),
                ElementsAre(kRed, kRed, kBlack));
}

TEST_F(Drawing, PixelsBeyondTheBudgetGoOldestFirstAndComeBackWhenShown) {
    constexpr std::size_t kPictureBytes = 2000 * 2000 * 4;
    writePicture("res/large.png", 2000, 2000, kRed, kRed);
    std::vector<Sprite*> sprites;
    for (std::size_t i = 0; i <= textures::kBudget / kPictureBytes; ++i) {
        const std::string copy = "res/large" + std::to_string(i) + ".png";
        files::write(path(copy), files::read("res/large.png"));
        sprites.push_back(&place(Sprite::create(copy), {-990, -990}));
    }
    const auto isLoaded = [&](int index) { return sprites[index]->frame().texture->pixels() != nullptr; };
    host.draw();
    EXPECT_TRUE(std::ranges::all_of(sprites, [](Sprite* each) { return each->frame().texture->pixels(); }));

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
    for (std::size_t i = 0; i < sprites.size(); ++i)
        spared += textures::get("res/large" + std::to_string(i) + ".png")->loadedBytes();
    EXPECT_LE(spared, textures::kSpared);
    EXPECT_TRUE(textures::get("res/large1.png")->pixels());
}

TEST_F(Drawing, CapturesLeaveOutTheOverlayAndCanBeCropped) {
    place(Sprite::create("res/flag.png"), {50, 1116});
    director.overlay().addChild(ColorLayer::create({}, 255));
    director.captureScreen("shot.png", [&](bool saved, const std::string& file) {
        ASSERT_TRUE(saved);
        const auto shot = Sprite::create(file);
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

TEST_F(Drawing, LayoutsLoadTheirSheetsAndMakeTheirRootThroughItsReader) {
    static struct : NodeReader {
        RefPtr<Node> createNodeWithFlatBuffers(const schema::Node& table) override {
            auto layer = make<Layer>();
            applyProperties(*layer, table);
            return layer;
        }
    } reader;
    writeLayout("BoxReader");
    EXPECT_THAT([] { loadLayout("res/Box.csb"); }, testing::ThrowsMessage<DataError>(HasSubstr("BoxReader")));

    registerReader("BoxReader", [] { return &reader; });
    auto& box = scene().addChild(loadLayout("res/Box.csb"));
    EXPECT_TRUE(dynamic_cast<Layer*>(&box));
    EXPECT_NEAR(colorAt(130, 130) >> 16 & 0xff, 128, 2);
    box.child<Button>("btnGo").setEnabled(false);
    EXPECT_NEAR(colorAt(130, 130) >> 8 & 0xff, 128, 2);
}

TEST_F(Drawing, MissingTruncatedAndMalformedFilesAreNamed) {
    writeLayout("");
    const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
        {"res/Box.csb", loadLayout},
        {"res/sheet.plist", frames::addSheet},
        {"res/block.fnt", BitmapFont::get},
        {"res/flag.png", Image::load}};
    for (const auto& [file, read] : readers) {
        const std::string whole = files::read(file);
        const auto fails = testing::ThrowsMessage<DataError>(HasSubstr(file));
        for (const std::string& bytes :
             {whole.substr(0, whole.size() / 2), std::string(200, '\x7f'), std::string()}) {
            files::write(path(file), bytes);
            EXPECT_THAT([&] { read(file); }, fails) << bytes.size() << " bytes";
        }
        files::remove(path(file));
        EXPECT_THAT([&] { read(file); }, fails);
    }
    EXPECT_FALSE(Sprite::create("res/flag.png")->hasPicture());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("res/flag.png")));
}

}  // namespace
