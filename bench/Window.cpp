#include <SDL.h>

#include <filesystem>
#include <limits>
#include <map>

#include "bench/Game.h"
#include "bench/OnScreen.h"
#include "bench/Process.h"
#include "bench/Report.h"
#include "bench/Screen.h"

namespace bench {
namespace {

constexpr double kLoadingSeconds = 3;
/// Long enough for a frame's cost to take in what the cats happen to do, which varies from launch to launch.
constexpr double kCostSeconds = 6;

/// Leaves the game's save, as of now, where the real program finds it under the returned XDG_DATA_HOME.
std::string handOverSave(Game& game, int stageNo = 1) {
    game.host.setTime(std::time(nullptr));
    for (int id = 1; id <= common::kLastCatId; ++id)
        game.data.setLastGiveFoodTime(id, common::Common::getNowTime());
    game.start(stageNo);
    // No bonus game comes up while the benchmark clicks.
    game.data.setLastBonusTime();
    game.host.quit();
    std::filesystem::create_directory_symlink(".", game.host.writableDir() + "/mossbell");
    return game.host.writableDir();
}

double timeToFirstFrame(const std::string& program, const std::string& dataHome,
                        const std::vector<std::string>& environment = {}) {
    std::optional<Process> process;
    return milliseconds([&] { process.emplace(program, dataHome, environment).awaitFrame(); });
}

void measureLaunch(benchmark::State& state) {
    Game game;
    const std::string dataHome = handOverSave(game);
    std::vector<double> bare;
    std::vector<double> bareGl;
    std::vector<double> beyond;
    medianOf(state, [&] {
        bare.push_back(timeToFirstFrame(MOSSBELL_BARE_WINDOW, dataHome));
        // Beside it, for comparison, the one through GL that the game used to open everywhere.
        bareGl.push_back(timeToFirstFrame(MOSSBELL_BARE_WINDOW, dataHome, {"SDL_RENDER_DRIVER=opengl"}));
        const double launch = timeToFirstFrame(MOSSBELL_GAME, dataHome);
        beyond.push_back(launch - bare.back());
        return launch;
    });
    state.counters["bare"] = median(bare);
    state.counters["bare GL"] = median(bareGl);
    report(Row::Launch, beyond, "");
}

void measureIdling(benchmark::State& state) {
    Game game;
    Process process(MOSSBELL_GAME, handOverSave(game));
    process.awaitFrame();
    process.watch(kLoadingSeconds);
    Process::Activity playing{};
    medianOf(state, [&] {
        playing = process.watch(2);
        return 1000 / playing.framesPerSecond;
    });
    report(Row::FrameRate, playing.framesPerSecond);
    report(Row::Playing, playing.percentOfCore);

    process.minimise();
    process.watch(1);
    if (!screen().isIconic(screen().windowOf(process.pid()))) {
        excuse(Row::MinimisedFrames, "the window manager did not iconify the window");
        return excuse(Row::Minimised, "not iconified");
    }
    const Process::Activity minimised = process.watch(2);
    report(Row::MinimisedFrames, minimised.framesPerSecond);
    report(Row::Minimised, minimised.percentOfCore);
}

/// A way to draw the window: by its name, the environment that makes the game draw so.
using Renderers = std::map<std::string, std::vector<std::string>>;

/// The renderers that SDL offers on this machine, each as SDL shows it by default, which for the software
/// renderer is through a texture of another one; and beside them the software renderer shown directly.
Renderers peerRenderers() {
    Renderers peers;
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(index, &info) == 0)
            peers[info.name] = {std::string("SDL_RENDER_DRIVER=") + info.name};
    }
    peers["software, shown directly"] = {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};
    return peers;
}

/// The processor's milliseconds a frame on a full stage, once it has loaded. By the frame, since a renderer
/// that cannot keep up draws fewer.
double costOfFrame(const std::string& dataHome, const std::vector<std::string>& environment) {
    Process process(MOSSBELL_GAME, dataHome, environment);
    process.awaitFrame();
    process.watch(kLoadingSeconds);
    const Process::Activity playing = process.watch(kCostSeconds);
    return playing.percentOfCore * 10 / playing.framesPerSecond;
}

