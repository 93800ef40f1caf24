#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Ads/RewardDelegate.h"
#include "Classes/common/GameTypes.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

namespace common {

/// The rules and tools that all screens share, and the base of the scenes' layers. The tables and the
/// lists of sounds are filled only in the one instance that getInstance() returns.
class Common : public engine::Layer, public Ads::RewardDelegate {
public:
    struct StartedSound {
        std::string key;
        int audioId = 0;
    };

    // Room data (Common.cpp)
    /// Reads "infos/Room.plist" on first use; throws DataError when it lacks a required entry.
    static Common* getInstance();
    static void destroyInstance();
    /// Has the room file and the package list, which the launch reads first, read on a worker meanwhile.
    static void readTablesAhead();
    /// Fills the tables of the one instance. A scene's layer starts from the plain `init` and has none.
    bool init(const std::string& roomFile);
    using Layer::init;
    /// Room 1 to 3 is that stage, with its "main" and "subs"; room 4 is none.
    static const RoomInfo& getRoomInfo(int roomNo);
    /// The highest id: kLastCharaId, unless cats have been added.
    static CharaId lastCharaId();
    /// Empty for an unknown id.
    static CharaInfo getCharaInfo(CharaId id);
    /// The days that one feeding lasts.
    static int foodMax(const CharaInfo& charaInfo);
    static bool mapKeyExists(const engine::ValueMap& map, std::string_view key) { return map.contains(key); }

    // Clock and calendar (Calendar.cpp)
    static Time getNowTime();
    static int getNowHour();
    /// Reads "2026-12-20 08:30:00" as local time and adds an hour; now when it cannot be read.
    static Time getTime(const char* text);
    /// The local date `days` days from now, filled into `pattern` as year, month and day.
    static std::string getNowTimeYMD(const char* pattern, int days);
    /// The date as it ends the names of saved keys.
    static std::string dayKey(int days = 0) { return getNowTimeYMD("%d-%d-%d", days); }
    static TimeDivision getTimeDivision();
    static int getWeekday(int year, int month, int day);
    /// The developer panel's weekday, if it has set one.
    static int getTodayWeekday();
    static bool isShopSale() { return getShopSaleStageNo() != 0; }
    /// 0 on a day without a sale.
    static StageNo getShopSaleStageNo();
    static bool isBonusButterfly();
    static bool isBonusTap();

    // Chance, paging and unlocks (Rules.cpp)
    static bool execProbability(int percent);
    /// From 0 up to, but not including, 1.
    static float getRandomDecimalFraction();
    /// One step up or down; past an end it wraps when `loop` and stays otherwise.
    static int getNextNumber(int current, int max, int min, bool up, bool loop);
    // The close-up taps that each part of a picture-book page takes.
    static int getPicBookOpenPersonality();
    static int getPicBookOpenFavorite();
    static int getPicBookOpenDescription();
    // What levels 1 to 3 take in all; 0 for any other level.
    static int getPicBookOpenTotalTapCount(int level);
    static int getPicBookOpenTotalMovieCount(int level);
    /// Whether the app that "infos/AppBonus.plist" lists under this number is installed.
    static bool isAppBonus(int number);
    static int getInstalledCount();
    /// Whether a stage has its horror item placed; isHorror() asks it of the stage shown last.
    static bool isHorrorStage(StageNo stageNo);
    static bool isHorror();

    // Leaving home (LeavingHome.cpp)
    /// Sends hungry cats away, on at most one occasion a day and one for each day that the player stayed
    /// away. Returns their ids, the cat unlocked first in front.
    static std::vector<CharaId> checkLeavingHome();

