#pragma once
// The filter / Change Properties window (frmfilter): opening it, its events, and the
// property change its Accept carries out. The Qt dialog calls these handlers and shows
// v.frmfilter; it follows v.frmfilter.Visible after every call.
#include <string>

#include "core/vary.h"

namespace vantrel {

inline constexpr const char* kFilterSettingsCaption = "Filter Settings";
inline constexpr const char* kChangePropertiesCaption = "Change Properties";

// Opens the window in the mode named by `caption` (kFilterSettingsCaption or
// kChangePropertiesCaption): every filter value to "any", the four setting boxes to "All",
// the layer list filled with one line per layer, the window shown with the list focused.
void ShowFilterDialog(Vary& v, const std::string& caption);

// The WF button's share in the window: background of the main window, then the opening
// as "Filter Settings". The caller has made "Window Select Filtered" current.
void OpenFilterSettings(Vary& v);

// Edits > Change: refuses an empty selection, a selection whose copies would not fit and
// (on Cancel) a journal without room; otherwise makes "Change" current and opens the window
// as "Change Properties".
void EditsChangeClick(Vary& v);

// Events of the window.
void FilterListClick(Vary& v, int index);       // a click on layer line `index`
void FilterListKeyDown(Vary& v, int keyCode);    // 27 (Escape) leaves for Window Select
bool FilterMenuClick(Vary& v, const std::string& control);  // ob5..ob12, cu5..cu12, st5..st9, rst1
void FilterTextClick(Vary& v, int box);          // box 1..4: Text1..Text4 back to "All"
void FilterAcceptClick(Vary& v);                 // Command1
void FilterCancelClick(Vary& v);                 // Command2

// The menu items of the window, for the window to build its menus from.
struct FilterMenuEntry {
    const char* control;
    const char* caption;
    int value;  // kind, colour (0x00BBGGRR) or style
};
enum class FilterMenu { Object, Color, Style };
const FilterMenuEntry* FilterMenuEntries(FilterMenu menu, int& count);
inline constexpr const char* kFilterMenuObject = "Object";
inline constexpr const char* kFilterMenuColor = "Color";
inline constexpr const char* kFilterMenuStyle = "Style";
inline constexpr const char* kFilterMenuReset = "Reset";

}  // namespace vantrel
