// Radial Dimension: the radius or diameter of a circle or arc, with a shoulder and its text.
#include <cmath>

#include "app/engine.h"
#include "app/format.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "core/dimdraw.h"
#include "core/enterdat.h"
#include "core/redraw.h"
#include "dims/common.h"
#include "dims/dims.h"
#include "pick/pick.h"

namespace vantrel {

using dims::SetWork;
using dims::Work;

namespace {

// Where the value text of a shoulder S starts: 1.2 arrow sizes right and A / 1.6 up.
PointF TextPoint(PointF s, float a) { return {s.x + 1.2f * a, s.y - a / 1.6f}; }

void PickCircle(Vary& v) {
    ShowPrompt(v);
    PickObject(v);
    const int picked = v.PickedEntity;
    const bool round = picked >= 1 && picked < v.EntityCount &&
                       (v.ent.EntType[picked] == kCircle || v.ent.EntType[picked] == kArc);
    if (!round) {
        v.CurStep = 0;
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    v.WorkDistance = v.ent.EntS3[picked];
    FormatDistance(v);
    SetWork(v, 1, {v.ent.EntX1[picked], v.ent.EntY1[picked]});
    v.WorkRadius = v.ent.EntS3[picked];
}

void MakeDimension(Vary& v) {
    if (!dims::Room(v, 1, 1)) {
        v.WorkRadius = 0;
        dims::RestartTool(v);
        return;
    }
    const float a = v.ArrowSize, r = v.WorkRadius;
    const PointF c = Work(v, 1), s{v.CurX, v.CurY};
    SetWork(v, 2, s);
    // A shoulder on the centre has no direction: the tip is then put to the right.
    PointF u{1, 0};
    const float len = dims::Dist(c, s);
    if (len > 0 && std::isfinite(len)) u = {(s.x - c.x) / len, (s.y - c.y) / len};
    SetWork(v, 3, {c.x + r * u.x, c.y + r * u.y});
    SetWork(v, 4, TextPoint(s, a));
    SetWork(v, 5, {s.x + a, s.y});
    AppendRadialDim(v);

    const int style = v.CurLineStyle < 0 || v.CurLineStyle > 4 ? 0 : v.CurLineStyle;
    v.surface->SetDash(static_cast<DashStyle>(style));
    v.surface->SetInk(v.CurColor);
    SetTextUnderline(v, false);
    v.CurStep = 1;
    RadialDimPreview(v);
    // A dimension not kept leaves nothing drawn.
    if (dims::KeepNewDimension(v)) v.surface->SaveCopy();
    else v.surface->RestoreCopy();
    v.WorkRadius = 0;
    v.CurStep = 0;
    ShowPrompt(v);
    dims::RubberBand(v);
}

}  // namespace

void RadialDimClick(Vary& v) {
    if (v.CurStep == 2) MakeDimension(v);
    else PickCircle(v);
}

void RadialDimPreview(Vary& v) {
    if (v.CurStep != 1) {
        SetWork(v, 2, {0, 0});
        return;
    }
    const PointF s{v.CurX, v.CurY};
    SetWork(v, 2, s);
    v.surface->RestoreCopy();
    DrawRadialDimTool(v);
    dims::DrawToolText(v, v.frm.Text1.Text, TextPoint(s, v.ArrowSize), 0.0, false);
}

}  // namespace vantrel
