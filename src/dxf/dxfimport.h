#pragma once
// File > Open DXF: a DXF file read into a staged drawing, converted into the program's own
// entities (units, text anchors, polylines, block insertions, dimensions) and then put in
// place of the drawing in memory. A file that cannot be read leaves the drawing as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/vary.h"
#include "dxf/dxfread.h"

namespace vantrel {

struct DxfPoint {
    float x = 0, y = 0;
};

// Geometry of the import (drawing units, y downward, angles counter-clockwise on screen).
DxfPoint CirclePointAtAngle(DxfPoint c, float r, double a);
double AngleAboutCentre(DxfPoint c, DxfPoint p);
struct BulgeArc {
    DxfPoint centre;
    float radius = 0;
    double start = 0, end = 0;
};
BulgeArc BulgeArcCircle(DxfPoint s, DxfPoint b, DxfPoint e);
DxfPoint RotateAboutInsertion(DxfPoint p, DxfPoint insertion, double angle);
// The move of a text's points from its baseline towards the top of its cell by `lift`
// drawing units, at the text angle (degrees).
DxfPoint DxfTextLift(double angleDegrees, double lift);
// The unit direction of a text at that angle (degrees), y downward; exact along the axes.
DxfPoint TextDirection(double angleDegrees);

// The stages of an import, on the staged drawing.
// Converts lines, circles, arcs, ellipses, texts and polyline segments into drawing units and
// the program's own form; texts are measured on `pic` (its world window is left as it was).
void ConvertDxfEntities(DxfStage& st, Surface& pic, double fontScale);
// Gives every insertion the base point of its block.
void MatchDxfInserts(DxfStage& st);
// Expands the insertions of the drawing (and, inside them, those of their blocks, down to a
// bounded depth) and rebuilds the dimensions.
void ExpandDxfBlocks(DxfStage& st);
void CollectDxfDimensionText(DxfStage& st, int slot);
void RebuildDxfDimension(DxfStage& st, int slot);
// A rebuilt dimension whose block held no text: the text the record gives (its own or its
// measured value) and the size of its style.
void DimensionTextOfItsOwn(DxfStage& st, int slot);

// The entities left out of the drawing by kind, as the message after an import names them
// ("3 SPLINE, 1 HATCH"); empty when nothing was left out.
std::string DxfLeftOutList(const DxfStage& st);

// Reads the DXF text `data` (named `name` in messages) and, when it is a DXF file, replaces
// the drawing with it. False, after a message, when the drawing was left as it was.
bool OpenDxfData(Vary& v, const char* data, std::size_t size, const std::string& name);
// Reads the file at `path` as OpenDxfData does.
bool OpenDxf(Vary& v, const std::string& path);

// File > Open DXF: asks to save changes, shows the "Open DXF File" dialog and opens the file.
void OpenDxfClick(Vary& v);
// File > "No Dimensions" / "Dimensions": turns the DXF dimension mode over.
void DxfDimensionModeClick(Vary& v);

}  // namespace vantrel
