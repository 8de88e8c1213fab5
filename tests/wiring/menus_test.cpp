// The setting menus of the main window, chosen through the menu routing as the window does.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/events.h"
#include "wiring/events.h"
#include "wiring/menus.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Walks the whole menu table: each name must be unique, each caption non-empty, and the nesting
// may rise by at most one level from one entry to the next, while it may fall by any number.
TEST(MenuBar, EveryNamedItemAppearsOnceWithACaption) {
    std::set<std::string> names;
    for (int i = 0; i < kMenuBarSize; ++i) {
        const MenuEntry& e = kMenuBar[i];
        EXPECT_TRUE(names.insert(std::string(e.name)).second) << e.name;
        EXPECT_FALSE(e.caption.empty()) << e.name;
        if (i > 0) {
            // For example, going from level 0 straight to level 2 fails, but going from level 2
            // back to level 0 passes.
            EXPECT_LE(e.level, kMenuBar[i - 1].level + 1) << e.name;
        }
    }
    // Pins the name of the final entry, so kMenuBarSize and the end of the table have to agree.
    EXPECT_EQ(kMenuBar[kMenuBarSize - 1].name, "editsintersectiontrim");
}

TEST(PenMenus, ColourAndStyleGoToThePenBoxAndTheNextEntity) {
    test::Program p;
    Vary& v = *p.v;
    BindMainFormEvents(v);
    EXPECT_TRUE(MenuClick(v, "lw6"));
    EXPECT_TRUE(MenuClick(v, "ls4"));
    // The pen box reads colour word, colon, style word. After lw6 and then ls4 it holds "Red:
    // Dash", with colour 0xFF and style 1.
    EXPECT_EQ(v.frm.setts.Text, "Red: Dash");
    EXPECT_EQ(v.CurColor, 0xFF);
    EXPECT_EQ(v.CurLineStyle, 1);
    const struct {
        const char* item;
        Colour colour;
        const char* word;
    } colours[] = {{"lw3", 0xFF0000, "Blue: "},   {"lw4", 0xFF00, "Green: "},
                   {"lw5", 0xFFFF00, "Aqua: "},   {"lw7", 0xFF00FF, "Purple: "},
                   {"lw8", 0x80FF, "Brown: "},    {"lw9", 0xFFFF, "Yellow: "},
                   {"lw10", 0xFFFFFF, "White: "}};
    // Only the colour changes in this loop, so each caption keeps "Dash" from the earlier ls4
    // click.
    for (const auto& c : colours) {
        MenuClick(v, c.item);
        EXPECT_EQ(v.CurColor, c.colour) << c.item;
        EXPECT_EQ(v.frm.setts.Text, std::string(c.word) + "Dash");
    }
    const char* styles[] = {"ls3", "ls4", "ls5", "ls6", "ls7"};
    const char* words[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};
    // The items ls3 to ls7 set CurLineStyle to 0 through 4 in order, and LineStyleName follows
    // each one.
    for (int i = 0; i < 5; ++i) {
        MenuClick(v, styles[i]);
        EXPECT_EQ(v.CurLineStyle, i);
        EXPECT_EQ(v.LineStyleName, words[i]);
    }
}

// Focus goes back to the entry box only while a command is taking text: Place Text at step 1, Text
// Edit at step 3, Leader at step 0. Every other case leaves the drawing area with the keyboard.
TEST(PenMenus, FocusReturnsToTheTextBeingTyped) {
    const struct {
        const char* function;
        int step;
        bool entry;
    } cases[] = {{"Place Text", 1, true}, {"Place Text", 0, false}, {"Text Edit", 3, true},
                 {"Leader", 0, true},     {"Leader", 1, false},     {"Line", 1, false}};
    for (const auto& c : cases) {
        // Each case starts a fresh program, so the function, step and focus of one case never
        // carry into the next.
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = c.function;
        v.CurStep = static_cast<std::int16_t>(c.step);
        v.frm.entry.Text = "ABC";
        MenuClick(v, "lw4");
        EXPECT_EQ(v.Focus, c.entry ? "entry" : "pic1") << c.function << c.step;
        EXPECT_EQ(v.frm.entry.Text, "ABC");
        if (c.entry) {
            // The caret ends up after the kept text: 3 is the length of "ABC".
            EXPECT_EQ(v.frm.entry.SelStart, 3);
        }
    }
}

// The units are chosen in an order that ends with num1. After each click exactly one of the six
// items may be checked, and focus returns to the drawing area.
TEST(UnitMenus, OneCheckMarkFollowsTheUnit) {
    test::Program p;
    Vary& v = *p.v;
    const struct {
        const char* item;
        const char* code;
    } units[] = {{"num4b", "mm"}, {"num2", "2f"}, {"num4", "br"},
                 {"num4a", "cm"}, {"num3", "3i"}, {"num1", "us"}};
    for (const auto& u : units) {
        MenuClick(v, u.item);
        EXPECT_EQ(v.UnitCode, u.code);
        const MenuItem* items[] = {&v.frm.num1, &v.frm.num2, &v.frm.num3,
                                   &v.frm.num4, &v.frm.num4a, &v.frm.num4b};
        int checked = 0;
        // Each Checked flag counts as 0 or 1, so the sum is the number of checked items.
        for (const MenuItem* m : items) checked += m->Checked;
        EXPECT_EQ(checked, 1) << u.item;
        EXPECT_EQ(v.Focus, "pic1");
    }
    EXPECT_TRUE(v.frm.num1.Checked);
}

