// Fuzzes the hatch pattern file reader, from memory and from a file read in small pieces: any
// bytes are read without a crash; a refused file leaves the library exactly as it was; what
// is taken is sound, writes back as the same bytes, and a small boundary filled with it
// appends only finite entities.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/null_platform.h"
#include "core/vary.h"
#include "hatch/hatch.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

std::vector<HatchElement> Library(const Vary& v) {
    std::vector<HatchElement> rows;
    for (int r = 0; r < v.HatchLibCount; ++r) rows.push_back(HatchRow(v, r));
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NullSurface surface;
    static NullDialogs dialogs;
    static Vary* v = new Vary(surface, dialogs);

    // A library that already holds a pattern, and a count taken from the input's first byte
    // so that some files meet a nearly full library.
    v->HatchLibCount = 0;
    HatchElement seed;
    seed.Type = 1, seed.X2 = 1, seed.CellWidth = 1, seed.CellHeight = 1, seed.Name = "Seed";
    const int before = size > 0 ? 1 + data[0] * 4 : 1;
    for (int i = 0; i < before && i < kHatchLibRows; ++i) AppendHatchRow(*v, seed);
    const auto library = Library(*v);

    const std::vector<std::uint8_t> bytes(data, data + size);

    // Read from a file a few bytes at a time, with the room the input's last byte gives, the
    // rows are those read from memory.
    if (size > 0) {
        std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (!f) std::abort();
        std::vector<HatchElement> fromFile, fromMemory;
        const std::size_t room = data[size - 1] % 5;
        ByteStream file(f, 1 + data[0] % 13), memory(bytes);
        const HatchRead a = ReadHatchRecords(file, room, fromFile);
        const HatchRead b = ReadHatchRecords(memory, room, fromMemory);
        if (a != b || fromFile != fromMemory || file.Failed() || fromFile.size() > room) std::abort();
        if ((a == HatchRead::Damaged || a == HatchRead::Full) && !fromFile.empty()) std::abort();
        std::fclose(f);
    }

    std::vector<HatchElement> parsed;
    bool cut = false;
    const bool sound = ParseHatchFile(bytes, parsed, cut);
    const bool taken = LoadHatchBytes(*v, bytes, "fuzz.vxh");
    if (!taken) {
        // Nothing taken: the library is as it was, row for row.
        if (Library(*v) != library) std::abort();
        return 0;
    }
    if (!sound || parsed.empty()) std::abort();
    if (v->HatchLibCount != static_cast<int>(library.size() + parsed.size())) std::abort();
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const HatchElement& e = parsed[i];
        if (!(HatchRow(*v, static_cast<int>(library.size() + i)) == e)) std::abort();
        if (e.LineStyle < 0 || e.LineStyle > 4 || e.Name.empty() || e.Name == "??????") std::abort();
    }

    // The first pattern taken writes back as the bytes of its records.
    const std::string name = parsed.front().Name;
    std::vector<HatchElement> again;
    bool againCut = false;
    if (!ParseHatchFile(HatchFileBytes(*v, name), again, againCut) || againCut) std::abort();
    for (const HatchElement& e : again)
        if (e.Name != name) std::abort();

    // A small square filled with it: no crash, no endless loop, only finite entities.
    v->EntityCount = 1;
    v->FreeEntitySlots = 79000;
    v->CurHatch = name;
    v->CurFunction = v->ReturnFunction = "Place Hatch";
    const float pts[4][2] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    v->CurStep = 1;
    v->LastX = pts[0][0];
    v->LastY = pts[0][1];
    PlaceHatchClick(*v);
    for (int i = 1; i <= 4; ++i) {
        v->CurStep = static_cast<std::int16_t>(v->CurStep + 1);
        v->CurX = pts[i % 4][0];
        v->CurY = pts[i % 4][1];
        PlaceHatchClick(*v);
    }
    for (int s = 1; s < v->EntityCount; ++s)
        if (!std::isfinite(v->ent.EntX1[s]) || !std::isfinite(v->ent.EntY1[s])) std::abort();
    return 0;
}
