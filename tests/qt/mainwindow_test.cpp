// The real main window, offscreen: choose LI, click two points in the drawing area, and watch
// the caption and the entity table.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

constexpr const char* kCaptionHead = "Vantrel 10.0    Drawing Name: untitled.vx9      Current Function: ";
constexpr const char* kCaptionTail = "      % Drawing Memory Used: ";

TEST(MainWindowEndToEnd, LineButtonAndTwoClicksDrawALine) {
    test::WindowDriver win;
    EXPECT_TRUE(win.dialogs.Shown("You must first select a TrueType font!"));
    EXPECT_EQ(win.Title(), std::string(kCaptionHead) + "Line (Enter beginning point of line:)" +
                               kCaptionTail + "000.000");

    auto* li = qobject_cast<QPushButton*>(win.w->Control("funkli"));
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->text(), "LI");
    EXPECT_EQ(li->toolTip(), "Draw a line.");
    li->click();
    EXPECT_EQ(win.v->CurFunction, "Line");
    EXPECT_EQ(win.Title(), std::string(kCaptionHead) + "Line (Enter beginning point of line:)" +
                               kCaptionTail + "000.000");

    win.ClickAt(QPointF(100, 80));
    EXPECT_EQ(win.v->CurStep, 1);
    EXPECT_EQ(win.Title(), std::string(kCaptionHead) + "Line (Enter ending point of line:)" +
                               kCaptionTail + "000.000");

    // Ortho is on at start: the end point is turned onto the nearest axis (here the x axis).
    win.ClickAt(QPointF(300, 90));
    ASSERT_EQ(win.v->EntityCount, 2);
    const Vary& v = *win.v;
    EXPECT_EQ(v.ent.EntType[1], 1);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_FLOAT_EQ(v.ent.EntX1[1], static_cast<float>(win.surface.WorldX(100)));
    EXPECT_FLOAT_EQ(v.ent.EntY1[1], static_cast<float>(win.surface.WorldY(80)));
    EXPECT_FLOAT_EQ(v.ent.EntY2[1], v.ent.EntY1[1]);
    EXPECT_GT(v.ent.EntX2[1], v.ent.EntX1[1]);
    EXPECT_EQ(v.ent.EntColor[1], 0xFFFF00);
    // The line chains: the caption still asks for an end point, now of the next segment.
    EXPECT_EQ(win.Title().rfind(std::string(kCaptionHead) + "Line (Enter ending point of line:)" +
                                    kCaptionTail, 0),
              0u);
    // Escape in the drawing area ends the chain; the caption counts the new line.
    win.Escape();
    EXPECT_EQ(win.v->CurStep, 0);
    EXPECT_EQ(win.Title(), std::string(kCaptionHead) + "Line (Enter beginning point of line:)" +
                               kCaptionTail + "000.003");
}

TEST(MainWindowEndToEnd, EveryControlAndMenuIsThere) {
    test::WindowDriver win;
    for (const char* name :
         {"pic1", "entry", "angle", "textrot", "assrot", "hatrot", "snapper", "setts", "Combo3",
          "List1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label13",
          "Label17", "snaplab", "funkli", "funksl", "Command1", "Command7", "Command8", "Command9",
          "Command22", "Command42", "Command43", "Command44", "Line1", "Line2"}) {
        QWidget* c = win.w->Control(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isVisible()) << name;
    }
    EXPECT_EQ(qobject_cast<QPushButton*>(win.w->Control("Command8"))->text(), "Ortho/On");
    EXPECT_EQ(qobject_cast<QLabel*>(win.w->Control("Label13"))->text(), "Snap %");
    for (const char* name : {"fil14", "undoit", "redoit", "help1", "lw6", "ls4", "num4b", "dtol3",
                             "editscopy", "editsintersectiontrim", "speca12", "papwiz"}) {
        EXPECT_NE(win.w->MenuAction(name), nullptr) << name;
    }
    EXPECT_EQ(win.w->MenuAction("fil9a")->text(), "Save Bitmap");

    // A setting menu acts on the program and the pen box follows.
    win.w->ClickMenu("lw6");
    EXPECT_EQ(win.v->CurColor, 0xFF);
    EXPECT_EQ(win.v->frm.setts.Text, "Red: Solid");
}

