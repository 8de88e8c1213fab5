// The text commands in the real main window, offscreen: lines placed with a rotation and a
// justification, measured with the window's own drawing surface, edited and undone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

#include "core/undo.h"
#include "support/qt/window_driver.h"
#include "wiring/entrybox.h"

namespace vantrel {
namespace {

// The window over the surface's own world window, then ten drawing units to the pixel.
struct TextWindow : test::WindowDriver {
    TextWindow() : WindowDriver({.world = std::nullopt, .tenUnitsToThePixel = true}) {}

    // The width of `text` in drawing units as the window's surface measures it in `font` at
    // the text height `height` with the current view, times `scale`.
    double Measured(const std::string& text, const std::string& font, double height,
                    double scale = 1) {
        const WorldWindow world = surface.GetWorldWindow();
        surface.SetPixelScale(true);
        FontSpec f = surface.Font();
        f.name = font;
        f.size = height / world.height * surface.PixelHeight() * scale;
        surface.SetFont(f);
        const double px = surface.TextWidthPixels(text);
        surface.SetPixelScale(false);
        surface.SetWorldWindow(world);
        return px * world.width / surface.PixelWidth();
    }

    // The width of `text` in `font` with the font size in points equal to `height`, read as
    // drawing units: how a changed text is measured whatever the zoom.
    double MeasuredAtHeight(const std::string& text, const std::string& font, double height) {
        const WorldWindow world = surface.GetWorldWindow();
        surface.SetPixelScale(true);
        FontSpec f = surface.Font();
        f.name = font;
        f.size = height;
        f.italic = false;
        surface.SetFont(f);
        const double width = surface.TextWidthPixels(text);
        surface.SetPixelScale(false);
        surface.SetWorldWindow(world);
        return width;
    }
};

TEST(TextEndToEnd, TwoRotatedLinesPlacedEditedAndUndone) {
    TextWindow win;
    Vary& v = *win.v;
    win.w->ClickMenu("tk9");  // right justified: the lines end at their insertion points
    v.TextRotation = 30;
    win.Button("funktp");
    win.ClickAtWorld(2000, 3000);
    ASSERT_EQ(v.CurStep, 1);
    win.TypeIntoEntry("First line");
    win.TypeIntoEntry("Second");
    ASSERT_EQ(v.EntityCount, 3);
    const double t = 30 * 0.0174533;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.ent.EntType[i], kText);
        EXPECT_EQ(v.ent.EntD1[i], 30);
        EXPECT_EQ(v.ent.EntY2[i], 1);
        EXPECT_EQ(v.ent.EntFont[i], v.FontName);
        // The stored width is the surface's own measure, and the start lies that width back
        // along the text's direction from the insertion point.
        const double w = win.Measured(v.ent.EntText[i], v.ent.EntFont[i], 48);
        ASSERT_GT(w, 0);
        EXPECT_NEAR(v.ent.EntS3[i], w, w * 1e-4);
        EXPECT_NEAR(v.ent.EntX1[i], v.ent.EntX4[i] - w * std::cos(t), 0.5);
        EXPECT_NEAR(v.ent.EntY1[i], v.ent.EntY4[i] + w * std::sin(t), 0.5);
    }
    EXPECT_EQ(v.ent.EntText[1], "First line");
    EXPECT_FLOAT_EQ(v.ent.EntX4[1], 2000);
    EXPECT_FLOAT_EQ(v.ent.EntY4[1], 3000);
    // The second line stands 1.6 heights further down the text's own direction.
    EXPECT_NEAR(v.ent.EntX4[2], 2000 + 76.8 * std::sin(t), 1e-2);
    EXPECT_NEAR(v.ent.EntY4[2], 3000 + 76.8 * std::cos(t), 1e-2);

    // Text Edit: pick the first line near its start and add to it.
    win.Button("funkte");
    win.ClickAtWorld(v.ent.EntX1[1], v.ent.EntY1[1]);
    ASSERT_EQ(v.PickedEntity, 1);
    auto* entry = qobject_cast<QLineEdit*>(win.w->Control("entry"));
    EXPECT_EQ(entry->text(), "First line");
    win.TypeIntoEntry("!");
    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.ent.EntText[3], "First line!");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
    EXPECT_FLOAT_EQ(v.ent.EntX4[3], 2000);
    EXPECT_FLOAT_EQ(v.ent.EntY4[3], 3000);
    const double w = win.Measured("First line!", v.ent.EntFont[3], 48, v.FontScale);
    EXPECT_NEAR(v.ent.EntS3[3], w, w * 1e-4);
    EXPECT_NEAR(v.ent.EntX1[3], 2000 - w * std::cos(t), 0.5);
    EXPECT_EQ(entry->text(), "");

    // One Undo brings the first line back and takes the edit away; the second stays.
    win.w->ClickMenu("undoit");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::Out);
}

