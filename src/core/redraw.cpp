// Drawing the entities onto a surface, and the drawing of stored texts and dimensions.
#include "core/redraw.h"

#include <algorithm>
#include <cmath>

#include "core/dimdraw.h"
#include "core/drawmod.h"
#include "core/messages.h"
#include "core/kinds.h"

namespace vantrel {

namespace {

// The drawing area's font as the repaint keeps it; outside a repaint it is read afresh.
FontSpec& PenFont(Vary& v) {
    if (!v.PenFontValid) v.PenFont = v.surface->Font();
    return v.PenFont;
}

bool IsItalic(const Vary& v, int slot) { return v.ent.EntTag[slot] == kItalic; }

DimPoint P(const Vary& v, int slot, int point) { return kinds::SlotPoint(v.ent, slot, point); }

// The square of half-side `half` about (cx, cy) lies wholly beyond one side of the view.
bool SquareCulled(const Vary& v, float cx, float cy, float half) {
    return cx + half < v.ViewLeft || cx - half > v.ViewRight || cy - half > v.ViewBottom ||
           cy + half < v.ViewTop;
}

bool Culled(const Vary& v, int slot, int kind) {
    const auto& e = v.ent;
    switch (kind) {
        case kLine:
            return SegmentCulled(v, e.EntX1[slot], e.EntY1[slot], e.EntX2[slot], e.EntY2[slot]);
        case kCircle:
        case kArc:
            return SquareCulled(v, e.EntX1[slot], e.EntY1[slot], e.EntS3[slot]);
        case kEllipse: {
            // By the longer half-axis, so that no visible part of the ellipse is lost.
            const float dx = e.EntX1[slot] - e.EntX2[slot], dy = e.EntY1[slot] - e.EntY2[slot];
            const float a = std::sqrt(dx * dx + dy * dy);
            const float half = a * std::max(1.0f, std::fabs(e.EntX3[slot]));
            return SquareCulled(v, e.EntX2[slot], e.EntY2[slot], half);
        }
        case kText:
            // By the stored width and the height together: a short or turned text reaches
            // further from its start than its width alone.
            return SquareCulled(v, e.EntX1[slot], e.EntY1[slot],
                                std::fabs(e.EntS3[slot]) + std::fabs(e.EntX2[slot]));
        case kOrthoDim: {
            const float xs[5] = {e.EntX1[slot], e.EntX2[slot], e.EntX3[slot], e.EntX4[slot],
                                 e.EntX5[slot]};
            const float ys[5] = {e.EntY1[slot], e.EntY2[slot], e.EntY3[slot], e.EntY4[slot],
                                 e.EntY5[slot]};
            bool left = true, right = true, above = true, below = true;
            for (int i = 0; i < 5; ++i) {
                left = left && xs[i] < v.ViewLeft;
                right = right && xs[i] > v.ViewRight;
                above = above && ys[i] < v.ViewTop;
                below = below && ys[i] > v.ViewBottom;
            }
            return left || right || above || below;
        }
        default:
            return false;  // points, radial and angular dimensions and leaders
    }
}

}  // namespace

void SetTextItalic(Vary& v, bool on) {
    FontSpec& f = PenFont(v);
    if (v.PenFontValid && f.italic == on) return;
    f.italic = on;
    v.surface->SetFont(f);
}

void SetTextUnderline(Vary& v, bool on) {
    FontSpec& f = PenFont(v);
    if (v.PenFontValid && f.underline == on) return;
    f.underline = on;
    v.surface->SetFont(f);
}

void RedrawEntityText(Vary& v, int slot, float x, float y, float height, double angle,
                      bool shift, const std::string* fontOverride) {
    if (!IsEntitySlot(slot)) return;
    Surface& s = *v.surface;
    const WorldWindow saved = s.GetWorldWindow();
    if (!(saved.width > 0) || !(saved.height > 0)) return;
    const double fx = (x - saved.left) / static_cast<double>(saved.width);
    const double fy = (y - saved.top) / static_cast<double>(saved.height);
    s.SetPixelScale(true);
    const double ph = s.PixelHeight();
    float px = static_cast<float>(fx * s.PixelWidth());
    float py = static_cast<float>(fy * ph);
    FontSpec& f = PenFont(v);
    const double size = height / static_cast<double>(saved.height) * ph * v.FontScale;
    const std::string& font = fontOverride ? *fontOverride : v.ent.EntFont[slot];
    if (f.size != size || f.name != font) {
        f.size = size;
        f.name = font;
        s.SetFont(f);
    }
    const std::string& text = v.ent.EntText[slot];
    if (shift) {
        // Only a text that ends at its anchor needs its width; nothing reads the width of
        // the others after the repaint, and measuring every text would slow it down.
        v.WorkDistance = s.TextWidthPixels(text);
        v.WorkX[18] = px;
        v.WorkY[18] = py;
        ShiftTextAnchor(v, slot);
        px = v.WorkX[18];
        py = v.WorkY[18];
    }
    if (!text.empty()) DrawRotatedText(v, text, px, py, angle, s.Ink());
    s.SetPixelScale(false);
    s.SetWorldWindow(saved);
}

void RedrawText(Vary& v, int slot) {
    if (!IsEntitySlot(slot)) return;
    const auto& e = v.ent;
    SetTextItalic(v, IsItalic(v, slot));
    SetTextUnderline(v, e.EntX3[slot] == 1);
    const bool right = e.EntY2[slot] == 1;  // right-justified: drawn to end at the insertion point
    const DimPoint anchor = P(v, slot, right ? 4 : 1);
    RedrawEntityText(v, slot, anchor.x, anchor.y, e.EntX2[slot], e.EntD1[slot], right);
    SetTextUnderline(v, false);
}

void RedrawOrthoDim(Vary& v, int slot, bool withText) {
    if (!IsEntitySlot(slot)) return;
    SetTextItalic(v, IsItalic(v, slot));
    DrawStoredOrthoDim(v, slot, P(v, slot, 1), P(v, slot, 2), P(v, slot, 3), P(v, slot, 4),
                       P(v, slot, 5), withText);
}

void RedrawRadialDim(Vary& v, int slot, bool withText) {
    if (!IsEntitySlot(slot)) return;
    SetTextItalic(v, IsItalic(v, slot));
    DrawStoredRadialDim(v, slot, P(v, slot, 1), P(v, slot, 2), P(v, slot, 3), P(v, slot, 5),
                        withText);
}

void RedrawLeader(Vary& v, int slot, bool withText) {
    if (!IsEntitySlot(slot)) return;
    SetTextItalic(v, IsItalic(v, slot));
    DrawStoredLeader(v, slot, P(v, slot, 1), P(v, slot, 2), P(v, slot, 3), P(v, slot, 5),
                     withText);
}

void RedrawAngularDim(Vary& v, int slot, bool withText) {
    if (!IsEntitySlot(slot)) return;
    SetTextItalic(v, IsItalic(v, slot));
    DrawStoredAngularDim(v, slot, 0, 0, withText);
}

namespace {

// Points the drawing state at another surface and view while the entities are drawn there,
// and puts the window's own back afterwards.
class DrawingOn {
public:
    DrawingOn(Vary& v, Surface& surface, const DrawView& view)
        : v_(v), surface_(v.surface), left_(v.ViewLeft), top_(v.ViewTop), right_(v.ViewRight),
          bottom_(v.ViewBottom), unclipped_(v.UnclippedDrawing) {
        v.surface = &surface;
        v.ViewLeft = view.left;
        v.ViewTop = view.top;
        v.ViewRight = view.right;
        v.ViewBottom = view.bottom;
        v.UnclippedDrawing = view.unclipped ? 1 : 0;
    }
    ~DrawingOn() {
        v_.surface = surface_;
        v_.ViewLeft = left_;
        v_.ViewTop = top_;
        v_.ViewRight = right_;
        v_.ViewBottom = bottom_;
        v_.UnclippedDrawing = unclipped_;
    }
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;

private:
    Vary& v_;
    Surface* surface_;
    float left_, top_, right_, bottom_;
    std::int32_t unclipped_;
};

// The surface's ink and dash style, set only when they change.
class Pen {
public:
    explicit Pen(Surface& s) : s_(s), ink_(s.Ink()), dash_(s.Dash()) {}
    void Ink(Colour c) {
        if (c != ink_) {
            s_.SetInk(c);
            ink_ = c;
        }
    }
    void Dash(int d) {
        if (d < 0 || d > 4) return;  // not a dash style: the one in force stays
        const auto ds = static_cast<DashStyle>(d);
        if (ds != dash_) {
            s_.SetDash(ds);
            dash_ = ds;
        }
    }

private:
    Surface& s_;
    Colour ink_;
    DashStyle dash_;
};

// One stored entity of kinds 1 to 10 in the pen already set; `unclipped` lines and circles
// straight onto the surface; a dimension or leader whose text is being edited without it.
void DrawStored(Vary& v, Surface& s, int slot, int kind, bool unclipped, bool edited) {
    const auto& e = v.ent;
    switch (kind) {
        case kLine:
            if (unclipped)
                s.Line(e.EntX1[slot], e.EntY1[slot], e.EntX2[slot], e.EntY2[slot]);
            else
                DrawLine(v, e.EntX1[slot], e.EntY1[slot], e.EntX2[slot], e.EntY2[slot]);
            break;
        case kCircle:
            if (unclipped)
                s.Circle(e.EntX1[slot], e.EntY1[slot], e.EntS3[slot]);
            else
                DrawCircle(v, e.EntX1[slot], e.EntY1[slot], e.EntS3[slot]);
            break;
        case kArc:
            DrawArc(v, e.EntX1[slot], e.EntY1[slot], e.EntX2[slot], e.EntY2[slot],
                    e.EntS3[slot], e.EntD1[slot], e.EntD2[slot]);
            break;
        case kEllipse:
            v.WorkX[12] = e.EntX1[slot];
            v.WorkY[12] = e.EntY1[slot];
            v.WorkX[13] = e.EntX2[slot];
            v.WorkY[13] = e.EntY2[slot];
            v.WorkX[16] = e.EntX3[slot];
            RedrawEllipse(v);
            break;
        case kPoint:
            v.WorkX[11] = e.EntX1[slot];
            v.WorkY[11] = e.EntY1[slot];
            RedrawPoint(v);
            break;
        case kText: RedrawText(v, slot); break;
        case kOrthoDim: RedrawOrthoDim(v, slot, !edited); break;
        case kRadialDim: RedrawRadialDim(v, slot, !edited); break;
        case kLeader: RedrawLeader(v, slot, !edited); break;
        case kAngularDim: RedrawAngularDim(v, slot, !edited); break;
        default: break;
    }
}

}  // namespace

int DrawEntities(Vary& v, Surface& s, const DrawView& view) {
    DrawingOn on(v, s, view);
    const bool bitmap = view.blackOnWhite;

    // Clear: black, or white with black ink while the drawing is saved as a bitmap.
    s.SetBackground(bitmap ? kWhite : kBlack);
    s.Clear();
    if (bitmap) s.SetInk(kBlack);
    Pen pen(s);

    v.PenFont = s.Font();
    v.PenFontValid = true;
    const auto& e = v.ent;
    const int last = std::min(v.EntityCount, kEntitySlots) - 1;
    int selectedCount = 0;
    for (int slot = 1; slot <= last; ++slot) {
        const EntStateCode state = e.EntState[slot];
        const bool selected = state == EntStateCode::Sel;
        if (selected) {
            ++selectedCount;
            if (view.hideSelection) continue;
        } else if (state != EntStateCode::On) {
            continue;
        }
        const int kind = e.EntType[slot];
        if (kind < kLine || kind > kAngularDim) continue;
        const bool edited = slot == view.textBeingEdited;
        if (kind == kText && edited) continue;
        if (Culled(v, slot, kind)) continue;

        const bool plain = kind <= kPoint;
        if (bitmap) {
            pen.Dash(plain ? e.EntStyle[slot] : 0);
        } else if (selected) {
            pen.Ink(kWhite);
            if (kind != kText) pen.Dash(static_cast<int>(DashStyle::Dot));
        } else {
            pen.Ink(e.EntColor[slot]);
            pen.Dash(kind <= kText ? e.EntStyle[slot] : 0);
        }
        DrawStored(v, s, slot, kind, view.unclipped, edited);
    }
    v.PenFontValid = false;
    return selectedCount;
}

}  // namespace vantrel
