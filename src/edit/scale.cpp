// Scale: every selected entity of kinds 1 to 10 is replaced by its scaled copy in one undo
// group. The run counts as mirrored when the factors have opposite signs: texts then read
// from the other end of their scaled baseline and swap left and right justification.
#include "edit/scale.h"

#include <cmath>
#include <string>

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

void RunScale(Vary& v) {
    const PointF base{v.LastX, v.LastY};
    const kinds::TextWidth width = [&v](const std::string& text, float height, const std::string& font) {
        return TextWidthAsDrawn(v, text, height, font);
    };
    const SelectionTally tally = CountSelection(v);
    if (!RunFits(v, tally.drawable, 2 * tally.drawable)) return;
    v.EditActive = 0;
    v.CurStep = 0;
    ShowPrompt(v);
    EditRun run(v);
    WalkSelection(v, [&](std::int32_t s) {
        if (!IsEditableKind(v.ent.EntType[s])) {
            // Nothing to scale: left where it is rather than erased.
            v.ent.EntState[s] = EntStateCode::On;
            return;
        }
        const std::int32_t n = run.StartCopy(s);
        kinds::Scale(v.ent, n, base, v.EditDX, v.EditDY, width);
        run.AppendCopy(n, s);
    });
    run.RetireSelection();
    // An empty text's copy takes a stand-in: the run is taken back whole when the drawing
    // cannot hold what it made.
    if (!run.Close()) {
        EndTakenBackEdit(v);
        return;
    }
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

PointF ScalePointAbout(PointF p, PointF b, float sx, float sy) { return kinds::ScalePoint(p, b, sx, sy); }

void ScaleEditClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        v.frm.entry.Set("");
        SetFocus(v, control::kEntry);
        return;
    }
    if (v.CurStep < 2) return;
    if (v.EditActive != 0) {
        // A click while a factor is awaited: the step stays.
        v.CurStep = static_cast<std::int16_t>(v.CurStep - 1);
        return;
    }
    if (v.CurStep != 3) return;
    // Only typed factors reach the run, and a factor of 0 is refused when it is typed;
    // should one arrive all the same, the edit ends without a change.
    if (v.EditDX != 0 && v.EditDY != 0 && std::isfinite(v.EditDX) && std::isfinite(v.EditDY)) {
        RunScale(v);
        return;
    }
    DropSelection(v);
    EndEdit(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
