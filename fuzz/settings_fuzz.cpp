// Fuzzes the settings file reader: any bytes are read, interpreted and shown without a crash,
// and what is read is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/null_platform.h"
#include "core/vary.h"
#include "settings/settings.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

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
