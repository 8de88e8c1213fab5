// Undo and Redo from the menu bar over real edits, driven as the user drives them: each row
// of the table is a sequence of Rotates, Undos, Redos and refused commands, and every entity
// of the drawing is checked after it. Undo always takes back the most recent step not yet
// undone, Redo puts back the step undone last, new work ends what could be redone, and a
// refused command changes neither.
#include <algorithm>
#include <string>
#include <vector>

#include "core/messages.h"
#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

// Three lines read as a drawing holds them (no journal records). The steps A, B and C each
// rotate one of them a quarter turn about its start: the line goes out, its turned copy
// comes in.
struct UndoDrawing : EditDrawing {
    int original[3] = {};
    int copy[3] = {-1, -1, -1};

    UndoDrawing() {
        for (int i = 0; i < 3; ++i) original[i] = Line(10, 50.0f * i, 20, 50.0f * i);
    }

    void Step(char c) {
        switch (c) {
            case 'A':
            case 'B':
            case 'C': {
                const int i = c - 'A';
                Select({original[i]});
                Menu("editsrotate");
                LeftClick(10, 50.0f * i);
                TypeEnter("90");
                copy[i] = Count() - 1;
                ASSERT_EQ(State(copy[i]), EntStateCode::On) << c;
                break;
            }
            case 'U': Undo(); break;
            case 'R': Redo(); break;
            case 'X': {  // Rotate with nothing selected: refused with a message
                const std::size_t shown = dialogs.messages.size();
                ASSERT_TRUE(MenuClick(*v, "editsrotate"));
                ASSERT_EQ(dialogs.messages.size(), shown + 1);
                EXPECT_EQ(dialogs.messages.back(), kMsgNothingSelected);
                break;
            }
            default: FAIL() << c;
        }
    }
};

