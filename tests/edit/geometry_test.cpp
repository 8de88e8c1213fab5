// The plane geometry the edits share, and the arc through three points.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric.h"
#include "edit/geometry.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

TEST(EditGeometry, DirectionsAreExactOnTheAxes) {
    struct Case {
        PointF to;
        double expect;
    } cases[] = {
        {{0, -10}, kHalfPi},          {{10, 0}, 0.0},
        {{-10, 0}, kPi},              {{0, 10}, kThreeHalfPi},
        {{10, -10}, std::atan(1.0)},  {{10, 10}, kTwoPi - std::atan(1.0)},
        {{-10, -10}, kPi - std::atan(1.0)}, {{-10, 10}, kPi + std::atan(1.0)},
    };
    for (const Case& c : cases) {
        auto d = DirectionTo({0, 0}, c.to);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, c.expect) << c.to.x << "," << c.to.y;
    }
    EXPECT_FALSE(DirectionTo({3, 4}, {3, 4}));
}

// Every angle comes into [0, 6.2831853): one turn of the program's (6.2831853) or the exact
// one (2 pi) is 0, an angle just below a turn stays, and several turns go at once.
TEST(EditGeometry, WrapAngleGivesOneTurnFromZeroUpToButNotIncludingATurn) {
    struct Case {
        const char* what;
        double a, expected, tolerance;
    } cases[] = {
        {"0", 0.0, 0.0, 0},
        {"within the turn", 1.0, 1.0, 0},
        {"just below the program's turn", 6.2831852, 6.2831852, 0},
        {"a float just below it", 6.283185005187988, 6.283185005187988, 0},
        {"exactly the program's turn", 6.2831853, 0.0, 0},
        {"exactly 2 pi", 6.283185307179586, 0.0, 0},
        {"between the two turns", 6.283185303, 0.0, 0},
        {"the float nearest the turn, which lies above it", 6.2831854820251465, 1.8202514606713294e-07, 1e-20},
        {"a little more than a turn", 6.5, 0.2168147, 1e-12},
        {"a little less than 0", -0.5, 5.7831853, 1e-12},
        {"a billionth below 0", -1e-9, 6.283185299, 1e-12},
        {"so little below 0 that a turn added rounds to the turn", -1e-20, 0.0, 0},
        {"minus the program's turn", -6.2831853, 0.0, 0},
        {"minus 2 pi", -6.283185307179586, 0.0, 0},
        {"-0", -0.0, 0.0, 0},
        {"two turns", 12.5663706, 0.0, 0},
        {"a point at 0 turned by 360 typed degrees", 360 * 0.0174533, 0.0000027, 1e-12},
        {"a point at 0 turned by -360 typed degrees", -360 * 0.0174533, 6.2831826, 1e-12},
        {"720 typed degrees", 720 * 0.0174533, 0.0000054, 1e-12},
        {"three turns and more", 20.0, 1.1504441, 1e-12},
        {"four turns and less below 0", -20.0, 5.1327412, 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double r = WrapAngle(c.a);
        EXPECT_NEAR(r, c.expected, c.tolerance) << c.a;
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 6.2831853);
        EXPECT_FALSE(std::signbit(r)) << "never -0";
    }
    EXPECT_TRUE(std::isnan(WrapAngle(std::nan(""))));
}

// A stored text angle of any size as the same direction within [0, 360).
TEST(EditGeometry, TextAngleInTurnTakesOffWholeTurns) {
    struct Case {
        double degrees, expected;
    } cases[] = {
        {0, 0},       {30, 30},      {359.99, 359.99}, {360, 0},     {-30, 330},   {-0.01, 359.99},
        {390, 30},    {720, 0},      {-390, 330},      {-360, 0},    {-720, 0},    {36000030, 30},
        {-1e-20, 0},  {-0.0, 0},
    };
    for (const Case& c : cases) {
        const double r = TextAngleInTurn(c.degrees);
        EXPECT_NEAR(r, c.expected, 1e-9) << c.degrees;
        EXPECT_FALSE(std::signbit(r)) << c.degrees;
    }
    EXPECT_EQ(TextAngleInTurn(-30), 330.0) << "exact";
    EXPECT_EQ(TextAngleInTurn(-390), 330.0);
    EXPECT_EQ(TextAngleInTurn(90.01), 90.01) << "an angle within the turn unchanged";
    // A two-decimal angle keeps its two decimals exactly, where adding the turn to the binary
    // value would not (-359.99 + 360 is 0.00999999999999091).
    for (auto [degrees, expected] : {std::pair{-359.99, 0.01}, {-0.01, 359.99}, {-30.25, 329.75},
                                     {390.1, 30.1}, {-719.99, 0.01}, {1e6 + 0.07, 280.07}})
        EXPECT_EQ(TextAngleInTurn(degrees), expected) << degrees;
    EXPECT_NEAR(TextAngleInTurn(-359.999), 0.001, 1e-12) << "more decimals are not rounded";
    EXPECT_NE(TextAngleInTurn(-359.999), 0.0);
    EXPECT_TRUE(std::isnan(TextAngleInTurn(std::nan(""))));
}

