/*
 * Holds what the drawing tools share after they pick: the pens, the room check, keeping a new
 * entity, committing an arc and solving a three-point arc. A tool writes its new entity into slot
 * EntityCount, then KeepNewEntity or LogNewEntity checks it and advances EntityCount.
 * CommitWorkArc chains the draw, the append, the keep and the reset to step 0. SolveThreePointArc
 * fills the centre, the radius and the angles, which PlaceArcPoints turns into work points 1 to 4
 * for the appender.
 */
#include "tools/protocol.h"

#include <cmath>
#include <string>

#include "app/prompt.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "core/kinds.h"
#include "core/undo.h"
#include "files/files.h"

namespace vantrel {

void RubberBandPen(Vary& v) {
    v.surface->SetDash(DashStyle::Dot);
    v.surface->SetInk(kWhite);
}

void EntityPen(Vary& v, Colour colour, std::int16_t style) {
    // A style outside 0 to 4 falls back to 0, so 7 gives style 0 and the cast only ever sees 0 to
    // 4.
    int s = style < 0 || style > 4 ? 0 : style;
    v.surface->SetDash(static_cast<DashStyle>(s));
    v.surface->SetInk(colour);
}

bool RoomForEntities(Vary& v, int slots) {
    // Slot 0 is never an entity, so EntityCount starts at 1. For example, with EntityCount 10 and
    // 6 slots wanted, 16 must not exceed kEntitySlots.
    if (v.EntityCount >= 1 && v.EntityCount + slots <= kEntitySlots) return true;
    v.dialogs->Message(tooltext::kTooBig, MsgButtons::Ok);
    // The refusal drops the rubber band and returns the tool to its start, the same as a cancel.
    v.surface->RestoreCopy();
    v.CurStep = 0;
    ShowPrompt(v);
    RubberBandPen(v);
    return false;
}

namespace {

// The values the entity's kind uses, for the kinds the tools draw (1 to 5); the other columns
// keep whatever the slot held before. Texts and dimensions are checked where they are made.
bool HoldsFiniteValues(const Vary& v, int slot) {
    // Kinds above kPoint pass without a check here. Only kinds up to kPoint have their values read
    // and tested.
    return v.ent.EntType[slot] > kPoint || kinds::IsFinite(kinds::Read(v.ent, slot));
}

}  // namespace

bool LogNewEntity(Vary& v, UndoSection& undo) {
    // The appended entity sits at slot EntityCount and is not counted yet. When it is refused, the
    // count stays, so the next append reuses the slot.
    int slot = v.EntityCount;
    if (!HoldsFiniteValues(v, slot)) return false;
    // The entity is recorded while its slot is still EntityCount, before the count moves on.
    undo.Record(slot, v.ent.EntState[slot]);
    MarkLayerUsed(v, v.ent.EntLayer[slot]);
    v.EntityCount += 1;
    return true;
}

bool KeepNewEntity(Vary& v) {
    // The section ends when the function returns, and that closes the group, so each call is one
    // undo step.
    UndoSection undo(v);
    return LogNewEntity(v, undo);
}

bool CommitWorkArc(Vary& v, bool resetStep) {
    EntityPen(v, v.CurColor, v.CurLineStyle);
    v.surface->RestoreCopy();
    DrawArc(v, v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2], v.WorkRadius, v.WorkStartAngle,
            v.WorkEndAngle);
    // SaveCopy runs after the arc is drawn, so later previews restore a background that includes
    // it.
    v.surface->SaveCopy();
    AppendArc(v);
    bool kept = KeepNewEntity(v);
    v.WorkRadius = 0;
    if (resetStep) v.CurStep = 0;
    ShowPrompt(v);
    RubberBandPen(v);
    return kept;
}

void PlaceArcPoints(Vary& v) {
    PointF c = WorkPoint(v, 6);
    SetWorkPoint(v, 2, PointOnCircleAt(c, v.WorkRadius, v.WorkStartAngle));
    SetWorkPoint(v, 3, PointOnCircleAt(c, v.WorkRadius, v.WorkEndAngle));
    // The mid-arc point comes from MidArcAngle of the start and end angles.
    SetWorkPoint(v, 4, PointOnCircleAt(c, v.WorkRadius, MidArcAngle(v.WorkStartAngle, v.WorkEndAngle)));
    SetWorkPoint(v, 1, c);
}

bool SolveThreePointArc(Vary& v) {
    PointF p1 = WorkPoint(v, 1), p2 = WorkPoint(v, 2), p3 = WorkPoint(v, 3);
    PointF right = WorkPoint(v, 5), left = WorkPoint(v, 7);
    ThreePointParts parts;
    auto c = ThreePointCentre(p1, p2, p3, right, left, &parts);
    // Work points 4 and 8 get the construction parts before the centre is tested, so they are
    // written even when the answer is false.
    SetWorkPoint(v, 4, parts.mid);
    SetWorkPoint(v, 8, parts.foot);
    if (!c) return false;
    auto a1 = AngleAboutCentre(*c, p1);
    auto a3 = AngleAboutCentre(*c, p3);
    double r = Distance(*c, p1);
    // A missing angle or a non-finite radius ends the solve before the centre, radius or angles
    // are stored.
    if (!a1 || !a3 || !std::isfinite(r)) return false;
    SetWorkPoint(v, 6, *c);
    v.WorkRadius = float(r);
    v.WorkAngle4 = *a3;
    v.WorkAngle3 = *a1;
    // When P3 lies nearer the right side point, the arc runs from P3's angle to P1's; otherwise it
    // runs from P1's angle to P3's.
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
