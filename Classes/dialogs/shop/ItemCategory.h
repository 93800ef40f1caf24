#pragma once

#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"

/// A kind of interior item that fills one slot of a stage, as "infos/Room.plist" lists it. Its items count
/// from 1.
class ItemCategory {
public:
    /// A stage's categories count from 1.
    static int countOf(StageNo stageNo);
    static ItemCategory of(StageNo stageNo, int categoryNo);

    ItemCategory(engine::ValueMap info = {}) : info_(std::move(info)) {}

    std::string key() const { return info_.at("key").asString(); }
    std::string name() const { return info_.at("name").asString(); }
    int itemCount() const { return static_cast<int>(info_.at("items").asMap().size()); }
    const InteriorItem& item(int itemNo) const { return info_.at("items").asMap().at(itemNo).asMap(); }
    std::string itemName(int itemNo) const { return item(itemNo).at("name").asString(); }

    /// The frame that the item names, or else the one that the category's pattern gives for `iconNo`.
    std::string icon(int itemNo, int iconNo) const;
    std::string icon(int itemNo) const { return icon(itemNo, itemNo); }

private:
    engine::ValueMap info_;
};
