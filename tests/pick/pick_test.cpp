// Picking one object by a click: which object is found, what the pick toggles, and the
// whole-hatch rule.
#include <gtest/gtest.h>

#include <functional>

#include "support/drawing.h"
#include "pick/pick.h"

namespace vantrel::test {
namespace {

// The drawing area shows 100 x 80 units on 1000 x 800 pixels: one screen inch (the pick
// tolerance) is 100 / (15000 / 1440) = 9.6 units.
struct PickDrawing : Drawing {
    // Object Select is the default here, and each case may replace it through CurFunction.
    PickDrawing() {
        surface.SetWorldWindow({0, 0, 100, 80});
        Use("Object Select");
        v->CurStep = 1;  // the dispatcher has counted the click
    }
};

// FindCase is one table row. build fills a fresh drawing whose first entity lands in slot 1,
// function becomes CurFunction, and (x, y) is the click.
struct FindCase {
    const char* name;
    std::function<void(Drawing&)> build;
    const char* function;
    float x, y;
    int expected;  // slot found, -1 for none
};

// A line from (10,10) to (50,10) clicked at (30,15) has its foot at (30,10), 5 units away, so it
// is found. At (52,10.5) it is not found, though the end point is only 2.06 units off. The foot
// falls outside the segment, and end points alone do not count. For the arc from 0 to pi/2 about
// (50,40), the point (70.97,41.05) lies on its circle but just outside the sweep. On a tie the
// later slot wins, except that an ellipse must be strictly nearer. Tangent Line finds the circle,
// 3.79 units off, although the line is only 0.5 away.
TEST(PickObject, FindsTheNearestQualifyingObject) {
    const FindCase cases[] = {
        {"line: foot on the segment", [](Drawing& d) { d.Line(10, 10, 50, 10); }, "Object Select", 30, 15, 1},
        {"line: just beyond its end", [](Drawing& d) { d.Line(10, 10, 50, 10); }, "Object Select", 52, 10.5f, -1},
        {"line: just before its start", [](Drawing& d) { d.Line(10, 10, 50, 10); }, "Object Select", 8, 10.5f, -1},
        {"arc: click by its missing part", [](Drawing& d) { d.Arc(50, 40, 20, 0, kHalfPi); }, "Object Select", 29, 40, -1},
        {"arc: in the direction of its start", [](Drawing& d) { d.Arc(50, 40, 20, 0, kHalfPi); }, "Object Select", 71, 40, 1},
        {"arc: just past its start", [](Drawing& d) { d.Arc(50, 40, 20, 0, kHalfPi); }, "Object Select", 70.97f, 41.05f, -1},
        {"equal distance: the later slot", [](Drawing& d) { d.Point(10, 10); d.Point(14, 10); }, "Object Select", 12, 10, 2},
        {"ellipse does not displace an equally near earlier object",
         [](Drawing& d) { d.Point(30, 10); d.Ellipse(40, 10, 32, 10, 0.5f); }, "Object Select", 31, 10, 1},
        {"a later object displaces an equally near ellipse",
         [](Drawing& d) { d.Ellipse(40, 10, 32, 10, 0.5f); d.Point(30, 10); }, "Object Select", 31, 10, 2},
        {"just inside one screen inch", [](Drawing& d) { d.Point(50, 50); }, "Object Select", 50, 59.5f, 1},
        {"just outside one screen inch", [](Drawing& d) { d.Point(50, 50); }, "Object Select", 50, 59.7f, -1},
        // "ABCDE" 20 units high measures 60 units: its baseline runs from (10, 40) to (70, 40).
        {"text near its baseline", [](Drawing& d) { d.Text(10, 40, 20, "ABCDE"); }, "Object Select", 40, 45, 1},
        {"text near its start", [](Drawing& d) { d.Text(10, 40, 20, "ABCDE"); }, "Object Select", 12, 35, 1},
        {"text near its top edge", [](Drawing& d) { d.Text(10, 40, 20, "ABCDE"); }, "Object Select", 40, 20, -1},
        {"text near its end alone", [](Drawing& d) { d.Text(10, 40, 20, "ABCDE"); }, "Object Select", 75, 40, -1},
        {"leader near its line", [](Drawing& d) { d.Dim(kLeader, 10, 10, 30, 30, 40, 30, 0, 0, 60, 30); }, "Object Select", 20, 21, 1},
        {"leader near its text only", [](Drawing& d) { d.Dim(kLeader, 10, 10, 30, 30, 40, 30, 0, 0, 60, 30); }, "Object Select", 60, 31, -1},
        {"radial dimension near its text", [](Drawing& d) { d.Dim(kRadialDim, 50, 50, 70, 50, 0, 0, 0, 0, 80, 60); }, "Object Select", 80, 61, 1},
        {"radial dimension near centre-to-shoulder line", [](Drawing& d) { d.Dim(kRadialDim, 50, 50, 70, 50, 0, 0, 0, 0, 80, 60); }, "Object Select", 60, 52, 1},
        {"linear dimension near its dimension line",
         [](Drawing& d) { d.Dim(kOrthoDim, 0, 0, 0, 0, 10, 60, 60, 60, 35, 55); }, "Object Select", 50, 62, 1},
        {"angular dimension near its arc",
         [](Drawing& d) { int i = d.Dim(kAngularDim, 50, 50, 0, 0, 0, 0, 0, 0, 90, 90); d.V().ent.EntS3[i] = 20; d.V().ent.EntD2[i] = kHalfPi; },
         "Object Select", 64.5f, 35.5f, 1},
        {"angular dimension outside its arc",
         [](Drawing& d) { int i = d.Dim(kAngularDim, 50, 50, 0, 0, 0, 0, 0, 0, 90, 90); d.V().ent.EntS3[i] = 20; d.V().ent.EntD2[i] = kHalfPi; },
         "Object Select", 30, 50, -1},
        {"Text Edit passes over lines", [](Drawing& d) { d.Line(10, 10, 50, 10); }, "Text Edit", 30, 11, -1},
        {"Text Edit never finds an angular dimension",
         [](Drawing& d) { d.Dim(kAngularDim, 50, 50, 0, 0, 0, 0, 0, 0, 60, 60); }, "Text Edit", 60, 60, -1},
        {"Tangent Line finds circles only", [](Drawing& d) { d.Circle(50, 40, 10); d.Line(10, 30, 50, 30); }, "Tangent Line", 40, 30.5f, 1},
        {"hidden and erased objects are never found",
         [](Drawing& d) { d.V().ent.EntState[d.Point(10, 10)] = EntStateCode::Off; d.V().ent.EntState[d.Point(11, 10)] = EntStateCode::Out; },
         "Object Select", 10, 10, -1},
    };
    // Each case builds a new PickDrawing so that slot numbers restart at 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PickDrawing d;
        c.build(d);
        d.v->CurFunction = c.function;
        d.Click(c.x, c.y);
        PickObject(*d.v);
        EXPECT_EQ(d.v->PickedEntity, c.expected);
    }
}

// Objects whose points all lie far from the click while a part of them passes 2 units from
// it, at (50, 42): each is found, however far its own points are.
TEST(PickObject, FindsAnObjectByAPartFarFromItsPoints) {
    // Each object passes 2 units from (50,42). The line at y 40 runs to x -900. The circle about
    // (50,300) with radius 260 tops out at y 40. The dimensions reach from -500 to 500. In the
    // last case the slots run 1 (3 off), 2 (hidden), 3 (a line), 4 (1 off) and 5 (4 off), so slot
    // 4 wins.
    const FindCase cases[] = {
        {"long line", [](Drawing& d) { d.Line(-900, 40, 60, 40); }, "Object Select", 50, 42, 1},
        {"large circle", [](Drawing& d) { d.Circle(50, 300, 260); }, "Object Select", 50, 42, 1},
        {"large arc", [](Drawing& d) { d.Arc(50, 300, 260, 1.4, 1.7); }, "Object Select", 50, 42, 1},
        {"large ellipse", [](Drawing& d) { d.Ellipse(50, 300, 50, 40, 0.5f); }, "Object Select", 50, 42, 1},
        // 40 letters 20 units high measure 480 units: the baseline runs from (-400, 40) to (80, 40).
        {"long text", [](Drawing& d) { d.Text(-400, 40, 20, std::string(40, 'A')); }, "Object Select", 50, 42, 1},
        {"long text in Text Edit", [](Drawing& d) { d.Text(-400, 40, 20, std::string(40, 'A')); }, "Text Edit", 50, 42, 1},
        {"linear dimension", [](Drawing& d) { d.Dim(kOrthoDim, 0, 0, 0, 0, -500, 40, 500, 40, 0, -500); }, "Object Select", 50, 42, 1},
        {"radial dimension", [](Drawing& d) { d.Dim(kRadialDim, -500, 40, 500, 40, 0, 0, 0, 0, 0, -500); }, "Object Select", 50, 42, 1},
        {"leader", [](Drawing& d) { d.Dim(kLeader, -500, 40, 500, 40, 0, 0, 0, 0, 0, -500); }, "Object Select", 50, 42, 1},
        {"angular dimension",
         [](Drawing& d) { int i = d.Dim(kAngularDim, 50, 300, 0, 0, 0, 0, 0, 0, 0, -500); d.V().ent.EntS3[i] = 260; d.V().ent.EntD1[i] = 1.4; d.V().ent.EntD2[i] = 1.7; },
         "Object Select", 50, 42, 1},
        {"the nearest of many, past hidden ones and kinds not taken",
         [](Drawing& d) {
             d.Circle(50, 300, 255);  // 3 units off
             d.V().ent.EntState[d.Circle(50, 300, 258)] = EntStateCode::Off;  // on the click, hidden
             d.Line(-900, 42, 60, 42);  // on the click, a kind Tangent Line does not take
             d.Circle(50, 300, 257);  // 1 unit off
             d.Circle(50, 300, 254);  // 4 units off
         },
         "Tangent Line", 50, 42, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PickDrawing d;
        c.build(d);
        d.v->CurFunction = c.function;
        d.Click(c.x, c.y);
        PickObject(*d.v);
        EXPECT_EQ(d.v->PickedEntity, c.expected);
    }
}

TEST(PickObject, TheToleranceIsOneInchOfTheScreenAtAnyResolution) {
    // FontScale is the screen's twips per pixel / 15: 1 at 96 dots per inch, 0.5 at 192, where
    // one inch covers twice the pixels and so twice the units (19.2 instead of 9.6).
    struct Case { double fontScale; float distance; bool found; } cases[] = {
        {1.0, 9.5f, true}, {1.0, 9.7f, false}, {0.5, 19.1f, true}, {0.5, 19.3f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontScale) + " " + std::to_string(c.distance));
        PickDrawing d;
        d.v->FontScale = c.fontScale;
        // The click lies straight below the point, so its distance is exactly c.distance.
        int p = d.Point(50, 20);
        d.Click(50, 20 + c.distance);
        PickObject(*d.v);
        EXPECT_EQ(d.v->PickedEntity, c.found ? p : -1);
    }
}

// The pick stores the nearest point on the found object in EntX5/EntY5. For the line that is the
// foot (30,10). For the circle about (50,50) with radius 10, clicked at (50,36), it is the top
// (50,40). The x value is checked within 1e-4 because the foot is computed.
TEST(PickObject, KeepsThePointOfTheObjectNearestTheClick) {
    PickDrawing d;
    int line = d.Line(10, 10, 50, 10);
    int circle = d.Circle(50, 50, 10);
    d.Click(30, 14);
    PickObject(*d.v);
    EXPECT_NEAR(d.v->ent.EntX5[line], 30, 1e-4);
    EXPECT_EQ(d.v->ent.EntY5[line], 10);
    d.Click(50, 36);  // above the circle: the pick point is its top, not the click
    PickObject(*d.v);
    EXPECT_EQ(d.v->PickedEntity, circle);
    EXPECT_EQ(d.v->ent.EntX5[circle], 50);
    EXPECT_EQ(d.v->ent.EntY5[circle], 40);
}

// The first pick selects the point and sets CurStep to 0. The test sets CurStep back to 1 to stand
// for the next counted click, and the second pick deselects.
TEST(PickObject, TogglesTheSelectionAndEndsTheStep) {
    PickDrawing d;
    int p = d.Point(20, 20);
    d.Click(20, 21);
    PickObject(*d.v);
    EXPECT_EQ(d.State(p), EntStateCode::Sel);
    EXPECT_EQ(d.v->CurStep, 0);
    d.v->CurStep = 1;
    PickObject(*d.v);
    EXPECT_EQ(d.State(p), EntStateCode::On);
}

TEST(PickObject, NothingNearLeavesEverythingAsItWas) {
    PickDrawing d;
    int p = d.Point(20, 20);
    d.Click(80, 70);
    // Reset empties the recorded surface calls, so an empty list afterwards shows that no repaint
    // happened.
    d.surface.Reset();
    PickObject(*d.v);
    EXPECT_EQ(d.v->PickedEntity, -1);
    EXPECT_EQ(d.State(p), EntStateCode::On);
    EXPECT_EQ(d.v->CurStep, 1);
    EXPECT_TRUE(d.surface.calls.empty());  // no repaint
}

// Under Radial Dimension the line, 2 units off, is found, while the circle about (30,50) is 28
// units away. The state, CurStep and pick point are all left untouched.
TEST(PickObject, RadialDimensionOnlyReportsTheObjectFound) {
    PickDrawing d;
    int line = d.Line(10, 10, 50, 10);
    d.Circle(30, 50, 10);
    d.v->CurFunction = "Radial Dimension";
    d.Click(30, 12);
    PickObject(*d.v);
    EXPECT_EQ(d.v->PickedEntity, line);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.v->CurStep, 1);
    EXPECT_EQ(d.v->ent.EntX5[line], 0);  // no pick point either
}

