/*
 * Pairs a stage's image entries with the layout's sprites by slot name and gives those sprites
 * their pictures, either for all entries or just for those that depend on the time of day.
 */
#include "Classes/scenes/stage/Interior.h"

#include <algorithm>

#include "Classes/common/Common.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace common;

Interior::Interior(Node& sky, StageNo stageNo, std::span<const Slot> slots, const ValueVector& entries)
    : stageNo_(stageNo), images_(entries.begin(), entries.end()) {
    // The names are kept as views, so the text behind `slots` has to outlive this object.
    for (const Slot& slot : slots) slots_.emplace_back(slot.name, &sky.child<Sprite>(slot.node));
}

void Interior::dress() const {
    const TimeDivision division = Common::getTimeDivision();
    for (const StageImage& image : images_) show(image, division);
}

void Interior::followTime(TimeDivision division) const {
    for (const StageImage& image : images_) {
        if (image.followsTime()) show(image, division);
    }
}

Sprite* Interior::getTargetSprite(std::string_view name) const {
    if (stageNo_ == 3 && name == "table") log("テーブル変更したい");
    const auto slot = std::ranges::find(slots_, name, &std::pair<std::string_view, Sprite*>::first);
    return slot == slots_.end() ? nullptr : slot->second;
}

void Interior::show(const StageImage& image, TimeDivision division) const {
    Sprite* slot = getTargetSprite(image.name());
    // An entry for a slot that the stage lacks is logged and skipped; the remaining ones still get
    // their pictures.
    if (!slot) return log("没有目标・・・・%s", image.name().c_str());
    for (const std::string& path : image.paths(StageImage::View::Stage, stageNo_, division))
        Common::setChangeSprite(*slot, path);
}
