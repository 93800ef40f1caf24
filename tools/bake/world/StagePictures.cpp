/*
 * Plans the pictures for the three views of a stage and returns the entries by which the game
 * picks a variant. The main view gets files, the sub stages get frames in sheets, and the
 * close-ups go to the downloads. All three pass their backdrops through planBackdrop, which names
 * the variants, hands them to a callback of the view and writes the matching entry. Names in the
 * entries and names of the planned pictures have to agree, so both are made by variantName or
 * follow its pattern.
 */
#include "tools/bake/world/StagePictures.h"

namespace bake {

namespace {

using Follows = Backdrop::Follows;
using AddPicture = std::function<void(const std::string& name, const Json& layer)>;

/// The figure waits 45 points beyond one edge of the strip and stops 50 beyond the other.
constexpr Box kFigureBox{0, 0, 90, 200};

std::string mainFolder(const Stage& stage) {
    return "res/stage/main_stage_" + std::to_string(stage.no) + "/";
}

// A backdrop "bed" gives "bed.png" when fixed, "bed_evening.png" for time index 1 and "bed_1.png"
// for item index 0, as items are numbered from 1.
std::string variantName(const Backdrop& backdrop, size_t index) {
    if (backdrop.follows == Follows::Nothing) return backdrop.name + ".png";
    return backdrop.name + "_" +
           (backdrop.follows == Follows::Time ? kTimesOfDay[index] : std::to_string(index + 1)) + ".png";
}

/// Hands every variant to `add` and returns the image entry that finds them under `prefix`.
Json planBackdrop(Plan& plan, const Backdrop& backdrop, const std::string& prefix, const AddPicture& add) {
    // For a slot this is the category's source, not the stage's.
    plan.from(backdrop.source, [&] {
        for (size_t i = 0; i < backdrop.layers.size(); ++i) add(variantName(backdrop, i), backdrop.layers[i]);
    });
    Json entry{{"name", backdrop.name}};
    switch (backdrop.follows) {
        case Follows::Nothing:
            entry["type"] = "normal";
            entry["imgPath"] = prefix + variantName(backdrop, 0);
            break;
        case Follows::Time:
            entry["type"] = "time";
            for (size_t i = 0; i < kTimesOfDay.size(); ++i)
                entry["imgPath"][kTimesOfDay[i]] = prefix + variantName(backdrop, i);
            break;
        case Follows::Item:
            entry["type"] = "collection";
            // The item's number takes the place of %d, so this pattern must stay in line with
            // variantName.
            entry["imgPath"] = prefix + backdrop.name + "_%d.png";
            break;
    }
    return entry;
}

/// Fails the bake for an item that the stage would show cut off.
Json keptInside(const Json& item, const Box& box) {
    // The clip is in an inner group, so that whatever lies beyond the stage is cut away before the
    // item is held to its box.
    const Json onStage{{"layers", Json::array({item})}, {"clip", kStageBox}};
    return {{"layers", Json::array({onStage})}, {"inside", box}};
}

/// The sheet that the game loads for a sub stage besides its own, where there is one.
std::optional<std::string> commonSheetOf(int sub) {
    if (sub == 1 || sub == 2) return "res/stage/sub_stage_1_2_common.plist";
    if (sub == 8 || sub == 9) return "res/stage/sub_stage_8_9_common.plist";
    return std::nullopt;
}

}  // namespace

// A slot may reach past the edge of the stage: one that starts at x -20 and is 100 wide gets a
// node from 0 to 80.
Box nodeBox(const Prop& prop) { return prop.isSlot ? prop.box.overlap(kStageBox) : prop.box; }

// Index 0 is the daytime picture or item 1. planMainPictures plans the file under this same name.
std::string firstPicture(const Stage& stage, const Backdrop& backdrop) {
    return mainFolder(stage) + variantName(backdrop, 0);
}

Json planMainPictures(Plan& plan, const Stage& stage) {
    for (const auto& [path, recipe] : stage.files.items()) plan.addPicture(path, recipe);
    Json entries = Json::array();
    // Hidden props are not skipped here, because propNode names a picture for them too.
    visitProps(stage.scenery, [&](const Prop& prop) {
        const auto backdrop = backdropOf(stage, prop);
        if (!backdrop) return;
        Json entry =
            planBackdrop(plan, *backdrop, mainFolder(stage), [&](const std::string& name, const Json& layer) {
                plan.addPicture(
                    mainFolder(stage) + name,
                    Window{nodeBox(prop)}.recipe(prop.isSlot ? keptInside(layer, prop.box) : layer));
            });
        // A fixed picture needs no entry, as the layout already names its file and nothing
        // replaces it.
        if (backdrop->follows != Follows::Nothing) entries.push_back(std::move(entry));
    });
    return entries;
}

Json planSubPictures(Plan& plan, const Stage& stage, const SubStage& sub) {
    const std::string ownSheet = "res/stage/sub_stage_" + std::to_string(sub.id) + ".plist";
    const std::string prefix = "sub" + std::to_string(sub.id) + "/";
    const Window window = subWindow(sub);
    Json entries = Json::array();
    for (const Backdrop& backdrop : backdropsIn(stage, window)) {
        // `entries` is empty just for the backmost backdrop, which is the sky where the window
        // touches it. That one goes to the sheet shared by two sub stages, if there is one, and
        // the rest go to the sub stage's own.
        const std::string sheet = entries.empty() ? commonSheetOf(sub.id).value_or(ownSheet) : ownSheet;
        entries.push_back(
            planBackdrop(plan, backdrop, prefix, [&](const std::string& name, const Json& layer) {
                // A page each, since only one variant shows at a time.
                Json recipe = window.recipe(layer);
                // The id in front keeps the pages of two sub stages apart in the sheet they share.
                recipe["page"] = std::to_string(sub.id) + "_" + stemOf(name);
                plan.addFrame(sheet, prefix + name, recipe);
            }));
    }
    // The figure's entry comes last, after all the backdrops, and its frame goes to the sub
    // stage's own sheet even where a common one exists.
    if (!sub.figure.is_null()) {
        const std::string frame = prefix + "figure.png";
        const Json fitted{{"layers", Json::array({sub.figure})}, {"fit", kFigureBox.grown(-1)}};
        plan.addFrame(ownSheet, frame, Window{kFigureBox}.recipe(fitted));
        entries.push_back({{"name", "anpan"}, {"type", "horror_anpan"}, {"imgPath", frame}});
    }
    return entries;
}

Json planCloseUpPictures(Plan& plan, const Stage& stage, const Resident& cat, Downloads& downloads) {
    const Window window = closeUpWindow(cat);
    const auto add = [&](const std::string& name, const Json& layer) {
        Json recipe = window.recipe(layer);
        recipe["crop"] = true;
        downloads.addCloseUp(plan, cat.id, name, recipe);
    };
    // These files are planned under their own names and get no entry in the returned list.
    for (const auto& [name, layer] : cat.closeUpFiles.items()) add(name, layer);

    // The downloads get the bare name, such as "zoom07_sky_night.png" for cat 7, while the entry
    // has the folder in front of it.
    const std::string prefix = "zoom" + twoDigits(cat.id) + "_";
    Json entries = Json::array();
    for (const Backdrop& backdrop : backdropsIn(stage, window)) {
        entries.push_back(
            planBackdrop(plan, backdrop, kCloseUpFolder + prefix,
                         [&](const std::string& name, const Json& layer) { add(prefix + name, layer); }));
    }
    return entries;
}

}  // namespace bake
