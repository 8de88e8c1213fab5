/*
 * Moves an invisible pen along the ortho directions. The preview measures the cursor's direction
 * against OrthoAngle, picks one of four sectors and projects the cursor onto that axis. A click at
 * step 2 reuses that sector to place the next point at the clicked distance. The click then makes
 * the projected point the new pen point and drops BlankStep back to 1, so the pen keeps walking.
 * Each click runs the armed snap and then clears it.
 */
#include "app/blank.h"

#include <cmath>

#include "app/anglematch.h"
#include "app/engine.h"
#include "app/handlers.h"
#include "core/drawmod.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

// Clearing the snap box and its label after the snap disarms it, so a snap chosen for one click
// does not act on the next.
void RunArmedSnapAndDisarm(Vary& v) {
    RunArmedBlankSnap(v);
    v.frm.snapbox.Set("");
    v.frm.snaplab.Caption.clear();
}

double BlankDistance(const Vary& v) {
    const double dx = static_cast<double>(v.BlankNextX) - v.BlankX;
    const double dy = static_cast<double>(v.BlankNextY) - v.BlankY;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Sector 1 runs along OrthoAngle, and each later sector is a quarter turn counter-clockwise; y is
// subtracted for upward travel because screen y grows downward. With OrthoAngle 0 and d 10 from
// (0,0), sector 1 gives (10,0), sector 2 (0,-10), sector 3 (-10,0) and sector 4 (0,10).
void PlaceBlankNext(Vary& v, double d, int sector) {
    const double c = std::cos(v.OrthoAngle), s = std::sin(v.OrthoAngle);
    double x = v.BlankX, y = v.BlankY;
    switch (sector) {
        case 2: x -= d * s, y -= d * c; break;
        case 3: x -= d * c, y += d * s; break;
        case 4: x += d * s, y += d * c; break;
        default: x += d * c, y -= d * s; break;
    }
    v.BlankNextX = static_cast<float>(x);
    v.BlankNextY = static_cast<float>(y);
}

void BlankLineClick(Vary& v) {
    // The sector is the one the last preview chose, so the click follows the axis the rubber line
    // showed; only the length comes from the clicked point.
    if (v.BlankStep == 2) {
        v.WorkDistance = BlankDistance(v);
        PlaceBlankNext(v, v.WorkDistance, v.OrthoSector);
        RunArmedSnapAndDisarm(v);
        v.BlankX = v.BlankNextX;
        v.BlankY = v.BlankNextY;
        v.BlankStep = 1;
        return;
    }
    RunArmedSnapAndDisarm(v);
}

void BlankLinePreview(Vary& v) {
    if (v.BlankStep == 0) return;
    v.CursorAngle = ScreenDirection(v.BlankX, v.BlankY, v.BlankNextX, v.BlankNextY, v.CursorAngle);
    v.CursorOrthoAngle = v.CursorAngle - v.OrthoAngle;
    // Wrapping keeps t from 0 to 2 pi, so a cursor just clockwise of the axis lands near 2 pi,
    // passes kSector4 and falls back to sector 1.
    if (v.CursorOrthoAngle < 0) v.CursorOrthoAngle += kTwoPi;
    const double t = v.CursorOrthoAngle;
    if (t >= 0 && t <= kSector1) v.OrthoSector = 1;
    else if (t <= kSector2) v.OrthoSector = 2;
    else if (t <= kSector3) v.OrthoSector = 3;
    else if (t <= kSector4) v.OrthoSector = 4;
    else v.OrthoSector = 1;
    v.WorkDistance = BlankDistance(v);
    PlaceBlankNext(v, v.WorkDistance, v.OrthoSector);
    // Restoring the saved copy erases the previous rubber line before the new one is drawn.
    v.surface->RestoreCopy();
    if (v.BlankSavedFunction == FunctionId::PlaceAssociate) {
        // The associate being placed is dragged along the projected point.
        v.CurX = v.BlankNextX;
        v.CurY = v.BlankNextY;
        const CommandRecord& row = Command(FunctionId::PlaceAssociate);
        if (row.preview) row.preview(v);
    }
    DrawLine(v, v.BlankX, v.BlankY, v.BlankNextX, v.BlankNextY);
}

}  // namespace vantrel
