// Showing the settings in menus, boxes and colours, and the Interface Color Scheme window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/events.h"
#include "app/pen.h"
#include "wiring/events.h"
#include "settings/settings.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using test::Program;

// Which items of a group carry a tick, as a string of 0 and 1 in the group's order.
std::string Ticks(std::initializer_list<const MenuItem*> items) {
    // Appends one character per item in the order given, so the expected strings below read left
    // to right in each helper's list; three items with only the first ticked give "100".
    std::string s;
    for (const MenuItem* m : items) s += m->Checked ? '1' : '0';
    return s;
}
// The six unit items in this order; the cases below expect "2f" to tick the second and "mm" the
// sixth, and a fresh start to tick the first.
std::string Units(const Vary& v) {
    const MainForm& f = v.frm;
    return Ticks({&f.num1, &f.num2, &f.num3, &f.num4, &f.num4a, &f.num4b});
}
// The arrow items in the order dim5, dim4, dim3: the cases expect dstylexa "2" to tick the middle
// one and "3" the last.
std::string Arrows(const Vary& v) { return Ticks({&v.frm.dim5, &v.frm.dim4, &v.frm.dim3}); }
// Five tolerance items; the cases expect 0.25 to tick the first, the fresh start the second, 1/32
// inch the fourth and 1/64 inch the fifth.
std::string Tolerances(const Vary& v) {
    const MainForm& f = v.frm;
    return Ticks({&f.dtol2, &f.dtol3, &f.dtol4, &f.dtol5, &f.dtol6});
}
std::string Angles(const Vary& v) { return Ticks({&v.frm.ang1, &v.frm.ang2}); }
// The order is tk7, tk9, tk8, so tjustxa "1" ticks the middle item and "2" the last, as the cases
// below expect.
std::string Justify(const Vary& v) { return Ticks({&v.frm.tk7, &v.frm.tk9, &v.frm.tk8}); }

TEST(ApplySettingsToInterface, DefaultStartShowsTheDefaults) {
    Program p;
    Vary& v = *p.v;
    // The entry box's colours are set before the call; every other box checked below is expected
    // to carry this same black and yellow pair.
    v.frm.entry.BackColor = 0;
    v.frm.entry.ForeColor = 0x00FFFF;
    ApplySettingsToInterface(v);
    // The caption carries the current number of decimal places in brackets, as the test with zero
    // places shows with "(0)".
    EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (2)");
    EXPECT_EQ(v.frm.setts.Text, "Aqua: Solid");
    EXPECT_EQ(Units(v), "100000");
    EXPECT_EQ(Arrows(v), "100");
    EXPECT_EQ(Tolerances(v), "01000");
    EXPECT_EQ(Angles(v), "10");
    EXPECT_EQ(Justify(v), "100");
    // Grey windows, black boxes with yellow text.
    EXPECT_EQ(v.frm.BackColor, 0x808080);
    EXPECT_EQ(v.settup.BackColor, 0x808080);
    EXPECT_EQ(v.frmfilter.BackColor, 0x808080);
    // The settings window is made at this point but stays hidden until its menu item is clicked.
    EXPECT_TRUE(v.settup.Loaded);
    EXPECT_FALSE(v.settup.Visible);
    for (const TextBox* b : {&v.frm.entry, &v.frm.setts, &v.frm.angle, &v.frm.textrot, &v.frm.assrot,
                             &v.frm.hatrot, &v.frm.snapper, &v.settup.Text1}) {
        EXPECT_EQ(b->BackColor, 0);
        EXPECT_EQ(b->ForeColor, 0x00FFFF);
    }
    EXPECT_EQ(v.frm.List1.BackColor, 0);
    EXPECT_EQ(v.frm.List1.ForeColor, 0x00FFFF);
    EXPECT_EQ(v.frm.Combo3.BackColor, 0);
    EXPECT_EQ(v.frm.Combo3.ForeColor, 0x00FFFF);
    for (const Label* l : {&v.frm.Label1, &v.frm.Label2, &v.frm.Label3, &v.frm.Label4, &v.frm.Label5,
                           &v.frm.Label6, &v.frm.Label7, &v.frm.Label13, &v.frm.Label17, &v.frm.snaplab,
                           &v.settup.Label1})
        EXPECT_EQ(l->ForeColor, 0x00FFFF);
    EXPECT_EQ(v.frm.ForeColor, 0x00FFFF);
    // The hidden work boxes are never recoloured.
    EXPECT_EQ(v.frm.Text1.BackColor, kWhite);
    EXPECT_EQ(v.frm.funkc2.BackColor, Button{}.BackColor);
}

