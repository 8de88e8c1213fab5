// The Edits popup: every edit of the selection starts here. Delete and Deselect act at once.
#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/messages.h"
#include "edit/edits.h"
#include "edit/frame.h"
#include "edit/texts.h"
#include "core/undo.h"

namespace vantrel {

namespace {

void FocusPic(Vary& v) { SetFocus(v, control::kPic1); }

void DropAndRepaint(Vary& v) {
    DropSelection(v);
    RedrawAll(v);
    FocusPic(v);
}

// The selection and room tests shared by the items, on the counters of the last repaint.
// False, after the refusal, when the edit may not start.
bool SelectionAndSlotsPass(Vary& v) {
    if (v.SelectedCount == 0) {
        v.dialogs->Message(kMsgNothingSelected, MsgButtons::OkCancel);
        FocusPic(v);
        return false;
    }
    if (v.FreeEntitySlots < 0) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        DropAndRepaint(v);
        return false;
    }
    return true;
}

void CommonStart(Vary& v, FunctionId function) {
    if (!SelectionAndSlotsPass(v)) return;
    bool asked = false;
    if (v.UndoRoom < 0) {
        asked = true;
        if (v.dialogs->Message(edittext::kCannotUndo, MsgButtons::OkCancel) != MsgResult::Ok) {
            DropAndRepaint(v);
            return;
        }
    }
    v.CurStep = 0;
    v.EditActive = 1;
    SetCurrent(v, function);
    if (function == FunctionId::Stretch) {
        v.CurX = v.LastX + 200;
        v.CurY = v.LastY + 200;
    }
    ShowPrompt(v);
    if (function == FunctionId::Trim && !asked) FocusPic(v);
}

}  // namespace

void EditsConcentricCopyClick(Vary& v) {
    if (!SelectionAndSlotsPass(v)) return;
    bool any = false;
    for (std::int32_t s = 1; s < v.EntityCount && !any; ++s) {
        const int kind = v.ent.EntType[s];
        any = v.ent.EntState[s] == EntStateCode::Sel && kind >= kCircle && kind <= kEllipse;
    }
    if (!any) {
        v.dialogs->Message(edittext::kNoValidObject, MsgButtons::OkCancel);
        DropAndRepaint(v);
        return;
    }
    v.CurStep = 1;
    v.EditActive = 1;
    SetCurrent(v, FunctionId::ConcentricCopy);
    ShowPrompt(v);
}

void EditsFilletClick(Vary& v) {
    if (v.SelectedCount == 0) {
        v.dialogs->Message(edittext::kNotEnoughObjects, MsgButtons::OkCancel);
        return;
    }
    v.CurStep = 1;
    v.EditActive = 1;
    SetCurrent(v, FunctionId::Fillet);
    ShowPrompt(v);
}

// Delete: one "out" record per selected slot, in one group, the journal's room asked first.
// Once the journal is full Delete is refused, as the full journal's message says: the few
// records left past the full mark would keep a Delete that Undo can no longer reverse.
void EditsDeleteClick(Vary& v) {
    v.CurStep = 0;
    v.EditActive = 0;
    const std::int64_t n = CountSelection(v).selected;
    if (n == 0) {
        v.dialogs->Message(kMsgNothingSelected, MsgButtons::OkCancel);
        FocusPic(v);
        return;
    }
    UndoSection undo(v);
    if (JournalFull(v) || !undo.Reserve(n)) {
        v.dialogs->Message(kMsgOutOfUndo, MsgButtons::OkCancel);
        DropAndRepaint(v);
        return;
    }
    auto& st = v.ent.EntState;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (st[s] != EntStateCode::Sel) continue;
        undo.Retired(s);
        st[s] = EntStateCode::Out;
    }
    undo.Close();
    RedrawAll(v);
    FocusPic(v);
}

void EditsDeselectClick(Vary& v) {
    if (v.SelectedCount == 0) return;
    DropAndRepaint(v);
}

void EditsIntersectionTrimClick(Vary& v) {
    if (v.EntityCount < 5) return;
    v.CurStep = 0;
    DropSelection(v);
    RedrawAll(v);
    SetCurrent(v, FunctionId::Intersection);
    v.ReturnFunction = FunctionId::Intersection;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    FocusPic(v);
}

void EditsBreakClick(Vary& v) { CommonStart(v, FunctionId::Break); }
void EditsTrimClick(Vary& v) { CommonStart(v, FunctionId::Trim); }
void EditsStretchClick(Vary& v) { CommonStart(v, FunctionId::Stretch); }
void EditsCopyClick(Vary& v) { CommonStart(v, FunctionId::Copy); }
void EditsRadialCopyClick(Vary& v) { CommonStart(v, FunctionId::RadialCopy); }
void Edits3ptRadialCopyClick(Vary& v) { CommonStart(v, FunctionId::ThreePointRadialCopy); }
void EditsRotateClick(Vary& v) { CommonStart(v, FunctionId::Rotate); }
void Edits3ptRotateClick(Vary& v) { CommonStart(v, FunctionId::ThreePointRotate); }
void EditsMoveClick(Vary& v) { CommonStart(v, FunctionId::Move); }
void EditsMirrorCopyClick(Vary& v) { CommonStart(v, FunctionId::MirrorCopy); }
void EditsScaleClick(Vary& v) { CommonStart(v, FunctionId::Scale); }

}  // namespace vantrel
