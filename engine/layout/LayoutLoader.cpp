/*
 * Turns the FlatBuffers tables of a layout file into scene nodes. loadLayout() reads and verifies
 * the file, adds its sheets, has the root made by the reader that the layout names, or by the
 * standard one, and then hangs the children below it recursively. decodeLayoutAhead() walks the
 * same tables but only starts the decoding of pictures. The tables point into the bytes that were
 * read, so both functions hold these until they are done.
 */
#include "engine/layout/LayoutLoader.h"

#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/layout/Layout_generated.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// Filled by registerReader() and searched by readerNamed() without a lock, so registering must not
// run beside a load on another thread.
std::unordered_map<std::string, std::function<NodeReader*()>> readers;

// FlatBuffers gives a null pointer for a string that was left out; here that reads the same as an
// empty one.
std::string textOf(const flatbuffers::String* text) { return text ? text->str() : std::string(); }

// T is Sprite or Button. An empty image name leaves the picture unset instead of asking for a
// picture without a name.
template <class T>
RefPtr<T> makePicture(const schema::Node& table) {
    auto sprite = make<T>();
    if (const std::string image = textOf(table.image()); !image.empty()) sprite->setPicture(image);
    sprite->setFlippedX(table.flip_x());
    return sprite;
}

RefPtr<Node> makeButton(const schema::Node& table) {
    auto button = makePicture<Button>(table);
    if (const auto image = textOf(table.pressed_image()); !image.empty()) button->setPressedPicture(image);
    if (const auto image = textOf(table.disabled_image()); !image.empty()) button->setDisabledPicture(image);
    return button;
}

RefPtr<Node> makeText(const schema::Node& table) {
    auto label = Label::create(textOf(table.font()));
    label->setDimensions({table.width(), table.height()});
    // The alignments are cast by number, so HAlign and VAlign must keep the same numbering as the
    // schema.
    label->setAlignment(static_cast<HAlign>(table.align_x()), static_cast<VAlign>(table.align_y()));
    label->setText(textOf(table.text()));
    return label;
}

/// Makes every node but a custom root.
class StandardReader final : public NodeReader {
public:
    RefPtr<Node> createNodeWithFlatBuffers(const schema::Node& table) override {
        auto node = makeNode(table);
        applyProperties(*node, table);
        return node;
    }

private:
    static RefPtr<Node> makeNode(const schema::Node& table) {
        const Size size{table.width(), table.height()};
        switch (table.kind()) {
            case schema::Kind::Sprite:
                return makePicture<Sprite>(table);
            case schema::Kind::Button:
                return makeButton(table);
            case schema::Kind::Text:
                return makeText(table);
            case schema::Kind::Panel:
                return Panel::create(size);
            case schema::Kind::ScrollView:
                return ScrollView::create(size);
            case schema::Kind::PageView:
                return PageView::create(size);
            // A kind number without a case also leaves the switch here, and becomes a plain node
            // with a size.
            case schema::Kind::Node:
                break;
        }
        auto node = Node::create();
        node->setContentSize(size);
        return node;
    }
};

StandardReader standardReader;

// Builds depth first: a child receives its own children before it joins its parent. Children are
// made by the standard reader, so a custom class is possible at the root alone.
void addChildren(Node& parent, const schema::Node& table) {
    if (!table.children()) return;
    // Asks for the actual class, so a custom root derived from PageView gets its children as pages
    // too.
    auto* pageView = dynamic_cast<PageView*>(&parent);
    for (const schema::Node* childTable : *table.children()) {
        const auto child = standardReader.createNodeWithFlatBuffers(*childTable);
        addChildren(*child, *childTable);
        if (pageView) {
            pageView->addPage(child);
        } else {
            parent.addChild(child);
        }
    }
}

NodeReader& readerNamed(const std::string& name, const std::string& file) {
    if (name.empty()) return standardReader;
    const auto found = readers.find(name);
    if (found == readers.end()) throw DataError(file + ": no reader \"" + name + "\" is registered");
    // The registered function is called at each load and must not return null, because its result
    // is dereferenced at once.
    return *found->second();
}

// The result is a view into `bytes`, not a copy: the string must stay alive and unchanged while
// the layout is in use. Verification has to come before any access, since the generated accessors
// follow offsets without checking them.
const schema::Layout& layoutIn(const std::string& bytes, const std::string& file) {
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (bytes.size() < 8 || !schema::VerifyLayoutBuffer(verifier)) throw DataError(file + ": not a layout");
    return *schema::GetLayout(bytes.data());
}

void decodeFilesAhead(const schema::Node& table) {
    for (const flatbuffers::String* picture :
         {table.image(), table.pressed_image(), table.disabled_image()}) {
        // Names without this prefix are passed over; decodeLayoutAhead() starts the sheets
        // separately.
        if (picture && picture->string_view().starts_with("res/"))
            textures::get(picture->str())->decodeAhead();
    }
    if (!table.children()) return;
    for (const schema::Node* child : *table.children()) decodeFilesAhead(*child);
}

}  // namespace

void NodeReader::applyProperties(Node& node, const schema::Node& table) {
    // The colour is packed as 0xRRGGBB, and the cast keeps the low byte of the shifted number: for
    // 0x336699 a shift by 16 gives 0x33, and a shift by 8 gives 0x3366, cut to 0x66.
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(table.color() >> shift); };
    node.setName(textOf(table.name()));
    node.setTag(table.tag());
    node.setZ(table.z());
    node.setPosition({table.x(), table.y()});
    node.setAnchor({table.anchor_x(), table.anchor_y()});
    node.setScale(table.scale_x(), table.scale_y());
    node.setRotation(table.rotation());
    node.setVisible(table.visible());
    node.setOpacity(table.opacity());
    node.setColor({channel(16), channel(8), channel(0)});
    node.setCascadesOpacity(true);
}

void registerReader(const std::string& name, std::function<NodeReader*()> getReader) {
    readers[name] = std::move(getReader);
}

RefPtr<Node> loadLayout(const std::string& file) {
    const std::string bytes = files::read(file);
    const schema::Layout& layout = layoutIn(bytes, file);
    try {
        // Sheets go first, so that their frames are in the cache when nodes ask for pictures by
        // name.
        if (layout.sheets()) {
            for (const auto* sheet : *layout.sheets()) frames::addSheet(sheet->str());
        }
        auto root = readerNamed(textOf(layout.reader()), file).createNodeWithFlatBuffers(*layout.root());
        if (!root) throw DataError(file + ": its root could not be made");
        root->setSourceFile(file);
        // Runs after the reader has returned, so a custom reader cannot find the layout's children
        // while it creates the root.
        addChildren(*root, *layout.root());
        return root;
    } catch (const DataError& error) {
        // A name in a damaged layout may lead anywhere; whoever reads the error must learn which file said
        // it.
        if (std::string_view(error.what()).starts_with(file + ": ")) throw;
        // From "a.csb", the message "value: expected text" becomes "a.csb: value: expected text".
        // Those of readerNamed() already begin with the file and pass unchanged.
        throw DataError(file + ": " + error.what());
    }
}

// Verifies the file as loadLayout() does, but errors from sheets or textures leave without the
// layout's name in front.
void decodeLayoutAhead(const std::string& file) {
    const std::string bytes = files::read(file);
    const schema::Layout& layout = layoutIn(bytes, file);
    if (layout.sheets()) {
        for (const auto* sheet : *layout.sheets()) frames::decodeSheetAhead(sheet->str());
    }
    decodeFilesAhead(*layout.root());
}

}  // namespace engine
