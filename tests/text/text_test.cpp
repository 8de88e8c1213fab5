// The text commands driven as a user drives them: function buttons, clicks and moves in the
// drawing area, keys in the entry box, the Text menu, with scripted dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/typed.h"
#include "app/undoredo.h"
#include "support/fixture.h"
#include "support/scratch.h"
#include "dims/dims.h"
#include "text/text.h"
#include "text/texts.h"

namespace vantrel {
namespace {

using test::SurfaceCall;

const std::string kData = std::string(VANTREL_TEST_DATA) + "/text/";

// The fake surface measures 0.6 of the font size per character; its world window maps one
// drawing unit to one pixel, so a line of n characters at height 48 is 28.8·n units wide.
double Width(const std::string& s, double height = 48) { return 0.6 * height * s.size(); }

struct User {
    test::Program p;
    Vary& v = *p.v;

    User() { BindMainFormEvents(v); }

    void Button(const char* name) { ASSERT_TRUE(ButtonClick(v, name)) << name; }
    void Menu(const char* name) { ASSERT_TRUE(MenuClick(v, name)) << name; }
    void Click(float x, float y) {
        PicMouseMove(v, 0, 0, x, y);
        PicMouseDown(v, MouseButton::Left, 0, x, y);
        PicMouseUp(v, MouseButton::Left, 0, x, y);
    }
    void Move(float x, float y) { PicMouseMove(v, 0, 0, x, y); }
    void Type(const std::string& keys) {
        for (unsigned char c : keys) {
            const int k = EntryKeyPress(v, c);
            if (k == kNoKey) continue;
            v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
        }
    }
    void Enter() { EntryKeyPress(v, kKeyEnter); }
    void Escape() { EntryKeyPress(v, kKeyEscape); }

    // Place Text: a fresh insertion point at (x, y) and the lines typed there.
    void PlaceLines(float x, float y, std::initializer_list<std::string> lines) {
        Button("funktp");
        Click(x, y);
        for (const std::string& l : lines) {
            Type(l);
            Enter();
        }
        Escape();
    }
    int Last() const { return v.EntityCount - 1; }
    const EntityTable& e() const { return v.ent; }
};

// ---- Place Text ----

TEST(PlaceTextCommand, ClicksTypingAndEnterPlaceLinesOneBelowTheOther) {
    User u;
    Vary& v = u.v;
    u.Button("funktp");
    EXPECT_EQ(v.CurFunction, "Place Text");
    EXPECT_EQ(v.CurPrompt, "(Enter location of text line:)");
    u.Click(100, 200);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurPrompt, "(Enter text:)");
    EXPECT_EQ(v.Focus, "entry");
    u.p.surface.calls.clear();
    u.Type("AB");
    // Every keystroke shows the line at the insertion point.
    const auto shown = u.p.surface.Of(SurfaceCall::Text);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().text, "AB");
    EXPECT_DOUBLE_EQ(shown.back().a, 100);
    EXPECT_DOUBLE_EQ(shown.back().b, 200);
    u.Enter();
    u.Type("CD");
    u.Enter();
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntText[1], "AB");
    EXPECT_EQ(v.ent.EntText[2], "CD");
    EXPECT_FLOAT_EQ(v.ent.EntY4[2] - v.ent.EntY4[1], 76.8f);
    EXPECT_FLOAT_EQ(v.ent.EntS3[2], static_cast<float>(Width("CD")));
    EXPECT_EQ(v.ent.EntFont[1], v.FontName);
    // Each line is its own undo step.
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
}

TEST(PlaceTextCommand, SecondClickCarriesTheLineAndThirdDropsIt) {
    User u;
    Vary& v = u.v;
    u.Button("funktp");
    u.Click(100, 100);
    u.Type("XY");
    u.Click(500, 500);  // the line now follows the cursor
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(v.CurPrompt, "(Enter new location of text line:)");
    EXPECT_EQ(v.frm.entry.Text, "XY");
    u.p.surface.calls.clear();
    u.Move(300, 250);
    EXPECT_FLOAT_EQ(v.LastX, 300);
    EXPECT_FLOAT_EQ(v.LastY, 250);
    const auto shown = u.p.surface.Of(SurfaceCall::Text);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "XY");
    EXPECT_DOUBLE_EQ(shown.back().a, 300);
    // The third click drops the line where the last move put it, not at the click.
    PicMouseDown(v, MouseButton::Left, 0, 900, 900);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_FLOAT_EQ(v.LastX, 300);
    u.Move(10, 10);  // at step 1 a move changes nothing
    EXPECT_FLOAT_EQ(v.LastX, 300);
    u.Enter();
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_FLOAT_EQ(v.ent.EntX4[1], 300);
    EXPECT_FLOAT_EQ(v.ent.EntY4[1], 250);
}

