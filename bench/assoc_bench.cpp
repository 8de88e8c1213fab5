// The drag preview of Place Associate for a definition of 2,000 members (lines, circles, arcs,
// texts and linear dimensions in turn) on the Qt drawing surface, one mouse move per
// iteration. `frame_share` is the time of one move as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "assoc/assoc.h"
#include "core/view.h"
#include "fixture.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

void AddMembers(Vary& v, int count) {
    EntityTable& e = v.ent;
    for (int i = 0; i < count; ++i) {
        const int s = v.EntityCount++;
        const float x = static_cast<float>(i % 50), y = static_cast<float>(i / 50);
        e.EntType[s] = static_cast<std::int16_t>(11 + (i % 5 == 3 ? 5 : i % 5 == 4 ? 6 : i % 5));
        e.EntState[s] = EntStateCode::Out;
        e.EntAssociate[s] = "bench";
        e.EntX1[s] = x, e.EntY1[s] = y;
        e.EntX2[s] = x + 0.8f, e.EntY2[s] = y;
        e.EntX3[s] = x + 0.8f, e.EntY3[s] = y + 0.5f;
        e.EntX4[s] = x + 0.4f, e.EntY4[s] = y + 0.5f;
        e.EntX5[s] = x + 0.4f, e.EntY5[s] = y + 0.6f;
        e.EntS1[s] = 1;
        e.EntS2[s] = 0.2f;
        e.EntS3[s] = 0.3f;
        if (e.EntType[s] == 13) e.EntX4[s] = x + 0.4f, e.EntY4[s] = y - 0.3f;
        if (e.EntType[s] == 16) e.EntX2[s] = 0.3f;
        e.EntText[s] = "A12";
        e.EntFont[s] = "Sans";
    }
}

void BM_PlaceAssociatePreview2000(benchmark::State& state) {
    bench::OffscreenApp();
    qt::QtSurface surface(1600, 1000);
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    surface.SetWorldWindow(WorldWindow{-10, -10, 160, 100});
    SetViewFromWorld(*v);
    AddMembers(*v, 2000);
    surface.SaveCopy();
    surface.SetInk(0xFFFFFF);
    surface.SetDash(DashStyle::Dot);
    v->CurFunction = v->ReturnFunction = "Place Associate";
    v->CurAssociate = "bench";
    v->CurStep = 1;
    v->AssocScaleX = v->AssocScaleY = 1.5f;
    v->AssociateRotation = 0.3;
    double total = 0;
    int moves = 0;
    for (auto _ : state) {
        v->CurX = 20.0f + static_cast<float>(moves % 40);
        v->CurY = 10.0f;
        const auto t0 = std::chrono::steady_clock::now();
        PlaceAssociatePreview(*v);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++moves;
    }
    state.counters["frame_share"] = moves ? total / moves / (1.0 / 60.0) : 0.0;
}
BENCHMARK(BM_PlaceAssociatePreview2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
