#pragma once
// What the edits do by kind beyond the kinds module (core/kinds.h): the outline of an entity
// drawn displaced for a preview.
#include <cstdint>

#include "core/vary.h"

namespace vantrel {

// Draws the entity in slot s displaced by (dx, dy) with the current pen, as the Copy and Move
// preview shows it: its stored shape, value text and text angle. A text keeps its underline.
void DrawEntityShifted(Vary& v, std::int32_t s, float dx, float dy);

}  // namespace vantrel
