#pragma once
// The associate commands.
#include "core/geometry.h"
#include "core/vary.h"

namespace vantrel {

// Associates > Create: starts Create Associate on the selection.
void CreateAssociateMenuClick(Vary& v);
// The click procedure of "Create Associate": the reference point.
void CreateAssociateClick(Vary& v);

}  // namespace vantrel

namespace vantrel {

// Where a member point (relative to its definition's reference point) is placed: scaled by
// AssocScaleX/Y, moved to (CurX, CurY) and turned about it by AssociateRotation.
PointF TransformMemberPoint(const Vary& v, float x, float y);

// Placing and its preview treat members alike through these.
inline constexpr double kDegreesPerRadian = 57.29578;
inline constexpr double kRadiansPerDegree = 0.0174533;

// Texts, dimensions and leaders are placed only at two equal scales that are not negative.
inline bool PlacesTexts(const Vary& v) {
    return v.AssocScaleX >= 0 && v.AssocScaleY >= 0 && v.AssocScaleX == v.AssocScaleY;
}
inline bool CurrentFont(const Vary& v) { return v.frm.ass36.Caption == "Place Current Font"; }
// A text angle (degrees) turned by the associate rotation, reduced once above 360.
inline double TurnedTextAngle(const Vary& v, double degrees) {
    double a = v.AssociateRotation * kDegreesPerRadian + degrees;
    if (a > 360) a -= 360;
    return a;
}
// An angle (radians) turned by the associate rotation, reduced once above a full turn.
inline double TurnedRadians(const Vary& v, double a) {
    a += v.AssociateRotation;
    if (a > kTwoPi) a -= kTwoPi;
    return a;
}

// The arc through three points that passes `mid`, counter-clockwise from its start to its
// end. Three points on one line (coincident ones included) give a finite degenerate arc: the
// centre on `mid`, radius 0, both angles 0.
struct PlacedArc {
    PointF centre;
    float radius = 0;
    double start = 0, end = 0;
};
PlacedArc ArcThroughPoints(PointF first, PointF mid, PointF last);

// The click procedure of "Place Associate": at step 2 appends one entity per member of
// CurAssociate, as one undo step. Refuses the whole placing when the copies would not fit.
void PlaceAssociateClick(Vary& v);

}  // namespace vantrel

namespace vantrel {

// The Associates menu.
void PlaceAssociateMenuClick(Vary& v);   // ass3
void ScaleAssociateMenuClick(Vary& v);   // ass5
void OpenAssociateMenuClick(Vary& v);    // ass10
void SaveAssociateMenuClick(Vary& v);    // ass9
void RemoveAssociateMenuClick(Vary& v);  // ass21
void DragToggleClick(Vary& v);           // ass32
void PlaceFontToggleClick(Vary& v);      // ass36

// The Selection List in "Save Associate" mode: a click on `name` asks for the file and
// writes the definition.
void SaveAssociateListClick(Vary& v, const std::string& name);

}  // namespace vantrel

namespace vantrel {

// The preview of "Place Associate" at step 1: the members of CurAssociate drawn as the click
// would place them, in the pen the caller set, over the finished drawing; then the room test,
// which refuses a definition that cannot be placed. Texts, dimensions and leaders are drawn
// only at scales where the click places them, but always counted.
void PlaceAssociatePreview(Vary& v);

}  // namespace vantrel
