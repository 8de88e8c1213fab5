#pragma once
// Click and preview procedures of the drawing tools, called by the command engine.
#include <string>

#include "core/vary.h"

namespace vantrel {

void LineToolClick(Vary& v);
void LineToolPreview(Vary& v);
void Circle2ToolClick(Vary& v);
void Circle2ToolPreview(Vary& v);
void Circle3ToolClick(Vary& v);
void Circle3ToolPreview(Vary& v);
void Arc3ToolClick(Vary& v);
void Arc3ToolPreview(Vary& v);
void Arc2ToolClick(Vary& v);
void Arc2ToolPreview(Vary& v);
void EllipseToolClick(Vary& v);
void EllipseToolPreview(Vary& v);
void CurveToolClick(Vary& v);
void CurveToolPreview(Vary& v);
void PointToolClick(Vary& v);
void PolygonToolClick(Vary& v);
void PolygonToolPreview(Vary& v);
void MultiLineToolClick(Vary& v);
void MultiLineToolPreview(Vary& v);
void CreateMultiLineClick(Vary& v);
void TangentLineToolClick(Vary& v);

// Menu items of the tools module (the Multiple Lines menu); true when `control` was one of them.
bool ToolsMenuClick(Vary& v, const std::string& control);

}  // namespace vantrel
