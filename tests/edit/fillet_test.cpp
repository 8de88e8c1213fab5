// Fillet driven as the user drives it: two lines or arcs picked with Object Select, Edits >
// Fillet, a typed radius or none, one click inside the corner; checked on the fillet arc, the
// replacements, the journal and the prompt.
#include <cmath>

#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

struct FilletDrawing : EditDrawing {
    void Pick(float x, float y) { LeftClick(x, y); }
    void Fillet(float x, float y) {
        Menu("editsfillet");
        LeftClick(x, y);
    }
    void ExpectLine(int s, float x1, float y1, float x2, float y2) {
        EXPECT_EQ(v->ent.EntType[s], kLine) << s;
        EXPECT_NEAR(v->ent.EntX1[s], x1, 1e-2) << s;
        EXPECT_NEAR(v->ent.EntY1[s], y1, 1e-2) << s;
        EXPECT_NEAR(v->ent.EntX2[s], x2, 1e-2) << s;
        EXPECT_NEAR(v->ent.EntY2[s], y2, 1e-2) << s;
    }
    float CentreDistance(int s, float cx, float cy) const {
        return std::hypot(v->ent.EntX1[s] - cx, v->ent.EntY1[s] - cy);
    }
};

TEST(Fillet, ARightAngleCornerOfTwoLines) {
    FilletDrawing d;
    Vary& v = d.V();
    const int across = d.Line(200, 200, 500, 200);
    const int down = d.Line(200, 200, 200, 500);
    v.ent.EntColor[down] = 0xFF00;
    v.ent.EntLayer[down] = 3;
    v.ent.EntStyle[down] = 1;
    d.Pick(450, 200);
    d.Pick(200, 450);
    d.Menu("editsfillet");
    EXPECT_EQ(v.CurFunction, "Fillet");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (6) or click near inside of radius:");
    const int group = v.NextUndoGroup;
    d.LeftClick(250, 250);

    ASSERT_EQ(d.Count(), 6);
    // Slot 3: the quarter circle about (272, 272) from the tangent point on the across line
    // (angle 1.5707963) to the one on the down line (3.1415927), in the first line's colours.
    EXPECT_EQ(v.ent.EntType[3], kArc);
    EXPECT_NEAR(v.ent.EntX1[3], 272, 1e-3);
    EXPECT_NEAR(v.ent.EntY1[3], 272, 1e-3);
    EXPECT_EQ(v.ent.EntS3[3], 72);
    EXPECT_EQ(v.ent.EntD1[3], kHalfPi);
    EXPECT_EQ(v.ent.EntD2[3], kPi);
    EXPECT_NEAR(v.ent.EntX2[3], 272, 1e-3);
    EXPECT_NEAR(v.ent.EntY2[3], 200, 1e-3);
    EXPECT_NEAR(v.ent.EntX3[3], 200, 1e-3);
    EXPECT_NEAR(v.ent.EntY3[3], 272, 1e-3);
    EXPECT_NEAR(v.ent.EntX4[3], 272 - 72 * std::cos(kPi / 4), 1e-2);
    EXPECT_EQ(v.ent.EntColor[3], 0xFF00);
    EXPECT_EQ(v.ent.EntLayer[3], 3);
    EXPECT_EQ(v.ent.EntStyle[3], 1);
    // Slot 4 the second line's replacement, slot 5 the first's, each from its tangent point.
    d.ExpectLine(4, 272, 200, 500, 200);
    d.ExpectLine(5, 200, 272, 200, 500);
    EXPECT_EQ(v.ent.EntColor[5], 0xFF00);
    // Every new entity has a pick point of its own: a line's middle, an arc's middle point.
    EXPECT_NEAR(v.ent.EntX5[4], 386, 1e-3);
    EXPECT_NEAR(v.ent.EntY5[5], 386, 1e-3);
    EXPECT_EQ(v.ent.EntX5[3], v.ent.EntX4[3]);
    EXPECT_EQ(d.State(across), EntStateCode::Out);
    EXPECT_EQ(d.State(down), EntStateCode::Out);
    // Each replacement is followed by the retirement of its original, all in one group.
    const int wantSlots[] = {3, 4, across, 5, down};
    const EntStateCode wantStates[] = {EntStateCode::On, EntStateCode::On, EntStateCode::Out,
                                       EntStateCode::On, EntStateCode::Out};
    ASSERT_EQ(v.UndoCount, 6);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(v.UndoEntity[r + 1], wantSlots[r]) << r;
        EXPECT_EQ(v.UndoState[r + 1], wantStates[r]) << r;
        EXPECT_EQ(v.UndoGroup[r + 1], group) << r;
    }
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.PickedEntity, down);
    EXPECT_EQ(v.PickedEntity2, across);

    d.Undo();
    EXPECT_EQ(d.State(across), EntStateCode::On);
    EXPECT_EQ(d.State(down), EntStateCode::On);
    for (int s : {3, 4, 5}) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
    EXPECT_EQ(v.ent.EntX1[across], 200);
    EXPECT_EQ(v.ent.EntY2[down], 500);
}

