// Stretch driven as the user drives it: a window around the points to move, a reference point
// and a new point; checked on the copies that replace the selection and on the journal.
#include <cmath>

#include "app/format.h"
#include "core/numeric.h"
#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

struct Stretch : EditDrawing {
    // The window corners, the reference point and the new point, as four clicks.
    void Run(std::initializer_list<int> slots, float x1, float y1, float x2, float y2, float rx,
             float ry, float nx, float ny) {
        Select(slots);
        Menu("editsstretch");
        LeftClick(x1, y1);
        LeftClick(x2, y2);
        LeftClick(rx, ry);
        LeftClick(nx, ny);
    }
    const EntityTable& E() { return v->ent; }
};

TEST(Stretch, StartsFromTheMenuWithTheCursorOffTheLastPoint) {
    Stretch d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 10, 0);
    v.LastX = 40;
    v.LastY = 50;
    d.Select({line});
    d.Menu("editsstretch");
    EXPECT_EQ(v.CurFunction, "Stretch");
    EXPECT_EQ(v.CurPrompt, "(Place window around points to be moved:)");
    EXPECT_EQ(v.CurX, 240);
    EXPECT_EQ(v.CurY, 250);
    d.LeftClick(300, 300);
    d.LeftClick(100, 100);
    EXPECT_EQ(v.StretchLeft, 100);
    EXPECT_EQ(v.StretchTop, 100);
    EXPECT_EQ(v.StretchRight, 300);
    EXPECT_EQ(v.StretchBottom, 300);
    EXPECT_EQ(v.CurPrompt, "(Enter reference point:)");
    d.LeftClick(5, 5);
    EXPECT_EQ(v.CurPrompt, "(Enter new reference point:)");
    EXPECT_EQ(d.Count(), 2) << "nothing is made before the new point";
}

// Points strictly inside the window move; points outside or on an edge stay.
TEST(Stretch, EachKindMovesThePointsInsideTheWindow) {
    Stretch d;
    Vary& v = d.V();
    const auto& e = d.E();
    const int line = d.Line(150, 150, 500, 150);       // P1 inside
    const int edge = d.Line(100, 150, 150, 100);       // both ends on the edges
    const int circleIn = d.Circle(120, 120, 400);      // centre inside, most of it outside
    const int circleOut = d.Circle(500, 500, 450);     // centre outside, reaching in
    const int ellipse = d.Ellipse(150, 150, 600, 150, 0.5);  // centre inside, axis end outside
    const int point = d.Point(150, 160);
    v.ent.EntStyle[point] = 3;
    const int text = d.Text(500, 500, 24, "x", 12.345);
    v.ent.EntX4[text] = 150;                           // insertion point inside, start outside
    v.ent.EntY4[text] = 150;
    const int angular = d.Dim(kAngularDim, 500, 500, 150, 150, 160, 160, 170, 170, 180, 180);
    v.ent.EntStyle[angular] = 2;
    v.ent.EntD3[angular] = 45.678;
    const int first = d.Count();
    // Window (100,100)-(200,200) drawn from its lower right corner; offset (+10, -20).
    d.Run({line, edge, circleIn, circleOut, ellipse, point, text, angular}, 200, 200, 100, 100,
          0, 0, 10, -20);

    ASSERT_EQ(d.Count(), first + 8);
    const int l = first, ed = first + 1, ci = first + 2, co = first + 3, el = first + 4,
              pt = first + 5, tx = first + 6, an = first + 7;
    EXPECT_EQ(e.EntX1[l], 160); EXPECT_EQ(e.EntY1[l], 130);
    EXPECT_EQ(e.EntX2[l], 500); EXPECT_EQ(e.EntY2[l], 150);
    EXPECT_EQ(e.EntX1[ed], 100); EXPECT_EQ(e.EntY2[ed], 100);
    EXPECT_EQ(e.EntX1[ci], 130); EXPECT_EQ(e.EntS3[ci], 400);
    EXPECT_EQ(e.EntX1[co], 500);
    EXPECT_EQ(e.EntX1[el], 610) << "the centre decides for the whole ellipse";
    EXPECT_EQ(e.EntX2[el], 160);
    EXPECT_EQ(e.EntX3[el], 0.5f);
    EXPECT_EQ(e.EntX1[pt], 160);
    EXPECT_EQ(e.EntStyle[pt], 0);
    EXPECT_EQ(e.EntX1[tx], 500) << "the text's start is outside";
    EXPECT_EQ(e.EntX4[tx], 160);
    EXPECT_EQ(e.EntY4[tx], 130);
    EXPECT_DOUBLE_EQ(e.EntD1[tx], 12.35);
    EXPECT_EQ(e.EntStyle[tx], 0);
    EXPECT_EQ(e.EntX2[an], 150) << "the vertex is outside: the angular dimension stays";
    EXPECT_DOUBLE_EQ(e.EntD3[an], 45.68);
    EXPECT_EQ(e.EntStyle[an], 2);

    for (int s : {line, edge, circleIn, circleOut, ellipse, point, text, angular})
        EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
    for (int s = first; s < d.Count(); ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.SelectedCount, 0);

    // One Undo gives the drawing back as it was.
    d.Undo();
    for (int s : {line, edge, circleIn, circleOut, ellipse, point, text, angular})
        EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    for (int s = first; s < d.Count(); ++s) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
}

