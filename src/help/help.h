#pragma once
// The built-in help: its notes and thirteen topics, the help window's events and the help
// text file.
#include <optional>
#include <string>
#include <vector>

#include "core/vary.h"

namespace vantrel {

inline constexpr const char* kHelpFileName = "VantrelHelp.txt";
// Told after Print Vantrel Help, followed by the file's full path and a full stop.
inline constexpr const char* kHelpFileWritten = "The Vantrel Help file has been printed to ";

// One topic of the help: its name (the entry in the window's list) and its lines.
struct HelpTopic {
    const char* Name;
    const char* Heading;  // the topic's heading in the help text file
    std::vector<const char*> Lines;
};

const std::vector<const char*>& HelpNotes();
const std::vector<HelpTopic>& HelpTopics();

// A text made from lines: each line followed by CR LF.
std::string TextFromLines(const std::vector<const char*>& lines);
// The same text as the help window shows it: the lines of a paragraph, broken to fit the help
// file's width, joined into one line each, so that the window wraps them at its own width.
std::string WindowTextFromLines(const std::vector<const char*>& lines);
// Where Print Vantrel Help writes the help text file.
std::string HelpFilePath(const Vary& v);
// The notes as the window shows them when it is created.
std::string HelpNotesText();
// The text of the topic whose name equals `name` exactly; nothing for any other text.
std::optional<std::string> HelpTopicText(const std::string& name);
// The whole help as the help text file holds it.
std::string HelpFileText();

// Help (menu item help1): creates the window when needed, colours it from the Selection
// List and shows it with the focus in the topic box.
void HelpMenuClick(Vary& v);
// The window's Load event: the notes into the text box, the topic names into the list.
void HelpFormLoad(Vary& v);
// A topic picked from the list (Combo1's Click event).
void HelpCombo1Click(Vary& v);
// Hides the window at once; it keeps its topic and text for the next opening.
void HideHelpWindow(Vary& v);
// A key in the topic box, the text box or the window: Esc hides the window.
void HelpKeyDown(Vary& v, int keyCode);
// The close box destroys the window; the next opening creates it again.
void HelpFormUnload(Vary& v);
// Print Vantrel Help (prvxh): writes the help text file into the program's folder, hides
// the window and tells the user where the file went (its full path), or why it could not be
// written.
void HelpPrintClick(Vary& v);

}  // namespace vantrel
