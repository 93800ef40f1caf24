#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// The rows of the closing table, in its order.
enum class Row {
    CloseUpOnScreen,
    ShareFirstOnScreen,
    ShareLaterOnScreen,
    ListOnScreen,
    StageOnScreen,
    Launch,
    IncompleteFrames,
    UnconfirmedFrames,
    IncompleteHandOvers,
    Frame,
    FrameWithoutDrawing,
    PawTap,
    CatTap,
    FirstOpening,
    FirstCloseUp,
    LaterOpening,
    Stage,
    Memory,
    MemoryGrowth,
    Minimised,
    MinimisedFrames,
    Rasteriser,
    FreshMemory,
    PeakMemory,
    FrameRate,
    Playing,
    RendererCost,
    PlayedMemory,
};

/// Enters a figure in the row's unit. Of several, the table shows the worst and names its case.
void report(Row row, double figure, const std::string& caseName = "");
/// Enters a case by the figures of its runs, whose median counts; the table shows the worst case's runs.
void report(Row row, const std::vector<double>& runs, const std::string& caseName);
/// Says why a row has no figure.
void excuse(Row row, const std::string& reason);
void printTable();

/// How long `work` takes by the wall clock.
double milliseconds(const std::function<void()>& work);
double median(std::vector<double> samples);
/// Runs the iterations of a benchmark, each of which gives its own time in milliseconds; the median.
double medianOf(benchmark::State& state, const std::function<double()>& iteration);

/// Registers a benchmark that runs a fixed number of iterations through `medianOf`.
void add(const std::string& name, int iterations, std::function<void(benchmark::State&)> run);

void addMemoryBenchmarks();
void addStageBenchmarks();
void addDialogBenchmarks();
void addWindowBenchmarks();

}  // namespace bench