TEST(UndoRedo, WalkTheUsersStepsAsEveryEditorDoes) {
    struct Row {
        const char* steps;  // A, B, C: a Rotate each; U Undo; R Redo; X a refused command
        const char* applied;  // the steps whose work is in the drawing afterwards
    } rows[] = {
        {"ABURUU", ""},
        {"ABUURRU", "A"},
        {"ABUCR", "AC"},
        {"AUUR", "A"},
        {"ABURUUR", "A"},
        {"ABURUURR", "AB"},
        {"ABUCUU", ""},
        {"ABUCUUR", "A"},
        {"ABUCRR", "AC"},
        {"ABRRU", "A"},
        // A refused command between them changes nothing of either history.
        {"ABURXUU", ""},
        {"ABUXR", "AB"},
        {"ABUUXRXR", "AB"},
        {"ABXUXU", ""},
        {"AXUUXR", "A"},
        {"ABUXCR", "AC"},
        {"ABUURXCRU", "A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        UndoDrawing d;
        for (const char* s = row.steps; *s; ++s) {
            d.Step(*s);
            if (testing::Test::HasFatalFailure()) return;
        }
        const std::string applied = row.applied;
        for (int i = 0; i < 3; ++i) {
            const char name = static_cast<char>('A' + i);
            const bool in = applied.find(name) != std::string::npos;
            SCOPED_TRACE(std::string("step ") + name);
            EXPECT_EQ(d.State(d.original[i]), in ? EntStateCode::Out : EntStateCode::On);
            if (d.copy[i] >= 0)
                EXPECT_EQ(d.State(d.copy[i]), in ? EntStateCode::On : EntStateCode::Out);
            else
                EXPECT_FALSE(in) << "never made";
        }
        // Every entity of the table is one of the lines or one of their copies.
        int made = 0;
        for (int c : d.copy) made += c >= 0;
        EXPECT_EQ(d.Count(), 4 + made);
        // Each refused command said so, and nothing else was shown.
        std::size_t refused = 0;
        for (const char* s = row.steps; *s; ++s) refused += *s == 'X';
        EXPECT_EQ(d.dialogs.messages.size(), refused);
    }
}

// The step Redo brought back is the one the next Undo takes back; the one before it stays
// reachable: an Undo that follows a refused command after an Undo and Redo of a Scale takes
// back the Scale, and the one after it the Rotate.
TEST(UndoRedo, AScaleRedoneThenARefusedCommandThenUndosWalkBackToTheStart) {
    UndoDrawing d;
    Vary& v = d.V();
    d.Step('A');
    d.Select({d.original[1]});
    d.Menu("editsscale");
    d.LeftClick(10, 50);
    d.TypeEnter("2");
    d.TypeEnter("2");
    const int scaled = d.Count() - 1;
    ASSERT_EQ(d.State(scaled), EntStateCode::On);
    ASSERT_FLOAT_EQ(v.ent.EntX2[scaled], 30);
    d.Undo();
    d.Redo();
    d.Step('X');
    d.Undo();
    EXPECT_EQ(d.State(scaled), EntStateCode::Out);
    EXPECT_EQ(d.State(d.original[1]), EntStateCode::On);
    EXPECT_EQ(d.State(d.copy[0]), EntStateCode::On);
    d.Undo();
    EXPECT_EQ(d.State(scaled), EntStateCode::Out) << "the Scale stays undone";
    EXPECT_EQ(d.State(d.copy[0]), EntStateCode::Out);
    EXPECT_EQ(d.State(d.original[0]), EntStateCode::On);
    const int records = v.UndoCount;
    d.Undo();  // nothing left to undo
    EXPECT_EQ(v.UndoCount, records);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
}

// A full journal: the user is told once, before the first change it cannot record, and the
// work goes on. Each row fills the journal another way, then draws lines with the Line tool.
TEST(UndoRedo, AFullJournalTellsOnceBeforeTheFirstChangeItCannotRecord) {
    const std::string full = kMsgUndoMemoryFull;
    struct Row {
        const char* how;
        int undoCount;  // the journal's next free record before the steps
        int lines;      // lines drawn, one command each
        int toldAfter;  // lines drawn when the message has been shown (0: before any)
    } rows[] = {
        {"room for two more lines", 399997, 4, 2},
        {"room for one more line", 399998, 3, 1},
        {"already full", 399999, 3, 1},
        {"filled by an Undo", 399990, 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        UndoDrawing d;
        Vary& v = d.V();
        if (row.toldAfter == 0) {
            d.Step('A');  // a Rotate: one group of two records
            d.Step('B');
        }
        const int groupB = v.NextUndoGroup - 1;
        std::fill(v.UndoGroup.begin() + v.UndoCount, v.UndoGroup.begin() + row.undoCount, 99);
        v.UndoCount = row.undoCount;
        if (row.toldAfter == 0) {
            // Undo B: its two records plus the inverse of a group of 7 fill the journal.
            std::fill(v.UndoGroup.begin() + 399980, v.UndoGroup.begin() + 399987, groupB);
            d.Undo();
            ASSERT_GE(v.UndoCount, kJournalLimit);
            EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{full})
                << "the Undo that filled the journal tells it";
        }
        d.Use("Line");
        std::vector<int> drawn;
        for (int i = 0; i < row.lines; ++i) {
            const std::size_t shown = d.dialogs.messages.size();
            d.LeftClick(100, 100.0f + 10 * i);
            d.LeftClick(200, 100.0f + 10 * i);
            drawn.push_back(d.Count() - 1);
            const int told = d.dialogs.Shown(full) ? 1 : 0;
            if (i + 1 < row.toldAfter) {
                EXPECT_EQ(told, 0) << "line " << i;
            } else if (i + 1 == row.toldAfter) {
                EXPECT_EQ(d.dialogs.messages.size(), shown + 1) << "as the journal fills";
            } else {
                EXPECT_EQ(d.dialogs.messages.size(), shown) << "once";
            }
        }
        // Every line was drawn, recorded or not.
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(row.lines));
        for (int s : drawn) {
            EXPECT_EQ(v.ent.EntType[s], kLine);
            EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
        }
        EXPECT_EQ(std::count(d.dialogs.messages.begin(), d.dialogs.messages.end(), full), 1);
        // Undo then refuses as before, and what was recorded stays in the journal.
        const int records = v.UndoCount;
        d.Undo();
        ASSERT_FALSE(d.dialogs.messages.empty());
        EXPECT_EQ(d.dialogs.messages.back(), kMsgOutOfUndo);
        EXPECT_EQ(v.UndoCount, records);
        EXPECT_EQ(v.ent.EntState[drawn.back()], EntStateCode::On);
    }
}

// A polygon whose sides the journal cannot all take: told once as the journal fills, with
// every side drawn; a drawing closed empties the journal, so the next fill is told again.
TEST(UndoRedo, APolygonRunningPastTheEndTellsOnceAndCloseStartsAfresh) {
    UndoDrawing d;
    Vary& v = d.V();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        v.UndoCount = 399998;  // room for one side
        d.dialogs.messages.clear();
        v.PolygonSides = 4;
        d.Use("Polygon");
        const int first = d.Count();
        d.LeftClick(500, 500);
        d.MouseTo(500, 550);
        d.LeftClick(600, 500);
        ASSERT_EQ(d.Count(), first + 4) << "every side drawn";
        for (int s = first; s < first + 4; ++s) EXPECT_EQ(d.State(s), EntStateCode::On);
        EXPECT_EQ(v.UndoEntity[399998], first) << "the first side recorded";
        EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{kMsgUndoMemoryFull});
        ForgetUndoHistory(v);  // as Close and the opens leave it, with the journal emptied
    }
}

}  // namespace
}  // namespace vantrel::test
