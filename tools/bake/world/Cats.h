#pragma once

#include <map>
#include <string>

#include "tools/bake/Plan.h"

namespace bake {

/// Every frame of a cat is centred on the point this many cat units above its feet.
inline constexpr double kCatMiddle = 70;
/// Stage points to a cat unit.
inline constexpr double kCatUnit = 0.62;
/// How much larger than the stage the nearer views show everything.
inline constexpr double kSubScale = 4.0 / 3;
inline constexpr double kCloseUpScale = 3;
/// The game enlarges a cat's close-up frames by this, so they have as many pixels to the point.
inline constexpr int kZoomScale = 2;

/// How a stage shows one of its cats, in all three views.
struct Stance {
    std::string pose;
    bool flip = false;
};

/// Plans the sheets and icons of every cat and adds the "cat" layer. Returns, by id, what the room table
/// says of the cat itself: "id", "name", "needTap", "foodMax", "isMovieCharacter", "picInfos" and "motions".
/// A cat without a stance keeps the pose of its portrait.
std::map<int, Json> planCats(Plan& plan, const std::map<int, Stance>& stances);

}  // namespace bake
