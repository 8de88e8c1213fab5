#pragma once
// The settings file vxset.db and applying settings to the interface.
#include <string>

#include "core/vary.h"

namespace vantrel {

void LoadSettingsFile(Vary& v);
void ApplyLoadedSettings(Vary& v);
void ApplySettingsToInterface(Vary& v);
void RefreshNumberBoxes(Vary& v);
void SaveSettings(Vary& v);
// Menu items of the settings module; true when `control` was one of them.
bool SettingsMenuClick(Vary& v, const std::string& control);

}  // namespace vantrel
