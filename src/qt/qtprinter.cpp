#include "qt/qtprinter.h"
#include "core/binio.h"
#include "qt/convert.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QTransform>
#include <cmath>

namespace vantrel::qt {

namespace {

constexpr int kPdfResolution = 600;
constexpr int kTextPen = -1;  // the painter's pen is the texts' ink
// A chain of at least this many points is written relative to its first one, where the
// shorter numbers outweigh the cost of moving the painter's origin there and back.
constexpr int kLocalChain = 48;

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

void QtPrinter::SetOutputFile(const std::string& path) { outputFile_ = path; }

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

// Line work reaches the painter at the printer's dots: a page point in twips becomes the
// nearest whole device pixel, the finest place the printer can put ink. A PDF file, at its
// 600 dots to the inch, then holds each point in a few digits where a fraction would take
// nine.
QPointF QtPrinter::DotAt(double x, double y) const {
    return QPointF(std::round(x * dotsPerTwip_), std::round(y * dotsPerTwip_));
}

bool QtPrinter::BeginDocument() {
    if (toFile_) {
        // The PDF is made in a folder of the program's own and then written where the user
        // chose as every file of the program is: QPrinter would open the chosen name itself.
        if (outputFile_.empty()) return false;
        pdfFolder_ = std::make_unique<QTemporaryDir>();
        if (!pdfFolder_->isValid()) return false;
        printer_->setOutputFileName(pdfFolder_->filePath("page.pdf"));
    }
    if (!painter_.begin(printer_.get())) return false;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    dotsPerTwip_ = PixelsPerTwip();
    painterPen_ = 0;
    pageTransform_ = false;
    painterFont_ = nullptr;
    fonts_.clear();
    ReadyStrokes();
    return true;
}

void QtPrinter::ReadyStrokes() {
    if (!pageTransform_) {
        // Device pixels from the printable area's top-left corner.
        painter_.resetTransform();
        pageTransform_ = true;
    }
    if (painterPen_ != penPixels_) {
        QPen pen(Qt::black);
        pen.setWidth(penPixels_);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter_.setPen(pen);
        painterPen_ = penPixels_;
    }
}

void QtPrinter::SetPenWidth(int pixels) {
    // The painter's pen is set at the next stroke, and only when its width changed.
    penPixels_ = std::max(1, pixels);
}

void QtPrinter::Line(double x1, double y1, double x2, double y2) {
    if (!painter_.isActive()) return;
    ReadyStrokes();
    painter_.drawLine(DotAt(x1, y1), DotAt(x2, y2));
}

void QtPrinter::Polyline(const PrintPoint* points, int count) {
    if (!painter_.isActive() || count < 2) return;
    ReadyStrokes();
    points_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points_[i] = DotAt(points[i].x, points[i].y);
    if (count >= kLocalChain) {
        // A long chain is drawn from its first dot: the same dots, in shorter numbers.
        const QPointF origin = points_[0];
        for (QPointF& p : points_) p -= origin;
        painter_.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        pageTransform_ = false;
    }
    painter_.drawPolyline(points_.data(), count);
}

void QtPrinter::Lines(const PrintPoint* ends, int count) {
    if (!painter_.isActive() || count < 1) return;
    ReadyStrokes();
    // One path; a line that starts where the last one ended goes on from there. A long batch
    // is drawn from its first dot, as a long chain is.
    QPointF origin(0, 0);
    if (count >= kLocalChain) {
        origin = DotAt(ends[0].x, ends[0].y);
        painter_.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        pageTransform_ = false;
    }
    path_.clear();
    for (int k = 0; k < count; ++k) {
        const QPointF a = DotAt(ends[2 * k].x, ends[2 * k].y) - origin;
        const QPointF b = DotAt(ends[2 * k + 1].x, ends[2 * k + 1].y) - origin;
        if (k == 0 || path_.currentPosition() != a) path_.moveTo(a);
        path_.lineTo(b);
    }
    painter_.drawPath(path_);
}

void QtPrinter::Dot(double x, double y) {
    if (!painter_.isActive()) return;
    ReadyStrokes();
    painter_.drawPoint(DotAt(x, y));
}

QtPrinter::TextFont& QtPrinter::FontFor(const PrintFont& f) {
    const int pixels = std::max(1, static_cast<int>(std::lround(f.pixelHeight)));
    const TextFontKey key{f.name, pixels, f.italic, f.underline};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont font(QString::fromStdString(f.name));
        font.setPixelSize(pixels);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        it = fonts_.emplace(key, TextFont{font, QFontMetricsF(font, printer_.get()), {}}).first;
    }
    return it->second;
}

void QtPrinter::Text(const std::string& utf8, double x, double y, int angleDegrees,
                     const PrintFont& f) {
    if (!painter_.isActive() || utf8.empty()) return;
    TextFont& font = FontFor(f);
    const double ppt = PixelsPerTwip();
    // Of a long text only the part over the printable area is printed, where it falls in
    // the text's own layout.
    QString s = QString::fromStdString(utf8);
    double along = 0;
    const QRectF page(0, 0, printer_->width(), printer_->height());
    if (!TakeVisiblePart(s, along, font.metrics, font.advances, QPointF(x * ppt, y * ppt), angleDegrees, page)) return;
    textUnitsPrinted_ += static_cast<std::size_t>(s.size());
    // Device pixels, turned about the text cell's top-left corner.
    QTransform turn;
    turn.translate(x * ppt, y * ppt);
    turn.rotate(-angleDegrees);
    painter_.setTransform(turn);
    pageTransform_ = false;
    if (painterFont_ != &font) {
        painter_.setFont(font.font);
        painterFont_ = &font;
    }
    if (painterPen_ != kTextPen) {
        painter_.setPen(Qt::black);
        painterPen_ = kTextPen;
    }
    painter_.drawText(QPointF(along, font.metrics.ascent()), s);
}

bool QtPrinter::EndDocument() {
    fileError_.clear();
    if (!painter_.isActive()) return false;
    if (!painter_.end()) return false;
    if (!toFile_) return true;
    QFile made(printer_->outputFileName());
    if (!made.open(QIODevice::ReadOnly)) return false;
    const QByteArray pdf = made.readAll();
    made.close();
    pdfFolder_.reset();
    const auto* data = reinterpret_cast<const std::uint8_t*>(pdf.constData());
    fileError_ = WriteFileAtomically(outputFile_, data, static_cast<std::size_t>(pdf.size()));
    return fileError_.empty();
}

}  // namespace vantrel::qt
