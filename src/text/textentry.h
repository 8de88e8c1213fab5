#pragma once
// The text typed into the entry box for Place Text, Text Edit and Leader, and the live
// drawing of the line being placed or edited.
#include "core/vary.h"

namespace vantrel {

// The Enter procedures of the text functions: Place Text takes a line, Leader its text, Text
// Edit the edited text.
void PlaceTextEnter(Vary& v);
void LeaderEnter(Vary& v);
void TextEditEnter(Vary& v);
// Change of the entry box's text: Place Text and Text Edit show the text live.
void TextEntryChange(Vary& v);

// Draws Text1 at the insertion point LastX/LastY with the current text settings in the
// drawing area's ink; leaves the justified start in WorkX1/WorkY1 and the width (drawing
// units) in TextLineWidth.
void DrawCurrentText(Vary& v);
// Draws Text1 in white in the style and at the place of the entity `slot` (a text, a linear
// or radial dimension or a leader); for a text leaves its start and width as above. Nothing
// when `slot` is -1.
void DrawPickedText(Vary& v, int slot);
// Moves LastX/LastY one line (1.6 text heights) down the text's direction.
void AdvanceTextLine(Vary& v);

}  // namespace vantrel
