#pragma once
// The edits of the selection: the Edits popup's items, and the click and preview procedures
// of Copy, Move and Stretch that the command table names.
#include <cstdint>
#include <string>

#include "core/vary.h"

namespace vantrel {

// The items of the Edits popup. The edits of the selection test the selection and the room
// and start the edit; Delete and Deselect act at once; Intersection Trim becomes the
// persistent function. (Change belongs to the filter window.) The menu table names them.
void EditsBreakClick(Vary& v);
void EditsTrimClick(Vary& v);
void EditsStretchClick(Vary& v);
void EditsCopyClick(Vary& v);
void EditsRadialCopyClick(Vary& v);
void Edits3ptRadialCopyClick(Vary& v);
void EditsRotateClick(Vary& v);
void Edits3ptRotateClick(Vary& v);
void EditsMoveClick(Vary& v);
void EditsMirrorCopyClick(Vary& v);
void EditsConcentricCopyClick(Vary& v);
void EditsScaleClick(Vary& v);
void EditsFilletClick(Vary& v);
void EditsDeleteClick(Vary& v);
void EditsDeselectClick(Vary& v);
void EditsIntersectionTrimClick(Vary& v);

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
