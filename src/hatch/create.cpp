// Create Hatch: the selected lines, circles, arcs and points become a new pattern, their
// points taken relative to the upper-left corner of the cell.
#include <algorithm>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/cp1252.h"
#include "core/geometry.h"
#include "core/shared_texts.h"
#include "hatch/hatch.h"
#include "hatch/texts.h"

namespace vantrel {

namespace {

// The kinds of entity a pattern takes as rows; the others selected are only deselected.
bool HatchRowKind(int kind) { return kind == kLine || kind == kCircle || kind == kArc || kind == kPoint; }

// Create Hatch refused: nothing is stored, the selection stays for another try, and the
// function before it comes back.
void EndCreate(Vary& v) {
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    RedrawAll(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

void HatchCreateMenuClick(Vary& v) {
    bool selected = false;
    for (int s = 1; s < v.EntityCount && !selected; ++s) selected = v.ent.EntState[s] == EntStateCode::Sel;
    if (!selected) {
        v.dialogs->Message(kMsgNothingSelected, MsgButtons::Ok);
        return;
    }
    v.CurStep = 0;
    SetCurrent(v, FunctionId::CreateHatch);
    v.CurHatch = kNoHatch;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void CreateHatchClick(Vary& v) {
    if (v.CurStep == 2) {
        v.HatchCornerX = v.CurX;
        v.HatchCornerY = v.CurY;
        ShowPrompt(v);
        return;
    }
    if (v.CurStep != 3) return;
    // The cell is the rectangle of the two corners, whichever was clicked first; its points
    // are taken from its upper-left corner.
    const float cx = std::min(v.HatchCornerX, v.CurX), cy = std::min(v.HatchCornerY, v.CurY);
    const float width = std::max(v.HatchCornerX, v.CurX) - cx;
    const float height = std::max(v.HatchCornerY, v.CurY) - cy;
    if (!(width > 0) || !(height > 0)) {
        // A cell without width or height could never be placed: nothing is stored, and the
        // command waits for another second corner.
        v.dialogs->Message(hatchtext::kNoCell, MsgButtons::Ok);
        v.CurStep = 2;
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    auto& e = v.ent;
    // The name as every name comes in: control characters as blanks, cut to what a file keeps
    // of a text (with a word). A name the cut makes equal to one in the library is refused.
    static_assert(kMostTextChars == 65535, "the message kNameCut gives the bound");
    std::string name = PlainText(v.CurHatch, true);
    if (CutToStoredText(name)) v.dialogs->Message(hatchtext::kNameCut, MsgButtons::Ok);
    if (name != v.CurHatch && HatchNameTaken(v, name)) {
        v.dialogs->Message(hatchtext::kNameExists, MsgButtons::Ok);
        EndCreate(v);
        return;
    }
    // The rows the library takes: one for each selected line, circle, arc and point, as far as
    // it has room.
    std::vector<HatchElement> rows;
    const std::size_t room = static_cast<std::size_t>(std::clamp(kHatchLibRows - v.HatchLibCount, 0, kHatchLibRows));
    for (int s = 0; s < v.EntityCount && rows.size() < room; ++s) {
        if (e.EntState[s] != EntStateCode::Sel || !HatchRowKind(e.EntType[s])) continue;
        HatchElement h;
        h.CellWidth = width;
        h.CellHeight = height;
        h.Color = e.EntColor[s];
        h.LineStyle = e.EntStyle[s];
        h.Type = e.EntType[s];
        h.Name = name;
        h.X1 = e.EntX1[s] - cx;
        h.Y1 = e.EntY1[s] - cy;
        switch (e.EntType[s]) {
        case kLine:
            h.X2 = e.EntX2[s] - cx;
            h.Y2 = e.EntY2[s] - cy;
            // A line of no length keeps the direction 0.
            h.Angle1 = (h.X1 == h.X2 && h.Y1 == h.Y2)
                           ? 0.0
                           : DirectionAngle<float>(h.X1, h.Y1, h.X2, h.Y2).value_or(0.0);
            break;
        case kCircle:
            h.Radius = e.EntS3[s];
            break;
        case kArc:
            h.X2 = e.EntX2[s] - cx;
            h.Y2 = e.EntY2[s] - cy;
            h.X3 = e.EntX3[s] - cx;
            h.Y3 = e.EntY3[s] - cy;
            h.X4 = e.EntX4[s] - cx;
            h.Y4 = e.EntY4[s] - cy;
            h.Radius = e.EntS3[s];
            h.Angle1 = e.EntD1[s];
            h.Angle2 = e.EntD2[s];
            break;
        default:  // a point
            h.LineStyle = 0;
            break;
        }
        rows.push_back(std::move(h));
    }
    // Every row keeps the name: the pattern must come back whole from its file, which the
    // library's reader takes within the bound of the names the library holds. The reader is
    // asked.
    if (!PatternComesBackWhole(v, rows)) {
        v.dialogs->Message(hatchtext::NamesFullMessage(), MsgButtons::Ok);
        EndCreate(v);
        return;
    }
    v.CurHatch = name;
    for (const HatchElement& h : rows) AppendHatchRow(v, h);
    for (int s = 0; s < v.EntityCount; ++s)
        if (e.EntState[s] == EntStateCode::Sel) e.EntState[s] = EntStateCode::On;
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    RedrawAll(v);
    ShowPrompt(v);
    ListAfterCreate(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
