#pragma once
// The undo journal.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/textroom.h"
#include "core/vary.h"

namespace vantrel {

// Stores one record while the journal has room. At a full journal the record is dropped and
// the change stands; the user is told once (see TellIfJournalFull).
void LogUndo(Vary& v, std::int32_t entity, std::int32_t group, EntStateCode state);

// One command's step in the journal. Every command that adds or retires entities opens a
// section, records each change through it, and lets it close:
//
//     UndoSection undo(v);
//     ... append the new entity at EntityCount ...
//     undo.Added(v.EntityCount);          // kept: records it as on
//     v.ent.EntState[old] = EntStateCode::Out;
//     undo.Retired(old);                  // records it as out
//     // leaving the scope (or undo.Close()) closes the group
//
// The group closes (NextUndoGroup advances and UndoPoint follows it) only when the section
// recorded something: a command that was refused or changed nothing leaves Undo and Redo as
// they were, and what could be redone stays redoable. A change still counts when the journal
// is full and LogUndo drops its record, so a changed drawing always ends the redo history.
// Close() may be called early (before code that reads NextUndoGroup or UndoPoint); the
// destructor then closes nothing more unless something is recorded after it, which starts
// the next group. Sections do not nest: open one per command step, never one inside another,
// and write no journal record around it by hand.
//
// The section also keeps the drawing's text within its bound, for every command alike: when
// it closes after adding entities, it measures what the step made (the stored size of the
// slots it added, less that of those it retired) and, when the drawing would then hold more
// text than the bound, takes the step back whole (see Close) and says so. A command that adds
// text therefore counts nothing itself; it asks Close whether its step was kept.
class UndoSection {
public:
    explicit UndoSection(Vary& v);
    ~UndoSection() { Close(); }
    UndoSection(const UndoSection&) = delete;
    UndoSection& operator=(const UndoSection&) = delete;

    // Records the entity in `slot` as newly on (added or brought back).
    void Added(std::int32_t slot) { Record(slot, EntStateCode::On); }
    // Records the entity in `slot` as retired (out of the drawing).
    void Retired(std::int32_t slot) { Record(slot, EntStateCode::Out); }
    // Records `slot` with the state given (the state the entity now has).
    void Record(std::int32_t slot, EntStateCode state);
    // Asks for room for `records` records up to the journal's last record, as Undo, Redo and
    // Delete do: false when the journal cannot take them all. The next `records` records of
    // the section are then written even past the limit LogUndo keeps.
    bool Reserve(std::int64_t records);
    // Whether anything has been recorded in the group still open.
    bool Recorded() const { return recorded_; }
    // Closes the group now when something was recorded in it, and returns true. When the
    // step leaves the drawing holding more text than its bound, the step is taken back whole
    // instead: every entity it added is out again and every one it retired or changed the
    // state of has the state it had when the step began (a selected one selected again),
    // EntityCount is where it was then, its journal records are dropped (with the journal's
    // room, and the word that the journal is full when the step filled it), Undo and Redo are
    // as they were, and TextFullMessage is shown (OK); Close then returns false. A step that
    // ran past the journal's end says that the journal is full only once it is kept.
    //
    // What the step made is measured from its slots: the stored size of the slots it brought
    // into the drawing less that of the slots it took out, each slot counted once. A step that
    // makes no more than it gives back is always kept, carried measure or not; otherwise the drawing's whole text is
    // counted. A text changed in place, in a slot that stays in the drawing, is not seen here:
    // the command that changes it checks the drawing's text itself.
    bool Close();
    // Whether the step was taken back for the text bound.
    bool TakenBack() const { return takenBack_; }
    // The command words the refusal itself (a step of many, whose message says what the
    // others made): Close takes the step back without a message.
    void TellTextFullMyself() { quiet_ = true; }
    // A command that makes many steps in a row (Copy with a typed count) carries the measure
    // from step to step rather than have each step walk the whole table: it gives the text the
    // drawing held when the section opened (HeldText before the first step, Held() of the step
    // before), and Close then takes what this step made, added to it, as the drawing's text.
    void Holding(StoredBytes held) {
        held_ = held;
        heldKnown_ = true;
    }
    // After Close, for a section given Holding: the text the drawing now holds (what it held
    // and what the step made, less what it gave back; what it held when taken back).
    StoredBytes Held() const { return held_; }

private:
    // Notes where the group that begins now starts: the entity count, the journal, the states
    // of the slots.
    void Begin();
    bool TextWithinBound();
    void TakeBack();

    Vary& v_;
    bool recorded_ = false;
    bool added_ = false;
    bool takenBack_ = false;
    bool quiet_ = false;
    bool heldKnown_ = false;
    // What the drawing holds, carried (see Holding); the measure of the step brings it up to
    // date.
    mutable StoredBytes held_;
    std::int64_t reserved_ = 0;
    std::int32_t entityCountAtOpen_ = 0;
    std::int32_t undoCountAtOpen_ = 0;
    bool fullToldAtOpen_ = false;
    // The state of slots 0 .. entityCountAtOpen_ - 1 when the group began.
    std::vector<EntStateCode> statesAtOpen_;
    // What the step recorded, in order: the slot and whether it came on.
    std::vector<std::pair<std::int32_t, bool>> changes_;
};

// Undo and Redo reverse one group of records by appending its inverse as a new group. They
// walk the user's steps as every editor does: Undo reverses the most recent step not yet
// undone, Redo re-applies the step undone last, and new work ends what could be redone. The
// menu items (UndoClick, RedoClick) drop the selection and repaint around these steps.

// True when the journal has no room left for Undo or Redo.
bool JournalFull(const Vary& v);
// Tells the user once, when the journal is full, that further changes cannot be undone
// until the journal is emptied (Close, the opens). The step that fills the journal calls it
// as it ends, so the message comes before the first change that cannot be recorded; LogUndo
// calls it too, for a single command that runs past the end.
void TellIfJournalFull(Vary& v);
// Brings the steps that Undo and Redo walk up to date with the journal: the groups commands
// have written since the last Undo or Redo become steps to undo, and what could be redone is
// forgotten when there are any. Call once at the start of each Undo and Redo click.
void CatchUpUndoHistory(Vary& v);
// Undoes the most recent step not yet undone. False when there is none or the journal cannot
// take the reversal (after its message; the step stays to be undone).
bool UndoLastStep(Vary& v);
// Re-applies the step undone last. False when there is none or the journal cannot take the
// reversal (after its message; the step stays to be redone).
bool RedoLastStep(Vary& v);
// Forgets every step, for a journal that has just been emptied (Close, the opens): nothing of
// the drawing that was replaced can be undone or redone.
void ForgetUndoHistory(Vary& v);

}  // namespace vantrel
