// The Text menu's settings: size, font, justification and underline.
#include <cmath>

#include "app/commands.h"
#include "app/engine.h"
#include "app/format.h"
#include "app/texts.h"
#include "core/numeric.h"
#include "text/text.h"
#include "text/texts.h"

namespace vantrel {

namespace {

// Where the keyboard focus goes after a Text menu setting: back into the entry box while
// the user is typing there, else to the drawing area.
void ReturnFocus(Vary& v) {
    if (IsCurrent(v, FunctionId::TextEdit) ||
        (IsCurrent(v, FunctionId::PlaceText) && v.CurStep == 1) ||
        (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0))
        FocusEntryAtEnd(v);
    else
        SetFocus(v, control::kPic1);
}

// A number of the size grammar: digits with at most one point; no digit at all is 0.
float SizeNumber(const std::string& s) {
    bool digit = false;
    for (char c : s) digit = digit || (c >= '0' && c <= '9');
    if (!digit) return 0;
    return static_cast<float>(ParseNumber(s).value_or(0.0));
}

void SetJustify(Vary& v, MenuItem MainForm::*item, std::int16_t justify) {
    for (MenuItem MainForm::*m : {&MainForm::tk7, &MainForm::tk8, &MainForm::tk9})
        (v.frm.*m).Checked = (m == item);
    v.TextJustify = justify;
    ReturnFocus(v);
}

}  // namespace

std::optional<float> ParseSizeEntry(const std::string& answer, const std::string& unitCode) {
    const bool metric = unitCode == "br" || unitCode == "cm" || unitCode == "mm";
    if (!answer.empty() && answer[0] == '\'') return std::nullopt;
    std::string f;
    int separators = 0;
    for (char c : answer) {
        if (c == '.' || c == ',') {
            if (++separators > 1) return std::nullopt;
            f += '.';
        } else if (c >= '0' && c <= '9') {
            f += c;
        } else if (c == '/' || c == '\'') {
            if (!metric) f += c;
        } else {
            return std::nullopt;
        }
    }
    if (metric) {
        const float inchesPerUnit = unitCode == "br"   ? 39.3700787f
                                    : unitCode == "cm" ? 0.393700787f
                                                       : 0.0393700787f;
        return SizeNumber(f) * inchesPerUnit * 12.0f;
    }
    float feet = 0;
    std::string inch = f;
    const auto apostrophe = f.find('\'');
    if (apostrophe != std::string::npos) {
        const std::string feetText = f.substr(0, apostrophe);
        // A fraction belongs to the inches; in the feet it means nothing.
        if (feetText.find('/') != std::string::npos) return std::nullopt;
        feet = SizeNumber(feetText);
        inch.clear();
        for (char c : f.substr(apostrophe + 1))
            if (c != '\'') inch += c;
    }
    float inches = 0;
    if (f.find('/') != std::string::npos) {
        // whole . numerator / denominator
        const auto point = inch.find('.');
        const auto slash = inch.find('/');
        if (point == std::string::npos || slash < point) return std::nullopt;
        const float whole = SizeNumber(inch.substr(0, point));
        const float numerator = SizeNumber(inch.substr(point + 1, slash - point - 1));
        const std::string denominatorText = inch.substr(slash + 1);
        if (denominatorText.find('/') != std::string::npos) return std::nullopt;
        const float denominator = SizeNumber(denominatorText);
        // No fraction over nothing.
        if (!(denominator > 0)) return std::nullopt;
        inches = whole + numerator / denominator;
    } else {
        inches = SizeNumber(inch);
    }
    const float value = (inches + feet * 12.0f) * 12.0f;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

void AskSize(Vary& v, const std::string& promptStart, const std::string& promptEnd,
             const std::string& title, float& setting) {
    // The size is written through Text1; the line being placed or edited lives there too,
    // so it is put back: Enter must commit what the user typed.
    const std::string typed = v.frm.Text1.Text;
    double size = setting;
    FormatSize(v, size);
    const std::string shown = v.frm.Text1.Text;
    v.frm.Text1.Set(typed);
    const std::string prompt = promptStart + shown + ":" + "\n\r" + promptEnd;
    const auto answer = v.dialogs->Input(prompt, title, "");
    if (!answer || answer->empty()) {
        const bool typing = (IsCurrent(v, FunctionId::PlaceText) && v.CurStep > 0) ||
                            IsCurrent(v, FunctionId::TextEdit) ||
                            (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0);
        if (typing && !(IsCurrent(v, FunctionId::TextEdit) && v.frm.entry.Text.empty()))
            FocusEntryAtEnd(v);
        else
            SetFocus(v, control::kPic1);
        return;
    }
    const auto value = ParseSizeEntry(*answer, v.UnitCode);
    if (!value) {
        v.dialogs->Message(text::kInvalidEntry, MsgButtons::Ok);
        return;
    }
    setting = *value;
}

void TextSizeClick(Vary& v) {
    AskSize(v, textcmd::kTextSizeStart, textcmd::kTextSizeEnd, textcmd::kTextSizeTitle, v.TextSize);
}

void ChangeFontClick(Vary& v) {
    TextFontChoice preset{v.frm.settsFont.name, v.FontDialogBold, v.FontDialogItalic};
    if (v.FontStyle == text::kRegular) {
        preset.bold = preset.italic = false;
    } else if (v.FontStyle == text::kItalic) {
        preset.italic = true;
    } else if (v.FontStyle == textcmd::kStyleBold) {
        preset.bold = true;
    } else if (v.FontStyle == textcmd::kStyleBoldItalic) {
        preset.bold = preset.italic = true;
    }
    v.FontDialogBold = preset.bold;
    v.FontDialogItalic = preset.italic;
    const auto chosen = v.dialogs->ChooseTextFont(preset);
    if (chosen && !chosen->name.empty()) {
        v.FontDialogBold = chosen->bold;
        v.FontDialogItalic = chosen->italic;
        SetCurrentTextFont(v, chosen->name, chosen->italic);
    }
    ReturnFocus(v);
}

void SetCurrentTextFont(Vary& v, const std::string& name, bool italic) {
    FontSpec f = v.surface->Font();
    f.name = name;
    f.italic = italic;
    v.surface->SetFont(f);
    v.frm.settsFont.name = name;
    // Only the two styles are kept: a bold face counts as regular.
    v.FontStyle = italic ? text::kItalic : text::kRegular;
    v.FontName = name;
    v.frm.settsFont.italic = italic;
}

void LeftJustifyClick(Vary& v) { SetJustify(v, &MainForm::tk7, 0); }
void CenterJustifyClick(Vary& v) { SetJustify(v, &MainForm::tk8, 2); }
void RightJustifyClick(Vary& v) { SetJustify(v, &MainForm::tk9, 1); }

void UnderlineClick(Vary& v) {
    v.frm.tk12.Checked = !v.frm.tk12.Checked;
    ReturnFocus(v);
}

}  // namespace vantrel
