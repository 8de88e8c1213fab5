// The Print command: printer setup, the fitted and chosen print scale, Print Weight.
#include "print/print.h"

#include <cmath>

#include "app/repaint.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "core/view.h"
#include "platform/printer.h"
#include "print/texts.h"

namespace vantrel {

namespace {

bool IsSelected(const Vary& v, int slot) { return v.ent.EntState[slot] == EntStateCode::Sel; }

// Gives back every selected entity, the view rectangle and the picture: the end of a Print
// that prints nothing.
void EndWithoutPrint(Vary& v) {
    // Slot 0 is skipped; each selected entity goes back to On before the view and picture are
    // restored.
    for (int i = 1; i < v.EntityCount; ++i)
        if (IsSelected(v, i)) v.ent.EntState[i] = EntStateCode::On;
    SetViewFromWorld(v);
    RedrawAll(v);
}

// Print refused with a message before anything was asked: the selection stays for the next
// try (once a printer is set up, or with more selected); only the view comes back.
void EndRefused(Vary& v) {
    SetViewFromWorld(v);
    RedrawAll(v);
}

// Ticks one Print Weight and clears the others; PrintPenWidth reads prtwt3 as medium and prtwt4 as
// large, so prtwt2 gives the normal widths.
void TickWeight(Vary& v, int which) {
    v.frm.prtwt2.Checked = which == 2;
    v.frm.prtwt3.Checked = which == 3;
    v.frm.prtwt4.Checked = which == 4;
}

// ComputePageTransform keeps 720 twips of each page side as margin, so each side must exceed 720
// to leave a positive printable area; a NaN or infinite size fails.
bool PrinterUsable(const Vary& v) {
    return v.printer && v.printer->Available() && std::isfinite(v.PageWidth) &&
           std::isfinite(v.PageHeight) && v.PageWidth > 720 && v.PageHeight > 720;
}

}  // namespace

// The first finite point sets all four sides and later ones widen them; points with NaN or
// infinity are passed over, so the result is false when no selected entity gave a finite point.
bool SelectionExtents(const Vary& v, PrintExtents& e) {
    bool any = false;
    auto take = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        if (!any) {
            e = {x, y, x, y};
            any = true;
            return;
        }
        if (x < e.left) e.left = x;
        if (x > e.right) e.right = x;
        if (y < e.top) e.top = y;
        if (y > e.bottom) e.bottom = y;
    };
    const auto& t = v.ent;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (!IsSelected(v, i)) continue;
        // A text by its stored width.
        kinds::ExtentPoints(kinds::Read(t, i), take, kinds::ExtentRule::Print, std::fabs(t.EntS3[i]));
    }
    return any;
}

// Angle 0 adds d to x and a quarter turn subtracts d from y; exact quarter angles take no cosine,
// and other angles use their reference angle within the quadrant.
std::optional<PointF> PolarFromEntity(const Vary& v, int slot, double a, double d) {
    const double x = v.ent.EntX1[slot], y = v.ent.EntY1[slot];
    auto pt = [](double px, double py) {
        return PointF{static_cast<float>(px), static_cast<float>(py)};
    };
    if (a < 0) return std::nullopt;
    if (a == 0) return pt(x + d, y);
    if (a < kHalfPi) return pt(x + d * std::cos(a), y - d * std::sin(a));
    if (a == kHalfPi) return pt(x, y - d);
    if (a < kPi) {
        const double b = kPi - a;
        return pt(x - d * std::cos(b), y - d * std::sin(b));
    }
    if (a == kPi) return pt(x - d, y);
    if (a < kThreeHalfPi) {
        const double b = a - kPi;
        return pt(x - d * std::cos(b), y + d * std::sin(b));
    }
    if (a == kThreeHalfPi) return pt(x, y + d);
    const double b = kTwoPi - a;
    return pt(x + d * std::cos(b), y + d * std::sin(b));
}

// Sizes are divided by 12 and page sides are taken in inches less half an inch; the limiting side
// wins. For 240 by 120 on a 12240 by 15840 twip page: w 20, h 10, pw 8, ph 10.5, and 10 times
// 8/10.5 is about 7.6, below 20, so the fit is 2.5.
bool FitPrintScale(Vary& v) {
    PrintExtents e;
    if (SelectionExtents(v, e)) {
        v.ViewLeft = static_cast<float>(e.left);
        v.ViewTop = static_cast<float>(e.top);
        v.ViewRight = static_cast<float>(e.right);
        v.ViewBottom = static_cast<float>(e.bottom);
    }
    const float w = (v.ViewRight - v.ViewLeft) / 12.0f;
    const float h = (v.ViewBottom - v.ViewTop) / 12.0f;
    const float pw = v.PageWidth / 1440.0f - 0.5f;
    const float ph = v.PageHeight / 1440.0f - 0.5f;
    const float fitted = static_cast<float>(h * (pw / ph)) > w ? h / ph : w / pw;
    const std::string text = SingleSettingText(fitted, v.DecimalMode);
    v.frm.calc.Text = text;
    v.frm.calc2.Text = text;
    // When both sides are zero, as for a lone point, there is nothing to fit.
    return w > 0 || h > 0;
}

