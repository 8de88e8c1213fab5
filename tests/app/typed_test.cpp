// Reading typed values: key classes, separators, lengths in every unit, counts and angles.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/typed.h"
#include "support/numeric_locale.h"

namespace vantrel {
namespace {

// The readers give the same values whatever the C library's numeric locale is.
class TypedLength : public test::NumericLocaleTest {};
// Instantiates each fixture once for every numeric locale the support header supplies.
VANTREL_UNDER_EACH_NUMERIC_LOCALE(TypedLength);
class TypedCounts : public test::NumericLocaleTest {};
VANTREL_UNDER_EACH_NUMERIC_LOCALE(TypedCounts);

// In us, a plain number is inches and one inch is 12 units, so a foot is 144 units. For example,
// 3'6.1/2 is 3*144 + 6.5*12 = 510. A minus after the apostrophe, as in 3'-6, is ignored. In br, cm
// and mm the value is converted to inches first: 25.4 mm gives 12 units.
TEST_P(TypedLength, ReadsEveryUnit) {
    struct Case {
        const char* unit;
        const char* text;
        double units;
    } cases[] = {
        {"us", "12", 144},        {"us", "3'", 432},         {"us", "3'6", 504},
        {"us", "3'6.1/2", 510},   {"us", "-2'3", -324},      {"us", "3'-6", 504},
        {"us", "3'6'", 504},      {"us", "6.3/8", 76.5},     {"us", ".3/4", 9},
        {"us", "1.5", 18},        {"us", "+4", 48},          {"us", "5./8", 60},
        {"us", "5.3/8/2", 5 * 12 + 3.0 / 82 * 12},  // the parts are simply concatenated
        {"2f", "10", 120},        {"2f", "10'", 1440},       {"3i", "2'", 288},
        {"br", "1", 472.44095},   {"br", "2.5", 1181.1023},  {"cm", "10", 47.244095},
        {"mm", "25.4", 12},       {"mm", "-100", -47.244095},
        // Long metric lengths show a conversion factor off in its later digits.
        {"mm", "10000", 10000 / 25.4 * 12}, {"cm", "1000", 1000 / 2.54 * 12},
        {"br", "10", 10 / 0.0254 * 12},
    };
    for (const auto& c : cases) {
        LengthResult r = ParseTypedLength(c.text, c.unit, 1);
        // ASSERT stops the row before a missing value is dereferenced.
        ASSERT_TRUE(r.length.has_value()) << c.unit << " " << c.text;
        EXPECT_NEAR(*r.length, c.units, 1e-3) << c.unit << " " << c.text;
    }
}

// In mode 2 the comma plays the part of the point: 1,5 inches is 18 units.
TEST_P(TypedLength, ReadsTheCommaLocale) {
    LengthResult r = ParseTypedLength("1,5", "us", 2);
    ASSERT_TRUE(r.length);
    EXPECT_DOUBLE_EQ(*r.length, 18);
    r = ParseTypedLength("3'6,1/2", "us", 2);
    ASSERT_TRUE(r.length);
    EXPECT_DOUBLE_EQ(*r.length, 510);
}

// clearBox tells a refusal that empties the box apart from one that leaves the text in place for
// correction. A slash with no separator before it, as in 3/8, is of the second kind, and its
// message names the mode's separator.
TEST_P(TypedLength, RefusesWithTheRightMessage) {
    struct Case {
        const char* text;
        int mode;
        const char* message;
        bool clearBox;
    } cases[] = {
        {"'5", 1, "Invalid entry!", true},
        {"3/8", 1, "Slash without a decimal point!", false},
        {"3/8", 2, "Slash without a comma!", false},
        {"2'3/8", 1, "Slash without a decimal point!", false},
        // A fraction over zero or over nothing is never divided.
        {"5.3/0", 1, "Invalid entry!", true},
        {"5.3/", 1, "Invalid entry!", true},
        {"1'5.0/00", 1, "Invalid entry!", true},
        {"5,3/0", 2, "Invalid entry!", true},
    };
    for (const auto& c : cases) {
        LengthResult r = ParseTypedLength(c.text, "us", c.mode);
        EXPECT_FALSE(r.length.has_value()) << c.text;
        EXPECT_EQ(r.refusal.message, c.message) << c.text;
        EXPECT_EQ(r.refusal.clearBox, c.clearBox) << c.text;
    }
    // A text the keys let through that holds no number, or a part that is none, is no
    // length: never read as 0.
    const std::pair<const char*, const char*> unreadable[] = {
        {"us", "1+2"}, {"us", "-"},  {"us", "+"},  {"us", "."},   {"us", "-'"}, {"us", "1+'6"},
        {"us", "5.+/8"}, {"us", "+6.3/8"}, {"2f", "3'+"}, {"mm", "1-2"}, {"mm", "-"}, {"cm", "+"},
        {"br", "."},   {"mm", "5+"},
    };
    // These texts pass the key filter but hold no readable number, so each one must be refused
    // with the box cleared.
    for (const auto& [unit, text] : unreadable) {
        LengthResult r = ParseTypedLength(text, unit, 1);
        EXPECT_FALSE(r.length.has_value()) << unit << " " << text;
        EXPECT_EQ(r.refusal.message, "Invalid entry!") << unit << " " << text;
        EXPECT_TRUE(r.refusal.clearBox) << unit << " " << text;
    }
}

TEST_P(TypedLength, RefusesLengthsBeyondTheDrawingsNumbers) {
    // A 50-digit number, about 10^50, given with and without a sign.
    const std::string huge(50, '9');
    for (const char* unit : {"us", "2f", "br", "mm"}) {
        for (const std::string& text : {huge, "-" + huge}) {
            LengthResult r = ParseTypedLength(text, unit, 1);
            EXPECT_FALSE(r.length.has_value()) << unit << " " << text;
            EXPECT_EQ(r.refusal.message, "Invalid entry!") << unit << " " << text;
        }
    }
    for (const std::string& text : {huge + "'", "1'" + huge, "1." + huge + "/1", huge + ".1/2"})
        EXPECT_FALSE(ParseTypedLength(text, "us", 1).length) << text;
    EXPECT_FALSE(ReadTypedFactor(huge, 1));
    // The angle reader clamps this value to 360 instead of refusing it.
    EXPECT_EQ(ReadTypedAngle(huge, 1), 360);
}

// Turns whole.numerator/denominator into decimal text using the mode's separator: 6 + 3/8 = 6.375.
// A text without a slash passes through unchanged.
TEST_P(TypedLength, FractionTextIsInTheLocaleNotation) {
    FractionResult f = EvaluateFraction("6.3/8", 1);
    ASSERT_TRUE(f.text);
    EXPECT_EQ(*f.text, "6.375");
    f = EvaluateFraction("6,3/8", 2);
    ASSERT_TRUE(f.text);
    EXPECT_EQ(*f.text, "6,375");
    f = EvaluateFraction("7", 1);
    ASSERT_TRUE(f.text);
    EXPECT_EQ(*f.text, "7");
}

// Only the first separator is kept and the later ones are dropped: 1.2.3 becomes 1.23. The kept
// separator is then written the way the mode wants.
TEST_P(TypedLength, NormalisesSeparators) {
    struct Case {
        const char* text;
        int mode;
        const char* normalised;
    } cases[] = {
        {"1.2.3", 1, "1.23"}, {"1.2.3", 2, "1,23"}, {"1,5", 1, "1.5"}, {"1.5", 2, "1,5"},
        {"1,234.5", 1, "1.2345"}, {"", 1, ""}, {"3'6", 1, "3'6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeSeparators(c.text, c.mode), c.normalised) << c.text << " " << c.mode;
}

// kNoKey means the key is dropped. The unit rows show that a slash is accepted only in us and 3i,
// and an apostrophe is refused in br and cm. The class rows show that DigitKeys take digits,
// Backspace and Enter only, while FreeText passes any key, including non-ASCII ones.
TEST(TypedKeys, EachClassLetsItsKeysThrough) {
    struct Case {
        int key;
        KeyClass keys;
        const char* unit;
        int mode;
        int result;
    } cases[] = {
        {'7', KeyClass::LengthKeys, "us", 1, '7'},
        {'.', KeyClass::LengthKeys, "us", 1, '.'},
        {',', KeyClass::LengthKeys, "us", 1, '.'},
        {'.', KeyClass::LengthKeys, "us", 2, ','},
        {'/', KeyClass::LengthKeys, "us", 1, '/'},
        {'/', KeyClass::LengthKeys, "3i", 1, '/'},
        {'/', KeyClass::LengthKeys, "2f", 1, kNoKey},
        {'/', KeyClass::LengthKeys, "mm", 1, kNoKey},
        {'\'', KeyClass::LengthKeys, "2f", 1, '\''},
        {'\'', KeyClass::LengthKeys, "br", 1, kNoKey},
        {'\'', KeyClass::LengthKeys, "cm", 1, kNoKey},
        {'-', KeyClass::LengthKeys, "mm", 1, '-'},
        {'a', KeyClass::LengthKeys, "us", 1, kNoKey},
        {kKeyBackspace, KeyClass::LengthKeys, "us", 1, kKeyBackspace},
        {'-', KeyClass::NumberKeys, "us", 1, '-'},
        {',', KeyClass::NumberKeys, "us", 2, ','},
        {'/', KeyClass::NumberKeys, "us", 1, kNoKey},
        {'\'', KeyClass::NumberKeys, "us", 1, kNoKey},
        {'5', KeyClass::DigitKeys, "us", 1, '5'},
        {'.', KeyClass::DigitKeys, "us", 1, kNoKey},
        {'-', KeyClass::DigitKeys, "us", 1, kNoKey},
        {kKeyBackspace, KeyClass::DigitKeys, "us", 1, kKeyBackspace},
        {'x', KeyClass::FreeText, "us", 1, 'x'},
        {0x00E9, KeyClass::FreeText, "us", 1, 0x00E9},
        {kKeyEnter, KeyClass::DigitKeys, "us", 1, kKeyEnter},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterTypedKey(c.key, c.keys, c.unit, c.mode), c.result)
            << "key " << c.key << " unit " << c.unit << " mode " << c.mode;
    }
}

// Sides are accepted only from 3 to 16. For copies, an empty text gives 2, and the halves shown
// round to the even count: 2.5 gives 2 and 3.5 gives 4.
TEST_P(TypedCounts, PolygonSidesAndCopies) {
    EXPECT_FALSE(ReadPolygonSides("2"));
    EXPECT_FALSE(ReadPolygonSides("17"));
    EXPECT_FALSE(ReadPolygonSides(""));
    EXPECT_FALSE(ReadPolygonSides("99999"));
    EXPECT_EQ(ReadPolygonSides("3"), 3);
    EXPECT_EQ(ReadPolygonSides("16"), 16);

    EXPECT_EQ(ReadRadialCopies("", 1), 2);
    EXPECT_EQ(ReadRadialCopies("2.5", 1), 2);
    EXPECT_EQ(ReadRadialCopies("3.5", 1), 4);
    EXPECT_EQ(ReadRadialCopies("3,5", 2), 4);
    EXPECT_FALSE(ReadRadialCopies("1-2", 1));
    EXPECT_FALSE(ReadRadialCopies("99999999999", 1));
}

// Angles beyond a full turn are clamped to ±360 rather than refused. Factors accept zero and
// negative values.
TEST_P(TypedCounts, AnglesAreClampedAndFactorsPass) {
    EXPECT_EQ(ReadTypedAngle("400", 1), 360);
    EXPECT_EQ(ReadTypedAngle("-720", 1), -360);
    EXPECT_EQ(ReadTypedAngle("-360", 1), -360);
    EXPECT_EQ(ReadTypedAngle("12,5", 2), 12.5);
    EXPECT_FALSE(ReadTypedAngle("", 1));
    EXPECT_FALSE(ReadTypedAngle("1-2", 1));
    EXPECT_EQ(ReadTypedFactor("0", 1), 0.0f);
    EXPECT_EQ(ReadTypedFactor("-2.5", 1), -2.5f);
    EXPECT_FALSE(ReadTypedFactor("", 1));
}

}  // namespace
}  // namespace vantrel