TEST(TextEndToEnd, AFontMissingHereKeepsItsNameAndIsDrawnWithASubstitute) {
    TextWindow win;
    Vary& v = *win.v;
    const std::string missing = "Vantrel Missing Face";
    win.dialogs.textFontAnswers.push_back(TextFontChoice{missing, false, true});
    win.w->ClickMenu("tk5");
    EXPECT_EQ(v.FontName, missing);
    EXPECT_EQ(v.FontStyle, "Italic");
    win.w->ClickMenu("tk8");  // centred
    win.Button("funktp");
    win.ClickAtWorld(3000, 2000);
    win.TypeIntoEntry("Centred");
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntFont[1], missing);
    EXPECT_EQ(v.ent.EntTag[1], "Italic");
    const double w = win.Measured("Centred", missing, 48);
    ASSERT_GT(w, 0);  // measured in the substitute the surface draws with
    EXPECT_NEAR(v.ent.EntS3[1], w, w * 1e-4);
    EXPECT_NEAR(v.ent.EntX1[1], 3000 - w / 2, 0.5);
}

TEST(TextEndToEnd, ChangeSelectFontMeasuresTheTextInTheChosenFont) {
    TextWindow win;
    Vary& v = *win.v;
    win.w->ClickMenu("tk9");
    win.Button("funktp");
    win.ClickAtWorld(4000, 2000);
    win.TypeIntoEntry("iiii MMMM");
    ASSERT_EQ(v.EntityCount, 2);
    v.ent.EntState[1] = EntStateCode::Sel;
    const std::string mono = "DejaVu Sans Mono";
    win.dialogs.textFontAnswers.push_back(TextFontChoice{mono, false, false});
    win.dialogs.messageAnswers.push_back(MsgResult::No);
    win.w->ClickMenu("tk14");
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntFont[2], mono);
    const double w = win.MeasuredAtHeight("iiii MMMM", mono, 48);
    // A monospaced face gives this line another width than the face it was placed in.
    ASSERT_GT(std::fabs(w - win.MeasuredAtHeight("iiii MMMM", v.ent.EntFont[1], 48)), 1.0);
    EXPECT_NEAR(v.ent.EntS3[2], w, 1e-3);
    EXPECT_NEAR(v.ent.EntX1[2], 4000 - w, 1e-2);  // it still ends at its insertion point
    EXPECT_FLOAT_EQ(v.ent.EntX4[2], 4000);
    win.w->ClickMenu("undoit");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
}

// The entry box takes what a text holds, past the 32,767 characters of the widget's own
// default; a longer paste, by the keyboard or by the box's own menu, is cut with a word, and
// what the box shows is what Place Text stores.
TEST(TextEndToEnd, TheEntryBoxTakesWhatATextHoldsAndSaysWhenAPasteIsCut) {
    TextWindow win;
    Vary& v = *win.v;
    win.Button("funktp");
    win.ClickAtWorld(2000, 3000);
    ASSERT_EQ(v.CurStep, 1);
    QLineEdit* entry = win.Entry();
    win.dialogs.messages.clear();  // the start's word on the font
    auto paste = [&](const QString& text) {
        QApplication::clipboard()->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(entry, &press);
    };
    paste(QString(40000, 'a'));
    EXPECT_EQ(entry->text().size(), 40000);
    EXPECT_EQ(v.frm.entry.Text.size(), 40000u);
    EXPECT_TRUE(win.dialogs.messages.empty());
    paste(QString(30000, 'b'));
    EXPECT_EQ(entry->text(), QString(40000, 'a') + QString(25535, 'b'));
    EXPECT_TRUE(v.frm.entry.Text == std::string(40000, 'a') + std::string(25535, 'b'));
    EXPECT_EQ(win.dialogs.messages, std::vector<std::string>{EntryPasteCutMessage(25535)});
    win.Key(entry, Qt::Key_Return, "\r");
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_TRUE(v.ent.EntText[1] == std::string(40000, 'a') + std::string(25535, 'b'));
    // A paste the widget's own menu makes (no key brings it), with a line break in it: the
    // break is Enter, as typed, and places the line before it.
    win.dialogs.messages.clear();
    QApplication::clipboard()->setText("one\ntwo");
    entry->paste();
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntText[2], "one");
    EXPECT_EQ(v.frm.entry.Text, "two");
    EXPECT_EQ(entry->text(), "two");
    QApplication::clipboard()->setText(QString(70000, 'c'));
    entry->selectAll();
    entry->paste();
    EXPECT_EQ(entry->text(), QString(65535, 'c'));
    EXPECT_EQ(win.dialogs.messages, std::vector<std::string>{EntryPasteCutMessage(65535)});
}

}  // namespace
}  // namespace vantrel
