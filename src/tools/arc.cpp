// Three-point arc (through three given points) and two-point arc (centre, radius point
// and end direction, swept the way the cursor mostly turned).
#include <cstdint>
#include <limits>

#include "app/prompt.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

namespace {
constexpr double kSolverMarker = 25.0;  // CursorAngle value with which the edits ask for a solve
}

void Arc3ToolClick(Vary& v) {
    switch (v.CurStep) {
        case 1:
            ShowPrompt(v);
            SetWorkPoint(v, 1, LastPoint(v));
            SetWorkPoint(v, 2, LastPoint(v));
            break;
        case 2: {
            ShowPrompt(v);
            v.WorkRadius = 0;
            v.WorkStartAngle = v.WorkEndAngle;
            SetWorkPoint(v, 2, CurPoint(v));
            SetWorkPoint(v, 3, CurPoint(v));
            SetWorkPoint(v, 4, CurPoint(v));
            PointF right, left;
            BisectorSidePoints(WorkPoint(v, 1), WorkPoint(v, 2), Distance(WorkPoint(v, 1), WorkPoint(v, 2)),
                               right, left);
            SetWorkPoint(v, 5, right);
            SetWorkPoint(v, 7, left);
            break;
        }
        case 3:
            SetWorkPoint(v, 3, CurPoint(v));
            // Points on one line give no arc: the click is refused and the tool keeps
            // waiting for its last point.
            if (!SolveThreePointArc(v)) {
                v.CurStep = 2;
                return;
            }
            if (!RoomForEntities(v, 1)) return;
            ShowPrompt(v);
            v.CurStep = 0;
            PlaceArcPoints(v);
            CommitWorkArc(v, true);
            break;
        default:
            break;
    }
}

void Arc3ToolPreview(Vary& v) {
    if (v.CursorAngle == kSolverMarker || v.CurStep == 2) {
        SetWorkPoint(v, 3, CurPoint(v));
        bool ok = SolveThreePointArc(v);
        v.surface->RestoreCopy();
        v.surface->Line(v.WorkX[2], v.WorkY[2], v.CurX, v.CurY);
        if (ok)
            v.surface->Arc(v.WorkX[6], v.WorkY[6], v.WorkRadius, float(v.WorkStartAngle),
                           float(v.WorkEndAngle));
        return;
    }
    if (v.CurStep == 0) return;
    SetWorkPoint(v, 2, CurPoint(v));
    v.surface->RestoreCopy();
    v.surface->Line(v.WorkX[1], v.WorkY[1], v.CurX, v.CurY);
}

namespace {

// One cursor angle about the centre: counts whether it rose or fell since the last one.
void CountArcDirection(Vary& v, double a) {
    if (a > v.WorkAngle2) {
        if (v.ArcDirectionCount < std::numeric_limits<std::int32_t>::max()) v.ArcDirectionCount += 1;
    } else if (a < v.WorkAngle2) {
        if (v.ArcDirectionCount > std::numeric_limits<std::int32_t>::min()) v.ArcDirectionCount -= 1;
    }
    v.WorkAngle2 = a;
}

// Start and end angles from the count, with e the angle of the end point.
void ChooseArcAngles(Vary& v, double e) {
    if (v.ArcDirectionCount > 0) {
        v.WorkStartAngle = v.WorkAngle3;
        v.WorkEndAngle = e;
    } else if (v.ArcDirectionCount < 0) {
        v.WorkStartAngle = e;
        v.WorkEndAngle = v.WorkAngle3;
    }
}

}  // namespace

void Arc2ToolClick(Vary& v) {
    switch (v.CurStep) {
        case 1:
            ShowPrompt(v);
            SetWorkPoint(v, 1, LastPoint(v));
            SetWorkPoint(v, 2, LastPoint(v));
            break;
        case 2: {
            PointF c = WorkPoint(v, 1);
            auto a2 = AngleAboutCentre(c, CurPoint(v));
            // A radius point on the centre (a typed length of 0) gives no arc: refused.
            if (!a2) {
                v.CurStep = 1;
                v.LastX = c.x;
                v.LastY = c.y;
                return;
            }
            ShowPrompt(v);
            v.ArcDirectionCount = 0;
            v.LastX = c.x;
            v.LastY = c.y;
            SetWorkPoint(v, 2, CurPoint(v));
            SetWorkPoint(v, 3, CurPoint(v));
            v.WorkRadius = float(Distance(c, CurPoint(v)));
            v.WorkStartAngle = v.WorkEndAngle = v.WorkAngle3 = *a2;
            v.WorkAngle2 = *a2;  // the first cursor move is compared with the radius point
            break;
        }
        case 3: {
            PointF c = WorkPoint(v, 1);
            auto e = AngleAboutCentre(c, CurPoint(v));
            // An end point on the centre has no direction: refused.
            if (!e) {
                v.CurStep = 2;
                return;
            }
            if (!RoomForEntities(v, 1)) return;
            SetWorkPoint(v, 3, CurPoint(v));
            CountArcDirection(v, *e);
            ChooseArcAngles(v, *e);
            if (v.WorkStartAngle == v.WorkEndAngle) {
                SetWorkPoint(v, 6, c);
                CommitWorkCircle(v);
                return;
            }
            SetWorkPoint(v, 6, c);
            PlaceArcPoints(v);
            v.CurStep = 0;
            CommitWorkArc(v, true);
            break;
        }
        default:
            break;
    }
}

void Arc2ToolPreview(Vary& v) {
    if (v.CurStep == 0) return;
    PointF c = WorkPoint(v, 1);
    if (v.CurStep == 2) {
        SetWorkPoint(v, 3, {v.MouseX, v.MouseY});
        if (auto m = AngleAboutCentre(c, {v.MouseX, v.MouseY})) CountArcDirection(v, *m);
        SetWorkPoint(v, 3, CurPoint(v));
        if (auto e = AngleAboutCentre(c, CurPoint(v))) ChooseArcAngles(v, *e);
        v.surface->RestoreCopy();
        v.surface->Line(c.x, c.y, v.CurX, v.CurY);
        v.surface->Arc(c.x, c.y, v.WorkRadius, float(v.WorkStartAngle), float(v.WorkEndAngle));
        return;
    }
    SetWorkPoint(v, 2, CurPoint(v));
    v.surface->RestoreCopy();
    v.surface->Line(v.LastX, v.LastY, v.CurX, v.CurY);
}

}  // namespace vantrel
