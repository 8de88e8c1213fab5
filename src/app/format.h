#pragma once
// Lengths, areas and sizes as text in the current unit.
#include "core/vary.h"

namespace vantrel {

// Writes the length (or, in "Measure Area", the area) held in WorkDistance into Text1 in the
// current unit UnitCode. The decimal forms leave the rounded quotient in WorkDistance.
// In "Measure Distance" and "Measure Area" the entry box also shows the finished message.
void FormatDistance(Vary& v);
// Writes a text or arrow size (drawing units) into Text1; `size` is left converted to the
// unit shown (inches, or metres, centimetres, millimetres).
void FormatSize(Vary& v, double& size);

// Puts the last measured angle and length on the clipboard ("No Angle    6'-3 1/2\"").
// Called where a measuring command has produced a value; nothing else writes the clipboard.
void CopyMeasureToClipboard(Vary& v);

}  // namespace vantrel
