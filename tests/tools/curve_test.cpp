#include "support/drawing.h"

#include <cmath>

#include "app/undoredo.h"
#include "core/numeric.h"

namespace vantrel::test {
namespace {

class CurveTest : public ToolsTest {
protected:
    // The first arc of the worked example: through (100, 0), (0, -100), (-100, 0).
    void FirstArc() {
        Choose("Curve");
        Click(100, 0);
        Click(0, -100);
        Move(-90, 10);
        Click(-100, 0);
    }
};

TEST_F(CurveTest, FirstArcThroughThreePointsStartsTheChain) {
    FirstArc();
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntType[1], kArc);
    EXPECT_POINT_NEAR(P1(1), 0, 0, 1e-3);
    EXPECT_NEAR(v.ent.EntS3[1], 100, 1e-3);
    EXPECT_NEAR(v.ent.EntD1[1], 0, 1e-6);
    EXPECT_NEAR(v.ent.EntD2[1], kPi, 1e-6);
    EXPECT_POINT_NEAR(P4(1), 0, -100, 1e-3);
    EXPECT_EQ(v.CurveTurn, 1);
    EXPECT_NEAR(v.CurveInnerX, 0, 1e-3);
    EXPECT_NEAR(v.CurveOuterX, -200, 1e-3);
    EXPECT_EQ(v.CurStep, 3);  // the chain goes on
}

TEST_F(CurveTest, NextArcIsTangentAndTurnsOnOrReverses) {
    struct Case {
        PointF e;
        float cx, cy;
        double start, end;
        int turn;
    } cases[] = {
        {{0, 100}, 0, 0, kPi, kThreeHalfPi, 1},        // inner side: the same circle continued
        {{-200, 100}, -200, 0, kThreeHalfPi, 0.0, 0},  // outer side: an S-bend
    };
    for (const Case& k : cases) {
        FirstArc();
        int s = v.EntityCount;
        Move(k.e.x + 1, k.e.y);
        Click(k.e.x, k.e.y);
        ASSERT_EQ(v.EntityCount, s + 1);
        EXPECT_POINT_NEAR(P1(s), k.cx, k.cy, 1e-3);
        EXPECT_NEAR(v.ent.EntS3[s], 100, 1e-3);
        EXPECT_NEAR(v.ent.EntD1[s], k.start, 1e-6);
        EXPECT_NEAR(v.ent.EntD2[s], k.end, 1e-6);
        EXPECT_EQ(v.CurveTurn, k.turn);
        Escape();
    }
}

TEST_F(CurveTest, ClickOnTheChainsFirstPointIsAPointNotACancel) {
    FirstArc();
    Click(0, 100);
    Click(100, 0);  // back to the first point of the chain
    EXPECT_EQ(Entities(), 3);
    EXPECT_EQ(v.CurStep, 5);
}

TEST_F(CurveTest, SecondClickOnTheFirstPointCancels) {
    Choose("Curve");
    Click(100, 0);
    Click(100, 0);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Entities(), 0);
}

TEST_F(CurveTest, PointsThatGiveNoFiniteArcAreRefused) {
    Choose("Curve");
    Click(0, 0);
    Click(10, 0);
    Click(20, 0);  // collinear first three points
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(v.CurStep, 2);

    FirstArc();
    int count = v.EntityCount;
    Click(-100, 50);  // on the tangent at the chain end
    Click(-100, 0);   // on the chain end itself
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.CurStep, 3);
    Click(0, 100);
    ASSERT_EQ(v.EntityCount, count + 1);
    EXPECT_NEAR(v.ent.EntS3[count], 100, 1e-3);
    for (int s = 1; s < v.EntityCount; ++s) EXPECT_TRUE(std::isfinite(v.ent.EntS3[s]));
}

TEST_F(CurveTest, ArcRunningPastTheDrawingsNumbersIsNotKeptAndTheChainStays) {
    // First arc about (-100, 0), ending clockwise at the chain end (0, 0).
    Choose("Curve");
    Click(-200, 0);
    Click(-100, -100);
    Click(0, 0);
    ASSERT_EQ(Entities(), 1);
    ASSERT_EQ(v.CurveTurn, 0);
    // A point far out just beside the tangent at the chain end: a radius of about 2e38
    // whose long way round runs past the largest coordinate.
    Click(-1e8f, -2e23f);
    EXPECT_EQ(Entities(), 1);
    EXPECT_EQ(v.UndoCount, 2);
    EXPECT_EQ(v.CurStep, 3);
    // The chain goes on from where it stood: the same circle continued.
    Click(-100, 100);
    ASSERT_EQ(Entities(), 2);
    EXPECT_POINT_NEAR(P1(2), -100, 0, 1e-3);
    EXPECT_NEAR(v.ent.EntS3[2], 100, 1e-3);
}

TEST_F(CurveTest, EscapeKeepsTheArcsAndUndoTakesOnlyTheLast) {
    FirstArc();
    Click(0, 100);
    Escape();
    EXPECT_EQ(Entities(), 2);
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0, 1}));
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
}

TEST_F(CurveTest, ClockwiseFirstArcIsStoredFromTheLastPoint) {
    Choose("Curve");
    Click(-100, 0);
    Click(0, -100);
    Click(100, 0);
    ASSERT_EQ(Entities(), 1);
    EXPECT_NEAR(v.ent.EntD1[1], 0, 1e-6);   // angle of the last point
    EXPECT_NEAR(v.ent.EntD2[1], kPi, 1e-6);  // angle of the first point
    EXPECT_EQ(v.CurveTurn, 0);
}

}  // namespace
}  // namespace vantrel::test
