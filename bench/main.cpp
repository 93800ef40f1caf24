#include <fstream>

#include "bench/Report.h"

namespace {

/// The machine's load averages, as the system gives them, and the processes that run now.
std::string loadOfMachine() {
    std::ifstream file("/proc/loadavg");
    std::string load;
    std::getline(file, load);
    return load;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string loadBefore = loadOfMachine();
    bench::addMemoryBenchmarks();  // First, while the heap holds nothing of the others.
    bench::addStageBenchmarks();
    bench::addDialogBenchmarks();
    bench::addWindowBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    bench::printTable();
    std::printf("The machine's load (/proc/loadavg) before: %s, after: %s\n", loadBefore.c_str(),
                loadOfMachine().c_str());
}
