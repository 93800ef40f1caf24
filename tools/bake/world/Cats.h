#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace bake {

class Plan;

/// Every frame of a cat is centred on the point this many cat units above its feet.
inline constexpr double kCatMiddle = 70;
/// Stage points to a cat unit.
inline constexpr double kCatUnit = 0.62;

/// How a stage shows one of its cats, in all three views.
struct Stance {
    std::string pose;
    bool flip = false;
};

/// Plans the sheets and icons of every cat. Returns, by id, what the room table says of the cat itself:
/// "id", "name", "needTap", "foodMax", "isMovieCharacter", "picInfos" and "motions". A cat that no stage
/// has placed has no entry in `stances`.
std::map<int, nlohmann::json> planCats(Plan& plan, const std::map<int, Stance>& stances);

}  // namespace bake
