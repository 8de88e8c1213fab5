// A full Undo/Redo journal: the message that tells it, shown as the journal fills, and what
// each command does afterwards. The message names the work that goes on and the work that is
// refused; every row below is a command driven as the user drives it, once with room in the
// journal (to show that it gets as far as changing the drawing) and once after the journal
// filled, where it must behave as the message says of the group it names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/events.h"
#include "app/repaint.h"
#include "core/messages.h"
#include "core/undo.h"
#include "core/binio.h"
#include "core/view.h"
#include "files/drawfile.h"
#include "hatch/hatch.h"
#include "pick/filter.h"
#include "support/drawfile_records.h"
#include "support/fixture.h"
#include "support/scratch.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"

namespace vantrel::test {
namespace {

// A drawing of a few objects read from a file (no journal records), driven through the
// window's event handlers.
struct JournalUser {
    Program p;
    Vary& v = *p.v;
    int lineA = 0, lineB = 0, spare = 0, circle = 0, text = 0;

    JournalUser() {
        BindMainFormEvents(v);
        SetViewFromWorld(v);
        lineA = Add(kLine, 100, 100, 300, 100);
        lineB = Add(kLine, 200, 50, 200, 250);
        spare = Add(kLine, 100, 600, 300, 600);
        circle = Add(kCircle, 600, 300, 0, 0);
        v.ent.EntS3[circle] = 50;
        text = Add(kText, 100, 450, 48, 0);
        v.ent.EntText[text] = "keep";
        v.ent.EntFont[text] = "Garamond";
        v.ent.EntTag[text] = "Regular";
        v.ent.EntX4[text] = 100;
        v.ent.EntY4[text] = 450;
        RedrawAll(v);
    }

    int Add(EntKind kind, float x1, float y1, float x2, float y2) {
        const int s = v.EntityCount++;
        auto& e = v.ent;
        e.EntType[s] = kind;
        e.EntState[s] = EntStateCode::On;
        e.EntLayer[s] = 1;
        e.EntColor[s] = 0xFFFF00;
        e.EntX1[s] = x1;
        e.EntY1[s] = y1;
        e.EntX2[s] = x2;
        e.EntY2[s] = y2;
        return s;
    }

