#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric.h"
#include "tools/geometry.h"

namespace vantrel {
namespace {

TEST(AngleAboutCentre, EveryDirectionIncludingTheExactAxes) {
    struct Case {
        float x, y;
        double angle;
    } cases[] = {
        {10, -10, kPi / 4},          // up and right on screen
        {0, -10, kHalfPi},           // straight up
        {-10, -10, kPi - kPi / 4},   // up and left
        {-10, 0, kPi},               // left
        {-10, 10, kPi + kPi / 4},    // down and left
        {0, 10, kThreeHalfPi},       // down
        {10, 10, kTwoPi - kPi / 4},  // down and right
        {10, 0, 0.0},                // right
    };
    PointF c{5, 7};
    for (const Case& k : cases) {
        auto a = AngleAboutCentre(c, {c.x + k.x, c.y + k.y});
        ASSERT_TRUE(a) << k.x << "," << k.y;
        EXPECT_NEAR(*a, k.angle, 1e-6) << k.x << "," << k.y;
    }
    // The axis cases are the program's constants bit for bit.
    EXPECT_EQ(AngleAboutCentre(c, {5, 0}), kHalfPi);
    EXPECT_EQ(AngleAboutCentre(c, {0, 7}), kPi);
    EXPECT_EQ(AngleAboutCentre(c, {5, 9}), kThreeHalfPi);
    EXPECT_EQ(AngleAboutCentre(c, {9, 7}), 0.0);
    EXPECT_FALSE(AngleAboutCentre(c, c));
}

// The differences are taken in the width asked for: 32-bit where the drawing's arithmetic
// is, 64-bit where a caller measures in 64 bits. They differ where the float difference
// rounds (2^24 - 0.1 is 2^24 in 32 bits).
TEST(DirectionAngle, DifferencesInTheWidthAsked) {
    const float x1 = 0.1f, y1 = 1, x2 = 16777216.0f, y2 = 0;
    const double in32 = *DirectionAngle<float>(x1, y1, x2, y2);
    const double in64 = *DirectionAngle<double>(x1, y1, x2, y2);
    EXPECT_EQ(in32, std::atan(1.0 / 16777216.0));
    EXPECT_EQ(in64, std::atan(1.0 / (16777216.0 - double(0.1f))));
    EXPECT_NE(in32, in64);
    EXPECT_EQ(DirectionAngle(PointF{x1, y1}, PointF{x2, y2}), in32);
    // Undefined where the points coincide or a difference is not a number.
    EXPECT_FALSE(DirectionAngle<double>(3, 4, 3, 4));
    EXPECT_FALSE(DirectionAngle<float>(0, 0, std::nanf(""), 1));
}

TEST(PointOnCircleAt, QuadrantsAndExactAxisPoints) {
    PointF c{100, 50};
    struct Case {
        double a;
        float x, y;
    } exact[] = {{0.0, 110, 50}, {kHalfPi, 100, 40}, {kPi, 90, 50}, {kThreeHalfPi, 100, 60}};
    for (const Case& k : exact) {
        PointF p = PointOnCircleAt(c, 10, k.a);
        EXPECT_EQ(p.x, k.x) << k.a;
        EXPECT_EQ(p.y, k.y) << k.a;
    }
    for (double a : {0.3, 1.9, 3.5, 5.2, -0.4}) {
        PointF p = PointOnCircleAt(c, 10, a);
        EXPECT_NEAR(p.x, 100 + 10 * std::cos(a), 1e-4) << a;
        EXPECT_NEAR(p.y, 50 - 10 * std::sin(a), 1e-4) << a;
    }
}

PointF Centre(PointF p1, PointF p2, PointF p3, bool* ok = nullptr) {
    PointF right, left;
    BisectorSidePoints(p1, p2, Distance(p1, p2), right, left);
    auto c = ThreePointCentre(p1, p2, p3, right, left);
    if (ok) *ok = c.has_value();
    return c.value_or(PointF{-1e9f, -1e9f});
}

TEST(ThreePointCentre, CircleThroughThreePoints) {
    struct Case {
        PointF p1, p2, p3;
        float cx, cy;
    } cases[] = {
        {{0, 0}, {100, 0}, {50, -40}, 50, 11.25f},     // third point above the first two
        {{0, 0}, {100, 0}, {-50, -50}, 50, -100},      // obtuse angle at the first point
        {{0, 0}, {10, -10}, {20, 0}, 10, 0},           // clockwise turn on screen
        {{20, 0}, {10, -10}, {0, 0}, 10, 0},           // the same points the other way
        {{7, 3}, {7, 13}, {12, 8}, 7, 8},              // vertical first chord
    };
    for (const Case& k : cases) {
        bool ok = false;
        PointF c = Centre(k.p1, k.p2, k.p3, &ok);
        ASSERT_TRUE(ok);
        EXPECT_NEAR(c.x, k.cx, 1e-3) << k.p3.x << "," << k.p3.y;
        EXPECT_NEAR(c.y, k.cy, 1e-3) << k.p3.x << "," << k.p3.y;
        double r = Distance(c, k.p1);
        EXPECT_NEAR(Distance(c, k.p2), r, 1e-3);
        EXPECT_NEAR(Distance(c, k.p3), r, 1e-3);
    }
}

TEST(ThreePointCentre, NoCentreForCollinearOrCoincidentPoints) {
    struct Case {
        PointF p1, p2, p3;
    } cases[] = {
        {{0, 0}, {10, 0}, {20, 0}},    // on one line
        {{0, 0}, {10, 0}, {10, 0}},    // last equals second
        {{0, 0}, {10, 10}, {0, 0}},    // last equals first
        {{5, 5}, {5, 5}, {9, 1}},      // second equals first
        {{0, 0}, {10, 0}, {-30, 0}},   // on the line behind the first point
    };
    for (const Case& k : cases) {
        bool ok = true;
        Centre(k.p1, k.p2, k.p3, &ok);
        EXPECT_FALSE(ok) << k.p3.x << "," << k.p3.y;
    }
}

TEST(MidArcAngle, HalfwayCounterClockwiseAcrossZero) {
    EXPECT_DOUBLE_EQ(MidArcAngle(0, kPi), kPi / 2);  // 1.57079635, not the constant 1.5707963
    EXPECT_NEAR(MidArcAngle(6.0, 1.0), 0.35840735, 1e-8);
    EXPECT_NEAR(MidArcAngle(kThreeHalfPi, 0), kThreeHalfPi + kPi / 4, 1e-7);
}

}  // namespace
}  // namespace vantrel
