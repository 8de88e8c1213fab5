#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"

#include <cmath>

#include "wiring/entrybox.h"
#include "app/undoredo.h"

namespace vantrel::test {
namespace {

class MultiLineTest : public ToolsTest {
protected:
    struct Member {
        float offset;
        Colour colour;
        std::int16_t style;
    };
    void AddStyle(const std::string& name, std::initializer_list<Member> members) {
        for (const Member& m : members) {
            int row = v.MultiLineCount++;
            v.MultiLineOffset[row] = m.offset;
            v.MultiLineColor[row] = m.colour;
            v.MultiLineLineStyle[row] = m.style;
            v.MultiLineStyleName[row] = name;
        }
    }
    void Segment(int slot, float x1, float y1, float x2, float y2) {
        EXPECT_POINT_NEAR(P1(slot), x1, y1, 1e-3);
        EXPECT_POINT_NEAR(P2(slot), x2, y2, 1e-3);
    }
    void StartWall() {
        AddStyle("other", {{50, 0xFF, 0}});
        AddStyle("wall", {{6, 0xFF00, 1}, {-6, 0xFF0000, 3}});
        v.CurMultiLine = "wall";
        Choose("Multiple Lines");
    }
};

TEST_F(MultiLineTest, MembersMeetInAMitreAtEveryCorner) {
    StartWall();
    Click(0, 0);
    Move(60, 0);
    Click(100, 0);
    Move(100, -50);
    EXPECT_EQ(Entities(), 0);  // a segment is stored only when the next point fixes its mitre
    Click(100, -100);
    ASSERT_EQ(Entities(), 2);
    Segment(1, 0, 6, 106, 6);
    Segment(2, 0, -6, 94, -6);
    EXPECT_EQ(v.ent.EntColor[1], 0xFF00);
    EXPECT_EQ(v.ent.EntStyle[1], 1);
    EXPECT_EQ(v.ent.EntColor[2], 0xFF0000);
    EXPECT_EQ(v.ent.EntStyle[2], 3);
    Click(150, -100);
    ASSERT_EQ(Entities(), 4);
    Segment(3, 106, 6, 106, -94);
    Segment(4, 94, -6, 94, -106);
    // All members of one click are one undo group.
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0, 0, 1, 1}));
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[4], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(p.surface.Ink(), kWhite);
    EXPECT_EQ(p.surface.Dash(), DashStyle::Dot);
}

TEST_F(MultiLineTest, TypedLengthRightAfterTheSecondPointStartsTheMembersSquare) {
    StartWall();
    Click(0, 0);
    Click(100, 0);
    // No mouse move since the second click: the starts must still be the square ones.
    v.CurX = 100;
    v.CurY = -100;
    v.CurStep = 3;
    MultiLineToolClick(v);
    ASSERT_EQ(Entities(), 2);
    Segment(1, 0, 6, 106, 6);
}

TEST_F(MultiLineTest, EscapeDropsThePendingSegment) {
    StartWall();
    Click(0, 0);
    Click(100, 0);
    Click(100, -100);
    Escape();
    EXPECT_EQ(Entities(), 2);
    EXPECT_EQ(v.CurStep, 0);
}

// How the help says to end a wall: one more point straight ahead stores the last segment with
// a square end at the last point; Esc then drops only the segment to that extra point.
TEST_F(MultiLineTest, APointStraightAheadEndsTheWallSquare) {
    StartWall();
    Click(0, 0);
    Click(100, 0);
    Click(100, -100);
    Move(100, -140);
    Click(100, -140);  // straight ahead of the end of the wall
    Escape();
    ASSERT_EQ(Entities(), 4);
    Segment(3, 106, 6, 106, -100);
    Segment(4, 94, -6, 94, -100);
    EXPECT_EQ(v.CurStep, 0);
}

