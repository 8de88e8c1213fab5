// The angles and points the edits and the entity kinds share, and the arc through three
// points.
#include "core/geometry.h"

#include <cmath>
#include <limits>

namespace vantrel {

float PointDistance(PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

std::optional<double> DirectionTo(PointF a, PointF b) { return DirectionAngle(a, b); }

double WrapAngle(double a) {
    // One turn, counted as the program's turn or as the exact one, either way.
    const double m = std::fabs(a);
    if (m >= kTwoPi && m <= 2 * kExactPi) return 0.0;
    double r = a;
    if (r >= 2 * kTwoPi || r < -kTwoPi) r = std::fmod(r, kTwoPi);  // exact, whatever the size
    if (r >= kTwoPi) r -= kTwoPi;
    else if (r < 0) r += kTwoPi;
    if (r >= kTwoPi) return 0.0;  // a hair below 0, which a turn added rounds to kTwoPi
    return r + 0.0;               // never -0
}

double OneTurn(double a) {
    if (!std::isfinite(a)) return std::numeric_limits<double>::quiet_NaN();
    if (a >= -kTwoPi && a <= 2 * kTwoPi) return WrapAngle(a);
    constexpr double kTurn = 2 * kExactPi;
    double r = std::fmod(a, kTurn);  // exact, whatever the size of a
    if (r < 0) r += kTurn;
    return r > kTwoPi ? 0.0 : r;  // within the rounding of the program's turn: the start
}

PointF PointAtAngle(PointF c, float r, double a) {
    if (a == kHalfPi) return {c.x, c.y - r};
    if (a == kPi) return {c.x - r, c.y};
    if (a == kThreeHalfPi) return {c.x, c.y + r};
    if (a == 0.0) return {c.x + r, c.y};
    return {static_cast<float>(c.x + r * std::cos(a)), static_cast<float>(c.y - r * std::sin(a))};
}

double MiddleAngle(double a, double b) {
    double s = b - a;
    if (s < 0) s += kTwoPi;
    double m = a + s / 2;
    if (m > kTwoPi) m -= kTwoPi;
    return m;
}

double TwoDecimalTextAngle(double radians) { return RoundAngle2(radians * kDegPerRad); }

double TextAngleInTurn(double degrees) {
    if (degrees >= 0 && degrees < 360) return degrees + 0.0;  // never -0
    double d = std::fmod(degrees, 360.0);  // exact
    if (d < 0) d += 360;
    // Adding the turn is exact for the binary value, which holds a two-decimal angle only
    // nearly (-359.99 gives 0.00999999999999091): such an angle keeps its two decimals.
    if (std::round(degrees * 100) / 100 == degrees) d = std::round(d * 100) / 100;
    return d >= 360 ? 0.0 : d + 0.0;  // a hair below 0 plus a turn is the start
}

std::optional<ArcFit> FitArcThroughThreePoints(PointF p1, PointF p2, PointF p3) {
    // First chord, its midpoint M and the unit normal n to its right on the screen.
    const float l12 = PointDistance(p1, p2);
    const float l13 = PointDistance(p1, p3);
    if (!(l12 > 0) || !(l13 > 0)) return std::nullopt;
    const float c = (p2.x - p1.x) / l12, s = (p1.y - p2.y) / l12;
    const PointF n{s, c};
    const PointF m{p1.x + (l12 / 2) * c, p1.y - (l12 / 2) * s};
    const PointF right{m.x + l12 * n.x, m.y + l12 * n.y};
    const PointF left{m.x - l12 * n.x, m.y - l12 * n.y};

    // Second chord: the foot F of the perpendicular from P2 on the line P1P3, by way of the
    // point Q at the distance |P1P2| from P1 towards P3.
    const float c3 = (p3.x - p1.x) / l13, s3 = (p1.y - p3.y) / l13;
    const PointF q{p1.x + l12 * c3, p1.y - l12 * s3};
    const float d = PointDistance(q, p2);
    const float k = d * ((d / 2) / l12);
    const PointF f{q.x - k * c3, q.y + k * s3};

    // The sine of the angle at P1, and the centre's distance t from M along n.
    const float h = PointDistance(f, p2);
    const float sine = h / l12;
    const float a = l12 / 2;
    const float b = a * sine;
    if (!(b > 0)) return std::nullopt;
    const double root2 = static_cast<double>(a) * a - static_cast<double>(b) * b;
    float p = static_cast<float>(std::sqrt(root2 > 0 ? root2 : 0.0));
    // An obtuse angle at P1 (the arc from the start to the middle beyond a half circle):
    // the foot of M lies behind P1, which gives the circle through all three points.
    const double dot = static_cast<double>(p2.x - p1.x) * (p3.x - p1.x) +
                       static_cast<double>(p2.y - p1.y) * (p3.y - p1.y);
    if (dot < 0) p = -p;
    const float qq = l13 / 2 - p;
    const float t = qq * (a / b);

    // Which side of P1 -> P2 the third point lies on.
    const float dRight = PointDistance(p3, right), dLeft = PointDistance(p3, left);
    if (dRight == dLeft) return std::nullopt;
    const bool onRight = dRight < dLeft;
    const PointF centre = onRight ? PointF{m.x + t * n.x, m.y + t * n.y}
                                  : PointF{m.x - t * n.x, m.y - t * n.y};
    const float radius = PointDistance(centre, p1);
    const auto a3 = DirectionTo(centre, p3);
    const auto a1 = DirectionTo(centre, p1);
    if (!IsFinitePoint(centre) || !std::isfinite(radius) || !(radius > 0) || !a3 || !a1) return std::nullopt;
    ArcFit fit;
    fit.centre = centre;
    fit.radius = radius;
    fit.start = onRight ? *a3 : *a1;
    fit.end = onRight ? *a1 : *a3;
    return fit;
}

}  // namespace vantrel
