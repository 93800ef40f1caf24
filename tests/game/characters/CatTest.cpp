#include "tests/game/characters/CatTest.h"

#include "Classes/common/Unpacking.h"
#include "engine/storage/Files.h"

using namespace engine;
using namespace common;

namespace {

CharaViewType viewOf(const Node* node) {
    if (!node) return CharaViewType::Stage;
    if (dynamic_cast<const SubLayer*>(node)) return CharaViewType::SubStage;
    return dynamic_cast<const ZoomDialog*>(node) ? CharaViewType::CloseUp : viewOf(node->parent());
}

}  // namespace

void CatTest::play(int stageNo, const std::vector<int>& catsAtHome) {
    for (const int id : catsAtHome) unlockCat(id);
    startGame(stageNo);
    scene().butterflyLayer->setVisible(false);
}

const int& CatTest::pretendTutorialAt(int step) {
    saved::kTutorialEnd.set(false);
    data.setTutorialNo(step);
    return countPosts(notice::kTutorialNextShow);
}

void CatTest::installPackages() {
    for (const int number : Common::checkDownloadFile()) {
        const ValueMap package = Common::getDownloadPackage(number);
        const std::string url = package.at("url").asString();
        const std::string archive = MOSSBELL_BAKED_DIR "/packages" + url.substr(url.rfind('/'));
        ASSERT_TRUE(unpackPackage(package, files::read(archive)));
    }
}

void CatTest::showSubStageOf(int id) {
    data.setSubLayerNo(scene().stageNo, Common::getCharaInfo(id).at("subLayerNo").asInt());
    scene().subLayer->setSubLayer();
}

void CatTest::openCloseUp(int id) {
    showSubStageOf(id);
    player.tap(subCat(id));
    player.tap("btnZoomIcon");
}

Character* CatTest::findCat(int id, CharaViewType view) const {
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

MainCharaButton* CatTest::findPaw(int id) const {
    const auto paws = player.all<MainCharaButton>();
    const auto paw = std::ranges::find(paws, id, &Node::tag);
    return paw == paws.end() ? nullptr : *paw;
}

int CatTest::shown(std::string_view picture) const {
    return static_cast<int>(std::ranges::count(player.all<Sprite>(), picture, &Sprite::picture));
}
