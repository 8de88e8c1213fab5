// Associates in the real main window, offscreen: a line drawn and selected by window becomes the
// associate "Door" through Associates > Create, and Associates > Place puts it down at a
// scale of 2 and a quarter turn, undone in one step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "qt/mainwindow.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

struct AssocWindow {
    QTemporaryDir folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    AssocWindow() {
        surface.SetWorldWindow(WorldWindow{0, 0, 12000, 9000});
        v = std::make_unique<Vary>(surface, dialogs);
        v->ProgramFolder = folder.path().toStdString();
        w = std::make_unique<qt::MainWindow>(*v, surface);
        w->Start("");
        w->resize(1600, 1000);
        w->show();
        QApplication::processEvents();
    }
    QWidget* Pic() const { return w->Control("pic1"); }
    void Send(QWidget* to, QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, p, to->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    void PressAt(QPointF p) {
        Send(Pic(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Send(Pic(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Send(Pic(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    void Button(const char* name) { qobject_cast<QPushButton*>(w->Control(name))->click(); }
    void Key(QWidget* to, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }
    void ClickListItem(const QString& text) {
        auto* list = qobject_cast<QListWidget*>(w->Control("List1"));
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        const QPointF at = list->visualItemRect(found.back()).center();
        Send(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(list->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    float X(double px) const { return static_cast<float>(surface.WorldX(px)); }
    float Y(double py) const { return static_cast<float>(surface.WorldY(py)); }
};

TEST(AssocEndToEnd, CreateFromALineThenPlaceItScaledAndTurned) {
    AssocWindow win;
    Vary& v = *win.v;
    win.Button("Command8");  // Ortho off: the clicks land where they are made
    ASSERT_EQ(v.frm.Command8.Caption, "Ortho/Off");
    QWidget* pic = win.Pic();

    win.Button("funkli");
    win.PressAt({100, 200});
    win.PressAt({300, 200});
    win.Key(pic, Qt::Key_Escape, "\x1b");
    ASSERT_EQ(v.EntityCount, 2);
    const float length = v.ent.EntX2[1] - v.ent.EntX1[1];
    ASSERT_GT(length, 0);

    // Window Select around the line.
    win.Button("funkws");
    win.PressAt({50, 150});
    win.PressAt({350, 250});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);

    win.w->ClickMenu("ass7");
    EXPECT_EQ(v.CurFunction, "Create Associate");
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    win.Key(pic, Qt::Key_D, "D");  // the first key moves into the entry box
    for (const char* c : {"o", "o", "r"}) win.Key(entry, 0, c);
    EXPECT_EQ(entry->text(), "Door");
    win.Key(entry, Qt::Key_Return, "\r");
    EXPECT_EQ(v.CurAssociate, "Door");
    win.PressAt({100, 200});  // the reference point: the line's start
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
    win.PressAt({400, 300});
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
