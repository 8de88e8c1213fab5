#pragma once
// Blank Line: an invisible pen moved along the ortho directions, whose point is handed to
// the suspended function when the Blank button is switched off.
#include "core/vary.h"

namespace vantrel {

// Click procedure of "Blank Line": called after BlankStep was raised and the point stored
// (BlankX/BlankY at step 1, BlankNextX/BlankNextY at step 2), or after a typed length put the
// next point at that distance from the blank point.
void BlankLineClick(Vary& v);
// Preview of "Blank Line": called with the cursor in BlankNextX/BlankNextY.
void BlankLinePreview(Vary& v);

// The point at distance d from the blank point along ortho sector `sector` (1 to 4; any other
// value counts as 1), into BlankNextX/BlankNextY.
void PlaceBlankNext(Vary& v, double d, int sector);

}  // namespace vantrel
