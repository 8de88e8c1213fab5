#pragma once
// The entity table: the drawing in memory, held as parallel columns.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/column.h"

namespace vantrel {

constexpr int kEntitySlots = 80001;        // slots 0 .. 80000
// An entity's slot: 1 .. 80000 (slot 0 holds none).
inline bool IsEntitySlot(int slot) { return slot >= 1 && slot < kEntitySlots; }
constexpr int kEntityReserveLimit = 79900; // FreeEntitySlots = 79900 - EntityCount - SelectedCount
constexpr int kUndoRecords = 400001;       // records 0 .. 400000
// The journal's limits: LogUndo writes while UndoCount is below kJournalLimit; Undo, Redo
// and Delete, which test their room first, write up to record kJournalLast.
constexpr int kJournalLimit = 399999;
constexpr int kJournalLast = 400000;

// Entity kinds (EntType).
enum EntKind : std::int16_t {
    kLine = 1, kCircle = 2, kArc = 3, kEllipse = 4, kPoint = 5, kText = 6,
    kOrthoDim = 7, kRadialDim = 8, kLeader = 9, kAngularDim = 10,
    kHeaderRecord = 24, kLayerNameRecord = 25,
};

// Entity states (EntState). Held as a code; StateText gives the program's words.
enum class EntStateCode : std::uint8_t { Empty = 0, On, Sel, Off, Out };
const char* StateText(EntStateCode s);          // "", "on", "sel", "off", "out"
EntStateCode StateFromText(const std::string& s);  // unknown text -> Empty
// Writes a state as its word ("on", "sel", "off", "out"; "empty", or the code of a state that
// has no word), as a failing check of GoogleTest shows it.
void PrintTo(EntStateCode s, std::ostream* os);

// Columns of EntityRecord, in the program's order: kEntitySlots slots each, reading as zero
// (or the empty text) until written.
struct EntityTable {
    template <class T>
    using Col = Column<T, kEntitySlots>;
    using TextCol = TextColumn<kEntitySlots>;
    // The one mapping the numeric columns share in a table made Whole (empty otherwise).
    ColumnStore Store;
    Col<float> EntX1, EntY1, EntX2, EntY2, EntX3, EntY3, EntX4, EntY4, EntX5, EntY5;
    Col<float> EntS1, EntS2, EntS3;
    Col<double> EntD1, EntD2, EntD3;
    Col<std::int32_t> EntColor;
    Col<std::int16_t> EntLayer;
    Col<EntStateCode> EntState;
    Col<std::int16_t> EntStyle, EntType;
    TextCol EntText, EntFont, EntTag, EntAssociate, EntGroup;
    Col<std::int32_t> EntDimNumber;

    EntityTable();
    // A table that is filled whole at once (an import): its numeric columns share one
    // mapping, so that filling them costs few page faults. They read as zero all the same.
    struct Whole {};
    explicit EntityTable(Whole);
    // Copy every column of slot `from` into slot `to` (edits append changed copies this way).
    void CopySlot(int from, int to);
    // Copy every column of slot `from` of table `other` into slot `to` of this one.
    void CopySlotFrom(const EntityTable& other, int from, int to);
    // Reset one slot to zeros and the given texts.
    void ClearSlot(int slot, const std::string& text, const std::string& tag, const std::string& assoc);
};

}  // namespace vantrel
