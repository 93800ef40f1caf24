#include <filesystem>

#include "bench/Game.h"
#include "bench/Process.h"
#include "bench/Report.h"

namespace bench {
namespace {

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

/// Leaves the game's save, as of now, where the real program finds it under the returned XDG_DATA_HOME.
std::string handOverSave(Game& game) {
    game.host.setTime(std::time(nullptr));
    for (int id = 1; id <= common::kLastCatId; ++id)
        game.data.setLastGiveFoodTime(id, common::Common::getNowTime());
    game.start(1);
    game.host.quit();
    std::filesystem::create_directory_symlink(".", game.host.writableDir() + "/mossbell");
    return game.host.writableDir();
}

double timeToFirstFrame(const std::string& program, const std::string& dataHome) {
    std::optional<Process> process;
    return milliseconds([&] { process.emplace(program, dataHome).awaitFrame(); });
}

void measureLaunch(benchmark::State& state) {
    Game game;
    const std::string dataHome = handOverSave(game);
    std::vector<double> bare;
    const double launch = medianOf(state, [&] {
        bare.push_back(timeToFirstFrame(MOSSBELL_BARE_WINDOW, dataHome));
        return timeToFirstFrame(MOSSBELL_GAME, dataHome);
    });
    report(Row::Launch, launch - (state.counters["bare"] = median(bare)));
}

void measureIdling(benchmark::State& state) {
    constexpr double kLoadingSeconds = 3;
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
    const Process::Activity minimised = process.watch(2);
    if (minimised.framesPerSecond > 0) return excuse(Row::Minimised, "no window manager");
    report(Row::Minimised, minimised.percentOfCore);
}

}  // namespace

void addWindowBenchmarks() {
    if (!hasDisplay()) {
        for (const Row row : {Row::Launch, Row::Minimised, Row::FrameRate, Row::Playing})
            excuse(row, "no display");
        return;
    }
    add("Window/launch", 5, measureLaunch);
    add("Window/idling", 1, measureIdling);
}

}  // namespace bench
