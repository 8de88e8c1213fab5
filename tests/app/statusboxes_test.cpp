// The status boxes, their labels, the pen box and the decimal separator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/events.h"
#include "wiring/events.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Degrees per radian to five decimals. Hatch, associate and ortho angles are stored in radians, so
// the tests divide the expected degrees by this. A setting of 1.0 radian is redisplayed as
// 057.296.
constexpr double kDegPerRad = 57.29578;

// Types `text` into a box as the user does: a click, the characters, Enter.
void Type(Vary& v, const std::string& box, const std::string& text, TextBox& control) {
    // The click comes first because clicking a box empties it (see
    // ClickEmptiesAndLeavingShowsTheStoredValue). The typed characters therefore replace the old
    // text instead of being added to it.
    StatusBoxClick(v, box);
    for (char c : text) {
        // A nonzero result is the character the box receives, possibly rewritten: in mode 1 a
        // comma becomes a point. Zero drops the key, so filtered letters never reach the text.
        const int r = StatusBoxKeyPress(v, box, c);
        if (r != 0) control.Text += static_cast<char>(r);
    }
    // Enter reads the box, then either stores the value or refuses it, and hands the focus back to
    // pic1.
    StatusBoxKeyPress(v, box, key::kEnter);
}

// One typed text and what it should give. When stored is false, degrees is ignored. A null message
// means no dialog may appear.
struct RotationCase {
    const char* typed;
    bool stored;
    double degrees;
    const char* shown;
    const char* message = nullptr;  // the word a refused text gives
};

// The rows trace the wrap rule for negative angles: 360 is added once. So -90 gives 270, -360
// gives 0 and -500 gives -140. By the same rule -800 would give -440, and it is refused silently,
// as are 361 and an empty text.
TEST(StatusBoxes, HatchAndAssociateRotationTable) {
    const RotationCase cases[] = {
        {"-90", true, 270, "270.000"}, {"360", true, 360, "360.000"}, {"-360", true, 0, "000.000"},
        {"-500", true, -140, "-140.000"}, {"361", false, 0, ""},   {"-800", false, 0, ""},
        {"12.5", true, 12.5, "012.500"}, {"", false, 0, ""},
        // No number is no angle, never 0 degrees.
        {"-", false, 0, "", "Invalid entry!"}, {"1-2", false, 0, "", "Invalid entry!"},
        {"4m5", true, 45, "045.000"},  // letters are dropped by the filter
    };
    for (const char* box : {"hatrot", "assrot"}) {
        for (const RotationCase& c : cases) {
            // A fresh Program for each row keeps dialogs and settings from leaking between rows.
            test::Program p;
            Vary& v = *p.v;
            // Each reference points at the current box's own setting and control, so one set of
            // checks covers both boxes.
            double& setting = std::string(box) == "hatrot" ? v.HatchRotation : v.AssociateRotation;
            TextBox& control = std::string(box) == "hatrot" ? v.frm.hatrot : v.frm.assrot;
            // 1.0 radian acts as a sentinel: a refused text must leave it untouched.
            setting = 1.0;
            v.Focus = box;
            // In assrot an m starts Associate Rotation Match instead of being dropped. For that
            // reason the 4m5 row, which reads as 45 in hatrot, is skipped there.
            if (std::string(box) == "assrot" && std::string(c.typed).find('m') != std::string::npos)
                continue;  // m starts a match in assrot
            Type(v, box, c.typed, control);
            EXPECT_EQ(v.Focus, "pic1") << box << " " << c.typed;
            if (c.stored) {
                EXPECT_NEAR(setting, c.degrees / kDegPerRad, 1e-12) << box << " " << c.typed;
                EXPECT_EQ(control.Text, c.shown) << box << " " << c.typed;
            } else {
                EXPECT_EQ(setting, 1.0) << box << " " << c.typed;
                // The untouched 1.0 radian is shown again: 57.29578 rounded to three decimals and
                // padded to three whole digits.
                EXPECT_EQ(control.Text, "057.296") << "the old value shown again";
            }
            // Only texts holding no number, such as "-" or "1-2", raise Invalid entry!.
            // Out-of-range and empty texts are refused without a dialog.
            EXPECT_EQ(p.dialogs.messages, c.message ? std::vector<std::string>{c.message}
                                                    : std::vector<std::string>{})
                << box << " " << c.typed;
        }
    }
}

