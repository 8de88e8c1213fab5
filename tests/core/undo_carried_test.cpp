// Steps in a row that carry the measure of the drawing's text from one to the next
// (UndoSection::Holding): each step's Close takes what it made and gave back, added to what the
// drawing held, as a walk of the table would count it, keeps the step within the bound and
// takes back the one that would pass it.
#include <gtest/gtest.h>

#include <string>

#include "core/textroom.h"
#include "core/undo.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// A text of `bytes` plain letters appended at EntityCount, in the section; its slot.
int AddTextIn(Vary& v, UndoSection& undo, std::size_t bytes) {
    const int s = v.EntityCount;
    v.ent.ClearSlot(s, std::string(bytes, 't'), "Regular", kNoNameText);
    v.ent.EntType[s] = kText;
    v.ent.EntState[s] = EntStateCode::On;
    v.ent.EntLayer[s] = v.WorkingLayer;
    undo.Added(s);
    ++v.EntityCount;
    return s;
}

TEST(UndoSection, StepsThatCarryTheMeasureCountAsTheTableWalkDoes) {
    Program p;
    Vary& v = *p.v;
    // A line whose text stands for the drawing's texts, leaving 100 bytes of room.
    const int ballast = AddLine(v, 0, 0, 10, 10);
    v.ent.EntText[ballast] = std::string((DrawingTextBound() - HeldText(v)).Bytes() - 100, 'b');
    CloseGroup(v);
    StoredBytes held = HeldText(v);
    const StoredBytes regular = StoredSize("Regular");

    // A text of 50 bytes and the step that replaces it by one of 60: each kept, measured to
    // the byte.
    int first = 0;
    {
        UndoSection undo(v);
        undo.Holding(held);
        first = AddTextIn(v, undo, 50 - regular.Bytes());
        ASSERT_TRUE(undo.Close());
        held = undo.Held();
        EXPECT_EQ(held, HeldText(v));
    }
    {
        UndoSection undo(v);
        undo.Holding(held);
        AddTextIn(v, undo, 60 - regular.Bytes());
        v.ent.EntState[first] = EntStateCode::Out;
        undo.Retired(first);
        ASSERT_TRUE(undo.Close());
        held = undo.Held();
        EXPECT_EQ(held, HeldText(v));
        EXPECT_EQ(TextRoomLeft(v), StoredSize(std::string(40, 'r')));
    }
    // A step of 41 bytes is taken back whole, the measure as it was; one of 40 fills the room.
    {
        const int count = v.EntityCount, records = v.UndoCount;
        UndoSection undo(v);
        undo.Holding(held);
        const int s = AddTextIn(v, undo, 41 - regular.Bytes());
        EXPECT_FALSE(undo.Close());
        EXPECT_EQ(undo.Held(), held);
        EXPECT_EQ(HeldText(v), held);
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out);
        EXPECT_EQ(v.EntityCount, count);
        EXPECT_EQ(v.UndoCount, records);
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
    }
    {
        UndoSection undo(v);
        undo.Holding(held);
        AddTextIn(v, undo, 40 - regular.Bytes());
        ASSERT_TRUE(undo.Close());
        EXPECT_EQ(undo.Held(), DrawingTextBound());
        EXPECT_EQ(HeldText(v), DrawingTextBound());
    }
}

}  // namespace
}  // namespace vantrel::test
