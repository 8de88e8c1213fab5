// The benchmarks' main: the wiring hands the services their hooks, as the program's main
// does, then Google Benchmark runs the benchmarks.
#include <benchmark/benchmark.h>

#include "wiring/hooks.h"

int main(int argc, char** argv) {
    vantrel::InstallHooks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
