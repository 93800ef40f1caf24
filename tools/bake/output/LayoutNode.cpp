/*
 * Turns one JSON object into one node, leaving children and pictures to the caller. `readNode`
 * checks the keys, then settles the kind before anything else, because the defaults for anchor and
 * colour and the right to have a text depend on it.
 */
#include "tools/bake/output/LayoutNode.h"

#include <cmath>

#include "tools/bake/output/Font.h"
#include "tools/bake/picture/Color.h"

namespace bake {

namespace {

using engine::schema::Align;
using engine::schema::Kind;
using engine::schema::NodeT;

// An absent key gives `otherwise`, but a value that is not in `values` is an error.
template <class Value>
Value choice(const Json& node, const std::string& key, const std::map<std::string, Value>& values,
             Value otherwise) {
    if (!node.contains(key)) return otherwise;
    const auto found = values.find(node[key].get<std::string>());
    if (found == values.end()) throw Error("unknown " + key + " " + node[key].dump());
    return found->second;
}

Kind kindOf(const Json& node) {
    static const std::map<std::string, Kind> kKinds{
        {"node", Kind::Node},        {"sprite", Kind::Sprite}, {"button", Kind::Button},
        {"text", Kind::Text},        {"panel", Kind::Panel},   {"scrollView", Kind::ScrollView},
        {"pageView", Kind::PageView}};
    // Each later test overrides the ones before: a node with an "image" and the name "btnPlay" is
    // a button, not a sprite. An explicit "type" beats them all.
    Kind implied = Kind::Node;
    if (node.contains("image")) implied = Kind::Sprite;
    if (node.contains("text")) implied = Kind::Text;
    if (node.value("name", "").starts_with("btn")) implied = Kind::Button;
    return choice(node, "type", kKinds, implied);
}

void readPair(const Json& node, const std::string& key, float& x, float& y) {
    // An absent key leaves `x` and `y` alone, so defaults must be set before the call.
    if (!node.contains(key)) return;
    const auto pair = numbers<2>(node, key);
    x = static_cast<float>(pair[0]);
    y = static_cast<float>(pair[1]);
}

void readPlacement(const Json& json, NodeT& node) {
    // These kinds are anchored at their centre unless the source says otherwise, so this comes
    // before "anchor" is read. Other kinds keep the default of the schema.
    if (node.kind == Kind::Sprite || node.kind == Kind::Button || node.kind == Kind::Text) {
        node.anchor_x = node.anchor_y = 0.5f;
    }
    readPair(json, "at", node.x, node.y);
    readPair(json, "anchor", node.anchor_x, node.anchor_y);
    readPair(json, "size", node.width, node.height);
    const auto [scaleX, scaleY] = scaleOf(json);
    node.scale_x = static_cast<float>(scaleX);
    node.scale_y = static_cast<float>(scaleY);
    node.rotation = json.value("rotate", 0.0f);
    node.flip_x = json.value("flipX", false);
    node.z = json.value("z", 0);
}

void readLooks(const Json& json, NodeT& node) {
    node.visible = json.value("visible", true);
    // Read as a double so that 300 or 127.5 can still be recognised and refused; as a byte it
    // would be altered unnoticed.
    const double opacity = json.value("opacity", 255.0);
    if (opacity < 0 || opacity > 255 || opacity != std::floor(opacity))
        throw Error("\"opacity\" runs from 0 to 255");
    node.opacity = static_cast<uint8_t>(opacity);
    // Set before the source's own "color", which replaces it below.
    if (node.kind == Kind::Text) node.color = kTextColor;
    if (!json.contains("color")) return;
    const std::string color = colorOf(json, "color");
    // Six digits follow one leading character, which `substr(1)` drops: "#ff8000" gives 0xff8000.
    if (color.size() != 7) throw Error("\"color\" takes six digits");
    node.color = std::stoul(color.substr(1), nullptr, 16);
}

void readText(const Json& json, NodeT& node) {
    node.text = json.value("text", "");
    node.font = json.value("font", kMainFont);
    if (node.font != kMainFont && node.font != kSubFont) throw Error("there is no font " + node.font);
    node.align_x =
        choice(json, "align", {{"left", Align::Start}, {"center", Align::Center}, {"right", Align::End}},
               Align::Center);
    // `Start` stands for the left across and for the top down.
    node.align_y =
        choice(json, "verticalAlign",
               {{"top", Align::Start}, {"center", Align::Center}, {"bottom", Align::End}}, Align::Center);
}

}  // namespace

std::unique_ptr<NodeT> readNode(const Json& json) {
    // A key that any reader uses must be listed here too, including "children" and the pictures,
    // which `LayoutCompiler` reads. "like" is not listed, as `withPart` leaves it out of a merged
    // node.
    checkKeys(json, {"type",    "name",     "tag",   "z",      "visible", "opacity",       "color",
                     "at",      "anchor",   "scale", "rotate", "flipX",   "size",          "image",
                     "pressed", "disabled", "text",  "font",   "align",   "verticalAlign", "children"});
    auto node = std::make_unique<NodeT>();
    node->kind = kindOf(json);
    node->name = json.value("name", "");
    node->tag = json.value("tag", -1);
    readPlacement(json, *node);
    readLooks(json, *node);
    if (node->kind == Kind::Text) {
        readText(json, *node);
    } else if (json.contains("text")) {
        // Without this a text on another kind of node would be dropped silently, for instance on
        // one whose name begins with "btn".
        throw Error("only a text node has a \"text\"");
    }
    return node;
}

}  // namespace bake
