#pragma once
// The trim edits: Break, Trim, Fillet and Intersection Trim. Each is a click procedure of the
// command table and runs in the edit frame (edit/frame.h); Intersection Trim also draws its
// junction under the cursor between its two clicks.
#include <array>
#include <cstdint>

#include "core/vary.h"
#include "core/geometry.h"  // PointF

namespace vantrel {

class EditRun;

// Break: the first click gives the first break point, the second breaks every selected line,
// circle and arc between the two points.
void BreakEditClick(Vary& v);

// Trim: one click picks the boundary (the nearest shown line, circle or arc) and cuts back or
// extends every selected line and arc to it, keeping the side of each one's pick point.
void TrimEditClick(Vary& v);

// Fillet: one click rounds the corner of the two selected lines or arcs in the highest slots
// with an arc of FilletRadius on the side of the click.
void FilletEditClick(Vary& v);

// Intersection Trim: the first click picks the four lines of two double walls near it, the
// second appends the junction its position chooses (corner, tee or cross) and erases the four.
void IntersectionTrimEditClick(Vary& v);
// Between the two clicks: the junction a click at the cursor would make, white and dotted.
void IntersectionTrimEditPreview(Vary& v);
// Appends the junction chosen by ClickX/ClickY as new lines in the run's group.
void IntersectionTrimEditApply(Vary& v, EditRun& run);

// ---- The junction geometry of Intersection Trim, shared by the preview and the click ----

// One line of a junction: from its kept end to its corner point, in the layer, colour and
// style of the picked line `source` (0 to 3).
struct XTrimPiece {
    PointF from, to;
    int source = 0;
};
struct XTrimJunction {
    std::array<XTrimPiece, 8> pieces{};
    int count = 0;
};

// True when XTrimLine holds four line slots of the drawing (the state the first click leaves).
bool XTrimLinesValid(const Vary& v);
// The feet of the point p on the four lines and p's distances from them, into XTrimFootX,
// XTrimFootY and XTrimCursorDist.
void XTrimFeet(Vary& v, PointF p);
// 0 corner, 1 tee inside wall B only, 3 tee inside wall A only, 4 cross, from the distances.
int XTrimJunctionCode(const Vary& v);
// The corner point where line p meets line q (line indexes 0 to 3).
PointF XTrimCornerPoint(const Vary& v, int p, int q);
// The end of line i that stays when it is cut or extended to the corner point x.
PointF XTrimKeptEnd(const Vary& v, int i, PointF x);
// Every line of the junction for the feet last computed, in the order they are appended.
XTrimJunction XTrimBuildJunction(const Vary& v);

}  // namespace vantrel
