/*
 * Checks the numeric helpers: half-even rounding to whole and 16-bit integers, two-decimal angle
 * rounding, pattern, fixed, general and shortest number text, number parsing and grouped counts.
 * The text helpers take a mode that picks the decimal separator, 1 for a point and 2 for a comma
 * in the cases below. They run under both a point and a comma process numeric locale, so their
 * output must depend on that mode alone.
 */
#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/numeric_locale.h"

namespace vantrel {
namespace {

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Likewise 332.5 gives 332 and
// 337.5 gives 338, while values just off the half round normally.
TEST(RoundHalfEven, HalvesGoToEven) {
    struct Case { double in; std::int64_t out; };
    for (auto c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0},
                   Case{-1.5, -2}, Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3},
                   Case{332.5, 332}, Case{337.5, 338}, Case{0, 0}}) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(RoundHalfEven, SixteenBitRange) {
    EXPECT_EQ(RoundHalfEven16(32767.4).value(), 32767);
    EXPECT_EQ(RoundHalfEven16(-32768.0).value(), -32768);
    EXPECT_FALSE(RoundHalfEven16(32767.6).has_value());
    EXPECT_FALSE(RoundHalfEven16(-32768.6).has_value());
    EXPECT_FALSE(RoundHalfEven16(std::numeric_limits<double>::quiet_NaN()).has_value());
}

// Every text helper, under the point and the comma numeric locale alike.
class NumberText : public test::NumericLocaleTest {};
// Instantiates the suite once for each numeric locale the support header provides.
VANTREL_UNDER_EACH_NUMERIC_LOCALE(NumberText);

// Ties round away from zero in both directions. The double nearest 2.675 lies slightly below it,
// yet the expected result is 2.68, and 1.005 likewise gives 1.01.
TEST_P(NumberText, RoundAngle2TwoDecimalsHalvesAwayFromZero) {
    struct Case { double in; double out; };
    for (auto c : {Case{12.3456, 12.35}, Case{0.004, 0}, Case{359.999, 360}, Case{0.125, 0.13},
                   Case{-0.125, -0.13}, Case{2.675, 2.68}, Case{1.005, 1.01}, Case{-0.004, 0},
                   Case{45, 45}, Case{99.995, 100}}) {
        EXPECT_DOUBLE_EQ(RoundAngle2(c.in), c.out) << c.in;
    }
    // A small negative value rounds to a zero without its sign, so text made from it cannot read
    // "-0".
    EXPECT_FALSE(std::signbit(RoundAngle2(-0.004)));
}

// Leading zeros in the pattern pad the whole part, and a longer whole part is kept uncut, as
// 1234.5 gives "1234.500". Rounding can carry, as 9.999 gives "10.00", and -0.0001 loses its sign
// once it rounds to zero.
TEST_P(NumberText, FormatPatternPatternsAndSeparators) {
    struct Case { double in; const char* pattern; int mode; const char* out; };
    for (auto c : {Case{25, "000.000", 1, "025.000"}, Case{25, "000.000", 2, "025,000"},
                   Case{0, "000.000", 1, "000.000"}, Case{1.25, "000.000", 1, "001.250"},
                   Case{0.0005, "000.000", 1, "000.001"}, Case{1234.5, "000.000", 1, "1234.500"},
                   Case{-12.5, "000.000", 1, "-012.500"}, Case{-0.0001, "000.000", 1, "000.000"},
                   Case{2.675, "0.00", 1, "2.68"}, Case{12.3456, "0.00", 2, "12,35"},
                   Case{0.125, "0.00", 1, "0.13"}, Case{9.999, "0.00", 1, "10.00"},
                   Case{2.5, "0", 1, "3"}, Case{0.00125, "000.000", 1, "000.001"}}) {
        EXPECT_EQ(FormatPattern(c.in, c.pattern, c.mode), c.out) << c.in << " " << c.pattern;
    }
    EXPECT_EQ(FormatFixed(3.14159, 3, 1), "3.142");
    EXPECT_EQ(FormatFixed(3.5, 0, 1), "4");
}

// Either separator is read whatever the locale, along with surrounding spaces, an exponent and one
// leading sign. Two separators, trailing letters, fractions, inf, nan and doubled signs are
// refused.
TEST_P(NumberText, ParseNumberEitherSeparatorAndRefusals) {
    EXPECT_DOUBLE_EQ(ParseNumber("12.5").value(), 12.5);
    EXPECT_DOUBLE_EQ(ParseNumber("12,5").value(), 12.5);
    EXPECT_DOUBLE_EQ(ParseNumber(" -3 ").value(), -3);
    EXPECT_DOUBLE_EQ(ParseNumber("1e2").value(), 100);
    EXPECT_DOUBLE_EQ(ParseNumber("+.5").value(), 0.5);
    for (const char* bad : {"", "  ", "abc", "1.2.3", "12a", "1/2", "inf", "nan", "--1", "+-1"}) {
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
    }
}

