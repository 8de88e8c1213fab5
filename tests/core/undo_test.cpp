/*
 * Checks the undo journal: parallel arrays UndoEntity, UndoGroup and UndoState filled up to
 * UndoCount, split into numbered groups by NextUndoGroup, with UndoPoint and RedoPoint marking the
 * group the next Undo or Redo acts on. The tests drive the program through UndoClick and
 * RedoClick, through LogUndo with CloseGroup, and through UndoSection. They read the journal back
 * with Journal and count repaints through the fake surface. Several tests set UndoCount close to
 * 400000 so that a step runs out of room, and then check when the out-of-memory messages appear
 * and that a refused step moves nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/undoredo.h"
#include "core/messages.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// The message as the user reads it.
constexpr const char* kOutOfUndo = "You are out of Undo/Redo memory!";

// A repaint shows up as one Clear call on the fake surface, so counting Clear calls counts
// repaints.
int Repaints(const FakeSurface& s) { return static_cast<int>(s.Of(SurfaceCall::Clear).size()); }

// One journal entry: the entity slot, its group number and the state the entity was set to. The
// defaulted == lets EXPECT_EQ compare whole vectors of entries.
struct Record {
    std::int32_t entity, group;
    EntStateCode state;
    bool operator==(const Record&) const = default;
};

// Copies the entries from index `from` up to UndoCount, so a test can pass the count taken before
// an action and see only what that action wrote. A three-line command fills records 1 to 3, so
// Journal(v, 4) returns only the Undo's three entries.
std::vector<Record> Journal(const Vary& v, int from) {
    std::vector<Record> out;
    for (int i = from; i < v.UndoCount; ++i)
        out.push_back({v.UndoEntity[i], v.UndoGroup[i], v.UndoState[i]});
    return out;
}

// A line appended at EntityCount without a journal record; its slot.
int AddLineUnlogged(Vary& v) {
    // The slot is read before EntityCount grows, so it is the index that AppendLine fills.
    const int slot = v.EntityCount;
    AppendLine(v, 0, 0, 5, 5, v.WorkingLayer, 0xFF, 0);
    // The helper raises the count itself, and no LogUndo call follows, so the new line has no
    // journal entry.
    ++v.EntityCount;
    return slot;
}

constexpr auto On = EntStateCode::On;
constexpr auto Out = EntStateCode::Out;
constexpr auto kSel = EntStateCode::Sel;
constexpr auto Off = EntStateCode::Off;

// With an empty history, either click still sets the selected entity back to On and repaints once.
// It writes nothing: the 2 is the count left by AddLine's record. The group counter does not move,
// focus goes to pic1 and no message appears.
TEST(Undo, NothingToUndoOrRedoStillDeselectsAndRepaintsOnce) {
    for (auto click : {UndoClick, RedoClick}) {
        Program p;
        Vary& v = *p.v;
        const int a = AddLine(v, 0, 0, 10, 10);
        v.ent.EntState[a] = kSel;
        v.Focus = "entry";
        click(v);
        EXPECT_EQ(v.ent.EntState[a], On);
        EXPECT_EQ(Repaints(p.surface), 1);
        EXPECT_EQ(v.UndoCount, 2) << "nothing written";
        EXPECT_EQ(v.NextUndoGroup, 0);
        EXPECT_EQ(v.Focus, "pic1");
        EXPECT_TRUE(p.dialogs.messages.empty());
    }
}

// The command is group 0. The Undo writes its reversal as group 1 (three Out entries), raises
// NextUndoGroup to 2, lowers UndoPoint from 1 to 0 and sets RedoPoint to 2, one past the Undo's
// group. The Redo then writes group 2 as On entries.
TEST(Undo, ReversesACommandAsOneNewGroupAndRedoBringsItBack) {
    Program p;
    Vary& v = *p.v;
    const int first = LinesCommand(v, 3);  // group 0
    ASSERT_EQ(v.UndoPoint, 1);

    UndoClick(v);
    EXPECT_EQ(Journal(v, 4), (std::vector<Record>{{first, 1, Out}, {first + 1, 1, Out},
                                                   {first + 2, 1, Out}}));
    for (int s = first; s < first + 3; ++s) EXPECT_EQ(v.ent.EntState[s], Out);
    EXPECT_EQ(v.NextUndoGroup, 2);
    EXPECT_EQ(v.UndoPoint, 0);
    EXPECT_EQ(v.RedoPoint, 2);
    EXPECT_EQ(Repaints(p.surface), 2) << "before and after the reversal";

    RedoClick(v);
    EXPECT_EQ(Journal(v, 7), (std::vector<Record>{{first, 2, On}, {first + 1, 2, On},
                                                   {first + 2, 2, On}}));
    for (int s = first; s < first + 3; ++s) EXPECT_EQ(v.ent.EntState[s], On);
    EXPECT_EQ(v.UndoPoint, 3) << "the Redo is the top group now";
    EXPECT_EQ(v.RedoPoint, 0);

    // The Redo is now an ordinary group, so Undo reverses it like any command.
    UndoClick(v);  // reverses the Redo
    for (int s = first; s < first + 3; ++s) EXPECT_EQ(v.ent.EntState[s], Out);
}

// AddLine's entries for the copies and the two Out entries share one group, because CloseGroup
// runs only after all four. A single Undo therefore restores both originals and takes both copies
// out.
TEST(Undo, AnEditIsReversedInOneStep) {
    Program p;
    Vary& v = *p.v;
    const int a = LinesCommand(v, 1);
    const int b = LinesCommand(v, 1);
    // An edit: a copy of each original "on", the originals "out", one group.
    const int ca = AddLine(v, 1, 1, 2, 2);
    const int cb = AddLine(v, 3, 3, 4, 4);
    v.ent.EntState[a] = Out;
    LogUndo(v, a, v.NextUndoGroup, Out);
    v.ent.EntState[b] = Out;
    LogUndo(v, b, v.NextUndoGroup, Out);
    CloseGroup(v);

    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[a], On);
    EXPECT_EQ(v.ent.EntState[b], On);
    EXPECT_EQ(v.ent.EntState[ca], Out);
    EXPECT_EQ(v.ent.EntState[cb], Out);
    EXPECT_EQ(v.UndoPoint, 2);
}

// The Undo uses up the empty group: it writes no entry and moves no entity, but it still takes
// group 2 for itself. That leaves NextUndoGroup at 3, RedoPoint at 3 and UndoPoint at 1.
TEST(Undo, AGroupWithoutRecordsStillCountsAsAStep) {
    Program p;
    Vary& v = *p.v;
    const int a = LinesCommand(v, 1);
    CloseGroup(v);  // a command that advanced the group and logged nothing
    const int before = v.UndoCount;
    UndoClick(v);
    EXPECT_EQ(v.UndoCount, before);
    EXPECT_EQ(v.ent.EntState[a], On);
    EXPECT_EQ(v.NextUndoGroup, 3);
    EXPECT_EQ(v.RedoPoint, 3);
    EXPECT_EQ(v.UndoPoint, 1);
}

TEST(Undo, RedoOnlyReappliesWhatUndoReversed) {
    // A and B, Undo (B goes), new work C, Redo: C ended what could be redone, so the
    // Redo changes nothing, and a further Redo cannot delete A or B's work.
    Program p;
    Vary& v = *p.v;
    const int a = LinesCommand(v, 1);
    const int b = LinesCommand(v, 1);
    UndoClick(v);
    ASSERT_EQ(v.ent.EntState[b], Out);
    const int c = LinesCommand(v, 1);
    // The entry count is taken after the new work, so if the three Redos wrote nothing the count
    // stays level.
    const int records = v.UndoCount;
    RedoClick(v);
    RedoClick(v);
    RedoClick(v);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.ent.EntState[a], On);
    EXPECT_EQ(v.ent.EntState[b], Out);
    EXPECT_EQ(v.ent.EntState[c], On);
    EXPECT_EQ(v.RedoPoint, 0);
}

// The first Undo reverses b and writes group 2; the second reverses a and writes group 3. Redo
// walks back the newest Undo first, so a returns before b.
TEST(Undo, RedoWalksBackEveryUndoAndNoFurther) {
    Program p;
    Vary& v = *p.v;
    const int a = LinesCommand(v, 2);
    const int b = LinesCommand(v, 1);
    UndoClick(v);
    UndoClick(v);
    ASSERT_EQ(v.ent.EntState[a], Out);
    ASSERT_EQ(v.ent.EntState[b], Out);
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[a], On);
    EXPECT_EQ(v.ent.EntState[b], Out);
    EXPECT_EQ(v.RedoPoint, 3) << "one past the Undo of b, the group the next Redo reverses";
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[b], On);
    EXPECT_EQ(v.RedoPoint, 0);
    const int records = v.UndoCount;
    RedoClick(v);  // nothing was undone beyond that: the work stays
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.ent.EntState[a], On);
    EXPECT_EQ(v.ent.EntState[a + 1], On);
    EXPECT_EQ(v.ent.EntState[b], On);
}

// a is drawn on layer 3 and b on layer 1. Both are deleted in one group, and then layer 3 is
// hidden.
TEST(Undo, RevivedEntityOnAHiddenLayerStaysHidden) {
    Program p;
    Vary& v = *p.v;
    v.WorkingLayer = 3;
    const int a = LinesCommand(v, 1);
    v.WorkingLayer = 1;
    const int b = LinesCommand(v, 1);
    // Delete both in one command, then hide layer 3.
    for (int s : {a, b}) {
        v.ent.EntState[s] = Out;
        LogUndo(v, s, v.NextUndoGroup, Out);
    }
    CloseGroup(v);
    v.LayerState[3] = kLayerOffText;
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[a], Off);
    EXPECT_EQ(v.ent.EntState[b], On);
    // a's revival is written before b's, so it sits two entries from the end and holds On even
    // though the entity itself is Off.
    EXPECT_EQ(v.UndoState[v.UndoCount - 2], On) << "the journal records the revival itself";
}

TEST(Undo, RedoOfWorkOnALayerHiddenSinceBringsItBackHidden) {
    Program p;
    Vary& v = *p.v;
    v.WorkingLayer = 3;
    const int a = LinesCommand(v, 1);
    UndoClick(v);
    ASSERT_EQ(v.ent.EntState[a], Out);
    v.LayerState[3] = kLayerOffText;
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[a], Off) << "not shown while its layer is hidden";
    // The journal entry says On while the entity stays Off, the same as an Undo onto a hidden
    // layer.
    EXPECT_EQ(v.UndoState[v.UndoCount - 1], On);
}

TEST(Undo, ARefusedRedoKeepsWhatCanBeRedone) {
    Program p;
    Vary& v = *p.v;
    const int first = LinesCommand(v, 11);
    UndoClick(v);  // group 1 holds the 11 removals
    ASSERT_EQ(v.RedoPoint, 2);
    // As if the journal had filled up through Undo and Redo alone: 11 more do not fit.
    const int count = v.UndoCount;
    // Group 99 covers the gap up to 399990. That leaves 10 free records, so an 11-entry Redo would
    // need 400001 and is refused.
    std::fill(v.UndoGroup.begin() + count, v.UndoGroup.begin() + 399990, 99);
    v.UndoCount = 399990;
    v.RedoCheckCount = v.UndoCount;
    RedoClick(v);
    EXPECT_TRUE(p.dialogs.Shown(kOutOfUndo));
    EXPECT_EQ(v.RedoPoint, 2) << "a refused Redo keeps its place";
    EXPECT_EQ(v.UndoCount, 399990);
    EXPECT_EQ(v.ent.EntState[first], Out);
    // Room again: the same Redo goes through.
    v.UndoCount = count;
    v.RedoCheckCount = count;
    p.dialogs.messages.clear();
    RedoClick(v);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(v.ent.EntState[first], On);
    EXPECT_EQ(v.RedoPoint, 0);
}

// A command's changes through a section: the new entity on, the one it replaces out.
void ReplaceInSection(Vary& v, int old) {
    // The section closes its group when it goes out of scope at the end of this function. The
    // caller then sees NextUndoGroup advance.
    UndoSection undo(v);
    const int n = AddLineUnlogged(v);
    undo.Added(n);
    v.ent.EntState[old] = Out;
    undo.Retired(old);
}

TEST(UndoSection, RecordsACommandAsOneGroupThatUndoAndRedoReverse) {
    Program p;
    Vary& v = *p.v;
    const int a = LinesCommand(v, 1);  // group 0
    const int records = v.UndoCount;
    ReplaceInSection(v, a);
    // The line added through the section takes the slot right after a.
    const int n = a + 1;
    EXPECT_EQ(Journal(v, records), (std::vector<Record>{{n, 1, On}, {a, 1, Out}}));
    EXPECT_EQ(v.NextUndoGroup, 2);
    EXPECT_EQ(v.UndoPoint, 2);
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[a], On);
    EXPECT_EQ(v.ent.EntState[n], Out);
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[a], Out);
    EXPECT_EQ(v.ent.EntState[n], On);
}

// A section that records nothing changes no count or point, whether it is destroyed or closed
// outright. So, unlike new work, it does not end what can be redone.
TEST(UndoSection, ASectionThatRecordsNothingLeavesUndoAndRedoAsTheyWere) {
    Program p;
    Vary& v = *p.v;
    const int a = LinesCommand(v, 1);
    const int b = LinesCommand(v, 1);
    UndoClick(v);  // b can be redone
    const int records = v.UndoCount, next = v.NextUndoGroup, undoPoint = v.UndoPoint,
              redoPoint = v.RedoPoint;
    {
        UndoSection undo(v);  // a refused command
        EXPECT_FALSE(undo.Recorded());
    }
    // A temporary section that is closed at once.
    UndoSection(v).Close();
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.NextUndoGroup, next);
    EXPECT_EQ(v.UndoPoint, undoPoint);
    EXPECT_EQ(v.RedoPoint, redoPoint);
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[b], On) << "the Redo still reaches b";
    EXPECT_EQ(v.ent.EntState[a], On);
}

// A second Close changes nothing. The same object can go on recording: the next Added opens group
// 1 and the next Close moves to group 2.
TEST(UndoSection, ClosesOnceAndARecordAfterClosingStartsTheNextGroup) {
    Program p;
    Vary& v = *p.v;
    UndoSection undo(v);
    undo.Added(AddLineUnlogged(v));
    EXPECT_TRUE(undo.Recorded());
    undo.Close();
    undo.Close();
    EXPECT_FALSE(undo.Recorded());
    EXPECT_EQ(v.NextUndoGroup, 1);
    EXPECT_EQ(v.UndoPoint, 1);
    undo.Added(AddLineUnlogged(v));
    EXPECT_EQ(v.UndoGroup[v.UndoCount - 1], 1);
    undo.Close();
    EXPECT_EQ(v.NextUndoGroup, 2);
    EXPECT_EQ(v.UndoPoint, 2);
}

TEST(UndoSection, AChangeTheFullJournalCannotHoldStillEndsTheRedoHistory) {
    Program p;
    Vary& v = *p.v;
    LinesCommand(v, 1);
    const int b = LinesCommand(v, 1);
    UndoClick(v);
    const int next = v.NextUndoGroup;
    // At 399999 LogUndo stores nothing.
    v.UndoCount = 399999;  // full: LogUndo keeps nothing more
    // The replacement is still a change to the drawing, so the section closes a group and ends the
    // Redo history even though no entry was kept.
    ReplaceInSection(v, 1);
    EXPECT_EQ(v.UndoCount, 399999);
    EXPECT_EQ(v.NextUndoGroup, next + 1) << "the drawing changed: the group closes";
    // Room is restored first, so it is the new work, not a lack of space, that leaves b Out.
    v.UndoCount = 10;
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[b], Out) << "work since the Undo ended what could be redone";
}

// One section running past the journal's end: told once the step is kept (a step taken back
// would have made nothing that cannot be undone), and once only; the journal emptied tells it
// afresh.
TEST(UndoSection, TellsOnceWhenTheStepTheFullJournalDropsIsKept) {
    // Count 399998 leaves room for one entry. The second and third Added calls run past the end,
    // yet the message waits for Close.
    Program p;
    Vary& v = *p.v;
    v.UndoCount = 399998;
    {
        UndoSection undo(v);
        undo.Added(AddLineUnlogged(v));
        undo.Added(AddLineUnlogged(v));
        undo.Added(AddLineUnlogged(v));
        EXPECT_TRUE(p.dialogs.messages.empty()) << "the step is not kept yet";
        EXPECT_TRUE(undo.Close());
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kMsgUndoMemoryFull});
    }
    // The journal is still full. Logging again does not repeat the message.
    LogUndo(v, 9, v.NextUndoGroup, On);
    EXPECT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(v.UndoCount, 399999);
    // After the history is forgotten, the same LogUndo call adds a second message, so forgetting
    // also resets whatever held the message back.
    ForgetUndoHistory(v);
    LogUndo(v, 9, v.NextUndoGroup, On);
    EXPECT_EQ(p.dialogs.messages.size(), 2u);
}

// The first call writes index 399998 and stops the count at 399999. The second leaves index 399999
// at 0. With the count there, Undo and Redo are refused before any repaint, and UndoPoint stays at
// 8.
TEST(Undo, LogUndoStopsBelowTheJournalsEnd) {
    Program p;
    Vary& v = *p.v;
    v.UndoCount = 399998;
    LogUndo(v, 5, 7, On);
    EXPECT_EQ(v.UndoCount, 399999);
    EXPECT_EQ(v.UndoEntity[399998], 5);
    LogUndo(v, 6, 7, On);
    EXPECT_EQ(v.UndoCount, 399999);
    EXPECT_EQ(v.UndoEntity[399999], 0);

    v.UndoPoint = 8;
    for (auto click : {UndoClick, RedoClick}) {
        p.dialogs.messages.clear();
        p.surface.Reset();
        click(v);
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kOutOfUndo});
        EXPECT_EQ(Repaints(p.surface), 0) << "refused at once";
        EXPECT_EQ(v.UndoPoint, 8);
    }
}

// Records 399990 onward leave room for exactly 10 entries. A 10-line Undo fills the journal to
// 400000, goes through and reports that memory is full. An 11-line Undo is refused with no
// movement and only the deselecting repaint.
TEST(Undo, AGroupTooBigForTheJournalIsRefusedAndNothingMoves) {
    for (int size : {10, 11}) {
        Program p;
        Vary& v = *p.v;
        const int first = LinesCommand(v, size);  // group 0, records 1..size
        // As if much else had been logged since, by later commands.
        std::fill(v.UndoGroup.begin() + v.UndoCount, v.UndoGroup.begin() + 399990, 99);
        v.UndoCount = 399990;
        const int undoPoint = v.UndoPoint;
        const int next = v.NextUndoGroup;
        v.ent.EntState[first] = kSel;
        UndoClick(v);
        // The entity began selected. A refused Undo leaves it On, while a completed Undo leaves it
        // Out.
        EXPECT_EQ(v.ent.EntState[first], size == 11 ? On : Out) << "deselected in either case";
        if (size == 11) {
            EXPECT_TRUE(p.dialogs.Shown(kOutOfUndo));
            EXPECT_EQ(v.UndoCount, 399990);
            EXPECT_EQ(v.UndoPoint, undoPoint) << "a refused Undo keeps its place";
            EXPECT_EQ(v.NextUndoGroup, next);
            EXPECT_EQ(Repaints(p.surface), 1);
        } else {
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kMsgUndoMemoryFull})
                << "the Undo filled the journal";
            EXPECT_EQ(v.UndoCount, 400000);
            EXPECT_EQ(v.UndoPoint, undoPoint - 1);
        }
    }
}

}  // namespace
}  // namespace vantrel::test