    void Select(std::initializer_list<int> slots) {
        for (int s : slots) v.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(v);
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
        EntryKeyPress(v, kKeyEnter);
    }
    void ListClick(const std::string& item) {
        auto& items = v.frm.List1.Items;
        const auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << item;
        v.frm.List1.ListIndex = static_cast<int>(it - items.begin());
        FilesListClick(v);
    }
    // A quarter turn of the spare line: two journal records in one step.
    void RotateSpare() {
        Select({spare});
        Menu("editsrotate");
        Click(100, 600);
        Type("90");
    }
};

// The parts of the message: the work it says goes on, and the work it says is refused.
struct MessageParts {
    std::string goesOn, refused;
};

MessageParts SplitFullJournalMessage() {
    const std::string m = kMsgUndoMemoryFull;
    const auto head = m.find("full! ");
    const auto goOn = m.find(" go on");
    const auto tail = m.find(" are refused");
    EXPECT_NE(head, std::string::npos);
    EXPECT_NE(goOn, std::string::npos);
    EXPECT_NE(tail, std::string::npos);
    if (head == std::string::npos || goOn == std::string::npos || tail == std::string::npos ||
        !(head < goOn && goOn < tail))
        return {};
    const auto second = m.find(". ", goOn) + 2;
    return {m.substr(head + 6, goOn - head - 6), m.substr(second, tail - second)};
}

struct Row {
    const char* command;
    const char* named;  // the words by which the message names the command's group
    // Run before the journal is filled (an Undo to be redone, say).
    std::function<void(JournalUser&)> before;
    std::function<void(JournalUser&)> act;
};

// What a command did to the drawing: entities added, or states and properties changed.
struct Snapshot {
    int count = 0;
    std::vector<EntStateCode> states;
    std::vector<Colour> colours;
    explicit Snapshot(const Vary& v) : count(v.EntityCount) {
        for (int s = 1; s < v.EntityCount; ++s) {
            // A selection left behind is no change of the drawing.
            const EntStateCode st = v.ent.EntState[s];
            states.push_back(st == EntStateCode::Sel ? EntStateCode::On : st);
            colours.push_back(v.ent.EntColor[s]);
        }
    }
    bool operator==(const Snapshot&) const = default;
};

void PlaceHatchSquare(JournalUser& u) {
    HatchElement e;
    e.Type = kLine;
    e.X1 = 0;
    e.Y1 = 5;
    e.X2 = 10;
    e.Y2 = 5;
    e.CellWidth = 10;
    e.CellHeight = 10;
    e.Color = 0xFF;
    e.Name = "Rule";
    ASSERT_TRUE(AppendHatchRow(u.v, e));
    u.Menu("ht3");
    u.ListClick("Rule");
    for (auto [x, y] : {std::pair{700.0f, 500.0f}, {760.0f, 500.0f}, {760.0f, 560.0f}, {700.0f, 560.0f}})
        u.Click(x, y);
    PicKeyDown(u.v, key::kF1, 0);
}

void PlaceAssociate(JournalUser& u) {
    // A definition of one line member, as a library holds it.
    const int m = u.Add(static_cast<EntKind>(kLine + 10), 0, 0, 40, 0);
    u.v.ent.EntState[m] = EntStateCode::Out;
    u.v.ent.EntAssociate[m] = "sym";
    u.Menu("ass3");
    u.ListClick("sym");
    u.Click(800, 200);
    u.Click(800, 200);
}

void PaperWizard(JournalUser& u) {
    for (const char* answer : {"11", "8.5", "0.5", "1"}) u.p.dialogs.inputAnswers.push_back(answer);
    u.Menu("papwiz");
}

// Layers > Load of a drawing file of two lines onto layer 3.
void LoadLayer(JournalUser& u) {
    const test::ScratchFolder scratch("fulljournal");
    const std::filesystem::path path = scratch.path() / "layer.vx9";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        DrawingRecord line;
        line.X2 = 50;
        line.Color = 0xFF;
        line.Layer = 1;
        line.Type = kLine;
        for (const DrawingRecord& r : {DrawingHeader(3), line, line}) {
            ByteWriter w;
            WriteDrawingRecord(w, r);
            out.write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Bytes().size()));
        }
    }
    u.Menu("ly13");
    u.p.dialogs.openAnswers.push_back(path.string());
    u.v.frm.List1.Select(3);
    FilesListClick(u.v);
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // Drawing: the function buttons and what they make.
        {"Line", "Drawing", nullptr,
         [](JournalUser& u) {
             u.Button("funkli");
             u.Click(400, 700);
             u.Click(500, 700);
         }},
        {"2pt. Circle", "Drawing", nullptr,
         [](JournalUser& u) {
             u.Button("funkc2");
             u.Click(400, 700);
             u.Click(450, 700);
         }},
        {"Polygon", "Drawing", nullptr,
         [](JournalUser& u) {
             u.Button("funkpo");
             u.Click(400, 700);
             u.Click(450, 700);
         }},
        {"Place Text", "Place Text", nullptr,
         [](JournalUser& u) {
             u.Button("funktp");
             u.Click(400, 750);
             u.Type("new");
         }},
        {"Hatch > Place", "Hatch", nullptr, PlaceHatchSquare},
        {"Associates > Place", "Associate", nullptr, PlaceAssociate},
        {"Paper Wizard", "Paper Wizard", nullptr, PaperWizard},
        {"Layers > Load", "Layers > Load", nullptr, LoadLayer},
        {"Change", "Change", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editschange");
             FilterMenuClick(u.v, "cu9");  // 5:Purple
             FilterAcceptClick(u.v);
         }},
        // Refused.
        {"Undo", "Undo", nullptr, [](JournalUser& u) { u.Menu("undoit"); }},
        {"Redo", "Redo", [](JournalUser& u) { u.Menu("undoit"); },
         [](JournalUser& u) { u.Menu("redoit"); }},
        // Delete may write up to the journal's last record, one past the full mark: a Delete
        // of one object would still fit just after the fill, and Undo could not reverse it.
        {"Delete", "Delete", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsdelete");
         }},
        {"Move", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsmove");
             u.Click(100, 100);
             u.Click(120, 130);
         }},
        {"Copy", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editscopy");
             u.Click(100, 100);
             u.Click(120, 130);
         }},
        {"Rotate", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsrotate");
             u.Click(100, 100);
             u.Type("45");
         }},
        {"Mirror Copy", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsmirrorcopy");
             u.Click(0, 0);
             u.Click(0, 300);
         }},
        {"Scale", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsscale");
             u.Click(100, 100);
             u.Type("2");
             u.Type("2");
         }},
        {"Stretch", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsstretch");
             u.Click(280, 80);
             u.Click(320, 120);
             u.Click(300, 100);
             u.Click(340, 100);
         }},
        {"Break", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.lineA});
             u.Menu("editsbreak");
             u.Click(150, 100);
             u.Click(170, 100);
         }},
        {"Concentric Copy", "edits", nullptr,
         [](JournalUser& u) {
             u.Select({u.circle});
             u.Menu("editsconcentriccopy");
             u.Type("10");
         }},
        {"Ortho Dimension", "dimension commands", nullptr,
         [](JournalUser& u) {
             u.Button("funkdo");
             u.Click(101, 101);
             u.Click(299, 101);
             u.Click(300, 50);
         }},
        {"Radial Dimension", "dimension commands", nullptr,
         [](JournalUser& u) {
             u.Button("funkdr");
             u.Click(650, 300);
             u.Click(750, 200);
         }},
        {"Text Edit", "text commands", nullptr,
         [](JournalUser& u) {
             u.Button("funkte");
             u.Click(101, 451);
             u.Type("!");
         }},
        {"Global Edit", "text commands", nullptr,
         [](JournalUser& u) {
             u.p.dialogs.inputAnswers = {std::string("keep"), std::string("kept")};
             u.Menu("tk20");
         }},
    };
    return rows;
}

