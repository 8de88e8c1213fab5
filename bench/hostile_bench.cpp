// Hostile drawings: the repaint of a small file of huge arcs, the open of a large sparse
// file, what memory repeated Undo and Redo of a large group take besides the journal, the
// open of files of 1 GB made to freeze the program (DXF, .vxh, .vxa), and small and large
// files made to freeze the window, opened in the real window (arcs of huge angles, a huge
// multi-line text, 1 GB of section ends or of lines, a settings file of 1 GB at start-up).
// Run one case alone with --benchmark_filter (the files of 1 GB are made in the temporary
// folder and removed after).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include <QApplication>
#include <sys/resource.h>

#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "app/undoredo.h"
#include "core/binio.h"
#include "core/enterdat.h"
#include "core/undo.h"
#include "core/view.h"
#include "dxf/dxfread.h"
#include "files/files.h"
#include "files/drawfile.h"
#include "files/files_internal.h"
#include "support/drawfile_records.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"
#include "support/scratch.h"
#include "qt/mainwindow.h"
#include "qt/qtsurface.h"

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

// The peak resident memory of the process in KB since the last ResetPeak (VmHWM).
long PeakKb() {
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
        std::fclose(f);
    }
    return kb;
}
// Sets the peak back to the memory resident now.
bool ResetPeak() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return (std::fclose(f) == 0) && ok;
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
    const std::string path = test::ProcessScratch().In("sparse.vx9");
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

// ---- Files of 1 GB made to freeze the program ----
//
// Each run makes one file of 1 GB in the temporary folder, opens it once as the user does
// (Open DXF, Hatch > Open, Associates > Open, each with its busy cursor and messages) and
// deletes it. The readers stop at what the program can hold: a line past 64 KiB, the first
// group that is none, the record that finds a table full. Counters: "seconds", the open
// itself, during which the window answers no event; "peak_mb", the peak resident memory of
// the whole process during the open (the peak is set back just before it); "growth_mb", that
// peak less what was resident before; "kept", what the open kept (entities of the drawing,
// rows of the hatch library, members of the associate); "messages", what the user was told.
// Target for every file: under 2 s, and under 200 MB for the program.
// Before these readers (Release build): a DXF with no line end 13.3 s and 3.1 GB, then
// refused; a DXF of one TEXT value of 1 GB over 5 GB, then opened without a message; a DXF of
// one LINE record repeated 8.1 s; a .vxh of one record repeated 7.2 s and 2.8 GB; a .vxa of
// one record repeated, or of zero bytes, 5.0 s and 2.1 GB.
// Now (Release, 8 cores at a load of 24): seconds / peak_mb of this program, and what the
// user is told:
//   DXF, zero bytes                0.011 s   17 MB   "The file is not a DXF file: "
//   DXF, one TEXT value of 1 GB    0.196 s   27 MB   "... damaged at line 10. Nothing could be read from it: "
//   DXF, one LINE record repeated  0.204 s   34 MB   80,000 entities kept, "... holds more than a drawing can take."
//   .vxh, one record repeated      0.003 s   17 MB   "The Hatch library is full; nothing was loaded from:"
//   .vxh, zero bytes               0.004 s   17 MB   "This file is damaged or is not a Hatch file:"
//   .vxa, one record repeated      0.141 s   24 MB   "This file is damaged or is not an associate file; ..."
//   .vxa, zero bytes               0.010 s   17 MB   the same
// The real window under Xvfb, opening the same files through its menus, shows its message
// box 0.03 to 0.2 s after the click (1.5 s for the 80,000 lines, most of it their first
// repaint) with a peak of 61 to 75 MB.

enum HostileFile { kDxfNoLineEnd, kDxfLongText, kDxfRepeatedLine, kVxhRepeated, kVxhZeros, kVxaRepeated, kVxaZeros };
constexpr std::uintmax_t kHostileSize = std::uintmax_t{1} << 30;

