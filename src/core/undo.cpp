// The undo journal: LogUndo, the undo sections, and the reversal of one group of records by
// appending its inverse as a new group, which Undo and Redo make.
#include "core/undo.h"

#include <algorithm>

#include "core/messages.h"
#include "core/textroom.h"
#include "platform/dialogs.h"

namespace vantrel {

namespace {

void MarkJournal(Vary& v) {
    v.RedoCheckGroup = v.NextUndoGroup;
    v.RedoCheckCount = v.UndoCount;
}

// An entity that comes back on a hidden layer stays hidden.
EntStateCode RevivedState(const Vary& v, int slot) {
    const int layer = v.ent.EntLayer[slot];
    if (layer >= 0 && layer < static_cast<int>(v.LayerState.size()) &&
        v.LayerState[layer] == kLayerOffText)
        return EntStateCode::Off;
    return EntStateCode::On;
}

// Appends the inverse of group g as group NextUndoGroup and gives each entity its new state.
// False, after the message, when the journal cannot take the whole group.
bool ReverseGroup(Vary& v, std::int32_t g) {
    const std::int32_t end = std::min(v.UndoCount, kUndoRecords);
    std::int64_t count = 0;
    for (std::int32_t i = 1; i < end; ++i)
        if (v.UndoGroup[i] == g) ++count;
    if (count + v.UndoCount > kJournalLast) {
        v.dialogs->Message(kMsgOutOfUndo);
        return false;
    }
    for (std::int32_t i = 1; i < end; ++i) {
        if (v.UndoGroup[i] != g) continue;
        const std::int32_t slot = v.UndoEntity[i];
        const EntStateCode change =
            v.UndoState[i] == EntStateCode::On ? EntStateCode::Out : EntStateCode::On;
        const std::int32_t r = v.UndoCount;
        v.UndoEntity[r] = slot;
        v.UndoGroup[r] = v.NextUndoGroup;
        v.UndoState[r] = change;
        ++v.UndoCount;
        if (slot >= 1 && slot < kEntitySlots)
            v.ent.EntState[slot] =
                change == EntStateCode::On ? RevivedState(v, slot) : EntStateCode::Out;
    }
    ++v.NextUndoGroup;
    return true;
}

}  // namespace

void TellIfJournalFull(Vary& v) {
    if (v.UndoFullTold || !JournalFull(v)) return;
    v.UndoFullTold = true;
    v.dialogs->Message(kMsgUndoMemoryFull);
}

void LogUndo(Vary& v, std::int32_t entity, std::int32_t group, EntStateCode state) {
    if (v.UndoCount >= kJournalLimit) {
        TellIfJournalFull(v);  // the work goes on, unrecorded
        return;
    }
    if (v.UndoCount < 1) return;
    v.UndoEntity[v.UndoCount] = entity;
    v.UndoGroup[v.UndoCount] = group;
    v.UndoState[v.UndoCount] = state;
    ++v.UndoCount;
}

bool UndoSection::Reserve(std::int64_t records) {
    if (std::int64_t{v_.UndoCount} + records > kJournalLast) return false;
    reserved_ = records;
    return true;
}

UndoSection::UndoSection(Vary& v) : v_(v) { Begin(); }

void UndoSection::Begin() {
    entityCountAtOpen_ = std::clamp(v_.EntityCount, 0, kEntitySlots);
    undoCountAtOpen_ = v_.UndoCount;
    fullToldAtOpen_ = v_.UndoFullTold;
    const EntStateCode* states = v_.ent.EntState.data();
    statesAtOpen_.assign(states, states + entityCountAtOpen_);
}

void UndoSection::Record(std::int32_t slot, EntStateCode state) {
    const bool on = state != EntStateCode::Out;
    changes_.emplace_back(slot, on);
    added_ = added_ || on;
    if (reserved_ > 0) {
        --reserved_;
        const std::int32_t r = v_.UndoCount;
        v_.UndoEntity[r] = slot;
        v_.UndoGroup[r] = v_.NextUndoGroup;
        v_.UndoState[r] = state;
        v_.UndoCount = r + 1;
    } else if (v_.UndoCount >= kJournalLimit) {
        // The journal is full: the step goes on unrecorded. That is said when the step is
        // kept (Close), never for a step then taken back.
    } else {
        LogUndo(v_, slot, v_.NextUndoGroup, state);
    }
    recorded_ = true;
}

bool UndoSection::TextWithinBound() {
    // What the step made: the slots now in the drawing that were not when it began, less
    // those it took out, each slot once however often it was recorded. A step that gives back
    // at least what it adds always fits.
    StoredBytes made, given;
    std::vector<bool> seen;
    for (const auto& change : changes_) {
        const std::int32_t slot = change.first;
        if (slot < 1 || slot >= kEntitySlots) continue;
        if (static_cast<std::size_t>(slot) >= seen.size()) seen.resize(static_cast<std::size_t>(slot) + 1);
        if (seen[slot]) continue;
        seen[slot] = true;
        const bool before = slot < entityCountAtOpen_ && HeldInDrawing(statesAtOpen_[slot]);
        const bool now = HeldInDrawing(v_.ent, slot);
        if (now && !before) made += SlotStoredSize(v_.ent, slot);
        else if (before && !now) given += SlotStoredSize(v_.ent, slot);
    }
    if (heldKnown_) {
        // A step that adds no text passes in a drawing already past the bound (an open may
        // leave one so), as it does uncarried.
        const StoredBytes after = (held_ + made) - given;
        if (!(made <= given) && !WithinTextBound(after)) return false;
        held_ = after;
        return true;
    }
    if (made <= given) return true;
    return WithinTextBound(HeldText(v_));
}

void UndoSection::TakeBack() {
    for (const auto& change : changes_) {
        const std::int32_t slot = change.first;
        if (slot < 1 || slot >= kEntitySlots) continue;
        v_.ent.EntState[slot] = slot < entityCountAtOpen_ ? statesAtOpen_[slot] : EntStateCode::Out;
    }
    // The slots the step took at the table's end are free again, without its texts and names:
    // an appender that writes none of its own (a line, a circle) may take one next.
    for (std::int32_t s = std::max(entityCountAtOpen_, 1); s < v_.EntityCount && s < kEntitySlots; ++s) {
        v_.ent.EntText[s] = kNoNameText;
        v_.ent.EntTag[s] = kNoNameText;
        v_.ent.EntFont[s].clear();
        v_.ent.EntAssociate[s] = kNoNameText;
        v_.ent.EntGroup[s] = kNoNameText;
    }
    if (v_.EntityCount > entityCountAtOpen_) v_.EntityCount = entityCountAtOpen_;
    if (v_.UndoCount > undoCountAtOpen_) v_.UndoCount = undoCountAtOpen_;
    // The journal has its room back: the word that it is full is still to be said when it
    // fills.
    if (!JournalFull(v_)) v_.UndoFullTold = fullToldAtOpen_;
    changes_.clear();
    recorded_ = false;
    added_ = false;
    reserved_ = 0;
    takenBack_ = true;
    if (!quiet_) v_.dialogs->Message(TextFullMessage(), MsgButtons::Ok);
}

bool UndoSection::Close() {
    if (!recorded_) return !takenBack_;
    if ((added_ || heldKnown_) && !TextWithinBound()) {
        TakeBack();
        Begin();
        return false;
    }
    changes_.clear();
    added_ = false;
    recorded_ = false;
    v_.NextUndoGroup += 1;
    v_.UndoPoint = v_.NextUndoGroup;
    TellIfJournalFull(v_);  // the step that filled the journal: before the next one
    Begin();
    return true;
}

bool JournalFull(const Vary& v) { return v.UndoCount >= kJournalLimit; }

void CatchUpUndoHistory(Vary& v) {
    // Nothing but Undo and Redo has written the journal since the last of them.
    if (v.RedoCheckGroup >= 0 && v.NextUndoGroup == v.RedoCheckGroup &&
        v.UndoCount == v.RedoCheckCount)
        return;
    // Every group written since then is a command's own (commands leave UndoPoint one above
    // their group); before any Undo or Redo, those of the journal since it was emptied.
    std::int32_t from = v.RedoCheckGroup;
    if (from < 0) {
        v.UndoGroups.clear();
        from = v.UndoBase;
    }
    for (std::int32_t g = std::max(from, 0); g < v.UndoPoint; ++g) v.UndoGroups.push_back(g);
    v.RedoGroups.clear();
    v.RedoPoint = 0;
    MarkJournal(v);
}

bool UndoLastStep(Vary& v) {
    if (v.UndoGroups.empty()) {
        v.UndoPoint = 0;
        return false;
    }
    if (!ReverseGroup(v, v.UndoGroups.back())) return false;
    v.UndoGroups.pop_back();
    v.RedoGroups.push_back(v.NextUndoGroup - 1);
    v.UndoPoint = v.UndoGroups.empty() ? 0 : v.UndoGroups.back() + 1;
    v.RedoPoint = v.NextUndoGroup;
    MarkJournal(v);
    TellIfJournalFull(v);
    return true;
}

bool RedoLastStep(Vary& v) {
    if (v.RedoGroups.empty()) {
        v.RedoPoint = 0;
        return false;
    }
    if (!ReverseGroup(v, v.RedoGroups.back())) return false;
    v.RedoGroups.pop_back();
    // Undoing the Redo's own group undoes the step again.
    v.UndoGroups.push_back(v.NextUndoGroup - 1);
    v.UndoPoint = v.NextUndoGroup;
    v.RedoPoint = v.RedoGroups.empty() ? 0 : v.RedoGroups.back() + 1;
    MarkJournal(v);
    TellIfJournalFull(v);
    return true;
}

void ForgetUndoHistory(Vary& v) {
    v.UndoGroups.clear();
    v.RedoGroups.clear();
    v.RedoCheckGroup = -1;
    v.RedoCheckCount = -1;
    v.UndoBase = v.NextUndoGroup;
    v.UndoFullTold = false;
}

}  // namespace vantrel
