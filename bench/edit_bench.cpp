// Copy, Move and Stretch of 10,000, 20,000 and 39,000 selected entities in a drawing of
// 39,000, each run as the click that carries it out (the copies, the journal and the closing
// repaint), and the Undo of each, which must bring back every original and take away every
// copy in each iteration (checked after each one). The cost must grow linearly with the
// selection: compare `per_entity` across the sizes, and against `plain_copy_ns`, a plain copy
// of every column of the same slots measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "app/undoredo.h"
#include "core/undo.h"
#include "fixture.h"

namespace vantrel {
namespace {

constexpr int kDrawing = 39000;

struct EditBench : bench::EditProgram {
    EditBench() { bench::FillMixed(*v, kDrawing, {.x0 = 0, .xSpan = 19000, .y0 = 0, .ySpan = 12000}); }

    // The drawing as built, the first `selected` entities selected, an empty journal.
    void Reset(int selected) {
        Vary& w = *v;
        w.EntityCount = kDrawing + 1;
        for (int s = 1; s <= kDrawing; ++s)
            w.ent.EntState[s] = s <= selected ? EntStateCode::Sel : EntStateCode::On;
        StartOver();
    }

    void Click(float x, float y) { PicMouseDown(*v, MouseButton::Left, 0, x, y); }

    // Everything up to the click that carries the edit out.
    void Prepare(const char* item, int selected) {
        Reset(selected);
        MenuClick(*v, item);
        if (std::string(item) == "editsstretch") {
            Click(0, 0);         // a window over the left half of the drawing
            Click(9500, 12500);
            Click(100, 100);     // reference point
        } else {
            Click(100, 100);
        }
    }
    void Carry() { Click(400, 300); }

    // After an Undo of the edit: every entity of the drawing is shown again and every slot the
    // edit wrote is out of the drawing, of which there is at least one.
    bool Undone() const {
        const Vary& w = *v;
        if (w.EntityCount <= kDrawing + 1) return false;
        for (int s = 1; s <= kDrawing; ++s)
            if (w.ent.EntState[s] != EntStateCode::On) return false;
        for (int s = kDrawing + 1; s < w.EntityCount; ++s)
            if (w.ent.EntState[s] != EntStateCode::Out) return false;
        return true;
    }
};

EditBench& Shared() {
    static EditBench b;
    return b;
}

// Nanoseconds per slot of a plain copy of every column of `n` slots.
double PlainCopyNs(int n) {
    EditBench& b = Shared();
    b.Reset(0);
    auto& e = b.v->ent;
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 1; s <= n; ++s) e.CopySlot(s, kDrawing + s);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / n;
}

void RunEdit(benchmark::State& state, const char* item, bool undo) {
    EditBench& b = Shared();
    const int n = static_cast<int>(state.range(0));
    const double plain = PlainCopyNs(n);
    for (auto _ : state) {
        state.PauseTiming();
        b.Prepare(item, n);
        if (undo) b.Carry();
        state.ResumeTiming();
        if (!undo) {
            b.Carry();
            continue;
        }
        UndoClick(*b.v);
        state.PauseTiming();
        const bool undone = b.Undone();
        state.ResumeTiming();
        if (!undone) {
            state.SkipWithError("the Undo did not bring the drawing back");
            break;
        }
    }
    if (b.v->EntityCount != kDrawing + 1 + n) state.SkipWithError("the edit did not run whole");
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["plain_copy_ns"] = plain;
}

void BM_Copy(benchmark::State& s) { RunEdit(s, "editscopy", false); }
void BM_Move(benchmark::State& s) { RunEdit(s, "editsmove", false); }
void BM_Stretch(benchmark::State& s) { RunEdit(s, "editsstretch", false); }
void BM_UndoCopy(benchmark::State& s) { RunEdit(s, "editscopy", true); }
void BM_UndoMove(benchmark::State& s) { RunEdit(s, "editsmove", true); }
void BM_UndoStretch(benchmark::State& s) { RunEdit(s, "editsstretch", true); }

#define EDIT_SIZES ->Arg(10000)->Arg(20000)->Arg(39000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Copy) EDIT_SIZES;
BENCHMARK(BM_Move) EDIT_SIZES;
BENCHMARK(BM_Stretch) EDIT_SIZES;
BENCHMARK(BM_UndoCopy) EDIT_SIZES;
BENCHMARK(BM_UndoMove) EDIT_SIZES;
BENCHMARK(BM_UndoStretch) EDIT_SIZES;

}  // namespace
}  // namespace vantrel