// Writes `head`, then `record` again and again up to 1 GB, then `tail`.
void WriteRepeated(const std::string& path, const std::string& head, const std::string& record,
                   const std::string& tail) {
    std::string chunk;
    while (chunk.size() < (std::size_t{1} << 20)) chunk += record;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(head.data(), 1, head.size(), f);
    std::uintmax_t written = head.size();
    while (written + chunk.size() + tail.size() <= kHostileSize) {
        std::fwrite(chunk.data(), 1, chunk.size(), f);
        written += chunk.size();
    }
    while (written + record.size() + tail.size() <= kHostileSize) {
        std::fwrite(record.data(), 1, record.size(), f);
        written += record.size();
    }
    std::fwrite(tail.data(), 1, tail.size(), f);
    std::fclose(f);
}

std::string DxfGroup(int code, const std::string& value) {
    std::string c = std::to_string(code);
    return std::string(c.size() < 3 ? 3 - c.size() : 0, ' ') + c + "\r\n" + value + "\r\n";
}

std::string MakeHostileFile(HostileFile kind, const std::string& path) {
    const std::string entities = DxfGroup(0, "SECTION") + DxfGroup(2, "ENTITIES");
    switch (kind) {
        case kDxfNoLineEnd:
        case kVxhZeros:
        case kVxaZeros: {
            // As `truncate -s 1G` makes it: a sparse file of zero bytes.
            { std::ofstream out(path, std::ios::binary | std::ios::trunc); }
            std::filesystem::resize_file(path, kHostileSize);
            return "zero bytes";
        }
        case kDxfLongText:
            WriteRepeated(path, entities + DxfGroup(0, "TEXT") + DxfGroup(8, "0") + "  1\r\n", "xxxxxxxx",
                          "\r\n" + DxfGroup(0, "ENDSEC") + DxfGroup(0, "EOF"));
            return "one TEXT value of 1 GB";
        case kDxfRepeatedLine:
            WriteRepeated(path, entities,
                          DxfGroup(0, "LINE") + DxfGroup(8, "0") + DxfGroup(10, "1.0") + DxfGroup(20, "2.0") +
                              DxfGroup(11, "3.0") + DxfGroup(21, "4.0"),
                          DxfGroup(0, "ENDSEC") + DxfGroup(0, "EOF"));
            return "one LINE record repeated";
        case kVxhRepeated: {
            ByteWriter w;
            for (float x : {0.f, 5.f, 10.f, 5.f, 0.f, 0.f, 0.f, 0.f, 10.f, 10.f, 0.f}) w.F32(x);
            w.F64(0), w.F64(0), w.I32(0xFF), w.I16(0), w.I16(1), w.Text("P");
            const auto& b = w.Bytes();
            WriteRepeated(path, "", std::string(b.begin(), b.end()), "");
            return "one record repeated";
        }
        case kVxaRepeated: {
            ByteWriter w;
            for (int k = 0; k < 13; ++k) w.F32(static_cast<float>(k));
            w.F64(0), w.F64(0), w.F64(0), w.I32(0xFF), w.I16(0), w.I16(0), w.I16(11), w.Text("??????"), w.Text("");
            const auto& b = w.Bytes();
            WriteRepeated(path, "", std::string(b.begin(), b.end()), "");
            return "one record repeated";
        }
    }
    return "";
}

