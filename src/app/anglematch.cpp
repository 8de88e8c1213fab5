/*
 * Measures the direction of a line given by two clicks and stores it as text rotation, associate
 * rotation or the ortho angle. The first click records the start point, the preview draws a rubber
 * line from it over the restored copy of the surface, and the second click measures the angle,
 * fills the matching box and returns to the function in ReturnFunction.
 */
#include "app/anglematch.h"

#include <cmath>
#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "core/drawmod.h"
#include "core/geometry.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

constexpr const char* kBoxPattern = "000.000";

// An angle in degrees folded onto the ortho directions, which repeat every quarter turn.
double FoldOrtho(double d) {
    // Examples: 100 folds to 10, 200 to 20, 350 to 80.
    if (d <= 45) return d;
    if (d <= 135) return d - 90;
    if (d <= 225) return d - 180;
    return d - 270;
}

}  // namespace

double ScreenDirection(float x1, float y1, float x2, float y2, double keep) {
    // Where no direction can be measured, the previous angle is kept.
    return DirectionAngle<double>(x1, y1, x2, y2).value_or(keep);
}

namespace {

// What the measured direction becomes.
enum class MatchTarget { ByFunction, Ortho };

void MatchClick(Vary& v, MatchTarget target) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        v.WorkX[1] = v.WorkX[2] = v.LastX;
        v.WorkY[1] = v.WorkY[2] = v.LastY;
        return;
    }
    if (v.CurStep != 2) return;
    v.CursorAngle = ScreenDirection(v.LastX, v.LastY, v.CurX, v.CurY, v.CursorAngle);
    // f turns radians into degrees.
    const double f = 360 / kTwoPi;
    const double d = v.CursorAngle * f;
    const bool byFunction = target == MatchTarget::ByFunction;
    if (byFunction && IsCurrent(v, FunctionId::TextRotationMatch)) {
        v.TextRotation = d;
        v.frm.textrot.Set(FormatPattern(d, kBoxPattern, v.DecimalMode));
    } else if (byFunction && IsCurrent(v, FunctionId::AssociateRotationMatch)) {
        // Stored back in radians.
        v.AssociateRotation = d / f;
        v.frm.assrot.Set(FormatPattern(d, kBoxPattern, v.DecimalMode));
    } else {
        const double folded = FoldOrtho(d);
        v.frm.angle.Set(FormatPattern(folded, kBoxPattern, v.DecimalMode));
        v.OrthoAngle = folded / f;
        v.SavedOrthoAngle = v.OrthoAngle;
    }
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    ShowPrompt(v);
    // Removes the rubber line the preview drew.
    v.surface->RestoreCopy();
    SetFocus(v, control::kPic1);
}

}  // namespace

void AngleMatchClick(Vary& v) { MatchClick(v, MatchTarget::ByFunction); }

void AngleMatchOrthoClick(Vary& v) { MatchClick(v, MatchTarget::Ortho); }

void AngleMatchPreview(Vary& v) {
    // Before the first click there is no start point to draw from.
    if (v.CurStep < 1) return;
    v.WorkX[2] = v.CurX;
    v.WorkY[2] = v.CurY;
    v.surface->RestoreCopy();
    DrawLine(v, v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2]);
}

}  // namespace vantrel
