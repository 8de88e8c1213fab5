#pragma once
// Platform services that show nothing and answer every dialog with Cancel, for the fuzz
// targets: they exercise the program's readers and commands without a window. The surface
// walks what it is asked to draw as a window's surface does (an arc by its angles as
// ArcSweep gives them, one step a degree; a text character by character) and counts the
// steps, so that a drawing that never ends drawing is found as a hang.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/surface.h"

namespace vantrel::fuzz {

class NullSurface : public Surface {
public:
    std::uint64_t steps = 0;  // segments, arc degrees, points and characters drawn

    void SetWorldWindow(const WorldWindow& w) override { world_ = w; }
    WorldWindow GetWorldWindow() const override { return world_; }
    int PixelWidth() const override { return 1000; }
    int PixelHeight() const override { return 800; }
    void SetPixelScale(bool on) override { pixel_ = on; }
    bool PixelScale() const override { return pixel_; }
    void SetInk(Colour c) override { ink_ = c; }
    Colour Ink() const override { return ink_; }
    void SetBackground(Colour c) override { back_ = c; }
    Colour Background() const override { return back_; }
    void SetDash(DashStyle d) override { dash_ = d; }
    DashStyle Dash() const override { return dash_; }
    void SetPenWidth(int) override {}
    void Clear() override {}
    void Line(double, double, double, double) override { ++steps; }
    void Circle(double, double, double) override { steps += 360; }
    void Arc(double, double, double, double startAngle, double endAngle) override {
        double start, sweep;
        if (!ArcSweep(startAngle, endAngle, start, sweep)) return;
        if (!(std::fabs(start) < 6.2832 && sweep > 0 && sweep < 6.2832)) std::abort();  // one turn at most
        constexpr double kDegree = 3.141592653589793 / 180;
        for (double t = 0; t < sweep; t += kDegree) ++steps;
    }
    void Point(double, double) override { ++steps; }
    void SetFont(const FontSpec& f) override { font_ = f; }
    FontSpec Font() const override { return font_; }
    void Text(const std::string& s, double, double, double, Colour) override {
        for (char c : s) steps += c != 0;
    }
    double TextWidthPixels(const std::string& s) const override { return 0.6 * font_.size * s.size(); }
    double TextHeightPixels(const std::string&) const override { return font_.size; }
    void SaveCopy() override {}
    void RestoreCopy() override {}
    std::string SaveBitmap(const std::string&) override { return "no bitmap"; }

private:
    WorldWindow world_{0, 0, 1000, 800};
    bool pixel_ = false;
    Colour ink_ = kWhite, back_ = kBlack;
    DashStyle dash_ = DashStyle::Solid;
    FontSpec font_;
};

class NullDialogs : public Dialogs {
public:
    MsgResult Message(const std::string&, MsgButtons, const std::string&) override { return MsgResult::Ok; }
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FontSpec> ChooseFont(const FontSpec&) override { return std::nullopt; }
    std::optional<TextFontChoice> ChooseTextFont(const TextFontChoice&) override { return std::nullopt; }
    std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
    std::optional<PageSetupChoice> PrintSetup(const PageSetupChoice&) override {
        return std::nullopt;
    }
    void SetClipboardText(const std::string&) override {}
    void SetBusy(bool) override {}
};

}  // namespace vantrel::fuzz
