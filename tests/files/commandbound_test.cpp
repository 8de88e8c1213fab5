// What the edits, Associates > Place and Place Hatch make, the readers take back whole. Each
// command's step is measured by what it makes: one byte short of the room it takes, it is
// refused whole (the message, no slot, no journal record, nothing selected); with exactly that
// room, it is made and the drawing holds its bound to the byte. A drawing filled so with texts
// in ASCII, in Cyrillic and in characters beyond U+FFFF then comes back whole from Save Drawing
// and Open Drawing, and from Save DXF and Open DXF.
//
// The drawing is brought near the bound by long texts written straight into the table (the
// ballast), whose lengths are set for the room each step is to find, rather than by commands.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/repaint.h"
#include "app/typed.h"
#include "app/undoredo.h"
#include "core/selection.h"
#include "core/textroom.h"
#include "core/view.h"
#include "edit/texts.h"
#include "files/files.h"
#include "hatch/hatch.h"
#include "support/drawing.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"

namespace vantrel::test {
namespace {

constexpr std::size_t kLongestText = 65535;  // the longest stored text, in stored bytes

struct Script {
    const char* name;
    const char* letter;  // one character of the script
};
const Script kScripts[] = {{"Ascii", "w"}, {"Cyrillic", "\xD0\x96"}, {"BeyondU_FFFF", "\xF0\x9F\x98\x80"}};

// A text of the script whose stored size is `bytes`: its letters, then plain letters for the
// bytes a letter of the script cannot fill.
std::string TextOfSize(const Script& script, std::size_t bytes) {
    const std::size_t unit = StoredSize(script.letter).Bytes();
    std::string text;
    text.reserve(bytes / unit * std::string_view(script.letter).size() + unit);
    for (std::size_t i = 0; i < bytes / unit; ++i) text += script.letter;
    text.append(bytes % unit, 'b');
    return text;
}

// A drawing driven through the commands, with its ballast and the files it is saved to.
class BoundDrawing : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        p.surface.record = false;  // megabytes of text are drawn at every repaint
        SetViewFromWorld(v);
        BindMainFormEvents(v);
        v.frm.Command8.Caption = v.SavedOrthoCaption = "Ortho/Off";
    }

public:
    Vary& V() { return v; }
    using FilesTest::AddLine;

    void Use(const std::string& function) {
        v.CurStep = 0;
        v.CurFunction = v.ReturnFunction = function;
    }
    void Click(float x, float y) { PicMouseDown(v, MouseButton::Left, 0, x, y); }
    // Keys typed into the entry box one by one, then Enter.
    void TypeEnter(const std::string& keys) {
        for (unsigned char c : keys) {
            const int k = EntryKeyPress(v, c);
            if (k != kNoKey) v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
        }
        EntryKeyPress(v, kKeyEnter);
    }
    // The slots selected, then a right click and the item of the Edits popup.
    void Edit(const std::vector<int>& slots, const char* item) {
        Use("Object Select");
        for (int s : slots) v.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(v);
        PicMouseDown(v, MouseButton::Right, 0, 500, 400);
        v.PopupEditsMenu = false;
        ASSERT_TRUE(MenuClick(v, item)) << item;
    }

    // A text on the working layer in the current font, as Place Text makes it.
    int AddText(const std::string& text, float x, float y) {
        const int s = v.EntityCount++;
        v.ent.ClearSlot(s, text, "Regular", kNoNameText);
        v.ent.EntType[s] = kText;
        v.ent.EntState[s] = EntStateCode::On;
        v.ent.EntLayer[s] = v.WorkingLayer;
        v.ent.EntColor[s] = 0xFF;
        v.ent.EntFont[s] = v.FontName;
        v.ent.EntX1[s] = v.ent.EntX4[s] = x;
        v.ent.EntY1[s] = v.ent.EntY4[s] = y;
        v.ent.EntX2[s] = 3;
        return s;
    }

