#include "support/drawing.h"

namespace vantrel::test {
namespace {

class TangentTest : public ToolsTest {
protected:
    void Circle(float cx, float cy, float r) {
        Choose("2pt. Circle");
        Click(cx, cy);
        Click(cx + r, cy);
    }
    // Two picks of Tangent Line: on the first object at `a`, the second click at `k`.
    void Tangent(PointF a, PointF k) {
        Choose("Tangent Line");
        Click(a.x, a.y);
        Click(k.x, k.y);
    }
};

TEST_F(TangentTest, FamilyFollowsTheSidesOfThePicks) {
    struct Case {
        PointF firstPick;
        float x1, y1, x2, y2;
    } cases[] = {
        {{0, -10}, 2, -9.798f, 30.8f, -3.919f},         // same side: outer tangent
        {{0, 10}, 4.667f, 8.844f, 28.133f, -3.538f},    // opposite sides: crossing tangent
    };
    for (const Case& k : cases) {
        v.EntityCount = 1;
        v.UndoCount = 1;
        v.CurColor = 0xFF;
        v.CurLineStyle = 2;
        v.WorkingLayer = 5;
        Circle(0, 0, 10);  // the larger one gives its look to the line
        v.CurColor = 0xFF00;
        v.CurLineStyle = 0;
        v.WorkingLayer = 1;
        Circle(30, 0, 4);
        Tangent(k.firstPick, {30, -5});
        ASSERT_EQ(Entities(), 3);
        EXPECT_EQ(v.ent.EntType[3], kLine);
        EXPECT_POINT_NEAR(P1(3), k.x1, k.y1, 1e-3);
        EXPECT_POINT_NEAR(P2(3), k.x2, k.y2, 1e-3);
        EXPECT_EQ(v.ent.EntColor[3], 0xFF);
        EXPECT_EQ(v.ent.EntStyle[3], 2);
        EXPECT_EQ(v.ent.EntLayer[3], 5);
        EXPECT_EQ(v.LayerUsed[5], "Yes:");
        for (int s : {1, 2}) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.UndoGroup[v.UndoCount - 1], v.NextUndoGroup - 1);
    }
}

TEST_F(TangentTest, EqualRadiiGiveOuterTangentsParallelToTheCentres) {
    Circle(0, 0, 10);
    Circle(50, 0, 10);
    Tangent({0, -10}, {50, -12});
    ASSERT_EQ(Entities(), 3);
    EXPECT_POINT_NEAR(P1(3), 0, -10, 1e-4);
    EXPECT_POINT_NEAR(P2(3), 50, -10, 1e-4);
}

TEST_F(TangentTest, CirclesWithoutSuchATangentGiveTheMessageAndNoLine) {
    struct Case {
        PointF c2;
        float r2;
        PointF firstPick, secondClick;
    } cases[] = {
        {{2, 0}, 4, {0, -10}, {2, -4}},     // nested, outer family
        {{0, 0}, 4, {0, -10}, {0, -4}},     // concentric
        {{12, 0}, 4, {0, 10}, {12, -4}},    // overlapping, crossing family
        {{14, 0}, 4, {0, 10}, {14, -4}},    // touching from outside: a tangent of length 0
    };
    for (const Case& k : cases) {
        v.EntityCount = 1;
        v.frm.entry.Set("");
        Circle(0, 0, 10);
        Circle(k.c2.x, k.c2.y, k.r2);
        Tangent(k.firstPick, k.secondClick);
        EXPECT_EQ(Entities(), 2) << k.c2.x;
        EXPECT_EQ(v.frm.entry.Text, "Required objects not selected!") << k.c2.x;
        EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
        EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
        EXPECT_EQ(v.CurStep, 0);
    }
}

TEST_F(TangentTest, AClickOnTheLineOfCentresTakesTheTangentLeftOfIt) {
    // The click on the far side of the small circle is equally near the two tangents'
    // points on it: the tangent left of the line from the larger centre to the smaller
    // one, as the screen shows it, is taken.
    Circle(0, 0, 10);
    Circle(30, 0, 4);
    Tangent({0, 10}, {34, 0});
    ASSERT_EQ(Entities(), 3);
    EXPECT_POINT_NEAR(P1(3), 2, -9.798f, 1e-3);  // cos = (10 - 4) / 30
    EXPECT_POINT_NEAR(P2(3), 30.8f, -3.919f, 1e-3);
}

TEST_F(TangentTest, NoFreeSlotRefusesTheLineWithTheMessage) {
    Circle(0, 0, 10);
    Circle(30, 0, 4);
    Choose("Tangent Line");
    Click(0, -10);
    // Every other slot taken, by entities erased long ago.
    for (int s = 3; s < kEntitySlots; ++s) v.ent.EntState[s] = EntStateCode::Out;
    v.EntityCount = kEntitySlots;
    const int records = v.UndoCount, group = v.NextUndoGroup;
    Click(30, -5);
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.EntityCount, kEntitySlots);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(v.CurStep, 0);
}

TEST_F(TangentTest, PickingTheSameCircleTwiceGivesTheMessage) {
    Circle(0, 0, 10);
    Circle(30, 0, 4);
    Tangent({0, -10}, {-10, 0});
    EXPECT_EQ(Entities(), 2);
    EXPECT_EQ(v.frm.entry.Text, "Required objects not selected!");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
}

}  // namespace
}  // namespace vantrel::test
