// Picking, the snaps, window selection and the filter window driven as the user does: through
// the buttons and the clicks of the drawing area.
#include <gtest/gtest.h>

#include "app/engine.h"
#include "app/events.h"
#include "pick/drawing.h"
#include "pick/filter.h"

namespace vantrel::test {
namespace {

struct UserDrawing : Drawing {
    void Click(float x, float y) { PicMouseDown(*v, MouseButton::Left, 0, x, y); }
    void Button(const char* control) { ASSERT_TRUE(ButtonClick(*v, control)); }
};

TEST(PickByTheUser, ObjectSelectTogglesTheObjectClicked) {
    UserDrawing d;
    int line = d.Line(100, 100, 300, 100);
    int other = d.Circle(600, 600, 20);
    d.Button("funkos");
    EXPECT_EQ(d.v->CurFunction, "Object Select");
    d.Click(200, 105);
    EXPECT_EQ(d.State(line), EntStateCode::Sel);
    EXPECT_EQ(d.State(other), EntStateCode::On);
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
    d.Click(397, 304);
    ASSERT_EQ(d.v->EntityCount, slot + 1);
    EXPECT_EQ(d.v->ent.EntType[slot], kLine);
    EXPECT_EQ(d.v->ent.EntX2[slot], 400);
    EXPECT_EQ(d.v->ent.EntY2[slot], 300);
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

}  // namespace
}  // namespace vantrel::test
