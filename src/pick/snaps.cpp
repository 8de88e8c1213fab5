// The seven one-shot snaps and the frame they share: arming is used up by the click, the
// search runs over the shown entities, and the result is routed into the point being entered.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "core/kinds.h"
#include "core/lanes.h"
#include "pick/geometry.h"
#include "app/commands.h"
#include "pick/names.h"
#include "pick/pick.h"

namespace vantrel {

using geom::Dir;
using geom::Dist;
using geom::Pt;

namespace {

using F = FunctionId;

// Functions in which a snapped point is not projected onto the ortho line afterwards.
constexpr std::array<F, 16> kProjectionExempt = {
    F::OrthoDimension, F::Circle3,          F::Arc3,           F::Curve,
    F::RadialDimension, F::AngularDimension, F::PlaceAssociate, F::Break,
    F::MeasureArea,    F::Leader,           F::CreateAssociate, F::OrthoAngleMatch,
    F::InsertText,     F::ThreePointRotate, F::ThreePointRadialCopy, F::MeasureAngle};
// Snap to Point also leaves these alone.
constexpr std::array<F, 2> kPointSnapAlsoExempt = {F::CreateHatch, F::CreateMultipleLines};

// Functions in which Snap to Object gives the nearest point, not the rubber-band crossing.
constexpr std::array<F, 10> kObjectSnapPlainA = {
    F::Arc3,            F::Circle3,          F::Curve,  F::Point,     F::OrthoDimension,
    F::RadialDimension, F::AngularDimension, F::Leader, F::PlaceText, F::Break};
constexpr std::array<F, 6> kObjectSnapPlainB = {
    F::CreateAssociate, F::PlaceAssociate, F::InsertText, F::ThreePointRotate,
    F::ThreePointRadialCopy, F::MeasureAngle};

template <std::size_t N>
bool OneOf(const HeldFunction& f, const std::array<F, N>& ids) {
    return std::any_of(ids.begin(), ids.end(), [&](F id) { return f == id; });
}

enum class Projection { PointSnap, PercentOrMidpoint };

bool Shown(const Vary& v, int i) { return kinds::Shown(v.ent.EntState[i]); }

float ViewWidth(const Vary& v) { return v.surface->GetWorldWindow().width; }

Pt Click(const Vary& v) { return {v.ClickX, v.ClickY}; }
using geom::P1;
using geom::P2;
using geom::P3;

bool InBlankLine(const Vary& v) { return IsCurrent(v, FunctionId::BlankLine); }

int BoundarySegments(const Vary& v) {
    return std::clamp(v.BoundaryCount, 0, static_cast<std::int32_t>(kBoundarySegments));
}

// The first steps of every snap but SN and ST.
void BeginSnap(Vary& v) {
    v.PointSnapped = 1;
    v.frm.snapbox.Set("");
    v.PickDistance = ViewWidth(v);
}

void Store(float& x, float& y, Pt p) {
    if (!geom::Finite(p)) return;  // a snap never stores an undefined coordinate
    x = p.x;
    y = p.y;
}

// The foot of p on the line from `from` through `to`; p itself when that line has no direction.
Pt ProjectOnto(Pt p, Pt from, Pt to) {
    Dir u = geom::UnitDir(from, to);
    if (u.x == 0 && u.y == 0) return p;
    return geom::Foot(p, from, u);
}

// Stores a point that came straight from the search (not projected): the last point at step 1,
// the current point later; in Blank Line the blank point at its first step, else the next point.
void StoreUnprojected(Vary& v, Pt p) {
    if (InBlankLine(v)) {
        if (v.BlankStep == 1)
            Store(v.BlankX, v.BlankY, p);
        else
            Store(v.BlankNextX, v.BlankNextY, p);
        return;
    }
    if (v.CurStep == 1)
        Store(v.LastX, v.LastY, p);
    else if (v.CurStep > 1)
        Store(v.CurX, v.CurY, p);
}

// Routing of Snap to Point, Snap Percent and Snap Midpoint: projected onto the rubber band
// where ortho is on and the function allows it; in Blank Line onto the current blank direction.
void StoreProjected(Vary& v, Pt p, Projection list) {
    if (InBlankLine(v)) {
        if (v.BlankStep == 1)
            Store(v.BlankX, v.BlankY, p);
        else
            Store(v.BlankNextX, v.BlankNextY,
                  ProjectOnto(p, {v.BlankX, v.BlankY}, {v.BlankNextX, v.BlankNextY}));
        return;
    }
    const HeldFunction& fn = v.CurFunction;
    bool exempt = OneOf(fn, kProjectionExempt) || (fn == FunctionId::Stretch && v.CurStep < 4) ||
                  (list == Projection::PointSnap && OneOf(fn, kPointSnapAlsoExempt));
    if (v.frm.Command8.Caption != pk::kOrthoOff && v.CurStep != 1 && !exempt) {
        Store(v.CurX, v.CurY, ProjectOnto(p, {v.LastX, v.LastY}, {v.CurX, v.CurY}));
        return;
    }
    StoreUnprojected(v, p);
}

constexpr kinds::KindSet kLinesCirclesArcs = kinds::Of(kLine, kCircle, kArc);

// The rule of the searches that take an arc only within its sweep (allowing `margin`).
kinds::NearestRule WithinSweep(double margin) {
    kinds::NearestRule rule;
    rule.arcMargin = margin;
    return rule;
}

// The rule of the searches that take an arc as its whole circle.
kinds::NearestRule WholeCircles() {
    kinds::NearestRule rule;
    rule.arcSweep = false;
    return rule;
}

// Runs a search from the view's width and notes what it found in PickDistance and the
// given picked slot; false when nothing came nearer than the width.
bool Search(Vary& v, kinds::KindSet set, const kinds::NearestRule& rule, std::int32_t& picked,
            Pt* point = nullptr) {
    const float start = v.PickDistance;
    const kinds::Found f = kinds::NearestEntity(v.ent, v.EntityCount, Click(v), start, set, rule);
    if (f.slot == -1) return false;
    v.PickDistance = f.distance;
    picked = f.slot;
    if (point) *point = f.point;
    return v.PickDistance != start;
}

double Sweep(double s, double e) {
    double sweep = e - s;
    if (sweep < 0) sweep += kTwoPi;
    return sweep;
}

// Whether an ellipse surely offers Snap to Point nothing nearer than `best`. Each of its
// points lies within (|dx| + |dy|) x max(1, |ratio|) of its centre along x and along y, which
// bounds both half-axes and the foci; an ellipse whose centre lies farther than that plus
// `best` (with room for the rounding of the points and their distances) is passed over
// without working its points out. Of one ellipse (float) or four side by side (lanes); cmag
// is max(|cx|, |cy|).
template <class N>
auto EllipseBeyondOf(N x1, N y1, N mx, N my, N ratio, N cx, N cy, N cmag, N best) {
    using lanes::Abs;
    using lanes::Max;
    using lanes::Splat;
    const N reach = (Abs(x1 - mx) + Abs(y1 - my)) * Max(Splat<N>(1.0f), Abs(ratio));
    const N gap = Max(Abs(cx - mx), Abs(cy - my)) - reach;
    const N mag = Max(cmag, Max(Max(Abs(mx), Abs(my)), reach));
    return gap > best * Splat<N>(1.0001f) + mag * Splat<N>(1e-4f) + Splat<N>(1e-6f);  // false for anything not a number
}

bool EllipseBeyond(const EntityTable& t, int i, Pt c, float best) {
    return EllipseBeyondOf(t.EntX1[i], t.EntY1[i], t.EntX2[i], t.EntY2[i], t.EntX3[i], c.x, c.y,
                           std::max(std::fabs(c.x), std::fabs(c.y)), best);
}

// Snap to Point's test of four slots at a time: of slots i to i + 3, those that may offer a
// point nearer than `best` to the click (bit k for slot i + k). A point whose x or y lies
// farther than `best` from the click's is not nearer: its squared distance, rounded, is at
// least best squared, which the offer passes over (below a floor at which the squares of
// small numbers leave the 32-bit floats, the floor counts instead). So a slot none of whose
// points 1 to 4 lies within `best` of the click along both x and y offers nothing nearer,
// whichever of them its kind offers; an ellipse is judged as EllipseBeyond judges it, and a
// leader, which also offers its point 5, always counts.
class NearerPoints {
public:
    NearerPoints(const EntityTable& t, Pt c)
        : x1_(t.EntX1.data()), y1_(t.EntY1.data()), x2_(t.EntX2.data()), y2_(t.EntY2.data()),
          x3_(t.EntX3.data()), y3_(t.EntY3.data()), x4_(t.EntX4.data()), y4_(t.EntY4.data()),
          kind_(t.EntType.data()), cx_(lanes::Splat<lanes::Floats>(c.x)), cy_(lanes::Splat<lanes::Floats>(c.y)),
          cmag_(lanes::Splat<lanes::Floats>(std::max(std::fabs(c.x), std::fabs(c.y)))) {}

