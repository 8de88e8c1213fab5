#include "support/drawing.h"

#include <cmath>

#include "core/numeric.h"

namespace vantrel::test {
namespace {

using ArcTest = ToolsTest;

TEST_F(ArcTest, ThreePointArcStoresItsPointsOnTheCircleInBothClickOrders) {
    struct Case {
        PointF p1, p2, p3;
    } cases[] = {{{0, 0}, {10, -10}, {20, 0}}, {{20, 0}, {10, -10}, {0, 0}}};
    for (const Case& k : cases) {
        Choose("3pt. Arc");
        int s = v.EntityCount;
        Click(k.p1.x, k.p1.y);
        Click(k.p2.x, k.p2.y);
        Move(k.p3.x, k.p3.y + 3);
        Click(k.p3.x, k.p3.y);
        ASSERT_EQ(v.EntityCount, s + 1);
        EXPECT_EQ(v.ent.EntType[s], kArc);
        EXPECT_POINT_NEAR(P1(s), 10, 0, 1e-4);
        EXPECT_NEAR(v.ent.EntS3[s], 10, 1e-4);
        EXPECT_EQ(v.ent.EntD1[s], 0.0);
        EXPECT_EQ(v.ent.EntD2[s], kPi);
        // Start and end from the exact axis cases; the mid-arc point from the quadrant formula.
        EXPECT_EQ(P2(s).x, 20);
        EXPECT_EQ(P2(s).y, 0);
        EXPECT_EQ(P3(s).x, 0);
        EXPECT_EQ(P3(s).y, 0);
        EXPECT_POINT_NEAR(P4(s), 10, -10, 1e-4);
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.WorkRadius, 0);
    }
}

TEST_F(ArcTest, ObtuseThreePointArcFindsItsCircle) {
    auto at = [](double deg) {
        double a = deg * kRadPerDeg;
        return PointF{float(10 * std::cos(a)), float(-10 * std::sin(a))};
    };
    PointF a = at(0), b = at(20), c = at(300);
    Choose("3pt. Arc");
    Click(a.x, a.y);
    Click(b.x, b.y);
    Click(c.x, c.y);
    ASSERT_EQ(Entities(), 1);
    EXPECT_POINT_NEAR(P1(1), 0, 0, 1e-3);
    EXPECT_NEAR(v.ent.EntS3[1], 10, 1e-3);
}

TEST_F(ArcTest, CollinearLastPointIsRefusedWithoutAStaleArc) {
    Choose("3pt. Arc");
    Click(0, 0);
    Click(10, -10);
    Move(20, 0);  // the preview solves an arc and leaves its centre behind
    Click(20, -20);
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(v.CurStep, 2);
    Click(20, 0);
    EXPECT_EQ(Entities(), 1);
}

TEST_F(ArcTest, SolverMarkerSolvesWhateverTheStep) {
    v.CurStep = 0;
    v.CursorAngle = 25.0;
    v.WorkX[1] = 0;
    v.WorkY[1] = 0;
    v.WorkX[2] = 10;
    v.WorkY[2] = -10;
    v.CurX = 20;
    v.CurY = 0;
    PointF right, left;
    BisectorSidePoints({0, 0}, {10, -10}, 10000, right, left);
    v.WorkX[5] = right.x;
    v.WorkY[5] = right.y;
    v.WorkX[7] = left.x;
    v.WorkY[7] = left.y;
    Arc3ToolPreview(v);
    EXPECT_NEAR(v.WorkX[6], 10, 1e-3);
    EXPECT_NEAR(v.WorkY[6], 0, 1e-3);
    EXPECT_NEAR(v.WorkRadius, 10, 1e-3);
    EXPECT_EQ(v.WorkStartAngle, 0.0);
    EXPECT_EQ(v.WorkEndAngle, kPi);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Entities(), 0);
}

TEST_F(ArcTest, ThreePointPreviewDrawsLineThenLiveArc) {
    Choose("3pt. Arc");
    Click(0, 0);
    p.surface.Reset();
    Move(10, -10);
    EXPECT_EQ(p.surface.lineCount, 1);
    EXPECT_EQ(p.surface.arcCount, 0);
    Click(10, -10);
    p.surface.Reset();
    Move(20, 0);
    ASSERT_EQ(p.surface.arcCount, 1);
    EXPECT_NEAR(p.surface.Of(SurfaceCall::Arc).back().c, 10, 1e-3);
}

// Two-point arc: the sweep follows the way the cursor turned about the centre.
TEST_F(ArcTest, TwoPointArcSweepsTheWayTheCursorTurned) {
    struct Case {
        std::vector<PointF> moves;
        PointF end;
        double start, endAngle;
        PointF radiusPoint = {10, 0};
    } cases[] = {
        {{{10, -2}, {8, -6}, {4, -9}, {0, -10}}, {0, -10}, 0.0, kHalfPi},  // upward: counter-clockwise
        {{{10, 2}, {8, 6}, {4, 9}, {0, 10}}, {0, 10}, kThreeHalfPi, 0.0},  // downward: clockwise
        // A single move clockwise from straight up is enough to sweep clockwise.
        {{{6, -8}}, {6, -8}, std::atan(8.0 / 6), kHalfPi, {0, -10}},
    };
    for (const Case& k : cases) {
        Choose("2pt. Arc");
        int s = v.EntityCount;
        Click(0, 0);
        Click(k.radiusPoint.x, k.radiusPoint.y);
        for (PointF m : k.moves) Move(m.x, m.y);
        Click(k.end.x, k.end.y);
        ASSERT_EQ(v.EntityCount, s + 1);
        EXPECT_EQ(v.ent.EntType[s], kArc);
        EXPECT_EQ(v.ent.EntD1[s], k.start);
        EXPECT_EQ(v.ent.EntD2[s], k.endAngle);
        EXPECT_NEAR(v.ent.EntS3[s], 10, 1e-5);
        EXPECT_EQ(v.CurStep, 0);
    }
}

TEST_F(ArcTest, TwoPointArcWithoutATurnMakesACircle) {
    Choose("2pt. Arc");
    Click(0, 0);
    Click(10, 0);
    Click(10, 0);  // at the radius point's angle, no move in between: the count stays 0
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntType[1], kCircle);
    EXPECT_NEAR(v.ent.EntS3[1], 10, 1e-6);
}

TEST_F(ArcTest, TwoPointArcKeepsTheAnglesOfTheLastNonZeroCount) {
    Choose("2pt. Arc");
    Click(0, 0);
    Click(10, 0);
    Move(8, -6);  // turns up: count 1, arc from 0 to the angle of (8, -6)
    Move(9, -4);  // turns back: count 0, the angles stay
    Click(9, -4);  // no turn since the last move: the count stays 0
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntType[1], kArc);
    EXPECT_EQ(v.ent.EntD1[1], 0.0);
    EXPECT_NEAR(v.ent.EntD2[1], std::atan(6.0 / 8.0), 1e-6);
}

}  // namespace
}  // namespace vantrel::test
