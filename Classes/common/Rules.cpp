/*
 * Answers questions about the game's rules from chance, the save, the list of other apps and what
 * is installed, without changing the save. The picture book totals are added up from the single
 * steps, so the debug setting that shortens each step shortens the totals as well.
 */
#include "Classes/Ext/Installed.h"
#include "Classes/common/Common.h"
#include "Classes/common/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/Chance.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

constexpr int kOtherApps = 3;

int picBookTaps(int normally) {
    constexpr int kWhileDebugging = 50;
    return saved::kDebugZoomShinmitsuTap.get() ? kWhileDebugging : normally;
}

}  // namespace

bool Common::execProbability(int percent) {
    const int draw = randomBelow(100) + 1;
    log("確率 %d が %d より小さかったらtrue", draw, percent);
    // The draw runs from 1 to 100, so 0 percent never succeeds and 100 always does.
    return draw <= percent;
}

float Common::getRandomDecimalFraction() {
    constexpr int kSteps = 1 << 23;  // as many as a float tells apart between 1 and 2
    // Both numbers are exact as floats, so the result stays below 1; the largest is 1 - 1/8388608.
    return static_cast<float>(randomBelow(kSteps)) / kSteps;
}

int Common::getNextNumber(int current, int max, int min, bool up, bool loop) {
    // Widened to 64 bits so that a step from the largest or smallest int can't overflow. With min
    // 1 and max 5, a step up from 5 gives 1 when looping and 5 otherwise.
    const std::int64_t next = std::int64_t{current} + (up ? 1 : -1);
    if (next > max) return loop ? min : max;
    if (next < min) return loop ? max : min;
    return static_cast<int>(next);
}

int Common::getPicBookOpenPersonality() { return picBookTaps(100); }
int Common::getPicBookOpenFavorite() { return picBookTaps(300); }
int Common::getPicBookOpenDescription() { return picBookTaps(500); }

int Common::getPicBookOpenTotalTapCount(int level) {
    if (level < 1 || level > kPicBookLevels) return 0;
    // Each level includes those below it: 100, 400 and 900 taps, or 50, 100 and 150 while
    // debugging.
    return getPicBookOpenPersonality() + (level >= 2 ? getPicBookOpenFavorite() : 0) +
           (level >= 3 ? getPicBookOpenDescription() : 0);
}

int Common::getPicBookOpenTotalMovieCount(int level) {
    constexpr int kVideos[kPicBookLevels] = {1, 4, 9};
    // The range check comes first because level - 1 is the index.
    return level < 1 || level > kPicBookLevels ? 0 : kVideos[level - 1];
}

bool Common::isAppBonus(int number) {
    const ValueMap apps = readValueMap(kOtherAppsFile);
    const Value* app = apps.find(number);
    // A number that is not in the list gives no bonus.
    return app && Ext::Installed::isInstalled(app->asMap().at("android_package_name").asString());
}

int Common::getInstalledCount() {
    int count = 0;
    for (int number = 1; number <= kOtherApps; ++number) {
        const bool installed = isAppBonus(number);
        log("Common::getInstalledCount app %d installed:%d", number, installed);
        count += installed;
    }
    return count;
}

bool Common::isHorrorStage(StageNo stageNo) {
    constexpr int kHorrorWall = 12;
    constexpr int kHorrorHouse = 11;
    // Stages 1 and 2 are judged by their wall, stage 3 by its house; other stages are never horror
    // stages.
    if (stageNo == 1 || stageNo == 2)
        return saved::kInteriorItemSettingNo.get(stageNo, "wall") == kHorrorWall;
    return stageNo == 3 && saved::kInteriorItemSettingNo.get(stageNo, "house") == kHorrorHouse;
}

bool Common::isHorror() { return isHorrorStage(saved::kMainStageType.get()); }

}  // namespace common
