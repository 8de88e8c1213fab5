// Plane geometry shared by the edits, the arc through three points and the stretch window.
#include "edit/geometry.h"

#include <cmath>

#include "core/kinds.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

// Text angles bounding the half turn in which a linear dimension's text is turned round.
constexpr double kFlipLow = 1.5882496;
constexpr double kFlipHigh = 4.7298423;

}  // namespace

// Coincident points give a length of zero, and a NaN length also fails the test `!(len > 0)`, so
// either gives nothing. For example, (0,0) to (3,4) has a length of 5 and gives (0.6, 0.8).
std::optional<Direction> UnitDirection(PointF p1, PointF p2) {
    const float len = PointDistance(p1, p2);
    if (!(len > 0)) return std::nullopt;
    return Direction{(p2.x - p1.x) / len, (p2.y - p1.y) / len};
}

// Finds the foot without a dot product. It walks d = |q−a| along u to t, and with c = |q−t| the
// law of cosines puts the foot d − c²/(2d) from a. For example, q=(0,1), a=(0,0), u=(1,0) gives
// d=1, t=(1,0), c²=2, back=1, so the foot is (0,0).
PointF FootOfPerpendicular(PointF q, PointF a, Direction u) {
    const float d = PointDistance(q, a);
    if (d == 0) return a;
    const PointF t{a.x + d * u.x, a.y + d * u.y};
    const float c = PointDistance(q, t);
    const float back = c * c / (2 * d);
    return {t.x - back * u.x, t.y - back * u.y};
}

// For example, c=(0,0), q=(0,10), r=2 gives (0,2).
std::optional<PointF> ProjectedPoint(PointF q, PointF c, float r) {
    const auto u = UnitDirection(c, q);
    if (!u) return std::nullopt;
    return PointF{c.x + r * u->x, c.y + r * u->y};
}

// Scales the font to pixels as height / window height × pixel height × FontScale, measures in
// pixels, then converts back by window width / pixel width. It returns 0 for an empty or
// non-finite window, a zero pixel width or a non-finite result.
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
    // The saved world window is put back after measuring, so later drawing uses the view the
    // caller had.
    s.SetWorldWindow(saved);
    if (!(pw > 0)) return 0;
    const float width = static_cast<float>(pixels * saved.width / pw);
    return std::isfinite(width) ? width : 0.0f;
}

// The work values are written only after the fit succeeds, so a failed fit leaves them as they
// were.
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

// The tests are strict, so a point on the window's border does not move. Top is the smaller y
// because y grows downward.
bool InsideStretchWindow(const Vary& v, float x, float y) {
    return v.StretchLeft < x && x < v.StretchRight && v.StretchTop < y && y < v.StretchBottom;
}

PointF StretchPoint(const Vary& v, PointF p) {
    if (!InsideStretchWindow(v, p.x, p.y)) return p;
    return {p.x + v.EditDX, p.y + v.EditDY};
}

DimTextPlace LinearDimTextPlace(PointF a, PointF b, float height, float width) {
    DimTextPlace place;
    const float length = PointDistance(a, b);
    // Two ends on one point give no direction: the text then reads along +x.
    double theta = DirectionTo(b, a).value_or(0.0);
    // Inside the band the reading direction is turned by a half turn and wrapped to at most
    // kTwoPi, and the text then runs from a instead of b.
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
    // The text is centred along the line. For example, a length of 10 and a width of 4 start it 3
    // units from base.
    const float along = (length - width) / 2;
    const float lift = 1.75f * height;
    place.anchor = {base.x + along * u.x + lift * n.x, base.y + along * u.y + lift * n.y};
    // A non-finite anchor (from an overflowing length or width) falls back to base.
    if (!IsFinitePoint(place.anchor)) place.anchor = base;
    return place;
}

}  // namespace vantrel
