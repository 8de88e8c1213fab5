// The Edits popup in the real main window, offscreen: draw, select by window, Move by two
// clicks, check the stored geometry, and Undo it in one step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "qt/mainwindow.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

struct EditsWindow {
    QTemporaryDir folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    EditsWindow() {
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

    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, Pic()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(Pic(), &e);
    }
    void LeftAt(QPointF at) {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void RightAt(QPointF at) {
        Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }
    void Button(const char* name) {
        auto* b = qobject_cast<QPushButton*>(w->Control(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    void Escape() {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        QApplication::sendEvent(Pic(), &esc);
    }
    float X(double px) const { return static_cast<float>(surface.WorldX(px)); }
    float Y(double py) const { return static_cast<float>(surface.WorldY(py)); }
};

TEST(EditsEndToEnd, SelectByWindowMoveByTwoClicksAndUndoInOneStep) {
    EditsWindow win;
    Vary& v = *win.v;

    // A horizontal line and a circle away from it.
    win.Button("funkli");
    win.LeftAt({100, 100});
    win.LeftAt({300, 100});
    win.Escape();
    win.Button("funkc2");
    win.LeftAt({600, 400});
    win.LeftAt({620, 400});
    ASSERT_EQ(v.EntityCount, 3);
    ASSERT_EQ(v.ent.EntType[1], kLine);
    ASSERT_EQ(v.ent.EntType[2], kCircle);
    const float x1 = v.ent.EntX1[1], y1 = v.ent.EntY1[1], x2 = v.ent.EntX2[1];

    // Window Select around the line only.
    win.Button("funkws");
    win.LeftAt({50, 50});
    win.LeftAt({350, 150});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    ASSERT_EQ(v.ent.EntState[2], EntStateCode::On);

    // A right click pops up the Edits menu with every item.
    win.RightAt({400, 300});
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
    win.LeftAt({200, 100});
    EXPECT_NE(win.w->windowTitle().toStdString().find("(Enter new reference point:)"),
              std::string::npos);
    win.Send(QEvent::MouseMove, {200, 250}, Qt::NoButton, Qt::NoButton);
    win.LeftAt({200, 300});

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
    EditsWindow win;
    Vary& v = *win.v;
    win.Button("funkc2");
    win.LeftAt({100, 100});
    win.LeftAt({120, 100});
    win.Button("funkws");
    win.LeftAt({50, 50});
    win.LeftAt({150, 150});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    win.RightAt({400, 300});
    win.w->ClickMenu("editscopy");
    win.LeftAt({100, 100});
    win.LeftAt({300, 100});
    win.LeftAt({700, 500});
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
