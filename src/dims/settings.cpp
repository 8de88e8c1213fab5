// The Dimensions menu's settings (arrow style, arrow size, tolerance) and the size input box.
#include <charconv>
#include <string>

#include "app/commands.h"
#include "app/engine.h"
#include "app/format.h"
#include "app/texts.h"
#include "core/shared_texts.h"
#include "dims/dims.h"

namespace vantrel {

namespace {

using M = MainForm;

struct StyleItem {
    MenuItem MainForm::*item;
    std::int16_t style;
};
constexpr StyleItem kStyleItems[] = {{&M::dim3, 3}, {&M::dim4, 2}, {&M::dim5, 1}};

void StyleClick(Vary& v, const StyleItem& chosen) {
    for (const StyleItem& s : kStyleItems) (v.frm.*s.item).Checked = &s == &chosen;
    v.ArrowStyle = chosen.style;
    ReturnFocus(v);
}

struct ToleranceItem {
    MenuItem MainForm::*item;
    double inches;
};
constexpr ToleranceItem kToleranceItems[] = {
    {&M::dtol2, 0.25}, {&M::dtol3, 0.125}, {&M::dtol4, 0.0625}, {&M::dtol5, 0.03125},
    {&M::dtol6, 0.015625},
};

void ToleranceClick(Vary& v, const ToleranceItem& chosen) {
    v.InchTolerance = chosen.inches;
    for (const ToleranceItem& t : kToleranceItems) (v.frm.*t.item).Checked = &t == &chosen;
    ReturnFocus(v);
}

// A decimal number of digits and at most one point; no digit at all reads 0.
float Number(const std::string& text) {
    std::string s = "0" + text;
    if (s.find('.') != std::string::npos) s += '0';
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return static_cast<float>(x);
}

bool IsSeparator(char c) { return c == '.' || c == ','; }

// The inch part of a feet-and-inch answer that holds a slash: whole, separator, numerator,
// slash, denominator. Refused when the slash comes before a separator or nothing (or 0) is
// below it.
std::optional<float> Fraction(const std::string& inch) {
    std::string whole, numerator, denominator;
    int part = 0;  // 0 whole, 1 numerator, 2 denominator
    for (char c : inch) {
        if (c == '.') {
            if (part != 0) return std::nullopt;
            part = 1;
        } else if (c == '/') {
            if (part != 1) return std::nullopt;
            part = 2;
        } else {
            (part == 0 ? whole : part == 1 ? numerator : denominator) += c;
        }
    }
    if (part == 1) return Number(whole + "." + numerator);  // a slash elsewhere in the answer
    if (part == 0) return std::nullopt;
    const float den = Number(denominator);
    if (!(den != 0)) return std::nullopt;
    return Number(whole) + Number(numerator) / den;
}

}  // namespace

void ReturnFocus(Vary& v) {
    if (IsCurrent(v, FunctionId::TextEdit) ||
        (IsCurrent(v, FunctionId::PlaceText) && v.CurStep == 1) ||
        (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0))
        FocusEntryAtEnd(v);
    else
        SetFocus(v, control::kPic1);
}

void SlashStyleClick(Vary& v) { StyleClick(v, kStyleItems[0]); }
void OpenArrowStyleClick(Vary& v) { StyleClick(v, kStyleItems[1]); }
void ClosedArrowStyleClick(Vary& v) { StyleClick(v, kStyleItems[2]); }
void ToleranceQuarterClick(Vary& v) { ToleranceClick(v, kToleranceItems[0]); }
void ToleranceEighthClick(Vary& v) { ToleranceClick(v, kToleranceItems[1]); }
void ToleranceSixteenthClick(Vary& v) { ToleranceClick(v, kToleranceItems[2]); }
void ToleranceThirtySecondClick(Vary& v) { ToleranceClick(v, kToleranceItems[3]); }
void ToleranceSixtyFourthClick(Vary& v) { ToleranceClick(v, kToleranceItems[4]); }

void ArrowSizeClick(Vary& v) {
    AskSize(v, dimtext::kArrowSizePromptStart, dimtext::kArrowSizePromptEnd,
            dimtext::kArrowSizeTitle, v.ArrowSize);
}

std::optional<float> ParseSizeEntry(const std::string& answer, const std::string& unitCode,
                                    int /*decimalMode*/) {
    const bool metric = unitCode == "br" || unitCode == "cm" || unitCode == "mm";
    std::string filtered;
    int separators = 0;
    bool slash = false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char c = answer[i];
        if (c == '\'' && i == 0) return std::nullopt;
        if (IsSeparator(c)) {
            if (++separators > 1) return std::nullopt;
            filtered += '.';  // read below with the point, whatever the locale writes
        } else if (c >= '0' && c <= '9') {
            filtered += c;
        } else if (c == '/' || c == '\'') {
            if (metric) continue;
            slash = slash || c == '/';
            filtered += c;
        } else {
            return std::nullopt;
        }
    }
    if (metric) {
        const double inchesPerUnit =
            unitCode == "br" ? 39.3700787 : unitCode == "cm" ? 0.393700787 : 0.0393700787;
        return static_cast<float>(Number(filtered) * static_cast<float>(inchesPerUnit) * 12.0f);
    }
    const std::size_t mark = filtered.find('\'');
    std::string feetText, inchText;
    if (mark == std::string::npos) {
        inchText = filtered;
    } else {
        feetText = filtered.substr(0, mark);
        for (char c : filtered.substr(mark + 1))
            if (c != '\'') inchText += c;
    }
    // A fraction belongs to the inches; one in the feet is refused.
    if (feetText.find('/') != std::string::npos) return std::nullopt;
    float inches = 0;
    if (slash) {
        const auto f = Fraction(inchText);
        if (!f) return std::nullopt;
        inches = *f;
    } else {
        inches = Number(inchText);
    }
    const float feet = Number(feetText);
    return (inches + feet * 12.0f) * 12.0f;
}

void AskSize(Vary& v, const std::string& promptStart, const std::string& promptEnd,
             const std::string& title, float& setting) {
    // The size is formatted through Text1, where the line being placed or edited also lives:
    // it is put back, so Enter commits what the user typed.
    const std::string typed = v.frm.Text1.Text;
    double size = setting;
    FormatSize(v, size);
    const std::string shown = v.frm.Text1.Text;
    v.frm.Text1.Set(typed);
    const std::string prompt = promptStart + shown + ":\n\r" + promptEnd;
    const auto answer = v.dialogs->Input(prompt, title, "");
    if (!answer || answer->empty()) {
        // The size boxes' own rule, not ReturnFocus's: "Place Text" at any step above 0, and
        // an empty entry box in "Text Edit" sends the focus to the drawing area.
        const bool typing = (IsCurrent(v, FunctionId::PlaceText) && v.CurStep > 0) ||
                            IsCurrent(v, FunctionId::TextEdit) ||
                            (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0);
        if (typing && !(IsCurrent(v, FunctionId::TextEdit) && v.frm.entry.Text.empty()))
            FocusEntryAtEnd(v);
        else
            SetFocus(v, control::kPic1);
        return;
    }
    const auto value = ParseSizeEntry(*answer, v.UnitCode, v.DecimalMode);
    if (!value) {
        v.dialogs->Message(kMsgInvalidEntry, MsgButtons::Ok);
        return;
    }
    setting = *value;
}

}  // namespace vantrel
