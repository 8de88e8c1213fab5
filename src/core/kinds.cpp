/*
 * Transforms and searches the entity table one slot at a time. Read copies a slot's columns into a
 * Columns value, a pure function such as Moved, Rotated, Scaled or Mirrored maps it, and Write
 * stores it back; the in-place Move, Rotate, Scale and Mirror are that sequence. GeometryPoints
 * says which points each kind carries, and IsFinite and MapPoints both walk that list. The
 * nearest-entity searches step through slots with NextInReach, measure each candidate with
 * NearestPoint or ellipse samples, and pass the shrinking best distance back as the next reach.
 * Scaling and mirroring of text-bearing kinds get the text's width from the caller, or treat it as
 * zero.
 */
#include "core/kinds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace vantrel::kinds {

using geom::Dist;
using geom::Pt;

// Copies every numeric column whatever the kind, so Write(Read(...)) gives back unused columns
// unchanged; the slot index is not range-checked.
Columns Read(const EntityTable& t, int i) {
    Columns c;
    c.kind = t.EntType[i];
    c.x[0] = t.EntX1[i]; c.y[0] = t.EntY1[i];
    c.x[1] = t.EntX2[i]; c.y[1] = t.EntY2[i];
    c.x[2] = t.EntX3[i]; c.y[2] = t.EntY3[i];
    c.x[3] = t.EntX4[i]; c.y[3] = t.EntY4[i];
    c.x[4] = t.EntX5[i]; c.y[4] = t.EntY5[i];
    c.s1 = t.EntS1[i]; c.s2 = t.EntS2[i]; c.s3 = t.EntS3[i];
    c.d1 = t.EntD1[i]; c.d2 = t.EntD2[i]; c.d3 = t.EntD3[i];
    return c;
}

// Writes all numeric columns and the kind; columns a transform did not touch return exactly as
// Read took them.
void Write(EntityTable& t, int i, const Columns& c) {
    t.EntType[i] = c.kind;
    t.EntX1[i] = c.x[0]; t.EntY1[i] = c.y[0];
    t.EntX2[i] = c.x[1]; t.EntY2[i] = c.y[1];
    t.EntX3[i] = c.x[2]; t.EntY3[i] = c.y[2];
    t.EntX4[i] = c.x[3]; t.EntY4[i] = c.y[3];
    t.EntX5[i] = c.x[4]; t.EntY5[i] = c.y[4];
    t.EntS1[i] = c.s1; t.EntS2[i] = c.s2; t.EntS3[i] = c.s3;
    t.EntD1[i] = c.d1; t.EntD2[i] = c.d2; t.EntD3[i] = c.d3;
}

// Point numbers per kind with their count. A text lists 1 and 4 because point 2's columns hold
// height and justification; a leader skips 4 because its x is a side flag. Unknown kinds give
// count 0.
PointList GeometryPoints(int kind) {
    switch (kind) {
        case kLine: return {{1, 2}, 2};
        case kCircle: return {{1}, 1};
        case kArc: return {{1, 2, 3, 4}, 4};
        case kEllipse: return {{1, 2}, 2};
        case kPoint: return {{1}, 1};
        case kText: return {{1, 4}, 2};
        case kOrthoDim:
        case kRadialDim:
        case kAngularDim: return {{1, 2, 3, 4, 5}, 5};
        case kLeader: return {{1, 2, 3, 5}, 4};
        default: return {};
    }
}

