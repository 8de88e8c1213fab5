// The seven snaps: the candidate each finds, its tie rule, and where the snapped point goes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/drawing.h"
#include "pick/pick.h"

namespace vantrel::test {
namespace {

// A bare pair of floats; every click, start, current and expected position in the case tables
// below is one of these.
struct P {
    float x, y;
};

// One click of a function with a snap armed: the dispatcher has stored the click in
// LastX/LastY (step 1) or CurX/CurY (later steps; `cur` is where ortho left it).
struct SnapCase {
    // Shown through SCOPED_TRACE, so a failing expectation names its case.
    const char* name;
    // Runs first, on a Drawing made for this case alone, so one case's entities and boundary never
    // reach another's.
    std::function<void(Drawing&)> build;
    // The function made current through Use; the same geometry snaps differently by function, as
    // the Stretch, Curve, Create Hatch and Measure Area cases show.
    const char* function;
    // Written to CurStep; the step-1 cases expect the snapped point in LastX/LastY, the later
    // steps in CurX/CurY.
    int step;
    // Chooses the Command8 caption, "Ortho/On" or "Ortho/Off", which is how ortho is switched for
    // the snap.
    bool ortho;
    // last and cur preload LastX/LastY and CurX/CurY before the click. In most cases a step-1 case
    // gives last equal to click, and a later step gives cur equal to click.
    P last, cur, click;
    // LastX/LastY and CurX/CurY expected after the snap, each compared within 2e-3; a field the
    // snap must leave alone is expected back as preset.
    P expectLast, expectCur;
};

// Runs each case through one snap in a fixed order: build, choose the function, set the step,
// ortho and both points, click, arm the snap box with the snap's code, clear PointSnapped, then
// snap. setsPointSnapped is false only for the perpendicular and tangent tables, whose snaps are
// expected to leave PointSnapped at 0.
void RunCases(void (*snap)(Vary&), const char* code, const std::vector<SnapCase>& cases,
         bool setsPointSnapped = true) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        c.build(d);
        Vary& v = d.V();
        d.Use(c.function);
        v.CurStep = static_cast<std::int16_t>(c.step);
        v.frm.Command8.Caption = c.ortho ? "Ortho/On" : "Ortho/Off";
        v.LastX = c.last.x; v.LastY = c.last.y;
        v.CurX = c.cur.x; v.CurY = c.cur.y;
        d.Click(c.click.x, c.click.y);
        // The code goes into the snap box after the click, and every case expects the snap to
        // empty the box whether or not it found anything.
        v.frm.snapbox.Text = code;
        // Cleared so the last check sees only what this snap set.
        v.PointSnapped = 0;
        snap(v);
        EXPECT_NEAR(v.LastX, c.expectLast.x, 2e-3);
        EXPECT_NEAR(v.LastY, c.expectLast.y, 2e-3);
        EXPECT_NEAR(v.CurX, c.expectCur.x, 2e-3);
        EXPECT_NEAR(v.CurY, c.expectCur.y, 2e-3);
        EXPECT_EQ(v.frm.snapbox.Text, "");
        EXPECT_EQ(v.PointSnapped, setsPointSnapped ? 1 : 0);
    }
}

// ---------------------------------------------------------------- Snap to Point