TEST_F(MultiLineTest, WithOrthoOnAPointRoughlyAheadEndsTheWallSquare) {
    v.frm.Command8.Caption = v.SavedOrthoCaption = "Ortho/On";
    v.OrthoAngle = v.SavedOrthoAngle = 0;
    StartWall();
    // The last point is off the wall's line: Ortho lays it on the line, straight ahead.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, -100.0f}, {120.0f, -150.0f}}) {
        Move(x, y);
        Click(x, y);
    }
    Escape();
    ASSERT_EQ(Entities(), 4);
    Segment(3, 106, 6, 106, -100);
    Segment(4, 94, -6, 94, -100);
}

TEST_F(MultiLineTest, OrthoReversalGivesSquareCorners) {
    v.frm.Command8.Caption = v.SavedOrthoCaption = "Ortho/On";
    v.OrthoAngle = v.SavedOrthoAngle = 0;
    StartWall();
    Click(0, 0);
    Move(100, 1);
    Click(100, 0);
    Move(20, 1);
    Click(20, 0);
    Move(20, 50);
    Click(20, 50);
    ASSERT_GE(Entities(), 2);
    Segment(1, 0, 6, 100, 6);
    Segment(2, 0, -6, 100, -6);
}

TEST_F(MultiLineTest, WithoutAStyleNothingIsStoredAndUndoAndRedoStayAsTheyWere) {
    AddStyle("wall", {{6, 0xFF, 0}});
    AddStyle("??????", {{9, 0xFF, 0}});  // a removed style
    v.CurMultiLine = "wall";
    Choose("Multiple Lines");
    Click(0, 0);
    Click(100, 0);
    Click(100, -100);
    ASSERT_EQ(Entities(), 1);
    UndoClick(v);  // the wall segment can now be redone
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Out);

    v.CurMultiLine = "??????";
    Choose("Multiple Lines");
    Click(0, 0);
    const int lines = p.surface.lineCount;
    Move(100, 5);
    EXPECT_EQ(p.surface.lineCount, lines);
    Click(100, 0);
    const int group = v.NextUndoGroup, undoPoint = v.UndoPoint, records = v.UndoCount;
    Click(100, -100);
    EXPECT_EQ(Entities(), 1);
    EXPECT_EQ(v.NextUndoGroup, group) << "no empty undo step";
    EXPECT_EQ(v.UndoPoint, undoPoint);
    EXPECT_EQ(v.UndoCount, records);
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On) << "what could be redone still can";
}

TEST_F(MultiLineTest, NoRoomForAllMembersRefusesTheClick) {
    StartWall();
    Click(0, 0);
    Click(100, 0);
    v.EntityCount = kEntitySlots - 1;  // one slot left, two members
    Click(100, -100);
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.EntityCount, kEntitySlots - 1);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST_F(MultiLineTest, MemberWhoseMitreOverflowsIsPassedOverAndNothingInfiniteIsStored) {
    // A reversal with Ortho off puts the corner tan(1.5707963) offsets along the segment:
    // for an offset read from a file that runs past the drawing's numbers.
    AddStyle("huge", {{6, 0xFF, 0}, {1e32f, 0xFF00, 0}});
    v.CurMultiLine = "huge";
    Choose("Multiple Lines");
    Click(0, 0);
    Move(100, 0);
    Click(100, 0);
    Move(20, 0);
    Click(20, 0);
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntColor[1], 0xFF);
    EXPECT_POINT_NEAR(P1(1), 0, 6, 0);
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0}));
    // The chain goes on; the overflowing member stays out of the drawing.
    Move(20, 80);
    Click(20, 80);
    ASSERT_EQ(Entities(), 2);
    EXPECT_EQ(v.ent.EntColor[2], 0xFF);
    for (int s = 1; s <= Entities(); ++s) {
        EXPECT_TRUE(std::isfinite(v.ent.EntX1[s]) && std::isfinite(v.ent.EntY1[s])) << s;
        EXPECT_TRUE(std::isfinite(v.ent.EntX2[s]) && std::isfinite(v.ent.EntY2[s])) << s;
    }
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0, 1}));
}

