#pragma once

#include "tools/bake/world/Stage.h"

namespace bake {

/// A rectangle of a stage and how much it is enlarged.
struct Window {
    Box box;
    double scale = 1;

    /// The rectangle of the enlarged picture.
    Box picture() const;
    /// Where a place of the stage is in that picture.
    Spot shown(Spot spot) const { return {(spot.x - box.x) * scale, (spot.y - box.y) * scale}; }
    /// The picture of `layer` through this window.
    Json recipe(Json layer) const;
    /// The same as a layer whose top left corner is `at`.
    Json layer(Json layer, Spot at) const;
};

inline constexpr Box kScreenBox{0, 0, 640, 1136};
inline constexpr Box kStripBox{0, 0, 640, 240};
/// In the strip of a sub stage: the corner that the zoom button takes, and the side of a cat's hit area.
inline constexpr Box kZoomButtonBox{538, 124, 102, 116};
inline constexpr double kSubCatHitSize = 150;
inline constexpr Box kPawBox{0, 0, 96, 88};
inline constexpr Box kMovieCatBox{0, 0, 84, 88};

Window subWindow(const SubStage& sub);
Window closeUpWindow(const Resident& cat);

/// Where the middle of a cat is in the strip of its sub stage.
Spot middleInStrip(const Stage& stage, const Resident& cat);

/// A place in the strip as the sub stage view's nodes have it: from the middle, y upwards.
inline Spot fromStripMiddle(Spot spot) {
    return {spot.x - kStripBox.middle().x, kStripBox.middle().y - spot.y};
}

/// One picture of the pile that makes up a view of a stage.
struct Backdrop {
    enum class Follows { Nothing, Time, Item };

    std::string source;
    std::string name;
    Follows follows = Follows::Nothing;
    Box box;
    /// One for each time of day, one for each item, or just one.
    std::vector<Json> layers;
};

/// Nothing for a prop that has no drawing of its own.
std::optional<Backdrop> backdropOf(const Stage& stage, const Prop& prop);

/// What a sub stage or a close-up shows through `window`, from the sky to the front.
std::vector<Backdrop> backdropsIn(const Stage& stage, const Window& window);

/// A state of a stage, as the options of a "stage" layer give it.
struct Furnishing {
    size_t time = 0;
    std::map<std::string, int> items;
};

Furnishing readFurnishing(const Stage& stage, const Json& options);

/// The layers of the stage itself, and of what a nearer view shows, without cats.
Json stageLayers(const Stage& stage, const Furnishing& furnishing, const Plan& plan);
Json windowLayers(const Stage& stage, const Furnishing& furnishing, const Window& window);

Json catLayer(const Resident& cat, Spot feet);

/// A planned frame or file as a layer around `middle`, or an empty group when nobody has planned it.
Json plannedLayer(const Plan& plan, const std::string& name, Spot middle);

/// The rectangle of a planned frame or file.
Box plannedBox(const Plan& plan, const std::string& name);

}  // namespace bake
