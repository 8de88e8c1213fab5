// Saving and opening a full drawing (79,900 slots in use), against the baseline: a peer's
// plain writer and reader of the same records (each live slot's numbers and texts, field by
// field, little-endian, texts with a 16-bit length; the whole file written or read at once),
// alternating with the program's in the same run. The counter "x_plain" is the ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/binio.h"
#include "core/textroom.h"
#include "files/files.h"
#include "fixture.h"
#include "support/fixture.h"
#include "support/scratch.h"
#include "wiring/events.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

// A drawing of lines, circles, arcs, points and texts filling slots 1 .. 79,899.
void FillDrawing(Vary& v) { bench::FillGrid(v, kEntityReserveLimit, EntStateCode::On); }

std::string TempPath(const char* name) { return test::ProcessScratch().In(name); }

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

template <class T>
void Put(std::vector<char>& out, T x) {
    const char* b = reinterpret_cast<const char*>(&x);
    out.insert(out.end(), b, b + sizeof x);
}

void PutText(std::vector<char>& out, const std::string& s) {
    Put(out, static_cast<std::uint16_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// The baseline's writer: every live slot as a record, into one buffer, then to the file.
void PlainWrite(const std::string& path, const Vary& v, std::vector<char>& out) {
    out.clear();
    const auto& e = v.ent;
    for (int s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] == EntStateCode::Out) continue;
        for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s],
                        e.EntX4[s], e.EntY4[s], e.EntX5[s], e.EntY5[s], e.EntS1[s], e.EntS2[s], e.EntS3[s]})
            Put(out, f);
        for (double d : {e.EntD1[s], e.EntD2[s], e.EntD3[s]}) Put(out, d);
        Put(out, e.EntColor[s]);
        Put(out, e.EntLayer[s]);
        Put(out, e.EntStyle[s]);
        Put(out, e.EntType[s]);
        PutText(out, e.EntText[s]);
        PutText(out, e.EntFont[s]);
        PutText(out, e.EntTag[s]);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}

template <class T>
bool Get(const std::vector<std::uint8_t>& in, std::size_t& at, T& x) {
    if (in.size() - at < sizeof x) return false;
    std::memcpy(&x, in.data() + at, sizeof x);
    at += sizeof x;
    return true;
}

bool GetText(const std::vector<std::uint8_t>& in, std::size_t& at, std::string& s) {
    std::uint16_t n = 0;
    if (!Get(in, at, n) || in.size() - at < n) return false;
    s.assign(reinterpret_cast<const char*>(in.data() + at), n);
    at += n;
    return true;
}

// The baseline's reader: the whole file, then its records into the columns of `t`, each
// field checked against the bytes left. Gives the number of records read.
int PlainRead(const std::string& path, EntityTable& t) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return 0;
    const std::vector<std::uint8_t>& in = *bytes;
    std::size_t at = 0;
    int s = 1;
    std::string text;
    for (; s < kEntitySlots && at < in.size(); ++s) {
        float f[13];
        double d[3];
        std::int32_t colour = 0;
        std::int16_t layer = 0, style = 0, type = 0;
        bool ok = true;
        for (float& x : f) ok = ok && Get(in, at, x);
        for (double& x : d) ok = ok && Get(in, at, x);
        ok = ok && Get(in, at, colour) && Get(in, at, layer) && Get(in, at, style) && Get(in, at, type);
        if (!ok) break;
        t.EntX1[s] = f[0]; t.EntY1[s] = f[1]; t.EntX2[s] = f[2]; t.EntY2[s] = f[3];
        t.EntX3[s] = f[4]; t.EntY3[s] = f[5]; t.EntX4[s] = f[6]; t.EntY4[s] = f[7];
        t.EntX5[s] = f[8]; t.EntY5[s] = f[9]; t.EntS1[s] = f[10]; t.EntS2[s] = f[11]; t.EntS3[s] = f[12];
        t.EntD1[s] = d[0]; t.EntD2[s] = d[1]; t.EntD3[s] = d[2];
        t.EntColor[s] = colour; t.EntLayer[s] = layer; t.EntStyle[s] = style; t.EntType[s] = type;
        t.EntState[s] = EntStateCode::On;
        if (!GetText(in, at, text)) break;
        t.EntText[s] = text;
        if (!GetText(in, at, text)) break;
        t.EntFont[s] = text;
        if (!GetText(in, at, text)) break;
        t.EntTag[s] = text;
    }
    return s - 1;
}

void BM_SaveDrawing(benchmark::State& state) {
    test::Program p;
    p.surface.record = false;
    Vary& v = *p.v;
    FillDrawing(v);
    const std::string path = TempPath("save.vx9");
    const std::string plain = TempPath("plain.bin");
    v.cdlOne.DialogTitle = "Save Drawing";
    v.cdlOne.FileName = path;
    v.cdlOne.FileTitle = "save.vx9";
    SaveDrawing(v);
    const std::vector<std::uint8_t> bytes = *ReadWholeFile(path);
    std::vector<char> buffer;
    double saveTime = 0, plainTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(SaveDrawing(v));
        auto t1 = Clock::now();
        PlainWrite(plain, v, buffer);
        auto t2 = Clock::now();
        saveTime += Seconds(t0, t1);
        plainTime += Seconds(t1, t2);
    }
    state.counters["x_plain"] = plainTime > 0 ? saveTime / plainTime : 0;
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    std::remove(path.c_str());
    std::remove(plain.c_str());
}
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond);

