#pragma once
// What the dimension commands share: the room test before a commit, the keeping of a new
// entity, the dimension text of a tool and the measuring of texts.
#include <cstdint>
#include <string>

#include "core/geometry.h"
#include "core/undo.h"
#include "core/vary.h"

namespace vantrel::dims {

inline PointF Work(const Vary& v, int i) { return {v.WorkX[i], v.WorkY[i]}; }
inline void SetWork(Vary& v, int i, PointF p) {
    v.WorkX[i] = p.x;
    v.WorkY[i] = p.y;
}
inline float Dist(PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
inline bool Finite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// True when `slots` new entities fit in the entity table (above its reserve of 100 slots)
// and the journal can take `records` records whole. Otherwise the message ("Operation is too
// big for memory!" or "You are out of Undo/Redo memory!") and false; nothing is changed.
bool Room(Vary& v, std::int64_t slots, std::int64_t records);

// A dimension tool refused for want of room: the message was shown; the preview is taken
// away and the tool starts again at its first step.
void RestartTool(Vary& v);

// Keeps the entity just written at EntityCount as one undo step: logs it "on", marks its
// layer used and advances EntityCount. An entity holding an infinite or undefined number, or
// a text the drawing cannot hold (the step taken back, with the message), is not kept (the
// slot stays free) and the answer is false.
bool KeepNewDimension(Vary& v);

// True when every number of the slot's kind is finite (its points, sizes and angles).
bool HoldsFiniteValues(const Vary& v, int slot);

// The rubber-band pen: white and dotted.
void RubberBand(Vary& v);

// Draws `text` as the text of a dimension being made: ArrowSize high in FontName (no
// FontScale), underline off, at the anchor (drawing units) turned by `angle` degrees, in the
// drawing area's ink; with `endAtAnchor` the text ends at the anchor instead of starting
// there. Gives the text's width in drawing units; the world window is left as it was.
double DrawToolText(Vary& v, const std::string& text, PointF anchor, double angle,
                    bool endAtAnchor);

// Width and height of `text` in drawing units in the font `font` at `height` drawing units
// (times `scale`), as the drawing area measures it; leaves that font on the drawing area.
struct TextSize {
    double width = 0, height = 0;
};
TextSize MeasureText(Vary& v, const std::string& text, const std::string& font, double height,
                     double scale);

}  // namespace vantrel::dims