TEST(PlaceTextCommand, JustificationAtARotationAgreesWithTheMeasuredWidth) {
    struct Case {
        const char* item;
        double rotation;
        double share;  // of the width the start lies before the insertion point
    };
    for (const Case c : {Case{"tk9", 90, 1}, Case{"tk9", 30, 1}, Case{"tk8", 0, 0.5},
                         Case{"tk8", 210, 0.5}, Case{"tk7", 30, 0}}) {
        User u;
        Vary& v = u.v;
        u.Menu(c.item);
        v.TextRotation = c.rotation;
        u.PlaceLines(400, 400, {"HELLO"});
        ASSERT_EQ(v.EntityCount, 2) << c.item;
        const double w = Width("HELLO");
        const double t = c.rotation * 0.0174533;
        EXPECT_NEAR(v.ent.EntS3[1], w, 1e-3);
        EXPECT_NEAR(v.ent.EntX1[1], 400 - c.share * w * std::cos(t), 1e-2) << c.item << c.rotation;
        EXPECT_NEAR(v.ent.EntY1[1], 400 + c.share * w * std::sin(t), 1e-2) << c.item << c.rotation;
        EXPECT_FLOAT_EQ(v.ent.EntX4[1], 400);
        EXPECT_EQ(v.ent.EntY2[1], v.TextJustify);
    }
}

TEST(PlaceTextCommand, SizeAskedWhileTypingKeepsTheTypedLine) {
    // The size prompt is formatted through the hidden text box; the typed line must survive.
    User u;
    Vary& v = u.v;
    u.Button("funktp");
    u.Click(100, 100);
    u.Type("Hello");
    u.p.dialogs.inputAnswers.push_back("5'");
    u.Menu("tk3");
    EXPECT_FLOAT_EQ(v.TextSize, 720);
    ASSERT_EQ(u.p.dialogs.inputPrompts.size(), 1u);
    EXPECT_EQ(u.p.dialogs.inputPrompts[0],
              "Current Text Size is 0'-4.000\":\n\rEnter a new Text Size.");
    EXPECT_EQ(v.frm.Text1.Text, "Hello");
    u.Enter();
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntText[1], "Hello");
    EXPECT_FLOAT_EQ(v.ent.EntX2[1], 720);
}

TEST(TextSize, AnswersAndFocus) {
    User u;
    Vary& v = u.v;
    // A refused answer keeps the size and says so.
    u.p.dialogs.inputAnswers.push_back("-3");
    u.Menu("tk3");
    EXPECT_FLOAT_EQ(v.TextSize, 48);
    EXPECT_TRUE(u.p.dialogs.Shown("Invalid entry!"));
    // Cancel while typing a line hands the focus back to the entry box.
    u.Button("funktp");
    u.Click(10, 10);
    v.Focus = "pic1";
    u.p.dialogs.inputAnswers.push_back(std::nullopt);
    u.Menu("tk3");
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_FLOAT_EQ(v.TextSize, 48);
    // In Line it goes to the drawing area.
    u.Button("funkli");
    v.Focus = "entry";
    u.p.dialogs.inputAnswers.push_back("");
    u.Menu("tk3");
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(TextSize, ParseSizeEntryGrammar) {
    struct Case {
        const char* unit;
        const char* typed;
        double result;  // < 0: refused
    };
    const Case cases[] = {
        {"us", "5'6", 792},   {"us", "5'", 720},       {"us", "5''", 720},    {"us", "5.5'", 792},
        {"us", "6.1/2", 78},  {"us", "5'6.1/2", 798},  {"us", ".3/8", 4.5},   {"us", "5'.3/8", 724.5},
        {"us", "6,5", 78},    {"us", "6.5", 78},       {"us", "3/8", -1},     {"us", "5'3/8", -1},
        {"us", "'6", -1},     {"us", "-2", -1},        {"us", "4 ", -1},      {"us", "4\"", -1},
        {"us", "1.5.2", -1},  {"us", "1,5.2", -1},     {"us", ".", 0},        {"us", "/", -1},
        {"us", "5'/", -1},    {"us", "5.'", 720},      {"us", "0", 0},        {"us", "6.1/0", -1},
        {"us", "6.1/", -1},   {"2f", "4", 48},         {"2f", "4'", 576},     {"cm", "2,5", 11.811},
        {"mm", "12'", 5.669}, {"mm", "12", 5.669},     {"mm", "/", 0},        {"mm", "1/2", 5.669},
        {"br", "1", 472.44},  {"mm", "'1", -1},     {"us", "3/8.5", -1},
        {"us", "1.1/2'", -1},
    };
    for (const Case& c : cases) {
        const auto r = ParseSizeEntry(c.typed, c.unit);
        if (c.result < 0) {
            EXPECT_FALSE(r.has_value()) << c.unit << " " << c.typed;
        } else {
            ASSERT_TRUE(r.has_value()) << c.unit << " " << c.typed;
            EXPECT_NEAR(*r, c.result, 0.01) << c.unit << " " << c.typed;
        }
    }
}

// ---- Text Edit ----

TEST(TextEditCommand, PickTypeAndEnterReplaceTheTextInOneUndoStep) {
    User u;
    Vary& v = u.v;
    u.Menu("tk9");  // right justified: the edit keeps the end at the insertion point
    u.PlaceLines(600, 300, {"AB"});
    ASSERT_EQ(v.EntityCount, 2);
    const float start = v.ent.EntX1[1];
    u.p.dialogs.clipboard = "copied by the user";
    u.Button("funkte");
    EXPECT_EQ(v.CurPrompt, "(Click near upper-left of text:)");
    u.Click(start + 2, 302);
    ASSERT_EQ(v.PickedEntity, 1);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    EXPECT_EQ(v.frm.entry.Text, "AB");
    EXPECT_EQ(v.Focus, "entry");
    u.Type("CD");
    u.Enter();
    // The text came into the entry box without touching the clipboard.
    EXPECT_EQ(u.p.dialogs.clipboard, "copied by the user");
    EXPECT_EQ(u.p.dialogs.clipboardWrites, 0);
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntText[2], "ABCD");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
    EXPECT_FLOAT_EQ(v.ent.EntX4[2], 600);
    EXPECT_NEAR(v.ent.EntX1[2], start - Width("CD"), 1e-3);
    EXPECT_NEAR(v.ent.EntS3[2], Width("ABCD"), 1e-3);
    EXPECT_EQ(v.PickedEntity, -1);
    EXPECT_EQ(v.CurFunction, "Text Edit");
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
}

