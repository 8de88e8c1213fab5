// Update Dimensions over 10,000 selected dimensions (linear, radial, angular and leaders in
// turn) on the real Qt drawing surface, against the repaint of the same drawing, which the
// command ends with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "core/numeric.h"
#include "core/view.h"
#include "dims/dims.h"
#include "fixture.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

constexpr int kDimensions = 10000;

// 10,000 dimensions spread over a 16,000 by 10,000 view, each kind in turn.
void FillDimensions(Vary& v) {
    v.surface->SetWorldWindow({0, 0, 16000, 10000});
    SetViewFromWorld(v);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(200, 15800), y(200, 9800), len(50, 600);
    std::uniform_real_distribution<double> angle(0, kTwoPi);
    auto& e = v.ent;
    for (int i = 0; i < kDimensions; ++i) {
        const int s = v.EntityCount++;
        const float cx = x(rng), cy = y(rng), l = len(rng);
        e.EntState[s] = EntStateCode::Sel;
        e.EntLayer[s] = 1;
        e.EntColor[s] = 0xFFFF00;
        e.EntS1[s] = 1;
        e.EntS2[s] = 48;
        e.EntD2[s] = 48;
        e.EntFont[s] = "Garamond";
        e.EntTag[s] = "Regular";
        e.EntType[s] = static_cast<std::int16_t>(kOrthoDim + i % 4);
        switch (e.EntType[s]) {
            case kOrthoDim:
                e.EntX1[s] = cx;     e.EntY1[s] = cy;
                e.EntX2[s] = cx + l; e.EntY2[s] = cy;
                e.EntX3[s] = cx + l; e.EntY3[s] = cy - 100;
                e.EntX4[s] = cx;     e.EntY4[s] = cy - 100;
                e.EntX5[s] = cx + l / 3; e.EntY5[s] = cy - 180;
                e.EntText[s] = "3'-4 1/2\"";
                break;
            case kRadialDim:
            case kLeader:
                e.EntX1[s] = cx;          e.EntY1[s] = cy;
                e.EntX2[s] = cx + l;      e.EntY2[s] = cy - l;
                e.EntX3[s] = cx + l + 48; e.EntY3[s] = cy - l;
                e.EntX4[s] = cx + 10;     e.EntY4[s] = cy;
                e.EntX5[s] = cx + l + 58; e.EntY5[s] = cy - l - 30;
                e.EntText[s] = "1'-2\" R";
                break;
            default: {
                const double a = angle(rng);
                e.EntX1[s] = cx; e.EntY1[s] = cy;
                e.EntX2[s] = cx + l; e.EntY2[s] = cy;
                e.EntX3[s] = static_cast<float>(cx + l * std::cos(a));
                e.EntY3[s] = static_cast<float>(cy - l * std::sin(a));
                e.EntS3[s] = l / 2;
                e.EntStyle[s] = 1;
                e.EntText[s] = "45.000\xC2\xB0";
                break;
            }
        }
    }
}

// Puts the drawing back as it was before the update: the copies gone, the originals selected.
void Restore(Vary& v, int count, int undoCount, int group) {
    for (int s = count; s < v.EntityCount; ++s) v.ent.EntState[s] = EntStateCode::Empty;
    for (int s = 1; s < count; ++s) v.ent.EntState[s] = EntStateCode::Sel;
    v.EntityCount = count;
    v.UndoCount = undoCount;
    v.NextUndoGroup = group;
    v.UndoPoint = group;
}

// The repaint of the drawing alone, for its time on its own.
void BM_RedrawOfTheDimensions(benchmark::State& state) {
    bench::OffscreenApp();
    qt::QtSurface surface(1600, 1000);
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    FillDimensions(*v);
    for (int s = 1; s < v->EntityCount; ++s) v->ent.EntState[s] = EntStateCode::On;
    for (auto _ : state) RedrawAll(*v);
    state.counters["dimensions"] = kDimensions;
}
BENCHMARK(BM_RedrawOfTheDimensions)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "x_redraw" is the update's time over that of a repaint of the same drawing (the repaint
// the command ends with, the least it can cost), the two alternating in each iteration: a
// yardstick of the command's own work, not a peer's way of doing it.
void BM_UpdateDimensions(benchmark::State& state) {
    bench::OffscreenApp();
    qt::QtSurface surface(1600, 1000);
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    FillDimensions(*v);
    v->ArrowStyle = 2;
    v->ArrowSize = 36;
    const int count = v->EntityCount, undoCount = v->UndoCount, group = v->NextUndoGroup;
    double seconds = 0, redrawSeconds = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        RedrawAll(*v);
        redrawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        MenuClick(*v, "dim8c");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++n;
        state.PauseTiming();
        if (v->EntityCount != count + kDimensions) state.SkipWithError("not every dimension was rebuilt");
        Restore(*v, count, undoCount, group);
        state.ResumeTiming();
    }
    state.counters["dimensions"] = kDimensions;
    if (redrawSeconds > 0) state.counters["x_redraw"] = seconds / redrawSeconds;
}
BENCHMARK(BM_UpdateDimensions)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace vantrel
