#pragma once

#include "Classes/characters/Character.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Tutorial.h"
#include "tests/game/GameTest.h"

/// The game with ways to get at its cats.
class CatTest : public GameTest {
protected:
    /// Starts on a stage with these cats at home, and with no butterfly to get in the way of a tap.
    void play(int stageNo, const std::vector<int>& catsAtHome = {});

    void showSubStageOf(int id);
    void openCloseUp(int id);
    void closeCloseUp() { player.tap("btnZoomIcon"); }

    /// Starts the game with that cat at home, and opens its close-up.
    void visit(int id);
    void pet(int id, int times = 1);
    /// What the close-up's gauge reads.
    const std::string& percent() const { return player.reads("imgStatusBase/labelPercent"); }

    /// The cat as that view shows it; null when it does not.
    Character* findCat(int id, CharaViewType view) const;
    Character& subCat(int id) const { return cat(id, CharaViewType::SubStage); }
    Character& closeUpCat(int id) const { return cat(id, CharaViewType::CloseUp); }

private:
    Character& cat(int id, CharaViewType view) const;
};
