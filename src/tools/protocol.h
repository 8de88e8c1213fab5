#pragma once
// What every drawing tool shares: the pens, the closing steps of a commit, the room check
// at the end of the entity table, work points as PointF, and the tools' fixed texts.
#include <cstdint>

#include "core/shared_texts.h"
#include "core/entity.h"
#include "core/undo.h"
#include "core/vary.h"
#include "tools/geometry.h"

namespace vantrel {

// Fixed texts of the tools and the multiple-line library.
namespace tooltext {
inline constexpr const char* kNone = kNoNameText;
inline constexpr const char* kOrthoOn = kOrthoOnCaption;
inline constexpr const char* kTooBig = kMsgTooBig;
inline constexpr const char* kNothingSelected = kMsgNothingSelected;
inline constexpr const char* kRequiredObjects = "Required objects not selected!";
inline constexpr const char* kNoneLoaded = "No Multiple Line loaded!";
inline constexpr const char* kNoneToSave = "No Multiple Line to save!";
inline constexpr const char* kNoneToRemove = "No Multiple Line to remove!";
inline constexpr const char* kAlreadyLoaded = "Multiple Line is already loaded!";
inline constexpr const char* kBadFile = "This file is damaged or is not a Multiple Lines file:\n";
inline constexpr const char* kTableFull =
    "The Multiple Lines library is full (1,000 member lines). The file was not loaded:\n";
inline constexpr const char* kWriteFailed = "The Multiple Lines file could not be written:\n";
inline constexpr const char* kModeSelect = "Select Multiple Lines";
inline constexpr const char* kModeSave = "Save Multiple Lines";
inline constexpr const char* kModeRemove = "Remove Multiple Lines";
inline constexpr const char* kOpenTitle = "Open Multiple Lines";
inline constexpr const char* kSaveTitle = "Save Multiple Lines";
inline constexpr const char* kFilter = "Multiple Lines (*.vxm)|*.vxm";
inline constexpr const char* kExtension = ".vxm";
}  // namespace tooltext

inline PointF WorkPoint(const Vary& v, int i) { return {v.WorkX[i], v.WorkY[i]}; }
inline void SetWorkPoint(Vary& v, int i, PointF p) {
    v.WorkX[i] = p.x;
    v.WorkY[i] = p.y;
}
inline PointF LastPoint(const Vary& v) { return {v.LastX, v.LastY}; }
inline PointF CurPoint(const Vary& v) { return {v.CurX, v.CurY}; }

// The rubber-band pen: white and dotted.
void RubberBandPen(Vary& v);
// The pen of a new entity: its colour and line style.
void EntityPen(Vary& v, Colour colour, std::int16_t style);

// True when `slots` more entities fit below the end of the entity table. Otherwise shows
// "Operation is too big for memory!", drops the rubber band, returns the tool to step 0
// and answers false.
bool RoomForEntities(Vary& v, int slots);


// Records the entity at EntityCount in the command's undo section, marks its layer used and
// advances EntityCount; the section closes the group. An entity holding an infinite or
// undefined value (a construction that overflowed) is not kept: the slot stays free, nothing
// is recorded, and the answer is false.
bool LogNewEntity(Vary& v, UndoSection& undo);
// LogNewEntity in a section of its own: the new entity is one undo step.
bool KeepNewEntity(Vary& v);

// Commit of a full circle about WorkX6/Y6 with WorkRadius, by the tool protocol.
void CommitWorkCircle(Vary& v);

// Commit of the arc whose centre, start, end and mid-arc points are in work points 1 to 4,
// with WorkRadius and the start and end angles. The chaining Curve keeps its step. False
// when the arc was not kept (LogNewEntity).
bool CommitWorkArc(Vary& v, bool resetStep);

// Stores the arc in WorkX6/Y6 (centre), WorkRadius and the start and end angles as the
// appender wants it: centre, start, end and mid-arc points in work points 1 to 4.
void PlaceArcPoints(Vary& v);

// Three-point arc through work points 1, 2 and 3 with the side points in work points 5
// and 7: centre into WorkX6/Y6, radius, angles of P1 and P3 into WorkAngle3 and WorkAngle4,
// start and end angles. False, with nothing changed, when the points give no circle.
bool SolveThreePointArc(Vary& v);

}  // namespace vantrel
