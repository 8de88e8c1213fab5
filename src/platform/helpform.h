#pragma once
// The help window (frmvxh): a topic box over a text box, and a menu bar with one command
// that writes the help text to a file.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/settupform.h"

namespace vantrel {

inline constexpr const char* kHelpTopicsPrompt =
    "Help Topics(Click down arrow at right to display topics.)";

struct HelpForm {
    std::string Caption = "Vantrel 10.0 Help";
    int ClientWidth = 9735, ClientHeight = 4140;  // twips
    bool Loaded = false;   // the window exists (created hidden)
    bool Visible = false;  // shown, modeless
    // Run when the program hides the window in the middle of a handler, so that it is gone
    // from the screen at once (before a message box that follows, say).
    std::function<void()> OnHide;
    Colour BackColor = 0x808080;
    // The control holding the keyboard focus inside the window: "Combo1", "Text1" or "".
    std::string FocusControl;
    // Raised whenever the program gives the boxes new texts, so the widget shows them; until
    // then the text box keeps what the user typed into it.
    int Revision = 0;

    TextBox Text1;    // multi-line, editable, wraps long lines
    ComboBox Combo1;  // the topic names; its text field is editable
    MenuItem prvxh{"Print Vantrel Help"};

    // The boxes in the window as made; they keep these margins when the window is resized,
    // both taking its width and the text box its height.
    static constexpr TwipRect kText1{120, 600, 9495, 3405};
    static constexpr TwipRect kCombo1{120, 120, 9495, 315};
};

}  // namespace vantrel
