#pragma once
// The entry box `entry`: the keyboard counterpart of a click in the drawing area. The Qt
// layer forwards the box's events here; the box's text lives in frm.entry.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cp1252.h"
#include "core/vary.h"

namespace vantrel {

// Key down and key up in the entry box (key code, shift state). The box's own key-down and
// key-up change nothing, so a snap armed before typing stays armed while the value is typed.
void EntryKeyDown(Vary& v, int keyCode, int shift);
void EntryKeyUp(Vary& v, int keyCode, int shift);

// Key press of a character (a Unicode code point; 8 Backspace, 13 Enter, 27 Escape).
// Returns the character the box is to take (possibly replaced, e.g. "," for "."), or
// kNoKey when the key is dropped. Escape cancels the command and Enter ends the value;
// neither reaches the box.
int EntryKeyPress(Vary& v, int key);

// Enter in the entry box: what the current function does with the typed text. EntryKeyPress
// runs it for the Enter key; the window sends Enter only through EntryKeyPress.
void EntryEnter(Vary& v);

// A click into the box: the focus goes back to the drawing area, except in Text Edit while
// the box holds text.
void EntryClick(Vary& v);

// The box got or lost the keyboard focus. Getting it only records where the focus is: the
// clipboard is left to the user. Losing it changes nothing.
void EntryGotFocus(Vary& v);
void EntryLostFocus(Vary& v);

// The box's text changed (by the user or by the program): in Place Text and Text Edit the
// text is shown live in the drawing area.
void EntryChange(Vary& v);

// The user's edit of the box in the window left it holding `text`. A key typed (`pasted`
// false): that becomes the box's text, its control characters as blanks, and what the edit
// put in cut where the whole would be more than a text holds (its file form within
// kMostTextChars bytes: 65,535 characters of Windows-1252, fewer of others), the caret after
// what was kept. A paste or a drop (`pasted` true): the box keeps what it held, and what the
// edit put in is typed in place of what it replaced, as PasteText types it; the keyboard
// focus is then in the box (or where an Enter of the paste sent it).
void EntryEdited(Vary& v, const std::string& text, bool pasted);
// The message of a paste cut after `kept` characters.
std::string EntryPasteCutMessage(std::size_t kept);

// A paste or a drop into a status box (angle, textrot, assrot, hatrot, snapper) left it
// holding `text`: the box keeps what it held and what was put in is typed in place of what it
// replaced, as PasteText types it.
void StatusBoxEdited(Vary& v, const std::string& box, const std::string& text);

// A paste where the keyboard is (v.Focus): the text is typed, character after character, as
// the same keys typed one by one would be. Each character goes to the control that holds the
// keyboard when it comes (the drawing area, the entry box, a status box) through that
// control's own key press, which may drop it, replace it or act on it; a line break (CR, LF or
// CR LF) is Enter, any other control character a blank. So the drawing area moves the first
// character of a value into the entry box and the rest follows it there, the entry box takes
// only the keys of the value it waits for, and Enter ends the value where typing would. The
// characters the box takes between two Enters change its text once, bound as one paste: a
// paste cut at the bound of a text says so (EntryPasteCutMessage). The characters that reach
// a control which takes no typing (a dialog's) go nowhere.
void PasteText(Vary& v, std::string_view text);

// A paste (Ctrl+V) in the drawing area: PasteText with the keyboard on the drawing area. The
// snap armed by holding the paste's keys there is put off when the paste moves into the entry
// box, since they are let go in the box.
void PicPaste(Vary& v, const std::string& text);

}  // namespace vantrel