TEST(MainWindowEndToEnd, TypingIntoTheSnapBoxAndTheEntryBox) {
    test::WindowDriver win;
    auto* snapper = qobject_cast<QLineEdit*>(win.w->Control("snapper"));
    ASSERT_NE(snapper, nullptr);
    win.SendMouse(snapper, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(snapper->text(), "") << "a click empties the box";
    win.TypeInto(snapper, "5x0");
    EXPECT_FLOAT_EQ(win.v->SnapFraction, 0.5f);
    EXPECT_EQ(snapper->text(), "050.000");
    EXPECT_EQ(win.v->Focus, "pic1");

    // A digit typed in the drawing area at step 1 moves into the entry box, which takes the
    // rest; Enter places the end of the line 12 inches away.
    win.Button("funkli");
    win.ClickAt(QPointF(100, 100));
    win.KeyDown(win.Pic(), Qt::Key_1, "1");
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    EXPECT_EQ(entry->text(), "1");
    EXPECT_EQ(win.v->Focus, "entry");
    win.TypeInto(entry, "2");
    EXPECT_EQ(win.v->EntityCount, 2);
}

TEST(MainWindowEndToEnd, TypedFeetAndInchesGiveTheExactLength) {
    struct Case {
        const char* keys;
        float length;  // drawing units, twelve to the inch
        float dx, dy;  // the cursor's direction from the first point, as the mouse left it
    };
    const Case cases[] = {
        {"3'6.1/2", 510, 1, 0},   // 3'-6 1/2"
        {"3'6.1/2", 510, 0, -1},  // the same length upwards
        {"2'", 288, -1, 0},       // feet alone, to the left
        {"7.3/4", 93, 0, 1},      // inches and a fraction, downwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        test::WindowDriver win;
        win.Activate();
        // Ten drawing units to the pixel, so that every clicked point is a whole number.
        win.TenUnitsToThePixel();
        QWidget* pic = win.Pic();

        win.Button("funkli");
        ASSERT_EQ(QApplication::focusWidget(), pic) << "LI gives the drawing area the focus";
        win.ClickAt(QPointF(200, 200));
        ASSERT_EQ(win.v->CurStep, 1);
        // The cursor moves off towards where the line is to go; the typed length runs that way.
        const QPointF towards(200 + 60 * c.dx, 200 + 60 * c.dy);
        win.MoveTo(towards);

        win.TypeKeys(c.keys, test::KeyUp::Sent);

        ASSERT_EQ(win.v->EntityCount, 2) << "Enter commits one line";
        const Vary& v = *win.v;
        EXPECT_EQ(v.ent.EntType[1], 1);
        EXPECT_EQ(v.ent.EntX1[1], 2000.0f);
        EXPECT_EQ(v.ent.EntY1[1], 2000.0f);
        EXPECT_EQ(v.ent.EntX2[1], 2000.0f + c.length * c.dx);
        EXPECT_EQ(v.ent.EntY2[1], 2000.0f + c.length * c.dy);
        // The line chains from its end, and the caption asks for the next end point.
        EXPECT_EQ(v.CurStep, 1);
        EXPECT_EQ(v.LastX, v.ent.EntX2[1]);
        EXPECT_NE(win.Title().find("Line (Enter ending point of line:)"), std::string::npos);
    }
}

// A refused length stays in the entry box selected: the next value typed replaces it, and an
// arrow key puts the caret in it to mend it.
TEST(MainWindowEndToEnd, ARefusedLengthIsSelectedForTheNextValue) {
    struct Case {
        const char* refused;
        const char* kept;
        bool mend;          // Left arrow and Home, then the keys go in front of the kept text
        const char* next;
        float length;       // drawing units
    } cases[] = {
        {"4 1/2", "41/2", false, "40.5", 486},
        {"3/8", "3/8", true, "2.", 28.5f},  // 2.3/8 inches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        test::WindowDriver win;
        win.Activate();
        win.TenUnitsToThePixel();
        win.dialogs.messages.clear();
        win.Button("funkli");
        win.ClickAt(QPointF(200, 200));
        win.MoveTo(QPointF(260, 200));
        // The box as the message box comes up over the window.
        std::string boxAtMessage;
        win.dialogs.onMessage = [&](const std::string&) { boxAtMessage = win.EntryText(); };
        win.TypeKeys(c.refused, test::KeyUp::Sent);
        EXPECT_EQ(win.dialogs.messages,
                  std::vector<std::string>{"Slash without a decimal point!"});
        EXPECT_EQ(boxAtMessage, c.kept);
        QLineEdit* entry = win.Entry();
        EXPECT_EQ(QApplication::focusWidget(), entry);
        EXPECT_EQ(entry->text().toStdString(), c.kept);
        EXPECT_EQ(entry->selectedText().toStdString(), c.kept) << "the whole value selected";

        if (c.mend) {
            test::WindowDriver::KeyAtFocus(Qt::Key_Left, {});
            EXPECT_FALSE(entry->hasSelectedText());
            EXPECT_EQ(entry->text().toStdString(), c.kept);
            test::WindowDriver::KeyAtFocus(Qt::Key_Home, {});
            EXPECT_EQ(entry->cursorPosition(), 0);
        }
        win.TypeKeys(c.next, test::KeyUp::Sent);
        EXPECT_EQ(win.dialogs.messages.size(), 1u) << "the value is taken";
        ASSERT_EQ(win.v->EntityCount, 2);
        const Vary& v = *win.v;
        EXPECT_FLOAT_EQ(v.ent.EntX2[1] - v.ent.EntX1[1], c.length);
        EXPECT_EQ(win.EntryText(), "");
    }
}

TEST(MainWindowEndToEnd, ExitClosesTheWindowOnlyWhenNothingIsLost) {
    test::WindowDriver win;
    win.Button("funkli");
    win.ClickAt(QPointF(100, 100));
    win.ClickAt(QPointF(100, 300));
    ASSERT_EQ(win.v->EntityCount, 2);
    win.dialogs.messageAnswers.push_back(MsgResult::Yes);
    win.dialogs.saveAnswers.push_back(std::nullopt);  // Cancel in the save dialog
    win.w->ClickMenu("fil14");
    EXPECT_TRUE(win.w->isVisible());
    EXPECT_TRUE(win.dialogs.Shown("Save Changes to untitled.vx9"));

    win.dialogs.messageAnswers.push_back(MsgResult::No);
    win.w->ClickMenu("fil14");
    EXPECT_FALSE(win.w->isVisible());
    EXPECT_TRUE(QFile::exists(win.folder.filePath("vxset.db")));
}

TEST(MainWindowEndToEnd, MenuItemsShowACheckMarkOnlyWhereTheyCarryOne) {
    test::WindowDriver win;
    struct Case {
        const char* item;
        bool checked;
    };
    // At start "Feet and Inches" and "3 Place Degrees" carry the marks of their groups; colour,
    // style and command items carry none and show no empty box either.
    const Case atStart[] = {{"num1", true}, {"num4b", false}, {"ang1", true}, {"ang2", false},
                            {"lw6", false}, {"ls4", false},   {"fil14", false}};
    for (const Case& c : atStart) {
        QAction* a = win.w->MenuAction(c.item);
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->isChecked(), c.checked) << c.item;
        EXPECT_EQ(a->isCheckable(), c.checked) << c.item;
    }
    // Choosing Millimeters moves the single mark; triggering the checked item again keeps it.
    win.w->MenuAction("num4b")->trigger();
    EXPECT_TRUE(win.w->MenuAction("num4b")->isChecked());
    EXPECT_FALSE(win.w->MenuAction("num1")->isChecked());
    EXPECT_FALSE(win.w->MenuAction("num1")->isCheckable());
    win.w->MenuAction("num4b")->trigger();
    EXPECT_TRUE(win.w->MenuAction("num4b")->isChecked());
    EXPECT_EQ(win.v->UnitCode, "mm");
    // A colour item stays without a mark after it is chosen.
    win.w->MenuAction("lw6")->trigger();
    EXPECT_FALSE(win.w->MenuAction("lw6")->isChecked());
    EXPECT_EQ(win.v->CurColor, 0xFF);
}