void BM_OpenHostileFileOf1GB(benchmark::State& state) {
    const auto kind = static_cast<HostileFile>(state.range(0));
    const bool dxf = kind <= kDxfRepeatedLine, vxh = kind == kVxhRepeated || kind == kVxhZeros;
    const std::string path = test::ProcessScratch().In(dxf ? "hostile.dxf" : vxh ? "hostile.vxh" : "hostile.vxa");
    state.SetLabel(std::string(dxf ? "DXF: " : vxh ? ".vxh: " : ".vxa: ") + MakeHostileFile(kind, path));
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) < kHostileSize - 4096) {
        state.SkipWithError("the file of 1 GB could not be made");
        std::filesystem::remove(path);
        return;
    }
    Drawing d;
    Vary& v = *d.v;
    for (auto _ : state) {
        v.EntityCount = v.SavedEntityCount = 1;
        v.HatchLibCount = 0;
        d.dialogs.messages.clear();
        d.dialogs.openAnswers.push_back(path);
        const long before = ResidentKb();
        const bool reset = ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        // File > Open DXF, Hatch > Open, Associates > Open.
        MenuClick(v, dxf ? "fildxf1" : vxh ? "ht8" : "ass10");
        const long kept = vxh ? v.HatchLibCount : v.EntityCount - 1;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long peak = PeakKb();
        state.SetIterationTime(seconds);
        state.counters["seconds"] = seconds;
        state.counters["peak_mb"] = reset ? static_cast<double>(peak) / 1024 : -1;
        state.counters["growth_mb"] = reset ? static_cast<double>(peak - before) / 1024 : -1;
        state.counters["kept"] = static_cast<double>(kept);
        state.counters["messages"] = static_cast<double>(d.dialogs.messages.size());
    }
    for (const std::string& m : d.dialogs.messages) std::fprintf(stderr, "  told: %s\n", m.c_str());
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenHostileFileOf1GB)
    ->DenseRange(kDxfNoLineEnd, kVxaZeros)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- Small and large files made to freeze the window, in the window ----
