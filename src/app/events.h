#pragma once
// The main window's event handlers that the window calls with plain values: keys of the
// drawing area, the function, snap, Ortho and Blank buttons, the status boxes and labels,
// the menus, start-up, layout and shut-down. Mouse events are in app/engine.h.
#include <string>

#include "core/vary.h"

namespace vantrel {

// Key codes of key-down and key-up; character codes of key-press.
namespace key {
constexpr int kEscape = 27;
constexpr int kShift = 16;
constexpr int kCtrl = 17;
constexpr int kAlt = 18;
constexpr int kF1 = 112;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
}  // namespace key

// Keys of the drawing area and of the window itself.
void PicKeyDown(Vary& v, int keyCode, int shift);
void PicKeyPress(Vary& v, int ch);
void PicKeyUp(Vary& v, int keyCode, int shift);
void FormKeyPress(Vary& v, int ch);

// A click on a button of the main window, by control name (funkli ... funksl, Command1 ...
// Command9, Command22, Command42, Command43, Command44). False when no button has the name.
bool ButtonClick(Vary& v, const std::string& control);

// The status boxes angle, textrot, assrot, hatrot, snapper and the pen box setts.
void StatusBoxClick(Vary& v, const std::string& box);
// A typed character: returns the character the box takes (possibly replaced), or 0 when it
// is dropped or was handled (Enter, the match letters).
int StatusBoxKeyPress(Vary& v, const std::string& box, int ch);
void StatusBoxLostFocus(Vary& v, const std::string& box);
// The labels above the boxes: Label4, Label17, Label6, Label5, Label13.
bool StatusLabelClick(Vary& v, const std::string& label);
// The pen box's text changed, or it was clicked.
void SettsChange(Vary& v);
void SettsClick(Vary& v);
// The stored value of a status box written with the display pattern.
std::string StatusBoxText(const Vary& v, const std::string& box);

// Decimal separators.
// Reads LocaleDecimalSample (2.5 as the locale writes it) and sets DecimalMode.
void DetectDecimalSeparator(Vary& v);
void NumberTextToLocale(Vary& v);  // Text1, in place
void NumberTextToPoint(Vary& v);   // calc, in place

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
// True when the drawing changed since it was last saved or opened.
bool DrawingChanged(const Vary& v);

}  // namespace vantrel
