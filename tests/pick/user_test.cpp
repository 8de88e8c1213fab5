// Picking, the snaps, window selection and the filter window driven as the user does: through
// the buttons and the clicks of the drawing area.
#include <gtest/gtest.h>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"
#include "pick/filter.h"

namespace vantrel::test {
namespace {

// Wraps the drawing fixture so that tests act through the same entry points that the drawing area
// and the buttons use. Click always sends the left button with no shift state, and Move sends no
// button at all.
struct UserDrawing : Drawing {
    void Click(float x, float y) { PicMouseDown(*v, MouseButton::Left, 0, x, y); }
    void Move(float x, float y) { PicMouseMove(*v, 0, 0, x, y); }
    // ASSERT_TRUE inside a void helper returns only from this helper when it fails, so the calling
    // test goes on after a control that ButtonClick did not find.
    void Button(const char* control) { ASSERT_TRUE(ButtonClick(*v, control)); }
};

TEST(PickByTheUser, ObjectSelectTogglesTheObjectClicked) {
    UserDrawing d;
    int line = d.Line(100, 100, 300, 100);
    int other = d.Circle(600, 600, 20);
    d.Button("funkos");
    EXPECT_EQ(d.v->CurFunction, "Object Select");
    // The click at y 105 is five units off the line at y 100, yet it still picks the line and
    // leaves the far circle alone.
    d.Click(200, 105);
    EXPECT_EQ(d.State(line), EntStateCode::Sel);
    EXPECT_EQ(d.State(other), EntStateCode::On);
    // Object Select stays at step 0 after a pick, so a second click on the same spot toggles the
    // line back to On.
    EXPECT_EQ(d.v->CurStep, 0);
    d.Click(200, 105);
    EXPECT_EQ(d.State(line), EntStateCode::On);
}

TEST(PickByTheUser, ASnapPointArmedByItsButtonEndsTheLineOnThePoint) {
    UserDrawing d;
    d.Point(400, 300);
    d.Button("funkli");
    d.Click(100, 100);
    d.Button("Command7");  // SP
    EXPECT_EQ(d.v->frm.snaplab.Caption, "Snap Point is on:");
    const int slot = d.v->EntityCount;
    // The click at (397, 304) is 3 and 4 units off the point at (400, 300), a distance of 5, and
    // the new line's end lands exactly on the point.
    d.Click(397, 304);
    ASSERT_EQ(d.v->EntityCount, slot + 1);
    EXPECT_EQ(d.v->ent.EntType[slot], kLine);
    EXPECT_EQ(d.v->ent.EntX2[slot], 400);
    EXPECT_EQ(d.v->ent.EntY2[slot], 300);
    // After use, the snap disarms itself: the snap box and its caption are emptied, and
    // PointSnapped records that the last point was snapped.
    EXPECT_EQ(d.v->frm.snapbox.Text, "");
    EXPECT_EQ(d.v->frm.snaplab.Caption, "");
    EXPECT_EQ(d.v->PointSnapped, 1);
}

TEST(PickByTheUser, WindowSelectThenAFilteredWindow) {
    UserDrawing d;
    int line = d.Line(110, 110, 150, 150);
    int circle = d.Circle(200, 200, 20);
    int outside = d.Point(500, 500);
    d.Button("funkws");
    d.Click(300, 300);
    d.Click(100, 100);
    EXPECT_EQ(d.State(line), EntStateCode::Sel);
    EXPECT_EQ(d.State(circle), EntStateCode::Sel);
    EXPECT_EQ(d.State(outside), EntStateCode::On);

    d.Button("funkwf");
    EXPECT_TRUE(d.v->frmfilter.Visible);
    EXPECT_EQ(d.v->frmfilter.Caption, "Filter Settings");
    for (int i : {line, circle}) d.v->ent.EntState[i] = EntStateCode::On;
    FilterMenuClick(*d.v, "ob6");  // circles only
    FilterAcceptClick(*d.v);
    EXPECT_FALSE(d.v->frmfilter.Visible);
    d.Click(100, 100);
    d.Click(300, 300);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(circle), EntStateCode::Sel);
}

TEST(PickByTheUser, AZoomInTheMiddleOfALineKeepsItsFirstPoint) {
    UserDrawing d;
    d.Button("funkli");
    d.Click(100, 100);
    // The zoom is armed between the line's two clicks, so the next two clicks go to the zoom
    // window and not to the line.
    d.Button("Command43");  // ZMW
    EXPECT_EQ(d.v->frm.snaplab.Caption, "Zoom Window is on:");
    d.Move(60, 60);
    d.Click(50, 50);
    d.Move(300, 300);
    // The corners (50, 50) and (250, 250) give a 200 by 200 window. Fitted to the view's shape of
    // 1.25, it comes out 250 wide, as checked below.
    d.Click(250, 250);
    EXPECT_EQ(d.v->frm.snaplab.Caption, "");
    EXPECT_EQ(d.v->CurFunction, "Line");
    EXPECT_EQ(d.v->CurStep, 1);
    EXPECT_NEAR(d.surface.GetWorldWindow().width, 250, 1e-3);
    const int slot = d.v->EntityCount;
    d.Move(200, 100);
    d.Click(200, 100);
    ASSERT_EQ(d.v->EntityCount, slot + 1);
    // The first point (100, 100), taken before the zoom, is still the start of the line, so the
    // click after the zoom finishes the line.
    EXPECT_EQ(d.v->ent.EntX1[slot], 100);
    EXPECT_EQ(d.v->ent.EntY1[slot], 100);
    EXPECT_EQ(d.v->ent.EntX2[slot], 200);
}

TEST(PickByTheUser, APerpendicularSnapCarriedIntoALineIsUsedUpByItsFirstClick) {
    // SN armed during another function stays armed when LI is chosen; on the line's first
    // click it does nothing, and the line starts at the raw click.
    UserDrawing d;
    d.Circle(500, 400, 50);
    d.Button("funkc2");
    d.Click(700, 700);
    d.Button("Command3");  // SN
    EXPECT_EQ(d.v->frm.snapbox.Text, "sn");
    d.Button("funkli");
    EXPECT_EQ(d.v->frm.snapbox.Text, "sn");
    // PointSnapped is cleared first, so the check at the end shows that the first click snapped to
    // nothing.
    d.v->PointSnapped = 0;
    d.Click(455, 401);
    EXPECT_EQ(d.v->frm.snapbox.Text, "");
    EXPECT_EQ(d.v->CurStep, 1);
    EXPECT_EQ(d.v->LastX, 455);
    EXPECT_EQ(d.v->LastY, 401);
    EXPECT_EQ(d.v->PointSnapped, 0);
}

}  // namespace
}  // namespace vantrel::test
