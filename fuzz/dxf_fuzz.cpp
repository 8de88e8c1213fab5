// Fuzzes Open DXF: the pair reader, the records, the conversion, the insertions and the
// dimensions, on one program state. A refused file leaves the drawing as it was; an opened
// one leaves a drawing within the tables, with no temporary kinds and only finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/null_platform.h"
#include "core/vary.h"
#include "dxf/dxfimport.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

// A fingerprint of the drawing in memory: counts, layers and every live slot's columns.
std::uint64_t Fingerprint(const Vary& v) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(&v.EntityCount, sizeof v.EntityCount);
    mix(&v.LayerCount, sizeof v.LayerCount);
    for (int k = 0; k < v.LayerCount; ++k) mix(v.LayerName[k].data(), v.LayerName[k].size());
    const auto& e = v.ent;
    for (int s = 1; s < v.EntityCount; ++s) {
        float f[] = {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntS3[s]};
        mix(f, sizeof f);
        mix(&e.EntType[s], sizeof e.EntType[s]);
        mix(&e.EntState[s], sizeof e.EntState[s]);
        mix(e.EntText[s].data(), e.EntText[s].size());
    }
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NullSurface surface;
    static NullDialogs dialogs;
    static Vary* v = new Vary(surface, dialogs);

    // The first byte chooses the DXF dimension mode; the file is the whole input.
    v->frm.dxfloset.Caption = size > 0 && data[0] % 2 ? "Dimensions" : "No Dimensions";
    const std::uint64_t before = Fingerprint(*v);
    const bool opened = OpenDxfData(*v, reinterpret_cast<const char*>(data), size, "fuzz.dxf");
    if (!opened && Fingerprint(*v) != before) std::abort();
    if (v->EntityCount < 1 || v->EntityCount > kEntitySlots) std::abort();
    if (v->LayerCount < 1 || v->LayerCount > kLayerSlots) std::abort();
    if (v->WorkingLayer < 0 || v->WorkingLayer >= v->LayerCount) std::abort();
    if (opened && (v->UndoCount != 1 || v->UndoPoint != 0 || v->RedoPoint != 0)) std::abort();
    const auto& e = v->ent;
    for (int s = 1; s < v->EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::On) continue;
        const auto k = e.EntType[s];
        if (k == kDxfSegment || k == kDxfInsert || k == kDxfDimension) std::abort();
        if (e.EntLayer[s] < 0 || e.EntLayer[s] >= kLayerSlots) std::abort();
        for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s],
                        e.EntY4[s], e.EntX5[s], e.EntY5[s], e.EntS3[s]})
            if (!std::isfinite(f)) std::abort();
        if (!std::isfinite(e.EntD1[s]) || !std::isfinite(e.EntD2[s])) std::abort();
    }
    return 0;
}
