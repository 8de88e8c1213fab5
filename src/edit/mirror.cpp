// Mirror Copy: every selected entity of kinds 1 to 10 gets a copy reflected across the mirror
// line; the originals stay. Arcs and angular dimensions keep running counter-clockwise by
// exchanging their ends; texts read along the image of their baseline from the image of its
// end, with left and right justification exchanged.
#include "edit/mirror.h"

#include <cmath>
#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "edit/frame.h"
#include "edit/geometry.h"

namespace vantrel {

namespace {

void RunMirror(Vary& v) {
    const PointF s{v.LastX, v.LastY}, e{v.CurX, v.CurY};
    const kinds::TextWidth width = [&v](const std::string& text, float height, const std::string& font) {
        return TextWidthAsDrawn(v, text, height, font);
    };
    const SelectionTally t = CountSelection(v);
    if (!RunFits(v, t.drawable, t.drawable)) return;
    v.EditActive = 0;
    v.CurStep = 0;
    ShowPrompt(v);
    EditRun run(v);
    // A mirror line of no length reflects nothing: the edit ends without copies.
    if (MirrorImage(s, s, e)) {
        WalkSelection(v, [&](std::int32_t slot) {
            if (!IsEditableKind(v.ent.EntType[slot])) return;
            const std::int32_t n = run.StartCopy(slot);
            kinds::Mirror(v.ent, n, s, e, width);
            run.AppendCopy(n, slot);
        });
    }
    // Taken back for the bound of the drawing's text, the run leaves nothing (its message
    // told); the edit ends as it does after any run.
    run.Close();
    DropSelection(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
    RedrawAll(v);
}

}  // namespace

std::optional<PointF> MirrorImage(PointF p, PointF s, PointF e) {
    if (!(PointDistance(s, e) > 0)) return std::nullopt;
    return kinds::MirrorPoint(p, s, e);
}

void MirrorCopyEditClick(Vary& v) {
    if (v.CurStep == 1) {
        ShowPrompt(v);
        return;
    }
    if (v.CurStep == 2) RunMirror(v);
}

void MirrorCopyEditPreview(Vary& v) {
    if (v.CurStep != 1) return;
    v.surface->RestoreCopy();
    v.surface->Line(v.LastX, v.LastY, v.CurX, v.CurY);
}

}  // namespace vantrel
