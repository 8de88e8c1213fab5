// The text commands in a drawing that cannot hold their step's text: the step is taken back
// whole, and the command is where the refusal left it, as the user sees it: the line still in
// the entry box at its place, the edit still going on, nothing of the step drawn or kept in
// the off-screen copy, no question asked about what was not done. With room again, the same
// step is made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/engine.h"
#include "app/undoredo.h"
#include "core/enterdat.h"
#include "core/messages.h"
#include "core/textroom.h"
#include "support/fixture.h"
#include "support/scratch.h"
#include "support/shown_texts.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"

namespace vantrel::test::text_refused_steps {
namespace {

class RefusedTextStep : public ::testing::Test {
protected:
    Program p;
    Vary& v = *p.v;
    int ballast = 0;

    void SetUp() override {
        BindMainFormEvents(v);
        v.frm.Command8.Caption = "Ortho/Off";
        // A line whose text stands for the rest of a full drawing, far from the view.
        ballast = v.EntityCount;
        AppendLine(v, -9000, -9000, -8990, -9000, v.WorkingLayer, v.CurColor, 0);
        v.EntityCount += 1;
    }

    // The ballast leaves `room` bytes under the bound.
    void LeaveRoom(std::size_t room) {
        v.ent.EntText[ballast].clear();
        const std::size_t held = HeldText(v).Bytes();
        ASSERT_LE(held + room, kMostDrawingTextBytes);
        v.ent.EntText[ballast].assign(kMostDrawingTextBytes - held - room, 'b');
    }

