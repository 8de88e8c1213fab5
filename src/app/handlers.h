#pragma once
// The procedures of the feature modules that the services run on a click or a mouse move:
// the armed snaps and the window selection. The wiring binds them (wiring/handlers.cpp), so
// that no service names a feature module.
#include "core/vary.h"

namespace vantrel {

// Snap to Point on the point clicked.
void RunSnapToPoint(Vary& v);
// Runs the snap armed in the snap box (v.frm.snapbox), testing the seven in their order.
void RunArmedClickSnap(Vary& v);
// Runs the snap armed in the snap box for a blank point: Snap to Point, to Object,
// Intersection, Percent and Midpoint apply; Perpendicular and Tangent need a line being
// drawn and do not.
void RunArmedBlankSnap(Vary& v);
// The second corner of a selection (or zoom) window clicked, and the window dragged.
void RunWindowClick(Vary& v);
void RunWindowPreview(Vary& v);

}  // namespace vantrel
