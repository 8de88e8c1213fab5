// Move Dimension Text: slides the text of a linear dimension along its dimension line.
#include <cmath>
#include <limits>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/drawmod.h"
#include "core/kinds.h"
#include "core/redraw.h"
#include "core/undo.h"
#include "dims/common.h"
#include "dims/dims.h"

namespace vantrel {

using dims::Dist;
using dims::SetWork;
using dims::Work;

namespace {

// The dimension chosen by the first click, when it is still a shown linear dimension.
bool Chosen(const Vary& v) {
    // The pick is checked again at each use: it must lie in 1 to EntityCount - 1 and still be a
    // shown linear dimension.
    const int d = v.PickedEntity;
    return d >= 1 && d < v.EntityCount && v.ent.EntType[d] == kOrthoDim &&
           v.ent.EntState[d] == EntStateCode::On;
}

// Step 1: the linear dimension whose text point is nearest to the click.
void Choose(Vary& v) {
    ShowPrompt(v);
    v.PickedEntity = -1;
    const auto it = v.Layout.find(control::kPic1);
    // The search radius starts at the drawing area's layout width when that is known, else it is
    // unbounded. Only a text point strictly nearer than the best so far wins, so of equal
    // distances the lowest slot is kept.
    v.PickDistance = it != v.Layout.end() && it->second.width > 0
                         ? static_cast<float>(it->second.width)
                         : std::numeric_limits<float>::max();
    const PointF click{v.ClickX, v.ClickY};
    const auto& e = v.ent;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::On || e.EntType[s] != kOrthoDim) continue;
        const float d = Dist(click, {e.EntX5[s], e.EntY5[s]});
        if (d < v.PickDistance) {
            v.PickedEntity = s;
            v.PickDistance = d;
        }
    }
    if (v.PickedEntity == -1) {
        // Nothing to move near the click: the command waits for another first click.
        v.CurStep = 0;
        ShowPrompt(v);
    }
}

// Ends the command after either outcome of step 2. It clears the step and the pick, hands back to
// ReturnFunction and redraws the whole drawing, so no preview text is left.
void EndCommand(Vary& v) {
    v.CurStep = 0;
    v.PickedEntity = -1;
    v.CurFunction = v.ReturnFunction;
    RedrawAll(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

// Step 2: the copy with the new text point replaces the dimension.
void Replace(Vary& v) {
    const int d = v.PickedEntity;
    const PointF n = Work(v, 1);
    // Work point 1 is the text point the last preview computed. The move is given up when the pick
    // is no longer valid, the point is not finite, or there is no room for one copy and its two
    // undo records.
    if (!Chosen(v) || !dims::Finite(n) || !dims::Room(v, 1, 2)) {
        EndCommand(v);
        return;
    }
    auto& e = v.ent;
    const int c = v.EntityCount;
    // The copy goes into slot c, the first free one, and keeps the old dimension's ends, text and
    // angle; only its text point and arrow size are new. EntityCount grows only once the copy is
    // complete.
    kinds::CopyColumns(e, d, c);
    e.EntX5[c] = n.x;
    e.EntY5[c] = n.y;
    e.EntD2[c] = v.ArrowSize;
    e.EntLayer[c] = e.EntLayer[d];
    e.EntColor[c] = e.EntColor[d];
    e.EntState[c] = EntStateCode::On;
    e.EntStyle[c] = 0;
    e.EntType[c] = kOrthoDim;
    {
        UndoSection undo(v);
        undo.Added(c);
        v.EntityCount += 1;
        e.EntState[d] = EntStateCode::Out;
        undo.Retired(d);
    }
    EndCommand(v);
}

}  // namespace

void MoveDimTextMenuClick(Vary& v) {
    // Slot 0 is never used, so an EntityCount of 1 means the drawing holds no entity at all.
    if (v.EntityCount == 1) {
        v.dialogs->Message(dimtext::kNoDimensionTextToMove, MsgButtons::Ok);
        return;
    }
    // A move already under way keeps its step; the click only gives the focus back to the drawing
    // area.
    if (v.CurStep > 0) {
        SetFocus(v, control::kPic1);
        return;
    }
    v.CurStep = 0;
    SetCurrent(v, FunctionId::MoveDimensionText);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void MoveDimTextClick(Vary& v) {
    if (v.CurStep == 1) Choose(v);
    else if (v.CurStep >= 2) Replace(v);
}

void MoveDimTextPreview(Vary& v) {
    if (v.CurStep == 0 || !Chosen(v)) return;
    const auto& e = v.ent;
    const int d = v.PickedEntity;
    const PointF p0{e.EntX5[d], e.EntY5[d]}, c{v.CurX, v.CurY};
    const PointF end1{e.EntX3[d], e.EntY3[d]}, end2{e.EntX4[d], e.EntY4[d]};
    const float len = Dist(end2, end1);
    PointF n = p0;  // a dimension line without length gives the text no direction to move
    if (len > 0 && std::isfinite(len)) {
        // The text point moves by the cursor's full distance from the old text point, along the
        // dimension line towards the cursor's side. Example: old point (0,0), horizontal line,
        // cursor (3,4): k is 5, the candidates are (-5,0) and (5,0), and (5,0) is nearer.
        const PointF u{(end1.x - end2.x) / len, (end1.y - end2.y) / len};
        const float k = Dist(c, p0);
        const PointF a{p0.x - k * u.x, p0.y - k * u.y}, b{p0.x + k * u.x, p0.y + k * u.y};
        n = Dist(b, c) < Dist(a, c) ? b : a;
    }
    SetWork(v, 1, n);
    v.surface->RestoreCopy();
    DrawMovedDimText(v);
}

void DrawMovedDimText(Vary& v) {
    const int d = v.PickedEntity;
    if (d < 1 || d >= kEntitySlots) return;
    Surface& s = *v.surface;
    SetTextUnderline(v, false);
    const WorldWindow saved = s.GetWorldWindow();
    // A world window without size would divide by zero below, so nothing is drawn then.
    if (!(saved.width > 0) || !(saved.height > 0)) return;
    const double pw = s.PixelWidth(), ph = s.PixelHeight();
    // World to pixel: with window left 0, width 100 and 500 pixels across, a work x of 20 gives
    // pixel 100.
    const double px = (v.WorkX[1] - saved.left) / static_cast<double>(saved.width) * pw;
    const double py = (v.WorkY[1] - saved.top) / static_cast<double>(saved.height) * ph;
    s.SetPixelScale(true);
    FontSpec f = s.Font();
    f.underline = false;
    // The stored text height EntS2 is turned into pixels by the same vertical scale, then
    // multiplied by FontScale.
    f.size = v.ent.EntS2[d] / static_cast<double>(saved.height) * ph * v.FontScale;
    f.name = v.ent.EntFont[d];
    s.SetFont(f);
    const std::string& text = v.ent.EntText[d];
    if (!text.empty())
        DrawRotatedText(v, text, static_cast<float>(px), static_cast<float>(py), v.ent.EntD1[d], kWhite);
    // Work point 1 is written back from the pixel point, so it holds the point as drawn, after
    // float rounding.
    if (pw > 0 && ph > 0) {
        v.WorkX[1] = static_cast<float>(px / pw * saved.width + saved.left);
        v.WorkY[1] = static_cast<float>(py / ph * saved.height + saved.top);
    }
    // The pixel scale and world window are put back before any later drawing in world units.
    s.SetPixelScale(false);
    s.SetWorldWindow(saved);
    s.SetDash(DashStyle::Dot);
}

}  // namespace vantrel