TEST(SnapToPoint, TakesTheNearestCharacteristicPoint) {
    // Builds an ellipse about (500, 400) whose first axis ends at (600, 400), a half-axis of 100.
    // Ratio 0.5 gives a second half-axis of 50, so an axis end at (500, 450) and foci at 500 ±
    // sqrt(100² − 50²) = 500 ± 86.60254, the 586.60254 expected below. Ratio 1 puts both foci on
    // the centre.
    auto ellipse = [](float ratio) { return [ratio](Drawing& d) { d.Ellipse(500, 400, 600, 400, ratio); }; };
    // A point at (108, 100) plus a hatch boundary of three segments chained through (100, 100),
    // (200, 100), (200, 200) and (150, 250). From the click (103, 103) the corner (100, 100) is
    // 4.24 away and the point 5.83 away, so Place Hatch and Measure Area take the corner, while
    // Line ignores the boundary and takes the point.
    auto hatchBoundary = [](Drawing& d) {
        Vary& v = d.V();
        d.Point(108, 100);
        float xs[] = {100, 200, 200, 150}, ys[] = {100, 100, 200, 250};
        for (int i = 0; i < 3; ++i) {
            v.BoundaryX1[i] = xs[i]; v.BoundaryY1[i] = ys[i];
            v.BoundaryX2[i] = xs[i + 1]; v.BoundaryY2[i] = ys[i + 1];
        }
        // Only the first three boundary segments count.
        v.BoundaryCount = 3;
    };
    // The circle's centre (180, 130) is the point it offers here. With ortho on from (100, 100)
    // towards (200, 100), its foot on y = 100 is (180, 100), which is what the projecting cases
    // expect.
    auto circleOffOrtho = [](Drawing& d) { d.Circle(180, 130, 20); };
    // The step-1 cases put the result in LastX/LastY and leave CurX/CurY at (0, 0). The Place
    // Hatch and Measure Area cases at step 4 move CurX/CurY instead and keep LastX/LastY.
    RunCases(SnapToPoint, "sp", {
        {"midway between a line's ends: the start stays", [](Drawing& d) { d.Line(100, 100, 200, 100); },
         "Line", 1, false, {150, 100}, {0, 0}, {150, 100}, {100, 100}, {0, 0}},
        {"equally near points: the lower slot stays", [](Drawing& d) { d.Point(100, 100); d.Point(120, 100); },
         "Line", 1, false, {110, 100}, {0, 0}, {110, 100}, {100, 100}, {0, 0}},
        {"a radial dimension offers nothing",
         [](Drawing& d) { d.Dim(kRadialDim, 100, 100, 101, 100, 102, 100, 103, 100, 104, 100); d.Point(300, 300); },
         "Line", 1, false, {100, 100}, {0, 0}, {100, 100}, {300, 300}, {0, 0}},
        {"near an ellipse's centre: an axis end, not the centre", ellipse(0.5f),
         "Line", 1, false, {505, 400}, {0, 0}, {505, 400}, {500, 450}, {0, 0}},
        {"a circular ellipse has its foci on the centre", ellipse(1.0f),
         "Line", 1, false, {505, 400}, {0, 0}, {505, 400}, {500, 400}, {0, 0}},
        {"an elongated ellipse offers its foci", ellipse(0.5f),
         "Line", 1, false, {580, 402}, {0, 0}, {580, 402}, {586.60254f, 400}, {0, 0}},
        // A point found first at 20 units; the ellipse's centre is 55 away but its second
        // axis, four times its first, reaches to 15 from the click.
        {"a far ellipse's long second axis still wins",
         [](Drawing& d) { d.Point(520, 345); d.Ellipse(500, 400, 510, 400, 4); },
         "Line", 1, false, {500, 345}, {0, 0}, {500, 345}, {500, 360}, {0, 0}},
        {"likewise with the ratio stored negative",
         [](Drawing& d) { d.Point(520, 345); d.Ellipse(500, 400, 510, 400, -4); },
         "Line", 1, false, {500, 345}, {0, 0}, {500, 345}, {500, 360}, {0, 0}},
        {"an ellipse farther than its reach gives way to a nearer point",
         [](Drawing& d) { d.Point(520, 345); d.Ellipse(500, 400, 510, 400, 0.5f); },
         "Line", 1, false, {500, 345}, {0, 0}, {500, 345}, {520, 345}, {0, 0}},
        {"a text's insertion point when nearer than its start",
         [](Drawing& d) { int t = d.Text(100, 100, 10, "x"); d.V().ent.EntX4[t] = 150; },
         "Line", 1, false, {140, 100}, {0, 0}, {140, 100}, {150, 100}, {0, 0}},
        {"Place Hatch: the first boundary corner, exactly", hatchBoundary,
         "Place Hatch", 4, false, {150, 250}, {103, 103}, {103, 103}, {150, 250}, {100, 100}},
        {"Measure Area: likewise", hatchBoundary,
         "Measure Area", 4, false, {150, 250}, {103, 103}, {103, 103}, {150, 250}, {100, 100}},
        {"any other function ignores the boundary", hatchBoundary,
         "Line", 2, false, {150, 250}, {103, 103}, {103, 103}, {150, 250}, {108, 100}},
        {"nothing within one view width: the click stays", [](Drawing& d) { d.Point(100, 100); },
         "Line", 2, false, {0, 0}, {1200, 100}, {1200, 100}, {0, 0}, {1200, 100}},
        {"ortho on: the point's foot on the ortho line", circleOffOrtho,
         "Line", 2, true, {100, 100}, {200, 100}, {185, 125}, {100, 100}, {180, 100}},
        {"ortho on in Curve: not projected", circleOffOrtho,
         "Curve", 2, true, {100, 100}, {200, 100}, {185, 125}, {100, 100}, {180, 130}},
        {"ortho on in Create Hatch: not projected by this snap", circleOffOrtho,
         "Create Hatch", 2, true, {100, 100}, {200, 100}, {185, 125}, {100, 100}, {180, 130}},
        {"ortho on in Stretch at step 3: not projected", circleOffOrtho,
         "Stretch", 3, true, {100, 100}, {200, 100}, {185, 125}, {100, 100}, {180, 130}},
        {"ortho on in Stretch at step 4: projected", circleOffOrtho,
         "Stretch", 4, true, {100, 100}, {200, 100}, {185, 125}, {100, 100}, {180, 100}},
        {"the last point itself, projected, is the last point", [](Drawing& d) { d.Point(100, 100); },
         "Line", 2, true, {100, 100}, {200, 100}, {101, 101}, {100, 100}, {100, 100}},
        {"ortho on but the current point on the last: the point itself", [](Drawing& d) { d.Point(130, 140); },
         "Line", 2, true, {100, 100}, {100, 100}, {125, 135}, {100, 100}, {130, 140}},
        {"hidden and erased entities offer nothing",
         [](Drawing& d) { d.V().ent.EntState[d.Point(100, 100)] = EntStateCode::Off; d.V().ent.EntState[d.Point(101, 100)] = EntStateCode::Out; },
         "Line", 1, false, {102, 100}, {0, 0}, {102, 100}, {102, 100}, {0, 0}},
    });
}