void BM_OpenDrawing(benchmark::State& state) {
    const std::string path = TempPath("open.vx9");
    {
        test::Program p;
        p.surface.record = false;
        FillDrawing(*p.v);
        p.v->cdlOne.DialogTitle = "Save Drawing";
        p.v->cdlOne.FileName = path;
        SaveDrawing(*p.v);
    }
    const std::string plain = TempPath("plain.bin");
    {
        test::Program q;
        q.surface.record = false;
        FillDrawing(*q.v);
        std::vector<char> buffer;
        PlainWrite(plain, *q.v, buffer);
    }
    test::Program p;
    p.surface.record = false;
    Vary& v = *p.v;
    auto table = std::make_unique<EntityTable>();
    v.cdlOne.DialogTitle = "Open Drawing";
    v.cdlOne.FileName = path;
    double openTime = 0, plainTime = 0;
    int plainRecords = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(OpenDrawing(v));
        auto t1 = Clock::now();
        plainRecords = PlainRead(plain, *table);
        auto t2 = Clock::now();
        openTime += Seconds(t0, t1);
        plainTime += Seconds(t1, t2);
    }
    if (v.EntityCount != kEntityReserveLimit) state.SkipWithError("the drawing did not open whole");
    if (plainRecords != kEntityReserveLimit - 1) state.SkipWithError("the baseline did not read every record");
    state.counters["x_plain"] = plainTime > 0 ? openTime / plainTime : 0;
    std::remove(path.c_str());
    std::remove(plain.c_str());
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond);

// ---- File > Save Drawing of long texts near the bound ----
//
// File > Save Drawing of a drawing of long texts that holds the bound of a drawing's text but
// for one text's worth (the drawing file and its backup copy, as the menu writes them), of
// Cyrillic letters (seven stored bytes each, the escape of a character the code page lacks)
// or of CJK characters, against the same save of a drawing of ASCII texts of the same stored
// size, which writes the same number of bytes. The counters give the CPU time of one save and,
// as "x_ascii", its ratio to the ASCII save's, the two alternated in one run.

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A program holding texts of `piece` repeated to 65,534 stored bytes (`pieceBytes` each),
// 511 of them and their font names and styles: the bound but for one text's room. They lie
// on a hidden layer, which a save writes as any other and the repaint after it passes over:
// what is measured is the save.
struct LongTextDrawing {
    test::Program p;
    Vary& v = *p.v;
    LongTextDrawing(const std::string& piece, std::size_t pieceBytes, const std::string& folder) {
        p.surface.record = false;
        std::string text;
        for (std::size_t n = 0; n + pieceBytes <= 65534; n += pieceBytes) text += piece;
        for (int s = 1; s < 512; ++s) {
            v.ent.ClearSlot(s, text, "Regular", "??????");
            v.ent.EntFont[s] = "Garamond";
            v.ent.EntType[s] = kText;
            v.ent.EntState[s] = EntStateCode::Off;
            v.ent.EntX1[s] = 10;
            v.ent.EntY1[s] = static_cast<float>(s);
            v.ent.EntX2[s] = 8;
            v.ent.EntColor[s] = 0xFF;
            v.ent.EntLayer[s] = 2;
        }
        v.LayerState[2] = kLayerOffText;
        v.EntityCount = 512;
        v.ProgramFolder = folder + "/program";
        v.DrawingFolder = folder;
        v.frm.settsFont.name = v.FontName;
    }
    // File > Save Drawing to `path`; its CPU time.
    double Save(const std::string& path) {
        p.dialogs.saveAnswers.push_back(path);
        const double t0 = CpuSeconds();
        MenuClick(v, "fil7");
        return CpuSeconds() - t0;
    }
};

void SaveLongTexts(benchmark::State& state, const std::string& piece, std::size_t pieceBytes) {
    const vantrel::test::ScratchFolder scratch("bench-longtexts");
    const std::string folder = scratch.str();
    std::filesystem::create_directories(folder + "/program");
    LongTextDrawing wide(piece, pieceBytes, folder), ascii("a", 1, folder);
    if (HeldText(wide.v) != HeldText(ascii.v)) state.SkipWithError("the two drawings differ in stored size");
    double wideTime = 0, asciiTime = 0;
    for (auto _ : state) {
        wideTime += wide.Save(folder + "/wide.vx9");
        asciiTime += ascii.Save(folder + "/ascii.vx9");
    }
    if (!wide.p.dialogs.messages.empty() || !ascii.p.dialogs.messages.empty()) state.SkipWithError("a save failed");
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = wideTime / n * 1e3;
    state.counters["ascii_cpu_ms"] = asciiTime / n * 1e3;
    state.counters["x_ascii"] = asciiTime > 0 ? wideTime / asciiTime : 0;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(folder + "/wide.vx9")) / 1e6;
}

void BM_SaveDrawingLongCyrillic(benchmark::State& state) { SaveLongTexts(state, "\xD0\x96", 7); }
BENCHMARK(BM_SaveDrawingLongCyrillic)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveDrawingLongCjk(benchmark::State& state) { SaveLongTexts(state, "\xE4\xB8\xAD", 7); }
BENCHMARK(BM_SaveDrawingLongCjk)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