// An apostrophe ends the degrees and a double quote ends the minutes. So 10'30"36 is 10 + 30/60 +
// 36/3600 = 10.51, and '30 is half a degree. 4-5 ends at 315, which is -45 plus 360, whereas 1-2
// in a rotation box is refused.
TEST(StatusBoxes, OrthoAngleReadsDegreesMinutesAndSeconds) {
    const RotationCase cases[] = {
        {"45'30", true, 45.5, "045.500"},    {"-90", true, 270, "270.000"},
        {"'30", true, 0.5, "000.500"},       {"10'30\"36", true, 10.51, "010.510"},
        {"4-5", true, 315, "315.000"},       {"400", false, 0, ""},
        {"90", true, 90, "090.000"},
        // No digit, or a part that is no number: no angle, never 0 degrees.
        {"-'", false, 0, "", "Invalid entry!"},  {"45'3.0.", false, 0, "", "Invalid entry!"},
    };
    for (const RotationCase& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        // Both values start at the same sentinel. An accepted angle must be copied into
        // SavedOrthoAngle as well.
        v.OrthoAngle = v.SavedOrthoAngle = 0.1;
        v.Focus = "angle";
        Type(v, "angle", c.typed, v.frm.angle);
        if (c.stored) {
            EXPECT_NEAR(v.OrthoAngle, c.degrees / kDegPerRad, 1e-12) << c.typed;
            EXPECT_EQ(v.SavedOrthoAngle, v.OrthoAngle);
            EXPECT_EQ(v.frm.angle.Text, c.shown) << c.typed;
        } else {
            EXPECT_EQ(v.OrthoAngle, 0.1) << c.typed;
        }
        EXPECT_EQ(p.dialogs.messages, c.message ? std::vector<std::string>{c.message}
                                                : std::vector<std::string>{})
            << c.typed;
    }
}

TEST(StatusBoxes, OrthoAngleLettersMatchLines) {
    test::Program p;
    Vary& v = *p.v;
    // Appends a line straight into the entity table with EntType 1, without going through any
    // drawing command.
    auto line = [&v](float x1, float y1, float x2, float y2, EntStateCode s) {
        const int i = v.EntityCount++;
        v.ent.EntType[i] = 1;
        v.ent.EntState[i] = s;
        v.ent.EntX1[i] = x1;
        v.ent.EntY1[i] = y1;
        v.ent.EntX2[i] = x2;
        v.ent.EntY2[i] = y2;
    };
    line(0, 0, -1.7364818f, -9.8480775f, EntStateCode::On);  // 100 degrees, on
    line(0, 0, 10, 0, EntStateCode::Sel);     // 0 degrees, selected
    line(0, 0, 0, -10, EntStateCode::Out);    // 90 degrees, deleted
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "Line";

    // l returns 0, so nothing reaches the box. It takes the last line whose state is On and
    // subtracts 90 degrees. Here the selected line and the deleted line are skipped, giving 100 -
    // 90 = 10. The current function and step stay as they were.
    EXPECT_EQ(StatusBoxKeyPress(v, "angle", 'l'), 0);
    EXPECT_NEAR(v.OrthoAngle * kDegPerRad, 10, 1e-4) << "the last line still on, less 90";
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);

    // Capital S is taken as s. The angle lands on 0 and the focus returns to pic1.
    StatusBoxKeyPress(v, "angle", 'S');
    EXPECT_NEAR(v.OrthoAngle, 0, 1e-12);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On) << "s drops the whole selection";
    EXPECT_EQ(v.Focus, "pic1");

    // m starts a match that remembers Line as the function to go back to, then asks for the first
    // point.
    StatusBoxKeyPress(v, "angle", 'm');
    EXPECT_EQ(v.CurFunction, "Ortho Angle Match");
    EXPECT_EQ(v.ReturnFunction, "Line");
    EXPECT_EQ(v.CurPrompt, "(Enter beginning point of match line:)");
    EXPECT_EQ(StatusBoxKeyPress(v, "angle", 'q'), 0) << "other letters are dropped";
    EXPECT_EQ(StatusBoxKeyPress(v, "hatrot", 'm'), 0) << "hatrot has no letters";

    // l typed into the ortho angle box while a rotation match waits for its first point sets
    // the ortho angle, not the rotation the other box asked for.
    v.ent.EntState[2] = EntStateCode::Out;  // the 100-degree line is the last one on again
    for (const char* box : {"textrot", "assrot"}) {
        v.TextRotation = 0;
        v.AssociateRotation = 0;
        v.OrthoAngle = v.SavedOrthoAngle = 1;
        // The rotation box starts its own match. The l typed in the angle box must still act only
        // on the ortho angle, and it brings the function back to Line.
        StatusBoxKeyPress(v, box, 'm');
        StatusBoxKeyPress(v, "angle", 'l');
        EXPECT_NEAR(v.OrthoAngle * kDegPerRad, 10, 1e-4) << box;
        EXPECT_EQ(v.SavedOrthoAngle, v.OrthoAngle) << box;
        EXPECT_EQ(v.TextRotation, 0) << box;
        EXPECT_EQ(v.AssociateRotation, 0) << box;
        EXPECT_EQ(v.CurFunction, "Line") << box;
    }
}

