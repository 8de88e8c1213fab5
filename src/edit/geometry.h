#pragma once
// Plane geometry that every edit shares. Points are 32-bit drawing-unit coordinates with y
// growing downward ("above" is a smaller y); every stored intermediate of a point or length is
// a 32-bit float. Angles are 64-bit radians, counter-clockwise as seen on the screen from +x,
// with the program's constants (kHalfPi, kPi, kThreeHalfPi, kTwoPi).
//
// The rules on the four axis directions come out exactly, which the edits rely on: the
// direction to a point straight above is exactly kHalfPi, the point at kPi is exactly
// (cx - r, cy), and so on.
#include <optional>
#include <string>

#include "core/vary.h"
#include "core/geometry.h"

namespace vantrel {

// Unit direction from p1 to p2; nothing when they coincide.
struct Direction {
    float x = 0, y = 0;
};
std::optional<Direction> UnitDirection(PointF p1, PointF p2);

// Foot of the perpendicular from q onto the unbounded line through a with unit direction u.
// q on a gives a.
PointF FootOfPerpendicular(PointF q, PointF a, Direction u);

// The point of the circle (c, r) on the ray from c through q; nothing when q lies on c.
std::optional<PointF> ProjectedPoint(PointF q, PointF c, float r);

// Width in drawing units of a text `height` drawing units high in font `font`, as it would be
// drawn at the current view. Measures on the drawing area and leaves its world window as it
// found it; sets the area's font size and name.
float TextWidthAsDrawn(Vary& v, const std::string& text, float height, const std::string& font);

// The same on the work values: P1 in WorkX1/WorkY1, P2 in WorkX2/WorkY2, P3 in
// WorkX3/WorkY3; the centre goes to WorkX6/WorkY6, the radius to WorkRadius and the angles to
// WorkStartAngle/WorkEndAngle, and the arc is drawn on the drawing area with the caller's
// pen. False, with the outputs untouched and nothing drawn, when there is no arc.
bool ArcThroughThreePoints(Vary& v);

// ---- The stretch window and the text of a linear dimension ----

// True when (x, y) lies strictly inside the stretch window.
bool InsideStretchWindow(const Vary& v, float x, float y);
// The point moved by (EditDX, EditDY) when it lies inside the stretch window.
PointF StretchPoint(const Vary& v, PointF p);

// Where a linear dimension's text goes: centred along the dimension line from b to a,
// lifted 1.75 text heights to the left of its reading direction, turned to read upward or
// rightward. `width` is the text's width in drawing units.
struct DimTextPlace {
    PointF anchor;
    double angle = 0;        // radians, the reading direction
    std::int16_t flip = 1;   // 2 when the text is turned by half a turn
};
DimTextPlace LinearDimTextPlace(PointF a, PointF b, float height, float width);

}  // namespace vantrel
