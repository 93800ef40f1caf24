#pragma once

#include "tools/bake/Plan.h"

namespace bake {

/// Puts each question on a card of the quiz's sheet, and its right answer into the quiz's table.
void planQuiz(Plan& plan);

}  // namespace bake
