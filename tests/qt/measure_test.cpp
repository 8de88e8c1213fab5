// Measure Area of a square and the help window, in the real main window offscreen: the
// Utilities and Help menus, clicks in the drawing area, the topic box and the help file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <cstdio>

#include "help/help.h"
#include "qt/help_window.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

TEST(MeasureEndToEnd, AreaOfASquareFromTheUtilitiesMenu) {
    test::WindowDriver win;
    // Something to measure: a line drawn with LI.
    win.DrawLine({500, 500}, {600, 500});
    const int count = win.v->EntityCount, undo = win.v->UndoCount;

    win.w->ClickMenu("ut4");
    EXPECT_EQ(win.EntryText(), "Press F1 to finish.");
    EXPECT_NE(win.w->windowTitle().toStdString().find("Measure Area (Enter first point on boundary:)"),
              std::string::npos);
    // A square of 200 x 200 pixels; Ortho is on, and leaves the corners as clicked.
    const QPointF corners[] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    for (QPointF c : corners) win.ClickAt(c);
    EXPECT_NE(win.w->windowTitle().toStdString().find("Snap first point to finish"), std::string::npos);
    win.ClickAt(corners[0]);

    const double side = win.surface.WorldX(300) - win.surface.WorldX(100);
    ASSERT_EQ(win.surface.WorldY(300) - win.surface.WorldY(100), side);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Area = %.2f' Square", side * side / 20736.0);
    EXPECT_EQ(win.EntryText(), expected);
    EXPECT_EQ(win.v->CurFunction, "Line");
    EXPECT_EQ(win.v->EntityCount, count);
    EXPECT_EQ(win.v->UndoCount, undo);
}

TEST(MeasureEndToEnd, HelpWindowFromTheHelpMenu) {
    test::WindowDriver win;
    qt::HelpWindow* help = win.w->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isVisible());

    win.w->ClickMenu("help1");
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Vantrel 10.0 Help");
    QComboBox* topics = help->Topics();
    ASSERT_EQ(topics->count(), 13);
    EXPECT_EQ(topics->itemText(0), "File Menu Items:");
    EXPECT_EQ(topics->itemText(12), "Edit Menu Items:");
    EXPECT_EQ(topics->currentText().toStdString(), kHelpTopicsPrompt);
    EXPECT_TRUE(help->Text()->toPlainText().startsWith("Vantrel v10.0"));
    // The colours of the Selection List.
    const QColor listBack = win.w->Control("List1")->palette().color(QPalette::Base);
    EXPECT_EQ(help->Text()->palette().color(QPalette::Base), listBack);

    // Picking a topic in the list shows it.
    topics->setCurrentIndex(8);
    emit topics->activated(8);
    QString width = QString::fromStdString(HelpTopicText("Line Width Menu Items:").value());
    width.replace("\r\n", "\n");
    EXPECT_EQ(help->Text()->toPlainText().toStdString(), width.toStdString());

    // Esc in the text box hides the window; Help shows it again with the same topic.
    win.KeyDown(help->Text(), Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(help->isVisible());
    win.w->ClickMenu("help1");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Text()->toPlainText().toStdString(), width.toStdString());

    // Print Vantrel Help writes the file into the program's folder and hides the window.
    help->PrintAction()->trigger();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(win.dialogs.Shown(kHelpFileWritten +
                                  win.folder.filePath(kHelpFileName).toStdString() + "."));
    QFile file(win.folder.filePath(kHelpFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), HelpFileText());

    // Resizing the main window hides the help window.
    win.w->ClickMenu("help1");
    EXPECT_TRUE(help->isVisible());
    win.w->resize(1500, 900);
    QApplication::processEvents();
    EXPECT_FALSE(help->isVisible());
}

}  // namespace
}  // namespace vantrel
