// Break driven as the user drives it: a selection, Edits > Break, two clicks; checked on the
// pieces in the entity table, the journal and the prompt.
#include <cmath>
#include <vector>

#include "edit/edit_fixture.h"
#include "tools/geometry.h"

namespace vantrel::test {
namespace {

struct Seg {
    float x1, y1, x2, y2;
};

struct BreakDrawing : EditDrawing {
    // Runs Break the way the user does: select the slots, pick the menu item, then click the two
    // break points. Click order matters, because the first click only moves the prompt on and the
    // second does the cut.
    void Break(std::initializer_list<int> slots, float x1, float y1, float x2, float y2) {
        Select(slots);
        Menu("editsbreak");
        LeftClick(x1, y1);
        LeftClick(x2, y2);
    }
    // Reads every slot from first to the end of the table as a line, failing on any other kind.
    // Callers pass the count reached after setup, so only the pieces the edit appended are read.
    std::vector<Seg> LinesFrom(int first) {
        std::vector<Seg> out;
        for (int s = first; s < v->EntityCount; ++s) {
            // Streaming s names the slot that failed.
            EXPECT_EQ(v->ent.EntType[s], kLine) << s;
            out.push_back({v->ent.EntX1[s], v->ent.EntY1[s], v->ent.EntX2[s], v->ent.EntY2[s]});
        }
        return out;
    }
};

// A point at angle a (radians, counter-clockwise on screen) and distance d from (cx, cy).
PointF At(float cx, float cy, double a, float d) {
    // Screen y grows downward, so the sine is subtracted to make a positive angle turn
    // counter-clockwise as seen. For example, a = 1.5707963 and d = 60 from (500, 400) gives (500,
    // 340).
    return {static_cast<float>(cx + d * std::cos(a)), static_cast<float>(cy - d * std::sin(a))};
}

TEST(Break, PromptsThenCutsALineBetweenTheFeetOfTheTwoPoints) {
    BreakDrawing d;
    Vary& v = d.V();
    // The line gets a colour, style and layer here so the checks below can see the pieces inherit
    // all three.
    const int line = d.Line(100, 200, 300, 200);
    v.ent.EntColor[line] = 0xFF;
    v.ent.EntStyle[line] = 2;
    v.ent.EntLayer[line] = 7;
    d.Select({line});
    d.Menu("editsbreak");
    EXPECT_EQ(v.CurFunction, "Break");
    EXPECT_EQ(v.CurPrompt, "(Enter first break point:)");
    d.LeftClick(140, 190);
    EXPECT_EQ(v.CurPrompt, "(Enter second break point:)");
    EXPECT_EQ(d.Count(), 2) << "nothing is cut at the first point";
    // The group number is read before the second click, because the cut should write all its
    // records under this number and then advance the counter by exactly one.
    const int group = v.NextUndoGroup;
    d.LeftClick(220, 215);

    // The feet of (140, 190) and (220, 215) on the line y = 200 are x = 140 and x = 220. The line
    // therefore keeps 100..140 and 220..300 as two new slots after it.
    const auto pieces = d.LinesFrom(2);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].x1, 100);
    EXPECT_NEAR(pieces[0].x2, 140, 1e-3);
    EXPECT_NEAR(pieces[0].y2, 200, 1e-3);
    EXPECT_NEAR(pieces[1].x1, 220, 1e-3);
    EXPECT_EQ(pieces[1].x2, 300);
    for (int s : {2, 3}) {
        EXPECT_EQ(d.State(s), EntStateCode::On);
        EXPECT_EQ(v.ent.EntColor[s], 0xFF);
        EXPECT_EQ(v.ent.EntStyle[s], 2);
        EXPECT_EQ(v.ent.EntLayer[s], 7);
    }
    // The original slot is marked Out, not removed, which is what lets Undo bring it back.
    EXPECT_EQ(d.State(line), EntStateCode::Out);
    // The journal: the two pieces, then the original, in one group.
    ASSERT_EQ(v.UndoCount, 4);
    // A fresh drawing has UndoCount 1 (see the untouched cases below), so records 1 to 3 are the
    // ones this Break wrote.
    EXPECT_EQ(v.UndoEntity[1], 2);
    EXPECT_EQ(v.UndoEntity[2], 3);
    EXPECT_EQ(v.UndoEntity[3], line);
    EXPECT_EQ(v.UndoState[3], EntStateCode::Out);
    for (int r = 1; r < 4; ++r) EXPECT_EQ(v.UndoGroup[r], group);
    EXPECT_EQ(v.NextUndoGroup, group + 1);
    // After the cut the edit state is reset and control returns to plain object selection.
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.CurStep, 0);

    // One Undo takes the pieces away and brings the line back.
    d.Undo();
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(2), EntStateCode::Out);
    EXPECT_EQ(d.State(3), EntStateCode::Out);
}

