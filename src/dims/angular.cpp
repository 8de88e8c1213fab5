// Angular Dimension: the angle swept counter-clockwise from a first leg to a second about a
// vertex, with its arc at the radius of an offset point.
#include <cmath>

#include "app/prompt.h"
#include "core/dimdraw.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "dims/common.h"
#include "dims/dims.h"

namespace vantrel {

using dims::SetWork;
using dims::Work;

namespace {

// The unit direction from the vertex to p with y counted upward; zero when p is the vertex.
struct Up {
    float x = 0, y = 0;
};
Up UpDir(PointF vertex, PointF p) {
    // Screen y grows downward, so dy is taken as vertex minus p to count upward.
    const float dx = p.x - vertex.x, dy = vertex.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A zero or non-finite length leaves both components 0 instead of dividing by it.
    if (!(len > 0) || !std::isfinite(len)) return {};
    return {dx / len, dy / len};
}

double Direction(PointF vertex, PointF q) { return DirectionFrom(vertex.x, vertex.y, q.x, q.y); }

// The value text's start and angle (radians) for the bisector and the half text width.
void PlaceValueText(Vary& v) {
    const PointF vertex = Work(v, 1);
    const double g = v.WorkAngle5;
    // The text sits on the bisector 1.5 arrow sizes beyond the arc. It is then moved back along
    // the arc's tangent by WorkDistance, half its width, so that it centres on the bisector.
    const PointF m = PointOnCircleAt(vertex, v.WorkRadius + 1.5f * v.ArrowSize, g);
    const Up u = UpDir(vertex, m);
    const float half = static_cast<float>(v.WorkDistance);
    SetWork(v, 2, {m.x - u.y * half, m.y - u.x * half});
    // The text runs a quarter turn before the bisector, wrapped into [0, 2π). WorkAngle1 is left
    // in radians, and the callers convert it to degrees.
    double a = g - kHalfPi;
    if (a < 0) a += kTwoPi;
    v.WorkAngle1 = a;
}

// Step 3: the second leg, the angle and its value text.
void Measure(Vary& v) {
    SetWork(v, 8, {v.CurX, v.CurY});
    const PointF vertex = Work(v, 1);
    v.WorkStartAngle = Direction(vertex, Work(v, 7));
    v.WorkEndAngle = Direction(vertex, Work(v, 8));
    const auto value = AngularValueText(v, v.WorkStartAngle, v.WorkEndAngle);
    // A sweep that rounds to 0.000 degrees has no text, so the tool starts over.
    if (!value) {
        v.CurStep = 0;
        ShowPrompt(v);
        return;
    }
    v.WorkAngle5 = value->bisector;
    v.WorkAngle1 = value->sweep * kDegPerRad;
    v.frm.Text1.Set(value->text);
    const dims::TextSize size = dims::MeasureText(v, value->text, v.FontName, v.ArrowSize, 1.0);
    v.TextLineWidth = size.width;
    // PlaceValueText shifts the text by this half width.
    v.WorkDistance = size.width / 2;
    ShowPrompt(v);
}

void CommitAngularDimension(Vary& v) {
    v.surface->RestoreCopy();
    v.CurStep = 0;
    // The commit needs room for one new entity and one journal record. When they don't fit, the
    // preview is cleared and the tool restarts.
    if (!dims::Room(v, 1, 1)) {
        dims::RestartTool(v);
        return;
    }
    v.surface->SetDash(DashStyle::Solid);
    v.surface->SetInk(v.CurColor);
    v.WorkRadius = dims::Dist(Work(v, 1), {v.CurX, v.CurY});
    DrawAngularDimTool(v);
    // An arrow style outside 1 to 3 adds nothing, but the drawing is still saved as the new base.
    if (AngularDimGeometry(v)) {
        v.WorkAngle1 *= kDegPerRad;
        AppendAngularDim(v);
        if (!dims::KeepNewDimension(v)) {
            dims::RestartTool(v);  // nothing of it stays drawn
            return;
        }
        dims::DrawToolText(v, v.frm.Text1.Text, Work(v, 2), v.WorkAngle1, false);
    }
    // RestoreCopy brings this saved copy back under the next preview.
    v.surface->SaveCopy();
    dims::RubberBand(v);
    ShowPrompt(v);
}

}  // namespace

std::optional<AngleValue> AngularValueText(const Vary& v, double startAngle, double endAngle) {
    AngleValue out;
    out.sweep = endAngle - startAngle;
    // The sweep runs counter-clockwise from start to end and lies in [0, 2π). From 330° to 90° it
    // is 120°, and the bisector 390° wraps to 30°.
    if (out.sweep < 0) out.sweep += kTwoPi;
    out.bisector = startAngle + out.sweep / 2;
    if (out.bisector > kTwoPi) out.bisector -= kTwoPi;
    const double degrees = out.sweep * kDegPerRad;
    const long long thousandths = static_cast<long long>(std::llround(degrees * 1000.0));
    if (thousandths == 0) return std::nullopt;
    if (v.AngleDisplay != 1) {
        out.text = ThreeDecimalDegrees(degrees, v.DecimalMode) + kDegreeSign;
        return out;
    }
    // Degrees, minutes and seconds of the three-decimal value, worked in thousandths of a
    // degree so that no rounding creeps in.
    const long long whole = thousandths / 1000, rest = thousandths % 1000;
    const long long minutes = rest * 60 / 1000;
    // 12.3456° is 12346 thousandths: 12 degrees with a rest of 346, 346·60/1000 = 20 minutes, and
    // (20760 % 1000)·60 = 45600 plus 500, over 1000, gives 46 seconds. The total passed on is
    // 44446 seconds.
    const long long seconds = ((rest * 60) % 1000 * 60 + 500) / 1000;
    out.text = DegreesMinutesSecondsText(whole * 3600 + minutes * 60 + seconds);
    return out;
}

bool AngularDimGeometry(Vary& v) {
    const int style = v.ArrowStyle;
    if (style < 1 || style > 3) return false;
    const PointF vertex = Work(v, 1);
    const float r = v.WorkRadius, a = v.ArrowSize;
    const Up u1 = UpDir(vertex, Work(v, 7)), u2 = UpDir(vertex, Work(v, 8));
    const PointF t1{vertex.x + r * u1.x, vertex.y - r * u1.y};
    const PointF t2{vertex.x + r * u2.x, vertex.y - r * u2.y};
    PointF start = t1, end = t2;
    // With style 1, unless ClosedArrowsCross reports a cross, each end moves one arrow size along
    // the arc's tangent, the start and the end in opposite senses.
    if (style == 1 &&
        !ClosedArrowsCross(Direction(vertex, t1), Direction(vertex, t2), r, a)) {
        start = {t1.x - a * u1.y, t1.y - a * u1.x};
        end = {t2.x + a * u2.y, t2.y + a * u2.x};
    }
    SetWork(v, 3, start);
    v.WorkStartAngle = Direction(vertex, start);
    v.WorkEndAngle = Direction(vertex, end);
    PlaceValueText(v);
    return true;
}

void AngularDimClick(Vary& v) {
    // Steps 1 to 3 accept only a snapped point, and any other click sends the tool back to step 0.
    // Step 4 accepts any click.
    if (v.CurStep != 4 && v.PointSnapped == 0) {
        v.CurStep = 0;
        ShowPrompt(v);
        return;
    }
    v.PointSnapped = 0;
    switch (v.CurStep) {
        case 1:
            // The vertex comes from LastX/LastY, while the legs come from CurX/CurY.
            SetWork(v, 1, {v.LastX, v.LastY});
            ShowPrompt(v);
            return;
        case 2:
            SetWork(v, 7, {v.CurX, v.CurY});
            ShowPrompt(v);
            return;
        case 3: Measure(v); return;
        case 4: CommitAngularDimension(v); return;
        default: return;
    }
}

void AngularDimPreview(Vary& v) {
    if (v.CurStep < 3) return;
    // From step 3 on, the arc's radius follows the cursor. Restoring the copy erases the previous
    // preview before the text and the dimension are drawn again.
    v.WorkRadius = dims::Dist(Work(v, 1), {v.CurX, v.CurY});
    v.surface->RestoreCopy();
    PlaceValueText(v);
    dims::DrawToolText(v, v.frm.Text1.Text, Work(v, 2), v.WorkAngle1 * kDegPerRad, false);
    DrawAngularDimTool(v);
}

}  // namespace vantrel