TEST(FullJournal, TheMessageSaysWhatGoesOnAndWhatIsRefusedAndEachCommandDoesSo) {
    const MessageParts parts = SplitFullJournalMessage();
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.command);
        const bool goesOn = parts.goesOn.find(row.named) != std::string::npos;
        const bool refused = parts.refused.find(row.named) != std::string::npos;
        ASSERT_NE(goesOn, refused) << "the message names \"" << row.named << "\" in one part";

        // With room: the command changes the drawing and records it.
        {
            JournalUser u;
            u.RotateSpare();
            if (row.before) row.before(u);
            u.p.dialogs.messages.clear();
            const Snapshot was(u.v);
            const int records = u.v.UndoCount;
            row.act(u);
            EXPECT_FALSE(Snapshot(u.v) == was) << "the command changes the drawing";
            EXPECT_GT(u.v.UndoCount, records);
            EXPECT_FALSE(u.p.dialogs.Shown(kMsgOutOfUndo));
        }

        // After the journal filled: as the message says.
        JournalUser u;
        Vary& v = u.v;
        // The records of earlier work, none of them a step of this run; room for two more.
        std::fill(v.UndoGroup.begin() + 1, v.UndoGroup.begin() + kJournalLimit, -1);
        v.UndoCount = kJournalLimit - (row.before ? 4 : 2);
        u.RotateSpare();
        if (row.before) row.before(u);
        ASSERT_EQ(v.UndoCount, kJournalLimit);
        EXPECT_EQ(u.p.dialogs.messages, std::vector<std::string>{kMsgUndoMemoryFull})
            << "told as the journal fills";
        u.p.dialogs.messages.clear();
        const Snapshot was(v);
        const int records = v.UndoCount;
        row.act(u);
        const bool outOfMemory = u.p.dialogs.Shown(kMsgOutOfUndo);
        if (goesOn) {
            EXPECT_FALSE(Snapshot(v) == was) << "goes on";
            EXPECT_FALSE(outOfMemory);
            EXPECT_EQ(v.UndoCount, records) << "cannot be undone";
            EXPECT_FALSE(u.p.dialogs.Shown(kMsgUndoMemoryFull)) << "told once";
        } else {
            EXPECT_TRUE(outOfMemory) << "refused";
            EXPECT_TRUE(Snapshot(v) == was) << "nothing changed";
            EXPECT_EQ(v.UndoCount, records);
        }
    }
}

}  // namespace
}  // namespace vantrel::test