// Runs each of SP, SM and SF at blank steps 1 and 2 on a fresh drawing, with all four Blank fields
// preset so the test sees which pair the snap writes and whether it projects.
TEST(ProjectingSnaps, InBlankLineGoToTheBlankPointOrOntoTheBlankDirection) {
    // A line from (150, 130) to (210, 130): its start for SP, its midpoint for SM, the point a
    // quarter along from its start for SF; all lie on y = 130, off the blank direction y = 100.
    struct Case { const char* name; void (*snap)(Vary&); float x; } cases[] = {
        {"SP", SnapToPoint, 150}, {"SM", SnapMidpoint, 180}, {"SF", SnapPercent, 165}};
    for (const auto& c : cases) {
        for (int step : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " at blank step " + std::to_string(step));
            Drawing d;
            Vary& v = d.V();
            d.Line(150, 130, 210, 130);
            d.Use("Blank Line");
            v.frm.Command8.Caption = "Ortho/Off";  // the blank direction applies all the same
            v.BlankStep = static_cast<std::int16_t>(step);
            v.BlankX = 100; v.BlankY = 100; v.BlankNextX = 200; v.BlankNextY = 100;
            // The click (152, 131) lies 2.2 units from the line's start and 58 from its end, so SF
            // measures from the start: 150 + 60 / 4 = 165.
            d.Click(152, 131);
            c.snap(v);
            // Step 1: the snapped point lands unprojected in BlankX/BlankY, keeping y = 130, and
            // BlankNext stays as preset.
            if (step == 1) {
                EXPECT_NEAR(v.BlankX, c.x, 1e-3); EXPECT_EQ(v.BlankY, 130);
                EXPECT_EQ(v.BlankNextX, 200);
            } else {
                // Step 2: BlankX/BlankY stay at (100, 100), and the point reaches BlankNext pulled
                // onto y = 100.
                EXPECT_EQ(v.BlankX, 100); EXPECT_EQ(v.BlankY, 100);
                EXPECT_NEAR(v.BlankNextX, c.x, 1e-3); EXPECT_NEAR(v.BlankNextY, 100, 1e-3);
            }
        }
    }
}

// ---------------------------------------------------------------- Snap Midpoint

TEST(SnapMidpoint, TakesTheMiddleOfTheNearestLineCircleOrArc) {
    auto boundary = [](Drawing& d) {
        d.Line(100, 300, 300, 300);
        Vary& v = d.V();
        v.BoundaryX1[0] = 150; v.BoundaryY1[0] = 310; v.BoundaryX2[0] = 250; v.BoundaryY2[0] = 310;
        v.BoundaryCount = 1;
    };
    // Middle angle of the arc from 6.0 to 1.0 radians, which wraps past 0: the sweep is 1 − 6 + 2π
    // ≈ 1.283, half of it is 0.642, and 6.642 − 2π ≈ 0.358 rad. The expected point takes y as the
    // centre minus r·sin.
    const double mid = 6.0 + (1.0 - 6.0 + kTwoPi) / 2 - kTwoPi;
    // The tie case worked through: from the click (150, 105) the line y = 100 is 5 away, and the
    // circle of radius 40 about (150, 150) is 5 away at (150, 110). The circle, in the later slot,
    // wins, and its leftmost point (110, 150) is taken.
    RunCases(SnapMidpoint, "sm", {
        {"a line: its midpoint", [](Drawing& d) { d.Line(100, 100, 200, 140); },
         "Line", 1, false, {130, 115}, {0, 0}, {130, 115}, {150, 120}, {0, 0}},
        {"beyond a line's end: not a candidate", [](Drawing& d) { d.Line(100, 100, 200, 100); },
         "Line", 2, false, {0, 0}, {210, 101}, {210, 101}, {0, 0}, {210, 101}},
        {"a circle: its leftmost point, whatever side is clicked", [](Drawing& d) { d.Circle(500, 400, 50); },
         "Line", 1, false, {551, 400}, {0, 0}, {551, 400}, {450, 400}, {0, 0}},
        {"a click on a circle's centre chooses it", [](Drawing& d) { d.Circle(500, 400, 50); },
         "Line", 1, false, {500, 400}, {0, 0}, {500, 400}, {450, 400}, {0, 0}},
        {"an arc across angle 0: the middle angle", [](Drawing& d) { d.Arc(500, 400, 50, 6.0, 1.0); },
         "Line", 1, false, {551, 400}, {0, 0}, {551, 400},
         {float(500 + 50 * std::cos(mid)), float(400 - 50 * std::sin(mid))}, {0, 0}},
        {"beside an arc's missing part: not a candidate", [](Drawing& d) { d.Arc(500, 400, 50, 0, kHalfPi); },
         "Line", 2, false, {0, 0}, {449, 400}, {449, 400}, {0, 0}, {449, 400}},
        {"a line and a circle equally near: the later slot", [](Drawing& d) { d.Line(100, 100, 200, 100); d.Circle(150, 150, 40); },
         "Line", 1, false, {150, 105}, {0, 0}, {150, 105}, {110, 150}, {0, 0}},
        {"Place Hatch: a corner strictly nearer than the line wins", boundary,
         "Place Hatch", 3, false, {0, 0}, {151, 309}, {151, 309}, {0, 0}, {150, 310}},
        {"Measure Area: the corners are ignored", boundary,
         "Measure Area", 3, false, {0, 0}, {151, 309}, {151, 309}, {0, 0}, {200, 300}},
        {"no line, circle or arc: a corner alone never moves the point",
         [](Drawing& d) { d.Point(150, 310); Vary& v = d.V(); v.BoundaryX1[0] = 150; v.BoundaryY1[0] = 310; v.BoundaryCount = 1; },
         "Place Hatch", 3, false, {0, 0}, {151, 309}, {151, 309}, {0, 0}, {151, 309}},
        {"ellipses, points, texts and dimensions are never chosen",
         [](Drawing& d) { d.Ellipse(500, 400, 600, 400, 0.5f); d.Point(500, 400); d.Text(500, 400, 10, "x"); },
         "Line", 2, false, {0, 0}, {501, 401}, {501, 401}, {0, 0}, {501, 401}},
        {"ortho on: projected onto the rubber band", [](Drawing& d) { d.Line(100, 200, 200, 140); },
         "Line", 2, true, {100, 100}, {300, 100}, {150, 171}, {100, 100}, {150, 100}},
    });
}

