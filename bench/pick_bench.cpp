// Picking, the snaps and window selection over a full drawing (79,899 entities). Each
// benchmark reports `frame_share`: its time as a share of one 60 Hz frame. The searches also
// report `x_distance_pass`: their time over the baseline's, a plain distance pass over the
// same table (each shown slot's distance from the click to its first point, the smallest
// kept), the bare scan a peer would write; the two alternate in every iteration, each timed
// by the processor time of the benchmark's thread, which other programs on a busy machine
// leave alone.
#include <benchmark/benchmark.h>


#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "core/kinds.h"
#include "core/numeric.h"
#include "fixture.h"
#include "pick/pick.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A full drawing: lines, circles, arcs, points, ellipses and texts spread over 10,000 x 8,000
// units, viewed through a 1,000 x 800 window.
std::unique_ptr<test::Program> FullDrawing() {
    auto p = std::make_unique<test::Program>();
    p->surface.record = false;
    p->surface.SetWorldWindow({0, 0, 1000, 800});
    Vary& v = *p->v;
    auto& e = v.ent;
    for (int i = 1; i < kEntityReserveLimit; ++i) {
        const float x = static_cast<float>((i * 37) % 10000);
        const float y = static_cast<float>((i * 53) % 8000);
        e.EntState[i] = EntStateCode::On;
        e.EntTag[i] = "??????";
        e.EntX1[i] = x;
        e.EntY1[i] = y;
        switch (i % 6) {
            case 0: e.EntType[i] = kLine; e.EntX2[i] = x + 40; e.EntY2[i] = y + 25; break;
            case 1: e.EntType[i] = kCircle; e.EntS3[i] = 15; break;
            case 2:
                e.EntType[i] = kArc; e.EntS3[i] = 20; e.EntD1[i] = 0.5; e.EntD2[i] = 2.5;
                e.EntX2[i] = x + 20 * std::cos(0.5f); e.EntY2[i] = y - 20 * std::sin(0.5f);
                e.EntX3[i] = x + 20 * std::cos(2.5f); e.EntY3[i] = y - 20 * std::sin(2.5f);
                break;
            case 3: e.EntType[i] = kPoint; break;
            case 4: e.EntType[i] = kEllipse; e.EntX2[i] = x + 30; e.EntY2[i] = y; e.EntX3[i] = 0.5f; break;
            default:
                e.EntType[i] = kText; e.EntX2[i] = 12; e.EntText[i] = "label"; e.EntFont[i] = "Garamond";
                e.EntX4[i] = x; e.EntY4[i] = y;
                break;
        }
    }
    v.EntityCount = kEntityReserveLimit;
    v.frm.Command8.Caption = "Ortho/Off";
    return p;
}

// Runs `body` once per iteration and reports its mean time as a share of a frame. `setup`
// runs before each body, untimed.
template <class Body, class Setup>
void Measure(benchmark::State& state, Body body, Setup setup) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["frame_share"] = total / static_cast<double>(state.iterations()) / kFrameSeconds;
}

template <class Body>
void Measure(benchmark::State& state, Body body) {
    Measure(state, body, [] {});
}

// The clicks: in the middle of the view, and far outside the drawing.
constexpr PointF kMiddle{500.5f, 400.5f};
constexpr PointF kOutside{-5000, -5000};

// The baseline: the smallest distance from the click to the first point of every shown slot.
float DistancePass(const Vary& v, PointF c) {
    float best = 1e30f;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntState[i] != EntStateCode::On) continue;
        const float dx = v.ent.EntX1[i] - c.x, dy = v.ent.EntY1[i] - c.y;
        best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
    return best;
}

// The processor time of the calling thread, in seconds.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// As Measure, with the baseline's distance pass from the same click run before each body, and
// the ratio of the two times reported; both by the thread's processor time.
template <class Body>
void MeasureAgainstDistancePass(benchmark::State& state, const Vary& v, PointF click, Body body) {
    double total = 0, baseline = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        benchmark::DoNotOptimize(DistancePass(v, click));
        const double t1 = ThreadSeconds();
        body();
        const double t2 = ThreadSeconds();
        baseline += t1 - t0;
        total += t2 - t1;
    }
    state.counters["frame_share"] = total / static_cast<double>(state.iterations()) / kFrameSeconds;
    state.counters["x_distance_pass"] = baseline > 0 ? total / baseline : 0;
}

void BM_BaselineDistancePass(benchmark::State& state) {
    auto p = FullDrawing();
    Vary& v = *p->v;
    Measure(state, [&] { benchmark::DoNotOptimize(DistancePass(v, kMiddle)); });
}
BENCHMARK(BM_BaselineDistancePass);

