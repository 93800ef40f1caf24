/*
 * Plans everything that comes from the stages: their pictures, layouts, room table, food panels
 * and downloads, and then the sounds. planWorld reads the stages once and shares them with the
 * layer handlers and previews. The cats' infos are made before the rooms, because planRoom merges
 * them with each cat's place on its stage. One Downloads object gathers the close-ups of all
 * stages, so its table is written after the loop.
 */
#include "tools/bake/world/World.h"

#include "tools/bake/sound/Sounds.h"
#include "tools/bake/world/FoodPanels.h"
#include "tools/bake/world/Previews.h"
#include "tools/bake/world/Rules.h"
#include "tools/bake/world/Shop.h"
#include "tools/bake/world/StageLayers.h"
#include "tools/bake/world/StageLayout.h"
#include "tools/bake/world/StagePictures.h"

namespace bake {

namespace {

using CatInfos = std::map<int, Json>;

Json pointOf(Spot spot) { return {{"x", spot.x}, {"y", spot.y}}; }

/// The keys of a cat's entry that place it in the three views.
Json placing(const Stage& stage, const Resident& cat) {
    const Spot middle = closeUpWindow(cat).shown(middleOfCat(cat.subAt));
    // Counts the cats whose feet are higher up on the stage, which gives the drawing order. Feet
    // at y 300, 350 and 350 give 0, 1 and 1. The member pointer chooses between the places on the
    // stage and in the sub stage.
    const auto behind = [&](Spot Resident::*feet) {
        return std::ranges::count_if(stage.cats,
                                     [&](const Resident& other) { return (other.*feet).y < (cat.*feet).y; });
    };
    // `zoomPos` is measured from the bottom of the screen: a middle at y 436 becomes 1136 - 436 =
    // 700.
    return {{"mainLayerZOrder", behind(&Resident::at)},
            {"subLayerNo", cat.sub},
            {"subLayerPos", pointOf(fromStripMiddle(middleInStrip(stage, cat)))},
            {"subLayerZOrder", behind(&Resident::subAt)},
            {"zoomPos", pointOf({middle.x, kScreenBox.height - middle.y})},
            {"zoomScale", kZoomScale}};
}

/// Plans a stage's pictures and returns its entry of the room table.
Json planRoom(Plan& plan, const Stage& stage, const CatInfos& infos, Downloads& downloads) {
    Json room{{"itemCategories", planShop(plan, stage)}, {"characters", Json::array()}};
    room["main"]["imgs"] = planMainPictures(plan, stage);
    for (const SubStage& sub : stage.subs) {
        room["subs"].push_back({{"id", sub.id}, {"imgs", planSubPictures(plan, stage, sub)}});
    }
    // Goes through the infos and not the stage's cats, so the characters come in the order of
    // their ids, and a cat without an info gets no entry.
    for (const auto& [id, info] : infos) {
        const auto cat = std::ranges::find(stage.cats, id, &Resident::id);
        if (cat == stage.cats.end()) continue;
        Json entry = placing(stage, *cat);
        // On a key that both have, the info wins over the computed placing.
        entry.update(info);
        entry["zoomImgs"] = planCloseUpPictures(plan, stage, *cat, downloads);
        room["characters"].push_back(std::move(entry));
    }
    return room;
}

std::map<int, Stance> stancesOf(const Stages& stages) {
    std::map<int, Stance> stances;
    for (const Stage& stage : stages) {
        // If a cat lives on several stages, the stance from the last one stays.
        for (const Resident& cat : stage.cats) stances[cat.id] = cat.stance;
    }
    return stances;
}

/// The room that is no stage and lists the movie cats.
Json backstage(const CatInfos& infos) {
    Json cats = Json::array();
    for (const auto& [id, info] : infos) {
        if (info.contains("isMovieCharacter")) cats.push_back(info);
    }
    return {{"characters", std::move(cats)}};
}

}  // namespace

void planWorld(Plan& plan) {
    const auto stages = std::make_shared<const Stages>(readStages(plan));
    // Registered before any pictures of the stages are planned, so that their recipes can use
    // "item" and "stage".
    planStageLayers(plan, stages);
    planStagePreviews(plan, stages);
    const CatInfos infos = planCats(plan, stancesOf(*stages));

    // The key "4" is taken by this room, so a stage with that number would replace it.
    Json rooms{{"4", backstage(infos)}};
    Json panels = Json::array();
    Downloads downloads;
    for (const Stage& stage : *stages) {
        plan.from(stage.source, [&] {
            rooms[std::to_string(stage.no)] = planRoom(plan, stage, infos, downloads);
            for (const SubStage& sub : stage.subs) panels.push_back(foodPanel(stage, sub, infos));
            // Comes after planCats and planRoom, because stageLayout asks the plan for the sizes
            // of the movie cat's pictures.
            plan.addLayout("Main" + std::to_string(stage.no) + "Adv", stageLayout(stage, plan));
            // Faults are raised last, when the stage's room, panels and layout are already
            // planned.
            for (const std::string& fault : faultsOf(stage))
                plan.from(stage.source, [&] { throw Error(fault); });
        });
    }
    plan.addPart("foodPanels", {{"name", "foodStatus"}, {"children", std::move(panels)}});
    plan.addPlist("infos/Room.plist", std::move(rooms));
    plan.addPlist("infos/DownloadFile.plist", downloads.table());
    planSounds(plan);
}

}  // namespace bake
