// Trim driven as the user drives it: lines and arcs picked with Object Select, Edits > Trim,
// one click near the boundary; checked on the pieces, the journal and the entry box.
#include <cmath>
#include <vector>

#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

// Helpers that drive the drawing as a user would, with Object Select as the starting function:
// picks first, then the Trim command, then one boundary click.
struct TrimDrawing : EditDrawing {
    // Object Select picks at each point (which stores the pick point), then Trim at (x, y).
    void Trim(std::initializer_list<std::pair<float, float>> picks, float x, float y) {
        // Each left click under Object Select selects the entity under it and stores the click as
        // that entity's pick point; the trim later reads that point to choose which end is kept or
        // moved.
        for (auto [px, py] : picks) LeftClick(px, py);
        Menu("editstrim");
        // The prompt is checked before the boundary click, so a failure shows that Trim never
        // reached its boundary step rather than a wrong trim.
        EXPECT_EQ(v->CurPrompt, "(Click near object to which to trim:)");
        LeftClick(x, y);
    }
    // Checks the type and both endpoints of slot `s` to within 0.01, with the slot printed on
    // failure.
    void ExpectLine(int s, float x1, float y1, float x2, float y2) {
        EXPECT_EQ(v->ent.EntType[s], kLine) << s;
        EXPECT_NEAR(v->ent.EntX1[s], x1, 1e-2) << s;
        EXPECT_NEAR(v->ent.EntY1[s], y1, 1e-2) << s;
        EXPECT_NEAR(v->ent.EntX2[s], x2, 1e-2) << s;
        EXPECT_NEAR(v->ent.EntY2[s], y2, 1e-2) << s;
    }
};

TEST(Trim, LinesAgainstABoundaryLine) {
    // Boundary: the vertical line x = 500 from y = 200 to 600.
    const struct {
        const char* what;
        float x1, y1, x2, y2, px, py;
        float w1x, w1y, w2x, w2y;
    } cases[] = {
        {"crossed, picked near its start", 300, 400, 700, 400, 350, 400, 300, 400, 500, 400},
        {"crossed, picked past the crossing", 300, 400, 700, 400, 650, 400, 500, 400, 700, 400},
        {"stops short: extended at its end", 300, 400, 450, 400, 320, 400, 300, 400, 500, 400},
        {"starts past it: extended at its start", 560, 400, 700, 400, 680, 400, 500, 400, 700, 400},
        {"at an angle (a T)", 300, 300, 700, 500, 340, 320, 300, 300, 500, 400},
        {"drawn the other way", 700, 400, 300, 400, 350, 400, 500, 400, 300, 400},
    };
    // Each case starts from a fresh drawing, so the boundary, the trimmed line and the new piece
    // always land in slots 1, 2 and 3. The boundary click at (505, 250) is 5 units right of x =
    // 500 and inside its run from y = 200 to 600. Example: for 300→700 picked at x = 350, the
    // start side is kept, giving 300→500. Picked at 650, 500→700 is kept instead. A line that
    // stops short at 450 is lengthened to 500.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrimDrawing d;
        Vary& v = d.V();
        const int boundary = d.Line(500, 200, 500, 600);
        const int line = d.Line(c.x1, c.y1, c.x2, c.y2);
        d.Trim({{c.px, c.py}}, 505, 250);
        EXPECT_EQ(v.PickedEntity2, boundary);
        ASSERT_EQ(d.Count(), 4);
        d.ExpectLine(3, c.w1x, c.w1y, c.w2x, c.w2y);
        // The original is retired to Out rather than removed, and the boundary stays On rather
        // than selected.
        EXPECT_EQ(d.State(line), EntStateCode::Out);
        EXPECT_EQ(d.State(boundary), EntStateCode::On);
        // After a trim the command falls back to Object Select with the entry box cleared.
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_TRUE(v.frm.entry.Text.empty());
    }
}

// The circle about (500, 400) with radius 100 meets y = 400 at x = 400 and x = 600. A click at x =
// 405 is nearer 400, so the piece is 300→400; a click at 595 gives 300→600.
TEST(Trim, ALineAgainstACircleIsCutAtTheCrossingNearerTheClick) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        TrimDrawing d;
        const int circle = d.Circle(500, 400, 100);
        const int line = d.Line(300, 400, 700, 400);
        // Picked left of the circle; the click chooses which crossing.
        d.Trim({{320, 400}}, right ? 595 : 405, right ? 380 : 380);
        EXPECT_EQ(d.V().PickedEntity2, circle);
        ASSERT_EQ(d.Count(), 4);
        d.ExpectLine(3, 300, 400, right ? 600 : 400, 400);
        EXPECT_EQ(d.State(line), EntStateCode::Out);
    }
}