TEST(TextEditCommand, EmptyDrawingAndMissesPickNothing) {
    User u;
    Vary& v = u.v;
    u.Button("funkte");
    EXPECT_TRUE(u.p.dialogs.Shown("No text to edit!"));
    EXPECT_NE(v.CurFunction, "Text Edit");
    // An angular dimension is not a candidate.
    auto& e = v.ent;
    e.EntType[1] = kAngularDim;
    e.EntState[1] = EntStateCode::On;
    e.EntX5[1] = 500, e.EntY5[1] = 500;
    e.EntS3[1] = 50;
    e.EntText[1] = "45.000";
    v.EntityCount = 2;
    u.Button("funkte");
    u.Click(500, 500);
    EXPECT_EQ(v.PickedEntity, -1);
    EXPECT_EQ(e.EntState[1], EntStateCode::On);
    u.Enter();
    EXPECT_EQ(v.EntityCount, 2);
}

TEST(TextEditCommand, ClickingAnotherTextDropsTheFirstEdit) {
    User u;
    Vary& v = u.v;
    u.PlaceLines(100, 100, {"first"});
    u.PlaceLines(100, 500, {"second"});
    u.Button("funkte");
    u.Click(101, 101);
    ASSERT_EQ(v.PickedEntity, 1);
    u.Type("XX");
    u.Click(101, 501);
    ASSERT_EQ(v.PickedEntity, 2);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.frm.entry.Text, "second");
    u.Escape();
    EXPECT_EQ(v.PickedEntity, -1);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.EntityCount, 3);
}

TEST(TextEditCommand, PickingATextOfTheSameWordingShowsAndKeepsItsOwnPlace) {
    // The entry box already holds the wording, so it does not change: the pick itself must
    // show the text and leave its start for the commit.
    User u;
    Vary& v = u.v;
    u.Menu("tk9");
    u.PlaceLines(300, 100, {"same"});
    u.PlaceLines(700, 500, {"same"});
    u.Button("funkte");
    u.Click(v.ent.EntX1[1] + 1, 101);
    ASSERT_EQ(v.PickedEntity, 1);
    u.p.surface.calls.clear();
    u.Click(v.ent.EntX1[2] + 1, 501);
    ASSERT_EQ(v.PickedEntity, 2);
    const auto shown = u.p.surface.Of(SurfaceCall::Text);
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(shown.back().a, v.ent.EntX1[2], 0.5);
    EXPECT_EQ(shown.back().ink, kWhite);
    u.Enter();
    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_FLOAT_EQ(v.ent.EntX1[3], v.ent.EntX1[2]);
    EXPECT_FLOAT_EQ(v.ent.EntY1[3], v.ent.EntY1[2]);
}

TEST(TextEditCommand, FullJournalRefusesBeforeRetiringTheText) {
    User u;
    Vary& v = u.v;
    u.PlaceLines(100, 100, {"keep"});
    u.Button("funkte");
    u.Click(101, 101);
    ASSERT_EQ(v.PickedEntity, 1);
    u.Type("!");
    v.UndoCount = 399998;  // room for one record, the edit needs two
    u.Enter();
    EXPECT_TRUE(u.p.dialogs.Shown("You are out of Undo/Redo memory!"));
    EXPECT_EQ(v.EntityCount, 2);
    EXPECT_NE(v.ent.EntState[1], EntStateCode::Out);
}

// ---- Insert Text File ----

