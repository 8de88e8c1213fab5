// The Edits popup in the real main window, offscreen: draw, select by window, Move by two
// clicks, check the stored geometry, and Undo it in one step.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

TEST(EditsEndToEnd, SelectByWindowMoveByTwoClicksAndUndoInOneStep) {
    test::WindowDriver win;
    Vary& v = *win.v;

    // A horizontal line and a circle away from it.
    win.DrawLine({100, 100}, {300, 100});
    win.Button("funkc2");
    win.ClickAt({600, 400});
    win.ClickAt({620, 400});
    ASSERT_EQ(v.EntityCount, 3);
    ASSERT_EQ(v.ent.EntType[1], kLine);
    ASSERT_EQ(v.ent.EntType[2], kCircle);
    const float x1 = v.ent.EntX1[1], y1 = v.ent.EntY1[1], x2 = v.ent.EntX2[1];

    // Window Select around the line only.
    win.SelectByWindow({50, 50}, {350, 150});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    ASSERT_EQ(v.ent.EntState[2], EntStateCode::On);

    // A right click pops up the Edits menu with every item.
    win.RightClickAt({400, 300});
    QAction* moveItem = win.w->MenuAction("editsmove");
    ASSERT_NE(moveItem, nullptr);
    auto* popup = qobject_cast<QMenu*>(moveItem->parent());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QStringList captions;
    for (QAction* a : popup->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Break", "Trim", "Stretch", "Copy", "Radial Copy",
                                     "3pt. Radial Copy", "Rotate", "3pt. Rotate", "Move",
                                     "Mirror Copy", "Concentric Copy", "Scale", "Change",
                                     "Fillet", "Delete", "Deselect", "Intersection Trim"}));
    moveItem->trigger();
    popup->hide();
    EXPECT_EQ(v.CurFunction, "Move");
    EXPECT_NE(win.w->windowTitle().toStdString().find("Move (Enter reference point:)"),
              std::string::npos);

    // Reference point, a mouse move that drags the preview, and the new point straight below.
    win.ClickAt({200, 100});
    EXPECT_NE(win.w->windowTitle().toStdString().find("(Enter new reference point:)"),
              std::string::npos);
    win.MoveTo({200, 250});
    win.ClickAt({200, 300});

    ASSERT_EQ(v.EntityCount, 4);
    const float dy = win.Y(300) - win.Y(100);
    EXPECT_FLOAT_EQ(v.ent.EntX1[3], x1);
    EXPECT_FLOAT_EQ(v.ent.EntY1[3], y1 + dy);
    EXPECT_FLOAT_EQ(v.ent.EntX2[3], x2);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Window Select");
    EXPECT_EQ(v.EditActive, 0);

    // One Undo brings the original back and takes the moved line away.
    win.w->ClickMenu("undoit");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
}

TEST(EditsEndToEnd, CopyTwiceThenEscape) {
    test::WindowDriver win;
    Vary& v = *win.v;
    win.Button("funkc2");
    win.ClickAt({100, 100});
    win.ClickAt({120, 100});
    win.SelectByWindow({50, 50}, {150, 150});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    win.RightClickAt({400, 300});
    win.w->ClickMenu("editscopy");
    win.ClickAt({100, 100});
    win.ClickAt({300, 100});
    win.ClickAt({700, 500});
    ASSERT_EQ(v.EntityCount, 4);
    const float dx = win.X(300) - win.X(100);
    EXPECT_FLOAT_EQ(v.ent.EntX1[2], v.ent.EntX1[1] + dx);
    EXPECT_FLOAT_EQ(v.ent.EntX1[3], v.ent.EntX1[1] + 2 * dx);
    win.Escape();
    EXPECT_EQ(v.CurFunction, "Window Select");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
}

}  // namespace
}  // namespace vantrel