TEST(Fillet, ATypedRadiusStaysInForceAndTheFilletTakesIt) {
    FilletDrawing d;
    Vary& v = d.V();
    d.Line(200, 200, 500, 200);
    d.Line(200, 200, 200, 500);
    d.Pick(450, 200);
    d.Pick(200, 450);
    d.Menu("editsfillet");
    d.TypeEnter("3");
    EXPECT_EQ(v.FilletRadius, 36);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (3) or click near inside of radius:");
    EXPECT_EQ(v.CurFunction, "Fillet");
    EXPECT_EQ(v.CurStep, 1);
    d.TypeEnter("2.5");
    EXPECT_EQ(v.FilletRadius, 30);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (2.5) or click near inside of radius:");
    d.LeftClick(220, 220);
    ASSERT_EQ(d.Count(), 6);
    EXPECT_EQ(v.ent.EntS3[3], 30);
    d.ExpectLine(4, 230, 200, 500, 200);
    d.ExpectLine(5, 200, 230, 200, 500);
    EXPECT_EQ(v.FilletRadius, 30) << "the radius lasts";
}

TEST(Fillet, CrossingLinesKeepThePickedArmsOfTheClickedAngle) {
    FilletDrawing d;
    Vary& v = d.V();
    const int a = d.Line(100, 300, 500, 300);
    const int b = d.Line(300, 100, 300, 500);
    d.Pick(450, 300);  // right arm
    d.Pick(300, 150);  // upper arm
    d.Fillet(330, 270);
    ASSERT_EQ(d.Count(), 6);
    EXPECT_NEAR(v.ent.EntX1[3], 372, 1e-3);
    EXPECT_NEAR(v.ent.EntY1[3], 228, 1e-3);
    // The sweep of a fillet between lines is a half turn less the angle between the arms.
    EXPECT_NEAR(v.ent.EntD2[3] - v.ent.EntD1[3], kHalfPi, 1e-6);
    d.ExpectLine(4, 372, 300, 500, 300);
    d.ExpectLine(5, 300, 228, 300, 100);
    EXPECT_EQ(d.State(a), EntStateCode::Out);
    EXPECT_EQ(d.State(b), EntStateCode::Out);
}

