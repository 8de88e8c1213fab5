// The drawing database as the user reaches it: function buttons, clicks in the drawing area,
// the zoom buttons and the Undo and Redo menu items, through the window's own handlers.
#include <gtest/gtest.h>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

struct Session : ::testing::Test {
    FakeSurface surface{1500, 1000};
    FakeDialogs dialogs;
    Vary v{surface, dialogs};
    void SetUp() override {
        SetView(v, 0, 0, 1500, 1000);
        ResetZoomHistory(v);
    }
    // The mouse moves to the point, then the left button goes down there.
    void Click(float x, float y) {
        PicMouseMove(v, 0, 0, x, y);
        PicMouseDown(v, MouseButton::Left, 0, x, y);
    }
    int Shown() const {
        int n = 0;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::On) ++n;
        return n;
    }
};

TEST_F(Session, DrawZoomUndoRedo) {
    ASSERT_TRUE(ButtonClick(v, "funkli"));
    Click(100, 100);
    Click(300, 100);
    Click(300, 200);  // a chained second segment, its own command
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntType[1], kLine);
    EXPECT_EQ(v.UndoPoint, 2);

    // ZMA fits the two lines: x 100..300, y 100..200 on an area 1.5 times as wide as high.
    ASSERT_TRUE(ButtonClick(v, "Command42"));
    const WorldWindow w = surface.GetWorldWindow();
    EXPECT_NEAR(w.left, 100 - 200 * 0.025, 1e-3);
    EXPECT_NEAR(w.width, 210, 1e-3);
    EXPECT_NEAR(w.height, 140, 1e-3);
    EXPECT_EQ(v.UnclippedDrawing, 1);

    ASSERT_TRUE(MenuClick(v, "undoit"));
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(Shown(), 1);
    ASSERT_TRUE(MenuClick(v, "undoit"));
    EXPECT_EQ(Shown(), 0);
    ASSERT_TRUE(MenuClick(v, "redoit"));
    ASSERT_TRUE(MenuClick(v, "redoit"));
    EXPECT_EQ(Shown(), 2);
    const int records = v.UndoCount;
    ASSERT_TRUE(MenuClick(v, "redoit"));
    EXPECT_EQ(v.UndoCount, records) << "nothing more to redo";
    EXPECT_EQ(Shown(), 2);

    // ZMO widens the view by 40 %, ZML goes back to the one before.
    ASSERT_TRUE(ButtonClick(v, "Command44"));
    EXPECT_NEAR(surface.GetWorldWindow().width, 294, 1e-3);
    EXPECT_EQ(v.ViewRight - v.ViewLeft, surface.GetWorldWindow().width);
    ASSERT_TRUE(ButtonClick(v, "Command22"));
    EXPECT_NEAR(surface.GetWorldWindow().width, 210, 1e-3);
    EXPECT_NEAR(v.ViewLeft, 95, 1e-3);
}

TEST_F(Session, ZoomWindowButtonArmsAndTheSecondCornerZooms) {
    ASSERT_TRUE(ButtonClick(v, "funkli"));
    Click(100, 100);
    Click(300, 100);
    const std::string caption = v.frm.Caption;
    ASSERT_TRUE(ButtonClick(v, "Command43"));
    EXPECT_EQ(v.frm.snaplab.Caption, "Zoom Window is on:");
    Click(0, 0);
    Click(600, 400);
    EXPECT_EQ(v.frm.snaplab.Caption, "");
    EXPECT_NEAR(surface.GetWorldWindow().width, 600, 1e-3);
    EXPECT_EQ(v.frm.Caption, caption) << "the saved caption is back";
    EXPECT_EQ(v.EntityCount, 2) << "the corners drew nothing";
    EXPECT_EQ(v.WindowX1, 600) << "the second corner is kept as the first";
    EXPECT_EQ(v.WindowY1, 400);
}

TEST_F(Session, AStatusBoxLeftByUndoRedoOrAZoomShowsItsValueAgain) {
    // A click empties the box for typing; the handler that takes the focus away to the
    // drawing area must not leave it empty.
    struct Case {
        const char* control;
        bool menu;
    };
    const Case cases[] = {{"undoit", true},     {"redoit", true},     {"Command22", false},
                          {"Command42", false}, {"Command43", false}, {"Command44", false}};
    for (const auto& c : cases) {
        v.OrthoAngle = 0.5235988;  // 30 degrees
        v.Focus = "angle";
        StatusBoxClick(v, "angle");
        ASSERT_EQ(v.frm.angle.Text, "") << c.control;
        ASSERT_TRUE(c.menu ? MenuClick(v, c.control) : ButtonClick(v, c.control)) << c.control;
        EXPECT_EQ(v.Focus, "pic1") << c.control;
        EXPECT_EQ(v.frm.angle.Text, "030.000") << c.control;
        PicKeyDown(v, key::kEscape, 0);  // ends an armed zoom window
    }
}

}  // namespace
}  // namespace vantrel::test
