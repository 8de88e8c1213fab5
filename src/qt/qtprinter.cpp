#include "qt/qtprinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <cmath>

namespace vantrel::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kPdfResolution = 600;

}  // namespace

QtPrinter::QtPrinter(bool useSystemPrinter) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (useSystemPrinter && !info.isNull()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kPdfResolution);
        toFile_ = true;
    }
    printer_->setFullPage(false);
}

void QtPrinter::SetOutputFile(const std::string& path) {
    printer_->setOutputFileName(QString::fromStdString(path));
}

void QtPrinter::SetOrientation(int code) {
    printer_->setPageOrientation(code == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinter::SetPaperSize(double widthPt, double heightPt) {
    printer_->setPageSize(QPageSize(QSizeF(widthPt, heightPt), QPageSize::Point));
}

void QtPrinter::SetMargins(double leftPt, double topPt, double rightPt, double bottomPt) {
    printer_->setPageMargins(QMarginsF(leftPt, topPt, rightPt, bottomPt), QPageLayout::Point);
}

int QtPrinter::Orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

double QtPrinter::PageWidthTwips() const {
    return printer_->pageLayout().paintRect(QPageLayout::Inch).width() * kTwipsPerInch;
}

double QtPrinter::PageHeightTwips() const {
    return printer_->pageLayout().paintRect(QPageLayout::Inch).height() * kTwipsPerInch;
}

double QtPrinter::PaperWidthTwips() const {
    return printer_->pageLayout().fullRect(QPageLayout::Inch).width() * kTwipsPerInch;
}

double QtPrinter::PrintableLeftTwips() const {
    return printer_->pageLayout().paintRect(QPageLayout::Inch).left() * kTwipsPerInch;
}

double QtPrinter::PrintableTopTwips() const {
    return printer_->pageLayout().paintRect(QPageLayout::Inch).top() * kTwipsPerInch;
}

double QtPrinter::PixelsPerTwip() const { return printer_->resolution() / kTwipsPerInch; }

bool QtPrinter::BeginDocument() {
    if (toFile_ && printer_->outputFileName().isEmpty()) return false;
    if (!painter_.begin(printer_.get())) return false;
    // Twips from the printable area's top-left corner.
    painter_.scale(PixelsPerTwip(), PixelsPerTwip());
    painter_.setRenderHint(QPainter::Antialiasing, true);
    SetPenWidth(penPixels_);
    return true;
}

void QtPrinter::SetPenWidth(int pixels) {
    penPixels_ = std::max(1, pixels);
    if (!painter_.isActive()) return;
    QPen pen(Qt::black);
    pen.setWidthF(penPixels_ / PixelsPerTwip());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
}

void QtPrinter::Line(double x1, double y1, double x2, double y2) {
    if (!painter_.isActive()) return;
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPrinter::Dot(double x, double y) {
    if (!painter_.isActive()) return;
    painter_.drawPoint(QPointF(x, y));
}

void QtPrinter::Text(const std::string& utf8, double x, double y, int angleDegrees,
                     const PrintFont& f) {
    if (!painter_.isActive() || utf8.empty()) return;
    QFont font(QString::fromStdString(f.name));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelHeight))));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    const double ppt = PixelsPerTwip();
    painter_.save();
    // Device pixels, turned about the text cell's top-left corner.
    painter_.resetTransform();
    painter_.translate(x * ppt, y * ppt);
    painter_.rotate(-angleDegrees);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(font, printer_.get());
    painter_.drawText(QPointF(0, metrics.ascent()), QString::fromStdString(utf8));
    painter_.restore();
}

bool QtPrinter::EndDocument() {
    if (!painter_.isActive()) return false;
    return painter_.end();
}

}  // namespace vantrel::qt
