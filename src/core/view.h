#pragma once
// The world window, the view rectangle, the zoom history and the zoom commands.
#include "core/vary.h"

namespace vantrel {

void SetViewFromWorld(Vary& v);  // view rectangle from the drawing area's world window
void RecordView(Vary& v);
void ZoomExtents(Vary& v);

// Start-up: every slot of the zoom history holds the drawing area's current world window,
// nothing is recorded yet, and lines and circles are culled.
void ResetZoomHistory(Vary& v);

// The zoom buttons: ZML (Command22), ZMA (Command42), ZMW (Command43), ZMO (Command44).
void ZoomLastClick(Vary& v);
void ZoomAllClick(Vary& v);
void ZoomWindowClick(Vary& v);
void ZoomOutClick(Vary& v);

// The common end of Zoom Last and Zoom Out: repaint, the text in progress shown again, the
// view recorded, the keyboard focus given back.
void AfterZoom(Vary& v);
// The text being placed (Place Text) or edited (Text Edit) drawn again over a new picture.
void ShowTextInProgress(Vary& v);
// Keyboard focus after a zoom: the entry box while text is being typed, else the drawing area.
void FocusAfterZoom(Vary& v);

}  // namespace vantrel