// ---------------------------------------------------------------- Snap Percent

TEST(SnapPercent, TakesTheFractionAlongTheNearestObject) {
    // A line from (100, 100) to (200, 100): a quarter from its start is x = 125, and a quarter
    // from its end is x = 175.
    auto line = [](Drawing& d) { d.Line(100, 100, 200, 100); };
    // A circle of radius 50 about (500, 400); its top is (500, 350) and its bottom (500, 450),
    // since y grows downward.
    auto circle = [](Drawing& d) { d.Circle(500, 400, 50); };
    // In these cases the fraction is a quarter, measured from the end nearer the click. The arc
    // follows the same rule: clicked near the end of the 0 to π/2 arc, the point lies at 0.75 of
    // the sweep from its start.
    RunCases(SnapPercent, "sf", {
        {"nearer the end: a quarter from the end", line, "Line", 1, false, {190, 101}, {0, 0}, {190, 101}, {175, 100}, {0, 0}},
        {"nearer the start: a quarter from the start", line, "Line", 1, false, {110, 101}, {0, 0}, {110, 101}, {125, 100}, {0, 0}},
        {"equally near both ends: from the start", line, "Line", 1, false, {150, 101}, {0, 0}, {150, 101}, {125, 100}, {0, 0}},
        {"a circle clicked in its upper half: the top", circle, "Line", 1, false, {500, 345}, {0, 0}, {500, 345}, {500, 350}, {0, 0}},
        {"a circle clicked in its lower half: the bottom", circle, "Line", 1, false, {500, 455}, {0, 0}, {500, 455}, {500, 450}, {0, 0}},
        {"as near the top as the bottom: counts as upper", circle, "Line", 1, false, {551, 400}, {0, 0}, {551, 400}, {500, 350}, {0, 0}},
        {"an arc clicked nearer its end", [](Drawing& d) { d.Arc(500, 400, 50, 0, kHalfPi); },
         "Line", 1, false, {505, 349}, {0, 0}, {505, 349},
         {float(500 + 50 * std::cos(kHalfPi * 0.75)), float(400 - 50 * std::sin(kHalfPi * 0.75))}, {0, 0}},
        {"an arc across angle 0, from its start", [](Drawing& d) { d.Arc(500, 400, 50, 6.0, 1.0); },
         "Line", 1, false, {float(500 + 51 * std::cos(6.1)), float(400 - 51 * std::sin(6.1))}, {0, 0},
         {float(500 + 51 * std::cos(6.1)), float(400 - 51 * std::sin(6.1))},
         {float(500 + 50 * std::cos(6.0 + 0.25 * (1.0 - 6.0 + kTwoPi) - kTwoPi)),
          float(400 - 50 * std::sin(6.0 + 0.25 * (1.0 - 6.0 + kTwoPi) - kTwoPi))}, {0, 0}},
        {"beside an arc's missing part: not a candidate", [](Drawing& d) { d.Arc(500, 400, 50, 0, kHalfPi); },
         "Line", 2, false, {0, 0}, {449, 400}, {449, 400}, {0, 0}, {449, 400}},
        {"a zero-length line yields its own point", [](Drawing& d) { d.Line(100, 100, 100, 100); },
         "Line", 1, false, {101, 101}, {0, 0}, {101, 101}, {100, 100}, {0, 0}},
        {"ortho on: projected onto the rubber band", line,
         "Line", 2, true, {100, 150}, {300, 150}, {110, 120}, {100, 150}, {125, 150}},
        {"ortho on in Measure Area: the fraction point itself", line,
         "Measure Area", 2, true, {100, 150}, {300, 150}, {110, 120}, {100, 150}, {125, 100}},
        {"ellipses and points are no candidates", [](Drawing& d) { d.Ellipse(500, 400, 600, 400, 0.5f); d.Point(500, 400); },
         "Line", 2, false, {0, 0}, {501, 401}, {501, 401}, {0, 0}, {501, 401}},
    });
}

