#pragma once
// The edits of the selection: the Edits popup's items, and the click and preview procedures
// of Copy, Move and Stretch that the command table names.
#include <cstdint>
#include <string>

#include "core/vary.h"

namespace vantrel {

// An item of the Edits popup by control name ("editscopy", "editsdelete", ...). False when
// the item is not the edits module's (Change belongs to the filter window).
bool EditsMenuClick(Vary& v, const std::string& control);

// Copy and Move: step 1 takes the reference point, step 2 the new point; Copy makes a further
// row at every later step.
void CopyMoveEditClick(Vary& v);
void CopyMoveEditPreview(Vary& v);

// Copy's typed count at step 2 or later: up to `rows` further rows, one step each, stopping
// at the first step that is refused. The caller then ends Copy.
void CopyFurtherRows(Vary& v, std::int64_t rows);

// Stretch: two window corners, the reference point and the new point.
void StretchEditClick(Vary& v);
// Also shows the selection in place right after a repaint that left it out (Move's first
// click, Stretch's third).
void StretchEditPreview(Vary& v);

}  // namespace vantrel
