// Angular Dimension driven as the user drives it, and its value text.
#include "app/undoredo.h"
#include "core/numeric.h"
#include "dims_fixture.h"

namespace vantrel::test {
namespace {

class AngularDim : public DimsUser {
protected:
    void SetUp() override {
        DimsUser::SetUp();
        Line(0, 0, 200, 0);   // pointing right
        Line(0, 0, 0, -200);  // pointing up
        Line(0, 0, 100, 0);   // a shorter one to the right
    }
    // A pick with Snap to Point armed.
    void SnappedClick(float x, float y) {
        Button("Command7");
        Click(x, y);
    }
    void Legs(float x1, float y1, float x2, float y2) {
        Button("funkda");
        SnappedClick(2, 2);
        SnappedClick(x1, y1);
        SnappedClick(x2, y2);
    }
};

TEST_F(AngularDim, RightThenUpIsARightAngle) {
    Button("funkda");
    EXPECT_EQ(Prompt(), "(Enter point of angle:)");
    SnappedClick(2, 2);
    EXPECT_EQ(Prompt(), "(Enter first vertex:)");
    SnappedClick(198, 2);
    EXPECT_EQ(Prompt(), "(Enter second vertex:)");
    SnappedClick(2, -198);
    EXPECT_EQ(Prompt(), "(Enter off-set point:)");
    Move(100, 0);
    ASSERT_FALSE(TextsDrawn().empty());
    EXPECT_EQ(TextsDrawn().back(), "90.000\xC2\xB0");
    Click(100, 0);  // only the distance counts: the radius is 100
    ASSERT_EQ(Entities(), 4);
    const auto& e = v.ent;
    const int d = 4;
    EXPECT_EQ(e.EntType[d], kAngularDim);
    EXPECT_AT(e.EntX1[d], e.EntY1[d], 0, 0);
    EXPECT_AT(e.EntX2[d], e.EntY2[d], 200, 0);
    EXPECT_AT(e.EntX3[d], e.EntY3[d], 0, -200);
    EXPECT_EQ(e.EntS3[d], 100);
    EXPECT_EQ(e.EntText[d], "90.000\xC2\xB0");
    // Closed arrows: the arc begins and ends one arrow size along the tangent inside the tips.
    const double inset = std::atan(48.0 / 100.0);
    EXPECT_NEAR(e.EntD1[d], inset, 1e-6);
    EXPECT_NEAR(e.EntD2[d], kHalfPi - inset, 1e-6);
    EXPECT_AT(e.EntX4[d], e.EntY4[d], 100, -48);
    // The text runs along the arc, centred on the bisector, 1.5 arrow sizes outside it.
    const double half = TextWidth(e.EntText[d]) / 2;
    const double m = 172 * std::cos(kPi / 4);
    EXPECT_NEAR(e.EntX5[d], m - half * std::sin(kPi / 4), 0.01);
    EXPECT_NEAR(e.EntY5[d], -m - half * std::cos(kPi / 4), 0.01);
    EXPECT_EQ(e.EntD3[d], 315);
    EXPECT_EQ(e.EntS1[d], 48);
    EXPECT_EQ(e.EntS2[d], 48);
    EXPECT_EQ(e.EntStyle[d], 1);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Prompt(), "(Enter point of angle:)");

    UndoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::Out);
    RedoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::On);
}

TEST_F(AngularDim, LegsInTheOtherOrderGiveTheReflexAngle) {
    v.ArrowStyle = 2;  // open arrows: the arc runs from tip to tip
    Legs(2, -198, 198, 2);
    Click(0, 150);
    ASSERT_EQ(Entities(), 4);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntText[4], "270.000\xC2\xB0");
    EXPECT_NEAR(e.EntD1[4], kHalfPi, 1e-9);
    EXPECT_NEAR(e.EntD2[4], 0, 1e-9);
    EXPECT_AT(e.EntX4[4], e.EntY4[4], 0, -150);
    // The bisector points down and to the left (225 degrees): the text angle is 135.
    EXPECT_NEAR(e.EntD3[4], 135, 0.01);
}

