#pragma once
// Shared state owned by the settings module.
#include <array>
#include <cstdint>
#include <string>

#include "platform/settupform.h"

namespace vantrel {

constexpr int kSettingSlots = 51;  // slots 0 .. 50 of the settings table

struct SettingsState {
    // The settings table: filled from vxset.db at start-up, gathered again at exit.
    std::array<std::string, kSettingSlots> SettingKey{};
    std::array<std::string, kSettingSlots> SettingValue{};
    std::int32_t SettingCount = 0;
    // The settings file was too large to be read: it is left as it is for the whole run,
    // and the settings are not saved over it at the end.
    bool SettingsFileKept = false;

    // Drive texts carried through the settings file (nothing else uses them); the tools
    // module keeps MultiLineDrive with its folder.
    std::string DrawingDrive, AssociateDrive, HatchDrive, DxfDrive;
    // Folder of Insert Text File.
    std::string TextFileFolder;

    // The Interface Color Scheme window.
    SettupForm settup;
};

}  // namespace vantrel
