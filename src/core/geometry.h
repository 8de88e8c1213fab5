#pragma once
// The program's one point type and its one direction-angle rule.
//
// Points are in drawing units with y growing downward (a point "above" another has the
// smaller y). Angles are radians, counter-clockwise as seen on the screen from the +x
// direction, so the direction from (x1, y1) to (x2, y2) is taken from (x2 - x1, y1 - y2).
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/numeric.h"

namespace vantrel {

struct PointF {
    float x = 0, y = 0;
};
inline bool operator==(PointF a, PointF b) { return a.x == b.x && a.y == b.y; }

// Direction from (x1, y1) to (x2, y2) in [0, 2*pi), exact on the four axis directions.
// F is the width the two differences are taken in (float for the drawing's own arithmetic,
// double where a caller measures in 64 bits); the quotient and the arc tangent are 64-bit.
// Nothing when the two points are equal (or a difference is not a number).
template <class F>
std::optional<double> DirectionAngle(F x1, F y1, F x2, F y2) {
    const F dx = x2 - x1;
    const F dy = y1 - y2;
    const double ddx = static_cast<double>(dx), ddy = static_cast<double>(dy);
    if (dx > 0 && dy > 0) return std::atan(ddy / ddx);
    if (dx == 0 && dy > 0) return kHalfPi;
    if (dx < 0 && dy > 0) return kPi - std::atan(ddy / -ddx);
    if (dx < 0 && dy == 0) return kPi;
    if (dx < 0 && dy < 0) return kPi + std::atan(ddy / ddx);
    if (dx == 0 && dy < 0) return kThreeHalfPi;
    if (dx > 0 && dy < 0) return kTwoPi - std::atan(-ddy / ddx);
    if (dx > 0 && dy == 0) return 0.0;
    return std::nullopt;
}

// Direction from A to B in the drawing's 32-bit arithmetic.
inline std::optional<double> DirectionAngle(PointF a, PointF b) {
    return DirectionAngle<float>(a.x, a.y, b.x, b.y);
}

// The point of the circle (c, r) at angle a; exact on the four axis angles.
inline PointF PointOnCircleAt(PointF c, float r, double a) {
    double cx = c.x, cy = c.y, rr = r;
    if (a == 0.0) return {float(cx + rr), c.y};
    if (a == kHalfPi) return {c.x, float(cy - rr)};
    if (a == kPi) return {float(cx - rr), c.y};
    if (a == kThreeHalfPi) return {c.x, float(cy + rr)};
    if (a < kHalfPi) return {float(cx + rr * std::cos(a)), float(cy - rr * std::sin(a))};
    if (a < kPi) {
        double b = kPi - a;
        return {float(cx - rr * std::cos(b)), float(cy - rr * std::sin(b))};
    }
    if (a < kThreeHalfPi) {
        double b = a - kPi;
        return {float(cx - rr * std::cos(b)), float(cy + rr * std::sin(b))};
    }
    double b = kTwoPi - a;
    return {float(cx + rr * std::cos(b)), float(cy + rr * std::sin(b))};
}

// An angle brought into [0, kTwoPi) by whole turns of kTwoPi. Within one turn either way of
// that range it moves by one turn (6.5 gives 6.5 - kTwoPi, -0.5 gives 5.7831853), farther by
// as many as it takes. A whole turn is the start, 0: kTwoPi itself, the exact 2*pi and any
// angle between the two (either way), and an angle so little below 0 that a turn added
// rounds to kTwoPi. An angle that is no number stays no number.
double WrapAngle(double a);

// Point p turned about c by `angle` radians, counter-clockwise on screen, at distance r from
// c (the caller's own measure of |p - c|): its direction from c plus the turn, wrapped into
// one turn, and the point of the circle there. The centre itself stays.
inline PointF TurnAbout(PointF p, PointF c, double angle, float r) {
    if (p.x == c.x && p.y == c.y) return c;
    return PointOnCircleAt(c, r, WrapAngle(DirectionAngle(c, p).value_or(0.0) + angle));
}

// ---- Angles and points of the edits and the entity kinds ----

// |b - a| as a 32-bit float, the sum of squares taken in double.
float PointDistance(PointF a, PointF b);
// True when both coordinates are finite.
inline bool IsFinitePoint(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Direction from a to b in [0, kTwoPi); nothing when the points coincide.
std::optional<double> DirectionTo(PointF a, PointF b);

// A stored angle (radians) as one turn, [0, kTwoPi]: an angle within a turn of that range
// moves as WrapAngle moves it, and any other finite angle (only a damaged file holds one,
// 1e20 say) loses its whole turns, which leaves the direction it names. Drawing, measuring
// and writing an arc take its angles so, and never walk a turn at a time. An infinite angle,
// or one that is no number, gives no number.
double OneTurn(double a);
// A stored angle as the program keeps it: as it is within a million radians (the program's
// own arcs keep within two turns, and every drawing, measure and edit takes such an angle in
// one step), so that what a file holds stays exactly as it was; else OneTurn(a), whose
// whole turns could no longer be told apart.
inline double BoundedAngle(double a) { return std::fabs(a) <= 1e6 ? a : OneTurn(a); }

// The point at angle a and distance r from the centre c; exact on the four axis angles.
PointF PointAtAngle(PointF c, float r, double a);

// The middle angle of the counter-clockwise run from a to b (the middle of an arc's sweep).
double MiddleAngle(double a, double b);

// A text angle in radians as the program stores it: degrees rounded to two decimals.
double TwoDecimalTextAngle(double radians);

// A stored text angle in degrees as the same direction within [0, 360): whole turns taken
// off (-30 gives 330, 390 gives 30, 720 gives 0), exactly for the program's two-decimal
// angles. A file may hold any angle; every command that turns, mirrors, writes, prints or
// picks a text takes its angle so. An angle that is no number stays no number.
double TextAngleInTurn(double degrees);

// The circle through three points, and the counter-clockwise run on it from `start` to `end`
// that passes the middle point.
struct ArcFit {
    PointF centre;
    float radius = 0;
    double start = 0, end = 0;
};

// Fits the arc through p1 (an arc's end), p2 (a point between its ends) and p3 (its start).
// Nothing when the points define no circle (two coincide, or all three lie on one line) or
// the result would not be finite: the caller keeps the arc it had.
std::optional<ArcFit> FitArcThroughThreePoints(PointF p1, PointF p2, PointF p3);

}  // namespace vantrel

// Plane geometry of picking, the snaps and the entity kinds. Lengths are 32-bit floats;
// directions are taken with y upward: the direction from A to B is (Bx - Ax, Ay - By), and
// A moved by t along the unit direction u is (Ax + t*ux, Ay - t*uy).
namespace vantrel::geom {

using Pt = PointF;

// A unit direction, y upward.
struct Dir {
    float x = 0, y = 0;
};

inline bool Finite(Pt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline float Dist(Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Unit direction from A to B. A component is 0 where the two coordinates are equal, and the
// whole direction is 0 when A and B coincide, so a zero length gives a zero direction.
inline Dir UnitDir(Pt a, Pt b) {
    float dx = b.x - a.x, dy = a.y - b.y;
    float len = std::sqrt(dx * dx + dy * dy);
    Dir u;
    if (len == 0 || !std::isfinite(len)) return u;
    if (dx != 0) u.x = dx / len;
    if (dy != 0) u.y = dy / len;
    return u;
}

// A moved by t along u.
inline Pt Along(Pt a, float t, Dir u) { return {a.x + t * u.x, a.y - t * u.y}; }

// Foot of the perpendicular from Q onto the line through A with unit direction u, on either
// side of A: with d = |Q - A| and P = A + d*u, the foot is P - (|Q - P|^2 / (2d))*u. It is A
// when Q coincides with A (and when u is zero).
inline Pt Foot(Pt q, Pt a, Dir u) {
    float d = Dist(q, a);
    if (d == 0) return a;
    Pt p = Along(a, d, u);
    float qp = Dist(q, p);
    float k = qp * qp / (2 * d);
    return Along(p, -k, u);
}

// The point of the circle (centre M, radius r) on the ray from the centre through C; the
// centre itself when C is the centre.
inline Pt NearestOnCircle(Pt c, Pt m, float r) { return Along(m, r, UnitDir(m, c)); }

// Angle of C about the centre M, counter-clockwise on screen in [0, 2*pi); exact on the four
// axis directions; nothing when C is the centre.
inline std::optional<double> AngleAbout(Pt m, Pt c) { return DirectionAngle(m, c); }

// Whether the angle lies within the arc from start s to end e (counter-clockwise), allowing
// `margin` (a share of the sweep). `wrapZeroSweep`: a sweep of exactly 0 counts as a full turn.
inline bool WithinSweep(double angle, double s, double e, double margin, bool wrapZeroSweep) {
    double sweep = e - s;
    if (sweep < 0 || (wrapZeroSweep && sweep == 0)) sweep += kTwoPi;
    double a = angle - s;
    if (a < 0) a += kTwoPi;
    double b = e - angle;
    if (b < 0) b += kTwoPi;
    return sweep + sweep * margin >= a + b;
}

// The point at angle t of the circle (centre M, radius r), exact at the four axis angles.
inline Pt PointOnCircle(Pt m, float r, double t) { return PointOnCircleAt(m, r, t); }

// An ellipse by its centre M, first-axis end A and axis ratio k: the point at parameter
// theta runs counter-clockwise on screen from A.
struct Ellipse {
    Pt m, end;
    float a = 0, b = 0, c = 0, s = 0;  // half-axes; first-axis direction (y upward)
    Ellipse(Pt centre, Pt axisEnd, float ratio) : m(centre), end(axisEnd) {
        a = Dist(axisEnd, centre);
        Dir u = UnitDir(centre, axisEnd);
        c = u.x;
        s = u.y;
        b = a * ratio;
    }
    // Whether a point of the ellipse may lie within `best` of C: false only when C is farther
    // from the centre than the longer half-axis plus `best`, with room for rounding. Lets a
    // search pass over far ellipses without sampling them.
    bool MayComeWithin(Pt c, float best) const {
        const float reach = std::max(std::fabs(a), std::fabs(b));
        return !(Dist(c, m) - reach * 1.0001f - 0.001f > best);
    }
    Pt At(double theta) const {
        if (theta == 0) return end;  // the stored axis end itself
        double ct = std::cos(theta), st = std::sin(theta);
        return {static_cast<float>(m.x + a * ct * c - b * st * s),
                static_cast<float>(m.y - a * ct * s - b * st * c)};
    }
};

}  // namespace vantrel::geom
