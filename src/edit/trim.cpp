// Trim: one click picks the boundary, the shown line, circle or arc nearest to it, and every
// selected line and arc is cut back or extended to its crossing with the boundary. A line keeps
// the side of the crossing on which it was picked; an arc keeps the end nearer to its pick
// point along the arc. Every crossing is found before anything is appended: a selected line or
// arc that cannot reach the boundary ends the edit with nothing changed.
#include <cmath>
#include <vector>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "edit/frame.h"
#include "edit/texts.h"
#include "edit/trim.h"
#include "edit/trimgeom.h"

namespace vantrel {

namespace {

using namespace trimgeom;

// Tolerances of the kept-part test of a line: against a boundary line, a boundary circle.
constexpr double kLineTolerance = 0.001;
constexpr double kCircleTolerance = 0.01;

// The boundary: its kind and geometry.
struct Boundary {
    int kind = 0;
    PointF a;             // a line's start, a circle's or arc's centre
    Direction u;          // a line's direction
    float radius = 0;     // a circle's or arc's radius
};

// What one selected line or arc becomes.
struct Cut {
    std::int32_t slot = 0;
    int kind = kLine;
    PointF from, to;             // line piece
    PointF centre;               // arc piece
    float radius = 0;
    double start = 0, end = 0;
    PointF startPoint, endPoint;
    PointF crossing;
};

// The candidate point nearer to the click; the first on a tie.
PointF Nearer(PointF k, PointF c1, PointF c2) { return PointDistance(c2, k) < PointDistance(c1, k) ? c2 : c1; }

// The boundary search: the "on" line, circle or arc nearest to the click within the view's
// width. Leaves PickedEntity2, PickDistance and CurX/CurY as the program reads them later.
void FindBoundary(Vary& v, float reach) {
    const auto& e = v.ent;
    const PointF k{v.ClickX, v.ClickY};
    v.PickedEntity2 = -1;
    v.PickDistance = reach;
    for (std::int32_t i = 1; i < v.EntityCount; ++i) {
        if (e.EntState[i] != EntStateCode::On || !kinds::Has(kBoundaryKinds, e.EntType[i])) continue;
        const int kind = e.EntType[i];
        PointF n;
        if (kind == kLine) {
            // A line of no length has no direction to cut along: never a boundary.
            const PointF p1 = P1(v, i), p2 = P2(v, i);
            const auto u = UnitDirection(p1, p2);
            if (!u) continue;
            const float length = PointDistance(p1, p2);
            n = FootOfPerpendicular(k, p1, *u);
            if (!(PointDistance(n, p1) <= length && PointDistance(n, p2) <= length)) continue;
        } else {
            const PointF c = P1(v, i);
            if (kind == kArc) {
                const auto a = AngleAbout(c, k);
                if (!a) continue;
                const double sweep = Turn(e.EntD2[i] - e.EntD1[i]);
                const double a1 = Turn(*a - e.EntD1[i]), a2 = Turn(e.EntD2[i] - *a);
                if (!(sweep + sweep * 0.01 >= a1 + a2)) continue;
            }
            const auto p = ProjectedPoint(k, c, e.EntS3[i]);
            n = p ? *p : c;
        }
        const float d = PointDistance(n, k);
        if (d <= v.PickDistance) {
            v.PickDistance = d;
            v.PickedEntity2 = i;
            v.CurX = n.x;
            v.CurY = n.y;
        }
    }
}

Boundary BoundaryOf(const Vary& v, std::int32_t b) {
    Boundary out;
    out.kind = v.ent.EntType[b];
    out.a = P1(v, b);
    if (out.kind == kLine) {
        const auto u = UnitDirection(P1(v, b), P2(v, b));
        if (u) out.u = *u;
    } else {
        out.radius = v.ent.EntS3[b];
    }
    return out;
}

// The rectangle beyond which a crossing counts as too far: the view widened by twice its
// width and height on each side.
bool WithinReach(const Vary& v, PointF x, float w, float h) {
    return v.ViewLeft - 2 * w <= x.x && x.x <= v.ViewRight + 2 * w && v.ViewTop - 2 * h <= x.y &&
           x.y <= v.ViewBottom + 2 * h;
}

// Crossing of a selected line with a boundary line, by the right triangle of the pick point,
// its foot on the boundary and the crossing. The pick point is first put onto the selected
// line, so a point picked a little beside it (or one never picked) still gives the crossing.
std::optional<PointF> LineLineCrossing(PointF p1, Direction u, PointF pick, const Boundary& b) {
    const PointF p5 = FootOfPerpendicular(pick, p1, u);
    const PointF g = FootOfPerpendicular(p5, b.a, b.u);
    const PointF e = FootOfPerpendicular(g, p1, u);
    const float q = PointDistance(p5, e);
    if (!(q > 0)) return std::nullopt;  // picked on the boundary, or parallel lines
    const float eg = PointDistance(e, g);
    const float k = eg * eg / (q * q);
    return PointF{e.x - k * (p5.x - e.x), e.y - k * (p5.y - e.y)};
}

// Crossing of a selected line with a boundary circle: the one nearer to the click.
std::optional<PointF> LineCircleCrossing(PointF p1, Direction u, PointF k, const Boundary& b) {
    const PointF c = b.a;
    const float r = b.radius;
    if (PointDistance(p1, c) <= 0.001f) return Nearer(k, Along(c, r, u), Along(c, -r, u));
    const PointF f = FootOfPerpendicular(c, p1, u);
    const float h = PointDistance(c, f);
    if (h > r) return std::nullopt;
    const float s = static_cast<float>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(h) * h));
    return Nearer(k, Along(f, s, u), Along(f, -s, u));
}

