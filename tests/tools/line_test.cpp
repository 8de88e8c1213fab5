/*
 * Tests for the Line tool, driven through the ToolsTest helpers Choose, Move, Click and Escape,
 * which act on the shared view state v and record drawing calls on p.surface. Each test picks a
 * tool, feeds points, then checks the entity table, the undo journal, the prompt and the recorded
 * surface calls.
 */
#include "support/drawing.h"

#include "wiring/entrybox.h"
#include "app/undoredo.h"

namespace vantrel::test {
namespace {

using LineTest = ToolsTest;

// Four clicks give three lines: each click after the first ends one line and starts the next, so
// line s runs from click s to click s+1. The Move only previews.
TEST_F(LineTest, ChainMakesOneLinePerClickEachInItsOwnUndoGroup) {
    v.WorkingLayer = 3;
    Choose("Line");
    Click(0, 0);
    Move(50, 50);
    Click(100, 0);
    Click(100, 100);
    Click(0, 100);
    ASSERT_EQ(Entities(), 3);
    const float ends[3][4] = {{0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100}};
    for (int i = 0; i < 3; ++i) {
        int s = i + 1;
        EXPECT_EQ(v.ent.EntType[s], kLine);
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
        EXPECT_POINT_NEAR(P1(s), ends[i][0], ends[i][1], 0);
        EXPECT_POINT_NEAR(P2(s), ends[i][2], ends[i][3], 0);
        EXPECT_EQ(v.ent.EntColor[s], v.CurColor);
        EXPECT_EQ(v.ent.EntLayer[s], v.WorkingLayer);
    }
    // One group per line, numbered 0, 1, 2, and UndoPoint 3 sits past the last group.
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(v.LayerUsed[v.WorkingLayer], "Yes:");
    EXPECT_EQ(v.UndoPoint, 3);
    // The chain waits at step 1 from the last end; the prompt still asks for an end point.
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.LastX, 0);
    EXPECT_EQ(v.LastY, 100);
    EXPECT_NE(v.frm.Caption.find("(Enter ending point of line:)"), std::string::npos);

    // Undo marks only the newest line, in slot 3, as Out.
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
}

// The stored line keeps style 3, drawn as DashDot in red, but the pen left afterwards is the white
// dotted rubber band.
TEST_F(LineTest, CommitLeavesTheRubberBandPenAndTheNewLineInTheCopy) {
    v.CurColor = 0xFF;  // red
    v.CurLineStyle = 3;
    Choose("Line");
    Click(0, 0);
    Click(10, 20);
    EXPECT_EQ(p.surface.Ink(), kWhite);
    EXPECT_EQ(p.surface.Dash(), DashStyle::Dot);
    auto lines = p.surface.Of(SurfaceCall::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().ink, 0xFF);
    EXPECT_EQ(lines.back().dash, DashStyle::DashDot);
    EXPECT_EQ(v.ent.EntStyle[1], 3);
    // The copy was renewed after the line was drawn.
    ASSERT_FALSE(p.surface.calls.empty());
    EXPECT_EQ(p.surface.calls.back().kind, SurfaceCall::SaveCopy);
}

// A move at step 0 draws nothing. After the start, each move restores the saved copy before
// drawing, so only the latest band shows.
TEST_F(LineTest, PreviewDrawsOnlyTheLatestRubberBand) {
    Choose("Line");
    Move(5, 5);  // step 0: nothing
    EXPECT_EQ(p.surface.lineCount, 0);
    Click(0, 0);
    p.surface.Reset();
    Move(30, 40);
    Move(60, 10);
    ASSERT_GE(p.surface.calls.size(), 2u);
    auto last = p.surface.calls.back();
    auto before = p.surface.calls[p.surface.calls.size() - 2];
    EXPECT_EQ(before.kind, SurfaceCall::RestoreCopy);
    EXPECT_EQ(last.kind, SurfaceCall::Line);
    EXPECT_EQ(last.c, 60);
    EXPECT_EQ(last.d, 10);
    EXPECT_EQ(last.ink, kWhite);
    EXPECT_EQ(last.dash, DashStyle::Dot);
    EXPECT_EQ(Entities(), 0);
}

// Slots start at 1, and coordinates of ±50000 are kept unchanged.
TEST_F(LineTest, LongLineIsStoredWithItsFullEnds) {
    Choose("Line");
    Click(-50000, 0);
    Click(50000, 0);
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntX1[1], -50000);
    EXPECT_EQ(v.ent.EntX2[1], 50000);
}

// A second click on the start point cancels, and UndoCount stays at its starting value of 1.
TEST_F(LineTest, ClickOnTheStartCancelsWithoutALine) {
    Choose("Line");
    Click(10, 10);
    Click(10, 10);
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST_F(LineTest, MeasureDistanceShowsTheLengthAndStoresNothing) {
    Choose("Line");
    Click(0, 0);
    Click(5, 0);  // one line so the drawing is not empty
    Escape();
    int undoCount = v.UndoCount, group = v.NextUndoGroup, count = v.EntityCount;
    v.CurStep = 0;
    v.CurFunction = "Measure Distance";
    Click(0, 0);
    // From (0,0) to (36,48) is 60 units, a 3-4-5 triangle, shown as 5 inches.
    Click(36, 48);
    EXPECT_EQ(v.frm.entry.Text, "Distance = 5\"");  // 60 units are 5 inches
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, undoCount);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.WorkX[1], 36);
    EXPECT_EQ(v.WorkY[1], 48);
    EXPECT_TRUE(v.frm.Text1.Text.empty());
}

// The typed 10 inches is 120 units along the direction to the cursor at (50,0), so the line ends
// at (120,0), past the cursor.
TEST_F(LineTest, TypedLengthEndsTheLineAlongTheCursor) {
    Choose("Line");
    Click(0, 0);
    Move(50, 0);
    v.frm.entry.Set("10");  // inches
    EntryEnter(v);
    ASSERT_EQ(Entities(), 1);
    EXPECT_POINT_NEAR(P2(1), 120, 0, 1e-3);
    EXPECT_EQ(v.LastX, v.ent.EntX2[1]);
    EXPECT_EQ(v.CurStep, 1);
}

// With UndoCount at 399999, the line is stored but no journal record is added.
TEST_F(LineTest, FullJournalStillMakesTheLineWithoutARecord) {
    v.UndoCount = 399999;
    Choose("Line");
    Click(0, 0);
    Click(10, 0);
    EXPECT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.UndoCount, 399999);
}

// With every slot taken the line is refused whole. With exactly one free slot it fills slot
// kEntitySlots-1.
TEST_F(LineTest, FullEntityTableRefusesTheLineAndWritesNothing) {
    Choose("Line");
    v.EntityCount = kEntitySlots;  // every slot taken
    Click(0, 0);
    Click(10, 0);
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.EntityCount, kEntitySlots);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_EQ(v.CurStep, 0);

    v.EntityCount = kEntitySlots - 1;  // exactly the last slot is free
    Click(0, 0);
    Click(10, 0);
    EXPECT_EQ(v.EntityCount, kEntitySlots);
    EXPECT_EQ(v.ent.EntType[kEntitySlots - 1], kLine);
}

}  // namespace
}  // namespace vantrel::test