// A click of Object Select that finds nothing (far outside the drawing): the search alone.
// One that finds an object (in the middle of the view, where the entities within the
// tolerance of one screen inch, 96 units, are measured): the search, the selection's toggle
// and the repaint of the whole drawing that shows it, as the user's click makes them. And the
// same click's search alone, made in Radial Dimension, which takes the picked entity as it is
// and repaints nothing; it measures the same kinds.
void BM_PickObject(benchmark::State& state, PointF click, const char* function) {
    auto p = FullDrawing();
    Vary& v = *p->v;
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = function;
    MeasureAgainstDistancePass(state, v, click, [&] {
        v.CurStep = 1;
        v.ClickX = click.x;
        v.ClickY = click.y;
        PickObject(v);
        benchmark::DoNotOptimize(v.PickedEntity);
    });
    const bool shouldFind = click.x == kMiddle.x;
    if (shouldFind != (v.PickedEntity != -1)) state.SkipWithError("the click did not find what it should");
}
BENCHMARK_CAPTURE(BM_PickObject, miss, kOutside, "Object Select");
BENCHMARK_CAPTURE(BM_PickObject, hit, kMiddle, "Object Select");
BENCHMARK_CAPTURE(BM_PickObject, hit_search, kMiddle, "Radial Dimension");

// The shared nearest-entity search alone, over every drawn kind, far from everything and
// near the middle of the view.
void BM_NearestEntity(benchmark::State& state) {
    auto p = FullDrawing();
    Vary& v = *p->v;
    const PointF c = state.range(0) ? kMiddle : kOutside;
    MeasureAgainstDistancePass(state, v, c, [&] {
        const kinds::Found f = kinds::NearestEntity(v.ent, v.EntityCount, c, 96, state.range(1) ? kinds::Of(kPoint) : kinds::kDrawnKinds, {});
        benchmark::DoNotOptimize(f.slot);
    });
}
BENCHMARK(BM_NearestEntity)->Args({0, 0})->Args({1, 0})->Args({0, 1});

// Each snap on the second click of a line, near the middle of the view.
template <void (*Snap)(Vary&)>
void BM_Snap(benchmark::State& state) {
    auto p = FullDrawing();
    Vary& v = *p->v;
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "Line";
    MeasureAgainstDistancePass(state, v, kMiddle, [&] {
        v.CurStep = 2;
        v.LastX = 100; v.LastY = 100;
        v.CurX = v.ClickX = kMiddle.x;
        v.CurY = v.ClickY = kMiddle.y;
        Snap(v);
        benchmark::DoNotOptimize(v.CurX);
    });
}
BENCHMARK(BM_Snap<SnapToPoint>)->Name("BM_SnapToPoint");
BENCHMARK(BM_Snap<SnapToObject>)->Name("BM_SnapToObject");
BENCHMARK(BM_Snap<SnapIntersection>)->Name("BM_SnapIntersection");
BENCHMARK(BM_Snap<SnapPercent>)->Name("BM_SnapPercent");
BENCHMARK(BM_Snap<SnapPerpendicular>)->Name("BM_SnapPerpendicular");
BENCHMARK(BM_Snap<SnapTangent>)->Name("BM_SnapTangent");
BENCHMARK(BM_Snap<SnapMidpoint>)->Name("BM_SnapMidpoint");

// A window that takes a tenth of the drawing, then the whole-hatch pass and the repaint.
void BM_WindowSelect(benchmark::State& state) {
    auto p = FullDrawing();
    Vary& v = *p->v;
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "Window Select";
    Measure(
        state,
        [&] {
            v.WindowX1 = 0; v.WindowY1 = 0; v.WindowX2 = 1000; v.WindowY2 = 8000;
            WindowClick(v);
            benchmark::DoNotOptimize(v.SelectedCount);
        },
        [&] {  // every entity unselected again before each window
            for (int i = 1; i < v.EntityCount; ++i) v.ent.EntState[i] = EntStateCode::On;
        });
}
BENCHMARK(BM_WindowSelect);

// Object Select on the real drawing surface over a drawing of texts seen whole (one screen
// inch is then about 960 units, so many baselines must be measured with their fonts).
void BM_PickObjectTextsOnQtSurface(benchmark::State& state) {
    bench::OffscreenApp();
    qt::QtSurface surface(1000, 800);
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    surface.SetWorldWindow({0, 0, 10000, 8000});
    auto& e = v->ent;
    for (int i = 1; i < kEntityReserveLimit; ++i) {
        e.EntState[i] = EntStateCode::On;
        e.EntType[i] = kText;
        e.EntX1[i] = static_cast<float>((i * 37) % 10000);
        e.EntY1[i] = static_cast<float>((i * 53) % 8000);
        e.EntX2[i] = 12;
        e.EntText[i] = "label";
        e.EntFont[i] = "Garamond";
        e.EntTag[i] = "Regular";
    }
    v->EntityCount = kEntityReserveLimit;
    v->CurFunction = v->ReturnFunction = v->LastReturnFunction = "Radial Dimension";  // no repaint
    Measure(state, [&] {
        v->ClickX = 5000.5f;
        v->ClickY = 4000.5f;
        PickObject(*v);
        benchmark::DoNotOptimize(v->PickedEntity);
    });
}
BENCHMARK(BM_PickObjectTextsOnQtSurface);

}  // namespace
}  // namespace vantrel
