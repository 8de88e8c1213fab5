#pragma once
// The drawing area as the program sees it. The Qt layer implements it on a QImage;
// tests use a recording fake. Coordinates are drawing units in the world window
// unless the surface has been switched to pixel scale.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace vantrel {

// Colours are stored as 0x00BBGGRR, as the files hold them.
using Colour = std::int32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// Dash styles of the drawing surface: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
enum class DashStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

struct FontSpec {
    std::string name = "Garamond";
    double size = 8.25;  // points
    bool italic = false;
    bool underline = false;
};

struct WorldWindow {
    float left = 0, top = 0, width = 1, height = 1;
};

// An arc's angles (radians) as a surface draws them: the start within one turn, and the sweep
// counter-clockwise from it, more than none and at most a turn. Angles of any size (a damaged
// file holds 1e20) lose their whole turns at once, never a turn at a time. False for an
// angle that is no number or infinite: such an arc is not drawn.
inline bool ArcSweep(double startAngle, double endAngle, double& start, double& sweep) {
    constexpr double kTurn = 2 * std::numbers::pi;
    start = std::fmod(startAngle, kTurn);
    sweep = std::fmod(endAngle - startAngle, kTurn);
    if (!std::isfinite(start) || !std::isfinite(sweep)) return false;
    if (sweep <= 0) sweep += kTurn;
    return true;
}

class Surface {
public:
    virtual ~Surface() = default;

    // World window (drawing units; y grows downward, height positive).
    virtual void SetWorldWindow(const WorldWindow& w) = 0;
    virtual WorldWindow GetWorldWindow() const = 0;
    // Inner size of the drawing area in pixels.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Switch to pixel scale (coordinates in pixels from the top-left) and back to the world window.
    virtual void SetPixelScale(bool on) = 0;
    virtual bool PixelScale() const = 0;

    virtual void SetInk(Colour c) = 0;
    virtual Colour Ink() const = 0;
    virtual void SetBackground(Colour c) = 0;
    virtual Colour Background() const = 0;
    virtual void SetDash(DashStyle d) = 0;
    virtual DashStyle Dash() const = 0;
    virtual void SetPenWidth(int pixels) = 0;

    virtual void Clear() = 0;  // fill with the background colour
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Circle(double cx, double cy, double r) = 0;
    // Circular arc about (cx, cy), counter-clockwise on screen from start to end (radians).
    virtual void Arc(double cx, double cy, double r, double startAngle, double endAngle) = 0;
    virtual void Point(double x, double y) = 0;

    // Text. The position is the top-left corner of the first character cell, in pixels,
    // turned about that point by angleDegrees counter-clockwise on screen.
    virtual void SetFont(const FontSpec& f) = 0;
    virtual FontSpec Font() const = 0;
    virtual void Text(const std::string& utf8, double xPixels, double yPixels, double angleDegrees,
                      Colour colour) = 0;
    virtual double TextWidthPixels(const std::string& utf8) const = 0;
    virtual double TextHeightPixels(const std::string& utf8) const = 0;

    // The off-screen copy: SaveCopy renews it from the visible image, RestoreCopy puts it back.
    virtual void SaveCopy() = 0;
    virtual void RestoreCopy() = 0;

    // Ask the window to show what has been drawn.
    virtual void Flush() {}
    // Save the visible image as a bitmap file; why it could not be written (the file
    // writer's message), empty when it was.
    virtual std::string SaveBitmap(const std::string& path) = 0;
};

}  // namespace vantrel
