// What the commands make, the readers take back whole: Place Text, Copy with a typed count and
// Associates > Place fill a drawing with long texts up to the bound of a drawing's text and
// refuse the step that would pass it (with the message, keeping nothing of it, Undo and Redo
// exact); Save Drawing then Open Drawing, and Save DXF then Open DXF, give every text back.
#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/repaint.h"
#include "app/typed.h"
#include "app/undoredo.h"
#include "files/files.h"
#include "core/textroom.h"
#include "support/drawing.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"

namespace vantrel::test {
namespace {

constexpr std::size_t kLongestText = 65535;  // the longest stored text

enum class Maker { PlaceText, CopyTypedCount, PlaceAssociate };

// A maker by its name, in the test's name and wherever GoogleTest prints it (the CTest name
// carries the printed value; unprinted, it would show the value's bytes).
std::string MakerName(Maker m) {
    switch (m) {
        case Maker::PlaceText: return "PlaceText";
        case Maker::CopyTypedCount: return "CopyTypedCount";
        case Maker::PlaceAssociate: return "PlaceAssociate";
    }
    return "Maker " + std::to_string(static_cast<int>(m));
}
void PrintTo(Maker m, std::ostream* out) { *out << MakerName(m); }

// A drawing driven through the commands, with the files it is saved to.
class CommandDrawing : public FilesTest {
public:
    Vary& V() { return v; }
    Program& P() { return p; }
    std::string FileIn(const std::string& name) const { return In(name); }

protected:
    void SetUp() override {
        FilesTest::SetUp();
        p.surface.record = false;  // megabytes of text are drawn at every repaint
        BindMainFormEvents(v);
        v.frm.Command8.Caption = "Ortho/Off";
    }

public:
    // Whether slot s holds `text` whole, without printing megabytes when it does not.
    ::testing::AssertionResult Whole(int s, const std::string& text) const {
        if (v.ent.EntText[s] == text) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "slot " << s << " holds " << v.ent.EntText[s].size() << " bytes";
    }
    // The texts of the drawing (kind text, on), in slot order.
    std::vector<int> Texts() const {
        std::vector<int> out;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntType[s] == kText && v.ent.EntState[s] == EntStateCode::On) out.push_back(s);
        return out;
    }

    void Use(const std::string& function) {
        v.CurStep = 0;
        v.CurFunction = v.ReturnFunction = function;
    }
    void Click(float x, float y) { PicMouseDown(v, MouseButton::Left, 0, x, y); }
    // The line pasted into the entry box, then Enter.
    void EnterLine(const std::string& line) {
        v.frm.entry.Set(line);
        EntryKeyPress(v, kKeyEnter);
    }

    // Place Text at a fresh insertion point of each line, until a line is refused or `most`
    // lines are placed.
    void PlaceTexts(const std::string& line, int most) {
        for (int i = 0; i < most; ++i) {
            Use("Place Text");
            Click(10, 20.0f + i);
            const int before = v.EntityCount;
            EnterLine(line);
            if (v.EntityCount == before) return;
        }
    }

    // Copy of slot `s`: the reference point, a first row and a typed count of further rows.
    void CopyRows(int s, int rows) {
        Use("Object Select");
        v.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(v);
        PicMouseDown(v, MouseButton::Right, 0, 500, 400);
        v.PopupEditsMenu = false;
        ASSERT_TRUE(MenuClick(v, "editscopy"));
        Click(0, 0);
        Click(0, 2);
        v.frm.entry.Set(std::to_string(rows));
        EntryKeyPress(v, kKeyEnter);
    }

