// Hostile drawings: the repaint of a small file of huge arcs, the open of a large sparse
// file, and what memory repeated Undo and Redo of a large group take besides the journal.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/repaint.h"
#include "app/undoredo.h"
#include "core/binio.h"
#include "core/enterdat.h"
#include "core/undo.h"
#include "core/view.h"
#include "files/files.h"
#include "files/files_internal.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel {
namespace {

constexpr int kPixelWidth = 1600, kPixelHeight = 1000;

// Resident memory of the process in KB.
long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Drawing {
    test::FakeSurface surface{kPixelWidth, kPixelHeight};
    test::FakeDialogs dialogs;
    std::unique_ptr<Vary> v;
    Drawing() {
        surface.record = false;
        v = std::make_unique<Vary>(surface, dialogs);
        v->surface->SetWorldWindow(WorldWindow{0, 0, 16000, 10000});
        SetViewFromWorld(*v);
    }
};

// 200 arcs of radius 1e7 whose stored points lie within a few hundred units (18 KB): the
// view fitted by the open stays small. Each repaint visits only the pieces over the view;
// "strokes" is what reaches the surface per repaint.
void BM_RedrawHugeArcs(benchmark::State& state) {
    Drawing d;
    const std::string path = std::string(VANTREL_TEST_DATA) + "/files/huge_arcs.vx9";
    d.v->cdlOne.FileName = path;
    d.v->cdlOne.DialogTitle = "Open Drawing";
    if (!OpenDrawing(*d.v) || d.v->EntityCount != 201) {
        state.SkipWithError("huge_arcs.vx9 did not open");
        return;
    }
    for (auto _ : state) {
        d.surface.lineCount = 0;
        RedrawAll(*d.v);
        benchmark::DoNotOptimize(d.surface.lineCount);
    }
    state.counters["strokes"] = d.surface.lineCount;
    state.counters["view_width"] = d.v->ViewRight - d.v->ViewLeft;
}
BENCHMARK(BM_RedrawHugeArcs)->Unit(benchmark::kMillisecond);

// File > Open of a sparse file of 512 MB (records of zeros): reading stops at the drawing's
// 79,900 records, so time and memory follow those 7.4 MB, not the file's size.
void BM_OpenLargeSparseFile(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vantrel-bench-sparse-" + std::to_string(getpid()) + ".vx9"))
            .string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
    }
    std::filesystem::resize_file(path, std::uintmax_t{512} << 20);
    Drawing d;
    long grown = 0;
    for (auto _ : state) {
        const long before = ResidentKb();
        d.v->cdlOne.FileName = path;
        d.v->cdlOne.DialogTitle = "Open Drawing";
        OpenDrawing(*d.v);
        grown = std::max(grown, ResidentKb() - before);
        benchmark::DoNotOptimize(d.v->EntityCount);
    }
    state.counters["entities"] = d.v->EntityCount;
    state.counters["resident_growth_kb"] = static_cast<double>(grown);
    state.counters["file_mb"] = 512;
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenLargeSparseFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// 240 Undo and Redo of one group of 79,899 (and of 500) entities. The journal, whose pages
// are all touched before, grows by Undo's and Redo's own records until it is full, after
// which both refuse with a message; "other_growth_kb" is the resident growth over the cycles
// (nothing else may grow), "redo_groups" what Redo keeps.
void BM_UndoRedoOfALargeGroup(benchmark::State& state) {
    Drawing d;
    Vary& v = *d.v;
    const int kEntities = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        v.EntityCount = 1;
        v.UndoCount = 1;
        v.NextUndoGroup = 0;
        v.UndoPoint = 0;
        v.RedoPoint = 0;
        v.RedoGroups.clear();
        for (int i = 0; i < kEntities; ++i) {
            const int s = v.EntityCount;
            AppendLine(v, static_cast<float>(i % 400) * 40, static_cast<float>(i / 400) * 40,
                       static_cast<float>(i % 400) * 40 + 30, static_cast<float>(i / 400) * 40 + 30, 0, 0xFF, 0);
            LogUndo(v, s, v.NextUndoGroup, EntStateCode::On);
            v.EntityCount = s + 1;
        }
        v.NextUndoGroup = 1;
        v.UndoPoint = 1;
        RedrawAll(v);
        // Touch the whole journal once, so that its pages count before the cycles.
        for (std::size_t r = 0; r < v.UndoEntity.size(); ++r) benchmark::DoNotOptimize(v.UndoEntity[r] += 0);
        for (std::size_t r = 0; r < v.UndoGroup.size(); ++r) benchmark::DoNotOptimize(v.UndoGroup[r] += 0);
        for (std::size_t r = 0; r < v.UndoState.size(); ++r) benchmark::DoNotOptimize(v.UndoState[r]);
        const long before = ResidentKb();
        const auto journalBefore = v.UndoCount;
        state.ResumeTiming();
        int cycles = 0;
        for (; cycles < 240; ++cycles) {
            UndoClick(v);
            RedoClick(v);
        }
        state.PauseTiming();
        state.counters["cycles"] = cycles;
        state.counters["journal_records_added"] = v.UndoCount - journalBefore;
        state.counters["redo_groups"] = static_cast<double>(v.RedoGroups.size());
        state.counters["other_growth_kb"] = static_cast<double>(ResidentKb() - before);
        int shown = 0;
        for (int s = 1; s < v.EntityCount; ++s) shown += v.ent.EntState[s] != EntStateCode::Out;
        state.counters["entity_count"] = v.EntityCount;
        state.counters["entities_shown"] = shown;
        state.counters["out_of_undo_messages"] = static_cast<double>(d.dialogs.messages.size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoRedoOfALargeGroup)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(79899)->Arg(500);

}  // namespace
}  // namespace vantrel
