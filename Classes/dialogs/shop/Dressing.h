#pragma once

#include "Classes/dialogs/shop/Price.h"
#include "engine/render/Sprite.h"

/// The pictures and labels that the dialogs of the shop and the makeover have in common.
namespace shop {

/// Loads the tiles' pictures and the icons of a stage's items. They stay loaded.
void addSheets(StageNo stageNo);
/// Shows the stage's name in the panel's "imgCategoryTitle".
void showStageTitle(engine::Node& panel, StageNo stageNo);
/// Writes into the balloon of the panel's shopkeeper.
void say(engine::Node& panel, std::string words);

const char* currencyIcon(Currency currency);
/// The mark of a discount above 0 on a stage's button.
std::string stageSaleMark(int discount);
/// Pins the mark of a reduced price to the right end of its frame.
void addSaleMark(engine::Node& priceFrame, const Price& price);
/// Hangs a frame with the price on the bottom edge of a tile.
void addPriceTag(engine::Node& tile, const Price& price);

}  // namespace shop