    // ---- The ballast ----

    // Slots for texts of the longest stored size that together hold the whole bound.
    void MakeBallast(const Script& script) {
        script_ = &script;
        full_ = TextOfSize(script, kLongestText);
        const int slots = static_cast<int>(DrawingTextBound().Bytes() / kLongestText) + 2;
        for (int i = 0; i < slots; ++i) {
            ballast_.push_back(AddText("", 0, 1000.0f + i));
            v.ent.EntState[ballast_.back()] = EntStateCode::Out;
            isBallast_[ballast_.back()] = true;
        }
        sizes_.assign(ballast_.size(), StoredBytes());
    }

    // The ballast of a drawing opened again: its texts where MakeBallast put them.
    void FindBallast() {
        ballast_.clear();
        sizes_.clear();
        isBallast_.assign(kEntitySlots, false);
        for (int s : Held()) {
            if (v.ent.EntType[s] != kText || v.ent.EntX1[s] != 0 || v.ent.EntY1[s] < 1000) continue;
            ballast_.push_back(s);
            isBallast_[s] = true;
            sizes_.push_back(SlotStoredSize(v.ent, s));
        }
    }

    // Sets the ballast so that the drawing has `room` left under its bound, and returns what
    // the drawing then holds.
    StoredBytes LeaveRoom(StoredBytes room) {
        const StoredBytes others = HeldBesideBallast();
        const StoredBytes want = DrawingTextBound() - others - room;
        // Each ballast text holds the current font and "Regular" besides its text.
        const StoredBytes own = FieldStoredSize(v.FontName) + StoredSize("Regular");
        const StoredBytes most = StoredSize(full_) + own;
        StoredBytes left = want;
        for (std::size_t i = 0; i < ballast_.size(); ++i) {
            const int s = ballast_[i];
            StoredBytes take = std::min(left, most);
            // Leave the next slot a text of one byte at least.
            const StoredBytes rest = left - take;
            if (rest > StoredBytes() && rest <= own) take = take - (own + StoredSize("b") - rest);
            if (take == StoredBytes()) {
                v.ent.EntState[s] = EntStateCode::Out;
            } else if (take != sizes_[i]) {
                v.ent.EntText[s] = take == most ? full_ : TextOfSize(*script_, (take - own).Bytes());
                v.ent.EntState[s] = EntStateCode::On;
            }
            sizes_[i] = take;
            left = left - take;
        }
        EXPECT_EQ(left, StoredBytes()) << "the ballast's slots hold the bound";
        return Holds();
    }

    // What the drawing holds, the ballast counted as it was set: the commands leave it alone,
    // so that only the rest of the drawing is walked. The checks at the bound ask HeldText.
    StoredBytes Holds() const {
        StoredBytes held = HeldBesideBallast();
        for (StoredBytes s : sizes_) held += s;
        return held;
    }

    // ---- What the drawing holds ----

    // The slots that a save writes, in slot order.
    std::vector<int> Held() const {
        std::vector<int> out;
        for (int s = 1; s < v.EntityCount; ++s)
            if (HeldInDrawing(v.ent, s)) out.push_back(s);
        return out;
    }
    // The texts of the texts and dimensions the drawing holds, in slot order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (int s : Held())
            if (v.ent.EntType[s] >= kText && v.ent.EntType[s] <= kAngularDim) out.push_back(v.ent.EntText[s]);
        return out;
    }
    bool HasAssociate(const std::string& name) const {
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntAssociate[s] == name) return true;
        return false;
    }
    bool AnySelected() const {
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::Sel) return true;
        return false;
    }

private:
    const Script* script_ = nullptr;
    std::string full_;
    std::vector<int> ballast_;
    std::vector<StoredBytes> sizes_;
    std::vector<bool> isBallast_ = std::vector<bool>(kEntitySlots, false);

    StoredBytes HeldBesideBallast() const {
        StoredBytes held;
        for (int s = 1; s < v.EntityCount; ++s)
            if (!isBallast_[s] && HeldInDrawing(v.ent, s)) held += SlotStoredSize(v.ent, s);
        return held;
    }
};

