#pragma once
// The measuring commands of the Utilities menu and Match Selected Properties: they show
// results in the entry box or take settings from the selection, and never change the drawing.
#include "core/vary.h"

namespace vantrel {

// Utilities > Measure Area and Utilities > Measure Angle: start the function at step 0.
void MeasureAreaMenuClick(Vary& v);
void MeasureAngleMenuClick(Vary& v);

// Click and preview of "Measure Area": the clicks collect a closed boundary of straight
// segments; clicking its first point again (or F1 / Alt) closes it and shows its area.
void MeasureAreaClick(Vary& v);
void MeasureAreaPreview(Vary& v);

// The area enclosed (even-odd) by the closed boundary held in slots 0 .. last of the
// boundary table, in square drawing units, summed over 1000 vertical strips.
double BoundaryArea(const Vary& v, int last);

// Utilities > Functions > Total length selected.
void TotalLengthClick(Vary& v);
// Utilities > Functions > Match Selected Properties.
void MatchPropertiesClick(Vary& v);

}  // namespace vantrel