TEST(MainWindowEndToEnd, ColoursFollowTheProgramAfterEachEvent) {
    test::WindowDriver win;
    auto* c2 = qobject_cast<QPushButton*>(win.w->Control("funkc2"));
    ASSERT_NE(c2, nullptr);
    const QString grey = c2->styleSheet();
    // Diameter entry turns C2 red, radius entry light grey; a mouse move in between changes
    // nothing.
    win.w->ClickMenu("retrad1");
    EXPECT_TRUE(c2->styleSheet().contains("#ff0000")) << c2->styleSheet().toStdString();
    win.MoveTo(QPointF(30, 30));
    EXPECT_TRUE(c2->styleSheet().contains("#ff0000"));
    win.w->ClickMenu("retrad1");
    EXPECT_TRUE(c2->styleSheet().contains("#e0e0e0")) << c2->styleSheet().toStdString();
    EXPECT_NE(c2->styleSheet(), grey);
    // A new window colour reaches the window's background.
    win.v->frm.BackColor = 0x00FF00;  // as the interface colours leave it
    win.w->ClickMenu("lw3");
    EXPECT_EQ(win.w->Control("pic1")->parentWidget()->palette().color(QPalette::Window),
              QColor(0, 255, 0));
}

TEST(MainWindowEndToEnd, RightClickShowsTheEditsPopup) {
    test::WindowDriver win;
    win.PicMouse(QEvent::MouseButtonPress, QPointF(50, 50), Qt::RightButton, Qt::RightButton);
    QAction* copy = win.w->MenuAction("editscopy");
    ASSERT_NE(copy, nullptr);
    QMenu* popup = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(top); m && m->actions().contains(copy)) popup = m;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
}

}  // namespace
}  // namespace vantrel
