#pragma once
#include "core/vary.h"

namespace vantrel {

// Clears the drawing area and draws every visible entity; recomputes SelectedCount,
// FreeEntitySlots and UndoRoom.
void RedrawAll(Vary& v);

}  // namespace vantrel
