#pragma once
// Rotate and Radial Copy: the selection turned about a clicked centre by a typed angle, in
// place of the originals (Rotate) or as copies spread over the angle (Radial Copy). The
// three-point commands end here too.
#include <cstdint>

#include "core/vary.h"
#include "core/geometry.h"  // PointF

namespace vantrel {

// The click procedure of "Rotate" and "Radial Copy" (and the run of "3pt. Rotate" and
// "3pt. Radial Copy"). Step 1 takes the centre in LastX/LastY; step 3, reached from the
// entry box (or the three-point click) with EditActive already 0, runs the edit with the
// angle in WorkAngle5 (degrees) and, for the radial copies, the number of copies in
// PickedEntity. A click at a step that waits for a typed value does nothing.
void RotateEditClick(Vary& v);

// The point p turned by rho radians (counter-clockwise on screen) about c: its direction
// from c turned and wrapped, at its distance from c; exact on the four axis directions.
PointF TurnPoint(PointF p, PointF c, double rho);

// The stored point n (1 to 5) of slot s, and its setter.
PointF SlotPoint(const Vary& v, std::int32_t s, int n);
void SetSlotPoint(Vary& v, std::int32_t s, int n, PointF p);

}  // namespace vantrel