TEST(Stretch, AnAngularDimensionWithItsVertexInsideMovesWhole) {
    Stretch d;
    const int a = d.Dim(kAngularDim, 150, 150, 300, 150, 150, 300, 170, 150, 400, 400);
    d.Run({a}, 100, 100, 200, 200, 0, 0, 5, 7);
    const int n = d.Count() - 1;
    const float expect[] = {155, 157, 305, 157, 155, 307, 175, 157, 405, 407};
    const auto& e = d.E();
    const float got[] = {e.EntX1[n], e.EntY1[n], e.EntX2[n], e.EntY2[n], e.EntX3[n],
                         e.EntY3[n], e.EntX4[n], e.EntY4[n], e.EntX5[n], e.EntY5[n]};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], expect[i]) << i;
}

// An arc is rebuilt through its three moved points, which end up exactly on the new circle.
TEST(Stretch, AnArcIsRebuiltThroughItsMovedPoints) {
    Stretch d;
    const auto& e = d.E();
    const int arc = d.Arc(0, 0, 100, 0, kHalfPi);  // from (100, 0) up to (0, -100)
    // The end point alone inside; it moves to (-100, 0).
    d.Run({arc}, -10, -110, 10, -90, 0, 0, -100, 100);
    const int n = d.Count() - 1;
    EXPECT_NEAR(e.EntX1[n], 0, 1e-3);
    EXPECT_NEAR(e.EntY1[n], 0, 1e-3);
    EXPECT_NEAR(e.EntS3[n], 100, 1e-3);
    EXPECT_NEAR(e.EntD1[n], 0, 1e-5);
    EXPECT_NEAR(e.EntD2[n], kPi, 1e-5);
    EXPECT_NEAR(e.EntX3[n], -100, 1e-3);
    EXPECT_NEAR(e.EntX4[n], 0, 1e-3) << "P4 is the middle of the new sweep";
    EXPECT_NEAR(e.EntY4[n], -100, 1e-3);
    for (int i : {2, 3, 4}) {
        const float x = i == 2 ? e.EntX2[n] : i == 3 ? e.EntX3[n] : e.EntX4[n];
        const float y = i == 2 ? e.EntY2[n] : i == 3 ? e.EntY3[n] : e.EntY4[n];
        EXPECT_NEAR(std::hypot(x - e.EntX1[n], y - e.EntY1[n]), e.EntS3[n], 1e-3) << i;
    }
}