TEST(SnapPercent, FractionsAtAndBeyondTheEnds) {
    struct Case { double f; float expectX; } cases[] = {{0.5, 150}, {1.5, 250}, {0.0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        Drawing d;
        d.Line(100, 100, 200, 100);
        Vary& v = d.V();
        v.SnapFraction = c.f;
        v.CurStep = 1;
        d.Click(110, 101);
        SnapPercent(v);
        EXPECT_NEAR(v.LastX, c.expectX, 1e-3);
        // The line is horizontal, so every fraction keeps y = 100 exactly.
        EXPECT_EQ(v.LastY, 100);
    }
}

// ---------------------------------------------------------------- Snap to Object

TEST(SnapToObject, MovesThePointOntoTheObjectOrWhereTheRubberBandMeetsIt) {
    auto circle = [](Drawing& d) { d.Circle(500, 400, 50); };
    // A long line on y = 200, 100 units from the bands' starts at y = 300.
    auto farLine = [](Drawing& d) { d.Line(0, 200, 1000, 200); };
    // w = sqrt(50² − 20²) ≈ 45.83 is half the chord 20 units from the centre. The band along y =
    // 420 therefore meets the circle at 454.17 and 545.83, and from the current point (545, 420)
    // the nearer one is 545.83.
    const float w = std::sqrt(2500.0f - 400.0f);
    // The band cases worked through: from (500, 300) towards (520, 260), the direction (20, −40)
    // reaches y = 200 after 2.5 steps, at (550, 200). Towards (500, 350) the band points away, and
    // the crossing behind the start is (500, 200). Where there is no crossing, or the step gives
    // the plain result, the point is the nearest one on the object to the click, e.g. 50·(45,
    // 20)/sqrt(2425) from the centre for (545, 420).
    RunCases(SnapToObject, "so", {
        {"beside an arc's missing part: its full circle", [](Drawing& d) { d.Arc(500, 400, 50, 0, kHalfPi); },
         "Line", 1, false, {440, 400}, {0, 0}, {440, 400}, {450, 400}, {0, 0}},
        {"on a circle's centre: the centre", circle, "Line", 1, false, {500, 400}, {0, 0}, {500, 400}, {500, 400}, {0, 0}},
        {"an ellipse's first-axis end, exactly", [](Drawing& d) { d.Ellipse(500, 400, 613.7f, 371.3f, 0.4f); },
         "Line", 1, false, {614, 371}, {0, 0}, {614, 371}, {613.7f, 371.3f}, {0, 0}},
        {"beyond a line's end: not a candidate", [](Drawing& d) { d.Line(100, 100, 200, 100); },
         "Line", 1, false, {205, 100}, {0, 0}, {205, 100}, {205, 100}, {0, 0}},
        {"equally near: the later slot", [](Drawing& d) { d.Point(100, 100); d.Point(120, 100); },
         "Line", 1, false, {110, 100}, {0, 0}, {110, 100}, {120, 100}, {0, 0}},
        {"rubber band through a circle: the crossing nearer the current point", circle,
         "Line", 2, false, {300, 420}, {545, 420}, {545, 420}, {300, 420}, {500 + w, 420}},
        {"rubber band from the circle's centre: at the radius along it", circle,
         "Line", 2, false, {500, 400}, {560, 400}, {560, 400}, {500, 400}, {550, 400}},
        {"rubber band aimed away from a line: the crossing behind the last point", farLine,
         "Line", 2, false, {500, 300}, {500, 350}, {500, 350}, {500, 300}, {500, 200}},
        {"rubber band aimed at a line", farLine,
         "Line", 2, false, {500, 300}, {520, 260}, {520, 260}, {500, 300}, {550, 200}},
        {"rubber band with a point nearest: the point entered stays", [](Drawing& d) { d.Point(600, 600); },
         "Line", 2, false, {500, 300}, {590, 590}, {590, 590}, {500, 300}, {590, 590}},
        {"Stretch at step 3: the plain result", farLine,
         "Stretch", 3, false, {500, 300}, {500, 350}, {500, 350}, {500, 300}, {500, 200}},
        {"2pt. Arc at step 3: the plain result", circle,
         "2pt. Arc", 3, false, {300, 420}, {545, 420}, {545, 420}, {300, 420}, {500 + 50 * 45 / std::sqrt(2425.0f), 400 + 50 * 20 / std::sqrt(2425.0f)}},
        {"2pt. Arc at step 2: the crossing", circle,
         "2pt. Arc", 2, false, {300, 420}, {545, 420}, {545, 420}, {300, 420}, {500 + w, 420}},
        {"rubber band parallel to a line: the nearest point", farLine,
         "Line", 2, false, {100, 300}, {400, 300}, {400, 300}, {100, 300}, {400, 200}},
        {"rubber band missing the circle: the nearest point", circle,
         "Line", 2, false, {300, 300}, {520, 300}, {520, 340}, {300, 300},
         {500 + 50 * 20 / std::sqrt(400.0f + 3600.0f), 400 - 50 * 60 / std::sqrt(400.0f + 3600.0f)}},
        {"texts and dimensions are not snapped to", [](Drawing& d) { d.Text(100, 100, 10, "x"); d.Dim(kLeader, 100, 100, 100, 100, 100, 100, 0, 0, 100, 100); },
         "Line", 1, false, {101, 101}, {0, 0}, {101, 101}, {101, 101}, {0, 0}},
    });
}

// The band from (300, 400) along y = 400 crosses the ellipse at x = 400 and x = 600, and the click
// (590, 400) is 10 from the far crossing. The tolerance of 0.5 is wider than in the exact cases,
// and the picked entity must be the ellipse.
TEST(SnapToObject, RubberBandAcrossAnEllipseEndsOnIt) {
    // Ellipse about (500, 400) with half-axes 100 (x) and 50 (y); the band runs along y = 400.
    Drawing d;
    int e = d.Ellipse(500, 400, 600, 400, 0.5f);
    Vary& v = d.V();
    v.CurStep = 2;
    v.LastX = 300; v.LastY = 400;
    v.CurX = 590; v.CurY = 400;
    d.Click(590, 400);
    SnapToObject(v);
    EXPECT_EQ(v.PickedEntity, e);
    EXPECT_NEAR(v.CurX, 600, 0.5);  // the far crossing, nearer the click
    EXPECT_NEAR(v.CurY, 400, 0.5);
}

// Blank Line at blank step 2: the band runs from BlankX/BlankY through BlankNext with direction
// (20, −40) and meets y = 200 at (550, 200). The crossing replaces BlankNext, and the start stays.
TEST(SnapToObject, InBlankLineTheCrossingGoesToTheNextPoint) {
    Drawing d;
    d.Line(0, 200, 1000, 200);
    Vary& v = d.V();
    d.Use("Blank Line");
    v.BlankStep = 2;
    v.BlankX = 500; v.BlankY = 300; v.BlankNextX = 520; v.BlankNextY = 260;
    d.Click(520, 260);
    SnapToObject(v);
    EXPECT_NEAR(v.BlankNextX, 550, 1e-3);
    EXPECT_NEAR(v.BlankNextY, 200, 1e-3);
    EXPECT_EQ(v.BlankX, 500);
}

// ---------------------------------------------------------------- Snap Intersection

TEST(SnapIntersection, TakesTheCrossingOfTheTwoNearestObjects) {
    // A line through the circle's centre along y = 400 crosses it at (450, 400) and (550, 400).
    // The click (545, 405) is nearer 550. The click (500, 405) is equally far from both, and 550
    // lies ahead along the line, which runs from 400 to 600.
    auto lineThroughCircle = [](Drawing& d) { d.Circle(500, 400, 50); d.Line(400, 400, 600, 400); };
    // Worked cases: circles of radius 50 at x = 500 and x = 560 cross at x = 530, y = 400 ±
    // sqrt(50² − 30²), that is 360 or 440, so both clicks there yield (530, 360). The line at y =
    // 400.4 is 0.4 from the centre, within 50 / 100 = 0.5. The arc from π/2 to π does not span the
    // direction of the click (540, 395) from its centre, leaving the two straight lines to meet at
    // (520, 400).
    RunCases(SnapIntersection, "si", {
        {"two lines in an X", [](Drawing& d) { d.Line(100, 100, 300, 300); d.Line(100, 300, 300, 100); },
         "Line", 1, false, {210, 200}, {0, 0}, {210, 200}, {200, 200}, {0, 0}},
        {"a T junction: the end on the first line", [](Drawing& d) { d.Line(100, 200, 300, 200); d.Line(150, 100, 200, 200); },
         "Line", 2, false, {0, 0}, {195, 195}, {195, 195}, {0, 0}, {200, 200}},
        {"meeting only beyond the second line: between the feet",
         [](Drawing& d) { d.Line(0, 200, 1000, 200); d.Line(400, 100, 500, 150); },
         "Line", 2, false, {0, 0}, {450, 190}, {450, 190}, {0, 0}, {1400.0f / 3, 200}},
        {"parallel lines: the middle of the second line's feet",
         [](Drawing& d) { d.Line(0, 200, 1000, 200); d.Line(400, 150, 500, 150); },
         "Line", 2, false, {0, 0}, {450, 190}, {450, 190}, {0, 0}, {450, 200}},
        {"an exactly vertical and an exactly horizontal line",
         [](Drawing& d) { d.Line(123.4f, 0, 123.4f, 500); d.Line(0, 321.7f, 500, 321.7f); },
         "Line", 2, false, {0, 0}, {125, 320}, {125, 320}, {0, 0}, {123.4f, 321.7f}},
        {"a line through a circle: the crossing nearer the click", lineThroughCircle,
         "Line", 2, false, {0, 0}, {545, 405}, {545, 405}, {0, 0}, {550, 400}},
        {"a click equally near both crossings: the one ahead along the line", lineThroughCircle,
         "Line", 2, false, {0, 0}, {500, 405}, {500, 405}, {0, 0}, {550, 400}},
        {"a line from the circle's centre: the centre plus the radius along it",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Line(500, 400, 800, 400); },
         "Line", 2, false, {0, 0}, {548, 403}, {548, 403}, {0, 0}, {550, 400}},
        {"a line from within a hundredth of the radius of the centre: likewise, off the line",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Line(500, 400.4f, 800, 400.4f); },
         "Line", 2, false, {0, 0}, {548, 403}, {548, 403}, {0, 0}, {550, 400}},
        {"two circles: the crossing nearer the click",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Circle(560, 400, 50); },
         "Line", 2, false, {0, 0}, {532, 365}, {532, 365}, {0, 0}, {530, 360}},
        {"two circles, a click on the line of centres: the crossing left of it from the first",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Circle(560, 400, 50); },
         "Line", 2, false, {0, 0}, {530, 400}, {530, 400}, {0, 0}, {530, 360}},
        {"only one object: the point stays", [](Drawing& d) { d.Line(100, 100, 300, 300); },
         "Line", 2, false, {0, 0}, {210, 200}, {210, 200}, {0, 0}, {210, 200}},
        {"an arc not spanning the click's direction takes no part",
         [](Drawing& d) { d.Line(0, 400, 1000, 400); d.Arc(500, 400, 50, kHalfPi, kPi); d.Line(520, 0, 520, 800); },
         "Line", 2, false, {0, 0}, {540, 395}, {540, 395}, {0, 0}, {520, 400}},
        {"a line passing a circle: no crossing, the point stays",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Line(400, 470, 600, 470); },
         "Line", 2, false, {0, 0}, {500, 460}, {500, 460}, {0, 0}, {500, 460}},
        {"two circles apart: the point stays",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Circle(700, 400, 50); },
         "Line", 2, false, {0, 0}, {600, 400}, {600, 400}, {0, 0}, {600, 400}},
        {"two circles about one centre: the point stays",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Circle(500, 400, 60); },
         "Line", 2, false, {0, 0}, {555, 400}, {555, 400}, {0, 0}, {555, 400}},
        {"a line lying on the first: the point stays",
         [](Drawing& d) { d.Line(0, 200, 1000, 200); d.Line(400, 200, 500, 200); },
         "Line", 2, false, {0, 0}, {450, 201}, {450, 201}, {0, 0}, {450, 201}},
    });
}

