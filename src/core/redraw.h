#pragma once
// Drawing the entities onto a surface. The window's repaint (RedrawAll) draws them through its
// own view and then takes its closing steps.
#include "core/vary.h"

namespace vantrel {

// How the entities are seen when they are drawn: the view rectangle they are culled against,
// lines and circles drawn without culling (after Zoom All), the selection left out, black on
// white (the bitmap and the printer) instead of each entity's colour on black, and the entity
// whose text is being edited (0: none), drawn without its text.
struct DrawView {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool unclipped = false;
    bool hideSelection = false;
    bool blackOnWhite = false;
    int textBeingEdited = 0;
};

// Clears `surface` and draws every shown entity onto it through `view`; the drawing area,
// its view rectangle and the counters are left as they were. Gives the number of selected
// entities met.
int DrawEntities(Vary& v, Surface& surface, const DrawView& view);

// Stored texts, dimensions and leaders, as DrawEntities draws them (the state, culling and
// pen having been settled by it); a dimension or leader without its text when `withText` is
// false.
void RedrawText(Vary& v, int slot);
void RedrawOrthoDim(Vary& v, int slot, bool withText);
void RedrawRadialDim(Vary& v, int slot, bool withText);
void RedrawLeader(Vary& v, int slot, bool withText);
void RedrawAngularDim(Vary& v, int slot, bool withText);

// The text of a stored entity at an anchor in drawing units, `height` drawing units high and
// scaled by FontScale, turned by `angle` degrees, in the current ink and the entity's font;
// with `shift` the text ends at the anchor instead of beginning there. Leaves the world
// window as it found it. A non-null `font` is used instead of the entity's own.
void RedrawEntityText(Vary& v, int slot, float x, float y, float height, double angle,
                      bool shift, const std::string* font = nullptr);

// Italic and underline of the drawing area's font.
void SetTextItalic(Vary& v, bool on);
void SetTextUnderline(Vary& v, bool on);

}  // namespace vantrel