//
// The real main window over its own drawing surface (QtSurface, Qt's offscreen platform when
// no display is named), with the dialogs answered unseen. Each run makes its file in the
// temporary folder, and the time is that of the user's act until the window has handled every
// event it led to (the repaint among them): Open DXF of an arc whose end angle is 1e20, 1e39
// or 1e308 degrees (130 bytes); Open Drawing of a drawing file holding one such arc (a few
// hundred bytes); Open DXF of one MTEXT of 255 pieces of 65,536 characters (16.7 MB); Open
// DXF of 1 GB of "0 ENDSEC" pairs, and of 1 GB of one LINE record repeated; the start of the
// program with a settings file (vxset.db) of 1 GB; Open DXF of 1,600 MTEXTs of 65,503
// characters each (105 MB, no width: no wrapping), and of 1 GB of such MTEXTs; Open Drawing of
// a drawing file of 1 GB of text records whose text, font name and tag are each 65,535 bytes
// (5,458 records); Open DXF and Open Drawing of 79,000 texts of 20, 64 or 400 characters (the
// second argument). Each long text begins with its number, so that no two are alike. The label
// ends with the Qt platform the window ran on: offscreen, or xcb under an X server (run the
// bench under xvfb-run with QT_QPA_PLATFORM=xcb). "peak_mb" is the peak resident memory of
// the whole process during the act (set back just before it), "kept" the entities of the
// drawing after it, "messages" what the user was told.
// Target for every file: under 2 s, and under 200 MB for the program.
// Before: the arcs locked the window for good (its surface turned the sweep a turn at a
// time); 1 GB of section ends was read to its end (3.2 s) and then put an empty drawing in
// place of the user's without a word; the 80,000 lines kept from 1 GB of LINE records took
// 0.5 to 0.8 s, 0.44 s of it their first repaint, each line across the whole fitted view.
// Now (Release, offscreen, 8 cores at a load of 16 to 19; peak of the whole process):
//   DXF, ARC ending at 1e20, 1e39, 1e308 degrees   0.011 to 0.012 s   58 MB
//   .vx9, arc ending at 1e20 radians               0.139 s            58 MB
//   DXF, MTEXT of 255 x 65,536 characters          0.18 to 0.92 s     78 MB   the text cut at 65,535, and said so
//   DXF, 1 GB of 0 ENDSEC                          0.009 s            49 MB   refused, the drawing kept
//   DXF, 1 GB of one LINE record repeated          0.11 to 0.14 s     62 MB   80,000 lines kept
//   vxset.db of 1 GB at start-up                   0.26 to 0.44 s     49 MB   defaults, and said so
// The files of many long texts. Before, Qt shaped and drew every character of each text and
// measured each whole, and the readers kept every text: the 1,600 MTEXTs took 24.9 s and
// 260 MB offscreen, the files of 1 GB 7 to 16 s and 1,084 MB. Now the surfaces lay out a long
// text by its characters' advances and draw only the part over the picture, and the readers
// keep at most 32 MiB of text in a drawing (and say what they cut or left out). Release with
// debug information, one core each (taskset), 8 cores at a load of 7 to 9; offscreen / xcb
// under Xvfb:
//   DXF, 1,600 MTEXTs of 65,503 characters         0.35 to 0.89 s / 0.40 to 0.79 s   90 / 94 MB   513 texts kept, and said so
//   DXF, 1 GB of such MTEXTs                       0.60 to 0.80 s / 0.67 to 1.17 s   90 / 94 MB   513 texts kept, and said so
//   .vx9, 1 GB of text records (5,458 kept)        0.82 to 1.25 s / 1.16 to 1.30 s   92 / 96 MB   texts past 32 MiB cut to 64 characters, and said so
// A full drawing of texts each within that bound (79,000 texts of 20, 64 or 400 characters in a
// grid, all in the fitted view): with texts of up to 4,096 characters shaped whole by Qt, the
// 400-character ones took 15.9 s (DXF) and 12.1 s (.vx9); laid out by their characters from 64
// on, one core each, offscreen / xcb:
//   DXF / .vx9, 79,000 texts of 20 characters      0.64 / 0.64 s  ;  0.76 / 0.83 s
//   DXF / .vx9, 79,000 texts of 64 characters      1.41 / 1.13 s  ;  1.61 to 1.68 / 1.43 to 1.71 s
//   DXF / .vx9, 79,000 texts of 400 characters     0.39 / 0.41 s  ;  0.43 / 0.66 s
// One MTEXT of 1,000,000 characters (in pieces of 250, CR LF line ends) before or after 79,000
// TEXTs of 20 characters (6.4 MB). Before, the reader moved the rest of its piece of the file
// for every text it kept, and the piece it grew for the MTEXT stayed that large: with the MTEXT
// first the window took 1.13 to 1.52 s of processor time, with it last 0.59 to 0.64 s; the
// reading alone (BM_ReadDxfOfALongMTextAndTexts) 705 to 831 ms and 58 to 68 ms. Now, one core
// each, offscreen, 8 cores at a load of 4 to 7, processor time ("cpu_seconds"; the machine
// gave the bench about half of the time that passed):
//   DXF, the MTEXT first / last                    0.52 to 0.73 s / 0.66 to 0.84 s   78 / 79 MB   the text cut at 65,535, and said so
//   the reading alone, the MTEXT first / last      14 to 15 ms / 13 to 16 ms

QApplication& App() {
    static int argc = 1;
    static char name[] = "vantrel_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct Window {
    std::string folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{1200, 800};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;
    explicit Window(const std::string& programFolder) : folder(programFolder) {
        App();
        surface.SetWorldWindow(WorldWindow{0, 0, 18000, 12000});
        v = std::make_unique<Vary>(surface, dialogs);
        v->ProgramFolder = folder;
        w = std::make_unique<qt::MainWindow>(*v, surface);
    }
    void Show() {
        w->Start("");
        w->resize(1600, 1000);
        w->show();
        QApplication::processEvents();
    }
};

enum WindowFile {
    kArcDxf1e20, kArcDxf1e39, kArcDxf1e308, kArcVx9, kMText, kDxfEndsOf1GB, kDxfLinesOf1GB, kSettingsOf1GB,
    kLongMTexts, kLongMTextsOf1GB, kLongTextRecordsOf1GB, kManyTextsDxf, kManyTextRecords, kLongMTextAndTexts
};