/// The game's own choice of renderer against each peer. They take turns, so that all meet the same load of
/// the machine; each round gives the game's cost against the cheapest of that round.
void measureRenderers(benchmark::State& state) {
    Game game;
    const std::string dataHome = handOverSave(game);
    const Renderers peers = peerRenderers();
    std::map<std::string, std::vector<double>> costs;
    std::vector<double> ratios;
    medianOf(state, [&] {
        return milliseconds([&] {
            const double own = costs["own"].emplace_back(costOfFrame(dataHome, {}));
            double cheapest = std::numeric_limits<double>::infinity();
            for (const auto& [name, environment] : peers)
                cheapest = std::min(cheapest, costs[name].emplace_back(costOfFrame(dataHome, environment)));
            ratios.push_back(own / cheapest);
        });
    });
    std::string cheapest;
    for (const auto& [name, samples] : costs) {
        state.counters[name] = median(samples);
        if (name != "own" && (cheapest.empty() || median(samples) < median(costs[cheapest]))) cheapest = name;
    }
    report(Row::RendererCost, ratios, "cheapest: " + cheapest);
}

/// Ten minutes by the game's clock of a player who does anything at all, in the window. That clock runs four
/// times as fast as the wall's, and a frame's step grows with it, up to the longest that the main loop takes:
/// frames at under 40 a second each step less than their share of the faster time, and the play goes on
/// until the game has had its ten minutes.
void measurePlaying(benchmark::State& state) {
    constexpr double kSpeed = 4;
    constexpr double kGameSeconds = 600;
    constexpr double kWatchedSeconds = 15;
    constexpr double kLongestSeconds = 3 * kGameSeconds / kSpeed;
    Game game;
    // With no programs to be found, the links that it follows open nothing.
    Process process(MOSSBELL_GAME, handOverSave(game), {"FAKETIME=+0 x4", "PATH=/nonexistent"},
                    {MOSSBELL_FASTER_CLOCK, MOSSBELL_RANDOM_FINGERS});
    process.awaitFrame();
    double gameSeconds = 0;
    double wallSeconds = 0;
    double frames = 0;
    medianOf(state, [&] {
        while (gameSeconds < kGameSeconds && wallSeconds < kLongestSeconds) {
            // The last slice is what the rest would take at full speed.
            const double watched = std::min(kWatchedSeconds, (kGameSeconds - gameSeconds) / kSpeed);
            const Process::Activity played = process.watch(watched);
            gameSeconds += std::min(kSpeed, played.framesPerSecond / 10) * watched;
            frames += played.framesPerSecond * watched;
            wallSeconds += watched;
        }
        return wallSeconds * 1000;
    });
    state.counters["frames/s"] = frames / wallSeconds;
    state.counters["game minutes"] = gameSeconds / 60;
    if (gameSeconds < kGameSeconds) return excuse(Row::PlayedMemory, "the game drew too few frames");
    report(Row::PlayedMemory, process.residentMegabytes());
}

/// Every download package installed, as the game installs them, and the save left on that stage.
std::string prepareSave(int stageNo) {
    const auto kept = folderOfThisRun("stage-" + std::to_string(stageNo));
    std::filesystem::remove_all(kept);
    Game game;
    game.installPackages(common::Common::checkDownloadFile());
    std::filesystem::copy(
        handOverSave(game, stageNo), kept,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    return kept.string();
}

}  // namespace

void addWindowBenchmarks() {
    screen();  // Opens the display, with a window manager, before any window is opened on it.
    addOnScreenBenchmarks(prepareSave);
    add("Window/launch", 5, measureLaunch);
    add("Window/idling", 1, measureIdling);
    add("Window/renderers", 3, measureRenderers);
    if (*MOSSBELL_FASTER_CLOCK) {
        add("Window/playing", 1, measurePlaying);
    } else {
        excuse(Row::PlayedMemory, "no libfaketime to run the clock faster");
    }
}

}  // namespace bench
