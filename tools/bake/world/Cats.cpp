/*
 * Plans the cats' frames and icons and returns the record that describes each cat. A cat's stance
 * and motions become, view by view, a set of distinct frames and the image sequences that name
 * them. Frames hold "cat" layers, which the Cast expands through the layer kind registered at the
 * start, so looks and moods are mostly resolved there. A movie cat skips the sequences and gets
 * one still.
 */
#include "tools/bake/world/Cats.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/bake/world/Cast.h"

namespace bake {

namespace {

constexpr auto kCommonSheet = "res/game_common.plist";
constexpr auto kIconSheet = "res/picturebook/picturebook_character.plist";
constexpr auto kLikeSheet = "res/picturebook/picturebook_like.plist";
// Cats 1 to 4 fall on page 0, cats 5 to 8 on page 1.
constexpr int kIconsOnAListPage = 4;

// In cat units: room for the widest pose, and for the tallest hat at the top of a hop.
constexpr double kFrameWidth = 260;
constexpr double kFrameHeight = 310;

struct View {
    std::string name;
    double scale;
    int density;
};

const View kStageView{"main", kCatUnit, 1};
// The close-up's density is divided out of its scale, so that the product of both is kCatUnit *
// kCloseUpScale.
const View kViews[] = {
    kStageView, {"sub", kCatUnit* kSubScale, 1}, {"zoom", kCatUnit* kCloseUpScale / kZoomScale, kZoomScale}};

// Each cat keeps its own time, or those of one temper would blink and wag in step.
double beatOf(int id) { return (100 + (id - 1) % 11 * 3) / 1000.0; }

/// Centres a layer on the cat's middle. `reach` is how far the cat strays to either side.
Json frameOf(const Json& layer, const View& view, double reach = 0) {
    // The size is rounded up to whole numbers and the view worked out from it, so that both keep
    // one scale. At 0.5 the half height of 77.5 becomes 78, and the view 312 units high instead of
    // 310.
    const double halfWidth = std::ceil((kFrameWidth / 2 + reach) * view.scale);
    const double halfHeight = std::ceil(kFrameHeight / 2 * view.scale);
    const double x = halfWidth / view.scale;
    const double y = halfHeight / view.scale;
    // The view's centre lies kCatMiddle above the origin, whatever the reach.
    return {{"size", {2 * halfWidth, 2 * halfHeight}},
            {"view", {-x, -y - kCatMiddle, 2 * x, 2 * y}},
            {"density", view.density},
            {"layers", Json::array({layer})}};
}

/// A cat's motions as the game reads them, and the recipes of the frames that they name.
struct Animation {
    Json motions = Json::object();
    std::map<std::string, Json> frames;
};

// Reads each motion's steps, [mood, count, optional changes], and replaces them with "imgs". The
// frames are made in a second pass, because the widest reach among the steps sets one size for the
// whole view.
void animateView(Animation& animation, int id, const Stance& stance, const View& view, Json motions) {
    const std::string prefix = "chara" + std::to_string(id) + '_';
    const auto frameName = [&](size_t index) { return prefix + view.name + twoDigits(index + 1) + ".png"; };
    std::vector<Json> layers;
    double reach = 0;
    for (Json& motion : motions) {
        Json images = Json::array();
        for (const Json& step : required(motion, "steps")) {
            Json layer{{"cat", id}, {"pose", stance.pose}, {"flip", stance.flip}, {"mood", step.at(0)}};
            if (step.size() > 2) layer.update(step[2]);
            if (layer.contains("at")) reach = std::max(reach, std::abs(numbers<2>(layer, "at")[0]));
            // Equal layers share a frame: the steps calm, blink, calm name images 01, 02 and 01
            // again, and two frames are drawn.
            const size_t index = std::ranges::find(layers, layer) - layers.begin();
            if (index == layers.size()) layers.push_back(layer);
            images.push_back({{"path", frameName(index)}, {"count", step.at(1)}});
        }
        motion.erase("steps");
        motion["imgs"] = images;
        // 0.100 for cat 1, 0.112 for cat 5, 0.130 for cat 11, and 0.100 again for cat 12.
        motion["unit"] = beatOf(id);
        // The same form as the names that planVoices gives to the cats' calls, so the two must
        // change together.
        if (motion.contains("voice")) motion["voice"] = prefix + motion["voice"].get<std::string>();
    }
    animation.motions[view.name] = motions;
    for (size_t index = 0; index < layers.size(); ++index) {
        Json& frame = animation.frames[frameName(index)] = frameOf(layers[index], view, reach);
        // A close-up's frames are large, so each is loaded only when it comes up.
        frame["page"] = view.density > 1 ? frameName(index) : view.name;
    }
}

Json portraitOf(const Cast& cast, int id) {
    Json layer = required(cast.cat(id), "portrait");
    layer["cat"] = id;
    return layer;
}

// A movie cat has no sheet: it is one still picture.
Animation animate(const Cast& cast, int id, const std::map<int, Stance>& stances) {
    Animation animation;
    const Json portrait = portraitOf(cast, id);
    // The key's presence decides, whatever its value.
    if (cast.cat(id).contains("isMovieCharacter")) {
        const std::string name = "movie_chara" + std::to_string(id) + ".png";
        const Json still{{"imgs", Json::array({{{"path", name}, {"count", 1}}})}, {"unit", 1.0}};
        animation.frames[name] = frameOf(portrait, kStageView);
        for (const View& view : kViews) animation.motions[view.name]["normal"] = still;
        return animation;
    }
    // `stances` may leave a cat out, which then keeps its portrait's pose.
    const Stance stance = stances.contains(id) ? stances.at(id) : Stance{required(portrait, "pose")};
    const Json motions = cast.motions(id, stance.pose);
    for (const View& view : kViews) animateView(animation, id, stance, view, motions.at(view.name));
    return animation;
}

void planIcons(Plan& plan, const Cast& cast, int id) {
    Json icon = portraitOf(cast, id);
    // A sheet page for each page of the picture book's list, so that opening it decodes only what it shows.
    icon.update({{"size", {210, 210}}, {"fit", {7, 9, 196, 192}}, {"page", (id - 1) / kIconsOnAListPage}});
    plan.addFrame(kIconSheet, twoDigits(id) + "_on_icon.png", icon);

    // Expanded here and not by the layer kind, because the pose has to move from "use" into "with"
    // to be drawn inside the silhouette. The first update must run before the second, which
    // overwrites "use".
    Json shape = cast.expand(portraitOf(cast, id));
    shape["with"].update({{"pose", shape["use"]}, {"sign", nullptr}});
    // Size, fit and page are the icon's, so that both pictures have the same measures and share a
    // sheet page.
    shape.update({{"use", "cats/silhouette#silhouette"},
                  {"size", icon["size"]},
                  {"fit", icon["fit"]},
                  {"page", icon["page"]}});
    plan.addFrame(kIconSheet, twoDigits(id) + "_lock_icon.png", shape);

    plan.addFrame(kLikeSheet, "like_" + twoDigits(id) + ".png",
                  {{"size", {130, 110}}, {"use", required(cast.cat(id), "like")}, {"fit", {3, 3, 124, 104}}});

    // No pose is involved: the look, the cat's own changes and the mood go straight onto the head
    // drawing. The moods table therefore needs a "calm".
    Json face = cast.variation(id, "calm");
    face.update({{"use", "cats/head#head"}, {"size", {76, 70}}, {"fit", {2, 1, 72, 66}}});
    plan.addFrame(kCommonSheet, "zoom_up_character/zoom_up_chara" + std::to_string(id) + ".png", face);
}

Json infoOf(int id, const Json& cat, const Json& motions) {
    Json info{{"id", id}, {"motions", motions}};
    for (const char* key : {"name", "needTap"}) info[key] = required(cat, key);
    for (const char* key : {"personality", "favorite", "description"})
        info["picInfos"][key] = required(cat, key);
    for (const char* key : {"foodMax", "isMovieCharacter"}) {
        if (cat.contains(key)) info[key] = cat[key];
    }
    return info;
}

/// Every cat's portrait, or with an id every frame of that cat.
Json contactSheet(const Cast& cast, const std::map<int, Stance>& stances,
                  const std::vector<std::string>& arguments) {
    constexpr int kColumns = 8;
    constexpr int kCell = 240;
    std::vector<std::pair<std::string, Json>> cells;
    if (arguments.empty()) {
        for (const auto& [id, cat] : cast.cats()) {
            cells.emplace_back(std::to_string(id) + ' ' + cat.json.value("name", ""), portraitOf(cast, id));
        }
    } else {
        // The Animation is a temporary, but it lives as long as the loop, which binds directly to
        // its member.
        for (const auto& [name, frame] : animate(cast, std::stoi(arguments[0]), stances).frames) {
            cells.emplace_back(name, frame["layers"][0]);
        }
    }
    Json layers = Json::array();
    for (size_t index = 0; index < cells.size(); ++index) {
        const auto& [caption, layer] = cells[index];
        const Json label{{"text", caption}, {"at", {0, 26}}, {"fontSize", 18}};
        // Cell 9 is column 1 of row 1: x is 240 + 120 = 360 and y is 2 * 240 - 40 = 440, which
        // leaves 40 below the origin for the caption.
        layers.push_back({{"at", {index % kColumns * kCell + kCell / 2, (index / kColumns + 1) * kCell - 40}},
                          {"layers", {layer, label}}});
    }
    // Rounds up: 17 cells need (17 + 7) / 8 = 3 rows.
    const size_t rows = (cells.size() + kColumns - 1) / kColumns;
    return {{"size", {kColumns * kCell, rows * kCell}}, {"background", "#f7e2b8"}, {"layers", layers}};
}

}  // namespace

std::map<int, Json> planCats(Plan& plan, const std::map<int, Stance>& stances) {
    // The layer kind and the preview each hold a share, so the Cast lives on for them after this
    // function returns.
    const auto cast = std::make_shared<const Cast>(plan);
    plan.addLayerKind("cat",
                      {{"pose", "mood", "flip"}, [cast](const Json& layer) { return cast->expand(layer); }});
    plan.addPreview("cats", {"[ID]", [cast, stances](const auto& arguments) {
                                 return contactSheet(*cast, stances, arguments);
                             }});
    std::map<int, Json> infos;
    for (const auto& [id, cat] : cast->cats()) {
        plan.from(cat.source, [&] {
            const Animation animation = animate(*cast, id, stances);
            const std::string sheet = cat.json.contains("isMovieCharacter")
                                          ? kCommonSheet
                                          : "res/characters/character_" + std::to_string(id) + ".plist";
            for (const auto& [name, frame] : animation.frames) plan.addFrame(sheet, name, frame);
            planIcons(plan, *cast, id);
            // Comes last, and the right side is evaluated before the entry is made, so a cat that
            // throws on the way gets no entry.
            infos[id] = infoOf(id, cat.json, animation.motions);
        });
    }
    return infos;
}

}  // namespace bake
