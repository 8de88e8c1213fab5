// Copy and Move driven as the user drives them: a selection, the Edits popup, clicks, mouse
// moves and typed values; checked on the entity table, the journal, the prompt and the picture.
#include <cmath>

#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

struct CopyMove : EditDrawing {
    // Starts the edit on the given slots and gives the reference point.
    void Start(const std::string& item, std::initializer_list<int> slots, float rx, float ry) {
        Select(slots);
        Menu(item);
        LeftClick(rx, ry);
    }
};

TEST(Copy, RowsFollowTheFirstOffsetAndEndOnTheReferencePoint) {
    CopyMove d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 120, 0);
    v.ent.EntColor[line] = 0xFF;
    v.ent.EntStyle[line] = 3;
    v.ent.EntLayer[line] = 4;
    d.Select({line});
    d.Menu("editscopy");
    EXPECT_EQ(v.CurFunction, "Copy");
    EXPECT_EQ(v.EditActive, 1);
    EXPECT_EQ(v.CurPrompt, "(Enter reference point:)");
    d.LeftClick(10, 10);
    EXPECT_EQ(v.CurPrompt, "(Enter new reference point:)");
    EXPECT_EQ(d.Count(), 2) << "nothing is made before the new point";
    d.LeftClick(34, 10);

    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(v.ent.EntX1[2], 24);
    EXPECT_EQ(v.ent.EntY1[2], 0);
    EXPECT_EQ(v.ent.EntX2[2], 144);
    EXPECT_EQ(v.ent.EntColor[2], 0xFF);
    EXPECT_EQ(v.ent.EntStyle[2], 3);
    EXPECT_EQ(v.ent.EntLayer[2], 4);
    EXPECT_EQ(d.State(2), EntStateCode::On);
    EXPECT_EQ(d.State(line), EntStateCode::Sel) << "Copy keeps its originals selected";
    EXPECT_EQ(v.CurPrompt, "(Left click for another copy:)");

    // Further clicks make rows at 2, 3 and 4 offsets, wherever they fall.
    d.LeftClick(500, 300);
    d.LeftClick(700, 100);
    d.LeftClick(5, 600);
    ASSERT_EQ(d.Count(), 6);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(v.ent.EntX1[1 + row], 24.0f * row) << row;
    EXPECT_EQ(v.CurFunction, "Copy");

    // Each row is its own undo group: one Undo takes back the last row only.
    d.Undo();
    EXPECT_EQ(d.State(5), EntStateCode::Out);
    for (int s : {2, 3, 4}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;

    // A click on the reference point ends Copy; the rows stay, nothing is selected.
    d.Select({line});
    d.Menu("editscopy");
    d.LeftClick(10, 10);
    d.LeftClick(20, 10);
    d.LeftClick(10, 10);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(d.Count() - 1), EntStateCode::On);
}

TEST(Copy, ATypedCountMakesThatManyRowsThenEnds) {
    struct Case {
        const char* typed;
        int rows;
    } cases[] = {{"3", 3}, {"0", 0}, {"1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CopyMove d;
        Vary& v = d.V();
        const int line = d.Line(0, 0, 10, 0);
        d.Start("editscopy", {line}, 0, 0);
        d.LeftClick(0, 20);
        const int first = d.Count();
        d.TypeEnter(c.typed);
        ASSERT_EQ(d.Count(), first + c.rows);
        for (int r = 0; r < c.rows; ++r) EXPECT_EQ(v.ent.EntY1[first + r], 20.0f * (r + 2));
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.EditActive, 0);
        EXPECT_EQ(d.State(line), EntStateCode::On);
        EXPECT_EQ(v.SelectedCount, 0);
    }
}

// The rows of a typed count are painted once, after the last, however many there are: 500
// rows of a drawing of many objects cost one repaint, not 500.
TEST(Copy, ATypedCountRepaintsTheDrawingOnce) {
    std::vector<std::size_t> clears;
    for (const char* typed : {"1", "40"}) {
        SCOPED_TRACE(typed);
        CopyMove d;
        const int line = d.Line(0, 0, 10, 0);
        d.Start("editscopy", {line}, 0, 0);
        d.LeftClick(0, 20);
        const int first = d.Count();
        d.surface.Reset();
        d.TypeEnter(typed);
        ASSERT_EQ(d.Count(), first + std::atoi(typed));
        clears.push_back(d.surface.Of(SurfaceCall::Clear).size());
    }
    EXPECT_GE(clears[0], 1u);
    EXPECT_EQ(clears[1], clears[0]);
}

