#pragma once
// The main window's event handlers that the window calls with plain values: keys of the
// drawing area and the status boxes and labels. Mouse events are in app/engine.h; the
// buttons, the menus, start-up, layout and shut-down in wiring/events.h.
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

}  // namespace vantrel
