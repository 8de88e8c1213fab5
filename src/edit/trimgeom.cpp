// Helpers the trim edits share.
#include "edit/trimgeom.h"

#include <cmath>

#include "core/numeric.h"

namespace vantrel::trimgeom {

PointF Along(PointF a, float k, Direction u) { return {a.x + k * u.x, a.y + k * u.y}; }

// Projects p − a onto u; with u of unit length this is the signed distance along the line, e.g. a
// = (0,0), u = (1,0), p = (3,4) gives 3, and a point behind a gives a negative value.
float Param(PointF p, PointF a, Direction u) {
    const float dx = p.x - a.x, dy = p.y - a.y;
    return dx * u.x + dy * u.y;
}

double Turn(double a) { return a < 0 ? a + kTwoPi : a; }

void WriteLinePiece(Vary& v, std::int32_t n, PointF from, PointF to) {
    auto& e = v.ent;
    e.EntType[n] = kLine;
    e.EntX1[n] = from.x;
    e.EntY1[n] = from.y;
    e.EntX2[n] = to.x;
    e.EntY2[n] = to.y;
    // The pick point is the middle of the piece, e.g. (0,0) to (4,2) gives (2,1); the columns not
    // written here (the third and fourth points, sizes, angles) keep what slot n held before.
    e.EntX5[n] = from.x + (to.x - from.x) / 2;
    e.EntY5[n] = from.y + (to.y - from.y) / 2;
}

void WriteArcPiece(Vary& v, std::int32_t n, PointF c, float r, double start, PointF startPoint,
                   double end, PointF endPoint) {
    auto& e = v.ent;
    const PointF mid = PointAtAngle(c, r, MiddleAngle(start, end));
    // The fourth point and the pick point both take the middle point of the arc, and the angles go
    // to the D columns as doubles while the points stay floats.
    e.EntType[n] = kArc;
    e.EntX1[n] = c.x;
    e.EntY1[n] = c.y;
    e.EntX2[n] = startPoint.x;
    e.EntY2[n] = startPoint.y;
    e.EntX3[n] = endPoint.x;
    e.EntY3[n] = endPoint.y;
    e.EntX4[n] = mid.x;
    e.EntY4[n] = mid.y;
    e.EntX5[n] = mid.x;
    e.EntY5[n] = mid.y;
    e.EntS3[n] = r;
    e.EntD1[n] = start;
    e.EntD2[n] = end;
}

CutTally CountCutKinds(const Vary& v) {
    CutTally t;
    const auto& e = v.ent;
    // Counting starts at slot 1, as the other slot loops do, so slot 0 is never counted; only
    // selected slots of a kind in kBreakKinds pass the test.
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::Sel || !kinds::Has(kBreakKinds, e.EntType[s])) continue;
        // A kind in kBreakKinds that is neither a line nor a circle is counted as an arc.
        const int kind = e.EntType[s];
        (kind == kLine ? t.lines : kind == kCircle ? t.circles : t.arcs) += 1;
    }
    return t;
}

}  // namespace vantrel::trimgeom