// The circle's top point is (500, 300). At y = 300 the line touches it, and the tangent point
// counts as a crossing, so the line is lengthened from 450 to 500. At y = 299 it misses, and the
// trim is refused with a message while the line stays On.
TEST(Trim, ALineTouchingABoundaryCircleReachesItAndOneMissingItByAUnitDoesNot) {
    for (float y : {300.0f, 299.0f}) {
        SCOPED_TRACE(y);
        TrimDrawing d;
        Vary& v = d.V();
        d.Circle(500, 400, 100);
        const int line = d.Line(200, y, 450, y);
        d.Trim({{220, y}}, 500, 390);
        if (y == 300) {
            ASSERT_EQ(d.Count(), 4) << "the tangent point is the crossing";
            d.ExpectLine(3, 200, 300, 500, 300);
            EXPECT_EQ(d.State(line), EntStateCode::Out);
        } else {
            EXPECT_EQ(d.Count(), 3);
            EXPECT_EQ(v.frm.entry.Text, "No valid object selected!");
            EXPECT_EQ(d.State(line), EntStateCode::On);
        }
    }
}

// Both boundaries lie 20 units from the click at x = 500. The tie goes to the later slot, so the
// piece ends at 520, not 480. The piece lands in slot 4 because three entities come before it.
TEST(Trim, OfTwoBoundariesEquallyNearTheLaterSlotIsTaken) {
    TrimDrawing d;
    Vary& v = d.V();
    d.Line(480, 200, 480, 600);
    const int later = d.Line(520, 200, 520, 600);
    d.Line(300, 400, 700, 400);
    d.Trim({{320, 400}}, 500, 250);
    EXPECT_EQ(v.PickedEntity2, later);
    ASSERT_EQ(d.Count(), 5);
    d.ExpectLine(4, 300, 400, 520, 400);
}

