#include "tools/protocol.h"

#include <cmath>
#include <string>

#include "app/prompt.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "core/undo.h"

namespace vantrel {

void RubberBandPen(Vary& v) {
    v.surface->SetDash(DashStyle::Dot);
    v.surface->SetInk(kWhite);
}

void EntityPen(Vary& v, Colour colour, std::int16_t style) {
    int s = style < 0 || style > 4 ? 0 : style;
    v.surface->SetDash(static_cast<DashStyle>(s));
    v.surface->SetInk(colour);
}

bool RoomForEntities(Vary& v, int slots) {
    if (v.EntityCount >= 1 && v.EntityCount + slots <= kEntitySlots) return true;
    v.dialogs->Message(tooltext::kTooBig, MsgButtons::Ok);
    v.surface->RestoreCopy();
    v.CurStep = 0;
    ShowPrompt(v);
    RubberBandPen(v);
    return false;
}

void MarkLayerUsed(Vary& v, std::int16_t layer) {
    if (layer >= 0 && static_cast<size_t>(layer) < v.LayerUsed.size()) v.LayerUsed[layer] = tooltext::kYes;
}

void LogNewEntity(Vary& v) {
    int slot = v.EntityCount;
    LogUndo(v, slot, v.NextUndoGroup, v.ent.EntState[slot]);
    MarkLayerUsed(v, v.ent.EntLayer[slot]);
    v.EntityCount += 1;
}

void CloseUndoGroup(Vary& v) {
    v.NextUndoGroup += 1;
    v.UndoPoint = v.NextUndoGroup;
}

void CommitWorkArc(Vary& v, bool resetStep) {
    EntityPen(v, v.CurColor, v.CurLineStyle);
    v.surface->RestoreCopy();
    DrawArc(v, v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2], v.WorkRadius, v.WorkStartAngle,
            v.WorkEndAngle);
    v.surface->SaveCopy();
    AppendArc(v);
    LogNewEntity(v);
    CloseUndoGroup(v);
    v.WorkRadius = 0;
    if (resetStep) v.CurStep = 0;
    ShowPrompt(v);
    RubberBandPen(v);
}

void PlaceArcPoints(Vary& v) {
    PointF c = WorkPoint(v, 6);
    SetWorkPoint(v, 2, PointOnCircleAt(c, v.WorkRadius, v.WorkStartAngle));
    SetWorkPoint(v, 3, PointOnCircleAt(c, v.WorkRadius, v.WorkEndAngle));
    SetWorkPoint(v, 4, PointOnCircleAt(c, v.WorkRadius, MidArcAngle(v.WorkStartAngle, v.WorkEndAngle)));
    SetWorkPoint(v, 1, c);
}

bool SolveThreePointArc(Vary& v) {
    PointF p1 = WorkPoint(v, 1), p2 = WorkPoint(v, 2), p3 = WorkPoint(v, 3);
    PointF right = WorkPoint(v, 5), left = WorkPoint(v, 7);
    ThreePointParts parts;
    auto c = ThreePointCentre(p1, p2, p3, right, left, &parts);
    SetWorkPoint(v, 4, parts.mid);
    SetWorkPoint(v, 8, parts.foot);
    if (!c) return false;
    auto a1 = AngleAboutCentre(*c, p1);
    auto a3 = AngleAboutCentre(*c, p3);
    double r = Distance(*c, p1);
    if (!a1 || !a3 || !std::isfinite(r)) return false;
    SetWorkPoint(v, 6, *c);
    v.WorkRadius = float(r);
    v.WorkAngle4 = *a3;
    v.WorkAngle3 = *a1;
    if (Distance(p3, right) < Distance(p3, left)) {
        v.WorkStartAngle = *a3;
        v.WorkEndAngle = *a1;
    } else {
        v.WorkStartAngle = *a1;
        v.WorkEndAngle = *a3;
    }
    return true;
}

}  // namespace vantrel
