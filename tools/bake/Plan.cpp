/*
 * Collects named entries in maps and remembers for each the content file it came from. That file
 * is source_, which from sets while its work runs; read and the add methods rely on it. A recipe
 * with "each" is unrolled into separate entries before it is stored, and a name taken twice in the
 * same map throws, which from turns into a noted error.
 */
#include "tools/bake/Plan.h"

#include <utility>

namespace bake {

namespace {

// The search goes on behind the inserted value, so a value that itself contains "{}" cannot loop
// forever. With "07", "cat{}_{}" becomes "cat07_{}", is searched again from position 5 and ends as
// "cat07_07".
std::string filledIn(std::string text, const std::string& value) {
    for (size_t at = 0; (at = text.find("{}", at)) != std::string::npos; at += value.size()) {
        text.replace(at, 2, value);
    }
    return text;
}

// Reaches string values at any depth but not the keys of objects. A filled value stays a string,
// even if it looks like a number.
void fillIn(Json& json, const std::string& value) {
    if (json.is_string()) json = filledIn(json.get<std::string>(), value);
    if (!json.is_structured()) return;
    for (Json& child : json) fillIn(child, value);
}

// With "each" of [1, "b"], "zoom{}.png" gives "zoom1.png" and "zoomb.png". A name without "{}"
// comes out the same for every value, so its second copy is refused as a duplicate. An empty
// "each" gives nothing.
std::vector<std::pair<std::string, Json>> repeated(const std::string& name, const Json& recipe) {
    if (!recipe.contains("each")) return {{name, recipe}};
    std::vector<std::pair<std::string, Json>> copies;
    for (const Json& each : recipe["each"]) {
        const std::string value = each.is_string() ? each.get<std::string>() : each.dump();
        Json copy = recipe;
        copy.erase("each");
        fillIn(copy, value);
        copies.emplace_back(filledIn(name, value), std::move(copy));
    }
    return copies;
}

template <class Map>
void refuseDuplicate(const Map& map, const std::string& name) {
    if (const auto other = map.find(name); other != map.end()) {
        throw Error("duplicate name \"" + name + "\", also in " + other->second.source);
    }
}

}  // namespace

std::vector<std::string> Plan::sources(const std::string& folder) const {
    auto paths = listFiles(contentFolder_ + "/" + folder, ".json");
    for (std::string& path : paths) path = folder + "/" + path;
    return paths;
}

void Plan::from(const std::string& source, const std::function<void()>& work) {
    const std::string outer = std::exchange(source_, source);
    try {
        work();
    } catch (const std::exception& error) {
        // What the work added before it threw stays in the plan.
        errors_.insert(source + ": " + error.what());
    }
    // Gives the blame back to the outer file, which is what lets calls nest.
    source_ = outer;
}

void Plan::read(const std::string& source, const std::function<void(const Json&)>& work) {
    from(source, [&] {
        const auto text = readFile(contentFolder_ + "/" + source);
        if (!text) throw Error("cannot be read");
        work(parseJson(*text));
    });
}

void Plan::addPicture(const std::string& path, const Json& recipe) {
    for (auto& [name, copy] : repeated(path, recipe)) add(pictures_, name, std::move(copy));
}

void Plan::addFrame(const std::string& sheet, const std::string& name, const Json& recipe) {
    // Names are compared within one sheet, so two sheets may each have a frame of the same name.
    for (auto& [frame, copy] : repeated(name, recipe)) add(sheets_[sheet], frame, std::move(copy));
}

void Plan::addPlist(const std::string& path, Json table) { add(plists_, path, std::move(table)); }

void Plan::addLayout(const std::string& name, Json root) { add(layouts_, name, std::move(root)); }

void Plan::addPart(const std::string& name, Json node) { add(parts_, name, std::move(node)); }

void Plan::addJob(const std::string& path, std::string key, std::function<Bytes()> make) {
    refuseDuplicate(jobs_, path);
    jobs_[path] = {source_, std::move(key), std::move(make)};
}

// Unlike the entries above, a second layer kind or preview of the same name replaces the first
// without an error.
void Plan::addLayerKind(const std::string& name, LayerKind kind) { layerKinds_[name] = std::move(kind); }

void Plan::addPreview(const std::string& name, Preview preview) { previews_[name] = std::move(preview); }

// Pictures win over frames, and among sheets the first by name wins. The pointer leads into the
// plan and is good as long as the plan is.
const Json* Plan::findRecipe(const std::string& name) const {
    if (pictures_.contains(name)) return &pictures_.at(name).json;
    for (const auto& [sheet, frames] : sheets_) {
        if (frames.contains(name)) return &frames.at(name).json;
    }
    return nullptr;
}

void Plan::add(Entries& entries, const std::string& name, Json json) {
    refuseDuplicate(entries, name);
    entries[name] = {source_, std::move(json)};
}

}  // namespace bake
