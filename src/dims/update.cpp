// Update Dimensions: the selected dimensions and leaders take the current arrow style, arrow
// size and font, with their texts placed anew for the new size.
#include <cmath>
#include <tuple>

#include "app/engine.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/dimdraw.h"
#include "core/numeric.h"
#include "core/undo.h"
#include "dims/common.h"
#include "dims/dims.h"
#include "core/selection.h"
#include "core/kinds.h"

namespace vantrel {

using dims::Dist;

namespace {

bool IsDimension(int kind) { return kind >= kOrthoDim && kind <= kAngularDim; }

void SetTextPoint(EntityTable& e, int slot, PointF p) {
    e.EntX5[slot] = p.x;
    e.EntY5[slot] = p.y;
}

// The new text point of a linear dimension: 1.6 arrow sizes from the middle of its dimension
// line on the side where its text was, moved back against the text's direction by 0.7 arrow
// sizes times the text's width over its height.
PointF LinearTextPoint(Vary& v, int slot) {
    const auto& e = v.ent;
    const double a = v.ArrowSize;
    const PointF old = kinds::SlotPoint(e, slot, 5);
    const dims::TextSize size = dims::MeasureText(v, e.EntText[slot], v.FontName, a, v.FontScale);
    const double wd = size.height > 0 ? a * (size.width / size.height) * 0.7 : 0.0;
    const PointF d1 = kinds::SlotPoint(e, slot, 3), d2 = kinds::SlotPoint(e, slot, 4);
    const double len = Dist(d2, d1);
    if (!(len > 0) || !std::isfinite(len)) return old;  // no line to place the text by
    const double ex = (d1.x - d2.x) / len, ey = (d1.y - d2.y) / len;
    const double mx = d2.x + len / 2 * ex, my = d2.y + len / 2 * ey;
    const PointF k1{static_cast<float>(mx + 1.6 * a * ey), static_cast<float>(my - 1.6 * a * ex)};
    const PointF k2{static_cast<float>(mx - 1.6 * a * ey), static_cast<float>(my + 1.6 * a * ex)};
    const PointF anchor = Dist(old, k2) < Dist(old, k1) ? k2 : k1;
    const double deg = e.EntD1[slot];
    double cx, sy;
    if (deg == 0) cx = 1, sy = 0;
    else if (deg == 90) cx = 0, sy = 1;
    else if (deg == 180) cx = -1, sy = 0;
    else if (deg == 270) cx = 0, sy = -1;
    else {
        const double t = deg / kDegPerRad;
        cx = std::cos(t);
        sy = std::sin(t);
    }
    return {static_cast<float>(anchor.x - wd * cx), static_cast<float>(anchor.y + wd * sy)};
}

// Text angle, turn flag and text point of a radial dimension or leader, from its shoulder.
struct ShoulderText {
    double angle = 0;
    bool turned = false;
    PointF point;
};
ShoulderText ShoulderTextOf(const Vary& v, int slot) {
    const auto& e = v.ent;
    const float a = v.ArrowSize;
    const PointF s = kinds::SlotPoint(e, slot, 2), end = kinds::SlotPoint(e, slot, 3);
    ShoulderText out;
    out.angle = DirectionAngle(s, end).value_or(0.0) * kDegPerRad;
    if (out.angle > 90 && out.angle < 270) {
        out.turned = true;
        out.angle += 180;
        if (out.angle > 360) out.angle -= 360;
    }
    PointF u{1, 0};  // a shoulder without length is taken as pointing right
    const float len = Dist(s, end);
    if (len > 0 && std::isfinite(len)) u = {(end.x - s.x) / len, (end.y - s.y) / len};
    const PointF q{end.x + a / 4 * u.x, end.y + a / 4 * u.y};
    const float side = out.turned ? -0.7f * a : 0.7f * a;
    out.point = {q.x + side * u.y, q.y - side * u.x};
    return out;
}

// The arc and text point of an angular dimension rebuilt with the current arrow style and
// size at its stored radius. Works on copies of the work values it needs, so that a command
// under way keeps its own.
struct AngularRebuild {
    bool ok = false;
    PointF arcStart, textStart;
    double start = 0, end = 0;
};
AngularRebuild RebuildAngular(Vary& v, int slot) {
    const auto& e = v.ent;
    auto saved = std::make_tuple(v.WorkX, v.WorkY, v.WorkRadius, v.WorkStartAngle, v.WorkEndAngle,
                                 v.WorkAngle1, v.WorkAngle5, v.WorkDistance);
    AngularRebuild out;
    const PointF vertex = kinds::SlotPoint(e, slot, 1), p1 = kinds::SlotPoint(e, slot, 2), p2 = kinds::SlotPoint(e, slot, 3);
    const double a1 = DirectionFrom(vertex.x, vertex.y, p1.x, p1.y);
    const double a2 = DirectionFrom(vertex.x, vertex.y, p2.x, p2.y);
    const auto value = AngularValueText(v, a1, a2);
    double sweep = a2 - a1;
    if (sweep < 0) sweep += kTwoPi;
    double bisector = a1 + sweep / 2;
    if (bisector > kTwoPi) bisector -= kTwoPi;
    // The value text as the current angle display writes it, or the stored one when the
    // angle reads 0.000 degrees, measured as the repaint draws stored texts.
    const std::string& text = value ? value->text : e.EntText[slot];
    const dims::TextSize size = dims::MeasureText(v, text, v.FontName, v.ArrowSize, v.FontScale);
    v.WorkX[1] = vertex.x;
    v.WorkY[1] = vertex.y;
    v.WorkX[7] = p1.x;
    v.WorkY[7] = p1.y;
    v.WorkX[8] = p2.x;
    v.WorkY[8] = p2.y;
    v.WorkRadius = e.EntS3[slot];
    v.WorkAngle5 = bisector;
    v.WorkDistance = size.width / 2;
    if (AngularDimGeometry(v)) {
        out.ok = true;
        out.arcStart = {v.WorkX[3], v.WorkY[3]};
        out.textStart = {v.WorkX[2], v.WorkY[2]};
        out.start = v.WorkStartAngle;
        out.end = v.WorkEndAngle;
    }
    std::tie(v.WorkX, v.WorkY, v.WorkRadius, v.WorkStartAngle, v.WorkEndAngle, v.WorkAngle1,
             v.WorkAngle5, v.WorkDistance) = saved;
    return out;
}

// Writes the rebuilt copy of `old` into slot `n`. Every value that came out infinite or
// undefined keeps the old dimension's.
void Rebuild(Vary& v, int old, int n) {
    auto& e = v.ent;
    e.CopySlot(old, n);
    const float a = v.ArrowSize;
    const int kind = e.EntType[old];
    switch (kind) {
        case kOrthoDim: {
            const PointF t = LinearTextPoint(v, old);
            if (dims::Finite(t)) SetTextPoint(e, n, t);
            e.EntS1[n] = v.ArrowStyle;
            e.EntD2[n] = a;
            e.EntStyle[n] = 0;
            break;
        }
        case kRadialDim:
        case kLeader: {
            const ShoulderText t = ShoulderTextOf(v, old);
            if (dims::Finite(t.point) && std::isfinite(t.angle)) {
                e.EntD1[n] = t.angle;
                SetTextPoint(e, n, t.point);
            }
            if (kind == kRadialDim) {
                e.EntD2[n] = t.turned ? 1.0 : 0.0;
            } else {
                e.EntX4[n] = t.turned ? 1.0f : 0.0f;
                e.EntD2[n] = a;
            }
            e.EntS1[n] = v.ArrowStyle;
            e.EntStyle[n] = 0;
            break;
        }
        case kAngularDim: {
            const AngularRebuild r = RebuildAngular(v, old);
            if (r.ok && dims::Finite(r.arcStart) && dims::Finite(r.textStart) &&
                std::isfinite(r.start) && std::isfinite(r.end)) {
                e.EntX4[n] = r.arcStart.x;
                e.EntY4[n] = r.arcStart.y;
                SetTextPoint(e, n, r.textStart);
                e.EntD1[n] = r.start;
                e.EntD2[n] = r.end;
                e.EntStyle[n] = v.ArrowStyle;
            }
            e.EntS1[n] = a;
            break;
        }
        default: break;
    }
    e.EntS2[n] = a;
    e.EntFont[n] = v.surface->Font().name;
    e.EntTag[n] = v.FontStyle;
    e.EntState[n] = EntStateCode::On;
}


}  // namespace

void UpdateDimensions(Vary& v) {
    std::int64_t count = 0;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (v.ent.EntState[s] != EntStateCode::Sel) continue;
        if (IsDimension(v.ent.EntType[s])) ++count;
        else v.ent.EntState[s] = EntStateCode::On;
    }
    if (count == 0) {
        v.dialogs->Message(dimtext::kNoDimensionsSelected, MsgButtons::Ok);
        DropSelection(v);
        RedrawAll(v);
        SetFocus(v, control::kPic1);
        return;
    }
    // Every copy and both records of each must fit before anything is changed.
    if (!dims::Room(v, count, 2 * count)) {
        DropSelection(v);
        RedrawAll(v);
        SetFocus(v, control::kPic1);
        return;
    }

    FontSpec f = v.surface->Font();
    f.name = v.frm.settsFont.name;
    f.italic = v.FontStyle == "Italic";
    v.surface->SetFont(f);
    const std::string font = f.name;

    // Each copy replaces its dimension, all in one step, which the drawing's text bound may
    // take back whole: the copies take the current font and style, whose names may be longer.
    const std::int32_t end = v.EntityCount;
    UndoSection undo(v);
    for (std::int32_t s = 1; s < end; ++s) {
        if (v.ent.EntState[s] != EntStateCode::Sel) continue;
        const std::int32_t n = v.EntityCount;
        Rebuild(v, s, n);
        v.ent.EntFont[n] = font;
        v.ent.EntState[s] = EntStateCode::Out;
        undo.Retired(s);
        undo.Added(n);
        v.EntityCount += 1;
    }
    if (!undo.Close()) DropSelection(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
