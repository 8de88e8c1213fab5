// Concentric Copy driven as the user drives it: a selection, the Edits popup and a distance
// typed into the entry box; checked on the copies, the journal and the function returned to.
#include <cmath>

#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

// Concentric Copy fixture: distances are typed in inches, so the helper below always runs the edit
// with a typed value.
struct Concentric : EditDrawing {
    Concentric() { v->UnitCode = "3i"; }  // typed lengths in inches: "1" is 12 units
    // Selects, opens the item and types the distance. Enter on the entry box is what runs the
    // edit.
    void Offset(std::initializer_list<int> slots, const std::string& typed) {
        Select(slots);
        Menu("editsconcentriccopy");
        TypeEnter(typed);
    }
};

TEST(ConcentricCopy, CirclesArcsAndEllipsesGrowOrShrinkByTheDistance) {
    struct Case {
        const char* typed;
        float circle;        // new radius of a circle of radius 24
        float ellipseAxis;   // new first half-axis of an ellipse 48 by 24
        float ellipseRatio;
    } cases[] = {
        {"1", 36, 60, 0.6f},
        {"-1", 12, 36, 1.0f / 3.0f},
        {"0", 24, 48, 0.5f},
    };
    // Worked numbers: "1" is 12 units, so the circle goes 24 to 36 and the ellipse's half-axes go
    // 48 to 60 and 24 to 36, giving a ratio of 0.6. For "-1" they go to 12, 36 and 12, a ratio of
    // 1/3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Concentric d;
        Vary& v = d.V();
        const int circle = d.Circle(100, 100, 24);
        v.ent.EntLayer[circle] = 5;
        v.ent.EntStyle[circle] = 4;
        // The axis end lies 48 from (300, 300) along (0.6, -0.8), with a ratio of 0.5, so the
        // half-axes are 48 and 24.
        const int ellipse = d.Ellipse(300, 300, 300 + 48 * 0.6f, 300 - 48 * 0.8f, 0.5f);
        d.Offset({circle, ellipse}, c.typed);

        // The copies are appended in selection order, so the circle's copy is in slot 3 and the
        // ellipse's in slot 4.
        ASSERT_EQ(d.Count(), 5);
        const auto& e = v.ent;
        EXPECT_EQ(e.EntType[3], kCircle);
        EXPECT_FLOAT_EQ(e.EntX1[3], 100);
        EXPECT_FLOAT_EQ(e.EntY1[3], 100);
        EXPECT_FLOAT_EQ(e.EntS3[3], c.circle);
        EXPECT_EQ(e.EntLayer[3], 5);
        EXPECT_EQ(e.EntStyle[3], 4);
        // The ellipse keeps its centre and the direction of its first axis.
        EXPECT_FLOAT_EQ(e.EntX2[4], 300);
        EXPECT_FLOAT_EQ(e.EntY2[4], 300);
        EXPECT_NEAR(e.EntX1[4], 300 + c.ellipseAxis * 0.6f, 1e-3);
        EXPECT_NEAR(e.EntY1[4], 300 - c.ellipseAxis * 0.8f, 1e-3);
        EXPECT_NEAR(e.EntX3[4], c.ellipseRatio, 1e-6);
        // The originals stay On: they are neither retired nor left selected.
        for (int s : {circle, ellipse, 3, 4}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.EditActive, 0);
        EXPECT_EQ(v.frm.entry.Text, "");
    }
}

TEST(ConcentricCopy, ArcPointsComeFromTheCentreRadiusAndAngles) {
    Concentric d;
    Vary& v = d.V();
    const int half = d.Arc(100, 100, 24, 0, kPi);
    const int across = d.Arc(300, 100, 24, 6.0, 0.5);  // crosses angle 0
    d.Offset({half, across}, "1");
    ASSERT_EQ(d.Count(), 5);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntD1[3], 0);
    EXPECT_EQ(e.EntD2[3], kPi);
    // The radius grows from 24 to 36, so the start is 100 + 36 and the end 100 - 36, compared
    // exactly.
    EXPECT_EQ(e.EntX2[3], 136) << "the start exactly at (x + R, y)";
    EXPECT_EQ(e.EntY2[3], 100);
    EXPECT_EQ(e.EntX3[3], 64) << "the end exactly at (x - R, y)";
    EXPECT_EQ(e.EntY3[3], 100);
    EXPECT_NEAR(e.EntX4[3], 100, 1e-4);
    // The middle of 0..π is straight up at angle π/2: y = 100 - 36.
    EXPECT_NEAR(e.EntY4[3], 64, 1e-4) << "the middle above the centre";
    // The middle of the sweep from 6.0 across 0 to 0.5.
    const double m = 6.0 + (0.5 - 6.0 + kTwoPi) / 2 - kTwoPi;
    // m works out to about 0.108: the sweep is 0.783, half of it is 0.392, and 6.392 wraps back to
    // 0.108.
    EXPECT_NEAR(e.EntX4[4], 300 + 36 * std::cos(m), 1e-3);
    EXPECT_NEAR(e.EntY4[4], 100 - 36 * std::sin(m), 1e-3);
    // The copy keeps the source's angles; only the radius changes.
    EXPECT_DOUBLE_EQ(e.EntD1[4], 6.0);
    EXPECT_DOUBLE_EQ(e.EntD2[4], 0.5);
}

