// The commands that add text, in ASCII, Cyrillic and characters beyond U+FFFF, at the bound of
// a drawing's text: with one byte less room than their step takes, the step is refused whole
// (the message, no slot, no journal record, no byte of text, no layer); with exactly
// that room it is made and the drawing holds the bound to the byte. The commands that give
// text back as they add it are held at the byte by what they give back, and a step that gives
// back more than it adds is made in a full drawing. The drawing they made at the bound comes
// back whole from Save and Open of both file kinds.
//
// One drawing per alphabet is filled once, with ballast texts written straight into the
// table, whose length sets the room each step finds. What a step takes is measured on a
// drawing of its own that holds nothing else, as the user would find it by trying.
#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/repaint.h"
#include "core/textroom.h"
#include "support/drawing.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"

namespace vantrel::test::text_commands_at_bound {
namespace {

// The characters a case's texts and font names are made of.
struct Alphabet {
    const char* name;
    const char* letter;    // one character of the texts
    const char* font;      // the current font
    const char* longFont;  // a font of a longer name
};

const Alphabet kAlphabets[] = {
    {"Ascii", "w", "Garamond", "Garamond Premier Pro Display"},
    {"Cyrillic", "\u0416", "\u0413\u0430\u0440\u0430\u043C\u043E\u043D\u0434",
     "\u0413\u0430\u0440\u0430\u043C\u043E\u043D\u0434 \u041F\u0440\u0435\u043C\u044C\u0435\u0440"},
    {"BeyondBmp", "\U0001F600", "\U0001D50Aaramond", "\U0001D50Aaramond \U0001D513remier"},
};

void PrintTo(const Alphabet& a, std::ostream* out) { *out << a.name; }

// The ballast's text, written once: the longest stored text of Windows-1252.
const std::string& BallastText() {
    static const std::string text(kMostTextChars, 'b');
    return text;
}

// The most ballast texts a drawing needs to reach its bound.
constexpr int kBallastSlots = static_cast<int>(kMostDrawingTextBytes / kMostTextChars) + 1;

// A drawing driven through the commands as the user drives them.
class Desk {
public:
    Desk(Vary& v, FakeDialogs& dialogs, const Alphabet& a, std::string scratch)
        : v(v), dialogs(dialogs), a(a), scratch(std::move(scratch)) {}

    Vary& v;
    FakeDialogs& dialogs;
    const Alphabet& a;
    std::string scratch;  // the folder for the files a step reads
    std::vector<int> made;  // the slots the case's preparation made, for its step

    std::string Letters(int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += a.letter;
        return s;
    }

