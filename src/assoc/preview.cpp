// The drag preview of Place Associate.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "assoc/assoc.h"
#include "core/dimdraw.h"
#include "core/drawmod.h"
#include "core/kinds.h"
#include "core/redraw.h"
#include "core/shared_texts.h"
#include "edit/geometry.h"
#include "core/selection.h"

namespace vantrel {

namespace {

// Slot s of the given X and Y columns, moved by the placing transform; the column pair chooses
// which of the member's stored points is meant.
PointF Placed(const Vary& v, const Column<float, kEntitySlots>& xs, const Column<float, kEntitySlots>& ys,
              int s) {
    return TransformMemberPoint(v, xs[s], ys[s]);
}

// A member's text at the placed text point, turned by the associate rotation, its height
// times the placing scale; in the current font under "Place Current Font".
void DrawMemberText(Vary& v, int s, PointF at, float height, double angle, bool shift) {
    const std::string* font = CurrentFont(v) ? &v.frm.settsFont.name : nullptr;
    // The height is scaled by AssocScaleX alone; AssocScaleY plays no part in the text's size
    // here.
    RedrawEntityText(v, s, at.x, at.y, v.AssocScaleX * height, TurnedTextAngle(v, angle), shift,
                     font);
}

// A text, dimension or leader member (kinds 16 to 20) at its placed points, its sizes times
// the placing scale, its angles turned.
void DrawMemberAnnotation(Vary& v, int s) {
    const EntityTable& e = v.ent;
    const float k = v.AssocScaleX;
    auto P = [&](int i) {
        const PointF q = kinds::SlotPoint(e, s, i);
        return TransformMemberPoint(v, q.x, q.y);
    };
    const int kind = e.EntType[s];
    // Set for every annotation member, so only a kind 16 text with EntX3 equal to 1 is underlined
    // and no earlier member's setting carries over.
    SetTextUnderline(v, kind == 16 && e.EntX3[s] == 1);
    if (kind == 16) {
        DrawMemberText(v, s, P(1), e.EntX2[s], e.EntD1[s], false);
    } else if (kind == 17) {
        DrawOrthoDimLines(v, s, P(1), P(2), P(3), P(4), k);
        DrawMemberText(v, s, P(5), e.EntS2[s], e.EntD1[s], false);
    } else if (kind == 18) {
        // The radius is measured between the first and fourth stored points before placing, then
        // scaled: points 3 and 4 apart give 5, and a scale of 2 makes it 10.
        const float dx = e.EntX4[s] - e.EntX1[s], dy = e.EntY4[s] - e.EntY1[s];
        DrawRadialDimLines(v, s, P(1), P(2), P(3), k * std::sqrt(dx * dx + dy * dy), k);
        DrawMemberText(v, s, P(5), e.EntS2[s], e.EntD1[s], false);
    } else if (kind == 19) {
        DrawLeaderLines(v, s, P(1), P(2), P(3), k);
        DrawMemberText(v, s, P(5), e.EntS2[s], e.EntD1[s], e.EntX4[s] == 1);
    } else {
        // Only kind 20 reaches here: the arc of radius EntS3 times the scale runs from the turned
        // EntD1 angle to the turned EntD2 one, and the text takes EntD3 as its angle.
        const PointF c = P(1);
        DrawAngularDimLines(v, s, c, P(2), P(3), k);
        const float r = k * e.EntS3[s];
        const double a = TurnedRadians(v, e.EntD1[s]);
        const PointF q = PointOnCircleAt(c, r, a);
        DrawArc(v, c.x, c.y, q.x, q.y, r, a, TurnedRadians(v, e.EntD2[s]));
        DrawMemberText(v, s, P(5), e.EntS2[s], e.EntD3[s], false);
    }
}

void DrawMember(Vary& v, int s) {
    const EntityTable& e = v.ent;
    switch (e.EntType[s]) {
    case 11: {
        PointF a = Placed(v, e.EntX1, e.EntY1, s), b = Placed(v, e.EntX2, e.EntY2, s);
        DrawLine(v, a.x, a.y, b.x, b.y);
        break;
    }
    case 12: {
        PointF c = Placed(v, e.EntX1, e.EntY1, s);
        float r = v.AssocScaleX * e.EntS3[s];
        // A negative scale gives a negative product, so its size is passed instead.
        DrawCircle(v, c.x, c.y, r < 0 ? -r : r);
        break;
    }
    case 13: {
        // The arc through the placed start, mid-arc and end points; three points on one line
        // draw nothing.
        PointF mid = Placed(v, e.EntX4, e.EntY4, s);
        PointF end = Placed(v, e.EntX3, e.EntY3, s);
        PointF start = Placed(v, e.EntX2, e.EntY2, s);
        v.WorkX[1] = end.x; v.WorkY[1] = end.y;
        v.WorkX[2] = mid.x; v.WorkY[2] = mid.y;
        v.WorkX[3] = start.x; v.WorkY[3] = start.y;
        ArcThroughThreePoints(v);
        break;
    }
    case 14: {
        PointF axis = Placed(v, e.EntX1, e.EntY1, s), centre = Placed(v, e.EntX2, e.EntY2, s);
        v.WorkX[2] = axis.x; v.WorkY[2] = axis.y;
        v.WorkX[3] = centre.x; v.WorkY[3] = centre.y;
        v.WorkX[6] = e.EntX3[s];
        DrawEllipse(v);
        break;
    }
    case 15: {
        PointF p = Placed(v, e.EntX1, e.EntY1, s);
        v.WorkX[1] = p.x; v.WorkY[1] = p.y;
        DrawPoint(v);
        break;
    }
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
        if (PlacesTexts(v)) DrawMemberAnnotation(v, s);  // the placing passes them over too
        break;
    default:
        break;
    }
}

}  // namespace

void PlaceAssociatePreview(Vary& v) {
    if (v.CurStep != 1) return;
    std::int32_t members = 0;
    if (v.CurAssociate == kNoNameText) return;
    // Under the BlankLine function the saved copy is not put back, and nothing is drawn while the
    // Drag/Off caption shows; under any other function the copy is restored before the members are
    // drawn over it.
    if (IsCurrent(v, FunctionId::BlankLine)) {
        if (v.frm.ass32.Caption == "Drag/Off") return;
    } else {
        v.surface->RestoreCopy();
    }
    // Slot 0 is passed over; members of kinds 11 to 20 are counted even when PlacesTexts leaves
    // the text kinds undrawn.
    for (int s = 1; s < v.EntityCount; ++s) {
        if (v.ent.EntAssociate[s] != v.CurAssociate) continue;
        int kind = v.ent.EntType[s];
        if (kind < 11 || kind > 20) continue;
        ++members;
        DrawMember(v, s);
    }
    // With a reserve limit of 1000, 990 entities and 12 members, the margin is -2, so the placing
    // is refused and the command goes back.
    if (kEntityReserveLimit - v.EntityCount - members >= 0) return;
    RefuseAndGoBack(v, kMsgTooBig);
}

}  // namespace vantrel
