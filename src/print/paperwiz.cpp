// The Paper Wizard: a double sheet border for a paper size, a border width and a scale.
#include "app/engine.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "app/zoom.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "core/shared_texts.h"
#include "core/undo.h"
#include "files/files.h"
#include "print/print.h"
#include "print/texts.h"
#include "tools/protocol.h"

namespace vantrel {

namespace {

// Any of the three metric options means the answers are millimetres, which DrawPaperBorder
// converts to inches.
bool MetricUnit(const Vary& v) {
    return v.frm.num4.Checked || v.frm.num4a.Checked || v.frm.num4b.Checked;
}

// Asks one value into a box; false when the answer is empty (Cancel included).
bool Ask(Vary& v, TextBox& box, const std::string& prompt) {
    box.Text.clear();
    auto answer = v.dialogs->Input(prompt, "", "");
    // A cancelled prompt gives no answer and leaves the box empty, so Ask returns false and the
    // wizard stops at that question.
    box.Text = answer ? *answer : std::string();
    return !box.Text.empty();
}

float ReadValue(const std::string& text) {
    return static_cast<float>(ParseNumber(text).value_or(0.0));
}

}  // namespace

// Only digits and the first '.' or ',' pass; a later separator fails as a non-digit, so "1.2.3"
// and "-4" are refused, and "12,5" becomes "12.5" in mode 1.
bool NormalisePaperValue(std::string& text, int decimalMode) {
    std::string out;
    int separators = 0;
    for (char ch : text) {
        if (ch == '.' || ch == ',') ++separators;
        // Mode 1 writes separators as points, mode 2 as commas.
        if (ch == ',' && decimalMode == 1) ch = '.';
        else if (ch == '.' && decimalMode == 2) ch = ',';
        const bool separator = (ch == '.' || ch == ',') && separators == 1;
        if (!separator && (ch < '0' || ch > '9')) return false;
        out += ch;
    }
    text = out;
    return true;
}

void PaperWizardClick(Vary& v) {
    using namespace print_text;
    auto& f = v.frm;
    // The first three unit options mean inches and the metric ones mean millimetres; with none
    // ticked, the unit is inches.
    if (f.num1.Checked || f.num2.Checked || f.num3.Checked) f.Text1.Text = kInches;
    else if (MetricUnit(v)) f.Text1.Text = kMillimeters;
    if (f.Text1.Text.empty()) f.Text1.Text = kInches;
    const std::string unitWord = f.Text1.Text;
    if (!Ask(v, f.calc, kPaperWidth + unitWord)) return;
    if (!Ask(v, f.calc2, kPaperHeight + unitWord)) return;
    if (!Ask(v, f.Text2, kBorderWidth + unitWord)) return;
    if (!Ask(v, f.Text3, kScale)) return;
    // The unit word less its last character, after a space, for the summary lines.
    const std::string unit = " " + unitWord.substr(0, unitWord.size() - 1);
    // The first value that fails stops the wizard with a message; the boxes before it stay
    // normalised.
    for (TextBox* box : {&f.calc, &f.calc2, &f.Text2, &f.Text3}) {
        if (!NormalisePaperValue(box->Text, v.DecimalMode)) {
            v.dialogs->Message(kInvalidEntry);
            return;
        }
    }
    const std::string summary = "Paper width: " + f.calc.Text + unit + "\r\n" +
                                "Paper height: " + f.calc2.Text + unit + "\r\n" +
                                "Border width: " + f.Text2.Text + unit + "\r\n" + "Scale " +
                                f.Text3.Text + ":1";
    if (v.dialogs->Message(summary, MsgButtons::OkCancel) == MsgResult::Cancel) return;
    DrawPaperBorder(v);
}

void DrawPaperBorder(Vary& v) {
    // The eight lines go in whole or not at all.
    if (v.FreeEntitySlots < 8) {
        v.dialogs->Message(kMsgTooBig);
        return;
    }
    if (RefuseWhenTableFull(v, 8)) return;
    const Colour remembered = v.CurColor;
    // The border takes a fixed colour; the user's current colour comes back after the redraw.
    v.CurColor = 0xFF;
    float w = ReadValue(v.frm.calc.Text), h = ReadValue(v.frm.calc2.Text);
    float b = ReadValue(v.frm.Text2.Text);
    const float k = ReadValue(v.frm.Text3.Text);
    if (MetricUnit(v)) {
        w *= 0.0393700787f;
        h *= 0.0393700787f;
        b *= 0.0393700787f;
    }
    // Inches times 12 times the scale. With 8.5 by 11, border 0.5 and scale 1: wp is 102, hp 132,
    // bp 7.5 and o 1.5, so the inner frame spans 107.5 to 194.5 by 107.5 to 224.5 and the outer
    // one lies 1.5 beyond it.
    const float wp = w * 12 * k, hp = h * 12 * k, bp = (b + 0.125f) * 12 * k;
    const float o = 0.125f * 12 * k;
    const float x0 = 100 + bp, y0 = 100 + bp;
    const float x1 = wp - 2 * bp + x0, y1 = hp - 2 * bp + y0;
    const float lines[8][4] = {
        {x0, y0, x1, y0},
        {x0, y0, x0, y1},
        {x1, y0, x1, y1},
        {x0, y1, x1, y1},
        {x0 - o, y0 - o, x0 - o, y1 + o},
        {x0 - o, y0 - o, x1 + o, y0 - o},
        {x1 + o, y0 - o, x1 + o, y1 + o},
        {x0 - o, y1 + o, x1 + o, y1 + o},
    };
    {
        // The eight lines form one undo step; each is written at slot EntityCount, recorded, and
        // only then counted, so Added sees the new slot.
        UndoSection undo(v);
        for (const auto& l : lines) {
            AppendLine(v, l[0], l[1], l[2], l[3], v.WorkingLayer, v.CurColor, v.CurLineStyle);
            undo.Added(v.EntityCount);
            MarkLayerUsed(v, v.WorkingLayer);
            ++v.EntityCount;
        }
        ZoomExtents(v);
        SetFocus(v, control::kPic1);
    }
    RedrawAll(v);
    v.CurColor = remembered;
}

}  // namespace vantrel