    // The view on a case's own part of the drawing, 2,000 units around (x0, 0).
    void Look(float x0) {
        SetView(v, x0 - 1000, -1000, 2000, 2000);
        RedrawAll(v);
    }
    void Use(const std::string& function) {
        v.CurStep = 0;
        v.CurFunction = v.ReturnFunction = function;
    }
    void Button(const char* name) { ASSERT_TRUE(ButtonClick(v, name)) << name; }
    void Menu(const char* name) { ASSERT_TRUE(MenuClick(v, name)) << name; }
    void Click(float x, float y) {
        PicMouseMove(v, 0, 0, x, y);
        PicMouseDown(v, MouseButton::Left, 0, x, y);
        PicMouseUp(v, MouseButton::Left, 0, x, y);
    }
    void SnappedClick(float x, float y) {
        Button("Command7");
        Click(x, y);
    }
    // The line put into the entry box (as a paste puts it), then Enter.
    void EnterLine(const std::string& line) {
        v.frm.entry.Set(line);
        EntryKeyPress(v, kKeyEnter);
    }
    // Text > Change Font.
    void CurrentFont(const std::string& name) {
        dialogs.textFontAnswers.push_back(TextFontChoice{name, false, false});
        Menu("tk5");
    }
    // Place Text of `line` at (x, y); the slot made.
    int PlaceText(float x, float y, const std::string& line) {
        Use("Place Text");
        Click(x, y);
        EnterLine(line);
        Use("Object Select");
        made.push_back(v.EntityCount - 1);
        return v.EntityCount - 1;
    }
    void SelectMade() {
        Use("Object Select");
        for (const int s : made) v.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(v);
    }
    // A line written into the table as a drawing command leaves it.
    void Line(float x1, float y1, float x2, float y2) {
        AppendLine(v, x1, y1, x2, y2, v.WorkingLayer, v.CurColor, 0);
        v.EntityCount += 1;
    }
    void Circle(float cx, float cy, float r) { AddCircle(v, cx, cy, r); }
    void Leader(float x0, const std::string& text) {
        Button("funkdl");
        v.frm.entry.Set(text);
        EntryEnter(v);
        Click(x0, 0.5f);
        Click(x0 + 100, -100);
        Click(x0 + 100, -50);
        made.push_back(v.EntityCount - 1);
    }
    // A radial dimension of the circle of radius 120 about (x0, 300).
    void RadialDimension(float x0) {
        Button("funkdr");
        Click(x0 + 119, 305);
        Click(x0 + 200, 200);
        made.push_back(v.EntityCount - 1);
    }
    void Name(const char* menu, int layer, const std::string& name) {
        Menu(menu);
        if (layer >= 0) {
            v.frm.List1.Select(layer);
            FilesListClick(v);
        }
        v.frm.Combo3.Text = name;
        Combo3KeyPress(v, 13);
    }
};

// A command of the table: what its step works on, made with room to spare, and the step.
struct TextCommand {
    const char* name;
    void (*prepare)(Desk&, float x0);
    void (*step)(Desk&, float x0);
    bool givesBackMore = false;  // the step gives back more text than it adds
};

void Nothing(Desk&, float) {}

const TextCommand kCommands[] = {
    {"PlaceText", Nothing, [](Desk& d, float x0) { d.PlaceText(x0, 0, d.Letters(300)); }},
    {"InsertTextFile", Nothing,
     [](Desk& d, float x0) {
         const std::string file = d.scratch + "/lines.txt";
         std::ofstream(file, std::ios::binary | std::ios::trunc)
             << d.Letters(200) << "\r\n\r\n" << d.Letters(7) << " " << d.a.name << "\r\n";
         d.Use("Line");
         d.dialogs.openAnswers.push_back(file);
         d.Menu("speca23");
         d.Click(x0, 0);
     }},
    {"TextEdit", [](Desk& d, float x0) { d.PlaceText(x0, 0, d.Letters(100)); },
     [](Desk& d, float x0) {
         d.Use("Text Edit");
         d.Click(x0 + 5, 5);
         d.EnterLine(d.Letters(400));
     }},
    {"TextEditShorter", [](Desk& d, float x0) { d.PlaceText(x0, 0, d.Letters(400)); },
     [](Desk& d, float x0) {
         d.Use("Text Edit");
         d.Click(x0 + 5, 5);
         d.EnterLine(d.Letters(20));
     },
     true},
    {"GlobalEdit",
     [](Desk& d, float x0) {
         for (const float y : {0.0f, 200.0f}) d.PlaceText(x0, y, "global " + d.Letters(50));
     },
     [](Desk& d, float) {
         d.dialogs.inputAnswers = {"global " + d.Letters(50), d.Letters(250)};
         d.Menu("tk20");
     }},
    {"GlobalEditShorter",
     [](Desk& d, float x0) {
         for (const float y : {0.0f, 200.0f}) d.PlaceText(x0, y, "shorter " + d.Letters(250));
     },
     [](Desk& d, float) {
         d.dialogs.inputAnswers = {"shorter " + d.Letters(250), d.Letters(30)};
         d.Menu("tk20");
     },
     true},
    {"ChangeSelectFont",
     [](Desk& d, float x0) {
         d.PlaceText(x0, 0, d.Letters(40));
         d.Leader(x0 + 400, d.Letters(30));
     },
     [](Desk& d, float) {
         d.SelectMade();
         d.dialogs.textFontAnswers.push_back(TextFontChoice{d.a.longFont, false, false});
         d.Menu("tk14");
     }},
    {"ChangeSelectFontShorter",
     [](Desk& d, float x0) {
         d.CurrentFont(d.a.longFont);
         d.PlaceText(x0, 0, d.Letters(40));
         d.Leader(x0 + 400, d.Letters(30));
         d.CurrentFont(d.a.font);
     },
     [](Desk& d, float) {
         d.SelectMade();
         d.dialogs.textFontAnswers.push_back(TextFontChoice{d.a.font, false, false});
         d.Menu("tk14");
     },
     true},
    {"OrthoDimension", [](Desk& d, float x0) { d.Line(x0, 0, x0 + 120, 0); },
     [](Desk& d, float x0) {
         d.Button("funkdo");
         d.Click(x0 + 3, 2);
         d.Click(x0 + 118, 3);
         d.Click(x0 + 120, -48);
     }},
    {"RadialDimension", [](Desk& d, float x0) { d.Circle(x0, 300, 120); },
     [](Desk& d, float x0) { d.RadialDimension(x0); }},
    {"AngularDimension",
     [](Desk& d, float x0) {
         d.Line(x0, 0, x0 + 200, 0);
         d.Line(x0, 0, x0, -200);
     },
     [](Desk& d, float x0) {
         d.Button("funkda");
         d.SnappedClick(x0 + 2, 2);
         d.SnappedClick(x0 + 198, 2);
         d.SnappedClick(x0 + 2, -198);
         d.Click(x0 + 100, 0);
     }},
    {"Leader", Nothing, [](Desk& d, float x0) { d.Leader(x0, d.Letters(150)); }},
    // Update Dimensions gives the dimensions the current font: one of a longer name than the
    // font they were made in, and then one of a shorter name.
    {"UpdateDimensions",
     [](Desk& d, float x0) {
         d.CurrentFont("F");
         d.Leader(x0, d.Letters(60));
         d.Circle(x0 + 400, 300, 120);
         d.RadialDimension(x0 + 400);
         d.CurrentFont(d.a.font);
     },
     [](Desk& d, float) {
         d.SelectMade();
         d.Menu("dim8c");
     }},
    {"UpdateDimensionsShorter",
     [](Desk& d, float x0) {
         d.CurrentFont(d.a.longFont);
         d.Leader(x0, d.Letters(60));
         d.Circle(x0 + 400, 300, 120);
         d.RadialDimension(x0 + 400);
         d.CurrentFont(d.a.font);
     },
     [](Desk& d, float) {
         d.SelectMade();
         d.Menu("dim8c");
     },
     true},
    {"LayersName", Nothing, [](Desk& d, float) { d.Name("ly9", 3, d.Letters(120)); }},
    {"LayersAdd", Nothing, [](Desk& d, float) { d.Name("ly11", -1, d.Letters(130)); }},
};

// Where a case's entities lie: each case on a part of its own, far from the ballast.
float Origin(int index) { return 3000.0f * static_cast<float>(index + 1); }

// What a drawing shows of itself: its slots' states, its journal and its layers. Selected
// counts as on: the text Text Edit picked stays picked while the edit goes on.
struct Look {
    std::vector<EntStateCode> states;
    int entityCount, undoCount, nextUndoGroup, undoPoint, layerCount;
    std::vector<std::string> layerNames;
    std::size_t held;