// Whether two lists of texts are the same, without printing megabytes when they are not.
::testing::AssertionResult SameTexts(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " texts where " << want.size() << " were saved";
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i])
            return ::testing::AssertionFailure() << "text " << i << " holds " << got[i].size() << " bytes of "
                                                 << want[i].size();
    return ::testing::AssertionSuccess();
}

// One command of the table: `ready` makes what its step works on (in the script's text) and
// takes the command up to the step; `step` is the step measured. Both return the slots they
// made of their own, which a step that is not kept leaves behind.
struct BoundCase {
    const char* command;
    std::vector<int> (*ready)(BoundDrawing&, const std::string& text);
    void (*step)(BoundDrawing&);
    // One byte short: the copies a step of many rows keeps (none for a step that is refused
    // whole), and the message of the rows it made.
    int keptShort = 0;
    std::string (*shortMessage)() = nullptr;
};

const BoundCase kCases[] = {
    {"Copy",
     [](BoundDrawing& t, const std::string& text) {
         const int s = t.AddText(text, 100, 100);
         t.Edit({s}, "editscopy");
         t.Click(0, 0);
         return std::vector<int>{s};
     },
     [](BoundDrawing& t) { t.Click(0, 50); }},
    // A typed count of three rows after the first: each row its own step. One byte short of
    // the three, two are made and the message says so.
    {"CopyTypedCount",
     [](BoundDrawing& t, const std::string& text) {
         const int s = t.AddText(text, 100, 100);
         t.Edit({s}, "editscopy");
         t.Click(0, 0);
         t.Click(0, 10);
         return std::vector<int>{s};
     },
     [](BoundDrawing& t) { t.TypeEnter("3"); }, 2,
     [] { return edittext::RowsMadeAtTheBound(2, 3); }},
    {"MirrorCopy",
     [](BoundDrawing& t, const std::string& text) {
         const int s = t.AddText(text, 100, 100);
         t.Edit({s}, "editsmirrorcopy");
         t.Click(0, 0);
         return std::vector<int>{s};
     },
     [](BoundDrawing& t) { t.Click(0, 100); }},
    // Three in all: two copies of the text.
    {"RadialCopy",
     [](BoundDrawing& t, const std::string& text) {
         const int s = t.AddText(text, 100, 100);
         t.Edit({s}, "editsradialcopy");
         t.Click(0, 0);
         t.TypeEnter("90");
         return std::vector<int>{s};
     },
     [](BoundDrawing& t) { t.TypeEnter("3"); }},
    // A circle's copies hold no text: made even when the drawing holds its bound.
    {"ConcentricCopy",
     [](BoundDrawing& t, const std::string&) {
         const int s = t.AddLine(300, 300, 300, 300);
         t.V().ent.EntType[s] = kCircle;
         t.V().ent.EntS3[s] = 20;
         t.Edit({s}, "editsconcentriccopy");
         return std::vector<int>{s};
     },
     [](BoundDrawing& t) { t.TypeEnter("5"); }},
    // A linear dimension measured again at a longer length takes a longer text; the text of
    // the script is moved (its copy replaces it: no growth of its own).
    {"Stretch",
     [](BoundDrawing& t, const std::string& text) {
         Vary& v = t.V();
         const int s = t.AddText(text, 5, 5);
         const int dim = t.AddText("1", 0, 0);
         v.ent.EntType[dim] = kOrthoDim;
         v.ent.EntX2[dim] = 0;
         v.ent.EntX3[dim] = 10;
         v.ent.EntY3[dim] = 10;
         v.ent.EntX4[dim] = 300;
         v.ent.EntY4[dim] = 10;
         v.ent.EntS2[dim] = 12;
         t.Edit({s, dim}, "editsstretch");
         t.Click(0, 0);
         t.Click(20, 20);
         t.Click(10, 10);
         return std::vector<int>{s, dim};
     },
     [](BoundDrawing& t) { t.Click(1000, 10); }},
    // An empty text's copy takes a stand-in; the text of the script is scaled as well.
    {"Scale",
     [](BoundDrawing& t, const std::string& text) {
         const int s = t.AddText(text, 100, 100);
         const int empty = t.AddText("", 120, 100);
         t.Edit({s, empty}, "editsscale");
         t.Click(0, 0);
         t.TypeEnter("2");
         return std::vector<int>{s, empty};
     },
     [](BoundDrawing& t) { t.TypeEnter("2"); }},
    {"PlaceAssociate",
     [](BoundDrawing& t, const std::string& text) {
         Vary& v = t.V();
         // A definition "sym" of one text member (members are not part of the drawing).
         if (!t.HasAssociate("sym")) {
             const int m = t.AddText(text, 0, 0);
             v.ent.EntType[m] = 16;
             v.ent.EntState[m] = EntStateCode::Out;
             v.ent.EntAssociate[m] = "sym";
         }
         t.Use("Place Associate");
         v.CurAssociate = "sym";
         v.CurStep = 1;
         return std::vector<int>{};
     },
     [](BoundDrawing& t) { t.Click(100, 400); }},
    // A hatch of nine dots: its run markers are text of the drawing.
    {"PlaceHatch",
     [](BoundDrawing& t, const std::string&) {
         Vary& v = t.V();
         if (v.HatchLibCount == 0) {
             HatchElement e;
             e.Type = kPoint;
             e.X1 = e.Y1 = 5;
             e.CellWidth = e.CellHeight = 10;
             e.Color = 0xFF;
             e.Name = "Dot";
             EXPECT_TRUE(AppendHatchRow(v, e));
         }
         t.Use("Object Select");
         EXPECT_TRUE(MenuClick(v, "ht3"));
         const auto& items = v.frm.List1.Items;
         const auto dot = std::find(items.begin(), items.end(), "Dot");
         EXPECT_NE(dot, items.end());
         v.frm.List1.ListIndex = static_cast<int>(dot - items.begin());
         FilesListClick(v);
         for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {30.0f, 0.0f}, {30.0f, 30.0f}, {0.0f, 30.0f}})
             t.Click(x, y);
         return std::vector<int>{};
     },
     [](BoundDrawing& t) { PicKeyDown(t.V(), key::kF1, 0); }},
};

