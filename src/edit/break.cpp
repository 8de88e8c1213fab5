// Break: the selected lines, circles and arcs are cut open between two clicked points. A line
// loses the stretch between the feet of the two points, a circle becomes the arc running
// counter-clockwise from the first point to the second, an arc loses the shorter run of its
// circle between the points. What remains is appended as new pieces and the originals are
// retired, all in one undo group. Points that miss an entity leave it as it was.
#include <algorithm>

#include "app/prompt.h"
#include "edit/frame.h"
#include "edit/trim.h"
#include "edit/trimgeom.h"

namespace vantrel {

namespace {

using namespace trimgeom;

// A line broken between the feet of b1 and b2. False when the line stays as it was (no
// length, or both feet beyond the same end).
bool BreakLine(Vary& v, EditRun& run, std::int32_t s, PointF b1, PointF b2) {
    const PointF p1 = P1(v, s), p2 = P2(v, s);
    const auto u = UnitDirection(p1, p2);
    if (!u) return false;
    const float length = PointDistance(p1, p2);
    PointF f1 = FootOfPerpendicular(b1, p1, *u);
    PointF f2 = FootOfPerpendicular(b2, p1, *u);
    float t1 = Param(f1, p1, *u), t2 = Param(f2, p1, *u);
    if (t2 < t1) {
        std::swap(f1, f2);
        std::swap(t1, t2);
    }
    if (t2 < 0 || t1 > length) return false;  // the gap lies wholly beyond one end
    if (t1 >= 0) {
        const std::int32_t n = run.StartCopy(s);
        WriteLinePiece(v, n, p1, f1);
        run.AppendCopy(n, s);
    }
    if (t2 <= length) {
        const std::int32_t n = run.StartCopy(s);
        WriteLinePiece(v, n, f2, p2);
        run.AppendCopy(n, s);
    }
    return true;
}

// The break points projected onto the circle of slot s, and their angles about its centre.
struct CirclePoints {
    PointF a1, a2;
    double alpha1 = 0, alpha2 = 0;
};
std::optional<CirclePoints> ProjectBreakPoints(const Vary& v, std::int32_t s, PointF b1,
                                               PointF b2) {
    const PointF c = P1(v, s);
    const float r = v.ent.EntS3[s];
    if (!(r > 0)) return std::nullopt;
    const auto a1 = ProjectedPoint(b1, c, r), a2 = ProjectedPoint(b2, c, r);
    if (!a1 || !a2) return std::nullopt;  // a break point on the centre has no direction
    const auto alpha1 = AngleAbout(c, *a1), alpha2 = AngleAbout(c, *a2);
    if (!alpha1 || !alpha2) return std::nullopt;
    return CirclePoints{*a1, *a2, *alpha1, *alpha2};
}

// A circle becomes the arc from the first break point counter-clockwise to the second.
bool BreakCircle(Vary& v, EditRun& run, std::int32_t s, PointF b1, PointF b2) {
    const auto cp = ProjectBreakPoints(v, s, b1, b2);
    if (!cp) return false;
    const PointF c = P1(v, s);
    const float r = v.ent.EntS3[s];
    const std::int32_t n = run.StartCopy(s);
    WriteArcPiece(v, n, c, r, cp->alpha1, cp->a1, cp->alpha2, cp->a2);
    run.AppendCopy(n, s);
    return true;
}

// An arc loses the shorter run of its circle between the break points. The arc and the
// removed run are taken along the turn from the arc's start angle; what remains of the arc is
// appended as at most two pieces, which never overlap and never pass the arc's ends.
bool BreakArc(Vary& v, EditRun& run, std::int32_t s, PointF b1, PointF b2) {
    const auto cp = ProjectBreakPoints(v, s, b1, b2);
    if (!cp) return false;
    const auto& e = v.ent;
    const PointF c = P1(v, s);
    const float r = e.EntS3[s];
    const double a1 = e.EntD1[s], a2 = e.EntD2[s];

    // The removed run, from gs counter-clockwise to ge. Opposite points remove the run from
    // the first point to the second, as a circle keeps it.
    const double s12 = Turn(cp->alpha2 - cp->alpha1), s21 = Turn(cp->alpha1 - cp->alpha2);
    double gs = cp->alpha1, ge = cp->alpha2;
    if (s12 > s21) std::swap(gs, ge);
    if (s12 == 0 && s21 == 0) ge = gs;

    const double sweep = Turn(a2 - a1);
    const double gapStart = Turn(gs - a1);  // where the removed run begins, along the arc
    const double gapLength = Turn(ge - gs);
    const double gapEnd = gapStart + gapLength;

    const PointF startPoint = P2(v, s), endPoint = P3(v, s);
    auto piece = [&](double from, PointF fromPoint, double to, PointF toPoint) {
        const std::int32_t n = run.StartCopy(s);
        WriteArcPiece(v, n, c, r, from, fromPoint, to, toPoint);
        run.AppendCopy(n, s);
    };
    auto at = [&](double angle) { return PointAtAngle(c, r, angle); };

    if (gapEnd <= kTwoPi) {
        // The run does not pass the arc's start angle.
        if (gapStart > sweep) return false;  // it lies wholly on the arc's open part
        piece(a1, startPoint, gs, at(gs));
        if (gapEnd <= sweep) piece(ge, at(ge), a2, endPoint);
        return true;
    }
    // The run passes the arc's start angle: it takes the arc's beginning up to ge, and from
    // gs on when gs falls on the arc. One piece from ge remains, if any.
    const double tail = gapEnd - kTwoPi;
    if (tail > sweep) return true;  // the whole arc lies in the run: removed
    if (gapStart <= sweep) piece(ge, at(ge), gs, at(gs));
    else piece(ge, at(ge), a2, endPoint);
    return true;
}

}  // namespace

void BreakEditClick(Vary& v) {
    if (RefuseHatch(v)) return;
    if (v.CurStep != 2) {
        v.EditDX = v.LastX;
        v.EditDY = v.LastY;
        ShowPrompt(v);
        return;
    }
    v.EditStepX = v.CurX;
    v.EditStepY = v.CurY;
    const PointF b1{v.EditDX, v.EditDY}, b2{v.EditStepX, v.EditStepY};

    // Room for the most the walk can append: two pieces of a line or arc, one arc of a circle,
    // and a record for each piece and each original.
    const CutTally t = CountCutKinds(v);
    const std::int64_t pieces = 2 * (t.lines + t.arcs) + t.circles;
    if (!RunFits(v, pieces, pieces + t.lines + t.arcs + t.circles)) return;

    EditRun run(v);
    WalkSelection(v, [&](std::int32_t s) {
        bool broken = false;
        switch (v.ent.EntType[s]) {
            case kLine: broken = BreakLine(v, run, s, b1, b2); break;
            case kCircle: broken = BreakCircle(v, run, s, b1, b2); break;
            case kArc: broken = BreakArc(v, run, s, b1, b2); break;
            default: break;
        }
        // An entity Break cannot cut, or one the points miss, is only deselected.
        if (!broken) v.ent.EntState[s] = EntStateCode::On;
    });
    run.RetireSelection();
    run.Close();
    EndEdit(v);
}

}  // namespace vantrel
