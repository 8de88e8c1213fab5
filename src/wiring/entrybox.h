#pragma once
// The entry box `entry`: the keyboard counterpart of a click in the drawing area. The Qt
// layer forwards the box's events here; the box's text lives in frm.entry.
#include <cstddef>
#include <string>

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

// The user's edit of the box in the window (a key typed, a paste, a drop) left it holding
// `text`: that becomes the box's text, its control characters (a pasted line break or tab)
// as blanks, and what the edit put in cut where the whole would be more than a text holds
// (its file form within kMostTextChars bytes: 65,535 characters of Windows-1252, fewer of
// others), the caret after what was kept. A paste that was cut is told with
// EntryPasteCutMessage. A paste leaves the keyboard focus in the box, as a typed character
// that moves into it does, so that Enter takes what was pasted.
void EntryEdited(Vary& v, const std::string& text, bool pasted);
// The message of a paste cut after `kept` characters.
std::string EntryPasteCutMessage(std::size_t kept);

// A paste (Ctrl+V) in the drawing area. Where a character typed there moves into the entry
// box, the pasted text does, through the same path: its first character goes to the drawing
// area's key press and, when the box took it, the whole text becomes the box's as a paste
// into the empty box (EntryEdited: control characters as blanks, the bound of a text and its
// message), and the snap armed by holding the paste's keys in the drawing area is put off,
// since they are let go in the box. Where typing would not reach the box, nothing happens.
void PicPaste(Vary& v, const std::string& text);

}  // namespace vantrel
