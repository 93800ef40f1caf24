#pragma once

#include "Classes/common/GameTypes.h"
#include "engine/scene/Node.h"

/// What the picture book knows of a character, given its entry of the room table.
namespace picbook {

/// The taps on a cat in its close-up, or the videos watched for a movie character.
int closeness(const CharaInfo& charaInfo);
/// Whether the closeness opens line 1, 2 or 3 of the page.
bool isLineOpen(const CharaInfo& charaInfo, int level);
/// A movie character is unlocked by its first video, whatever its taps.
bool isUnlocked(const CharaInfo& charaInfo);

/// Marks a part of the page as unread, which lights the badges: 0 is its opening, 1 to 3 are its lines.
void markNew(CharaId id, int part);

/// "图鉴No.7"
std::string caption(CharaId id);
/// Puts the character into the middle of a frame: its picture, or its shadow under a padlock.
void addPortrait(engine::Node& frame, const CharaInfo& charaInfo);

}  // namespace picbook
