// An undo section keeps the drawing's text within its bound: a step that would pass it is
// taken back whole, with one message; a step that fits, to the byte, is kept; a step that
// gives back what it adds is always kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/textroom.h"
#include "support/drawing.h"

namespace vantrel::test::atbound {
namespace {

constexpr auto On = EntStateCode::On;
constexpr auto Out = EntStateCode::Out;
constexpr auto kSel = EntStateCode::Sel;
constexpr auto Off = EntStateCode::Off;

// The long texts that bring a drawing near its bound, made once for every test here: 511
// texts of 65,535 bytes. A test swaps them into its drawing and back, so that none copies
// 32 MB.
std::vector<std::string>& LongTexts() {
    static std::vector<std::string> texts(511, std::string(65535, 'x'));
    return texts;
}

// A text entity appended and recorded in `undo` as a command does; its slot.
int AddTextIn(Vary& v, UndoSection& undo, const std::string& text) {
    const int slot = AddText(v, text, 100, 100, 10, 80);
    undo.Added(slot);
    return slot;
}

// The stored size of a text entity as the program appends it.
StoredBytes TextEntitySize(const std::string& text) {
    Program q;
    const int slot = AddText(*q.v, text, 100, 100, 10, 80);
    return SlotStoredSize(q.v->ent, slot);
}

std::string Times(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

class UndoAtTheBound : public testing::Test {
protected:
    Program p;
    Vary& v = *p.v;
    std::vector<int> longSlots;
    int filler = 0;

    void SetUp() override {
        for (std::string& t : LongTexts()) {
            const int s = AddText(v, "", 0, 0, 10, 80);
            v.ent.EntText[s].swap(t);
            longSlots.push_back(s);
        }
        filler = AddText(v, "", 0, 0, 10, 80);
        CloseGroup(v);
    }
    void TearDown() override {
        for (std::size_t k = 0; k < longSlots.size(); ++k) v.ent.EntText[longSlots[k]].swap(LongTexts()[k]);
    }
    // Leaves `room` under the bound (none and `over` bytes past it when `over` is given).
    void LeaveRoom(StoredBytes room, std::size_t over = 0) {
        v.ent.EntText[filler].clear();
        const std::size_t left = TextRoomLeft(v).Bytes();
        ASSERT_LE(room.Bytes(), left);
        v.ent.EntText[filler] = std::string(left - room.Bytes() + over, 'y');
        ASSERT_EQ(HeldText(v).Bytes(), kMostDrawingTextBytes - room.Bytes() + over);
    }
    // Leaves as much room as `made` less `less` bytes.
    void LeaveRoomFor(StoredBytes made, std::size_t less) {
        ASSERT_GE(made.Bytes(), less);
        v.ent.EntText[filler].clear();
        const std::size_t left = TextRoomLeft(v).Bytes();
        v.ent.EntText[filler] = std::string(left - made.Bytes() + less, 'y');
    }
};

// A step that adds a text and retires a selected one and a hidden one, in ASCII, Cyrillic
// and characters beyond U+FFFF: one byte short of the room it needs, it is taken back whole
// and Undo and Redo are as they were; with exactly that room it is kept and the drawing
// holds the bound to the byte.
TEST_F(UndoAtTheBound, AStepOneBytePastTheBoundIsTakenBackWholeAndOneAtItIsKept) {
    struct Script {
        const char* what;
        std::string added, retired;
    } scripts[] = {
        {"ASCII", Times("Room 101 ", 30), "short"},
        {"Cyrillic", Times("\u0421\u043B\u043E\u0439 ", 30), "\u0416"},
        {"beyond U+FFFF", Times("\U0001F600", 30), "\U00020000"},
    };
    for (const Script& s : scripts) {
        for (const std::size_t short_ : {std::size_t{1}, std::size_t{0}}) {
            SCOPED_TRACE(std::string(s.what) + (short_ ? ", one byte short" : ", at the room"));
            const int selected = AddText(v, s.retired, 0, 0, 10, 80);
            const int hidden = AddText(v, s.retired, 0, 0, 10, 80);
            v.ent.EntState[selected] = kSel;
            v.ent.EntState[hidden] = Off;
            CloseGroup(v);
            const StoredBytes net = TextEntitySize(s.added) - TextEntitySize(s.retired) - TextEntitySize(s.retired);
            LeaveRoomFor(net, short_);
            const int count = v.EntityCount, records = v.UndoCount, next = v.NextUndoGroup,
                      undoPoint = v.UndoPoint, redoPoint = v.RedoPoint;
            p.dialogs.messages.clear();
            bool kept;
            int added;
            {
                UndoSection undo(v);
                v.ent.EntState[selected] = Out;
                undo.Retired(selected);
                undo.Retired(hidden);  // recorded before its state changes, as Delete does
                v.ent.EntState[hidden] = Out;
                added = AddTextIn(v, undo, s.added);
                kept = undo.Close();
                EXPECT_EQ(undo.TakenBack(), !kept);
            }
            if (short_) {
                EXPECT_FALSE(kept);
                EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()}) << "once";
                EXPECT_EQ(v.EntityCount, count);
                EXPECT_EQ(v.ent.EntState[added], Out);
                EXPECT_EQ(v.ent.EntState[selected], kSel) << "selected as before the step";
                EXPECT_EQ(v.ent.EntState[hidden], Off);
                EXPECT_EQ(v.UndoCount, records) << "no journal record";
                EXPECT_EQ(v.NextUndoGroup, next);
                EXPECT_EQ(v.UndoPoint, undoPoint);
                EXPECT_EQ(v.RedoPoint, redoPoint);
                EXPECT_EQ(HeldText(v).Bytes(), kMostDrawingTextBytes - net.Bytes() + 1);
            } else {
                EXPECT_TRUE(kept);
                EXPECT_TRUE(p.dialogs.messages.empty());
                EXPECT_EQ(v.EntityCount, count + 1);
                EXPECT_EQ(v.ent.EntState[added], On);
                EXPECT_EQ(v.ent.EntState[selected], Out);
                EXPECT_EQ(v.ent.EntState[hidden], Out);
                EXPECT_EQ(v.UndoCount, records + 3);
                EXPECT_EQ(v.NextUndoGroup, next + 1);
                EXPECT_EQ(HeldText(v), DrawingTextBound()) << "the bound reached to the byte";
                // Make room again for the next script: the step undone.
                v.ent.EntState[added] = Out;
            }
        }
    }
}

// A step that takes out as much text as it brings in is kept even in a drawing at or past
// the bound; each slot counts once however often the step records it.
TEST_F(UndoAtTheBound, AStepThatGivesBackWhatItAddsIsKeptAndEachSlotCountsOnce) {
    const std::string zhe = Times("\u0416", 20);
    for (const std::size_t over : {std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(over ? "past the bound" : "at the bound");
        const int old = AddText(v, zhe, 0, 0, 10, 80);
        CloseGroup(v);
        LeaveRoom(StoredBytes(), over);
        p.dialogs.messages.clear();
        {
            UndoSection undo(v);
            v.ent.EntState[old] = Out;
            undo.Retired(old);
            const int replacement = AddTextIn(v, undo, Times("\u0417", 20));  // as long again
            EXPECT_TRUE(undo.Close());
            EXPECT_EQ(v.ent.EntState[replacement], On);
        }
        EXPECT_TRUE(p.dialogs.messages.empty());
        EXPECT_EQ(HeldText(v).Bytes(), kMostDrawingTextBytes + over);
    }
    // A slot retired twice in the step gives back its text once: a longer replacement passes
    // the bound.
    const int old = AddText(v, zhe, 0, 0, 10, 80);
    CloseGroup(v);
    LeaveRoom(StoredBytes());
    {
        UndoSection undo(v);
        v.ent.EntState[old] = Out;
        undo.Retired(old);
        undo.Retired(old);
        const int longer = AddTextIn(v, undo, zhe + "\u0416");
        EXPECT_FALSE(undo.Close());
        EXPECT_EQ(v.ent.EntState[longer], Out);
    }
    EXPECT_EQ(v.ent.EntState[old], On);
    EXPECT_EQ(HeldText(v), DrawingTextBound());
}

// A slot that was out and that the step brings back (recorded as added) goes out again, and
// what could be redone before the step still can.
TEST_F(UndoAtTheBound, ARevivedSlotIsTakenBackOutAndRedoStillReachesItsStep) {
    const int gone = AddText(v, Times("\u0416", 10), 0, 0, 10, 80);
    v.ent.EntState[gone] = Out;
    CloseGroup(v);
    const int undone = LinesCommand(v, 1);
    // Undo and Redo as their menu items make them (without the repaints of 32 MB of text).
    CatchUpUndoHistory(v);
    ASSERT_TRUE(UndoLastStep(v));
    ASSERT_EQ(v.ent.EntState[undone], Out);
    LeaveRoomFor(SlotStoredSize(v.ent, gone), 1);
    const int count = v.EntityCount, records = v.UndoCount;
    {
        UndoSection undo(v);
        v.ent.EntState[gone] = On;
        undo.Added(gone);
        EXPECT_FALSE(undo.Close());
    }
    EXPECT_EQ(v.ent.EntState[gone], Out);
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, records);
    CatchUpUndoHistory(v);
    EXPECT_TRUE(RedoLastStep(v));
    EXPECT_EQ(v.ent.EntState[undone], On);
}

// A section that closed one group and records another: the second, taken back, goes back to
// where it began, and the first stays.
TEST_F(UndoAtTheBound, ASecondGroupOfASectionIsTakenBackToItsOwnStart) {
    const std::string text = Times("\u0416", 10);
    const StoredBytes size = TextEntitySize(text);
    // Room for the first text and all but a byte of the second.
    LeaveRoomFor(size + TextEntitySize(text + "a"), 1);
    const int next = v.NextUndoGroup;
    int first, second;
    {
        UndoSection undo(v);
        first = AddTextIn(v, undo, text);
        EXPECT_TRUE(undo.Close());
        const int records = v.UndoCount, count = v.EntityCount;
        second = AddTextIn(v, undo, text + "a");
        EXPECT_FALSE(undo.Close());
        EXPECT_EQ(v.UndoCount, records);
        EXPECT_EQ(v.EntityCount, count);
    }
    EXPECT_EQ(v.ent.EntState[first], On);
    EXPECT_EQ(v.ent.EntState[second], Out);
    EXPECT_EQ(v.NextUndoGroup, next + 1);
    EXPECT_EQ(v.UndoGroup[v.UndoCount - 1], next);
    EXPECT_EQ(v.UndoEntity[v.UndoCount - 1], first);
}

// A step that runs past the journal's end and then past the bound: its records, dropped or
// not, are gone, the refusal is the only word (nothing was made that could not be undone),
// and the journal's word that it is full is still to be said when it fills.
TEST_F(UndoAtTheBound, AStepTakenBackFromAFullJournalLeavesItsWordToBeSaid) {
    const std::string text = Times("\u0416", 10);
    LeaveRoomFor(3 * TextEntitySize(text), 1);
    v.UndoCount = kJournalLimit - 1;
    const int count = v.EntityCount;
    {
        UndoSection undo(v);
        for (int k = 0; k < 3; ++k) AddTextIn(v, undo, text);
        EXPECT_FALSE(undo.Close());
    }
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
    EXPECT_EQ(v.UndoCount, kJournalLimit - 1);
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_FALSE(v.UndoFullTold);
    // A step that fits fills the journal: the word comes again.
    p.dialogs.messages.clear();
    {
        UndoSection undo(v);
        AddTextIn(v, undo, "a");
        AddTextIn(v, undo, "b");
        EXPECT_TRUE(undo.Close());
    }
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kMsgUndoMemoryFull});
}

// A command that words the refusal itself: the step is taken back without the message.
TEST_F(UndoAtTheBound, AStepWhoseCommandTellsItselfIsTakenBackQuietly) {
    LeaveRoom(StoredBytes());
    {
        UndoSection undo(v);
        undo.TellTextFullMyself();
        AddTextIn(v, undo, "a");
        EXPECT_FALSE(undo.Close());
    }
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(HeldText(v), DrawingTextBound());
}

}  // namespace
}  // namespace vantrel::test::atbound
