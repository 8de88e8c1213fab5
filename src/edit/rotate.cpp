// Rotate and Radial Copy. Every point is turned by its own direction from the centre plus the
// turn, at its own distance, so points on the axes through the centre stay exact; the copies
// of a Radial Copy come pass by pass, the turn of each pass the sum of the steps before it.
#include "edit/rotate.h"

#include <algorithm>
#include <cmath>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "edit/frame.h"
#include "edit/geometry.h"

namespace vantrel {

namespace {

bool IsRotate(const Vary& v) { return IsCurrent(v, FunctionId::Rotate); }

// The run at step 3: one pass for Rotate, N - 1 passes for the radial copies.
void RunRotate(Vary& v) {
    const bool rotate = IsRotate(v);
    double step = 0;
    std::int64_t passes = 1;
    if (rotate) {
        step = v.WorkAngle5 * kRadPerDeg;
    } else {
        // The number of copies comes from the entry box, checked and brought into 2..64.
        const std::int32_t n = std::clamp<std::int32_t>(v.PickedEntity, 2, 64);
        const bool fullTurn = v.WorkAngle5 == 360.0 || v.WorkAngle5 == -360.0;
        double degrees = 0;
        if (fullTurn) {
            degrees = v.WorkAngle5 / n;
            v.PickedEntity = n;
        } else {
            degrees = v.WorkAngle5 / (n - 1);
            v.PickedEntity = n - 1;
        }
        passes = n - 1;
        step = degrees * kRadPerDeg;
        v.WorkAngle5 = step;
    }

    const SelectionTally t = CountSelection(v);
    const std::int64_t copies = passes * t.drawable;
    if (!RunFits(v, copies, rotate ? copies + t.drawable : copies)) return;

    v.EditActive = 0;
    v.CurStep = 0;
    ShowPrompt(v);
    const PointF centre{v.LastX, v.LastY};
    EditRun run(v);
    double rho = step;
    for (std::int64_t pass = 1; pass <= passes; ++pass) {
        WalkSelection(v, [&](std::int32_t s) {
            if (!IsEditableKind(v.ent.EntType[s])) {
                // Nothing to turn: Rotate leaves it where it is rather than erasing it.
                if (rotate) v.ent.EntState[s] = EntStateCode::On;
                return;
            }
            const std::int32_t n = run.StartCopy(s);
            kinds::Rotate(v.ent, n, centre, rho);
            run.AppendCopy(n, s);
        });
        rho = rho + step;
    }
    if (rotate) run.RetireSelection();
    // Taken back for the bound of the drawing's text, the run leaves nothing (its message
    // told); the edit ends as it does after any run, the selection dropped.
    if (!run.Close() || !rotate) DropSelection(v);
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

PointF SlotPoint(const Vary& v, std::int32_t s, int n) { return kinds::SlotPoint(v.ent, s, n); }

void SetSlotPoint(Vary& v, std::int32_t s, int n, PointF p) { kinds::SetSlotPoint(v.ent, s, n, p); }

PointF TurnPoint(PointF p, PointF c, double rho) { return kinds::RotatePoint(p, c, rho); }

void RotateEditClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        v.frm.entry.Set("");
        SetFocus(v, control::kEntry);
        return;
    }
    if (v.CurStep < 2) return;
    if (v.EditActive != 0) {
        // A click while the angle or the number of copies is awaited: the step stays.
        v.CurStep = static_cast<std::int16_t>(v.CurStep - 1);
        return;
    }
    if (v.CurStep == 3) RunRotate(v);
}

}  // namespace vantrel
