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

    // ---- controls added by the tools module ----

    // ---- controls added by the pick module ----

    // ---- controls added by the files module ----
    MenuItem fil9a;  // File > Save Bitmap: checked while the drawing is painted black on white for the bitmap
    std::string FocusControl = "pic1";  // control holding the keyboard focus: "pic1", "entry", "Combo3", "List1"

    // ---- controls added by the settings module ----
    Colour ForeColor = 0x00FFFF;   // the window's own text colour
    FontSpec settsFont{"Times New Roman", 8.25, false, false};  // font of the setts box
    Label Label1{"Entry Display(Do not click on box)"}, Label2{"Line Color and Style "},
        Label4{"Ortho"}, Label5{"Hatch"}, Label6{"Associate"}, Label7{"Layer"}, Label13{"Snap %"},
        Label17{"Text"};
    Button funkc2{"C2"};
    MenuItem ass36{"Place Associate Font"}, ass32{"Drag/On"}, dxfloset{"No Dimensions"};
    MenuItem retrad{"Return Radius"}, retrad1{"Radius Entry"};
    MenuItem prtwt2{"Normal", true}, prtwt3{"Medium"}, prtwt4{"Large"};
    MenuItem num1{"Feet and Inches", true}, num2{"Feet"}, num3{"Inches"}, num4{"Meters"},
        num4a{"Centimeters"}, num4b{"Millimeters"}, num4c{"Decimal Places (2)"};
    MenuItem dim3{"Slash Style"}, dim4{"Open Arrow Style"}, dim5{"Closed Arrow Style", true};
    MenuItem dtol2{"1/4 inch"}, dtol3{"1/8 inch", true}, dtol4{"1/16 inch"}, dtol5{"1/32 inch"},
        dtol6{"1/64 inch"};
    MenuItem ang1{"3 Place Degrees", true}, ang2{"Degrees-Minutes-Seconds"};
    MenuItem tk7{"Left Justification", true}, tk8{"Center Justification"},
        tk9{"Right Justification"};
    MenuItem incol{"Interface Colors"};

    // ---- controls added by the core and dims modules ----
};

}  // namespace vantrel
