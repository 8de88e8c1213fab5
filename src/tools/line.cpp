// Line and Measure Distance: a chain of straight segments, each click ending one and
// starting the next.
#include <cmath>

#include "app/format.h"
#include "app/commands.h"
#include "app/prompt.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

void LineToolClick(Vary& v) {
    if (v.CurStep != 2) {
        ShowPrompt(v);
        SetWorkPoint(v, 1, LastPoint(v));
        SetWorkPoint(v, 2, LastPoint(v));
        return;
    }
    bool measuring = IsCurrent(v, FunctionId::MeasureDistance);
    if (!measuring && !RoomForEntities(v, 1)) return;

    EntityPen(v, v.CurColor, v.CurLineStyle);
    SetWorkPoint(v, 2, CurPoint(v));
    if (!measuring) {
        // DrawLine may cut the line to its visible span, so it gets copies of the ends.
        SetWorkPoint(v, 3, WorkPoint(v, 1));
        SetWorkPoint(v, 4, WorkPoint(v, 2));
        v.surface->RestoreCopy();
        DrawLine(v, v.WorkX[3], v.WorkY[3], v.WorkX[4], v.WorkY[4]);
        v.surface->SaveCopy();
        AppendLine(v, v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2], v.WorkingLayer, v.CurColor,
                   v.CurLineStyle);
        KeepNewEntity(v);
    } else {
        float dx = v.WorkX[2] - v.WorkX[1];
        float dy = v.WorkY[1] - v.WorkY[2];
        v.WorkDistance = std::sqrt(double(dx) * dx + double(dy) * dy);
        FormatDistance(v);
        v.frm.Text1.Set("");
    }
    // Chain: the end just given starts the next segment.
    SetWorkPoint(v, 1, WorkPoint(v, 2));
    v.LastX = v.CurX;
    v.LastY = v.CurY;
    v.CurStep = 1;
    RubberBandPen(v);
}

void LineToolPreview(Vary& v) {
    if (v.CurStep < 1) return;
    SetWorkPoint(v, 2, CurPoint(v));
    v.surface->RestoreCopy();
    v.surface->Line(v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2]);
}

}  // namespace vantrel
