// The replacing edits whose copies may hold a longer text than their originals keep the
// drawing within the bound of its text: Stretch measures a linear dimension again (a longer
// length, a longer text), Scale gives an empty text a stand-in. With exactly the room the new
// text takes the edit is made; with a byte less it is refused whole, with the message, and
// nothing is kept.
#include <cmath>
#include <string>

#include "app/format.h"
#include "core/textroom.h"
#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

// A line standing for the drawing's other texts, leaving `room` bytes under the bound.
void LeaveRoom(EditDrawing& d, std::size_t room) {
    Vary& v = d.V();
    const int ballast = d.Line(0, 500, 10, 500);
    v.ent.EntText[ballast] = std::string(kMostDrawingTextBytes - HeldTextBytes(v) - room, 'b');
    ASSERT_EQ(LegacyRoomLeft(v), room);
}

struct Step {
    const char* what;
    // Makes the entity, returns its slot and the bytes of text its copy adds.
    int (*make)(EditDrawing& d, std::size_t& growth);
    // Runs the edit on the selected entity.
    void (*run)(EditDrawing& d, int slot);
};

const Step kSteps[] = {
    {"Stretch of a linear dimension measured again at a longer length",
     [](EditDrawing& d, std::size_t& growth) {
         // P3 at (10, 10) inside the window moves to (1000, 10); P4 stays at (300, 10).
         const int dim = d.Dim(kOrthoDim, 0, 0, 0, 0, 10, 10, 300, 10, 0, 0);
         Vary& v = d.V();
         v.ent.EntText[dim] = "1";
         v.ent.EntS2[dim] = 12;
         v.ent.EntFont[dim] = "Garamond";
         v.WorkDistance = 700;
         FormatDistance(v);
         growth = v.frm.Text1.Text.size() - 1;
         return dim;
     },
     [](EditDrawing& d, int dim) {
         d.Select({dim});
         d.Menu("editsstretch");
         d.LeftClick(0, 0);
         d.LeftClick(20, 20);
         d.LeftClick(10, 10);
         d.LeftClick(1000, 10);
     }},
    {"Scale of an empty text",
     [](EditDrawing& d, std::size_t& growth) {
         const int text = d.Text(100, 100, 10, "");
         growth = std::string("????????????").size();
         return text;
     },
     [](EditDrawing& d, int text) {
         d.Select({text});
         d.Menu("editsscale");
         d.LeftClick(0, 0);
         d.TypeEnter("2");
         d.TypeEnter("2");
     }},
};

TEST(TextRoomEdits, ACopyWhoseTextGrowsPastTheBoundIsRefusedWhole) {
    for (const Step& step : kSteps) {
        for (const bool room : {true, false}) {
            SCOPED_TRACE(std::string(step.what) + (room ? ", with room" : ", a byte short"));
            EditDrawing d;
            Vary& v = d.V();
            std::size_t growth = 0;
            const int slot = step.make(d, growth);
            ASSERT_GT(growth, 0u);
            LeaveRoom(d, room ? growth : growth - 1);
            const std::size_t held = HeldTextBytes(v);
            const int count = v.EntityCount, records = v.UndoCount;
            step.run(d, slot);
            if (room) {
                EXPECT_EQ(v.EntityCount, count + 1);
                EXPECT_EQ(v.ent.EntState[slot], EntStateCode::Out);
                EXPECT_EQ(HeldTextBytes(v), kMostDrawingTextBytes);
                EXPECT_TRUE(d.dialogs.messages.empty()) << d.dialogs.messages.front();
                // Undo gives the drawing back as it was.
                d.Undo();
                EXPECT_EQ(v.ent.EntState[slot], EntStateCode::On);
                EXPECT_EQ(HeldTextBytes(v), held);
            } else {
                EXPECT_EQ(LastMessage(d), TextFullMessage());
                EXPECT_EQ(v.EntityCount, count);
                EXPECT_EQ(v.UndoCount, records);
                EXPECT_EQ(HeldTextBytes(v), held);
                EXPECT_EQ(v.ent.EntState[slot], EntStateCode::On);
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::test