// What the help says of Copy: a number typed before the first copy is the distance of the new
// point toward the cursor and makes one copy; after it, a whole number makes that many further
// copies and ends Copy.
TEST(Copy, ATypedDistanceMakesOneCopyAndATypedCountFurtherOnes) {
    CopyMove d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 100, 0);
    d.Start("editscopy", {line}, 10, 10);
    d.MouseTo(10, 200);  // straight below the reference point
    d.TypeEnter("3");    // three inches
    ASSERT_EQ(d.Count(), 3) << "one copy";
    EXPECT_FLOAT_EQ(v.ent.EntX1[2], 0);
    EXPECT_FLOAT_EQ(v.ent.EntY1[2], 36);
    EXPECT_EQ(v.CurFunction, "Copy");
    EXPECT_EQ(d.State(line), EntStateCode::Sel);
    d.TypeEnter("3");  // now a count
    ASSERT_EQ(d.Count(), 6);
    for (int row = 2; row <= 4; ++row) EXPECT_FLOAT_EQ(v.ent.EntY1[1 + row], 36.0f * row) << row;
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(d.State(line), EntStateCode::On);
}

TEST(Copy, EnterOnAnEmptyBoxDoesNothing) {
    CopyMove d;
    const int line = d.Line(0, 0, 10, 0);
    d.Start("editscopy", {line}, 0, 0);
    d.LeftClick(0, 20);
    d.TypeEnter("");
    EXPECT_EQ(d.V().CurFunction, "Copy");
    EXPECT_EQ(d.Count(), 3);
}

// Near a full table: the row that would not fit is refused, the rows before it stay.
TEST(Copy, ARowBeyondTheTableIsRefusedAndEndsCopy) {
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed count" : "clicks");
        CopyMove d;
        Vary& v = d.V();
        const int line = d.Line(0, 0, 10, 0);
        v.EntityCount = kEntityReserveLimit - 2;  // empty slots stand for a full drawing
        d.Start("editscopy", {line}, 0, 0);
        d.LeftClick(0, 20);
        EXPECT_EQ(v.EntityCount, kEntityReserveLimit - 1);
        if (typed) {
            d.TypeEnter("99999999999999999999");  // far beyond any room, and beyond 64 bits
        } else {
            d.LeftClick(50, 50);
            d.LeftClick(60, 60);
        }
        EXPECT_EQ(v.EntityCount, kEntityReserveLimit) << "the second row fits, the third not";
        EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Operation is too big for memory!"});
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.EditActive, 0);
        EXPECT_EQ(d.State(line), EntStateCode::On);
        EXPECT_EQ(v.frm.entry.Text, "");
    }
}