TEST(ApplySettingsToInterface, OneTickPerGroupAndNoneForValuesOutsideTheSet) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> records;
        std::string units, arrows, tolerances, angles, justify;
    };
    // Values outside each group's set, such as "yd", a capitalised "MM", a tolerance of 0.2 or an
    // angle display of 2, leave that whole group unticked, and every other group keeps the default
    // tick.
    const Case cases[] = {
        {"feet", {{"nstylexa", "2f"}}, "010000", "100", "01000", "10", "100"},
        {"millimetres", {{"nstylexa", "mm"}}, "000001", "100", "01000", "10", "100"},
        {"unknown unit", {{"nstylexa", "yd"}}, "000000", "100", "01000", "10", "100"},
        {"unit in capitals", {{"nstylexa", "MM"}}, "000000", "100", "01000", "10", "100"},
        {"open arrow", {{"dstylexa", "2"}}, "100000", "010", "01000", "10", "100"},
        {"slash", {{"dstylexa", "3"}}, "100000", "001", "01000", "10", "100"},
        {"quarter inch", {{"ntolxa", "0.25"}}, "100000", "100", "10000", "10", "100"},
        {"1/64 inch", {{"ntolxa", "0,015625"}}, "100000", "100", "00001", "10", "100"},
        {"tolerance 0.2", {{"ntolxa", "0.2"}}, "100000", "100", "00000", "10", "100"},
        {"degrees-minutes-seconds", {{"acomxa", "1"}}, "100000", "100", "01000", "01", "100"},
        {"angle display 2", {{"acomxa", "2"}}, "100000", "100", "01000", "00", "100"},
        {"right", {{"tjustxa", "1"}}, "100000", "100", "01000", "10", "010"},
        {"centre", {{"tjustxa", "2"}}, "100000", "100", "01000", "10", "001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Program for each case, so ticks left by one case cannot pass into the next.
        Program p;
        Vary& v = *p.v;
        // Each key and each value is written as its length in one byte, a zero byte, then its
        // characters: "mm" becomes 2, 0, 'm', 'm'; the strings here are all short enough for the
        // length to fit that first byte.
        std::vector<std::uint8_t> b;
        for (const auto& [k, val] : c.records) {
            for (const std::string* s : {&k, &val}) {
                b.push_back(static_cast<std::uint8_t>(s->size()));
                b.push_back(0);
                b.insert(b.end(), s->begin(), s->end());
            }
        }
        // Parsing only fills the record store; ApplyLoadedSettings moves the values into the
        // program's variables, and only then can the interface show them, so the three calls must
        // run in this order.
        ParseSettings(v, b.data(), b.size());
        ApplyLoadedSettings(v);
        ApplySettingsToInterface(v);
        EXPECT_EQ(Units(v), c.units);
        EXPECT_EQ(Arrows(v), c.arrows);
        EXPECT_EQ(Tolerances(v), c.tolerances);
        EXPECT_EQ(Angles(v), c.angles);
        EXPECT_EQ(Justify(v), c.justify);
    }
}

// The emptied captions of ass36, ass32 and dxfloset get their defaults back, while retrad's stays
// empty; an empty FontStyle becomes "Regular" and turns italic off in both the settings box font
// and the surface's font.
TEST(ApplySettingsToInterface, CaptionsStyleAndDiameterEntry) {
    Program p;
    Vary& v = *p.v;
    v.DecimalPlaces = 0;
    v.frm.ass36.Caption = "";
    v.frm.ass32.Caption = "";
    v.frm.dxfloset.Caption = "";
    v.frm.retrad.Caption = "";
    v.frm.retrad1.Caption = "Diameter Entry";
    v.FontStyle = "";
    ApplySettingsToInterface(v);
    EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (0)");
    EXPECT_EQ(v.frm.ass36.Caption, "Place Associate Font");
    EXPECT_EQ(v.frm.ass32.Caption, "Drag/On");
    EXPECT_EQ(v.frm.dxfloset.Caption, "No Dimensions");
    EXPECT_EQ(v.frm.retrad.Caption, "");  // not defaulted
    EXPECT_EQ(v.FontStyle, "Regular");
    EXPECT_FALSE(v.frm.settsFont.italic);
    EXPECT_FALSE(p.surface.Font().italic);
    EXPECT_EQ(v.frm.funkc2.BackColor, 0x0000FF);
}

