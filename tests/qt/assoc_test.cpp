// Associates in the real main window, offscreen: a line drawn and selected by window becomes the
// associate "Door" through Associates > Create, and Associates > Place puts it down at a
// scale of 2 and a quarter turn, undone in one step.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cmath>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

TEST(AssocEndToEnd, CreateFromALineThenPlaceItScaledAndTurned) {
    test::WindowDriver win;
    Vary& v = *win.v;
    win.Button("Command8");  // Ortho off: the clicks land where they are made
    ASSERT_EQ(v.frm.Command8.Caption, "Ortho/Off");

    win.DrawLine({100, 200}, {300, 200}, test::KeyUp::Sent);
    ASSERT_EQ(v.EntityCount, 2);
    const float length = v.ent.EntX2[1] - v.ent.EntX1[1];
    ASSERT_GT(length, 0);

    // Window Select around the line.
    win.SelectByWindow({50, 150}, {350, 250});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);

    win.w->ClickMenu("ass7");
    EXPECT_EQ(v.CurFunction, "Create Associate");
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    win.TypeWordFromPic("Door");
    EXPECT_EQ(entry->text(), "Door");
    win.Key(entry, Qt::Key_Return, "\r");
    EXPECT_EQ(v.CurAssociate, "Door");
    win.ClickAt({100, 200});  // the reference point: the line's start
    const int members = v.EntityCount;
    ASSERT_EQ(v.ent.EntType[members - 1], 11);  // the hidden member of the definition
    EXPECT_EQ(v.ent.EntAssociate[members - 1], "Door");

    // Scale 2 in x and y through the input boxes, a quarter turn counter-clockwise.
    win.dialogs.inputAnswers = {std::string("2"), std::string("2")};
    win.w->ClickMenu("ass5");
    EXPECT_EQ(v.AssocScaleX, 2);
    EXPECT_EQ(v.AssocScaleY, 2);
    v.AssociateRotation = 1.5707963;

    win.w->ClickMenu("ass3");
    win.ClickListItem("Door");
    EXPECT_EQ(v.CurFunction, "Place Associate");
    const int first = v.EntityCount;
    win.ClickAt({400, 300});
    ASSERT_EQ(v.EntityCount, first + 1);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntType[first], kLine);
    EXPECT_EQ(e.EntState[first], EntStateCode::On);
    // The start sits on the click; the line is twice as long and now runs straight up the
    // screen (y grows downward).
    EXPECT_NEAR(e.EntX1[first], win.X(400), 0.5);
    EXPECT_NEAR(e.EntY1[first], win.Y(300), 0.5);
    EXPECT_NEAR(e.EntX2[first], win.X(400), 0.5);
    EXPECT_NEAR(e.EntY2[first], win.Y(300) - 2 * length, 0.5);

    // One Undo from the menu takes the placed copy away; the definition stays.
    win.w->ClickMenu("undoit");
    EXPECT_EQ(e.EntState[first], EntStateCode::Out);
    EXPECT_EQ(e.EntType[members - 1], 11);
}

}  // namespace
}  // namespace vantrel
