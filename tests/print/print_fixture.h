#pragma once
// A drawing with the recording printer attached, and helpers to select and print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/events.h"
#include "wiring/events.h"
#include "print/print.h"
#include "support/drawing.h"
#include "support/fake_printer.h"

namespace vantrel::test {

struct PrintDrawing : Drawing {
    FakePrinter printer;

    PrintDrawing() {
        v->printer = &printer;
        SetView(*v, 0, 0, 1000, 800);
    }
    void SelectAll() {
        for (int i = 1; i < v->EntityCount; ++i) v->ent.EntState[i] = EntStateCode::Sel;
    }
    // A page and transform set by hand, the page begun: the geometry and text printers'
    // coordinates can then be checked exactly.
    void OpenPage(float scale, float offsetX = 0, float offsetY = 0) {
        v->PageWidth = static_cast<float>(printer.pageWidth);
        v->PageHeight = static_cast<float>(printer.pageHeight);
        v->PageScale = scale;
        v->PageOffsetX = offsetX;
        v->PageOffsetY = offsetY;
        printer.BeginDocument();
    }
    // Print from the menu, answering the setup dialog (when asked) and the scale box.
    void Print(const std::string& scale) {
        dialogs.inputAnswers.push_back(scale);
        MenuClick(*v, "picset");
    }
};

struct PrintFixture : ::testing::Test, PrintDrawing {};

inline double Len(const FakePrinter::Stroke& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

}  // namespace vantrel::test
