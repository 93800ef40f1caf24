// Each action of the player runs in a process of its own, which is killed at every write that the action
// makes to the save: the save must then read wholly as before the action or wholly as after it. Each action
// is also done on a full disk, on which the player is told once and after which nothing is lost.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/characters/Character.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "tests/game/SaveFaults.h"
#include "tests/game/shop/ShopTest.h"
#include "tests/support/Spawned.h"

using namespace engine;
using namespace common;
namespace fs = std::filesystem;

namespace {

constexpr char kReportVariable[] = "MOSSBELL_ACTION_REPORT";
constexpr char kKillVariable[] = "MOSSBELL_KILL_AT_WRITE";
constexpr char kFullVariable[] = "MOSSBELL_DISK_FULL";

std::string readFile(const fs::path& path) { return files::read(path.string()); }
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

/// The actions, each run by the driver below in a process of its own. Every one arranges its save and its
/// screen, and then hands the input that finishes the action to `finishWith`.
class Action : public ShopTest {
protected:
    /// Gives the input, then lets a second of frames pass. Records the save before and after, and the number
    /// of writes; every other state that the save passes through is a fault.
    void finishWith(const std::function<void()>& input) {
        const fs::path report = std::getenv(kReportVariable);
        const std::string save = files::writablePath() + "save.db";
        writeFile(report / "save", save);
        const std::string before = saveFaults::dump(save);
        writeFile(report / "before", before);

        const bool full = std::getenv(kFullVariable);
        saveFaults::failWrites(full);
        saveFaults::resetWrites();
        saveFaults::killAtWrite(std::atoi(std::getenv(kKillVariable)));
        std::vector<std::string> states{before};
        const auto note = [&] {
            if (std::string now = saveFaults::dump(save); now != states.back())
                states.push_back(std::move(now));
        };
        input();
        note();
        for (int frame = 0; frame < support::kFramesPerSecond; ++frame) {
            host.stepFrames(1);
            note();
        }
        saveFaults::killAtWrite(0);
        writeFile(report / "writes", std::to_string(saveFaults::writes()));
        if (full) return makeRoom(report / "after");
        EXPECT_EQ(states.size(), 2u) << "the action left the save unchanged, or changed it more than once";
        writeFile(report / "after", states.back());
    }
    /// The disk was full during the action: the player has been told, and is not told again of the next
    /// change that can't be written. Then there is room, and going to the background writes it all.
    void makeRoom(const fs::path& after) {
        const auto notices = [&] {
            return std::ranges::count_if(player.all<CommonDialog>(),
                                         [](auto* box) { return box->key() == message::kSaveFailed; });
        };
        EXPECT_EQ(notices(), 1);
        StoreInput::handle([] { Store::instance().setInt("more", 1); });
        host.stepFrames(2);
        EXPECT_EQ(notices(), 1);
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be written")));

        saveFaults::failWrites(false);
        host.application().enterBackground();
        writeFile(after, saveFaults::dump(files::writablePath() + "save.db"));
    }
    void finishWithTap(Node& node) {
        const Vec2 place = player.middleOf(node);
        finishWith([&] { player.press(place); });
    }
    void finishWithTap(std::string_view path) { finishWithTap(player.find(path)); }