TEST(Move, ReplacesTheSelectionInOneGroupThatOneUndoTakesBack) {
    CopyMove d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 100, 0);
    const int text = d.Text(50, 50, 24, "note", 30);
    v.ent.EntX3[text] = 1;   // underlined
    v.ent.EntY2[text] = 1;   // right-justified
    v.ent.EntTag[text] = "Italic";
    const int other = d.Circle(300, 300, 5);
    const int undoBefore = v.UndoCount;
    d.Start("editsmove", {line, text}, 10, 10);
    EXPECT_EQ(v.CurPrompt, "(Enter new reference point:)");
    d.LeftClick(15, 30);

    ASSERT_EQ(d.Count(), 6);
    EXPECT_EQ(v.ent.EntX1[4], 5);
    EXPECT_EQ(v.ent.EntY1[4], 20);
    EXPECT_EQ(v.ent.EntX2[4], 105);
    EXPECT_EQ(v.ent.EntX1[5], 55);
    EXPECT_EQ(v.ent.EntY1[5], 70);
    EXPECT_EQ(v.ent.EntX4[5], 55) << "the insertion point moves too";
    EXPECT_EQ(v.ent.EntX2[5], 24);
    EXPECT_EQ(v.ent.EntD1[5], 30);
    EXPECT_EQ(v.ent.EntX3[5], 1);
    EXPECT_EQ(v.ent.EntY2[5], 1);
    EXPECT_EQ(v.ent.EntTag[5], "Italic");
    EXPECT_EQ(v.ent.EntText[5], "note");
    EXPECT_EQ(d.State(line), EntStateCode::Out);
    EXPECT_EQ(d.State(text), EntStateCode::Out);
    EXPECT_EQ(d.State(other), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.EditActive, 0);

    // One group: the copies' records first, then the originals'.
    ASSERT_EQ(v.UndoCount, undoBefore + 4);
    const int g = v.UndoGroup[undoBefore];
    const int slots[] = {4, 5, line, text};
    const EntStateCode states[] = {EntStateCode::On, EntStateCode::On, EntStateCode::Out,
                                   EntStateCode::Out};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.UndoGroup[undoBefore + i], g);
        EXPECT_EQ(v.UndoEntity[undoBefore + i], slots[i]);
        EXPECT_EQ(v.UndoState[undoBefore + i], states[i]);
    }
    EXPECT_EQ(v.UndoPoint, g + 1);

    d.Undo();
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(text), EntStateCode::On);
    EXPECT_EQ(d.State(4), EntStateCode::Out);
    EXPECT_EQ(d.State(5), EntStateCode::Out);
    d.Redo();
    EXPECT_EQ(d.State(line), EntStateCode::Out);
    EXPECT_EQ(d.State(4), EntStateCode::On);
}

TEST(Move, ATypedLengthGoesTowardsTheCursor) {
    CopyMove d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 100, 0);
    d.Start("editsmove", {line}, 10, 10);
    d.MouseTo(10, 200);  // straight below the reference point
    d.TypeEnter("2'");
    ASSERT_EQ(d.Count(), 3);
    EXPECT_FLOAT_EQ(v.ent.EntX1[2], 0);
    EXPECT_FLOAT_EQ(v.ent.EntY1[2], 24 * 12);
    EXPECT_EQ(d.State(line), EntStateCode::Out);
}

// The new point may come from a snap, or from the Blank button's pen, as a click would.
TEST(Move, TheNewPointComesFromASnapOrFromTheBlankPen) {
    {
        CopyMove d;
        Vary& v = d.V();
        const int line = d.Line(0, 0, 100, 0);
        const int target = d.Line(300, 300, 400, 300);
        d.Start("editsmove", {line}, 0, 0);
        ASSERT_TRUE(ButtonClick(v, "Command7"));  // SP: snap to the nearest end point
        d.LeftClick(303, 296);
        ASSERT_EQ(d.Count(), 4);
        EXPECT_EQ(v.ent.EntX1[3], 300);
        EXPECT_EQ(v.ent.EntY1[3], 300);
        EXPECT_EQ(d.State(target), EntStateCode::On);
    }
    {
        CopyMove d;
        Vary& v = d.V();
        const int line = d.Line(0, 0, 100, 0);
        d.Start("editscopy", {line}, 0, 0);
        ASSERT_TRUE(ButtonClick(v, "Command9"));  // Blank on: an invisible pen
        d.LeftClick(0, 0);
        d.LeftClick(250, 10);                      // the pen moves 250 along the x axis
        ASSERT_TRUE(ButtonClick(v, "Command9"));  // Blank off: its point reaches Copy
        EXPECT_EQ(v.CurFunction, "Copy");
        ASSERT_EQ(d.Count(), 3);
        EXPECT_NEAR(v.ent.EntX1[2], std::hypot(250.0f, 10.0f), 1e-3);
        EXPECT_NEAR(v.ent.EntY1[2], 0, 1e-3);
    }
}

