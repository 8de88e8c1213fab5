#pragma once
// Fixed texts shown by the drawing database and display.

#include "core/shared_texts.h"

namespace vantrel {

// Zoom Window's prompt line: four blanks before "Current Function", not the usual six.
inline constexpr const char* kZoomWindowCaptionHead = "Vantrel 10.0    Drawing Name: ";
inline constexpr const char* kZoomWindowCaptionTail =
    "    Current Function: Zoom Window(Place window around area.)";
inline constexpr const char* kZoomWindowIndicator = "Zoom Window is on:";

// Told once when the journal fills, before the first change it cannot record. It names what
// goes on unrecorded (work that LogUndo lets through: the drawing tools, Place Text, Hatch and
// Associates > Place, Change, the Paper Wizard and Layers > Load) and what is refused
// (commands that test the journal's room before they start: Undo, Redo, Delete, the edits
// that copy or retire the selection, the dimension commands and the text commands but Place
// Text).
inline constexpr const char* kMsgUndoMemoryFull =
    "The Undo/Redo memory is full! Drawing, Place Text, Hatch and Associate placing, Change, "
    "the Paper Wizard and Layers > Load go on but cannot be undone. Undo, Redo, Delete, the "
    "other edits, the dimension commands and the other text commands are refused until the "
    "drawing is closed or opened again.";

// Entity state words the repaint and the zooms look for.
inline constexpr const char* kItalic = "Italic";

}  // namespace vantrel
