#pragma once

#include <optional>

#include "tools/bake/Plan.h"
#include "tools/bake/world/Box.h"
#include "tools/bake/world/Cats.h"

namespace bake {

inline constexpr Box kStageBox{0, 0, 640, 630};
inline constexpr std::array kTimesOfDay{"daytime", "evening", "night"};

struct Item {
    /// What the room table says of it: its name and price.
    Json info;
    Json layer;
    std::optional<Box> icon;
    Json iconExtras;
};

/// The items that can stand in one slot of a stage.
struct Category {
    std::string source;
    std::string key;
    std::string name;
    int order = 0;
    Box box;
    std::vector<Item> items;

    /// Items are numbered from 1.
    const Item& item(int no) const;
};

/// An entry of a stage's scenery: a slot, a drawing, a baked picture or a hit area.
struct Prop {
    std::string node;
    /// What the room table calls it; for a slot, the category's key.
    std::string name;
    bool isSlot = false;
    Box box;
    /// A layer or null, and a layer for each time of day or null.
    Json drawing, times;
    /// A frame or file that is baked elsewhere, shown in the middle of `box`.
    std::string image;
    bool visible = true;
    bool stageOnly = false;
    std::vector<Prop> children;

    bool isButton() const { return node.starts_with("btn"); }
};

/// Visits the props and their children in drawing order.
void visitProps(const std::vector<Prop>& props, const std::function<void(const Prop&)>& visit);

struct SubStage {
    int id = 0;
    Spot view;
    Box button;
    /// A layer or null.
    Json figure;
};

/// A cat and its place on a stage.
struct Resident {
    int id = 0;
    int sub = 0;
    Stance stance;
    /// Between the feet: on the stage, and in the sub stage and the close-up.
    Spot at, subAt;
    /// The middles of its paw-print counter and of its hunger mark.
    Spot paw, hunger;
    Json closeUpFiles = Json::object();
};

/// One folder under "stages/".
struct Stage {
    std::string source;
    std::string name;
    int no = 0;
    /// The part of the sky that walls and ground can leave open.
    Box sky;
    std::vector<Prop> scenery;
    std::vector<SubStage> subs;
    /// From the back to the front.
    std::vector<Resident> cats;
    Resident movieCat;
    Json files;
    /// In the shop's order.
    std::vector<Category> categories;

    /// Null when there is none of that key.
    const Category* category(const std::string& key) const;
};

using Stages = std::vector<Stage>;

Stages readStages(Plan& plan);

const Stage& stageNamed(const Stages& stages, const std::string& name);

/// The middle of the frames of a cat that stands at `feet`.
inline Spot middleOfCat(Spot feet) { return {feet.x, feet.y - kCatMiddle * kCatUnit}; }

}  // namespace bake
