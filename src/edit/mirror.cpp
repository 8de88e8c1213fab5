// Mirror Copy: every selected entity of kinds 1 to 10 gets a copy reflected across the mirror
// line; the originals stay. Arcs and angular dimensions keep running counter-clockwise by
// exchanging their ends; texts read along the image of their baseline from the image of its
// end, with left and right justification exchanged.
#include "edit/mirror.h"

#include <cmath>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "edit/frame.h"
#include "edit/geometry.h"
#include "edit/rotate.h"

namespace vantrel {

namespace {

float Dist(PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// An angle of any size brought into [0, kTwoPi).
double IntoOneTurn(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

struct Mirror {
    PointF s, e;
    double theta = 0;  // direction of the mirror line

    PointF operator()(PointF p) const { return MirrorImage(p, s, e).value_or(p); }

    // The direction from the image of a to the image of b; where they coincide, the direction
    // `fallback` (radians) reflected across the line.
    double ImageDirection(PointF ma, PointF mb, double reflectOf) const {
        if (auto d = DirectionTo(ma, mb)) return *d;
        return IntoOneTurn(2 * theta - reflectOf);
    }
};

// A text angle as stored: two decimals, a whole turn written as 0.
double StoredTextAngle(double radians) {
    const double degrees = TwoDecimalTextAngle(radians);
    return degrees >= 360.0 ? 0.0 : degrees;
}

// The text of a text or dimension laid on the image of its baseline: its new position and
// angle (radians). `w` is the width as drawn.
struct MirroredText {
    PointF position;
    double angle = 0;
    float width = 0;
};

MirroredText MirrorText(Vary& v, const Mirror& m, std::int32_t s, PointF t, double degrees,
                        float height) {
    const double a = degrees * kRadPerDeg;
    const float w = TextWidthAsDrawn(v, v.ent.EntText[s], height, v.ent.EntFont[s]);
    const PointF q = PointAtAngle(t, w, a);
    MirroredText out;
    out.position = m(q);
    out.width = w;
    // An empty text has no baseline: it reads along the reflected direction, reversed.
    out.angle = m.ImageDirection(out.position, m(t), a - kPi);
    return out;
}

void MirrorCopy(Vary& v, const Mirror& m, std::int32_t s, std::int32_t n) {
    auto& e = v.ent;
    auto image = [&](int p) { SetSlotPoint(v, n, p, m(SlotPoint(v, s, p))); };
    const int kind = e.EntType[s];
    switch (kind) {
        case kLine: image(1), image(2); break;
        case kCircle: image(1); break;
        case kArc: {
            const PointF c = m(SlotPoint(v, s, 1));
            const PointF start = m(SlotPoint(v, s, 3)), end = m(SlotPoint(v, s, 2));
            SetSlotPoint(v, n, 1, c);
            SetSlotPoint(v, n, 2, start);
            SetSlotPoint(v, n, 3, end);
            image(4);
            e.EntD1[n] = m.ImageDirection(c, start, e.EntD2[s]);
            e.EntD2[n] = m.ImageDirection(c, end, e.EntD1[s]);
            break;
        }
        case kEllipse: image(1), image(2); break;
        case kPoint: image(1); break;
        case kText: {
            const MirroredText t = MirrorText(v, m, s, SlotPoint(v, s, 1), e.EntD1[s], e.EntX2[s]);
            SetSlotPoint(v, n, 1, t.position);
            e.EntD1[n] = StoredTextAngle(t.angle);
            // The insertion point: the image of the original's start, middle or end.
            const float just = e.EntY2[s];
            float along = t.width;
            if (just == 2) along = t.width / 2;
            else if (just == 1) along = 0;
            e.EntY2[n] = just == 2 ? 2.0f : just == 1 ? 0.0f : 1.0f;
            SetSlotPoint(v, n, 4, along == 0 ? t.position : PointAtAngle(t.position, along, t.angle));
            e.EntStyle[n] = 0;
            break;
        }
        case kOrthoDim:
        case kRadialDim:
        case kLeader: {
            const int last = kind == kLeader ? 3 : 4;
            for (int p = 1; p <= last; ++p) image(p);
            const MirroredText t = MirrorText(v, m, s, SlotPoint(v, s, 5), e.EntD1[s], e.EntS2[s]);
            SetSlotPoint(v, n, 5, t.position);
            e.EntD1[n] = StoredTextAngle(t.angle);
            if (kind == kRadialDim) {
                if (e.EntD2[s] == 0) e.EntD2[n] = 1;
                else if (e.EntD2[s] == 1) e.EntD2[n] = 0;
            }
            if (kind == kLeader) {
                if (e.EntX4[s] == 1) e.EntX4[n] = 0;
                else if (e.EntX4[s] == 0) e.EntX4[n] = 1;
            }
            e.EntStyle[n] = 0;
            break;
        }
        case kAngularDim: {
            const PointF vertex = SlotPoint(v, s, 1);
            const PointF c = m(vertex);
            const float r = e.EntS3[s];
            const PointF startImage = m(PointAtAngle(vertex, r, e.EntD2[s]));
            const PointF endImage = m(PointAtAngle(vertex, r, e.EntD1[s]));
            SetSlotPoint(v, n, 1, c);
            SetSlotPoint(v, n, 2, m(SlotPoint(v, s, 3)));
            SetSlotPoint(v, n, 3, m(SlotPoint(v, s, 2)));
            SetSlotPoint(v, n, 4, startImage);
            e.EntD1[n] = m.ImageDirection(c, startImage, e.EntD2[s]);
            e.EntD2[n] = m.ImageDirection(c, endImage, e.EntD1[s]);
            const MirroredText t = MirrorText(v, m, s, SlotPoint(v, s, 5), e.EntD3[s], e.EntS2[s]);
            SetSlotPoint(v, n, 5, t.position);
            e.EntD3[n] = StoredTextAngle(t.angle);
            break;
        }
        default: break;
    }
}

void RunMirror(Vary& v) {
    const Mirror m{{v.LastX, v.LastY}, {v.CurX, v.CurY},
                   DirectionTo({v.LastX, v.LastY}, {v.CurX, v.CurY}).value_or(0.0)};
    const SelectionTally t = CountSelection(v);
    if (!RunFits(v, t.drawable, t.drawable)) return;
    v.EditActive = 0;
    v.CurStep = 0;
    ShowPrompt(v);
    EditRun run(v);
    // A mirror line of no length reflects nothing: the edit ends without copies.
    if (MirrorImage(m.s, m.s, m.e)) {
        WalkSelection(v, [&](std::int32_t s) {
            if (!IsEditableKind(v.ent.EntType[s])) return;
            const std::int32_t n = run.StartCopy(s);
            MirrorCopy(v, m, s, n);
            run.AppendCopy(n, s);
        });
    }
    run.Close();
    DropSelection(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    RedrawAll(v);
}

}  // namespace

std::optional<PointF> MirrorImage(PointF p, PointF s, PointF e) {
    if (!(Dist(s, e) > 0)) return std::nullopt;
    return kinds::MirrorPoint(p, s, e);
}

void MirrorCopyEditClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        return;
    }
    if (v.CurStep == 2) RunMirror(v);
}

void MirrorCopyEditPreview(Vary& v) {
    if (v.CurStep != 1) return;
    v.surface->RestoreCopy();
    v.surface->Line(v.LastX, v.LastY, v.CurX, v.CurY);
}

}  // namespace vantrel
