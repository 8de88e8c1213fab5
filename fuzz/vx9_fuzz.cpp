// Fuzzes the drawing file reader: the record parser, then the whole open (File > Open
// Drawing, the start-up open and Load Layer) on one program state, then a write and re-read
// of what was opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/null_platform.h"
#include "core/binio.h"
#include "core/textroom.h"
#include "core/vary.h"
#include "files/drawfile.h"
#include "files/files.h"
#include "files/files_internal.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NullSurface surface;
    static NullDialogs dialogs;
    static Vary* v = new Vary(surface, dialogs);

    DrawingRecords parsed = ReadDrawingRecords(data, size, true);

    // The first byte chooses the way of reading; Load Layer goes into a layer of the table.
    ReadProfile profile = ReadProfile::Normal;
    if (size > 0 && data[0] % 4 == 1) profile = ReadProfile::Startup;
    if (size > 0 && data[0] % 4 == 2) {
        profile = ReadProfile::LoadLayer;
        v->PickedEntity = size > 1 ? data[1] * 4 : 0;
        if (v->EntityCount > 70000) v->EntityCount = 1;  // keep room for the next load
    }
    const std::int32_t countBefore = v->EntityCount;
    const StoredBytes heldBefore = HeldText(*v);
    bool opened = OpenDrawingData(*v, data, size, profile, "fuzz.vx9");
    // A file that holds a whole first record opens, with the whole records before a cut (a
    // Load Layer whose texts the drawing cannot hold whole is refused whole); a file that
    // does not open leaves the drawing as it was.
    if (profile != ReadProfile::LoadLayer && opened != !parsed.records.empty()) std::abort();
    if (opened && parsed.records.empty()) std::abort();
    if (!opened && v->EntityCount != countBefore) std::abort();
    if (v->EntityCount < 1 || v->EntityCount > kEntitySlots) std::abort();
    // A load cuts no text and takes the drawing past the bound of its text never.
    if (profile == ReadProfile::LoadLayer && opened && WithinTextBound(heldBefore) &&
        !WithinTextBound(HeldText(*v)))
        std::abort();
    if (v->LayerCount < 1 || v->LayerCount > kLayerSlots) std::abort();
    if (v->WorkingLayer < 0 || v->WorkingLayer >= kLayerSlots) std::abort();

    // What was opened writes and reads back as the same number of records.
    if (opened && profile != ReadProfile::LoadLayer) {
        ByteWriter w;
        for (int s = 0; s < v->EntityCount; ++s) WriteDrawingRecord(w, v->ent, s);
        DrawingRecords back = ReadDrawingRecords(w.Bytes().data(), w.Bytes().size(), true);
        if (static_cast<int>(back.records.size()) != v->EntityCount || back.cutShort) std::abort();
    }
    return 0;
}