// The click (210, 200) lies 10/√2 ≈ 7.07 from both lines of the X, so the later slot b is the
// nearest and a the other. In Blank Line, step 1 writes the crossing only to BlankX, step 2 only
// to BlankNextX, and step 3 to neither, which keeps the preset 7.
TEST(SnapIntersection, NamesBothObjectsAndServesBlankLineByStep) {
    for (int step : {1, 2, 3}) {
        SCOPED_TRACE(step);
        Drawing d;
        int a = d.Line(100, 100, 300, 300);
        int b = d.Line(100, 300, 300, 100);
        Vary& v = d.V();
        d.Use("Blank Line");
        v.BlankStep = static_cast<std::int16_t>(step);
        v.BlankX = v.BlankY = v.BlankNextX = v.BlankNextY = 7;
        d.Click(210, 200);
        SnapIntersection(v);
        EXPECT_EQ(v.PickedEntity, b);
        EXPECT_EQ(v.PickedEntity2, a);
        EXPECT_NEAR(v.BlankX, step == 1 ? 200 : 7, 1e-3);
        EXPECT_NEAR(v.BlankNextX, step == 2 ? 200 : 7, 1e-3);
    }
}

// ---------------------------------------------------------------- Snap Perpendicular

TEST(SnapPerpendicular, EndsTheLinePerpendicularToTheNearestObject) {
    // A circle of radius 50 about (500, 400); the diameter through a start on y = 400 ends at
    // (450, 400) and (550, 400).
    auto circle = [](Drawing& d) { d.Circle(500, 400, 50); };
    // From (300, 300), the foot on the line y = 100 is (300, 100), past the segment's end at 200.
    // A start on the centre takes the direction of the current point, giving (500, 350). Only Line
    // at step 2 moves anything here, and false means PointSnapped is expected to stay 0.
    RunCases(SnapPerpendicular, "sn", {
        {"a line: the foot from the start, beyond the line's end", [](Drawing& d) { d.Line(100, 100, 200, 100); },
         "Line", 2, false, {300, 300}, {190, 110}, {190, 110}, {300, 300}, {300, 100}},
        {"a circle: the near end of the diameter through the start", circle,
         "Line", 2, false, {300, 400}, {455, 401}, {455, 401}, {300, 400}, {450, 400}},
        {"a circle: the far end when the click is nearer it", circle,
         "Line", 2, false, {300, 400}, {548, 402}, {548, 402}, {300, 400}, {550, 400}},
        {"an arc counts as its whole circle", [](Drawing& d) { d.Arc(500, 400, 50, kHalfPi, kPi); },
         "Line", 2, false, {300, 400}, {548, 402}, {548, 402}, {300, 400}, {550, 400}},
        {"the start on the centre: towards the current point", circle,
         "Line", 2, false, {500, 400}, {500, 300}, {500, 300}, {500, 400}, {500, 350}},
        {"the first click of a line: nothing moves", circle,
         "Line", 1, false, {455, 401}, {0, 0}, {455, 401}, {455, 401}, {0, 0}},
        {"another function: nothing moves", circle,
         "2pt. Circle", 2, false, {300, 400}, {455, 401}, {455, 401}, {300, 400}, {455, 401}},
    }, false);
}

