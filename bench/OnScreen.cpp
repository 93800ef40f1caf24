// What the player waits for in the real window: from a real click to the first presented frame that shows the
// result with all its pictures. The frame is held while its pixels are grabbed, and compared with the screen
// once it has settled.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "bench/Game.h"
#include "bench/OnScreen.h"
#include "bench/Report.h"
#include "bench/Screen.h"
#include "bench/Watched.h"
#include "engine/base/Text.h"
#include "engine/render/Decoders.h"

using namespace engine;
using namespace common;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace bench {
namespace {

constexpr int kRuns = 3;
/// What a frame held, and the screen after this long, must share, unless the frame did not show the result.
constexpr double kLikeSettled = 0.9;
constexpr auto kSettling = 700ms;
/// After the play scene first shows, its cats arrive and its sheets load.
constexpr auto kStageSettling = 1500ms;
constexpr double kWalkMilliseconds = 200;
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr std::string_view kRunFolderPrefix = "mossbell-bench-";

/// Each run starts from a copy of the prepared save, so that no run sees what an earlier one left.
class DataHome {
public:
    DataHome(const std::string& prepared) : path_(folderOfThisRun("run")) {
        fs::remove_all(path_);
        fs::copy(prepared, path_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    ~DataHome() { fs::remove_all(path_); }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

/// The game launched on a copy of the save, once its play scene has shown and settled.
struct Launched {
    explicit Launched(const std::string& prepared, int stageNo) : home(prepared), game(home.path()) {
        if (game.ask("await-stage " + std::to_string(stageNo)) != "awaiting" ||
            !game.next().starts_with("shown"))
            throw std::runtime_error("the play scene did not show");
        game.tell("go");
        std::this_thread::sleep_for(kStageSettling);
    }
    DataHome home;
    Watched game;
};

Vec2 locate(Watched& game, const std::string& path) {
    std::istringstream answer(game.ask("locate " + path));
    std::string word;
    Vec2 at;
    if (!(answer >> word >> at.x >> at.y) || word != "at") throw std::runtime_error("not on screen: " + path);
    return at;
}

void point(Watched& game, Vec2 at) {
    screen().point(game.window(), static_cast<int>(at.x), static_cast<int>(at.y));
}

void await(Watched& game, const std::string& awaited) {
    if (game.ask(awaited) != "awaiting") throw std::runtime_error("the watch does not take " + awaited);
}

/// A player's click comes at any moment of a frame, not just after one was shown.
void waitForAnyMomentOfAFrame() {
    static std::mt19937 chance{std::random_device{}()};
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(
        std::uniform_real_distribution<double>(0, kFrameMilliseconds)(chance)));
}

/// Clicks the middle of `target` and times the frame that `awaited` names.
struct Timed {
    double milliseconds = 0;
    int incompleteFrames = 0;
    bool confirmed = false;
};

Timed clickAndTime(Watched& game, const std::string& target, const std::string& awaited) {
    point(game, locate(game, target));
    const Picture before = screen().grab(game.window());
    await(game, awaited);
    waitForAnyMomentOfAFrame();
    const long long clicked = screen().click();
    std::istringstream shown(game.next(10));
    std::string word;
    long long presented = 0;
    Rect area;
    Timed timed;
    shown >> word >> presented >> area.x >> area.y >> area.width >> area.height >> timed.incompleteFrames;
    if (word != "shown") throw std::runtime_error("no frame showed " + awaited);
    const Picture held = screen().grab(game.window());
    game.tell("go");
    std::this_thread::sleep_for(kSettling);
    const Picture settled = screen().grab(game.window());
    timed.milliseconds = static_cast<double>(presented - clicked) / 1e6;
    // The frame must be the settled screen, and something else than what was there before.
    timed.confirmed =
        likeness(held, settled, area) >= kLikeSettled && likeness(before, held, area) < kLikeSettled;
    return timed;
}

/// Runs a case three times; each run gives its own timed click.
void runCase(Row row, const std::string& name, const std::function<Timed()>& run, double beyond = 0) {
    std::vector<double> times;
    int incomplete = 0;
    int unconfirmed = 0;
    for (int count = 0; count < kRuns; ++count) {
        const Timed timed = run();
        times.push_back(timed.milliseconds - beyond);
        incomplete += timed.incompleteFrames;
        unconfirmed += !timed.confirmed;
    }
    std::fprintf(stderr, "%s: %.1f / %.1f / %.1f ms, %d frames incomplete, %d unconfirmed\n", name.c_str(),
                 times[0], times[1], times[2], incomplete, unconfirmed);
    report(row, times, name);
    report(Row::IncompleteFrames, incomplete, name);
    report(Row::UnconfirmedFrames, unconfirmed, name);
}

void measureCloseUps(const std::map<int, std::string>& saves) {
    for (int id = 1; id <= kLastCatId; ++id) {
        const int stageNo = stageOfCat(id);
        runCase(Row::CloseUpOnScreen, "cat " + std::to_string(id), [&] {
            Launched launched(saves.at(stageNo), stageNo);
            if (launched.game.ask("select " + std::to_string(id)) != "selected")
                throw std::runtime_error("cannot select the cat");
            std::this_thread::sleep_for(300ms);
            return clickAndTime(launched.game, "btnZoomIcon", "await ZoomDialog");
        });
    }
}

/// Whether the file holds a whole picture, written since `since`.
bool isWholePictureSince(const std::string& path, fs::file_time_type since) {
    std::error_code error;
    if (fs::last_write_time(path, error) < since || error) return false;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    try {
        Image image;
        decoders::decode(bytes, path, image);
        return !image.pixels.empty();
    } catch (const std::exception&) {
        return false;
    }
}

/// Opens the share panel and taps a service of it in the very next frame, as an impatient player, while the
/// picture may still be on its way to the file: the card that hands the file over must find it whole, and
/// the one just taken. Whether it did.
bool handsOverWhole(Launched& launched) {
    Watched& game = launched.game;
    const auto opened = fs::file_time_type::clock::now();
    point(game, locate(game, "btnShare"));
    await(game, "await ShareDialog/imgDialog");
    screen().click();
    if (!game.next(10).starts_with("shown")) throw std::runtime_error("the share panel did not show");
    // Answered as of the frame held, the first that shows the panel.
    const Vec2 service = locate(game, "ShareDialog/imgDialog/btnLine");
    await(game, "await imgCard");
    point(game, service);
    game.tell("go");
    screen().click();
    if (!game.next(10).starts_with("shown")) throw std::runtime_error("no card handed the picture over");
    const bool whole = isWholePictureSince(launched.home.path() + "/mossbell/screenshot.png", opened);
    game.tell("go");
    return whole;
}

void measureSharing(const std::string& save) {
    int partial = 0;
    runCase(Row::ShareFirstOnScreen, "first", [&] {
        Launched launched(save, 1);
        return clickAndTime(launched.game, "btnShare", "await ShareDialog/imgDialog");
    });
    runCase(Row::ShareLaterOnScreen, "later", [&] {
        Launched launched(save, 1);
        clickAndTime(launched.game, "btnShare", "await ShareDialog/imgDialog");
        clickAndTime(launched.game, "ShareDialog/imgDialog/btnClose", "await-stage 1");
        const Timed timed = clickAndTime(launched.game, "btnShare", "await ShareDialog/imgDialog");
        clickAndTime(launched.game, "ShareDialog/imgDialog/btnClose", "await-stage 1");
        partial += !handsOverWhole(launched);
        return timed;
    });
    for (int count = 0; count < kRuns; ++count) {
        Launched launched(save, 1);
        partial += !handsOverWhole(launched);
    }
    report(Row::IncompleteHandOvers, partial, format("of %d, the first and a later capture", 2 * kRuns));
}

void measureLists(const std::string& save) {
    runCase(Row::ListOnScreen, "MenuDialog", [&] {
        Launched launched(save, 1);
        return clickAndTime(launched.game, "btnMenu", "await MenuDialog");
    });
    for (const auto& [button, dialog] :
         {std::pair{"btnShop", "ShopStageListDialog"}, std::pair{"btnPicBook", "PicBookListDialog"}}) {
        runCase(Row::ListOnScreen, dialog, [&] {
            Launched launched(save, 1);
            clickAndTime(launched.game, "btnMenu", "await MenuDialog");
            return clickAndTime(launched.game, std::string("MenuDialog/") + button,
                                std::string("await ") + dialog);
        });
    }
}

void measureStageSwitches(const std::map<int, std::string>& saves) {
    for (int stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        const int next = stageNo % kStageCount + 1;
        runCase(
            Row::StageOnScreen, format("stage %d to %d", stageNo, next),
            [&] {
                Launched launched(saves.at(stageNo), stageNo);
                return clickAndTime(launched.game, "btnRight", "await-stage " + std::to_string(next));
            },
            kWalkMilliseconds);
    }
}

/// What runs that were killed left in the temporary folder.
void removeLeftoversOfEndedRuns() {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kRunFolderPrefix)) continue;
        const std::size_t from = kRunFolderPrefix.size();
        const std::string pid = name.substr(from, name.find('-', from) - from);
        std::error_code error;
        if (!pid.empty() && !fs::exists("/proc/" + pid)) fs::remove_all(entry.path(), error);
    }
}

}  // namespace

