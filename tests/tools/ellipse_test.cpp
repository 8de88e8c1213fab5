/*
 * Exercises the Ellipse and Point tools through the ToolsTest helpers Choose, Click, Move and
 * Escape, reading results from the entity arrays, the journal groups and the recording surface. An
 * ellipse takes two picks for the ends of its first axis, then a third pick made with Ortho forced
 * on along that axis. Most of the Ellipse tests check that this forced ortho state goes back to
 * the user's own setting on every way the tool ends. The Point tests check that each click makes
 * its own entity and undo group.
 */
#include "support/drawing.h"

#include "app/events.h"
#include "wiring/events.h"
#include "core/numeric.h"

namespace vantrel::test {
namespace {

class EllipseTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // A non-zero user angle makes the restore visible: after the tool ends, OrthoAngle must
        // read 0.5 again rather than the forced axis angle.
        v.OrthoAngle = v.SavedOrthoAngle = 0.5;
    }
};

TEST_F(EllipseTest, ThirdPickRunsAcrossTheAxisAndGivesTheRatio) {
    Choose("Ellipse");
    Click(0, 0);
    Move(150, 0);
    Click(200, 0);
    // The third pick runs with Ortho forced on along the axis, from the centre.
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/On");
    EXPECT_EQ(v.OrthoAngle, 0.0);
    // The centre is the midpoint of the two axis picks (0, 0) and (200, 0).
    EXPECT_EQ(v.LastX, 100);
    EXPECT_EQ(v.LastY, 0);
    Move(120, -90);
    Click(120, -90);
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntType[1], kEllipse);
    EXPECT_POINT_NEAR(P1(1), 200, 0, 0);
    EXPECT_POINT_NEAR(P2(1), 100, 0, 0);
    // The ratio is the cursor's distance from the centre over the half axis: sqrt(20² + 90²) / 100
    // = 92.195 / 100.
    EXPECT_NEAR(v.ent.EntX3[1], 0.92195, 1e-4);
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0}));
    // The user's ortho setting is back.
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/Off");
    EXPECT_EQ(v.OrthoAngle, 0.5);
    EXPECT_EQ(v.CurStep, 0);
}

TEST_F(EllipseTest, AxisAngleIsExactForAxisParallelAxes) {
    struct Case {
        PointF a1, a2;
        double angle;
    } cases[] = {
        {{0, 0}, {200, 0}, 0.0},
        {{200, 0}, {0, 0}, kPi},
        {{0, 0}, {0, -50}, kHalfPi},
        {{0, 0}, {0, 50}, kThreeHalfPi},
    };
    for (const Case& k : cases) {
        Choose("Ellipse");
        Click(k.a1.x, k.a1.y);
        Click(k.a2.x, k.a2.y);
        EXPECT_EQ(v.OrthoAngle, k.angle);
        Escape();
    }
}

TEST_F(EllipseTest, EveryWayOutOfTheThirdPickRestoresTheOrthoState) {
    // A line to select for Create, and a style to pick in the Selection List.
    v.EntityCount = 2;
    v.ent.EntType[1] = kLine;
    v.MultiLineStyleName[0] = "wall";
    v.MultiLineCount = 1;
    struct Way {
        const char* what;
        void (*leave)(Vary&);
    } ways[] = {
        {"Escape", [](Vary& w) { CancelCommand(w, CancelOrigin::PicEscape); }},
        {"the LI button", [](Vary& w) { ButtonClick(w, "funkli"); }},
        {"Multiple Lines > Create",
         [](Vary& w) {
             w.ent.EntState[1] = EntStateCode::Sel;
             MenuClick(w, "ml3");
             w.ent.EntState[1] = EntStateCode::On;
         }},
        {"a style picked in the Selection List",
         [](Vary& w) {
             MenuClick(w, "mla1");
             w.frm.List1.ListIndex = 0;
             ToolsListClick(w, w.frm.Label3.Caption);
         }},
        {"a third pick refused for want of a free slot",
         [](Vary& w) {
             // Filling every slot makes the third pick fail for want of room; the real count is
             // put back afterwards.
             const std::int32_t count = w.EntityCount;
             w.EntityCount = kEntitySlots;
             PicMouseDown(w, MouseButton::Left, 0, 100, 60);
             w.EntityCount = count;
         }},
    };
    for (const Way& way : ways) {
        Choose("Ellipse");
        Click(0, 0);
        Click(100, 30);
        ASSERT_EQ(v.frm.Command8.Caption, "Ortho/On") << way.what;
        way.leave(v);
        EXPECT_EQ(v.frm.Command8.Caption, "Ortho/Off") << way.what;
        EXPECT_EQ(v.OrthoAngle, 0.5) << way.what;
        EXPECT_EQ(v.EntityCount, 2) << way.what;
    }
    // Nothing to put back when the Ellipse did not force the ortho state.
    v.OrthoAngle = 1.25;
    // Called with no forced state pending, the restore must leave an unrelated angle alone.
    RestoreEllipseOrtho(v);
    EXPECT_EQ(v.OrthoAngle, 1.25);
}

