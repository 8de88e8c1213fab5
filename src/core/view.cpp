// The view rectangle, the zoom history and the world windows the zoom commands set.
#include "core/view.h"

#include <algorithm>
#include <cmath>

#include "core/kinds.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

constexpr int kZoomRing = 98;  // records cycle through slots 0..97; 98 and 99 keep the start view
constexpr int kZoomSlots = 100;

void SetWorld(Vary& v, float left, float top, float width, float height) {
    v.surface->SetWorldWindow(WorldWindow{left, top, width, height});
    SetViewFromWorld(v);
}

// Measures a stored text's width in drawing units with its own font at the current zoom.
// PenFont holds the drawing area's font on entry (GatherExtents fetches it once).
float MeasuredTextWidth(Vary& v, int slot) {
    Surface& s = *v.surface;
    const WorldWindow noted = s.GetWorldWindow();
    if (!(noted.width > 0) || !(noted.height > 0)) return 0;
    s.SetPixelScale(true);
    v.PenFont.size = v.ent.EntX2[slot] / static_cast<double>(noted.height) * s.PixelHeight() *
                     v.FontScale;
    v.PenFont.name = v.ent.EntFont[slot];
    s.SetFont(v.PenFont);
    const double px = s.TextWidthPixels(v.ent.EntText[slot]);
    const double pw = s.PixelWidth();
    s.SetPixelScale(false);
    s.SetWorldWindow(noted);
    return pw > 0 ? static_cast<float>(noted.width / pw * px) : 0.0f;
}

// Gathers the extents of every shown entity into the view rectangle. Zoom All rounds each
// point to whole drawing units and takes the far corner of texts too.
void GatherExtents(Vary& v, bool zoomAll) {
    bool first = true;
    auto take = [&](double x, double y) {
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (zoomAll) {
            fx = static_cast<float>(RoundHalfEven(x));
            fy = static_cast<float>(RoundHalfEven(y));
        }
        if (first) {
            v.ViewLeft = v.ViewRight = fx;
            v.ViewTop = v.ViewBottom = fy;
            first = false;
            return;
        }
        if (fx < v.ViewLeft) v.ViewLeft = fx;
        if (fx > v.ViewRight) v.ViewRight = fx;
        if (fy < v.ViewTop) v.ViewTop = fy;
        if (fy > v.ViewBottom) v.ViewBottom = fy;
    };
    auto round = [&](double x) { return zoomAll ? static_cast<double>(RoundHalfEven(x)) : x; };

    const auto& e = v.ent;
    const int last = std::min(v.EntityCount, kEntitySlots) - 1;
    v.PenFont = v.surface->Font();  // texts are measured in their own font and size
    for (int s = 1; s <= last; ++s) {
        const EntStateCode st = e.EntState[s];
        if (st != EntStateCode::On && st != EntStateCode::Sel) continue;
        if (e.EntType[s] == kText) {
            const double h = e.EntX2[s];
            const double a = e.EntD1[s] * kRadPerDeg;
            const double w = MeasuredTextWidth(v, s);
            const double sx = round(e.EntX1[s]), sy = round(e.EntY1[s]);
            const double ex = round(sx + w * std::cos(a)), ey = round(sy - w * std::sin(a));
            take(sx, sy);
            take(ex, ey);
            take(sx + h * std::sin(a), sy + h * std::cos(a));
            if (zoomAll) take(ex + h * std::sin(a), ey + h * std::cos(a));
            continue;
        }
        kinds::ExtentPoints(kinds::Read(e, s), take);
    }
}

double AspectRatio(const Vary& v) {
    const double w = v.surface->PixelWidth(), h = v.surface->PixelHeight();
    return (w > 0 && h > 0) ? w / h : 1.0;
}

// Sets the world window around the gathered extents with 2.5 % on every side. A window of
// no width or height is never set: it then keeps its size and only moves to the extents.
void FitWindow(Vary& v, double width, double height) {
    const float left = v.ViewLeft, top = v.ViewTop;
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        const WorldWindow w = v.surface->GetWorldWindow();
        SetWorld(v, left, top, w.width, w.height);
        return;
    }
    SetWorld(v, static_cast<float>(left - width * 0.025), static_cast<float>(top - height * 0.025),
             static_cast<float>(width * 1.05), static_cast<float>(height * 1.05));
}

void FitZoomAll(Vary& v) {
    double w = static_cast<double>(v.ViewRight) - v.ViewLeft;
    double h = static_cast<double>(v.ViewBottom) - v.ViewTop;
    const double r = AspectRatio(v);
    if (h * r >= w) w = h * r;
    if (h * r <= w) h = w / r;
    FitWindow(v, w, h);
}

void FitExtents(Vary& v) {
    // Here the width is a whole number of drawing units and the rest 32-bit floats.
    std::int32_t w = static_cast<std::int32_t>(RoundHalfEven(v.ViewRight - v.ViewLeft));
    float h = v.ViewBottom - v.ViewTop;
    const float r = static_cast<float>(AspectRatio(v));
    if (h * r >= static_cast<float>(w)) w = static_cast<std::int32_t>(RoundHalfEven(h * r));
    if (h * r <= static_cast<float>(w)) h = static_cast<float>(w) / r;
    FitWindow(v, w, h);
}

}  // namespace

void SetViewFromWorld(Vary& v) {
    const WorldWindow w = v.surface->GetWorldWindow();
    v.ViewLeft = w.left;
    v.ViewTop = w.top;
    v.ViewRight = w.left + w.width;
    v.ViewBottom = w.top + w.height;
}

void RecordView(Vary& v) {
    if (v.ZoomHistoryNext < 0 || v.ZoomHistoryNext >= kZoomRing) v.ZoomHistoryNext = 0;
    const WorldWindow w = v.surface->GetWorldWindow();
    v.ZoomHistoryCurrent = v.ZoomHistoryNext;
    v.ZoomViews[v.ZoomHistoryNext] = ZoomView{w.left, w.top, w.width, w.height};
    ++v.ZoomHistoryNext;
    if (v.ZoomHistoryNext >= kZoomRing) v.ZoomHistoryNext = 0;
}

void ResetZoomHistory(Vary& v) {
    const WorldWindow w = v.surface->GetWorldWindow();
    v.ZoomViews.fill(ZoomView{w.left, w.top, w.width, w.height});
    v.ZoomHistoryNext = 0;
    v.ZoomHistoryCurrent = 0;
    v.ViewRecorded = 0;
    v.UnclippedDrawing = 0;
    SetViewFromWorld(v);
}

void StepBackInZoomHistory(Vary& v) {
    v.ZoomHistoryCurrent -= 1;
    if (v.ZoomHistoryCurrent < 0 || v.ZoomHistoryCurrent >= kZoomSlots) v.ZoomHistoryCurrent = 99;
    const ZoomView z = v.ZoomViews[v.ZoomHistoryCurrent];
    SetWorld(v, z.left, z.top, z.width, z.height);
}

void WidenWorldWindow(Vary& v) {
    const WorldWindow w = v.surface->GetWorldWindow();
    SetWorld(v, static_cast<float>(w.left - 0.2 * w.width), static_cast<float>(w.top - 0.2 * w.height),
             static_cast<float>(w.width * 1.4), static_cast<float>(w.height * 1.4));
}

void FitWorldWindowToAll(Vary& v) {
    v.UnclippedDrawing = 1;
    GatherExtents(v, true);
    FitZoomAll(v);
}

void FitWorldWindowToExtents(Vary& v) {
    GatherExtents(v, false);
    FitExtents(v);
}

}  // namespace vantrel