class CommandsAtTheBound : public BoundDrawing, public ::testing::WithParamInterface<int> {};

TEST_P(CommandsAtTheBound, AStepOneByteShortIsRefusedWholeAndAtTheRoomTheDrawingReopensWhole) {
    const Script& script = kScripts[GetParam()];
    const std::string text = TextOfSize(script, kLongestText);
    ASSERT_EQ(StoredSize(text).Bytes(), kLongestText);
    MakeBallast(script);

    // Room to spare for what a command makes before its step.
    const StoredBytes spare = StoredSize(std::string(1 << 20, 'r'));
    // The end of a step: nothing left selected for the next command.
    const auto end = [this] {
        DropSelection(v);
        Use("Object Select");
    };
    for (const BoundCase& c : kCases) {
        SCOPED_TRACE(c.command);
        // What the step makes, with room to spare; Undo takes it back, step by step.
        LeaveRoom(spare);
        std::vector<int> made = c.ready(*this, text);
        StoredBytes before = LeaveRoom(spare);
        int count = v.EntityCount;
        const int firstGroup = v.NextUndoGroup;
        p.dialogs.messages.clear();
        c.step(*this);
        ASSERT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
        ASSERT_GT(v.EntityCount, count);
        const StoredBytes growth = Holds() - before;
        end();
        for (int g = v.NextUndoGroup; g > firstGroup; --g) UndoClick(v);
        EXPECT_EQ(Holds(), before);
        for (int s : made) v.ent.EntState[s] = EntStateCode::Out;

        if (growth > StoredBytes()) {
            // One byte short.
            LeaveRoom(spare);
            made = c.ready(*this, text);
            before = LeaveRoom(growth - StoredSize("b"));
            count = v.EntityCount;
            const int records = v.UndoCount, group = v.NextUndoGroup;
            p.dialogs.messages.clear();
            c.step(*this);
            const std::string message = c.shortMessage ? c.shortMessage() : TextFullMessage();
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{message});
            // The command ends as a refused one: nothing selected, no step or edit half made.
            EXPECT_FALSE(AnySelected());
            EXPECT_EQ(v.CurStep, 0);
            EXPECT_EQ(v.EditActive, 0);
            if (c.keptShort == 0) {
                EXPECT_EQ(v.EntityCount, count);
                EXPECT_EQ(v.UndoCount, records);
                EXPECT_EQ(v.NextUndoGroup, group);
                EXPECT_EQ(Holds(), before);
            } else {
                // The rows before the one refused stay, each a step of its own.
                EXPECT_EQ(v.EntityCount, count + c.keptShort);
                EXPECT_EQ(v.NextUndoGroup, group + c.keptShort);
                EXPECT_LT(Holds(), DrawingTextBound());
            }
            end();
            if (c.keptShort == 0)
                for (int s : made) v.ent.EntState[s] = EntStateCode::Out;
        }

        // Exactly the room the step takes: made, and the drawing holds its bound to the byte.
        LeaveRoom(spare);
        c.ready(*this, text);
        LeaveRoom(growth);
        count = v.EntityCount;
        p.dialogs.messages.clear();
        c.step(*this);
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
        EXPECT_GT(v.EntityCount, count);
        EXPECT_EQ(HeldText(v), DrawingTextBound());
        end();
    }

    // The drawing at its bound, made by every command of the table: Save Drawing and Open
    // Drawing give every text back whole, without a word.
    const std::vector<std::string> texts = Texts();
    p.dialogs.messages.clear();
    SaveThroughMenu(In("full.vx9"));
    OpenThroughMenu(In("full.vx9"));
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_EQ(HeldText(v), DrawingTextBound());
    EXPECT_TRUE(SameTexts(Texts(), texts));

    // Save DXF of the whole drawing, Open DXF: the same. Open DXF gives the layers the file
    // lists name records (those named by their number too, where a reader makes records of
    // them): room for those.
    StoredBytes names;
    for (int layer = 0; layer < v.LayerCount; ++layer) names += StoredSize(v.LayerName[layer]);
    FindBallast();
    LeaveRoom(names);
    const std::vector<std::string> saved = Texts();
    for (int s : Held()) v.ent.EntState[s] = EntStateCode::Sel;
    p.dialogs.saveAnswers.push_back(In("full.dxf"));
    ASSERT_TRUE(MenuClick(v, "fildxf2"));
    p.dialogs.openAnswers.push_back(In("full.dxf"));
    ASSERT_TRUE(MenuClick(v, "fildxf1"));
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    EXPECT_TRUE(WithinTextBound(HeldText(v)));
    EXPECT_TRUE(SameTexts(Texts(), saved));
}

