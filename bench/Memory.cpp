#include <sys/mman.h>

#include <cstring>
#include <fstream>

#include "Classes/scenes/DownloadScene.h"
#include "bench/Dialogs.h"
#include "bench/Rasteriser.h"
#include "bench/Report.h"

using namespace engine;
using namespace common;

namespace bench {
namespace {

/// A figure of the whole process, so with the libraries and the benchmark itself.
double megabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

double megabytesAtRest(Game& game) {
    game.rest();
    return megabytesOf("VmRSS:");
}

void visit(Game& game, const DialogCase& dialog) {
    dialog.open(game);
    game.closeDialogs();
}

/// The download screen, each stage with the close-ups of that many of its cats, and every other dialog.
void visitEveryScreen(Game& game, int firstCat, int catCount) {
    Director::instance().replaceScene(DownloadScene::createScene({}));
    game.runFrame();
    for (int stageNo = kStageCount; stageNo >= 1; --stageNo) {
        game.walkTo(stageNo);
        for (int index = firstCat; index < firstCat + catCount; ++index)
            visit(game, closeUpCase(firstCatOfStage(stageNo) + index % kCatsPerStage));
    }
    for (const DialogCase& dialog : dialogCases()) visit(game, dialog);
}

/// The first round shows all the cats; in the later ones they take turns, and no pixels are filled.
void measureMemory(benchmark::State& state) {
    Game game;
    game.installPackages(Common::checkDownloadFile());
    game.start(1);
    visitEveryScreen(game, 0, kCatsPerStage);
    const double first = state.counters["first"] = megabytesAtRest(game);
    report(Row::Memory, first);

    int round = 0;
    rasteriser::without(
        [&] { medianOf(state, [&] { return milliseconds([&] { visitEveryScreen(game, round++, 1); }); }); });
    const double last = state.counters["last"] = megabytesAtRest(game);
    report(Row::MemoryGrowth, (last / first - 1) * 100);
    report(Row::PeakMemory, megabytesOf("VmHWM:"));
}

/// A first opening takes up to 30 MB and a stage about 40. In a virtual machine that can be most of their
/// time.
void measureFreshMemory(benchmark::State& state) {
    constexpr std::size_t kBytes = 10'000'000;
    report(Row::FreshMemory, medianOf(state, [] {
               void* memory =
                   mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
               if (memory == MAP_FAILED) throw std::bad_alloc();
               const double time = milliseconds([&] { std::memset(memory, 1, kBytes); });
               munmap(memory, kBytes);
               return time;
           }));
}

}  // namespace

void addMemoryBenchmarks() {
    add("Memory/rounds", 100, measureMemory);
    add("Memory/fresh", 9, measureFreshMemory);
}

}  // namespace bench
