#pragma once
// Numeric helpers every module uses: rounding, the program's number patterns and its
// angle constants. No module rounds, formats or reads numbers by its own means.
// Every text here is made and read with std::to_chars / std::from_chars, so it never depends
// on the C library's locale; where a text shows a separator it is the one DecimalMode names.
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

namespace vantrel {

// The program's angle constants, with exactly these values.
constexpr double kPi = 3.1415927;
constexpr double kHalfPi = 1.5707963;
constexpr double kThreeHalfPi = 4.712389;
constexpr double kTwoPi = 6.2831853;
constexpr double kRadPerDeg = 0.0174533;
constexpr double kDegPerRad = 57.29578;
// The exact value, where the arithmetic is not the program's own: the Qt surface's arc
// spans and angles, the repaint's division of a turn into pieces.
constexpr double kExactPi = std::numbers::pi;
// Bounds of the ortho sectors.
constexpr double kSector1 = 0.7853982, kSector2 = 2.3561945, kSector3 = 3.9269908,
                 kSector4 = 5.4977872;

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t RoundHalfEven(double x);
// Nearest 16-bit integer, halves to even; nothing when the result does not fit.
std::optional<std::int16_t> RoundHalfEven16(double x);

// Rounds to `decimals` places, halves away from zero, on the number's decimal form
// (as a value written with that many decimals and read back): 12.345 -> 12.35.
double RoundDecimalsAwayFromZero(double x, int decimals);
// The text and dimension angle rounding: two decimals, halves away from zero.
inline double RoundAngle2(double degrees) { return RoundDecimalsAwayFromZero(degrees, 2); }

// Locale decimal separator: DecimalMode 1 is the point, 2 the comma.
inline char DecimalSeparator(int decimalMode) { return decimalMode == 2 ? ',' : '.'; }

// Formats with a digit pattern of zeros such as "000.000", "0.00" or "0": at least as many
// integer digits as zeros before the point, exactly as many decimals as zeros after it,
// halves away from zero, with the locale's separator. "-" leads negative values that do not
// round to zero.
std::string FormatPattern(double x, const std::string& pattern, int decimalMode);
// An angle in degrees as the program shows it, "#.000": three decimals, and no digit before
// the separator below one degree (".250").
std::string ThreeDecimalDegrees(double degrees, int decimalMode);
// An angle given in whole seconds of arc as degrees, minutes and seconds: 45° 30' 29".
inline constexpr const char* kDegreeSign = "\xC2\xB0";  // UTF-8
std::string DegreesMinutesSecondsText(std::int64_t seconds);
// Fixed number of decimals, at least one integer digit ("0.00" for decimals = 2).
std::string FormatFixed(double x, int decimals, int decimalMode);

// A number to `decimals` places (the exact value rounded, halves to even), no exponent, with
// trailing zeros and a bare separator dropped; "-0" reads "0". Infinities and NaN come out
// as "inf", "-inf", "nan". The status boxes use six places, the typed fractions fifteen.
std::string TrimmedFixedText(double x, int decimals, int decimalMode);
// A number to at most `significant` significant digits, trailing zeros dropped, in plain
// notation unless its exponent is below -4 or reaches `significant` ("1.5E-05", "1E+07").
std::string GeneralText(double x, int significant, int decimalMode);
// A 32-bit float as the settings file stores it: the shortest text of at most seven
// significant digits that reads back as the value; exponent form ("1E+08", "1E-05") outside
// 0.0001 .. 9999999.
std::string SingleSettingText(float x, int decimalMode);
// A number as plain text: rounded to `decimals` places halves away from zero (FormatFixed),
// no exponent, no trailing zeros.
std::string PlainNumberText(double x, int decimals, int decimalMode);

// A count with its thousands set apart by commas, as the messages give it: 65535 as "65,535".
std::string GroupedCount(std::size_t n);

// Reads a number written with either separator ("12.5" or "12,5"), optional sign, optional
// exponent; leading and trailing blanks allowed. Nothing when the text is not a whole number.
std::optional<double> ParseNumber(const std::string& text);

}  // namespace vantrel
