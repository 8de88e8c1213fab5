#include "qt/qtsurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace vantrel::qt {
namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle ToPenStyle(DashStyle d) {
    switch (d) {
        case DashStyle::Solid: return Qt::SolidLine;
        case DashStyle::Dash: return Qt::DashLine;
        case DashStyle::Dot: return Qt::DotLine;
        case DashStyle::DashDot: return Qt::DashDotLine;
        case DashStyle::DashDotDot: return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

QFont ToQFont(const FontSpec& f) {
    QFont font(QString::fromStdString(f.name));
    font.setPointSizeF(f.size > 0 ? f.size : 8.25);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

}  // namespace

unsigned ToQRgb(Colour c) { return ToQColor(c).rgb(); }

QtSurface::QtSurface(int pixelWidth, int pixelHeight)
    : image_(std::max(1, pixelWidth), std::max(1, pixelHeight), QImage::Format_RGB32),
      world_{0, 0, static_cast<float>(std::max(1, pixelWidth)),
             static_cast<float>(std::max(1, pixelHeight))} {
    image_.fill(ToQColor(back_));
    copy_ = image_;
}

void QtSurface::Resize(int pixelWidth, int pixelHeight) {
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    if (pixelWidth == image_.width() && pixelHeight == image_.height()) return;
    const double sx = world_.width / image_.width(), sy = world_.height / image_.height();
    world_.width = static_cast<float>(sx * pixelWidth);
    world_.height = static_cast<float>(sy * pixelHeight);
    QImage grown(pixelWidth, pixelHeight, QImage::Format_RGB32);
    grown.fill(ToQColor(back_));
    {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
    QImage grownCopy(pixelWidth, pixelHeight, QImage::Format_RGB32);
    grownCopy.fill(ToQColor(back_));
    {
        QPainter p(&grownCopy);
        p.drawImage(0, 0, copy_);
    }
    copy_ = grownCopy;
    Changed();
}

double QtSurface::ScaleX() const { return world_.width != 0 ? image_.width() / world_.width : 1; }
double QtSurface::ScaleY() const {
    return world_.height != 0 ? image_.height() / world_.height : 1;
}
double QtSurface::Px(double x) const { return pixelScale_ ? x : (x - world_.left) * ScaleX(); }
double QtSurface::Py(double y) const { return pixelScale_ ? y : (y - world_.top) * ScaleY(); }
double QtSurface::WorldX(double px) const { return world_.left + px / ScaleX(); }
double QtSurface::WorldY(double py) const { return world_.top + py / ScaleY(); }

void QtSurface::Changed() {
    if (changed) changed();
}

void QtSurface::Clear() {
    image_.fill(ToQColor(back_));
    Changed();
}

QPen QtSurface::CurrentPen() const {
    QPen pen(ToQColor(ink_));
    pen.setStyle(ToPenStyle(dash_));
    pen.setWidth(penWidth_);
    return pen;
}

void QtSurface::Line(double x1, double y1, double x2, double y2) {
    {
        QPainter p(&image_);
        p.setPen(CurrentPen());
        p.drawLine(QPointF(Px(x1), Py(y1)), QPointF(Px(x2), Py(y2)));
    }
    Changed();
}

void QtSurface::Circle(double cx, double cy, double r) {
    {
        QPainter p(&image_);
        p.setPen(CurrentPen());
        const double rx = pixelScale_ ? r : r * ScaleX(), ry = pixelScale_ ? r : r * ScaleY();
        p.drawEllipse(QPointF(Px(cx), Py(cy)), rx, ry);
    }
    Changed();
}

void QtSurface::Arc(double cx, double cy, double r, double startAngle, double endAngle) {
    {
        QPainter p(&image_);
        p.setPen(CurrentPen());
        const double rx = pixelScale_ ? r : r * ScaleX(), ry = pixelScale_ ? r : r * ScaleY();
        double span = endAngle - startAngle;
        const double turn = 2 * 3.14159265358979323846;
        while (span <= 0) span += turn;
        while (span > turn) span -= turn;
        const QRectF box(Px(cx) - rx, Py(cy) - ry, 2 * rx, 2 * ry);
        p.drawArc(box, static_cast<int>(std::lround(startAngle * kDegreesPerRadian * 16)),
                  static_cast<int>(std::lround(span * kDegreesPerRadian * 16)));
    }
    Changed();
}

void QtSurface::Point(double x, double y) {
    {
        QPainter p(&image_);
        p.setPen(CurrentPen());
        p.drawPoint(QPointF(Px(x), Py(y)));
    }
    Changed();
}

void QtSurface::Text(const std::string& utf8, double xPixels, double yPixels,
                     double angleDegrees, Colour colour) {
    {
        QPainter p(&image_);
        const QFont font = ToQFont(font_);
        p.setFont(font);
        p.setPen(ToQColor(colour));
        // The position is the top-left of the first character cell; Qt places text by its
        // baseline, one ascent lower.
        p.translate(xPixels, yPixels);
        p.rotate(-angleDegrees);
        p.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdString(utf8));
    }
    Changed();
}

double QtSurface::TextWidthPixels(const std::string& utf8) const {
    return QFontMetricsF(ToQFont(font_)).horizontalAdvance(QString::fromStdString(utf8));
}

double QtSurface::TextHeightPixels(const std::string&) const {
    return QFontMetricsF(ToQFont(font_)).height();
}

void QtSurface::SaveCopy() { copy_ = image_; }

void QtSurface::RestoreCopy() {
    image_ = copy_;
    Changed();
}

void QtSurface::Flush() { Changed(); }

bool QtSurface::SaveBitmap(const std::string& path) {
    return image_.save(QString::fromStdString(path), "BMP");
}

}  // namespace vantrel::qt
