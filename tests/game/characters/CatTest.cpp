/*
 * Brings a test from a fresh game to a given cat: unlock, start the stage, choose the sub stage,
 * tap the cat, zoom in. Lookups go by the cat's id and by the view it is drawn in.
 */
#include "tests/game/characters/CatTest.h"

using namespace engine;
using namespace common;

namespace {

// Climbs the parents until a sub stage or a close-up is met; a node under neither belongs to the
// stage.
CharaViewType viewOf(const Node* node) {
    if (!node) return CharaViewType::Stage;
    if (dynamic_cast<const SubLayer*>(node)) return CharaViewType::SubStage;
    return dynamic_cast<const ZoomDialog*>(node) ? CharaViewType::CloseUp : viewOf(node->parent());
}

}  // namespace

void CatTest::play(int stageNo, const std::vector<int>& catsAtHome) {
    // Unlocked before the start, so that the stage finds them at home when it is set up.
    for (const int id : catsAtHome) unlockCat(id);
    startGame(stageNo);
    scene().butterflyLayer->setVisible(false);
}

void CatTest::showSubStageOf(int id) {
    // The number must be stored first, because setSubLayer takes no argument.
    data.setSubLayerNo(scene().stageNo, Common::getCharaInfo(id).at("subLayerNo").asInt());
    scene().subLayer->setSubLayer();
}

void CatTest::openCloseUp(int id) {
    showSubStageOf(id);
    player.tap(subCat(id));
    player.tap("btnZoomIcon");
}

void CatTest::visit(int id) {
    play(stageOfCat(id), {id});
    installPackages();
    openCloseUp(id);
}

void CatTest::pet(int id, int times) {
    // Looks the cat up anew for every tap, so no reference has to outlive one.
    for (int i = 0; i < times; ++i) player.tap(closeUpCat(id));
}

Character* CatTest::findCat(int id, CharaViewType view) const {
    // The same cat can be on show in several views at once, so the id alone does not settle it.
    for (Character* cat : player.all<Character>()) {
        if (cat->tag() == id && viewOf(cat) == view) return cat;
    }
    return nullptr;
}

Character& CatTest::cat(int id, CharaViewType view) const {
    Character* found = findCat(id, view);
    if (!found) throw std::runtime_error("cat " + std::to_string(id) + " is not in that view");
    return *found;
}
