// Fuzzes the associate file reader, from memory and from a file read in small pieces: a
// refused file must leave the drawing and the library as they were; an accepted one adds
// exactly its sound records as members, which write back as the very same bytes (less an
// incomplete last record, which is reported).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    // The accepted records write back as the bytes they came from (Windows-1252 texts go
    // through UTF-8 and back unchanged); what follows them is an incomplete record that
    // holds nothing.
    std::vector<std::uint8_t> back = AssociateFileBytes(*v, "fuzz.vxa");
    if (back.size() > bytes.size() || !std::equal(back.begin(), back.end(), bytes.begin())) std::abort();
    std::vector<std::uint8_t> rest(bytes.begin() + static_cast<std::ptrdiff_t>(back.size()), bytes.end());
    std::vector<AssociateRecord> none;
    const VxaParse restRead = ParseAssociateFile(rest, none);
    if (!none.empty() || (restRead == VxaParse::Cut) != (result == VxaLoad::LoadedCut)) std::abort();
    if (restRead != VxaParse::Ok && restRead != VxaParse::Cut) std::abort();
    return 0;
}
