#pragma once
// The Interface Color Scheme window (settup): three clickable labels that recolour the
// interface, and two samples that show the current box and label colours.
#include <string>

#include "platform/controls.h"

namespace vantrel {

// Place and size of a control, in twips.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct SettupForm {
    std::string Caption = "Interface Color Scheme";
    int ClientWidth = 4155, ClientHeight = 1860;  // twips
    bool Loaded = false;   // the window exists (created hidden)
    bool Visible = false;  // shown, modeless
    Colour BackColor = 0x808080;

    TextBox Text1;  // read-only sample of the box colours
    Label Label1{"Labels", true, 0x808080, 0x00FFFF};           // sample of the label text colour
    Label Label2{"Change Main Form Color"};
    Label Label3{"Change Text Boxes and Labels Back Color"};
    Label Label4{"Change Text Boxes and Labels Text Color"};

    SettupForm() {
        Text1.Text = "Text Boxes";
        Text1.BackColor = kBlack;
        Text1.ForeColor = 0x00FFFF;
    }

    static constexpr TwipRect kText1{240, 240, 1215, 285};
    static constexpr TwipRect kLabel1{1800, 240, 1335, 255};
    static constexpr TwipRect kLabel2{240, 720, 2175, 255};
    static constexpr TwipRect kLabel3{240, 1080, 3735, 255};
    static constexpr TwipRect kLabel4{240, 1440, 3735, 255};
};

}  // namespace vantrel
