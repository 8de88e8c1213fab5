// Hatching in the real main window, offscreen: two lines drawn and selected become a
// pattern through Hatch > Create, and Place Hatch fills a square clicked in the drawing area.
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

struct HatchWindow {
    QTemporaryDir folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    HatchWindow() {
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
    std::string Title() const { return w->windowTitle().toStdString(); }
    float X(double px) const { return static_cast<float>(surface.WorldX(px)); }
    float Y(double py) const { return static_cast<float>(surface.WorldY(py)); }
};

TEST(HatchEndToEnd, CreateFromTwoLinesAndPlaceInASquare) {
    HatchWindow win;
    Vary& v = *win.v;
    win.Button("Command8");  // Ortho off: the clicks land where they are made
    ASSERT_EQ(v.frm.Command8.Caption, "Ortho/Off");
    QWidget* pic = win.Pic();

    // A cross in a 200-pixel cell: one line across its middle, one down its middle.
    win.Button("funkli");
    win.PressAt({100, 200});
    win.PressAt({300, 200});
    win.Key(pic, Qt::Key_Escape, "\x1b");
    win.PressAt({200, 100});
    win.PressAt({200, 300});
    win.Key(pic, Qt::Key_Escape, "\x1b");
    ASSERT_EQ(v.EntityCount, 3);

    win.Button("funkos");
    win.PressAt({200, 290});
    win.PressAt({150, 200});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    ASSERT_EQ(v.ent.EntState[2], EntStateCode::Sel);

    win.w->ClickMenu("ht5");
    EXPECT_EQ(v.CurFunction, "Create Hatch");
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    win.Key(pic, Qt::Key_C, "C");  // the first key moves into the entry box
    for (const char* c : {"r", "o", "s", "s"}) win.Key(entry, 0, c);
    EXPECT_EQ(entry->text(), "Cross");
    win.Key(entry, Qt::Key_Return, "\r");
    EXPECT_EQ(v.CurHatch, "Cross");
    win.PressAt({100, 100});
    win.PressAt({300, 300});
    ASSERT_EQ(v.HatchLibCount, 2);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_NE(win.Title().find("Object Select"), std::string::npos);

    // The Selection List offers the pattern; a click on it starts Place Hatch.
    win.ClickListItem("Cross");
    EXPECT_EQ(v.CurFunction, "Place Hatch");
    EXPECT_EQ(entry->text(), "Press F1 to finish.");
    const int first = v.EntityCount;
    for (QPointF p : {QPointF(400, 300), QPointF(600, 300), QPointF(600, 500), QPointF(400, 500)}) win.PressAt(p);
    win.Key(pic, Qt::Key_F1);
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
