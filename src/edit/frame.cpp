// The frame of the selection edits: the walk, the copies, the journal and the endings.
#include "edit/frame.h"

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/messages.h"
#include "core/kinds.h"
#include "core/undo.h"
#include "edit/texts.h"

namespace vantrel {

// Counts selected slots from slot 1 on; `drawable` leaves out selected kinds that IsEditableKind
// rejects, so a selection of 3 with one such kind gives selected 3 and drawable 2.
SelectionTally CountSelection(const Vary& v) {
    SelectionTally t;
    const auto& e = v.ent;
    for (std::int32_t s = 1; s < v.EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::Sel) continue;
        ++t.selected;
        if (!IsEditableKind(e.EntType[s])) continue;
        ++t.drawable;
    }
    return t;
}

bool SelectionHasHatch(const Vary& v) {
    const auto& e = v.ent;
    for (std::int32_t s = 1; s < v.EntityCount; ++s)
        if (e.EntState[s] == EntStateCode::Sel && edittext::IsHatchTag(e.EntTag[s])) return true;
    return false;
}

void RefuseEdit(Vary& v, const char* message) {
    v.EditActive = 0;
    RefuseAndGoBack(v, message);
}

// Checked before anything is appended: `copies` new slots against the entity reserve, and
// `records` journal entries against the journal limit (skipped when `records` is zero). On either
// failure the edit is refused and false returned.
bool RunFits(Vary& v, std::int64_t copies, std::int64_t records) {
    if (std::int64_t{v.EntityCount} + copies > kEntityReserveLimit) {
        RefuseEdit(v, kMsgTooBig);
        return false;
    }
    if (records > 0 && std::int64_t{v.UndoCount} + records > kJournalLimit) {
        RefuseEdit(v, kMsgOutOfUndo);
        return false;
    }
    return true;
}

void EndTakenBackEdit(Vary& v) {
    v.EditActive = 0;
    GoBackAfterRefusal(v);
}

// Returns true only when a selected slot carries a hatch tag; the edit has then already ended and
// gone back to the return function.
bool RefuseHatch(Vary& v) {
    if (!SelectionHasHatch(v)) return false;
    DropSelection(v);
    v.dialogs->Message(edittext::kCantHatch, MsgButtons::Ok);
    v.CurStep = 0;
    v.EditActive = 0;
    v.CurFunction = v.ReturnFunction;
    RedrawAll(v);
    ShowPrompt(v);
    return true;
}

// Fills the slot at EntityCount without counting it; it joins the drawing only when AppendCopy
// follows, so a second StartCopy before that reuses the same slot.
std::int32_t EditRun::StartCopy(std::int32_t source) {
    const std::int32_t n = v_.EntityCount;
    auto& e = v_.ent;
    kinds::CopyColumns(e, source, n);
    e.EntType[n] = e.EntType[source];
    e.EntState[n] = EntStateCode::On;
    e.EntLayer[n] = e.EntLayer[source];
    e.EntColor[n] = e.EntColor[source];
    e.EntStyle[n] = e.EntStyle[source];
    e.EntGroup[n] = e.EntGroup[source];
    e.EntAssociate[n] = kNoNameText;  // a name left in the slot would make it a definition member
    return n;
}

void EditRun::AppendCopy(std::int32_t n, std::int32_t source) {
    auto& e = v_.ent;
    // A copy whose geometry came out non-finite takes the source's geometry instead.
    if (!kinds::IsFinite(kinds::Read(e, n))) kinds::Write(e, n, kinds::Read(e, source));
    undo_.Added(n);
    v_.EntityCount = n + 1;
}

// Marks the slot Out and journals it, so undo can bring it back.
void EditRun::Retire(std::int32_t slot) {
    v_.ent.EntState[slot] = EntStateCode::Out;
    undo_.Retired(slot);
}

void EditRun::RetireSelection() {
    const auto& st = v_.ent.EntState;
    for (std::int32_t s = 1; s < v_.EntityCount; ++s)
        if (st[s] == EntStateCode::Sel) Retire(s);
}

void EndEdit(Vary& v) {
    v.EditActive = 0;
    v.CurStep = 0;
    RedrawAll(v);
    v.CurFunction = v.ReturnFunction;
    ShowPrompt(v);
}

}  // namespace vantrel
