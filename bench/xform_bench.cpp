// Rotate and Radial Copy (64 copies) of a 1,000-entity selection of mixed kinds (lines,
// circles, arcs, texts and linear dimensions), each run as the Enter in the entry box that
// carries it out: the copies, the journal and the closing repaint. `per_copy_ns` is the cost
// of one turned copy; `plain_copy_ns`, measured in the same run, a plain copy of every column
// of one slot, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "app/engine.h"
#include "app/entrybox.h"
#include "app/events.h"
#include "app/repaint.h"
#include "core/numeric.h"
#include "core/view.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel {
namespace {

constexpr int kSelected = 1000;

struct XformBench {
    test::FakeSurface surface{1600, 1000};
    test::FakeDialogs dialogs;
    std::unique_ptr<Vary> v = std::make_unique<Vary>(surface, dialogs);

    XformBench() {
        surface.record = false;
        surface.SetWorldWindow({0, 0, 20000, 12500});
        SetViewFromWorld(*v);
        v->frm.Command8.Caption = "Ortho/Off";
        auto& e = v->ent;
        for (int s = 1; s <= kSelected; ++s) {
            const float x = static_cast<float>(5000 + (s * 37) % 9000);
            const float y = static_cast<float>(3000 + (s * 53) % 6000);
            e.EntColor[s] = 0xFFFF00;
            e.EntLayer[s] = 1;
            e.EntTag[s] = "Regular";
            e.EntText[s] = "??????";
            e.EntFont[s] = "Garamond";
            switch (s % 5) {
                case 0:
                    e.EntType[s] = kLine;
                    e.EntX1[s] = x; e.EntY1[s] = y; e.EntX2[s] = x + 300; e.EntY2[s] = y + 100;
                    break;
                case 1:
                    e.EntType[s] = kCircle;
                    e.EntX1[s] = x; e.EntY1[s] = y; e.EntS3[s] = 60;
                    break;
                case 2:
                    e.EntType[s] = kArc;
                    e.EntX1[s] = x; e.EntY1[s] = y; e.EntS3[s] = 80;
                    e.EntD1[s] = 0.5; e.EntD2[s] = 2.5;
                    e.EntX2[s] = x + 80 * static_cast<float>(std::cos(0.5));
                    e.EntY2[s] = y - 80 * static_cast<float>(std::sin(0.5));
                    e.EntX3[s] = x + 80 * static_cast<float>(std::cos(2.5));
                    e.EntY3[s] = y - 80 * static_cast<float>(std::sin(2.5));
                    e.EntX4[s] = x + 80 * static_cast<float>(std::cos(1.5));
                    e.EntY4[s] = y - 80 * static_cast<float>(std::sin(1.5));
                    break;
                case 3:
                    e.EntType[s] = kText;
                    e.EntX1[s] = x; e.EntY1[s] = y; e.EntX4[s] = x; e.EntY4[s] = y;
                    e.EntX2[s] = 48; e.EntD1[s] = 30; e.EntText[s] = "Room 101";
                    break;
                default:
                    e.EntType[s] = kOrthoDim;
                    e.EntX1[s] = x; e.EntY1[s] = y; e.EntX2[s] = x + 400; e.EntY2[s] = y;
                    e.EntX3[s] = x; e.EntY3[s] = y - 100; e.EntX4[s] = x + 400; e.EntY4[s] = y - 100;
                    e.EntX5[s] = x + 150; e.EntY5[s] = y - 160;
                    e.EntS1[s] = 1; e.EntS2[s] = 48; e.EntText[s] = "2'-9 3/8\"";
                    break;
            }
        }
    }

    // The selection made, the edit chosen, the centre clicked and every value but the last
    // typed; the entry box holds the last value.
    void Prepare(const char* item, bool radial) {
        Vary& w = *v;
        w.EntityCount = kSelected + 1;
        for (int s = 1; s <= kSelected; ++s) w.ent.EntState[s] = EntStateCode::Sel;
        w.UndoCount = 1;
        w.NextUndoGroup = 0;
        w.UndoPoint = 0;
        w.RedoPoint = 0;
        w.RedoGroups.clear();
        w.CurFunction = w.ReturnFunction = w.LastReturnFunction = "Object Select";
        w.CurStep = 0;
        w.EditActive = 0;
        RedrawAll(w);
        MenuClick(w, item);
        PicMouseDown(w, MouseButton::Left, 0, 9500, 6000);
        if (radial) {
            w.frm.entry.Set("360");
            EntryEnter(w);
            w.frm.entry.Set("64");
        } else {
            w.frm.entry.Set("37.5");
        }
    }
};

XformBench& Shared() {
    static XformBench b;
    return b;
}

double PlainCopyNs(int n) {
    XformBench& b = Shared();
    auto& e = b.v->ent;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) e.CopySlot(1 + i % kSelected, kSelected + 1 + i);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / n;
}

void RunXform(benchmark::State& state, const char* item, bool radial) {
    XformBench& b = Shared();
    const int copies = radial ? 63 * kSelected : kSelected;
    const double plain = PlainCopyNs(copies);
    for (auto _ : state) {
        state.PauseTiming();
        b.Prepare(item, radial);
        state.ResumeTiming();
        EntryEnter(*b.v);
    }
    if (b.v->EntityCount != kSelected + 1 + copies) state.SkipWithError("the edit did not run whole");
    state.counters["per_copy"] = benchmark::Counter(
        static_cast<double>(copies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["plain_copy_ns"] = plain;
}

void BM_Rotate1000(benchmark::State& s) { RunXform(s, "editsrotate", false); }
void BM_RadialCopy1000x64(benchmark::State& s) { RunXform(s, "editsradialcopy", true); }

BENCHMARK(BM_Rotate1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadialCopy1000x64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