// Run once with the box empty and once already showing the text it will get, so the change event
// must fire exactly once even when the text does not differ.
TEST(ApplySettingsToInterface, SettsChangeEventRunsOnceWhateverTheBoxShowed) {
    for (const char* shown : {"", "Aqua: Solid"}) {
        SCOPED_TRACE(shown);
        Program p;
        Vary& v = *p.v;
        v.frm.setts.Text = shown;
        int changes = 0;
        v.frm.setts.OnChange = [&] { ++changes; };
        v.FontStyle = "Italic";
        ApplySettingsToInterface(v);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(v.frm.setts.Text, "Aqua: Solid");
        EXPECT_TRUE(v.frm.settsFont.italic);
        EXPECT_TRUE(p.surface.Font().italic);
        EXPECT_EQ(v.FontStyle, "Italic");
    }
}

// Refreshing the five number boxes must leave their joined texts as they were and fire none of
// their change events.
TEST(ApplySettingsToInterface, RefreshNumberBoxesChangesNothing) {
    Program p;
    Vary& v = *p.v;
    int changes = 0;
    const std::string before = v.frm.angle.Text + v.frm.textrot.Text + v.frm.assrot.Text +
                               v.frm.hatrot.Text + v.frm.snapper.Text;
    for (TextBox* b : {&v.frm.angle, &v.frm.textrot, &v.frm.assrot, &v.frm.hatrot, &v.frm.snapper})
        b->OnChange = [&] { ++changes; };
    RefreshNumberBoxes(v);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(v.frm.angle.Text + v.frm.textrot.Text + v.frm.assrot.Text + v.frm.hatrot.Text +
                  v.frm.snapper.Text,
              before);
}

