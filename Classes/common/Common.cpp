/*
 * Loads the room file into one shared instance and answers lookups from it. init() goes through
 * the rooms once and indexes the characters by id and the item categories by room. The static
 * getters call getInstance(), so whichever comes first triggers the load.
 */
#include "Classes/common/Common.h"

#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

constexpr int kRoomCount = 4;
constexpr int kDefaultFoodMax = 5;
const std::string kRoomFile = "infos/Room.plist";

// Outlives the statics, since the engine that a node relies on may be gone before they are.
RefPtr<Common>& instance() {
    static auto* common = new RefPtr<Common>;
    return *common;
}

/// An empty table whose missing keys are blamed on the room file.
ValueMap tableOf(const std::string& what) {
    return ValueMap({}, std::make_shared<std::string>(kRoomFile + '/' + what));
}

ValueMap consecutiveEntries(const ValueMap& numbered, ValueMap table) {
    // Stops at the first gap: with entries 1, 2 and 4, only 1 and 2 are taken.
    for (int number = 1; numbered.contains(number); ++number)
        table.set(std::to_string(number), numbered.at(number));
    return table;
}

}  // namespace

Common* Common::getInstance() {
    // If the load throws, the pointer stays null and the next call tries again.
    if (!instance()) instance() = make<Common>(kRoomFile);
    return instance().get();
}

// The next getInstance() reads the file afresh. References from getRoomInfo() point into the
// instance's tables and must not be kept across this call.
void Common::destroyInstance() { instance() = nullptr; }

void Common::readTablesAhead() {
    readAhead(kRoomFile);
    readAhead(kPackageFile);
}

bool Common::init(const std::string& roomFile) {
    roomMap_ = readValueMap(roomFile);
    charaInfoMap = tableOf("characters");
    itemCategoryMap = tableOf("itemCategories");
    for (int roomNo = 1; roomNo <= kRoomCount; ++roomNo) {
        const RoomInfo& room = roomMap_.at(roomNo).asMap();
        for (const Value& character : room.at("characters").asVector()) {
            charaInfoMap.set(std::to_string(character.asMap().at("id").asInt()), character);
        }
        // Optional, unlike "characters", which every room needs.
        if (const Value* categories = room.find("itemCategories")) {
            const std::string key = std::to_string(roomNo);
            itemCategoryMap.set(key,
                                consecutiveEntries(categories->asMap(), tableOf(key + "/itemCategories")));
        }
    }
    return true;
}

const RoomInfo& Common::getRoomInfo(int roomNo) { return getInstance()->roomMap_.at(roomNo).asMap(); }

CharaId Common::lastCharaId() {
    // The size stands for the highest id, which holds only while the ids run from 1 without gaps.
    return std::max(kLastCharaId, static_cast<int>(getInstance()->charaInfoMap.size()));
}

CharaInfo Common::getCharaInfo(CharaId id) {
    const Value* info = getInstance()->charaInfoMap.find(id);
    // An empty entry has no "id", which is how callers can tell an unknown cat.
    return info ? info->asMap() : ValueMap();
}

int Common::foodMax(const CharaInfo& charaInfo) { return charaInfo.get("foodMax", kDefaultFoodMax).asInt(); }

}  // namespace common