TEST(Break, TheSecondPointIsNotTurnedOntoTheOrthoAxis) {
    BreakDrawing d;
    Vary& v = d.V();
    v.frm.Command8.Caption = "Ortho/On";
    // Ortho is switched on through the button caption and a sector, as the UI leaves it.
    v.OrthoSector = 1;
    const int line = d.Line(100, 200, 300, 200);
    d.Select({line});
    d.Menu("editsbreak");
    d.LeftClick(140, 200);
    // The mouse move comes first, so any ortho handling of the cursor has already run before the
    // click arrives.
    d.MouseTo(220, 260);
    d.LeftClick(220, 260);
    const auto pieces = d.LinesFrom(2);
    ASSERT_EQ(pieces.size(), 2u);
    // If the second point were constrained to an axis, its foot could leave x = 220.
    EXPECT_NEAR(pieces[1].x1, 220, 1e-3) << "the foot of the point as clicked";
}

TEST(Break, LineCasesByWhereTheFeetFall) {
    // Line (100, 200) -> (300, 200); points by their feet along it.
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        bool retired;
        // Expected pieces in slot order; empty when nothing is appended.
        std::vector<Seg> pieces;
    } cases[] = {
        {"second point nearer the start", 220, 200, 140, 200, true,
         {{100, 200, 140, 200}, {220, 200, 300, 200}}},
        {"first foot before the start", 60, 200, 180, 200, true, {{180, 200, 300, 200}}},
        {"second foot past the end", 180, 210, 350, 190, true, {{100, 200, 180, 200}}},
        {"feet beyond both ends: all of it goes", 50, 200, 350, 200, true, {}},
        {"both feet past the end: untouched", 320, 200, 360, 200, false, {}},
        {"both feet before the start: untouched", 40, 190, 80, 190, false, {}},
        {"one perpendicular: split there", 150, 150, 150, 250, true,
         {{100, 200, 150, 200}, {150, 200, 300, 200}}},
        {"first point on the start", 100, 200, 160, 200, true,
         {{100, 200, 100, 200}, {160, 200, 300, 200}}},
    };
    // Each case uses a fresh drawing. Click order does not matter for a line: clicking 220 then
    // 140 keeps the same two pieces as 140 then 220. A foot outside the line clamps to that end,
    // so 60 and 180 keeps only 180..300. Two equal feet at 150 split the line with no gap. A first
    // foot on the start keeps a zero-length piece 100..100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BreakDrawing d;
        const int line = d.Line(100, 200, 300, 200);
        d.Break({line}, c.x1, c.y1, c.x2, c.y2);
        // Whether the line is retired decides whether its slot goes Out or stays On.
        EXPECT_EQ(d.State(line), c.retired ? EntStateCode::Out : EntStateCode::On);
        const auto got = d.LinesFrom(2);
        // ASSERT stops a case with the wrong piece count before the loop indexes past the expected
        // list.
        ASSERT_EQ(got.size(), c.pieces.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x1, c.pieces[i].x1, 1e-3) << i;
            EXPECT_NEAR(got[i].y1, c.pieces[i].y1, 1e-3) << i;
            EXPECT_NEAR(got[i].x2, c.pieces[i].x2, 1e-3) << i;
            EXPECT_NEAR(got[i].y2, c.pieces[i].y2, 1e-3) << i;
        }
        if (!c.retired) {
            // A line both feet miss keeps the journal at its starting count of 1.
            EXPECT_EQ(d.V().UndoCount, 1) << "a missed line writes no record";
        }
    }
}