TEST(ConcentricCopy, OnlyCirclesArcsAndEllipsesAreCopiedAndHatchTagsAreNotCarried) {
    Concentric d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 50, 0);
    const int text = d.Text(10, 10, 10, "A");
    // The circle is tagged as a hatch member and given text, so the test can check whether either
    // is carried.
    const int circle = d.Circle(100, 100, 10, "Hatch");
    v.ent.EntText[circle] = "x";
    d.Offset({line, text, circle}, "1");
    // Only the circle is copied; the line and the text are skipped.
    ASSERT_EQ(d.Count(), 5);
    EXPECT_EQ(v.ent.EntType[4], kCircle);
    EXPECT_EQ(v.ent.EntTag[4], "??????") << "the copy of a hatch member belongs to no hatch";
    EXPECT_EQ(v.ent.EntText[4], "??????");
    for (int s : {line, text, circle}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    // Undo removes the copy and leaves the original untouched.
    d.Undo();
    EXPECT_EQ(d.State(4), EntStateCode::Out);
    EXPECT_EQ(d.State(circle), EntStateCode::On);
}

TEST(ConcentricCopy, NoCopyGetsARadiusOrHalfAxisOfZeroOrBelow) {
    Concentric d;
    Vary& v = d.V();
    const int big = d.Circle(100, 100, 36);
    const int exact = d.Circle(200, 100, 24);
    const int small = d.Arc(300, 100, 12, 0, 1);
    const int ellipse = d.Ellipse(400, 100, 460, 100, 0.25f);  // half-axes 60 and 15
    // "-2" is -24 units: 36 becomes 12, but 24 becomes 0 and 12 becomes -12. The ellipse's
    // half-axis of 15 would become -9, so it too gives no copy.
    d.Offset({big, exact, small, ellipse}, "-2");
    ASSERT_EQ(d.Count(), 6) << "only the circle of radius 36 gives a copy";
    EXPECT_FLOAT_EQ(v.ent.EntS3[5], 12);
    EXPECT_EQ(v.ent.EntX1[5], 100);
    for (int s : {big, exact, small, ellipse}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    EXPECT_EQ(v.CurFunction, "Object Select");

    // Nothing at all to copy: the journal and the undo group stay as they were.
    const auto undo = v.UndoCount, group = v.NextUndoGroup;
    // "-3" is -36 units, so 24 would become -12 and nothing qualifies.
    d.Offset({exact}, "-3");
    EXPECT_EQ(d.Count(), 6);
    EXPECT_EQ(v.UndoCount, undo);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(d.State(exact), EntStateCode::On);
}

TEST(ConcentricCopy, ClicksAndAnEmptyEntryRunNothingAndTheDistanceIsUsedOnce) {
    Concentric d;
    Vary& v = d.V();
    const int circle = d.Circle(100, 100, 24);
    d.Select({circle});
    d.Menu("editsconcentriccopy");
    // Step 1 is waiting for the distance.
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurPrompt, "(Enter off-set distance:)");
    // A click during this prompt is ignored, and the function stays in place.
    d.LeftClick(300, 300);
    EXPECT_EQ(d.Count(), 2) << "a click does not run the edit";
    EXPECT_EQ(v.CurFunction, "Concentric Copy");
    d.TypeEnter("");
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(v.CurFunction, "Concentric Copy");
    // "2" is 24 units, so the radius grows from 24 to 48.
    d.TypeEnter("2");
    ASSERT_EQ(d.Count(), 3);
    EXPECT_FLOAT_EQ(v.ent.EntS3[2], 48);
    // The function returned to does not take the distance as a point.
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.CurStep, 0);
}

TEST(ConcentricCopy, EscapeBeforeTheDistanceDropsTheSelection) {
    Concentric d;
    Vary& v = d.V();
    const int circle = d.Circle(100, 100, 24);
    d.Select({circle});
    d.Menu("editsconcentriccopy");
    // Escape is sent straight to the entry box's key handler, because the prompt is waiting for
    // typed input; kNoKey is expected back.
    EXPECT_EQ(EntryKeyPress(v, kKeyEscape), kNoKey);
    EXPECT_EQ(d.State(circle), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(d.Count(), 2);
}

}  // namespace
}  // namespace vantrel::test