// Points that no longer define a circle leave the arc as it was, never a centre left over
// from an earlier solution or a number that is not finite.
TEST(Stretch, AnArcWhosePointsFallOnOneLineStaysAsItWas) {
    Stretch d;
    Vary& v = d.V();
    const auto& e = d.E();
    const int arc = d.Arc(0, 0, 100, 0, kPi);  // middle point (0, -100)
    v.WorkX[6] = 12345;                         // a centre left from before
    // The middle point moves onto the chord.
    d.Run({arc}, -10, -110, 10, -90, 50, 50, 50, 150);
    const int n = d.Count() - 1;
    ASSERT_EQ(e.EntType[n], kArc);
    EXPECT_EQ(e.EntX1[n], e.EntX1[arc]);
    EXPECT_EQ(e.EntY1[n], e.EntY1[arc]);
    EXPECT_EQ(e.EntS3[n], e.EntS3[arc]);
    EXPECT_EQ(e.EntD1[n], e.EntD1[arc]);
    EXPECT_EQ(e.EntD2[n], e.EntD2[arc]);
    EXPECT_EQ(e.EntX4[n], e.EntX4[arc]);
    EXPECT_EQ(e.EntY4[n], e.EntY4[arc]);
    EXPECT_EQ(d.State(arc), EntStateCode::Out);
}

// A linear dimension is measured again between its dimension-line ends, and its text is
// centred on the line, turned to read upward or rightward.
TEST(Stretch, ALinearDimensionIsMeasuredAgain) {
    struct Case {
        const char* name;
        float p3x, p3y;     // A, the end that moves into place
        double angle;       // the text angle stored, degrees
    } cases[] = {
        {"A right of B", 420, 300, 0},
        {"A straight above B", 300, 180, 90},
        {"A straight below B", 300, 420, 90},
        {"A left of B", 180, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stretch d;
        Vary& v = d.V();
        const auto& e = d.E();
        // P3 starts at (10, 10) inside the window and is moved to its place; P4 at (300, 300).
        const int dim = d.Dim(kOrthoDim, 0, 0, 0, 0, 10, 10, 300, 300, 0, 0);
        v.ent.EntText[dim] = "old";
        v.ent.EntS2[dim] = 12;
        d.Run({dim}, 0, 0, 20, 20, 10, 10, c.p3x, c.p3y);
        const int n = d.Count() - 1;
        const float length = std::hypot(c.p3x - 300, c.p3y - 300);
        v.WorkDistance = length;
        FormatDistance(v);
        EXPECT_EQ(e.EntText[n], v.frm.Text1.Text);
        EXPECT_NE(e.EntText[n], "old");
        EXPECT_DOUBLE_EQ(e.EntD1[n], c.angle);
        // The text sits 1.75 heights off the line, on the side its reading direction has on
        // its left, centred along the line.
        // The fake drawing area measures 0.6 of the font size per character, one pixel a unit.
        const float w = 0.6f * 12 * static_cast<float>(e.EntText[n].size());
        const double rad = c.angle * kRadPerDeg;
        const double ux = std::cos(rad), uy = -std::sin(rad);
        const double mx = (c.p3x + 300) / 2.0, my = (c.p3y + 300) / 2.0;
        const double startX = mx - ux * w / 2, startY = my - uy * w / 2;
        EXPECT_NEAR(e.EntX5[n], startX + 1.75 * 12 * uy, 0.01);
        EXPECT_NEAR(e.EntY5[n], startY - 1.75 * 12 * ux, 0.01);
    }
}

TEST(Stretch, ARadialDimensionKeepsItsArrowTipAtTheStoredRadius) {
    Stretch d;
    const auto& e = d.E();
    // Centre (100, 100), shoulder (100, 60), shoulder end (130, 60), tip (110, 100): radius 10.
    const int dim = d.Dim(kRadialDim, 100, 100, 100, 60, 130, 60, 110, 100, 140, 50);
    d.V().ent.EntD1[dim] = 33.333;
    // Only the centre moves, 30 to the left.
    d.Run({dim}, 90, 90, 110, 110, 0, 0, -30, 0);
    const int n = d.Count() - 1;
    EXPECT_EQ(e.EntX1[n], 70);
    EXPECT_EQ(e.EntX2[n], 100);
    EXPECT_NEAR(e.EntX4[n], 76, 1e-4);
    EXPECT_NEAR(e.EntY4[n], 92, 1e-4);
    EXPECT_EQ(e.EntText[n], e.EntText[dim]) << "the value is not measured again";
    EXPECT_DOUBLE_EQ(e.EntD1[n], 33.33);
}

TEST(Stretch, ASelectedHatchMemberRefusesTheCommandAtTheFirstClick) {
    Stretch d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 10, 0);
    const int member = d.Line(0, 5, 10, 5, "Hatch");
    d.Select({line, member});
    d.Menu("editsstretch");
    d.LeftClick(50, 50);
    EXPECT_TRUE(d.dialogs.Shown("Can't do that to a hatch!"));
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(member), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST(Stretch, EscapeBeforeTheNewPointChangesNothing) {
    Stretch d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 10, 0);
    d.Select({line});
    d.Menu("editsstretch");
    d.LeftClick(-5, -5);
    d.LeftClick(5, 5);
    d.LeftClick(0, 0);
    d.Escape();
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_EQ(v.CurFunction, "Object Select");
}

