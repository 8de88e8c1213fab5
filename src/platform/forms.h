#pragma once
// The main window's controls, named as the program names them.
#include <string>

#include "platform/controls.h"

namespace vantrel {

// A status box: black, with light yellow ink, showing its start text.
inline TextBox StatusBox(const char* text) {
    TextBox b;
    b.Text = text;
    b.BackColor = kBlack;
    b.ForeColor = 0x80FFFF;
    return b;
}

inline TextBox ColouredBox(const char* text, Colour back, Colour ink) {
    TextBox b;
    b.Text = text;
    b.BackColor = back;
    b.ForeColor = ink;
    return b;
}

inline TextBox PlainBox(const char* text) {
    TextBox b;
    b.Text = text;
    return b;
}

struct MainForm {
    std::string Caption;
    Colour BackColor = 0x808080;

    // Drawing area and entry box (black with yellow text, the boxes' designed colours).
    TextBox entry = ColouredBox("", kBlack, 0x00FFFF);

    // Hidden text boxes carrying values between procedures.
    TextBox calc, calc2, Text1, Text2, Text3, dime1, dime2, dime3, snapbox;

    // Status boxes.
    TextBox angle = StatusBox("000.000"), textrot = StatusBox("000.000"),
            assrot = StatusBox("000.000"), hatrot = StatusBox("000.000"),
            snapper = StatusBox("025.000");
    TextBox setts = PlainBox("Aqua: Solid");  // colour-and-style box

    Label snaplab;  // armed-snap indicator
    Label Label3;   // mode of the Selection List

    Button Command8{"Ortho/On"};   // Ortho
    Button Command9{"Blank/Off"};  // Blank

    ComboBox Combo3;  // working-layer box
    ListBox List1;    // Selection List

    // ---- controls added by the app module ----
    // Function buttons (C2 is declared with the settings controls).
    Button funkli{"LI"}, funkc3{"C3"}, funka2{"A2"}, funka3{"A3"}, funkcv{"CV"}, funkel{"EL"},
        funkpt{"PT"}, funkpo{"PO"}, funkta{"DTL"}, funktp{"TP"}, funkte{"TE"}, funkdo{"DO"},
        funkdr{"DR"}, funkda{"DA"}, funkdl{"DL"}, funkos{"OS"}, funkws{"WS"}, funkwf{"WF"},
        funksl{"SL"};
    // Snap buttons SF, ST, SN, SI, SM, SO, SP and the zoom buttons.
    Button Command1{"SF"}, Command2{"ST"}, Command3{"SN"}, Command4{"SI"}, Command5{"SM"},
        Command6{"SO"}, Command7{"SP"};
    Button Command22{"ZML"}, Command42{"ZMA"}, Command43{"ZMW"}, Command44{"ZMO"};
    // Menus of the menu bar (captions as shown; separators read "-"). Items declared with
    // another module's controls are not repeated here.
    MenuItem fil1{"File"}, fil4{"Open Drawing"}, fil4a{"Open Old  Drawing (.vxd)"}, fil5{"Close"},
        fil7{"Save Drawing"}, fil9{"Save Selected"}, fildxf1{"Open DXF"}, fildxf2{"Save DXF"},
        setdxftextaspect{"Set DXF Text Aspect"}, prtwt1{"Print Weight"}, prtstp{"Printer Setup"},
        picset{"Print"}, fil14{"Exit"};
    MenuItem ly1{"Layers"}, ly3{"Set Working"}, ly5{"Hide All"}, ly6{"Display All"},
        ly7{"Hide/Display"}, ly9{"Name "}, ly9a{"Un-name"}, ly11{"Add"}, ly13{"Load"}, ly15{"Save"};
    MenuItem tk1{"Text"}, tk3{"Size"}, tk5{"Change Font"}, tk14{"Change Select Font"},
        speca23{"Insert Text File"}, tk20{"Global Edit (Text or Leader)"};
    MenuItem dim1{"Dimensions"}, dim7{"Arrow Size"}, dim8c{"Update Dimensions"},
        dim11{"Move Dimension Text"}, dtol1{"Tolerance"};
    MenuItem ht1{"Hatch"}, ht3{"Place"}, ht10{"Scale"}, ht5{"Create"}, ht8{"Open"}, ht7{"Save"},
        ht11{"Remove"}, ht22{"Explode Selected"};
    MenuItem ass1{"Associates"}, ass3{"Place"}, ass5{"Scale"}, ass7{"Create"}, ass10{"Open"},
        ass9{"Save"}, ass21{"Remove"};
    MenuItem lw1{"Line Width"}, lw3{"1:Blue"}, lw4{"2:Green"}, lw5{"3:Aqua"}, lw6{"4:Red"},
        lw7{"5:Purple"}, lw8{"6:Brown"}, lw9{"7:Yellow"}, lw10{"8:White"};
    MenuItem ls1{"Line Style"}, ls3{"Solid"}, ls4{"Dash"}, ls5{"Dot"}, ls6{"Dash-Dot"},
        ls7{"Dash-Dot-Dot"};
    MenuItem ut1{"Utilities"}, ut3{"Measure Distance"}, ut4{"Measure Area"}, ut9{"Measure Angle"},
        ut10{"Numeric Display"}, ang0{"Angular Display"}, speca2{"Functions"},
        speca3{"Total length selected."}, speca12{"Match Selected Properties"},
        papwiz{"Paper Wizard"};
    MenuItem undoit{"Undo"}, redoit{"Redo"}, help1{"Help"};
    // The hidden Edits popup, shown at a right click in the drawing area.
    MenuItem edits{"Edits"}, editsbreak{"Break"}, editstrim{"Trim"}, editsstretch{"Stretch"},
        editscopy{"Copy"}, editsradialcopy{"Radial Copy"}, edits3ptradialcopy{"3pt. Radial Copy"},
        editsrotate{"Rotate"}, edits3ptrotate{"3pt. Rotate"}, editsmove{"Move"},
        editsmirrorcopy{"Mirror Copy"}, editsconcentriccopy{"Concentric Copy"},
        editsscale{"Scale"}, editschange{"Change"}, editsfillet{"Fillet"},
        editsdelete{"Delete"}, editsdeselect{"Deselect"},
        editsintersectiontrim{"Intersection Trim"};

    // ---- controls added by the tools module ----
    MenuItem ml1{"Multiple Lines"}, mla1{"Place"}, ml3{"Create"}, ml6{"Open"}, ml5{"Save"}, ml9{"Remove"};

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
    MenuItem dtol2{"1/4\""}, dtol3{"1/8\"", true}, dtol4{"1/16\""}, dtol5{"1/32\""},
        dtol6{"1/64\""};
    MenuItem ang1{"3 Place Degrees", true}, ang2{"Degrees-Minutes-Seconds"};
    MenuItem tk7{"Left Justification", true}, tk8{"Center Justification"},
        tk9{"Right Justification"};
    MenuItem incol{"Interface Colors"};

    // ---- controls added by the core and dims modules ----
    MenuItem tk12{"Underlined Text"};  // Text > Underlined Text: new texts are underlined while checked
};

}  // namespace vantrel