    void playWithCat(CharaId id) {
        unlockCat(id);
        startWithoutButterflies(stageOfCat(id));
    }
    void openCloseUp(CharaId id) {
        data.setSubLayerNo(1, Common::getCharaInfo(id).at("subLayerNo").asInt());
        scene().subLayer->setSubLayer();
        player.poke(*player.find("characters").children().front());
        player.tap("btnZoomIcon");
    }
};

TEST_F(Action, DISABLED_BuyingForMoney) {
    data.setMoney(kCheapPrice);
    startGame();
    openShop(1, 1);
    askFor(kCheapItem);
    finishWithTap("btnYes");
}

TEST_F(Action, DISABLED_BuyingForPoints) {
    data.setPoint(kGoldPrice);
    startGame();
    openShop(1, 1);
    askFor(kGoldItem);
    finishWithTap("btnYes");
}

TEST_F(Action, DISABLED_FindingACat) {
    data.setNeedTapCount(2, Common::getCharaInfo(2).at("needTap").asInt() - 1);
    startWithoutButterflies();
    finishWithTap(*player.findPaw(2));
}

TEST_F(Action, DISABLED_BringingACatHome) {
    playWithCat(1);
    host.skipTime(6 * 24h);
    data.setDebugWeek(kSunday);  // when a tap counts once
    startWithoutButterflies();
    player.dismissDialogs();
    for (int tap = 1; tap < 50; ++tap) player.tap(*player.findPaw(1));
    ASSERT_TRUE(player.findPaw(1));
    finishWithTap(*player.findPaw(1));
}

TEST_F(Action, DISABLED_Feeding) {
    playWithCat(1);
    host.skipTime(30h);
    data.setLastBonusTime();
    openCloseUp(1);
    finishWithTap("btnFood");
}

TEST_F(Action, DISABLED_CompletingALevelOfCloseness) {
    unlockCat(2);
    data.setCharacterTapCount(1, 99);
    playWithCat(1);
    openCloseUp(1);
    finishWithTap(*player.all<Character>().front());
}

TEST_F(Action, DISABLED_WinningABonusGame) {
    startWithoutButterflies();
    host.fixChance(1);  // the quiz, on sleep, to which B is the answer
    host.skipTime(120s);
    player.waitUntil([&] { return player.sees("BonusDialog"); }, 2s);
    player.wait(1s);
    finishWithTap("btnB");
}

TEST_F(Action, DISABLED_WatchingAVideo) {
    startGame();
    StoreInput::handle(Ext::movieStartPlaying);
    finishWith([] { StoreInput::handle(Ext::movieFinishedPlaying); });
}

TEST_F(Action, DISABLED_PlacingAnItem) {
    data.setInteriorItem(1, "kotatsu", 3, true);
    startGame();
    openMakeover(1);
    pick(3);
    finishWithTap("btnSetting");
}

struct Outcome {
    int status;
    std::string save, before, after;
    int writes = 0;
};

/// Runs the action in a new process of this program, with those settings. Unless it is 0, the process is
/// killed at that write.
Outcome runAction(const std::string& name, int killAt, spawned::Settings settings = {}) {
    const fs::path report = fs::temp_directory_path() / ("mossbell-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(report);
    fs::create_directories(report);
    settings.emplace_back(kReportVariable, report.string());
    settings.emplace_back(kKillVariable, std::to_string(killAt));
    const pid_t child = spawned::spawnTest("Action.DISABLED_" + name, settings, spawned::Output::Hidden);
    Outcome run{};
    waitpid(child, &run.status, 0);
    run.save = readFile(report / "save");
    run.before = readFile(report / "before");
    if (fs::exists(report / "writes")) run.writes = std::stoi(readFile(report / "writes"));
    if (fs::exists(report / "after")) run.after = readFile(report / "after");
    fs::remove_all(report);
    return run;
}

bool finished(const Outcome& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

/// The lines of one dump that the other lacks.
std::string linesMissing(const std::string& from, const std::string& in) {
    std::istringstream lines(from);
    std::string missing;
    for (std::string line; std::getline(lines, line);) {
        if (in.find(line + "\n") == std::string::npos) missing += line + "\n";
    }
    return missing;
}

class KilledAction : public testing::TestWithParam<const char*> {};

TEST_P(KilledAction, LeavesTheSaveWhollyBeforeOrAfter) {
    const Outcome whole = runAction(GetParam(), 0);
    ASSERT_TRUE(finished(whole)) << "the action itself fails";
    ASSERT_GT(whole.writes, 0);
    fs::remove_all(fs::path(whole.save).parent_path());
    for (int write = 1; write <= whole.writes; ++write) {
        const Outcome killed = runAction(GetParam(), write);
        ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << write;
        const std::string kept = saveFaults::dump(killed.save);
        EXPECT_TRUE(kept == killed.before || kept == whole.after)
            << "killed at write " << write << " of " << whole.writes << ", the save lacks\n"
            << linesMissing(whole.after, kept) << "of what the action does, and holds\n"
            << linesMissing(kept, whole.after) << "instead";
        fs::remove_all(fs::path(killed.save).parent_path());
    }
}

TEST_P(KilledAction, OnAFullDiskTellsThePlayerOnceAndKeepsEverythingForWhenThereIsRoom) {
    const Outcome whole = runAction(GetParam(), 0);
    const Outcome full = runAction(GetParam(), 0, {{kFullVariable, "1"}});
    ASSERT_TRUE(finished(whole) && finished(full));
    EXPECT_GT(full.writes, 0) << "the action did not even try to save";
    // Going to the background notes the time, which the action may have noted too.
    std::istringstream lines(linesMissing(whole.after, whole.before));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("last_playing_game=")) {
            EXPECT_THAT(full.after, testing::HasSubstr(line + "\n"));
        }
    }
    for (const Outcome& run : {whole, full}) fs::remove_all(fs::path(run.save).parent_path());
}

INSTANTIATE_TEST_SUITE_P(Each, KilledAction,
                         testing::Values("BuyingForMoney", "BuyingForPoints", "FindingACat",
                                         "BringingACatHome", "Feeding", "CompletingALevelOfCloseness",
                                         "WinningABonusGame", "WatchingAVideo", "PlacingAnItem"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