// A text of `chars` characters, words and spaces, that begins with its number so that no two
// are alike (no width the surface measured for one serves for another).
std::string LongText(int number, std::size_t chars) {
    static const std::string kWords = "The quick brown fox jumps over the lazy dog; AVATAR fifty WAVE Tyre. ";
    std::string t = std::to_string(number) + " ";
    t.reserve(chars);
    while (t.size() < chars) t += kWords;
    t.resize(chars);
    return t;
}

// MTEXTs of 65,503 characters (no width: no wrapping), one under the other: `count` of them,
// or as many as `bytes` hold.
void WriteLongMTexts(const std::string& path, int count, std::uintmax_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n";
    std::uintmax_t written = 0;
    for (int k = 0; k < count; ++k) {
        const std::string record = "0\nMTEXT\n8\n0\n10\n0\n20\n" + std::to_string(-2 * k) + "\n40\n1\n1\n" +
                                   LongText(k, 65503) + "\n";
        if (written + record.size() > bytes) break;
        out << record;
        written += record.size();
    }
    out << "0\nENDSEC\n0\nEOF\n";
}

void PutRecord(std::ofstream& out, const DrawingRecord& r) {
    ByteWriter w;
    WriteDrawingRecord(w, r);
    out.write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Bytes().size()));
}

// A drawing file of text records whose text, font name and tag are each 65,535 bytes, one
// under the other, up to `bytes`.
void WriteLongTextRecords(const std::string& path, std::uintmax_t bytes) {
    const std::size_t recordBytes = kMaxRecordBytes;
    const int count = static_cast<int>(bytes / recordBytes);
    std::ofstream out(path, std::ios::binary);
    auto put = [&](const DrawingRecord& r) { PutRecord(out, r); };
    put(test::DrawingHeader(static_cast<float>(count + 1)));
    for (int k = 0; k < count; ++k) {
        DrawingRecord t;
        t.X1 = 0, t.Y1 = static_cast<float>(2 * k), t.X2 = 1;
        t.Color = 0xFFFFFF, t.Type = kText;
        t.Text = LongText(k, 65535);
        t.Font = std::string(65535, 'F');
        t.Tag = std::string(65535, 'T');
        put(t);
    }
}

// 79,000 texts of `chars` characters (as the case's second argument gives) in a grid of 280
// columns: 31.6 MB of text at 400 characters, all of it under the readers' bound, so every text
// is kept and the whole drawing is in the fitted view.
constexpr int kManyTexts = 79000, kManyTextColumns = 280;

void WriteManyTextsDxf(const std::string& path, std::size_t chars) {
    std::ofstream out(path, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (int k = 0; k < kManyTexts; ++k)
        out << "0\nTEXT\n8\n0\n10\n" << 250 * (k % kManyTextColumns) << "\n20\n" << -2 * (k / kManyTextColumns)
            << "\n40\n1\n1\n" << LongText(k, chars) << "\n";
    out << "0\nENDSEC\n0\nEOF\n";
}

// One MTEXT of 1,000,000 characters in pieces of 250 (as other programs write a long one),
// first (`mtextFirst`) or last, and 79,000 TEXTs of 20 characters; CR LF line ends, as most
// programs write them.
void WriteLongMTextAndTexts(const std::string& path, bool mtextFirst) {
    std::string mtext = "0\r\nMTEXT\r\n8\r\n0\r\n10\r\n0\r\n20\r\n10\r\n40\r\n1\r\n";
    const std::string piece = LongText(0, 250);
    for (int k = 0; k < 3999; ++k) mtext += "3\r\n" + piece + "\r\n";
    mtext += "1\r\n" + piece + "\r\n";
    std::ofstream out(path, std::ios::binary);
    out << "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    if (mtextFirst) out << mtext;
    for (int k = 0; k < kManyTexts; ++k)
        out << "0\r\nTEXT\r\n8\r\n0\r\n10\r\n" << 250 * (k % kManyTextColumns) << "\r\n20\r\n"
            << -2 * (k / kManyTextColumns) << "\r\n40\r\n1\r\n1\r\n" << LongText(k, 20) << "\r\n";
    if (!mtextFirst) out << mtext;
    out << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

void WriteManyTextRecords(const std::string& path, std::size_t chars) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](const DrawingRecord& r) { PutRecord(out, r); };
    put(test::DrawingHeader(static_cast<float>(kManyTexts + 1)));
    for (int k = 0; k < kManyTexts; ++k) {
        DrawingRecord t;
        t.X1 = static_cast<float>(3000 * (k % kManyTextColumns)), t.Y1 = static_cast<float>(24 * (k / kManyTextColumns));
        t.X2 = 12;
        t.Color = 0xFFFFFF, t.Type = kText;
        t.Text = LongText(k, chars);
        t.Font = "Times New Roman";
        t.Tag = "Regular";
        put(t);
    }
}

