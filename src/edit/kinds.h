#pragma once
// What the edits need to know of each entity kind, kept in one place: which stored points a
// kind has, and how its outline is drawn displaced for a preview.
#include <cstdint>

#include "core/vary.h"

namespace vantrel {

// Moves every stored point of the entity in slot n by (dx, dy): for a line P1, P2 and its
// pick point P5; a circle P1, P5; an arc P1 to P5; an ellipse P1, P2; a point P1; a text P1
// and P4; a leader P1, P2, P3, P5 (its P4 holds no point); the other dimensions P1 to P5.
void ShiftEntity(Vary& v, std::int32_t n, float dx, float dy);

// Draws the entity in slot s displaced by (dx, dy) with the current pen, as the Copy and Move
// preview shows it: its stored shape, value text and text angle. A text keeps its underline.
void DrawEntityShifted(Vary& v, std::int32_t s, float dx, float dy);

}  // namespace vantrel