// Every kind takes every column it uses from its source, whatever the new slot held before;
// only its points move.
TEST(CopyMove, EachKindCopiesTheColumnsItUsesAndShiftsItsPoints) {
    struct Kind {
        EntKind kind;
        unsigned points;  // bit i-1: Pi moves
        std::vector<std::string> columns;
    } kinds[] = {
        {kLine, 0b00011, {"Text", "Tag"}},
        {kCircle, 0b00001, {"S3", "Text", "Tag"}},
        {kArc, 0b01111, {"S3", "D1", "D2", "Text", "Tag"}},
        {kEllipse, 0b00011, {"X3", "Tag"}},
        {kPoint, 0b00001, {"Text", "Tag"}},
        {kText, 0b01001, {"X2", "Y2", "X3", "S3", "D1", "Text", "Font", "Tag"}},
        {kOrthoDim, 0b11111, {"S1", "S2", "D1", "D2", "Text", "Font", "Tag"}},
        {kRadialDim, 0b11111, {"S1", "S2", "D1", "D2", "Text", "Font", "Tag"}},
        {kLeader, 0b10111, {"X4", "Y4", "S1", "S2", "D1", "D2", "Text", "Font", "Tag"}},
        {kAngularDim, 0b11111, {"S1", "S2", "S3", "D1", "D2", "D3", "Text", "Font", "Tag"}},
    };
    for (bool move : {false, true}) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::to_string(k.kind) + (move ? " move" : " copy"));
            CopyMove d;
            Vary& v = d.V();
            const int s = d.Dim(k.kind, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52);
            auto& e = v.ent;
            e.EntS1[s] = 1; e.EntS2[s] = 2; e.EntS3[s] = 3;
            e.EntD1[s] = 0.5; e.EntD2[s] = 1.5; e.EntD3[s] = 2.5;
            e.EntColor[s] = 0xFF00FF; e.EntLayer[s] = 7; e.EntStyle[s] = 2;
            e.EntText[s] = "12'-6\""; e.EntFont[s] = "Arial"; e.EntTag[s] = "Regular";
            e.EntGroup[s] = "G7";
            // What the next slot held before: none of it may survive in the copy.
            const int n = s + 1;
            e.ClearSlot(n, "junk", "Hatch", "assoc");
            for (auto* c : {&e.EntX1, &e.EntY1, &e.EntX2, &e.EntY2, &e.EntX3, &e.EntY3, &e.EntX4,
                            &e.EntY4, &e.EntX5, &e.EntY5, &e.EntS1, &e.EntS2, &e.EntS3})
                (*c)[n] = 999;
            e.EntD1[n] = e.EntD2[n] = e.EntD3[n] = 999;
            e.EntGroup[n] = e.EntFont[n] = "old";
            e.EntColor[n] = 1;
            e.EntLayer[n] = 9;
            e.EntStyle[n] = 4;

            d.Start(move ? "editsmove" : "editscopy", {s}, 100, 100);
            d.LeftClick(103, 96);
            ASSERT_EQ(d.Count(), n + 1);
            const EntityTable::Col<float>* xs[] = {&e.EntX1, &e.EntX2, &e.EntX3, &e.EntX4, &e.EntX5};
            const EntityTable::Col<float>* ys[] = {&e.EntY1, &e.EntY2, &e.EntY3, &e.EntY4, &e.EntY5};
            for (int i = 0; i < 5; ++i) {
                if (!(k.points & (1u << i))) continue;
                EXPECT_EQ((*xs[i])[n], (*xs[i])[s] + 3) << "P" << i + 1;
                EXPECT_EQ((*ys[i])[n], (*ys[i])[s] - 4) << "P" << i + 1;
            }
            auto same = [&](const std::string& c) {
                if (c == "X2") return e.EntX2[n] == e.EntX2[s];
                if (c == "Y2") return e.EntY2[n] == e.EntY2[s];
                if (c == "X3") return e.EntX3[n] == e.EntX3[s];
                if (c == "X4") return e.EntX4[n] == e.EntX4[s];
                if (c == "Y4") return e.EntY4[n] == e.EntY4[s];
                if (c == "S1") return e.EntS1[n] == e.EntS1[s];
                if (c == "S2") return e.EntS2[n] == e.EntS2[s];
                if (c == "S3") return e.EntS3[n] == e.EntS3[s];
                if (c == "D1") return e.EntD1[n] == e.EntD1[s];
                if (c == "D2") return e.EntD2[n] == e.EntD2[s];
                if (c == "D3") return e.EntD3[n] == e.EntD3[s];
                if (c == "Text") return e.EntText[n] == e.EntText[s];
                if (c == "Font") return e.EntFont[n] == e.EntFont[s];
                if (c == "Tag") return e.EntTag[n] == e.EntTag[s];
                ADD_FAILURE() << "no column " << c;
                return false;
            };
            for (const std::string& c : k.columns) EXPECT_TRUE(same(c)) << c;
            EXPECT_EQ(e.EntColor[n], 0xFF00FF);
            EXPECT_EQ(e.EntLayer[n], 7);
            EXPECT_EQ(e.EntStyle[n], 2);
            EXPECT_EQ(e.EntType[n], k.kind);
            EXPECT_EQ(e.EntGroup[n], "G7");
            EXPECT_EQ(e.EntAssociate[n], "??????");
            EXPECT_EQ(e.EntState[n], EntStateCode::On);
        }
    }
}

