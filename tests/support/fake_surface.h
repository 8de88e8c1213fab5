#pragma once
// A drawing surface that records every call, for tests and benchmarks.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vantrel::test {

struct SurfaceCall {
    enum Kind { Line, Circle, Arc, Point, Text, Clear, SaveCopy, RestoreCopy } kind;
    double a = 0, b = 0, c = 0, d = 0, e = 0;  // coordinates / radius / angles as the call had them
    Colour ink = 0;
    DashStyle dash = DashStyle::Solid;
    std::string text{};
};

class FakeSurface : public Surface {
public:
    FakeSurface(int pixelWidth = 1000, int pixelHeight = 800);

    // When false, calls are not recorded (benchmarks).
    bool record = true;
    std::vector<SurfaceCall> calls;
    int lineCount = 0, circleCount = 0, arcCount = 0, pointCount = 0, textCount = 0;
    std::vector<std::string> savedBitmaps;
    bool failBitmap = false;
    // What SaveBitmap answers while failBitmap is set.
    static constexpr const char* kBitmapFailure = "Cannot write the bitmap: the test says no";

    void Reset();
    std::vector<SurfaceCall> Of(SurfaceCall::Kind k) const;

    void SetWorldWindow(const WorldWindow& w) override { world_ = w; }
    WorldWindow GetWorldWindow() const override { return world_; }
    int PixelWidth() const override { return pw_; }
    int PixelHeight() const override { return ph_; }
    void SetPixelScale(bool on) override { pixel_ = on; }
    bool PixelScale() const override { return pixel_; }
    void SetInk(Colour c) override { ink_ = c; }
    Colour Ink() const override { return ink_; }
    void SetBackground(Colour c) override { back_ = c; }
    Colour Background() const override { return back_; }
    void SetDash(DashStyle d) override { dash_ = d; }
    DashStyle Dash() const override { return dash_; }
    void SetPenWidth(int w) override { penWidth_ = w; }
    void Clear() override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Circle(double cx, double cy, double r) override;
    void Arc(double cx, double cy, double r, double s, double e) override;
    void Point(double x, double y) override;
    void SetFont(const FontSpec& f) override { font_ = f; }
    FontSpec Font() const override { return font_; }
    void Text(const std::string& s, double x, double y, double angle, Colour c) override;
    // Every character is 0.6 of the font size wide and the font size high, in pixels.
    double TextWidthPixels(const std::string& s) const override;
    double TextHeightPixels(const std::string& s) const override;
    void SaveCopy() override;
    void RestoreCopy() override;
    std::string SaveBitmap(const std::string& path) override;

private:
    void Add(SurfaceCall c);
    WorldWindow world_{0, 0, 1000, 800};
    int pw_, ph_;
    bool pixel_ = false;
    Colour ink_ = kWhite, back_ = kBlack;
    DashStyle dash_ = DashStyle::Solid;
    int penWidth_ = 1;
    FontSpec font_;
};

// A fake that also notes the font each text is drawn with.
struct FontWatch : FakeSurface {
    using FakeSurface::FakeSurface;
    std::vector<FontSpec> fonts;
    void Text(const std::string& s, double x, double y, double angle, Colour c) override {
        fonts.push_back(Font());
        FakeSurface::Text(s, x, y, angle, c);
    }
};

}  // namespace vantrel::test
