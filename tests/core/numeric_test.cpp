#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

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

TEST(RoundAngle2, TwoDecimalsHalvesAwayFromZero) {
    struct Case { double in; double out; };
    for (auto c : {Case{12.3456, 12.35}, Case{0.004, 0}, Case{359.999, 360}, Case{0.125, 0.13},
                   Case{-0.125, -0.13}, Case{2.675, 2.68}, Case{1.005, 1.01}, Case{-0.004, 0},
                   Case{45, 45}, Case{99.995, 100}}) {
        EXPECT_DOUBLE_EQ(RoundAngle2(c.in), c.out) << c.in;
    }
    EXPECT_FALSE(std::signbit(RoundAngle2(-0.004)));
}

TEST(FormatPattern, PatternsAndSeparators) {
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

TEST(ParseNumber, EitherSeparatorAndRefusals) {
    EXPECT_DOUBLE_EQ(ParseNumber("12.5").value(), 12.5);
    EXPECT_DOUBLE_EQ(ParseNumber("12,5").value(), 12.5);
    EXPECT_DOUBLE_EQ(ParseNumber(" -3 ").value(), -3);
    EXPECT_DOUBLE_EQ(ParseNumber("1e2").value(), 100);
    EXPECT_DOUBLE_EQ(ParseNumber("+.5").value(), 0.5);
    for (const char* bad : {"", "  ", "abc", "1.2.3", "12a", "1/2", "inf", "nan", "--1", "+-1"}) {
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace vantrel
