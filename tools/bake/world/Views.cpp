/*
 * Works out what can be seen of a stage through a window and turns it into layers. backdropOf
 * gives a prop's possible pictures, backdropsIn piles up those that a nearer view shows, and
 * layerFor picks one of them by the time and items of a Furnishing. The whole stage and the nearer
 * views share these steps but differ in which props they let through. A Window converts between
 * stage points and the enlarged picture. Check options with readFurnishing first, since layerFor
 * uses its indices unchecked.
 */
#include "tools/bake/world/Views.h"

#include "tools/bake/picture/Recipe.h"

#include <cmath>

namespace bake {

namespace {

constexpr Box kCloseUpPicture{0, 0, 640, 1500};
/// How far a close-up reaches above the cat's feet, in stage points.
constexpr double kCloseUpHeadroom = 213;

Json group(Json layers) { return {{"layers", std::move(layers)}}; }

Backdrop skyOf(const Stage& stage) {
    Backdrop sky{stage.source, "sky", Backdrop::Follows::Time, stage.sky, {}};
    // In the order of kTimesOfDay, because layerFor uses the index of the time to pick from this
    // list.
    for (const char* drawing : {"sky#day", "sky#evening", "sky#night"})
        sky.layers.push_back({{"use", drawing}, {"clip", stage.sky}});
    return sky;
}

// Item numbers start at 1 and layers at 0, so item 3 is layer 2. A name without a placed item gets
// the first layer. The result refers into `backdrop`, so a caller that passes a temporary must
// copy the layer within the same expression, as stageLayers does.
const Json& layerFor(const Backdrop& backdrop, const Furnishing& furnishing) {
    if (backdrop.follows == Backdrop::Follows::Time) return backdrop.layers[furnishing.time];
    const auto placed = furnishing.items.find(backdrop.name);
    return backdrop.layers[placed == furnishing.items.end() ? 0 : placed->second - 1];
}

void visitShown(const std::vector<Prop>& props, bool onStage, const std::function<void(const Prop&)>& visit) {
    for (const Prop& prop : props) {
        // Skipping a prop skips its children with it, even those that are visible themselves.
        if (!prop.visible || (prop.stageOnly && !onStage)) continue;
        visit(prop);
        visitShown(prop.children, onStage, visit);
    }
}

}  // namespace

// Rounded to whole pixels: a box 106.7 wide at scale 6 gives 640, not 640.2.
Box Window::picture() const { return {0, 0, std::round(box.width * scale), std::round(box.height * scale)}; }

Json Window::recipe(Json layer) const {
    return {{"size", {picture().width, picture().height}},
            {"view", box},
            {"layers", Json::array({std::move(layer)})}};
}

Json Window::layer(Json layer, Spot at) const {
    // Moves the scaled stage so that the corner of the box lands on `at`. With `at`.x 10, box.x
    // 100 and scale 2 the offset is -190, and stage x 100 comes out at 200 - 190 = 10.
    return {{"at", Spot{at.x - box.x * scale, at.y - box.y * scale}},
            {"scale", scale},
            {"clip", box},
            {"layers", Json::array({std::move(layer)})}};
}

Window subWindow(const SubStage& sub) {
    // Dividing the strip by the scale makes the enlarged picture exactly as large as the strip.
    return {{sub.view.x, sub.view.y, kStripBox.width / kSubScale, kStripBox.height / kSubScale}, kSubScale};
}

// Centres the cat's feet from left to right and puts them kCloseUpHeadroom below the upper edge.
// The height follows from the picture's size, so the window may reach beyond the stage.
Window closeUpWindow(const Resident& cat) {
    const double width = kCloseUpPicture.width / kCloseUpScale;
    return {{cat.subAt.x - width / 2, cat.subAt.y - kCloseUpHeadroom, width,
             kCloseUpPicture.height / kCloseUpScale},
            kCloseUpScale};
}

Spot middleInStrip(const Stage& stage, const Resident& cat) {
    const auto sub = std::ranges::find(stage.subs, cat.sub, &SubStage::id);
    if (sub == stage.subs.end())
        throw Error("cat " + std::to_string(cat.id) + " is in no sub stage of this stage");
    return subWindow(*sub).shown(middleOfCat(cat.subAt));
}

std::optional<Backdrop> backdropOf(const Stage& stage, const Prop& prop) {
    Backdrop backdrop{stage.source, prop.name, Backdrop::Follows::Nothing, prop.box, {}};
    // A slot's name is its category key, by which layerFor later finds the placed item. The layers
    // keep the order of the items, since the item's number is the index plus one. For other props,
    // `times` wins over `drawing`.
    if (const Category* category = prop.isSlot ? stage.category(prop.name) : nullptr) {
        backdrop.source = category->source;
        backdrop.follows = Backdrop::Follows::Item;
        for (const Item& item : category->items) backdrop.layers.push_back(item.layer);
    } else if (!prop.times.is_null()) {
        backdrop.follows = Backdrop::Follows::Time;
        for (const char* time : kTimesOfDay) backdrop.layers.push_back(required(prop.times, time));
    } else if (!prop.drawing.is_null()) {
        backdrop.layers.push_back(prop.drawing);
    } else {
        return std::nullopt;
    }
    return backdrop;
}

std::vector<Backdrop> backdropsIn(const Stage& stage, const Window& window) {
    std::vector<Backdrop> backdrops{skyOf(stage)};
    visitShown(stage.scenery, false, [&](const Prop& prop) {
        if (auto backdrop = backdropOf(stage, prop)) backdrops.push_back(std::move(*backdrop));
    });
    // A backdrop that merely touches the window's edge has no area in common with it and is
    // dropped. This goes for the sky too, so the first entry need not be the sky.
    std::erase_if(backdrops,
                  [&](const Backdrop& backdrop) { return backdrop.box.overlap(window.box).area() == 0; });
    return backdrops;
}

Furnishing readFurnishing(const Stage& stage, const Json& options) {
    Furnishing furnishing;
    // The option is read as a std::string, so the names are compared by their text and not by
    // pointer. "evening" gives 1, and an unknown word gives the array's size, which the next line
    // turns into an error.
    furnishing.time = std::ranges::find(kTimesOfDay, options.value("time", "daytime")) - kTimesOfDay.begin();
    if (furnishing.time == kTimesOfDay.size()) throw Error("\"time\" is daytime, evening or night");
    furnishing.items = options.value("items", furnishing.items);
    for (const auto& [key, no] : furnishing.items) {
        if (!stage.category(key)) throw Error(stage.name + " has no category \"" + key + '"');
        // layerFor later indexes with this number less one and makes no check of its own.
        stage.category(key)->item(no);
    }
    return furnishing;
}

Json stageLayers(const Stage& stage, const Furnishing& furnishing, const Plan& plan) {
    Json layers = Json::array({layerFor(skyOf(stage), furnishing)});
    visitShown(stage.scenery, true, [&](const Prop& prop) {
        if (const auto backdrop = backdropOf(stage, prop)) {
            // The stage has each picture cut to its box.
            layers.push_back(group(Json::array({layerFor(*backdrop, furnishing)})));
            layers.back()["clip"] = prop.box;
        } else if (!prop.image.empty()) {
            // While the image is not planned, this adds an empty group and no error.
            layers.push_back(plannedLayer(plan, prop.image, prop.box.middle()));
        }
    });
    return layers;
}

Json windowLayers(const Stage& stage, const Furnishing& furnishing, const Window& window) {
    Json layers = Json::array();
    for (const Backdrop& backdrop : backdropsIn(stage, window))
        layers.push_back(layerFor(backdrop, furnishing));
    return layers;
}

Json catLayer(const Resident& cat, Spot feet) {
    return {{"cat", cat.id},
            {"pose", cat.stance.pose},
            {"at", feet},
            {"flip", cat.stance.flip},
            {"scale", kCatUnit}};
}

// Scales the recipe's view up to its size and centres it on `middle`. A recipe of size 200 by 100
// with a view 100 by 50 gets scale 2, and around (300, 300) its corner is at (200, 250). Without a
// view the scale is 1.
Json plannedLayer(const Plan& plan, const std::string& name, Spot middle) {
    const Json* recipe = plan.findRecipe(name);
    if (!recipe) return group(Json::array());
    const Box size = plannedBox(plan, name);
    const Box view = recipe->value("view", size);
    const Box place = Box::around(middle, size.width, size.height);
    return Window{view, size.width / view.width}.layer(layerOfRecipe(*recipe), {place.x, place.y});
}

// Throws for an unplanned name, where plannedLayer gives an empty group, because a caller here
// cannot go on without a size.
Box plannedBox(const Plan& plan, const std::string& name) {
    const Json* recipe = plan.findRecipe(name);
    if (!recipe) throw Error("there is no picture \"" + name + '"');
    const auto [width, height] = numbers<2>(*recipe, "size");
    return {0, 0, width, height};
}

}  // namespace bake
