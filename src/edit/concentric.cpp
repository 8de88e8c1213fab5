// Concentric Copy: circles and arcs get the radius plus the distance, ellipses both half-axes
// plus the distance, about the same centre; arcs keep their angles and take their points
// afresh from the centre, the new radius and the angles.
#include "edit/concentric.h"

#include <cmath>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/shared_texts.h"
#include "edit/frame.h"
#include "edit/geometry.h"
#include "edit/rotate.h"

namespace vantrel {

namespace {

// The geometry of one copy, worked out before anything is appended; `valid` is false when
// the copy would have no positive radius or half-axis.
struct Offset {
    bool valid = false;
    float radius = 0;         // circle, arc
    PointF axisEnd;           // ellipse: the new end of its first axis
    float ratio = 0;          // ellipse
};

Offset OffsetOf(const Vary& v, std::int32_t s, double d) {
    const auto& e = v.ent;
    Offset o;
    switch (e.EntType[s]) {
        case kCircle:
        case kArc: {
            o.radius = static_cast<float>(static_cast<double>(e.EntS3[s]) + d);
            o.valid = o.radius > 0 && std::isfinite(o.radius);
            break;
        }
        case kEllipse: {
            const PointF p1 = SlotPoint(v, s, 1), c = SlotPoint(v, s, 2);
            const float dx = p1.x - c.x, dy = p1.y - c.y;
            const double a2 = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
            const float a = static_cast<float>(std::sqrt(a2));
            if (!(a > 0)) break;
            const float ex = dx / a, ey = dy / a;
            const float b = a * e.EntX3[s];
            const float d32 = static_cast<float>(d);
            const float na = a + d32, nb = b + d32;
            if (!(na > 0) || !(nb > 0)) break;
            o.axisEnd = {c.x + na * ex, c.y + na * ey};
            o.ratio = nb / na;
            o.valid = std::isfinite(o.axisEnd.x) && std::isfinite(o.axisEnd.y) && std::isfinite(o.ratio);
            break;
        }
        default: break;
    }
    return o;
}

void WriteCopy(Vary& v, std::int32_t s, std::int32_t n, const Offset& o) {
    auto& e = v.ent;
    // A copy of a hatch member belongs to no hatch and carries no text.
    e.EntTag[n] = kNoNameText;
    e.EntText[n] = kNoNameText;
    e.EntGroup[n] = kNoNameText;
    if (e.EntType[s] == kEllipse) {
        SetSlotPoint(v, n, 1, o.axisEnd);
        e.EntX3[n] = o.ratio;
        return;
    }
    e.EntS3[n] = o.radius;
    if (e.EntType[s] != kArc) return;
    const PointF c = SlotPoint(v, s, 1);
    const double a1 = e.EntD1[s], a2 = e.EntD2[s];
    SetSlotPoint(v, n, 2, PointAtAngle(c, o.radius, WrapAngle(a1)));
    SetSlotPoint(v, n, 3, PointAtAngle(c, o.radius, WrapAngle(a2)));
    SetSlotPoint(v, n, 4, PointAtAngle(c, o.radius, WrapAngle(MiddleAngle(a1, a2))));
}

}  // namespace

void ConcentricCopyEditApply(Vary& v) {
    const double d = v.WorkDistance;
    std::int64_t copies = 0;
    WalkSelection(v, [&](std::int32_t s) { copies += OffsetOf(v, s, d).valid ? 1 : 0; });
    if (!RunFits(v, copies, copies)) return;

    v.EditActive = 0;
    EditRun run(v);
    WalkSelection(v, [&](std::int32_t s) {
        v.ent.EntState[s] = EntStateCode::On;
        const Offset o = OffsetOf(v, s, d);
        if (!o.valid) return;
        const std::int32_t n = run.StartCopy(s);
        WriteCopy(v, s, n, o);
        run.AppendCopy(n, s);
    });
    // Taken back for the bound of the drawing's text, the run leaves nothing (its message
    // told); the edit ends as it does after any run, the selection already dropped.
    run.Close();
    v.CurStep = 0;
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