// The case: a text of 65,535 characters and a typed count of 600 further copies, where
// the bound holds some 500. The rows that fit are made, each a step of its own; the row that
// would pass the bound is taken back whole, and one message says how many copies were made of
// how many asked and why it stopped. Undo takes back the last row alone.
TEST_F(BoundDrawing, CopyWithATypedCountMakesTheRowsThatFitAndSaysHowManyOfThoseAsked) {
    const int s = AddText(std::string(kLongestText, 'w'), 100, 100);
    const StoredBytes row = SlotStoredSize(v.ent, s);
    Edit({s}, "editscopy");
    Click(0, 0);
    Click(0, 2);
    const StoredBytes before = HeldText(v);
    const int group = v.NextUndoGroup;
    p.dialogs.messages.clear();
    TypeEnter("600");

    // As many rows as the room takes, and the drawing within its bound by less than a row.
    std::size_t fit = 0;
    while ((fit + 1) * row.Bytes() <= (DrawingTextBound() - before).Bytes()) ++fit;
    ASSERT_LT(fit, 600u);
    EXPECT_EQ(v.NextUndoGroup, group + static_cast<int>(fit));
    EXPECT_EQ(HeldText(v), before + fit * row);
    EXPECT_GT(HeldText(v) + row, DrawingTextBound());
    ASSERT_EQ(p.dialogs.messages, std::vector<std::string>{edittext::RowsMadeAtTheBound(fit, 600)});
    EXPECT_EQ(p.dialogs.messages[0].substr(p.dialogs.messages[0].find(" of ")),
              " of 600 copies were made: the drawing would hold more text than it can take (32 MB in all).");
    EXPECT_EQ(p.dialogs.buttons.back(), MsgButtons::Ok);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_FALSE(AnySelected());

    // The refused row kept nothing: Redo has nothing to give back, Undo takes the last row.
    const int count = v.EntityCount;
    const StoredBytes held = HeldText(v);
    RedoClick(v);
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(HeldText(v), held);
    UndoClick(v);
    EXPECT_EQ(HeldText(v), held - row);
    EXPECT_EQ(v.ent.EntState[count - 1], EntStateCode::Out);
    RedoClick(v);
    EXPECT_EQ(HeldText(v), held);
}

