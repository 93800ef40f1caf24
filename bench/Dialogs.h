#pragma once

#include "bench/Game.h"

namespace bench {

/// A dialog as a player meets it on a stage.
struct DialogCase {
    std::string name;
    int stageNo;
    std::function<engine::RefPtr<ModalLayer>()> create;
    /// The cat whose close-up pictures it needs.
    int catId = 1;

    /// Opens it, and runs frames until it has been drawn as the player is to see it.
    void open(Game& game) const;
};

/// Every dialog but the close-up, each with the arguments that make it fullest.
std::vector<DialogCase> dialogCases();
DialogCase closeUpCase(int catId);

}  // namespace bench