// Capital M works in both rotation boxes. The match remembers Curve, starts at step 0 and takes
// the focus back to the drawing.
TEST(StatusBoxes, MatchLettersStartTheirMatches) {
    const std::pair<const char*, const char*> cases[] = {
        {"textrot", "Text Rotation Match"}, {"assrot", "Associate Rotation Match"}};
    for (auto [box, function] : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "Curve";
        StatusBoxKeyPress(v, box, 'M');
        EXPECT_EQ(v.CurFunction, function);
        EXPECT_EQ(v.ReturnFunction, "Curve");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.Focus, "pic1");
    }
}

// In mode 1 a comma becomes a point, and in mode 2 a point becomes a comma. A slash is dropped in
// hatrot but passed in snapper. An apostrophe passes in the angle box, where it marks minutes.
TEST(StatusBoxes, KeyFilterSwapsSeparatorsByLocale) {
    test::Program p;
    Vary& v = *p.v;
    EXPECT_EQ(StatusBoxKeyPress(v, "hatrot", ','), '.');
    EXPECT_EQ(StatusBoxKeyPress(v, "hatrot", '7'), '7');
    EXPECT_EQ(StatusBoxKeyPress(v, "hatrot", key::kBackspace), key::kBackspace);
    EXPECT_EQ(StatusBoxKeyPress(v, "hatrot", '/'), 0);
    EXPECT_EQ(StatusBoxKeyPress(v, "snapper", '/'), '/');
    v.DecimalMode = 2;
    EXPECT_EQ(StatusBoxKeyPress(v, "textrot", '.'), ',');
    EXPECT_EQ(StatusBoxKeyPress(v, "angle", '\''), '\'');
    // 12,5 in a comma locale is twelve and a half.
    Type(v, "textrot", "12.5", v.frm.textrot);
    EXPECT_DOUBLE_EQ(v.TextRotation, 12.5);
    EXPECT_EQ(v.frm.textrot.Text, "012,500");
}

// Percentages from 0 to 100 are stored as fractions, so 50 becomes 0.5. Texts over 100, negative
// texts and empty texts keep the default fraction 0.25, shown as 025.000.
TEST(StatusBoxes, SnapPercentTable) {
    const struct {
        const char* typed;
        bool stored;
        double fraction;
        const char* shown;
    } cases[] = {
        {"50", true, 0.5, "050.000"},      {"33.3333", true, 0.33333, "033.333"},
        {"100", true, 1.0, "100.000"},     {"100.5", false, 0, "025.000"},
        {"-5", false, 0, "025.000"},       {"100/4", true, 0.04, "004.000"},
        {"100/", true, 0, "000.000"},      {"1/2", true, 0, "000.000"},
        {"5-3", true, 0, "000.000"},       {"", false, 0, "025.000"},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.Focus = "snapper";
        Type(v, "snapper", c.typed, v.frm.snapper);
        // SnapFraction is a float, hence the float-sized tolerance.
        EXPECT_NEAR(v.SnapFraction, c.stored ? c.fraction : 0.25, 1e-7) << c.typed;
        EXPECT_EQ(v.frm.snapper.Text, c.shown) << c.typed;
        EXPECT_EQ(v.Focus, "pic1");
    }
}

// Text rotation starts at 5 degrees, so every refusal shows 005.000. 400 is refused with no
// dialog.
TEST(StatusBoxes, TextRotationTable) {
    const RotationCase cases[] = {{"-90", true, 270, "270.000"}, {"360", true, 360, "360.000"},
                                  {"-360", true, 0, "000.000"}, {"400", false, 0, "005.000"},
                                  {"-", false, 0, "005.000", "Invalid entry!"},
                                  {"1-5", false, 0, "005.000", "Invalid entry!"}};
    for (const RotationCase& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.TextRotation = 5;
        v.Focus = "textrot";
        Type(v, "textrot", c.typed, v.frm.textrot);
        EXPECT_DOUBLE_EQ(v.TextRotation, c.stored ? c.degrees : 5) << c.typed;
        EXPECT_EQ(v.frm.textrot.Text, c.shown) << c.typed;
        EXPECT_EQ(p.dialogs.messages, c.message ? std::vector<std::string>{c.message}
                                                : std::vector<std::string>{})
            << c.typed;
    }
}