// The count's first row refused: nothing was made, and the message says so.
TEST_F(BoundDrawing, ATypedCountWhoseFirstRowIsRefusedChangesNothing) {
    const int s = AddText("copy me", 100, 100);
    const int ballast = AddText("", 0, 500);
    Edit({s}, "editscopy");
    Click(0, 0);
    Click(0, 2);
    v.ent.EntText[ballast] = std::string((DrawingTextBound() - HeldText(v) - SlotStoredSize(v.ent, s)).Bytes() + 1, 'b');
    const int count = v.EntityCount, records = v.UndoCount;
    p.dialogs.messages.clear();
    TypeEnter("5");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_FALSE(AnySelected());
}

// A step taken back leaves none of its texts in the slots it had taken: a line drawn there
// next holds no text, and is made though the drawing holds its bound.
TEST_F(BoundDrawing, ALineDrawnWhereACopyWasTakenBackHoldsNoneOfItsText) {
    const int s = AddText(std::string(1000, 'w'), 100, 100);
    const int ballast = AddText("", 0, 500);
    v.ent.EntText[ballast] = std::string((DrawingTextBound() - HeldText(v)).Bytes(), 'b');
    ASSERT_EQ(HeldText(v), DrawingTextBound());
    Edit({s}, "editscopy");
    Click(0, 0);
    const int slot = v.EntityCount;
    Click(0, 50);
    ASSERT_EQ(v.EntityCount, slot);
    ASSERT_TRUE(ButtonClick(v, "funkli"));
    Click(0, 0);
    Click(30, 40);
    ASSERT_EQ(v.EntityCount, slot + 1);
    EXPECT_EQ(v.ent.EntType[slot], kLine);
    EXPECT_EQ(v.ent.EntState[slot], EntStateCode::On);
    EXPECT_EQ(SlotStoredSize(v.ent, slot), StoredBytes());
    EXPECT_EQ(HeldText(v), DrawingTextBound());
}