TEST(EditGeometry, PointsAtAnAngleWrapsMiddlesFeetAndProjections) {
    const PointF up = PointAtAngle({0, 0}, 5, kHalfPi);
    EXPECT_EQ(up.x, 0);
    EXPECT_EQ(up.y, -5);
    const PointF left = PointAtAngle({1, 1}, 2, kPi);
    EXPECT_EQ(left.x, -1);
    EXPECT_EQ(left.y, 1);
    const PointF nearly = PointAtAngle({0, 0}, 5, 90 * kRadPerDeg);
    EXPECT_NE(nearly.x, 0) << "not exactly the axis angle: computed by cos and sin";
    EXPECT_NEAR(nearly.x, 0, 1e-5);

    EXPECT_DOUBLE_EQ(MiddleAngle(6.0, 0.5), 6.0 + 0.7831853 / 2 - kTwoPi);
    EXPECT_DOUBLE_EQ(MiddleAngle(1.0, 2.0), 1.5);

    const PointF f = FootOfPerpendicular({5, 5}, {0, 0}, {1, 0});
    EXPECT_NEAR(f.x, 5, 1e-5);
    EXPECT_NEAR(f.y, 0, 1e-5);
    const PointF self = FootOfPerpendicular({2, 3}, {2, 3}, {1, 0});
    EXPECT_EQ(self.x, 2);
    EXPECT_EQ(self.y, 3);

    auto p = ProjectedPoint({10, 0}, {4, 0}, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 7);
    EXPECT_EQ(p->y, 0);
    EXPECT_FALSE(ProjectedPoint({4, 0}, {4, 0}, 3));
}

TEST(ArcThroughThreePoints, SolvesTheCircleAndTheRunThroughTheMiddlePoint) {
    struct Case {
        PointF p1, p2, p3;
        PointF centre;
        float radius;
        double start, end;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, 5}, {5, 0}, 5, kThreeHalfPi, kPi},
        {{0, 0}, {10, 0}, {5, -5}, {5, 0}, 5, kPi, kHalfPi},
        {{0, 0}, {8, 0}, {8, 4}, {4, 2}, 4.472136f, 5.8195377, 2.6779450},
    };
    for (const Case& c : cases) {
        auto fit = FitArcThroughThreePoints(c.p1, c.p2, c.p3);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->centre.x, c.centre.x, 1e-5);
        EXPECT_NEAR(fit->centre.y, c.centre.y, 1e-5);
        EXPECT_NEAR(fit->radius, c.radius, 1e-5);
        EXPECT_NEAR(fit->start, c.start, 1e-6);
        EXPECT_NEAR(fit->end, c.end, 1e-6);
    }
}

TEST(ArcThroughThreePoints, AnUnchangedArcComesBackAsItWas) {
    // Arcs of every sweep, handed over as (end, middle, start); the sweeps beyond a half
    // circle make the angle at the end point obtuse.
    for (double sweep : {0.3, 1.5, 3.0, 4.0, 6.0}) {
        SCOPED_TRACE(sweep);
        const PointF c{100, 200};
        const float r = 50;
        const double s = 0.7, e = WrapAngle(0.7 + sweep);
        const PointF start = PointAtAngle(c, r, s), end = PointAtAngle(c, r, e);
        const PointF middle = PointAtAngle(c, r, MiddleAngle(s, e));
        auto fit = FitArcThroughThreePoints(end, middle, start);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->centre.x, 100, 1e-2);
        EXPECT_NEAR(fit->centre.y, 200, 1e-2);
        EXPECT_NEAR(fit->radius, 50, 1e-2);
        EXPECT_NEAR(fit->start, s, 1e-4);
        EXPECT_NEAR(fit->end, e, 1e-4);
    }
}

// A start point dragged so far that the angle at the first point is obtuse: the circle still
// passes through all three points.
TEST(ArcThroughThreePoints, AnObtuseAngleAtTheFirstPointStillGivesTheCircleThroughAllThree) {
    const PointF p1{0, 0}, p2{10, 0}, p3{-5, 5};
    auto fit = FitArcThroughThreePoints(p1, p2, p3);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->centre.x, 5, 1e-4);
    EXPECT_NEAR(fit->centre.y, 10, 1e-4);
    for (PointF p : {p1, p2, p3})
        EXPECT_NEAR(std::hypot(p.x - fit->centre.x, p.y - fit->centre.y), fit->radius, 1e-4);
    // The run from start to end passes the middle point P2 (angle about the centre).
    const double m = DirectionTo(fit->centre, p2).value();
    const double sweep = WrapAngle(fit->end - fit->start), part = WrapAngle(m - fit->start);
    EXPECT_LT(part, sweep);
}

