// Place Hatch on a 100 by 100 square with a fine pattern (a cell of 1 by 1 holding a
// horizontal and a diagonal line: about 20,000 pieces), timed together with the repaint of
// the result on the Qt drawing surface in the same run. `fill_over_repaint` is the fill's
// time as a share of that repaint; the fill should stay well under it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/repaint.h"
#include "core/view.h"
#include "fixture.h"
#include "hatch/hatch.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

void SquareBoundary(Vary& v, float size) {
    const float pts[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (int s = 0; s < 4; ++s) {
        v.BoundaryX1[s] = pts[s][0];
        v.BoundaryY1[s] = pts[s][1];
        v.BoundaryX2[s] = pts[(s + 1) % 4][0];
        v.BoundaryY2[s] = pts[(s + 1) % 4][1];
    }
    v.BoundaryCount = 3;
}

void BM_PlaceHatchFineSquare(benchmark::State& state) {
    bench::OffscreenApp();
    qt::QtSurface surface(1600, 1000);
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    surface.SetWorldWindow(WorldWindow{-10, -10, 160, 100});
    SetViewFromWorld(*v);
    HatchElement e;
    e.CellWidth = e.CellHeight = 1;
    e.Name = "Fine";
    e.Type = 1;
    e.X1 = 0, e.Y1 = 0.5f, e.X2 = 1, e.Y2 = 0.5f;
    AppendHatchRow(*v, e);
    e.X1 = 0, e.Y1 = 0, e.X2 = 1, e.Y2 = 1;
    AppendHatchRow(*v, e);
    v->CurHatch = "Fine";
    double fill = 0, repaint = 0;
    int pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v->EntityCount = 1;
        v->UndoCount = 1;
        v->FreeEntitySlots = 79000;
        SquareBoundary(*v, 100);
        v->PieceCount = 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!ChooseHatchCells(*v)) state.SkipWithError("the grid was refused");
        FillHatchCells(*v);
        const auto t1 = std::chrono::steady_clock::now();
        RedrawAll(*v);
        const auto t2 = std::chrono::steady_clock::now();
        fill += std::chrono::duration<double>(t1 - t0).count();
        repaint += std::chrono::duration<double>(t2 - t1).count();
        pieces = v->EntityCount - 1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pieces"] = pieces;
    state.counters["fill_ms"] = fill / n * 1e3;
    state.counters["repaint_ms"] = repaint / n * 1e3;
    state.counters["fill_over_repaint"] = fill / repaint;
}
BENCHMARK(BM_PlaceHatchFineSquare)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace vantrel
