// The help text, the help window's events and the help text file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/events.h"
#include "wiring/events.h"
#include "wiring/menus.h"
#include "help/help.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace vantrel::test {
namespace {

// Splits text into lines at each CR LF and drops the separators, so "a\r\n\r\nb\r\n" gives {"a",
// "", "b"} and empty text gives no lines. A final CR LF adds no empty line. Text whose tail lacks
// CR LF records a test failure and loses that tail.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        // Non-fatal, so the calling test goes on and reports its own checks on the lines found so
        // far.
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << at;
        // Without this stop, find() would return npos, the substr() length would wrap, and at
        // would never reach the end.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Returns false for strings shorter than two characters, because for them size() - 2 would wrap
// around to a huge unsigned offset.
bool EndsWithCrLf(const std::string& s) { return s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0; }

// The topic names in the order HelpTopics() gives them and the combo box lists them, so index i
// here matches topic i there.
const char* const kNames[] = {
    "File Menu Items:",       "Utilities Menu Items:", "Multiple Lines Menu Items:",
    "Hatch Menu Items:",      "Associates Menu Items:", "Dimensions Menu Items:",
    "Text Menu Items:",       "Layers Menu Items:",    "Line Width Menu Items:",
    "Line Style Menu Items:", "Interface Text Boxes:", "Interface Buttons:",
    "Edit Menu Items:"};

// A topic's text as the help file holds it: each line as written, with CR LF.
std::string TopicFileText(const std::string& name) {
    // Looks up by exact name, then joins the topic's lines with CR LF as they go into the file,
    // not as the window shows them.
    for (const HelpTopic& t : HelpTopics())
        if (name == t.Name) return TextFromLines(t.Lines);
    // Non-fatal: the empty text splits into no lines, so the caller's own search then fails and
    // names the item it looked for.
    ADD_FAILURE() << "no topic " << name;
    return {};
}

// ---- The help text ----

TEST(HelpText, NotesHaveTheirNineteenLines) {
    // The notes in file form, each line ending in CR LF.
    const std::string notes = TextFromLines(HelpNotes());
    const auto lines = SplitCrLf(notes);
    // Fatal, because the checks below index lines up to 18.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_TRUE(EndsWithCrLf(notes));
    // rfind(prefix, 0) == 0 is a starts-with test: searching backward from position 0 can only
    // match at 0.
    EXPECT_EQ(lines[0].rfind("Vantrel v10.0", 0), 0u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Caption:");
    for (int i : {6, 8, 10}) {
        EXPECT_EQ(lines[i].rfind("NOTE: ", 0), 0u) << i;
        EXPECT_EQ(lines[i - 1], "") << i;
    }
    for (int i = 10; i < 19; ++i) {
        const std::string& l = lines[i];
        EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << l;
    }
}

TEST(HelpText, TopicsAreInOrderAndWellFormed) {
    const auto& topics = HelpTopics();
    // Fatal, because kNames is indexed by the same i below.
    ASSERT_EQ(topics.size(), 13u);
    std::set<std::string> seen;
    std::size_t longest = 0, longestLines = 0;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const HelpTopic& t = topics[i];
        SCOPED_TRACE(t.Name);
        EXPECT_STREQ(t.Name, kNames[i]);
        // insert().second is false when the name was already seen, which catches duplicate topics.
        EXPECT_TRUE(seen.insert(t.Name).second);
        EXPECT_GE(t.Lines.size(), 3u);
        for (const char* line : t.Lines) {
            // Lines are at most 97 characters, hold no tabs, and are pure ASCII. Reading each byte
            // as unsigned char keeps bytes of 128 and up from turning negative and slipping under
            // the bound.
            EXPECT_LE(std::string(line).size(), 97u) << line;
            EXPECT_EQ(std::string(line).find('\t'), std::string::npos) << line;
            for (unsigned char c : std::string(line)) EXPECT_LT(c, 128) << line;
        }
        const auto text = HelpTopicText(t.Name);
        ASSERT_TRUE(text);
        EXPECT_TRUE(EndsWithCrLf(*text));
        // The window joins the lines of a paragraph, so its text can only have as many lines as
        // the file form or fewer.
        EXPECT_LE(SplitCrLf(*text).size(), t.Lines.size());
        // The window text leaves out the topic's own name.
        EXPECT_EQ(text->find(t.Name), std::string::npos);
        // Comma operator. The strict > keeps the first topic among those of equal length.
        if (t.Lines.size() > longestLines) longestLines = t.Lines.size(), longest = i;
    }
    EXPECT_STREQ(topics[longest].Name, "Interface Buttons:");
    // The Line Width topic is one paragraph without item names.
    const auto width = SplitCrLf(TopicFileText("Line Width Menu Items:"));
    // Three lines, none empty and none ending in a colon: there is no item-name line and no blank
    // line.
    EXPECT_EQ(width.size(), 3u);
    for (const std::string& l : width) EXPECT_TRUE(!l.empty() && l.back() != ':') << l;
}

// Each item must be found on a line after the previous item's line. from moves one past each
// match, so an item listed twice must appear twice.
TEST(HelpText, TopicsNameTheirItems) {
    struct Case {
        const char* topic;
        std::vector<std::string> items;
    } cases[] = {
        {"Utilities Menu Items:",
         {"Measure Distance:", "Measure Area:", "Measure Angle:", "Numeric Display:", "Decimal Places:",
          "Interface Colors:", "Angular Display:", "Functions:", "Total length selected:",
          "Match Selected Properties:", "Paper Wizard:"}},
        {"Line Style Menu Items:", {"Solid:", "Dash:", "Dot:", "Dash-Dot:", "Dash-Dot-Dot:"}},
        {"Interface Buttons:",
         {"LI:", "Line", "C2:", "2pt. Circle", "C3:", "3pt. Circle (No keyboard entry)", "A2:",
          "2pt. Arc", "A3:", "3pt. Arc (No keyboard entry)", "CV:",
          "Curve (A series of tangent arcs) (No keyboard entry)", "EL:", "Ellipse", "PT:", "Point",
          "PO:", "Polygon", "DTL:", "Double Tangent Line", "TP:", "Text Place", "TE:", "Text Edit",
          "DO:", "Ortho Dimension", "DR:", "Radial Dimension", "DA:", "Angular Dimension", "DL:",
          "Leader", "OS:", "Object Select", "WS:", "Window Select", "WF:", "Window Select(Filtered)",
          "SL:", "Select Last"}},
        {"Edit Menu Items:",
         {"Break:", "Trim:", "Stretch:", "Copy:", "Concentric Copy:", "Radial Copy:", "Mirror Copy:",
          "Move:", "Rotate:", "Scale:", "Fillet:", "Delete:", "3pt. Radial Copy:", "3pt. Rotate:",
          "Change:", "Deselect:", "Intersection Trim:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        const auto lines = SplitCrLf(TopicFileText(c.topic));
        std::size_t from = 0;
        for (const std::string& item : c.items) {
            // Each item line in order, whole or followed by its same-line explanation.
            auto it = std::find_if(lines.begin() + from, lines.end(), [&](const std::string& l) {
                // A line matches when it equals the item, or when it starts with the item and a
                // space and the item ends in a colon. Thus "Solid:" matches "Solid: draws ...",
                // but the bare button text "Line" does not match a line that only starts with
                // "Line ".
                return l == item || (l.rfind(item + " ", 0) == 0 && item.back() == ':');
            });
            ASSERT_NE(it, lines.end()) << item;
            // One past the match, so the next item is searched only below it.
            from = static_cast<std::size_t>(it - lines.begin()) + 1;
        }
    }
}

// Fault mended: the help called menu items by names the menus do not show ("Font" for Change
// Font, "Change Properties" for Change, ...). Each menu topic names its items in order by the
// menu's own captions, so a reader finds every item where the help says it is.
TEST(HelpText, MenuTopicsNameTheItemsByTheMenusCaptions) {
    struct Case {
        const char* topic;
        std::string_view menu;  // the control of the menu whose items the topic explains
        std::vector<std::string> items;
    } cases[] = {
        {"File Menu Items:", "fil1",
         {"Open Drawing:", "Close:", "Open Old  Drawing (.vxd):", "Save Drawing:", "Save Selected:",
          "Save Bitmap:", "Open DXF:", "Save DXF:", "Set DXF Text Aspect:", "Print Weight:",
          "Printer Setup:", "Print:", "Exit:"}},
        {"Utilities Menu Items:", "ut1",
         {"Measure Distance:", "Measure Area:", "Measure Angle:", "Numeric Display:",
          "Interface Colors:", "Angular Display:", "Functions:", "Match Selected Properties:",
          "Paper Wizard:"}},
        {"Multiple Lines Menu Items:", "ml1", {"Place:", "Create:", "Open:", "Save:", "Remove:"}},
        {"Hatch Menu Items:", "ht1",
         {"Place:", "Scale:", "Create:", "Open:", "Save:", "Remove:", "Explode Selected:"}},
        {"Associates Menu Items:", "ass1",
         {"Place:", "Scale:", "Create:", "Open:", "Save:", "Remove:", "Drag/On:",
          "Place Associate Font:"}},
        {"Dimensions Menu Items:", "dim1",
         {"Open Arrow Style:", "Closed Arrow Style:", "Slash Style:", "Arrow Size:",
          "Update Dimensions:", "Move Dimension Text:", "Tolerance:", "Radius Entry:",
          "Return Radius:"}},
        {"Text Menu Items:", "tk1",
         {"Size:", "Change Font:", "Left Justification:", "Center Justification:",
          "Right Justification:", "Underlined Text:", "Change Select Font:", "Insert Text File:",
          "Global Edit (Text or Leader):"}},
        {"Layers Menu Items:", "ly1",
         {"Set Working:", "Hide All:", "Display All:", "Hide/Display:", "Name:", "Un-name:", "Add:",
          "Load:", "Save:"}},
        {"Edit Menu Items:", kEditsPopup,
         {"Break:", "Trim:", "Stretch:", "Copy:", "Concentric Copy:", "Radial Copy:", "Mirror Copy:",
          "Move:", "Rotate:", "Scale:", "Fillet:", "Delete:", "3pt. Radial Copy:", "3pt. Rotate:",
          "Change:", "Deselect:", "Intersection Trim:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        // The captions of the menu's items and submenu items, each with the colon the help adds.
        std::set<std::string> captions;
        // Points into kMenuBar. The entries after it with level above 0 are its items and submenu
        // items. The loop stops at the next level-0 entry or at the array's end.
        const MenuEntry* menu = FindMenuEntry(c.menu);
        ASSERT_NE(menu, nullptr);
        for (const MenuEntry* e = menu + 1; e < kMenuBar + kMenuBarSize && e->level > 0; ++e) {
            // Trailing spaces are trimmed before the colon is added, so a caption "Close " becomes
            // "Close:".
            std::string caption(e->caption);
            while (!caption.empty() && caption.back() == ' ') caption.pop_back();
            captions.insert(caption + ":");
        }
        const auto lines = SplitCrLf(TopicFileText(c.topic));
        std::size_t from = 0;
        for (const std::string& item : c.items) {
            // Non-fatal, so every item with a wrong caption is reported, not only the first.
            EXPECT_TRUE(captions.count(item)) << item << " is no caption of the menu";
            auto it = std::find_if(lines.begin() + from, lines.end(), [&](const std::string& l) {
                // Every item here ends in a colon, so the starts-with match needs no colon check.
                return l == item || l.rfind(item + " ", 0) == 0;
            });
            ASSERT_NE(it, lines.end()) << item;
            from = static_cast<std::size_t>(it - lines.begin()) + 1;
        }
    }
}

// Fault mended: the help described steps in another order than the program asks for them.
// Each function's explanation names its steps in the order of the prompts.
TEST(HelpText, FunctionsAreExplainedInTheOrderThePromptsAsk) {
    struct Case {
        const char* topic;
        const char* item;  // the item-name line; the explanation is the paragraph under it
        std::vector<std::string> inOrder;  // words that must appear in the explanation, in order
    } cases[] = {
        {"Interface Buttons:", "EL:", {"two ends of the first axis", "second axis"}},
        {"Interface Buttons:", "DL:", {"text", "Enter", "arrow tip", "shoulder", "left or right"}},
        {"Interface Buttons:", "DO:", {"two points", "from the second point", "ortho direction"}},
        {"Edit Menu Items:", "Radial Copy:", {"centre", "total number of degrees", "copies"}},
        {"Hatch Menu Items:", "Create:", {"name", "corners"}},
        {"Associates Menu Items:", "Create:", {"name", "reference point"}},
        {"Multiple Lines Menu Items:", "Create:", {"name", "reference point"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.topic) + " " + c.item);
        const auto lines = SplitCrLf(TopicFileText(c.topic));
        // The item's own line, matched exactly; its explanation runs from the next line to the
        // first blank line.
        auto it = std::find(lines.begin(), lines.end(), c.item);
        ASSERT_NE(it, lines.end());
        std::string paragraph;
        // Joins the paragraph's lines with spaces. Words broken across file lines, such as "total"
        // ending one line and "number of degrees" opening the next, then match as "total number of
        // degrees".
        for (++it; it != lines.end() && !it->empty(); ++it) paragraph += *it + " ";
        std::size_t at = 0;
        for (const std::string& words : c.inOrder) {
            // Searches only from the end of the previous match. Words that appear solely before it
            // fail, even when they are present.
            const std::size_t found = paragraph.find(words, at);
            ASSERT_NE(found, std::string::npos) << words << " after " << at << " in: " << paragraph;
            // Moving past the whole match keeps overlapping phrases from counting as in order.
            at = found + words.size();
        }
    }
}

TEST(HelpText, OnlyExactNamesFindATopic) {
    // The lookup neither ignores case nor trims spaces, and the colon is part of the name. Neither
    // the empty string nor the combo's prompt is a topic.
    for (const char* name : {"file menu items:", "File Menu Items: ", " File Menu Items:", "File Menu Items",
                             "", kHelpTopicsPrompt})
        EXPECT_FALSE(HelpTopicText(name)) << name;
}

// ---- The help window ----

class HelpWindowTest : public ::testing::Test {
protected:
    Program p;
    Vary& v = *p.v;
    // Fatal when the menu click on "help1" is not handled; in a test body the rest of the test
    // still runs.
    void Open() { ASSERT_TRUE(MenuClick(v, "help1")); }
    // Sets the combo text first and then fires its click handler, the way a pick from the list or
    // a typed name reaches the window.
    void Pick(const std::string& name) {
        v.frmvxh.Combo1.Text = name;
        HelpCombo1Click(v);
    }
};

TEST_F(HelpWindowTest, FirstOpeningShowsTheNotesAndTheTopicList) {
    // Set before opening, so the checks below prove the window takes these colours from here when
    // it opens.
    v.frm.BackColor = 0x112233;
    v.frm.List1.BackColor = 0x445566;
    v.frm.List1.ForeColor = 0x778899;
    Open();
    const HelpForm& f = v.frmvxh;
    EXPECT_TRUE(f.Loaded);
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.Text1.Text, HelpNotesText());
    EXPECT_EQ(f.Combo1.Text, kHelpTopicsPrompt);
    // The combo box gets the thirteen topic names in kNames order.
    ASSERT_EQ(f.Combo1.Items.size(), 13u);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(f.Combo1.Items[i], kNames[i]);
    // The focus starts on the combo box.
    EXPECT_EQ(f.FocusControl, "Combo1");
    EXPECT_EQ(f.BackColor, 0x112233u);
    EXPECT_EQ(f.Combo1.BackColor, 0x445566u);
    EXPECT_EQ(f.Text1.BackColor, 0x445566u);
    EXPECT_EQ(f.Combo1.ForeColor, 0x778899u);
    EXPECT_EQ(f.Text1.ForeColor, 0x778899u);
    EXPECT_EQ(f.Caption, "Vantrel 10.0 Help");
}

TEST_F(HelpWindowTest, PickingTopicsAndTypedNames) {
    Open();
    Pick("Line Width Menu Items:");
    EXPECT_EQ(v.frmvxh.Text1.Text, HelpTopicText("Line Width Menu Items:"));
    // The file's three lines form one paragraph, so the window shows them as a single line.
    EXPECT_EQ(SplitCrLf(v.frmvxh.Text1.Text).size(), 1u) << "one paragraph, one line";
    v.frmvxh.Text1.Text += "typed by the user";
    // The window text is built anew from the topic, not kept from the last showing.
    Pick("Line Width Menu Items:");  // the same topic again discards the edits
    EXPECT_EQ(v.frmvxh.Text1.Text, HelpTopicText("Line Width Menu Items:"));
    // The lookup is case-sensitive, so this name finds nothing and the window text stays as it
    // was.
    Pick("line width menu items:");  // no topic: the window keeps its text
    EXPECT_EQ(v.frmvxh.Text1.Text, HelpTopicText("Line Width Menu Items:"));
}

TEST_F(HelpWindowTest, EscHidesAndKeepsWhatTheCloseBoxForgets) {
    Open();
    Pick("Edit Menu Items:");
    // Key code 65 is ignored, while 27 (Esc) below hides the window.
    HelpKeyDown(v, 65);  // other keys are left alone
    EXPECT_TRUE(v.frmvxh.Visible);
    HelpKeyDown(v, 27);
    EXPECT_FALSE(v.frmvxh.Visible);
    // Hiding keeps the window loaded, so reopening shows the same picked topic and text.
    Open();
    EXPECT_EQ(v.frmvxh.Combo1.Text, "Edit Menu Items:");
    EXPECT_EQ(v.frmvxh.Text1.Text, HelpTopicText("Edit Menu Items:"));
    // Unloading drops that state, so the next opening starts again from the notes and the prompt.
    HelpFormUnload(v);
    Open();
    EXPECT_EQ(v.frmvxh.Combo1.Text, kHelpTopicsPrompt);
    EXPECT_EQ(v.frmvxh.Text1.Text, HelpNotesText());
    // Reopening after an unload fills the list afresh and does not append a second set of names.
    EXPECT_EQ(v.frmvxh.Combo1.Items.size(), 13u);  // no duplicates
}

TEST_F(HelpWindowTest, ResizingTheMainWindowHidesIt) {
    Open();
    // The window is hidden but stays loaded.
    FormResize(v, 800, 600, 1600);
    EXPECT_FALSE(v.frmvxh.Visible);
    EXPECT_TRUE(v.frmvxh.Loaded);
}

// ---- The help text file ----

class HelpFileTest : public HelpWindowTest {
protected:
    // Declared before dir, because members initialize in declaration order and dir reads
    // scratch.path().
    ScratchFolder scratch{"help"};
    const std::filesystem::path dir = scratch.path();
    // Points the program's folder at the scratch folder, so the help file is written there and
    // nowhere else.
    void SetUp() override { v.ProgramFolder = dir.string(); }
    std::string File() const {
        // Binary mode keeps CR LF unchanged. A missing file reads as an empty string.
        std::ifstream in(dir / kHelpFileName, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(HelpFileTest, WritesTheWholeHelpWithHeadings) {
    Open();
    Pick("Hatch Menu Items:");
    // Prints the help to the file, reports where it went in one message, and hides the window
    // while leaving its text unchanged.
    HelpPrintClick(v);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    // Where the file went, in full.
    EXPECT_EQ(p.dialogs.messages[0],
              "The Vantrel Help file has been printed to " + (dir / kHelpFileName).string() + ".");
    EXPECT_FALSE(v.frmvxh.Visible);
    EXPECT_EQ(v.frmvxh.Text1.Text, HelpTopicText("Hatch Menu Items:"));

    const std::string file = File();
    // The file ends with the last topic's line and then a blank line, hence two CR LF pairs.
    ASSERT_TRUE(file.size() > 4 && file.compare(file.size() - 4, 4, "\r\n\r\n") == 0);
    const auto lines = SplitCrLf(file);
    const auto notes = HelpNotes();
    // Ensures that every notes line and lines[20] can be read.
    ASSERT_GT(lines.size(), std::max<std::size_t>(notes.size(), 20));
    for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(lines[i], notes[i]);
    EXPECT_EQ(lines[19], "");
    // The first heading follows the 19 notes lines and one blank line. Headings use "menu items"
    // in lowercase, unlike the topic names.
    EXPECT_EQ(lines[20], "File menu items:");
    std::size_t at = 20, total = 20;
    const char* const headings[] = {"File menu items:", "Utilities menu items:", "Multiple Lines menu items:",
                                    "Hatch menu items:", "Associates menu items:", "Dimensions menu items:",
                                    "Text menu items:", "Layers menu items:", "Line Width menu items:",
                                    "Line Style menu items:", "Interface text boxes:", "Interface buttons:",
                                    "Edit menu items:"};
    int differing = 0;
    for (std::size_t t = 0; t < HelpTopics().size(); ++t) {
        const HelpTopic& topic = HelpTopics()[t];
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at], headings[t]);
        for (std::size_t k = 0; k < topic.Lines.size(); ++k) {
            const std::string& got = lines[at + 1 + k];
            // In exactly one line, in the Hatch topic, the file reads "press F1, " where the topic
            // text reads "press F1 or Alt, ".
            if (got != topic.Lines[k]) {
                ++differing;
                EXPECT_STREQ(topic.Name, "Hatch Menu Items:");
                EXPECT_NE(got.find("press F1, "), std::string::npos) << got;
                EXPECT_NE(std::string(topic.Lines[k]).find("press F1 or Alt, "), std::string::npos);
            }
        }
        at += topic.Lines.size() + 1;
        EXPECT_EQ(lines[at], "");
        ++at;
        total += topic.Lines.size() + 2;
    }
    EXPECT_EQ(differing, 1);
    EXPECT_EQ(lines.size(), total);

    // The file does not depend on what the window shows, and replaces an earlier one whole.
    std::ofstream(dir / kHelpFileName, std::ios::binary) << std::string(200000, 'x');
    HelpFormUnload(v);
    HelpPrintClick(v);
    EXPECT_EQ(File(), file);
}

TEST_F(HelpFileTest, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    // A folder standing where the file should go: nothing can replace it.
    std::filesystem::create_directories(dir / kHelpFileName);
    std::ofstream(dir / kHelpFileName / "kept", std::ios::binary) << "old";
    Open();
    HelpPrintClick(v);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    // The message is a failure report, not the success text.
    EXPECT_NE(p.dialogs.messages[0], kHelpFileWritten);
    EXPECT_NE(p.dialogs.messages[0].find("could not be written"), std::string::npos);
    // The window is hidden even though the write failed.
    EXPECT_FALSE(v.frmvxh.Visible);
    EXPECT_TRUE(std::filesystem::is_directory(dir / kHelpFileName));
    EXPECT_TRUE(std::filesystem::exists(dir / kHelpFileName / "kept"));
    // Nothing else is left in the folder.
    int entries = 0;
    // directory_iterator skips "." and "..". One entry means the blocking folder alone is left,
    // with no stray file beside it.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

// The window shows each paragraph as one line, which it wraps at its own width: the help
// file's line breaks inside a sentence are gone, while items, lists and paragraphs keep
// their own lines.
TEST(HelpText, TheWindowGetsWholeParagraphs) {
    struct Case {
        // nullptr checks the notes, not a topic.
        const char* topic;  // nullptr: the notes
        std::vector<std::string> lines;  // whole lines of the window's text, in order
    } cases[] = {
        {nullptr,
         {"NOTE: A RIGHT CLICK ON THE DRAWING AREA SHOWS THE EDIT FUNCTIONS.", "",
          "NOTE: THE ESC KEY ENDS ANY FUNCTION.", "",
          "NOTE: AFTER A CHANGE OF OPERATING SYSTEM, OR WITH A DRAWING MADE ON ANOTHER COMPUTER, "
          "THE TEXT OF A DRAWING MAY COME OUT AT THE WRONG SIZE OR WITHOUT ITS ROTATION, BECAUSE "
          "THE FONTS OF THE TWO SYSTEMS DIFFER. TO MEND IT, SELECT ALL TEXT WITH THE FILTERED "
          "WINDOW SELECT (WF) SET TO TEXT, THEN CHOOSE TEXT > CHANGE SELECT FONT AND PICK A FONT "
          "OF THE CURRENT SYSTEM. ONLY TRUETYPE FONTS CAN BE SCALED AND ROTATED, SO CHOOSE A "
          "TRUETYPE FONT FOR ALL TEXT. AT THE FIRST START THE DEFAULT FONT MAY BE MISSING FROM "
          "THE SYSTEM: THE PROGRAM THEN ASKS YOU TO SELECT A TRUETYPE FONT. CHOOSE TEXT > CHANGE "
          "FONT AND SELECT ONE OF THE FONTS OF YOUR SYSTEM; THE CHOICE IS KEPT IN THE SETTINGS "
          "FILE FOR THE NEXT START.",
          "THE SAME CHOICE SERVES DIMENSION AND LEADER TEXT."}},
        {"Utilities Menu Items:",
         {"Numeric Display:",
          "Chooses the units in which lengths are shown (how they are typed: see Interface Text "
          "Boxes):",
          "Feet and Inches  (sample: 12'-6 1/2\")", "Feet             (sample: 12.54')",
          "Inches           (sample: 150.5\")", "Meters           (sample: 3.82 m)",
          "Centimeters      (sample: 382.27 cm)", "Millimeters      (sample: 3822.7 mm)"}},
        {"Hatch Menu Items:",
         {"Place:",
          "Lists the patterns in the Selection List box; with none loaded it says No Hatch loaded! "
          "(make one with Create, or load a .vxh file with Open). Click a pattern, then the corners "
          "of the boundary; to close it, snap to the first point with SP or press F1 or Alt, then "
          "the pattern is drawn.",
          "Note: Draw exactly vertical or horizontal edges of a boundary with Ortho on, so that "
          "they meet the hatch lines cleanly.",
          ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic ? c.topic : "notes");
        // Both texts come in the window's form, with each paragraph on one line.
        const std::string text = c.topic ? HelpTopicText(c.topic).value() : HelpNotesText();
        const auto lines = SplitCrLf(text);
        // The listed lines must appear in this order but need not be adjacent. Each search starts
        // one past the last match, and a listed "" matches the next blank line.
        auto from = lines.begin();
        for (const std::string& line : c.lines) {
            auto it = std::find(from, lines.end(), line);
            ASSERT_NE(it, lines.end()) << line;
            from = it + 1;
        }
    }
}

// What the help teaches matches what the program does.
TEST(HelpText, SaysWhatTheProgramDoes) {
    struct Case {
        const char* topic;
        // Since the window joins paragraph lines, a sentence split across file lines is found
        // whole.
        const char* says;  // a sentence of the topic as the window shows it
    } cases[] = {
        {"Utilities Menu Items:", "6.3/8 is six and three eighths inches, 3'6.1/2 three feet six and a half inches."},
        {"Interface Text Boxes:", "in Feet and Inches mode 3'4.1/2 or 40.5,"},
        {"File Menu Items:", "Save Drawing also writes a backup copy of the drawing"},
        {"File Menu Items:", "A drawing saved from the question asked at Close, Exit or an open gets no backup copy."},
        {"File Menu Items:", "with Dimensions its linear dimensions are rebuilt as Vantrel ortho dimensions that can be updated, and its other dimensions still come in as lines, arrows and text."},
        {"File Menu Items:", "Ortho dimensions are written as dimensions with their blocks in the Dimensions mode, and as plain lines, arrows and text in the No Dimensions mode; radial and angular dimensions and leaders are always written as plain lines, arrows and text."},
        {"File Menu Items:", "Printing goes to the system's default printer; where there is none, the page is written to a PDF file"},
        {"Utilities Menu Items:", "Each further click measures from the last point; a click on the last point, or Esc, ends measuring and returns to the function used before, with the entry box empty."},
        {"Associates Menu Items:", "After that a copy is placed at every second click:"},
        {"Interface Text Boxes:", "In the three imperial displays a bare number is inches and feet take an apostrophe:"},
        {"Interface Text Boxes:", "in Feet mode 3.375' for 3.375 feet (3.375 alone is 3.375 inches)"},
        {"Edit Menu Items:", "a distance typed in the entry box and Enter, which places it that far from the reference point toward the cursor. One copy is made,"},
        {"Edit Menu Items:", "After the first copy, a whole number typed in the entry box and Enter makes that many further copies in a row, each one offset further on, and ends Copy."},
        {"Associates Menu Items:", "Texts, dimensions and leaders are placed only while the two scales are equal and not negative,"},
        {"Associates Menu Items:", "Under unequal or negative scales they are left out of the placed copy;"},
        {"Multiple Lines Menu Items:", "Each segment is stored only when the point after it is given,"},
        {"Multiple Lines Menu Items:", "the segment to the last point is only shown, and Esc drops it. To end a wall, give one more point straight ahead of its end"},
    };
    for (const Case& c : cases) {
        const std::string text = HelpTopicText(c.topic).value();
        EXPECT_NE(text.find(c.says), std::string::npos) << c.topic << ": " << c.says;
    }
    // Fractions are never taught in a form the entry box refuses.
    std::string all = HelpNotesText();
    for (const HelpTopic& t : HelpTopics()) all += HelpTopicText(t.Name).value();
    // None of these phrases may appear anywhere in the help text.
    for (const char* refused : {" 1/2 or", "3'-4 1/2 or", "4 1/2 for", "After every save",
                                "choose the printer", "program directory", "the next two clicks",
                                "Feet mode 3.375,", "at each point you click",
                                "makes that many copies in a row", "like a single line",
                                "follow the X scale alone"})
        EXPECT_EQ(all.find(refused), std::string::npos) << refused;
}

}  // namespace
}  // namespace vantrel::test