TEST_F(EllipseTest, NextEllipseGivesUpAnAxisLeftForcedByAnUnfinishedOne) {
    Choose("Ellipse");
    Click(0, 0);
    Click(100, 30);
    Choose("Ellipse");  // left and chosen again without a cancel
    Click(50, 50);
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/Off");
    EXPECT_EQ(v.OrthoAngle, 0.5);
}

TEST_F(EllipseTest, FirstAxisOfLengthZeroIsRefused) {
    Choose("Ellipse");
    Click(10, 10);
    // Putting the second axis end on the first gives an axis of length 0, which sends the tool
    // back to step 1.
    v.CurStep = 2;  // as a typed length of 0 brings it: the second end on the first
    v.CurX = 10;
    v.CurY = 10;
    EllipseToolClick(v);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/Off");
    EXPECT_EQ(Entities(), 0);
}

TEST_F(EllipseTest, PreviewShowsTheAxesNotTheEllipse) {
    Choose("Ellipse");
    Click(0, 0);
    Click(200, 0);
    p.surface.Reset();
    Move(100, -40);
    EXPECT_EQ(p.surface.lineCount, 3);
    EXPECT_EQ(p.surface.circleCount + p.surface.arcCount, 0);
    auto lines = p.surface.Of(SurfaceCall::Line);
    // The mirror of the cursor through the centre.
    ASSERT_EQ(lines.size(), 3u);
    // The third line runs to the cursor's mirror: (100, -40) through the centre (100, 0) lands at
    // (100, 40).
    EXPECT_NEAR(lines[2].c, 100, 1e-4);
    EXPECT_NEAR(lines[2].d, 40, 1e-4);
}

using PointTest = ToolsTest;

TEST_F(PointTest, EachClickIsAPointInItsOwnUndoGroup) {
    v.CurLineStyle = 1;
    Choose("Point");
    Click(5, 6);
    // A click on an existing point still adds a new entity in a new group.
    Click(5, 6);
    ASSERT_EQ(Entities(), 2);
    for (int s : {1, 2}) {
        EXPECT_EQ(v.ent.EntType[s], kPoint);
        EXPECT_POINT_NEAR(P1(s), 5, 6, 0);
        EXPECT_EQ(v.ent.EntStyle[s], 1);
    }
    EXPECT_EQ(JournalGroups(), (std::vector<int>{0, 1}));
    EXPECT_EQ(v.CurStep, 0);
    // Drawn dotted in the current colour whatever the style.
    auto pts = p.surface.Of(SurfaceCall::Point);
    ASSERT_FALSE(pts.empty());
    EXPECT_EQ(pts.back().dash, DashStyle::Dot);
    EXPECT_EQ(pts.back().ink, v.CurColor);
}

TEST_F(PointTest, ClickAfterATypedLengthPlacesThePointWhereItWasGiven) {
    Choose("Point");
    Click(5, 6);
    // Because no point was stored for this raised step, the click gives the point's place.
    v.CurStep = 1;  // the step raised without a point given
    Click(40, 50);
    ASSERT_EQ(Entities(), 2);
    EXPECT_POINT_NEAR(P1(2), 40, 50, 0);
    EXPECT_EQ(v.CurStep, 0);
}

}  // namespace
}  // namespace vantrel::test
