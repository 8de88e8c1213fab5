#pragma once
// The main window's event handlers that name the feature modules: the function, snap, Ortho
// and Blank buttons, the menus, start-up, layout and shut-down. Keys and status boxes are in
// app/events.h.
#include <string>

#include "core/vary.h"

namespace vantrel {

// A click on a button of the main window, by control name (funkli ... funksl, Command1 ...
// Command9, Command22, Command42, Command43, Command44). False when no button has the name.
bool ButtonClick(Vary& v, const std::string& control);

// A menu item of the main window or of the Edits popup, by control name: runs the procedure
// its row in the menu table carries; false when the item has none.
bool MenuClick(Vary& v, const std::string& control);

// Ties the Change events of the entry box and the pen box to their handlers (start-up does it).
void BindMainFormEvents(Vary& v);
// Start-up: the load event. `twipsPerPixel` is the screen's horizontal twips per pixel;
// `commandLine` the whole argument text.
void FormLoad(Vary& v, const std::string& commandLine, double twipsPerPixel);
// Layout for the window's outer size W x H and the screen width, all in twips.
void FormResize(Vary& v, int width, int height, int screenWidth);
// File > Exit. Sets EndProgram when the program is to end.
void ExitClick(Vary& v);
// Closing the main window; returns true when the window is to stay open (cancel flag).
bool FormUnload(Vary& v);

}  // namespace vantrel