TEST(Break, ACircleKeepsTheCounterClockwiseRunFromTheFirstPointToTheSecond) {
    // Both click orders are run. From angle 0 to 1.5707963 the kept arc is the quarter; the
    // reverse keeps the counter-clockwise three quarters from the top round to the right.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        BreakDrawing d;
        Vary& v = d.V();
        const int circle = d.Circle(500, 400, 100);
        // Right of the centre (angle 0) and straight above it (angle 1.5707963), clicked off
        // the circle: only the direction from the centre counts.
        const PointF right{650, 400}, above{500, 340};
        const PointF first = reversed ? above : right, second = reversed ? right : above;
        d.Break({circle}, first.x, first.y, second.x, second.y);
        // One arc is appended after the circle.
        ASSERT_EQ(d.Count(), 3);
        EXPECT_EQ(v.ent.EntType[2], kArc);
        // EntD1 and EntD2 are checked as the kept arc's start and end angles.
        EXPECT_EQ(v.ent.EntD1[2], reversed ? kHalfPi : 0.0);
        EXPECT_EQ(v.ent.EntD2[2], reversed ? 0.0 : kHalfPi);
        // The start point lies on the circle at the start angle: (600, 400) at angle 0, or (500,
        // 300) at the top when reversed.
        EXPECT_EQ(v.ent.EntX2[2], reversed ? 500 : 600);
        EXPECT_EQ(v.ent.EntY2[2], reversed ? 300 : 400);
        EXPECT_EQ(v.ent.EntX3[2], reversed ? 600 : 500);
        // The arc keeps the circle's radius of 100.
        EXPECT_EQ(v.ent.EntS3[2], 100);
        // The middle point halfway along the kept run.
        const double mid = reversed ? kHalfPi + (kTwoPi - kHalfPi) / 2 : kHalfPi / 2;
        // When reversed, mid is 1.5707963 + 2.3561945 = 3.926991, which lies below and to the left
        // of the centre.
        EXPECT_NEAR(v.ent.EntX4[2], 500 + 100 * std::cos(mid), 1e-3);
        EXPECT_NEAR(v.ent.EntY4[2], 400 - 100 * std::sin(mid), 1e-3);
        // The whole circle is retired even though part of it survives as the arc.
        EXPECT_EQ(d.State(circle), EntStateCode::Out);
    }
}

TEST(Break, ArcCasesKeepWhatLiesOutsideTheShorterRunAndNeverOverlap) {
    struct Piece {
        double start, end;
    };
    struct Case {
        const char* what;
        // All four are angles in radians, measured counter-clockwise as in At.
        double arcStart, arcEnd, p1, p2;
        bool retired;
        std::vector<Piece> pieces;
    } cases[] = {
        {"two points on the arc", 0, kHalfPi, 0.5, 1.0, true, {{0, 0.5}, {1.0, kHalfPi}}},
        {"clicked the other way round", 0, kHalfPi, 1.0, 0.5, true, {{0, 0.5}, {1.0, kHalfPi}}},
        {"the run lies on the open part: untouched", 0, kHalfPi, 3.0, 3.5, false, {}},
        {"the run passes over the start: one piece between", 0, 5.2, 4.9, 0.3, true,
         {{0.3, 4.9}}},
        {"the run covers the whole arc", 0, 0.5, 5.0, 1.0, true, {}},
        {"the run takes the end only", 1.0, 2.0, 1.8, 2.5, true, {{1.0, 1.8}}},
        {"the run takes the start only", 1.0, 2.0, 0.5, 1.5, true, {{1.5, 2.0}}},
    };
    // Worked case: on an arc 0..5.2, points at 4.9 and 0.3 span a shorter run that crosses angle
    // 0. That run takes both ends, so the one piece left is 0.3..4.9. With an arc 0..0.5, a run
    // from 5.0 across 0 to 1.0 covers all of it, so the arc is retired and nothing is appended.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BreakDrawing d;
        Vary& v = d.V();
        const int arc = d.Arc(500, 400, 100, c.arcStart, c.arcEnd);
        // The two points sit at different distances, 150 and 60, so only their direction from the
        // centre can count.
        const PointF b1 = At(500, 400, c.p1, 150), b2 = At(500, 400, c.p2, 60);
        d.Break({arc}, b1.x, b1.y, b2.x, b2.y);
        EXPECT_EQ(d.State(arc), c.retired ? EntStateCode::Out : EntStateCode::On);
        // The count minus the two slots there before the break is the number of pieces.
        ASSERT_EQ(d.Count() - 2, static_cast<int>(c.pieces.size()));
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const int s = 2 + static_cast<int>(i);
            EXPECT_EQ(v.ent.EntType[s], kArc);
            EXPECT_NEAR(v.ent.EntD1[s], c.pieces[i].start, 1e-5) << i;
            EXPECT_NEAR(v.ent.EntD2[s], c.pieces[i].end, 1e-5) << i;
            // Its points lie on the circle at its angles, its middle point between them.
            EXPECT_NEAR(v.ent.EntX2[s], 500 + 100 * std::cos(c.pieces[i].start), 1e-3);
            EXPECT_NEAR(v.ent.EntY3[s], 400 - 100 * std::sin(c.pieces[i].end), 1e-3);
            // No expected piece crosses angle 0, so a plain average gives its middle angle.
            const double mid = (c.pieces[i].start + c.pieces[i].end) / 2;
            EXPECT_NEAR(v.ent.EntX4[s], 500 + 100 * std::cos(mid), 1e-3);
            EXPECT_NEAR(v.ent.EntY4[s], 400 - 100 * std::sin(mid), 1e-3);
            EXPECT_EQ(v.ent.EntS3[s], 100);
        }
    }
}

