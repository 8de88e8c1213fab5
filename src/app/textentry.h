#pragma once
// Free text typed into the entry box: the lines of Place Text, the text of Text Edit and of
// Leader, and the names of new hatch patterns, associates and multiple-line styles. Also the
// live drawing of the line being placed or edited.
#include <string>

#include "app/functions.h"
#include "core/vary.h"

namespace vantrel {

// True for the functions whose entry box takes free text (their record names an Enter
// procedure).
bool IsTextEntryFunction(const HeldFunction& function);

// Enter in a text function: its record's Enter procedure.
void TextEntryEnter(Vary& v);
// The Enter procedures of the text functions: Place Text takes a line, Leader its text, Text
// Edit the edited text, and the three Create functions a new name.
void PlaceTextEnter(Vary& v);
void LeaderEnter(Vary& v);
void TextEditEnter(Vary& v);
void NameEnter(Vary& v);
// Change of the entry box's text: Place Text and Text Edit show the text live.
void TextEntryChange(Vary& v);

// True when `name` is already taken in the table of the current Create function.
bool NameTaken(const Vary& v, const std::string& name);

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
