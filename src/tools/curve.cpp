// Curve: a chain of arcs, the first through three points, every later one tangent to the
// arc before it at the chain end.
#include <cmath>

#include "app/prompt.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

namespace {

// The tangent arc from the chain end S (WorkX1/Y1) to E: centre into WorkX6/Y6, radius
// and angles. False, with nothing but WorkX2/Y2 changed, when E lies on S or on the
// tangent at S (no finite arc).
bool TangentArc(Vary& v, PointF e) {
    SetWorkPoint(v, 2, e);
    PointF s = WorkPoint(v, 1);
    PointF inner{v.CurveInnerX, v.CurveInnerY}, outer{v.CurveOuterX, v.CurveOuterY};
    double ux, uy;
    UnitVector(outer, inner, ux, uy);
    if (ux == 0 && uy == 0) return false;
    // Foot of E on the normal through S.
    double along = (double(e.x) - s.x) * ux + (double(e.y) - s.y) * uy;
    double c = Distance(e, s);
    double f = std::fabs(along);
    if (!(f > 0) || !(c > 0)) return false;
    double r = (c / 2) * (c / f);
    bool switched = !(Distance(inner, e) < Distance(outer, e));
    double sign = switched ? -1.0 : 1.0;
    PointF centre{float(s.x + sign * r * ux), float(s.y + sign * r * uy)};
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
    auto aE = AngleAboutCentre(centre, e);
    auto aS = AngleAboutCentre(centre, s);
    if (!aE || !aS) return false;
    bool counterClockwise = (v.CurveTurn == 1) != switched;
    v.WorkStartAngle = counterClockwise ? *aS : *aE;
    v.WorkEndAngle = counterClockwise ? *aE : *aS;
    v.WorkRadius = float(Distance(s, centre));
    SetWorkPoint(v, 6, centre);
    return true;
}

// After a committed arc: the chain end moves to E and the tangent references follow.
void ChainOn(Vary& v, PointF e) {
    PointF c = WorkPoint(v, 1);
    double r = Distance(c, e);
    double ux, uy;
    UnitVector(e, c, ux, uy);
    v.CurveInnerX = float(e.x + r * ux);
    v.CurveInnerY = float(e.y + r * uy);
    v.CurveOuterX = float(e.x - r * ux);
    v.CurveOuterY = float(e.y - r * uy);
    SetWorkPoint(v, 1, e);
    SetWorkPoint(v, 2, e);
    int last = v.EntityCount - 1;
    PointF start{v.ent.EntX2[last], v.ent.EntY2[last]}, end{v.ent.EntX3[last], v.ent.EntY3[last]};
    v.CurveTurn = Distance(e, end) < Distance(e, start) ? 1 : 0;
}

}  // namespace

void CurveToolClick(Vary& v) {
    if (v.CurStep <= 0) return;
    if (v.CurStep == 1) {
        ShowPrompt(v);
        SetWorkPoint(v, 1, LastPoint(v));
        SetWorkPoint(v, 2, LastPoint(v));
        return;
    }
    if (v.CurStep == 2) {
        ShowPrompt(v);
        SetWorkPoint(v, 2, CurPoint(v));
        // Kept off the chain's own points, so that closing the chain on them is no cancel.
        v.LastX = v.CurX + 23;
        v.LastY = v.CurY + 27;
        PointF right, left;
        BisectorSidePoints(WorkPoint(v, 1), WorkPoint(v, 2), Distance(WorkPoint(v, 1), WorkPoint(v, 2)),
                           right, left);
        SetWorkPoint(v, 5, right);
        SetWorkPoint(v, 7, left);
        return;
    }
    PointF e = CurPoint(v);
    bool ok;
    if (v.CurStep == 3) {
        SetWorkPoint(v, 3, e);
        ok = SolveThreePointArc(v);
    } else {
        ok = TangentArc(v, e);
    }
    // A point that gives no finite arc is refused; the chain stays as it was.
    if (!ok) {
        if (v.CurStep > 3) SetWorkPoint(v, 2, WorkPoint(v, 1));
        v.CurStep -= 1;
        return;
    }
    if (!RoomForEntities(v, 1)) return;
    ShowPrompt(v);
    PointF first = WorkPoint(v, 1), second = WorkPoint(v, 2);
    PlaceArcPoints(v);
    if (!CommitWorkArc(v, false)) {
        // The arc overflowed the drawing's numbers and was not kept: the chain stays as it was.
        SetWorkPoint(v, 1, first);
        SetWorkPoint(v, 2, v.CurStep > 3 ? first : second);
        v.CurStep -= 1;
        return;
    }
    ChainOn(v, e);
}

void CurveToolPreview(Vary& v) {
    if (v.CurStep <= 0) return;
    if (v.CurStep == 1) {
        SetWorkPoint(v, 2, CurPoint(v));
        v.surface->RestoreCopy();
        v.surface->Line(v.WorkX[1], v.WorkY[1], v.CurX, v.CurY);
        return;
    }
    if (v.CurStep == 2) {
        SetWorkPoint(v, 3, CurPoint(v));
        bool ok = SolveThreePointArc(v);
        v.surface->RestoreCopy();
        v.surface->Line(v.WorkX[2], v.WorkY[2], v.CurX, v.CurY);
        if (ok)
            v.surface->Arc(v.WorkX[6], v.WorkY[6], v.WorkRadius, v.WorkStartAngle, v.WorkEndAngle);
        return;
    }
    bool ok = TangentArc(v, CurPoint(v));
    v.surface->RestoreCopy();
    if (ok) v.surface->Arc(v.WorkX[6], v.WorkY[6], v.WorkRadius, v.WorkStartAngle, v.WorkEndAngle);
    v.surface->Line(v.WorkX[1], v.WorkY[1], v.CurX, v.CurY);
}

}  // namespace vantrel