    // A definition "sym" of one text member holding `line`, placed by clicks until a placing
    // is refused or `most` are made.
    void PlaceAssociates(const std::string& line, int most) {
        const int m = v.EntityCount++;
        v.ent.ClearSlot(m, line, "", "sym");
        v.ent.EntType[m] = 16;  // a text member
        v.ent.EntState[m] = EntStateCode::Out;
        v.ent.EntX2[m] = 3;
        // The current font: Open DXF gives every text the current font, so that a text in
        // another comes back from a DXF file in a font of another length.
        v.ent.EntFont[m] = v.FontName;
        v.ent.EntColor[m] = 0xFF;
        Use("Place Associate");
        v.CurAssociate = "sym";
        for (int i = 0; i < most; ++i) {
            v.CurStep = 1;
            const int before = v.EntityCount;
            Click(100, 100.0f + i);
            if (v.EntityCount == before) return;
        }
    }

};

class CommandBound : public CommandDrawing, public ::testing::WithParamInterface<Maker> {
protected:
    // Makes the drawing's long texts with `maker`, asking for more than the bound holds.
    void Make(Maker maker, const std::string& line, int asked) {
        switch (maker) {
            case Maker::PlaceText: PlaceTexts(line, asked); break;
            case Maker::CopyTypedCount:
                PlaceTexts(line, 1);
                CopyRows(v.EntityCount - 1, asked - 2);  // the first text, the first row, the typed rows
                break;
            case Maker::PlaceAssociate: PlaceAssociates(line, asked); break;
        }
    }
};

// The case: texts of 65,535 characters asked for by the 600, where the bound holds
// 511 of them. Each way of making them stops at the last text that fits, refuses the next
// step whole, and the drawing comes back whole from both kinds of file.
TEST_P(CommandBound, TheCommandsStopAtTheBoundAndWhatTheyMadeReopensWhole) {
    const std::string line(kLongestText, 'w');
    const Maker maker = GetParam();
    {
        // A text holds the line, its font ("Garamond") and "Regular": the bound holds this many
        // of them whole.
        const std::size_t most = kMostDrawingTextBytes / (kLongestText + 8 + 7);
        ASSERT_EQ(most, 511u);
        // Lines before the texts, which hold no text (a DXF file gives them the mark of none).
        for (int i = 0; i < 100; ++i) AddLine(0, 10.0f * i, 50, 10.0f * i);
        Make(maker, line, 601);

        std::vector<int> texts = Texts();
        ASSERT_EQ(texts.size(), most);
        ASSERT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
        EXPECT_EQ(p.dialogs.messages[0],
                  "The drawing would hold more text than it can take (32 MB in all); nothing was changed.");
        EXPECT_LE(HeldTextBytes(v), kMostDrawingTextBytes);
        // The refused step kept nothing: no slot, no journal record, nothing to redo.
        const int count = v.EntityCount, records = v.UndoCount;
        EXPECT_FALSE(RedoLastStep(v));
        EXPECT_EQ(v.EntityCount, count);
        EXPECT_EQ(v.UndoCount, records);
        // Undo takes back the last step that was kept, the text alone; Redo gives it back.
        const int last = texts.back();
        UndoClick(v);
        EXPECT_EQ(v.ent.EntState[last], EntStateCode::Out);
        EXPECT_EQ(Texts().size(), most - 1);
        RedoClick(v);
        EXPECT_EQ(v.ent.EntState[last], EntStateCode::On);
        EXPECT_EQ(Texts().size(), most);

        // The largest drawing the commands allow: a last text takes the room left to the
        // byte; a text of one character more is refused.
        const std::size_t room = kMostDrawingTextBytes - HeldTextBytes(v);
        ASSERT_GT(room, 64u);
        const std::string filler(room - 8 - 7, 'f');
        PlaceTexts(filler, 1);
        EXPECT_EQ(HeldTextBytes(v), kMostDrawingTextBytes);
        PlaceTexts("x", 1);
        EXPECT_EQ(p.dialogs.messages.size(), 2u);
        texts = Texts();
        ASSERT_EQ(texts.size(), most + 1);
        ASSERT_TRUE(Whole(texts.back(), filler));

        // Save Drawing, Open Drawing: every text whole, without a word.
        p.dialogs.messages.clear();
        SaveThroughMenu(In("full.vx9"));
        OpenThroughMenu(In("full.vx9"));
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];
        texts = Texts();
        ASSERT_EQ(texts.size(), most + 1);
        for (std::size_t i = 0; i < most; ++i) ASSERT_TRUE(Whole(texts[i], line));
        EXPECT_TRUE(Whole(texts.back(), filler));

        // Save DXF of the whole drawing, Open DXF: the same.
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::On) v.ent.EntState[s] = EntStateCode::Sel;
        p.dialogs.saveAnswers.push_back(In("full.dxf"));
        ASSERT_TRUE(MenuClick(v, "fildxf2"));
        p.dialogs.openAnswers.push_back(In("full.dxf"));
        ASSERT_TRUE(MenuClick(v, "fildxf1"));
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];
        texts = Texts();
        ASSERT_EQ(texts.size(), most + 1);
        for (std::size_t i = 0; i < most; ++i) ASSERT_TRUE(Whole(texts[i], line));
        EXPECT_TRUE(Whole(texts.back(), filler));

        // What Open DXF took in, Save Drawing and Open Drawing give back whole.
        SaveThroughMenu(In("again.vx9"));
        OpenThroughMenu(In("again.vx9"));
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];
        texts = Texts();
        ASSERT_EQ(texts.size(), most + 1);
        for (std::size_t i = 0; i < most; ++i) ASSERT_TRUE(Whole(texts[i], line));
        EXPECT_TRUE(Whole(texts.back(), filler));
    }
}

