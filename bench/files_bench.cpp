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
#include "support/fixture.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

// A drawing of lines, circles, arcs and texts filling slots 1 .. 79,899.
void FillDrawing(Vary& v) {
    auto& e = v.ent;
    for (int s = 1; s < kEntityReserveLimit; ++s) {
        const float x = static_cast<float>(s % 500) * 12, y = static_cast<float>(s / 500) * 12;
        e.ClearSlot(s, "", "", "??????");
        e.EntX1[s] = x;
        e.EntY1[s] = y;
        e.EntX2[s] = x + 48;
        e.EntY2[s] = y + 24;
        e.EntColor[s] = 0xFFFF00;
        e.EntLayer[s] = static_cast<std::int16_t>(s % 16);
        e.EntState[s] = EntStateCode::On;
        switch (s % 10) {
            case 0:
                e.EntType[s] = kText;
                e.EntText[s] = "Room " + std::to_string(s);
                e.EntFont[s] = "Garamond";
                e.EntTag[s] = "Regular";
                e.EntD1[s] = 30;
                break;
            case 1: e.EntType[s] = kCircle; e.EntS3[s] = 20; break;
            case 2:
                e.EntType[s] = kArc;
                e.EntS3[s] = 20;
                e.EntX3[s] = x + 10;
                e.EntY3[s] = y;
                e.EntX4[s] = x;
                e.EntY4[s] = y + 10;
                break;
            default: e.EntType[s] = kLine; break;
        }
    }
    v.EntityCount = kEntityReserveLimit;
}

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
