#pragma once
// Object picking, window selection and the seven snaps.
#include <string>

#include "core/vary.h"

namespace vantrel {

void PickObject(Vary& v);
void WindowClick(Vary& v);
void WindowPreview(Vary& v);
void SnapToPoint(Vary& v);
void SnapToObject(Vary& v);
void SnapIntersection(Vary& v);
void SnapPercent(Vary& v);
void SnapPerpendicular(Vary& v);
void SnapTangent(Vary& v);
void SnapMidpoint(Vary& v);

// Every hatch run with a selected member becomes selected as a whole.
void SelectWholeHatches(Vary& v);

}  // namespace vantrel
