#pragma once
// Mirror Copy: a copy of the selection reflected across a line given by two picks. Texts are
// laid on the reflected image of their baseline and read along it, never in mirror writing.
#include <optional>

#include "core/vary.h"
#include "core/geometry.h"  // PointF

namespace vantrel {

// Step 1 takes the start of the mirror line, step 2 its end and runs the edit.
void MirrorCopyEditClick(Vary& v);
// While the end is awaited: the rubber line from the start to the cursor.
void MirrorCopyEditPreview(Vary& v);

// The mirror image of p across the line through s and e: the point across the line at the
// distance of p from it, of the two candidates the one farther from p. Nothing when s and e
// coincide.
std::optional<PointF> MirrorImage(PointF p, PointF s, PointF e);

}  // namespace vantrel