// Crossing of a selected arc's circle (c, r) with a boundary line: the one nearer to the click.
std::optional<PointF> ArcLineCrossing(PointF c, float r, PointF k, const Boundary& b) {
    const PointF f = FootOfPerpendicular(c, b.a, b.u);
    const float h = PointDistance(c, f);
    if (static_cast<float>(r * 0.001) > h) return Nearer(k, Along(c, r, b.u), Along(c, -r, b.u));
    if (h > r) return std::nullopt;
    const float s = static_cast<float>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(h) * h));
    return Nearer(k, Along(f, s, b.u), Along(f, -s, b.u));
}

// Crossing of a selected arc's circle (c, r) with a boundary circle: the one nearer to the
// click.
std::optional<PointF> ArcCircleCrossing(PointF c, float r, PointF k, const Boundary& b) {
    const float d = PointDistance(c, b.a);
    if (!(d > 0)) return std::nullopt;  // concentric
    const Direction w{(b.a.x - c.x) / d, (b.a.y - c.y) / d};
    const float r2 = b.radius;
    const double cosine = (static_cast<double>(r) * r + static_cast<double>(d) * d -
                           static_cast<double>(r2) * r2) / (2.0 * r * d);
    const float a = static_cast<float>(r * cosine);
    if (std::fabs(a) > r) return std::nullopt;
    const float hh = static_cast<float>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(a) * a));
    const PointF m = Along(c, a, w);
    return Nearer(k, PointF{m.x - hh * w.y, m.y + hh * w.x}, PointF{m.x + hh * w.y, m.y - hh * w.x});
}

// A selected line brought to the boundary. Nothing when it cannot reach it.
std::optional<Cut> CutLine(const Vary& v, std::int32_t s, const Boundary& b, PointF k, float w,
                           float h) {
    const PointF p1 = P1(v, s), p2 = P2(v, s), p5 = P5(v, s);
    const auto u = UnitDirection(p1, p2);
    if (!u) return std::nullopt;
    std::optional<PointF> x;
    double t = kLineTolerance;
    if (b.kind == kLine) {
        x = LineLineCrossing(p1, *u, p5, b);
        if (x && !WithinReach(v, *x, w, h)) x.reset();
    } else {
        x = LineCircleCrossing(p1, *u, k, b);
        t = kCircleTolerance;
    }
    if (!x) return std::nullopt;
    // The pick point lies between P1 and the crossing unless the way through it is longer or
    // shorter than the straight way by the tolerance: then the start stays.
    const float d1 = PointDistance(*x, p1);
    const float sum = PointDistance(p1, p5) + PointDistance(*x, p5);
    const float longer = static_cast<float>(d1 + d1 * t), shorter = static_cast<float>(d1 - d1 * t);
    const bool between = !(longer <= sum || shorter >= sum);
    Cut c;
    c.slot = s;
    c.kind = kLine;
    c.crossing = *x;
    c.from = between ? p1 : *x;
    c.to = between ? *x : p2;
    return c;
}

