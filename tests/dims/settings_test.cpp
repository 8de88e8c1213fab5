// The Dimensions menu's settings and the size input box.
#include "dims_fixture.h"

namespace vantrel::test {
namespace {

using DimSettings = DimsUser;

// Drawing units are twelfths of an inch, so 5'6 is 66 inches, times 12, giving 792. A comma works
// as a decimal point. In metric units the apostrophe and slash are dropped, so "1/2" in mm reads
// as 12 mm: 12 / 25.4 × 12 ≈ 5.669.
TEST(SizeEntry, FeetInchesAndMetricAnswers) {
    struct Case {
        const char* unit;
        const char* typed;
        float result;  // drawing units; negative: refused
    } cases[] = {
        {"us", "5'6", 792},     {"us", "5'", 720},       {"us", "5''", 720},
        {"us", "5.5'", 792},    {"us", "6.1/2", 78},     {"us", "5'6.1/2", 798},
        {"us", ".3/8", 4.5},    {"us", "5'.3/8", 724.5}, {"us", "6,5", 78},
        {"us", "6.5", 78},      {"us", ".", 0},          {"us", "5.'", 720},
        {"us", "3/8", -1},      {"us", "5'3/8", -1},     {"us", "'6", -1},
        {"us", "-2", -1},       {"us", "4 ", -1},        {"us", "4\"", -1},
        {"us", "1.5.2", -1},    {"us", "1,5.2", -1},     {"us", "/", -1},
        {"us", "5'/", -1},      {"us", "6.1/0", -1},     {"us", "6.1/", -1},
        {"us", "1.1/2'", -1},   {"us", "x", -1},
        {"2f", "4", 48},        {"2f", "4'", 576},       {"3i", "4", 48},
        {"cm", "2,5", 11.811024f},  {"mm", "12'", 5.6692914f}, {"mm", "12", 5.6692914f},
        {"mm", "/", 0},         {"mm", "1/2", 5.6692914f},   {"br", "1", 472.44094f},
        {"mm", "'1", -1},       {"cm", "1-", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " [" + c.typed + "]");
        // Each answer must come out the same whether the mode passed is 1 or 2.
        for (int mode : {1, 2}) {
            const auto r = ParseSizeEntry(c.typed, c.unit, mode);
            if (c.result < 0) {
                EXPECT_FALSE(r.has_value());
            } else {
                ASSERT_TRUE(r.has_value());
                // The tolerance absorbs float rounding in the metric conversions, such as 2.5 cm /
                // 2.54 × 12 ≈ 11.811.
                EXPECT_NEAR(*r, c.result, 1e-3);
            }
        }
    }
}

// The prompt shows the current size before the answer is taken. 48 units is 4 inches, and the
// answer "6" gives 6 × 12 = 72.
TEST_F(DimSettings, ArrowSizeAsksWithTheCurrentSize) {
    p.dialogs.inputAnswers = {std::string("6")};
    v.frm.Text1.Set("Line being typed");
    Menu("dim7");
    ASSERT_EQ(p.dialogs.inputPrompts.size(), 1u);
    EXPECT_EQ(p.dialogs.inputPrompts[0],
              "Current Arrow Size is 0'-4.000\":\n\rEnter a new Arrow Size.");
    EXPECT_EQ(v.ArrowSize, 72);
    EXPECT_EQ(v.frm.Text1.Text, "Line being typed") << "the text being typed is kept";

    // Just under a foot: the inches it holds, never a negative rest of a whole foot.
    v.ArrowSize = 143.5f;
    // A Cancel answer only shows the prompt, so the size is reset to 72 by hand afterwards.
    p.dialogs.inputAnswers = {std::nullopt};
    Menu("dim7");
    EXPECT_EQ(p.dialogs.inputPrompts.back(),
              "Current Arrow Size is 0'-11.958\":\n\rEnter a new Arrow Size.");
    v.ArrowSize = 72;

    // In mm, 72 units (6 inches) are shown as 152.4. "6.1/0", which US units refuse, reads as 6.10
    // mm here.
    v.UnitCode = "mm";
    p.dialogs.inputAnswers = {std::string("6.1/0")};
    Menu("dim7");
    EXPECT_EQ(p.dialogs.inputPrompts.back(),
              "Current Arrow Size is 152.400 mm:\n\rEnter a new Arrow Size.");
    EXPECT_NEAR(v.ArrowSize, 6.1 * 0.0393700787 * 12, 1e-4) << "metric: the slash is dropped";
}

// 48 is the size the fixture starts with. Every refused entry must leave it unchanged.
TEST_F(DimSettings, RefusedSizesLeaveTheSettingAlone) {
    for (const char* typed : {"6.1/0", "6.1/", "3/8", "-2"}) {
        SCOPED_TRACE(typed);
        p.dialogs.messages.clear();
        p.dialogs.inputAnswers = {std::string(typed)};
        Menu("dim7");
        EXPECT_TRUE(p.dialogs.Shown("Invalid entry!"));
        EXPECT_EQ(v.ArrowSize, 48);
    }
    // An empty answer or Cancel: no message, the size kept, the focus given back.
    p.dialogs.messages.clear();
    Button("funkdl");  // Leader waits for its text
    v.frm.entry.Set("AB");
    // The focus is moved away so the test can show that Cancel hands it back to the entry, with
    // the caret after "AB".
    v.Focus = "pic1";
    p.dialogs.inputAnswers = {std::nullopt};
    Menu("dim7");
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(v.ArrowSize, 48);
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.frm.entry.SelStart, 2);
}

// The three style items act as one group: choosing one checks it and clears the other two. dim4
// gives 2, dim3 gives 3, dim5 gives 1.
TEST_F(DimSettings, StyleAndToleranceItemsCarryTheirCheckMarks) {
    Menu("dim4");
    EXPECT_EQ(v.ArrowStyle, 2);
    EXPECT_TRUE(v.frm.dim4.Checked);
    EXPECT_FALSE(v.frm.dim5.Checked);
    EXPECT_FALSE(v.frm.dim3.Checked);
    Menu("dim3");
    EXPECT_EQ(v.ArrowStyle, 3);
    EXPECT_TRUE(v.frm.dim3.Checked);
    EXPECT_FALSE(v.frm.dim4.Checked);
    Menu("dim3");  // again: nothing changes
    EXPECT_TRUE(v.frm.dim3.Checked);
    Menu("dim5");
    EXPECT_EQ(v.ArrowStyle, 1);

    struct Case {
        const char* item;
        double inches;
    } cases[] = {{"dtol2", 0.25}, {"dtol3", 0.125}, {"dtol4", 0.0625}, {"dtol5", 0.03125},
                 {"dtol6", 0.015625}};
    // The tolerances halve from 1/4 inch to 1/64. Only the item just chosen may stay checked.
    for (const Case& c : cases) {
        Menu(c.item);
        EXPECT_EQ(v.InchTolerance, c.inches);
        for (const char* other : {"dtol2", "dtol3", "dtol4", "dtol5", "dtol6"}) {
            // This maps each item name to its menu member, so every item's mark can be tested
            // against the one chosen.
            const MenuItem& m = other == std::string("dtol2")   ? v.frm.dtol2
                                : other == std::string("dtol3") ? v.frm.dtol3
                                : other == std::string("dtol4") ? v.frm.dtol4
                                : other == std::string("dtol5") ? v.frm.dtol5
                                                                : v.frm.dtol6;
            EXPECT_EQ(m.Checked, other == std::string(c.item)) << c.item << " " << other;
        }
    }
}

// While Leader awaits its text, a setting returns the focus to the entry, with the caret at its
// end after the 4 characters of "NOTE". With the dimension tool active, the focus goes to the
// drawing instead.
TEST_F(DimSettings, SettingsGiveTheFocusBackWhereTheUserTypes) {
    Button("funkdl");  // Leader at step 0: the text is being typed
    v.frm.entry.Set("NOTE");
    v.Focus = "pic1";
    Menu("dtol6");
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.frm.entry.SelStart, 4);
    Line(0, 0, 100, 0);
    Button("funkdo");
    v.Focus = "entry";
    Menu("dim4");
    EXPECT_EQ(v.Focus, "pic1");
}