TEST(Break, EveryPieceGetsAPickPointOfItsOwn) {
    BreakDrawing d;
    Vary& v = d.V();
    const int line = d.Line(100, 200, 300, 200);
    const int arc = d.Arc(500, 400, 100, 0, kHalfPi);
    // Left-over values in the free slots the pieces will take.
    for (int s = 3; s < 8; ++s) v.ent.EntX5[s] = v.ent.EntY5[s] = -12345;
    const PointF a1 = At(500, 400, 0.5, 100), a2 = At(500, 400, 1.0, 100);
    d.Break({line}, 140, 200, 220, 200);
    ASSERT_EQ(d.Count(), 5);
    // The line pieces 100..140 and 220..300 get their midpoints, 120 and 260, as pick points.
    EXPECT_NEAR(v.ent.EntX5[3], 120, 1e-3);
    EXPECT_NEAR(v.ent.EntX5[4], 260, 1e-3);
    EXPECT_EQ(v.ent.EntY5[4], 200);
    d.Break({arc}, a1.x, a1.y, a2.x, a2.y);
    ASSERT_EQ(d.Count(), 7);
    for (int s : {5, 6}) {
        // Arc pieces take their middle point as the pick point.
        EXPECT_EQ(v.ent.EntX5[s], v.ent.EntX4[s]) << s;
        EXPECT_EQ(v.ent.EntY5[s], v.ent.EntY4[s]) << s;
    }
}

TEST(Break, OtherKindsAreOnlyDeselectedAndAnEmptyRunLeavesUndoAlone) {
    BreakDrawing d;
    Vary& v = d.V();
    const int first = d.Line(100, 100, 200, 100);
    d.Select({first});
    // The Delete gives the journal a real change, so Undo after the empty Break can be checked
    // against it.
    d.Menu("editsdelete");  // something to undo
    const int point = d.Point(300, 300);
    const int text = d.Text(400, 300, 20, "A");
    const int ellipse = d.Ellipse(600, 500, 650, 500, 0.5);
    const int group = v.NextUndoGroup, records = v.UndoCount;
    // A point, a text and an ellipse are not broken; they are only deselected.
    d.Break({point, text, ellipse}, 100, 100, 300, 300);
    for (int s : {point, text, ellipse}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    // Nothing is appended past the last drawn slot.
    EXPECT_EQ(d.Count(), ellipse + 1);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(v.CurFunction, "Object Select");
    // Undo still takes back the Delete.
    d.Undo();
    EXPECT_EQ(d.State(first), EntStateCode::On);
}

TEST(Break, AHatchInTheSelectionIsRefusedWhole) {
    BreakDrawing d;
    Vary& v = d.V();
    const int line = d.Line(100, 200, 300, 200);
    const int member = d.Line(100, 300, 300, 300, "Hatch");
    d.Select({line, member});
    d.Menu("editsbreak");
    // The refusal is checked right after the first click, with no second point given.
    d.LeftClick(150, 200);
    EXPECT_EQ(LastMessage(d), "Can't do that to a hatch!");
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(member), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    // Neither line is cut and nothing is appended.
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST(Break, EscapeAfterTheFirstPointDropsTheSelectionAndChangesNothing) {
    BreakDrawing d;
    Vary& v = d.V();
    const int line = d.Line(100, 200, 300, 200);
    d.Select({line});
    d.Menu("editsbreak");
    d.LeftClick(150, 200);
    // Escape between the two points drops the edit; the first point has changed nothing.
    d.Escape();
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST(Break, RefusesWhenTheTableCannotTakeTwoPiecesOfEveryLine) {
    // Two counts one apart sit on either side of the table's limit.
    for (int count : {79898, 79899}) {
        SCOPED_TRACE(count);
        BreakDrawing d;
        Vary& v = d.V();
        const int line = d.Line(100, 200, 300, 200);
        // Jumping the count leaves the slots in between empty, which stands for a nearly full
        // table.
        v.EntityCount = count;  // the slots between are free
        d.Break({line}, 150, 200, 250, 200);
        if (count == 79898) {
            // 79898 + 2 = 79900 fits. 79899 would need 79901, so that run is refused before
            // anything is cut.
            EXPECT_EQ(v.EntityCount, 79900) << "two pieces fit exactly";
            EXPECT_EQ(d.State(line), EntStateCode::Out);
        } else {
            EXPECT_EQ(LastMessage(d), "Operation is too big for memory!");
            EXPECT_EQ(v.EntityCount, count);
            EXPECT_EQ(d.State(line), EntStateCode::On);
            EXPECT_EQ(v.UndoCount, 1);
            EXPECT_EQ(v.CurFunction, "Object Select");
        }
    }
}

}  // namespace
}  // namespace vantrel::test
