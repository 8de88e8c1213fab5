// Open DXF: DIMENSION records, kept to be rebuilt as the program's linear dimensions, or to
// have their blocks' graphics drawn.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/utf8.h"
#include "dxf/dxfread_internal.h"
#include "files/texts.h"

namespace vantrel::dxfin {

using namespace filetext;

// A DIMENSION, under "Dimensions" only. A linear one (type 0 rotated or 1 aligned in the
// low bits of group 70, whatever flags stand above them) is kept to be rebuilt; any other
// type keeps the graphics of its block.
void DxfReader::ReadDimension(Pairs body) {
    // A dimension inside a block definition is never rebuilt nor drawn: an insertion draws
    // what its block holds of its graphics.
    if (!st.Dimensions || blockSlot != 0) return;
    int s;
    if (!Start(s)) return;
    auto& e = st.ent;
    e.EntD1[s] = 0, e.EntD2[s] = 0;
    middleX = middleY = false;
    DimensionRecord d;
    d.group = block;
    ReadDimensionGroups(body, s, d);
    if (!d.keep) return;
    e.EntGroup[s] = d.group;
    e.EntState[s] = EntStateCode::On;
    st.BlockOf[s] = blockSlot;
    if (d.type > 1) {
        e.EntType[s] = kDxfDimensionGraphics;
        ++st.EntityCount;
        return;
    }
    e.EntType[s] = kDxfDimension;
    DxfDimensionInfo info;
    info.slot = s;
    info.rotation = e.EntD1[s];
    info.aligned = d.type == 1;
    DimensionSizes(d, info);
    info.hasMiddle = middleX && middleY;
    info.middleX = d.mx, info.middleY = d.my;
    DimensionText(d, info);
    // A text the reader held only the start of, or longer than a stored text holds, is cut:
    // the message gives what it kept, when the dimension shows it (its block holds no text).
    bool cut = false;
    const StoredBytes size = DxfStage::StoredTextSize(info.text, cut);
    info.textCut = cut || d.textCut;
    // Its text and its tag take room among the drawing's texts; without room for its text
    // the dimension has none, without room for its tag it is left out.
    e.EntTag[s] = st.FontStyle;
    if (info.text.empty() || !st.RoomForText(info.text, size, st.TextStyleSize())) {
        info.text.clear();
        if (!st.TakeRoom(st.TextStyleSize())) {
            st.TextLeftOut = true;
            return;
        }
    }
    st.DimensionInfo.push_back(std::move(info));
    ++st.EntityCount;
}

// The groups of a DIMENSION record: its points and angles into slot s, the rest into d.
void DxfReader::ReadDimensionGroups(Pairs body, int s, DimensionRecord& d) {
    auto& e = st.ent;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const DxfPair& q = body[i];
        if (Groups(q, s)) continue;
        std::int32_t flags;
        switch (q.code) {
            case 2: d.group = NameKey(q.value, q.cut); break;
            case 10: Drawing(q.value, 12.0f, e.EntX3[s]); break;
            case 20: Drawing(q.value, -12.0f, e.EntY3[s]); break;
            case 13: Drawing(q.value, 12.0f, e.EntX2[s]); break;
            case 23: Drawing(q.value, -12.0f, e.EntY2[s]); break;
            case 14: Drawing(q.value, 12.0f, e.EntX1[s]); break;
            case 24: Drawing(q.value, -12.0f, e.EntY1[s]); break;
            case 11: TakeMiddle(q.value, 12.0f, d.mx); break;
            case 21: TakeMiddle(q.value, -12.0f, d.my); break;
            case 50: ParseDxfDouble(q.value, e.EntD1[s]); break;
            case 52: ParseDxfDouble(q.value, e.EntD2[s]); break;
            case 1: d.text = q.value, d.hasText = true, d.textCut = q.cut; break;
            case 3: d.styleName = q.value; break;
            case 42: d.hasMeasure = ParseDxfFloat(q.value, d.measured) || d.hasMeasure; break;
            case 70:
                if (!ParseDxfInt(q.value, flags)) d.keep = false;
                else d.type = flags & 7;
                break;
            case 1070: {
                // A size of the dimension's own, in its extended data: the variable's
                // number, then its value.
                std::int32_t var;
                float x;
                if (i + 1 < body.size() && body[i + 1].code == 1040 && ParseDxfInt(q.value, var) &&
                    ParseDxfFloat(body[i + 1].value, x) && x >= 0) {
                    if (var == 41) d.own.arrowSize = x;
                    else if (var == 140) d.own.textHeight = x;
                    else if (var == 40) d.own.scale = x;
                }
                break;
            }
            default: break;
        }
    }
}

// The sizes of a dimension, drawing units: the record's own, else its style's, else the
// header's.
void DxfReader::DimensionSizes(const DimensionRecord& d, DxfDimensionInfo& info) const {
    DxfDimensionStyle style = st.HeaderDimensionStyle;
    auto named = st.DimensionStyles.find(NameKey(d.styleName));
    if (named != st.DimensionStyles.end()) {
        if (named->second.arrowSize > 0) style.arrowSize = named->second.arrowSize;
        if (named->second.textHeight > 0) style.textHeight = named->second.textHeight;
        if (named->second.scale > 0) style.scale = named->second.scale;
    }
    if (d.own.arrowSize > 0) style.arrowSize = d.own.arrowSize;
    if (d.own.textHeight > 0) style.textHeight = d.own.textHeight;
    if (d.own.scale > 0) style.scale = d.own.scale;
    const float scale = (style.scale > 0 ? style.scale : 1.0f) * F() * 12.0f;
    if (std::isfinite(style.arrowSize * scale)) info.arrowSize = style.arrowSize * scale;
    if (std::isfinite(style.textHeight * scale)) info.textHeight = style.textHeight * scale;
}

// The text a dimension gives itself.
void DxfReader::DimensionText(const DimensionRecord& d, DxfDimensionInfo& info) const {
    // The text: the record's own, its "<>" standing for the measured value; the measured
    // value when the record gives none (a single blank suppresses the text).
    char measure[64] = "";
    if (d.hasMeasure) {
        std::snprintf(measure, sizeof measure, "%.4f", static_cast<double>(d.measured));
        char* end = measure + std::strlen(measure);
        while (end > measure && end[-1] == '0') *--end = 0;
        if (end > measure && end[-1] == '.') *--end = 0;
        if (std::strcmp(measure, "-0") == 0) std::strcpy(measure, "0");
    }
    if (d.hasText && !d.text.empty() && d.text != " ") {
        std::vector<std::string> lines;
        MTextParagraphs(st.CodePage.Text(d.text, d.textCut), lines);
        const std::string t = lines.empty() ? std::string() : lines.front();
        // Copied once over, each "<>" replaced as it comes; the copy stops once it holds more
        // characters than a stored text does (no character takes over 4 bytes), since the
        // text is cut there.
        std::string out;
        for (std::size_t from = 0; from < t.size() && out.size() <= 4 * kMostTextChars;) {
            const std::size_t at = t.find("<>", from);
            if (at == std::string::npos) {
                out.append(t, from);
                break;
            }
            out.append(t, from, at - from).append(measure);
            from = at + 2;
        }
        info.text = std::move(out);
    } else if (!d.hasText || d.text.empty()) {
        info.text = measure;
    }
}


void DxfReader::TakeMiddle(std::string_view v, float k, float& out) {
    if (Drawing(v, k, out)) (k > 0 ? middleX : middleY) = true;
}

}  // namespace vantrel::dxfin
