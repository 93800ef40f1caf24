/*
 * Turns parsed stages into layers that a recipe can ask for by name, either one item's art or a
 * whole dressed stage. The handlers run later than the registration, so they hold the stages by
 * shared pointer.
 */
#include "tools/bake/world/StageLayers.h"

namespace bake {
namespace {

// Splits at the first and last slash: "yard/bed/3" is item 3 of category "bed" in stage "yard".
Json itemLayer(const Stages& stages, const std::string& path) {
    const size_t first = path.find('/');
    const size_t last = path.rfind('/');
    const Stage& stage = stageNamed(stages, path.substr(0, first));
    const Category* category = stage.category(path.substr(first + 1, last - first - 1));
    if (!category) throw Error("there is no item \"" + path + '"');
    return category->item(std::stoi(path.substr(last + 1))).layer;
}

}  // namespace

Json furnishedStage(const Plan& plan, const Stage& stage, const Furnishing& furnishing, bool cats) {
    Json layers = stageLayers(stage, furnishing, plan);
    for (const Resident& cat : stage.cats) {
        // Pushed after the scenery and from back to front, so nearer cats cover those behind.
        if (cats) layers.push_back(catLayer(cat, cat.at));
    }
    return {{"layers", std::move(layers)}, {"clip", kStageBox}};
}

void planStageLayers(Plan& plan, std::shared_ptr<const Stages> stages) {
    plan.addLayerKind("item",
                      {{}, [stages](const Json& layer) { return itemLayer(*stages, layer["item"]); }});
    // Holds the plan by reference, so the plan must outlive this handler.
    plan.addLayerKind("stage", {{"time", "items", "cats"}, [stages, &plan](const Json& layer) {
                                    const Stage& stage = stageNamed(*stages, layer["stage"]);
                                    return furnishedStage(plan, stage, readFurnishing(stage, layer),
                                                          layer.value("cats", false));
                                }});
}

}  // namespace bake
