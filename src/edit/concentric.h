#pragma once
// Concentric Copy: every selected circle, arc and ellipse gets a concentric copy whose radius
// (an ellipse: both half-axes) differs by a typed distance. The originals stay.
#include "core/vary.h"

namespace vantrel {

// Run by the entry box with the distance in WorkDistance (drawing units, negative for
// smaller copies). A copy whose radius or half-axis would not be above zero is not made.
void ConcentricCopyEditApply(Vary& v);

}  // namespace vantrel
