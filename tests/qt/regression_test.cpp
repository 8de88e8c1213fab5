// Faults of the real windows found by using the program, checked offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "qt/qtdialogs.h"
#include "qt/settup_dialog.h"
#include "support/fixture.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

// The Interface Color Scheme window cut its three long captions short ("Change Main Form
// Colo") because the font standing in for the window's own is wider.
TEST(InterfaceColourWindow, EveryCaptionFitsItsLabel) {
    test::Program p;
    qt::SettupDialog dialog(*p.v, nullptr, [] {});
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    for (const QLabel* l : labels) {
        ASSERT_FALSE(l->text().isEmpty());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
    }
}

// Layers > Name, a click on a layer, the name typed into the layer box and Enter: the Enter
// never reached the program, so the layer kept its old name and the box kept the typing.
TEST(LayerBox, EnterNamesThePickedLayer) {
    test::WindowDriver win({.activation = test::Activation::Requested});
    QAction* name = win.w->MenuAction("ly9");
    ASSERT_NE(name, nullptr);
    name->trigger();
    QApplication::processEvents();
    auto* list = qobject_cast<QListWidget*>(win.w->Control("List1"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 2);
    list->setCurrentRow(2);
    emit list->itemClicked(list->item(2));
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(win.w->Control("Combo3"));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->hasFocus() || combo->lineEdit()->hasFocus());

    win.TypeAtFocus("Walls");
    win.KeyAtFocus(Qt::Key_Return, "\r");
    EXPECT_EQ(win.v->LayerName[2], "Walls");
    EXPECT_EQ(list->item(2)->text().toStdString(), "No :On :Walls");
    EXPECT_EQ(combo->currentText().toStdString(), "No :Wk :1");
}


// A drawing saved under a name typed without its extension ("plan1") was written as "plan1",
// and its backup came out as "pbak.vx9". The save dialog adds the filter's extension.
TEST(SaveDialog, NameWithoutExtensionGetsTheFiltersExtension) {
    QTemporaryDir folder;
    qt::QtDialogs dialogs;
    FileDialogRequest r;
    r.title = "Save Drawing";
    r.filter = "Drawing (*.vx9)|*.vx9";
    r.folder = folder.path().toStdString();
    // Answer the dialog once it is up: type the name into its name box and accept it. (Not
    // selectFile: it leaves the box alone once the box has the keyboard focus, as it has as soon
    // as the dialog is the active window, and Save then only opened the folder and waited.)
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        answer.stop();
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "the save dialog has no name box";
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            return;
        }
        name->setText("plan1");
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        // A dialog that stays up fails the test instead of waiting for ever.
        QTimer::singleShot(10000, d, [d] {
            ADD_FAILURE() << "the save dialog stayed open";
            d->reject();
        });
    });
    answer.start(10);
    const auto chosen = dialogs.SaveFile(r);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, folder.path().toStdString() + "/plan1.vx9");
}

// The input box (Global Edit's lines) cut what was pasted into it at 32,767 characters, the
// line edit's own limit, without a word, while a text holds 65,535. It takes what is pasted
// whole; the command bounds what it keeps.
TEST(InputBox, TakesAPasteLongerThanTheLineEditsOwnLimit) {
    qt::QtDialogs dialogs;
    const QString pasted(70000, QChar(u'x'));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer, &pasted] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        answer.stop();
        auto* line = d->findChild<QLineEdit*>();
        if (!line) {
            ADD_FAILURE() << "the input box has no line";
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
            return;
        }
        line->selectAll();
        line->insert(pasted);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        QTimer::singleShot(10000, d, [d] {
            ADD_FAILURE() << "the input box stayed open";
            d->reject();
        });
    });
    answer.start(10);
    const auto typed = dialogs.Input("Enter replacement text.", "", "old");
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->size(), 70000u);
}

}  // namespace
}  // namespace vantrel
