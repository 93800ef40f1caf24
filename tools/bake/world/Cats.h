#pragma once

#include <map>
#include <string>

#include "tools/bake/Plan.h"

namespace bake {

/// Every frame of a cat is centred on the point this many cat units above its feet.
inline constexpr double kCatMiddle = 70;
/// Stage points to a cat unit.
inline constexpr double kCatUnit = 0.62;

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