// Every other command that adds or lengthens text, with room for its step and then with 40
// bytes of room only: with room it makes its copies or texts; without, it shows the message,
// and no slot, no journal record and no byte of text is added.
struct RoomCase {
    const char* command;
    void (*step)(CommandDrawing&, int text);
};

const std::string& Longer() {
    static const std::string s(160, 'L');
    return s;
}

void SelectSlot(CommandDrawing& t, int s) {
    t.Use("Object Select");
    t.V().ent.EntState[s] = EntStateCode::Sel;
    RedrawAll(t.V());
}
void Popup(CommandDrawing& t, const char* item) {
    PicMouseDown(t.V(), MouseButton::Right, 0, 500, 400);
    t.V().PopupEditsMenu = false;
    ASSERT_TRUE(MenuClick(t.V(), item)) << item;
}
void TypeEnter(CommandDrawing& t, const std::string& keys) {
    Vary& v = t.V();
    for (unsigned char c : keys) {
        const int k = EntryKeyPress(v, c);
        if (k != kNoKey) v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
    }
    EntryKeyPress(v, kKeyEnter);
}

const RoomCase kRoomCases[] = {
    {"PlaceText", [](CommandDrawing& t, int) { t.PlaceTexts(Longer(), 1); }},
    {"TextEdit",
     [](CommandDrawing& t, int) {
         t.Use("Text Edit");
         PicMouseMove(t.V(), 0, 0, 102, 98);
         PicMouseDown(t.V(), MouseButton::Left, 0, 102, 98);
         PicMouseUp(t.V(), MouseButton::Left, 0, 102, 98);
         t.EnterLine(Longer());
     }},
    {"GlobalEdit",
     [](CommandDrawing& t, int s) {
         t.P().dialogs.inputAnswers = {t.V().ent.EntText[s], Longer()};
         ASSERT_TRUE(MenuClick(t.V(), "tk20"));
     }},
    {"ChangeSelectFont",
     [](CommandDrawing& t, int s) {
         SelectSlot(t, s);
         t.P().dialogs.textFontAnswers.push_back(TextFontChoice{std::string(100, 'F'), false, false});
         ASSERT_TRUE(MenuClick(t.V(), "tk14"));
     }},
    {"Copy",
     [](CommandDrawing& t, int s) {
         SelectSlot(t, s);
         Popup(t, "editscopy");
         t.Click(0, 0);
         t.Click(0, 50);
     }},
    {"MirrorCopy",
     [](CommandDrawing& t, int s) {
         SelectSlot(t, s);
         Popup(t, "editsmirrorcopy");
         t.Click(0, 0);
         t.Click(0, 100);
     }},
    {"RadialCopy",
     [](CommandDrawing& t, int s) {
         SelectSlot(t, s);
         Popup(t, "editsradialcopy");
         t.Click(0, 0);
         TypeEnter(t, "90");
         TypeEnter(t, "3");
     }},
    {"InsertTextFile",
     [](CommandDrawing& t, int) {
         const std::string file = t.FileIn("line.txt");
         {
             std::ofstream out(file, std::ios::binary);
             out << std::string(100, 'i') << "\r\n";
         }
         t.Use("Line");
         t.P().dialogs.openAnswers.push_back(file);
         ASSERT_TRUE(MenuClick(t.V(), "speca23"));
         t.Click(300, 300);
     }},
    {"Leader",
     [](CommandDrawing& t, int) {
         ASSERT_TRUE(ButtonClick(t.V(), "funkdl"));
         t.V().frm.entry.Set(Longer());
         EntryEnter(t.V());
         for (const auto& [x, y] : {std::pair{0.0f, 0.5f}, {100.0f, -100.0f}, {100.0f, -50.0f}}) {
             PicMouseMove(t.V(), 0, 0, x, y);
             PicMouseDown(t.V(), MouseButton::Left, 0, x, y);
         }
     }},
    {"AddLayer",
     [](CommandDrawing& t, int) {
         ASSERT_TRUE(MenuClick(t.V(), "ly11"));
         t.V().frm.Combo3.Text = Longer();
         Combo3KeyPress(t.V(), 13);
     }},
};

