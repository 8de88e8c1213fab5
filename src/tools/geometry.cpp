#include "tools/geometry.h"

#include <cmath>

#include "core/numeric.h"

namespace vantrel {

double Distance(PointF a, PointF b) {
    double dx = double(b.x) - double(a.x);
    double dy = double(b.y) - double(a.y);
    return std::sqrt(dx * dx + dy * dy);
}

void UnitVector(PointF a, PointF b, double& ux, double& uy) {
    ux = 0;
    uy = 0;
    double len = Distance(a, b);
    if (len > 0) {
        ux = (double(b.x) - double(a.x)) / len;
        uy = (double(b.y) - double(a.y)) / len;
    }
}

void BisectorSidePoints(PointF p1, PointF p2, double dist, PointF& right, PointF& left) {
    double ux, uy;
    UnitVector(p1, p2, ux, uy);
    double mx = (double(p1.x) + double(p2.x)) / 2;
    double my = (double(p1.y) + double(p2.y)) / 2;
    // Right of u on the screen (y downward) is u turned a quarter turn clockwise: (-uy, ux).
    right = {float(mx - dist * uy), float(my + dist * ux)};
    left = {float(mx + dist * uy), float(my - dist * ux)};
}

std::optional<PointF> ThreePointCentre(PointF p1, PointF p2, PointF p3, PointF right, PointF left,
                                       ThreePointParts* parts) {
    double a = Distance(p1, p2);
    double b = Distance(p1, p3);
    double vx, vy;
    UnitVector(p1, p3, vx, vy);
    PointF mid{float((double(p1.x) + double(p2.x)) / 2), float((double(p1.y) + double(p2.y)) / 2)};
    if (parts) parts->mid = mid;

    // Foot of the perpendicular from p2 on the line p1p3, by way of the point at distance a
    // from p1 towards p3.
    double qx = p1.x + a * vx, qy = p1.y + a * vy;
    double qp2 = std::hypot(double(p2.x) - qx, double(p2.y) - qy);
    double back = a > 0 ? qp2 * qp2 / (2 * a) : 0;
    PointF foot{float(qx - back * vx), float(qy - back * vy)};
    if (parts) parts->foot = foot;

    double dRight = Distance(p3, right), dLeft = Distance(p3, left);
    if (dRight == dLeft) return std::nullopt;  // p3 on the line p1p2: no circle

    double h = Distance(foot, p2);
    if (!(a > 0) || !(b > 0) || !(h > 0)) return std::nullopt;
    double d2 = (a / 2) * (a / 2) - (h / 2) * (h / 2);
    double d = d2 > 0 ? std::sqrt(d2) : 0;
    double dot = (double(p2.x) - p1.x) * (double(p3.x) - p1.x) +
                 (double(p2.y) - p1.y) * (double(p3.y) - p1.y);
    if (dot < 0) d = -d;
    double k = (b / 2 - d) * ((a / 2) / (h / 2));

    double ux, uy;
    UnitVector(p1, p2, ux, uy);
    // The last step runs in 32-bit arithmetic on the stored values, so that a centre on an
    // axis through a given point comes out exactly on it.
    float nx = float(-uy), ny = float(ux);  // right of p1 -> p2 on the screen
    float kk = float(dRight < dLeft ? k : -k);
    PointF c{mid.x + kk * nx, mid.y + kk * ny};
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return std::nullopt;
    return c;
}

double MidArcAngle(double start, double end) {
    double m = end - start;
    if (m < 0) m += kTwoPi;
    m = m / 2 + start;
    if (m > kTwoPi) m -= kTwoPi;
    return m;
}

}  // namespace vantrel
