#pragma once
// Values typed into the entry box: which keys each kind of value lets through, and how the
// finished text becomes a length in drawing units, a count, an angle or a factor.
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

// Character codes the entry box and the drawing area receive on a key press.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kNoKey = 0;  // the key is discarded: nothing reaches the box

// The texts the typed input shows, in one place.
namespace typedtext {
inline constexpr const char* kInvalidEntry = "Invalid entry!";
inline constexpr const char* kSlashWithoutPoint = "Slash without a decimal point!";
inline constexpr const char* kSlashWithoutComma = "Slash without a comma!";
inline constexpr const char* kPolygonRange = "Value must be 3 to 16!";
inline constexpr const char* kTooBig = "Operation is too big for memory!";
inline constexpr const char* kNameExists = "Name already exists!";
inline constexpr const char* kNoAngle = "No Angle";
inline constexpr const char* kNoLength = "No Length";
inline constexpr const char* kClipboardGap = "    ";
inline constexpr const char* kDistanceIs = "Distance = ";
inline constexpr const char* kAreaIs = "Area = ";
inline constexpr const char* kAreaSquare = " Square";
inline constexpr const char* kFootMark = "'";
inline constexpr const char* kInchMark = "\"";
}  // namespace typedtext

// Which keys a kind of value lets through.
enum class KeyClass {
    LengthKeys,  // digits, + - and the separator; "/" in "us" and "3i"; "'" in "us", "2f", "3i"
    NumberKeys,  // digits, + - and the separator
    DigitKeys,   // digits
    FreeText,    // every key
};

// True for the character codes of 0 to 9.
bool IsAsciiDigit(int ch);

// True for the imperial unit codes "us", "2f" and "3i".
bool IsImperialUnit(const std::string& unitCode);

// The key to let into the box for `key` under `keyClass`: the key itself, "." or ","
// replaced by the locale's separator (length and number keys), kNoKey when the class does
// not admit it, or kKeyEnter. Backspace passes every class.
int FilterTypedKey(int key, KeyClass keyClass, const std::string& unitCode, int decimalMode);

// Every "." and "," becomes the locale's separator; separators after the first are dropped.
std::string NormalizeSeparators(const std::string& text, int decimalMode);

// The outcome of reading a typed length, fraction or count. On refusal `message` holds the
// text to show and `clearBox` says whether the entry box is emptied (else it keeps the text).
struct TypedRefusal {
    std::string message;
    bool clearBox = false;
};

struct FractionResult {
    std::optional<std::string> text;  // the inch value in the locale's notation
    TypedRefusal refusal;
};

struct LengthResult {
    std::optional<double> length;  // drawing units
    TypedRefusal refusal;
};

// The inch text of an imperial length with its fraction ("6.3/8") as a number text ("6.375").
// A denominator that is empty or zero, or a part that is no number, is refused with
// "Invalid entry!"; an empty numerator counts as 0.
FractionResult EvaluateFraction(const std::string& inchText, int decimalMode);

// A normalised length text in the current unit, in drawing units (12 to the inch). A text
// without a digit, or with a part that is no number (feet, inches, a metric value), is
// refused with "Invalid entry!" and the box cleared, never read as 0; an empty part (the
// inches of 3', the feet of 6) counts as 0.
LengthResult ParseTypedLength(const std::string& text, const std::string& unitCode, int decimalMode);

// A number as the locale writes it (its separator, an optional leading sign); nothing when
// the text is not a number.
std::optional<double> ReadLocaleNumber(const std::string& text, int decimalMode);

// A whole number written with digits and an optional leading sign; nothing otherwise.
std::optional<double> ReadWholeNumber(const std::string& text);
// Polygon sides: a whole number from 3 to 16, else nothing.
std::optional<std::int16_t> ReadPolygonSides(const std::string& text);
// Radial copies as typed (before the room check and the 2..64 clamp): an empty text counts
// as "2"; the number is rounded to the nearest whole, halves to even. Nothing when the text
// is not a number.
std::optional<std::int64_t> ReadRadialCopies(const std::string& text, int decimalMode);
// An angle in degrees clamped to -360..360; nothing when empty or not a number.
std::optional<double> ReadTypedAngle(const std::string& text, int decimalMode);
// A scale factor (32-bit); nothing when empty or not a number.
std::optional<float> ReadTypedFactor(const std::string& text, int decimalMode);

}  // namespace vantrel