// The first point sets both edges, so the box is not anchored at the default zeros. Adding (3,5)
// then (1,8) gives left 1, right 3, top 5, bottom 8: top is the smaller y.
void Box::Add(float x, float y) {
    if (empty) {
        left = right = x;
        top = bottom = y;
        empty = false;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

// ExtentPoints by its default Zoom rule takes no points for a text, so a text's box is its start
// alone; kinds without extents leave the box empty.
Box Extents(const Columns& c) {
    Box b;
    if (c.kind == kText) {
        b.Add(c.P(1));
        return b;
    }
    ExtentPoints(c, [&](double x, double y) { b.Add(static_cast<float>(x), static_cast<float>(y)); });
    return b;
}

// Checks the listed points first, then the numbers each kind keeps outside its points: radius,
// sweep angles, ellipse ratio, text height and angle, and dimension text size and angle.
bool IsFinite(const Columns& c) {
    const PointList pts = GeometryPoints(c.kind);
    for (int n = 0; n < pts.count; ++n)
        if (!geom::Finite(c.P(pts.n[n]))) return false;
    auto f = [](double v) { return std::isfinite(v); };
    switch (c.kind) {
        case kCircle: return f(c.s3);
        case kArc: return f(c.s3) && f(c.d1) && f(c.d2);
        case kEllipse: return f(c.x[2]);
        case kText: return f(c.x[1]) && f(c.d1);
        case kOrthoDim:
        case kRadialDim:
        case kLeader: return f(c.s2) && f(c.d1);
        case kAngularDim: return f(c.s3) && f(c.d1) && f(c.d2) && f(c.d3);
        default: return true;
    }
}

namespace {

// Point 1 and point 2 of a slot read straight from the table, without building Columns.
Pt P1(const EntityTable& t, int i) { return {t.EntX1[i], t.EntY1[i]}; }
Pt P2(const EntityTable& t, int i) { return {t.EntX2[i], t.EntY2[i]}; }

// The foot of the perpendicular from C onto the segment a-b, when it lies on the segment
// (ends included).
bool SegmentFoot(Pt c, Pt a, Pt b, Pt& foot) {
    // The foot is on the segment when it is no farther than the segment's length from either end.
    // For a=(0,0), b=(10,0), c=(12,3), the foot (12,0) is 12 from a, so it gives false. The
    // negated test also gives false for NaN.
    const float len = Dist(a, b);
    const Pt f = geom::Foot(c, a, geom::UnitDir(a, b));
    if (!(Dist(f, a) <= len && Dist(f, b) <= len)) return false;
    foot = f;
    return true;
}

// Offers each sample of an ellipse in turn (in the order the snaps and the pick walk them).
template <class Offer>
void ForEachSample(const geom::Ellipse& el, NearestRule::EllipseSamples which, Offer offer) {
    // Ten degrees offers 36 samples from integer degrees; two degrees accumulates theta by 2π/180
    // for 180 samples. None offers nothing.
    if (which == NearestRule::EllipseSamples::EveryTenDegrees) {
        for (int deg = 0; deg < 360; deg += 10) offer(el.At(static_cast<float>(deg * kRadPerDeg)));
    } else if (which == NearestRule::EllipseSamples::Every2Degrees) {
        const double step = kTwoPi / 180;
        double theta = 0;
        for (int k = 0; k < 180; ++k, theta += step) offer(el.At(theta));
    }
}

// Quick extents of a slot for the search, straight from the columns: something of the
// entity that could be nearest lies inside.
}  // namespace

// Writes k only on success, except for an ellipse, where k tracks the best sample while sampling.
// An arc with arcSweep needs c's direction about the centre within the sweep plus margin; when c
// has no direction (at the centre) it does not count.
bool NearestPoint(const EntityTable& t, int i, PointF c, const NearestRule& rule, PointF& k) {
    switch (t.EntType[i]) {
        case kLine: return SegmentFoot(c, P1(t, i), P2(t, i), k);
        case kCircle: k = geom::NearestOnCircle(c, P1(t, i), t.EntS3[i]); return true;
        case kArc: {
            if (rule.arcSweep) {
                const auto angle = geom::AngleAbout(P1(t, i), c);
                if (!angle || !geom::WithinSweep(*angle, t.EntD1[i], t.EntD2[i], rule.arcMargin,
                                                 rule.wrapZeroSweep))
                    return false;
            }
            k = geom::NearestOnCircle(c, P1(t, i), t.EntS3[i]);
            return true;
        }
        case kEllipse: {
            // With no sampling an ellipse never has a nearest point.
            if (rule.ellipse == NearestRule::EllipseSamples::None) return false;
            // Built from centre point 2, axis end point 1 and the ratio in EntX3.
            const geom::Ellipse el(P2(t, i), P1(t, i), t.EntX3[i]);
            bool any = false;
            float best = 0;
            ForEachSample(el, rule.ellipse, [&](Pt q) {
                const float d = Dist(q, c);
                // Strict comparison keeps the first of equally near samples.
                if (!any || d < best) {
                    best = d;
                    k = q;
                    any = true;
                }
            });
            return any;
        }
        case kPoint: k = P1(t, i); return true;
        default: return false;
    }
}

// best starts at within and only shrinks. nearer accepts d < best for firstOfEqual, otherwise d <=
// best, so by default a later slot replaces an earlier one at the same distance.
Found NearestEntity(const EntityTable& t, int count, PointF c, float within, KindSet kinds,
                    const NearestRule& rule, int skip, bool firstOfEqual) {
    Found found;
    float best = within;
    auto nearer = [&](float d) {
        if (!(firstOfEqual ? d < best : d <= best)) return false;
        best = d;
        return true;
    };
    // Slots of any other kind could never be found, so masking them lets the scan skip them
    // without a test.
    kinds &= kNearestPointKinds;  // no other kind has a nearest point to find
    // The scan starts at slot 1 and stops at the table size, so slot 0 is never considered.
    const int last = std::min(count, kEntitySlots);
    // best is passed afresh each step, so every accepted candidate tightens the quick tests of the
    // slots after it.
    for (int i = NextInReach(t, 1, last, kinds, c, best); i < last; i = NextInReach(t, i + 1, last, kinds, c, best)) {
        if (i == skip) continue;
        const int kind = t.EntType[i];
        // Ellipse samples are compared one by one through nearer, so ties among samples and
        // against other slots follow the same rule as whole entities.
        if (kind == kEllipse) {
            // Each sample is measured against the best so far, as a point of its own.
            const geom::Ellipse el(P2(t, i), P1(t, i), t.EntX3[i]);
            // Skips the sampling when no point of the ellipse can come within best.
            if (!el.MayComeWithin(c, best)) continue;
            ForEachSample(el, rule.ellipse, [&](Pt q) {
                const float d = Dist(q, c);
                if (nearer(d)) {
                    found = {i, d, q};
                }
            });
            continue;
        }
        Pt k;
        if (!NearestPoint(t, i, c, rule, k)) continue;
        const float d = Dist(k, c);
        if (nearer(d)) {
            found = {i, d, k};
        }
    }
    return found;
}

// Ellipses are masked out. a follows rule with <=, matching NearestEntity's default tie rule; b1
// and b2 are the two nearest by otherRule. If a and b1 are the same slot, the answer is b2: a=slot
// 7, b1=slot 7, b2=slot 4 gives other slot 4.
FoundTwo NearestTwo(const EntityTable& t, int count, PointF c, float within, KindSet kinds,
                    const NearestRule& rule, const NearestRule& otherRule) {
    // The nearest by `rule`, and the nearest two by `otherRule` (the later slot ranks first
    // among equally near ones): the nearest other than the first is one of those two.
    kinds &= kNearestPointKinds & ~Of(kEllipse);
    Found a, b1, b2;
    // Every candidate starts at within with slot -1, so an unfilled one is never returned.
    a.distance = b1.distance = b2.distance = within;
    float reach = within;
    const int last = std::min(count, kEntitySlots);
    for (int i = NextInReach(t, 1, last, kinds, c, reach); i < last; i = NextInReach(t, i + 1, last, kinds, c, reach)) {
        Pt k;
        bool changed = false;
        if (NearestPoint(t, i, c, rule, k)) {
            const float d = Dist(k, c);
            if (d <= a.distance) {
                a = {i, d, k};
                changed = true;
            }
        }
        if (NearestPoint(t, i, c, otherRule, k)) {
            const float d = Dist(k, c);
            // A new nearest pushes the old b1 down to b2, keeping the two best in order; an equal
            // distance also displaces, so the later slot ranks first.
            if (d <= b1.distance) {
                b2 = b1;
                b1 = {i, d, k};
                changed = true;
            } else if (d <= b2.distance) {
                b2 = {i, d, k};
                changed = true;
            }
        }
        // The reach is the larger of a's and b2's distances, so a slot that could still replace
        // either is not skipped; until b2 is filled it stays at within.
        if (changed) reach = std::max(a.distance, b2.distance);
    }
    FoundTwo out;
    // FoundTwo members default to slot -1, which stands when nothing was near enough.
    if (a.slot != -1) out.nearest = a;
    const Found& other = b1.slot != a.slot ? b1 : b2;
    if (other.slot != -1) out.other = other;
    return out;
}

// ---------------------------------------------------------------- copying

void CopyColumns(EntityTable& e, int i, int n) {
    // Copies only what the kind uses; columns the kind leaves unused in `n` keep their old values.
    // An ellipse copies no text; a text copies point 3's x (underline) but not its y.
    const int kind = e.EntType[i];
    auto pts = [&](int count) {
        if (count >= 1) { e.EntX1[n] = e.EntX1[i]; e.EntY1[n] = e.EntY1[i]; }
        if (count >= 2) { e.EntX2[n] = e.EntX2[i]; e.EntY2[n] = e.EntY2[i]; }
        if (count >= 3) { e.EntX3[n] = e.EntX3[i]; e.EntY3[n] = e.EntY3[i]; }
        if (count >= 4) { e.EntX4[n] = e.EntX4[i]; e.EntY4[n] = e.EntY4[i]; }
        if (count >= 5) { e.EntX5[n] = e.EntX5[i]; e.EntY5[n] = e.EntY5[i]; }
    };
    // The tag is copied for every kind, unknown kinds included.
    e.EntTag[n] = e.EntTag[i];
    switch (kind) {
        case kLine: e.EntText[n] = e.EntText[i]; pts(2); break;
        case kCircle: e.EntText[n] = e.EntText[i]; pts(1); e.EntS3[n] = e.EntS3[i]; break;
        case kArc:
            e.EntText[n] = e.EntText[i];
            pts(4);
            e.EntS3[n] = e.EntS3[i];
            e.EntD1[n] = e.EntD1[i];
            e.EntD2[n] = e.EntD2[i];
            break;
        case kEllipse: pts(3); break;
        case kPoint: e.EntText[n] = e.EntText[i]; pts(1); break;
        case kText:
            pts(2);
            e.EntX3[n] = e.EntX3[i];
            e.EntX4[n] = e.EntX4[i];
            e.EntY4[n] = e.EntY4[i];
            e.EntS3[n] = e.EntS3[i];
            e.EntD1[n] = e.EntD1[i];
            e.EntText[n] = e.EntText[i];
            e.EntFont[n] = e.EntFont[i];
            break;
        case kOrthoDim:
        case kRadialDim:
        case kLeader:
        case kAngularDim:
            pts(5);
            e.EntS1[n] = e.EntS1[i];
            e.EntS2[n] = e.EntS2[i];
            e.EntD1[n] = e.EntD1[i];
            e.EntD2[n] = e.EntD2[i];
            e.EntText[n] = e.EntText[i];
            e.EntFont[n] = e.EntFont[i];
            if (kind == kAngularDim) {
                e.EntD3[n] = e.EntD3[i];
                e.EntS3[n] = e.EntS3[i];
                e.EntStyle[n] = e.EntStyle[i];  // its arrow style
            }
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- transforms

namespace {

// Lengths of the transforms: the 32-bit differences squared and summed in 64 bits.
float Length(PointF a, PointF b) {
    // Squaring in double keeps differences above about 1.8e19, whose float squares would overflow,
    // from giving infinity.
    const float dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// A text angle as stored: two decimals, a whole turn written as 0.
double StoredTextAngle(double radians) {
    // A value that rounds to 360.00 is stored as 0, so every stored angle stays below 360.
    const double degrees = TwoDecimalTextAngle(radians);
    return degrees >= 360.0 ? 0.0 : degrees;
}

// A text angle in degrees turned by rho radians, stored with two decimals within [0, 360)
// (a turn that rounds to 360.00 is 0); a stored angle of any size turns as the same
// direction within a turn.
double TurnTextAngle(double degrees, double rho) {
    // The stored degrees are brought into one turn and converted to radians, turned and wrapped.
    // If WrapAngle wraps into one turn, 350° turned by π/6 gives 380°, wrapped to 20°.
    const double turned = TwoDecimalTextAngle(WrapAngle(TextAngleInTurn(degrees) * kRadPerDeg + rho));
    return turned >= 360.0 ? 0.0 : turned;
}

// Only the kind's listed points go through f; every other column is copied as it is, so a text
// height in x[1] or a leader flag in x[3] never moves.
template <class F>
Columns MapPoints(const Columns& c, F f) {
    Columns out = c;
    const PointList pts = GeometryPoints(c.kind);
    for (int n = 0; n < pts.count; ++n) out.SetP(pts.n[n], f(c.P(pts.n[n])));
    return out;
}

// With zero width a text's baseline has no length, and ScaleBaseline keeps its height and
// direction.
float NoWidth(float) { return 0; }

// An empty text is measured, and written into the scaled copies of texts and dimensions, as this.
constexpr const char* kEmptyTextStandIn = "????????????";

}  // namespace

// The distance is measured in double and the direction taken afresh, so AtAngle can land exactly
// on the axis angles: (10,0) turned by π/2 about the origin has direction kHalfPi and comes out
// exactly (0,-10).
PointF RotatePoint(PointF p, PointF centre, double angle) {
    if (p.x == centre.x && p.y == centre.y) return centre;
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    const double r = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const auto a = DirectionTo(centre, p);
    if (!a) return p;  // closer than a float can tell apart: it stays
    return detail::AtAngle(centre, r, WrapAngle(*a + angle));
}

// The centre returns as it is without arithmetic. For p=(4,6), centre (2,2), sx=3, sy=-1: (2+3·2,
// 2−1·4) = (8,-2).
PointF ScalePoint(PointF p, PointF centre, float sx, float sy) {
    if (p.x == centre.x && p.y == centre.y) return p;
    return {centre.x + sx * (p.x - centre.x), centre.y + sy * (p.y - centre.y)};
}

// s and e must differ, since len divides. Both points d away from the foot along the normal are
// built, and the one farther from p is returned. For s=(0,0), e=(10,0), p=(3,4): foot (3,0), d=4,
// q1=(3,4), q2=(3,-4), result (3,-4). A point on the line gets the foot.
PointF MirrorPoint(PointF p, PointF s, PointF e) {
    if (p == s) return s;
    const float len = Dist(s, e);
    const float ux = (e.x - s.x) / len, uy = (s.y - e.y) / len;
    const Pt f = geom::Foot(p, s, geom::Dir{ux, uy});
    const float d = Dist(p, f);
    const Pt q1{f.x + d * uy, f.y + d * ux}, q2{f.x - d * uy, f.y - d * ux};
    return Dist(p, q1) <= Dist(p, q2) ? q2 : q1;
}

Columns Moved(const Columns& c, float dx, float dy) {
    return MapPoints(c, [&](PointF p) { return PointF{p.x + dx, p.y + dy}; });
}

// Arc and angular leg angles are radians and are wrapped; text angles, an angular dimension's d3
// included, are degrees and go through TurnTextAngle.
Columns Rotated(const Columns& c, PointF centre, double angle) {
    Columns out = MapPoints(c, [&](PointF p) { return RotatePoint(p, centre, angle); });
    switch (c.kind) {
        case kArc:
        case kAngularDim:
            out.d1 = WrapAngle(c.d1 + angle);
            out.d2 = WrapAngle(c.d2 + angle);
            if (c.kind == kAngularDim) out.d3 = TurnTextAngle(c.d3, angle);
            break;
        case kText:
        case kOrthoDim:
        case kRadialDim:
        case kLeader: out.d1 = TurnTextAngle(c.d1, angle); break;
        default: break;
    }
    return out;
}

namespace {

// mirrored is set by Scaled when the two factors have opposite signs.
struct Scaling {
    PointF base;
    float sx = 1, sy = 1;
    bool mirrored = false;
    PointF operator()(PointF p) const { return ScalePoint(p, base, sx, sy); }
};

// What the scaling does to a text's own baseline from its anchor.
struct Baseline {
    PointF start, end;   // the scaled anchor and the scaled end of the baseline
    float height = 0;    // the new text height
    double degrees = 0;  // the new text angle
    double k = 1;        // the stretch along the baseline
};

// The baseline runs the text's width from the anchor along its angle, and both ends are scaled. k
// is the ratio of the new length to the old, and the height grows by k, not by sy. Width 10,
// height 2, angle 0, sx=2, sy=1 about the anchor: end (10,0)→(20,0), k=2, height 4, angle 0.
Baseline ScaleBaseline(const Scaling& t, const TextWidthAt& width, PointF anchor, float height, double degrees) {
    const PointF end = PointAtAngle(anchor, width(height), degrees * kRadPerDeg);
    Baseline b;
    b.start = t(anchor);
    b.end = t(end);
    b.height = height;
    // Set before the early returns, so even an unmeasured text leaves with its angle normalised
    // and stored with two decimals.
    b.degrees = StoredTextAngle(TextAngleInTurn(degrees) * kRadPerDeg);
    const double length = Length(anchor, end);
    // A text of no width shows nothing of the scaling along it: its height and direction stay.
    if (!(length > 0)) return b;
    const double k = Length(b.start, b.end) / length;
    // Mirrored, the text reads from the scaled end back toward the scaled anchor.
    const auto angle = t.mirrored ? DirectionTo(b.end, b.start) : DirectionTo(b.start, b.end);
    // Ends that coincide after scaling give no direction: height, angle and k=1 stay.
    if (!angle) return b;
    b.k = k;
    b.height = static_cast<float>(height * k);
    b.degrees = StoredTextAngle(*angle);
    return b;
}

// Flips a two-valued flag when mirrored: a becomes b, b becomes a; others as `other`.
float Exchanged(float value, float a, float b, float other) {
    if (value == a) return b;
    if (value == b) return a;
    return other;
}

// A circle is fitted through the scaled start (2), middle (4) and end (3), and then centre,
// radius, both angles and all three points are rewritten from the fit, so the points lie exactly
// on the new circle and point 4 sits at the middle angle.
void ScaleArc(const Scaling& t, Columns& o) {
    const auto fit = FitArcThroughThreePoints(t(o.P(2)), t(o.P(4)), t(o.P(3)));
    // An arc whose points give no circle is kept as it was.
    if (!fit) return;
    o.SetP(1, fit->centre);
    o.s3 = fit->radius;
    o.d1 = fit->start;
    o.d2 = fit->end;
    o.SetP(2, PointAtAngle(fit->centre, fit->radius, fit->start));
    o.SetP(3, PointAtAngle(fit->centre, fit->radius, fit->end));
    o.SetP(4, PointAtAngle(fit->centre, fit->radius, MiddleAngle(fit->start, fit->end)));
}

// q is the end of the second half-axis, perpendicular to the first and ratio times as long. The
// new ratio is the scaled q's distance over the scaled first half-axis. c=(0,0), p1=(4,0), ratio
// 0.5, sx=1, sy=3: q=(0,-2)→(0,-6), na=4, ratio 1.5.
void ScaleEllipse(const Scaling& t, Columns& o) {
    const PointF p1 = o.P(1), c = o.P(2);
    const float a = Length(p1, c);
    // An ellipse whose axis end lies on its centre is kept as it was.
    if (!(a > 0)) return;
    const float ratio = o.x[2];
    const float ux = (p1.x - c.x) / a, uy = (c.y - p1.y) / a;
    const PointF q{c.x - a * ratio * uy, c.y - a * ratio * ux};
    const PointF p1n = t(p1), cn = t(c);
    const float na = Length(p1n, cn);
    // Returns before any write, so a collapsed scaled axis leaves the ellipse as it was.
    if (!(na > 0)) return;
    o.SetP(1, p1n);
    o.SetP(2, cn);
    o.x[2] = Length(t(q), cn) / na;
}

// Each leg direction is measured to the scaled point s3 out along the old angle, falling back to
// the old angle if that point lands on the scaled vertex. The text follows ScaleBaseline with s2
// as height and d3 as degrees; s1 takes the same height.
void ScaleAngularDim(const Scaling& t, const TextWidthAt& width, const Columns& s, Columns& o) {
    const PointF vertex = s.P(1);
    const PointF c = t(vertex);
    for (int p : {1, 2, 3, 4}) o.SetP(p, t(s.P(p)));
    const double a1 = DirectionTo(c, t(PointAtAngle(vertex, s.s3, s.d1))).value_or(s.d1);
    const double a2 = DirectionTo(c, t(PointAtAngle(vertex, s.s3, s.d2))).value_or(s.d2);
    const Baseline b = ScaleBaseline(t, width, s.P(5), s.s2, s.d3);
    o.SetP(5, b.start);
    o.s2 = b.height;
    o.d1 = a1;
    o.d2 = a2;
    // Mirrored, the legs swap so the arc still runs from o.d1 to o.d2, and the text starts at the
    // scaled baseline end.
    if (t.mirrored) {
        o.d1 = a2;
        o.d2 = a1;
        o.SetP(2, t(s.P(3)));
        o.SetP(3, t(s.P(2)));
        o.SetP(5, b.end);
    }
    o.d3 = b.degrees;
    o.s1 = b.height;
    const float r = Length(t(s.P(4)), c);
    o.s3 = r;
    // The arc radius is the scaled distance of point 4, which is placed back on the arc at the
    // start angle, after any swap.
    o.SetP(4, PointAtAngle(c, r, o.d1));
}

}  // namespace

Columns Scaled(const Columns& s, PointF centre, float sx, float sy, const TextWidthAt& textWidth) {
    // Binding the temporary to a const reference keeps it alive for the whole function.
    const TextWidthAt& width = textWidth ? textWidth : TextWidthAt(NoWidth);
    const Scaling t{centre, sx, sy, sx * sy < 0.0f};
    Columns o = s;
    auto scale = [&](int p) { o.SetP(p, t(s.P(p))); };
    switch (s.kind) {
        case kLine: scale(1), scale(2); break;
        case kCircle: {
            const PointF cn = t(s.P(1));
            o.SetP(1, cn);
            // The radius is the distance from the scaled centre to a scaled point s3 to its left,
            // which is |sx|·s3: s3=5, sx=-2 gives 10.
            o.s3 = Length(cn, t({s.x[0] - s.s3, s.y[0]}));
            break;
        }
        case kArc: ScaleArc(t, o); break;
        case kEllipse: ScaleEllipse(t, o); break;
        case kPoint: scale(1); break;
        case kText: {
            // Start and insertion point are scaled; height x[1] and angle d1 come from the scaled
            // baseline.
            scale(1), scale(4);
            const Baseline b = ScaleBaseline(t, width, s.P(1), s.x[1], s.d1);
            o.x[1] = b.height;
            o.d1 = b.degrees;
            if (t.mirrored) {
                o.SetP(1, b.end);
                // Justification 0 and 1 swap, 2 stays, any other value becomes 1.
                o.y[1] = Exchanged(s.y[1], 0, 1, s.y[1] == 2 ? 2.0f : 1.0f);
            }
            break;
        }
        case kOrthoDim: {
            for (int p : {1, 2, 3, 4, 5}) scale(p);
            const Baseline b = ScaleBaseline(t, width, s.P(5), s.s2, s.d1);
            o.s2 = b.height;
            // d2 is set to the new height as well, for linear dimensions as for leaders.
            o.d2 = b.height;
            o.d1 = b.degrees;
            if (t.mirrored) o.SetP(5, b.end);
            break;
        }
        case kRadialDim: {
            for (int p : {1, 2, 3, 5}) scale(p);
            const Baseline b = ScaleBaseline(t, width, s.P(5), s.s2, s.d1);
            o.s2 = b.height;
            o.d1 = b.degrees;
            // The arrow tip: on the line from the centre to the shoulder, at the scaled reach.
            const PointF c = o.P(1), shoulder = o.P(2);
            // The tip stays on the line from centre to shoulder, at its old distance from the
            // centre times the baseline stretch k; if the shoulder sits on the centre, the tip is
            // scaled like any point.
            const float reach = static_cast<float>(Length(s.P(4), s.P(1)) * b.k);
            const float len = Length(c, shoulder);
            if (len > 0)
                o.SetP(4, {c.x + reach * ((shoulder.x - c.x) / len), c.y + reach * ((shoulder.y - c.y) / len)});
            else
                scale(4);
            if (t.mirrored) {
                const float turned = static_cast<float>(s.d2);
                // A mirrored scaling swaps d2 values 0 and 1 and keeps any other value.
                o.d2 = Exchanged(turned, 0, 1, turned);
            }
            break;
        }
        case kLeader: {
            for (int p : {1, 2, 3, 5}) scale(p);
            const Baseline b = ScaleBaseline(t, width, s.P(5), s.s2, s.d1);
            o.s2 = b.height;
            o.d2 = b.height;
            o.d1 = b.degrees;
            // The side flag: 1 becomes 0, any other value becomes 1.
            if (t.mirrored) o.x[3] = s.x[3] == 1 ? 0.0f : 1.0f;
            break;
        }
        case kAngularDim: ScaleAngularDim(t, width, s, o); break;
        default: break;
    }
    return o;
}

namespace {

// An angle of any size brought into [0, kTwoPi).
double IntoOneTurn(double a) {
    // fmod keeps the sign, so negatives are lifted: −π/2 becomes 3π/2. A sum that rounds to a full
    // turn gives 0.
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

// operator() is the identity when reflects is false, so a line of no length leaves every point.
struct Reflection {
    PointF s, e;
    double theta = 0;  // direction of the mirror line
    bool reflects = false;  // false for a mirror line of no length: every point stays

    PointF operator()(PointF p) const { return reflects ? MirrorPoint(p, s, e) : p; }

    // The direction from the image of a to the image of b; where they coincide, the direction
    // `reflectOf` (radians) reflected across the line.
    double ImageDirection(PointF ma, PointF mb, double reflectOf) const {
        if (auto d = DirectionTo(ma, mb)) return *d;
        // 2θ − a reflects direction a across a line at θ: θ=0, a=π/2 gives 3π/2.
        return IntoOneTurn(2 * theta - reflectOf);
    }
};

// The text of a text or dimension laid on the image of its baseline: its new position and
// angle (radians), and its width as drawn.
struct MirroredText {
    PointF position;
    double angle = 0;
    float width = 0;
};

// The new position is the image of the baseline's end, and the angle runs from it to the image of
// the start, so the mirrored text reads forward.
MirroredText MirrorText(const Reflection& m, const TextWidthAt& width, PointF t, double degrees, float height) {
    const double a = TextAngleInTurn(degrees) * kRadPerDeg;
    const float w = width(height);
    const PointF q = PointAtAngle(t, w, a);
    MirroredText out;
    out.position = m(q);
    out.width = w;
    // An empty text has no baseline: it reads along the reflected direction, reversed.
    out.angle = m.ImageDirection(out.position, m(t), a - kPi);
    return out;
}

}  // namespace

Columns Mirrored(const Columns& s, PointF ls, PointF le, const TextWidthAt& textWidth) {
    const TextWidthAt& width = textWidth ? textWidth : TextWidthAt(NoWidth);
    // A line of no length gives theta 0 and reflects false.
    const Reflection m{ls, le, DirectionTo(ls, le).value_or(0.0), Length(ls, le) > 0};
    Columns o = s;
    auto image = [&](int p) { o.SetP(p, m(s.P(p))); };
    const int kind = s.kind;
    switch (kind) {
        case kLine: image(1), image(2); break;
        case kCircle: image(1); break;
        case kArc: {
            const PointF c = m(s.P(1));
            // The image of the old end becomes the new start, and each new angle takes the other
            // end's old angle as its fallback, so the arc keeps its orientation.
            const PointF start = m(s.P(3)), end = m(s.P(2));
            o.SetP(1, c);
            o.SetP(2, start);
            o.SetP(3, end);
            image(4);
            o.d1 = m.ImageDirection(c, start, s.d2);
            o.d2 = m.ImageDirection(c, end, s.d1);
            break;
        }
        case kEllipse: image(1), image(2); break;
        case kPoint: image(1); break;
        case kText: {
            const MirroredText t = MirrorText(m, width, s.P(1), s.d1, s.x[1]);
            o.SetP(1, t.position);
            o.d1 = StoredTextAngle(t.angle);
            // The insertion point: the image of the original's start, middle or end.
            const float just = s.y[1];
            float along = t.width;
            if (just == 2) along = t.width / 2;
            else if (just == 1) along = 0;
            o.y[1] = just == 2 ? 2.0f : just == 1 ? 0.0f : 1.0f;
            o.SetP(4, along == 0 ? t.position : PointAtAngle(t.position, along, t.angle));
            break;
        }
        case kOrthoDim:
        case kRadialDim:
        case kLeader: {
            // A leader's point 4 is not mirrored, because its x holds the side flag flipped below.
            const int last = kind == kLeader ? 3 : 4;
            for (int p = 1; p <= last; ++p) image(p);
            const MirroredText t = MirrorText(m, width, s.P(5), s.d1, s.s2);
            o.SetP(5, t.position);
            o.d1 = StoredTextAngle(t.angle);
            if (kind == kRadialDim) {
                // Radial d2 values 0 and 1 swap; any other value is kept from the copy.
                if (s.d2 == 0) o.d2 = 1;
                else if (s.d2 == 1) o.d2 = 0;
            }
            if (kind == kLeader) {
                if (s.x[3] == 1) o.x[3] = 0;
                else if (s.x[3] == 0) o.x[3] = 1;
            }
            break;
        }
        case kAngularDim: {
            const PointF vertex = s.P(1);
            const PointF c = m(vertex);
            const float r = s.s3;
            // The leg ends are rebuilt at radius s3 and swapped: the new start is the image of the
            // old end angle, and point 4 takes it.
            const PointF startImage = m(PointAtAngle(vertex, r, s.d2));
            const PointF endImage = m(PointAtAngle(vertex, r, s.d1));
            o.SetP(1, c);
            o.SetP(2, m(s.P(3)));
            o.SetP(3, m(s.P(2)));
            o.SetP(4, startImage);
            o.d1 = m.ImageDirection(c, startImage, s.d2);
            o.d2 = m.ImageDirection(c, endImage, s.d1);
            const MirroredText t = MirrorText(m, width, s.P(5), s.d3, s.s2);
            o.SetP(5, t.position);
            o.d3 = StoredTextAngle(t.angle);
            break;
        }
        default: break;
    }
    return o;
}

// ---------------------------------------------------------------- a slot in place

namespace {

// The slot's text measured in its own font.
TextWidthAt WidthOfSlotText(const EntityTable& t, int i, const TextWidth& width, const std::string& text) {
    // An empty measurer gives an empty TextWidthAt, so the transforms use zero width. The lambda
    // holds t, width and text by reference; they must outlive its use, which in Scale and Mirror
    // ends within the same statement.
    if (!width) return {};
    return [&t, i, &width, &text](float height) { return width(text, height, t.EntFont[i]); };
}

// Leaders are left out, so Scale never fills a leader's empty text.
bool HasTextOfItsOwn(int kind) {
    return kind == kText || kind == kOrthoDim || kind == kRadialDim || kind == kAngularDim;
}

}  // namespace

// Move and Rotate are read, transform and write.
void Move(EntityTable& t, int i, float dx, float dy) { Write(t, i, Moved(Read(t, i), dx, dy)); }

void Rotate(EntityTable& t, int i, PointF centre, double angle) { Write(t, i, Rotated(Read(t, i), centre, angle)); }

void Scale(EntityTable& t, int i, PointF base, float sx, float sy, const TextWidth& width) {
    const int kind = t.EntType[i];
    // An empty text is measured as kEmptyTextStandIn. The copy in `text` lives to the end of the
    // call, so the width lambda's reference stays valid.
    const std::string text = t.EntText[i].empty() ? kEmptyTextStandIn : t.EntText[i];
    Write(t, i, Scaled(Read(t, i), base, sx, sy, WidthOfSlotText(t, i, width, text)));
    // Filled after the Write, and only for kinds that show their own text.
    if (HasTextOfItsOwn(kind) && t.EntText[i].empty()) t.EntText[i] = kEmptyTextStandIn;
}

void Mirror(EntityTable& t, int i, PointF s, PointF e, const TextWidth& width) {
    const int kind = t.EntType[i];
    // Mirror measures the slot's text as it is, empty or not.
    Write(t, i, Mirrored(Read(t, i), s, e, WidthOfSlotText(t, i, width, t.EntText[i])));
    // Texts, linear and radial dimensions and leaders are laid in the plain style.
    if (kind == kText || kind == kOrthoDim || kind == kRadialDim || kind == kLeader) t.EntStyle[i] = 0;
}

}  // namespace vantrel::kinds
