// The one entry point of spider_bench; every bench/*.cpp only registers its benchmarks.
#include <benchmark/benchmark.h>

#include "shell/Wiring.h"

int main(int argc, char** argv) {
    // The game as it starts: every hook the libraries leave open is filled.
    Wiring::Install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
