#pragma once
// DXF export: the selection written as a Release 12 ASCII DXF file ("AC1009"), in inches
// with y growing upward.
#include <string>

#include "core/vary.h"

namespace vantrel {

// File > Save DXF: refuses an empty drawing and an empty selection, asks for the file, writes
// it, and gives every selected entity back the state "on".
void SaveDxfClick(Vary& v);

// Writes the selected entities to `path`. The old file is replaced only when the new one is
// complete; a file that cannot be written is reported and false is returned. Nothing is
// written for a drawing without entities.
bool SaveDxf(Vary& v, const std::string& path);

// The text of the file that SaveDxf writes (Windows-1252, lines ended by CR LF). Gives every
// selected entity its DXF group name in EntGroup ("ENT", "HCH" & n, "*D" & n).
std::string DxfExportText(Vary& v);

// True when linear dimensions travel as DIMENSION entities with blocks of their own: the
// File menu item dxfloset reads anything but "No Dimensions".
bool DxfDimensionBlocks(const Vary& v);

// Direction of a linear dimension's line from its point 3 to its point 4, degrees
// counter-clockwise on screen in [0, 360), exact on the axes; 0 when the points coincide.
double DimensionLineAngle(const Vary& v, int slot);

}  // namespace vantrel
