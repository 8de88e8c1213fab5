#pragma once
// The printer as the program sees it: one page per print, in twips (1440 to the inch),
// x to the right and y downward from the top-left of the printable area, black ink.
// The Qt layer prints through QPrinter (a real printer, or a PDF file when no printer is
// set up); tests use a recording fake.
#include <string>

namespace vantrel {

// A point on the page, in twips.
struct PrintPoint {
    double x = 0, y = 0;
};

// A printed text's font. `pixelHeight` is the character height in device pixels.
struct PrintFont {
    std::string name;
    double pixelHeight = 0;
    bool italic = false;
    bool underline = false;
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // False when there is nothing to print on: no printer and no file can be written.
    virtual bool Available() const = 0;
    // True when the page goes into a file whose name the user picks (no printer set up).
    virtual bool PrintsToFile() const = 0;
    virtual void SetOutputFile(const std::string& path) = 0;

    // Orientation code: 1 portrait, 2 landscape.
    virtual void SetOrientation(int code) = 0;
    virtual int Orientation() const = 0;
    // The paper, upright, in points (1/72 inch).
    virtual void SetPaperSize(double widthPt, double heightPt) = 0;
    // The margins of the page as it lies, in points; the printer keeps its own minimum.
    virtual void SetMargins(double leftPt, double topPt, double rightPt, double bottomPt) = 0;
    // The printable area and the paper's full width, in twips.
    virtual double PageWidthTwips() const = 0;
    virtual double PageHeightTwips() const = 0;
    virtual double PaperWidthTwips() const = 0;
    // Device pixels per twip.
    virtual double PixelsPerTwip() const = 0;

    // Starts the document with its one page; false when no page could be begun.
    virtual bool BeginDocument() = 0;
    virtual void SetPenWidth(int pixels) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // Connected strokes in one call: a line from each of the `count` points to the next,
    // the same strokes as count - 1 calls of Line.
    virtual void Polyline(const PrintPoint* points, int count) {
        for (int i = 1; i < count; ++i)
            Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
    // Separate strokes in one call: a line from ends[2k] to ends[2k + 1] for each k below
    // `count`, the same strokes as `count` calls of Line in that order.
    virtual void Lines(const PrintPoint* ends, int count) {
        for (int k = 0; k < count; ++k)
            Line(ends[2 * k].x, ends[2 * k].y, ends[2 * k + 1].x, ends[2 * k + 1].y);
    }
    // One dot as wide as the pen.
    virtual void Dot(double x, double y) = 0;
    // A text whose cell's top-left corner is at (x, y), turned about that corner by
    // angleDegrees counter-clockwise on the page.
    virtual void Text(const std::string& utf8, double x, double y, int angleDegrees,
                      const PrintFont& font) = 0;
    // Sends the page; false when it could not be finished.
    virtual bool EndDocument() = 0;
    // Why the last page could not be written into its file (the file writer's message);
    // empty when it was, or when the page went to a printer.
    virtual std::string FileError() const { return {}; }
};

}  // namespace vantrel
