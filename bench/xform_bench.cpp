// Rotate and Radial Copy (64 copies) of a 1,000-entity selection of mixed kinds (lines,
// circles, arcs, texts and linear dimensions), each run as the Enter in the entry box that
// carries it out: the copies, the journal and the closing repaint. `per_copy_ns` is the cost
// of one turned copy; `plain_copy_ns`, measured in the same run, a plain copy of every column
// of one slot, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "fixture.h"

namespace vantrel {
namespace {

constexpr int kSelected = 1000;

struct XformBench : bench::EditProgram {
    XformBench() {
        bench::FillMixed(*v, kSelected, {.x0 = 5000, .xSpan = 9000, .y0 = 3000, .ySpan = 6000, .textAngle = 30});
    }

    // The selection made, the edit chosen, the centre clicked and every value but the last
    // typed; the entry box holds the last value.
    void Prepare(const char* item, bool radial) {
        Vary& w = *v;
        w.EntityCount = kSelected + 1;
        for (int s = 1; s <= kSelected; ++s) w.ent.EntState[s] = EntStateCode::Sel;
        StartOver();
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
