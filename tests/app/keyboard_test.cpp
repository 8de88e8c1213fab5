// Keys of the drawing area and of the main window.
#include <gtest/gtest.h>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Each test gets a fresh Program, and v is bound to the Vary it owns. The reference must be
// declared after p, because members are initialized in declaration order and p.v would not exist
// yet otherwise.
struct KeyboardTest : ::testing::Test {
    test::Program p;
    Vary& v = *p.v;
};

// The mouse-down moves Line past step 0. The first Escape puts the step back to 0 and empties the
// snap box. The second Escape arrives as a key press with nothing left to cancel, and it leaves
// both the step and the current function ("Line") as they were.
TEST_F(KeyboardTest, EscapeCancelsFromKeyDownAndAgainHarmlesslyFromKeyPress) {
    ButtonClick(v, "funkli");
    PicMouseDown(v, MouseButton::Left, 0, 5, 5);
    v.frm.snapbox.Text = "sp";
    PicKeyDown(v, key::kEscape, 0);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.frm.snapbox.Text, "");
    PicKeyPress(v, key::kEscape);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurFunction, "Line");
}

// The third argument is the modifier mask: 1 with Shift arms Snap Object ("so") and 2 with Ctrl
// arms Snap Point ("sp"). Releasing the key clears both the box and its label.
TEST_F(KeyboardTest, ShiftAndCtrlArmSnapsUntilAnyKeyIsReleased) {
    PicKeyDown(v, key::kShift, 1);
    EXPECT_EQ(v.frm.snapbox.Text, "so");
    EXPECT_EQ(v.frm.snaplab.Caption, "Snap Object is on:") << "armed even in an empty drawing";
    PicKeyDown(v, key::kCtrl, 2);
    EXPECT_EQ(v.frm.snapbox.Text, "sp");
    EXPECT_EQ(v.frm.snaplab.Caption, "Snap Point is on:");
    PicKeyUp(v, key::kCtrl, 0);
    EXPECT_EQ(v.frm.snapbox.Text, "");
    EXPECT_EQ(v.frm.snaplab.Caption, "");
}

// The cases run in order on one window and are not reset between them. Left moves the left edge by
// a tenth of the 1000 width (0 to -100) and Right brings it back to 0. Up and Down do the same
// with a tenth of the 800 height. ViewBottom must follow as top plus height.
TEST_F(KeyboardTest, ArrowsPanByATenthAndKeepTheSize) {
    p.surface.SetWorldWindow(WorldWindow{0, 0, 1000, 800});
    const struct {
        int key;
        float left, top;
    } cases[] = {{key::kLeft, -100, 0}, {key::kRight, 0, 0}, {key::kUp, 0, -80}, {key::kDown, 0, 0}};
    for (const auto& c : cases) {
        PicKeyDown(v, c.key, 0);
        const WorldWindow w = p.surface.GetWorldWindow();
        EXPECT_FLOAT_EQ(w.left, c.left);
        EXPECT_FLOAT_EQ(w.top, c.top);
        EXPECT_FLOAT_EQ(w.width, 1000);
        EXPECT_FLOAT_EQ(w.height, 800);
        EXPECT_FLOAT_EQ(v.ViewLeft, w.left);
        EXPECT_FLOAT_EQ(v.ViewBottom, w.top + 800);
    }
    // Ten Right presses from 0 add 100 each and should reach 1000. The tolerance allows for float
    // error that builds up over repeated steps.
    for (int i = 0; i < 10; ++i) PicKeyDown(v, key::kRight, 0);
    EXPECT_NEAR(p.surface.GetWorldWindow().left, 1000, 1e-3);
}

// A snap armed by a button ("sm") is still there while the arrow is held down, and it is dropped
// only when the key is released.
TEST_F(KeyboardTest, ArrowPanDropsAButtonSnapOnRelease) {
    v.frm.snapbox.Text = "sm";
    PicKeyDown(v, key::kLeft, 0);
    EXPECT_EQ(v.frm.snapbox.Text, "sm");
    PicKeyUp(v, key::kLeft, 0);
    EXPECT_EQ(v.frm.snapbox.Text, "");
}

