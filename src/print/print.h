#pragma once
// Printing: Print, Printer Setup, Print Weight, the fitted and chosen print scale, the page
// transform, the printed texts, geometry, dimensions and leaders, and the Paper Wizard.
#include <cstdint>
#include <optional>
#include <string>

#include "core/geometry.h"
#include "core/vary.h"

namespace vantrel {

// ---- Menu items ----
void PrintClick(Vary& v);             // picset "Print"
void PrinterSetupClick(Vary& v);      // prtstp "Printer Setup"
void PrintWeightNormalClick(Vary& v); // prtwt2
void PrintWeightMediumClick(Vary& v); // prtwt3
void PrintWeightLargeClick(Vary& v);  // prtwt4
void PaperWizardClick(Vary& v);       // papwiz "Paper Wizard"

// ---- The Print command's steps ----
// Shows the print-setup dialog and takes the page size and orientation from the printer.
void SetUpPrinter(Vary& v);
// The selection's extents into the view rectangle and the fitted scale, as text, into calc
// and calc2. False when the selection has no extent to fit (nothing printable).
bool FitPrintScale(Vary& v);
// A point `distance` from a stored entity's point 1 at `angle` radians; none for a negative
// angle.
std::optional<PointF> PolarFromEntity(const Vary& v, int slot, double angle, double distance);

// The extents of the selected entities (drawing units), the same for the fitted scale and
// the page transform; an arc's bulge lies inside them. False when nothing is selected.
struct PrintExtents {
    double left = 0, top = 0, right = 0, bottom = 0;
};
bool SelectionExtents(const Vary& v, PrintExtents& e);

// The print driver: fits the selection onto the page, prints its texts, then the geometry.
// False when the page could not be begun (nothing was printed; the caller cleans up).
bool PrintSelection(Vary& v);
// The page transform from the extents, the page and PrintRatio.
void ComputePageTransform(Vary& v, const PrintExtents& e);
// 2.0 up to a larger page side of 16000 twips, then falling.
float PrinterTextFactor(float pageWidth, float pageHeight);
// The geometry pass: line work, then the page is sent, the selection cleared and the view
// given back. False when the page could not be finished.
bool PrintSelectedGeometry(Vary& v);

// A drawing point on the page, in twips.
struct PagePoint {
    double x = 0, y = 0;
};
PagePoint ToPage(const Vary& v, double x, double y);

// Pen width in printer pixels for a palette colour and the ticked Print Weight; 0 for a
// colour outside the palette.
int PrintPenWidth(Colour c, bool medium, bool large);
// Whether pattern position 1..8 is left blank for a line style.
bool PatternBlank(int style, int position);
void PrintArcChords(Vary& v, int slot, PagePoint centre, double radius, double a0, double a1);
PagePoint PagePointOnCircle(PagePoint centre, double radius, double angle);

// ---- Paper Wizard ----
// Checks one typed value as an unsigned decimal number and gives it the locale's separator;
// false at the first character that fails.
bool NormalisePaperValue(std::string& text, int decimalMode);
void DrawPaperBorder(Vary& v);

}  // namespace vantrel
