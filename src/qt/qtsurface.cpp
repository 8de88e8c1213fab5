#include "qt/qtsurface.h"
#include "core/binio.h"
#include "core/numeric.h"
#include "qt/convert.h"

#include <QBuffer>
#include <QByteArray>
#include <QTransform>
#include <cmath>
#include <cstring>

namespace vantrel::qt {
namespace {

constexpr double kDegreesPerRadian = 180.0 / kExactPi;
// Fonts of as many sizes as a long session of zooming asks for are not all kept, nor the
// widths of every text measured in every one of them.
constexpr std::size_t kFontCacheSize = 256;
constexpr std::size_t kWidthCacheSize = 400000;
constexpr std::size_t kWidthCacheBytes = std::size_t{16} << 20;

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

// Puts the pixels of `from` into `to`: into the picture `to` already holds when it has it to
// itself and is of the same size, so that neither picture needs a fresh one when it is next
// drawn on; else `to` shares the picture of `from` until one of them is drawn on.
void CopyPicture(const QImage& from, QImage& to) {
    if (to.isDetached() && to.size() == from.size() && to.format() == from.format() &&
        to.bytesPerLine() == from.bytesPerLine() && &to != &from) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        return;
    }
    to = from;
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
    Rescale();
}

QtSurface::~QtSurface() { EndBatch(); }

void QtSurface::EndBatch() const {
    DrawPendingLines();
    if (painter_) painter_->end();
    painter_.reset();
}

void QtSurface::DrawPendingLines() const {
    lastLineValid_ = false;  // what comes next is drawn over what was drawn so far
    if (pendingLines_.empty()) return;
    painter_->drawLines(pendingLines_.data(), static_cast<int>(pendingLines_.size()));
    pendingLines_.clear();
}

QPainter& QtSurface::BeginBatch() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        penIsInk_ = false;
        painterTextColour_ = -1;
        painterFont_ = nullptr;
    }
    return *painter_;
}

QPainter& QtSurface::Painter() {
    BeginBatch();
    if (!penIsInk_) {
        DrawPendingLines();
        painter_->setPen(PenFor(ink_, dash_, penWidth_, false));
        penIsInk_ = true;
        lastLineValid_ = false;
        painterTextColour_ = -1;
    }
    return *painter_;
}

const QImage& QtSurface::Image() const {
    EndBatch();
    shown_ = true;
    return image_;
}

void QtSurface::Resize(int pixelWidth, int pixelHeight) {
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    if (pixelWidth == image_.width() && pixelHeight == image_.height()) return;
    EndBatch();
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
    Rescale();
    Changed();
}

void QtSurface::SetWorldWindow(const WorldWindow& w) {
    world_ = w;
    Rescale();
}

void QtSurface::Rescale() {
    scaleX_ = world_.width != 0 ? image_.width() / world_.width : 1;
    scaleY_ = world_.height != 0 ? image_.height() / world_.height : 1;
}
double QtSurface::Px(double x) const { return pixelScale_ ? x : (x - world_.left) * ScaleX(); }
double QtSurface::Py(double y) const { return pixelScale_ ? y : (y - world_.top) * ScaleY(); }
double QtSurface::WorldX(double px) const { return world_.left + px / ScaleX(); }
double QtSurface::WorldY(double py) const { return world_.top + py / ScaleY(); }

void QtSurface::Changed() {
    if (!shown_) return;
    shown_ = false;
    if (changed) changed();
}

void QtSurface::SetInk(Colour c) {
    if (c != ink_) penIsInk_ = false;
    ink_ = c;
}

void QtSurface::SetDash(DashStyle d) {
    if (d != dash_) penIsInk_ = false;
    dash_ = d;
}

void QtSurface::SetPenWidth(int pixels) {
    pixels = pixels < 1 ? 1 : pixels;
    if (pixels != penWidth_) penIsInk_ = false;
    penWidth_ = pixels;
}

void QtSurface::Clear() {
    EndBatch();
    image_.fill(ToQColor(back_));
    Changed();
}

const QPen& QtSurface::PenFor(Colour colour, DashStyle dash, int width, bool text) const {
    for (const KeptPen& k : pens_)
        if (k.colour == colour && k.dash == dash && k.width == width && k.text == text) return k.pen;
    // A text's pen is the plain pen of its colour; the ink's has its dash and width.
    QPen pen(ToQColor(colour));
    if (!text) {
        pen.setStyle(ToPenStyle(dash));
        pen.setWidth(width);
    }
    KeptPen& slot = pens_[nextPen_];
    nextPen_ = (nextPen_ + 1) % pens_.size();
    slot = KeptPen{colour, dash, width, text, pen};
    return slot.pen;
}

void QtSurface::Line(double x1, double y1, double x2, double y2) {
    constexpr std::size_t kLinesPerCall = 4096;
    Painter();
    const double a = Px(x1), b = Py(y1), c = Px(x2), d = Py(y2);
    // A solid line asked for again, in the same pen with nothing drawn since, sets no pixel
    // that it did not set the first time: it is drawn once (a file may hold the same line
    // tens of thousands of times, each across the whole view).
    if (lastLineValid_ && dash_ == DashStyle::Solid && a == lastLine_[0] && b == lastLine_[1] && c == lastLine_[2] &&
        d == lastLine_[3])
        return;
    pendingLines_.emplace_back(a, b, c, d);
    if (pendingLines_.size() >= kLinesPerCall) DrawPendingLines();
    lastLine_[0] = a, lastLine_[1] = b, lastLine_[2] = c, lastLine_[3] = d;
    lastLineValid_ = true;
    Changed();
}