TEST(Copy, AHatchRunStaysARunInConsecutiveSlots) {
    CopyMove d;
    const int a = d.Line(0, 0, 10, 0, "Beginhatch");
    const int b = d.Line(0, 2, 10, 2, "Hatch");
    d.Circle(100, 100, 5);  // an entity inside the run that is not selected
    const int c = d.Line(0, 4, 10, 4, "Endhatch");
    d.Start("editscopy", {a, b, c}, 0, 0);
    d.LeftClick(0, 50);
    const int first = d.Count() - 3;
    EXPECT_EQ(d.V().ent.EntTag[first], "Beginhatch");
    EXPECT_EQ(d.V().ent.EntTag[first + 1], "Hatch");
    EXPECT_EQ(d.V().ent.EntTag[first + 2], "Endhatch");
    EXPECT_EQ(d.V().ent.EntY1[first + 2], 54);
}

// The journal takes a run whole or not at all: a Move writes two records per entity.
TEST(CopyMove, AnEditThatTheJournalCannotTakeWholeIsRefused) {
    struct Case {
        const char* item;
        int selected;
        std::int32_t undoCount;
        bool asked;   // "Cannot be undone!" at the start (answered OK)
        bool fits;
    } cases[] = {
        {"editscopy", 1, 399998, false, true},    // the one record lands at 399998
        {"editscopy", 2, 399998, false, false},   // the second would be dropped
        {"editsmove", 1, 399997, false, true},
        {"editsmove", 2, 399996, false, false},   // four records, room for three
        {"editsmove", 1, 400000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.selected) + " at " +
                     std::to_string(c.undoCount));
        CopyMove d;
        Vary& v = d.V();
        const int a = d.Line(0, 0, 10, 0);
        const int b = d.Line(0, 5, 10, 5);
        for (std::int32_t r = 1; r < c.undoCount && r < kUndoRecords; ++r) v.UndoGroup[r] = -1;
        v.UndoCount = c.undoCount;
        if (c.selected == 2) d.Start(c.item, {a, b}, 0, 0);
        else d.Start(c.item, {a}, 0, 0);
        EXPECT_EQ(d.dialogs.Shown("Cannot be undone!"), c.asked);
        const int before = d.Count();
        d.LeftClick(0, 30);
        if (c.fits) {
            EXPECT_EQ(d.Count(), before + c.selected);
            EXPECT_FALSE(d.dialogs.Shown("You are out of Undo/Redo memory!"));
            continue;
        }
        EXPECT_TRUE(d.dialogs.Shown("You are out of Undo/Redo memory!"));
        EXPECT_EQ(d.Count(), before) << "nothing appended";
        EXPECT_EQ(v.UndoCount, c.undoCount) << "nothing journaled";
        EXPECT_EQ(d.State(a), EntStateCode::On) << "the originals stay, deselected";
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.EditActive, 0);
    }
}

// A selected slot of a kind no edit copies is left where it is, not erased; a run that copies
// nothing opens no undo group, so Undo still takes back the last real change.
TEST(CopyMove, AKindThatCannotBeCopiedIsLeftAloneAndAnEmptyRunLeavesUndoAsItWas) {
    for (const char* item : {"editsmove", "editsstretch"}) {
        SCOPED_TRACE(item);
        CopyMove d;
        Vary& v = d.V();
        const int line = d.Line(0, 0, 10, 0);
        const int odd = d.Add(static_cast<EntKind>(11));
        d.Select({line});
        d.Menu("editsdelete");
        const int group = v.NextUndoGroup, point = v.UndoPoint, records = v.UndoCount;
        d.Select({odd});
        d.Menu(item);
        if (std::string(item) == "editsstretch") {
            d.LeftClick(-5, -5);
            d.LeftClick(5, 5);
        }
        d.LeftClick(0, 0);
        d.LeftClick(0, 30);
        EXPECT_EQ(d.Count(), 3);
        EXPECT_EQ(d.State(odd), EntStateCode::On);
        EXPECT_EQ(v.UndoCount, records);
        EXPECT_EQ(v.NextUndoGroup, group);
        EXPECT_EQ(v.UndoPoint, point);
        d.Undo();
        EXPECT_EQ(d.State(line), EntStateCode::On) << "Undo reverses the Delete";
    }
}

