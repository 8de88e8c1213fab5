// The help window in the real main window, offscreen: faults found in use. A topic's name
// typed into the topic box and Enter showed that topic; Print Vantrel Help left the window
// up behind its message box; minimising and restoring the main window left the help window
// as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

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
    QString hatch = QString::fromStdString(HelpTopicText("Hatch Menu Items:").value());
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
        EXPECT_EQ(text.rfind(kHelpFileWritten, 0), 0u) << text;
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

// The window wraps the help at its width, between words: a sentence runs on from one line
// of the box to the next wherever the box's width ends it, not where the help file breaks it.
TEST(HelpWindowEndToEnd, LinesWrapAtTheWindowsWidthBetweenWords) {
    for (int width : {0, 300}) {  // as made, and made wider
        SCOPED_TRACE(width);
        test::WindowDriver win;
        qt::HelpWindow* help = win.w->Help();
        win.w->ClickMenu("help1");
        QApplication::processEvents();
        ASSERT_TRUE(help->isVisible());
        if (width) {
            help->Text()->resize(help->Text()->width() + width, help->Text()->height());
            QApplication::processEvents();
        }
        QTextDocument* doc = help->Text()->document();
        const QTextBlock block = doc->find("ON ANOTHER COMPUTER, THE TEXT OF A DRAWING").block();
        ASSERT_TRUE(block.isValid()) << "the sentence is broken in two";
        EXPECT_TRUE(block.text().endsWith("FOR THE NEXT START.")) << "one paragraph, one line";
        QTextLayout* layout = block.layout();
        ASSERT_GT(layout->lineCount(), 2);
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            EXPECT_EQ(text.at(end - 1), QChar(' ')) << "line " << i << " ends inside a word";
            EXPECT_NE(text.at(end), QChar(' '));
            EXPECT_LE(line.naturalTextWidth(), help->Text()->viewport()->width());
        }
    }
}

// The boxes follow the window's size: widened and heightened, the topic box and the text box
// keep their margins and take the new width (the text box the new height too), and the text
// wraps at the new width; made small again, they shrink with it.
TEST(HelpWindowEndToEnd, TheBoxesFollowTheWindowsSizeAndTheTextWrapsAtTheNewWidth) {
    test::WindowDriver win;
    qt::HelpWindow* help = win.w->Help();
    win.w->ClickMenu("help1");
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    const QSize made = help->size();
    const QRect combo = help->Topics()->geometry(), text = help->Text()->geometry();
    const int right = made.width() - text.right(), bottom = made.height() - text.bottom();
    // The long note of the notes, one paragraph: how it is laid out in the box.
    auto note = [help] {
        return help->Text()->document()->find("ON ANOTHER COMPUTER, THE TEXT OF A DRAWING").block();
    };
    ASSERT_TRUE(note().isValid());
    auto widestLine = [&note] {
        qreal widest = 0;
        QTextLayout* layout = note().layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
        return widest;
    };
    const qreal widestMade = widestLine();
    const int linesMade = note().layout()->lineCount();
    ASSERT_GT(linesMade, 2);

    struct Case {
        int width, height;
    } cases[] = {{1000, 600}, {made.width(), made.height()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        help->resize(c.width, c.height);
        QApplication::processEvents();
        ASSERT_EQ(help->size(), QSize(c.width, c.height));
        const QRect t = help->Text()->geometry(), k = help->Topics()->geometry();
        EXPECT_EQ(t.topLeft(), text.topLeft());
        EXPECT_EQ(k.topLeft(), combo.topLeft());
        EXPECT_EQ(c.width - t.right(), right) << "the text box takes the window's width";
        EXPECT_EQ(c.height - t.bottom(), bottom) << "the text box takes the window's height";
        EXPECT_EQ(k.right(), t.right()) << "the topic box too";
        EXPECT_EQ(k.height(), combo.height());
        // The text wraps where the box now ends.
        const int wrap = help->Text()->viewport()->width();
        EXPECT_LE(widestLine(), wrap);
        if (c.width > made.width()) {
            EXPECT_GT(wrap, text.width()) << "the viewport grew";
            EXPECT_GT(widestLine(), widestMade) << "the lines run on to the new width";
            EXPECT_LT(note().layout()->lineCount(), linesMade) << "so they are fewer";
        } else {
            EXPECT_EQ(t.size(), text.size());
            EXPECT_EQ(widestLine(), widestMade);
            EXPECT_EQ(note().layout()->lineCount(), linesMade);
        }
    }
}

// Only an entry picked from the list shows a topic: a topic's name typed into the field shows
// nothing when the list opens (Alt+Down or a click on the arrow), when Escape closes it, or
// when the field loses the keyboard to the text box.
TEST(HelpWindowEndToEnd, OnlyAnEntryPickedFromTheListShowsATopic) {
    test::WindowDriver win;
    win.Activate();
    qt::HelpWindow* help = win.w->Help();
    win.w->ClickMenu("help1");
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    const std::string notes = Shown(help);
    QComboBox* combo = help->Topics();
    QLineEdit* field = combo->lineEdit();
    const QString name = "Hatch Menu Items:";
    const int hatch = combo->findText(name);
    ASSERT_GE(hatch, 0);

    auto typeName = [&] {
        field->setFocus();
        field->selectAll();
        for (QChar c : name) test::WindowDriver::Key(field, 0, QString(c));
        QApplication::processEvents();
        EXPECT_EQ(Shown(help), notes) << "typing";
    };
    auto closeWithEscape = [&] {
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_NE(list, nullptr) << "the list is open";
        EXPECT_EQ(Shown(help), notes) << "the list opened";
        test::WindowDriver::Key(combo->view(), Qt::Key_Escape, "\x1b");
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Shown(help), notes) << "Escape";
        EXPECT_TRUE(help->isVisible()) << "Escape closed the list only";
    };

    typeName();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(field, &altDown);
    QApplication::processEvents();
    closeWithEscape();

    typeName();
    const QPoint arrow(combo->width() - 5, combo->height() / 2);
    test::WindowDriver::SendMouse(combo, QEvent::MouseButtonPress, arrow, Qt::LeftButton,
                                  Qt::LeftButton);
    QApplication::processEvents();
    closeWithEscape();

    typeName();
    help->Text()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Shown(help), notes) << "the field lost the keyboard";

    // An entry picked from the open list shows its topic.
    QApplication::sendEvent(field, &altDown);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    combo->view()->setCurrentIndex(combo->model()->index(hatch, 0));
    test::WindowDriver::Key(combo->view(), Qt::Key_Return, "\r");
    QApplication::processEvents();
    QString text = QString::fromStdString(HelpTopicText(name.toStdString()).value());
    text.replace("\r\n", "\n");
    EXPECT_EQ(Shown(help), text.toStdString());
}

}  // namespace
}  // namespace vantrel