    unsigned Of(int i, float best) const {
        using lanes::Abs;
        using lanes::Floats;
        using lanes::Ints;
        using lanes::Load;
        using lanes::Splat;
        const Floats r = Splat<Floats>(std::max(best, 1e-18f));
        const Floats x1 = Load(x1_ + i), y1 = Load(y1_ + i), x2 = Load(x2_ + i), y2 = Load(y2_ + i);
        const Floats x3 = Load(x3_ + i);
        auto far = [&](Floats x, Floats y) { return (Abs(x - cx_) > r) | (Abs(y - cy_) > r); };
        const Ints allFar = far(x1, y1) & far(x2, y2) & far(x3, Load(y3_ + i)) & far(Load(x4_ + i), Load(y4_ + i));
        const Ints kind = Load(kind_ + i);
        const Ints ellipse = kind == static_cast<int>(kEllipse), leader = kind == static_cast<int>(kLeader);
        const Ints ellipseBeyond = EllipseBeyondOf(x1, y1, x2, y2, x3, cx_, cy_, cmag_, Splat<Floats>(best));
        return lanes::Bits((ellipse & ~ellipseBeyond) | (~ellipse & (~allFar | leader)));
    }

private:
    const float *x1_, *y1_, *x2_, *y2_, *x3_, *y3_, *x4_, *y4_;
    const std::int16_t* kind_;
    lanes::Floats cx_, cy_, cmag_;
};

}  // namespace

// ---------------------------------------------------------------- Snap to Point

void SnapToPoint(Vary& v) {
    BeginSnap(v);
    const Pt c = Click(v);
    bool found = false;
    Pt best;
    // The square of the distance to beat, exact in 64 bits. A point whose squared distance
    // reaches it cannot come nearer: the square root rounds monotonically onto 32-bit
    // floats, so such a point's distance is at least PickDistance. Only the others need
    // their root taken.
    double reach = static_cast<double>(v.PickDistance) * v.PickDistance;
    auto offer = [&](Pt p) {
        const float dx = p.x - c.x, dy = p.y - c.y;
        const float square = dx * dx + dy * dy;
        if (static_cast<double>(square) >= reach) return;
        const float d = std::sqrt(square);  // Dist(c, p)
        if (d < v.PickDistance) {  // the first of equally near points stays
            v.PickDistance = d;
            reach = static_cast<double>(d) * d;
            best = p;
            found = true;
        }
    };
    auto offerSlot = [&](int i) {
        if (!Shown(v, i)) return;
        if (v.ent.EntType[i] == kEllipse && EllipseBeyond(v.ent, i, c, v.PickDistance)) return;
        kinds::ForEachSnapPoint(v.ent, i, offer);
    };
    // Four slots at a time; those that may offer a nearer point one by one, and the last
    // slots, fewer than four, each.
    const NearerPoints nearer(v.ent, c);
    const int last = std::min<int>(v.EntityCount, kEntitySlots);
    for (int i = 1; i < last; i += lanes::kWidth) {
        unsigned left = i <= last - lanes::kWidth ? nearer.Of(i, v.PickDistance) : (1u << (last - i)) - 1;
        for (; left != 0; left &= left - 1) offerSlot(i + std::countr_zero(left));
    }
    if ((IsCurrent(v, FunctionId::PlaceHatch) || IsCurrent(v, FunctionId::MeasureArea)) &&
        v.BoundaryCount != 0) {
        for (int i = 0; i < BoundarySegments(v); ++i) {
            offer({v.BoundaryX1[i], v.BoundaryY1[i]});
            offer({v.BoundaryX2[i], v.BoundaryY2[i]});
        }
    }
    if (!found) return;
    StoreProjected(v, best, Projection::PointSnap);
}

// ---------------------------------------------------------------- Snap Midpoint

void SnapMidpoint(Vary& v) {
    BeginSnap(v);
    v.PickedEntity = -1;
    const Pt c = Click(v);
    Search(v, kLinesCirclesArcs, WithinSweep(0.01), v.PickedEntity);  // the last of equally near wins
    if (v.PickedEntity == -1) return;

    const int p = v.PickedEntity;
    const Pt m = P1(v, p);
    const float r = v.ent.EntS3[p];
    Pt point;
    switch (v.ent.EntType[p]) {
        case kLine: point = {(v.ent.EntX1[p] + v.ent.EntX2[p]) / 2, (v.ent.EntY1[p] + v.ent.EntY2[p]) / 2}; break;
        case kCircle: point = {m.x - r, m.y}; break;
        default: {
            double mid = v.ent.EntD1[p] + Sweep(v.ent.EntD1[p], v.ent.EntD2[p]) / 2;
            if (mid > kTwoPi) mid -= kTwoPi;
            point = geom::PointOnCircle(m, r, mid);
            break;
        }
    }
    if (IsCurrent(v, FunctionId::PlaceHatch) && v.BoundaryCount != 0) {
        for (int i = 0; i < BoundarySegments(v); ++i) {
            for (Pt corner : {Pt{v.BoundaryX1[i], v.BoundaryY1[i]}, Pt{v.BoundaryX2[i], v.BoundaryY2[i]}}) {
                float d = Dist(c, corner);
                if (d < v.PickDistance) {  // the first of equally near corners stays
                    v.PickDistance = d;
                    point = corner;
                }
            }
        }
    }
    StoreProjected(v, point, Projection::PercentOrMidpoint);
}

// ---------------------------------------------------------------- Snap Percent

void SnapPercent(Vary& v) {
    BeginSnap(v);
    const Pt c = Click(v);
    if (!Search(v, kLinesCirclesArcs, WithinSweep(0.01), v.PickedEntity)) return;

    const int p = v.PickedEntity;
    const double f = v.SnapFraction;
    Pt point;
    switch (v.ent.EntType[p]) {
        case kLine: {
            const Pt s = P1(v, p), e = P2(v, p);
            const float len = Dist(s, e);
            const Dir u = geom::UnitDir(s, e);
            const float t = static_cast<float>(f * len);
            point = Dist(c, s) <= Dist(c, e) ? geom::Along(s, t, u) : geom::Along(e, -t, u);
            break;
        }
        case kCircle: {
            const Pt m = P1(v, p);
            const float r = v.ent.EntS3[p];
            const Pt top{m.x, m.y - r}, bottom{m.x, m.y + r};
            const double theta = Dist(c, top) <= Dist(c, bottom) ? f * kTwoPi : kTwoPi - f * kTwoPi;
            point = geom::PointOnCircle(m, r, theta);
            break;
        }
        default: {
            const double sweep = Sweep(v.ent.EntD1[p], v.ent.EntD2[p]);
            double theta;
            if (Dist(c, P2(v, p)) <= Dist(c, P3(v, p))) {
                theta = v.ent.EntD1[p] + f * sweep;
                if (theta > kTwoPi) theta -= kTwoPi;
            } else {
                theta = v.ent.EntD2[p] - f * sweep;
                if (theta < 0) theta += kTwoPi;
            }
            point = geom::PointOnCircle(P1(v, p), v.ent.EntS3[p], theta);
            break;
        }
    }
    StoreProjected(v, point, Projection::PercentOrMidpoint);
}

// ---------------------------------------------------------------- Snap to Object

namespace {

bool ObjectSnapIsPlain(const Vary& v) {
    if (InBlankLine(v)) return v.BlankStep == 1;
    const HeldFunction& fn = v.CurFunction;
    if (v.CurStep == 1) return true;
    if (fn == FunctionId::Arc2 && v.CurStep == 3) return true;
    if (OneOf(fn, kObjectSnapPlainA)) return true;
    if (fn == FunctionId::Stretch && v.CurStep < 4) return true;
    return OneOf(fn, kObjectSnapPlainB);
}

// Where the ray from r0 through r1 meets the infinite line through s and e. Where the ray's
// line crosses between r0 and the ray's midpoint the true crossing is taken; a ray parallel
// to the line (or lying on it), or a line of no length, gives nothing.
bool RayCrossesLine(Pt r0, Pt r1, Pt s, Pt e, Pt& out) {
    const Dir ue = geom::UnitDir(s, e);
    const Dir ur = geom::UnitDir(r0, r1);
    if ((ue.x == 0 && ue.y == 0) || (ur.x == 0 && ur.y == 0)) return false;
    const float half = Dist(r0, r1) / 2;
    const Pt h = geom::Along(r0, half, ur);
    const Pt f0 = geom::Foot(r0, s, ue), f1 = geom::Foot(h, s, ue);
    const float h1 = Dist(r0, f0), h2 = Dist(h, f1);
    // Which side of the line r0 and h lie on (y upward).
    auto side = [&](Pt p) { return ue.x * (s.y - p.y) - ue.y * (p.x - s.x); };
    const float side0 = side(r0), sideH = side(h);
    float t;
    if ((side0 > 0 && sideH < 0) || (side0 < 0 && sideH > 0)) {
        t = half * h1 / (h1 + h2);
    } else {
        if (h1 == h2) return false;
        t = half * h1 / (h1 - h2);
    }
    out = geom::Along(r0, t, ur);
    return geom::Finite(out);
}

// Where the ray from r0 through r1 meets the circle: the crossing nearer r1. Nothing when the
// ray's line misses the circle, has no direction, or both crossings are equally near r1.
bool RayCrossesCircle(Pt r0, Pt r1, Pt m, float r, Pt& out) {
    const Dir u = geom::UnitDir(r0, r1);
    if (u.x == 0 && u.y == 0) return false;
    if (r0 == m) {
        out = geom::Along(m, r, u);
        return true;
    }
    const Pt f = geom::Foot(m, r0, u);
    const float h = Dist(m, f);
    const float w2 = r * r - h * h;
    if (!(w2 >= 0)) return false;
    const float w = std::sqrt(w2);
    const Pt q1 = geom::Along(f, -w, u), q2 = geom::Along(f, w, u);
    const float d1 = Dist(r1, q1), d2 = Dist(r1, q2);
    if (d1 < d2) out = q1;
    else if (d1 > d2) out = q2;
    else return false;
    return geom::Finite(out);
}

// Where the ray from r0 through r1 meets the ellipse, from 1800 samples: the two samples best
// aligned with the ray (at least a twentieth of the first half-axis apart), the one nearer the
// click. `plain` is the fallback when no sample lines up.
Pt RayCrossesEllipse(const geom::Ellipse& el, Pt r0, Pt r1, Pt c, Pt plain, float viewWidth) {
    const double step = kTwoPi / 1800;
    const float chord = Dist(r0, r1);
    auto defect = [&](Pt q) {
        const float p = Dist(q, r0), qq = Dist(q, r1);
        return std::fabs(std::max(p, chord) - std::min(p, chord) - qq);
    };
    Pt x1 = plain;
    float best = viewWidth;
    double theta = 0;
    for (int k = 1; k <= 1800; ++k) {
        theta += step;
        const Pt q = el.At(theta);
        const float d = defect(q);
        if (d <= best) {
            best = d;
            x1 = q;
        }
    }
    const float apart = el.a / 20;
    bool second = false;
    Pt x2;
    best = viewWidth;
    theta = 0;
    for (int k = 1; k <= 1800; ++k) {
        theta += step;
        const Pt q = el.At(theta);
        if (!(Dist(q, x1) >= apart)) continue;
        const float d = defect(q);
        if (d <= best) {
            best = d;
            x2 = q;
            second = true;
        }
    }
    if (!second) return x1;
    return Dist(c, x2) <= Dist(c, x1) ? x2 : x1;
}

}  // namespace

void SnapToObject(Vary& v) {
    BeginSnap(v);
    const Pt c = Click(v);
    Pt plain;
    if (!Search(v, kinds::Of(kLine, kCircle, kArc, kEllipse, kPoint), WholeCircles(), v.PickedEntity,
                &plain))
        return;

    if (ObjectSnapIsPlain(v)) {
        StoreUnprojected(v, plain);
        return;
    }
    const bool blank = InBlankLine(v);
    const Pt r0 = blank ? Pt{v.BlankX, v.BlankY} : Pt{v.LastX, v.LastY};
    const Pt r1 = blank ? Pt{v.BlankNextX, v.BlankNextY} : Pt{v.CurX, v.CurY};
    const int p = v.PickedEntity;
    Pt result = plain;  // where the rubber band has no crossing, the nearest point stays
    switch (v.ent.EntType[p]) {
        case kLine: RayCrossesLine(r0, r1, P1(v, p), P2(v, p), result); break;
        case kCircle:
        case kArc: RayCrossesCircle(r0, r1, P1(v, p), v.ent.EntS3[p], result); break;
        case kEllipse: {
            geom::Ellipse el(P2(v, p), P1(v, p), v.ent.EntX3[p]);
            if (!(r0 == r1)) result = RayCrossesEllipse(el, r0, r1, c, plain, ViewWidth(v));
            break;
        }
        default: return;  // a point entity gives no crossing: the point entered stays
    }
    if (blank)
        Store(v.BlankNextX, v.BlankNextY, result);
    else
        StoreUnprojected(v, result);
}

// ---------------------------------------------------------------- Snap Intersection

namespace {

// Crossing of two lines (first a-b, second d-e), as the snap defines it: the second line's
// ends are dropped onto the first and the feet are divided in the ratio of the distances.
bool CrossLines(Pt a, Pt b, Pt d, Pt e, Pt& out) {
    if (a.x == b.x && d.y == e.y) {
        out = {a.x, d.y};
        return true;
    }
    if (d.x == e.x && a.y == b.y) {
        out = {d.x, a.y};
        return true;
    }
    const Dir u = geom::UnitDir(a, b);
    const Pt h1 = geom::Foot(d, a, u), h2 = geom::Foot(e, a, u);
    if (Dist(h1, h2) < 0.001f) {
        out = h1;
        return true;
    }
    const float d1 = Dist(d, h1), d2 = Dist(e, h2);
    if (d1 + d2 == 0) return false;  // the second line lies on the first: no single crossing
    const float t = d1 / (d1 + d2);
    out = {h1.x + t * (h2.x - h1.x), h1.y + t * (h2.y - h1.y)};
    return geom::Finite(out);
}

// The two crossings of a circle (centre m, radius r) with the line a-b.
bool CrossCircleLine(Pt m, float r, Pt a, Pt b, Pt& w1, Pt& w2) {
    const Dir u = geom::UnitDir(a, b);
    if (r * 0.01f > Dist(a, m)) {
        w1 = geom::Along(m, r, u);
        w2 = geom::Along(m, -r, u);
        return true;
    }
    const Pt h = geom::Foot(m, a, u);
    const float e = Dist(m, h);
    const float q = r * r - e * e;
    if (!(q >= 0)) return false;  // the line passes the circle
    const float s = std::sqrt(q);
    w1 = geom::Along(h, s, u);
    w2 = geom::Along(h, -s, u);
    return true;
}

// The two crossings of two circles.
bool CrossCircles(Pt c1, float r1, Pt c2, float r2, Pt& w1, Pt& w2) {
    const float d = Dist(c1, c2);
    if (d == 0 || r1 == 0) return false;  // one centre: no crossing to choose
    const Dir u = geom::UnitDir(c1, c2);
    const float a = r1 * (r1 * r1 + d * d - r2 * r2) / (2 * r1 * d);
    const float q = r1 * r1 - a * a;
    if (!(q >= 0)) return false;  // the circles do not meet
    const float h = std::sqrt(q);
    const Pt m = geom::Along(c1, a, u);
    const Dir n{-u.y, u.x};
    w1 = geom::Along(m, -h, n);
    w2 = geom::Along(m, h, n);
    return true;
}

// Of two candidates the one nearer the click; the first when both are equally near.
Pt NearerOf(Pt w1, Pt w2, Pt k) { return Dist(w2, k) < Dist(w1, k) ? w2 : w1; }

}  // namespace

void SnapIntersection(Vary& v) {
    BeginSnap(v);
    const float start = v.PickDistance;
    const Pt k = Click(v);
    // The nearest object, then the nearest other one, whose arcs must hold the click within
    // their sweep exactly.
    const kinds::FoundTwo two = kinds::NearestTwo(v.ent, v.EntityCount, k, start, kLinesCirclesArcs,
                                                  WithinSweep(0.01), WithinSweep(0.0));
    if (two.nearest.slot == -1) return;
    v.PickDistance = two.nearest.distance;
    v.PickedEntity = two.nearest.slot;
    if (v.PickDistance == start) return;
    v.PickDistance = start;
    if (two.other.slot == -1) return;
    v.PickDistance = two.other.distance;
    v.PickedEntity2 = two.other.slot;
    if (v.PickDistance == start) return;

    const int e1 = v.PickedEntity, e2 = v.PickedEntity2;
    const bool line1 = v.ent.EntType[e1] == kLine, line2 = v.ent.EntType[e2] == kLine;
    Pt point, w1, w2;
    bool ok;
    if (line1 && line2) {
        ok = CrossLines(P1(v, e1), P2(v, e1), P1(v, e2), P2(v, e2), point);
    } else {
        if (line1)
            ok = CrossCircleLine(P1(v, e2), v.ent.EntS3[e2], P1(v, e1), P2(v, e1), w1, w2);
        else if (line2)
            ok = CrossCircleLine(P1(v, e1), v.ent.EntS3[e1], P1(v, e2), P2(v, e2), w1, w2);
        else
            ok = CrossCircles(P1(v, e1), v.ent.EntS3[e1], P1(v, e2), v.ent.EntS3[e2], w1, w2);
        if (ok) point = NearerOf(w1, w2, k);
    }
    if (!ok) return;  // no crossing: the point stays where it was entered

    if (InBlankLine(v)) {
        if (v.BlankStep == 1)
            Store(v.BlankX, v.BlankY, point);
        else if (v.BlankStep == 2)
            Store(v.BlankNextX, v.BlankNextY, point);
        return;
    }
    StoreUnprojected(v, point);
}

// ---------------------------------------------------------------- Snap Perpendicular

void SnapPerpendicular(Vary& v) {
    v.frm.snapbox.Set("");
    if (v.CurStep != 2 || !IsCurrent(v, FunctionId::Line)) return;
    v.PickDistance = ViewWidth(v);
    const Pt k = Click(v);
    if (!Search(v, kLinesCirclesArcs, WholeCircles(), v.PickedEntity)) return;

    const int p = v.PickedEntity;
    const Pt s{v.LastX, v.LastY};
    Pt point;
    if (v.ent.EntType[p] == kLine) {
        point = geom::Foot(s, P1(v, p), geom::UnitDir(P1(v, p), P2(v, p)));
    } else {
        const Pt c = P1(v, p);
        const float r = v.ent.EntS3[p];
        if (s == c) {
            point = geom::Along(c, r, geom::UnitDir(s, {v.CurX, v.CurY}));
        } else {
            const Dir w = geom::UnitDir(c, s);
            point = NearerOf(geom::Along(c, r, w), geom::Along(c, -r, w), k);
        }
    }
    Store(v.CurX, v.CurY, point);
}

// ---------------------------------------------------------------- Snap Tangent

void SnapTangent(Vary& v) {
    v.frm.snapbox.Set("");
    if (!IsCurrent(v, FunctionId::Line)) return;
    v.PickDistance = ViewWidth(v);
    const Pt k = Click(v);
    Pt lastSample;  // of an ellipse: the sample nearest the click
    if (!Search(v, kinds::Of(kCircle, kArc, kEllipse), WholeCircles(), v.PickedEntity, &lastSample))
        return;

    const int p = v.PickedEntity;
    const Pt s{v.LastX, v.LastY};
    Pt point;
    if (v.ent.EntType[p] != kEllipse) {
        const Pt c = P1(v, p);
        const float r = v.ent.EntS3[p];
        const float d = Dist(s, c);
        const float t2 = d * d - r * r;
        if (d == 0 || r == 0 || !(t2 >= 0)) return;  // from inside the circle no line touches it
        const Dir w = geom::UnitDir(c, s);
        const float pl = r * (r * r + d * d - t2) / (2 * r * d);
        const float g = std::sqrt(std::max(0.0f, r * r - pl * pl));
        const Pt b = geom::Along(c, pl, w);
        const Dir n{-w.y, w.x};
        point = NearerOf(geom::Along(b, -g, n), geom::Along(b, g, n), k);
    } else {
        geom::Ellipse el(P2(v, p), P1(v, p), v.ent.EntX3[p]);
        std::array<Pt, 181> samples;
        const double step = kTwoPi / 180;
        double phi = 0;
        for (int n = 0; n <= 180; ++n, phi += step) samples[n] = el.At(phi);
        const float startBest = Dist(s, el.m);
        auto pass = [&](Pt initial, const Pt* awayFrom) {
            float best = startBest;
            Pt chosen = initial;
            for (int n = 1; n <= 180; ++n) {
                if (awayFrom && !(Dist(samples[n], *awayFrom) >= el.a / 20)) continue;
                const float chord = Dist(samples[n], samples[n - 1]);
                const float delta = std::fabs(Dist(samples[n], s) - Dist(samples[n - 1], s));
                const float m = std::fabs(chord - delta);
                if (m <= best) {
                    best = m;
                    chosen = samples[n];
                }
            }
            return chosen;
        };
        const Pt t1 = pass(lastSample, nullptr);
        const Pt t2 = pass(t1, &t1);
        point = Dist(t1, k) <= Dist(t2, k) ? t1 : t2;
    }
    Store(v.CurX, v.CurY, point);
}

}  // namespace vantrel
