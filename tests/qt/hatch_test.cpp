// Hatching in the real main window, offscreen: two lines drawn and selected become a
// pattern through Hatch > Create, and Place Hatch fills a square clicked in the drawing area.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

TEST(HatchEndToEnd, CreateFromTwoLinesAndPlaceInASquare) {
    test::WindowDriver win;
    Vary& v = *win.v;
    win.Button("Command8");  // Ortho off: the clicks land where they are made
    ASSERT_EQ(v.frm.Command8.Caption, "Ortho/Off");

    // A cross in a 200-pixel cell: one line across its middle, one down its middle.
    win.DrawLine({100, 200}, {300, 200}, test::KeyUp::Sent);
    win.ClickAt({200, 100});
    win.ClickAt({200, 300});
    win.Escape(test::KeyUp::Sent);
    ASSERT_EQ(v.EntityCount, 3);

    win.Button("funkos");
    win.ClickAt({200, 290});
    win.ClickAt({150, 200});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    ASSERT_EQ(v.ent.EntState[2], EntStateCode::Sel);

    win.w->ClickMenu("ht5");
    EXPECT_EQ(v.CurFunction, "Create Hatch");
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    win.TypeWordFromPic("Cross");
    EXPECT_EQ(entry->text(), "Cross");
    win.Key(entry, Qt::Key_Return, "\r");
    EXPECT_EQ(v.CurHatch, "Cross");
    win.ClickAt({100, 100});
    win.ClickAt({300, 300});
    ASSERT_EQ(v.HatchLibCount, 2);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_NE(win.Title().find("Object Select"), std::string::npos);

    // The Selection List offers the pattern; a click on it starts Place Hatch.
    win.ClickListItem("Cross");
    EXPECT_EQ(v.CurFunction, "Place Hatch");
    EXPECT_EQ(entry->text(), "Press F1 to finish.");
    const int first = v.EntityCount;
    for (QPointF p : {QPointF(400, 300), QPointF(600, 300), QPointF(600, 500), QPointF(400, 500)}) win.ClickAt(p);
    win.Key(win.Pic(), Qt::Key_F1);
    ASSERT_GT(v.EntityCount, first);

    // Every piece lies in the square; the two whole ones cross it from side to side.
    const float left = win.X(400), right = win.X(600), top = win.Y(300), bottom = win.Y(500);
    const float midX = win.X(500), midY = win.Y(400);
    bool across = false, down = false;
    for (int s = first; s < v.EntityCount; ++s) {
        const auto& e = v.ent;
        EXPECT_EQ(e.EntType[s], kLine);
        EXPECT_EQ(e.EntTag[s], s == first ? "Beginhatch" : s + 1 == v.EntityCount ? "Endhatch" : "Hatch");
        for (float x : {e.EntX1[s], e.EntX2[s]}) EXPECT_TRUE(x >= left - 1 && x <= right + 1) << x;
        for (float y : {e.EntY1[s], e.EntY2[s]}) EXPECT_TRUE(y >= top - 1 && y <= bottom + 1) << y;
        across |= std::fabs(e.EntY1[s] - midY) < 1 && std::fabs(e.EntX1[s] - left) < 1 &&
                  std::fabs(e.EntX2[s] - right) < 1;
        down |= std::fabs(e.EntX1[s] - midX) < 1 && std::fabs(e.EntY1[s] - top) < 1 &&
                std::fabs(e.EntY2[s] - bottom) < 1;
    }
    EXPECT_TRUE(across);
    EXPECT_TRUE(down);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_NE(win.Title().find("Place Hatch (Enter the first point on the boundary:)"), std::string::npos);

    // One Undo from the menu takes the whole hatch away.
    win.w->ClickMenu("undoit");
    for (int s = first; s < v.EntityCount; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out);
}

}  // namespace
}  // namespace vantrel