// A drawing past its bound, as an open may leave one (64 characters a text): a step that adds
// no text is made whichever way it is asked, a typed count of copies of a line as three clicks
// do, and the other edits that copy a line or a circle with a typed value.
TEST_F(BoundDrawing, StepsThatAddNoTextAreMadeInADrawingPastTheBound) {
    const int ballast = AddText("", 0, 500);
    const int line = AddLine(0, 0, 30, 40);
    const int circle = AddLine(200, 200, 0, 0);
    v.ent.EntType[circle] = kCircle;
    v.ent.EntS3[circle] = 50;
    v.ent.EntText[ballast] = std::string((DrawingTextBound() - HeldText(v)).Bytes() + 64, 'b');
    ASSERT_GT(HeldText(v), DrawingTextBound());
    struct Row {
        const char* what;
        std::function<void(BoundDrawing&)> act;
        int made;  // entities the step adds
    };
    const Row rows[] = {
        {"Copy, three rows by a typed count after the first",
         [line](BoundDrawing& t) {
             t.Edit({line}, "editscopy");
             t.Click(0, 0);
             t.Click(0, 50);
             t.TypeEnter("3");
         },
         4},
        {"Copy, three rows by clicks",
         [line](BoundDrawing& t) {
             t.Edit({line}, "editscopy");
             t.Click(0, 0);
             for (int i = 1; i <= 3; ++i) t.Click(0, 50.0f * i);
         },
         3},
        {"Radial Copy, a typed angle and count",
         [line](BoundDrawing& t) {
             t.Edit({line}, "editsradialcopy");
             t.Click(0, 0);
             t.TypeEnter("90");
             t.TypeEnter("4");
         },
         3},
        {"Concentric Copy, a typed offset",
         [circle](BoundDrawing& t) {
             t.Edit({circle}, "editsconcentriccopy");
             t.TypeEnter("2");
         },
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int count = v.EntityCount, group = v.NextUndoGroup;
        const StoredBytes held = HeldText(v);
        p.dialogs.messages.clear();
        row.act(*this);
        EXPECT_EQ(v.EntityCount, count + row.made);
        EXPECT_GT(v.NextUndoGroup, group);
        EXPECT_EQ(HeldText(v), held);
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
        EntryKeyPress(v, kKeyEscape);
    }
}

// A drawing closed, or replaced by Open Drawing, leaves none of its texts' fonts in the slots
// the next drawing fills: a line drawn there and its copy hold no text, so the drawing holds
// what the commands counted.
TEST_F(BoundDrawing, ALineDrawnWhereTheLastDrawingHadItsTextsHoldsNoneOfThem) {
    const std::string one = In("one.vx9");
    AddLine(0, 0, 10, 10);
    SaveThroughMenu(one);
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "Close" : "Open Drawing");
        ASSERT_TRUE(MenuClick(v, "fil5"));
        for (int i = 0; i < 5; ++i) {
            Use("Place Text");
            Click(10, 20.0f + i);
            v.frm.entry.Set("abc");
            EntryKeyPress(v, kKeyEnter);
        }
        ASSERT_EQ(v.EntityCount, 6);
        SaveThroughMenu(In("texts.vx9"));
        if (close) ASSERT_TRUE(MenuClick(v, "fil5"));
        else OpenThroughMenu(one);
        ASSERT_EQ(v.EntityCount, close ? 1 : 2);
        ASSERT_EQ(HeldText(v), StoredBytes());
        ASSERT_TRUE(ButtonClick(v, "funkli"));
        Click(0, 0);
        Click(30, 40);
        const int line = v.EntityCount - 1;
        ASSERT_EQ(v.ent.EntType[line], kLine);
        Edit({line}, "editscopy");
        Click(0, 0);
        Click(0, 50);
        ASSERT_EQ(v.EntityCount, line + 2);
        EXPECT_EQ(HeldText(v), StoredBytes());
        for (const int s : {line, line + 1}) EXPECT_EQ(v.ent.EntFont[s], "") << s;
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
        SaveThroughMenu(In("lines.vx9"));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CommandsAtTheBound, ::testing::Range(0, static_cast<int>(std::size(kScripts))),
                         [](const ::testing::TestParamInfo<int>& info) { return kScripts[info.param].name; });

}  // namespace
}  // namespace vantrel::test
