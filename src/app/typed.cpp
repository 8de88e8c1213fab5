#include "app/typed.h"

#include <cmath>
#include <limits>

#include "core/numeric.h"

namespace vantrel {

namespace {

// A part of a length: an empty part counts as 0; a part that is not a number (a sign alone,
// a sign after the digits) has no value, and the length is refused rather than read as 0.
std::optional<float> PartValue(const std::string& text, int decimalMode) {
    if (text.empty()) return 0.0f;
    auto n = ReadLocaleNumber(text, decimalMode);
    if (!n) return std::nullopt;
    // Beyond the float range the value becomes an infinity the callers refuse (a plain cast
    // of such a value is undefined).
    if (std::fabs(*n) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(*n > 0 ? 1 : -1));
    return static_cast<float>(*n);
}

// A length too large for the drawing's numbers is refused rather than drawn at infinity.
LengthResult& Invalid(LengthResult& r) {
    r.refusal.message = typedtext::kInvalidEntry;
    r.refusal.clearBox = true;
    return r;
}

LengthResult& Finite(LengthResult& r, float length) {
    if (std::isfinite(length)) {
        r.length = static_cast<double>(length);
    } else {
        r.refusal.message = typedtext::kInvalidEntry;
        r.refusal.clearBox = true;
    }
    return r;
}

}  // namespace

bool IsAsciiDigit(int ch) { return ch >= '0' && ch <= '9'; }

bool IsImperialUnit(const std::string& unitCode) {
    return unitCode == "us" || unitCode == "2f" || unitCode == "3i";
}

int FilterTypedKey(int key, KeyClass keyClass, const std::string& unitCode, int decimalMode) {
    if (key == kKeyEnter) return kKeyEnter;
    if (key == kKeyBackspace) return key;
    if (keyClass == KeyClass::FreeText) return key;
    if (IsAsciiDigit(key)) return key;
    if (keyClass == KeyClass::DigitKeys) return kNoKey;
    if (key == '.' || key == ',') return DecimalSeparator(decimalMode);
    if (key == '+' || key == '-') return key;
    if (keyClass == KeyClass::NumberKeys) return kNoKey;
    if (key == '/' && (unitCode == "us" || unitCode == "3i")) return key;
    if (key == '\'' && IsImperialUnit(unitCode)) return key;
    return kNoKey;
}

std::string NormalizeSeparators(const std::string& text, int decimalMode) {
    std::string out;
    out.reserve(text.size());
    int separators = 0;
    for (char c : text) {
        if (c == '.' || c == ',') {
            if (++separators == 1) out.push_back(DecimalSeparator(decimalMode));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<double> ReadLocaleNumber(const std::string& text, int decimalMode) {
    const char sep = DecimalSeparator(decimalMode);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsAsciiDigit(c)) {
            digits = true;
        } else if (c == sep && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return ParseNumber(text);
}

FractionResult EvaluateFraction(const std::string& inchText, int decimalMode) {
    enum { Whole, Numerator, Denominator } mode = Whole;
    std::string whole = "0", numerator, denominator;
    bool separatorMet = false;
    FractionResult r;
    for (char c : inchText) {
        if (c == '.' || c == ',') {
            mode = Numerator;
            separatorMet = true;
        } else if (c == '/') {
            if (!separatorMet) {
                r.refusal.message = decimalMode == 2 ? typedtext::kSlashWithoutComma
                                                     : typedtext::kSlashWithoutPoint;
                r.refusal.clearBox = false;
                return r;
            }
            mode = Denominator;
        } else if (mode == Whole) {
            whole.push_back(c);
        } else if (mode == Numerator) {
            numerator.push_back(c);
        } else {
            denominator.push_back(c);
        }
    }
    double fraction = 0;
    if (inchText.find('/') != std::string::npos) {
        const auto num = PartValue(numerator, decimalMode);
        const auto den = PartValue(denominator, decimalMode);
        // A fraction over nothing or over zero, or of a part that is no number, has no value:
        // refuse it rather than divide.
        if (!num || !den || *den == 0) {
            r.refusal.message = typedtext::kInvalidEntry;
            r.refusal.clearBox = true;
            return r;
        }
        fraction = static_cast<double>(*num) / *den;
    }
    // The whole inches start as "0": what was typed before the separator follows it.
    const auto w = ReadLocaleNumber(whole, decimalMode);
    if (!w) {
        r.refusal.message = typedtext::kInvalidEntry;
        r.refusal.clearBox = true;
        return r;
    }
    const double inches = fraction + *w;
    if (!std::isfinite(inches) || std::fabs(inches) > std::numeric_limits<float>::max()) {
        r.refusal.message = typedtext::kInvalidEntry;
        r.refusal.clearBox = true;
        return r;
    }
    r.text = TrimmedFixedText(inches, 15, decimalMode);  // inches is finite here
    return r;
}

LengthResult ParseTypedLength(const std::string& text, const std::string& unitCode,
                              int decimalMode) {
    LengthResult r;
    // A length needs a digit: a sign, a separator or a foot mark alone is no length.
    bool digit = false;
    for (char c : text) digit = digit || IsAsciiDigit(c);
    if (!digit) return Invalid(r);
    if (unitCode == "br" || unitCode == "cm" || unitCode == "mm") {
        const auto value = PartValue(text, decimalMode);
        if (!value) return Invalid(r);
        double factor = unitCode == "br" ? 39.3700787 : unitCode == "cm" ? 0.393700787 : 0.0393700787;
        float inches = static_cast<float>(*value * factor);
        return Finite(r, inches * 12.0f);
    }
    // Feet, inches and fractions; every other code reads as the imperial units do.
    float sign = 1.0f, feet = 0.0f;
    bool apostrophe = false, slash = false;
    std::string inchText;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\'' && i == 0) {
            r.refusal.message = typedtext::kInvalidEntry;
            r.refusal.clearBox = true;
            return r;
        }
        if (c == '/') slash = true;
        if (c == '-') {
            if (i == 0) sign = -1.0f;
            continue;
        }
        if (c == '\'') {
            if (!apostrophe) {
                const auto f = PartValue(inchText, decimalMode);
                if (!f) return Invalid(r);
                feet = *f * 12.0f;
                inchText.clear();
                apostrophe = true;
            }
            continue;
        }
        inchText.push_back(c);
    }
    if (slash) {
        FractionResult f = EvaluateFraction(inchText, decimalMode);
        if (!f.text) {
            r.refusal = f.refusal;
            return r;
        }
        inchText = *f.text;
    }
    const auto inches = PartValue(inchText, decimalMode);
    if (!inches) return Invalid(r);
    return Finite(r, sign * (*inches + feet) * 12.0f);
}

// A whole number typed with digits only (a leading sign allowed).
std::optional<double> ReadWholeNumber(const std::string& text) {
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i)
        if (!IsAsciiDigit(text[i])) return std::nullopt;
    return ParseNumber(text);
}

std::optional<std::int16_t> ReadPolygonSides(const std::string& text) {
    auto n = ReadWholeNumber(text);
    if (!n) return std::nullopt;
    auto sides = RoundHalfEven16(*n);
    if (!sides || *sides < 3 || *sides > 16) return std::nullopt;
    return sides;
}

std::optional<std::int64_t> ReadRadialCopies(const std::string& text, int decimalMode) {
    auto n = ReadLocaleNumber(text.empty() ? std::string("2") : text, decimalMode);
    if (!n) return std::nullopt;
    std::int64_t count = RoundHalfEven(*n);
    if (count > std::numeric_limits<std::int32_t>::max() ||
        count < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return count;
}

std::optional<double> ReadTypedAngle(const std::string& text, int decimalMode) {
    auto n = ReadLocaleNumber(text, decimalMode);
    if (!n) return std::nullopt;
    if (*n > 360) return 360.0;
    if (*n < -360) return -360.0;
    return *n;
}

std::optional<float> ReadTypedFactor(const std::string& text, int decimalMode) {
    auto n = ReadLocaleNumber(text, decimalMode);
    if (!n) return std::nullopt;
    const float factor = static_cast<float>(*n);
    if (!std::isfinite(factor)) return std::nullopt;
    return factor;
}

}  // namespace vantrel
