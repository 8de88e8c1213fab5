// Multiple Lines: every member line of the current style drawn parallel to a chain of
// reference segments, mitred at the corners; and Create Multiple Lines, which turns the
// selected lines into the members of a new style.
#include <cmath>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "tools/protocol.h"
#include "tools/tools.h"
#include "core/selection.h"

namespace vantrel {

namespace {

// Rows of the current style; removed rows bear "??????", which is no style.
bool InStyle(const Vary& v, int row) {
    return v.CurMultiLine != tooltext::kNone && v.MultiLineStyleName[row] == v.CurMultiLine;
}

int RowsOfCurrentStyle(const Vary& v) {
    int n = 0;
    for (int i = 0; i < v.MultiLineCount; ++i) n += InStyle(v, i) ? 1 : 0;
    return n;
}

// Unit vector of a -> b with y taken upward; (0, 0) when the points coincide.
void UpwardUnit(PointF a, PointF b, double& ux, double& uy) {
    ux = 0;
    uy = 0;
    double len = Distance(a, b);
    if (len > 0) {
        ux = (double(b.x) - a.x) / len;
        uy = (double(a.y) - b.y) / len;
    }
}

struct Mitre {
    double ux = 0, uy = 0;  // direction of P1 -> P2, y upward
    double sign = 1;
};

// The mitre at P2 (WorkX2/Y2) of the chain P1 (WorkX1/Y1) -> P2 -> p3; leaves the half
// angle in CursorAngle.
Mitre ComputeMitre(Vary& v, PointF p3) {
    PointF p1 = WorkPoint(v, 1), p2 = WorkPoint(v, 2);
    Mitre m;
    double l12 = Distance(p1, p2);
    UpwardUnit(p1, p2, m.ux, m.uy);
    double l23 = Distance(p2, p3);
    PointF a{float(p2.x + l23 * m.ux), float(p2.y - l23 * m.uy)};
    double g = Distance(p3, a);
    double f = l23 > 0 ? ((g / 2) / l23) * g : 0;
    PointF b{float(a.x - f * m.ux), float(a.y + f * m.uy)};
    double h = Distance(b, p3);
    PointF q{float(b.x - h * m.uy), float(b.y - h * m.ux)};
    if (Distance(p3, q) < h) m.sign = -1;
    double k = Distance(b, p2);
    v.CursorAngle = kHalfPi;
    if (k > 0) v.CursorAngle = std::atan(h / k);
    v.CursorAngle = v.CursorAngle / 2;
    if (v.frm.Command8.Caption != tooltext::kOrthoOn && Distance(b, p1) < l12) {
        v.CursorAngle += kHalfPi;
        m.sign = -m.sign;
    }
    return m;
}

PointF MitreCorner(const Vary& v, const Mitre& m, double d) {
    PointF p2 = WorkPoint(v, 2);
    double s = d * std::tan(v.CursorAngle) * m.sign;
    return {float(p2.x - s * m.ux + d * m.uy), float(p2.y + s * m.uy + d * m.ux)};
}

// Point p moved by offset d to the right of the direction (ux, uy) (y upward).
PointF Offset(PointF p, double ux, double uy, double d) {
    return {float(p.x + d * uy), float(p.y + d * ux)};
}

// Square starts of the member segments at the chain's first point.
void SetSquareStarts(Vary& v) {
    double ux, uy;
    UpwardUnit(WorkPoint(v, 1), WorkPoint(v, 2), ux, uy);
    for (int i = 0; i < v.MultiLineCount; ++i) {
        if (!InStyle(v, i)) continue;
        PointF s = Offset(WorkPoint(v, 1), ux, uy, v.MultiLineOffset[i]);
        v.MultiLineStartX[i] = s.x;
        v.MultiLineStartY[i] = s.y;
    }
}

}  // namespace

void MultiLineToolClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        SetWorkPoint(v, 1, LastPoint(v));
        return;
    }
    if (v.CurStep == 2) {
        ShowPrompt(v);
        SetWorkPoint(v, 2, CurPoint(v));
        v.LastX = v.CurX;
        v.LastY = v.CurY;
        // Set here as well as by the preview, so a length typed right after this click
        // starts the members square at the first point.
        SetSquareStarts(v);
        return;
    }
    if (v.CurStep < 3) return;
    if (!RoomForEntities(v, RowsOfCurrentStyle(v))) return;
    Mitre m = ComputeMitre(v, CurPoint(v));
    v.surface->RestoreCopy();
    UndoSection undo(v);
    for (int i = 0; i < v.MultiLineCount; ++i) {
        if (!InStyle(v, i)) continue;
        v.WorkX[3] = v.MultiLineStartX[i];
        v.WorkY[3] = v.MultiLineStartY[i];
        PointF corner = MitreCorner(v, m, v.MultiLineOffset[i]);
        SetWorkPoint(v, 4, corner);
        v.MultiLineEndX[i] = corner.x;
        v.MultiLineEndY[i] = corner.y;
        EntityPen(v, v.MultiLineColor[i], v.MultiLineLineStyle[i]);
        AppendLine(v, v.WorkX[3], v.WorkY[3], v.WorkX[4], v.WorkY[4], v.WorkingLayer, v.MultiLineColor[i],
                   v.MultiLineLineStyle[i]);
        // A member whose mitre overflows the drawing's numbers (a huge offset, a reversal)
        // is passed over.
        if (LogNewEntity(v, undo)) DrawLine(v, v.WorkX[3], v.WorkY[3], v.WorkX[4], v.WorkY[4]);
    }
    v.surface->SaveCopy();
    RubberBandPen(v);
    undo.Close();  // a segment whose every member was passed over leaves the journal alone
    SetWorkPoint(v, 1, WorkPoint(v, 2));
    SetWorkPoint(v, 2, CurPoint(v));
    v.LastX = v.CurX;
    v.LastY = v.CurY;
    for (int i = 0; i < v.MultiLineCount; ++i) {
        if (!InStyle(v, i)) continue;
        v.MultiLineStartX[i] = v.MultiLineEndX[i];
        v.MultiLineStartY[i] = v.MultiLineEndY[i];
    }
}

