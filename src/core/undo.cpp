// The undo journal: LogUndo, the undo sections, and the reversal of one group of records by
// appending its inverse as a new group, which Undo and Redo make.
#include "core/undo.h"

#include <algorithm>

#include "core/messages.h"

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
        v.LayerState[layer] == kLayerHidden)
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

void LogUndo(Vary& v, std::int32_t entity, std::int32_t group, EntStateCode state) {
    if (v.UndoCount < 1 || v.UndoCount >= kJournalLimit) return;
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

void UndoSection::Record(std::int32_t slot, EntStateCode state) {
    if (reserved_ > 0) {
        --reserved_;
        const std::int32_t r = v_.UndoCount;
        v_.UndoEntity[r] = slot;
        v_.UndoGroup[r] = v_.NextUndoGroup;
        v_.UndoState[r] = state;
        v_.UndoCount = r + 1;
    } else {
        LogUndo(v_, slot, v_.NextUndoGroup, state);
    }
    recorded_ = true;
}

void UndoSection::Close() {
    if (!recorded_) return;
    recorded_ = false;
    v_.NextUndoGroup += 1;
    v_.UndoPoint = v_.NextUndoGroup;
}

bool JournalFull(const Vary& v) { return v.UndoCount >= kJournalLimit; }

// The redo history stays valid only while nothing but Undo and Redo has written the journal.
bool RedoHistoryHolds(const Vary& v) {
    return v.NextUndoGroup == v.RedoCheckGroup && v.UndoCount == v.RedoCheckCount;
}

bool UndoLastGroup(Vary& v, bool redoHolds) {
    if (v.UndoPoint <= 0) return false;
    if (!redoHolds) v.RedoGroups.clear();
    const std::int32_t g = v.UndoPoint - 1;
    if (!ReverseGroup(v, g)) return false;
    v.UndoPoint = g;
    v.RedoGroups.push_back(v.NextUndoGroup - 1);
    v.RedoPoint = v.NextUndoGroup;
    MarkJournal(v);
    return true;
}

void EndStaleRedoHistory(Vary& v) {
    if (RedoHistoryHolds(v)) return;
    v.RedoGroups.clear();
    v.RedoPoint = 0;
}

bool RedoLastGroup(Vary& v) {
    if (v.RedoGroups.empty()) {
        v.RedoPoint = 0;
        return false;
    }
    const std::int32_t h = v.RedoGroups.back();
    if (!ReverseGroup(v, h)) return false;
    v.RedoGroups.pop_back();
    v.UndoPoint = v.NextUndoGroup;
    v.RedoPoint = v.RedoGroups.empty() ? 0 : v.RedoGroups.back() + 1;
    MarkJournal(v);
    return true;
}

}  // namespace vantrel
