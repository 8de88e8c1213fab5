// Fillet: the corner between the two selected lines or arcs in the highest slots is rounded
// with an arc of FilletRadius on the side of the click, and each of the two is replaced by a
// copy that ends at the fillet's tangent point, keeping the part it was picked on. The whole
// fillet is worked out before anything is appended: parallel lines, curves the fillet cannot
// touch, a click on a line and a radius of zero or less end the edit without a change.
#include <cmath>
#include <optional>
#include <vector>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "edit/frame.h"
#include "edit/trim.h"
#include "edit/trimgeom.h"

namespace vantrel {

namespace {

using namespace trimgeom;

struct LineGeo {
    std::int32_t slot = 0;
    PointF p1, p2, pick;
    Direction u;
};
struct ArcGeo {
    std::int32_t slot = 0;
    PointF c;
    float r = 0;
    double d1 = 0, d2 = 0;
    PointF start, end, pick;
};

// One entity the fillet appends: a line or an arc, the slot whose columns it takes, and
// whether that slot is retired right after it (a replacement) or not (the fillet arc).
struct NewPiece {
    int kind = kLine;
    std::int32_t source = 0;
    bool replaces = false;
    PointF from, to;                      // line
    PointF c, start, end;                 // arc
    float r = 0;
    double a1 = 0, a2 = 0;
};

std::optional<LineGeo> LineOf(const Vary& v, std::int32_t s) {
    LineGeo g{s, P1(v, s), P2(v, s), P5(v, s), {}};
    const auto u = UnitDirection(g.p1, g.p2);
    if (!u) return std::nullopt;
    g.u = *u;
    return g;
}

std::optional<ArcGeo> ArcOf(const Vary& v, std::int32_t s) {
    const auto& e = v.ent;
    ArcGeo g{s, P1(v, s), e.EntS3[s], e.EntD1[s], e.EntD2[s], P2(v, s), P3(v, s), P5(v, s)};
    if (!(g.r > 0)) return std::nullopt;
    return g;
}

// The parallel of a line at distance R on the side of the click: its start point. Nothing
// when the click lies on the line (it has no side).
std::optional<PointF> OffsetStart(const LineGeo& l, PointF q, float radius) {
    const PointF f = FootOfPerpendicular(q, l.p1, l.u);
    const auto n = UnitDirection(f, q);
    if (!n) return std::nullopt;
    return Along(l.p1, radius, *n);
}

// The radius of an arc's circle moved by R toward the click: outward when the click lies
// outside the circle, inward otherwise.
float OffsetRadius(const ArcGeo& a, PointF q, float radius) {
    return PointDistance(q, a.c) > a.r ? a.r + radius : a.r - radius;
}

// Where two lines through a and b with directions u and w meet; nothing when they are
// parallel or nearly so.
std::optional<PointF> Crossing(PointF a, Direction u, PointF b, Direction w) {
    const double cross = static_cast<double>(u.x) * w.y - static_cast<double>(u.y) * w.x;
    if (std::fabs(cross) < 1e-6) return std::nullopt;
    const double t = ((static_cast<double>(b.x) - a.x) * w.y - (static_cast<double>(b.y) - a.y) * w.x) / cross;
    const PointF p{static_cast<float>(a.x + t * u.x), static_cast<float>(a.y + t * u.y)};
    if (!IsFinitePoint(p)) return std::nullopt;
    return p;
}

// The fillet arc about c between the tangent points ta and tb, stored the shorter way
// counter-clockwise. `reversed` tells whether it runs from tb to ta.
std::optional<NewPiece> FilletArc(PointF c, float radius, PointF ta, PointF tb,
                                  std::int32_t source, bool& reversed) {
    const auto alpha = AngleAbout(c, ta), beta = AngleAbout(c, tb);
    if (!alpha || !beta) return std::nullopt;
    NewPiece p;
    p.kind = kArc;
    p.source = source;
    p.c = c;
    p.r = radius;
    reversed = Turn(*beta - *alpha) > kPi;
    p.a1 = reversed ? *beta : *alpha;
    p.start = reversed ? tb : ta;
    p.a2 = reversed ? *alpha : *beta;
    p.end = reversed ? ta : tb;
    return p;
}

// The end of a line kept when the line is cut or extended to t: the end on the side of t where
// the line was picked; when t lies beyond one end, the other end.
PointF KeptEnd(const LineGeo& l, PointF t) {
    const float length = PointDistance(l.p1, l.p2);
    const float at = Param(t, l.p1, l.u);
    if (at < 0) return l.p2;
    if (at > length) return l.p1;
    return Param(l.pick, l.p1, l.u) > at ? l.p2 : l.p1;
}

NewPiece LinePiece(std::int32_t source, PointF from, PointF to) {
    NewPiece p;
    p.kind = kLine;
    p.source = source;
    p.replaces = true;
    p.from = from;
    p.to = to;
    return p;
}

// An arc cut at its tangent point t, keeping the part that holds its pick point.
std::optional<NewPiece> ArcReplacement(const ArcGeo& a, PointF t) {
    const auto thetaT = AngleAbout(a.c, t), thetaS = AngleAbout(a.c, a.start);
    if (!thetaT || !thetaS) return std::nullopt;
    const double thetaP = AngleAbout(a.c, a.pick).value_or(MiddleAngle(a.d1, a.d2));
    const double s1 = Turn(*thetaT - thetaP), s2 = Turn(thetaP - *thetaS), s = Turn(*thetaT - *thetaS);
    NewPiece p;
    p.kind = kArc;
    p.source = a.slot;
    p.replaces = true;
    p.c = a.c;
    p.r = a.r;
    if (0.999 * s < s1 + s2 && s1 + s2 < 1.001 * s) {
        p.a1 = a.d1;
        p.start = a.start;
        p.a2 = *thetaT;
        p.end = t;
    } else {
        p.a1 = *thetaT;
        p.start = t;
        p.a2 = a.d2;
        p.end = a.end;
    }
    return p;
}

using Plan = std::vector<NewPiece>;

// Two lines: the fillet touches both parallels' crossing; the second line is replaced first.
std::optional<Plan> LineLine(const LineGeo& first, const LineGeo& second, PointF q, float radius) {
    const auto o1 = OffsetStart(first, q, radius), o2 = OffsetStart(second, q, radius);
    if (!o1 || !o2) return std::nullopt;
    const auto c = Crossing(*o1, first.u, *o2, second.u);
    if (!c) return std::nullopt;
    const PointF t1 = FootOfPerpendicular(*c, first.p1, first.u);
    const PointF t2 = FootOfPerpendicular(*c, second.p1, second.u);
    bool reversed = false;
    const auto arc = FilletArc(*c, radius, t1, t2, first.slot, reversed);
    if (!arc) return std::nullopt;
    Plan plan{*arc};
    // A replacement shorter than one drawing unit is dropped and its line left as it was.
    const PointF k2 = KeptEnd(second, t2);
    if (PointDistance(t2, k2) >= 1.0f) plan.push_back(LinePiece(second.slot, t2, k2));
    const PointF k1 = KeptEnd(first, t1);
    if (PointDistance(t1, k1) >= 1.0f) plan.push_back(LinePiece(first.slot, t1, k1));
    return plan;
}

// A line and an arc (in either order): the fillet arc, then the line's replacement and the
// arc's. A line that already starts at its tangent point, or whose kept end falls on it, is
// left as it was and so is the arc; the fillet arc alone is added.
std::optional<Plan> LineArc(const LineGeo& line, const ArcGeo& arc, PointF q, float radius) {
    const auto o = OffsetStart(line, q, radius);
    if (!o) return std::nullopt;
    const float rho = OffsetRadius(arc, q, radius);
    if (!(rho > 0)) return std::nullopt;
    const PointF f = FootOfPerpendicular(arc.c, *o, line.u);
    const float h = PointDistance(arc.c, f);
    if (h > rho) return std::nullopt;  // the fillet cannot touch both
    const float s = static_cast<float>(std::sqrt(static_cast<double>(rho) * rho - static_cast<double>(h) * h));
    const PointF c1 = Along(f, s, line.u), c2 = Along(f, -s, line.u);
    const PointF c = PointDistance(c2, q) < PointDistance(c1, q) ? c2 : c1;
    const auto toCentre = UnitDirection(arc.c, c);
    if (!toCentre) return std::nullopt;
    const PointF tArc = Along(arc.c, arc.r, *toCentre);
    const PointF tLine = FootOfPerpendicular(c, line.p1, line.u);
    bool reversed = false;
    const auto fillet = FilletArc(c, radius, tArc, tLine, line.slot, reversed);
    if (!fillet) return std::nullopt;
    Plan plan{*fillet};

    // The direction along the line away from the fillet: the way the fillet arc runs on at
    // its end, or back from its start.
    const auto radial = UnitDirection(c, tLine);
    if (!radial) return std::nullopt;
    Direction away{radial->y, -radial->x};
    if (reversed) away = Direction{-away.x, -away.y};
    if (PointDistance(line.p1, tLine) == 0) return plan;
    const bool p1Away = Param(line.p1, tLine, away) > 0;
    const PointF kept = p1Away ? line.p1 : line.p2;
    if (kept.x == tLine.x && kept.y == tLine.y) return plan;
    plan.push_back(LinePiece(line.slot, kept, tLine));

    const auto arcPiece = ArcReplacement(arc, tArc);
    if (!arcPiece) return std::nullopt;
    plan.push_back(*arcPiece);
    return plan;
}

// Two arcs: the fillet's centre where the two moved circles meet; the second arc is replaced
// first.
std::optional<Plan> ArcArc(const ArcGeo& first, const ArcGeo& second, PointF q, float radius) {
    const float rho1 = OffsetRadius(first, q, radius), rho2 = OffsetRadius(second, q, radius);
    if (!(rho1 > 0) || !(rho2 > 0)) return std::nullopt;
    const auto w = UnitDirection(first.c, second.c);
    if (!w) return std::nullopt;  // concentric
    const float d = PointDistance(first.c, second.c);
    const double cosine = (static_cast<double>(rho1) * rho1 + static_cast<double>(d) * d -
                           static_cast<double>(rho2) * rho2) / (2.0 * rho1 * d);
    if (!(std::fabs(cosine) <= 1)) return std::nullopt;  // the moved circles do not meet
    const float a = static_cast<float>(rho1 * cosine);
    const float h = static_cast<float>(std::sqrt(std::max(0.0, static_cast<double>(rho1) * rho1 - static_cast<double>(a) * a)));
    const PointF b = Along(first.c, a, *w);
    const Direction across{w->y, -w->x};
    const PointF c1 = Along(b, h, across), c2 = Along(b, -h, across);
    const PointF c = PointDistance(c2, q) < PointDistance(c1, q) ? c2 : c1;
    const auto u1 = UnitDirection(first.c, c), u2 = UnitDirection(second.c, c);
    if (!u1 || !u2) return std::nullopt;
    const PointF t1 = Along(first.c, first.r, *u1), t2 = Along(second.c, second.r, *u2);
    bool reversed = false;
    const auto fillet = FilletArc(c, radius, t1, t2, first.slot, reversed);
    const auto r2 = ArcReplacement(second, t2), r1 = ArcReplacement(first, t1);
    if (!fillet || !r2 || !r1) return std::nullopt;
    return Plan{*fillet, *r2, *r1};
}

bool PlanFinite(const Plan& plan) {
    for (const NewPiece& p : plan) {
        const bool ok = p.kind == kLine
                            ? IsFinitePoint(p.from) && IsFinitePoint(p.to)
                            : IsFinitePoint(p.c) && IsFinitePoint(p.start) && IsFinitePoint(p.end) && std::isfinite(p.r) &&
                                  std::isfinite(p.a1) && std::isfinite(p.a2);
        if (!ok) return false;
    }
    return true;
}

std::optional<Plan> PlanFillet(const Vary& v, std::int32_t first, std::int32_t second, PointF q) {
    const float radius = v.FilletRadius;
    if (!(radius > 0) || !std::isfinite(radius)) return std::nullopt;
    const int k1 = v.ent.EntType[first], k2 = v.ent.EntType[second];
    std::optional<Plan> plan;
    if (k1 == kLine && k2 == kLine) {
        const auto l1 = LineOf(v, first), l2 = LineOf(v, second);
        if (l1 && l2) plan = LineLine(*l1, *l2, q, radius);
    } else if (k1 == kLine && k2 == kArc) {
        const auto l = LineOf(v, first);
        const auto a = ArcOf(v, second);
        if (l && a) plan = LineArc(*l, *a, q, radius);
    } else if (k1 == kArc && k2 == kLine) {
        const auto a = ArcOf(v, first);
        const auto l = LineOf(v, second);
        if (l && a) plan = LineArc(*l, *a, q, radius);
    } else if (k1 == kArc && k2 == kArc) {
        const auto a1 = ArcOf(v, first), a2 = ArcOf(v, second);
        if (a1 && a2) plan = ArcArc(*a1, *a2, q, radius);
    }
    if (plan && !PlanFinite(*plan)) plan.reset();
    return plan;
}

void AppendPlan(Vary& v, EditRun& run, const Plan& plan) {
    for (const NewPiece& p : plan) {
        const std::int32_t n = run.StartCopy(p.source);
        if (p.kind == kLine) WriteLinePiece(v, n, p.from, p.to);
        else WriteArcPiece(v, n, p.c, p.r, p.a1, p.start, p.a2, p.end);
        run.AppendCopy(n, p.source);
        if (p.replaces) run.Retire(p.source);
    }
}

void EndFillet(Vary& v, EditRun& run) {
    run.Close();
    DropSelection(v);
    v.CurStep = 0;
    v.CurFunction = v.ReturnFunction;
    RedrawAll(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

void FilletEditClick(Vary& v) {
    if (RefuseHatch(v)) return;
    EditRun run(v);
    v.PickedEntity = -1;
    v.PickedEntity2 = -1;
    const auto& st = v.ent.EntState;
    for (std::int32_t s = 1; s < v.EntityCount; ++s)
        if (st[s] == EntStateCode::Sel) v.PickedEntity = s;
    if (v.PickedEntity == -1) {
        EndFillet(v, run);
        return;
    }
    for (std::int32_t s = 1; s < v.EntityCount; ++s)
        if (st[s] == EntStateCode::Sel && s != v.PickedEntity) v.PickedEntity2 = s;
    v.EditActive = 0;
    if (v.PickedEntity2 == -1) {
        EndFillet(v, run);
        return;
    }
    const auto plan = PlanFillet(v, v.PickedEntity, v.PickedEntity2, PointF{v.ClickX, v.ClickY});
    if (plan) {
        std::int64_t records = 0;
        for (const NewPiece& p : *plan) records += p.replaces ? 2 : 1;
        if (!RunFits(v, static_cast<std::int64_t>(plan->size()), records)) return;
        AppendPlan(v, run, *plan);
    }
    EndFillet(v, run);
}

}  // namespace vantrel
