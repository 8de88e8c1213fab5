// The measure of a drawing's text: the stored size of what a save writes.
#include "core/textroom.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "support/fixture.h"

namespace vantrel::test {
namespace {

// The unit cannot be mixed with a plain count: no number becomes one, none is read as a
// number but through Bytes(), and no arithmetic takes a number but a count of times.
static_assert(!std::is_constructible_v<StoredBytes, std::size_t>);
static_assert(!std::is_convertible_v<std::size_t, StoredBytes>);
static_assert(!std::is_convertible_v<StoredBytes, std::size_t>);
static_assert(!std::is_convertible_v<StoredBytes, bool>);
template <class T>
concept AddsANumber = requires(T b) { b + std::size_t{1}; };
template <class T>
concept TakesANumber = requires(T b) { b - 1; };
template <class T>
concept ComparesWithANumber = requires(T b) { b < std::size_t{1}; };
template <class T>
concept EqualsANumber = requires(T b) { b == 0; };
template <class T>
concept MultipliesByACount = requires(T b) { std::size_t{2} * b; };
static_assert(!AddsANumber<StoredBytes> && !TakesANumber<StoredBytes>);
static_assert(!ComparesWithANumber<StoredBytes> && !EqualsANumber<StoredBytes>);
static_assert(MultipliesByACount<StoredBytes> && AddsANumber<std::size_t>);

// What a drawing holds: the text, font name and tag of every entity a save writes (on,
// selected or hidden, below the entity count), in the bytes of their file form; the mark of
// no text and what is retired, empty or past the count do not count.
TEST(HeldText, CountsTheStoredFormOfWhatASaveWrites) {
    Program p;
    Vary& v = *p.v;
    struct Slot {
        EntStateCode state;
        std::string text, font, tag;
        std::size_t counted;
    } slots[] = {
        {EntStateCode::On, "Room 101", "Arial", kNoNameText, 8 + 5},
        {EntStateCode::Sel, "\u0421\u043B\u043E\u0439", "", "tag", 4 * 7 + 3},
        {EntStateCode::Off, "\U0001F600", kNoNameText, "\u00E9", 14 + 1},
        {EntStateCode::On, "a\\U+0041", "", "", 1 + 7 + 6},  // a typed escape is written as one
        {EntStateCode::Out, "retired", "Arial", "", 0},
        {EntStateCode::Empty, "empty", "", "", 0},
        {EntStateCode::On, kNoNameText, kNoNameText, kNoNameText, 0},
    };
    std::size_t want = 0;
    v.EntityCount = 1;
    for (const Slot& s : slots) {
        const int slot = v.EntityCount++;
        v.ent.EntState[slot] = s.state;
        v.ent.EntText[slot] = s.text;
        v.ent.EntFont[slot] = s.font;
        v.ent.EntTag[slot] = s.tag;
        want += s.counted;
        EXPECT_EQ(HeldInDrawing(v.ent, slot), s.counted > 0 || s.text == kNoNameText) << s.text;
    }
    // Past the entity count: not in the drawing.
    v.ent.EntState[v.EntityCount] = EntStateCode::On;
    v.ent.EntText[v.EntityCount] = "beyond";
    // Slot 0 is the table's own.
    v.ent.EntState[0] = EntStateCode::On;
    v.ent.EntText[0] = "zero";
    EXPECT_EQ(HeldText(v).Bytes(), want);
    EXPECT_EQ(TextRoomLeft(v).Bytes(), kMostDrawingTextBytes - want);
    EXPECT_EQ(StoredSize("\u0416\u0416"), StoredSize("\u0416") + StoredSize("\u0416"));
    EXPECT_EQ((3 * StoredSize("\u0416")).Bytes(), 21u);
    EXPECT_EQ((StoredSize("a") - StoredSize("abc")).Bytes(), 0u) << "down to none";
}

}  // namespace
}  // namespace vantrel::test