    Look(const Vary& v, std::size_t held)
        : states(v.ent.EntState.begin(), v.ent.EntState.begin() + v.EntityCount),
          entityCount(v.EntityCount),
          undoCount(v.UndoCount),
          nextUndoGroup(v.NextUndoGroup),
          undoPoint(v.UndoPoint),
          layerCount(v.LayerCount),
          layerNames(v.LayerName.begin(), v.LayerName.begin() + v.LayerCount),
          held(held) {
        std::replace(states.begin(), states.end(), EntStateCode::Sel, EntStateCode::On);
    }
    bool operator==(const Look&) const = default;
};

// What a save must give back: the kind, text, font and tag of every slot the drawing holds,
// in order, and the layers' names.
struct Content {
    std::vector<std::tuple<int, std::string, std::string, std::string>> slots;
    std::vector<std::string> layerNames;

    explicit Content(const Vary& v) : layerNames(v.LayerName.begin(), v.LayerName.begin() + v.LayerCount) {
        for (int s = 1; s < v.EntityCount; ++s)
            if (HeldInDrawing(v.ent, s))
                slots.emplace_back(v.ent.EntType[s], v.ent.EntText[s], v.ent.EntFont[s], v.ent.EntTag[s]);
    }
    // The texts of the texts, dimensions and leaders, sorted: what a DXF file gives back of
    // them, whatever kinds it makes of them.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& [kind, text, font, tag] : slots)
            if (kind >= kText && kind <= kAngularDim && !text.empty()) t.push_back(text);
        std::sort(t.begin(), t.end());
        return t;
    }
};

// Compares what may be megabytes without printing them.
template <typename T>
::testing::AssertionResult Same(const T& got, const T& expected, const char* what) {
    if (got == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " differ";
}

class TextCommandsAtTheBound : public FilesTest, public ::testing::WithParamInterface<Alphabet> {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        Prepare(p);
        desk.emplace(v, p.dialogs, GetParam(), dir);
        // The ballast: slots 1 .. kBallastSlots, texts far from the cases, in the current font.
        for (int i = 0; i < kBallastSlots; ++i) {
            const int s = v.EntityCount++;
            v.ent.ClearSlot(s, BallastText(), v.FontStyle, "??????");
            v.ent.EntFont[s] = v.FontName;
            v.ent.EntType[s] = kText;
            v.ent.EntX1[s] = v.ent.EntX4[s] = -100000;
            v.ent.EntY1[s] = v.ent.EntY4[s] = -100000.0f - 10.0f * static_cast<float>(i);
            v.ent.EntX2[s] = 8;
            v.ent.EntColor[s] = 0xFF;
            v.ent.EntLayer[s] = 1;
            v.ent.EntState[s] = EntStateCode::Out;
        }
    }

    // A program as each drawing of the test starts: events bound, the alphabet's font current.
    void Prepare(Program& program) {
        program.surface.record = false;  // megabytes of text are drawn at every repaint
        BindMainFormEvents(*program.v);
        program.v->frm.Command8.Caption = "Ortho/Off";
        Desk(*program.v, program.dialogs, GetParam(), dir).CurrentFont(GetParam().font);
        program.dialogs.messages.clear();
    }

    // The ballast's texts are of Windows-1252, a byte each in the file, in the current font and
    // style; the rest of the drawing is counted slot by slot. So the megabytes of ballast are
    // not read at each count (the commands' own steps read them).
    std::size_t BallastSlotBytes() const {
        return StoredSize(v.FontName).Bytes() + StoredSize(v.FontStyle).Bytes();
    }
    std::size_t OthersHeld() const {
        StoredBytes others;
        for (int s = kBallastSlots + 1; s < v.EntityCount; ++s)
            if (HeldInDrawing(v.ent, s)) others += SlotStoredSize(v.ent, s);
        return others.Bytes();
    }
    std::size_t Held() const {
        std::size_t held = OthersHeld();
        for (int s = 1; s <= kBallastSlots; ++s)
            if (HeldInDrawing(v.ent, s)) held += v.ent.EntText[s].size() + BallastSlotBytes();
        return held;
    }

    // Sets the ballast so that the drawing has `room` bytes of room left under the bound.
    void LeaveRoom(std::size_t room) {
        const std::size_t perSlot = BallastSlotBytes();
        const std::size_t others = OthersHeld();
        ASSERT_LE(others + room, kMostDrawingTextBytes);
        const std::size_t want = kMostDrawingTextBytes - others - room;
        const std::size_t slots = (want + perSlot + kMostTextChars - 1) / (perSlot + kMostTextChars);
        ASSERT_LE(slots, static_cast<std::size_t>(kBallastSlots));
        ASSERT_GE(want, slots * perSlot);
        std::size_t text = want - slots * perSlot;
        for (int i = 0; i < kBallastSlots; ++i) {
            const int s = 1 + i;
            if (static_cast<std::size_t>(i) >= slots) {
                v.ent.EntState[s] = EntStateCode::Out;
                continue;
            }
            const std::size_t n = std::min(text, kMostTextChars);
            v.ent.EntText[s].resize(n, 'b');
            text -= n;
            v.ent.EntState[s] = EntStateCode::On;
        }
    }

    // What the case's step takes (or, for one that gives back more, gives back), measured on a
    // drawing that holds nothing else.
    std::size_t Measure(const TextCommand& c, float x0) {
        Program alone;
        alone.v->ProgramFolder = v.ProgramFolder;
        alone.v->DrawingFolder = v.DrawingFolder;
        ResetLayers(*alone.v);
        alone.v->frm.settsFont.name = alone.v->FontName;
        Prepare(alone);
        Desk d(*alone.v, alone.dialogs, GetParam(), dir);
        d.Look(x0);
        c.prepare(d, x0);
        const StoredBytes before = HeldText(*alone.v);
        const int count = alone.v->EntityCount;
        c.step(d, x0);
        const StoredBytes after = HeldText(*alone.v);
        EXPECT_GT(alone.v->EntityCount, count) << "the step makes nothing in an empty drawing";
        EXPECT_FALSE(alone.dialogs.Shown(TextFullMessage()));
        EXPECT_NE(before, after);
        return c.givesBackMore ? (before - after).Bytes() : (after - before).Bytes();
    }

    std::optional<Desk> desk;
};

TEST_P(TextCommandsAtTheBound, RefusedOneByteShortMadeAtTheByteAndReopenedWhole) {
    Desk& d = *desk;
    for (int i = 0; i < static_cast<int>(std::size(kCommands)); ++i) {
        const TextCommand& c = kCommands[i];
        SCOPED_TRACE(c.name);
        const float x0 = Origin(i);
        const std::size_t takes = Measure(c, x0);
        ASSERT_GT(takes, 0u);
        d.made.clear();
        LeaveRoom(1 << 20);
        d.Look(x0);
        c.prepare(d, x0);
        p.dialogs.messages.clear();
        if (c.givesBackMore) {
            // A full drawing: the step is made, and the drawing holds what it gave back less.
            LeaveRoom(0);
            const int count = v.EntityCount;
            c.step(d, x0);
            EXPECT_GT(v.EntityCount, count);
            EXPECT_TRUE(std::find(p.dialogs.messages.begin(), p.dialogs.messages.end(), TextFullMessage()) ==
                        p.dialogs.messages.end());
            EXPECT_EQ(HeldText(v).Bytes(), kMostDrawingTextBytes - takes);
            continue;
        }
        // One byte short: refused whole, with the message, and the drawing as it was.
        LeaveRoom(takes - 1);
        const Look before(v, Held());
        c.step(d, x0);
        EXPECT_TRUE(Look(v, Held()) == before) << "the refused step left something";
        EXPECT_EQ(std::count(p.dialogs.messages.begin(), p.dialogs.messages.end(), TextFullMessage()), 1);
        // Exactly the room: made, the bound reached to the byte.
        p.dialogs.messages.clear();
        LeaveRoom(takes);
        const int count = v.EntityCount;
        c.step(d, x0);
        EXPECT_GT(v.EntityCount, count);
        EXPECT_TRUE(std::find(p.dialogs.messages.begin(), p.dialogs.messages.end(), TextFullMessage()) ==
                    p.dialogs.messages.end());
        EXPECT_EQ(HeldText(v).Bytes(), DrawingTextBound().Bytes());
    }

    // The drawing at the bound, to the byte, through both kinds of file; a line on each named
    // layer, so that a DXF file lists it.
    for (int layer = 0; layer < v.LayerCount; ++layer)
        if (v.LayerName[layer] != std::to_string(layer)) AddLine(0, 0, 10, 10, 0xFF, static_cast<std::int16_t>(layer));
    LeaveRoom(0);
    const Content made(v);
    p.dialogs.messages.clear();
    SaveThroughMenu(In("bound.vx9"));
    OpenThroughMenu(In("bound.vx9"));
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const Content opened(v);
    EXPECT_TRUE(Same(opened.slots, made.slots, "the slots of the drawing opened and of the drawing made"));
    EXPECT_EQ(opened.layerNames, made.layerNames);
    EXPECT_EQ(HeldText(v).Bytes(), DrawingTextBound().Bytes());

    // Open DXF gives every layer the file lists a name record, one still named by its number
    // too: room for those, from the first ballast text, which the opened drawing holds first.
    std::size_t names = 0;
    for (int layer = 0; layer < v.LayerCount; ++layer) names += StoredSize(v.LayerName[layer]).Bytes();
    ASSERT_EQ(v.ent.EntText[1], BallastText());
    v.ent.EntText[1].resize(kMostTextChars - names);
    const Content saved(v);
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::On) v.ent.EntState[s] = EntStateCode::Sel;
    p.dialogs.saveAnswers.push_back(In("bound.dxf"));
    ASSERT_TRUE(MenuClick(v, "fildxf2"));
    p.dialogs.openAnswers.push_back(In("bound.dxf"));
    ASSERT_TRUE(MenuClick(v, "fildxf1"));
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    const Content fromDxf(v);
    EXPECT_TRUE(Same(fromDxf.Texts(), saved.Texts(), "the texts of the DXF file opened and of the drawing made"));
    for (const std::string& name : saved.layerNames)
        EXPECT_NE(std::find(fromDxf.layerNames.begin(), fromDxf.layerNames.end(), name), fromDxf.layerNames.end())
            << name.substr(0, 20);
    EXPECT_TRUE(WithinTextBound(HeldText(v)));
}

INSTANTIATE_TEST_SUITE_P(Alphabets, TextCommandsAtTheBound, ::testing::ValuesIn(kAlphabets),
                         [](const ::testing::TestParamInfo<Alphabet>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel::test::text_commands_at_bound
