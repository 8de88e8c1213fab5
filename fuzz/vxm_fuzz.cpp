// Fuzzes the multiple-line style file reader: the record parser, the write-back of what it
// accepted (which reads again as the same rows), and the Multiple Lines tool drawing the
// accepted style along a few chains (straight on, right angle, sharp turn, reversal), which
// must never store an infinite or undefined coordinate in the drawing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/null_platform.h"
#include "core/vary.h"
#include "tools/tools.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

struct ChainPoint {
    float x, y;
};

// One click of the tool as the click dispatcher gives it.
void ToolClick(Vary& v, ChainPoint p) {
    v.CurStep = static_cast<std::int16_t>(v.CurStep + 1);
    if (v.CurStep == 1) {
        v.LastX = p.x;
        v.LastY = p.y;
    } else {
        v.CurX = p.x;
        v.CurY = p.y;
    }
    MultiLineToolClick(v);
}

void ToolMove(Vary& v, ChainPoint p) {
    v.CurX = p.x;
    v.CurY = p.y;
    MultiLineToolPreview(v);
}

bool Finite(float x) { return std::isfinite(x); }

bool SameRow(const MultiLineRow& a, const MultiLineRow& b) {
    const float x[] = {a.offset, a.startX, a.startY, a.endX, a.endY};
    const float y[] = {b.offset, b.startX, b.startY, b.endX, b.endY};
    return std::memcmp(x, y, sizeof x) == 0 && a.color == b.color && a.lineStyle == b.lineStyle && a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NullSurface surface;
    static NullDialogs dialogs;
    static Vary* v = new Vary(surface, dialogs);

    std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<MultiLineRow> rows;
    if (!ParseMultiLineFile(bytes, rows)) return 0;

    // What the parser accepts is one sound style.
    if (rows.empty()) std::abort();
    for (const MultiLineRow& r : rows) {
        if (r.name != rows.front().name || r.name.empty() || r.name == "??????") std::abort();
        if (r.lineStyle < 0 || r.lineStyle > 4) std::abort();
        if (!Finite(r.offset) || !Finite(r.startX) || !Finite(r.startY) || !Finite(r.endX) ||
            !Finite(r.endY))
            std::abort();
    }
    if (rows.size() > static_cast<std::size_t>(kMultiLineRows)) return 0;

    // Taken into the library, the style writes back as the very same bytes.
    v->MultiLineCount = 0;
    for (const MultiLineRow& r : rows) {
        int row = v->MultiLineCount++;
        v->MultiLineOffset[row] = r.offset;
        v->MultiLineStartX[row] = r.startX;
        v->MultiLineStartY[row] = r.startY;
        v->MultiLineEndX[row] = r.endX;
        v->MultiLineEndY[row] = r.endY;
        v->MultiLineColor[row] = r.color;
        v->MultiLineLineStyle[row] = r.lineStyle;
        v->MultiLineStyleName[row] = r.name;
    }
    // Written back, it reads again as the same rows. (Not always as the bytes it came from: a
    // control character reads as a blank, and an escape of a character the code page holds
    // as that character, which is written as itself.)
    const std::vector<std::uint8_t> back = MultiLineFileBytes(*v, rows.front().name);
    std::vector<MultiLineRow> again;
    if (!ParseMultiLineFile(back, again) || again.size() != rows.size()) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!SameRow(again[i], rows[i])) std::abort();

    // Drawn along chains that turn every way, the members store only finite lines.
    static const ChainPoint kChains[][4] = {
        {{0, 0}, {100, 0}, {200, 0}, {300, 0}},
        {{0, 0}, {100, 0}, {100, -100}, {150, -100}},
        {{0, 0}, {100, 0}, {10, -5}, {300, 40}},
        {{0, 0}, {100, 0}, {20, 0}, {20, 80}},
    };
    v->CurMultiLine = rows.front().name;
    v->CurFunction = v->ReturnFunction = "Multiple Lines";
    for (const char* ortho : {"Ortho/Off", "Ortho/On"}) {
        v->frm.Command8.Caption = ortho;
        for (const auto& chain : kChains) {
            v->EntityCount = 1;
            v->UndoCount = 1;
            v->CurStep = 0;
            for (const ChainPoint& p : chain) {
                if (v->CurStep > 0) ToolMove(*v, p);
                ToolClick(*v, p);
            }
            if (v->EntityCount < 1 || v->EntityCount > 1 + 2 * static_cast<int>(rows.size())) std::abort();
            for (int s = 1; s < v->EntityCount; ++s) {
                if (!Finite(v->ent.EntX1[s]) || !Finite(v->ent.EntY1[s]) || !Finite(v->ent.EntX2[s]) ||
                    !Finite(v->ent.EntY2[s]))
                    std::abort();
            }
        }
    }
    return 0;
}
