#pragma once
// Drawing primitives on the drawing area, with culling against the view rectangle.
#include <cstdint>
#include <optional>
#include <string>

#include "core/vary.h"

namespace vantrel {

void DrawLine(Vary& v, float x1, float y1, float x2, float y2);
void DrawCircle(Vary& v, float cx, float cy, float r);
void DrawArc(Vary& v, float cx, float cy, float sx, float sy, float r, double startAngle,
             double endAngle);
void DrawEllipse(Vary& v);    // centre WorkX3/Y3, first-axis end WorkX2/Y2, ratio WorkX6
void RedrawEllipse(Vary& v);  // centre WorkX13/Y13, first-axis end WorkX12/Y12, ratio WorkX16
void DrawPoint(Vary& v);      // WorkX1/Y1
void RedrawPoint(Vary& v);    // WorkX11/Y11
// Text at a pixel position, turned by angle degrees, in the colour.
void DrawRotatedText(Vary& v, const std::string& text, float x, float y, double angle, Colour colour);
void ShiftTextAnchor(Vary& v, int slot);

// The segment test: true when both ends lie beyond the same side of the view rectangle.
bool SegmentCulled(const Vary& v, double xa, double ya, double xb, double yb);
// One stroke, unless the segment test skips it.
void DrawSegment(Vary& v, double xa, double ya, double xb, double yb);
// The turn of a text in tenths of a degree; nothing when it does not fit 16 bits.
std::optional<std::int16_t> TextEscapement(double angle);

}  // namespace vantrel
