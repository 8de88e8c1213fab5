#pragma once
// Plain-C++ state of the windows' controls. The Qt layer binds real widgets to these;
// hidden controls exist only here.
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vantrel {

struct TextBox {
    std::string Text;
    bool Visible = true;
    bool Enabled = true;
    Colour BackColor = kWhite;
    Colour ForeColor = kBlack;
    // The selection: SelLength characters from SelStart; with none, SelStart is the caret.
    // What is typed replaces the selection.
    int SelStart = 0;
    int SelLength = 0;
    // Runs when the program or the user changes Text through Set (the box's Change event).
    std::function<void()> OnChange;
    void Set(const std::string& t) {
        bool changed = (t != Text);
        Text = t;
        if (changed) SelLength = 0;
        if (changed && OnChange) OnChange();
    }
    // Selects the whole text, so that the next key typed replaces it.
    void SelectAll() {
        SelStart = 0;
        SelLength = static_cast<int>(Text.size());
    }
};

struct Label {
    std::string Caption;
    bool Visible = true;
    Colour BackColor = 0x808080;
    Colour ForeColor = kBlack;
};

struct Button {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    Colour BackColor = 0xC0C0C0;
};

struct MenuItem {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
};

struct ListBox {
    std::vector<std::string> Items;
    int ListIndex = -1;
    bool Visible = true;
    Colour BackColor = kWhite;
    Colour ForeColor = kBlack;
    // Runs when ListIndex is set through Select (the list's Click event).
    std::function<void()> OnClick;
    void Select(int i) {
        ListIndex = i;
        if (OnClick) OnClick();
    }
};

struct ComboBox {
    std::string Text;
    std::vector<std::string> Items;
    int ListIndex = -1;
    Colour BackColor = kWhite;
    Colour ForeColor = kBlack;
};

}  // namespace vantrel
