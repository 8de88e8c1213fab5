// Pastes at every prompt that takes typing, driven as the window drives them: the clipboard's
// text goes to the control that holds the keyboard (the entry box, the drawing area or the
// layer box), and Enter follows there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/events.h"
#include "app/typed.h"
#include "core/kinds.h"
#include "files/files.h"
#include "support/fixture.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"

namespace vantrel {
namespace {

// What the window does with Ctrl+V: the line edit that holds the keyboard puts the text at its
// caret, in place of its selection, and hands the program what it then holds; the drawing
// area hands the text to PicPaste.
void PasteAtFocus(Vary& v, const std::string& clip) {
    if (v.Focus == "entry") {
        std::string text = v.frm.entry.Text;
        const std::size_t at = std::min<std::size_t>(v.frm.entry.SelStart, text.size());
        text.replace(at, std::min<std::size_t>(v.frm.entry.SelLength, text.size() - at), clip);
        EntryEdited(v, text, true);
    } else if (v.Focus == "pic1") {
        PicPaste(v, clip);
    } else if (v.Focus == "Combo3") {
        v.frm.Combo3.Text += clip;
    } else {
        ADD_FAILURE() << "a paste reaches no control with the focus on '" << v.Focus << "'";
    }
}

// Enter where the keyboard is.
void EnterAtFocus(Vary& v) {
    if (v.Focus == "entry") EXPECT_EQ(EntryKeyPress(v, kKeyEnter), kNoKey);
    else if (v.Focus == "Combo3") Combo3KeyPress(v, kKeyEnter);
    else if (v.Focus == "pic1") PicKeyPress(v, kKeyEnter);
    else ADD_FAILURE() << "Enter reaches no control with the focus on '" << v.Focus << "'";
}

void Click(Vary& v, float x, float y) {
    PicMouseMove(v, 0, 0, x, y);
    PicMouseDown(v, MouseButton::Left, 0, x, y);
    PicMouseUp(v, MouseButton::Left, 0, x, y);
}

// A line from (x1, y1) to (x2, y2), selected.
void SelectedLine(Vary& v, float x1, float y1, float x2, float y2) {
    const int s = v.EntityCount;
    v.ent.EntType[s] = kLine;
    v.ent.EntX1[s] = x1, v.ent.EntY1[s] = y1, v.ent.EntX2[s] = x2, v.ent.EntY2[s] = y2;
    v.ent.EntLayer[s] = v.WorkingLayer;
    v.ent.EntState[s] = EntStateCode::Sel;
    v.EntityCount = s + 1;
}

void StartPlaceText(Vary& v) {
    ASSERT_TRUE(ButtonClick(v, "funktp"));
    Click(v, 1000, 1000);
    ASSERT_EQ(v.CurStep, 1);
}

struct PasteCase {
    const char* prompt;
    std::function<void(test::Program&)> start;  // brings the program to the prompt
    std::vector<std::string> pastes;             // each pasted where the keyboard is, then Enter
    std::function<void(test::Program&)> check;   // what the pastes and Enter made
};

// The program as the window starts it: the box's Change event bound, a font for the texts.
struct PasteProgram : test::Program {
    PasteProgram() {
        BindMainFormEvents(*v);
        v->FontName = "Arial";
    }
};

TEST(Paste, ReachesEveryPromptThatTakesTyping) {
    const std::string zhe = "\xD0\x96";  // Ж
    const PasteCase cases[] = {
        {"Place Text after its first click", [](test::Program& p) { StartPlaceText(*p.v); },
         {"North ", "wall"},
         [](test::Program& p) {
             Vary& v = *p.v;
             ASSERT_EQ(v.EntityCount, 2);
             EXPECT_EQ(v.ent.EntText[1], "North wall");
             EXPECT_FLOAT_EQ(v.ent.EntX4[1], 1000);
             EXPECT_FLOAT_EQ(v.ent.EntY4[1], 1000);
         }},
        // A click while the line is empty takes the line to a new place; what is pasted there
        // is placed there.
        {"Place Text after a click at a new location",
         [](test::Program& p) {
             Vary& v = *p.v;
             StartPlaceText(v);
             EntryEdited(v, "first", true);
             EnterAtFocus(v);
             ASSERT_EQ(v.EntityCount, 2);
             Click(v, 2900, 1900);
             ASSERT_EQ(v.CurStep, 2);
             ASSERT_EQ(v.Focus, "entry");
             PicMouseMove(v, 0, 0, 3000, 2000);  // the line follows the cursor
         },
         {"South ", "wall"},
         [](test::Program& p) {
             Vary& v = *p.v;
             ASSERT_EQ(v.EntityCount, 3);
             EXPECT_EQ(v.ent.EntText[2], "South wall");
             EXPECT_FLOAT_EQ(v.ent.EntX4[2], 3000);
             EXPECT_FLOAT_EQ(v.ent.EntY4[2], 2000);
         }},
        {"Hatch > Create, the name",
         [](test::Program& p) {
             SelectedLine(*p.v, 0, 0, 100, 0);
             ASSERT_TRUE(MenuClick(*p.v, "ht5"));
             ASSERT_EQ(p.v->Focus, "pic1");
         },
         {"Brick \xD0\x96"},
         [zhe](test::Program& p) {
             EXPECT_EQ(p.v->CurHatch, "Brick " + zhe);
             EXPECT_EQ(p.v->CurStep, 1);
         }},
        {"Associates > Create, the name",
         [](test::Program& p) {
             SelectedLine(*p.v, 0, 0, 100, 0);
             ASSERT_TRUE(MenuClick(*p.v, "ass7"));
             ASSERT_EQ(p.v->Focus, "pic1");
         },
         {"Door ", "D1"},  // the second paste goes into the box the first moved into
         [](test::Program& p) {
             EXPECT_EQ(p.v->CurAssociate, "Door D1");
             EXPECT_EQ(p.v->CurStep, 1);
         }},
        {"Multiple Lines > Create, the name",
         [](test::Program& p) {
             SelectedLine(*p.v, 0, 0, 100, 0);
             ASSERT_TRUE(MenuClick(*p.v, "ml3"));
             ASSERT_EQ(p.v->Focus, "pic1");
         },
         {"Wall\r\n"},  // a copied line's break comes in as blanks, as everywhere
         [](test::Program& p) {
             EXPECT_EQ(p.v->CurMultiLine, "Wall  ");
             EXPECT_EQ(p.v->CurStep, 1);
         }},
        {"Layers > Name, the name",
         [](test::Program& p) {
             Vary& v = *p.v;
             ASSERT_TRUE(MenuClick(v, "ly9"));
             v.frm.List1.ListIndex = 3;
             FilesListClick(v);
             ASSERT_EQ(v.Focus, "Combo3");
         },
         {"Ground ", "floor"},
         [](test::Program& p) {
             EXPECT_EQ(p.v->LayerName[3], "Ground floor");
             ASSERT_EQ(p.v->EntityCount, 2);  // its name record
             EXPECT_EQ(p.v->ent.EntText[1], "Ground floor");
         }},
        {"Layers > Add, the name",
         [](test::Program& p) {
             ASSERT_TRUE(MenuClick(*p.v, "ly11"));
             ASSERT_EQ(p.v->Focus, "Combo3");
         },
         {"Roof"},
         [](test::Program& p) {
             ASSERT_EQ(p.v->LayerCount, 17);
             EXPECT_EQ(p.v->LayerName[16], "Roof");
         }},
        {"Text Edit, the picked text",
         [](test::Program& p) {
             Vary& v = *p.v;
             StartPlaceText(v);
             EntryEdited(v, "Door", true);
             EnterAtFocus(v);
             ASSERT_EQ(v.EntityCount, 2);
             ASSERT_TRUE(ButtonClick(v, "funkte"));
             Click(v, v.ent.EntX1[1] + 5, v.ent.EntY1[1] + 5);
             ASSERT_EQ(v.PickedEntity, 1);
             ASSERT_EQ(v.Focus, "entry");
         },
         {" (rev. B)"},
         [](test::Program& p) {
             ASSERT_EQ(p.v->EntityCount, 3);
             EXPECT_EQ(p.v->ent.EntText[2], "Door (rev. B)");
             EXPECT_EQ(p.v->ent.EntState[1], EntStateCode::Out);
         }},
        // The distance is pasted in the drawing area, where its first digit would be typed.
        {"the distance of a line",
         [](test::Program& p) {
             Vary& v = *p.v;
             SelectedLine(v, 0, 0, 10, 0);  // short lengths count once the drawing holds something
             v.ent.EntState[1] = EntStateCode::On;
             ASSERT_TRUE(ButtonClick(v, "funkli"));
             Click(v, 100, 100);
             PicMouseMove(v, 0, 0, 300, 103);
             ASSERT_EQ(v.Focus, "pic1");
         },
         {"12"},
         [](test::Program& p) {
             ASSERT_EQ(p.v->EntityCount, 3);
             EXPECT_FLOAT_EQ(p.v->ent.EntX2[2], 100 + 144);  // 12 inches, 12 units to the inch
             EXPECT_FLOAT_EQ(p.v->ent.EntY2[2], 100);
         }},
        {"the sides of a polygon",
         [](test::Program& p) {
             ASSERT_TRUE(ButtonClick(*p.v, "funkpo"));
             ASSERT_EQ(p.v->Focus, "pic1");
         },
         {"7"},
         [](test::Program& p) {
             EXPECT_EQ(p.v->PolygonSides, 7);
             EXPECT_EQ(p.v->CurStep, 0);
         }},
        {"the radius of a fillet",
         [](test::Program& p) {
             p.v->CurFunction = "Fillet";
             p.v->CurStep = 1;
             p.v->Focus = "pic1";
         },
         {"6"},
         [](test::Program& p) { EXPECT_FLOAT_EQ(p.v->FilletRadius, 72); }},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.prompt);
        PasteProgram p;
        c.start(p);
        if (::testing::Test::HasFatalFailure()) return;
        p.dialogs.messages.clear();
        for (const std::string& clip : c.pastes) PasteAtFocus(*p.v, clip);
        EnterAtFocus(*p.v);
        c.check(p);
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    }
}

// Global Edit asks for its lines in input boxes, where the paste is the window's own: what
// the box hands over comes in as typed lines do, a line break as a blank.
TEST(Paste, GlobalEditTakesPastedLines) {
    PasteProgram p;
    Vary& v = *p.v;
    StartPlaceText(v);
    EntryEdited(v, "Old note", true);
    EnterAtFocus(v);
    ASSERT_EQ(v.EntityCount, 2);
    p.dialogs.inputAnswers = {std::string("Old note"), std::string("New\nnote")};
    p.dialogs.messageAnswers.clear();
    ASSERT_TRUE(MenuClick(v, "tk20"));
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntText[2], "New note");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"1 text lines changed."});
}