class CreateMultiLineTest : public MultiLineTest {
protected:
    void Line(float x1, float y1, float x2, float y2, Colour colour, std::int16_t style) {
        v.CurColor = colour;
        v.CurLineStyle = style;
        Choose("Line");
        Click(x1, y1);
        Click(x2, y2);
        Escape();
    }
    void SelectAll() {
        for (int s = 1; s < v.EntityCount; ++s) v.ent.EntState[s] = EntStateCode::Sel;
    }
    void TypeName(const std::string& name) {
        v.frm.entry.Set(name);
        EntryEnter(v);
    }
};

TEST_F(CreateMultiLineTest, SelectedLinesBecomeMembersMeasuredFromTheReferencePoint) {
    Line(0, 0, 100, 0, 0xFF, 0);      // the reference direction: to the right on screen
    Line(10, 12, 60, 40, 0xFF00, 1);  // starts 12 to the right of it
    Line(30, -24, 0, -90, 0xFF0000, 4);  // starts 24 to the left
    Choose("Point");
    SelectAll();
    ASSERT_TRUE(MenuClick(v, "ml3"));
    EXPECT_EQ(v.CurFunction, "Create Multiple Lines");
    EXPECT_EQ(v.ReturnFunction, "Point");
    TypeName("wall");
    EXPECT_EQ(v.CurStep, 1);
    Click(50, 0);
    ASSERT_EQ(v.MultiLineCount, 3);
    const float offsets[3] = {0, 12, -24};
    const Colour colours[3] = {0xFF, 0xFF00, 0xFF0000};
    const std::int16_t styles[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(v.MultiLineOffset[i], offsets[i], 1e-3) << i;
        EXPECT_EQ(v.MultiLineColor[i], colours[i]);
        EXPECT_EQ(v.MultiLineLineStyle[i], styles[i]);
        EXPECT_EQ(v.MultiLineStyleName[i], "wall");
    }
    for (int s = 1; s < v.EntityCount; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Point");
    EXPECT_EQ(v.frm.Label3.Caption, "Select Multiple Lines");
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"wall"}));
    EXPECT_EQ(v.CurMultiLine, "wall");
}

TEST_F(CreateMultiLineTest, NameAlreadyInTheLibraryIsRefusedBeforeAnyRow) {
    AddStyle("wall", {{6, 0xFF, 0}});
    Line(0, 0, 100, 0, 0xFF, 0);
    SelectAll();
    MenuClick(v, "ml3");
    TypeName("wall");
    EXPECT_EQ(v.frm.entry.Text, "Name already exists!");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.MultiLineCount, 1);
    EXPECT_TRUE(MultiLineNameTaken(v, "wall"));
    EXPECT_FALSE(MultiLineNameTaken(v, "door"));
}

TEST_F(CreateMultiLineTest, NothingSelectedIsRefused) {
    Line(0, 0, 100, 0, 0xFF, 0);
    Choose("Line");
    MenuClick(v, "ml3");
    EXPECT_TRUE(p.dialogs.Shown("Nothing selected!"));
    EXPECT_EQ(v.CurFunction, "Line");
}

TEST_F(CreateMultiLineTest, FullLibraryIsRefusedAndTheFunctionReturns) {
    Line(0, 0, 100, 0, 0xFF, 0);
    Line(0, 10, 100, 10, 0xFF, 0);
    Choose("Line");
    SelectAll();
    // Room for one row only: the style of two members is refused whole.
    for (int i = 0; i < kMultiLineRows - 1; ++i) v.MultiLineStyleName[i] = "filler";
    v.MultiLineCount = kMultiLineRows - 1;
    MenuClick(v, "ml3");
    TypeName("wall");
    Click(0, 0);
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.MultiLineCount, kMultiLineRows - 1);
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);

    // A library with no row left refuses the menu item at once.
    v.MultiLineCount = kMultiLineRows;
    SelectAll();
    p.dialogs.messages.clear();
    MenuClick(v, "ml3");
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.CurFunction, "Line");
}

}  // namespace
}  // namespace vantrel::test
