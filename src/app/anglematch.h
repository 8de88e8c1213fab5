#pragma once
// The three angle matches: two clicks give the ortho angle, the text rotation or the
// associate rotation.
#include "core/vary.h"

namespace vantrel {

// Direction from (x1, y1) to (x2, y2), radians counter-clockwise on screen (y grows
// downward), 0 to 2 pi; `keep` when the points coincide.
double ScreenDirection(float x1, float y1, float x2, float y2, double keep);

// Click procedure of "Ortho Angle Match", "Text Rotation Match" and "Associate Rotation
// Match".
void AngleMatchClick(Vary& v);
// The ortho angle box's own call, at CurStep 2 with a line's ends in LastX/LastY and
// CurX/CurY: sets the ortho angle whatever function is current, also during a text or
// associate rotation match.
void AngleMatchOrthoClick(Vary& v);
// Preview of the three matches: the rubber line from the first point to the cursor.
void AngleMatchPreview(Vary& v);

}  // namespace vantrel