// Points on the arc are found as (500 + 100·cos a, 400 − 100·sin a), so y grows downward. bx is
// about 554.03, the x of angle 1.0. A pick at angle 2.5 keeps 1.0→π, and one at 0.5 keeps 0→1.0.
TEST(Trim, AnArcKeepsTheEndNearerItsPickPoint) {
    // Arc about (500, 400), radius 100, from 0 to 3.1415927; boundary the vertical line through
    // the arc's point at angle 1.0.
    const float bx = static_cast<float>(500 + 100 * std::cos(1.0));
    struct Case {
        const char* what;
        double pick;
        double start, end;
    } cases[] = {
        {"picked near its end", 2.5, 1.0, kPi},
        {"picked near its start", 0.5, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrimDrawing d;
        Vary& v = d.V();
        d.Line(bx, 200, bx, 600);
        const int arc = d.Arc(500, 400, 100, 0, kPi);
        d.Trim({{static_cast<float>(500 + 100 * std::cos(c.pick)),
                 static_cast<float>(400 - 100 * std::sin(c.pick))}},
               bx + 3, 250);
        ASSERT_EQ(d.Count(), 4);
        EXPECT_EQ(v.ent.EntType[3], kArc);
        EXPECT_NEAR(v.ent.EntD1[3], c.start, 1e-5);
        EXPECT_NEAR(v.ent.EntD2[3], c.end, 1e-5);
        // Centre and radius are unchanged. EntX4/EntY4 are expected at the new arc's mid-angle;
        // for 1.0→π that is about 2.07.
        EXPECT_EQ(v.ent.EntX1[3], 500);
        EXPECT_EQ(v.ent.EntS3[3], 100);
        const double mid = (c.start + c.end) / 2;
        EXPECT_NEAR(v.ent.EntX4[3], 500 + 100 * std::cos(mid), 1e-2);
        EXPECT_NEAR(v.ent.EntY4[3], 400 - 100 * std::sin(mid), 1e-2);
        EXPECT_EQ(d.State(arc), EntStateCode::Out);
    }
}

// Two circles of radius 100 whose centres are 100 apart meet at x = 550 and y = 400 ∓ 86.6. About
// (500, 400) those points sit at angles π/3 and 5π/3. The click at (550, 300) is nearer the upper
// crossing, π/3. The end at 6.0 is carried past 2π and stored wrapped as π/3, while the start
// stays at 3.0.
TEST(Trim, AnArcIsBroughtToABoundaryCircleAndLengthenedRoundItsCircle) {
    TrimDrawing d;
    Vary& v = d.V();
    // Boundary circle about (600, 400), radius 100; the selected arc about (500, 400),
    // radius 100, from 3.0 to 6.0 (its lower half and a bit), so the crossings of the circles
    // at angles 1.0471976 and 5.2359878 lie one on, one off the arc.
    d.Circle(600, 400, 100);
    const int arc = d.Arc(500, 400, 100, 3.0, 6.0);
    // Picked near its start (angle 3.2); the click near the upper crossing.
    d.Trim({{static_cast<float>(500 + 100 * std::cos(3.2)), static_cast<float>(400 - 100 * std::sin(3.2))}},
           550, 300);
    ASSERT_EQ(d.Count(), 4);
    EXPECT_EQ(v.ent.EntType[3], kArc);
    EXPECT_NEAR(v.ent.EntD1[3], 3.0, 1e-9);
    EXPECT_NEAR(v.ent.EntD2[3], kPi / 3, 1e-4) << "lengthened past 0 to the crossing";
    EXPECT_NEAR(v.ent.EntX3[3], 550, 1e-2);
    EXPECT_NEAR(v.ent.EntY3[3], 400 - 100 * std::sin(kPi / 3), 1e-2);
    EXPECT_EQ(d.State(arc), EntStateCode::Out);
}

// Five entities are picked, but only the three lines that cross x = 500 are cut. a and b are
// picked at x = 320, so each keeps 300→500. c is picked at 680 and keeps 500→700. The circle and
// the zero-length line stay On, and the pieces take slots 7 to 9.
TEST(Trim, ThreeLinesOneUndoAndOtherKindsOnlyDeselected) {
    TrimDrawing d;
    Vary& v = d.V();
    d.Line(500, 100, 500, 700);
    const int a = d.Line(300, 200, 700, 200);
    const int b = d.Line(300, 300, 700, 300);
    const int c = d.Line(300, 400, 700, 400);
    const int circle = d.Circle(200, 600, 40);
    const int dot = d.Line(600, 600, 600, 600);  // a line of no length
    d.Trim({{320, 200}, {320, 300}, {680, 400}, {200, 640}, {600, 600}}, 505, 650);
    ASSERT_EQ(d.Count(), 10);
    EXPECT_EQ(d.State(dot), EntStateCode::On) << "nothing to cut: left as it was";
    d.ExpectLine(7, 300, 200, 500, 200);
    d.ExpectLine(8, 300, 300, 500, 300);
    d.ExpectLine(9, 500, 400, 700, 400);
    EXPECT_EQ(d.State(circle), EntStateCode::On);
    // Pieces first, then the originals, in one group.
    ASSERT_EQ(v.UndoCount, 7);
    // Records 1 to 3 hold the pieces and records 4 to 6 the retired originals, all under the group
    // of record 1, so one Undo reverses the whole trim.
    EXPECT_EQ(v.UndoEntity[4], a);
    EXPECT_EQ(v.UndoEntity[6], c);
    for (int r = 1; r < 7; ++r) EXPECT_EQ(v.UndoGroup[r], v.UndoGroup[1]);
    // Each piece's pick point is its own middle.
    EXPECT_NEAR(v.ent.EntX5[7], 400, 1e-3);
    EXPECT_NEAR(v.ent.EntX5[9], 600, 1e-3);
    d.Undo();
    for (int s : {a, b, c}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    for (int s : {7, 8, 9}) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
}

// When any selected line cannot reach a boundary, the whole trim is refused. The first line could
// be lengthened to y = 200, yet it is left unchanged too. A parallel line never meets y = 200. A
// line nearly parallel meets it far outside the view. In the third case, slot 1 is set Off,
// leaving no boundary near (900, 790).
TEST(Trim, ASelectionThatCannotReachTheBoundaryChangesNothing) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2, px, py;  // a second selected line
        float cx, cy;                  // the click
    } cases[] = {
        {"a parallel line", 300, 500, 700, 500, 320, 500, 505, 250},
        {"nearly parallel: crossing far outside the view", 300, 500, 700, 500.001f, 320, 500, 505, 250},
        {"no boundary near the click", 300, 500, 500, 700, 320, 520, 900, 790},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrimDrawing d;
        Vary& v = d.V();
        d.Line(300, 200, 700, 200);  // boundary for the first two cases
        const int first = d.Line(500, 300, 500, 700);
        const int second = d.Line(c.x1, c.y1, c.x2, c.y2);
        // `rfind` from position 0 tests for the prefix "no boundary".
        if (std::string(c.what).rfind("no boundary", 0) == 0) v.ent.EntState[1] = EntStateCode::Off;
        d.Trim({{500, 650}, {c.px, c.py}}, c.cx, c.cy);
        EXPECT_EQ(d.Count(), 4) << "nothing appended, not even for the line that could be cut";
        EXPECT_EQ(v.UndoCount, 1);
        EXPECT_EQ(d.State(first), EntStateCode::On);
        EXPECT_EQ(d.State(second), EntStateCode::On);
        EXPECT_EQ(v.frm.entry.Text, "No valid object selected!");
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.EditActive, 0);
    }
}