void QtSurface::Circle(double cx, double cy, double r) {
    DrawPendingLines();
    const double rx = pixelScale_ ? r : r * ScaleX(), ry = pixelScale_ ? r : r * ScaleY();
    Painter().drawEllipse(QPointF(Px(cx), Py(cy)), rx, ry);
    Changed();
}

void QtSurface::Arc(double cx, double cy, double r, double startAngle, double endAngle) {
    DrawPendingLines();
    const double rx = pixelScale_ ? r : r * ScaleX(), ry = pixelScale_ ? r : r * ScaleY();
    // Qt takes sixteenths of a degree.
    double start, span;
    if (!ArcSweep(startAngle, endAngle, start, span) || !std::isfinite(rx) || !std::isfinite(ry)) return;
    const QRectF box(Px(cx) - rx, Py(cy) - ry, 2 * rx, 2 * ry);
    Painter().drawArc(box, static_cast<int>(std::lround(start * kDegreesPerRadian * 16)),
                      static_cast<int>(std::lround(span * kDegreesPerRadian * 16)));
    Changed();
}

void QtSurface::Point(double x, double y) {
    DrawPendingLines();
    Painter().drawPoint(QPointF(Px(x), Py(y)));
    Changed();
}

void QtSurface::SetFont(const FontSpec& f) {
    if (f.name != font_.name || f.size != font_.size || f.italic != font_.italic ||
        f.underline != font_.underline)
        currentFont_ = nullptr;
    font_ = f;
}

QtSurface::CachedFont& QtSurface::CurrentFont() const {
    if (currentFont_) return *currentFont_;
    const FontKey key{font_.name, font_.size, font_.italic, font_.underline};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        if (fonts_.size() >= kFontCacheSize) {
            // The painter may hold a font of the cache; it is set again at its next text.
            painterFont_ = nullptr;
            fonts_.clear();
            widthCount_ = 0;
            widthBytes_ = 0;
        }
        const QFont font = ToQFont(font_);
        it = fonts_.emplace(key, CachedFont{font, QFontMetricsF(font), {}, {}}).first;
    }
    currentFont_ = &it->second;
    return *currentFont_;
}

void QtSurface::Text(const std::string& utf8, double xPixels, double yPixels,
                     double angleDegrees, Colour colour) {
    CachedFont& font = CurrentFont();
    QPainter& p = BeginBatch();
    DrawPendingLines();
    if (painterFont_ != &font) {
        p.setFont(font.font);
        painterFont_ = &font;
    }
    if (painterTextColour_ != colour) {
        p.setPen(PenFor(colour, DashStyle::Solid, 1, true));
        painterTextColour_ = colour;
        penIsInk_ = false;
    }
    // The position is the top-left of the first character cell; Qt places text by its
    // baseline, one ascent lower. Of a long text only the part over the picture is drawn,
    // where it falls in the text's own layout.
    QString s = QString::fromStdString(utf8);
    double along = 0;
    if (!TakeVisiblePart(s, along, font.metrics, font.advances, QPointF(xPixels, yPixels), angleDegrees,
                         QRectF(image_.rect())))
        return;
    textUnitsDrawn_ += static_cast<std::size_t>(s.size());
    if (angleDegrees == 0) {
        p.drawText(QPointF(xPixels + along, yPixels + font.metrics.ascent()), s);
    } else {
        QTransform turn;
        turn.translate(xPixels, yPixels);
        turn.rotate(-angleDegrees);
        p.setTransform(turn);
        p.drawText(QPointF(along, font.metrics.ascent()), s);
        p.resetTransform();
    }
    Changed();
}

double QtSurface::TextWidthPixels(const std::string& utf8) const {
    CachedFont& font = CurrentFont();
    auto& widths = font.widths;
    if (widthCount_ >= kWidthCacheSize || widthBytes_ + utf8.size() > kWidthCacheBytes) {
        const auto known = widths.find(utf8);
        if (known != widths.end()) return known->second;
        for (auto& [key, f] : fonts_) f.widths.clear();
        widthCount_ = 0;
        widthBytes_ = 0;
    }
    // The text is looked up and its place made in one step; a long text gives its place back.
    const auto [slot, added] = widths.try_emplace(utf8, 0.0);
    if (!added) return slot->second;
    const QString s = QString::fromStdString(utf8);
    if (s.size() > kLongTextUnits) {
        widths.erase(slot);
        return font.advances.Width(font.metrics, s);
    }
    slot->second = font.metrics.horizontalAdvance(s);
    ++widthCount_;
    widthBytes_ += utf8.size();
    return slot->second;
}

double QtSurface::TextHeightPixels(const std::string&) const {
    return CurrentFont().metrics.height();
}

void QtSurface::SaveCopy() {
    EndBatch();
    CopyPicture(image_, copy_);
}

void QtSurface::RestoreCopy() {
    EndBatch();
    CopyPicture(copy_, image_);
    Changed();
}

void QtSurface::Flush() {
    EndBatch();
    Changed();
}

std::string QtSurface::SaveBitmap(const std::string& path) {
    EndBatch();
    // The picture is made in memory and written as every file of the program is.
    QByteArray bmp;
    QBuffer out(&bmp);
    if (!out.open(QIODevice::WriteOnly) || !image_.save(&out, "BMP")) return "The picture could not be made.";
    const auto* data = reinterpret_cast<const std::uint8_t*>(bmp.constData());
    return WriteFileAtomically(path, data, static_cast<std::size_t>(bmp.size()));
}

}  // namespace vantrel::qt
