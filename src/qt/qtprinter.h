#pragma once
// The printer through QPrinter: the system's default printer where one is set up, else a
// PDF file whose name the program asks for before the page is begun.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/printer.h"
#include "qt/longtext.h"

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
    void Polyline(const PrintPoint* points, int count) override;
    void Lines(const PrintPoint* ends, int count) override;
    void Dot(double x, double y) override;
    void Text(const std::string& utf8, double x, double y, int angleDegrees,
              const PrintFont& font) override;
    bool EndDocument() override;
    std::string FileError() const override { return fileError_; }

    // The UTF-16 units of text handed to Qt to print so far: a long text costs only its part
    // over the page.
    std::size_t TextUnitsPrinted() const { return textUnitsPrinted_; }

    // Where the printable area begins on the paper, in twips.
    double PrintableLeftTwips() const;
    double PrintableTopTwips() const;

private:
    // A text font with its ascent on this printer, made once per print for each name, size
    // and style.
    struct TextFont {
        QFont font;
        QFontMetricsF metrics;
        CharAdvances advances;
    };
    using TextFontKey = std::tuple<std::string, int, bool, bool>;

    // Readies the painter for line work: the page's twips and the pen of the width set.
    // Texts change both; they are put back only when a stroke follows.
    void ReadyStrokes();
    QPointF DotAt(double x, double y) const;
    TextFont& FontFor(const PrintFont& f);

    std::unique_ptr<QPrinter> printer_;
    std::string outputFile_;                  // the PDF file the user chose
    std::string fileError_;                   // why the last page could not be written there
    std::unique_ptr<QTemporaryDir> pdfFolder_;  // where the page is made before it is written there
    QPainter painter_;
    bool toFile_ = false;
    int penPixels_ = 1;
    double dotsPerTwip_ = 1;      // device pixels per twip of the page under way
    int painterPen_ = 0;          // the stroke width the painter's pen has; 0 none, -1 texts' pen
    bool pageTransform_ = false;  // the painter draws in device pixels, unturned
    std::map<TextFontKey, TextFont> fonts_;
    const TextFont* painterFont_ = nullptr;  // the font the painter holds
    std::vector<QPointF> points_;  // a polyline's points, kept between calls
    QPainterPath path_;            // a batch of lines, kept between calls
    std::size_t textUnitsPrinted_ = 0;
};

}  // namespace vantrel::qt
