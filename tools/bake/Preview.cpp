/*
 * Draws a single picture outside a bake. planPreview registers the command with the plan, and
 * writePreview looks a command up there, lets it turn the arguments into a recipe and draws that
 * to a file.
 */
#include "tools/bake/Preview.h"

#include <sstream>

#include "tools/bake/picture/Recipe.h"

namespace bake {

namespace {

constexpr auto kUsage = "'RECIPE' | RECIPE.json | ART.svg [SCALE] | PICTURE | FRAME";

// For "content/art/cats/a.svg" the name is "cats/a#". A viewBox of "0 0 40 20" at scale 2 gives a
// picture of 80 by 40 that still views the same 40 by 20 units.
Json sampleSheet(const Plan& plan, const std::string& path, double scale) {
    const size_t folder = path.rfind("art/");
    const std::string file = folder == std::string::npos ? path : path.substr(folder + 4);
    const std::string name = folderOf(file) + stemOf(file) + "#";
    const Art art(plan.contentFolder() + "/art");
    double x = 0, y = 0, width = 0, height = 0;
    std::istringstream(art.find(name).node.attribute("viewBox").value()) >> x >> y >> width >> height;
    return {{"size", {width * scale, height * scale}},
            {"view", {x, y, width, height}},
            {"background", "#fbeccb"},
            {"use", name}};
}

Json recipeFor(const Plan& plan, const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw Error(std::string("expected ") + kUsage);
    const std::string& what = arguments[0];
    if (what.starts_with('{')) return parseJson(what);
    if (what.ends_with(".svg"))
        return sampleSheet(plan, what, arguments.size() > 1 ? std::stod(arguments[1]) : 1);
    // A planned name is tried before the disk, so it hides a file of the same name.
    if (const Json* planned = plan.findRecipe(what)) return *planned;
    const auto text = readFile(what);
    if (!text) throw Error(what + " is neither a picture, a frame nor a file");
    return parseJson(*text);
}

}  // namespace

void planPreview(Plan& plan) {
    // The lambda refers to the plan that stores it, so the plan must not be moved or copied away
    // afterwards.
    plan.addPreview("preview",
                    {kUsage, [&plan](const auto& arguments) { return recipeFor(plan, arguments); }});
}

void writePreview(const Plan& plan, const std::string& command, const std::string& path,
                  const std::vector<std::string>& arguments) {
    const Art art(plan.contentFolder() + "/art");
    // Without a folder the cache keeps nothing, and everything is drawn anew.
    Cache none("");
    // An unknown command throws from at(). The picture is complete before writeFile is called, so
    // a failed drawing leaves an existing file as it was.
    writeFile(path, pictureFile(path, plan.previews().at(command).recipe(arguments),
                                {art, plan.layerKinds(), none}));
}

}  // namespace bake