// Leaving the box without Enter throws away the typed 12 and shows the stored 90 degrees again.
TEST(StatusBoxes, ClickEmptiesAndLeavingShowsTheStoredValue) {
    test::Program p;
    Vary& v = *p.v;
    v.HatchRotation = 90 / kDegPerRad;
    StatusBoxClick(v, "hatrot");
    EXPECT_EQ(v.frm.hatrot.Text, "");
    v.frm.hatrot.Text = "12";
    StatusBoxLostFocus(v, "hatrot");
    EXPECT_EQ(v.frm.hatrot.Text, "090.000");
}

// Each label click resets its own setting. The snap fraction goes back to 0.25 and the others go
// to 0, while the focus stays where it was.
TEST(StatusLabels, ResetTheirSettings) {
    test::Program p;
    Vary& v = *p.v;
    v.OrthoAngle = v.SavedOrthoAngle = v.AssociateRotation = v.HatchRotation = 1;
    v.TextRotation = 33;
    v.SnapFraction = 0.9f;
    v.Focus = "entry";
    for (const char* l : {"Label4", "Label17", "Label6", "Label5", "Label13"})
        EXPECT_TRUE(StatusLabelClick(v, l));
    EXPECT_EQ(v.OrthoAngle, 0);
    EXPECT_EQ(v.SavedOrthoAngle, 0);
    EXPECT_EQ(v.TextRotation, 0);
    EXPECT_EQ(v.AssociateRotation, 0);
    EXPECT_EQ(v.HatchRotation, 0);
    EXPECT_FLOAT_EQ(v.SnapFraction, 0.25f);
    EXPECT_EQ(v.frm.angle.Text, "000.000");
    EXPECT_EQ(v.frm.snapper.Text, "025.000");
    EXPECT_EQ(v.Focus, "entry") << "the focus does not move";
    v.DecimalMode = 2;
    StatusLabelClick(v, "Label13");
    // The redisplayed default follows the current decimal mode.
    EXPECT_EQ(v.frm.snapper.Text, "025,000");
}

// After binding, any change to setts rebuilds its text from the colour name and the style name.
// The same handler reads the italic flag into FontStyle.
TEST(PenBox, TypingLeavesTheColourAndStyleWords) {
    test::Program p;
    Vary& v = *p.v;
    BindMainFormEvents(v);
    v.LineColorName = "Red: ";
    v.LineStyleName = "Dash";
    v.frm.setts.Set("typed over");
    EXPECT_EQ(v.frm.setts.Text, "Red: Dash");
    v.frm.settsFont.italic = true;
    v.frm.setts.Set("x");
    EXPECT_EQ(v.FontStyle, "Italic");
}

// A point in the locale sample selects mode 1 and a comma selects mode 2. Detection also rewrites
// every status box in the new notation.
TEST(DecimalSeparator, DetectionAndRewriting) {
    test::Program p;
    Vary& v = *p.v;
    v.LocaleDecimalSample = "2.5";
    DetectDecimalSeparator(v);
    EXPECT_EQ(v.DecimalMode, 1);
    EXPECT_EQ(v.frm.snapper.Text, "025.000");
    v.LocaleDecimalSample = "2,5";
    DetectDecimalSeparator(v);
    EXPECT_EQ(v.DecimalMode, 2);
    for (const TextBox* b : {&v.frm.angle, &v.frm.textrot, &v.frm.assrot, &v.frm.hatrot})
        EXPECT_EQ(b->Text, "000,000");
    EXPECT_EQ(v.frm.snapper.Text, "025,000");

    // Each row is run through both converters. The first gives the mode's separator and the second
    // gives a point. A text holding both separators has every one of them replaced.
    const struct {
        int mode;
        const char* in;
        const char* locale;
        const char* point;
    } cases[] = {{1, "1,5", "1.5", "1.5"},      {2, "1.5", "1,5", "1.5"},
                 {1, "1,234.5", "1.234.5", "1.234.5"}, {2, "", "", ""},
                 {2, "12,5", "12,5", "12.5"},   {1, "125", "125", "125"}};
    for (const auto& c : cases) {
        v.DecimalMode = static_cast<std::int16_t>(c.mode);
        v.frm.Text1.Text = c.in;
        NumberTextToLocale(v);
        EXPECT_EQ(v.frm.Text1.Text, c.locale) << c.in;
        v.frm.calc.Text = c.in;
        NumberTextToPoint(v);
        EXPECT_EQ(v.frm.calc.Text, c.point) << c.in;
    }
}

}  // namespace
}  // namespace vantrel
