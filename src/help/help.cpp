// The help window's events and the help text file.
#include "help/help.h"

#include "core/binio.h"

namespace vantrel {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kHelpFileFailed = "The Vantrel Help file could not be written: ";
// The Hatch topic's Place item names both closing keys; the file names F1 alone.
constexpr std::string_view kWindowKeys = "press F1 or Alt, ";
constexpr std::string_view kFileKeys = "press F1, ";

std::string HelpFilePath(const Vary& v) {
    if (v.ProgramFolder.empty()) return kHelpFileName;
    if (v.ProgramFolder.back() == '/') return v.ProgramFolder + kHelpFileName;
    return v.ProgramFolder + "/" + kHelpFileName;
}

}  // namespace

std::string TextFromLines(const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

std::string HelpNotesText() { return TextFromLines(HelpNotes()); }

std::optional<std::string> HelpTopicText(const std::string& name) {
    for (const HelpTopic& t : HelpTopics())
        if (name == t.Name) return TextFromLines(t.Lines);
    return std::nullopt;
}

std::string HelpFileText() {
    std::string text = HelpNotesText() + kLineEnd;
    for (const HelpTopic& t : HelpTopics()) {
        text += t.Heading;
        text += kLineEnd;
        for (std::string line : t.Lines) {
            if (const auto at = line.find(kWindowKeys); at != std::string::npos)
                line.replace(at, kWindowKeys.size(), kFileKeys);
            text += line;
            text += kLineEnd;
        }
        text += kLineEnd;
    }
    return text;
}

void HelpFormLoad(Vary& v) {
    HelpForm& f = v.frmvxh;
    f.Loaded = true;
    f.Text1.Text = HelpNotesText();
    f.Combo1.Items.clear();
    for (const HelpTopic& t : HelpTopics()) f.Combo1.Items.push_back(t.Name);
    f.Combo1.ListIndex = -1;
    f.Combo1.Text = kHelpTopicsPrompt;
    ++f.Revision;
}

void HelpMenuClick(Vary& v) {
    HelpForm& f = v.frmvxh;
    if (!f.Loaded) HelpFormLoad(v);
    f.BackColor = v.frm.BackColor;
    f.Combo1.BackColor = v.frm.List1.BackColor;
    f.Combo1.ForeColor = v.frm.List1.ForeColor;
    f.Text1.BackColor = v.frm.List1.BackColor;
    f.Text1.ForeColor = v.frm.List1.ForeColor;
    f.Visible = true;
    f.FocusControl = "Combo1";
}

void HelpCombo1Click(Vary& v) {
    HelpForm& f = v.frmvxh;
    if (auto text = HelpTopicText(f.Combo1.Text)) {
        f.Text1.Text = *text;
        ++f.Revision;
    }
}

void HideHelpWindow(Vary& v) {
    HelpForm& f = v.frmvxh;
    f.Visible = false;
    if (f.OnHide) f.OnHide();
}

void HelpKeyDown(Vary& v, int keyCode) {
    if (keyCode != 27) return;
    HideHelpWindow(v);
}

void HelpFormUnload(Vary& v) {
    HelpForm& f = v.frmvxh;
    f.Visible = false;
    f.Loaded = false;
    f.Text1.Text.clear();
    f.Combo1.Items.clear();
    f.Combo1.Text.clear();
    ++f.Revision;
}

void HelpPrintClick(Vary& v) {
    const std::string text = HelpFileText();
    const std::string error =
        WriteFileAtomically(HelpFilePath(v), std::vector<std::uint8_t>(text.begin(), text.end()));
    HideHelpWindow(v);  // gone before the message box comes up
    if (error.empty()) v.dialogs->Message(kHelpFileWritten, MsgButtons::Ok);
    else v.dialogs->Message(kHelpFileFailed + error, MsgButtons::Ok);
}

}  // namespace vantrel
