// Open DXF: the header's variables (the unit, the sizes of dimensions), the LAYER and DIMSTYLE
// tables, and the headers of block definitions.
#include <cmath>
#include <utility>

#include "core/cp1252.h"
#include "dxf/dxfread_internal.h"
#include "files/state.h"
#include "files/texts.h"

namespace vantrel::dxfin {

using namespace filetext;

// A header variable at pair i of a record; returns the pair after it.
std::size_t DxfReader::ReadHeaderVariable(Pairs p, std::size_t i) {
    std::string_view name = TrimDxf(p[i].value);
    // The release and the code page the file's texts are written in.
    if (name == "$ACADVER" || name == "$DWGCODEPAGE") {
        if (i + 1 < p.size() && p[i + 1].code == (name == "$ACADVER" ? 1 : 3)) {
            if (name == "$ACADVER") st.CodePage.Release(p[i + 1].value);
            else st.CodePage.Named(p[i + 1].value);
            return i + 2;
        }
        return i + 1;
    }
    bool measurement = name == "$MEASUREMENT", insunits = name == "$INSUNITS";
    if ((measurement || insunits) && i + 1 < p.size() && p[i + 1].code == 70) {
        std::string_view v = TrimDxf(p[i + 1].value);
        if (insunits) {
            if (v == "2") st.DxfUnitFactor = 12.0f;
            else if (v == "6") st.DxfUnitFactor = 39.3700787f;
            else if (v == "5") st.DxfUnitFactor = 0.393700787f;
            else if (v == "4") st.DxfUnitFactor = 0.0393700787f;
        } else {
            if (v == "0") st.DxfUnitFactor = 1.0f;
            else if (v == "1") st.DxfUnitFactor = 0.393700787f;
        }
        return i + 2;
    }
    // The sizes of dimensions that name no style of the DIMSTYLE table.
    float* size = name == "$DIMASZ"     ? &st.HeaderDimensionStyle.arrowSize
                  : name == "$DIMTXT"   ? &st.HeaderDimensionStyle.textHeight
                  : name == "$DIMSCALE" ? &st.HeaderDimensionStyle.scale
                                        : nullptr;
    if (size && i + 1 < p.size() && p[i + 1].code == 40) {
        float x;
        if (ParseDxfFloat(p[i + 1].value, x) && x >= 0) *size = x;
        return i + 2;
    }
    return i + 1;
}

// A DIMSTYLE table record: the sizes the dimensions of that style are drawn at.
void DxfReader::ReadDimensionStyle(Pairs body) {
    std::string name;
    DxfDimensionStyle style;
    bool named = false;
    for (const DxfPair& q : body) {
        float x;
        switch (q.code) {
            case 2:
                if (!named) name = NameKey(q.value, q.cut), named = true;
                break;
            case 41:
                if (ParseDxfFloat(q.value, x) && x >= 0) style.arrowSize = x;
                break;
            case 140:
                if (ParseDxfFloat(q.value, x) && x >= 0) style.textHeight = x;
                break;
            case 40:
                if (ParseDxfFloat(q.value, x) && x >= 0) style.scale = x;
                break;
            default: break;
        }
    }
    if (named && st.DimensionStyles.size() < 1000) st.DimensionStyles.emplace(std::move(name), style);
}

// A LAYER table record: its layer, made once for each name (a record that names a layer
// again makes none).
void DxfReader::ReadLayerRecord(Pairs body) {
    for (const DxfPair& q : body)
        if (q.code == 2) {
            std::int16_t layer = 0;
            Layer(q.value, layer, true, q.cut);
            return;
        }
}

void DxfReader::ReadBlockHeader(Pairs body) {
    std::string name;
    bool named = false;
    float bx = 0, by = 0;
    for (const DxfPair& q : body) {
        if (q.code == 2 && !named) {
            name = NameKey(q.value, q.cut);
            named = true;
        } else if (q.code == 10) {
            ParseDxfFloat(q.value, bx);
        } else if (q.code == 20) {
            ParseDxfFloat(q.value, by);
        }
    }
    block = name;
    inBlockDefinition = true;
    // The block table is the import's own: it holds every block the file defines. A block
    // whose definition held nothing (no record came since its header, none was counted as
    // left out) draws nothing, and its slot is given to the next one, so that the table grows
    // only with blocks that hold records.
    const std::int32_t inBlocks = st.InBlockTable ? st.EntityCount : st.BlockEntityCount;
    const std::int32_t last = st.DxfBlockCount - 1;
    auto held = [last](const std::vector<std::int64_t>& counts) {
        return static_cast<std::size_t>(last) < counts.size() && counts[last] > 0;
    };
    bool kept = last < 1 || lastBlockFrom != inBlocks || held(st.MembersLeftOut);
    for (const auto& kind : st.LeftOut) kept = kept || held(kind.inBlock);
    if (!kept) {
        st.DxfBlockName.pop_back();
        st.DxfBlockBaseX.pop_back();
        st.DxfBlockBaseY.pop_back();
        st.DxfBlockCount = last;
    }
    lastBlockFrom = inBlocks;
    const std::int32_t b = st.DxfBlockCount;
    st.DxfBlockName.push_back(std::move(name));
    float x = bx * 12.0f * F(), y = by * -12.0f * F();
    st.DxfBlockBaseX.push_back(std::isfinite(x) ? x : 0.0f);
    st.DxfBlockBaseY.push_back(std::isfinite(y) ? y : 0.0f);
    st.DxfBlockCount = b + 1;
    blockSlot = b;
    // Under "No Dimensions" a dimension's block is drawn as it stands, from its first
    // entity on (whatever its kind), since no DIMENSION will draw it.
    DimensionBlockRule();
}

}  // namespace vantrel::dxfin
