#pragma once
// The help window (frmvxh): a topic box over a text box, and a menu bar with one command
// that writes the help text to a file.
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
    Colour BackColor = 0x808080;
    // The control holding the keyboard focus inside the window: "Combo1", "Text1" or "".
    std::string FocusControl;
    // Raised whenever the program gives the boxes new texts, so the widget shows them; until
    // then the text box keeps what the user typed into it.
    int Revision = 0;

    TextBox Text1;    // multi-line, editable, wraps long lines
    ComboBox Combo1;  // the topic names; its text field is editable
    MenuItem prvxh{"Print Vantrel Help"};

    static constexpr TwipRect kText1{120, 600, 9495, 3405};
    static constexpr TwipRect kCombo1{120, 120, 9495, 315};
};

}  // namespace vantrel
