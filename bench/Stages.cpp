/*
 * Registers the benchmarks of whole stages and of taps, and enters their figures in the table.
 * Each benchmark makes its own `Game`, starts it on a stage and repeats the timed work through
 * `medianOf`. What the engine costs is told apart from filling pixels with `rasteriser`, either by
 * replaying the bare SDL calls or by leaving them out.
 */
#include "Classes/characters/Character.h"
#include "Classes/characters/MainCharaButton.h"
#include "bench/Dialogs.h"
#include "bench/Rasteriser.h"
#include "bench/Report.h"

using namespace engine;
using namespace common;

namespace bench {
namespace {

std::string nameOfStage(int stageNo) { return "stage " + std::to_string(stageNo); }

/// The two take turns on the same frame, so that both meet the same load of the machine.
void measureFrame(benchmark::State& state, int stageNo) {
    Game game;
    game.start(stageNo);
    std::vector<double> bare;
    const double whole = medianOf(state, [&] {
        const double time = milliseconds([&] { game.runFrame(); });
        // `record` draws once, untimed, before `milliseconds` times the replay alone. With medians
        // of 10.3 ms for the whole and 10 ms for the bare calls, the row gets 1.03.
        bare.push_back(milliseconds(rasteriser::record([&] { game.host.draw(); })));
        return time;
    });
    // The assignment inside also puts the bare median among the library's own counters.
    report(Row::Frame, whole / (state.counters["bare"] = median(bare)), nameOfStage(stageNo));
}

void measureFrameWithoutDrawing(benchmark::State& state, int stageNo) {
    Game game;
    game.start(stageNo);
    rasteriser::without([&] {
        const double time = medianOf(state, [&] { return milliseconds([&] { game.runFrame(); }); });
        report(Row::FrameWithoutDrawing, time, nameOfStage(stageNo));
    });
}

/// From the loading screen, when no picture of the stage has been decoded yet.
void measureBuilding(benchmark::State& state, int stageNo) {
    Game game;
    game.start(stageNo);
    const double time = medianOf(state, [&] {
        double building = 0;
        rasteriser::without([&] {
            // Launching anew in each iteration brings the loading screen back; only the walk to
            // the stage is timed.
            game.player.launch();
            game.rest();
            building = milliseconds([&] { game.walkTo(stageNo); });
        });
        return building;
    });
    report(Row::Stage, time, nameOfStage(stageNo));
    // Outside `without`, so this single draw fills the pixels that the timed part left out.
    report(Row::Rasteriser, milliseconds([&] { game.host.draw(); }), nameOfStage(stageNo));
}

/// Times the touch and the frame after it. The count that the tap saves is put back, so nothing unlocks.
void measureTaps(benchmark::State& state, Row row, Game& game, Node& target,
                 const saved::Key<int, int>& count, int id) {
    const Vec2 point = game.player.middleOf(target);
    report(row, medianOf(state, [&] {
               // Set to 0 outside the timing, so that any other value after the tap proves that
               // this very tap counted.
               count.set(id, 0);
               const double time = milliseconds([&] { game.player.tapAt(point); });
               if (count.get(id) == 0) throw std::runtime_error("the tap did not count");
               return time;
           }));
}

void measurePawTap(benchmark::State& state) {
    Game game;
    game.data.setNeedTapCount(kCatsPerStage, 0);
    game.start(1);
    game.scene().butterflyLayer->setVisible(false);
    measureTaps(state, Row::PawTap, game, game.player.find<MainCharaButton>(), saved::kNeedTapCount,
                kCatsPerStage);
}

void measureCatTap(benchmark::State& state) {
    Game game;
    game.start(1);
    // The count is watched under id 1, so this has to open the cat with that id, or the first tap
    // throws.
    closeUpCase(1).open(game);
    measureTaps(state, Row::CatTap, game, game.player.find<Character>(), saved::kCharacterTapCount, 1);
}

}  // namespace

void addStageBenchmarks() {
    for (int stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        const std::string stage = "/" + nameOfStage(stageNo);
        // Takes `stageNo` by value, as the benchmarks run after this loop has ended.
        add("Frame" + stage, 60, [=](auto& state) { measureFrame(state, stageNo); });
        add("FrameWithoutDrawing" + stage, 2000,
            [=](auto& state) { measureFrameWithoutDrawing(state, stageNo); });
        add("Build" + stage, 5, [=](auto& state) { measureBuilding(state, stageNo); });
    }
    add("Tap/paw", 1000, measurePawTap);
    add("Tap/cat", 1000, measureCatTap);
}

}  // namespace bench
