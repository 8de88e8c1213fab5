// The angle matches: two clicks set the ortho angle, the text rotation or the associate
// rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/anglematch.h"
#include "app/engine.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Drives the three angle-match functions with real mouse clicks and checks the angle each one
// leaves, both in its variable and in its text box. Ortho Angle Match folds a line's direction
// onto a quarter turn and updates the saved angle too. Text rotation is kept unfolded in degrees
// and associate rotation in radians. Each finished match hands control back to the return function
// at step 0. kDeg converts degrees to radians, so dividing a radian value by it gives degrees.
constexpr double kDeg = 3.14159265358979 / 180;

// Starts the match over "Line" and clicks a 1000-unit line at `degrees`.
void Match(Vary& v, const std::string& match, double degrees) {
    // The chained assignment makes "Line" both current and return function, so the match below has
    // somewhere to hand control back to.
    v.CurFunction = v.ReturnFunction = "Line";
    v.CurFunction = match;
    v.CurStep = 0;
    PicMouseDown(v, MouseButton::Left, 0, 500, 500);
    // The sine is subtracted because screen y grows downward. A positive angle therefore turns
    // counter-clockwise on screen: 90 degrees puts the second click at (500, -500).
    PicMouseDown(v, MouseButton::Left, 0, static_cast<float>(500 + 1000 * std::cos(degrees * kDeg)),
                 static_cast<float>(500 - 1000 * std::sin(degrees * kDeg)));
}

// The box shows a signed three-digit whole part and three decimals. A 350 degree line leaves 80
// degrees and "080.000"; 135 and 225 both give -45 and "-045.000".
TEST(AngleMatch, OrthoAngleFoldsOntoAQuarterTurn) {
    struct Case {
        double line;
        double ortho;
        const char* box;
    } cases[] = {
        {30, 30, "030.000"},  {100, 10, "010.000"}, {200, 20, "020.000"},
        {300, 30, "030.000"}, {350, 80, "080.000"}, {135, -45, "-045.000"},
        {225, -45, "-045.000"}, {90, 0, "000.000"}, {0, 0, "000.000"},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        Match(v, "Ortho Angle Match", c.line);
        EXPECT_NEAR(v.OrthoAngle / kDeg, c.ortho, 1e-3) << c.line;
        // The saved angle follows the match, so a later cancel restores the matched angle and not
        // the one from before.
        EXPECT_EQ(v.SavedOrthoAngle, v.OrthoAngle) << c.line;
        EXPECT_EQ(v.frm.angle.Text, c.box) << c.line;
        EXPECT_EQ(v.CurFunction, "Line") << c.line;
        EXPECT_EQ(v.CurStep, 0) << c.line;
        EXPECT_EQ(v.Focus, "pic1") << c.line;
    }
}

// Neither rotation is folded: 350 stays 350. The associate rotation is stored in radians (90
// degrees gives 1.5707963) but shown in degrees, and the ortho angle is left at 0.
TEST(AngleMatch, TextAndAssociateRotationsAreNotFolded) {
    test::Program p;
    Vary& v = *p.v;
    Match(v, "Text Rotation Match", 350);
    EXPECT_NEAR(v.TextRotation, 350, 1e-3);
    EXPECT_EQ(v.frm.textrot.Text, "350.000");
    Match(v, "Text Rotation Match", 180);
    EXPECT_EQ(v.frm.textrot.Text, "180.000");
    EXPECT_EQ(v.OrthoAngle, 0);

    Match(v, "Associate Rotation Match", 90);
    EXPECT_NEAR(v.AssociateRotation, 1.5707963, 1e-7);
    EXPECT_EQ(v.frm.assrot.Text, "090.000");
    EXPECT_EQ(v.CurFunction, "Line");
}

TEST(AngleMatch, EscapeAfterAMatchKeepsTheMatchedAngle) {
    test::Program p;
    Vary& v = *p.v;
    Match(v, "Ortho Angle Match", 30);
    // This click starts a line under the returned-to function, and the escape then cancels that
    // line, not the finished match.
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    CancelCommand(v, CancelOrigin::PicEscape);
    EXPECT_NEAR(v.OrthoAngle / kDeg, 30, 1e-3);
}

