// Plane geometry shared by the edits, the arc through three points and the stretch window.
#include "edit/geometry.h"

#include <cmath>

#include "core/kinds.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

float Dist(PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

bool Finite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Text angles bounding the half turn in which a linear dimension's text is turned round.
constexpr double kFlipLow = 1.5882496;
constexpr double kFlipHigh = 4.7298423;

}  // namespace

std::optional<double> DirectionTo(PointF a, PointF b) { return DirectionAngle(a, b); }

double WrapAngle(double a) { return kinds::WrapAngle(a); }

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

std::optional<Direction> UnitDirection(PointF p1, PointF p2) {
    const float len = Dist(p1, p2);
    if (!(len > 0)) return std::nullopt;
    return Direction{(p2.x - p1.x) / len, (p2.y - p1.y) / len};
}

PointF FootOfPerpendicular(PointF q, PointF a, Direction u) {
    const float d = Dist(q, a);
    if (d == 0) return a;
    const PointF t{a.x + d * u.x, a.y + d * u.y};
    const float c = Dist(q, t);
    const float back = c * c / (2 * d);
    return {t.x - back * u.x, t.y - back * u.y};
}

std::optional<PointF> ProjectedPoint(PointF q, PointF c, float r) {
    const auto u = UnitDirection(c, q);
    if (!u) return std::nullopt;
    return PointF{c.x + r * u->x, c.y + r * u->y};
}

float TextWidthAsDrawn(Vary& v, const std::string& text, float height, const std::string& font) {
    Surface& s = *v.surface;
    const WorldWindow saved = s.GetWorldWindow();
    if (!(saved.width > 0) || !(saved.height > 0)) return 0;
    s.SetPixelScale(true);
    const double pw = s.PixelWidth(), ph = s.PixelHeight();
    FontSpec f = s.Font();
    f.size = height / static_cast<double>(saved.height) * ph * v.FontScale;
    f.name = font;
    s.SetFont(f);
    const double pixels = s.TextWidthPixels(text);
    s.SetPixelScale(false);
    s.SetWorldWindow(saved);
    if (!(pw > 0)) return 0;
    const float width = static_cast<float>(pixels * saved.width / pw);
    return std::isfinite(width) ? width : 0.0f;
}

double TwoDecimalTextAngle(double radians) { return RoundAngle2(radians * kDegPerRad); }

std::optional<ArcFit> FitArcThroughThreePoints(PointF p1, PointF p2, PointF p3) {
    // First chord, its midpoint M and the unit normal n to its right on the screen.
    const float l12 = Dist(p1, p2);
    const float l13 = Dist(p1, p3);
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
    const float d = Dist(q, p2);
    const float k = d * ((d / 2) / l12);
    const PointF f{q.x - k * c3, q.y + k * s3};

    // The sine of the angle at P1, and the centre's distance t from M along n.
    const float h = Dist(f, p2);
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
    const float dRight = Dist(p3, right), dLeft = Dist(p3, left);
    if (dRight == dLeft) return std::nullopt;
    const bool onRight = dRight < dLeft;
    const PointF centre = onRight ? PointF{m.x + t * n.x, m.y + t * n.y}
                                  : PointF{m.x - t * n.x, m.y - t * n.y};
    const float radius = Dist(centre, p1);
    const auto a3 = DirectionTo(centre, p3);
    const auto a1 = DirectionTo(centre, p1);
    if (!Finite(centre) || !std::isfinite(radius) || !(radius > 0) || !a3 || !a1) return std::nullopt;
    ArcFit fit;
    fit.centre = centre;
    fit.radius = radius;
    fit.start = onRight ? *a3 : *a1;
    fit.end = onRight ? *a1 : *a3;
    return fit;
}

bool ArcThroughThreePoints(Vary& v) {
    const auto fit = FitArcThroughThreePoints({v.WorkX[1], v.WorkY[1]}, {v.WorkX[2], v.WorkY[2]},
                                              {v.WorkX[3], v.WorkY[3]});
    if (!fit) return false;
    v.WorkX[6] = fit->centre.x;
    v.WorkY[6] = fit->centre.y;
    v.WorkRadius = fit->radius;
    v.WorkStartAngle = fit->start;
    v.WorkEndAngle = fit->end;
    v.surface->Arc(fit->centre.x, fit->centre.y, fit->radius, static_cast<float>(fit->start),
                   static_cast<float>(fit->end));
    return true;
}

bool InsideStretchWindow(const Vary& v, float x, float y) {
    return v.StretchLeft < x && x < v.StretchRight && v.StretchTop < y && y < v.StretchBottom;
}

PointF StretchPoint(const Vary& v, PointF p) {
    if (!InsideStretchWindow(v, p.x, p.y)) return p;
    return {p.x + v.EditDX, p.y + v.EditDY};
}

DimTextPlace LinearDimTextPlace(PointF a, PointF b, float height, float width) {
    DimTextPlace place;
    const float length = Dist(a, b);
    // Two ends on one point give no direction: the text then reads along +x.
    double theta = DirectionTo(b, a).value_or(0.0);
    place.flip = theta >= kFlipLow && theta <= kFlipHigh ? 2 : 1;
    if (place.flip == 2) {
        theta += kPi;
        if (theta > kTwoPi) theta -= kTwoPi;
    }
    place.angle = theta;
    Direction u{1, 0};
    PointF base = b;
    if (place.flip == 1) {
        if (auto d = UnitDirection(b, a)) u = *d;
    } else {
        if (auto d = UnitDirection(a, b)) u = *d;
        base = a;
    }
    // n: u turned a quarter turn counter-clockwise as seen on the screen.
    const Direction n{u.y, -u.x};
    const float along = (length - width) / 2;
    const float lift = 1.75f * height;
    place.anchor = {base.x + along * u.x + lift * n.x, base.y + along * u.y + lift * n.y};
    if (!Finite(place.anchor)) place.anchor = base;
    return place;
}

}  // namespace vantrel