class RoomStep : public CommandDrawing, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(RoomStep, AStepBeyondTheRoomIsRefusedWhole) {
    const RoomCase& c = kRoomCases[std::get<0>(GetParam())];
    const bool room = std::get<1>(GetParam());
    // A text of 60 characters (75 bytes with "Garamond" and "Regular") at (100, 100).
    PlaceTexts(std::string(60, 't'), 1);
    Use("Object Select");
    const int text = v.EntityCount - 1;
    ASSERT_EQ(v.ent.EntText[text].size(), 60u);
    if (!room) {
        // A line whose text stands for the drawing's other texts leaves 40 bytes.
        const int ballast = AddLine(0, 500, 10, 500);
        v.ent.EntText[ballast] = std::string(kMostDrawingTextBytes - HeldTextBytes(v) - 40, 'b');
    }
    p.dialogs.messages.clear();
    const int count = v.EntityCount, records = v.UndoCount;
    const std::size_t held = HeldTextBytes(v);
    c.step(*this, text);
    const auto& shown = p.dialogs.messages;
    if (room) {
        EXPECT_GT(v.EntityCount, count);
        EXPECT_GT(HeldTextBytes(v), held);
        EXPECT_TRUE(std::find(shown.begin(), shown.end(), TextFullMessage()) == shown.end());
    } else {
        EXPECT_EQ(v.EntityCount, count);
        EXPECT_EQ(v.UndoCount, records);
        EXPECT_EQ(HeldTextBytes(v), held);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), TextFullMessage());
        EXPECT_NE(v.ent.EntState[text], EntStateCode::Out);
    }
}

// A drawing closed, or replaced by Open Drawing, leaves none of its texts' fonts in the slots
// the next drawing fills: a line drawn there and its copy hold no text, so the drawing holds
// what the commands counted.
TEST_F(CommandDrawing, ALineDrawnWhereTheLastDrawingHadItsTextsHoldsNoneOfThem) {
    const std::string one = In("one.vx9");
    AddLine(0, 0, 10, 10);
    SaveThroughMenu(one);
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "Close" : "Open Drawing");
        ASSERT_TRUE(MenuClick(v, "fil5"));
        PlaceTexts("abc", 5);
        ASSERT_EQ(v.EntityCount, 6);
        SaveThroughMenu(In("texts.vx9"));
        if (close) ASSERT_TRUE(MenuClick(v, "fil5"));
        else OpenThroughMenu(one);
        ASSERT_EQ(v.EntityCount, close ? 1 : 2);
        ASSERT_EQ(HeldTextBytes(v), 0u);
        ASSERT_TRUE(ButtonClick(v, "funkli"));
        Click(0, 0);
        Click(30, 40);
        const int line = v.EntityCount - 1;
        ASSERT_EQ(v.ent.EntType[line], kLine);
        Use("Object Select");
        v.ent.EntState[line] = EntStateCode::Sel;
        RedrawAll(v);
        PicMouseDown(v, MouseButton::Right, 0, 500, 400);
        v.PopupEditsMenu = false;
        ASSERT_TRUE(MenuClick(v, "editscopy"));
        Click(0, 0);
        Click(0, 50);
        ASSERT_EQ(v.EntityCount, line + 2);
        EXPECT_EQ(HeldTextBytes(v), 0u);
        for (const int s : {line, line + 1}) EXPECT_EQ(v.ent.EntFont[s], "") << s;
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
        SaveThroughMenu(In("lines.vx9"));
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, RoomStep,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kRoomCases))),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::string(kRoomCases[std::get<0>(info.param)].command) +
                                    (std::get<1>(info.param) ? "WithRoom" : "WithoutRoom");
                         });

INSTANTIATE_TEST_SUITE_P(Makers, CommandBound,
                         ::testing::Values(Maker::PlaceText, Maker::CopyTypedCount, Maker::PlaceAssociate),
                         [](const ::testing::TestParamInfo<Maker>& info) { return MakerName(info.param); });

}  // namespace
}  // namespace vantrel::test
