// The three-point angle: 3pt. Rotate and 3pt. Radial Copy driven from the Edits popup with
// three clicks, and the angle text that Measure Angle shows.
#include <cmath>

#include "edit/edit_fixture.h"
#include "edit/rotate.h"
#include "edit/threepoint.h"

namespace vantrel::test {
namespace {

// Direction of a point at `degrees` and distance 100 from (0, 0), on screen.
PointF At(double degrees) {
    // Degrees are turned to radians and y is negated because screen y grows downward, so At(90)
    // gives (0, -100), straight above the origin.
    const double a = degrees * kRadPerDeg;
    return {static_cast<float>(100 * std::cos(a)), static_cast<float>(-100 * std::sin(a))};
}

// Clicks the three points in the order both commands take them: the vertex (radius point), then
// the first and second reference points.
struct ThreePoint : EditDrawing {
    void Points(PointF vertex, PointF first, PointF second) {
        LeftClick(vertex.x, vertex.y);
        LeftClick(first.x, first.y);
        LeftClick(second.x, second.y);
    }
    // The angle by which the copy in `slot` of the line from (10, 0) to (20, 0) is turned.
    double TurnOf(int slot) const {
        // The copy's start began at (10, 0), so its counter-clockwise angle on screen is atan2 of
        // the negated y and x, in degrees. For example, a start at (0, -10) gives 90.
        return std::atan2(-static_cast<double>(v->ent.EntY1[slot]), v->ent.EntX1[slot]) / kRadPerDeg;
    }
};

TEST(ThreePointRotate, TurnsTheShorterWayFromTheFirstReferenceToTheSecond) {
    struct Case {
        const char* what;
        PointF first, second;
        double turn;  // degrees
    } cases[] = {
        {"right, then straight above", {10, 0}, {0, -10}, 89.9999992},
        {"straight above, then right", {0, -10}, {10, 0}, -89.9999992},
        {"from 350 to 10 degrees", At(350), At(10), 20},
        {"from 10 to 350 degrees", At(10), At(350), -20},
        {"the same direction", {10, 0}, {30, 0}, 0},
    };
    // The turn is the shorter way round. From 350 to 10 degrees it is +20 rather than -340, and
    // two points in one direction give 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreePoint d;
        Vary& v = d.V();
        const int line = d.Line(10, 0, 20, 0);
        d.Select({line});
        d.Menu("edits3ptrotate");
        EXPECT_EQ(v.CurPrompt, "(Enter the radius point:)");
        d.LeftClick(0, 0);
        EXPECT_EQ(v.CurPrompt, "(Enter first reference point:)");
        d.LeftClick(c.first.x, c.first.y);
        EXPECT_EQ(v.CurPrompt, "(Enter second reference point:)");
        d.LeftClick(c.second.x, c.second.y);
        // The rotated copy is appended after the original. The original is retired (Out) rather
        // than removed, so one Undo brings it back.
        ASSERT_EQ(d.Count(), 3);
        EXPECT_NEAR(v.WorkAngle5, c.turn, 1e-3);
        EXPECT_NEAR(d.TurnOf(2), c.turn, 1e-3);
        EXPECT_EQ(d.State(line), EntStateCode::Out);
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.EditActive, 0);
        d.Undo();
        EXPECT_EQ(d.State(line), EntStateCode::On);
    }
}