struct InsertCase {
    const char* file;
    std::vector<std::string> lines;
};

TEST(InsertTextFile, ReadsEveryLineEndAndWindows1252) {
    const InsertCase cases[] = {
        {"crlf.txt", {"one", "two", "three"}},
        {"cr.txt", {"one", "two", "three"}},
        {"lf.txt", {"one", "two", "", "four"}},
        {"cp1252.txt", {"Caf\xC3\xA9 \xE2\x82\xAC 5\xC2\xB0"}},
        {"empty.txt", {}},
    };
    for (const InsertCase& c : cases) {
        bool binary = true;
        const auto lines = ReadTextFileLines(kData + c.file, 1000, binary);
        ASSERT_TRUE(lines.has_value()) << c.file;
        EXPECT_FALSE(binary);
        EXPECT_EQ(*lines, c.lines) << c.file;
    }
    bool binary = false;
    EXPECT_FALSE(ReadTextFileLines(kData + "binary.txt", 1000, binary).has_value());
    EXPECT_TRUE(binary);
    EXPECT_FALSE(ReadTextFileLines(kData + "missing.txt", 1000, binary).has_value());
    EXPECT_FALSE(binary);
}

TEST(InsertTextFile, BlockFollowsTheCursorAndOneClickPlacesItInOneUndoStep) {
    User u;
    Vary& v = u.v;
    u.Button("funkli");
    u.p.dialogs.openAnswers.push_back(kData + "crlf.txt");
    u.Menu("speca23");
    ASSERT_EQ(u.p.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(u.p.dialogs.openRequests[0].title, "Open Text File");
    EXPECT_EQ(u.p.dialogs.openRequests[0].filter, "Text File (*.txt)|*.txt");
    EXPECT_EQ(v.TextFileFolder, kData.substr(0, kData.size() - 1));
    EXPECT_EQ(v.CurFunction, "Insert Text");
    EXPECT_EQ(v.ReturnFunction, "Line");
    EXPECT_EQ(v.CurPrompt, "(Enter insertion point of text:)");
    u.p.surface.calls.clear();
    u.Move(200, 100);
    const auto shown = u.p.surface.Of(SurfaceCall::Text);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "three");
    EXPECT_NEAR(shown[2].b, 100 + 2 * 76.8, 0.5);  // drawn at whole pixels
    EXPECT_EQ(shown[0].ink, kWhite);
    const auto group = v.NextUndoGroup;
    u.Click(250, 120);
    ASSERT_EQ(v.EntityCount, 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(v.ent.EntX4[i], 250);
        EXPECT_NEAR(v.ent.EntY4[i], 120 + (i - 1) * 76.8, 1e-3);
        EXPECT_EQ(v.ent.EntColor[i], v.CurColor);
        EXPECT_EQ(v.UndoGroup[i], group);
    }
    EXPECT_EQ(v.NextUndoGroup, group + 1);
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.LayerUsed[v.WorkingLayer], "Yes:");
    UndoClick(v);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(v.ent.EntState[i], EntStateCode::Out);
}

TEST(InsertTextFile, EscapePlacesNothingAndReturns) {
    User u;
    Vary& v = u.v;
    u.Button("funkc2");
    u.p.dialogs.openAnswers.push_back(kData + "cr.txt");
    u.Menu("speca23");
    u.Move(50, 50);
    PicKeyDown(v, key::kEscape, 0);
    EXPECT_EQ(v.CurFunction, v.ReturnFunction);
    EXPECT_NE(v.CurFunction, "Insert Text");
    u.Click(60, 60);
    EXPECT_EQ(v.EntityCount, 1);
}

TEST(InsertTextFile, RightJustifiedBlockEndsOnTheClickPoint) {
    User u;
    Vary& v = u.v;
    u.Menu("tk9");
    u.p.dialogs.openAnswers.push_back(kData + "lf.txt");
    u.Menu("speca23");
    u.Click(800, 100);
    ASSERT_EQ(v.EntityCount, 5);
    EXPECT_EQ(v.ent.EntText[3], "");  // the empty line keeps its place
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(v.ent.EntX1[i] + v.ent.EntS3[i], 800, 1e-3) << v.ent.EntText[i];
}

TEST(InsertTextFile, AtMostAThousandLines) {
    const test::ScratchFolder scratch("text");
    const auto path = scratch.path() / "1200.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= 1200; ++i) out << "line " << i << "\r\n";
    }
    User u;
    Vary& v = u.v;
    u.p.dialogs.openAnswers.push_back(path.string());
    u.Menu("speca23");
    EXPECT_EQ(v.InsertTextLast, 999);
    u.Click(0, 0);
    EXPECT_EQ(v.EntityCount, 1001);
    EXPECT_EQ(v.ent.EntText[1000], "line 1000");
}

