#include "bench/Report.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::addMemoryBenchmarks();  // First, while the heap holds nothing of the others.
    bench::addStageBenchmarks();
    bench::addDialogBenchmarks();
    bench::addWindowBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    bench::printTable();
}