// Trimming one line writes two records, its piece and the retirement of the original. Starting
// from 399997 the count ends at 399999. Starting from 399998 the trim is refused, with no slot
// made and no record written.
TEST(Trim, AJournalWithoutRoomForTheWholeTrimRefusesIt) {
    for (int used : {399997, 399998}) {
        SCOPED_TRACE(used);
        TrimDrawing d;
        Vary& v = d.V();
        d.Line(500, 200, 500, 600);
        const int line = d.Line(300, 400, 700, 400);
        v.UndoCount = used;
        d.Trim({{320, 400}}, 505, 250);
        if (used == 399997) {
            EXPECT_EQ(d.Count(), 4) << "a piece and a retirement fit";
            EXPECT_EQ(v.UndoCount, 399999);
        } else {
            EXPECT_EQ(LastMessage(d), "You are out of Undo/Redo memory!");
            EXPECT_EQ(d.Count(), 3);
            EXPECT_EQ(v.UndoCount, used);
            EXPECT_EQ(d.State(line), EntStateCode::On);
        }
    }
}

TEST(Trim, BoundaryCandidates) {
    TrimDrawing d;
    Vary& v = d.V();
    const int arc = d.Arc(500, 400, 100, 0, kPi);  // the upper half
    const int far = d.Line(100, 700, 900, 700);
    const int line = d.Line(450, 300, 450, 600);
    d.LeftClick(450, 580);
    d.Menu("editstrim");
    // A click below the arc's centre is outside its sweep: the arc is no candidate, and the
    // line at the bottom is found instead.
    d.LeftClick(520, 520);
    EXPECT_EQ(v.PickedEntity2, far);
    ASSERT_EQ(d.Count(), 5);
    d.ExpectLine(4, 450, 300, 450, 700);
    (void)arc;
    (void)line;
}

// The boundary y = 400 meets the arc's circle at angle 0, which is the arc's start. Picked near
// the end, the start moves onto itself and the arc stays 0→π/2. Picked near the start, the end
// moves to angle 0, and the entity becomes a circle.
TEST(Trim, AnArcWhoseNewEndsMeetBecomesACircle) {
    // The arc runs from 0 to 1.5707963 about (500, 400); the boundary is the horizontal line
    // through its centre, met at the arc's start point (angle exactly 0).
    struct Case {
        const char* what;
        double pick;
        int kind;
    } cases[] = {
        {"picked near its end: the start moves onto itself", 1.4, kArc},
        {"picked near its start: the end moves onto the start", 0.2, kCircle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrimDrawing d;
        Vary& v = d.V();
        d.Line(550, 400, 800, 400);
        d.Arc(500, 400, 100, 0, kHalfPi);
        d.Trim({{static_cast<float>(500 + 100 * std::cos(c.pick)),
                 static_cast<float>(400 - 100 * std::sin(c.pick))}},
               700, 403);
        ASSERT_EQ(d.Count(), 4);
        EXPECT_EQ(v.ent.EntType[3], c.kind);
        EXPECT_EQ(v.ent.EntX1[3], 500);
        EXPECT_EQ(v.ent.EntS3[3], 100);
        EXPECT_EQ(v.ent.EntD1[3], 0.0);
    }
}

// With a line made with "Endhatch" among the picks, the whole trim is refused with a message and
// nothing changes. A line made with "Hatch" can still serve as the boundary.
TEST(Trim, AHatchInTheSelectionIsRefusedButAHatchMayBeTheBoundary) {
    {
        TrimDrawing d;
        Vary& v = d.V();
        d.Line(500, 100, 500, 700);
        const int line = d.Line(300, 400, 700, 400);
        const int member = d.Line(300, 600, 700, 600, "Endhatch");
        d.Trim({{320, 400}, {320, 600}}, 505, 150);
        EXPECT_EQ(LastMessage(d), "Can't do that to a hatch!");
        EXPECT_EQ(d.State(line), EntStateCode::On);
        EXPECT_EQ(d.State(member), EntStateCode::On);
        EXPECT_EQ(d.Count(), 4);
        EXPECT_EQ(v.CurFunction, "Object Select");
    }
    {
        TrimDrawing d;
        d.Line(500, 100, 500, 700, "Hatch");
        const int line = d.Line(300, 400, 700, 400);
        d.Trim({{320, 400}}, 505, 150);
        ASSERT_EQ(d.Count(), 4);
        d.ExpectLine(3, 300, 400, 500, 400);
        EXPECT_EQ(d.State(line), EntStateCode::Out);
    }
}

}  // namespace
}  // namespace vantrel::test
