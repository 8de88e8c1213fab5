// Pastes at every prompt that takes typing, driven as the window drives them: the clipboard's
// text goes to the control that holds the keyboard (the entry box, the drawing area or the
// layer box), and Enter follows there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/events.h"
#include "app/repaint.h"
#include "app/typed.h"
#include "core/kinds.h"
#include "files/files.h"
#include "support/fixture.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"

namespace vantrel {
namespace {

bool IsStatusBox(const std::string& name) {
    return name == "angle" || name == "textrot" || name == "assrot" || name == "hatrot" || name == "snapper";
}

TextBox& BoxOf(Vary& v, const std::string& name) {
    if (name == "angle") return v.frm.angle;
    if (name == "textrot") return v.frm.textrot;
    if (name == "assrot") return v.frm.assrot;
    if (name == "hatrot") return v.frm.hatrot;
    if (name == "snapper") return v.frm.snapper;
    return v.frm.entry;
}

// The text of a line edit with `put` in place of its selection (ASCII texts here).
std::string WithPut(const TextBox& box, const std::string& put) {
    std::string text = box.Text;
    const std::size_t at = std::min<std::size_t>(box.SelStart, text.size());
    text.replace(at, std::min<std::size_t>(box.SelLength, text.size() - at), put);
    return text;
}

// What the window does with Ctrl+V: the line edit that holds the keyboard puts the text at its
// caret, in place of its selection, and hands the program what it then holds; the drawing
// area hands the text to PicPaste.
void PasteAtFocus(Vary& v, const std::string& clip) {
    if (v.Focus == "entry") {
        EntryEdited(v, WithPut(v.frm.entry, clip), true);
    } else if (IsStatusBox(v.Focus)) {
        StatusBoxEdited(v, v.Focus, WithPut(BoxOf(v, v.Focus), clip));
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
         {"Wall"},
         [](test::Program& p) {
             EXPECT_EQ(p.v->CurMultiLine, "Wall");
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
        {"a distance of letters only", 1, "x y"},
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


// ---- A paste types: the same characters pasted at once and typed key by key ----

// The characters typed one by one as the window passes keys on: each to the control that holds
// the keyboard when it comes, through its key press; what a box's key press returns is put in
// place of its selection (the entry box through EntryEdited, as the window hands over a key
// typed). A line break is the Enter key.
void TypeAtFocus(Vary& v, const std::string& keys) {
    for (char c : keys) {
        const int key = c == '\n' ? kKeyEnter : static_cast<unsigned char>(c);
        if (v.Focus == "pic1") {
            PicKeyPress(v, key);
        } else if (v.Focus == "entry") {
            const int k = EntryKeyPress(v, key);
            if (k != kNoKey) EntryEdited(v, WithPut(v.frm.entry, std::string(1, static_cast<char>(k))), false);
        } else if (IsStatusBox(v.Focus)) {
            const std::string box = v.Focus;
            const int k = StatusBoxKeyPress(v, box, key);
            if (k == 0 || v.Focus != box) continue;
            TextBox& b = BoxOf(v, box);
            b.Set(WithPut(b, std::string(1, static_cast<char>(k))));
            b.SelStart += 1;
        } else {
            ADD_FAILURE() << "a key reaches no control with the focus on '" << v.Focus << "'";
        }
    }
}

// What the user sees of the program after the keys: the drawing, the journal, the boxes, the
// command and every word shown.
struct Outcome {
    std::vector<std::string> entities;
    std::string entry, focus, function, textrot, angle;
    int step = 0, records = 0, sides = 0;
    float fillet = 0;
    std::vector<std::string> messages;

    explicit Outcome(const test::Program& p) {
        const Vary& v = *p.v;
        for (int s = 1; s < v.EntityCount; ++s) {
            const auto& e = v.ent;
            entities.push_back(std::to_string(e.EntType[s]) + " " + std::to_string(static_cast<int>(e.EntState[s])) +
                               " " + std::to_string(e.EntX1[s]) + " " + std::to_string(e.EntY1[s]) + " " +
                               std::to_string(e.EntX2[s]) + " " + std::to_string(e.EntY2[s]) + " " +
                               std::to_string(e.EntS3[s]) + " " + std::to_string(e.EntD1[s]) + " " + e.EntText[s]);
        }
        entry = v.frm.entry.Text;
        focus = v.Focus;
        function = std::string(v.CurFunction.Name());
        textrot = v.frm.textrot.Text;
        angle = v.frm.angle.Text;
        step = v.CurStep;
        records = v.UndoCount;
        sides = v.PolygonSides;
        fillet = v.FilletRadius;
        messages = p.dialogs.messages;
    }
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << o.entities.size() << " entities";
    for (const std::string& e : o.entities) os << " [" << e << "]";
    os << ", entry '" << o.entry << "', focus " << o.focus << ", " << o.function << " step " << o.step
       << ", textrot " << o.textrot << ", angle " << o.angle << ", messages";
    for (const std::string& m : o.messages) os << " '" << m << "'";
    return os;
}

// The radius of the one circle the drawing holds after `slot`.
float RadiusAt(const Vary& v, int slot) { return v.ent.EntS3[slot]; }

// A drawing with a line (slot 1) and a circle of radius 50 (slot 2), neither selected.
void LineAndCircle(Vary& v) {
    SelectedLine(v, 0, 0, 300, 0);
    SelectedLine(v, 500, 500, 0, 0);
    v.ent.EntType[2] = kCircle;
    v.ent.EntS3[2] = 50;
    v.ent.EntState[1] = v.ent.EntState[2] = EntStateCode::On;
}

// The Edits item `item` on the slots selected, the keyboard left on the drawing area.
void EditOn(Vary& v, std::initializer_list<int> slots, const char* item) {
    for (int s : slots) v.ent.EntState[s] = EntStateCode::Sel;
    RedrawAll(v);  // counts the selection
    ASSERT_TRUE(MenuClick(v, item)) << item;
}

// 2pt. Circle after its centre at (100, 100), the cursor to the right: the radius prompt.
void CircleRadiusPrompt(test::Program& p) {
    Vary& v = *p.v;
    LineAndCircle(v);
    ASSERT_TRUE(ButtonClick(v, "funkc2"));
    Click(v, 100, 100);
    PicMouseMove(v, 0, 0, 300, 100);
    ASSERT_EQ(v.Focus, "pic1");
}

struct TypedPasteCase {
    const char* prompt;
    std::function<void(test::Program&)> start;  // brings the program to the prompt
    std::string keys;                           // typed, then pasted: "\n" is a line break
    std::function<void(test::Program&)> check;  // what they make (the figures)
};

// Every kind of prompt that takes typing: what a paste leaves is what the same characters
// typed one by one leave, in the drawing area and in the entry box, figures and words alike.
TEST(Paste, TypesAsTheSameCharactersTypedOneByOne) {
    auto radius = [](float r) {
        return [r](test::Program& p) {
            ASSERT_EQ(p.v->EntityCount, 4);
            EXPECT_EQ(p.v->ent.EntType[3], kCircle);
            EXPECT_FLOAT_EQ(RadiusAt(*p.v, 3), r);
            EXPECT_TRUE(p.dialogs.messages.empty());
        };
    };
    auto circleFromBox = [](const char* first) {
        return [first](test::Program& p) {
            CircleRadiusPrompt(p);
            TypeAtFocus(*p.v, first);  // the first key moves into the entry box
            ASSERT_EQ(p.v->Focus, "entry");
        };
    };
    auto invalid = [](test::Program& p) {
        EXPECT_EQ(p.v->EntityCount, 3);
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"Invalid entry!"});
        EXPECT_EQ(p.v->Focus, "entry");
    };
    const TypedPasteCase cases[] = {
        // The radius of a circle, feet and inches: 12 units to the inch.
        {"a radius and a line break", CircleRadiusPrompt, "40\n", radius(480)},
        {"a radius with a blank and a unit", CircleRadiusPrompt, "5 mm\n", radius(60)},
        {"a radius with letters after it", CircleRadiusPrompt, "12abc\n", radius(144)},
        {"a radius after a blank", CircleRadiusPrompt, " 30\n", radius(360)},
        {"a radius after a tab", CircleRadiusPrompt, "\t30\n", radius(360)},
        {"a radius finished in the entry box", circleFromBox("1"), "2abc\n", radius(144)},
        {"a radius after a blank in the entry box", circleFromBox("3"), " 0\n", radius(360)},
        {"a minus alone is no radius", circleFromBox("-"), "abc\n", invalid},
        {"two radii, a circle each",
         CircleRadiusPrompt, "10\n",
         [](test::Program& p) {
             // 2pt. Circle starts again at its centre: the second value waits for it.
             ASSERT_EQ(p.v->EntityCount, 4);
             EXPECT_FLOAT_EQ(RadiusAt(*p.v, 3), 120);
         }},
        {"Concentric Copy, an offset with letters",
         [](test::Program& p) {
             LineAndCircle(*p.v);
             EditOn(*p.v, {2}, "editsconcentriccopy");
         },
         "12abc\n",
         [](test::Program& p) {
             ASSERT_EQ(p.v->EntityCount, 4);
             EXPECT_EQ(p.v->ent.EntType[3], kCircle);
             EXPECT_FLOAT_EQ(std::abs(RadiusAt(*p.v, 3) - 50), 144);
         }},
        {"Copy, a count and a line break",
         [](test::Program& p) {
             LineAndCircle(*p.v);
             EditOn(*p.v, {1}, "editscopy");
             Click(*p.v, 0, 0);
             Click(*p.v, 0, 50);
             ASSERT_EQ(p.v->EntityCount, 4);
         },
         "3\n",
         [](test::Program& p) {
             EXPECT_EQ(p.v->EntityCount, 7);
             EXPECT_FLOAT_EQ(p.v->ent.EntY1[6], 200);
             EXPECT_TRUE(p.dialogs.messages.empty());
         }},
        {"Rotate, an angle with letters",
         [](test::Program& p) {
             LineAndCircle(*p.v);
             EditOn(*p.v, {1}, "editsrotate");
             Click(*p.v, 0, 0);
         },
         "45abc\n",
         [](test::Program& p) {
             ASSERT_EQ(p.v->EntityCount, 4);
             EXPECT_EQ(p.v->ent.EntState[1], EntStateCode::Out);
             EXPECT_NEAR(p.v->ent.EntX2[3], 300 * std::cos(0.785398), 0.01);
             EXPECT_NEAR(std::abs(p.v->ent.EntY2[3]), 300 * std::sin(0.785398), 0.01);
             EXPECT_TRUE(p.dialogs.messages.empty());
         }},
        {"Radial Copy, the angle and the count in one paste",
         [](test::Program& p) {
             LineAndCircle(*p.v);
             EditOn(*p.v, {1}, "editsradialcopy");
             Click(*p.v, 0, 0);
         },
         "90\n4\n", [](test::Program& p) { EXPECT_EQ(p.v->EntityCount, 6); }},
        {"Scale, both factors in one paste",
         [](test::Program& p) {
             LineAndCircle(*p.v);
             EditOn(*p.v, {1}, "editsscale");
             Click(*p.v, 0, 0);
         },
         "2\n3x\n",
         [](test::Program& p) {
             ASSERT_EQ(p.v->EntityCount, 4);
             EXPECT_FLOAT_EQ(p.v->ent.EntX2[3], 600);
         }},
        {"Polygon, the sides with letters",
         [](test::Program& p) { ASSERT_TRUE(ButtonClick(*p.v, "funkpo")); }, "7 sides\n",
         [](test::Program& p) { EXPECT_EQ(p.v->PolygonSides, 7); }},
        {"Fillet, a radius",
         [](test::Program& p) {
             p.v->CurFunction = "Fillet";
             p.v->CurStep = 1;
             p.v->Focus = "pic1";
         },
         "6 in\n", [](test::Program& p) { EXPECT_FLOAT_EQ(p.v->FilletRadius, 72); }},
        {"the Text rotation box, an angle with letters",
         [](test::Program& p) {
             p.v->Focus = "textrot";
             StatusBoxClick(*p.v, "textrot");
         },
         "15abc\n",
         [](test::Program& p) {
             EXPECT_DOUBLE_EQ(p.v->TextRotation, 15);
             EXPECT_EQ(p.v->frm.textrot.Text, "015.000");
         }},
        {"the Text rotation box, a minus alone",
         [](test::Program& p) {
             p.v->TextRotation = 5;
             p.v->Focus = "textrot";
             StatusBoxClick(*p.v, "textrot");
         },
         "-x\n",
         [](test::Program& p) {
             EXPECT_DOUBLE_EQ(p.v->TextRotation, 5);
             EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"Invalid entry!"});
         }},
        {"the Ortho box, degrees and minutes",
         [](test::Program& p) {
             p.v->Focus = "angle";
             StatusBoxClick(*p.v, "angle");
         },
         "45'30\n", [](test::Program& p) { EXPECT_EQ(p.v->frm.angle.Text, "045.500"); }},
        {"Place Text, two lines",
         [](test::Program& p) { StartPlaceText(*p.v); }, "North\nSouth\n",
         [](test::Program& p) {
             ASSERT_EQ(p.v->EntityCount, 3);
             EXPECT_EQ(p.v->ent.EntText[1], "North");
             EXPECT_EQ(p.v->ent.EntText[2], "South");
         }},
        {"Hatch > Create, a name and a line break",
         [](test::Program& p) {
             SelectedLine(*p.v, 0, 0, 100, 0);
             ASSERT_TRUE(MenuClick(*p.v, "ht5"));
         },
         "Brick\n", [](test::Program& p) { EXPECT_EQ(p.v->CurHatch, "Brick"); }},
    };
    for (const TypedPasteCase& c : cases) {
        SCOPED_TRACE(c.prompt);
        PasteProgram typed, pasted;
        for (test::Program* p : {static_cast<test::Program*>(&typed), static_cast<test::Program*>(&pasted)}) {
            c.start(*p);
            if (::testing::Test::HasFatalFailure()) return;
            p->dialogs.messages.clear();
        }
        TypeAtFocus(*typed.v, c.keys);
        PasteAtFocus(*pasted.v, c.keys);
        EXPECT_EQ(Outcome(pasted), Outcome(typed));
        c.check(pasted);
    }
}

}  // namespace
}  // namespace vantrel