// Tangent Line toggles the circle's selection each time but leaves CurStep as it found it, whether
// 1 or 2.
TEST(PickObject, TangentLineKeepsItsStepAndAPickedCircleTwiceIsDeselected) {
    PickDrawing d;
    int c = d.Circle(50, 40, 10);
    d.Use("Tangent Line");
    d.Click(61, 40);
    PickObject(*d.v);
    EXPECT_EQ(d.State(c), EntStateCode::Sel);
    EXPECT_EQ(d.v->CurStep, 1);
    d.v->CurStep = 2;
    PickObject(*d.v);
    EXPECT_EQ(d.State(c), EntStateCode::On);
    EXPECT_EQ(d.v->CurStep, 2);
}

// A hatch run of four members in slots 2..5 between two plain lines.
struct HatchDrawing : PickDrawing {
    // The slots are before = 1, m1..m4 = 2..5 and after = 6.
    int before, m1, m2, m3, m4, after;
    HatchDrawing() {
        before = Line(0, 70, 10, 70);
        m1 = Line(10, 10, 20, 10, "Beginhatch");
        m2 = Line(10, 20, 20, 20, "Hatch");
        m3 = Point(15, 30, "Hatch");
        m4 = Line(10, 40, 20, 40, "Endhatch");
        after = Line(60, 60, 70, 60);
    }
    // ExpectRun checks all four members, and that the plain lines on either side stayed On.
    void ExpectRun(EntStateCode s) {
        for (int i : {m1, m2, m3, m4}) EXPECT_EQ(State(i), s) << "slot " << i;
        EXPECT_EQ(State(before), EntStateCode::On);
        EXPECT_EQ(State(after), EntStateCode::On);
    }
};

