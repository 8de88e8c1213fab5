// Copy, Move and Stretch of 10,000, 20,000 and 39,000 selected entities in a drawing of
// 39,000, each run as the click that carries it out (the copies, the journal and the closing
// repaint), and the Undo of each, which must bring back every original and take away every
// copy in each iteration (checked after each one). The cost must grow linearly with the
// selection: compare `per_entity` across the sizes, and against `plain_copy_ns`, a plain copy
// of every column of the same slots measured in the same run. Copy with a typed count at the
// bound of the drawing's text is measured against the plainest making of the same rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "app/undoredo.h"
#include "app/typed.h"
#include "core/textroom.h"
#include "core/undo.h"
#include "wiring/entrybox.h"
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

// Copy with a typed count of 600 further copies of one text of the longest stored size in
// ASCII (65,535 letters) or in Cyrillic (9,362 letters and one plain), in an otherwise empty
// drawing: the rows that fit under the bound of the drawing's text are made, each a step of
// its own, and the row that would pass it is taken back. `rows` is what was made; the baseline,
// `plain_ms`, makes the same rows by the plainest means, alternated with the command in each
// iteration: each row's slot copied from the text's (every column), its stored size added to
// a running sum that stops at the bound. `vs_plain` is the command's time over it.
void BM_CopyTypedCountAtTheBound(benchmark::State& state) {
    bench::EditProgram b;
    Vary& v = *b.v;
    std::string text;
    if (state.range(0) == 0) {
        text.assign(65535, 'w');
    } else {
        for (int i = 0; i < 9362; ++i) text += "\xD0\x96";
        text += 'b';
    }
    v.ent.ClearSlot(1, text, "Regular", "??????");
    v.ent.EntType[1] = kText;
    v.ent.EntFont[1] = "Garamond";
    v.ent.EntLayer[1] = 1;
    v.ent.EntX1[1] = v.ent.EntX4[1] = 100;
    v.ent.EntY1[1] = v.ent.EntY4[1] = 100;
    v.ent.EntX2[1] = 48;
    double command = 0, plain = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v.EntityCount = 2;
        v.ent.EntState[1] = EntStateCode::Sel;
        b.StartOver();
        MenuClick(v, "editscopy");
        PicMouseDown(v, MouseButton::Left, 0, 0, 0);
        PicMouseDown(v, MouseButton::Left, 0, 0, 10);
        v.frm.entry.Set("600");
        const int first = v.EntityCount;
        StoredBytes held = HeldText(v);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        EntryKeyPress(v, kKeyEnter);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        rows = v.EntityCount - first;
        // The plain means, over the same slots.
        const auto t2 = std::chrono::steady_clock::now();
        int n = first;
        for (int row = 0; row < 600; ++row, ++n) {
            v.ent.CopySlot(1, n);
            const StoredBytes size = SlotStoredSize(v.ent, n);
            if (!WithinTextBound(held + size)) break;
            held += size;
        }
        const auto t3 = std::chrono::steady_clock::now();
        command += std::chrono::duration<double, std::milli>(t1 - t0).count();
        plain += std::chrono::duration<double, std::milli>(t3 - t2).count();
        const bool same = n - first == rows && WithinTextBound(HeldText(v));
        state.ResumeTiming();
        if (!same) {
            state.SkipWithError("the rows made differ from those that fit");
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows"] = rows;
    state.counters["plain_ms"] = plain / iterations;
    state.counters["vs_plain"] = plain > 0 ? command / plain : 0;
}
BENCHMARK(BM_CopyTypedCountAtTheBound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

#define EDIT_SIZES ->Arg(10000)->Arg(20000)->Arg(39000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Copy) EDIT_SIZES;
BENCHMARK(BM_Move) EDIT_SIZES;
BENCHMARK(BM_Stretch) EDIT_SIZES;
BENCHMARK(BM_UndoCopy) EDIT_SIZES;
BENCHMARK(BM_UndoMove) EDIT_SIZES;
BENCHMARK(BM_UndoStretch) EDIT_SIZES;

}  // namespace
}  // namespace vantrel
