#pragma once
// Helpers the trim edits share: distances and angles in the program's widths, and the
// columns of a line or arc piece.
#include <cstdint>
#include <optional>

#include "core/vary.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "edit/geometry.h"

namespace vantrel::trimgeom {

inline PointF P1(const Vary& v, std::int32_t s) { return {v.ent.EntX1[s], v.ent.EntY1[s]}; }
inline PointF P2(const Vary& v, std::int32_t s) { return {v.ent.EntX2[s], v.ent.EntY2[s]}; }
inline PointF P3(const Vary& v, std::int32_t s) { return {v.ent.EntX3[s], v.ent.EntY3[s]}; }
inline PointF P5(const Vary& v, std::int32_t s) { return {v.ent.EntX5[s], v.ent.EntY5[s]}; }

// a + k * u, as 32-bit floats.
PointF Along(PointF a, float k, Direction u);
// The signed distance of p along the line through a with unit direction u.
float Param(PointF p, PointF a, Direction u);
// Adds one turn to an angle below 0 (a difference of angles taken modulo a turn).
double Turn(double a);
// The angle of p about the centre c; nothing when p lies on c.
inline std::optional<double> AngleAbout(PointF c, PointF p) { return DirectionTo(c, p); }

// Writes a line piece into slot n from `from` to `to`: its kind, points and pick point (the
// middle of the piece, so that a later Trim or Fillet finds the piece's side defined).
void WriteLinePiece(Vary& v, std::int32_t n, PointF from, PointF to);

// Writes an arc piece into slot n: centre c, radius r, counter-clockwise from the angle
// `start` (point `startPoint`) to `end` (point `endPoint`), its middle point at the middle
// angle, and its pick point on that middle point.
void WriteArcPiece(Vary& v, std::int32_t n, PointF c, float r, double start, PointF startPoint,
                   double end, PointF endPoint);

// The kinds the trim edits cut: Break cuts lines, circles and arcs; Trim lines and arcs, up
// to a boundary line, circle or arc.
inline constexpr kinds::KindSet kBreakKinds = kinds::Of(kLine, kCircle, kArc);
inline constexpr kinds::KindSet kTrimKinds = kinds::Of(kLine, kArc);
inline constexpr kinds::KindSet kBoundaryKinds = kinds::Of(kLine, kCircle, kArc);

// The selected lines, circles and arcs, counted now.
struct CutTally {
    std::int64_t lines = 0, circles = 0, arcs = 0;
};
CutTally CountCutKinds(const Vary& v);

}  // namespace vantrel::trimgeom
