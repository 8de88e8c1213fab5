// The print driver: the page transform that centres the selection on the page at the chosen
// scale, and the printed texts of texts, dimensions and leaders.
#include <cmath>

#include "core/geometry.h"
#include "core/numeric.h"
#include "platform/printer.h"
#include "print/print.h"

namespace vantrel {

namespace {

// Moves a turned radial-dimension text or a left-hand leader text back along its baseline
// by its estimated length, so that it ends at its text position.
void PullBackPrintedText(const Vary& v, int slot, double fontSize, double angle, PagePoint& p) {
    const double d = 1.06 * fontSize * v.ent.EntS3[slot] * v.PrintTextFactor;
    const double a = angle * kRadPerDeg;  // within a turn (PrintEntityText)
    p.x -= d * std::cos(a);
    p.y += d * std::sin(a);
}

void PrintEntityText(Vary& v, int slot) {
    const auto& t = v.ent;
    const int kind = t.EntType[slot];
    float height = t.EntS2[slot];
    double angle = t.EntD1[slot];
    bool pullBack = false;
    float px = t.EntX5[slot], py = t.EntY5[slot];
    switch (kind) {
    case kText:
        px = t.EntX1[slot];
        py = t.EntY1[slot];
        height = t.EntX2[slot];
        break;
    case kRadialDim: pullBack = t.EntD2[slot] == 1.0; break;
    case kLeader: pullBack = t.EntX4[slot] == 1.0f; break;
    case kAngularDim: angle = t.EntD3[slot]; break;
    default: break;
    }
    PagePoint p = ToPage(v, px, py);
    // The font size: 1.17 times the text's height on paper, in device pixels.
    const double fontSize = static_cast<double>(height) * v.PageScale *
                            v.printer->PixelsPerTwip() * 1.17;
    // A text stored at any angle (-30, 390) prints as the same direction within a turn.
    angle = TextAngleInTurn(angle);
    if (pullBack) PullBackPrintedText(v, slot, fontSize, angle, p);
    v.PrintTextAngle = RoundHalfEven16(angle).value_or(0);
    const std::string& text = t.EntText[slot];
    if (text.empty() || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    PrintFont font;
    font.name = t.EntFont[slot];
    font.pixelHeight = static_cast<double>(RoundHalfEven(fontSize * 1.16));
    font.italic = t.EntTag[slot] == "Italic";
    font.underline = kind == kText && t.EntX3[slot] == 1.0f;
    v.printer->Text(text, p.x, p.y, v.PrintTextAngle, font);
}

}  // namespace

PagePoint ToPage(const Vary& v, double x, double y) {
    return {x * v.PageScale - v.PageOffsetX, y * v.PageScale - v.PageOffsetY};
}

float PrinterTextFactor(float pageWidth, float pageHeight) {
    const float m = std::max(pageWidth, pageHeight);
    if (m >= 16000.0f) return 2.0f - 0.2f * (m - 15840.0f) / 44640.0f;
    return 2.0f;
}

void ComputePageTransform(Vary& v, const PrintExtents& e) {
    const double dx = e.right - e.left, dy = e.bottom - e.top;
    v.PrintableWidth = v.PageWidth - 720.0f;
    v.PrintableHeight = v.PageHeight - 720.0f;
    float scale;
    if (dy * (v.PrintableWidth / v.PrintableHeight) > dx)
        scale = static_cast<float>(v.PrintableHeight / dy);
    else
        scale = static_cast<float>(v.PrintableWidth / dx);
    v.PageScale = scale * v.PrintRatio;
    const double ox = (v.PageWidth - v.PageScale * dx) / 2;
    const double oy = (v.PageHeight - v.PageScale * dy) / 2;
    v.PageOffsetX = static_cast<float>(static_cast<float>(e.left) * v.PageScale - ox);
    v.PageOffsetY = static_cast<float>(static_cast<float>(e.top) * v.PageScale - oy);
}

bool PrintSelection(Vary& v) {
    v.dialogs->SetBusy(true);
    v.PrintTextFactor = PrinterTextFactor(v.PageWidth, v.PageHeight);
    PrintExtents e;
    if (SelectionExtents(v, e)) {
        v.ViewLeft = static_cast<float>(e.left);
        v.ViewTop = static_cast<float>(e.top);
        v.ViewRight = static_cast<float>(e.right);
        v.ViewBottom = static_cast<float>(e.bottom);
    }
    ComputePageTransform(v, {v.ViewLeft, v.ViewTop, v.ViewRight, v.ViewBottom});
    v.printer->SetOrientation(v.PageOrientation);
    if (!v.printer->BeginDocument()) {
        v.dialogs->SetBusy(false);
        return false;
    }
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntState[i] != EntStateCode::Sel) continue;
        const int kind = v.ent.EntType[i];
        if (kind >= kText && kind <= kAngularDim) PrintEntityText(v, i);
    }
    return PrintSelectedGeometry(v);
}

}  // namespace vantrel