// A folder of the running test's own, made fresh and removed by it alone.
class Scratch {
public:
    // Writes `bytes` into the file `name` of the folder and gives its path.
    std::string File(const std::string& name, const std::string& bytes) const {
        const std::string path = folder_.In(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

private:
    test::ScratchFolder folder_{"text"};
};

std::string Repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// Lines longer than a text holds are cut to it, with a word that says how many were cut and
// how many characters they kept; what is placed is what a save keeps.
TEST(InsertTextFile, LinesLongerThanATextHoldsAreCutWithAWordOfWhatTheyKept) {
    const std::string zhe = "\u0416";              // seven bytes in the file
    const std::string face = "\U0001F600";         // fourteen
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
        const char* message;  // before the path; none when nothing was cut
    } cases[] = {
        {"one line of 70,000 letters", std::string(70000, 'x') + "\r\nshort\r\n", {std::string(65535, 'x'), "short"},
         "1 line of the text file was longer than a text holds and was cut after 65,535 characters. A text holds "
         "65,535 characters, fewer when they lie outside Windows-1252: "},
        {"Cyrillic, beyond U+FFFF and Latin lines",
         Repeat(zhe, 10000) + "\n" + Repeat(face, 5000) + "\nkept\n" + std::string(65536, 'y'),
         {Repeat(zhe, 9362), Repeat(face, 4681), "kept", std::string(65535, 'y')},
         "3 lines of the text file were longer than a text holds and were cut after 4,681 to 65,535 characters. A "
         "text holds 65,535 characters, fewer when they lie outside Windows-1252: "},
        {"a line that fills a text to the byte", Repeat(zhe, 9362) + "\r\n", {Repeat(zhe, 9362)}, nullptr},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = scratch.File("long.txt", c.bytes);
        User u;
        Vary& v = u.v;
        u.p.dialogs.openAnswers.push_back(path);
        u.Menu("speca23");
        const std::vector<std::string> told = c.message ? std::vector<std::string>{c.message + path}
                                                        : std::vector<std::string>{};
        EXPECT_EQ(u.p.dialogs.messages, told);
        u.Click(0, 0);
        ASSERT_EQ(v.EntityCount, 1 + static_cast<int>(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_TRUE(v.ent.EntText[1 + i] == c.lines[i]) << i;
    }
}

// A file that begins with the byte-order mark of UTF-16, in either byte order, is read as
// UTF-16 (what a common editor saves as "Unicode"); a lone half of a surrogate pair reads as
// U+FFFD. Without the mark, a file holding NUL bytes stays a binary file.
TEST(InsertTextFile, AFileWithTheMarkOfUtf16IsReadAsUtf16) {
    // The units of UTF-16 text as bytes, little- or big-endian.
    auto utf16 = [](std::initializer_list<char16_t> units, bool big) {
        std::string b;
        for (char16_t u : units) {
            const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
            b += big ? hi : lo;
            b += big ? lo : hi;
        }
        return b;
    };
    const std::string fffd = "\uFFFD";
    struct Case {
        const char* what;
        std::initializer_list<char16_t> units;
        std::string tail;  // bytes after the units
        std::optional<std::vector<std::string>> lines;
    } cases[] = {
        {"lines of Cyrillic, Latin and a character beyond U+FFFF",
         {0xFEFF, 0x0421, 0x043B, 0x043E, 0x0439, '\r', '\n', 'c', 'a', 'f', 0x00E9, '\t', 0x20AC, '\n', 0xD83D, 0xDE00, '\r',
          'e', 'n', 'd'},
         "",
         std::vector<std::string>{"\u0421\u043B\u043E\u0439", "caf\u00E9 \u20AC", "\U0001F600", "end"}},
        {"a lone high half, two lone low halves, a high half at the end",
         {0xFEFF, 'a', 0xD83D, 'b', 0xDE00, 0xDC00, '\n', 'c', 0xD800},
         "",
         std::vector<std::string>{"a" + fffd + "b" + fffd + fffd, "c" + fffd}},
        {"an odd byte at the end", {0xFEFF, 'a', 'b'}, "x", std::vector<std::string>{"ab" + fffd}},
        {"a NUL character", {0xFEFF, 'a', 0x0000, 'b'}, "", std::nullopt},
    };
    Scratch scratch;
    for (const bool big : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (big ? ", big-endian" : ", little-endian"));
            const std::string path = scratch.File("unicode.txt", utf16(c.units, big) + c.tail);
            bool binary = false;
            const auto lines = ReadTextFileLines(path, 1000, binary);
            EXPECT_EQ(binary, !c.lines.has_value());
            EXPECT_EQ(lines, c.lines);
        }
    }
    // Without the mark the rules stay: NUL bytes make a binary file.
    bool binary = false;
    EXPECT_FALSE(ReadTextFileLines(scratch.File("plain.txt", utf16({'a', 'b'}, false)), 1000, binary));
    EXPECT_TRUE(binary);
    // Through the menu, the lines are placed as read.
    User u;
    u.p.dialogs.openAnswers.push_back(scratch.File("menu.txt", utf16({0xFEFF, 0x0416, '\r', '\n', 'x'}, false)));
    u.Menu("speca23");
    EXPECT_TRUE(u.p.dialogs.messages.empty());
    u.Click(0, 0);
    ASSERT_EQ(u.v.EntityCount, 3);
    EXPECT_EQ(u.v.ent.EntText[1], "\u0416");
    EXPECT_EQ(u.v.ent.EntText[2], "x");
}

TEST(InsertTextFile, RefusalsChangeNothing) {
    // Binary and unreadable files are refused with a message; Cancel says nothing.
    for (const char* file : {"binary.txt", "missing.txt"}) {
        User u;
        Vary& v = u.v;
        u.p.dialogs.openAnswers.push_back(kData + file);
        u.Menu("speca23");
        ASSERT_EQ(u.p.dialogs.messages.size(), 1u) << file;
        EXPECT_NE(u.p.dialogs.messages[0].find(file), std::string::npos);
        EXPECT_NE(v.CurFunction, "Insert Text");
    }
    User u;
    u.Menu("speca23");
    EXPECT_TRUE(u.p.dialogs.messages.empty());
    EXPECT_NE(u.v.CurFunction, "Insert Text");
    // An empty file places nothing and leaves the undo history alone.
    u.p.dialogs.openAnswers.push_back(kData + "empty.txt");
    u.Menu("speca23");
    EXPECT_EQ(u.v.CurFunction, "Insert Text");
    const auto group = u.v.NextUndoGroup;
    u.Click(10, 10);
    EXPECT_EQ(u.v.EntityCount, 1);
    EXPECT_EQ(u.v.NextUndoGroup, group);
    // A block that would not fit the table is refused whole.
    u.p.dialogs.openAnswers.push_back(kData + "crlf.txt");
    u.Menu("speca23");
    u.v.EntityCount = 79999;
    u.Click(10, 10);
    EXPECT_TRUE(u.p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(u.v.EntityCount, 79999);
}

// ---- Text menu ----

TEST(TextMenu, JustificationAndUnderlineMarks) {
    User u;
    Vary& v = u.v;
    EXPECT_TRUE(v.frm.tk7.Checked);
    u.Menu("tk8");
    EXPECT_EQ(v.TextJustify, 2);
    EXPECT_FALSE(v.frm.tk7.Checked);
    EXPECT_TRUE(v.frm.tk8.Checked);
    EXPECT_FALSE(v.frm.tk9.Checked);
    u.Menu("tk9");
    EXPECT_EQ(v.TextJustify, 1);
    EXPECT_TRUE(v.frm.tk9.Checked);
    EXPECT_FALSE(v.frm.tk8.Checked);
    u.Menu("tk12");
    EXPECT_TRUE(v.frm.tk12.Checked);
    u.PlaceLines(10, 10, {"under"});
    EXPECT_EQ(v.ent.EntX3[1], 1);
    u.Menu("tk12");
    EXPECT_FALSE(v.frm.tk12.Checked);
}

TEST(TextMenu, ChangeFontKeepsTwoStylesAndReturnsTheFocus) {
    struct Case {
        TextFontChoice chosen;
        const char* style;
    };
    for (const Case& c : {Case{{"Futura Book", true, false}, "Regular"},
                          Case{{"Futura Book", true, true}, "Italic"},
                          Case{{"Futura Book", false, true}, "Italic"}}) {
        User u;
        Vary& v = u.v;
        u.Button("funktp");
        u.Click(10, 10);  // typing a line: the focus comes back to the entry box
        v.Focus = "pic1";
        u.p.dialogs.textFontAnswers.push_back(c.chosen);
        u.Menu("tk5");
        EXPECT_EQ(v.FontName, "Futura Book");  // the name as chosen, installed or not
        EXPECT_EQ(v.frm.settsFont.name, "Futura Book");
        EXPECT_EQ(v.surface->Font().name, "Futura Book");
        EXPECT_EQ(v.FontStyle, c.style);
        EXPECT_EQ(v.frm.settsFont.italic, c.chosen.italic);
        EXPECT_EQ(v.Focus, "entry");
        // The next line carries it.
        u.Type("x");
        u.Enter();
        EXPECT_EQ(v.ent.EntFont[1], "Futura Book");
        EXPECT_EQ(v.ent.EntTag[1], c.style);
    }
    // The dialog opens on the current font and style; Cancel changes nothing.
    User u;
    Vary& v = u.v;
    u.Button("funkli");
    v.FontStyle = "Italic";
    v.frm.settsFont.name = "Garamond";
    u.Menu("tk5");
    ASSERT_EQ(u.p.dialogs.textFontPresets.size(), 1u);
    EXPECT_EQ(u.p.dialogs.textFontPresets[0].name, "Garamond");
    EXPECT_TRUE(u.p.dialogs.textFontPresets[0].italic);
    EXPECT_EQ(v.FontStyle, "Italic");
    EXPECT_EQ(v.Focus, "pic1");
}

// ---- Change Select Font ----

// A selected leader whose text stands left of its shoulder, and a selected angular dimension.
void AddLeaderAndAngular(Vary& v) {
    auto& e = v.ent;
    int n = v.EntityCount;
    e.EntType[n] = kLeader;
    e.EntState[n] = EntStateCode::Sel;
    e.EntX1[n] = 10, e.EntX2[n] = 50, e.EntX3[n] = 60, e.EntX4[n] = 1, e.EntX5[n] = 70;
    e.EntS2[n] = 48;
    e.EntText[n] = "ABC";
    e.EntFont[n] = "Garamond";
    e.EntStyle[n] = 0;
    n += 1;
    e.EntType[n] = kAngularDim;
    e.EntState[n] = EntStateCode::Sel;
    e.EntStyle[n] = 2;
    e.EntS3[n] = 40;
    e.EntD3[n] = 12.5;
    e.EntText[n] = "30.000";
    e.EntFont[n] = "Garamond";
    v.EntityCount = n + 1;
}

TEST(ChangeSelectFont, CopiesCarryTheNewFontAndKeepTheirAnchors) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        User u;
        Vary& v = u.v;
        u.Menu("tk9");
        v.TextRotation = 90;
        u.PlaceLines(500, 500, {"AB"});
        u.Button("funkli");
        u.Click(0, 0);
        u.Click(100, 0);
        PicKeyDown(v, key::kEscape, 0);
        ASSERT_EQ(v.EntityCount, 3);
        AddLeaderAndAngular(v);
        v.ent.EntState[1] = v.ent.EntState[2] = EntStateCode::Sel;
        const auto group = v.NextUndoGroup;
        const auto records = v.UndoCount;
        const std::string font = v.FontName;
        u.p.dialogs.textFontAnswers.push_back(TextFontChoice{"Courier", true, true});
        u.p.dialogs.messageAnswers.push_back(answer);
        u.Menu("tk14");
        EXPECT_TRUE(u.p.dialogs.Shown("Change Font Setting"));
        ASSERT_EQ(v.EntityCount, 8);
        // The line is only deselected.
        EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
        // Text, leader and angular dimension are replaced, copies first in the journal.
        const int text = 5, leader = 6, angular = 7;
        EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
        EXPECT_EQ(v.ent.EntFont[text], "Courier");
        EXPECT_EQ(v.ent.EntTag[text], "Italic");
        EXPECT_EQ(v.ent.EntText[text], "AB");
        EXPECT_FLOAT_EQ(v.ent.EntX4[text], 500);
        // Right justified at 90 degrees: the start lies the width straight below.
        EXPECT_NEAR(v.ent.EntX1[text], 500, 1e-3);
        EXPECT_NEAR(v.ent.EntY1[text], 500 + Width("AB"), 1e-3);
        EXPECT_NEAR(v.ent.EntS3[text], Width("AB"), 1e-3);
        EXPECT_EQ(v.ent.EntFont[leader], "Courier");
        EXPECT_EQ(v.ent.EntX4[leader], 1);
        EXPECT_EQ(v.ent.EntStyle[leader], 0);
        EXPECT_EQ(v.ent.EntStyle[angular], 2);
        EXPECT_EQ(v.ent.EntD3[angular], 12.5);
        EXPECT_EQ(v.UndoCount, records + 6);
        EXPECT_EQ(v.UndoEntity[records], text);
        EXPECT_EQ(v.UndoEntity[records + 1], 1);
        EXPECT_EQ(v.UndoGroup[records + 5], group);
        EXPECT_EQ(v.NextUndoGroup, group + 1);
        for (int i = 1; i < v.EntityCount; ++i) EXPECT_NE(v.ent.EntState[i], EntStateCode::Sel);
        if (answer == MsgResult::Yes) {
            EXPECT_EQ(v.FontName, "Courier");
            EXPECT_EQ(v.FontStyle, "Italic");
        } else {
            EXPECT_EQ(v.FontName, font);
            EXPECT_EQ(v.FontStyle, "Regular");
            EXPECT_EQ(v.frm.settsFont.name, font);
        }
        UndoClick(v);
        EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
        EXPECT_EQ(v.ent.EntState[text], EntStateCode::Out);
    }
}