// A selected arc brought to the boundary: it keeps the end nearer to its pick point along the
// arc, and its other end moves to the crossing. A piece whose ends meet is a whole circle.
std::optional<Cut> CutArc(const Vary& v, std::int32_t s, const Boundary& b, PointF k) {
    const auto& e = v.ent;
    const PointF c = P1(v, s);
    const float r = e.EntS3[s];
    if (!(r > 0)) return std::nullopt;
    const auto x = b.kind == kLine ? ArcLineCrossing(c, r, k, b) : ArcCircleCrossing(c, r, k, b);
    if (!x) return std::nullopt;
    const auto gamma = AngleAbout(c, *x);
    if (!gamma) return std::nullopt;
    const double d1 = e.EntD1[s], d2 = e.EntD2[s];
    // A pick point on the centre has no direction: the arc's middle stands in for it.
    const double phi = AngleAbout(c, P5(v, s)).value_or(MiddleAngle(d1, d2));
    const double a1 = Turn(phi - d1), a2 = Turn(d2 - phi);
    Cut cut;
    cut.slot = s;
    cut.kind = kArc;
    cut.centre = c;
    cut.radius = r;
    cut.crossing = *x;
    if (a1 > a2) {
        cut.start = *gamma;
        cut.startPoint = *x;
        cut.end = d2;
        cut.endPoint = P3(v, s);
    } else {
        cut.start = d1;
        cut.startPoint = P2(v, s);
        cut.end = *gamma;
        cut.endPoint = *x;
    }
    if (cut.start == cut.end) cut.kind = kCircle;
    return cut;
}

// No boundary, or a selected entity that cannot reach it: nothing changes, the selection is
// dropped and the entry box says so.
void NoBoundaryExit(Vary& v) {
    DropSelection(v);
    v.CurStep = 0;
    v.EditActive = 0;
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    v.frm.entry.Set(edittext::kNoValidTrimObject);
}

void WriteCut(Vary& v, std::int32_t n, const Cut& c) {
    if (c.kind == kLine) {
        WriteLinePiece(v, n, c.from, c.to);
        return;
    }
    WriteArcPiece(v, n, c.centre, c.radius, c.start, c.startPoint, c.end, c.endPoint);
    if (c.kind == kCircle) {
        // The arc closed on itself: a circle of the arc's centre and radius.
        v.ent.EntType[n] = kCircle;
        v.ent.EntX5[n] = c.startPoint.x;
        v.ent.EntY5[n] = c.startPoint.y;
    }
}

}  // namespace

void TrimEditClick(Vary& v) {
    if (RefuseHatch(v)) return;
    const WorldWindow world = v.surface->GetWorldWindow();
    const float w = world.width, h = world.height;
    v.EditActive = 0;
    FindBoundary(v, w);
    if (v.PickedEntity2 == -1 || v.PickDistance == w) {
        NoBoundaryExit(v);
        return;
    }
    const Boundary b = BoundaryOf(v, v.PickedEntity2);
    const PointF k{v.ClickX, v.ClickY};

    // Every crossing first: one selected line or arc that cannot reach the boundary ends the
    // edit before anything is appended.
    std::vector<Cut> cuts;
    const auto& e = v.ent;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::Sel) continue;
        const int kind = e.EntType[s];
        if (!kinds::Has(kTrimKinds, kind)) continue;
        // A line of no length or an arc of no radius has nothing to cut: left as it was.
        if (kind == kLine ? !UnitDirection(P1(v, s), P2(v, s)) : !(e.EntS3[s] > 0)) continue;
        const auto cut = kind == kLine ? CutLine(v, s, b, k, w, h) : CutArc(v, s, b, k);
        if (!cut) {
            NoBoundaryExit(v);
            return;
        }
        cuts.push_back(*cut);
    }
    if (!cuts.empty()) {
        v.CurX = cuts.back().crossing.x;
        v.CurY = cuts.back().crossing.y;
    }
    if (!RunFits(v, static_cast<std::int64_t>(cuts.size()), 2 * static_cast<std::int64_t>(cuts.size())))
        return;

    EditRun run(v);
    std::size_t next = 0;
    WalkSelection(v, [&](std::int32_t s) {
        if (next < cuts.size() && cuts[next].slot == s) {
            const std::int32_t n = run.StartCopy(s);
            WriteCut(v, n, cuts[next]);
            run.AppendCopy(n, s);
            ++next;
            return;
        }
        v.ent.EntState[s] = EntStateCode::On;  // a kind Trim does not cut
    });
    run.RetireSelection();
    run.Close();
    EndEdit(v);
}

}  // namespace vantrel
