/*
 * Turns drawing lengths, areas and text sizes into display text in the unit named by UnitCode, at
 * 12 drawing units to the inch and 144 to the foot. A table maps each unit code to length and area
 * factors and suffixes. Codes without a decimal length form, and unknown codes, fall to a
 * feet-and-inches form that rounds the inch fraction to InchTolerance and writes it in 64ths.
 * FormatDistance writes Text1, plus the entry box for the two measuring functions and the
 * clipboard for Measure Distance; FormatSize writes Text1 alone.
 */
#include "app/format.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "app/engine.h"
#include "app/texts.h"
#include "app/typed.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

// One row of the unit table of the decimal forms.
struct UnitForm {
    const char* code;
    double lengthFactor;  // drawing units per shown unit
    const char* lengthSuffix;
    double areaFactor;  // square drawing units per shown square unit
    const char* areaSuffix;
};

// Each factor is 12 units per inch divided by the inch's length in that unit, for example 12 /
// 0.0254 for the metre.
constexpr double kMetre = 472.4409444;
constexpr double kCentimetre = 4.724409444;
constexpr double kMillimetre = 0.4724409444;

// "us" has no decimal length form; its area is in square feet like "2f".
constexpr UnitForm kUnitForms[] = {
    {"us", 0, "", 20736, typedtext::kFootMark},
    {"2f", 144, typedtext::kFootMark, 20736, typedtext::kFootMark},
    {"3i", 12, typedtext::kInchMark, 144, typedtext::kInchMark},
    {"br", kMetre, " m", kMetre * kMetre, " m"},
    {"cm", kCentimetre, " cm", kCentimetre * kCentimetre, " cm"},
    {"mm", kMillimetre, " mm", kMillimetre * kMillimetre, " mm"},
};

// A code missing from the table gives nullptr; lengths then use feet and inches, and areas use the
// first row.
const UnitForm* FindUnit(const std::string& code) {
    for (const UnitForm& u : kUnitForms)
        if (code == u.code) return &u;
    return nullptr;
}

// Quotient rounded to `decimals` places, halves to even.
double RoundPlacesHalfEven(double x, int decimals) {
    // With the default rounding mode, std::nearbyint rounds to nearest with ties to even: 2.5 at 0
    // places gives 2, and 0.125 at 2 places gives 0.12. A product that overflows returns x
    // unrounded.
    double scale = std::pow(10.0, decimals);
    double scaled = x * scale;
    if (!std::isfinite(scaled)) return x;
    return std::nearbyint(scaled) / scale;
}

constexpr const char* kReturnDiameter = "Return Diameter";
constexpr const char* kReturnRadius = "Return Radius";

// The inch fraction q (0 <= q <= 1) to the nearest 64th, a value exactly halfway going
// down, in lowest terms; empty for no fraction.
std::string FractionText(double q) {
    // k counts the halfway marks between 64ths that q passes. For q 0.5 the marks up to 63/128 are
    // passed, so k is 32, and gcd 32 reduces it to 1/2. A q at or below 1/128 gives no fraction,
    // and k stops at 63.
    int k = 0;
    for (int j = 1; j <= 63; ++j)
        if (q > (2.0 * j - 1.0) / 128.0) ++k;
    if (k == 0) return "";
    int g = std::gcd(k, 64);
    return std::to_string(k / g) + "/" + std::to_string(64 / g);
}

std::string FeetAndInches(double d, double tolerance) {
    if (!std::isfinite(d)) d = 0;
    // h is half a tolerance step in drawing units, since tolerance is in inches of 12 units each.
    // Adding h before each floor lets a length just under a foot or inch boundary read as the next
    // whole unit. With tolerance 1/16 and d 143.9: h is 0.375, feet 1, r -0.1, inches 0, and the
    // fraction rounds to none, giving 1'-0 and the inch mark.
    const double h = tolerance > 0 ? 6.0 * tolerance : 0.0;
    const double feet = std::floor((d + h) / 144.0);
    const double r = d - 144.0 * feet;
    const double inches = r < h ? 0.0 : std::floor((r + h) / 12.0);
    const double f = (r - 12.0 * inches) / 12.0;
    std::string fraction;
    if (tolerance > 0) {
        // n is the count of tolerance steps in the leftover inch; a count whose fraction would
        // exceed one inch is pulled back one step.
        double n = static_cast<double>(RoundHalfEven(f / tolerance));
        if (tolerance * n > 1) n -= 1;
        fraction = FractionText(tolerance * n);
    }
    const std::string feetText = FormatPattern(feet, "0", 1);
    const std::string inchText = FormatPattern(inches, "0", 1);
    // When there are feet, the inches always show, even as 0. Without feet, zero inches are
    // dropped, and a length of nothing at all reads 0 with no mark.
    if (feet != 0) {
        return feetText + "'-" + inchText + (fraction.empty() ? "" : " " + fraction) +
               typedtext::kInchMark;
    }
    if (inches != 0) return inchText + (fraction.empty() ? "" : " " + fraction) + typedtext::kInchMark;
    if (!fraction.empty()) return fraction + typedtext::kInchMark;
    return "0";
}

}  // namespace