TEST(ArcThroughThreePoints, PointsThatDefineNoCircleGiveNothingAndDrawNothing) {
    struct Case {
        PointF p1, p2, p3;
    } cases[] = {
        {{0, 0}, {5, 0}, {10, 0}},   // on one line
        {{0, 0}, {10, 0}, {-5, 0}},  // on one line, the third behind the first
        {{0, 0}, {0, 0}, {5, 5}},    // first two coincide
        {{0, 0}, {5, 5}, {0, 0}},    // first and third coincide
        {{1, 1}, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) EXPECT_FALSE(FitArcThroughThreePoints(c.p1, c.p2, c.p3));

    test::Program p;
    Vary& v = *p.v;
    v.WorkX[1] = 0; v.WorkY[1] = 0; v.WorkX[2] = 5; v.WorkY[2] = 0; v.WorkX[3] = 10; v.WorkY[3] = 0;
    v.WorkX[6] = 77;
    v.WorkRadius = 3;
    EXPECT_FALSE(ArcThroughThreePoints(v));
    EXPECT_EQ(v.WorkX[6], 77);
    EXPECT_EQ(v.WorkRadius, 3);
    EXPECT_EQ(p.surface.arcCount, 0);

    v.WorkX[3] = 5; v.WorkY[3] = 5;
    EXPECT_TRUE(ArcThroughThreePoints(v));
    EXPECT_EQ(p.surface.arcCount, 1) << "the solved arc is drawn at once";
}

TEST(LinearDimText, TurnsTheTextToReadUpwardOrRightward) {
    struct Case {
        PointF a;   // B is the origin
        std::int16_t flip;
        double angle;
    } cases[] = {
        {{10, 0}, 1, 0.0},               // A right of B
        {{0, -10}, 1, kHalfPi},          // A straight above: reads upward, unturned
        {{-10, 0}, 2, 0.0},              // A left: turned to read rightward
        {{0, 10}, 2, kHalfPi},           // A straight below: turned to read upward
        {{10, 10}, 1, kTwoPi - std::atan(1.0)},
    };
    for (const Case& c : cases) {
        const DimTextPlace p = LinearDimTextPlace(c.a, {0, 0}, 4, 6);
        EXPECT_EQ(p.flip, c.flip) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(p.angle, c.angle, 1e-6) << c.a.x << "," << c.a.y;
    }
    // Rightward text of width 6 on a line of length 10: 2 in from its start, 7 above.
    const DimTextPlace r = LinearDimTextPlace({10, 0}, {0, 0}, 4, 6);
    EXPECT_FLOAT_EQ(r.anchor.x, 2);
    EXPECT_FLOAT_EQ(r.anchor.y, -7);
    const DimTextPlace l = LinearDimTextPlace({-10, 0}, {0, 0}, 4, 6);
    EXPECT_FLOAT_EQ(l.anchor.x, -8) << "turned: read from A";
    EXPECT_FLOAT_EQ(l.anchor.y, -7);
    // Both ends on one point: no direction, and nothing infinite.
    const DimTextPlace z = LinearDimTextPlace({3, 3}, {3, 3}, 4, 6);
    EXPECT_EQ(z.angle, 0);
    EXPECT_TRUE(std::isfinite(z.anchor.x) && std::isfinite(z.anchor.y));
}

TEST(EditGeometry, TextWidthAsDrawnFollowsTheViewAndLeavesItAsItWas) {
    test::Program p;
    Vary& v = *p.v;
    p.surface.SetWorldWindow({0, 0, 2000, 1600});  // half the pixels per unit
    const float w = TextWidthAsDrawn(v, "abcde", 10, "Arial");
    // 10 units = 5 pixels high; 0.6 of that per character; back to units at 2 per pixel.
    EXPECT_FLOAT_EQ(w, 5 * 0.6f * 5 * 2);
    EXPECT_EQ(p.surface.GetWorldWindow().width, 2000);
    EXPECT_FALSE(p.surface.PixelScale());
    EXPECT_EQ(p.surface.Font().name, "Arial");
    EXPECT_DOUBLE_EQ(TwoDecimalTextAngle(kHalfPi), 90.0);
    EXPECT_DOUBLE_EQ(TwoDecimalTextAngle(0.123456), RoundAngle2(0.123456 * kDegPerRad));
}

}  // namespace
}  // namespace vantrel
