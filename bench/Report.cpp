/*
 * Collects the benchmarks' figures and prints them as one table against their targets. The
 * `report` overloads and `excuse` fill two maps by row, which `printTable` reads through
 * `measured`, so it has to run after the benchmarks. `add` registers a benchmark with manual
 * timing, and `medianOf`, called inside it, supplies those times and returns their median, ready
 * for `report`.
 */
#include "bench/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "engine/base/Text.h"

using engine::format;

namespace bench {
namespace {

// Below zero, because 0 is a real target: no frame may have pictures missing.
constexpr double kNoTarget = -1;

struct Heading {
    Row row;
    const char* what;
    const char* unit;
    int decimals;
    double target;
};

// Targets are upper limits, and a figure equal to one still meets it. `decimals` rounds only what
// is printed: 1.052 against 1.05 shows as 1.05 and is still marked MISSED. `printTable` walks this
// array, so a new `Row` needs an entry here to appear.
constexpr Heading kHeadings[] = {
    {Row::CloseUpOnScreen, "a close-up's first opening, every cat", "ms", 1, 40},
    {Row::ShareFirstOnScreen, "the share panel, the first time", "ms", 1, 100},
    {Row::ShareLaterOnScreen, "the share panel, after that", "ms", 1, 50},
    {Row::ListOnScreen, "the menu, shop and picture-book lists", "ms", 1, 33},
    {Row::StageOnScreen, "a stage switch, beyond its walk of 200 ms", "ms", 1, 33},
    {Row::Launch, "launch to first frame, beyond a bare window", "ms", 0, 60},
    {Row::IncompleteFrames, "frames that showed it with pictures missing", "frames", 0, 0},
    {Row::UnconfirmedFrames, "timed frames unlike the screen settled after", "frames", 0, 0},
    {Row::IncompleteHandOvers, "share buttons handing over a partial file", "times", 0, 0},
    {Row::Frame, "a frame of a full stage, against bare SDL", "x", 2, 1.05},
    {Row::FrameWithoutDrawing, "the same frame without drawing", "ms", 3, 0.1},
    {Row::PawTap, "a tap on a paw, saved", "ms", 3, 0.5},
    {Row::CatTap, "a tap on a cat, saved", "ms", 3, 0.5},
    {Row::FirstOpening, "* opening a dialog, the first time", "ms", 1, kNoTarget},
    {Row::FirstCloseUp, "* opening a close-up, the first time", "ms", 1, kNoTarget},
    {Row::LaterOpening, "* opening a dialog, after that", "ms", 1, kNoTarget},
    {Row::Stage, "* building a stage with its ten cats", "ms", 1, kNoTarget},
    {Row::Memory, "memory after every screen", "MB", 0, 150},
    {Row::MemoryGrowth, "its growth in 100 more rounds", "%", 1, 5},
    {Row::Minimised, "the window, minimised", "% of a core", 2, 1},
    {Row::MinimisedFrames, "its frames once iconified", "frames/s", 1, 0},
    {Row::Rasteriser, "* filling such a frame's pixels in software", "ms", 1, kNoTarget},
    {Row::FreshMemory, "* first use of 10 MB of memory on this machine", "ms", 1, kNoTarget},
    {Row::PeakMemory, "memory at its highest in all those rounds", "MB", 0, 200},
    {Row::FrameRate, "the window on a full stage", "frames/s", 1, kNoTarget},
    {Row::Playing, "its cost", "% of a core", 0, kNoTarget},
    {Row::RendererCost, "a frame's cost against the cheapest renderer", "x", 2, 1.1},
    {Row::PlayedMemory, "memory in the window after 10 minutes of play", "MB", 0, 180},
};

struct Case {
    std::string name;
    std::vector<double> runs;
};

/// By row: the figures with their cases, worst first.
std::map<Row, std::multimap<double, Case, std::greater<>>> figures;
std::map<Row, std::string> excuses;

/// The worst figure. After a miss also the next one, which tells an exception from a rule.
std::string measured(const Heading& heading) {
    // An excuse hides any figures that the row has as well.
    if (excuses.contains(heading.row)) return excuses.at(heading.row);
    const auto& all = figures[heading.row];
    if (all.empty()) return "not run";
    const auto misses = [&](auto entry) {
        return heading.target != kNoTarget && entry->first > heading.target;
    };
    const auto describe = [&](auto entry) {
        const auto& [figure, each] = *entry;
        std::string runs;
        // The range appears only for several runs. Runs of 30, 42 and 35 ms against a target of 40
        // give "35.0 ms [30.0 / 35.0 / 42.0]" and no miss, as the median is what counts.
        if (each.runs.size() > 1) {
            const auto [least, most] = std::ranges::minmax(each.runs);
            runs = format(" [%.*f / %.*f / %.*f]", heading.decimals, least, heading.decimals, figure,
                          heading.decimals, most);
        }
        return format("%.*f %s", heading.decimals, figure, heading.unit) + runs +
               (each.name.empty() ? "" : " (" + each.name + ")") + (misses(entry) ? " MISSED" : "");
    };
    const bool showsNext = misses(all.begin()) && all.size() > 1;
    return describe(all.begin()) + (showsNext ? "; next " + describe(std::next(all.begin())) : "");
}

}  // namespace

void report(Row row, double figure, const std::string& caseName) {
    figures[row].emplace(figure, Case{caseName, {figure}});
}

void report(Row row, const std::vector<double>& runs, const std::string& caseName) {
    // With no runs `median` throws, so no case is entered.
    figures[row].emplace(median(runs), Case{caseName, runs});
}

void excuse(Row row, const std::string& reason) { excuses[row] = reason; }

void printTable() {
    const auto printLine = [](const char* what, const std::string& target, const std::string& measured) {
        std::printf("%-45s %-15s %s\n", what, target.c_str(), measured.c_str());
    };
    std::puts("");
    printLine("what", "target", "measured (the worst case)");
    for (const Heading& heading : kHeadings) {
        printLine(heading.what,
                  heading.target == kNoTarget ? "-" : format("%g %s", heading.target, heading.unit),
                  measured(heading));
    }
    std::puts(
        "[min / median / max] of the worst case's runs. * A part of such a wait, on the tests' headless "
        "host:");
    std::puts(
        "  the main thread up to the first frame, with the decoding and uploading of pictures but without");
    std::puts("  filling pixels, or the filling alone.");
}

double milliseconds(const std::function<void()>& work) {
    // The steady clock does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    // `samples` is a copy, so the caller's order stays. Of an even number the upper middle one
    // counts, so 1, 2, 3 and 4 give 3; of none, `at` throws.
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double medianOf(benchmark::State& state, const std::function<double()>& iteration) {
    // The library wants seconds, so each time is divided by 1000 for it but stays in milliseconds
    // in `samples`. What `iteration` does outside its own timing counts for neither.
    std::vector<double> samples;
    while (state.KeepRunning()) state.SetIterationTime(samples.emplace_back(iteration()) / 1000);
    return median(samples);
}

// `UseManualTime` makes the library take the times that `medianOf` sets, instead of timing the
// loop with its preparations. The fixed count keeps it from choosing a number of iterations
// itself.
void add(const std::string& name, int iterations, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
