/*
 * Starts an endless wing beat on a sprite, in the pictures of its kind. The animation is
 * registered under a name for each kind on first use and shared by later butterflies.
 */
#include "Classes/characters/ButterflyKind.h"

#include "Classes/common/Sheets.h"
#include "engine/actions/Actions.h"

using namespace engine;

void flutter(Sprite& sprite, ButterflyKind kind) {
    frames::addSheet(sheet::kGameCommon);
    const bool gold = kind == ButterflyKind::Gold;
    const std::string name = gold ? "gold_butterfly" : "normal_butterfly";
    const auto wings = [gold](const char* pose) {
        return std::string(gold ? "butterfly_rare_" : "butterfly_") + pose + ".png";
    };
    // One beat runs through poses 1, 2, 3, 2 for 2 + 1 + 2 + 1 = 6 units of 0.1 each.
    if (!animations::find(name)) {
        animations::add(
            name, Animation::create({{wings("1"), 2}, {wings("2"), 1}, {wings("3"), 2}, {wings("2"), 1}},
                                    0.1f, Animation::End::RestoresFrame));
    }
    sprite.setPicture(wings("1"));
    sprite.runAction(act::repeatForever(act::animate(animations::find(name))));
}
