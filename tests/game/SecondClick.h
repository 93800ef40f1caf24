#pragma once

#include <set>

#include "engine/ui/Button.h"
#include "tests/game/GamePlayer.h"

// What double clicks are checked with: the second click, 150 ms after the first, lands on the same place,
// where the first has often brought up or uncovered another button.

/// A button as a layout names it: by its own name and its parent's, or their classes where they have none.
std::string labelOf(const engine::Node& button);
void collectButtons(engine::Node& node, std::vector<engine::Button*>& found);
/// Taps one button after the other, each as soon as it shows.
void tapInTurn(GamePlayer& player, const std::vector<std::string_view>& buttons);

/// Double clicks the middle of the node, and names what the second click reached that the first did not;
/// empty when it reached nothing or the same.
std::string secondClickFinds(GamePlayer& player, const engine::Node& node);

/// The names of the baked layouts that the game shows, or of those that the desktop host shows itself,
/// outside the game.
std::set<std::string> bakedLayouts(bool ofTheDesktop);
