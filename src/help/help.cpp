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

// A line of a paragraph that the help file breaks: a long line, followed by one that goes on
// with the sentence rather than starting an item ("Print:", "Note: ...") or a new paragraph.
constexpr std::size_t kBrokenLineLength = 80;

bool StartsItem(std::string_view line) {
    const auto colon = line.find(':');
    // A colon beyond the 30th character is taken to be inside a sentence, not after an item's
    // label. For example, "Print: writes the file" has its colon at 5, so it can start an item.
    if (colon == std::string_view::npos || colon > 30) return false;
    // The label must begin with a capital letter from A to Z.
    if (line.empty() || !(line[0] >= 'A' && line[0] <= 'Z')) return false;
    // An item's label is a few words without sentence punctuation before its colon.
    return line.substr(0, colon).find_first_of(".,;") == std::string_view::npos;
}

}  // namespace

std::string HelpFilePath(const Vary& v) {
    // With no program folder set, only the bare file name is returned.
    if (v.ProgramFolder.empty()) return kHelpFileName;
    // A folder that already ends in '/' gets no second separator. For example, "/a/" gives
    // "/a/VantrelHelp.txt".
    if (v.ProgramFolder.back() == '/') return v.ProgramFolder + kHelpFileName;
    return v.ProgramFolder + "/" + kHelpFileName;
}

std::string WindowTextFromLines(const std::vector<const char*>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        text += line;
        // A line is joined to the next with a space only when all of these hold: it is not the
        // last line, it is at least 80 characters long, and the next line is neither empty (a
        // paragraph break) nor an item. For example, an 85-character line followed by "and so on."
        // becomes one line, but the same line followed by "Print: ..." keeps its CR LF.
        const bool goesOn = i + 1 < lines.size() && line.size() >= kBrokenLineLength &&
                            *lines[i + 1] != '\0' && !StartsItem(lines[i + 1]);
        text += goesOn ? " " : kLineEnd;
    }
    return text;
}

std::string TextFromLines(const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

std::string HelpNotesText() { return WindowTextFromLines(HelpNotes()); }

std::optional<std::string> HelpTopicText(const std::string& name) {
    for (const HelpTopic& t : HelpTopics())
        if (name == t.Name) return WindowTextFromLines(t.Lines);
    return std::nullopt;
}

std::string HelpFileText() {
    // The notes end with one extra CR LF, which leaves a blank line before the first heading. Each
    // topic below also ends with one.
    std::string text = TextFromLines(HelpNotes()) + kLineEnd;
    for (const HelpTopic& t : HelpTopics()) {
        text += t.Heading;
        text += kLineEnd;
        // Each line is taken by value so the key wording can be replaced in the copy. Only the
        // first occurrence in a line is replaced.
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
    // With no topic chosen, the box shows the prompt instead of a name.
    f.Combo1.ListIndex = -1;
    f.Combo1.Text = kHelpTopicsPrompt;
    ++f.Revision;
}

void HelpMenuClick(Vary& v) {
    HelpForm& f = v.frmvxh;
    // Load runs only when the window is not loaded. A hidden window therefore reopens with its
    // last topic and text, while one closed through HelpFormUnload is filled anew.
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
    // The box's text, not its ListIndex, picks the topic. A text that matches no topic name
    // exactly leaves both the shown text and Revision unchanged.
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
    // Only 27 (Esc) does anything; every other key is ignored.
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
    // The bytes are the text's chars exactly as they are, with no conversion of encoding.
    const std::string error =
        WriteFileAtomically(HelpFilePath(v), std::vector<std::uint8_t>(text.begin(), text.end()));
    HideHelpWindow(v);  // gone before the message box comes up
    // An empty error string means the write succeeded. The path is computed again for the message.
    if (error.empty()) v.dialogs->Message(kHelpFileWritten + HelpFilePath(v) + ".", MsgButtons::Ok);
    else v.dialogs->Message(kHelpFileFailed + error, MsgButtons::Ok);
}

}  // namespace vantrel
