// Regular polygon from its centre and one corner; each side is a line of its own.
#include "app/prompt.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

namespace {

// Clamps PolygonSides to 3 to 16, so a setting of 2 gives a triangle and 20 gives sixteen sides.
int Sides(const Vary& v) {
    int n = v.PolygonSides;
    return n < 3 ? 3 : (n > 16 ? 16 : n);
}

// CursorAngle, WorkRadius, WorkAngle2 and the first corner (WorkX3/Y3) from the centre
// LastX/LastY and the corner CurX/CurY.
void PolygonStart(Vary& v) {
    PointF c = LastPoint(v), p = CurPoint(v);
    // When AngleAboutCentre gives no angle, for example with the corner on the centre, CursorAngle
    // keeps the value it held before.
    if (auto a = AngleAboutCentre(c, p)) v.CursorAngle = *a;
    v.WorkRadius = float(Distance(c, p));
    // The angle step between corners, e.g. about 1.047 radians for six sides.
    v.WorkAngle2 = kTwoPi / Sides(v);
    SetWorkPoint(v, 3, PointOnCircleAt(c, v.WorkRadius, v.CursorAngle));
}

// Corner i (1 .. sides) into WorkX4/Y4.
void NextCorner(Vary& v, int i) {
    v.WorkAngle3 = v.WorkAngle2 * i;
    v.WorkAngle1 = v.CursorAngle + v.WorkAngle3;
    // A single wrap above 2π, e.g. CursorAngle 5.5 plus one step of 1.047 gives 6.547 and becomes
    // about 0.264. Corner `sides` lands back on the first corner, which closes the outline.
    if (v.WorkAngle1 > kTwoPi) v.WorkAngle1 -= kTwoPi;
    SetWorkPoint(v, 4, PointOnCircleAt(LastPoint(v), v.WorkRadius, v.WorkAngle1));
}

}  // namespace

void PolygonToolClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        return;
    }
    if (v.CurStep != 2) return;
    int sides = Sides(v);
    // A polygon takes one entity slot per side, so the room check asks for `sides` slots before
    // anything is drawn.
    if (!RoomForEntities(v, sides)) return;
    PolygonStart(v);
    EntityPen(v, v.CurColor, v.CurLineStyle);
    // Wipes the rubber-band preview before the final sides are drawn.
    v.surface->RestoreCopy();
    for (int i = 1; i <= sides; ++i) {
        NextCorner(v, i);
        SetWorkPoint(v, 1, WorkPoint(v, 3));
        SetWorkPoint(v, 2, WorkPoint(v, 4));
        v.surface->Line(v.WorkX[3], v.WorkY[3], v.WorkX[4], v.WorkY[4]);
        AppendLine(v, v.WorkX[3], v.WorkY[3], v.WorkX[4], v.WorkY[4], v.WorkingLayer, v.CurColor,
                   v.CurLineStyle);
        // Each side is an undo step of its own. A side that KeepNewEntity refuses is left out, and
        // the loop goes on.
        KeepNewEntity(v);
        // Copies the end corner, through work point 2, into work point 3, so the next side starts
        // where this one ended.
        SetWorkPoint(v, 3, WorkPoint(v, 2));
    }
    // Saves the finished polygon as the background that later previews restore.
    v.surface->SaveCopy();
    v.WorkRadius = 0;
    v.LastX = v.CurX;
    v.LastY = v.CurY;
    v.CurStep = 0;
    ShowPrompt(v);
    RubberBandPen(v);
}

void PolygonToolPreview(Vary& v) {
    // Shows a preview only once the centre has been picked.
    if (v.CurStep == 0) return;
    PolygonStart(v);
    SetWorkPoint(v, 5, WorkPoint(v, 3));
    v.surface->RestoreCopy();
    for (int i = 1, sides = Sides(v); i <= sides; ++i) {
        NextCorner(v, i);
        // Draws on the surface only, so the preview makes no entities.
        v.surface->Line(v.WorkX[3], v.WorkY[3], v.WorkX[4], v.WorkY[4]);
        SetWorkPoint(v, 3, WorkPoint(v, 4));
    }
}

}  // namespace vantrel
