// Ellipse from its first axis and the length of the second half axis, and Point.
#include "app/prompt.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

void RestoreEllipseOrtho(Vary& v) {
    if (!v.EllipseOrthoForced) return;
    v.OrthoAngle = v.SavedOrthoAngle;
    v.frm.Command8.Caption = v.SavedOrthoCaption;
    v.EllipseOrthoForced = false;
}

void EllipseToolClick(Vary& v) {
    switch (v.CurStep) {
        case 1:
            // A new ellipse: an axis forced by an ellipse left unfinished is given up.
            RestoreEllipseOrtho(v);
            ShowPrompt(v);
            SetWorkPoint(v, 1, LastPoint(v));
            break;
        case 2: {
            PointF a1 = WorkPoint(v, 1), a2 = CurPoint(v);
            auto axis = AngleAboutCentre(a1, a2);
            // A first axis of length 0 has no direction: the point is refused.
            if (!axis) {
                v.CurStep = 1;
                return;
            }
            ShowPrompt(v);
            SetWorkPoint(v, 2, a2);
            PointF c{a1.x + (a2.x - a1.x) / 2, a1.y + (a2.y - a1.y) / 2};
            SetWorkPoint(v, 3, c);
            v.LastX = c.x;
            v.LastY = c.y;
            // The third pick runs along the axis or across it.
            v.OrthoAngle = *axis;
            v.SavedOrthoCaption = v.frm.Command8.Caption;
            v.frm.Command8.Caption = tooltext::kOrthoOn;
            v.EllipseOrthoForced = true;
            break;
        }
        case 3: {
            if (!RoomForEntities(v, 1)) {
                RestoreEllipseOrtho(v);
                return;
            }
            SetWorkPoint(v, 4, CurPoint(v));
            PointF c = WorkPoint(v, 3);
            double half = Distance(WorkPoint(v, 2), c);
            v.WorkX[6] = half > 0 ? float(Distance(CurPoint(v), c) / half) : 0.0f;
            EntityPen(v, v.CurColor, v.CurLineStyle);
            AppendEllipse(v);  // before drawing: DrawEllipse overwrites work points 1 and 2
            v.surface->RestoreCopy();
            DrawEllipse(v);
            v.surface->SaveCopy();
            KeepNewEntity(v);
            v.WorkRadius = 0;
            v.CurStep = 0;
            ShowPrompt(v);
            RestoreEllipseOrtho(v);
            RubberBandPen(v);
            break;
        }
        default:
            break;
    }
}

void EllipseToolPreview(Vary& v) {
    if (v.CurStep == 1) {
        SetWorkPoint(v, 2, CurPoint(v));
        v.surface->RestoreCopy();
        v.surface->Line(v.WorkX[1], v.WorkY[1], v.CurX, v.CurY);
    } else if (v.CurStep == 2) {
        SetWorkPoint(v, 4, CurPoint(v));
        PointF c = WorkPoint(v, 3);
        PointF mirror{c.x - (v.CurX - c.x), c.y - (v.CurY - c.y)};
        v.surface->RestoreCopy();
        v.surface->Line(v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2]);
        v.surface->Line(c.x, c.y, v.CurX, v.CurY);
        v.surface->Line(c.x, c.y, mirror.x, mirror.y);
    }
}

void PointToolClick(Vary& v) {
    if (!RoomForEntities(v, 1)) return;
    // The click just given: should the step have been raised without a point, the click
    // arrives in CurX/CurY instead of LastX/LastY.
    SetWorkPoint(v, 1, v.CurStep > 1 ? CurPoint(v) : LastPoint(v));
    EntityPen(v, v.CurColor, 2);
    v.surface->RestoreCopy();
    DrawPoint(v);
    v.surface->SaveCopy();
    AppendPoint(v);
    KeepNewEntity(v);
    v.CurStep = 0;
    RubberBandPen(v);
}

}  // namespace vantrel
