/*
 * Turns entity states into the program's words and back, and builds, copies and clears slots of
 * the entity table. StateText and StateFromText agree on the four named states; any other text
 * reads back as Empty. The Whole constructor sizes one shared store from the page-rounded bytes of
 * every numeric column and gives that store to each of them. CopySlotFrom and ClearSlot touch
 * every column of one slot, the text columns included.
 */
#include "core/entity.h"

#include <ostream>

namespace vantrel {

const char* StateText(EntStateCode s) {
    switch (s) {
        case EntStateCode::On: return "on";
        case EntStateCode::Sel: return "sel";
        case EntStateCode::Off: return "off";
        case EntStateCode::Out: return "out";
        case EntStateCode::Empty: break;
    }
    // Empty, and any code outside the enum, falls through to the empty text, which PrintTo tests
    // for.
    return "";
}

void PrintTo(EntStateCode s, std::ostream* os) {
    const char* word = StateText(s);
    // An empty word means Empty or a code with no name; the test after it tells the two apart, so
    // Empty prints "empty" and, say, code 9 prints "state 9".
    if (*word) *os << word;
    else if (s == EntStateCode::Empty) *os << "empty";
    else *os << "state " << static_cast<int>(s);
}

EntStateCode StateFromText(const std::string& s) {
    if (s == "on") return EntStateCode::On;
    if (s == "sel") return EntStateCode::Sel;
    if (s == "off") return EntStateCode::Off;
    if (s == "out") return EntStateCode::Out;
    return EntStateCode::Empty;
}

EntityTable::EntityTable() = default;

namespace {
// The bytes the numeric columns of a table take, each in whole pages.
template <class... C>
std::size_t EntityColumnBytes() {
    // The fold adds each column's size rounded up to whole pages, so the store's size is the sum
    // of these rounded sizes.
    return (ColumnStore::PageRound(C::kBytes) + ...);
}
}  // namespace

// The type list has one entry per numeric column, in declaration order: 13 float, 3 double, then
// the integer and state columns. Store is declared before the columns, so it is built before any
// of them is given it.
EntityTable::EntityTable(Whole)
    : Store(EntityColumnBytes<Col<float>, Col<float>, Col<float>, Col<float>, Col<float>, Col<float>, Col<float>,
                              Col<float>, Col<float>, Col<float>, Col<float>, Col<float>, Col<float>, Col<double>,
                              Col<double>, Col<double>, Col<std::int32_t>, Col<std::int16_t>, Col<EntStateCode>,
                              Col<std::int16_t>, Col<std::int16_t>, Col<std::int32_t>>()),
      EntX1(Store), EntY1(Store), EntX2(Store), EntY2(Store), EntX3(Store), EntY3(Store), EntX4(Store),
      EntY4(Store), EntX5(Store), EntY5(Store), EntS1(Store), EntS2(Store), EntS3(Store), EntD1(Store),
      EntD2(Store), EntD3(Store), EntColor(Store), EntLayer(Store), EntState(Store), EntStyle(Store),
      EntType(Store), EntDimNumber(Store) {}

void EntityTable::CopySlot(int from, int to) { CopySlotFrom(*this, from, to); }

// Copies all 27 columns, the 22 numeric and the 5 text ones. When other is this table and from
// equals to, each step assigns a value to itself.
void EntityTable::CopySlotFrom(const EntityTable& o, int from, int to) {
    EntX1[to] = o.EntX1[from]; EntY1[to] = o.EntY1[from];
    EntX2[to] = o.EntX2[from]; EntY2[to] = o.EntY2[from];
    EntX3[to] = o.EntX3[from]; EntY3[to] = o.EntY3[from];
    EntX4[to] = o.EntX4[from]; EntY4[to] = o.EntY4[from];
    EntX5[to] = o.EntX5[from]; EntY5[to] = o.EntY5[from];
    EntS1[to] = o.EntS1[from]; EntS2[to] = o.EntS2[from]; EntS3[to] = o.EntS3[from];
    EntD1[to] = o.EntD1[from]; EntD2[to] = o.EntD2[from]; EntD3[to] = o.EntD3[from];
    EntColor[to] = o.EntColor[from];
    EntLayer[to] = o.EntLayer[from];
    EntState[to] = o.EntState[from];
    EntStyle[to] = o.EntStyle[from];
    EntType[to] = o.EntType[from];
    EntText[to] = o.EntText[from];
    EntFont[to] = o.EntFont[from];
    EntTag[to] = o.EntTag[from];
    EntAssociate[to] = o.EntAssociate[from];
    EntGroup[to] = o.EntGroup[from];
    EntDimNumber[to] = o.EntDimNumber[from];
}

// The slot ends with state Empty. Its text, tag and associate come from the caller, while its font
// and group are emptied.
void EntityTable::ClearSlot(int s, const std::string& text, const std::string& tag,
                            const std::string& assoc) {
    EntX1[s] = EntY1[s] = EntX2[s] = EntY2[s] = EntX3[s] = EntY3[s] = 0;
    EntX4[s] = EntY4[s] = EntX5[s] = EntY5[s] = 0;
    EntS1[s] = EntS2[s] = EntS3[s] = 0;
    EntD1[s] = EntD2[s] = EntD3[s] = 0;
    EntColor[s] = 0;
    EntLayer[s] = 0;
    EntState[s] = EntStateCode::Empty;
    EntStyle[s] = EntType[s] = 0;
    EntText[s] = text;
    EntFont[s].clear();
    EntTag[s] = tag;
    EntAssociate[s] = assoc;
    EntGroup[s].clear();
    EntDimNumber[s] = 0;
}

}  // namespace vantrel
