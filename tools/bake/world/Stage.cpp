/*
 * Reads every stage folder into a Stage. The item files come first and become the categories,
 * sorted by their order; then stage.json adds the scenery, sub stages and cats. That sequence
 * matters, because a slot in the scenery takes its box from the category of the same name.
 * Optional entries get their defaults here, so users of a Stage need not know which were left out.
 */
#include "tools/bake/world/Stage.h"

namespace bake {

namespace {

constexpr Box kWholeSky{-120, -220, 880, 850};
/// From the feet of a sitting cat.
constexpr Spot kBesideTheEar{54, -104};

/// What is left of an entry without the given keys: its layer, or null.
Json layerOf(Json entry, std::initializer_list<const char*> ownKeys) {
    // The entry is a copy, so the caller's JSON stays whole. Whatever is not listed counts as
    // drawing: {"name", "money", "image"} without the first two leaves {"image"}.
    for (const char* key : ownKeys) entry.erase(key);
    return entry.empty() ? Json() : entry;
}

Item readItem(const Json& json, const Json& category) {
    Item item;
    item.info["name"] = required(json, "name");
    // A currency that the item lacks is left out of the info rather than set to zero.
    for (const char* currency : {"money", "point"}) {
        if (json.contains(currency)) item.info[currency] = json[currency].get<int>();
    }
    item.layer = layerOf(json, {"name", "money", "point", "icon", "iconExtras"});
    if (item.layer.is_null()) throw Error(json.dump() + " shows nothing");
    // The item's own value comes before its category's. An explicit null counts as a value, so an
    // item can do without the icon box that its category gives.
    const Json icon = json.value("icon", category.value("icon", Json()));
    if (!icon.is_null()) item.icon = icon.get<Box>();
    item.iconExtras = json.value("iconExtras", category.value("iconExtras", Json::array()));
    // A single extra may be written without a list around it.
    if (!item.iconExtras.is_array()) item.iconExtras = Json::array({item.iconExtras});
    return item;
}

Category readCategory(const std::string& source, const Json& json) {
    checkKeys(json, {"order", "name", "box", "icon", "iconExtras", "items"});
    // The file's stem becomes the key, which is what slots and item names refer to.
    Category category{
        source, stemOf(source), required(json, "name"), required(json, "order"), required(json, "box"), {}};
    for (const Json& item : required(json, "items")) category.items.push_back(readItem(item, json));
    if (category.items.empty()) throw Error("a category needs an item to start with");
    return category;
}

// Reads one of three kinds of prop. A slot has the box of its category, an image has its own box
// or just a point, and anything else needs a box and draws whatever keys are not the prop's own.
Prop readProp(const Json& json, const Stage& stage) {
    Prop prop;
    prop.node = required(json, "node");
    prop.isSlot = json.contains("slot");
    prop.name = json.value("slot", json.value("name", prop.node));
    prop.visible = json.value("visible", true);
    prop.stageOnly = json.value("stageOnly", false);
    prop.image = json.value("image", "");
    prop.times = json.value("time", Json());
    within(prop.node, [&] {
        if (prop.isSlot) {
            // A slot without a category is no error here: its box stays as it was, and checkSlots
            // reports it.
            if (const Category* category = stage.category(prop.name)) prop.box = category->box;
        } else if (!prop.image.empty()) {
            // With only "at" the box has no size and just marks the place.
            prop.box =
                json.contains("box") ? json["box"].get<Box>() : Box::around(required(json, "at"), 0, 0);
        } else {
            prop.box = required(json, "box");
            prop.drawing = layerOf(json, {"node", "name", "box", "time", "visible", "stageOnly", "children"});
        }
        // Children are read the same way, to any depth.
        for (const Json& child : json.value("children", Json::array()))
            prop.children.push_back(readProp(child, stage));
    });
    return prop;
}

SubStage readSubStage(const Json& json) {
    checkKeys(json, {"id", "view", "button", "figure"});
    return {required(json, "id"), required(json, "view"), required(json, "button"),
            json.value("figure", Json())};
}

Resident readResident(const Json& json) {
    checkKeys(json, {"id", "sub", "pose", "flip", "at", "subAt", "paw", "hunger", "closeUpFiles"});
    Resident cat;
    cat.id = required(json, "id");
    cat.sub = json.value("sub", 0);
    cat.stance = {json.value("pose", "sit"), json.value("flip", false)};
    cat.at = required(json, "at");
    // This and the next two defaults start from `at`, which must therefore be read first.
    cat.subAt = json.value("subAt", cat.at);
    cat.paw = json.value("paw", middleOfCat(cat.at));
    // Feet at (200, 300) put the hunger mark at (254, 196).
    cat.hunger = json.value("hunger", Spot{cat.at.x + kBesideTheEar.x, cat.at.y + kBesideTheEar.y});
    cat.closeUpFiles = json.value("closeUpFiles", Json::object());
    return cat;
}

void readStage(Stage& stage, const Json& json) {
    checkKeys(json, {"no", "sky", "scenery", "subs", "cats", "movieCat", "files"});
    stage.no = required(json, "no");
    stage.sky = json.value("sky", kWholeSky);
    // Props look up their categories in this same stage, so those have to be complete by now.
    for (const Json& prop : required(json, "scenery")) stage.scenery.push_back(readProp(prop, stage));
    for (const Json& sub : required(json, "subs")) stage.subs.push_back(readSubStage(sub));
    for (const Json& cat : required(json, "cats")) stage.cats.push_back(readResident(cat));
    // Cats with lower feet come later, and views that add the cats in this order add the nearer
    // ones last. Cats at the same height keep the order of the file.
    std::ranges::stable_sort(stage.cats, {}, [](const Resident& cat) { return cat.at.y; });
    stage.movieCat = readResident(required(json, "movieCat"));
    stage.files = json.value("files", Json::object());
}

}  // namespace

const Item& Category::item(int no) const {
    // Item numbers start at 1, as in the shop: with 3 items, 1 to 3 are valid and 0 is refused.
    if (no < 1 || no > std::ssize(items)) throw Error('"' + key + "\" has no item " + std::to_string(no));
    return items[no - 1];
}

// The pointer leads into `categories` and holds only while that list is unchanged. It is null for
// an unknown key.
const Category* Stage::category(const std::string& key) const {
    const auto found = std::ranges::find(categories, key, &Category::key);
    return found == categories.end() ? nullptr : &*found;
}

// Visits a prop before its children, and those before the next prop beside it.
void visitProps(const std::vector<Prop>& props, const std::function<void(const Prop&)>& visit) {
    for (const Prop& prop : props) {
        visit(prop);
        visitProps(prop.children, visit);
    }
}

Stages readStages(Plan& plan) {
    Stages stages;
    for (const std::string& source : plan.sources("stages")) {
        // The item files lie below the same folder and are read with their stage.
        if (!source.ends_with("/stage.json")) continue;
        const std::string folder = folderOf(source);
        Stage stage;
        stage.source = source;
        // The folder ends in a slash, which has to go before its last part can serve as the
        // stage's name.
        stage.name = stemOf(folder.substr(0, folder.size() - 1));
        for (const std::string& items : plan.sources(folder + "items")) {
            plan.read(items,
                      [&](const Json& json) { stage.categories.push_back(readCategory(items, json)); });
        }
        // Sorted before stage.json is read, so nothing yet points at a category that moves.
        std::ranges::stable_sort(stage.categories, {}, &Category::order);
        plan.read(source, [&](const Json& json) {
            readStage(stage, json);
            // Reached only when readStage has not thrown, so no half-read stage gets into the
            // list. The local stage is empty after the move and must not be used again.
            stages.push_back(std::move(stage));
        });
    }
    return stages;
}

// The result refers into `stages` and is good for as long as that list stays unchanged.
const Stage& stageNamed(const Stages& stages, const std::string& name) {
    const auto found = std::ranges::find(stages, name, &Stage::name);
    if (found == stages.end()) throw Error("there is no stage \"" + name + '"');
    return *found;
}

}  // namespace bake
