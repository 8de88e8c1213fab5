#pragma once
// Lengths, areas and sizes as text in the current unit.
#include "core/vary.h"

namespace vantrel {

void FormatDistance(Vary& v);  // WorkDistance -> Text1, in UnitCode
void FormatSize(Vary& v);

}  // namespace vantrel
