/*
 * Builds the node tree that the game loads for a stage: the sky at the root, then clouds, sub
 * stage buttons, scenery, cat placeholders, hunger marks, paw counters and the movie cat's group.
 * The helpers take places measured from the top of the stage and nodeAt turns them into positions
 * measured from the bottom of the parent. Scenery nests, so propNode calls itself with its own box
 * as the next parent. Picture names come from the same functions that plan the pictures, which
 * keeps the tree and the files in step.
 */
#include "tools/bake/world/StageLayout.h"

#include "tools/bake/world/StagePictures.h"

namespace bake {

namespace {

constexpr double kHungerMarkScale = 0.85;

/// A node at `spot`, under a parent that covers `parent`.
Json nodeAt(const std::string& name, Spot spot, const Box& parent = kStageBox) {
    // Turns the y axis round: on the stage, which is 630 high, the spot (100, 200) becomes (100,
    // 430).
    return {{"name", name}, {"at", {spot.x - parent.x, parent.bottom() - spot.y}}};
}

Json sprite(const std::string& name, const std::string& image, Spot spot) {
    Json node = nodeAt(name, spot);
    node["image"] = image;
    return node;
}

Json hitArea(const std::string& name, const Box& box, const Box& parent) {
    Json node = nodeAt(name, box.middle(), parent);
    node["type"] = "button";
    node["size"] = {box.width, box.height};
    return node;
}

Json group(const std::string& name, Json children = Json::array()) {
    return {{"name", name}, {"children", std::move(children)}};
}

// The first case that fits wins: a drawing, a baked image, a bare button, then a plain container.
// A button with a drawing or image therefore becomes a picture node, without type or size.
Json propNode(const Stage& stage, const Prop& prop, const Box& parent) {
    const Box box = nodeBox(prop);
    Json node = nodeAt(prop.node, box.middle(), parent);
    if (const auto backdrop = backdropOf(stage, prop)) {
        node["image"] = firstPicture(stage, *backdrop);
    } else if (!prop.image.empty()) {
        node["image"] = prop.image;
    } else if (prop.isButton()) {
        node = hitArea(prop.node, box, parent);
    } else {
        // A container sits at the lower left corner of its box instead of the middle, the corner
        // from which nodeAt measures the children.
        node = nodeAt(prop.node, {box.x, box.bottom()}, parent);
    }
    // Set after the cases, because two of them replace the whole node.
    node["visible"] = prop.visible;
    for (const Prop& child : prop.children) node["children"].push_back(propNode(stage, child, box));
    return node;
}

Json subStageButtons(const Stage& stage) {
    Json buttons = Json::array();
    for (const SubStage& sub : stage.subs) {
        // The names start again after three sub stages: ids 1 to 3 give 1 to 3, and id 4 gives 1
        // again.
        buttons.push_back(
            hitArea("subStageButton" + std::to_string((sub.id - 1) % 3 + 1), sub.button, kStageBox));
    }
    return group("subStageButtons", std::move(buttons));
}

Json placeholders(const std::string& name, const Stage& stage, Spot (*placeOf)(const Resident&)) {
    Json nodes = Json::array();
    for (const Resident& cat : stage.cats) {
        nodes.push_back(nodeAt("chara" + std::to_string(cat.id), placeOf(cat)));
        nodes.back()["tag"] = cat.id;
    }
    return group(name, std::move(nodes));
}

Json hungerMarks(const Stage& stage) {
    Json marks = Json::array();
    for (const Resident& cat : stage.cats) {
        marks.push_back(sprite("hunger" + std::to_string(cat.id), "hunger.png", cat.hunger));
        // The mark is mirrored when it stands to the left of the cat's feet.
        marks.back().update({{"scale", kHungerMarkScale}, {"flipX", cat.hunger.x < cat.at.x}});
    }
    return group("hungers", std::move(marks));
}

Json movieCharacter(const Resident& cat, const Plan& plan) {
    const Spot middle = middleOfCat(cat.at);
    // The marks go on the side that has room for them.
    const double side = middle.x < kStageBox.middle().x ? 1 : -1;
    // The hit area is a child of the sprite, so it is placed within the picture's own box. With
    // `area` it has that size around the picture's middle, and with null it covers the whole
    // picture. plannedBox throws if the image is not planned yet.
    const auto tappable = [&](const std::string& name, const std::string& image, Spot at, const Box* area) {
        const Box picture = plannedBox(plan, image);
        const Box hit = area ? Box::around(picture.middle(), area->width, area->height) : picture;
        Json node = sprite(name, image, at);
        node["children"].push_back(hitArea("button", hit, picture));
        return node;
    };
    // The heart goes above the cat where there is height for it, otherwise beside it. A cat with
    // its middle at (200, 100) is in the left half, so `side` is 1 and the heart lands at (336,
    // 56).
    const Spot heart =
        middle.y > 170 ? Spot{middle.x, middle.y - 122} : Spot{middle.x + side * 136, middle.y - 44};
    Json lamps = Json::array();
    for (int i = 1; i <= 3; ++i) {
        // The lamps stand 28 apart below the heart, the second one right under its middle.
        lamps.push_back(
            sprite("point" + std::to_string(i), "jouhou_off.png", {heart.x + (i - 2) * 28, heart.y + 48}));
    }
    const std::string id = std::to_string(cat.id);
    return group("movieCharacter",
                 {tappable("imgMovieChara" + id, "movie_chara" + id + ".png", middle, &kMovieCatBox),
                  tappable("imgSurprised", "surprised.png", {middle.x + side * 52, middle.y - 22}, nullptr),
                  sprite("imgHeartFrame", "heart_frame.png", heart), group("points", std::move(lamps))});
}

}  // namespace

Json stageLayout(const Stage& stage, const Plan& plan) {
    // The sub stage buttons come first, so that every other button gets a touch before them.
    Json children{group("cloud", {group("daytime"), group("evening"), group("night")}),
                  subStageButtons(stage)};
    for (const Prop& prop : stage.scenery) children.push_back(propNode(stage, prop, kStageBox));
    children.push_back(
        placeholders("characters", stage, [](const Resident& cat) { return middleOfCat(cat.at); }));
    children.push_back(hungerMarks(stage));
    children.push_back(placeholders("buttons", stage, [](const Resident& cat) { return cat.paw; }));
    children.push_back(movieCharacter(stage.movieCat, plan));

    const Json sky{{"name", "imgSky"},
                   {"image", "res/stage/main_stage_common/main_asa.png"},
                   {"at", {0, kScreenBox.height}},
                   {"anchor", {0, 1}},
                   {"children", std::move(children)}};
    // The explicit array keeps a single root node a list.
    return {{"class", "Main" + std::to_string(stage.no)}, {"children", Json::array({sky})}};
}

}  // namespace bake
