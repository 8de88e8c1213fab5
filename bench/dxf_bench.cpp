// Save DXF of a full selection (79,900 selected entities: lines, circles, arcs, points and
// texts), against dxflib's writer (Debian libdxflib-dev) writing the same entities to a file
// of its own in the same run. The counter "x_dxflib" is the ratio; below 1 is faster.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <dl_dxf.h>

#include "core/numeric.h"
#include "dxf/dxfwrite.h"
#include "files/files.h"
#include "fixture.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

std::string TempPath(const char* name) { return test::ProcessScratch().In(name); }

// Slots 1 .. 79,900, all selected, on 16 layers.
constexpr int kSelected = 79900;
void FillSelection(Vary& v) { bench::FillGrid(v, kSelected + 1, EntStateCode::Sel); }

// The same entities through dxflib, in DXF units, as Release 12.
void WriteWithDxflib(const Vary& v, const std::string& path) {
    DL_Dxf dxf;
    DL_WriterA* dw = dxf.out(path.c_str(), DL_Codes::AC1009);
    if (!dw) return;
    dxf.writeHeader(*dw);
    dw->sectionEnd();
    dw->sectionEntities();
    const auto& e = v.ent;
    static const char* kTypes[] = {"CONTINUOUS", "DASHED", "DOT", "CENTER", "BORDER"};
    for (int s = 1; s < v.EntityCount; ++s) {
        const DL_Attributes attr(v.LayerName[e.EntLayer[s]], 3, 0, kTypes[e.EntStyle[s] % 5], 1.0);
        const double x1 = e.EntX1[s] / 12.0, y1 = e.EntY1[s] / -12.0;
        switch (e.EntType[s]) {
            case kLine:
                dxf.writeLine(*dw, DL_LineData(x1, y1, 0, e.EntX2[s] / 12.0, e.EntY2[s] / -12.0, 0), attr);
                break;
            case kPoint: dxf.writeLine(*dw, DL_LineData(x1, y1, 0, x1, y1, 0), attr); break;
            case kCircle: dxf.writeCircle(*dw, DL_CircleData(x1, y1, 0, e.EntS3[s] / 12.0), attr); break;
            case kArc:
                dxf.writeArc(*dw, DL_ArcData(x1, y1, 0, e.EntS3[s] / 12.0, e.EntD1[s] * kDegPerRad,
                                             e.EntD2[s] * kDegPerRad),
                             attr);
                break;
            case kText:
                dxf.writeText(*dw,
                              DL_TextData(x1, y1 - 5.2, 0, x1, y1 - 5.2, 0, e.EntX2[s] / 12.0, 1.0, 0,
                                          0, 0, e.EntText[s], e.EntFont[s], e.EntD1[s]),
                              attr);
                break;
            default: break;
        }
    }
    dw->sectionEnd();
    dw->dxfEOF();
    dw->close();
    delete dw;
}

void PlainWrite(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The whole command's writing: extents, group names, every section, and the file replaced
// safely (written beside, flushed to the disk, renamed).
void BM_SaveDxf(benchmark::State& state) {
    test::Program p;
    p.surface.record = false;
    Vary& v = *p.v;
    ResetLayers(v);
    FillSelection(v);
    const std::string ours = TempPath("save.dxf"), theirs = TempPath("dxflib.dxf");
    double oursTime = 0, theirTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(SaveDxf(v, ours));
        auto t1 = Clock::now();
        WriteWithDxflib(v, theirs);
        auto t2 = Clock::now();
        oursTime += Seconds(t0, t1);
        theirTime += Seconds(t1, t2);
    }
    state.counters["x_dxflib"] = theirTime > 0 ? oursTime / theirTime : 0;
    state.counters["ms"] = 1000 * oursTime / static_cast<double>(state.iterations());
    state.counters["ms_dxflib"] = 1000 * theirTime / static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(ours)) / 1e6;
    state.counters["MB_dxflib"] = static_cast<double>(std::filesystem::file_size(theirs)) / 1e6;
    std::remove(ours.c_str());
    std::remove(theirs.c_str());
}
BENCHMARK(BM_SaveDxf)->Unit(benchmark::kMillisecond);

// The same without the flush to the disk: the text made and written plainly.
void BM_DxfExportText(benchmark::State& state) {
    test::Program p;
    p.surface.record = false;
    Vary& v = *p.v;
    ResetLayers(v);
    FillSelection(v);
    const std::string ours = TempPath("text.dxf"), theirs = TempPath("dxflib2.dxf");
    double oursTime = 0, theirTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        PlainWrite(ours, DxfExportText(v));
        auto t1 = Clock::now();
        WriteWithDxflib(v, theirs);
        auto t2 = Clock::now();
        oursTime += Seconds(t0, t1);
        theirTime += Seconds(t1, t2);
    }
    state.counters["x_dxflib"] = theirTime > 0 ? oursTime / theirTime : 0;
    state.counters["ms"] = 1000 * oursTime / static_cast<double>(state.iterations());
    state.counters["ms_dxflib"] = 1000 * theirTime / static_cast<double>(state.iterations());
    std::remove(ours.c_str());
    std::remove(theirs.c_str());
}
BENCHMARK(BM_DxfExportText)->Unit(benchmark::kMillisecond);

}  // namespace