// A copy whose point would overflow to infinity keeps its source's geometry instead.
TEST(CopyMove, NoEditStoresAnInfiniteCoordinate) {
    CopyMove d;
    Vary& v = d.V();
    const int line = d.Line(3e38f, 0, 0, 0);
    d.Start("editsmove", {line}, 0, 0);
    d.LeftClick(3e38f, 0);
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(v.ent.EntX1[2], 3e38f);
    EXPECT_EQ(v.ent.EntX2[2], 0);
    EXPECT_EQ(d.State(2), EntStateCode::On);
}

TEST(CopyMovePreview, TheDisplacedSelectionFollowsTheCursorInTheRubberPen) {
    CopyMove d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 100, 0);
    const int circle = d.Circle(200, 200, 10);
    d.Circle(400, 400, 10);  // not selected
    d.Start("editscopy", {line, circle}, 10, 10);
    d.MouseTo(30, 40);
    EXPECT_EQ(v.EditDX, 20);
    EXPECT_EQ(v.EditDY, 30);
    const auto lines = d.SinceRestore(SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].a, 10); EXPECT_EQ(lines[0].b, 10);  // rubber line to the cursor
    EXPECT_EQ(lines[0].c, 30); EXPECT_EQ(lines[0].d, 40);
    EXPECT_EQ(lines[1].a, 20); EXPECT_EQ(lines[1].b, 30);  // the line at the offset
    EXPECT_EQ(lines[1].c, 120);
    for (const auto& l : lines) {
        EXPECT_EQ(l.ink, kWhite);
        EXPECT_EQ(l.dash, DashStyle::Dot);
    }
    const auto circles = d.SinceRestore(SurfaceCall::Circle);
    ASSERT_EQ(circles.size(), 1u) << "only the selection is drawn";
    EXPECT_EQ(circles[0].a, 220);
    EXPECT_EQ(circles[0].b, 230);
    EXPECT_EQ(v.EntityCount, 4) << "the preview appends nothing";

    // After the first row the mouse changes nothing on the screen.
    d.LeftClick(30, 40);
    const size_t calls = d.surface.calls.size();
    d.MouseTo(60, 60);
    EXPECT_EQ(d.surface.calls.size(), calls);
}

TEST(MovePreview, TheSelectionLeavesTheStoredPictureAndTravelsWithTheCursor) {
    CopyMove d;
    Vary& v = d.V();
    const int circle = d.Circle(200, 200, 10);
    d.Circle(400, 400, 10);
    d.Start("editsmove", {circle}, 0, 0);
    // The repaint of the first click stored the picture without the selection, and the
    // selection was drawn dotted in place over it.
    const auto& calls = d.surface.calls;
    size_t clear = 0, save = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == SurfaceCall::Clear) clear = i;
        if (calls[i].kind == SurfaceCall::SaveCopy) save = i;
    }
    std::vector<double> stored, after;
    for (size_t i = clear; i < save; ++i)
        if (calls[i].kind == SurfaceCall::Circle) stored.push_back(calls[i].a);
    for (size_t i = save; i < calls.size(); ++i)
        if (calls[i].kind == SurfaceCall::Circle) after.push_back(calls[i].a);
    EXPECT_EQ(stored, std::vector<double>{400});
    EXPECT_EQ(after, std::vector<double>{200});
    EXPECT_EQ(v.CursorAngle, 0);

    d.MouseTo(50, 0);
    const auto circles = d.SinceRestore(SurfaceCall::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].a, 250);

    // Escape brings the entity back into the picture, no longer selected.
    d.Escape();
    EXPECT_EQ(d.State(circle), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(d.Count(), 3);
}

}  // namespace
}  // namespace vantrel::test
