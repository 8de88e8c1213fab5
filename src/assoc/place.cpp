// Place Associate: stamps a copy of a definition at the clicked point, scaled and turned.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "assoc/assoc.h"
#include "assoc/library.h"
#include "core/geometry.h"
#include "core/shared_texts.h"
#include "core/undo.h"
#include "edit/geometry.h"

namespace vantrel {

namespace {

// Font and style tag of a text, dimension or leader copy of member m: the current text font
// (the font of the colour-and-style box) and its style, or the member's own font.
void FontAndStyle(Vary& v, int m, int n) {
    EntityTable& e = v.ent;
    const bool current = CurrentFont(v);
    e.EntFont[n] = current ? v.frm.settsFont.name : e.EntFont[m];
    e.EntTag[n] = current && v.frm.settsFont.italic ? "Italic" : "Regular";
}

// Counts the copies a placing would append.
int CopyCount(const Vary& v) {
    int count = 0;
    bool texts = PlacesTexts(v);
    for (int s = 1; s < v.EntityCount; ++s) {
        int kind = v.ent.EntType[s];
        if (v.ent.EntAssociate[s] != v.CurAssociate || kind < 11 || kind > 20) continue;
        if (kind >= 16 && !texts) continue;
        ++count;
    }
    return count;
}

// Point (xs, ys) of member m, placed, into slot n.
void PlacePoint(const Vary& v, Column<float, kEntitySlots>& xs, Column<float, kEntitySlots>& ys, int m, int n) {
    PointF p = TransformMemberPoint(v, xs[m], ys[m]);
    xs[n] = p.x;
    ys[n] = p.y;
}

// An arc through its placed start, middle and end points, which a mirroring placement
// swaps so that it still runs counter-clockwise.
void PlaceArc(Vary& v, int m, int n) {
    EntityTable& e = v.ent;
    const float sx = v.AssocScaleX, sy = v.AssocScaleY;
    bool mirror = (sx < 0 && sy > 0) || (sx > 0 && sy < 0);
    PointF a = TransformMemberPoint(v, e.EntX2[m], e.EntY2[m]);
    PointF mid = TransformMemberPoint(v, e.EntX4[m], e.EntY4[m]);
    PointF b = TransformMemberPoint(v, e.EntX3[m], e.EntY3[m]);
    PointF start = mirror ? b : a, end = mirror ? a : b;
    PlacedArc arc = ArcThroughPoints(start, mid, end);
    e.EntX1[n] = arc.centre.x; e.EntY1[n] = arc.centre.y;
    e.EntS3[n] = arc.radius;
    e.EntD1[n] = arc.start;
    e.EntD2[n] = arc.end;
    e.EntX2[n] = start.x; e.EntY2[n] = start.y;
    e.EntX3[n] = end.x; e.EntY3[n] = end.y;
    e.EntX4[n] = mid.x; e.EntY4[n] = mid.y;
}

// A text turned and scaled, measured anew for its insertion point.
void PlaceText(Vary& v, int m, int n) {
    EntityTable& e = v.ent;
    PlacePoint(v, e.EntX1, e.EntY1, m, n);
    e.EntD1[n] = TurnedTextAngle(v, e.EntD1[m]);
    e.EntX2[n] = v.AssocScaleX * e.EntX2[m];
    e.EntY2[n] = e.EntY2[m];
    e.EntX3[n] = e.EntX3[m];
    e.EntText[n] = e.EntText[m];
    FontAndStyle(v, m, n);
    e.EntStyle[n] = 0;
    float w = TextWidthAsDrawn(v, e.EntText[m], e.EntX2[n], e.EntFont[m]);
    float o = e.EntY2[m] == 0 ? 0.0f : e.EntY2[m] == 1 ? w : w / 2;
    PointF ins = PointOnCircleAt({e.EntX1[n], e.EntY1[n]}, o, e.EntD1[n] * kRadiansPerDegree);
    e.EntX4[n] = ins.x;
    e.EntY4[n] = ins.y;
}

// A linear or radial dimension or a leader (member kinds 17 to 19).
void PlaceDimension(Vary& v, int m, int n, int kind) {
    EntityTable& e = v.ent;
    const float sx = v.AssocScaleX;
    PlacePoint(v, e.EntX1, e.EntY1, m, n);
    PlacePoint(v, e.EntX2, e.EntY2, m, n);
    PlacePoint(v, e.EntX3, e.EntY3, m, n);
    if (kind != 19) PlacePoint(v, e.EntX4, e.EntY4, m, n);
    else e.EntX4[n] = e.EntX4[m];  // a leader's side
    PlacePoint(v, e.EntX5, e.EntY5, m, n);
    e.EntD1[n] = TurnedTextAngle(v, e.EntD1[m]);
    e.EntS1[n] = e.EntS1[m];
    e.EntS2[n] = sx * e.EntS2[m];
    e.EntD2[n] = kind == 18 ? e.EntD2[m] : sx * e.EntD2[m];
    e.EntText[n] = e.EntText[m];
    FontAndStyle(v, m, n);
    e.EntStyle[n] = 0;
}

void PlaceAngular(Vary& v, int m, int n) {
    EntityTable& e = v.ent;
    const float sx = v.AssocScaleX;
    PlacePoint(v, e.EntX1, e.EntY1, m, n);
    PlacePoint(v, e.EntX2, e.EntY2, m, n);
    PlacePoint(v, e.EntX3, e.EntY3, m, n);
    PlacePoint(v, e.EntX5, e.EntY5, m, n);
    e.EntS3[n] = sx * e.EntS3[m];
    e.EntD1[n] = TurnedRadians(v, e.EntD1[m]);
    e.EntD2[n] = TurnedRadians(v, e.EntD2[m]);
    e.EntD3[n] = TurnedTextAngle(v, e.EntD3[m]);
    e.EntS1[n] = sx * e.EntS1[m];
    e.EntS2[n] = sx * e.EntS2[m];
    e.EntText[n] = e.EntText[m];
    FontAndStyle(v, m, n);
    e.EntStyle[n] = e.EntStyle[m];
    PointF p4 = PointOnCircleAt({e.EntX1[n], e.EntY1[n]}, e.EntS3[n], TurnedRadians(v, e.EntD1[m]));
    e.EntX4[n] = p4.x;
    e.EntY4[n] = p4.y;
}

// Appends a placed copy of member m (kinds 11 to 20: the kinds 1 to 10 as members of a
// definition) on the working layer.
void PlaceMember(Vary& v, UndoSection& undo, int m) {
    EntityTable& e = v.ent;
    const int kind = e.EntType[m];
    if (kind >= 16 && !PlacesTexts(v)) return;
    const int n = v.EntityCount;
    switch (kind) {
    case 11:
    case 12:
    case 13:
        if (kind == 13) {
            PlaceArc(v, m, n);
        } else {
            PlacePoint(v, e.EntX1, e.EntY1, m, n);
            if (kind == 11) PlacePoint(v, e.EntX2, e.EntY2, m, n);
            else e.EntS3[n] = std::fabs(v.AssocScaleX * e.EntS3[m]);
        }
        e.EntText[n] = e.EntText[m];
        e.EntTag[n] = e.EntTag[m];
        e.EntStyle[n] = e.EntStyle[m];
        break;
    case 14:
        PlacePoint(v, e.EntX1, e.EntY1, m, n);
        PlacePoint(v, e.EntX2, e.EntY2, m, n);
        e.EntX3[n] = e.EntX3[m];
        e.EntStyle[n] = e.EntStyle[m];
        break;
    case 15:
        PlacePoint(v, e.EntX1, e.EntY1, m, n);
        e.EntStyle[n] = e.EntStyle[m];
        break;
    case 16: PlaceText(v, m, n); break;
    case 17:
    case 18:
    case 19: PlaceDimension(v, m, n, kind); break;
    case 20: PlaceAngular(v, m, n); break;
    default: return;
    }
    e.EntColor[n] = e.EntColor[m];
    e.EntLayer[n] = v.WorkingLayer;
    e.EntState[n] = EntStateCode::On;
    e.EntType[n] = static_cast<std::int16_t>(kind - 10);
    undo.Added(n);
    v.LayerUsed[v.WorkingLayer] = kLayerUsedText;
    v.EntityCount += 1;
}

}  // namespace

PointF TransformMemberPoint(const Vary& v, float x, float y) {
    const float rx = v.CurX, ry = v.CurY;
    const float sxp = static_cast<float>(v.AssocScaleX * x + rx);
    const float syp = static_cast<float>(v.AssocScaleY * y + ry);
    const float dx = sxp - rx, dyu = ry - syp;
    const float r = static_cast<float>(std::sqrt(double(dx) * dx + double(dyu) * dyu));
    return TurnAbout({sxp, syp}, {rx, ry}, v.AssociateRotation, r);
}

PlacedArc ArcThroughPoints(PointF first, PointF mid, PointF last) {
    // The fit gives the same arc whichever end comes first.
    if (auto fit = FitArcThroughThreePoints(last, mid, first))
        return {fit->centre, fit->radius, fit->start, fit->end};
    return {mid, 0.0f, 0.0, 0.0};
}

void PlaceAssociateClick(Vary& v) {
    if (v.CurAssociate == kNoNameText || v.CurStep != 2) return;
    v.CurStep = 0;
    v.surface->RestoreCopy();
    // The click tests the room itself, whatever the preview did before it (the Blank button
    // replays clicks without a preview).
    if (v.EntityCount + CopyCount(v) > kEntityReserveLimit) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    // The copies take the working layer; a placing taken back leaves its mark as it was.
    const std::int16_t layer = v.WorkingLayer;
    const bool marked = layer >= 0 && static_cast<std::size_t>(layer) < v.LayerUsed.size();
    const std::string used = marked ? v.LayerUsed[layer] : std::string();
    UndoSection undo(v);
    const int last = v.EntityCount;
    for (int s = 1; s < last; ++s) {
        int kind = v.ent.EntType[s];
        if (v.ent.EntAssociate[s] == v.CurAssociate && kind >= 11 && kind <= 20) PlaceMember(v, undo, s);
    }
    // The copies hold what their members hold: when the drawing cannot take it, the placing
    // is taken back whole (with the message) and the next click places at the same point.
    if (!undo.Close()) {
        if (marked) v.LayerUsed[layer] = used;
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    v.CurX += 10;
    v.CurY += 10;
    RedrawAll(v);
    v.CurStep = 0;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
