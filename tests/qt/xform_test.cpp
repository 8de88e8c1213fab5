// Radial Copy and Scale in the real main window, offscreen: draw a line, select it by window,
// pick the edit from the Edits popup, click the centre or base point, type the values into
// the entry box, check the stored copies and take the whole edit back with one Undo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "core/numeric.h"
#include "qt/mainwindow.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

struct XformWindow {
    QTemporaryDir folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    XformWindow() {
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
    QLineEdit* Entry() const { return qobject_cast<QLineEdit*>(w->Control("entry")); }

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
    // Characters typed into the entry box, then Enter.
    void TypeIntoEntry(const QString& text) {
        QLineEdit* entry = Entry();
        ASSERT_NE(entry, nullptr);
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(entry, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(entry, &release);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(entry, &enter);
    }
    std::string Title() const { return w->windowTitle().toStdString(); }
    float X(double px) const { return static_cast<float>(surface.WorldX(px)); }
    float Y(double py) const { return static_cast<float>(surface.WorldY(py)); }

    // A horizontal line from (200, 300) to (400, 300) in pixels, selected by a window.
    void SelectedLine() {
        Button("funkli");
        LeftAt({200, 300});
        LeftAt({400, 300});
        Escape();
        ASSERT_EQ(v->EntityCount, 2);
        Button("funkws");
        LeftAt({150, 250});
        LeftAt({450, 350});
        ASSERT_EQ(v->ent.EntState[1], EntStateCode::Sel);
        RightAt({600, 500});
    }
};

TEST(XformEndToEnd, RadialCopyOfALineWithATypedCountAndOneUndo) {
    XformWindow win;
    Vary& v = *win.v;
    win.SelectedLine();
    win.w->ClickMenu("editsradialcopy");
    EXPECT_NE(win.Title().find("Radial Copy (Enter center of rotation:)"), std::string::npos);

    // The centre at the line's start; a full turn in 4.
    win.LeftAt({200, 300});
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

    win.LeftAt({200, 300});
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
