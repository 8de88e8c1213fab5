#pragma once
// The settings file vxset.db and applying settings to the interface.
#include <cstdint>
#include <string>
#include <vector>

#include "core/vary.h"

namespace vantrel {

// Reads vxset.db record by record into the settings table; a missing file is created empty.
// A file larger than any the program writes is not read and is left as it is for the run: every
// setting keeps its default and a message says so.
void LoadSettingsFile(Vary& v);
void ApplyLoadedSettings(Vary& v);
void ApplySettingsToInterface(Vary& v);
void RefreshNumberBoxes(Vary& v);
void SaveSettings(Vary& v);

// The program's folder (settings file, drawing backups, help text): the executable's folder
// when the program may write there, else the user's data folder, created when missing.
std::string ChooseProgramFolder(const std::string& exeFolder, const std::string& userDataFolder);
// Full path of the settings file in the program's folder.
std::string SettingsFilePath(const Vary& v);

// Replaces the settings file with slots 0 .. SettingCount of the settings table. The old file
// stays untouched until the new one is complete; a failed write is reported in a message box.
// True when the file was written.
bool WriteSettingsFile(Vary& v);

// The records of a settings file, as bytes, and back. Parsing fills slots 1 .. 50 as start-up
// does and returns the resulting SettingCount. Bytes larger than any settings file the
// program reads give no record, as a file past that bound does at start-up.
std::vector<std::uint8_t> SettingsToBytes(const Vary& v);
std::int32_t ParseSettings(Vary& v, const std::uint8_t* data, std::size_t size);

// Re-ticks the setting menus and the font after a DXF file was opened.
void SyncMenusToSettings(Vary& v);

// The Interface Color Scheme window.
void ShowSettup(Vary& v);                       // Utilities > Interface Colors
void SettupLabel2Click(Vary& v);                // Change Main Form Color
void SettupLabel3Click(Vary& v);                // Change Text Boxes and Labels Back Color
void SettupLabel4Click(Vary& v);                // Change Text Boxes and Labels Text Color
void SettupText1KeyDown(Vary& v, int keyCode);  // Esc hides the window
void SettupUnload(Vary& v);                     // closed with its close box

}  // namespace vantrel
