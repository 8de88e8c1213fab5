#pragma once
// The undo journal.
#include <cstdint>

#include "core/vary.h"

namespace vantrel {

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
class UndoSection {
public:
    explicit UndoSection(Vary& v) : v_(v) {}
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
    // Closes the group now when something was recorded in it.
    void Close();

private:
    Vary& v_;
    bool recorded_ = false;
    std::int64_t reserved_ = 0;
};

// Undo and Redo reverse one group of records by appending its inverse as a new group. The
// menu items (UndoClick, RedoClick) drop the selection and repaint around these steps.

// True when the journal has no room left for Undo or Redo.
bool JournalFull(const Vary& v);
// True while nothing but Undo and Redo has written the journal since the last of them, so
// that what was undone can still be redone.
bool RedoHistoryHolds(const Vary& v);
// Reverses the group before UndoPoint. `redoHolds` is what RedoHistoryHolds said when the
// click began: when it did not hold, what could be redone is forgotten first. False when
// there is nothing to undo or the journal cannot take the group (after its message).
bool UndoLastGroup(Vary& v, bool redoHolds);
// Forgets what could be redone when work has been done since the last Undo.
void EndStaleRedoHistory(Vary& v);
// Reverses the group last undone. False when there is none or the journal cannot take the
// group (after its message).
bool RedoLastGroup(Vary& v);

}  // namespace vantrel
