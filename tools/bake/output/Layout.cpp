/*
 * Compiles the JSON of each layout into a FlatBuffers file. `compileLayouts` indexes the planned
 * frames by name, then gives each layout a `LayoutCompiler` of its own. That expands "like",
 * builds the tree of nodes from the root down, and resolves pictures to files or frames, noting
 * the sheets they need. The bytes are made during planning, and the job only hands them over.
 */
#include "tools/bake/output/Layout.h"

#include "tools/bake/output/LayoutNode.h"

namespace bake {

namespace {

using engine::schema::Kind;
using engine::schema::NodeT;
using SheetsByFrame = std::multimap<std::string, std::string>;

constexpr auto kSpacer = "res/spacer.png";
// `readPictures` gives a button without a picture this side, and scales it up to the size asked
// for.
constexpr double kSpacerSide = 4;
constexpr int kLongestLikeChain = 16;
constexpr int kDeepestNode = 32;
// A recipe of more square points than this gets a page to itself: it would only leave gaps among the others.
constexpr double kLargePicture = 400 * 400;

// Serves one layout: `sheets_` and `ownFrames_` grow over the whole tree and are never reset.
class LayoutCompiler {
public:
    LayoutCompiler(Plan& plan, const SheetsByFrame& sheetsByFrame, std::string name)
        : plan_(plan), sheetsByFrame_(sheetsByFrame), name_(std::move(name)) {}

    Bytes compile(const Json& json) {
        Json root = withPart(json);
        engine::schema::LayoutT layout;
        if (root.contains("class")) layout.reader = root["class"].get<std::string>() + "Reader";
        // `readNode` does not know the key "class" and would refuse it. The two `emplace` calls
        // below only fill gaps: a size or an anchor in the source stays.
        root.erase("class");
        root.emplace("size", Json{640, 1136});
        root.emplace("anchor", Json{0, 0});
        layout.root = nodeOf(root, 0);
        // Has to follow `nodeOf`, which fills `sheets_` on its way through the tree.
        layout.sheets.assign(sheets_.begin(), sheets_.end());

        flatbuffers::FlatBufferBuilder builder;
        FinishLayoutBuffer(builder, engine::schema::Layout::Pack(builder, &layout));
        return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
    }

private:
    Json withPart(const Json& node, int chain = 0) const {
        if (!node.contains("like")) return node;
        const std::string name = node["like"];
        const auto part = plan_.parts().find(name);
        if (part == plan_.parts().end()) throw Error("there is no part \"" + name + '"');
        if (chain > kLongestLikeChain) throw Error("the part \"" + name + "\" is like itself");
        // The part is expanded first, then the node's own keys go over it. If the part has "z" 1
        // and "text" "a", a node with "z" 2 gets 2 and "a". Children are added after those of the
        // part instead of replacing them.
        Json merged = withPart(part->second.json, chain + 1);
        for (const auto& [key, value] : node.items()) {
            if (key == "children") {
                for (const Json& child : value) merged[key].push_back(child);
            } else if (key != "like") {
                merged[key] = value;
            }
        }
        return merged;
    }

    std::unique_ptr<NodeT> nodeOf(const Json& json, int depth) {
        // Catches a part that has itself among its children. `withPart` cannot see that, because
        // its count starts afresh for each child.
        if (depth > kDeepestNode) throw Error("a part contains itself");
        auto node = readNode(json);
        readPictures(json, *node);
        for (const Json& child : json.value("children", Json::array())) {
            within(child.value("name", child.value("like", "a child")),
                   [&] { node->children.push_back(nodeOf(withPart(child), depth + 1)); });
        }
        return node;
    }

    void readPictures(const Json& json, NodeT& node) {
        node.image = pictureOf(json.value("image", Json()));
        node.pressed_image = pictureOf(json.value("pressed", Json()));
        node.disabled_image = pictureOf(json.value("disabled", Json()));
        // A button with a size but no picture gets the spacer, stretched. For a size of 200 by 80
        // the width and height become 4, and the scales are multiplied by 50 and 20.
        if (node.kind != Kind::Button || !node.image.empty() || !json.contains("size")) return;
        node.image = pictureOf(kSpacer);
        node.scale_x *= std::exchange(node.width, kSpacerSide) / kSpacerSide;
        node.scale_y *= std::exchange(node.height, kSpacerSide) / kSpacerSide;
    }

    std::string pictureOf(const Json& picture) {
        if (picture.is_null()) return "";
        if (picture.is_object()) return ownFrame(picture);
        const std::string name = picture;
        if (name.starts_with("res/")) {
            if (!plan_.pictures().contains(name)) throw Error("there is no file " + name);
            return name;
        }
        const auto [first, end] = sheetsByFrame_.equal_range(name);
        if (first == end) throw Error("no sheet has the frame " + name);
        // The index keeps every sheet that has a frame, so that an ambiguous name is refused
        // rather than settled by chance.
        if (const auto second = std::next(first); second != end) {
            throw Error("the frame " + name + " is in both " + first->second + " and " + second->second);
        }
        sheets_.insert(first->second);
        return name;
    }

    std::string ownFrame(Json recipe) {
        const std::string name = name_ + "/" + std::to_string(ownFrames_.size()) + ".png";
        // Equal recipes in a layout share one frame, whatever the order of their keys, since
        // `dump` writes keys sorted. A new frame is numbered by how many came before it.
        const auto [frame, isNew] = ownFrames_.emplace(recipe.dump(), name);
        if (isNew) {
            const auto [width, height] = numbers<2>(recipe, "size");
            // Added after the recipe was used as a key, so it plays no part in the comparison. A
            // picture of 400 by 400 still shares a page, while 401 by 400 does not.
            if (width * height > kLargePicture) recipe.emplace("page", name);
            const std::string sheet = "res/layouts/" + name_ + ".plist";
            plan_.addFrame(sheet, name, recipe);
            sheets_.insert(sheet);
        }
        return frame->second;
    }

    Plan& plan_;
    const SheetsByFrame& sheetsByFrame_;
    std::string name_;
    std::set<std::string> sheets_;
    std::map<std::string, std::string> ownFrames_;
};

}  // namespace

void compileLayouts(Plan& plan) {
    // Filled before any layout is compiled, so the frames that `ownFrame` adds to the plan cannot
    // be found by name.
    SheetsByFrame sheetsByFrame;
    for (const auto& [sheet, frames] : plan.sheets()) {
        for (const auto& [name, recipe] : frames) sheetsByFrame.emplace(name, sheet);
    }
    for (const auto& [name, layout] : plan.layouts()) {
        plan.from(layout.source, [&] {
            const Bytes bytes = LayoutCompiler(plan, sheetsByFrame, name).compile(layout.json);
            // The job holds its own copy of the bytes, as it may run after this scope has ended.
            plan.addJob("res/" + name + ".csb", bytes, [bytes] { return bytes; });
        });
    }
}

}  // namespace bake
