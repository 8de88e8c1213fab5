#pragma once
// The printer through QPrinter: the system's default printer where one is set up, else a
// PDF file whose name the program asks for before the page is begun.
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/printer.h"

namespace vantrel::qt {

class QtPrinter final : public PrinterDevice {
public:
    // With `useSystemPrinter` false the page always goes into a PDF file.
    explicit QtPrinter(bool useSystemPrinter = true);

    bool Available() const override { return true; }
    bool PrintsToFile() const override { return toFile_; }
    void SetOutputFile(const std::string& path) override;
    void SetOrientation(int code) override;
    int Orientation() const override;
    void SetPaperSize(double widthPt, double heightPt) override;
    void SetMargins(double leftPt, double topPt, double rightPt, double bottomPt) override;
    double PageWidthTwips() const override;
    double PageHeightTwips() const override;
    double PaperWidthTwips() const override;
    double PixelsPerTwip() const override;
    bool BeginDocument() override;
    void SetPenWidth(int pixels) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Dot(double x, double y) override;
    void Text(const std::string& utf8, double x, double y, int angleDegrees,
              const PrintFont& font) override;
    bool EndDocument() override;

    // Where the printable area begins on the paper, in twips.
    double PrintableLeftTwips() const;
    double PrintableTopTwips() const;

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool toFile_ = false;
    int penPixels_ = 1;
};

}  // namespace vantrel::qt