// A paste in the drawing area goes only where a typed character would: nowhere before the
// first point of a line, and not at a distance prompt when it begins with a letter.
TEST(Paste, GoesNowhereTypingWouldNot) {
    struct Case {
        const char* what;
        int clicks;  // points of the line clicked before the paste
        std::string clip;
    } cases[] = {
        {"before the first point", 0, "12"},
        {"a distance that begins with a letter", 1, "x12"},
        {"nothing but a line break", 1, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PasteProgram p;
        Vary& v = *p.v;
        ASSERT_TRUE(ButtonClick(v, "funkli"));
        if (c.clicks) Click(v, 100, 100);
        const std::int16_t step = v.CurStep;
        PicPaste(v, c.clip);
        EXPECT_EQ(v.frm.entry.Text, "");
        EXPECT_EQ(v.Focus, "pic1");
        EXPECT_EQ(v.CurStep, step);
        EXPECT_EQ(v.EntityCount, 1);
        EXPECT_TRUE(p.dialogs.messages.empty());
    }
}

// A paste moved from the drawing area into the box is bound as one into the box: what a text
// holds is kept, and the message counts every character kept, the first one included. The
// snap armed by holding Ctrl for the paste is put off, as its key-up in the drawing area
// would; the key-up now reaches the box, which leaves snaps alone.
TEST(Paste, FromTheDrawingAreaIsBoundAsAPasteIntoTheBox) {
    struct Case {
        const char* what;
        std::string clip, kept;
        std::vector<std::string> messages;
    } cases[] = {
        {"a name that fits", "Brick", "Brick", {}},
        {"a name of 70,000 characters", std::string(70000, 'b'), std::string(65535, 'b'),
         {EntryPasteCutMessage(65535)}},
        // Cyrillic takes seven bytes of the file form a character: 9,362 of them fit.
        {"a Cyrillic name past the bound", [] {
             std::string s;
             for (int i = 0; i < 10000; ++i) s += "\xD0\x96";
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 9362; ++i) s += "\xD0\x96";
             return s;
         }(),
         {EntryPasteCutMessage(9362)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PasteProgram p;
        Vary& v = *p.v;
        SelectedLine(v, 0, 0, 100, 0);
        ASSERT_TRUE(MenuClick(v, "ht5"));
        PicKeyDown(v, key::kCtrl, 2);
        ASSERT_FALSE(v.frm.snapbox.Text.empty());
        PicPaste(v, c.clip);
        EXPECT_TRUE(v.frm.entry.Text == c.kept);
        EXPECT_EQ(p.dialogs.messages, c.messages);
        EXPECT_EQ(v.Focus, "entry");
        EXPECT_EQ(v.frm.snapbox.Text, "");
        EXPECT_EQ(v.frm.snaplab.Caption, "");
        EntryKeyUp(v, key::kCtrl, 0);
        EXPECT_EQ(EntryKeyPress(v, kKeyEnter), kNoKey);
        EXPECT_TRUE(v.CurHatch == c.kept);
        EXPECT_EQ(v.CurStep, 1);
    }
}

}  // namespace
}  // namespace vantrel
