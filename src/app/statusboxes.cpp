// The status boxes above the drawing area (ortho angle, text rotation, associate rotation,
// hatch rotation, snap percentage), their labels, the pen box, and the decimal separator.
#include <cmath>
#include <optional>
#include <string>

#include "app/anglematch.h"
#include "app/engine.h"
#include "app/events.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "app/typed.h"
#include "core/numeric.h"
#include "core/selection.h"

namespace vantrel {
namespace {

constexpr const char* kDisplayPattern = "000.000";
constexpr double kDegreesPerRadian = 57.29578;

TextBox* BoxByName(Vary& v, const std::string& box) {
    if (box == control::kAngle) return &v.frm.angle;
    if (box == control::kTextrot) return &v.frm.textrot;
    if (box == control::kAssrot) return &v.frm.assrot;
    if (box == control::kHatrot) return &v.frm.hatrot;
    if (box == control::kSnapper) return &v.frm.snapper;
    return nullptr;
}

double ReadOrZero(const std::string& s) { return ParseNumber(s).value_or(0.0); }

// An angle typed into a box: a text that is no number (a minus alone, a minus between
// digits) is no angle, never 0 degrees.
std::optional<double> ReadAngle(const std::string& s) { return ParseNumber(s); }

// A typed angle that cannot be read: the word, nothing stored; the box shows the stored
// angle again as the focus goes back to the drawing area.
void RefuseAngle(Vary& v) {
    v.dialogs->Message(typedtext::kInvalidEntry, MsgButtons::Ok);
    SetFocus(v, control::kPic1);
}

// A number as plain text: "-" when negative, no exponent, no trailing zeros.
std::string PlainNumber(double x, int decimalMode) { return TrimmedFixedText(x, 6, decimalMode); }

// The key filter the boxes share: digits, the separator (either one typed becomes the
// locale's), minus and Backspace; the snap box also takes "/".
int FilterKey(const Vary& v, int ch, bool slash) {
    if (ch >= '0' && ch <= '9') return ch;
    if (ch == ',' || ch == '.') return v.DecimalMode == 2 ? ',' : '.';
    if (ch == '-' || ch == key::kBackspace) return ch;
    if (slash && ch == '/') return ch;
    return 0;
}

void StartMatch(Vary& v, FunctionId function) {
    v.CurStep = 0;
    SetCurrent(v, function);
    v.surface->RestoreCopy();
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

// The letters l and s of the ortho angle box: take the angle of the last line "on", or of the
// selected line in the highest slot.
void MatchLine(Vary& v, EntStateCode wanted) {
    if (v.EntityCount != 1) {
        for (std::int32_t i = v.EntityCount - 1; i >= 1; --i) {
            if (v.ent.EntState[i] != wanted || v.ent.EntType[i] != 1) continue;
            v.CurStep = 2;
            v.LastX = v.ent.EntX1[i];
            v.LastY = v.ent.EntY1[i];
            v.CurX = v.ent.EntX2[i];
            v.CurY = v.ent.EntY2[i];
            AngleMatchOrthoClick(v);
            break;
        }
        if (wanted == EntStateCode::Sel) {
            DropSelection(v);
        }
    }
    if (wanted == EntStateCode::Sel) RedrawAll(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

// Degrees, minutes after an apostrophe and seconds after a double quote; a minus anywhere
// makes the whole angle negative. An empty part counts as 0; nothing when no part holds a
// digit or a part is no number.
std::optional<double> ReadDegreesMinutesSeconds(const std::string& s) {
    double sign = 1;
    std::string parts[3];
    int current = 0;
    bool digit = false;
    for (char c : s) {
        if (c == '-') sign = -1;
        else if (c == '\'') current = 1;
        else if (c == '"') current = 2;
        else parts[current] += c;
        digit = digit || (c >= '0' && c <= '9');
    }
    if (!digit) return std::nullopt;
    double value[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].empty()) continue;
        auto n = ParseNumber(parts[i]);
        if (!n) return std::nullopt;
        value[i] = *n;
    }
    return (value[0] + value[1] / 60 + value[2] / 3600) * sign;
}

void EnterAngle(Vary& v) {
    TextBox& box = v.frm.angle;
    if (!box.Text.empty()) {
        const auto read = ReadDegreesMinutesSeconds(box.Text);
        if (!read) {
            RefuseAngle(v);
            return;
        }
        double a = *read;
        if (a < 0) a += 360;
        if (a <= 360 && a >= -360) {
            v.OrthoAngle = a / kDegreesPerRadian;
            v.SavedOrthoAngle = v.OrthoAngle;
            box.Set(FormatPattern(a, kDisplayPattern, v.DecimalMode));
        }
    }
    SetFocus(v, control::kPic1);
}

void EnterRotation(Vary& v, TextBox& box, double& setting) {
    if (!box.Text.empty()) {
        const auto read = ReadAngle(box.Text);
        if (!read) {
            RefuseAngle(v);
            return;
        }
        double a = *read;
        if (a < 0) a += 360;
        if (a <= 360 && a >= -360) {
            setting = a / kDegreesPerRadian;
            box.Set(FormatPattern(a, kDisplayPattern, v.DecimalMode));
        }
    }
    SetFocus(v, control::kPic1);
}

void EnterTextRotation(Vary& v) {
    TextBox& box = v.frm.textrot;
    if (!box.Text.empty()) {
        const auto read = ReadAngle(box.Text);
        if (!read) {
            RefuseAngle(v);
            return;
        }
        double a = *read;
        if (a <= 360 && a >= -360) {
            if (a < 0) a += 360;
            v.TextRotation = a;
            box.Set(FormatPattern(a, kDisplayPattern, v.DecimalMode));
        }
    }
    SetFocus(v, control::kPic1);
}

void EnterSnapPercent(Vary& v) {
    TextBox& box = v.frm.snapper;
    if (box.Text.empty()) {
        StatusBoxLostFocus(v, control::kSnapper);
        SetFocus(v, control::kPic1);
        return;
    }
    if (box.Text.rfind("100/", 0) == 0)
        box.Set(PlainNumber(ReadOrZero(box.Text.substr(4)), v.DecimalMode));
    const double p = ReadOrZero(box.Text);
    if (p < 0 || p > 100) {
        StatusBoxLostFocus(v, control::kSnapper);
        SetFocus(v, control::kPic1);
        return;
    }
    box.Set(FormatPattern(p, kDisplayPattern, v.DecimalMode));
    v.SnapFraction = RoundDecimalsAwayFromZero(p, 3) / 100;
    SetFocus(v, control::kPic1);
}

}  // namespace

std::string StatusBoxText(const Vary& v, const std::string& box) {
    double shown = 0;
    if (box == control::kAngle) shown = v.OrthoAngle * kDegreesPerRadian;
    else if (box == control::kTextrot) shown = v.TextRotation;
    else if (box == control::kAssrot) shown = v.AssociateRotation * kDegreesPerRadian;
    else if (box == control::kHatrot) shown = v.HatchRotation * kDegreesPerRadian;
    else if (box == control::kSnapper) shown = v.SnapFraction * 100;
    return FormatPattern(shown, kDisplayPattern, v.DecimalMode);
}

void StatusBoxClick(Vary& v, const std::string& box) {
    if (TextBox* b = BoxByName(v, box)) b->Set("");
}

void StatusBoxLostFocus(Vary& v, const std::string& box) {
    if (TextBox* b = BoxByName(v, box)) b->Set(StatusBoxText(v, box));
}

int StatusBoxKeyPress(Vary& v, const std::string& box, int ch) {
    const bool m = ch == 'm' || ch == 'M';
    if (box == control::kAngle) {
        if (ch == '"' || ch == '\'') return ch;
        if (m) {
            StartMatch(v, FunctionId::OrthoAngleMatch);
            return 0;
        }
        if (ch == 'l' || ch == 'L') {
            MatchLine(v, EntStateCode::On);
            return 0;
        }
        if (ch == 's' || ch == 'S') {
            MatchLine(v, EntStateCode::Sel);
            return 0;
        }
        if (ch == key::kEnter) {
            EnterAngle(v);
            return 0;
        }
        return FilterKey(v, ch, false);
    }
    if (box == control::kAssrot || box == control::kTextrot) {
        if (m) {
            StartMatch(v, box == control::kAssrot ? FunctionId::AssociateRotationMatch
                                                  : FunctionId::TextRotationMatch);
            return 0;
        }
        if (ch == key::kEnter) {
            if (box == control::kAssrot) EnterRotation(v, v.frm.assrot, v.AssociateRotation);
            else EnterTextRotation(v);
            return 0;
        }
        return FilterKey(v, ch, false);
    }
    if (box == control::kHatrot) {
        if (ch == key::kEnter) {
            EnterRotation(v, v.frm.hatrot, v.HatchRotation);
            return 0;
        }
        return FilterKey(v, ch, false);
    }
    if (box == control::kSnapper) {
        if (ch == key::kEnter) {
            EnterSnapPercent(v);
            return 0;
        }
        return FilterKey(v, ch, true);
    }
    return ch;
}

bool StatusLabelClick(Vary& v, const std::string& label) {
    if (label == "Label4") {
        v.OrthoAngle = v.SavedOrthoAngle = 0;
        StatusBoxLostFocus(v, control::kAngle);
    } else if (label == "Label17") {
        v.TextRotation = 0;
        StatusBoxLostFocus(v, control::kTextrot);
    } else if (label == "Label6") {
        v.AssociateRotation = 0;
        StatusBoxLostFocus(v, control::kAssrot);
    } else if (label == "Label5") {
        v.HatchRotation = 0;
        StatusBoxLostFocus(v, control::kHatrot);
    } else if (label == "Label13") {
        v.SnapFraction = 0.25;
        StatusBoxLostFocus(v, control::kSnapper);
    } else {
        return false;
    }
    return true;
}

void SettsChange(Vary& v) {
    // The box only shows the pen: whatever is typed, it reads the colour and style words.
    v.frm.setts.Text = v.LineColorName + v.LineStyleName;
    v.FontStyle = v.frm.settsFont.italic ? text::kItalic : text::kRegular;
}

void SettsClick(Vary& v) { SetFocus(v, control::kPic1); }

void DetectDecimalSeparator(Vary& v) {
    if (v.LocaleDecimalSample.find(',') != std::string::npos) v.DecimalMode = 2;
    if (v.DecimalMode != 2) return;
    for (TextBox* b : {&v.frm.angle, &v.frm.textrot, &v.frm.assrot, &v.frm.hatrot})
        b->Set("000,000");
    v.frm.snapper.Set("025,000");
}

void NumberTextToLocale(Vary& v) {
    std::string s = v.frm.Text1.Text;
    for (char& c : s) {
        if (v.DecimalMode == 1 && c == ',') c = '.';
        else if (v.DecimalMode != 1 && c == '.') c = ',';
    }
    v.frm.Text1.Set(s);
}

void NumberTextToPoint(Vary& v) {
    std::string s = v.frm.calc.Text;
    for (char& c : s)
        if (c == ',') c = '.';
    v.frm.calc.Set(s);
}

}  // namespace vantrel