TEST(PickObject, ALineOfAHatchTogglesTheWholeRun) {
    // Whichever line member is hit, the whole run toggles, and the neighbour's tag is left alone.
    for (float y : {20.5f, 40.5f}) {  // an inner member and the "Endhatch" member
        SCOPED_TRACE(y);
        HatchDrawing d;
        d.Click(15, y);
        PickObject(*d.v);
        d.ExpectRun(EntStateCode::Sel);
        EXPECT_EQ(d.v->ent.EntTag[d.after], "??????");
        d.v->CurStep = 1;
        PickObject(*d.v);
        d.ExpectRun(EntStateCode::On);
    }
}

// The point at (15,30) is 0.5 units away, nearer than m4 (9.5) or m2 (10.5). Picking a point
// toggles it alone, not its run.
TEST(PickObject, APointOfAHatchTogglesAlone) {
    HatchDrawing d;
    d.Click(15, 30.5f);
    PickObject(*d.v);
    EXPECT_EQ(d.State(d.m3), EntStateCode::Sel);
    for (int i : {d.m1, d.m2, d.m4}) EXPECT_EQ(d.State(i), EntStateCode::On);
}

// With the Hatch-tagged slots 2..5 as the run, the pick gives its first and last members
// Beginhatch and Endhatch again. The tags of the plain neighbours do not change.
TEST(PickObject, ARunThatLostItsEndTagsGetsThemBack) {
    HatchDrawing d;
    d.v->ent.EntTag[d.m1] = "Hatch";
    d.v->ent.EntTag[d.m4] = "Hatch";
    d.Click(15, 20.5f);
    PickObject(*d.v);
    EXPECT_EQ(d.v->ent.EntTag[d.m1], "Beginhatch");
    EXPECT_EQ(d.v->ent.EntTag[d.m4], "Endhatch");
    EXPECT_EQ(d.v->ent.EntTag[d.before], "??????");
    EXPECT_EQ(d.v->ent.EntTag[d.after], "??????");
    d.ExpectRun(EntStateCode::Sel);
}

