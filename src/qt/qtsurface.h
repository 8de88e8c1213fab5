#pragma once
// The drawing area on a QImage: world window, pens, lines, circles, arcs, points and text,
// with a second QImage as the off-screen copy.
#include <QImage>
#include <QPen>
#include <functional>

#include "platform/surface.h"

namespace vantrel::qt {

class QtSurface : public Surface {
public:
    QtSurface(int pixelWidth, int pixelHeight);

    // Called with every change of the picture, so the widget showing it can repaint.
    std::function<void()> changed;

    // A new pixel size: the picture keeps its scale, so the world window grows or shrinks
    // with the area, and what was drawn stays where it was.
    void Resize(int pixelWidth, int pixelHeight);
    const QImage& Image() const { return image_; }

    // World coordinates of a pixel position in the area.
    double WorldX(double px) const;
    double WorldY(double py) const;

    void SetWorldWindow(const WorldWindow& w) override { world_ = w; }
    WorldWindow GetWorldWindow() const override { return world_; }
    int PixelWidth() const override { return image_.width(); }
    int PixelHeight() const override { return image_.height(); }
    void SetPixelScale(bool on) override { pixelScale_ = on; }
    bool PixelScale() const override { return pixelScale_; }
    void SetInk(Colour c) override { ink_ = c; }
    Colour Ink() const override { return ink_; }
    void SetBackground(Colour c) override { back_ = c; }
    Colour Background() const override { return back_; }
    void SetDash(DashStyle d) override { dash_ = d; }
    DashStyle Dash() const override { return dash_; }
    void SetPenWidth(int pixels) override { penWidth_ = pixels < 1 ? 1 : pixels; }
    void Clear() override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Circle(double cx, double cy, double r) override;
    void Arc(double cx, double cy, double r, double startAngle, double endAngle) override;
    void Point(double x, double y) override;
    void SetFont(const FontSpec& f) override { font_ = f; }
    FontSpec Font() const override { return font_; }
    void Text(const std::string& utf8, double xPixels, double yPixels, double angleDegrees,
              Colour colour) override;
    double TextWidthPixels(const std::string& utf8) const override;
    double TextHeightPixels(const std::string& utf8) const override;
    void SaveCopy() override;
    void RestoreCopy() override;
    void Flush() override;
    bool SaveBitmap(const std::string& path) override;

private:
    double Px(double x) const;
    double Py(double y) const;
    double ScaleX() const;  // pixels per drawing unit
    double ScaleY() const;
    void Changed();
    QPen CurrentPen() const;

    QImage image_, copy_;
    WorldWindow world_;
    bool pixelScale_ = false;
    Colour ink_ = 0xFFFF00, back_ = kBlack;
    DashStyle dash_ = DashStyle::Dot;
    int penWidth_ = 1;
    FontSpec font_;
};

// A colour stored as 0x00BBGGRR, for Qt.
unsigned ToQRgb(Colour c);

}  // namespace vantrel::qt
