/*
 * Loads layouts, sheets, fonts and pictures from files, first sound and then damaged.
 * `writeLayout` packs a layout with one button into the fixture's directory, next to the sheet,
 * font and pictures that DrawingTest wrote. The tests look at the drawn colours to see that
 * everything came together, and at the error messages to see that the broken file is named.
 */
#include "engine/base/Error.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Layout_generated.h"
#include "engine/render/BitmapFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/engine/DrawingTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Loading : public DrawingTest {
protected:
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
        // Set on the root and not on the button, so the colours show whether opacity reaches the
        // children.
        layout.root->opacity = 128;
        flatbuffers::FlatBufferBuilder builder;
        schema::FinishLayoutBuffer(builder, schema::Layout::Pack(builder, &layout));
        files::write(path("res/Box.csb"),
                     {reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize()});
    }
};

TEST_F(Loading, LayoutsLoadTheirSheetsAndMakeTheirRootThroughItsReader) {
    // Static, because the lambda given to `registerReader` captures nothing and hands out this
    // object's address.
    static struct : NodeReader {
        RefPtr<Node> createNodeWithFlatBuffers(const schema::Node& table) override {
            auto layer = make<Layer>();
            applyProperties(*layer, table);
            return layer;
        }
    } reader;
    writeLayout("BoxReader");
    // Has to come before the registration below: an unknown reader is an error that names it, not
    // a silent fallback to a plain node.
    EXPECT_THAT([] { loadLayout("res/Box.csb"); }, testing::ThrowsMessage<DataError>(HasSubstr("BoxReader")));

    registerReader("BoxReader", [] { return &reader; });
    auto& box = scene().addChild(loadLayout("res/Box.csb"));
    EXPECT_TRUE(dynamic_cast<Layer*>(&box));
    // The channel reads about 128 instead of 255 because of the root's opacity. Disabling the
    // button then swaps "red" for "green", and the same value turns up in the green channel.
    EXPECT_NEAR(colorAt(130, 130) >> 16 & 0xff, 128, 2);
    box.child<Button>("btnGo").setEnabled(false);
    EXPECT_NEAR(colorAt(130, 130) >> 8 & 0xff, 128, 2);
}

TEST_F(Loading, MissingTruncatedAndMalformedFilesAreNamed) {
    writeLayout("");
    const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
        {"res/Box.csb", loadLayout},
        {"res/sheet.plist", frames::addSheet},
        {"res/block.fnt", BitmapFont::get},
        {"res/flag.png", Image::load}};
    // The order matters, since each file is gone after its turn. The layout names the sheet and
    // the sheet names the picture, so each is tried while what it refers to is still whole, and
    // the error can only be its own.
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
    // By now the loop has removed the picture. A sprite takes that lightly: it stays without a
    // picture and logs the error, where `Image::load` throws.
    EXPECT_FALSE(Sprite::create("res/flag.png")->hasPicture());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("res/flag.png")));
}

TEST_F(Loading, ADamagedPageOfAnInstalledFontStopsTheGameThoughItIsNamedByItsFullPath) {
    // The former writable directory becomes the asset root, so the damaged picture counts as
    // installed and not as downloaded. Creating the label still succeeds; the error comes out of
    // the drawing.
    files::setRoots(host.writableDir(), host.writableDir() + "/downloads");
    files::write(path("res/glyphs.png"), "damaged");
    place(Label::create("res/block.fnt", "猫"), {100, 100});
    EXPECT_THAT([&] { host.draw(); }, testing::ThrowsMessage<DataError>(HasSubstr("res/glyphs.png")));
}

}  // namespace
