#pragma once
// Fixed texts shown by the drawing database and display.

#include "core/shared_texts.h"

namespace vantrel {

// Zoom Window's prompt line: four blanks before "Current Function", not the usual six.
inline constexpr const char* kZoomWindowCaptionHead = "Vantrel 10.0    Drawing Name: ";
inline constexpr const char* kZoomWindowCaptionTail =
    "    Current Function: Zoom Window(Place window around area.)";
inline constexpr const char* kZoomWindowIndicator = "Zoom Window is on:";

// Told once when the journal fills, before the first change it cannot record.
inline constexpr const char* kMsgUndoMemoryFull =
    "The Undo/Redo memory is full! Further changes cannot be undone until the drawing is "
    "closed or opened again.";

// Entity state words the repaint and the zooms look for.
inline constexpr const char* kItalic = "Italic";

}  // namespace vantrel
