// Saving and opening a full drawing (79,900 slots in use), against a plain write and read of
// the same bytes measured in the same run. The counter "x_plain" is the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/binio.h"
#include "files/files.h"
#include "fixture.h"
#include "support/fixture.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

// A drawing of lines, circles, arcs, points and texts filling slots 1 .. 79,899.
void FillDrawing(Vary& v) { bench::FillGrid(v, kEntityReserveLimit, EntStateCode::On); }

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("vantrel-bench-") + name)).string();
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void PlainWrite(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void BM_SaveDrawing(benchmark::State& state) {
    test::Program p;
    p.surface.record = false;
    Vary& v = *p.v;
    FillDrawing(v);
    const std::string path = TempPath("save.vx9");
    const std::string plain = TempPath("plain.bin");
    v.cdlOne.DialogTitle = "Save Drawing";
    v.cdlOne.FileName = path;
    v.cdlOne.FileTitle = "save.vx9";
    SaveDrawing(v);
    const std::vector<std::uint8_t> bytes = *ReadWholeFile(path);
    double saveTime = 0, plainTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(SaveDrawing(v));
        auto t1 = Clock::now();
        PlainWrite(plain, bytes);
        auto t2 = Clock::now();
        saveTime += Seconds(t0, t1);
        plainTime += Seconds(t1, t2);
    }
    state.counters["x_plain"] = plainTime > 0 ? saveTime / plainTime : 0;
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    std::remove(path.c_str());
    std::remove(plain.c_str());
}
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond);

void BM_OpenDrawing(benchmark::State& state) {
    const std::string path = TempPath("open.vx9");
    {
        test::Program p;
        p.surface.record = false;
        FillDrawing(*p.v);
        p.v->cdlOne.DialogTitle = "Save Drawing";
        p.v->cdlOne.FileName = path;
        SaveDrawing(*p.v);
    }
    test::Program p;
    p.surface.record = false;
    Vary& v = *p.v;
    v.cdlOne.DialogTitle = "Open Drawing";
    v.cdlOne.FileName = path;
    double openTime = 0, plainTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(OpenDrawing(v));
        auto t1 = Clock::now();
        auto bytes = ReadWholeFile(path);
        benchmark::DoNotOptimize(bytes);
        auto t2 = Clock::now();
        openTime += Seconds(t0, t1);
        plainTime += Seconds(t1, t2);
    }
    if (v.EntityCount != kEntityReserveLimit) state.SkipWithError("the drawing did not open whole");
    state.counters["x_plain"] = plainTime > 0 ? openTime / plainTime : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
