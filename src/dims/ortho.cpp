// Ortho Dimension: linear dimensions along the ortho directions, chained on one dimension
// line.
#include <cmath>

#include "app/format.h"
#include "app/prompt.h"
#include "core/dimdraw.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "dims/common.h"
#include "dims/dims.h"

namespace vantrel {

using dims::Dist;
using dims::SetWork;
using dims::Work;

namespace {

constexpr double kMarker = 25.0;       // CursorAngle while the offset step runs the preview
constexpr double kFlipFrom = 1.5882496;  // 91 degrees
constexpr double kFlipTo = 4.7298423;    // 271 degrees

// Unit vector from a towards b in screen components; zero when they coincide.
PointF UnitTo(PointF a, PointF b) {
    const float len = Dist(a, b);
    if (!(len > 0) || !std::isfinite(len)) return {0, 0};
    return {(b.x - a.x) / len, (b.y - a.y) / len};
}

PointF Plus(PointF a, float k, PointF u) { return {a.x + k * u.x, a.y + k * u.y}; }

// Foot of the perpendicular from q on the line through a along the unit vector e.
PointF FootOn(PointF q, PointF a, PointF e) {
    const float d = Dist(q, a);
    if (!(d > 0)) return a;
    const PointF on = Plus(a, d, e);
    const float g = Dist(q, on);
    return Plus(on, -(g * g / (2 * d)), e);
}

// The dimension line's ends from the first measured point (work point 5), the second
// (LastX/LastY) and the current point: P3 into work point 7, P4 into work point 8, their
// distance into WorkDistance.
void OrthoGeometry(Vary& v) {
    const PointF p1 = Work(v, 5), p2{v.LastX, v.LastY}, c{v.CurX, v.CurY};
    const PointF e = UnitTo(p2, c);
    const PointF f = FootOn(p1, p2, e);
    const float len = Dist(p1, f);
    const PointF n{-e.y, e.x};
    const PointF a = Plus(c, len, n), b = Plus(c, -len, n);
    SetWork(v, 7, c);
    SetWork(v, 8, Dist(p1, b) < Dist(p1, a) ? b : a);
    v.WorkDistance = Dist(Work(v, 7), Work(v, 8));
}

// The text angle (degrees) of the dimension line from P4 to P3, turned by a half turn when it
// would read downwards; sets DimTextFlip.
double TextAngle(Vary& v) {
    double a = DirectionAngle(Work(v, 8), Work(v, 7)).value_or(0.0);
    v.DimTextFlip = (a >= kFlipFrom && a <= kFlipTo) ? 2 : 1;
    if (v.DimTextFlip == 2) {
        a += kPi;
        if (a > kTwoPi) a -= kTwoPi;
    }
    return a * kDegPerRad;
}

// The text point (work point 1): centred on the dimension line by the width of Text1 and 1.75
// arrow sizes to the left of its reading direction.
void PlaceText(Vary& v) {
    const PointF p3 = Work(v, 7), p4 = Work(v, 8);
    const PointF base = v.DimTextFlip == 2 ? p3 : p4;
    const PointF toward = v.DimTextFlip == 2 ? p4 : p3;
    const float len = Dist(p4, p3);
    if (!(len > 0)) {
        SetWork(v, 1, base);
        return;
    }
    const float vx = (toward.x - base.x) / len, vy = -(toward.y - base.y) / len;
    const dims::TextSize size = dims::MeasureText(v, v.frm.Text1.Text, v.FontName, v.ArrowSize, 1.0);
    v.TextLineWidth = size.width;
    const float s = len / 2 - static_cast<float>(v.TextLineWidth) / 2;
    const float a = v.ArrowSize;
    SetWork(v, 1, {base.x + s * vx - 1.75f * a * vy, base.y - s * vy - 1.75f * a * vx});
}

// The length WorkDistance as text in Text1; WorkDistance keeps the length. False for a
// length that is zero (in any unit) or not a number: no dimension is made of it.
bool FormatLength(Vary& v) {
    const double length = v.WorkDistance;
    FormatDistance(v);
    v.WorkDistance = length;
    return length > 0 && std::isfinite(length) && v.frm.Text1.Text != "0";
}

// Stores the dimension of the work values; false when it is not kept.
bool CommitOrthoDimension(Vary& v) {
    AppendOrthoDim(v);
    return dims::KeepNewDimension(v);
}

void OffsetStep(Vary& v) {
    ShowPrompt(v);
    if (!dims::Room(v, 1, 1)) {
        dims::RestartTool(v);
        return;
    }
    v.surface->SetInk(v.CurColor);
    v.surface->RestoreCopy();
    v.CursorAngle = kMarker;
    v.surface->SetDash(DashStyle::Solid);
    OrthoDimPreview(v);
    v.WorkDistance = Dist(Work(v, 7), Work(v, 8));
    if (!FormatLength(v)) {
        dims::RestartTool(v);
        return;
    }
    v.DimTextAngle = TextAngle(v);
    PlaceText(v);
    v.WorkAngle1 = v.DimTextAngle;
    DrawDimensionText(v);
    if (!CommitOrthoDimension(v)) {
        dims::RestartTool(v);
        return;
    }
    v.surface->SaveCopy();
    dims::RubberBand(v);
    v.LastX = v.WorkX[6];
    v.LastY = v.WorkY[6];
}

void ChainedStep(Vary& v) {
    if (!dims::Room(v, 1, 1)) {
        dims::RestartTool(v);
        return;
    }
    const PointF c{v.CurX, v.CurY};
    const PointF p3 = Work(v, 7), p4 = Work(v, 8);
    const PointF f = FootOn(c, p4, UnitTo(p4, p3));
    SetWork(v, 5, Work(v, 6));
    SetWork(v, 6, c);
    SetWork(v, 8, p3);
    SetWork(v, 7, f);
    v.WorkDistance = Dist(Work(v, 7), Work(v, 8));
    if (!FormatLength(v)) {
        dims::RestartTool(v);
        return;
    }
    PlaceText(v);
    if (!CommitOrthoDimension(v)) {
        dims::RestartTool(v);
        return;
    }
    v.surface->SetInk(v.CurColor);
    v.surface->SetDash(DashStyle::Solid);
    v.surface->RestoreCopy();
    DrawOrthoDimTool(v);
    v.WorkAngle1 = v.DimTextAngle;
    DrawDimensionText(v);
    v.surface->SaveCopy();
    dims::RubberBand(v);
    v.LastX = v.WorkX[6];
    v.LastY = v.WorkY[6];
}

}  // namespace

void OrthoDimClick(Vary& v) {
    if (v.CurStep != 3 && v.PointSnapped == 0) {
        v.CurStep = 0;
        ShowPrompt(v);
        return;
    }
    v.PointSnapped = 0;
    if (v.CurStep <= 0) return;
    switch (v.CurStep) {
        case 1:
            ShowPrompt(v);
            for (int i = 5; i <= 8; ++i) SetWork(v, i, {v.LastX, v.LastY});
            return;
        case 2:
            ShowPrompt(v);
            SetWork(v, 6, {v.CurX, v.CurY});
            v.LastX = v.CurX;
            v.LastY = v.CurY;
            return;
        case 3: OffsetStep(v); return;
        default: ChainedStep(v); return;
    }
}

void OrthoDimPreview(Vary& v) {
    const bool marker = v.CursorAngle == kMarker;
    if (!marker && v.CurStep != 2) return;
    OrthoGeometry(v);
    v.surface->RestoreCopy();
    DrawOrthoDimTool(v);
    if (marker) return;
    const double length = v.WorkDistance;
    if (!(length > 0)) return;
    v.WorkAngle1 = TextAngle(v);
    FormatDistance(v);
    v.WorkDistance = length;
    PlaceText(v);
    DrawDimensionText(v);
}

}  // namespace vantrel
