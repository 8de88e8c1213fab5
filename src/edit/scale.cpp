// Scale: every selected entity of kinds 1 to 10 is replaced by its scaled copy in one undo
// group. The run counts as mirrored when the factors have opposite signs: texts then read
// from the other end of their scaled baseline and swap left and right justification.
#include "edit/scale.h"

#include <cmath>
#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "edit/frame.h"
#include "edit/geometry.h"
#include "edit/rotate.h"

namespace vantrel {

namespace {

// An empty text is measured, and copied for texts and dimensions, as this.
constexpr const char* kEmptyTextStandIn = "????????????";

float Dist(PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

struct Scaling {
    PointF base;
    float sx = 1, sy = 1;
    bool mirrored = false;
    PointF operator()(PointF p) const { return ScalePointAbout(p, base, sx, sy); }
};

// What the scaling does to a text's own baseline from its anchor.
struct Baseline {
    PointF start, end;  // the scaled anchor and the scaled end of the baseline
    float height = 0;   // the new text height
    double degrees = 0; // the new text angle
    double k = 1;       // the stretch along the baseline
};

Baseline ScaleBaseline(Vary& v, const Scaling& t, std::int32_t s, PointF anchor, float height,
                       double degrees) {
    const std::string& text = v.ent.EntText[s];
    const float w = TextWidthAsDrawn(v, text.empty() ? kEmptyTextStandIn : text, height, v.ent.EntFont[s]);
    const PointF end = PointAtAngle(anchor, w, degrees * kRadPerDeg);
    Baseline b;
    b.start = t(anchor);
    b.end = t(end);
    b.height = height;
    b.degrees = degrees;
    const double length = Dist(anchor, end);
    // A text of no width shows nothing of the scaling along it: its height and angle stay.
    if (!(length > 0)) return b;
    const double k = Dist(b.start, b.end) / length;
    const auto angle = t.mirrored ? DirectionTo(b.end, b.start) : DirectionTo(b.start, b.end);
    if (!angle) return b;
    b.k = k;
    b.height = static_cast<float>(height * k);
    b.degrees = *angle * kDegPerRad;
    return b;
}

void StandInForEmptyText(Vary& v, std::int32_t s, std::int32_t n) {
    if (v.ent.EntText[s].empty()) v.ent.EntText[n] = kEmptyTextStandIn;
}

// Flips a two-valued flag when mirrored: a becomes b, b becomes a; others as `other`.
float Exchanged(float value, float a, float b, float other) {
    if (value == a) return b;
    if (value == b) return a;
    return other;
}

void ScaleArc(Vary& v, const Scaling& t, std::int32_t s, std::int32_t n) {
    const auto fit = FitArcThroughThreePoints(t(SlotPoint(v, s, 2)), t(SlotPoint(v, s, 4)),
                                              t(SlotPoint(v, s, 3)));
    // An arc whose points give no circle is kept as it was.
    if (!fit) return;
    auto& e = v.ent;
    SetSlotPoint(v, n, 1, fit->centre);
    e.EntS3[n] = fit->radius;
    e.EntD1[n] = fit->start;
    e.EntD2[n] = fit->end;
    SetSlotPoint(v, n, 2, PointAtAngle(fit->centre, fit->radius, fit->start));
    SetSlotPoint(v, n, 3, PointAtAngle(fit->centre, fit->radius, fit->end));
    SetSlotPoint(v, n, 4, PointAtAngle(fit->centre, fit->radius, MiddleAngle(fit->start, fit->end)));
}

void ScaleEllipse(Vary& v, const Scaling& t, std::int32_t s, std::int32_t n) {
    const PointF p1 = SlotPoint(v, s, 1), c = SlotPoint(v, s, 2);
    const float a = Dist(p1, c);
    // An ellipse whose axis end lies on its centre is kept as it was.
    if (!(a > 0)) return;
    const float ratio = v.ent.EntX3[s];
    const float ux = (p1.x - c.x) / a, uy = (c.y - p1.y) / a;
    const PointF q{c.x - a * ratio * uy, c.y - a * ratio * ux};
    const PointF p1n = t(p1), cn = t(c);
    const float na = Dist(p1n, cn);
    if (!(na > 0)) return;
    SetSlotPoint(v, n, 1, p1n);
    SetSlotPoint(v, n, 2, cn);
    v.ent.EntX3[n] = Dist(t(q), cn) / na;
}

void ScaleAngularDim(Vary& v, const Scaling& t, std::int32_t s, std::int32_t n) {
    auto& e = v.ent;
    const PointF vertex = SlotPoint(v, s, 1);
    const PointF c = t(vertex);
    for (int p : {1, 2, 3, 4}) SetSlotPoint(v, n, p, t(SlotPoint(v, s, p)));
    const double a1 = DirectionTo(c, t(PointAtAngle(vertex, e.EntS3[s], e.EntD1[s]))).value_or(e.EntD1[s]);
    const double a2 = DirectionTo(c, t(PointAtAngle(vertex, e.EntS3[s], e.EntD2[s]))).value_or(e.EntD2[s]);
    const Baseline b = ScaleBaseline(v, t, s, SlotPoint(v, s, 5), e.EntS2[s], e.EntD3[s]);
    SetSlotPoint(v, n, 5, b.start);
    e.EntS2[n] = b.height;
    e.EntD1[n] = a1;
    e.EntD2[n] = a2;
    if (t.mirrored) {
        e.EntD1[n] = a2;
        e.EntD2[n] = a1;
        SetSlotPoint(v, n, 2, t(SlotPoint(v, s, 3)));
        SetSlotPoint(v, n, 3, t(SlotPoint(v, s, 2)));
        SetSlotPoint(v, n, 5, b.end);
    }
    e.EntD3[n] = b.degrees;
    e.EntS1[n] = b.height;
    const float r = Dist(t(SlotPoint(v, s, 4)), c);
    e.EntS3[n] = r;
    SetSlotPoint(v, n, 4, PointAtAngle(c, r, e.EntD1[n]));
    StandInForEmptyText(v, s, n);
}

void ScaleCopy(Vary& v, const Scaling& t, std::int32_t s, std::int32_t n) {
    auto& e = v.ent;
    auto scale = [&](int p) { SetSlotPoint(v, n, p, t(SlotPoint(v, s, p))); };
    switch (e.EntType[s]) {
        case kLine: scale(1), scale(2); break;
        case kCircle: {
            const PointF c = SlotPoint(v, s, 1);
            const PointF cn = t(c);
            SetSlotPoint(v, n, 1, cn);
            e.EntS3[n] = Dist(cn, t({c.x - e.EntS3[s], c.y}));
            break;
        }
        case kArc: ScaleArc(v, t, s, n); break;
        case kEllipse: ScaleEllipse(v, t, s, n); break;
        case kPoint: scale(1); break;
        case kText: {
            scale(1), scale(4);
            const Baseline b = ScaleBaseline(v, t, s, SlotPoint(v, s, 1), e.EntX2[s], e.EntD1[s]);
            e.EntX2[n] = b.height;
            e.EntD1[n] = b.degrees;
            if (t.mirrored) {
                SetSlotPoint(v, n, 1, b.end);
                e.EntY2[n] = Exchanged(e.EntY2[s], 0, 1, e.EntY2[s] == 2 ? 2.0f : 1.0f);
            }
            StandInForEmptyText(v, s, n);
            break;
        }
        case kOrthoDim: {
            for (int p : {1, 2, 3, 4, 5}) scale(p);
            const Baseline b = ScaleBaseline(v, t, s, SlotPoint(v, s, 5), e.EntS2[s], e.EntD1[s]);
            e.EntS2[n] = b.height;
            e.EntD2[n] = b.height;
            e.EntD1[n] = b.degrees;
            if (t.mirrored) SetSlotPoint(v, n, 5, b.end);
            StandInForEmptyText(v, s, n);
            break;
        }
        case kRadialDim: {
            for (int p : {1, 2, 3, 5}) scale(p);
            const Baseline b = ScaleBaseline(v, t, s, SlotPoint(v, s, 5), e.EntS2[s], e.EntD1[s]);
            e.EntS2[n] = b.height;
            e.EntD1[n] = b.degrees;
            // The arrow tip: on the line from the centre to the shoulder, at the scaled reach.
            const PointF c = SlotPoint(v, n, 1), shoulder = SlotPoint(v, n, 2);
            const float reach = static_cast<float>(Dist(SlotPoint(v, s, 4), SlotPoint(v, s, 1)) * b.k);
            if (auto u = UnitDirection(c, shoulder))
                SetSlotPoint(v, n, 4, {c.x + reach * u->x, c.y + reach * u->y});
            else
                scale(4);
            if (t.mirrored) {
                const float turned = static_cast<float>(e.EntD2[s]);
                e.EntD2[n] = Exchanged(turned, 0, 1, turned);
            }
            StandInForEmptyText(v, s, n);
            break;
        }
        case kLeader: {
            for (int p : {1, 2, 3, 5}) scale(p);
            const Baseline b = ScaleBaseline(v, t, s, SlotPoint(v, s, 5), e.EntS2[s], e.EntD1[s]);
            e.EntS2[n] = b.height;
            e.EntD2[n] = b.height;
            e.EntD1[n] = b.degrees;
            if (t.mirrored) e.EntX4[n] = e.EntX4[s] == 1 ? 0.0f : 1.0f;
            break;
        }
        case kAngularDim: ScaleAngularDim(v, t, s, n); break;
        default: break;
    }
}

void RunScale(Vary& v) {
    const Scaling t{{v.LastX, v.LastY}, v.EditDX, v.EditDY, v.EditDX * v.EditDY < 0.0f};
    const SelectionTally tally = CountSelection(v);
    if (!RunFits(v, tally.drawable, 2 * tally.drawable)) return;
    v.EditActive = 0;
    v.CurStep = 0;
    ShowPrompt(v);
    EditRun run(v);
    WalkSelection(v, [&](std::int32_t s) {
        if (!IsEditableKind(v.ent.EntType[s])) {
            // Nothing to scale: left where it is rather than erased.
            v.ent.EntState[s] = EntStateCode::On;
            return;
        }
        const std::int32_t n = run.StartCopy(s);
        ScaleCopy(v, t, s, n);
        run.AppendCopy(n, s);
    });
    run.RetireSelection();
    run.Close();
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

PointF ScalePointAbout(PointF p, PointF b, float sx, float sy) {
    if (p.x == b.x && p.y == b.y) return p;
    return kinds::ScalePoint(p, b, sx, sy);
}

void ScaleEditClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        v.frm.entry.Set("");
        SetFocus(v, control::kEntry);
        return;
    }
    if (v.CurStep < 2) return;
    if (v.EditActive != 0) {
        // A click while a factor is awaited: the step stays.
        v.CurStep = static_cast<std::int16_t>(v.CurStep - 1);
        return;
    }
    if (v.CurStep != 3) return;
    // Only typed factors reach the run, and a factor of 0 is refused when it is typed;
    // should one arrive all the same, the edit ends without a change.
    if (v.EditDX != 0 && v.EditDY != 0 && std::isfinite(v.EditDX) && std::isfinite(v.EditDY)) {
        RunScale(v);
        return;
    }
    DropSelection(v);
    EndEdit(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
