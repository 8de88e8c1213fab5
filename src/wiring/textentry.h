#pragma once
// Free text typed into the entry box: Enter in a text function, and the names of new hatch
// patterns, associates and multiple-line styles. The lines of Place Text, the text of Text
// Edit and of Leader and their live drawing are the text module's (text/textentry.h).
#include <string>

#include "app/functions.h"
#include "core/vary.h"

namespace vantrel {

// True for the functions whose entry box takes free text (their record names an Enter
// procedure).
bool IsTextEntryFunction(const HeldFunction& function);

// Enter in a text function: its record's Enter procedure.
void TextEntryEnter(Vary& v);
// The Enter procedure of the three Create functions: takes a new name.
void NameEnter(Vary& v);

// True when `name` is already taken in the table of the current Create function.
bool NameTaken(const Vary& v, const std::string& name);

}  // namespace vantrel
