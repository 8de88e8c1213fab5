// The help window in the real main window, offscreen: faults found in use. A topic's name
// typed into the topic box and Enter showed that topic; Print Vantrel Help left the window
// up behind its message box; minimising and restoring the main window left the help window
// as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "help/help.h"
#include "qt/help_window.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

std::string Shown(const qt::HelpWindow* help) { return help->Text()->toPlainText().toStdString(); }

TEST(HelpWindowEndToEnd, ATypedTopicNameAndEnterShowNothing) {
    test::WindowDriver win;
    qt::HelpWindow* help = win.w->Help();
    win.w->ClickMenu("help1");
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    const std::string notes = Shown(help);
    QLineEdit* field = help->Topics()->lineEdit();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    for (const char* name : {"Hatch Menu Items:", "hatch"}) {
        field->clear();
        test::WindowDriver::TypeInto(field, name);  // the keys, then Enter
        QApplication::processEvents();
        EXPECT_EQ(Shown(help), notes) << name;
    }
    EXPECT_EQ(field->text().toStdString(), "hatch") << "what was typed stays in the field";
    EXPECT_TRUE(help->isVisible());
    // Picking the entry from the list does show it.
    help->Topics()->setCurrentIndex(3);
    emit help->Topics()->activated(3);
    QString hatch = QString::fromStdString(*HelpTopicText("Hatch Menu Items:"));
    hatch.replace("\r\n", "\n");
    EXPECT_EQ(Shown(help), hatch.toStdString());
}

TEST(HelpWindowEndToEnd, PrintHidesTheWindowBeforeItsMessage) {
    test::WindowDriver win;
    qt::HelpWindow* help = win.w->Help();
    win.w->ClickMenu("help1");
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    int messages = 0;
    win.dialogs.onMessage = [&](const std::string& text) {
        ++messages;
        EXPECT_EQ(text, kHelpFileWritten);
        EXPECT_FALSE(help->isVisible()) << "the help window is still up behind the message";
    };
    help->PrintAction()->trigger();
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(help->isVisible());
    win.dialogs.onMessage = nullptr;
    // Help shows it again as it was.
    win.w->ClickMenu("help1");
    EXPECT_TRUE(help->isVisible());
}

TEST(HelpWindowEndToEnd, MinimisingAndRestoringTheMainWindowHidesIt) {
    for (bool shownBefore : {true, false}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "hidden before");
        test::WindowDriver win;
        qt::HelpWindow* help = win.w->Help();
        win.w->ClickMenu("help1");
        QApplication::processEvents();
        ASSERT_TRUE(help->isVisible());
        if (!shownBefore) {
            test::WindowDriver::KeyDown(help->Text(), Qt::Key_Escape, "\x1b");
            ASSERT_FALSE(help->isVisible());
        }
        win.w->showMinimized();
        QApplication::processEvents();
        win.w->showNormal();
        QApplication::processEvents();
        EXPECT_FALSE(help->isVisible());
        EXPECT_FALSE(win.v->frmvxh.Visible);
        // Help brings it back with what it showed.
        win.w->ClickMenu("help1");
        QApplication::processEvents();
        EXPECT_TRUE(help->isVisible());
    }
}

}  // namespace
}  // namespace vantrel
