#include "Classes/dialogs/general/PicBook.h"

#include "Classes/characters/CatRules.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace common;

namespace picbook {
namespace {

int idOf(const ValueMap& charaInfo) { return charaInfo.at("id").asInt(); }
bool isMovieCharacter(const ValueMap& charaInfo) { return charaInfo.contains("isMovieCharacter"); }

}  // namespace

int closeness(const ValueMap& charaInfo) {
    const auto* data = DataManager::getInstance();
    const int id = idOf(charaInfo);
    return isMovieCharacter(charaInfo) ? data->getCharacterMovieCount(id) : data->getCharacterTapCount(id);
}

bool isLineOpen(const ValueMap& charaInfo, int level) {
    return closeness(charaInfo) >= (isMovieCharacter(charaInfo) ? Common::getPicBookOpenTotalMovieCount(level)
                                                                : Common::getPicBookOpenTotalTapCount(level));
}

bool isUnlocked(const ValueMap& charaInfo) {
    return isMovieCharacter(charaInfo) ? closeness(charaInfo) >= 1 : cats::tapsToUnlock(charaInfo) == 0;
}

std::string caption(int id) { return fillFormat("图鉴No.%d", id); }

void addPortrait(Node& frame, const ValueMap& charaInfo) {
    const auto add = [&frame](const std::string& picture) {
        frame.addChild(Sprite::create(picture)).setPosition(frame.contentSize().center());
    };
    const bool unlocked = isUnlocked(charaInfo);
    if (!unlocked) add("00_box_lock.png");
    add(fillFormat(unlocked ? "%02d_on_icon.png" : "%02d_lock_icon.png", idOf(charaInfo)));
}

}  // namespace picbook