// The value is rounded to the given decimals first; trailing zeros are then dropped along with a
// bare separator. Zeros in the whole part stay, as in "100", and a tiny negative value becomes
// "0".
TEST_P(NumberText, TrimmedFixedDropsTrailingZerosOnly) {
    struct Case { double in; int decimals; int mode; const char* out; };
    for (auto c : {Case{2.5, 6, 1, "2.5"}, Case{2.5, 6, 2, "2,5"}, Case{100, 6, 1, "100"},
                   Case{100, 0, 1, "100"}, Case{-0.0000001, 6, 1, "0"}, Case{-3.25, 6, 2, "-3,25"},
                   Case{1.0 / 3, 6, 1, "0.333333"}, Case{0.0000005, 6, 1, "0"},
                   Case{0.0000015, 6, 1, "0.000002"}, Case{6.375, 15, 1, "6.375"},
                   Case{6.5, 15, 2, "6,5"}, Case{1e20, 15, 1, "100000000000000000000"},
                   Case{0.1, 15, 1, "0.1"}}) {
        EXPECT_EQ(TrimmedFixedText(c.in, c.decimals, c.mode), c.out) << c.in << " " << c.decimals;
    }
}

// With seven significant digits, 12345678 needs eight, so it switches to exponent form
// "1.234568E+07". The value 0.00001 also gives "1E-05", while 0.0001 stays plain. The exponent is
// written with its sign and two digits.
TEST_P(NumberText, GeneralTextKeepsSevenSignificantDigits) {
    struct Case { float in; int mode; const char* out; };
    for (auto c : {Case{2.5f, 1, "2.5"}, Case{2.5f, 2, "2,5"}, Case{0.125f, 1, "0.125"},
                   Case{1234567.0f, 1, "1234567"}, Case{12345678.0f, 1, "1.234568E+07"},
                   Case{0.00001f, 1, "1E-05"}, Case{0.0001f, 1, "0.0001"}, Case{-1.5e-5f, 2, "-1,5E-05"},
                   Case{1.0f / 3, 1, "0.3333333"}, Case{0, 1, "0"}, Case{100, 1, "100"}}) {
        EXPECT_EQ(GeneralText(c.in, 7, c.mode), c.out) << c.in;
    }
}

// Infinity gives "0". Otherwise the text is the shortest that reads back to the same float, such
// as "0.1" for 0.1f.
TEST_P(NumberText, SingleSettingTextIsTheShortestFormThatReadsBack) {
    struct Case { float in; int mode; const char* out; };
    for (auto c : {Case{48, 1, "48"}, Case{0.125f, 1, "0.125"}, Case{0.125f, 2, "0,125"},
                   Case{0.1f, 1, "0.1"}, Case{1e8f, 1, "1E+08"}, Case{1e-5f, 1, "1E-05"},
                   Case{2.5e-5f, 2, "2,5E-05"}, Case{0.0001f, 1, "0.0001"}, Case{9999999, 1, "9999999"},
                   Case{1.0f / 3, 1, "0.3333333"}, Case{-12.75f, 1, "-12.75"}, Case{0, 1, "0"},
                   Case{std::numeric_limits<float>::infinity(), 1, "0"}}) {
        EXPECT_EQ(SingleSettingText(c.in, c.mode), c.out) << c.in;
    }
}

// A negative decimals count acts as zero, so 2.5 gives "3", and -0.001 at two decimals gives "0".
TEST_P(NumberText, PlainNumberRoundsHalvesAwayAndDropsTrailingZeros) {
    struct Case { double in; int decimals; int mode; const char* out; };
    for (auto c : {Case{0.21, 2, 1, "0.21"}, Case{2.5, 2, 2, "2,5"}, Case{2.675, 2, 1, "2.68"},
                   Case{25400, 4, 1, "25400"}, Case{-0.001, 2, 1, "0"}, Case{3, 0, 1, "3"},
                   Case{2.5, -1, 1, "3"}}) {
        EXPECT_EQ(PlainNumberText(c.in, c.decimals, c.mode), c.out) << c.in << " " << c.decimals;
    }
}

// The counts the messages give: thousands set apart by commas, at every length.
TEST(GroupedCount, SetsThousandsApart) {
    // The thousands separator is always a comma here, independent of any mode or locale.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {37448, "37,448"}, {65535, "65,535"},
        {100000, "100,000"}, {1234567, "1,234,567"}, {33554432, "33,554,432"}};
    for (const auto& [n, want] : cases) EXPECT_EQ(GroupedCount(n), want) << n;
}

}  // namespace
}  // namespace vantrel
