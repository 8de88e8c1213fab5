#pragma once
// The three-point angle: a vertex and two reference points give the turn from the direction
// of the first to the direction of the second, counter-clockwise on screen. "3pt. Rotate"
// turns the selection by it, "3pt. Radial Copy" spaces copies by it, and "Measure Angle"
// shows it in the entry box.
#include <string>

#include "core/vary.h"

namespace vantrel {

// The click procedure of "3pt. Rotate", "3pt. Radial Copy" and "Measure Angle": step 1 the
// vertex (LastX/LastY), step 2 the first reference point, step 3 the second (CurX/CurY).
// At step 3 Measure Angle writes "Angle = " and the angle into the entry box and starts
// again at step 0; 3pt. Rotate runs Rotate at once; 3pt. Radial Copy waits for its number
// of copies.
void ThreePointAngleClick(Vary& v);

// True while 3pt. Radial Copy has measured its angle and waits for the number of copies.
bool ThreePointCopiesAwaited(const Vary& v);

// The text of a measured angle (degrees, 0 to 360) as Measure Angle shows it: three
// decimals with no digit before the separator below 1 and the degree sign (angleDisplay 0),
// degrees, minutes and seconds (1), or the three decimals alone (any other value).
std::string AngleText(double degrees, int angleDisplay, int decimalMode);

}  // namespace vantrel