// ---------------------------------------------------------------- Snap Tangent

TEST(SnapTangent, EndsTheLineWhereItTouchesTheNearestCircleArcOrEllipse) {
    auto circle = [](Drawing& d) { d.Circle(500, 400, 50); };
    // From (300, 400), 200 units from the centre, the tangent contacts lie r²/d = 2500 / 200 =
    // 12.5 back from the centre along that line, at x = 487.5, and g = sqrt(50² − 12.5²) ≈ 48.41
    // to either side of y = 400.
    const float g = std::sqrt(2500.0f - 12.5f * 12.5f);
    // The side of the click chooses the contact: (490, 352) takes 400 − g and (490, 448) takes 400
    // + g. A start inside the circle or on its centre has no tangent, so the current point stays.
    RunCases(SnapTangent, "st", {
        {"a circle from outside: the contact on the side of the click", circle,
         "Line", 2, false, {300, 400}, {490, 352}, {490, 352}, {300, 400}, {487.5f, 400 - g}},
        {"the other side", circle,
         "Line", 2, false, {300, 400}, {490, 448}, {490, 448}, {300, 400}, {487.5f, 400 + g}},
        {"lines are no candidates, however near",
         [](Drawing& d) { d.Circle(500, 400, 50); d.Line(400, 352, 600, 352); },
         "Line", 2, false, {300, 400}, {490, 353}, {490, 353}, {300, 400}, {487.5f, 400 - g}},
        {"from inside the circle: nothing moves", circle,
         "Line", 2, false, {510, 400}, {490, 352}, {490, 352}, {510, 400}, {490, 352}},
        {"from the centre: nothing moves", circle,
         "Line", 2, false, {500, 400}, {490, 352}, {490, 352}, {500, 400}, {490, 352}},
        {"another function: nothing moves", circle,
         "Ellipse", 2, false, {300, 400}, {490, 352}, {490, 352}, {300, 400}, {490, 352}},
    }, false);
}