TEST_F(DimSettings, NewStyleAndToleranceReachOnlyDimensionsMadeAfterwards) {
    Line(0, 0, 151, 0);
    Line(0, 200, 151, 200);
    // Each dimension picks the line near both of its ends, then places the dimension 48 units (4
    // inches) below it.
    auto dimension = [&](float y) {
        Button("funkdo");
        Click(2, y + 2);
        Click(149, y + 2);
        Click(151, y - 48);
    };
    dimension(0);
    const int first = Last();
    Menu("dim4");
    Menu("dtol2");
    dimension(200);
    EXPECT_EQ(v.ent.EntS1[first], 1);
    // 151 units is 12.583 inches. At the starting 1/8-inch tolerance this rounds to 5/8, and at
    // 1/4 inch to 1/2.
    EXPECT_EQ(v.ent.EntText[first], "1'-0 5/8\"");
    EXPECT_EQ(v.ent.EntS1[Last()], 2);
    EXPECT_EQ(v.ent.EntText[Last()], "1'-0 1/2\"");
    // Update gives the first the new style but never writes its text again.
    v.ent.EntState[first] = EntStateCode::Sel;
    Menu("dim8c");
    // The update leaves its result in the last slot. The style becomes 2, but the text keeps its
    // 5/8 rounding.
    EXPECT_EQ(v.ent.EntS1[Last()], 2);
    EXPECT_EQ(v.ent.EntText[Last()], "1'-0 5/8\"");
}

}  // namespace
}  // namespace vantrel::test
