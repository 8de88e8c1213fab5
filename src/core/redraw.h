#pragma once
#include "core/vary.h"

namespace vantrel {

// Clears the drawing area and draws every visible entity; recomputes SelectedCount,
// FreeEntitySlots and UndoRoom.
void RedrawAll(Vary& v);

// Stored texts, dimensions and leaders, as the repaint draws them (the state, culling and
// pen having been settled by RedrawAll).
void RedrawText(Vary& v, int slot);
void RedrawOrthoDim(Vary& v, int slot);
void RedrawRadialDim(Vary& v, int slot);
void RedrawLeader(Vary& v, int slot);
void RedrawAngularDim(Vary& v, int slot);

// The text of a stored entity at an anchor in drawing units, `height` drawing units high and
// scaled by FontScale, turned by `angle` degrees, in the current ink and the entity's font;
// with `shift` the text ends at the anchor instead of beginning there. Leaves the world
// window as it found it.
void RedrawEntityText(Vary& v, int slot, float x, float y, float height, double angle,
                      bool shift);

// Italic and underline of the drawing area's font.
void SetTextItalic(Vary& v, bool on);
void SetTextUnderline(Vary& v, bool on);

}  // namespace vantrel