// Cancelling before the second point falls back to the saved angle, so the 0.5 set beforehand
// survives.
TEST(AngleMatch, EscapeDuringAMatchLeavesTheAngle) {
    test::Program p;
    Vary& v = *p.v;
    v.OrthoAngle = v.SavedOrthoAngle = 0.5;  // the angle set before the match began
    v.CurFunction = "Ortho Angle Match";
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    CancelCommand(v, CancelOrigin::PicEscape);
    EXPECT_EQ(v.OrthoAngle, 0.5);
    EXPECT_EQ(v.CurFunction, "Line");
}

// No rubber line is drawn until the first point exists; after it, the line runs from the first
// click (10, 20) to the cursor (400, 300).
TEST(AngleMatch, PreviewDrawsTheRubberLineFromTheFirstPoint) {
    test::Program p;
    Vary& v = *p.v;
    v.ViewLeft = 0, v.ViewTop = 0, v.ViewRight = 1000, v.ViewBottom = 800;
    v.CurFunction = "Ortho Angle Match";
    PicMouseMove(v, 0, 0, 40, 40);
    EXPECT_TRUE(p.surface.Of(test::SurfaceCall::Line).empty());
    PicMouseDown(v, MouseButton::Left, 0, 10, 20);
    PicMouseMove(v, 0, 0, 400, 300);
    auto lines = p.surface.Of(test::SurfaceCall::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().a, 10);
    EXPECT_EQ(lines.back().b, 20);
    EXPECT_EQ(lines.back().c, 400);
    EXPECT_EQ(lines.back().d, 300);
}

TEST(AngleMatch, DirectCallTakesTheOrthoPath) {
    // The ortho angle box takes the direction of a line this way, whatever function is current.
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = v.ReturnFunction = "2pt. Circle";
    v.CurStep = 2;
    v.LastX = 0;
    v.LastY = 0;
    v.CurX = 100;
    v.CurY = -50;
    // The points are (0,0) to (100,-50), which is upward on screen, so the angle is atan(0.5),
    // about 26.565 degrees. The current function is not switched back.
    AngleMatchClick(v);
    EXPECT_NEAR(v.OrthoAngle / kDeg, std::atan(0.5) / kDeg, 1e-3);
    EXPECT_EQ(v.CurFunction, "2pt. Circle");
}

TEST(AngleMatch, OrthoBoxCallSetsTheOrthoAngleDuringARotationMatch) {
    // The ortho angle box takes a line's direction while a text or associate rotation match
    // waits for its points: the ortho angle changes, the rotations do not.
    for (const char* match : {"Text Rotation Match", "Associate Rotation Match"}) {
        test::Program p;
        Vary& v = *p.v;
        v.ReturnFunction = "Line";
        v.CurFunction = match;
        v.TextRotation = 15;
        v.AssociateRotation = 0.5;
        v.frm.textrot.Set("015.000");
        v.CurStep = 2;
        v.LastX = 0, v.LastY = 0;
        // (-100, -100) points up-left at 135 degrees, which folds to -45.
        v.CurX = -100, v.CurY = -100;  // up and to the left: 135 degrees
        AngleMatchOrthoClick(v);
        EXPECT_NEAR(v.OrthoAngle / kDeg, -45, 1e-3) << match;
        EXPECT_EQ(v.SavedOrthoAngle, v.OrthoAngle) << match;
        EXPECT_EQ(v.frm.angle.Text, "-045.000") << match;
        EXPECT_EQ(v.TextRotation, 15) << match;
        EXPECT_EQ(v.AssociateRotation, 0.5) << match;
        EXPECT_EQ(v.frm.textrot.Text, "015.000") << match;
        EXPECT_EQ(v.CurFunction, "Line") << match;
        EXPECT_EQ(v.CurStep, 0) << match;
    }
}

TEST(AngleMatch, ScreenDirectionCoversEveryQuadrant) {
    struct Case {
        float x, y;
        double degrees;
    } cases[] = {{1, 0, 0},    {1, -1, 45},  {0, -1, 90},  {-1, -1, 135},
                 {-1, 0, 180}, {-1, 1, 225}, {0, 1, 270},  {1, 1, 315}};
    for (const auto& c : cases)
        EXPECT_NEAR(ScreenDirection(0, 0, c.x, c.y, -1) / kDeg, c.degrees, 1e-4) << c.x << "," << c.y;
    // When the two points coincide, no direction exists, and the last argument comes back
    // unchanged.
    EXPECT_EQ(ScreenDirection(3, 4, 3, 4, 0.5), 0.5);
}

}  // namespace
}  // namespace vantrel
