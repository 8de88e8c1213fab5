#pragma once
// The world window, the view rectangle, the zoom history and the zoom commands.
#include "core/vary.h"

namespace vantrel {

void SetViewFromWorld(Vary& v);  // view rectangle from the drawing area's world window
void RecordView(Vary& v);
void ZoomExtents(Vary& v);

}  // namespace vantrel
