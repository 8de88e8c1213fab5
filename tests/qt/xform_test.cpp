// Radial Copy and Scale in the real main window, offscreen: draw a line, select it by window,
// pick the edit from the Edits popup, click the centre or base point, type the values into
// the entry box, check the stored copies and take the whole edit back with one Undo.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include "core/numeric.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

struct XformWindow : test::WindowDriver {
    // A horizontal line from (200, 300) to (400, 300) in pixels, selected by a window.
    void SelectedLine() {
        DrawLine({200, 300}, {400, 300});
        ASSERT_EQ(v->EntityCount, 2);
        SelectByWindow({150, 250}, {450, 350});
        ASSERT_EQ(v->ent.EntState[1], EntStateCode::Sel);
        RightClickAt({600, 500});
    }
};

TEST(XformEndToEnd, RadialCopyOfALineWithATypedCountAndOneUndo) {
    XformWindow win;
    Vary& v = *win.v;
    win.SelectedLine();
    win.w->ClickMenu("editsradialcopy");
    EXPECT_NE(win.Title().find("Radial Copy (Enter center of rotation:)"), std::string::npos);

    // The centre at the line's start; a full turn in 4.
    win.ClickAt({200, 300});
    EXPECT_NE(win.Title().find("(Enter total number of degrees:)"), std::string::npos);
    win.TypeIntoEntry("360");
    EXPECT_NE(win.Title().find("(Enter total number of copies:)"), std::string::npos);
    win.TypeIntoEntry("4");

    ASSERT_EQ(v.EntityCount, 5);
    const float cx = v.ent.EntX1[1], cy = v.ent.EntY1[1];
    const float length = v.ent.EntX2[1] - cx;
    for (int k = 1; k <= 3; ++k) {
        const int s = 1 + k;
        const double a = k * 90 * kRadPerDeg;
        EXPECT_EQ(v.ent.EntType[s], kLine);
        EXPECT_EQ(v.ent.EntX1[s], cx) << "the start on the centre stays";
        EXPECT_EQ(v.ent.EntY1[s], cy);
        EXPECT_NEAR(v.ent.EntX2[s], cx + length * std::cos(a), 0.05) << k;
        EXPECT_NEAR(v.ent.EntY2[s], cy - length * std::sin(a), 0.05) << k;
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
    }
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Window Select");
    EXPECT_EQ(win.Entry()->text(), "");

    win.w->ClickMenu("undoit");
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out) << s;
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
}

TEST(XformEndToEnd, ScaleWithTypedFactorsAndOneUndo) {
    XformWindow win;
    Vary& v = *win.v;
    win.SelectedLine();
    win.w->ClickMenu("editsscale");
    EXPECT_NE(win.Title().find("Scale (Enter reference point:)"), std::string::npos);
    const float x1 = v.ent.EntX1[1], y1 = v.ent.EntY1[1], x2 = v.ent.EntX2[1];

    win.ClickAt({200, 300});
    EXPECT_NE(win.Title().find("(Enter X scale:)"), std::string::npos);
    win.TypeIntoEntry("2.5");
    EXPECT_NE(win.Title().find("(Enter Y scale:)"), std::string::npos);
    win.TypeIntoEntry("1");

    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntX1[2], x1) << "the end on the base point stays";
    EXPECT_EQ(v.ent.EntY1[2], y1);
    EXPECT_FLOAT_EQ(v.ent.EntX2[2], x1 + (x2 - x1) * 2.5f);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
    EXPECT_EQ(v.CurFunction, "Window Select");

    win.w->ClickMenu("undoit");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
}

}  // namespace
}  // namespace vantrel
