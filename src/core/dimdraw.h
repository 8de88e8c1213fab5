#pragma once
// Drawing of dimensions and leaders: the figures of the dimension tools from the work values
// and current settings, and stored dimensions from their own columns. Every segment goes
// through DrawLine; all draw with the pen the caller has set.
#include <functional>

#include "core/geometry.h"
#include "core/vary.h"

namespace vantrel {

using DimPoint = PointF;

// Receives one segment of a figure, from the first point to the second (drawing units).
using DimSegmentSink = std::function<void(DimPoint, DimPoint)>;

// The lines of a stored dimension or leader (kinds 7 to 10) as the drawing area shows them, in
// the same order, handed to `sink` instead of drawn (the arc of an angular dimension and the
// texts are not among them). Parts whose direction is undefined (coincident points) come as
// zero-length segments at their base points instead of being left out. A leader's arrowheads
// are `leaderArrowSize` long.
void DimensionSegments(const Vary& v, int slot, float leaderArrowSize, const DimSegmentSink& sink);

// Text of Text1 as dimension text: anchor WorkX1/WorkY1, ArrowSize high, in FontName, at
// WorkAngle1 degrees, not underlined, in the current ink. Leaves the world window as it found
// it, the anchor in drawing units and the text's width (drawing units) in TextLineWidth.
void DrawDimensionText(Vary& v);

// Direction of q seen from the vertex, counter-clockwise on screen, in [0, 2 pi), exact on
// the axes. Undefined (0) when q is the vertex.
double DirectionFrom(double vx, double vy, double qx, double qy);

// True when the closed arrowheads of an angular dimension, their tips at these directions on
// an arc of this radius, are too big for the arc between them: their bases would pass each
// other. The arc then runs from tip to tip.
bool ClosedArrowsCross(double tip1Angle, double tip2Angle, float radius, float size);

// Linear dimensions (kind 7).
void DrawOrthoDimTool(Vary& v);  // P1..P4 in work points 5..8, length in WorkDistance
// `scale` multiplies the dimension's own sizes (an associate member drawn at a placing scale).
void DrawOrthoDimLines(Vary& v, int slot, DimPoint p1, DimPoint p2, DimPoint p3, DimPoint p4,
                       float scale = 1);
void DrawStoredOrthoDim(Vary& v, int slot, DimPoint p1, DimPoint p2, DimPoint p3, DimPoint p4,
                        DimPoint p5, bool withText);

// Radial dimensions (kind 8).
void DrawRadialDimTool(Vary& v);  // centre WorkX1/Y1, shoulder WorkX2/Y2, radius WorkRadius
void DrawRadialDimLines(Vary& v, int slot, DimPoint c, DimPoint s, DimPoint e, float r,
                        float scale = 1);
void DrawStoredRadialDim(Vary& v, int slot, DimPoint c, DimPoint s, DimPoint e, DimPoint p,
                         bool withText);

// Leaders (kind 9).
void DrawLeaderTool(Vary& v);  // tip WorkX18/Y18, shoulder WorkX19/Y19, shoulder end WorkX20/Y20
void DrawLeaderLines(Vary& v, int slot, DimPoint t, DimPoint s, DimPoint e, float scale = 1);
void DrawStoredLeader(Vary& v, int slot, DimPoint t, DimPoint s, DimPoint e, DimPoint p,
                      bool withText);

// Angular dimensions (kind 10).
void DrawAngularDimTool(Vary& v);  // vertex WorkX1/Y1, legs WorkX7/Y7 and WorkX8/Y8
void DrawAngularDimLines(Vary& v, int slot, DimPoint vertex, DimPoint p1, DimPoint p2,
                         float scale = 1);
void DrawStoredAngularDim(Vary& v, int slot, float dx, float dy, bool withText);

}  // namespace vantrel