TEST(ChangeSelectFont, RefusalsDropTheSelectionAndWriteNothing) {
    User u;
    Vary& v = u.v;
    u.Menu("tk14");
    EXPECT_TRUE(u.p.dialogs.Shown("No font to change!"));
    // Only a line selected.
    u.Button("funkli");
    u.Click(0, 0);
    u.Click(100, 0);
    PicKeyDown(v, key::kEscape, 0);
    v.ent.EntState[1] = EntStateCode::Sel;
    u.Menu("tk14");
    EXPECT_TRUE(u.p.dialogs.Shown("No valid entity selected!"));
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_TRUE(u.p.dialogs.textFontPresets.empty());
    // Cancel in the font dialog.
    u.PlaceLines(100, 100, {"t"});
    v.ent.EntState[2] = EntStateCode::Sel;
    const auto group = v.NextUndoGroup;
    u.Menu("tk14");
    EXPECT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.NextUndoGroup, group);
    // No room in the journal for the two records.
    v.ent.EntState[2] = EntStateCode::Sel;
    v.UndoCount = 399998;
    u.p.dialogs.textFontAnswers.push_back(TextFontChoice{"Courier", false, false});
    u.Menu("tk14");
    EXPECT_TRUE(u.p.dialogs.Shown("You are out of Undo/Redo memory!"));
    EXPECT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
}

