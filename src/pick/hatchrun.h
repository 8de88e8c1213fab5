#pragma once
// Walking a hatch run (consecutive slots tagged "Beginhatch", "Hatch" ... "Endhatch").
#include "core/vary.h"

namespace vantrel {

// Gives state s to every shown member of the hatch run that holds `member`, mending a missing
// first or last tag. Returns the slot where the walk stopped (EntityCount when it ran to the
// end of the drawing).
int HatchRunWalk(Vary& v, int member, EntStateCode s);

}  // namespace vantrel