    void Button(const char* name) { ASSERT_TRUE(ButtonClick(v, name)) << name; }
    void Menu(const char* name) { ASSERT_TRUE(MenuClick(v, name)) << name; }
    void Click(float x, float y) {
        PicMouseMove(v, 0, 0, x, y);
        PicMouseDown(v, MouseButton::Left, 0, x, y);
        PicMouseUp(v, MouseButton::Left, 0, x, y);
    }
    void Type(const std::string& keys) {
        for (unsigned char c : keys) {
            const int k = EntryKeyPress(v, c);
            if (k != kNoKey) v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
        }
    }
    void Enter() { EntryKeyPress(v, kKeyEnter); }
    int PlaceLine(float x, float y, const std::string& line) {
        Button("funktp");
        Click(x, y);
        Type(line);
        Enter();
        EntryKeyPress(v, kKeyEscape);
        return v.EntityCount - 1;
    }
    // The calls to the surface from here on.
    void Watch() {
        p.surface.calls.clear();
        p.dialogs.messages.clear();
    }
    ShownTexts Shown() const { return ShownTexts(p.surface.calls); }
    // The step was refused with the message alone and left the drawing and journal as they were.
    void ExpectRefused(int count, int records, StoredBytes held) {
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
        EXPECT_EQ(v.EntityCount, count);
        EXPECT_EQ(v.UndoCount, records);
        EXPECT_EQ(HeldText(v).Bytes(), held.Bytes());
    }
};

// Place Text: the refused line stays typed in the entry box at its place, drawn there in the
// rubber band's white only; a line drawn next takes the freed slot without the line's text;
// with room the same Enter places it.
TEST_F(RefusedTextStep, PlaceTextKeepsTheLineInTheBoxAtItsPlace) {
    Button("funktp");
    Click(100, 200);
    Type("Room");
    LeaveRoom(3);
    const int count = v.EntityCount, records = v.UndoCount, group = v.NextUndoGroup;
    const StoredBytes held = HeldText(v);
    Watch();
    Enter();
    ExpectRefused(count, records, held);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(v.frm.entry.Text, "Room");
    EXPECT_EQ(v.frm.Text1.Text, "Room");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_FLOAT_EQ(v.LastX, 100);
    EXPECT_FLOAT_EQ(v.LastY, 200);
    EXPECT_EQ(v.Focus, "entry");
    const ShownTexts shown = Shown();
    EXPECT_FALSE(ShownTexts::Any(shown.copy, "Room"));
    EXPECT_FALSE(ShownTexts::Inked(shown.area, "Room"));
    EXPECT_TRUE(ShownTexts::Any(shown.area, "Room"));
    EXPECT_EQ(p.surface.Ink(), kWhite);

    // A line drawn now takes the slot the refused text had, and none of its text.
    Button("funkli");
    Click(10, 10);
    Click(50, 10);
    ASSERT_EQ(v.EntityCount, count + 1);
    EXPECT_EQ(SlotStoredSize(v.ent, count).Bytes(), 0u);
    EXPECT_EQ(HeldText(v).Bytes(), held.Bytes());

    // With room, the same line is placed.
    Button("funktp");
    Click(100, 200);
    Type("Room");
    LeaveRoom(4 + StoredSize(v.FontName).Bytes() + StoredSize(v.FontStyle).Bytes());
    Watch();
    Enter();
    EXPECT_TRUE(p.dialogs.messages.empty());
    ASSERT_EQ(v.EntityCount, count + 2);
    EXPECT_EQ(v.ent.EntText[count + 1], "Room");
    EXPECT_EQ(HeldText(v).Bytes(), DrawingTextBound().Bytes());
    EXPECT_TRUE(ShownTexts::Inked(Shown().copy, "Room"));
    EXPECT_EQ(v.frm.entry.Text, "");
}

// Text Edit: a longer text refused leaves the edit going on, the text still picked and
// whole; a shorter one is made in the full drawing, as it gives back more than it adds.
TEST_F(RefusedTextStep, TextEditGoesOnAfterALongerTextAndMakesAShorterOne) {
    const int text = PlaceLine(100, 100, "abcdef");
    LeaveRoom(0);
    Button("funkte");
    Click(102, 102);
    ASSERT_EQ(v.PickedEntity, text);
    Type("gh");
    const int count = v.EntityCount, records = v.UndoCount;
    const StoredBytes held = HeldText(v);
    const double width = v.TextLineWidth;
    Watch();
    Enter();
    ExpectRefused(count, records, held);
    EXPECT_EQ(v.PickedEntity, text);
    EXPECT_EQ(v.ent.EntState[text], EntStateCode::Sel);
    EXPECT_EQ(v.ent.EntText[text], "abcdef");
    EXPECT_EQ(v.frm.entry.Text, "abcdefgh");
    EXPECT_DOUBLE_EQ(v.TextLineWidth, width);
    EXPECT_FALSE(ShownTexts::Inked(Shown().copy, "abcdefgh"));

    v.frm.entry.Set("abc");
    Watch();
    Enter();
    EXPECT_TRUE(p.dialogs.messages.empty());
    ASSERT_EQ(v.EntityCount, count + 1);
    EXPECT_EQ(v.ent.EntText[count], "abc");
    EXPECT_EQ(v.ent.EntState[text], EntStateCode::Out);
    EXPECT_EQ(HeldText(v).Bytes(), (held - StoredSize("def")).Bytes());
    EXPECT_EQ(v.PickedEntity, -1);
}

// Insert Text File: a block refused ends the temporary command as a placed one does, with
// nothing of it drawn, its layer not marked used, the click point its anchor.
TEST_F(RefusedTextStep, InsertTextEndsWithNothingOfTheBlock) {
    const test::ScratchFolder scratch("refused");
    const std::string file = scratch.In("block.txt");
    std::ofstream(file, std::ios::binary) << "first line\r\nsecond line\r\n";
    Button("funkc2");
    p.dialogs.openAnswers.push_back(file);
    Menu("speca23");
    ASSERT_EQ(v.CurFunction, "Insert Text");
    LeaveRoom(10);
    v.LayerUsed[v.WorkingLayer] = "No :";
    const int count = v.EntityCount, records = v.UndoCount;
    const StoredBytes held = HeldText(v);
    Watch();
    Click(300, 400);
    ExpectRefused(count, records, held);
    EXPECT_EQ(v.CurFunction, "2pt. Circle");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.LayerUsed[v.WorkingLayer], "No :");
    EXPECT_FLOAT_EQ(v.LastX, 300);
    EXPECT_FLOAT_EQ(v.LastY, 400);
    const ShownTexts shown = Shown();
    for (const char* line : {"first line", "second line"}) {
        EXPECT_FALSE(ShownTexts::Any(shown.copy, line)) << line;
        EXPECT_FALSE(ShownTexts::Any(shown.area, line)) << line;
    }
}

// Change Select Font: a longer font refused changes nothing, the current font included, and
// does not ask whether the font should become the current one.
TEST_F(RefusedTextStep, ChangeSelectFontAsksNothingAndKeepsTheCurrentFont) {
    const int text = PlaceLine(100, 100, "font");
    const std::string font = v.FontName, setts = v.frm.settsFont.name, style = v.FontStyle;
    LeaveRoom(0);
    v.ent.EntState[text] = EntStateCode::Sel;
    const int count = v.EntityCount, records = v.UndoCount;
    const StoredBytes held = HeldText(v);
    p.dialogs.textFontAnswers.push_back(TextFontChoice{font + " Wide", false, true});
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);  // were the question asked
    Watch();
    Menu("tk14");
    ExpectRefused(count, records, held);
    EXPECT_EQ(v.FontName, font);
    EXPECT_EQ(v.frm.settsFont.name, setts);
    EXPECT_EQ(v.FontStyle, style);
    EXPECT_EQ(v.ent.EntState[text], EntStateCode::On);
    EXPECT_EQ(v.ent.EntFont[text], font);
}

