// The three-point angle of 3pt. Rotate, 3pt. Radial Copy and Measure Angle.
#include "edit/threepoint.h"

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "core/numeric.h"
#include "edit/geometry.h"
#include "edit/rotate.h"

namespace vantrel {

namespace {

constexpr const char* kAngleIs = "Angle = ";
void MeasureAngleResult(Vary& v, double d) {
    v.CurStep = 0;
    ShowPrompt(v);
    if (d < 0) d += kTwoPi;
    const std::string text = AngleText(d * kDegPerRad, v.AngleDisplay, v.DecimalMode);
    v.LastAngleText = text;
    v.frm.entry.Set(kAngleIs + text);
}

}  // namespace

std::string AngleText(double degrees, int angleDisplay, int decimalMode) {
    const std::string three = ThreeDecimalDegrees(degrees, decimalMode);
    if (angleDisplay == 0) return three + kDegreeSign;
    if (angleDisplay != 1) return three;
    // Counted in whole seconds of the value shown, so the seconds never read 60 and the
    // minutes never 60.
    const float shown = static_cast<float>(ParseNumber(three).value_or(0.0));
    return DegreesMinutesSecondsText(RoundHalfEven(static_cast<double>(shown) * 3600.0));
}

bool ThreePointCopiesAwaited(const Vary& v) {
    return v.AngleMeasured != 0 && v.CurStep == 2 && IsCurrent(v, FunctionId::ThreePointRadialCopy);
}

void ThreePointAngleClick(Vary& v) {
    switch (v.CurStep) {
        case 1:
            v.AngleVertexX = v.LastX;
            v.AngleVertexY = v.LastY;
            v.AngleMeasured = 0;
            ShowPrompt(v);
            return;
        case 2:
            v.AngleRef1X = v.CurX;
            v.AngleRef1Y = v.CurY;
            ShowPrompt(v);
            return;
        case 3: break;
        default: return;
    }
    v.AngleRef2X = v.CurX;
    v.AngleRef2Y = v.CurY;
    const PointF vertex{v.AngleVertexX, v.AngleVertexY};
    // A reference point on the vertex is cancelled by the click engine; should one arrive,
    // it has the direction 0.
    const double a1 = DirectionTo(vertex, {v.AngleRef1X, v.AngleRef1Y}).value_or(0.0);
    const double a2 = DirectionTo(vertex, {v.AngleRef2X, v.AngleRef2Y}).value_or(0.0);
    double d = a2 - a1;
    if (IsCurrent(v, FunctionId::MeasureAngle)) {
        MeasureAngleResult(v, d);
        return;
    }
    if (d > kPi) d -= kTwoPi;
    if (d < -kPi) d += kTwoPi;
    v.WorkAngle5 = d * kDegPerRad;
    v.LastX = vertex.x;
    v.LastY = vertex.y;
    if (IsCurrent(v, FunctionId::ThreePointRotate)) {
        SetCurrent(v, FunctionId::Rotate);
        v.EditActive = 0;
        RotateEditClick(v);
        return;
    }
    ShowPrompt(v);
    v.CurStep = 2;
    v.AngleMeasured = 1;
    v.frm.entry.Set("");
    SetFocus(v, control::kEntry);
}

}  // namespace vantrel
