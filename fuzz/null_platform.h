#pragma once
// Platform services that draw nothing and answer every dialog with Cancel, for the fuzz
// targets: they exercise the program's readers and commands without a window.
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/surface.h"

namespace vantrel::fuzz {

class NullSurface : public Surface {
public:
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
    void Line(double, double, double, double) override {}
    void Circle(double, double, double) override {}
    void Arc(double, double, double, double, double) override {}
    void Point(double, double) override {}
    void SetFont(const FontSpec& f) override { font_ = f; }
    FontSpec Font() const override { return font_; }
    void Text(const std::string&, double, double, double, Colour) override {}
    double TextWidthPixels(const std::string& s) const override { return 0.6 * font_.size * s.size(); }
    double TextHeightPixels(const std::string&) const override { return font_.size; }
    void SaveCopy() override {}
    void RestoreCopy() override {}
    bool SaveBitmap(const std::string&) override { return false; }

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
