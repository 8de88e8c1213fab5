#pragma once
// A printer that records every call: the lines, dots and texts of the page in order, with
// the pen width each was printed with. A polyline or a batch of lines is recorded as the
// lines it draws, so that the page reads the same however the strokes were sent.
#include <string>
#include <vector>

#include "platform/printer.h"

namespace vantrel::test {

class FakePrinter : public PrinterDevice {
public:
    // The page a setup reports: letter paper less a quarter inch all round, portrait.
    double pageWidth = 11520, pageHeight = 15120, paperWidth = 12240, paperHeight = 15840;
    double pixelsPerTwip = 600.0 / 1440.0;
    bool available = true;
    bool toFile = false;
    bool beginOk = true, endOk = true;
    std::string fileError;  // what FileError answers

    struct Stroke {
        double x1, y1, x2, y2;
        int pen;
    };
    struct Mark {
        double x, y;
        int pen;
    };
    struct Label {
        std::string text;
        double x, y;
        int angle;
        PrintFont font;
        std::size_t linesBefore;  // lines on the page when the text was printed
    };
    std::vector<Stroke> lines;
    std::vector<Mark> dots;
    std::vector<Label> texts;
    std::string outputFile;
    int orientation = 1;
    int pen = 1;
    int documents = 0, pagesSent = 0;
    // Calls that drew strokes: Line, Polyline and Lines each count once.
    int strokeCalls = 0;
    bool open = false;

    bool Available() const override { return available; }
    bool PrintsToFile() const override { return toFile; }
    void SetOutputFile(const std::string& path) override { outputFile = path; }
    void SetOrientation(int code) override { orientation = code; }
    int Orientation() const override { return orientation; }
    // A paper chosen in the setup: the page is that paper less a quarter inch all round,
    // or less the margins chosen.
    void SetPaperSize(double widthPt, double heightPt) override {
        paperWidth = widthPt * 20;
        pageWidth = paperWidth - 720;
        pageHeight = heightPt * 20 - 720;
        paperHeight = heightPt * 20;
    }
    void SetMargins(double leftPt, double topPt, double rightPt, double bottomPt) override {
        // The page as it lies: across and down swap for landscape.
        const double across = (orientation == 2 ? paperHeight : paperWidth);
        const double down = (orientation == 2 ? paperWidth : paperHeight);
        const double w = across - (leftPt + rightPt) * 20, h = down - (topPt + bottomPt) * 20;
        pageWidth = orientation == 2 ? h : w;
        pageHeight = orientation == 2 ? w : h;
    }
    double PageWidthTwips() const override { return orientation == 2 ? pageHeight : pageWidth; }
    double PageHeightTwips() const override { return orientation == 2 ? pageWidth : pageHeight; }
    double PaperWidthTwips() const override { return paperWidth; }
    double PixelsPerTwip() const override { return pixelsPerTwip; }
    bool BeginDocument() override;
    void SetPenWidth(int pixels) override { pen = pixels; }
    void Line(double x1, double y1, double x2, double y2) override;
    void Polyline(const PrintPoint* points, int count) override;
    void Lines(const PrintPoint* ends, int count) override;
    void Dot(double x, double y) override;
    void Text(const std::string& utf8, double x, double y, int angleDegrees,
              const PrintFont& font) override;
    bool EndDocument() override;
    std::string FileError() const override { return fileError; }

private:
    void Record(double x1, double y1, double x2, double y2);
};

}  // namespace vantrel::test
