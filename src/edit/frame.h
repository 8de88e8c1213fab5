#pragma once
// The frame every edit of the selection runs in. An edit never changes an entity in place:
// it appends changed copies ("on") at EntityCount and, when it replaces its originals, gives
// them the state "out", all in one undo group, so that one Undo gives the drawing back.
//
// A run, at the edit's last step, in this order:
//
//   const SelectionTally t = CountSelection(v);           // what the walk will meet
//   if (!RunFits(v, t.drawable, 2 * t.drawable)) return;  // room for copies and records
//   EditRun run(v);                                       // the run's undo group
//   WalkSelection(v, [&](std::int32_t s) {                // "sel" slots in slot order
//       if (!IsEditableKind(v.ent.EntType[s])) {          // nothing to copy: left in place
//           v.ent.EntState[s] = EntStateCode::On;
//           return;
//       }
//       const std::int32_t n = run.StartCopy(s);          // every column of s, "on"
//       ... change the geometry of slot n ...
//       run.AppendCopy(n, s);                             // log "on", EntityCount += 1
//   });
//   run.RetireSelection();                                // replacing edits only
//   if (!run.Close()) return EndTakenBackEdit(v);         // past the bound of the text
//   EndEdit(v);                                           // or the edit's own ending
//
// RunFits refuses the whole run (message, selection dropped, back to the previous function)
// when the table or the journal cannot take all of it, so a group is never half written. The
// text the copies hold is not counted beforehand: Close measures what the run made and, when
// the drawing would hold more text than its bound, takes the run back whole and says so (see
// core/undo.h); the edit then ends as a refused one, with nothing of it left.
// Each edit's own file holds only its steps and the geometry of its copies; the geometry every
// edit shares (directions, points at an angle, middle angles, feet of perpendiculars, the
// arc through three points, text widths and angles) is in edit/geometry.h, and the points
// each kind stores in edit/kinds.h.
#include <cstddef>
#include <cstdint>

#include "core/selection.h"
#include "core/undo.h"
#include "core/vary.h"
#include "platform/dialogs.h"

namespace vantrel {

// CursorAngle holding this marker makes the repaint leave the selection out of the picture,
// while an edit drags it (no cursor direction reaches it).
inline constexpr double kSelectionMarker = 25.0;

// ---- The selection ----

// The kinds an edit copies: line (1) to angular dimension (10).
inline bool IsEditableKind(int kind) { return kind >= 1 && kind <= 10; }

// Counted now (not the repaint's counters): the "sel" slots, and those of kinds 1 to 10.
struct SelectionTally {
    std::int64_t selected = 0;
    std::int64_t drawable = 0;
};
SelectionTally CountSelection(const Vary& v);


// True when a selected entity belongs to a hatch ("Beginhatch", "Hatch", "Endhatch").
bool SelectionHasHatch(const Vary& v);

// The walk: calls visit(slot) for every slot in state "sel", from 1 while slot < EntityCount,
// EntityCount read afresh at every pass. The copies appended meanwhile are "on" and are
// passed over, so a run never meets its own copies.
template <class Visit>
void WalkSelection(Vary& v, Visit&& visit) {
    for (std::int32_t s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel) visit(s);
}

// ---- Room ----

// True when `copies` new slots fit within the usable slots and the journal can take
// `records` records whole. Otherwise refuses the edit ("Operation is too big for memory!" or
// "You are out of Undo/Redo memory!", see RefuseEdit) and returns false. Test before anything
// is appended; the counts are wide, so no selection size overflows them.
bool RunFits(Vary& v, std::int64_t copies, std::int64_t records);

// Ends the edit without a change: the message (OK and Cancel, both alike), the selection
// dropped, CurFunction := ReturnFunction, CurStep 0, EditActive 0, the entry box cleared,
// repaint, prompt, focus on the drawing area.
void RefuseEdit(Vary& v, const char* message);

// The ending of an edit whose run was taken back because the drawing could not hold its text
// (the message already shown): the same as RefuseEdit's, without a message of its own.
void EndTakenBackEdit(Vary& v);

// The hatch refusal of Stretch, Break, Trim and Fillet, tested at every call: when the
// selection holds a hatch member, drops it, shows "Can't do that to a hatch!", ends the edit
// and returns true.
bool RefuseHatch(Vary& v);

// ---- Copies and the journal ----

// One run of an edit: the copies it appends and the originals it retires, all in one undo
// section. Close() (or the end of the run's scope) ends the group (NextUndoGroup += 1,
// UndoPoint := NextUndoGroup) only when the run recorded something, so a run that changed
// nothing leaves Undo and Redo as they were.
class EditRun {
public:
    explicit EditRun(Vary& v) : v_(v), undo_(v) {}
    EditRun(const EditRun&) = delete;
    EditRun& operator=(const EditRun&) = delete;

    // Writes the copy of `source` at slot EntityCount: every column its kind uses (see
    // kinds::CopyColumns), its kind, layer, colour, style and group, state "on"; not a
    // definition member. Returns the new slot. The caller changes the copy's geometry, then
    // calls AppendCopy.
    std::int32_t StartCopy(std::int32_t source);

    // Finishes the copy in slot n: a copy whose geometry came out infinite or NaN keeps the
    // source's geometry instead, so no edit stores one; then logs n "on" in the run's group
    // and raises EntityCount.
    void AppendCopy(std::int32_t n, std::int32_t source);

    // One original retired: the slot becomes "out" and is logged (an edit that retires each
    // original right after the copy that replaces it).
    void Retire(std::int32_t slot);

    // The second walk of a replacing edit: every slot still "sel" becomes "out", logged.
    void RetireSelection();

    // Closes the run's group; false when the run was taken back whole for the bound of the
    // drawing's text (see UndoSection::Close).
    bool Close() { return undo_.Close(); }
    // The section of the run, for an edit that words the take-back itself or carries the
    // measure of the drawing's text from run to run (Copy's rows).
    UndoSection& Section() { return undo_; }

private:
    Vary& v_;
    UndoSection undo_;
};

// ---- Endings ----

// The usual ending of a replacing edit after its group is closed: EditActive 0, CurStep 0,
// repaint, CurFunction := ReturnFunction, prompt.
void EndEdit(Vary& v);

}  // namespace vantrel
