#pragma once
// Scale: the selection replaced by copies scaled about a clicked base point by a typed X and
// Y factor. Circles stay circles, arcs are laid again through three scaled points, and texts
// and dimensions take their height and direction from their own scaled baseline.
#include "core/vary.h"
#include "core/geometry.h"  // PointF

namespace vantrel {

// Step 1 takes the base point (LastX/LastY); step 3, reached from the entry box once both
// factors are in EditDX and EditDY (EditActive already 0), runs the edit. A click while a
// factor is awaited does nothing.
void ScaleEditClick(Vary& v);

// The point p scaled about b by sx across and sy down; b itself stays exactly.
PointF ScalePointAbout(PointF p, PointF b, float sx, float sy);

}  // namespace vantrel
