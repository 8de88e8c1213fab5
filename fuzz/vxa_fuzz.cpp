// Fuzzes the associate file reader, from memory and from a file read in small pieces: a
// refused file must leave the drawing and the library as they were; an accepted one adds
// exactly its sound records as members, which write back as a file that reads again as the
// same records (an incomplete last record is left out, and reported).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assoc/library.h"
#include "core/vary.h"
#include "fuzz/null_platform.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

// One definition "door" already in the drawing, and an ordinary line.
void Reset(Vary& v) {
    v.EntityCount = 1;
    v.SavedEntityCount = 1;
    for (int s = 1; s <= 3; ++s) {
        v.ent.EntType[s] = s == 3 ? kLine : 11;
        v.ent.EntState[s] = s == 3 ? EntStateCode::On : EntStateCode::Out;
        v.ent.EntAssociate[s] = s == 3 ? "??????" : "door";
        v.ent.EntX1[s] = static_cast<float>(s);
        v.ent.EntLayer[s] = 1;
    }
    v.EntityCount = 4;
    v.SavedEntityCount = 4;
    for (auto& used : v.LayerUsed) used = "No :";
    v.LayerUsed[1] = "Yes:";
}

// The same record, field by field (the numbers to the bit).
bool SameRecord(const AssociateRecord& a, const AssociateRecord& b) {
    const float x[] = {a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.x4, a.y4, a.x5, a.y5, a.s1, a.s2, a.s3};
    const float y[] = {b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4, b.x5, b.y5, b.s1, b.s2, b.s3};
    const double c[] = {a.d1, a.d2, a.d3}, d[] = {b.d1, b.d2, b.d3};
    return std::memcmp(x, y, sizeof x) == 0 && std::memcmp(c, d, sizeof c) == 0 && a.color == b.color &&
           a.layer == b.layer && a.style == b.style && a.type == b.type && a.text == b.text && a.font == b.font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NullSurface surface;
    static NullDialogs dialogs;
    static Vary* v = new Vary(surface, dialogs);

    Reset(*v);
    const std::vector<std::uint8_t> door = AssociateFileBytes(*v, "door");
    std::vector<std::uint8_t> bytes(data, data + size);

    // Read from a file a few bytes at a time, with the room the input's last byte gives, the
    // records are those read from memory, or none where the memory read stops early.
    if (size > 0) {
        std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (!f) std::abort();
        std::vector<AssociateRecord> fromFile, fromMemory;
        const std::size_t room = data[size - 1] % 5;
        ByteStream file(f, 1 + data[0] % 13), memory(bytes);
        const VxaParse a = ReadAssociateRecords(file, room, fromFile);
        const VxaParse b = ReadAssociateRecords(memory, room, fromMemory);
        if (a != b || fromFile.size() != fromMemory.size() || file.Failed()) std::abort();
        if (fromFile.size() > room || ((a == VxaParse::Damaged || a == VxaParse::Full) && !fromFile.empty()))
            std::abort();
        for (std::size_t i = 0; i < fromFile.size(); ++i)
            if (fromFile[i].text != fromMemory[i].text || fromFile[i].x1 != fromMemory[i].x1) std::abort();
        std::fclose(f);
    }

    VxaLoad result = LoadAssociateBytes(*v, bytes, "fuzz.vxa");
    if (result != VxaLoad::Loaded && result != VxaLoad::LoadedCut) {
        // Refused: nothing appended, nothing marked, the definition already there unchanged.
        if (v->EntityCount != 4 || v->SavedEntityCount != 4) std::abort();
        for (int l = 0; l < kLayerSlots; ++l)
            if (v->LayerUsed[l] != (l == 1 ? "Yes:" : "No :")) std::abort();
        if (AssociateFileBytes(*v, "door") != door) std::abort();
        if (!AssociateFileBytes(*v, "fuzz.vxa").empty()) std::abort();
        return 0;
    }
    for (int s = 4; s < v->EntityCount; ++s) {
        const EntityTable& e = v->ent;
        if (e.EntType[s] < 11 || e.EntType[s] > 20) std::abort();
        if (e.EntLayer[s] < 0 || e.EntLayer[s] >= kLayerSlots) std::abort();
        if (e.EntStyle[s] < 0 || e.EntStyle[s] > 4) std::abort();
        if (!std::isfinite(e.EntX1[s]) || !std::isfinite(e.EntD3[s])) std::abort();
        if (e.EntState[s] != EntStateCode::Out || e.EntAssociate[s] != "fuzz.vxa") std::abort();
    }
    if (v->SavedEntityCount != v->EntityCount) std::abort();  // an unchanged drawing stays so
    if (AssociateFileBytes(*v, "door") != door) std::abort();
    // The accepted records are the whole records of the file, and what follows them is an
    // incomplete record. Written back they read again as the same records. (Not always as
    // the bytes they came from: a control character reads as a blank, and an escape of a
    // character the code page holds as that character, which is written as itself.)
    std::vector<AssociateRecord> taken, again;
    const VxaParse takenRead = ParseAssociateFile(bytes, taken);
    if (takenRead != VxaParse::Ok && takenRead != VxaParse::Cut) std::abort();
    if ((takenRead == VxaParse::Cut) != (result == VxaLoad::LoadedCut)) std::abort();
    if (taken.size() != static_cast<std::size_t>(v->EntityCount - 4)) std::abort();
    const std::vector<std::uint8_t> back = AssociateFileBytes(*v, "fuzz.vxa");
    if (ParseAssociateFile(back, again) != VxaParse::Ok || again.size() != taken.size()) std::abort();
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!SameRecord(again[i], taken[i])) std::abort();
    return 0;
}