// Stretch writes two records per entity (the copy and the retired original): the journal
// takes them all or the stretch is refused.
TEST(Stretch, TheJournalTakesTheWholeStretchOrItIsRefused) {
    for (std::int32_t undoCount : {399995, 399996}) {
        SCOPED_TRACE(undoCount);
        Stretch d;
        Vary& v = d.V();
        const int a = d.Line(0, 0, 10, 0);
        const int b = d.Line(0, 5, 10, 5);
        v.UndoCount = undoCount;
        d.Run({a, b}, -1, -1, 1, 1, 50, 50, 60, 50);
        const bool fits = undoCount + 4 <= 399999;
        EXPECT_EQ(d.Count(), fits ? 5 : 3);
        EXPECT_EQ(v.UndoCount, fits ? undoCount + 4 : undoCount);
        EXPECT_EQ(d.dialogs.Shown("You are out of Undo/Redo memory!"), !fits);
        EXPECT_EQ(d.State(a), fits ? EntStateCode::Out : EntStateCode::On);
    }
}

TEST(StretchPreview, ArcsAreDrawnThroughTheirMovedPointsAndDimensionTextsPlacedAnew) {
    Stretch d;
    Vary& v = d.V();
    const int arc = d.Arc(0, 0, 100, 0, kHalfPi);
    const int dim = d.Dim(kOrthoDim, 0, 0, 0, 0, 10, 10, 300, 10, 0, 0);
    v.ent.EntText[dim] = "abc";
    v.ent.EntS2[dim] = 10;
    d.Select({arc, dim});
    d.Menu("editsstretch");
    d.LeftClick(-10, -110);
    d.LeftClick(20, 20);       // holds the arc's end point and the dimension's end P3
    d.LeftClick(0, 50);
    d.MouseTo(-100, 150);      // offset (-100, +100)
    const auto arcs = d.SinceRestore(SurfaceCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].a, 0, 1e-3);
    EXPECT_NEAR(arcs[0].b, 0, 1e-3);
    EXPECT_NEAR(arcs[0].c, 100, 1e-3);
    // The dimension line now runs from (300, 10) to (-90, 110); its stored text is placed on it.
    const auto texts = d.SinceRestore(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(d.Count(), 3) << "the preview appends nothing";
    EXPECT_EQ(v.ent.EntText[dim], "abc");
}

TEST(StretchPreview, TheWindowThenTheStretchedSelectionFollowTheCursor) {
    Stretch d;
    Vary& v = d.V();
    const int line = d.Line(150, 150, 500, 150);
    d.Line(0, 700, 10, 700);  // not selected: never drawn by the preview
    d.Select({line});
    d.Menu("editsstretch");
    d.LeftClick(100, 100);
    d.MouseTo(200, 220);
    auto lines = d.SinceRestore(SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 4u) << "the window between the first corner and the cursor";
    EXPECT_EQ(lines[0].a, 100); EXPECT_EQ(lines[0].d, 220);
    EXPECT_EQ(lines[2].a, 200);
    d.LeftClick(200, 200);
    d.LeftClick(0, 0);  // reference point: the selection leaves the stored picture
    d.MouseTo(10, -20);
    lines = d.SinceRestore(SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].a, 160);
    EXPECT_EQ(lines[1].b, 130);
    EXPECT_EQ(lines[1].c, 500) << "the end outside the window stays";
    EXPECT_EQ(lines[1].ink, kWhite);
    EXPECT_EQ(lines[1].dash, DashStyle::Dot);
    EXPECT_EQ(v.EditDX, 10);
    EXPECT_EQ(d.Count(), 3);
}

}  // namespace
}  // namespace vantrel::test
