#pragma once
// The world window, the view rectangle and the zoom history. The zoom commands set the view
// through these and then repaint.
#include "core/vary.h"

namespace vantrel {

void SetViewFromWorld(Vary& v);  // view rectangle from the drawing area's world window
void RecordView(Vary& v);

// Start-up: every slot of the zoom history holds the drawing area's current world window,
// nothing is recorded yet, and lines and circles are culled.
void ResetZoomHistory(Vary& v);

// The world window of Zoom Last: one step back in the zoom history.
void StepBackInZoomHistory(Vary& v);
// The world window of Zoom Out: 20 % of its size added on every side.
void WidenWorldWindow(Vary& v);
// The world window of Zoom All: around every shown entity, rounded to whole drawing units,
// with lines and circles drawn without culling from now on.
void FitWorldWindowToAll(Vary& v);
// The world window around the extents of every shown entity.
void FitWorldWindowToExtents(Vary& v);

}  // namespace vantrel