TEST(ShowPenSettings, WordsForEveryColourAndStyle) {
    struct Case {
        Colour colour;
        std::int16_t style;
        const char* text;
    };
    // Colour values put red in the low byte, so 0xFF0000 reads "Blue" and 0x0000FF "Red"; styles
    // outside 0 to 4, such as 7 or -1, show as Solid, and a colour with no name here gets another
    // prefix, with no space before the style.
    const Case cases[] = {
        {0xFF0000, 0, "Blue: Solid"},      {0x00FF00, 1, "Green: Dash"},
        {0xFFFF00, 2, "Aqua: Dot"},        {0x0000FF, 3, "Red: Dash-Dot"},
        {0xFF00FF, 4, "Purple: Dash-Dot-Dot"}, {0x0080FF, 0, "Brown: Solid"},
        {0x00FFFF, 0, "Yellow: Solid"},    {0xFFFFFF, 0, "White: Solid"},
        {0x808080, 0, "3:Solid"},          {0x808080, 1, "3:Dash"},
        {0xFF0000, 7, "Blue: Solid"},      {0xFF0000, -1, "Blue: Solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Program p;
        p.v->CurColor = c.colour;
        p.v->CurLineStyle = c.style;
        ShowPenSettings(*p.v);
        EXPECT_EQ(p.v->frm.setts.Text, c.text);
        // The box text must equal the colour name and the style name joined, so the two names
        // carry their separator between them.
        EXPECT_EQ(p.v->LineColorName + p.v->LineStyleName, c.text);
    }
}

TEST(SyncMenusToSettings, TicksAsStartUpDidAndTakesTheFont) {
    Program p;
    Vary& v = *p.v;
    // 0.03125 is 1/32 inch, the fourth tolerance item, and "mm" ticks the sixth unit item; the
    // asserts check that start before the sync is tried.
    v.InchTolerance = 0.03125;
    v.UnitCode = "mm";
    ApplySettingsToInterface(v);
    ASSERT_EQ(Tolerances(v), "00010");
    ASSERT_EQ(Units(v), "000001");
    v.FontName = "Courier New";
    v.CurColor = 0x0000FF;
    v.CurLineStyle = 1;
    // After the variables change under the interface, the sync keeps the same ticks, hands the
    // font name to both the settings box and the surface, and rewrites the pen text for red and
    // style 1.
    SyncMenusToSettings(v);
    EXPECT_EQ(Tolerances(v), "00010");  // 1/32 inch stays the only tolerance ticked
    EXPECT_EQ(Units(v), "000001");
    EXPECT_EQ(v.frm.settsFont.name, "Courier New");
    EXPECT_EQ(p.surface.Font().name, "Courier New");
    EXPECT_EQ(v.frm.setts.Text, "Red: Dash");
}

// ---- the Interface Color Scheme window ----

struct SettupTest : ::testing::Test {
    Program p;
    Vary& v = *p.v;
    // Each test gets a fresh Program, started with the same entry box colours and interface as the
    // default test above.
    void SetUp() override {
        v.frm.entry.BackColor = 0;
        v.frm.entry.ForeColor = 0x00FFFF;
        ApplySettingsToInterface(v);
    }
};

TEST_F(SettupTest, MenuItemShowsTheWindowWithTheCurrentColours) {
    // Colours changed after the start must be the ones the window and its samples show, since it
    // reads them when it is shown.
    v.frm.BackColor = 0x112233;
    v.frm.entry.BackColor = 0x445566;
    v.frm.entry.ForeColor = 0x778899;
    EXPECT_TRUE(MenuClick(v, "incol"));
    EXPECT_TRUE(v.settup.Visible);
    EXPECT_EQ(v.settup.Caption, "Interface Color Scheme");
    EXPECT_EQ(v.settup.BackColor, 0x112233);
    EXPECT_EQ(v.settup.Text1.BackColor, 0x445566);
    EXPECT_EQ(v.settup.Text1.ForeColor, 0x778899);
    EXPECT_EQ(v.settup.Label1.ForeColor, 0x778899);
}

TEST_F(SettupTest, EachLabelRecoloursItsTargets) {
    MenuClick(v, "incol");
    // The answers are used in order: Label2 takes the first, Label3 the second and Label4 the
    // third.
    p.dialogs.colourAnswers = {0x0000FF, 0xFF0000, 0x00FF00};
    SettupLabel2Click(v);
    EXPECT_EQ(v.frm.BackColor, 0x0000FF);
    EXPECT_EQ(v.settup.BackColor, 0x0000FF);
    EXPECT_EQ(v.frmfilter.BackColor, 0x0000FF);
    // The main colour reaches the three forms' backgrounds only; box backgrounds stay black.
    EXPECT_EQ(v.frm.entry.BackColor, 0);  // box colours untouched by the main colour

    SettupLabel3Click(v);
    for (const TextBox* b : {&v.frm.entry, &v.frm.setts, &v.frm.snapper, &v.frm.hatrot, &v.frm.assrot,
                             &v.frm.textrot, &v.frm.angle, &v.settup.Text1})
        EXPECT_EQ(b->BackColor, 0xFF0000);
    EXPECT_EQ(v.frm.List1.BackColor, 0xFF0000);
    EXPECT_EQ(v.frm.Combo3.BackColor, 0xFF0000);
    EXPECT_EQ(v.frmfilter.List1.BackColor, 0xFF0000);
    for (const TextBox* b : {&v.frmfilter.Text1, &v.frmfilter.Text2, &v.frmfilter.Text3, &v.frmfilter.Text4})
        EXPECT_EQ(b->BackColor, 0xFF0000);
    EXPECT_EQ(v.frm.entry.ForeColor, 0x00FFFF);

    SettupLabel4Click(v);
    for (const TextBox* b : {&v.frm.entry, &v.frm.setts, &v.frm.snapper, &v.frm.hatrot, &v.frm.assrot,
                             &v.frm.textrot, &v.frm.angle, &v.settup.Text1})
        EXPECT_EQ(b->ForeColor, 0x00FF00);
    for (const Label* l : {&v.frm.Label1, &v.frm.Label2, &v.frm.Label3, &v.frm.Label4, &v.frm.Label5,
                           &v.frm.Label6, &v.frm.Label7, &v.frm.Label13, &v.frm.Label17, &v.frm.snaplab,
                           &v.settup.Label1})
        EXPECT_EQ(l->ForeColor, 0x00FF00);
    EXPECT_EQ(v.frm.ForeColor, 0x00FF00);
    EXPECT_EQ(v.frm.List1.ForeColor, 0x00FF00);
    EXPECT_EQ(v.frm.Combo3.ForeColor, 0x00FF00);
    EXPECT_EQ(v.frmfilter.List1.ForeColor, 0x00FF00);
    for (const TextBox* b : {&v.frmfilter.Text1, &v.frmfilter.Text2, &v.frmfilter.Text3, &v.frmfilter.Text4})
        EXPECT_EQ(b->ForeColor, 0x00FF00);
    // The text colour reaches the filter form's boxes and list but not its labels, and the main
    // form's background stays as Label2 left it.
    EXPECT_EQ(v.frmfilter.Label1.ForeColor, FilterForm{}.Label1.ForeColor);  // its labels keep theirs
    EXPECT_EQ(v.frm.BackColor, 0x0000FF);
    EXPECT_EQ(v.frm.Text1.ForeColor, kBlack);  // hidden work boxes keep theirs
}

TEST_F(SettupTest, CancelChangesNothingAndTheNextChoiceStillWorks) {
    MenuClick(v, "incol");
    // Each nullopt stands for a cancelled colour dialog; the fourth answer is only used by the
    // second Label2 click, so the queue must move on past each cancel.
    p.dialogs.colourAnswers = {std::nullopt, std::nullopt, std::nullopt, 0x0000FF};
    SettupLabel2Click(v);
    SettupLabel3Click(v);
    SettupLabel4Click(v);
    EXPECT_EQ(v.frm.BackColor, 0x808080);
    EXPECT_EQ(v.settup.BackColor, 0x808080);
    EXPECT_EQ(v.frm.entry.BackColor, 0);
    EXPECT_EQ(v.frm.entry.ForeColor, 0x00FFFF);
    // The filter form's boxes keep their own defaults, black behind and 0xC0FFFF for text, since
    // the start never recoloured them.
    EXPECT_EQ(v.frmfilter.List1.BackColor, kBlack);
    EXPECT_EQ(v.frmfilter.Text1.ForeColor, 0xC0FFFF);
    SettupLabel2Click(v);
    EXPECT_EQ(v.frm.BackColor, 0x0000FF);
}

TEST_F(SettupTest, EscapeHidesTheWindowAndOtherKeysDoNothing) {
    MenuClick(v, "incol");
    v.frm.FocusControl = "entry";
    // Key code 65 must neither hide the window nor move the focus; 27 hides it and hands the focus
    // to "pic1".
    SettupText1KeyDown(v, 65);
    EXPECT_TRUE(v.settup.Visible);
    EXPECT_EQ(v.frm.FocusControl, "entry");
    SettupText1KeyDown(v, 27);
    EXPECT_FALSE(v.settup.Visible);
    EXPECT_EQ(v.frm.FocusControl, "pic1");
    // Shown again, the samples follow colours changed since.
    v.frm.entry.BackColor = 0x010203;
    MenuClick(v, "incol");
    EXPECT_TRUE(v.settup.Visible);
    EXPECT_EQ(v.settup.Text1.BackColor, 0x010203);
}

TEST_F(SettupTest, ClosedWithItsCloseBoxTheWindowIsMadeAgainOnTheNextShowing) {
    MenuClick(v, "incol");
    // Unloading clears both Loaded and Visible; the next click on the menu item makes the window
    // again and reads the colours current at that moment.
    SettupUnload(v);
    EXPECT_FALSE(v.settup.Loaded);
    EXPECT_FALSE(v.settup.Visible);
    v.frm.BackColor = 0x203040;
    v.frm.entry.ForeColor = 0x00FF00;
    MenuClick(v, "incol");
    EXPECT_TRUE(v.settup.Loaded);
    EXPECT_TRUE(v.settup.Visible);
    EXPECT_EQ(v.settup.BackColor, 0x203040);
    EXPECT_EQ(v.settup.Text1.ForeColor, 0x00FF00);
    EXPECT_EQ(v.settup.Label1.ForeColor, 0x00FF00);
}

}  // namespace
}  // namespace vantrel