// The click selects m1 and m4 only. m2 keeps Off and m3 keeps Out.
TEST(PickObject, AnErasedMemberOfARunStaysErased) {
    HatchDrawing d;
    d.v->ent.EntState[d.m3] = EntStateCode::Out;
    d.v->ent.EntState[d.m2] = EntStateCode::Off;
    d.Click(15, 10.5f);
    PickObject(*d.v);
    EXPECT_EQ(d.State(d.m3), EntStateCode::Out);
    EXPECT_EQ(d.State(d.m2), EntStateCode::Off);
    EXPECT_EQ(d.State(d.m1), EntStateCode::Sel);
    EXPECT_EQ(d.State(d.m4), EntStateCode::Sel);
}

// The walk back from b stops at slot 1 even though slot 0 is tagged Hatch. So slot 1 becomes
// Beginhatch, and slot 0 keeps its tag and its Empty state.
TEST(PickObject, TheWalkBackStopsAtTheFirstSlot) {
    PickDrawing d;
    d.v->ent.EntTag[0] = "Hatch";  // slot 0 is no entity, whatever it holds
    int a = d.Line(10, 10, 20, 10, "Hatch");
    int b = d.Line(10, 20, 20, 20, "Endhatch");
    d.Click(15, 20.5f);
    PickObject(*d.v);
    EXPECT_EQ(d.v->ent.EntTag[0], "Hatch");
    EXPECT_EQ(d.v->ent.EntState[0], EntStateCode::Empty);
    EXPECT_EQ(d.v->ent.EntTag[a], "Beginhatch");
    EXPECT_EQ(d.State(a), EntStateCode::Sel);
    EXPECT_EQ(d.State(b), EntStateCode::Sel);
}

// Only m4 is selected, yet SelectWholeHatches selects the whole first run. The second run in slots
// 7 and 8, with nothing selected, stays On.
TEST(SelectWholeHatches, ExtendsEveryPartlySelectedRunAndNothingElse) {
    HatchDrawing d;
    int m2a = d.Line(80, 10, 90, 10, "Beginhatch");
    int m2b = d.Line(80, 20, 90, 20, "Endhatch");
    d.v->ent.EntState[d.m4] = EntStateCode::Sel;  // only the last member of the first run
    SelectWholeHatches(*d.v);
    d.ExpectRun(EntStateCode::Sel);
    EXPECT_EQ(d.State(m2a), EntStateCode::On);
    EXPECT_EQ(d.State(m2b), EntStateCode::On);
}

}  // namespace
}  // namespace vantrel::test
