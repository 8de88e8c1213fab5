#pragma once
// The menu bar of the main window and the hidden Edits popup, as a table the window builds
// its menus from. Each item carries the procedure a click on it runs: adding a menu item
// means adding its row here with its procedure.
#include <string_view>

#include "core/vary.h"
#include "platform/forms.h"

namespace vantrel {

struct MenuEntry {
    std::string_view name;      // control name
    int level;                  // 0 a menu of the bar (or the popup), 1 its item, 2 a submenu item
    MenuItem MainForm::*item;   // nullptr for separators
    std::string_view caption;   // shown while the control's own caption is empty; "-" separator
    void (*handler)(Vary&) = nullptr;  // run by a click; nullptr: the item does nothing
};

// Every menu in the order it is shown: the bar's menus with their items, then the popup.
extern const MenuEntry kMenuBar[];
extern const int kMenuBarSize;

// The row of a menu item by control name; nullptr when there is none.
const MenuEntry* FindMenuEntry(std::string_view control);

// The name of the hidden popup menu.
inline constexpr std::string_view kEditsPopup = "edits";

}  // namespace vantrel