// The typed count includes the original, so "4" makes three copies. At 30 degrees they land at 30,
// 60 and 90. With "5" and a measured 100 degrees, the cases expect steps of 72, a full turn split
// five ways.
TEST(ThreePointRadialCopy, SpacesTheCopiesByTheMeasuredAngle) {
    struct Case {
        double first, second;
        const char* copies;
        std::vector<double> turns;
    } cases[] = {
        {0, 30, "4", {30, 60, 90}},
        {0, 100, "5", {72, 144, 216, 288}},
        {350, 10, "3", {20, 40}},
        {10, 350, "3", {-20, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        ThreePoint d;
        Vary& v = d.V();
        const int line = d.Line(10, 0, 20, 0);
        d.Select({line});
        d.Menu("edits3ptradialcopy");
        d.Points({0, 0}, At(c.first), At(c.second));
        EXPECT_EQ(v.CurPrompt, "(Enter number of copies:)");
        EXPECT_EQ(v.CurStep, 2);
        EXPECT_EQ(v.Focus, "entry");
        EXPECT_EQ(d.Count(), 2);
        d.TypeEnter(c.copies);
        ASSERT_EQ(d.Count(), 2 + static_cast<int>(c.turns.size()));
        for (std::size_t i = 0; i < c.turns.size(); ++i) {
            double turn = d.TurnOf(2 + static_cast<int>(i));
            // atan2 returns values no larger than 180, so 216 and 288 come back as -144 and -72.
            // Adding 360 lets them be compared.
            if (c.turns[i] > 180 && turn < 0) turn += 360;
            EXPECT_NEAR(turn, c.turns[i], 1e-3) << i;
        }
        EXPECT_EQ(d.State(line), EntStateCode::On);
        EXPECT_EQ(v.CurFunction, "Object Select");
    }
}

// A count typed before the third click is ignored. The 45 left in WorkAngle5 must never be used to
// make copies.
TEST(ThreePointRadialCopy, ACountBeforeTheThirdPointDoesNothing) {
    ThreePoint d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    v.WorkAngle5 = 45;  // left from an earlier command
    d.Select({line});
    d.Menu("edits3ptradialcopy");
    for (int clicks = 0; clicks < 3; ++clicks) {
        SCOPED_TRACE(clicks);
        d.TypeEnter("3");
        EXPECT_EQ(v.CurStep, clicks) << "the step stays";
        EXPECT_EQ(d.Count(), 2) << "no copies from an angle not measured";
        EXPECT_EQ(v.EditActive, 1);
        // Empties the entry so the next TypeEnter starts from nothing.
        v.frm.entry.Set("");
        if (clicks == 0) d.LeftClick(0, 0);
        if (clicks == 1) d.LeftClick(100, 0);
    }
    // A click while the count is awaited gives a new second reference point.
    d.LeftClick(At(90).x, At(90).y);
    EXPECT_EQ(v.CurStep, 2);
    d.LeftClick(At(30).x, At(30).y);
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_NEAR(v.WorkAngle5, 30, 1e-3);
    d.TypeEnter("2");
    // A count of "2" makes one copy, turned by the 30 degrees last measured.
    ASSERT_EQ(d.Count(), 3);
    EXPECT_NEAR(d.TurnOf(2), 30, 1e-3);
}

// Measure Angle is driven by calling ThreePointAngleClick once per step. The angle runs
// counter-clockwise from the first reference to the second, so the reversed right-angle case reads
// 270.
TEST(MeasureAngle, ShowsTheCounterClockwiseAngleAndStartsAgain) {
    struct Case {
        PointF first, second;
        int display;
        const char* shown;
    } cases[] = {
        {{10, 0}, {0, -10}, 0, "Angle = 90.000\xC2\xB0"},
        {{0, -10}, {10, 0}, 0, "Angle = 270.000\xC2\xB0"},
        {At(350), At(10), 0, "Angle = 20.000\xC2\xB0"},
        {{10, 0}, {10, 0}, 0, "Angle = .000\xC2\xB0"},
        {At(0), At(0.5), 0, "Angle = .500\xC2\xB0"},
        {At(0), At(12.345), 1, "Angle = 12\xC2\xB0 20' 42\""},
        {At(0), At(0.5), 1, "Angle = 0\xC2\xB0 30' 0\""},
        {{10, 0}, {0, -10}, 2, "Angle = 90.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ThreePoint d;
        Vary& v = d.V();
        d.Line(10, 0, 20, 0);
        d.Use("Object Select");
        v.CurFunction = "Measure Angle";
        v.AngleDisplay = static_cast<std::int16_t>(c.display);
        const PointF pts[3] = {{0, 0}, c.first, c.second};
        for (int step = 1; step <= 3; ++step) {
            v.CurStep = static_cast<std::int16_t>(step);
            // Step 1 takes the vertex from LastX/LastY, and the later steps take their points from
            // CurX/CurY.
            if (step == 1) v.LastX = pts[0].x, v.LastY = pts[0].y;
            else v.CurX = pts[step - 1].x, v.CurY = pts[step - 1].y;
            ThreePointAngleClick(v);
        }
        EXPECT_EQ(v.frm.entry.Text, c.shown);
        // LastAngleText holds the shown text without its 8-character "Angle = " prefix.
        EXPECT_EQ(v.LastAngleText, std::string(c.shown).substr(8));
        // The step returns to 0 while the function stays, ready for a new measurement.
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.CurFunction, "Measure Angle");
        EXPECT_EQ(d.Count(), 2);
    }
}

// The second argument picks the display form: decimal with a unit mark, degrees-minutes-seconds,
// or a plain number. The last argument picks the decimal separator. 359.9996 rounds to 360.000,
// and a leading zero is dropped (",500"). 12.345 degrees is 12 degrees and 20.7 minutes, which
// gives 20' 42".
TEST(MeasureAngle, AngleTextRoundsAndUsesTheLocaleSeparator) {
    EXPECT_EQ(AngleText(359.9996, 0, 1), "360.000\xC2\xB0");
    EXPECT_EQ(AngleText(0.5, 0, 2), ",500\xC2\xB0");
    EXPECT_EQ(AngleText(12.345, 2, 2), "12,345");
    EXPECT_EQ(AngleText(12.345, 1, 2), "12\xC2\xB0 20' 42\"");
}

}  // namespace
}  // namespace vantrel::test
