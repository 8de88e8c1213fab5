// The Text menu's settings: size, font, justification and underline.
#include <cmath>

#include "app/commands.h"
#include "app/engine.h"
#include "app/format.h"
#include "app/texts.h"
#include "core/numeric.h"
#include "dims/dims.h"
#include "text/text.h"
#include "text/texts.h"

namespace vantrel {

namespace {

// Checks only the menu item of the chosen justification among tk7, tk8 and tk9 (matched by member
// pointer) and stores its code in TextJustify; ShowLine reads 1 as right, 2 as centred and any
// other as left.
void SetJustify(Vary& v, MenuItem MainForm::*item, std::int16_t justify) {
    for (MenuItem MainForm::*m : {&MainForm::tk7, &MainForm::tk8, &MainForm::tk9})
        (v.frm.*m).Checked = (m == item);
    v.TextJustify = justify;
    ReturnFocus(v);
}

}  // namespace

void TextSizeClick(Vary& v) {
    AskSize(v, textcmd::kTextSizeStart, textcmd::kTextSizeEnd, textcmd::kTextSizeTitle, v.TextSize);
}

// FontStyle overrides the flags kept since the dialog's last use where it names one of the four
// styles (italic alone leaves bold as kept); the preset is stored even when the dialog is
// cancelled or returns no name.
void ChangeFontClick(Vary& v) {
    TextFontChoice preset{v.frm.settsFont.name, v.FontDialogBold, v.FontDialogItalic};
    if (v.FontStyle == text::kRegular) {
        preset.bold = preset.italic = false;
    } else if (v.FontStyle == text::kItalic) {
        preset.italic = true;
    } else if (v.FontStyle == textcmd::kStyleBold) {
        preset.bold = true;
    } else if (v.FontStyle == textcmd::kStyleBoldItalic) {
        preset.bold = preset.italic = true;
    }
    v.FontDialogBold = preset.bold;
    v.FontDialogItalic = preset.italic;
    const auto chosen = v.dialogs->ChooseTextFont(preset);
    if (chosen && !chosen->name.empty()) {
        v.FontDialogBold = chosen->bold;
        v.FontDialogItalic = chosen->italic;
        SetCurrentTextFont(v, chosen->name, chosen->italic);
    }
    ReturnFocus(v);
}

void SetCurrentTextFont(Vary& v, const std::string& name, bool italic) {
    // Only the name and italic change, so the surface's size and underline stay as they were.
    FontSpec f = v.surface->Font();
    f.name = name;
    f.italic = italic;
    v.surface->SetFont(f);
    v.frm.settsFont.name = name;
    // Only the two styles are kept: a bold face counts as regular.
    v.FontStyle = italic ? text::kItalic : text::kRegular;
    v.FontName = name;
    v.frm.settsFont.italic = italic;
}

// The codes follow JustifyOffset: 0 gives no offset, 1 the full width, 2 half of it.
void LeftJustifyClick(Vary& v) { SetJustify(v, &MainForm::tk7, 0); }
void CenterJustifyClick(Vary& v) { SetJustify(v, &MainForm::tk8, 2); }
void RightJustifyClick(Vary& v) { SetJustify(v, &MainForm::tk9, 1); }

// The checked state alone is the underline setting: DrawCurrentText reads tk12.Checked each time
// it draws.
void UnderlineClick(Vary& v) {
    v.frm.tk12.Checked = !v.frm.tk12.Checked;
    ReturnFocus(v);
}

}  // namespace vantrel