// The dialog's choice is kept even without a printer. A size is sent only when both sides are
// positive and margins only when all four are non-negative; the page is then read back from the
// printer.
void SetUpPrinter(Vary& v) {
    if (auto choice = v.dialogs->PrintSetup(v.PrintSetupChoice)) v.PrintSetupChoice = *choice;
    if (!v.printer || !v.printer->Available()) return;
    const PageSetupChoice& setup = v.PrintSetupChoice;
    if (setup.paperWidthPt > 0 && setup.paperHeightPt > 0)
        v.printer->SetPaperSize(setup.paperWidthPt, setup.paperHeightPt);
    v.printer->SetOrientation(setup.landscape ? 2 : 1);
    if (setup.marginLeftPt >= 0 && setup.marginTopPt >= 0 && setup.marginRightPt >= 0 &&
        setup.marginBottomPt >= 0)
        v.printer->SetMargins(setup.marginLeftPt, setup.marginTopPt, setup.marginRightPt,
                              setup.marginBottomPt);
    v.PageWidth = static_cast<float>(v.printer->PageWidthTwips());
    v.PageHeight = static_cast<float>(v.printer->PageHeightTwips());
    v.PageOrientation = static_cast<std::int16_t>(v.printer->Orientation());
}

void PrinterSetupClick(Vary& v) { SetUpPrinter(v); }

void PrintWeightNormalClick(Vary& v) { TickWeight(v, 2); }
void PrintWeightMediumClick(Vary& v) { TickWeight(v, 3); }
void PrintWeightLargeClick(Vary& v) { TickWeight(v, 4); }

void PrintClick(Vary& v) {
    using namespace print_text;
    // A count of 1 means no entity beyond slot 0.
    if (v.EntityCount == 1) {
        v.dialogs->Message(kNothingToPrint);
        return;
    }
    v.CurStep = 0;
    v.PrintRatio = 1.0f;
    bool any = false;
    for (int i = 1; i < v.EntityCount && !any; ++i) any = IsSelected(v, i);
    if (!any) {
        v.dialogs->Message(kNothingSelected);
        return;
    }
    // A page width of exactly 1 opens the setup dialog before the first print.
    if (v.PageWidth == 1.0f) SetUpPrinter(v);
    if (!PrinterUsable(v)) {
        v.dialogs->Message(kNoPrinter);
        EndRefused(v);
        return;
    }
    if (!FitPrintScale(v)) {
        v.dialogs->Message(kNoExtent);
        EndRefused(v);
        return;
    }
    for (;;) {
        auto answer = v.dialogs->Input(kScalePrompt, kScaleTitle, v.frm.calc.Text);
        v.frm.calc2.Text = answer ? *answer : std::string();
        // A typed 2 is taken as 2.0001 with the locale's separator.
        if (v.frm.calc2.Text == "2") v.frm.calc2.Text = v.DecimalMode == 2 ? "2,0001" : "2.0001";
        const auto chosenValue = ParseNumber(v.frm.calc2.Text);
        // An unreadable or cancelled answer ends without printing.
        if (!chosenValue) break;
        const float fitted = static_cast<float>(ParseNumber(v.frm.calc.Text).value_or(0));
        const float chosen = static_cast<float>(*chosenValue);
        // The chosen scale must not be below the fitted one, so PrintRatio stays at most 1: fitted
        // 2.5 and chosen 5 give 0.5, half the fitted size.
        if (std::isfinite(chosen) && chosen >= fitted && chosen > 0) {
            v.PrintRatio = fitted / chosen;
            if (v.printer->PrintsToFile()) {
                FileDialogRequest r;
                r.title = kPdfTitle;
                r.filter = kPdfFilter;
                r.folder = v.DrawingFolder;
                r.name = kPdfName;
                r.confirmOverwrite = true;
                const auto path = v.dialogs->SaveFile(r);
                if (!path) break;
                v.printer->SetOutputFile(*path);
            }
            // On failure, the printer's file error, if any, follows the message on a new line.
            if (!PrintSelection(v)) {
                const std::string why = v.printer->FileError();
                v.dialogs->Message(why.empty() ? std::string(kPageFailed) : kPageFailed + ("\n" + why));
                break;
            }
            // PrintSelectedGeometry has already cleared the selection and redrawn.
            return;
        }
        // OK asks for the scale again; Cancel ends.
        if (v.dialogs->Message(kValueMustBeLarger, MsgButtons::OkCancel) == MsgResult::Cancel) break;
    }
    EndWithoutPrint(v);
}

}  // namespace vantrel
