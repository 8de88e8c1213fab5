#include "app/undoredo.h"
#include "support/drawing.h"

#include <vector>


namespace vantrel::test {
namespace {

using CircleTest = ToolsTest;

TEST_F(CircleTest, TwoPointCircleFromCentreAndRadiusPoint) {
    Choose("2pt. Circle");
    Click(0, 0);
    EXPECT_EQ(v.CurStep, 1);
    Move(10, 0);
    ASSERT_FALSE(p.surface.Of(SurfaceCall::Circle).empty());
    EXPECT_EQ(p.surface.Of(SurfaceCall::Circle).back().c, 10);  // the rubber circle follows
    Click(30, 40);
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntType[1], kCircle);
    EXPECT_POINT_NEAR(P1(1), 0, 0, 0);
    EXPECT_FLOAT_EQ(v.ent.EntS3[1], 50);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.WorkRadius, 0);
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0}));
    // No rubber band after a tool that does not chain.
    p.surface.Reset();
    Move(70, 70);
    EXPECT_TRUE(p.surface.calls.empty());
}

TEST_F(CircleTest, ThreePointCircleThroughItsPoints) {
    struct Case {
        PointF p1, p2, p3;
        float cx, cy, r;
    } cases[] = {
        {{0, 0}, {100, 0}, {50, -40}, 50, 11.25f, 51.25f},
        {{0, 0}, {100, 0}, {-50, -50}, 50, -100, 111.8034f},
    };
    for (const Case& k : cases) {
        Choose("3pt. Circle");
        int before = v.EntityCount;
        Click(k.p1.x, k.p1.y);
        Click(k.p2.x, k.p2.y);
        Move(k.p3.x + 5, k.p3.y);  // a preview on the way must not disturb the commit
        Click(k.p3.x, k.p3.y);
        ASSERT_EQ(v.EntityCount, before + 1);
        EXPECT_EQ(v.ent.EntType[before], kCircle);
        EXPECT_POINT_NEAR(P1(before), k.cx, k.cy, 1e-3);
        EXPECT_NEAR(v.ent.EntS3[before], k.r, 1e-3);
        EXPECT_EQ(v.CurStep, 0);
    }
}

TEST_F(CircleTest, CollinearThirdPointIsRefusedAndTheToolWaitsForAnother) {
    Choose("3pt. Circle");
    Click(0, 0);
    Click(100, 0);
    Move(50, -40);  // leaves a centre behind in the work values
    Click(200, 0);
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(v.UndoCount, 1);
    Click(100, 0);  // the third point on the second
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(v.CurStep, 2);
    Click(50, -40);  // a sound third point still makes the circle
    ASSERT_EQ(Entities(), 1);
    EXPECT_POINT_NEAR(P1(1), 50, 11.25f, 1e-3);
}

TEST_F(CircleTest, ClickOnTheAnchorCancelsInsteadOfMakingAnything) {
    // The anchor is the first point of the three-point tools and the centre of the others.
    struct Case {
        const char* function;
        std::vector<PointF> clicks;
    } cases[] = {
        {"3pt. Circle", {{5, 5}, {5, 5}}},
        {"3pt. Circle", {{5, 5}, {50, 5}, {5, 5}}},
        {"3pt. Arc", {{5, 5}, {50, 5}, {5, 5}}},
        {"2pt. Circle", {{5, 5}, {5, 5}}},
        {"2pt. Arc", {{5, 5}, {50, 5}, {5, 5}}},
    };
    for (const Case& k : cases) {
        Choose(k.function);
        for (PointF c : k.clicks) Click(c.x, c.y);
        EXPECT_EQ(v.CurStep, 0) << k.function;
        EXPECT_EQ(v.CurFunction, k.function);
        EXPECT_EQ(Entities(), 0) << k.function;
    }
}

TEST_F(CircleTest, UndoTakesTheWholeCircleBack) {
    Choose("3pt. Circle");
    Click(0, 0);
    Click(100, 0);
    Click(50, -40);
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
}

}  // namespace
}  // namespace vantrel::test
