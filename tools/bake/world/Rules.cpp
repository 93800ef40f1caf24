/*
 * Checks a stage's layout and gathers every fault as a sentence for people, so that one run
 * reports them all. Slots are compared with categories once; then each cat is checked on the
 * stage, against the touch areas, and in its strip, against its neighbours. The areas are found by
 * name, so the checks and touchAreasOf must both name a paw through pawOf.
 */
#include "tools/bake/world/Rules.h"

#include "tools/bake/world/Views.h"

namespace bake {

namespace {

/// Where a cat's middle may be in its strip: the cat is whole and clear of the zoom button, and its hit area
/// ends above the status layer.
constexpr Box kStripMiddles{50, 35, kZoomButtonBox.x - 100, kStripBox.height - kSubCatHitSize / 2 - 35};

std::string nameOf(const Resident& cat) { return "cat " + std::to_string(cat.id); }

std::string pawOf(const Resident& cat) { return "the paw of " + nameOf(cat); }

// Expects a middle outside kStripMiddles, so what is left at the end can only be the bottom. A cat
// beyond a corner is reported for its side.
std::string edgeNear(Spot middle) {
    if (middle.x < kStripMiddles.x) return "left edge";
    // The right limit is 50 + kZoomButtonBox.x - 100, which is 50 points short of the button.
    if (middle.x > kStripMiddles.right()) return "zoom button";
    return middle.y < kStripMiddles.y ? "top" : "bottom";
}

// Looks both ways: a slot needs a category to fill it, and a category needs a slot to appear in.
// Several props may share a slot.
void checkSlots(const Stage& stage, std::vector<std::string>& faults) {
    std::set<std::string> slots;
    visitProps(stage.scenery, [&](const Prop& prop) {
        if (!prop.isSlot) return;
        slots.insert(prop.name);
        if (!stage.category(prop.name)) faults.push_back("the slot \"" + prop.name + "\" has no items");
    });
    for (const Category& category : stage.categories) {
        if (!slots.contains(category.key)) faults.push_back('"' + category.key + "\" has no slot");
    }
}

void checkOnStage(const Stage& stage, const Resident& cat, std::vector<std::string>& faults) {
    const Spot middle = middleOfCat(cat.at);
    // Zero means no sub stage, as it does for a cat whose entry names none. Where buttons overlap,
    // the later sub stage counts.
    int selected = 0;
    for (const SubStage& sub : stage.subs) {
        if (sub.button.contains(middle)) selected = sub.id;
    }
    if (selected != cat.sub) faults.push_back("a tap on " + nameOf(cat) + " does not select its sub stage");

    const auto areas = touchAreasOf(stage);
    if (!kStageBox.contains(areas.at(pawOf(cat)))) faults.push_back(pawOf(cat) + " leaves the stage");
    for (const auto& [name, box] : areas) {
        // A cat's own paw may cover its middle, since it belongs to the same cat; anything else
        // there would take the tap.
        if (name != pawOf(cat) && (box.contains(middle) || box.contains(cat.paw))) {
            faults.push_back(name + " hides the middle of " + nameOf(cat) + " or of its paw");
        }
    }
}

void checkInStrip(const Stage& stage, const Resident& cat, std::vector<std::string>& faults) {
    const Spot middle = middleInStrip(stage, cat);
    if (!kStripMiddles.contains(middle)) {
        faults.push_back(nameOf(cat) + " is too near the " + edgeNear(middle) + " of its sub stage");
    }
    for (const Resident& other : stage.cats) {
        // Being within half a hit area of each other holds both ways, so each pair is checked
        // once, from the cat with the lower id.
        if (other.sub != cat.sub || other.id <= cat.id) continue;
        if (Box::around(middleInStrip(stage, other), kSubCatHitSize, kSubCatHitSize).contains(middle)) {
            faults.push_back(nameOf(cat) + " and " + nameOf(other) +
                             " take each other's taps in their sub stage");
        }
    }
}

}  // namespace

std::map<std::string, Box> touchAreasOf(const Stage& stage) {
    std::map<std::string, Box> areas;
    for (const Resident& cat : stage.cats)
        areas[pawOf(cat)] = Box::around(cat.paw, kPawBox.width, kPawBox.height);
    areas["the movie cat"] =
        Box::around(middleOfCat(stage.movieCat.at), kMovieCatBox.width, kMovieCatBox.height);
    // Also visits the children of props. Buttons with the same node share one entry, and the last
    // one visited stands.
    visitProps(stage.scenery, [&](const Prop& prop) {
        if (prop.isButton()) areas[prop.node] = prop.box;
    });
    return areas;
}

std::vector<std::string> faultsOf(const Stage& stage) {
    std::vector<std::string> faults;
    checkSlots(stage, faults);
    for (const Resident& cat : stage.cats) {
        checkOnStage(stage, cat, faults);
        checkInStrip(stage, cat, faults);
    }
    return faults;
}

}  // namespace bake
