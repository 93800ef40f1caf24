/*
 * Works out how far the player has got with a character, from its table entry and the counts that
 * DataManager keeps. The kind of character decides which count matters: closeness picks videos or
 * taps, and the line test compares it with the thresholds of the same kind. Nothing is stored
 * here, so each call reflects the counts of that moment.
 */
#include "Classes/dialogs/general/PicBook.h"

#include "Classes/characters/CatRules.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace picbook {
namespace {

CharaId idOf(const CharaInfo& charaInfo) { return charaInfo.at("id").asInt(); }
// The key's presence decides, whatever value it holds.
bool isMovieCharacter(const CharaInfo& charaInfo) { return charaInfo.contains("isMovieCharacter"); }

}  // namespace

int closeness(const CharaInfo& charaInfo) {
    const DataManager& data = *DataManager::getInstance();
    const CharaId id = idOf(charaInfo);
    return isMovieCharacter(charaInfo) ? data.getCharacterMovieCount(id) : data.getCharacterTapCount(id);
}

bool isLineOpen(const CharaInfo& charaInfo, int level) {
    return closeness(charaInfo) >= (isMovieCharacter(charaInfo) ? Common::getPicBookOpenTotalMovieCount(level)
                                                                : Common::getPicBookOpenTotalTapCount(level));
}

bool isUnlocked(const CharaInfo& charaInfo) {
    // A movie character needs one video, while a cat is open once cats::tapsToUnlock has come down
    // to exactly 0.
    return isMovieCharacter(charaInfo) ? closeness(charaInfo) >= 1 : cats::tapsToUnlock(charaInfo) == 0;
}

// `part` indexes kPicBookParts unchecked, so it must stay within 0 to 3. The notice follows the
// write, so that whoever redraws the badges finds the new mark.
void markNew(CharaId id, int part) {
    DataManager::getInstance()->setReadedPicBook(id, kPicBookParts[part], kPicBookNew);
    notifications::post(notice::kShowMenuBadge);
}

std::string caption(CharaId id) { return format("图鉴No.%d", id); }

void addPortrait(Node& frame, const CharaInfo& charaInfo) {
    const auto add = [&frame](const std::string& picture) {
        frame.addChild(Sprite::create(picture)).setPosition(frame.contentSize().center());
    };
    const bool unlocked = isUnlocked(charaInfo);
    if (!unlocked) add("00_box_lock.png");
    // Id 7 gives "07_on_icon.png" when unlocked and "07_lock_icon.png" when not.
    add(fillFormat(unlocked ? "%02d_on_icon.png" : "%02d_lock_icon.png", idOf(charaInfo)));
}

}  // namespace picbook
