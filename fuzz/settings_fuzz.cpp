// Fuzzes the settings file reader: any bytes are read, interpreted and shown without a crash,
// and what is read is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/vary.h"
#include "settings/settings.h"

namespace {

using namespace vantrel;

class NullSurface : public Surface {
public:
    void SetWorldWindow(const WorldWindow& w) override { w_ = w; }
    WorldWindow GetWorldWindow() const override { return w_; }
    int PixelWidth() const override { return 640; }
    int PixelHeight() const override { return 480; }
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
    double TextWidthPixels(const std::string& s) const override { return static_cast<double>(s.size()); }
    double TextHeightPixels(const std::string&) const override { return 1; }
    void SaveCopy() override {}
    void RestoreCopy() override {}
    bool SaveBitmap(const std::string&) override { return false; }

private:
    WorldWindow w_;
    bool pixel_ = false;
    Colour ink_ = 0, back_ = 0;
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
    std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
    std::optional<bool> PrintSetup(bool) override { return std::nullopt; }
    void SetClipboardText(const std::string&) override {}
    void SetBusy(bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The program state is large; one is made and reused, as every step below resets what
    // it reads.
    static NullSurface surface;
    static NullDialogs dialogs;
    static std::unique_ptr<Vary> v = std::make_unique<Vary>(surface, dialogs);
    static std::unique_ptr<Vary> again = std::make_unique<Vary>(surface, dialogs);

    const std::int32_t count = ParseSettings(*v, data, size);
    if (count < 1) __builtin_trap();
    ApplyLoadedSettings(*v);
    ApplySettingsToInterface(*v);
    // Checked values stay in range whatever the file held.
    if (v->ArrowStyle < 1 || v->ArrowStyle > 3) __builtin_trap();
    if (v->TextJustify < 0 || v->TextJustify > 2) __builtin_trap();
    if (v->DecimalPlaces < 0 || v->DecimalPlaces > 4) __builtin_trap();
    if (!(v->TextSize > 0) || !(v->ArrowSize > 0) || !(v->InchTolerance > 0)) __builtin_trap();

    // Slots 0 .. SettingCount written out read back one slot further on.
    const auto bytes = SettingsToBytes(*v);
    ParseSettings(*again, bytes.data(), bytes.size());
    const int last = count < kSettingSlots - 1 ? count : kSettingSlots - 1;
    for (int slot = 0; slot < last; ++slot) {
        if (again->SettingKey[slot + 1] != v->SettingKey[slot]) __builtin_trap();
        if (again->SettingValue[slot + 1] != v->SettingValue[slot]) __builtin_trap();
    }
    return 0;
}
