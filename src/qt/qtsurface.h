#pragma once
// The drawing area on a QImage: world window, pens, lines, circles, arcs, points and text,
// with a second QImage as the off-screen copy.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/surface.h"
#include "qt/longtext.h"

namespace vantrel::qt {

class QtSurface : public Surface {
public:
    QtSurface(int pixelWidth, int pixelHeight);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // Called when the picture changes after it was last shown (once per batch of drawing),
    // so the widget showing it can repaint.
    std::function<void()> changed;

    // A new pixel size: the picture keeps its scale, so the world window grows or shrinks
    // with the area, and what was drawn stays where it was.
    void Resize(int pixelWidth, int pixelHeight);
    // The picture as drawn so far; reading it ends the current batch of drawing.
    const QImage& Image() const;

    // World coordinates of a pixel position in the area.
    double WorldX(double px) const;
    double WorldY(double py) const;

    void SetWorldWindow(const WorldWindow& w) override;
    WorldWindow GetWorldWindow() const override { return world_; }
    int PixelWidth() const override { return image_.width(); }
    int PixelHeight() const override { return image_.height(); }
    void SetPixelScale(bool on) override { pixelScale_ = on; }
    bool PixelScale() const override { return pixelScale_; }
    void SetInk(Colour c) override;
    Colour Ink() const override { return ink_; }
    void SetBackground(Colour c) override { back_ = c; }
    Colour Background() const override { return back_; }
    void SetDash(DashStyle d) override;
    DashStyle Dash() const override { return dash_; }
    void SetPenWidth(int pixels) override;
    void Clear() override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Circle(double cx, double cy, double r) override;
    void Arc(double cx, double cy, double r, double startAngle, double endAngle) override;
    void Point(double x, double y) override;
    void SetFont(const FontSpec& f) override;
    FontSpec Font() const override { return font_; }
    void Text(const std::string& utf8, double xPixels, double yPixels, double angleDegrees,
              Colour colour) override;
    double TextWidthPixels(const std::string& utf8) const override;
    double TextHeightPixels(const std::string& utf8) const override;
    void SaveCopy() override;
    void RestoreCopy() override;
    void Flush() override;
    std::string SaveBitmap(const std::string& path) override;

    // The UTF-16 units of text handed to Qt to draw so far: a long text costs only its part
    // over the picture.
    std::size_t TextUnitsDrawn() const { return textUnitsDrawn_; }

private:
    // A font as Qt draws and measures it, set up once for its name, size and style, with
    // the widths of the texts measured in it so far: measuring a text again gives the width
    // measured the first time, which is what measuring it afresh gives. Long texts are not
    // kept: they are measured by the advances of their characters, kept once each.
    struct CachedFont {
        QFont font;
        QFontMetricsF metrics;
        std::unordered_map<std::string, double> widths;
        CharAdvances advances;
    };
    using FontKey = std::tuple<std::string, double, bool, bool>;

    double Px(double x) const;
    double Py(double y) const;
    double ScaleX() const { return scaleX_; }  // pixels per drawing unit
    double ScaleY() const { return scaleY_; }
    void Rescale();  // after the world window or the pixel size changes
    void Changed();
    // The pen of a colour, dash and width (`text`: the plain pen a text is drawn in), made once
    // and kept among the last few used: a repaint that goes from one kind of entity to the next
    // sets the same few pens over and over.
    const QPen& PenFor(Colour colour, DashStyle dash, int width, bool text) const;
    // The painter of the current batch, opened on the picture at the first primitive and
    // kept open until the picture is read, copied, replaced or saved; its pen is the ink's.
    QPainter& Painter();
    QPainter& BeginBatch();  // the painter of the batch, its pen as it is
    void EndBatch() const;
    // Draws the lines asked for since the pen was last set, in one call.
    void DrawPendingLines() const;
    CachedFont& CurrentFont() const;

    QImage image_, copy_;
    mutable std::unique_ptr<QPainter> painter_;
    bool penIsInk_ = false;  // the painter's pen is the current ink, dash and width
    Colour painterTextColour_ = -1;            // the pen's colour after a text, -1 for none
    mutable const CachedFont* painterFont_ = nullptr;  // the font the painter holds
    mutable bool shown_ = true;  // nothing drawn since the picture was last read
    // Lines in the painter's pen not yet handed to it, in the order they were asked for: a
    // run of lines costs one call (Qt draws each line of a call as it draws a line alone).
    mutable std::vector<QLineF> pendingLines_;
    // The last line asked for, in pixels, while nothing else was drawn after it in its pen.
    double lastLine_[4] = {0, 0, 0, 0};
    mutable bool lastLineValid_ = false;
    WorldWindow world_;
    double scaleX_ = 1, scaleY_ = 1;
    bool pixelScale_ = false;
    Colour ink_ = 0xFFFF00, back_ = kBlack;
    DashStyle dash_ = DashStyle::Dot;
    int penWidth_ = 1;
    FontSpec font_;
    mutable std::map<FontKey, CachedFont> fonts_;
    mutable std::size_t widthCount_ = 0;  // the widths kept by all the fonts
    mutable std::size_t widthBytes_ = 0;  // and the bytes of their texts
    std::size_t textUnitsDrawn_ = 0;
    mutable CachedFont* currentFont_ = nullptr;
    struct KeptPen {
        Colour colour = -1;
        DashStyle dash = DashStyle::Solid;
        int width = 0;  // no pen has width 0: a slot not yet used matches nothing
        bool text = false;
        QPen pen;
    };
    mutable std::array<KeptPen, 16> pens_;
    mutable std::size_t nextPen_ = 0;
};

// A colour stored as 0x00BBGGRR, for Qt.
unsigned ToQRgb(Colour c);

}  // namespace vantrel::qt
