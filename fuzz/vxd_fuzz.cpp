// Fuzzes the old drawing file reader (.vxd): the record parser, then the whole open on one
// program state, then a write and re-read of what was opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/null_platform.h"
#include "core/binio.h"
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

    DrawingRecords parsed = ReadDrawingRecords(data, size, false);
    const std::int32_t countBefore = v->EntityCount;
    bool opened = OpenDrawingData(*v, data, size, ReadProfile::Old, "fuzz.vxd");
    // A file that holds a whole first record opens, with the whole records before a cut;
    // one that does not leaves the drawing as it was.
    if (opened != !parsed.records.empty()) std::abort();
    if (!opened && v->EntityCount != countBefore) std::abort();
    if (v->EntityCount < 1 || v->EntityCount >= kEntitySlots) std::abort();
    if (v->LayerCount < 1 || v->LayerCount > kLayerSlots) std::abort();
    if (v->WorkingLayer < 0 || v->WorkingLayer >= kLayerSlots) std::abort();

    if (opened) {
        ByteWriter w;
        for (int s = 0; s < v->EntityCount; ++s) WriteDrawingRecord(w, v->ent, s, false);
        DrawingRecords back = ReadDrawingRecords(w.Bytes().data(), w.Bytes().size(), false);
        if (static_cast<int>(back.records.size()) != v->EntityCount || back.cutShort) std::abort();
    }
    return 0;
}