// With centres 60 on either side of the click (500, 460) and radius 50, the two circles tie. SN
// and ST must each resolve the tie to the later slot, and the check asks only that the end lie on
// that circle, not where on it.
TEST(SnapPerpendicularAndTangent, OfTwoEquallyNearCirclesTakeTheLaterSlot) {
    // The click lies 10 units from both circles.
    struct Case { const char* name; void (*snap)(Vary&); } cases[] = {
        {"SN", SnapPerpendicular}, {"ST", SnapTangent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        d.Circle(500, 400, 50);
        int later = d.Circle(500, 520, 50);
        Vary& v = d.V();
        v.CurStep = 2;
        v.LastX = 300; v.LastY = 460;
        v.CurX = 500; v.CurY = 460;
        d.Click(500, 460);
        c.snap(v);
        EXPECT_EQ(v.PickedEntity, later);
        // The end lies on the later circle.
        EXPECT_NEAR(std::hypot(v.CurX - 500, v.CurY - 520), 50, 1e-2);
    }
}

// For half-axes a = 100 and b = 50 and a start 200 to the left of the centre, the contact x is the
// centre minus a²/200 = 50, giving 450, and y = 400 ± 50·sqrt(1 − 0.25) ≈ 400 ± 43.30.
TEST(SnapTangent, OnAnEllipseTakesTheBestAlignedSampleNearTheClick) {
    // Half-axes 100 and 50 about (500, 400); from (300, 400) the tangents touch at
    // (450, 400 -/+ 43.3).
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        Drawing d;
        d.Ellipse(500, 400, 600, 400, 0.5f);
        Vary& v = d.V();
        v.CurStep = 2;
        v.LastX = 300; v.LastY = 400;
        // The click sits 45 off the axis on the side under test, next to the contact, so the side
        // of the click decides which contact is expected.
        v.CurX = 455; v.CurY = 400 + side * 45;
        d.Click(v.CurX, v.CurY);
        SnapTangent(v);
        // The tolerances of 3 in x and 2 in y accept a sample near the exact contact; the on-curve
        // check below is tight, at 1e-3.
        EXPECT_NEAR(v.CurX, 450, 3);
        EXPECT_NEAR(v.CurY, 400 + side * 43.3f, 2);
        // It lies on the ellipse.
        const float ex = (v.CurX - 500) / 100, ey = (v.CurY - 400) / 50;
        EXPECT_NEAR(ex * ex + ey * ey, 1, 1e-3);
    }
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// Degenerate and extreme geometry: whatever a snap finds or fails to find, every point it
// may write stays a finite number.
TEST(Snaps, NeverStoreAnUndefinedPoint) {
    // Each kind in a degenerate form, plus a line whose ends differ by 6e38, beyond the largest
    // float of about 3.4e38, and a circle at that scale, so differences and squared distances
    // overflow.
    auto build = [](Drawing& d) {
        d.Line(500, 400, 500, 400);               // no length
        d.Circle(500, 400, 0);                    // no radius
        d.Circle(500, 400, 50);
        d.Arc(500, 400, 30, 1.0, 1.0);            // no sweep
        d.Ellipse(500, 400, 500, 400, 0.5f);      // no axis
        d.Ellipse(520, 400, 560, 400, -2.0f);     // a negative ratio
        d.Line(3e38f, 400, -3e38f, 400);          // lengths beyond a float
        d.Circle(3e38f, 3e38f, 3e38f);
    };
    // All seven snaps, each run against every state and click below on a freshly built drawing.
    void (*snaps[])(Vary&) = {SnapToPoint, SnapToObject, SnapIntersection, SnapPercent,
                              SnapPerpendicular, SnapTangent, SnapMidpoint};
    // Clicks on the shared centre (500, 400), on the radius-50 circle, on the second ellipse's
    // centre, just off the shared centre, and at the origin.
    const P clicks[] = {{500, 400}, {550, 400}, {520, 400}, {501, 401}, {0, 0}};
    // The rows cover a first click, an ortho band of zero length, a band starting on a centre, an
    // ortho band along the centre line, and Blank Line with its two points equal.
    struct State { const char* function; int step; bool ortho; P last, cur; } states[] = {
        {"Line", 1, false, {0, 0}, {0, 0}},
        {"Line", 2, true, {500, 400}, {500, 400}},   // the current point on the last
        {"Line", 2, false, {500, 400}, {600, 400}},  // the rubber band from a centre
        {"Line", 2, true, {300, 400}, {700, 400}},
        {"Blank Line", 2, false, {500, 400}, {500, 400}},
    };
    for (auto snap : snaps) {
        for (const auto& s : states) {
            for (const auto& c : clicks) {
                Drawing d;
                build(d);
                Vary& v = d.V();
                d.Use(s.function);
                v.CurStep = static_cast<std::int16_t>(s.step);
                // BlankStep gets the same step as CurStep, so the Line and Blank Line rows both
                // run at the step listed.
                v.BlankStep = static_cast<std::int16_t>(s.step);
                v.frm.Command8.Caption = s.ortho ? "Ortho/On" : "Ortho/Off";
                // The Last and Blank pairs both get the row's start, and the Cur and BlankNext
                // pairs its current point, so whichever pair a function reads is set.
                v.LastX = v.BlankX = s.last.x; v.LastY = v.BlankY = s.last.y;
                v.CurX = v.BlankNextX = s.cur.x; v.CurY = v.BlankNextY = s.cur.y;
                d.Click(c.x, c.y);
                snap(v);
                // All eight fields are checked whether or not this snap writes them. ASSERT ends
                // the test at the first non-finite one, naming the function, step and click.
                for (float value : {v.LastX, v.LastY, v.CurX, v.CurY, v.BlankX, v.BlankY, v.BlankNextX, v.BlankNextY})
                    ASSERT_TRUE(std::isfinite(value)) << s.function << " step " << s.step << " click " << c.x << "," << c.y;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::test
