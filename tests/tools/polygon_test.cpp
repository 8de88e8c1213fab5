/*
 * Tests for the Polygon tool: the first click is the centre, the second a corner, and PolygonSides
 * lines are stored, one undo group each, all or none.
 */
#include "app/undoredo.h"
#include "support/drawing.h"


namespace vantrel::test {
namespace {

using PolygonTest = ToolsTest;

// With the centre at (0,0) and the corner at (100,0), the sides run
// (100,0)→(0,-100)→(-100,0)→(0,100)→(100,0).
TEST_F(PolygonTest, SquareRunsCounterClockwiseFromTheCorner) {
    v.PolygonSides = 4;
    Choose("Polygon");
    Click(0, 0);
    Move(0, 50);
    Click(100, 0);
    ASSERT_EQ(Entities(), 4);
    const float sides[4][4] = {{100, 0, 0, -100}, {0, -100, -100, 0}, {-100, 0, 0, 100}, {0, 100, 100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.ent.EntType[i + 1], kLine);
        EXPECT_POINT_NEAR(P1(i + 1), sides[i][0], sides[i][1], 1e-3);
        EXPECT_POINT_NEAR(P2(i + 1), sides[i][2], sides[i][3], 1e-3);
    }
    // One undo group per side: Undo takes the last side first.
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0, 1, 2, 3}));
    // Undo takes only side 4, and the tool is back at step 0.
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[4], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::On);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.LastX, 100);
}

TEST_F(PolygonTest, EverySideCountClosesOnTheFirstCorner) {
    for (int n : {3, 7, 16}) {
        v.PolygonSides = static_cast<std::int16_t>(n);
        Choose("Polygon");
        // first is the slot the first new side lands in.
        int first = v.EntityCount;
        Click(10, 20);
        Click(40, -30);
        ASSERT_EQ(v.EntityCount, first + n) << n;
        EXPECT_POINT_NEAR(P1(first), 40, -30, 1e-3);
        EXPECT_POINT_NEAR(P2(first + n - 1), 40, -30, 1e-3);
        for (int s = first + 1; s < first + n; ++s) {
            EXPECT_POINT_NEAR(P1(s), v.ent.EntX2[s - 1], v.ent.EntY2[s - 1], 0);
            // Every corner lies as far from the centre (10,20) as the clicked corner does.
            EXPECT_NEAR(Distance(P1(s), {10, 20}), Distance({40, -30}, {10, 20}), 1e-3);
        }
    }
}

TEST_F(PolygonTest, PreviewDrawsEverySideAndStoresNothing) {
    v.PolygonSides = 5;
    Choose("Polygon");
    Click(0, 0);
    p.surface.Reset();
    Move(0, -60);
    // A move after the centre previews all 5 sides without storing any.
    EXPECT_EQ(p.surface.lineCount, 5);
    EXPECT_EQ(Entities(), 0);
}

TEST_F(PolygonTest, NoRoomForEverySideRefusesTheWholePolygon) {
    v.PolygonSides = 6;
    Choose("Polygon");
    // Six sides need six slots, but only five are free, so no side is stored.
    v.EntityCount = kEntitySlots - 5;  // room for five sides only
    Click(0, 0);
    Click(50, 0);
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.EntityCount, kEntitySlots - 5);
    EXPECT_EQ(v.UndoCount, 1);
}

}  // namespace
}  // namespace vantrel::test
