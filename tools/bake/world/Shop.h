#pragma once

#include "tools/bake/world/Stage.h"

namespace bake {

inline constexpr Box kIconBox{0, 0, 200, 170};

/// An item as the shop shows it, inside `kIconBox`.
Json iconLayer(const Item& item);

/// Plans the icons of a stage's items and returns its "itemCategories".
Json planShop(Plan& plan, const Stage& stage);

}  // namespace bake