std::string FolderFor(const char* what) {
    const auto dir = test::ProcessScratch().path() / ("window-" + std::string(what));
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string ArcDxf(const std::string& end) {
    return "0\nSECTION\n2\nENTITIES\n0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n0\n51\n" + end + "\n0\nENDSEC\n0\nEOF\n";
}

void BM_HostileFileInTheWindow(benchmark::State& state) {
    const auto kind = static_cast<WindowFile>(state.range(0));
    const std::string dir = FolderFor("files"), program = dir + "/program";
    std::filesystem::create_directories(program);
    std::string path = dir + "/hostile.dxf", menu = "fildxf1", label;
    switch (kind) {
        case kArcDxf1e20:
        case kArcDxf1e39:
        case kArcDxf1e308: {
            const char* end = kind == kArcDxf1e20 ? "1e20" : kind == kArcDxf1e39 ? "1e39" : "1e308";
            std::ofstream(path, std::ios::binary) << ArcDxf(end);
            label = std::string("DXF: one ARC ending at ") + end + " degrees";
            break;
        }
        case kArcVx9: {
            path = dir + "/hostile.vx9";
            menu = "fil4";
            ByteWriter w;
            WriteDrawingRecord(w, test::DrawingHeader(2));
            DrawingRecord arc;
            arc.X1 = arc.Y1 = 100, arc.X2 = 150, arc.Y2 = 100, arc.X3 = 150, arc.Y3 = 100, arc.S3 = 50;
            arc.D1 = 0, arc.D2 = 1e20, arc.Color = 0xFF, arc.Type = kArc;
            WriteDrawingRecord(w, arc);
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Bytes().size()));
            label = ".vx9: one arc ending at 1e20 radians";
            break;
        }
        case kMText: {
            std::ofstream out(path, std::ios::binary);
            out << "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n";
            const std::string chunk(65536, 'x');
            for (int k = 0; k < 255; ++k) out << "3\n" << chunk << "\n";
            out << "1\nend\n0\nENDSEC\n0\nEOF\n";
            label = "DXF: one MTEXT of 255 pieces of 65,536 characters";
            break;
        }
        case kDxfEndsOf1GB:
            WriteRepeated(path, "", DxfGroup(0, "ENDSEC"), "");
            label = "DXF: 1 GB of 0 ENDSEC";
            break;
        case kDxfLinesOf1GB:
            MakeHostileFile(kDxfRepeatedLine, path);
            label = "DXF: 1 GB of one LINE record repeated";
            break;
        case kSettingsOf1GB: {
            std::string record;
            {
                ByteWriter w;
                w.Text("numdig");
                w.Text("2");
                record.assign(w.Bytes().begin(), w.Bytes().end());
            }
            WriteRepeated(program + "/vxset.db", "", record, "");
            label = "vxset.db of 1 GB at start-up";
            break;
        }
        case kLongMTexts:
            WriteLongMTexts(path, 1600, kHostileSize);
            label = "DXF: 1,600 MTEXTs of 65,503 characters (105 MB)";
            break;
        case kLongMTextsOf1GB:
            WriteLongMTexts(path, 1 << 30, kHostileSize);
            label = "DXF: 1 GB of MTEXTs of 65,503 characters";
            break;
        case kLongTextRecordsOf1GB:
            path = dir + "/hostile.vx9";
            menu = "fil4";
            WriteLongTextRecords(path, kHostileSize);
            label = ".vx9: 1 GB of text records, text, font and tag of 65,535 bytes";
            break;
        case kManyTextsDxf:
            WriteManyTextsDxf(path, static_cast<std::size_t>(state.range(1)));
            label = "DXF: 79,000 TEXTs of " + std::to_string(state.range(1)) + " characters";
            break;
        case kManyTextRecords:
            path = dir + "/hostile.vx9";
            menu = "fil4";
            WriteManyTextRecords(path, static_cast<std::size_t>(state.range(1)));
            label = ".vx9: 79,000 texts of " + std::to_string(state.range(1)) + " characters";
            break;
        case kLongMTextAndTexts:
            WriteLongMTextAndTexts(path, state.range(1) == 0);
            label = state.range(1) == 0 ? "DXF: an MTEXT of 1,000,000 characters, then 79,000 TEXTs of 20"
                                        : "DXF: 79,000 TEXTs of 20 characters, then an MTEXT of 1,000,000";
            break;
    }
    label += " [" + App().platformName().toStdString() + "]";
    state.SetLabel(label);
    for (auto _ : state) {
        std::unique_ptr<Window> win;
        if (kind != kSettingsOf1GB) {
            win = std::make_unique<Window>(program);
            win->Show();
        }
        if (win) win->dialogs.messages.clear();  // those of the start
        const bool reset = ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        if (kind == kSettingsOf1GB) {
            win = std::make_unique<Window>(program);
            win->Show();
        } else {
            win->dialogs.openAnswers.push_back(path);
            win->w->ClickMenu(menu);
            QApplication::processEvents();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        const long peak = PeakKb();
        state.SetIterationTime(seconds);
        state.counters["seconds"] = seconds;
        state.counters["cpu_seconds"] = cpuSeconds;
        state.counters["peak_mb"] = reset ? static_cast<double>(peak) / 1024 : -1;
        state.counters["kept"] = static_cast<double>(win->v->EntityCount - 1);
        state.counters["messages"] = static_cast<double>(win->dialogs.messages.size());
        for (const std::string& m : win->dialogs.messages) std::fprintf(stderr, "  told: %.160s\n", m.c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HostileFileInTheWindow)
    ->ArgsProduct({benchmark::CreateDenseRange(kArcDxf1e20, kLongTextRecordsOf1GB, 1), {0}})
    ->ArgsProduct({{kManyTextsDxf, kManyTextRecords}, {20, 64, 400}})
    ->ArgsProduct({{kLongMTextAndTexts}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The file of one MTEXT of 1,000,000 characters and 79,000 TEXTs (6.4 MB, CR LF) read record by
// record from the disk, the MTEXT first (0) or last (1): what the reader alone costs, which is
// the same per byte whatever the file holds and in whatever order. "held_kb" is the piece of
// the file held at the end.
void BM_ReadDxfOfALongMTextAndTexts(benchmark::State& state) {
    const std::string path = FolderFor("read") + "/mtext.dxf";
    WriteLongMTextAndTexts(path, state.range(0) == 0);
    state.SetLabel(state.range(0) == 0 ? "the MTEXT first" : "the MTEXT last");
    std::size_t pairs = 0, held = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            state.SkipWithError("the file could not be opened");
            break;
        }
        DxfRecordReader reader(f);
        std::span<const DxfPair> record;
        pairs = 0;
        while (reader.Next(record)) pairs += record.size();
        held = reader.Holding();
        std::fclose(f);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["held_kb"] = static_cast<double>(held) / 1024;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_ReadDxfOfALongMTextAndTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
