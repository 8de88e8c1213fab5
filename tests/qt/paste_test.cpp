// Pastes in the real main window, offscreen and active: Ctrl+V to whichever widget holds the
// keyboard, and Paste from the entry box's own context menu, at the prompts where typing goes
// to the entry box; and a long name pasted into the layer box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "core/kinds.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

struct PasteWindow : test::WindowDriver {
    PasteWindow() : WindowDriver({.activation = test::Activation::Forced, .tenUnitsToThePixel = true}) {
        dialogs.messages.clear();  // the start's word on the font
    }

    // Ctrl held, V pressed with it, both let go: each key to the widget that holds the keyboard
    // when it comes, as the window system sends them.
    void CtrlV(const QString& clip) {
        QApplication::clipboard()->setText(clip);
        auto send = [](QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text) {
            QWidget* to = QApplication::focusWidget();
            ASSERT_NE(to, nullptr) << "no widget holds the keyboard";
            QKeyEvent e(type, key, mods, text);
            QApplication::sendEvent(to, &e);
        };
        send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, {});
        send(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        send(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, "\x16");
        send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, {});
        QApplication::processEvents();
    }

    // A right click into the entry box (or another box), then Paste from the menu it opens.
    void MenuPaste(const QString& clip, QLineEdit* entry = nullptr) {
        QApplication::clipboard()->setText(clip);
        if (!entry) entry = Entry();
        const QPointF at(entry->width() / 2.0, entry->height() / 2.0);
        SendMouse(entry, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        SendMouse(entry, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QApplication::processEvents();
        // The box opens its menu and returns; the menu waits for a choice.
        QContextMenuEvent e(QContextMenuEvent::Mouse, at.toPoint(), entry->mapToGlobal(at.toPoint()));
        QApplication::sendEvent(entry, &e);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the box opened no menu";
        bool pasted = false;
        for (QAction* a : menu->actions()) {
            // Qt's own item: "&Paste", its shortcut after a tab.
            if (a->text().section('\t', 0, 0).remove('&') != "Paste" || !a->isEnabled()) continue;
            // A choice closes the menu first, then runs.
            menu->close();
            a->trigger();
            pasted = true;
        }
        if (!pasted) menu->close();
        // The window system gives the window back the keyboard once the popup is gone; the
        // offscreen one leaves no window active.
        Activate();
        QApplication::processEvents();
        EXPECT_TRUE(pasted) << "the box's menu had no Paste to choose";
    }

    void EnterAtFocus() { KeyAtFocus(Qt::Key_Return, "\r"); }
};

enum class PasteBy { CtrlV, Menu };

void Paste(PasteWindow& win, PasteBy by, const QString& clip) {
    if (by == PasteBy::CtrlV) win.CtrlV(clip);
    else win.MenuPaste(clip);
}

// Place Text: two labels pasted after the first click and two more after a click at a new
// location, each pair followed by Enter. The click in the drawing area takes the keyboard
// there; the program sends it on to the entry box, so the pastes and the Enter reach the box.
TEST(PasteInTheWindow, PlaceTextTakesTwoPastesAfterEachClick) {
    for (PasteBy by : {PasteBy::CtrlV, PasteBy::Menu}) {
        SCOPED_TRACE(by == PasteBy::CtrlV ? "Ctrl+V" : "the box's menu");
        PasteWindow win;
        Vary& v = *win.v;
        win.Button("funktp");
        win.ClickAtWorld(2000, 3000);
        Paste(win, by, "North ");
        Paste(win, by, "wall");
        win.EnterAtFocus();
        ASSERT_EQ(v.EntityCount, 2);
        EXPECT_EQ(v.ent.EntText[1], "North wall");

        win.ClickAtWorld(5000, 4000);
        ASSERT_EQ(v.CurStep, 2);
        win.MoveTo(win.Pixel(5200, 4400));  // the empty line follows the cursor
        Paste(win, by, "South ");
        Paste(win, by, "wall");
        EXPECT_EQ(win.EntryText(), "South wall");
        win.EnterAtFocus();
        ASSERT_EQ(v.EntityCount, 3);
        EXPECT_EQ(v.ent.EntText[2], "South wall");
        EXPECT_FLOAT_EQ(v.ent.EntX4[2], 5200);
        EXPECT_FLOAT_EQ(v.ent.EntY4[2], 4400);
        EXPECT_TRUE(win.dialogs.messages.empty());
    }
}

// Hatch > Create waits for the name with the keyboard on the drawing area, where a typed
// character moves into the entry box: a paste does too, and Enter takes it.
TEST(PasteInTheWindow, HatchCreateTakesAPastedName) {
    for (PasteBy by : {PasteBy::CtrlV, PasteBy::Menu}) {
        SCOPED_TRACE(by == PasteBy::CtrlV ? "Ctrl+V" : "the box's menu");
        PasteWindow win;
        Vary& v = *win.v;
        win.DrawLine(win.Pixel(1000, 1000), win.Pixel(4000, 1000));
        win.SelectByWindow(win.Pixel(500, 500), win.Pixel(4500, 1500));
        ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
        win.w->ClickMenu("ht5");
        ASSERT_EQ(QApplication::focusWidget(), win.Pic());
        Paste(win, by, QString::fromUtf8("Brick \xD0\x96"));
        EXPECT_EQ(QApplication::focusWidget(), win.Entry());
        EXPECT_EQ(v.frm.snaplab.Caption, "");  // the Ctrl of the paste armed no snap
        win.EnterAtFocus();
        EXPECT_EQ(v.CurHatch, "Brick \xD0\x96");
        EXPECT_EQ(v.CurStep, 1);
        EXPECT_TRUE(win.dialogs.messages.empty());
    }
}

// The layer box takes a name past the line edit's own 32,767 characters, which cut it
// without a word: 40,000 characters come in whole, and 70,000 are cut to what a name holds
// by the program, with its word.
TEST(PasteInTheWindow, TheLayerBoxTakesWhatANameHolds) {
    PasteWindow win;
    Vary& v = *win.v;
    auto* combo = qobject_cast<QComboBox*>(win.w->Control("Combo3"));
    ASSERT_NE(combo, nullptr);
    win.w->ClickMenu("ly11");  // Layers > Add
    ASSERT_EQ(QApplication::focusWidget(), combo);
    win.CtrlV(QString(39999, 'L') + "Z");
    EXPECT_EQ(combo->currentText().size(), 40000);
    win.EnterAtFocus();
    ASSERT_EQ(v.LayerCount, 17);
    EXPECT_EQ(v.LayerName[16].size(), 40000u);
    EXPECT_EQ(v.LayerName[16].back(), 'Z');
    EXPECT_TRUE(win.dialogs.messages.empty());

    win.w->ClickMenu("ly11");
    win.CtrlV(QString(70000, 'M'));
    win.EnterAtFocus();
    ASSERT_EQ(v.LayerCount, 18);
    EXPECT_EQ(v.LayerName[17], std::string(65535, 'M'));
    EXPECT_EQ(win.dialogs.messages.size(), 1u);
}


// A paste types as the same keys would: at the radius of a circle, what Ctrl+V in the drawing
// area or Paste from the entry box's menu gives is what typing gives ("40" and a line break a
// radius of 480, "12abc" 144, "5 mm" 60), and the Text rotation box takes "15abc" and a line
// break as 15 degrees, by Ctrl+V and by its own menu.
TEST(PasteInTheWindow, APasteTypesAtARadiusAndInTheTextRotationBox) {
    for (PasteBy by : {PasteBy::CtrlV, PasteBy::Menu}) {
        SCOPED_TRACE(by == PasteBy::CtrlV ? "Ctrl+V" : "the box's menu");
        PasteWindow win;
        Vary& v = *win.v;
        win.Button("funkc2");
        const struct {
            const char* clip;
            float radius;
        } radii[] = {{"40\n", 480}, {"12abc\r\n", 144}, {"5 mm\n", 60}};
        for (const auto& r : radii) {
            SCOPED_TRACE(r.clip);
            const int slot = v.EntityCount;
            win.ClickAtWorld(2000, 3000);
            win.MoveTo(win.Pixel(4000, 3000));
            ASSERT_EQ(QApplication::focusWidget(), win.Pic());
            Paste(win, by, r.clip);
            ASSERT_EQ(v.EntityCount, slot + 1);
            EXPECT_EQ(v.ent.EntType[slot], kCircle);
            EXPECT_FLOAT_EQ(v.ent.EntS3[slot], r.radius);
            EXPECT_EQ(win.EntryText(), "");
        }
        EXPECT_TRUE(win.dialogs.messages.empty());

        auto* textrot = qobject_cast<QLineEdit*>(win.w->Control("textrot"));
        ASSERT_NE(textrot, nullptr);
        textrot->setFocus(Qt::MouseFocusReason);
        win.SendMouse(textrot, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
        win.SendMouse(textrot, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), textrot);
        if (by == PasteBy::CtrlV) win.CtrlV("15abc\n");
        else win.MenuPaste("15abc\n", textrot);
        EXPECT_DOUBLE_EQ(v.TextRotation, 15);
        EXPECT_EQ(textrot->text(), "015.000");
        EXPECT_TRUE(win.dialogs.messages.empty());
    }
}

}  // namespace
}  // namespace vantrel
