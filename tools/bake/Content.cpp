/*
 * Walks the content folder and hands what each JSON file holds to the plan, where the folder
 * decides how a file is understood. Each plain source is read through Plan::read, so a broken file
 * is noted as an error and the next one is still read.
 */
#include "tools/bake/Content.h"

#include "tools/bake/world/Quiz.h"
#include "tools/bake/world/World.h"

namespace bake {

namespace {

void planPictures(Plan& plan, const Json& json) {
    checkKeys(json, {"files", "sheets"});
    // Kept in a variable because items() only refers to the object; a temporary could be gone
    // before the loop begins. A missing key gives an empty object and so no pictures.
    const Json files = json.value("files", Json::object());
    for (const auto& [path, recipe] : files.items()) plan.addPicture(path, recipe);
    const Json sheets = json.value("sheets", Json::object());
    for (const auto& [sheet, frames] : sheets.items()) {
        for (const auto& [name, recipe] : frames.items()) plan.addFrame(sheet, name, recipe);
    }
}

void planLayouts(Plan& plan) {
    for (const std::string& source : plan.sources("layouts")) {
        plan.read(source, [&](const Json& json) {
            // A parts file holds many nodes, each under its own name, whereas any other file is
            // one layout named after the file without its folder. Two layouts with the same file
            // name in different folders therefore clash.
            if (source.starts_with("layouts/parts/")) {
                for (const auto& [name, node] : json.items()) plan.addPart(name, node);
            } else {
                plan.addLayout(stemOf(source), json);
            }
        });
    }
}

void planTables(Plan& plan, const std::string& folder) {
    for (const std::string& source : plan.sources(folder)) {
        plan.read(source, [&](const Json& json) {
            // The table keeps its place in the tree: "infos/cats/a.json" becomes
            // "infos/cats/a.plist".
            plan.addPlist(folderOf(source) + stemOf(source) + ".plist", json);
        });
    }
}

}  // namespace

void planPlainSources(Plan& plan) {
    for (const std::string& source : plan.sources("pictures")) {
        plan.read(source, [&](const Json& json) { planPictures(plan, json); });
    }
    planLayouts(plan);
    planTables(plan, "infos");
    planTables(plan, "gameInfos");
}

void planContent(Plan& plan) {
    planPlainSources(plan);
    planQuiz(plan);
    plan.from("content", [&] { planWorld(plan); });
}

}  // namespace bake
