// Copy and Move: the selection displaced by the offset from a reference point to a new point.
// Copy keeps its originals selected and makes a further row at every later click; Move
// replaces them in one undo group.
#include <limits>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/messages.h"
#include "core/textroom.h"
#include "edit/edits.h"
#include "edit/frame.h"
#include "core/kinds.h"
#include "edit/kinds.h"
#include "edit/texts.h"

namespace vantrel {

namespace {

bool IsMove(const Vary& v) { return IsCurrent(v, FunctionId::Move); }

// What the rows of a typed count carry from row to row: the text the drawing holds, measured
// once before the first row and then from what each row made (so that a row does not walk the
// whole table again), the rows made so far, and whether a row was taken back for the bound.
struct Rows {
    StoredBytes held;
    std::int64_t made = 0;
    bool full = false;
};

// One row of copies at (EditDX, EditDY); Move then retires the originals and ends. With
// `repaint` false a row of Copy leaves the repaint to its caller; `rows` is given for a row of
// a typed count.
void CopyPass(Vary& v, bool move, bool repaint = true, Rows* rows = nullptr) {
    const SelectionTally t = CountSelection(v);
    if (!RunFits(v, t.drawable, move ? 2 * t.drawable : t.drawable)) return;
    EditRun run(v);
    if (rows) {
        run.Section().Holding(rows->held);
        // Once a row of the count is made, Copy says itself what the count made.
        if (rows->made > 0) run.Section().TellTextFullMyself();
    }
    const float dx = v.EditDX, dy = v.EditDY;
    WalkSelection(v, [&](std::int32_t s) {
        if (!IsEditableKind(v.ent.EntType[s])) {
            // Nothing to copy: Move leaves it where it is rather than erasing it.
            if (move) v.ent.EntState[s] = EntStateCode::On;
            return;
        }
        const std::int32_t n = run.StartCopy(s);
        kinds::Move(v.ent, n, dx, dy);
        run.AppendCopy(n, s);
    });
    if (!move) {
        if (!run.Close()) {
            if (rows) rows->full = true;
            EndTakenBackEdit(v);
            return;
        }
        if (rows) rows->held = run.Section().Held();
        if (repaint) RedrawAll(v);
        return;
    }
    v.CurStep = 0;
    run.RetireSelection();
    if (!run.Close()) {
        EndTakenBackEdit(v);
        return;
    }
    v.EditActive = 0;
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
}

// A further row of Copy, one offset further on.
void FurtherRow(Vary& v, bool repaint, Rows* rows = nullptr) {
    if (v.FreeEntitySlots < 0) {
        RefuseEdit(v, kMsgTooBig);
        return;
    }
    v.EditDX += v.EditStepX;
    v.EditDY += v.EditStepY;
    CopyPass(v, false, repaint, rows);
}

}  // namespace

void CopyMoveEditClick(Vary& v) {
    if (v.CurStep <= 0) return;
    if (v.CurStep == 1) {
        if (IsMove(v)) {
            // The selection leaves the stored picture and is shown dotted in place until the
            // mouse moves.
            v.CurX = v.LastX;
            v.CurY = v.LastY;
            v.CursorAngle = kSelectionMarker;
            RedrawAll(v);
            v.CursorAngle = kSelectionMarker;
            StretchEditPreview(v);
            v.CursorAngle = 0;
        }
        ShowPrompt(v);
        return;
    }
    if (v.CurStep == 2) {
        v.EditDX = v.CurX - v.LastX;
        v.EditDY = v.CurY - v.LastY;
        v.EditStepX = v.EditDX;
        v.EditStepY = v.EditDY;
        ShowPrompt(v);
        CopyPass(v, IsMove(v));
        return;
    }
    if (IsMove(v)) return;
    FurtherRow(v, true);
}

// The rows of a typed count, each its own step as a click makes it; the drawing is painted
// once, after the last row made, rather than after every row. A row that would pass the
// bound of the drawing's text is taken back whole; the rows before it stay, and the message
// says how many of those asked for were made.
void CopyFurtherRows(Vary& v, std::int64_t rows) {
    Rows made;
    made.held = HeldText(v);
    for (std::int64_t i = 0; i < rows; ++i) {
        if (!IsCurrent(v, FunctionId::Copy)) break;  // a refused step ended Copy
        const std::int32_t before = v.EntityCount;
        if (v.CurStep < std::numeric_limits<std::int16_t>::max()) ++v.CurStep;
        if (v.CurStep > 2) {
            FurtherRow(v, false, &made);
        } else {
            CopyMoveEditClick(v);
            made.held = HeldText(v);
        }
        if (v.EntityCount == before) break;  // a row of nothing: no further row makes more
        ++made.made;
    }
    if (made.full && made.made > 0) {
        v.dialogs->Message(edittext::RowsMadeAtTheBound(static_cast<std::size_t>(made.made),
                                                        static_cast<std::size_t>(rows)),
                           MsgButtons::Ok);
    } else if (made.made > 0) {
        RedrawAll(v);
    }
}

void CopyMoveEditPreview(Vary& v) {
    if (v.CurStep != 1 && v.CursorAngle != kSelectionMarker) return;
    v.EditDX = v.CurX - v.LastX;
    v.EditDY = v.CurY - v.LastY;
    v.surface->RestoreCopy();
    v.surface->Line(v.LastX, v.LastY, v.CurX, v.CurY);
    const float dx = v.EditDX, dy = v.EditDY;
    const auto& e = v.ent;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::Sel || !IsEditableKind(e.EntType[s])) continue;
        DrawEntityShifted(v, s, dx, dy);
    }
}

}  // namespace vantrel