void MultiLineToolPreview(Vary& v) {
    if (v.CurStep == 0) return;
    v.surface->RestoreCopy();
    if (v.CurStep == 1) {
        PointF p1 = WorkPoint(v, 1), p2 = CurPoint(v);
        SetWorkPoint(v, 2, p2);
        double ux, uy;
        UpwardUnit(p1, p2, ux, uy);
        for (int i = 0; i < v.MultiLineCount; ++i) {
            if (!InStyle(v, i)) continue;
            PointF a = Offset(p1, ux, uy, v.MultiLineOffset[i]);
            PointF b = Offset(p2, ux, uy, v.MultiLineOffset[i]);
            v.surface->Line(a.x, a.y, b.x, b.y);
        }
        return;
    }
    PointF p3 = CurPoint(v);
    Mitre m = ComputeMitre(v, p3);
    if (v.CurStep == 2) SetSquareStarts(v);
    for (int i = 0; i < v.MultiLineCount; ++i) {
        if (!InStyle(v, i)) continue;
        PointF corner = MitreCorner(v, m, v.MultiLineOffset[i]);
        v.MultiLineEndX[i] = corner.x;
        v.MultiLineEndY[i] = corner.y;
        v.surface->Line(v.MultiLineStartX[i], v.MultiLineStartY[i], corner.x, corner.y);
    }
    double wx, wy;
    UpwardUnit(WorkPoint(v, 2), p3, wx, wy);
    for (int i = 0; i < v.MultiLineCount; ++i) {
        if (!InStyle(v, i)) continue;
        PointF a = Offset(p3, wx, wy, v.MultiLineOffset[i]);
        v.surface->Line(a.x, a.y, v.MultiLineEndX[i], v.MultiLineEndY[i]);
    }
}

namespace {


void EndCreate(Vary& v) {
    v.CurStep = 0;
    DropSelection(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    RedrawAll(v);
}

}  // namespace

bool MultiLineNameTaken(const Vary& v, const std::string& name) {
    for (int i = 0; i < v.MultiLineCount; ++i)
        if (v.MultiLineStyleName[i] == name) return true;
    return false;
}

void CreateMultiLineClick(Vary& v) {
    if (v.CurMultiLine == tooltext::kNone) return;
    int lines = 0;
    for (int i = 1; i < v.EntityCount; ++i)
        if (v.ent.EntType[i] == kLine && v.ent.EntState[i] == EntStateCode::Sel) ++lines;
    // The new style must fit whole into the library.
    if (v.MultiLineCount + lines > kMultiLineRows) {
        v.dialogs->Message(tooltext::kTooBig, MsgButtons::Ok);
        EndCreate(v);
        SetFocus(v, control::kPic1);
        return;
    }
    bool first = true;
    double ux = 0, uy = 0;
    PointF r{v.CurX, v.CurY};
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntType[i] != kLine || v.ent.EntState[i] != EntStateCode::Sel) continue;
        PointF p{v.ent.EntX1[i], v.ent.EntY1[i]};
        if (first) {
            UpwardUnit(p, {v.ent.EntX2[i], v.ent.EntY2[i]}, ux, uy);
            first = false;
        }
        // Distance of the line's start from the reference line through r, and its side.
        double rr = Distance(r, p);
        PointF a{float(r.x + rr * ux), float(r.y - rr * uy)};
        double c = Distance(p, a);
        double f = rr > 0 ? c * ((c / 2) / rr) : 0;
        PointF b{float(a.x - f * ux), float(a.y + f * uy)};
        double dist = Distance(b, p);
        PointF right{float(b.x + dist * uy), float(b.y + dist * ux)};
        double offset = Distance(right, p) > float(dist / 9) ? -dist : dist;
        int row = v.MultiLineCount;
        v.MultiLineOffset[row] = float(offset);
        v.MultiLineColor[row] = v.ent.EntColor[i];
        v.MultiLineLineStyle[row] = v.ent.EntStyle[i];
        v.MultiLineStyleName[row] = v.CurMultiLine;
        v.MultiLineCount += 1;
    }
    EndCreate(v);
    ListMultiLineNames(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
