// Per-kind points and preview drawing of the edits.
#include "edit/kinds.h"

#include "core/dimdraw.h"
#include "core/drawmod.h"
#include "core/kinds.h"
#include "core/redraw.h"

namespace vantrel {

void DrawEntityShifted(Vary& v, std::int32_t s, float dx, float dy) {
    const auto& e = v.ent;
    // Reads stored point i of the slot and shifts it by (dx, dy). The circle's and arc's radius
    // and angles are not shifted.
    auto p = [&](int i) -> DimPoint {
        const PointF q = kinds::SlotPoint(e, s, i);
        return {q.x + dx, q.y + dy};
    };
    switch (e.EntType[s]) {
        case kLine: {
            const DimPoint a = p(1), b = p(2);
            DrawLine(v, a.x, a.y, b.x, b.y);
            break;
        }
        case kCircle: {
            const DimPoint c = p(1);
            DrawCircle(v, c.x, c.y, e.EntS3[s]);
            break;
        }
        case kArc: {
            const DimPoint c = p(1), a = p(2);
            DrawArc(v, c.x, c.y, a.x, a.y, e.EntS3[s], e.EntD1[s], e.EntD2[s]);
            break;
        }
        // DrawEllipse reads the work values, so this case overwrites WorkX/WorkY 2 and 3 and
        // WorkX6. Stored point 2 is the centre and point 1 is the axis point.
        case kEllipse: {
            const DimPoint c = p(2), a = p(1);
            v.WorkX[3] = c.x;
            v.WorkY[3] = c.y;
            v.WorkX[2] = a.x;
            v.WorkY[2] = a.y;
            v.WorkX[6] = e.EntX3[s];
            DrawEllipse(v);
            break;
        }
        case kPoint: {
            const DimPoint a = p(1);
            v.WorkX[1] = a.x;
            v.WorkY[1] = a.y;
            DrawPoint(v);
            break;
        }
        case kText: {
            const DimPoint a = p(1);
            SetTextUnderline(v, e.EntX3[s] == 1);
            RedrawEntityText(v, s, a.x, a.y, e.EntX2[s], e.EntD1[s], false);
            break;
        }
        case kOrthoDim: DrawStoredOrthoDim(v, s, p(1), p(2), p(3), p(4), p(5), true); break;
        case kRadialDim: DrawStoredRadialDim(v, s, p(1), p(2), p(3), p(5), true); break;
        case kLeader: DrawStoredLeader(v, s, p(1), p(2), p(3), p(5), true); break;
        // The angular dimension is passed the offset itself rather than shifted points. Kinds not
        // listed here draw nothing.
        case kAngularDim: DrawStoredAngularDim(v, s, dx, dy, true); break;
        default: break;
    }
}

}  // namespace vantrel
