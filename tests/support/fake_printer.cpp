/*
 * Records the page as the program prints it, with gtest expectations that every line, dot and text
 * falls between BeginDocument and EndDocument.
 */
#include "support/fake_printer.h"

#include <gtest/gtest.h>

namespace vantrel::test {

bool FakePrinter::BeginDocument() {
    // With beginOk false, no page opens and no document is counted.
    if (!beginOk) return false;
    ++documents;
    open = true;
    return true;
}

void FakePrinter::Record(double x1, double y1, double x2, double y2) {
    EXPECT_TRUE(open) << "a line printed outside the page";
    // Each stroke carries the pen set by the last SetPenWidth.
    lines.push_back({x1, y1, x2, y2, pen});
}

void FakePrinter::Line(double x1, double y1, double x2, double y2) {
    ++strokeCalls;
    Record(x1, y1, x2, y2);
}

void FakePrinter::Polyline(const PrintPoint* points, int count) {
    ++strokeCalls;
    EXPECT_GE(count, 2) << "a polyline without a stroke";
    // Count points give count - 1 joined segments, e.g. 3 points record 2 lines.
    for (int i = 1; i < count; ++i) Record(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void FakePrinter::Lines(const PrintPoint* ends, int count) {
    ++strokeCalls;
    EXPECT_GE(count, 1) << "an empty batch of lines";
    // Ends hold pairs: line k runs from ends[2k] to ends[2k+1], so count is a number of lines.
    for (int k = 0; k < count; ++k) Record(ends[2 * k].x, ends[2 * k].y, ends[2 * k + 1].x, ends[2 * k + 1].y);
}

void FakePrinter::Dot(double x, double y) {
    EXPECT_TRUE(open) << "a dot printed outside the page";
    dots.push_back({x, y, pen});
}

void FakePrinter::Text(const std::string& utf8, double x, double y, int angleDegrees,
                       const PrintFont& font) {
    EXPECT_TRUE(open) << "a text printed outside the page";
    texts.push_back({utf8, x, y, angleDegrees, font, lines.size()});
}

bool FakePrinter::EndDocument() {
    EXPECT_TRUE(open) << "the page ended before it began";
    // The page closes even when endOk is false; only a successful end adds to pagesSent.
    open = false;
    if (!endOk) return false;
    ++pagesSent;
    return true;
}

}  // namespace vantrel::test