TEST_F(AngularDim, LegsInOneDirectionOrUnsnappedPicksStartOver) {
    Legs(198, 2, 98, 2);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Prompt(), "(Enter point of angle:)");
    Button("funkda");
    SnappedClick(2, 2);
    Click(198, 2);  // no snap armed
    EXPECT_EQ(v.CurStep, 0);
    SnappedClick(2, 2);
    Button("Command3");  // the perpendicular snap does not count as snapped
    Click(198, 2);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Entities(), 3);
}

TEST_F(AngularDim, NarrowClosedArrowsNeverRunTheLongWay) {
    Line(0, 0, 200, -10);
    Legs(198, 2, 198, -10);
    Click(60, 0);
    ASSERT_EQ(Entities(), 5);
    const auto& e = v.ent;
    double sweep = e.EntD2[5] - e.EntD1[5];
    if (sweep < 0) sweep += kTwoPi;
    EXPECT_LT(sweep, 0.1) << "the arc stays between the legs";
    EXPECT_NEAR(e.EntD1[5], 0, 1e-9);
}

TEST_F(AngularDim, AnArcThatOverflowsIsNotStored) {
    Line(-3e38f, 0, -2e38f, 0);
    Line(-3e38f, 0, -3e38f, -1e38f);
    Button("funkda");
    SnappedClick(-3e38f, 0);
    SnappedClick(-2e38f, 0);
    SnappedClick(-3e38f, -1e38f);
    ASSERT_EQ(v.CurStep, 3);
    const int count = v.EntityCount, records = v.UndoCount;
    Click(3e38f, 0);  // a radius beyond what a coordinate holds
    EXPECT_EQ(v.EntityCount, count) << "no dimension holds an infinite value";
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.CurStep, 0);
}

TEST_F(AngularDim, ValueTextInBothDisplays) {
    struct Case {
        double degrees;
        int display;
        int decimalMode;
        const char* text;
    } cases[] = {
        {90, 0, 1, "90.000\xC2\xB0"},
        {0.25, 0, 1, ".250\xC2\xB0"},
        {0.25, 0, 2, ",250\xC2\xB0"},
        {359.9996, 0, 1, "360.000\xC2\xB0"},
        {0.25, 1, 1, "0\xC2\xB0 15' 0\""},
        {45.5, 1, 1, "45\xC2\xB0 30' 0\""},
        {30.001, 1, 1, "30\xC2\xB0 0' 4\""},
        {1.05, 1, 1, "1\xC2\xB0 3' 0\""},
        {359.9996, 1, 1, "360\xC2\xB0 0' 0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        v.AngleDisplay = static_cast<std::int16_t>(c.display);
        v.DecimalMode = static_cast<std::int16_t>(c.decimalMode);
        const double start = 1.0;
        const auto value = AngularValueText(v, start, start + c.degrees / kDegPerRad);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->text, c.text);
        EXPECT_NEAR(value->bisector, start + c.degrees / kDegPerRad / 2, 1e-9);
    }
    EXPECT_FALSE(AngularValueText(v, 2.0, 2.0 + 0.0004 / kDegPerRad).has_value())
        << "reads 0.000 degrees";
}

TEST_F(AngularDim, TextAngleFollowsTheBisector) {
    // Legs up-left and up-right from the vertex: the bisector points straight up.
    Line(0, 0, -100, -100);
    Line(0, 0, 100, -100);
    Legs(98, -98, -98, -98);
    Click(50, 0);
    EXPECT_EQ(v.ent.EntD3[Last()], 0);
    // Down-left then down-right: the bisector points straight down.
    Line(0, 0, -100, 100);
    Line(0, 0, 100, 100);
    Legs(-98, 98, 98, 98);
    Click(50, 0);
    EXPECT_EQ(v.ent.EntD3[Last()], 180);
}

}  // namespace
}  // namespace vantrel::test