// ---- Global Edit ----

TEST(GlobalEdit, ReplacesShownTextsAndLeadersInOneUndoStep) {
    User u;
    Vary& v = u.v;
    u.PlaceLines(100, 100, {"ABC"});         // 1 left
    u.Menu("tk8");
    u.PlaceLines(500, 100, {"ABC"});         // 2 centre
    u.Menu("tk9");
    u.PlaceLines(900, 100, {"ABC"});         // 3 right
    u.PlaceLines(900, 400, {"ABC"});         // 4 right, to be selected
    u.PlaceLines(900, 600, {"abc", "ABC "});  // 5, 6: no match
    AddLeaderAndAngular(v);                  // 7 leader "ABC", 8 angular
    v.ent.EntState[7] = v.ent.EntState[8] = EntStateCode::On;
    v.ent.EntType[9] = kOrthoDim;            // 9 a dimension reading ABC
    v.ent.EntState[9] = EntStateCode::On;
    v.ent.EntText[9] = "ABC";
    v.EntityCount = 10;
    v.ent.EntState[4] = EntStateCode::Sel;
    v.ent.EntS3[3] = 0;  // a stored width of nothing is no obstacle
    const auto group = v.NextUndoGroup;
    u.p.dialogs.inputAnswers = {"ABC", "XYZWV"};
    u.Menu("tk20");
    EXPECT_TRUE(u.p.dialogs.Shown("4 text lines changed."));
    ASSERT_EQ(v.EntityCount, 14);
    for (int i : {1, 2, 3, 7}) EXPECT_EQ(v.ent.EntState[i], EntStateCode::Out) << i;
    for (int i : {4}) EXPECT_EQ(v.ent.EntState[i], EntStateCode::Sel);
    for (int i : {5, 6, 9}) EXPECT_EQ(v.ent.EntState[i], EntStateCode::On) << i;
    for (int n = 10; n <= 13; ++n) EXPECT_EQ(v.ent.EntText[n], "XYZWV");
    const double w = Width("XYZWV");
    // Left keeps its start; centre keeps its middle; right keeps its end; all measured anew.
    EXPECT_FLOAT_EQ(v.ent.EntX1[10], 100);
    EXPECT_NEAR(v.ent.EntX1[11], 500 - w / 2, 1e-3);
    EXPECT_NEAR(v.ent.EntX1[12], 900 - w, 1e-3);
    for (int n = 10; n <= 12; ++n) EXPECT_NEAR(v.ent.EntS3[n], w, 1e-3);
    EXPECT_EQ(v.ent.EntType[13], kLeader);
    EXPECT_EQ(v.ent.EntX4[13], 1);
    EXPECT_EQ(v.UndoGroup[v.UndoCount - 1], group);
    EXPECT_EQ(v.NextUndoGroup, group + 1);
    UndoClick(v);
    for (int i : {1, 2, 3, 7}) EXPECT_EQ(v.ent.EntState[i], EntStateCode::On) << i;
    for (int n = 10; n <= 13; ++n) EXPECT_EQ(v.ent.EntState[n], EntStateCode::Out);
}

TEST(GlobalEdit, CancelNoMatchAndNoRoom) {
    User u;
    Vary& v = u.v;
    u.Menu("tk20");
    EXPECT_TRUE(u.p.dialogs.Shown("No text to edit!"));
    u.PlaceLines(100, 100, {"ABC"});
    const auto group = v.NextUndoGroup;
    u.p.dialogs.messages.clear();
    u.p.dialogs.inputAnswers = {"ABC", std::nullopt};
    u.Menu("tk20");
    EXPECT_TRUE(u.p.dialogs.messages.empty());
    u.p.dialogs.inputAnswers = {"abc", "x"};
    u.Menu("tk20");
    EXPECT_TRUE(u.p.dialogs.Shown("No matching text line found."));
    EXPECT_EQ(v.NextUndoGroup, group);
    v.UndoCount = 399998;
    u.p.dialogs.inputAnswers = {"ABC", "x"};
    u.Menu("tk20");
    EXPECT_TRUE(u.p.dialogs.Shown("You are out of Undo/Redo memory!"));
    EXPECT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
}

}  // namespace
}  // namespace vantrel