TEST(Fillet, LinesStoppingShortOfTheCornerAreExtendedToTheFillet) {
    // Both lines stop 20 short of the corner at (200, 200), once drawn from the corner end,
    // once towards it; a radius of 10 needs each to reach 10 from the corner.
    for (bool towards : {false, true}) {
        SCOPED_TRACE(towards);
        FilletDrawing d;
        Vary& v = d.V();
        if (towards) {
            d.Line(500, 200, 220, 200);
            d.Line(200, 500, 200, 220);
        } else {
            d.Line(220, 200, 500, 200);
            d.Line(200, 220, 200, 500);
        }
        d.Pick(450, 200);
        d.Pick(200, 450);
        d.Menu("editsfillet");
        v.FilletRadius = 10;
        d.LeftClick(240, 240);
        ASSERT_EQ(d.Count(), 6);
        EXPECT_NEAR(v.ent.EntX1[3], 210, 1e-3);
        EXPECT_NEAR(v.ent.EntY1[3], 210, 1e-3);
        d.ExpectLine(4, 210, 200, 500, 200);
        d.ExpectLine(5, 200, 210, 200, 500);
    }
}

TEST(Fillet, AReplacementShorterThanOneUnitIsDroppedAndItsLineKept) {
    // The stub reaches 0.5 past its tangent point, 72 from the corner; it is the first (higher)
    // or the second entity of the fillet.
    for (bool stubFirst : {true, false}) {
        SCOPED_TRACE(stubFirst);
        FilletDrawing d;
        Vary& v = d.V();
        int across, stub;
        if (stubFirst) {
            across = d.Line(200, 200, 500, 200);
            stub = d.Line(200, 200, 200, 272.5f);
        } else {
            stub = d.Line(200, 200, 200, 272.5f);
            across = d.Line(200, 200, 500, 200);
        }
        d.Pick(450, 200);
        d.Pick(200, 272.4f);
        d.Fillet(250, 250);
        ASSERT_EQ(d.Count(), 5);
        EXPECT_EQ(v.ent.EntType[3], kArc);
        d.ExpectLine(4, 272, 200, 500, 200);
        EXPECT_EQ(d.State(across), EntStateCode::Out);
        EXPECT_EQ(d.State(stub), EntStateCode::On);
    }
}