    // Download packages (Packages.cpp)
    static constexpr char kPackageFile[] = "infos/DownloadFile.plist";
    /// An entry of kPackageFile.
    static DownloadPackage getDownloadPackage(int package);
    /// Whether all files of the package are in the writable directory, each picture whole.
    static bool zipFileDataExists(int package);
    static bool hasAllFilesOf(const DownloadPackage& package);
    /// The package that this cat needs and lacks, if it is unlocked.
    static std::vector<int> checkDownloadFile(CharaId id);
    /// All packages that some unlocked cat lacks.
    static std::vector<int> checkDownloadFile();

    // Pictures and ads (Presentation.cpp)
    /// Moves the node's children, except "layerGray", so that they keep their distance from the top edge.
    static void setNodeHeightPosition(engine::Node& node);
    /// A path that contains `marker` names an installed or downloaded file, any other a sprite frame.
    /// Null when there is no such frame; a missing file gives an empty picture.
    static engine::RefPtr<engine::Sprite> createSpriteLocalOrPlist(const std::string& path,
                                                                   std::string_view marker,
                                                                   engine::Vec2 anchor,
                                                                   engine::Vec2 position);
    /// A path that contains `marker` names an installed file, any other a sprite frame.
    static void setChangeSprite(engine::Sprite& sprite, const std::string& path,
                                std::string_view marker = kFileMarker);
    /// Tops the holder up to three drifting clouds; `pattern` names their frames 1 to 3.
    static void addCloud(engine::Node& parent, std::string_view pattern);
    static void loadAd();

    // Screenshots, sharing and the store (Screenshots.cpp)
    static std::string screenShotPath();
    /// Captures the next frame and crops it, telling the screens by the screenshot notifications.
    static void saveScreenShots();
    /// Cuts the status layer off the saved capture.
    static void screenShotTrimming();
    /// Captures the next frame and shares it as it is, to the saved target.
    static void saveScreenShot(float);
    /// Fills the game's link and an empty text into the pattern.
    static std::string getShareText(std::string_view pattern);
    static void shareCompleteCallback();
    /// Opens the game's page in the store.
    static void reviewJump();

    // Rewarded videos (Videos.cpp)
    /// A cool-down that is still running is not prolonged.
    static void startShopVideoCoolDown();
    /// Doubles the paw taps for kTapDoubleSeconds from now.
    static void startTapDouble();
    /// When the doubling of paw taps ends. One saved further ahead than a doubling lasts was left by a clock
    /// that has since been put back: it is saved again as ending a doubling's length from now.
    static Time getTapDoubleEnd();
    static bool isTapDouble() { return getNowTime() < getTapDoubleEnd(); }
    static void unityAdsCallBack();
    void prepareSuccess(const char* appId) override;
    void startPlaying(const char* appId, const char* networkKey) override;
    void finishedPlaying(const char* appId) override;
    void failedPlaying(const char* appId) override;
    void adClose(const char* appId) override;

    // Numbers (NumberFormat.cpp)
    /// "1,234,567". Negative numbers are not grouped.
    static std::string numberFormat(std::int64_t value, const std::string& suffix = "");
    /// "1,234.5"
    static std::string numberFormatDouble(long double value, const std::string& suffix = "");
    /// "123.4万"
    static std::string numberFormatMeisu(std::int64_t value, const std::string& suffix = "");

    static constexpr int kTapDoubleSeconds = 60;
    static constexpr char kOtherAppsFile[] = "infos/AppBonus.plist";
    static constexpr char kFileMarker[] = "res/";
    static constexpr char kShareTemplate[] = "#不用联网，看看我家的喵吧。\n游戏详情请看这边⇒%s%s\n#Mossbell";

    /// Every character's entry, by id.
    engine::ValueMap charaInfoMap;
    /// By room number, that room's item categories from "1" on.
    engine::ValueMap itemCategoryMap;

    // Kept for Sounds.
    int bgmAudioId = 0;
    std::vector<StartedSound> seAudioList;
    std::vector<StartedSound> voiceAudioList;
    bool voicesHeld = false;

private:
    engine::ValueMap roomMap_;
};

}  // namespace common
