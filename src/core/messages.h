#pragma once
// Fixed texts shown by the drawing database and display.

#include "core/shared_texts.h"

namespace vantrel {

// Zoom Window's prompt line: four blanks before "Current Function", not the usual six.
inline constexpr const char* kZoomWindowCaptionHead = "Vantrel 10.0    Drawing Name: ";
inline constexpr const char* kZoomWindowCaptionTail =
    "    Current Function: Zoom Window(Place window around area.)";
inline constexpr const char* kZoomWindowIndicator = "Zoom Window is on:";

// Entity state words and functions the repaint and the zooms look for.
inline constexpr const char* kItalic = "Italic";
inline constexpr const char* kFnTextEdit = "Text Edit";
inline constexpr const char* kFnPlaceText = "Place Text";
inline constexpr const char* kFnLeader = "Leader";

// Layer state word of a hidden layer.
inline constexpr const char* kLayerHidden = "Off:";

}  // namespace vantrel
