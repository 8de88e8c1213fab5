#include "core/kinds.h"

#include <algorithm>
#include <cmath>

namespace vantrel::kinds {

using geom::Dist;
using geom::Pt;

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

Box Extents(const Columns& c) {
    Box b;
    if (c.kind == kText) {
        b.Add(c.P(1));
        return b;
    }
    ExtentPoints(c, [&](double x, double y) { b.Add(static_cast<float>(x), static_cast<float>(y)); });
    return b;
}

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

Pt P1(const EntityTable& t, int i) { return {t.EntX1[i], t.EntY1[i]}; }
Pt P2(const EntityTable& t, int i) { return {t.EntX2[i], t.EntY2[i]}; }

// The foot of the perpendicular from C onto the segment a-b, when it lies on the segment
// (ends included).
bool SegmentFoot(Pt c, Pt a, Pt b, Pt& foot) {
    const float len = Dist(a, b);
    const Pt f = geom::Foot(c, a, geom::UnitDir(a, b));
    if (!(Dist(f, a) <= len && Dist(f, b) <= len)) return false;
    foot = f;
    return true;
}

// Offers each sample of an ellipse in turn (in the order the snaps and the pick walk them).
template <class Offer>
void ForEachSample(const geom::Ellipse& el, NearestRule::EllipseSamples which, Offer offer) {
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
            if (rule.ellipse == NearestRule::EllipseSamples::None) return false;
            const geom::Ellipse el(P2(t, i), P1(t, i), t.EntX3[i]);
            bool any = false;
            float best = 0;
            ForEachSample(el, rule.ellipse, [&](Pt q) {
                const float d = Dist(q, c);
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

Found NearestEntity(const EntityTable& t, int count, PointF c, float within, KindSet kinds,
                    const NearestRule& rule, int skip, bool firstOfEqual) {
    Found found;
    float best = within;
    float slack = RoughSlack(c, best);
    auto nearer = [&](float d) {
        if (!(firstOfEqual ? d < best : d <= best)) return false;
        best = d;
        slack = RoughSlack(c, best);
        return true;
    };
    const int last = std::min(count, kEntitySlots);
    for (int i = 1; i < last; ++i) {
        if (!Shown(t.EntState[i]) || i == skip) continue;
        const int kind = t.EntType[i];
        if (!Has(kinds, kind)) continue;
        if (RoughlyBeyond(t, i, kind, c, slack)) continue;
        if (kind > kPoint && SurelyBeyond(Reach(t, i), c, best)) continue;
        if (kind == kEllipse) {
            // Each sample is measured against the best so far, as a point of its own.
            const geom::Ellipse el(P2(t, i), P1(t, i), t.EntX3[i]);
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

FoundTwo NearestTwo(const EntityTable& t, int count, PointF c, float within, KindSet kinds,
                    const NearestRule& rule, const NearestRule& otherRule) {
    // The nearest by `rule`, and the nearest two by `otherRule` (the later slot ranks first
    // among equally near ones): the nearest other than the first is one of those two.
    kinds &= ~Of(kEllipse);
    Found a, b1, b2;
    a.distance = b1.distance = b2.distance = within;
    float slack = RoughSlack(c, within);
    const int last = std::min(count, kEntitySlots);
    for (int i = 1; i < last; ++i) {
        if (!Shown(t.EntState[i])) continue;
        const int kind = t.EntType[i];
        if (!Has(kinds, kind)) continue;
        if (RoughlyBeyond(t, i, kind, c, slack)) continue;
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
            if (d <= b1.distance) {
                b2 = b1;
                b1 = {i, d, k};
                changed = true;
            } else if (d <= b2.distance) {
                b2 = {i, d, k};
                changed = true;
            }
        }
        if (changed) slack = RoughSlack(c, std::max(a.distance, b2.distance));
    }
    FoundTwo out;
    if (a.slot != -1) out.nearest = a;
    const Found& other = b1.slot != a.slot ? b1 : b2;
    if (other.slot != -1) out.other = other;
    return out;
}

// ---------------------------------------------------------------- copying

void CopyColumns(EntityTable& e, int i, int n) {
    const int kind = e.EntType[i];
    auto pts = [&](int count) {
        if (count >= 1) { e.EntX1[n] = e.EntX1[i]; e.EntY1[n] = e.EntY1[i]; }
        if (count >= 2) { e.EntX2[n] = e.EntX2[i]; e.EntY2[n] = e.EntY2[i]; }
        if (count >= 3) { e.EntX3[n] = e.EntX3[i]; e.EntY3[n] = e.EntY3[i]; }
        if (count >= 4) { e.EntX4[n] = e.EntX4[i]; e.EntY4[n] = e.EntY4[i]; }
        if (count >= 5) { e.EntX5[n] = e.EntX5[i]; e.EntY5[n] = e.EntY5[i]; }
    };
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

double WrapAngle(double a) {
    if (a > kTwoPi) a -= kTwoPi;
    if (a < 0) a += kTwoPi;
    return a;
}

PointF RotatePoint(PointF p, PointF centre, double angle) {
    // With y upward: x' = x cos - y sin, y' = x sin + y cos; on screen y is flipped.
    const double dx = static_cast<double>(p.x) - centre.x;
    const double dy = static_cast<double>(centre.y) - p.y;
    const double cs = std::cos(angle), sn = std::sin(angle);
    return {static_cast<float>(centre.x + (dx * cs - dy * sn)),
            static_cast<float>(centre.y - (dx * sn + dy * cs))};
}

PointF ScalePoint(PointF p, PointF centre, float sx, float sy) {
    return {centre.x + sx * (p.x - centre.x), centre.y + sy * (p.y - centre.y)};
}

PointF MirrorPoint(PointF p, PointF s, PointF e) {
    if (p == s) return s;
    const float len = Dist(s, e);
    const float ux = (e.x - s.x) / len, uy = (s.y - e.y) / len;
    const Pt f = geom::Foot(p, s, geom::Dir{ux, uy});
    const float d = Dist(p, f);
    const Pt q1{f.x + d * uy, f.y + d * ux}, q2{f.x - d * uy, f.y - d * ux};
    return Dist(p, q1) <= Dist(p, q2) ? q2 : q1;
}

namespace {

constexpr double kDegPerRad = 57.29578;

template <class F>
Columns MapPoints(const Columns& c, F f) {
    Columns out = c;
    const PointList pts = GeometryPoints(c.kind);
    for (int n = 0; n < pts.count; ++n) out.SetP(pts.n[n], f(c.P(pts.n[n])));
    return out;
}

// Start and end angles of an arc (or an angular dimension's arc) from its centre and ends.
void ArcAnglesFromPoints(Columns& c, PointF start, PointF end) {
    if (auto a = DirectionAngle(c.P(1), start)) c.d1 = *a;
    if (auto a = DirectionAngle(c.P(1), end)) c.d2 = *a;
}

}  // namespace

Columns Moved(const Columns& c, float dx, float dy) {
    return MapPoints(c, [&](PointF p) { return PointF{p.x + dx, p.y + dy}; });
}

Columns Rotated(const Columns& c, PointF centre, double angle) {
    Columns out = MapPoints(c, [&](PointF p) { return RotatePoint(p, centre, angle); });
    switch (c.kind) {
        case kArc:
        case kAngularDim:
            out.d1 = WrapAngle(c.d1 + angle);
            out.d2 = WrapAngle(c.d2 + angle);
            if (c.kind == kAngularDim) out.d3 = c.d3 + angle * kDegPerRad;
            break;
        case kText:
        case kOrthoDim:
        case kRadialDim:
        case kLeader: out.d1 = c.d1 + angle * kDegPerRad; break;
        default: break;
    }
    return out;
}

Columns Scaled(const Columns& c, PointF centre, float sx, float sy) {
    Columns out = MapPoints(c, [&](PointF p) { return ScalePoint(p, centre, sx, sy); });
    switch (c.kind) {
        case kCircle: out.s3 = std::fabs(sx) * c.s3; break;
        case kArc: {
            // Laid again as the circle through the scaled start, middle and end points.
            const PointF a = out.P(2), m = out.P(4), b = out.P(3);
            const double ax = a.x, ay = a.y, mx = m.x, my = m.y, bx = b.x, by = b.y;
            const double den = 2 * (ax * (my - by) + mx * (by - ay) + bx * (ay - my));
            if (den == 0 || !std::isfinite(den)) break;  // collinear: the old circle stays
            const double a2 = ax * ax + ay * ay, m2 = mx * mx + my * my, b2 = bx * bx + by * by;
            const PointF ctr{static_cast<float>((a2 * (my - by) + m2 * (by - ay) + b2 * (ay - my)) / den),
                             static_cast<float>((a2 * (bx - mx) + m2 * (ax - bx) + b2 * (mx - ax)) / den)};
            out.SetP(1, ctr);
            out.s3 = Dist(ctr, a);
            // A reflection (factors of opposite signs) turns the run around: swap the ends.
            if ((sx < 0) != (sy < 0)) {
                out.SetP(2, b);
                out.SetP(3, a);
            }
            ArcAnglesFromPoints(out, out.P(2), out.P(3));
            break;
        }
        case kEllipse: {
            const PointF m = c.P(2), e = c.P(1);
            const float a = Dist(m, e);
            if (a == 0) break;
            const float ux = (e.x - m.x) / a, uy = (m.y - e.y) / a;
            const PointF q{m.x - a * c.x[2] * uy, m.y - a * c.x[2] * ux};
            const float na = Dist(out.P(1), out.P(2));
            if (na != 0) out.x[2] = Dist(ScalePoint(q, centre, sx, sy), out.P(2)) / na;
            break;
        }
        default: break;
    }
    return out;
}

Columns Mirrored(const Columns& c, PointF s, PointF e) {
    Columns out = MapPoints(c, [&](PointF p) { return MirrorPoint(p, s, e); });
    switch (c.kind) {
        case kArc:
            std::swap(out.x[1], out.x[2]);
            std::swap(out.y[1], out.y[2]);
            ArcAnglesFromPoints(out, out.P(2), out.P(3));
            break;
        case kAngularDim: {
            std::swap(out.x[1], out.x[2]);
            std::swap(out.y[1], out.y[2]);
            const PointF v = c.P(1);
            const PointF endImage = MirrorPoint(PointOnCircleAt(v, c.s3, c.d2), s, e);
            const PointF startImage = MirrorPoint(PointOnCircleAt(v, c.s3, c.d1), s, e);
            out.SetP(4, endImage);
            ArcAnglesFromPoints(out, endImage, startImage);
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace vantrel::kinds
