#pragma once

#include "Classes/characters/Character.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/common/Tutorial.h"
#include "tests/game/stage/StageTest.h"

/// The game with ways to get at its cats.
class CatTest : public StageTest {
protected:
    /// Starts on a stage with these cats at home, and with no butterfly to get in the way of a tap.
    void play(int stageNo, const std::vector<int>& catsAtHome = {});
    /// Makes the gates act as at that step, and counts what they post. No overlay moves the step on.
    const int& pretendTutorialAt(int step);
    /// Unpacks the packages that the unlocked cats need into the writable directory, as a download does.
    void installPackages();

    void showSubStageOf(int id);
    void openCloseUp(int id);
    void closeCloseUp() { player.tap("btnZoomIcon"); }

    /// The cat as that view shows it; null when it does not.
    Character* findCat(int id, CharaViewType view) const;
    Character& subCat(int id) const { return cat(id, CharaViewType::SubStage); }
    Character& closeUpCat(int id) const { return cat(id, CharaViewType::CloseUp); }
    MainCharaButton* findPaw(int id) const;
    /// How many sprites on screen show the picture.
    int shown(std::string_view picture) const;

private:
    Character& cat(int id, CharaViewType view) const;
};