void FormatDistance(Vary& v) {
    v.frm.Text1.Set("");
    // The doubling stays in WorkDistance; in the feet-and-inches form nothing divides it
    // afterwards.
    if (IsCurrent(v, FunctionId::RadialDimension) && v.frm.retrad.Caption == kReturnDiameter)
        v.WorkDistance *= 2;

    const UnitForm* unit = FindUnit(v.UnitCode);
    const int places = v.DecimalPlaces;

    if (IsCurrent(v, FunctionId::MeasureArea)) {
        // 20736 is 144 squared, so an unknown unit reports square feet, as the first row does.
        const UnitForm& u = unit ? *unit : kUnitForms[0];
        v.WorkDistance = RoundPlacesHalfEven(v.WorkDistance / u.areaFactor, places);
        std::string text = PlainNumberText(v.WorkDistance, places, v.DecimalMode) + u.areaSuffix;
        v.frm.Text1.Set(text);
        v.frm.entry.Set(std::string(typedtext::kAreaIs) + text + typedtext::kAreaSquare);
        return;
    }

    std::string text;
    // "us" has lengthFactor 0, so it takes the feet-and-inches branch, which leaves WorkDistance
    // unrounded.
    if (unit && unit->lengthFactor > 0) {
        v.WorkDistance = RoundPlacesHalfEven(v.WorkDistance / unit->lengthFactor, places);
        text = PlainNumberText(v.WorkDistance, places, v.DecimalMode) + unit->lengthSuffix;
    } else {
        text = FeetAndInches(v.WorkDistance, v.InchTolerance);
        if (IsCurrent(v, FunctionId::RadialDimension)) {
            if (v.frm.retrad.Caption == kReturnRadius) text += " R";
            else if (v.frm.retrad.Caption == kReturnDiameter) text += " D";
        }
    }
    v.frm.Text1.Set(text);

    if (IsCurrent(v, FunctionId::MeasureDistance)) {
        v.LastLengthText = text;
        v.frm.entry.Set(std::string(typedtext::kDistanceIs) + text);
        CopyMeasureToClipboard(v);
        // Step 0 ends the measurement, so the next click in the drawing area is a new anchor.
        v.CurStep = 0;
        SetFocus(v, control::kPic1);
    }
}

void CopyMeasureToClipboard(Vary& v) {
    v.dialogs->SetClipboardText(v.LastAngleText + typedtext::kClipboardGap + v.LastLengthText);
}

void FormatSize(Vary& v, double& size) {
    v.frm.Text1.Set("");
    // Dividing by 12 turns drawing units into inches, the base every branch starts from.
    size = size / 12.0;
    const int mode = v.DecimalMode;
    std::string text;
    if (v.UnitCode == "br") {
        size *= 0.0254;
        text = FormatPattern(size, "0.000", mode) + " m";
    } else if (v.UnitCode == "cm") {
        size *= 2.54;
        text = FormatPattern(size, "0.000", mode) + " cm";
    } else if (v.UnitCode == "mm") {
        size *= 25.4;
        text = FormatPattern(size, "0.000", mode) + " mm";
    } else if (v.UnitCode == "us") {
        // Whole feet and the inches left over; inches that read 12.000 once rounded carry
        // into the next foot, so the inches never read negative nor 12.
        double feet = std::floor(size / 12.0);
        if (!std::isfinite(feet)) feet = 0;
        // Clamping to the 16-bit range keeps the int cast in range; at the top the carry is
        // skipped.
        if (feet > 32767) feet = 32767;
        if (feet < -32768) feet = -32768;
        double rest = size - 12.0 * feet;
        std::string inches = FormatPattern(rest, "0.000", mode);
        if (rest >= 11.9995 && feet < 32767) {
            feet += 1;
            rest = 0;
            inches = FormatPattern(rest, "0.000", mode);
        }
        text = std::to_string(static_cast<int>(feet)) + "'-" + inches + typedtext::kInchMark;
    } else if (v.UnitCode == "2f") {
        text = FormatPattern(size / 12.0, "0.00", mode) + typedtext::kFootMark;
    } else {
        text = FormatPattern(size, "0.000", mode) + typedtext::kInchMark;
    }
    v.frm.Text1.Set(text);
}

}  // namespace vantrel
