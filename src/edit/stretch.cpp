// Stretch: the points of the selection that lie inside a window move by the offset from a
// reference point to a new point; lines, arcs and dimensions reaching into the window are
// stretched, ellipses and angular dimensions move whole or not at all.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/engine.h"
#include "app/format.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/dimdraw.h"
#include "core/drawmod.h"
#include "core/numeric.h"
#include "core/redraw.h"
#include "edit/edits.h"
#include "edit/frame.h"
#include "edit/geometry.h"
#include "core/kinds.h"

namespace vantrel {

namespace {

DimPoint Dp(PointF p) { return {p.x, p.y}; }

// Every point of the entity moved by the offset when `decider` lies inside the window.
void MoveWholeIf(Vary& v, std::int32_t n, PointF decider, int points) {
    if (!InsideStretchWindow(v, decider.x, decider.y)) return;
    auto& e = v.ent;
    for (int i = 1; i <= points; ++i)
        kinds::SetSlotPoint(e, n, i, {kinds::SlotPoint(e, n, i).x + v.EditDX, kinds::SlotPoint(e, n, i).y + v.EditDY});
}

void StretchPoints(Vary& v, std::int32_t n, std::initializer_list<int> points) {
    auto& e = v.ent;
    for (int i : points) kinds::SetSlotPoint(e, n, i, StretchPoint(v, kinds::SlotPoint(e, n, i)));
}

// The arc through its moved start P2, middle P4 and end P3, its points put exactly on the
// new circle. Points that define no circle leave the copy the arc it was.
void RebuildArc(Vary& v, std::int32_t n) {
    auto& e = v.ent;
    const PointF start = StretchPoint(v, kinds::SlotPoint(e, n, 2));
    const PointF middle = StretchPoint(v, kinds::SlotPoint(e, n, 4));
    const PointF end = StretchPoint(v, kinds::SlotPoint(e, n, 3));
    v.WorkX[1] = end.x;
    v.WorkY[1] = end.y;
    v.WorkX[2] = middle.x;
    v.WorkY[2] = middle.y;
    v.WorkX[3] = start.x;
    v.WorkY[3] = start.y;
    if (!ArcThroughThreePoints(v)) return;
    const PointF c{v.WorkX[6], v.WorkY[6]};
    const float r = v.WorkRadius;
    e.EntX1[n] = c.x;
    e.EntY1[n] = c.y;
    e.EntS3[n] = r;
    e.EntD1[n] = v.WorkStartAngle;
    e.EntD2[n] = v.WorkEndAngle;
    kinds::SetSlotPoint(e, n, 2, PointAtAngle(c, r, v.WorkStartAngle));
    kinds::SetSlotPoint(e, n, 3, PointAtAngle(c, r, v.WorkEndAngle));
    kinds::SetSlotPoint(e, n, 4, PointAtAngle(c, r, MiddleAngle(v.WorkStartAngle, v.WorkEndAngle)));
}

// The text of a linear dimension whose dimension line runs from a to b (left in Text1).
const std::string& MeasuredText(Vary& v, PointF a, PointF b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    v.WorkDistance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    FormatDistance(v);
    return v.frm.Text1.Text;
}

// A linear dimension measured again between its dimension-line ends P3 and P4.
void RemeasureLinearDim(Vary& v, std::int32_t n) {
    auto& e = v.ent;
    const PointF a = kinds::SlotPoint(e, n, 3), b = kinds::SlotPoint(e, n, 4);
    const float h = e.EntS2[n];
    e.EntText[n] = MeasuredText(v, a, b);
    const float width = TextWidthAsDrawn(v, e.EntText[n], h, e.EntFont[n]);
    const DimTextPlace place = LinearDimTextPlace(a, b, h, width);
    v.DimTextFlip = place.flip;
    kinds::SetSlotPoint(e, n, 5, place.anchor);
    e.EntD1[n] = TwoDecimalTextAngle(place.angle);
}

// The stretched copy in slot n, which holds every column of its source.
void StretchCopy(Vary& v, std::int32_t n) {
    auto& e = v.ent;
    switch (e.EntType[n]) {
        case kLine: StretchPoints(v, n, {1, 2}); break;
        case kCircle: StretchPoints(v, n, {1}); break;
        case kArc: RebuildArc(v, n); break;
        case kEllipse: MoveWholeIf(v, n, kinds::SlotPoint(e, n, 2), 2); break;
        case kPoint:
            StretchPoints(v, n, {1});
            e.EntStyle[n] = 0;
            break;
        case kText:
            StretchPoints(v, n, {1, 4});
            e.EntD1[n] = RoundAngle2(e.EntD1[n]);
            e.EntStyle[n] = 0;
            break;
        case kOrthoDim:
            StretchPoints(v, n, {1, 2, 3, 4});
            RemeasureLinearDim(v, n);
            e.EntStyle[n] = 0;
            break;
        case kRadialDim: {
            // The arrow tip stays at the stored radius, on the ray towards the shoulder.
            const PointF c0 = kinds::SlotPoint(e, n, 1), tip0 = kinds::SlotPoint(e, n, 4);
            const float dx = tip0.x - c0.x, dy = tip0.y - c0.y;
            const float r = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
            StretchPoints(v, n, {1, 2, 3, 5});
            const PointF c = kinds::SlotPoint(e, n, 1);
            if (auto u = UnitDirection(c, kinds::SlotPoint(e, n, 2)))
                kinds::SetSlotPoint(e, n, 4, {c.x + r * u->x, c.y + r * u->y});
            else
                kinds::SetSlotPoint(e, n, 4, {c.x + dx, c.y + dy});  // shoulder on the centre: tip keeps its place
            e.EntD1[n] = RoundAngle2(e.EntD1[n]);
            e.EntStyle[n] = 0;
            break;
        }
        case kLeader:
            StretchPoints(v, n, {1, 2, 3, 5});
            e.EntD1[n] = RoundAngle2(e.EntD1[n]);
            break;
        case kAngularDim:
            MoveWholeIf(v, n, kinds::SlotPoint(e, n, 1), 5);
            e.EntD3[n] = RoundAngle2(e.EntD3[n]);
            break;
        default: break;
    }
}

void Commit(Vary& v) {
    v.CurStep = 0;
    v.EditActive = 0;
    v.EditDX = v.CurX - v.LastX;
    v.EditDY = v.CurY - v.LastY;
    const SelectionTally t = CountSelection(v);
    if (!RunFits(v, t.drawable, 2 * t.drawable)) return;
    EditRun run(v);
    WalkSelection(v, [&](std::int32_t s) {
        if (!IsEditableKind(v.ent.EntType[s])) {
            v.ent.EntState[s] = EntStateCode::On;  // nothing to stretch: left as it is
            return;
        }
        const std::int32_t n = run.StartCopy(s);
        StretchCopy(v, n);
        run.AppendCopy(n, s);
    });
    v.CurStep = 0;
    run.RetireSelection();
    // A linear dimension measured again may hold a longer text: the run is taken back whole
    // when the drawing cannot hold what it made.
    if (!run.Close()) {
        EndTakenBackEdit(v);
        return;
    }
    EndEdit(v);
}

// The text of a stored entity drawn at an anchor, without underline.
void PreviewText(Vary& v, std::int32_t s, PointF at, float height, double degrees, bool shift) {
    SetTextUnderline(v, false);
    RedrawEntityText(v, s, at.x, at.y, height, degrees, shift);
}

void DrawStretched(Vary& v, std::int32_t s) {
    const auto& e = v.ent;
    auto q = [&](int i) { return StretchPoint(v, kinds::SlotPoint(e, s, i)); };
    switch (e.EntType[s]) {
        case kLine: {
            const PointF a = q(1), b = q(2);
            DrawLine(v, a.x, a.y, b.x, b.y);
            break;
        }
        case kCircle: {
            const PointF c = q(1);
            DrawCircle(v, c.x, c.y, e.EntS3[s]);
            break;
        }
        case kArc: {
            const PointF start = q(2), middle = q(4), end = q(3);
            v.WorkX[3] = start.x;
            v.WorkY[3] = start.y;
            v.WorkX[2] = middle.x;
            v.WorkY[2] = middle.y;
            v.WorkX[1] = end.x;
            v.WorkY[1] = end.y;
            ArcThroughThreePoints(v);
            break;
        }
        case kEllipse: {
            const bool moves = InsideStretchWindow(v, e.EntX2[s], e.EntY2[s]);
            const float dx = moves ? v.EditDX : 0, dy = moves ? v.EditDY : 0;
            v.WorkX[3] = e.EntX2[s] + dx;
            v.WorkY[3] = e.EntY2[s] + dy;
            v.WorkX[2] = e.EntX1[s] + dx;
            v.WorkY[2] = e.EntY1[s] + dy;
            v.WorkX[6] = e.EntX3[s];
            DrawEllipse(v);
            break;
        }
        case kPoint: {
            const PointF a = q(1);
            v.WorkX[1] = a.x;
            v.WorkY[1] = a.y;
            DrawPoint(v);
            break;
        }
        case kText: PreviewText(v, s, q(1), e.EntX2[s], e.EntD1[s], false); break;
        case kOrthoDim: {
            const PointF a = q(3), b = q(4);
            DrawOrthoDimLines(v, s, Dp(q(1)), Dp(q(2)), Dp(a), Dp(b));
            const float h = e.EntS2[s];
            const float width = TextWidthAsDrawn(v, e.EntText[s], h, e.EntFont[s]);
            const DimTextPlace place = LinearDimTextPlace(a, b, h, width);
            v.DimTextFlip = place.flip;
            PreviewText(v, s, place.anchor, h, place.angle * kDegPerRad, false);
            break;
        }
        case kRadialDim:
            DrawStoredRadialDim(v, s, Dp(q(1)), Dp(q(2)), Dp(q(3)), Dp(q(5)), true);
            break;
        case kLeader:
            DrawStoredLeader(v, s, Dp(q(1)), Dp(q(2)), Dp(q(3)), Dp(q(5)), !e.EntText[s].empty());
            break;
        case kAngularDim: {
            const bool moves = InsideStretchWindow(v, e.EntX1[s], e.EntY1[s]);
            DrawStoredAngularDim(v, s, moves ? v.EditDX : 0, moves ? v.EditDY : 0, true);
            break;
        }
        default: break;
    }
}

}  // namespace

void StretchEditClick(Vary& v) {
    if (RefuseHatch(v)) return;
    switch (v.CurStep) {
        case 1:
            v.LastX = v.ClickX;
            v.LastY = v.ClickY;
            break;
        case 2:
            ShowPrompt(v);
            v.surface->RestoreCopy();
            v.StretchLeft = std::min(v.LastX, v.ClickX);
            v.StretchRight = std::max(v.LastX, v.ClickX);
            v.StretchTop = std::min(v.LastY, v.ClickY);
            v.StretchBottom = std::max(v.LastY, v.ClickY);
            break;
        case 3:
            ShowPrompt(v);
            v.LastX = v.CurX;
            v.LastY = v.CurY;
            v.CursorAngle = kSelectionMarker;
            RedrawAll(v);
            StretchEditPreview(v);
            v.CursorAngle = 0;
            break;
        case 4: Commit(v); break;
        default: break;
    }
}

void StretchEditPreview(Vary& v) {
    const bool main = v.CursorAngle == kSelectionMarker || v.CurStep == 3;
    if (!main) {
        if (v.CurStep != 1) return;
        // The window between the first corner and the cursor.
        Surface& s = *v.surface;
        s.RestoreCopy();
        s.Line(v.LastX, v.LastY, v.LastX, v.CurY);
        s.Line(v.LastX, v.CurY, v.CurX, v.CurY);
        s.Line(v.CurX, v.CurY, v.CurX, v.LastY);
        s.Line(v.CurX, v.LastY, v.LastX, v.LastY);
        return;
    }
    v.surface->RestoreCopy();
    v.surface->Line(v.LastX, v.LastY, v.CurX, v.CurY);
    v.EditDX = v.CurX - v.LastX;
    v.EditDY = v.CurY - v.LastY;
    const auto& e = v.ent;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::Sel || !IsEditableKind(e.EntType[s])) continue;
        DrawStretched(v, s);
    }
}

}  // namespace vantrel
