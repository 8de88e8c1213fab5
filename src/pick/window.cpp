// Window selection (plain and filtered) and the end of Zoom Window.
#include <algorithm>
#include <cmath>

#include "app/engine.h"
#include "app/commands.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "app/zoom.h"
#include "core/dimdraw.h"
#include "core/kinds.h"
#include "core/messages.h"
#include "core/view.h"
#include "pick/geometry.h"
#include "pick/names.h"
#include "pick/pick.h"

namespace vantrel {

using geom::Pt;

namespace {

constexpr float kMinZoomWidth = 24;  // two inches
// Filter kinds beyond the entity kinds.
constexpr int kFilterAnyDimension = 7;  // linear, radial and angular dimensions and leaders
constexpr int kFilterHatchMember = 12;  // any member of a hatch run

struct Rect {
    float left, top, right, bottom;
    bool Holds(Pt p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
};

// The layer, kind, colour and style tests must all pass, and -1 skips a test. Kind 7 accepts any
// kind above kText. Kind 12 passes the kind test, then requires one of the three hatch tags.
bool PassesFilter(const Vary& v, int i, Colour background) {
    const int kind = v.ent.EntType[i];
    if (v.FilterLayer != -1 && v.ent.EntLayer[i] != v.FilterLayer) return false;
    if (!(v.FilterKind == -1 || v.FilterKind == kFilterHatchMember || kind == v.FilterKind ||
          (v.FilterKind == kFilterAnyDimension && kind > kText)))
        return false;
    if (v.FilterKind == kFilterHatchMember) {
        const std::string& t = v.ent.EntTag[i];
        if (t != pk::kTagBeginHatch && t != pk::kTagHatch && t != pk::kTagEndHatch) return false;
    }
    // A filter colour equal to the surface background means any colour.
    if (v.FilterColor != background && v.ent.EntColor[i] != v.FilterColor) return false;
    if (v.FilterStyle != -1 && v.ent.EntStyle[i] != v.FilterStyle) return false;
    return true;
}

// An entity is inside only when every point it reports lies within the rectangle, edges included.
// An entity that reports no points is never selected.
bool Inside(const Vary& v, int i, const Rect& r) {
    PointF points[4];
    const int n = kinds::WindowPoints(v.ent, i, points);
    if (n == 0) return false;
    for (int k = 0; k < n; ++k)
        if (!r.Holds(points[k])) return false;
    return true;
}

// Fits the window to the view's width-to-height ratio about its centre, so nothing inside it is
// cut off. Example: with an old view of width 2 and height 1 (ratio 2), a 10 by 10 window has w/h
// = 1, which is at most 2, so it is widened to 20 and its left edge moves 5 to the left.
void ZoomToWindow(Vary& v, Rect r) {
    v.frm.snaplab.Caption = "";
    const WorldWindow old = v.surface->GetWorldWindow();
    const float shape = old.width / old.height;
    const float w = r.right - r.left, h = r.bottom - r.top;
    // A window of no height but some width is fitted by its width.
    if (h != 0 && w / h <= shape) {
        const float wide = h * shape;
        r.left = r.left + w / 2 - wide / 2;
        r.right = r.left + wide;
    } else if (shape != 0 && std::isfinite(shape)) {
        const float high = w / shape;
        r.top = r.top + h / 2 - high / 2;
        r.bottom = r.top + high;
    }
    WorldWindow nw;
    // A window narrower than the minimum gets that width and a height that keeps the ratio. Its
    // top-left corner stays in place, so this case is not centred.
    if (r.right - r.left < kMinZoomWidth) {
        nw = {r.left, r.top, kMinZoomWidth, kMinZoomWidth / shape};
    } else {
        nw = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    if (!(std::isfinite(nw.left) && std::isfinite(nw.top) && std::isfinite(nw.width) &&
          std::isfinite(nw.height) && nw.width > 0 && nw.height > 0))
        return;  // a broken view is never set
    v.surface->SetWorldWindow(nw);
    SetViewFromWorld(v);
    RedrawAll(v);
    v.frm.Caption = v.SavedCaption;
    // The second corner is kept as the first corner.
    v.WindowX1 = v.WindowX2;
    v.WindowY1 = v.WindowY2;

    // The text in progress is drawn again over the new view.
    ShowTextInProgress(v);
    if (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0) DrawDimensionText(v);

    RecordView(v);
    FocusAfterZoom(v);
}

void SelectInWindow(Vary& v, const Rect& r) {
    v.WindowX1 = r.left;
    v.WindowY1 = r.top;
    v.WindowX2 = r.right;
    v.WindowY2 = r.bottom;
    v.WindowClicks = 0;
    const bool filtered = IsCurrent(v, FunctionId::WindowSelectFiltered);
    const Colour background = v.surface->Background();
    // Slot 0 is never examined. Only entities in the On state can become Sel, so those already
    // selected or in other states are left alone.
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntState[i] != EntStateCode::On) continue;
        if (filtered && !PassesFilter(v, i, background)) continue;
        if (Inside(v, i, r)) v.ent.EntState[i] = EntStateCode::Sel;
    }
    // Hatch runs are completed after the loop, since a filter or the window may catch only part of
    // one.
    SelectWholeHatches(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

void WindowClick(Vary& v) {
    // Restoring the saved copy erases the rubber-band rectangle before either branch redraws the
    // view.
    v.surface->RestoreCopy();
    v.WindowClicks = 0;
    Rect r{std::min(v.WindowX1, v.WindowX2), std::min(v.WindowY1, v.WindowY2),
           std::max(v.WindowX1, v.WindowX2), std::max(v.WindowY1, v.WindowY2)};
    // The window zooms when the zoom indicator is armed, or when neither window-select function is
    // current.
    const bool zoom = v.frm.snaplab.Caption == kZoomWindowIndicator ||
                      (!IsCurrent(v, FunctionId::WindowSelect) && !IsCurrent(v, FunctionId::WindowSelectFiltered));
    if (zoom)
        ZoomToWindow(v, r);
    else
        SelectInWindow(v, r);
}

// Restoring first leaves only the latest rectangle on screen while the second corner moves.
void WindowPreview(Vary& v) {
    v.surface->RestoreCopy();
    v.surface->Line(v.WindowX1, v.WindowY1, v.WindowX1, v.WindowY2);
    v.surface->Line(v.WindowX1, v.WindowY2, v.WindowX2, v.WindowY2);
    v.surface->Line(v.WindowX2, v.WindowY2, v.WindowX2, v.WindowY1);
    v.surface->Line(v.WindowX2, v.WindowY1, v.WindowX1, v.WindowY1);
    v.surface->Flush();
}

}  // namespace vantrel