fs::path folderOfThisRun(const std::string& name) {
    return fs::temp_directory_path() /
           (std::string(kRunFolderPrefix) + std::to_string(getpid()) + "-" + name);
}

void addOnScreenBenchmarks(const std::function<std::string(int stageNo)>& prepareSave) {
    /// Made once for all the rows that need them, and removed when the benchmark ends.
    struct Saves {
        std::map<int, std::string> byStage;
        ~Saves() {
            for (const auto& [stageNo, path] : byStage) fs::remove_all(path);
        }
    };
    static Saves saves;
    removeLeftoversOfEndedRuns();
    const auto prepared = [prepareSave] {
        if (saves.byStage.empty()) {
            for (int stageNo = 1; stageNo <= kStageCount; ++stageNo)
                saves.byStage[stageNo] = prepareSave(stageNo);
        }
        return saves.byStage;
    };
    const auto once = [](std::function<void()> measure) {
        return [measure](benchmark::State& state) {
            while (state.KeepRunning()) state.SetIterationTime(milliseconds(measure) / 1000);
        };
    };
    add("OnScreen/close-ups", 1, once([=] { measureCloseUps(prepared()); }));
    add("OnScreen/share", 1, once([=] { measureSharing(prepared().at(1)); }));
    add("OnScreen/lists", 1, once([=] { measureLists(prepared().at(1)); }));
    add("OnScreen/stages", 1, once([=] { measureStageSwitches(prepared()); }));
}

}  // namespace bench