// Global Edit: refused, it says nothing of lines changed and leaves the work values alone.
TEST_F(RefusedTextStep, GlobalEditSaysNothingChanged) {
    Menu("tk9");  // right justified: the copies are started anew from their insertion points
    PlaceLine(100, 100, "same");
    PlaceLine(100, 300, "same");
    LeaveRoom(3);  // two lines of two more characters each do not fit
    v.WorkX[1] = 12;
    v.WorkY[1] = 34;
    const int count = v.EntityCount, records = v.UndoCount;
    const StoredBytes held = HeldText(v);
    p.dialogs.inputAnswers = {"same", "longer"};
    Watch();
    Menu("tk20");
    ExpectRefused(count, records, held);
    EXPECT_FLOAT_EQ(v.WorkX[1], 12);
    EXPECT_FLOAT_EQ(v.WorkY[1], 34);
    // With room for both, both change.
    LeaveRoom(4);
    p.dialogs.inputAnswers = {"same", "longer"};
    Watch();
    Menu("tk20");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"2 text lines changed."});
    EXPECT_EQ(HeldText(v).Bytes(), DrawingTextBound().Bytes());
}


// A journal that has reached the mark where commands stop recording but has not said so yet
// (as after Open Drawing, which starts the history afresh over the journal as it is): a step
// refused for the drawing's text says only that, not that the journal is full for a step that
// was not made; a step kept says that the journal is full, once.
TEST_F(RefusedTextStep, AStepRefusedAtAFullJournalSaysOnlyTheRefusal) {
    auto fullJournal = [this] {
        std::fill(v.UndoGroup.begin() + 1, v.UndoGroup.begin() + kJournalLimit, -1);
        v.UndoCount = kJournalLimit;
        v.UndoFullTold = false;
    };
    Button("funktp");
    Click(100, 200);
    Type("Room");
    LeaveRoom(3);
    fullJournal();
    const int count = v.EntityCount;
    StoredBytes held = HeldText(v);
    Watch();
    Enter();
    ExpectRefused(count, kJournalLimit, held);
    EXPECT_FALSE(v.UndoFullTold);
    EntryKeyPress(v, kKeyEscape);

    // With room for the text, the line is placed, unrecorded, and the journal's word is said.
    LeaveRoom(100);
    held = HeldText(v);
    Watch();
    PlaceLine(300, 300, "Room");
    EXPECT_EQ(v.EntityCount, count + 1);
    EXPECT_EQ(v.UndoCount, kJournalLimit);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kMsgUndoMemoryFull});
}

}  // namespace
}  // namespace vantrel::test::text_refused_steps
