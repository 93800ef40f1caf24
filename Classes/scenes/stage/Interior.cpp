#include "Classes/scenes/stage/Interior.h"

#include <algorithm>

#include "Classes/common/Common.h"
#include "Classes/common/StageImage.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace common;

void Interior::dress(const ValueVector& entries) const {
    const TimeDivision division = Common::getTimeDivision();
    for (const Value& entry : entries) {
        const StageImage image(entry);
        Sprite* slot = getTargetSprite(image.name());
        if (!slot) {
            log("没有目标・・・・%s", image.name().c_str());
            continue;
        }
        for (const std::string& path : image.paths(StageImage::View::Stage, stageNo_, division))
            Common::setChangeSprite(*slot, path);
    }
}

Sprite* Interior::getTargetSprite(std::string_view name) const {
    if (stageNo_ == 3 && name == "table") log("テーブル変更したい");
    const auto slot = std::ranges::find(slots_, name, &Slot::name);
    return slot == slots_.end() ? nullptr : &sky_.child<Sprite>(slot->node);
}
