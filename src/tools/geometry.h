#pragma once
// Circle and arc geometry shared by the drawing tools, the snaps and the edits.
// Points are 32-bit drawing-unit coordinates with y growing downward; angles are radians,
// counter-clockwise as seen on the screen from the +x direction.
#include <optional>

#include "core/geometry.h"

namespace vantrel {

// Distance between two points.
double Distance(PointF a, PointF b);

// Unit vector from a to b in screen coordinates; (0, 0) when the points coincide.
void UnitVector(PointF a, PointF b, double& ux, double& uy);

// The two side points on the perpendicular bisector of p1p2 at `dist` from its midpoint:
// `right` on the right of the direction p1 -> p2 as seen on the screen, `left` on the left.
void BisectorSidePoints(PointF p1, PointF p2, double dist, PointF& right, PointF& left);

// Angle of p about centre c in [0, 2pi): the direction from c to p.
// Nothing when p lies on c.
inline std::optional<double> AngleAboutCentre(PointF c, PointF p) { return DirectionAngle(c, p); }


// Centre of the circle through p1, p2 and p3. `right` and `left` are side points on the
// perpendicular bisector of p1p2 (BisectorSidePoints) that tell on which side of p1p2 the
// point p3 lies. Nothing when the three points are collinear or two coincide.
// `mid` receives the midpoint of p1p2, `foot` the foot of p2 on the line p1p3.
struct ThreePointParts {
    PointF mid, foot;
};
std::optional<PointF> ThreePointCentre(PointF p1, PointF p2, PointF p3, PointF right, PointF left,
                                       ThreePointParts* parts = nullptr);

// Middle angle of the counter-clockwise arc from start to end.
double MidArcAngle(double start, double end);

}  // namespace vantrel
