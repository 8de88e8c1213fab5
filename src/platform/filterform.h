#pragma once
// The filter / Change Properties window (frmfilter), as plain control state. The Qt layer
// binds a real modeless dialog to it; its caption is its mode.
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace vantrel {

// Place and size of a control of the window, in twips.
struct FilterFormRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct FilterForm {
    // Layout, in twips.
    static constexpr int kWidth = 4350, kHeight = 3675;
    static constexpr FilterFormRect kList1{120, 360, 2295, 3180};
    static constexpr FilterFormRect kLabel1{120, 120, 2295, 255};
    static constexpr FilterFormRect kLabels[4] = {
        {2520, 120, 1695, 255}, {2520, 720, 1695, 255}, {2520, 1320, 1695, 255}, {2520, 1920, 1695, 255}};
    static constexpr FilterFormRect kBoxes[4] = {
        {2520, 360, 1695, 285}, {2520, 960, 1695, 285}, {2520, 1560, 1695, 285}, {2520, 2160, 1695, 285}};
    static constexpr FilterFormRect kCommand1{2880, 2640, 975, 375};
    static constexpr FilterFormRect kCommand2{2880, 3120, 975, 375};

    std::string Caption = "Filter Settings";
    bool Visible = false;
    Colour BackColor = 0x808080;

    Label Label1, Label2, Label3, Label4, Label5;
    ListBox List1;                         // one line per layer; line i is layer i
    TextBox Text1, Text2, Text3, Text4;    // layer, object, colour and style settings
    TextBox Text5;                         // hidden: the clicked layer line's index
    Button Command1, Command2;             // Accept, Cancel

    // Where the keyboard focus should be when the window is shown ("List1" or "").
    std::string FocusControl;
    // Raised on every change the program makes, so the window knows to refresh itself.
    std::uint32_t Revision = 0;

    FilterForm() {
        Label1.Caption = "Select Layer";
        Label2.Caption = "Layer Setting";
        Label3.Caption = "Object Setting";
        Label4.Caption = "Color Setting";
        Label5.Caption = "Style Setting";
        Command1.Caption = "Accept";
        Command2.Caption = "Cancel";
        Text5.Visible = false;
        List1.BackColor = Text1.BackColor = Text2.BackColor = Text3.BackColor =
            Text4.BackColor = kBlack;
        List1.ForeColor = Text1.ForeColor = Text2.ForeColor = Text3.ForeColor =
            Text4.ForeColor = 0xC0FFFF;
        Text1.Text = Text2.Text = Text3.Text = Text4.Text = "All";
    }
};

}  // namespace vantrel
