/*
 * Turns an image entry of the room data into the paths to show. The entry's type decides the way:
 * a fixed path, one or several chosen by the time of day, or a pattern filled with the number of
 * the placed item. That number comes from DataManager, is checked against the stage's item
 * categories in Common, and may then be replaced according to the view.
 */
#include "Classes/common/StageImage.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace common {
namespace {

/// The items of a category by number; null when the stage has no such category.
const ValueMap* itemsOf(StageNo stageNo, std::string_view key) {
    // The result points into Common's map, so it must not be kept beyond a change of that map.
    const Value* categories = Common::getInstance()->itemCategoryMap.find(stageNo);
    if (!categories) return nullptr;
    for (const auto& [number, category] : categories->asMap()) {
        if (category.asMap().at("key").asString() == key) return &category.asMap().at("items").asMap();
    }
    return nullptr;
}

// An item with "pathNo" 12 gives 12, while an unknown item, or one without that field, keeps its
// own number.
int pathNumber(StageNo stageNo, const std::string& category, int itemNo) {
    const ValueMap* items = itemsOf(stageNo, category);
    if (!items) return itemNo;
    if (stageNo == 2) log("name:%s, itemNo:%d", category.c_str(), itemNo);
    const InteriorItem item = items->get(std::to_string(itemNo), InteriorItem()).asMap();
    return item.get("pathNo", itemNo).asInt();
}

}  // namespace

const char* timeKey(TimeDivision division) {
    if (division == TimeDivision::Day) return "daytime";
    return division == TimeDivision::Evening ? "evening" : "night";
}

int placedItem(StageNo stageNo, std::string_view category) {
    const int itemNo = DataManager::getInstance()->getInteriorItemSettingNo(stageNo, category);
    const ValueMap* items = itemsOf(stageNo, category);
    // With no such category there is nothing to check against, and the saved number is returned as
    // it is.
    return !items || items->contains(itemNo) ? itemNo : kDefaultItem;
}

// The other members are read from entry_, which must therefore stay declared first. The shape of
// "imgPath" depends on the type: a string, or for the timed types a map from timeKey() to a string
// or a list.
StageImage::StageImage(const Value& entry)
    : entry_(entry.asMap()),
      name_(entry_.at("name").asString()),
      type_(entry_.at("type").asString()),
      imgPath_(entry_.at("imgPath")) {}

std::vector<std::string> StageImage::paths(View view, StageNo stageNo, TimeDivision division) const {
    if (type_ == "normal" || (isHorrorFigure() && view == View::SubStage)) return {imgPath_.asString()};
    if (isCollection()) return {itemPath(view, stageNo)};
    if (type_ == "time") return {imgPath_.asMap().at(timeKey(division)).asString()};

    std::vector<std::string> list;
    if (type_ == "timeMulti") {
        for (const Value& path : imgPath_.asMap().at(timeKey(division)).asVector()) {
            list.push_back(path.asString());
            if (view != View::SubStage) log("パス:%s", list.back().c_str());
        }
    }
    return list;
}

std::string StageImage::itemPath(View view, StageNo stageNo) const {
    const int itemNo = placedItem(stageNo, name_);
    const std::string pattern = imgPath_.asString();
    if (view == View::SubStage) return fillFormat(pattern, substitute(itemNo));
    if (view == View::CloseUp) {
        const Value* exceptions = entry_.find("explicitlyImgPath");
        const Value* path = exceptions ? exceptions->asMap().find(itemNo) : nullptr;
        return path ? path->asString() : fillFormat(pattern, itemNo);
    }
    // The saved number, before a number that names no item was turned into the default.
    log("設置: key:%s 選択no:%d", name_.c_str(),
        DataManager::getInstance()->getInteriorItemSettingNo(stageNo, name_));
    // The replacement comes first, and its result is the item whose "pathNo" counts. If "values"
    // turns 3 into 5 and item 5 has "pathNo" 8, the pattern is filled with 8.
    const std::string path = fillFormat(pattern, pathNumber(stageNo, name_, substitute(itemNo)));
    log("変更パス:%s", path.c_str());
    return path;
}

int StageImage::substitute(int itemNo) const {
    const Value* values = entry_.find("values");
    const Value* other = values ? values->asMap().find(itemNo) : nullptr;
    return other ? other->asInt() : itemNo;
}

}  // namespace common
