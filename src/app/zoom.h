#pragma once
// The zoom commands: the world window set (core/view.h), the drawing repainted, the text in
// progress drawn again and the keyboard focus given back.
#include "core/vary.h"

namespace vantrel {

// The view around the extents of every shown entity, repainted (after a DXF import and the
// Paper Wizard).
void ZoomExtents(Vary& v);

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