TEST(Fillet, ALineAndAnArcFromOutsideTheArcsCircle) {
    // The arc's lower part about (500, 400), radius 100; the line 50 below it. The click right
    // of the bottom rounds the corner there, the click left of it the mirrored corner, where
    // the fillet arc is stored the other way round.
    const float s = static_cast<float>(std::sqrt(172.0 * 172 - 78.0 * 78));
    struct Case {
        const char* what;
        float click;
        float cx;             // the fillet's centre
        float keptX;          // the line's end that stays
        double arcStart, arcEnd;
    } cases[] = {
        {"right of the bottom", 620, 500 + s, 700, 3.5, kTwoPi - std::atan2(78.0, s)},
        {"left of the bottom", 380, 500 - s, 300, kPi + std::atan2(78.0, s), 6.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilletDrawing d;
        Vary& v = d.V();
        const int line = d.Line(300, 550, 700, 550);
        const int arc = d.Arc(500, 400, 100, 3.5, 6.2);
        d.Pick(680, 550);
        d.Pick(500, 500);  // the arc at its bottom, angle 4.712389
        d.Fillet(c.click, 520);
        ASSERT_EQ(d.Count(), 6);
        // The fillet circle touches the arc's circle from outside: centre r + R from its
        // centre, R above the line; it takes the line's colours.
        EXPECT_NEAR(d.CentreDistance(3, 500, 400), 172, 1e-2);
        EXPECT_NEAR(v.ent.EntX1[3], c.cx, 1e-2);
        EXPECT_NEAR(v.ent.EntY1[3], 478, 1e-3);
        EXPECT_EQ(v.ent.EntS3[3], 72);
        // Slot 4: the line from its end away from the fillet to the tangent point below the
        // centre. Slot 5: the arc up to its tangent point, on the part it was picked on.
        d.ExpectLine(4, c.keptX, 550, c.cx, 550);
        EXPECT_EQ(v.ent.EntType[5], kArc);
        EXPECT_NEAR(v.ent.EntD1[5], c.arcStart, 1e-4);
        EXPECT_NEAR(v.ent.EntD2[5], c.arcEnd, 1e-4);
        EXPECT_EQ(d.State(line), EntStateCode::Out);
        EXPECT_EQ(d.State(arc), EntStateCode::Out);
        ASSERT_EQ(v.UndoCount, 6);
        EXPECT_EQ(v.UndoEntity[3], line);
        EXPECT_EQ(v.UndoEntity[5], arc);
    }
}

TEST(Fillet, ALineAndAnArcFromInsideTheArcsCircle) {
    FilletDrawing d;
    Vary& v = d.V();
    d.Line(300, 450, 700, 450);
    d.Arc(500, 400, 100, 3.5, 6.2);
    d.Pick(320, 450);
    d.Pick(500, 500);
    d.Fillet(560, 430);
    ASSERT_GE(d.Count(), 4);
    EXPECT_EQ(v.ent.EntType[3], kArc);
    EXPECT_NEAR(d.CentreDistance(3, 500, 400), 28, 1e-2) << "r - R from the arc's centre";
    EXPECT_NEAR(v.ent.EntY1[3], 378, 1e-3);
}

TEST(Fillet, TwoArcs) {
    FilletDrawing d;
    Vary& v = d.V();
    const int left = d.Arc(400, 400, 100, 0, kPi);
    const int right = d.Arc(600, 400, 100, 0, kPi);
    d.Pick(static_cast<float>(400 + 100 * std::cos(2.5)), static_cast<float>(400 - 100 * std::sin(2.5)));
    d.Pick(static_cast<float>(600 + 100 * std::cos(0.5)), static_cast<float>(400 - 100 * std::sin(0.5)));
    d.TypeEnter("");  // nothing typed: the radius stays
    d.Menu("editsfillet");
    d.TypeEnter("3");
    d.LeftClick(500, 280);
    ASSERT_EQ(d.Count(), 6);
    const float h = static_cast<float>(std::sqrt(136.0 * 136 - 100.0 * 100));
    EXPECT_NEAR(v.ent.EntX1[3], 500, 1e-2);
    EXPECT_NEAR(v.ent.EntY1[3], 400 - h, 1e-2);
    EXPECT_EQ(v.ent.EntS3[3], 36);
    // The second arc (slot 1, the left one) keeps the part from its tangent point to its end;
    // the first (slot 2, the right one) the part from its start to its tangent point.
    const double tl = std::atan2(h, 100.0), tr = kPi - std::atan2(h, 100.0);
    EXPECT_NEAR(v.ent.EntD1[4], tl, 1e-4);
    EXPECT_EQ(v.ent.EntD2[4], kPi);
    EXPECT_EQ(v.ent.EntX1[4], 400);
    EXPECT_EQ(v.ent.EntD1[5], 0.0);
    EXPECT_NEAR(v.ent.EntD2[5], tr, 1e-4);
    EXPECT_EQ(v.ent.EntX1[5], 600);
    EXPECT_EQ(d.State(left), EntStateCode::Out);
    EXPECT_EQ(d.State(right), EntStateCode::Out);
}

TEST(Fillet, PairsWithoutAFilletEndWithoutAChange) {
    struct Case {
        const char* what;
        void (*draw)(FilletDrawing&);
        float radius;
        float cx, cy;
    } cases[] = {
        {"parallel lines", [](FilletDrawing& d) { d.Line(100, 200, 500, 200); d.Line(100, 300, 500, 300); },
         72, 300, 250},
        {"radius zero", [](FilletDrawing& d) { d.Line(200, 200, 500, 200); d.Line(200, 200, 200, 500); },
         0, 250, 250},
        {"negative radius", [](FilletDrawing& d) { d.Line(200, 200, 500, 200); d.Line(200, 200, 200, 500); },
         -36, 250, 250},
        {"click on a line", [](FilletDrawing& d) { d.Line(200, 200, 500, 200); d.Line(200, 200, 200, 500); },
         72, 300, 200},
        {"the arc lies beyond reach", [](FilletDrawing& d) { d.Line(100, 100, 300, 100); d.Arc(700, 600, 20, 0, kPi); },
         72, 200, 150},
        {"concentric arcs", [](FilletDrawing& d) { d.Arc(500, 400, 100, 0, kPi); d.Arc(500, 400, 200, 0, kPi); },
         36, 500, 250},
        {"a circle and a line", [](FilletDrawing& d) { d.Line(100, 100, 300, 100); d.Circle(500, 400, 50); },
         36, 200, 150},
        {"one line only", [](FilletDrawing& d) { d.Line(100, 100, 300, 100); }, 36, 200, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilletDrawing d;
        Vary& v = d.V();
        c.draw(d);
        const int count = d.Count();
        for (int s = 1; s < count; ++s) v.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(v);
        v.FilletRadius = c.radius;
        const int group = v.NextUndoGroup;
        d.Fillet(c.cx, c.cy);
        EXPECT_EQ(d.Count(), count);
        EXPECT_EQ(v.UndoCount, 1);
        EXPECT_EQ(v.NextUndoGroup, group);
        for (int s = 1; s < count; ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_TRUE(d.dialogs.messages.empty());
    }
}

TEST(Fillet, OnlyTheTwoHighestSelectedSlotsTakePart) {
    FilletDrawing d;
    Vary& v = d.V();
    const int third = d.Line(600, 600, 700, 700);
    d.Line(200, 200, 500, 200);
    d.Line(200, 200, 200, 500);
    d.Select({third, 2, 3});
    d.Fillet(250, 250);
    ASSERT_EQ(d.Count(), 7);
    EXPECT_EQ(d.State(third), EntStateCode::On);
    EXPECT_EQ(v.ent.EntX1[third], 600);
    EXPECT_EQ(v.PickedEntity, 3);
    EXPECT_EQ(v.PickedEntity2, 2);
}

TEST(Fillet, RefusalsAtTheMenuAndAtTheClick) {
    {
        FilletDrawing d;
        d.Line(200, 200, 500, 200);
        d.Menu("editsfillet");
        ASSERT_FALSE(d.dialogs.messages.empty());
        EXPECT_EQ(LastMessage(d), "Not enough objects!");
        EXPECT_EQ(d.V().CurFunction, "Object Select");
    }
    {
        FilletDrawing d;
        Vary& v = d.V();
        d.Line(200, 200, 500, 200);
        d.Line(200, 200, 200, 500, "Beginhatch");
        d.Select({1, 2});
        d.Fillet(250, 250);
        EXPECT_EQ(LastMessage(d), "Can't do that to a hatch!");
        EXPECT_EQ(d.Count(), 3);
        EXPECT_EQ(d.State(1), EntStateCode::On);
        EXPECT_EQ(d.State(2), EntStateCode::On);
        EXPECT_EQ(v.CurFunction, "Object Select");
    }
    {
        // The table cannot take the three new entities.
        FilletDrawing d;
        Vary& v = d.V();
        d.Line(200, 200, 500, 200);
        d.Line(200, 200, 200, 500);
        d.Select({1, 2});
        v.EntityCount = 79898;
        d.Fillet(250, 250);
        EXPECT_EQ(LastMessage(d), "Operation is too big for memory!");
        EXPECT_EQ(v.EntityCount, 79898);
        EXPECT_EQ(v.UndoCount, 1);
        EXPECT_EQ(d.State(1), EntStateCode::On);
    }
    {
        FilletDrawing d;
        Vary& v = d.V();
        d.Line(200, 200, 500, 200);
        d.Line(200, 200, 200, 500);
        d.Select({1, 2});
        d.Menu("editsfillet");
        d.Escape();
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(d.State(1), EntStateCode::On);
        EXPECT_EQ(d.Count(), 3);
    }
}

}  // namespace
}  // namespace vantrel::test