// decimalMode 1 accepts '.' and mode 2 accepts ','. starts is whether the key should open the
// entry box.
struct TypedCase {
    const char* function;
    int step;
    int ch;
    int decimalMode;
    const char* unit;
    bool starts;
};

// Line only takes typed values from step 1 on. There, digits, '-' and the decimal mark of the
// current mode start a value, and '\'' starts one only with the "2f" unit code. The named-item and
// radius functions (hatch, associate, multiple lines, fillet) also take letters and a space.
const TypedCase kTyped[] = {
    {"Line", 0, '5', 1, "us", false},
    {"Line", 1, '5', 1, "us", true},
    {"Line", 1, '-', 1, "us", true},
    {"Line", 1, '.', 1, "us", true},
    {"Line", 1, ',', 1, "us", false},
    {"Line", 1, ',', 2, "us", true},
    {"Line", 1, '.', 2, "us", false},
    {"Line", 1, '\'', 1, "2f", true},
    {"Line", 1, '\'', 1, "mm", false},
    {"Line", 1, 'a', 1, "us", false},
    {"Polygon", 0, '7', 1, "us", true},
    {"Polygon", 0, 'x', 1, "us", false},
    {"Polygon", 1, '7', 1, "us", true},
    {"Create Hatch", 0, 'q', 1, "us", true},
    {"Create Associate", 3, 'Q', 1, "us", true},
    {"Create Multiple Lines", 0, ' ', 1, "us", true},
    {"Fillet", 0, 'r', 1, "us", true},
};

// All cases share one Program, so each iteration resets the entry text and focus it checks. A
// starting key replaces "old" with that single character, puts the caret after it and moves focus
// to the entry box. Any other key leaves the text and focus untouched.
TEST_F(KeyboardTest, TheFirstCharacterOfATypedValueMovesIntoTheEntryBox) {
    for (const TypedCase& c : kTyped) {
        v.CurFunction = c.function;
        v.CurStep = static_cast<std::int16_t>(c.step);
        v.DecimalMode = static_cast<std::int16_t>(c.decimalMode);
        v.UnitCode = c.unit;
        v.frm.entry.Text = "old";
        v.Focus = "pic1";
        PicKeyPress(v, c.ch);
        const std::string name = std::string(c.function) + " '" + static_cast<char>(c.ch) + "'";
        if (c.starts) {
            EXPECT_EQ(v.frm.entry.Text, std::string(1, static_cast<char>(c.ch))) << name;
            EXPECT_EQ(v.frm.entry.SelStart, 1) << name;
            EXPECT_EQ(v.Focus, "entry") << name;
        } else {
            EXPECT_EQ(v.frm.entry.Text, "old") << name;
            EXPECT_EQ(v.Focus, "pic1") << name;
        }
    }
}

// At the same CurStep of 3, the outcome follows BlankStep. At 0 the digit is ignored and focus
// stays in the drawing; at 1 it moves into the entry box.
TEST_F(KeyboardTest, BlankLineCountsItsOwnStep) {
    v.CurFunction = "Blank Line";
    v.CurStep = 3;
    v.BlankStep = 0;
    PicKeyPress(v, '4');
    EXPECT_EQ(v.Focus, "pic1");
    v.BlankStep = 1;
    PicKeyPress(v, '4');
    EXPECT_EQ(v.frm.entry.Text, "4");
}

// At the window level, a plain key leaves the function alone. Escape goes back to ReturnFunction
// ("Leader") and does not move focus away from the combo box.
TEST_F(KeyboardTest, WindowEscapeCancelsAndLeavesTheFocus) {
    v.ReturnFunction = v.LastReturnFunction = "Leader";
    v.CurFunction = "Copy";
    v.Focus = "Combo3";
    FormKeyPress(v, 'a');
    EXPECT_EQ(v.CurFunction, "Copy");
    FormKeyPress(v, key::kEscape);
    EXPECT_EQ(v.CurFunction, "Leader");
    EXPECT_EQ(v.Focus, "Combo3");
}

}  // namespace
}  // namespace vantrel
