// Two-point circle (centre and radius) and three-point circle.
#include <cmath>

#include "app/prompt.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

namespace {

// Commit of a full circle about WorkX6/Y6 with WorkRadius.
void CommitCircle(Vary& v) {
    // Restoring the saved copy first wipes the rubber-band preview; saving the copy after drawing
    // makes the new circle part of the background that later previews restore to.
    EntityPen(v, v.CurColor, v.CurLineStyle);
    v.surface->RestoreCopy();
    DrawCircle(v, v.WorkX[6], v.WorkY[6], v.WorkRadius);
    v.surface->SaveCopy();
    AppendCircle(v);
    KeepNewEntity(v);
    v.WorkRadius = 0;
    // A step of 0 ends this circle: both previews draw nothing until the next first click.
    v.CurStep = 0;
    ShowPrompt(v);
    RubberBandPen(v);
}

}  // namespace

void CommitWorkCircle(Vary& v) { CommitCircle(v); }

void Circle2ToolClick(Vary& v) {
    // Any step other than 2 is the first click, which takes the centre into work point 6 from
    // LastPoint.
    if (v.CurStep != 2) {
        ShowPrompt(v);
        SetWorkPoint(v, 6, LastPoint(v));
        v.WorkRadius = 0;
        return;
    }
    if (!RoomForEntities(v, 1)) return;
    // The radius runs from the centre click in LastX/LastY to this click, and the sign of dy does
    // not matter once squared. Example: centre (10, 10), click (13, 14) gives dx 3, dy -4, radius
    // 5.
    float dx = v.CurX - v.LastX, dy = v.LastY - v.CurY;
    v.WorkRadius = float(std::sqrt(double(dx) * dx + double(dy) * dy));
    CommitCircle(v);
}

void Circle2ToolPreview(Vary& v) {
    if (v.CurStep < 1) return;
    // The radius is recomputed on every move, and a line from the centre to the cursor shows it.
    v.WorkRadius = float(Distance(WorkPoint(v, 6), CurPoint(v)));
    v.surface->RestoreCopy();
    v.surface->Circle(v.WorkX[6], v.WorkY[6], v.WorkRadius);
    v.surface->Line(v.WorkX[6], v.WorkY[6], v.CurX, v.CurY);
}

namespace {

// Centre of the circle through work points 1, 2 and 3 into WorkX6/Y6 and its radius.
bool SolveThreePointCircle(Vary& v) {
    // Work points 5 and 7 are the side points placed at step 2. The midpoint and foot go into work
    // points 4 and 8 even when no circle results.
    ThreePointParts parts;
    auto c = ThreePointCentre(WorkPoint(v, 1), WorkPoint(v, 2), WorkPoint(v, 3), WorkPoint(v, 5),
                              WorkPoint(v, 7), &parts);
    SetWorkPoint(v, 4, parts.mid);
    SetWorkPoint(v, 8, parts.foot);
    if (!c) return false;
    SetWorkPoint(v, 6, *c);
    v.WorkRadius = float(Distance(*c, WorkPoint(v, 1)));
    return true;
}

}  // namespace

void Circle3ToolClick(Vary& v) {
    switch (v.CurStep) {
        case 1:
            ShowPrompt(v);
            // Points 1 and 2 both take the first click, so the first preview line starts with zero
            // length.
            SetWorkPoint(v, 1, LastPoint(v));
            SetWorkPoint(v, 2, LastPoint(v));
            v.WorkRadius = 0;
            break;
        case 2: {
            ShowPrompt(v);
            v.WorkRadius = 0;
            SetWorkPoint(v, 2, CurPoint(v));
            SetWorkPoint(v, 3, CurPoint(v));
            // The side points lie on the bisector of p1p2 at a distance equal to its length.
            // ThreePointCentre later compares point 3's distances to them to find its side.
            PointF right, left;
            BisectorSidePoints(WorkPoint(v, 1), WorkPoint(v, 2), Distance(WorkPoint(v, 1), WorkPoint(v, 2)),
                               right, left);
            SetWorkPoint(v, 5, right);
            SetWorkPoint(v, 7, left);
            break;
        }
        case 3:
            SetWorkPoint(v, 3, CurPoint(v));
            // Points on one line give no circle: the click is refused and the tool keeps
            // waiting for its last point.
            if (!SolveThreePointCircle(v)) {
                v.CurStep = 2;
                return;
            }
            if (!RoomForEntities(v, 1)) return;
            CommitCircle(v);
            break;
        default:
            break;
    }
}

void Circle3ToolPreview(Vary& v) {
    if (v.CurStep == 0) return;
    // At step 2 the cursor serves as the third point. The circle is drawn only when solvable,
    // while the line from point 2 to the cursor is always drawn.
    if (v.CurStep == 2) {
        SetWorkPoint(v, 3, CurPoint(v));
        bool ok = SolveThreePointCircle(v);
        v.surface->RestoreCopy();
        if (ok) v.surface->Circle(v.WorkX[6], v.WorkY[6], v.WorkRadius);
        v.surface->Line(v.WorkX[2], v.WorkY[2], v.CurX, v.CurY);
        return;
    }
    // At step 1 the cursor moves point 2, giving a rubber line from the first click.
    SetWorkPoint(v, 2, CurPoint(v));
    v.surface->RestoreCopy();
    v.surface->Line(v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2]);
}

}  // namespace vantrel
