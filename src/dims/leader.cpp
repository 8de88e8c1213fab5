// Leader: a typed note with an arrow, a shoulder and the text to its right or left.
#include <cmath>

#include "app/engine.h"
#include "app/prompt.h"
#include "core/dimdraw.h"
#include "core/enterdat.h"
#include "dims/common.h"
#include "dims/dims.h"

namespace vantrel {

using dims::SetWork;
using dims::Work;

namespace {

// Hands the tip, shoulder and shoulder end to DrawLeaderTool and draws the figure.
void DrawFigure(Vary& v, PointF tip, PointF shoulder, PointF end) {
    SetWork(v, 18, tip);
    SetWork(v, 19, shoulder);
    SetWork(v, 20, end);
    DrawLeaderTool(v);
}

void MakeLeader(Vary& v) {
    if (!dims::Room(v, 1, 1)) {
        dims::RestartTool(v);
        return;
    }
    v.CurStep = 0;
    const float a = v.ArrowSize;
    const PointF t = Work(v, 1), s = Work(v, 2);
    // The side follows the cursor at the click, as the last preview showed it.
    const bool left = v.CurX < s.x;
    const PointF e{left ? s.x - a : s.x + a, s.y};
    const PointF p{left ? s.x - 1.2f * a : s.x + 1.2f * a, s.y - a / 1.6f};
    if (v.EntityCount >= 1 && v.EntityCount < kEntitySlots) v.ent.EntX4[v.EntityCount] = left ? 1.0f : 0.0f;
    SetWork(v, 3, e);
    SetWork(v, 4, p);
    // The leader takes its text in the current font (which its drawing puts on the drawing
    // area) and style. One that is not kept (its values not finite, or its text more than the
    // drawing can hold) leaves nothing drawn, and the text typed for it stays to be placed.
    AppendLeader(v);
    if (!dims::KeepNewDimension(v)) {
        dims::RestartTool(v);
        return;
    }

    v.surface->SetInk(v.CurColor);
    v.surface->SetDash(DashStyle::Solid);
    v.surface->RestoreCopy();
    DrawFigure(v, t, s, e);
    if (!v.frm.Text1.Text.empty()) dims::DrawToolText(v, v.frm.Text1.Text, p, 0.0, left);
    v.surface->SaveCopy();
    dims::RubberBand(v);
    ShowPrompt(v);
    v.frm.Text1.Set("");
    v.frm.entry.Set("");
    FocusEntryAtEnd(v);
}

}  // namespace

void LeaderClick(Vary& v) {
    switch (v.CurStep) {
        case 1:  // a click in place of the text step: the leader has no text; the arrow tip next
            ShowPrompt(v);
            return;
        case 2:
            SetWork(v, 1, {v.CurX, v.CurY});
            ShowPrompt(v);
            return;
        case 3:
            SetWork(v, 2, {v.CurX, v.CurY});
            ShowPrompt(v);
            return;
        case 4: MakeLeader(v); return;
        default: return;
    }
}

void LeaderPreview(Vary& v) {
    const float a = v.ArrowSize;
    const std::string& text = v.frm.Text1.Text;
    if (v.CurStep == 2) {
        const PointF s{v.CurX, v.CurY};
        SetWork(v, 2, s);
        v.surface->RestoreCopy();
        DrawFigure(v, Work(v, 1), s, {s.x + a, s.y});
        if (text.empty()) return;
        v.TextLineWidth = dims::DrawToolText(v, text, {s.x + 1.2f * a, s.y - a / 1.6f}, 0.0, false);
        return;
    }
    if (v.CurStep == 3) {
        const PointF s = Work(v, 2);
        const bool left = v.CurX < s.x;
        const PointF e{left ? s.x - a : s.x + a, s.y};
        SetWork(v, 3, e);
        v.surface->RestoreCopy();
        DrawFigure(v, Work(v, 1), s, e);
        const float x = left ? s.x - 1.2f * a - static_cast<float>(v.TextLineWidth) : s.x + 1.2f * a;
        dims::DrawToolText(v, text, {x, s.y - a / 1.6f}, 0.0, false);
    }
}

}  // namespace vantrel
