#pragma once
// The drawing area's repaint: the entities drawn through the window's own view, then the
// window's closing steps.
#include "core/redraw.h"
#include "core/vary.h"

namespace vantrel {

// Clears the drawing area and draws every visible entity (DrawEntities through the window's
// own view), then the window's closing steps: the prompt, the off-screen copy, the zoom
// history's first record and the counters SelectedCount, FreeEntitySlots and UndoRoom.
void RedrawAll(Vary& v);

// The drawing area's own view, as the repaint uses it: while Text Edit works on an entity,
// that entity is drawn without its text.
DrawView ScreenView(const Vary& v);

}  // namespace vantrel
