#pragma once
// The main window's controls, named as the program names them.
#include <string>

#include "platform/controls.h"

namespace vantrel {

struct MainForm {
    std::string Caption;
    Colour BackColor = 0x808080;

    // Drawing area and entry box.
    TextBox entry;

    // Hidden text boxes carrying values between procedures.
    TextBox calc, calc2, Text1, Text2, Text3, dime1, dime2, dime3, snapbox;

    // Status boxes.
    TextBox angle, textrot, assrot, hatrot, snapper;
    TextBox setts;  // colour-and-style box

    Label snaplab;  // armed-snap indicator
    Label Label3;   // mode of the Selection List

    Button Command8;  // Ortho
    Button Command9;  // Blank

    ComboBox Combo3;  // working-layer box
    ListBox List1;    // Selection List

    // ---- controls added by the app module ----
    MenuItem fil9a{"Save Bitmap"};

    // ---- controls added by the tools module ----

    // ---- controls added by the pick module ----

    // ---- controls added by the files module ----

    // ---- controls added by the settings module ----

    // ---- controls added by the core and dims modules ----
};

}  // namespace vantrel