// Answers traced: "7" clamps to 4 and "-3" to 0. "2.5" gives 2 and "3.5" gives 4, so halves go to
// the even number. Empty, cancelled and non-numeric answers keep the previous 3.
TEST(DecimalPlacesMenu, AnswersAreRoundedAndClamped) {
    const struct {
        std::optional<std::string> answer;
        int places;
    } cases[] = {{"7", 4}, {"-3", 0}, {"2.5", 2}, {"3.5", 4}, {"1", 1},
                 {"", 3}, {std::nullopt, 3}, {"many", 3}, {"1e300", 4}};
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.DecimalPlaces = 3;
        // A nullopt answer is a cancelled dialog, as the "(cancel)" label in the failure text
        // shows.
        p.dialogs.inputAnswers.push_back(c.answer);
        MenuClick(v, "num4c");
        EXPECT_EQ(v.DecimalPlaces, c.places) << c.answer.value_or("(cancel)");
        EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (" + std::to_string(c.places) + ")");
        // One prompt per click, even for a rejected answer: the dialog is never asked again.
        ASSERT_EQ(p.dialogs.inputPrompts.size(), 1u);
        EXPECT_EQ(p.dialogs.inputPrompts[0], "Enter desired decimal place display. (0-4)");
    }
}

TEST(AngularDisplayMenu, ChecksOneOfTwo) {
    test::Program p;
    Vary& v = *p.v;
    MenuClick(v, "ang2");
    EXPECT_EQ(v.AngleDisplay, 1);
    EXPECT_TRUE(v.frm.ang2.Checked);
    EXPECT_FALSE(v.frm.ang1.Checked);
    MenuClick(v, "ang1");
    EXPECT_EQ(v.AngleDisplay, 0);
    EXPECT_TRUE(v.frm.ang1.Checked);
    EXPECT_FALSE(v.frm.ang2.Checked);
}

// Each click flips the caption. Diameter entry also paints the funkc2 button 0xFF and gives it
// back 0xE0E0E0 when switched off.
TEST(OptionMenus, RadiusAndDiameterToggles) {
    test::Program p;
    Vary& v = *p.v;
    MenuClick(v, "retrad");
    EXPECT_EQ(v.frm.retrad.Caption, "Return Diameter");
    MenuClick(v, "retrad");
    EXPECT_EQ(v.frm.retrad.Caption, "Return Radius");

    MenuClick(v, "retrad1");
    EXPECT_EQ(v.frm.retrad1.Caption, "Diameter Entry");
    EXPECT_EQ(v.frm.funkc2.BackColor, 0xFF);
    MenuClick(v, "retrad1");
    EXPECT_EQ(v.frm.retrad1.Caption, "Radius Entry");
    EXPECT_EQ(v.frm.funkc2.BackColor, 0xE0E0E0);
}

// DecimalMode 1 uses a point and mode 2 a comma, both in the stored aspect and in the range
// message. A comma answer is still read in mode 1. The range 0.5 to 3 includes both ends, and a
// kept value is stored with two decimals. "-1" is an invalid entry, while "." reaches the range
// check. Empty and cancelled answers change nothing and show no message.
TEST(OptionMenus, DxfTextAspectAnswers) {
    const struct {
        int mode;
        std::optional<std::string> answer;
        const char* aspect;   // afterwards
        const char* message;  // nullptr: none
    } cases[] = {
        {1, "1.5", "1.50", nullptr},
        {1, "0,75", "0.75", nullptr},
        {1, "3", "3.00", nullptr},
        {1, "0.5", "0.50", nullptr},
        {1, "0.49", "1.0", "Out of range. Value must be between 0.5 and 3"},
        {1, "3.01", "1.0", "Out of range. Value must be between 0.5 and 3"},
        {2, "3.01", "1.0", "Out of range. Value must be between 0,5 and 3"},
        {2, "1.25", "1,25", nullptr},
        {1, "1.2.3", "1.0", "Invalid entry!"},
        {1, "-1", "1.0", "Invalid entry!"},
        {1, ".", "1.0", "Out of range. Value must be between 0.5 and 3"},
        {1, "", "1.0", nullptr},
        {1, std::nullopt, "1.0", nullptr},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        // Set before each click, since the separator used in both the answer and the message
        // depends on it.
        v.DecimalMode = static_cast<std::int16_t>(c.mode);
        v.DxfTextAspect = "1.0";
        p.dialogs.inputAnswers.push_back(c.answer);
        MenuClick(v, "setdxftextaspect");
        const std::string name = c.answer.value_or("(cancel)");
        EXPECT_EQ(v.DxfTextAspect, c.aspect) << name;
        if (c.message) {
            EXPECT_TRUE(p.dialogs.Shown(c.message)) << name;
        } else {
            EXPECT_TRUE(p.dialogs.messages.empty()) << name;
        }
        EXPECT_EQ(p.dialogs.inputPrompts.at(0),
                  "Existing Aspect Ratio is 1.0. Enter new Aspect Ratio.");
    }
}

}  // namespace
}  // namespace vantrel
