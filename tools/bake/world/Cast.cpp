/*
 * Loads the cats and the tables that they share, and resolves names into drawing variations and
 * motions. The constructor reads the files through the plan; after that the object just answers
 * queries. A variation is built up from the look, the cat's own file, the mood and then the
 * layer's own changes, and the last swap wins. Returned references point into the Cast, which must
 * outlive them.
 */
#include "tools/bake/world/Cast.h"

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

const std::string kSharedFolder = "cats/shared/";

// The table is taken over only after its entries have passed checkKeys. Until then it is an empty
// object, in which lookUp finds no name.
Json readShared(Plan& plan, const std::string& name, const std::vector<std::string_view>& keys) {
    Json table = Json::object();
    plan.read(kSharedFolder + name + ".json", [&](const Json& json) {
        for (const auto& entry : json.items()) within(entry.key(), [&] { checkKeys(entry.value(), keys); });
        table = json;
    });
    return table;
}

// The check has to come first, because a const Json cannot add a missing key.
const Json& lookUp(const Json& table, const std::string& kind, const std::string& name) {
    if (!table.contains(name)) throw Error("there is no " + kind + " \"" + name + '"');
    return table[name];
}

// A later swap replaces an earlier one, while moves add up.
void vary(Json& variation, const Json& change) {
    variation["with"].update(change.value("with", Json::object()));
    const Json moves = change.value("move", Json::object());
    for (const auto& [id, transform] : moves.items()) {
        // rotate(5) from a look and scale(2) from the cat become "rotate(5) scale(2) "; the blank
        // keeps them apart.
        variation["move"][id] = variation["move"].value(id, "") + transform.get<std::string>() + ' ';
    }
}

void varyByNames(Json& variation, const Json& table, const std::string& kind, const std::string& names) {
    std::istringstream words(names);
    for (std::string name; words >> name;) vary(variation, lookUp(table, kind, name));
}

}  // namespace

Cast::Cast(Plan& plan)
    : looks_(readShared(plan, "looks", {"with", "move"})),
      moods_(readShared(plan, "moods", {"with", "move"})),
      motions_(readShared(plan, "motions", {"steps", "voice", "nextContinuityKey"})),
      tempers_(readShared(plan, "tempers", {"idle", "tapped", "petted", "poses"})) {
    for (const std::string& source : plan.sources("cats")) {
        if (source.starts_with(kSharedFolder)) continue;
        plan.read(source, [&](const Json& json) {
            checkKeys(json, {"name", "needTap", "foodMax", "isMovieCharacter", "temper", "look", "portrait",
                             "with", "motions", "personality", "favorite", "like", "description"});
            const int id = std::atoi(stemOf(source).c_str());
            // atoi gives 0 for a name without a number, and 7 for both "7" and "07", where emplace
            // refuses the second.
            if (id < 1 || !cats_.emplace(id, Cat{source, json}).second) {
                throw Error("a cat's file is named after a number that no other cat has");
            }
        });
    }
}

const Json& Cast::cat(int id) const {
    const auto found = cats_.find(id);
    if (found == cats_.end()) throw Error("there is no cat " + std::to_string(id));
    return found->second.json;
}

Json Cast::variation(int id, const std::string& mood) const {
    // vary calls value() on "move", which throws unless that is an object already.
    Json variation{{"with", Json::object()}, {"move", Json::object()}};
    varyByNames(variation, looks_, "look", cat(id).value("look", ""));
    vary(variation, cat(id));
    varyByNames(variation, moods_, "mood", mood);
    return variation;
}

Json Cast::expand(const Json& layer) const {
    const int id = layer["cat"];
    const std::string pose = layer.value("pose", "sit");
    const Json& idle = lookUp(motions_, "motion", required(temper(id, pose), "idle"));
    // Without a mood of its own, the layer shows the one that the idle motion starts with.
    Json shown = variation(id, layer.value("mood", required(idle, "steps").at(0).at(0)));
    vary(shown, layer);
    shown["use"] = "cats/poses/" + pose + "#pose";
    if (layer.value("flip", false)) {
        shown["scale"] = {-1, 1};
        // Letters and notes must still read the right way round.
        shown["move"]["sign"] = "scale(-1,1)";
    }
    return shown;
}

Json Cast::motions(int id, const std::string& pose) const {
    const Json& habits = temper(id, pose);
    const Json& idle = required(habits, "idle");
    const Json& tapped = required(habits, "tapped");
    Json views{
        {"main", {{"normal", idle}}},
        {"sub", {{"normal", idle}, {"oneTap", tapped}}},
        {"zoom", {{"normal", idle}, {"oneTap", tapped}, {"continuityMotion", required(habits, "petted")}}}};
    // The cat's overrides are names, like the defaults, so they are merged before names give way
    // to motions. A null drops a motion.
    views.merge_patch(cat(id).value("motions", Json::object()));
    checkKeys(views, {"main", "sub", "zoom"});
    for (Json& view : views) {
        for (Json& motion : view) motion = lookUp(motions_, "motion", motion);
    }
    // Has to follow the lookup: before it these entries are strings, which take no keys.
    views["zoom"]["oneTap"]["nextContinuityKey"] = "continuityMotion";
    views["zoom"]["continuityMotion"]["nextKey"] = "normal";
    return views;
}

const Json& Cast::temper(int id, const std::string& pose) const {
    // A temper that lists the pose goes before the cat's own, so a pose can bring its own habits.
    for (const Json& temper : tempers_) {
        if (std::ranges::count(temper.value("poses", std::vector<std::string>()), pose) > 0) return temper;
    }
    return lookUp(tempers_, "temper", required(cat(id), "temper"));
}

}  // namespace bake
