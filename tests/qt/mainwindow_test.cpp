// The real main window, offscreen: choose LI, click two points in the drawing area, and watch
// the caption and the entity table.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "qt/mainwindow.h"
#include "qt/qtsurface.h"
#include "qt/widgets.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

// One QApplication for the whole test program, made before the first test and destroyed after
// the last one, while Qt is still whole.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[9] = "qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

constexpr const char* kCaptionHead = "Vantrel 10.0    Drawing Name: untitled.vx9      Current Function: ";
constexpr const char* kCaptionTail = "      % Drawing Memory Used: ";

struct Window {
    QTemporaryDir folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    Window() {
        surface.SetWorldWindow(WorldWindow{0, 0, 12000, 9000});
        v = std::make_unique<Vary>(surface, dialogs);
        v->ProgramFolder = folder.path().toStdString();
        w = std::make_unique<qt::MainWindow>(*v, surface);
        w->Start("");
        w->resize(1600, 1000);
        w->show();
        QApplication::processEvents();
    }

    void PressAt(QPointF pixel) {
        QWidget* pic = w->Control("pic1");
        QMouseEvent move(QEvent::MouseMove, pixel, pic->mapToGlobal(pixel), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &move);
        QMouseEvent press(QEvent::MouseButtonPress, pixel, pic->mapToGlobal(pixel), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pixel, pic->mapToGlobal(pixel),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &release);
    }

    std::string Title() const { return w->windowTitle().toStdString(); }
};

TEST(MainWindowEndToEnd, LineButtonAndTwoClicksDrawALine) {
    Window win;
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

    win.PressAt(QPointF(100, 80));
    EXPECT_EQ(win.v->CurStep, 1);
    EXPECT_EQ(win.Title(), std::string(kCaptionHead) + "Line (Enter ending point of line:)" +
                               kCaptionTail + "000.000");

    // Ortho is on at start: the end point is turned onto the nearest axis (here the x axis).
    win.PressAt(QPointF(300, 90));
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
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(win.w->Control("pic1"), &esc);
    EXPECT_EQ(win.v->CurStep, 0);
    EXPECT_EQ(win.Title(), std::string(kCaptionHead) + "Line (Enter beginning point of line:)" +
                               kCaptionTail + "000.003");
}

TEST(MainWindowEndToEnd, EveryControlAndMenuIsThere) {
    Window win;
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

void TypeInto(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w, &enter);
}

TEST(MainWindowEndToEnd, TypingIntoTheSnapBoxAndTheEntryBox) {
    Window win;
    auto* snapper = qobject_cast<QLineEdit*>(win.w->Control("snapper"));
    ASSERT_NE(snapper, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), snapper->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(snapper, &press);
    EXPECT_EQ(snapper->text(), "") << "a click empties the box";
    TypeInto(snapper, "5x0");
    EXPECT_FLOAT_EQ(win.v->SnapFraction, 0.5f);
    EXPECT_EQ(snapper->text(), "050.000");
    EXPECT_EQ(win.v->Focus, "pic1");

    // A digit typed in the drawing area at step 1 moves into the entry box, which takes the
    // rest; Enter places the end of the line 12 inches away.
    qobject_cast<QPushButton*>(win.w->Control("funkli"))->click();
    win.PressAt(QPointF(100, 100));
    QWidget* pic = win.w->Control("pic1");
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    QApplication::sendEvent(pic, &one);
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    EXPECT_EQ(entry->text(), "1");
    EXPECT_EQ(win.v->Focus, "entry");
    TypeInto(entry, "2");
    EXPECT_EQ(win.v->EntityCount, 2);
}

// Keys typed as a user types them: each one goes to the widget that has the keyboard focus
// at that moment, so the first character lands in the drawing area and the rest follow it
// into the entry box.
void TypeKeys(const std::string& keys) {
    for (char c : keys) {
        int k = 0;
        if (c >= '0' && c <= '9') k = Qt::Key_0 + (c - '0');
        else if (c == '\'') k = Qt::Key_Apostrophe;
        else if (c == '.') k = Qt::Key_Period;
        else if (c == '/') k = Qt::Key_Slash;
        else if (c == '-') k = Qt::Key_Minus;
        else if (c == ' ') k = Qt::Key_Space;
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the focus for '" << c << "'";
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(target, &enter);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(QApplication::focusWidget(), &up);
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
        Window win;
        win.w->activateWindow();
        QApplication::setActiveWindow(win.w.get());
        // Ten drawing units to the pixel, so that every clicked point is a whole number.
        QWidget* pic = win.w->Control("pic1");
        win.surface.SetWorldWindow(
            WorldWindow{0, 0, static_cast<float>(pic->width() * 10), static_cast<float>(pic->height() * 10)});

        qobject_cast<QPushButton*>(win.w->Control("funkli"))->click();
        ASSERT_EQ(QApplication::focusWidget(), pic) << "LI gives the drawing area the focus";
        win.PressAt(QPointF(200, 200));
        ASSERT_EQ(win.v->CurStep, 1);
        // The cursor moves off towards where the line is to go; the typed length runs that way.
        const QPointF towards(200 + 60 * c.dx, 200 + 60 * c.dy);
        QMouseEvent move(QEvent::MouseMove, towards, pic->mapToGlobal(towards), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &move);

        TypeKeys(c.keys);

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

TEST(MainWindowEndToEnd, ExitClosesTheWindowOnlyWhenNothingIsLost) {
    Window win;
    qobject_cast<QPushButton*>(win.w->Control("funkli"))->click();
    win.PressAt(QPointF(100, 100));
    win.PressAt(QPointF(100, 300));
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
    Window win;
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
    Window win;
    auto* c2 = qobject_cast<QPushButton*>(win.w->Control("funkc2"));
    ASSERT_NE(c2, nullptr);
    const QString grey = c2->styleSheet();
    // Diameter entry turns C2 red, radius entry light grey; a mouse move in between changes
    // nothing.
    win.w->ClickMenu("retrad1");
    EXPECT_TRUE(c2->styleSheet().contains("#ff0000")) << c2->styleSheet().toStdString();
    QWidget* pic = win.w->Control("pic1");
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), pic->mapToGlobal(QPointF(30, 30)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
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
    Window win;
    QWidget* pic = win.w->Control("pic1");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), pic->mapToGlobal(QPointF(50, 50)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &press);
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
