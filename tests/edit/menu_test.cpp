// The Edits popup: every item's tests and start, and Delete and Deselect, which act at once.
#include "edit/edit_fixture.h"

namespace vantrel::test {
namespace {

// Drives the Edits popup through the edit fixture: each test builds a Popup drawing of a line, an
// arc and a point, selects some of them, calls Menu with an item name, then checks the command
// state in Vary, the entity states, the journal counters and the messages the fixture's dialogs
// recorded. The kStarts table is shared by two tests, so eleven items are checked through one
// common start, both when it succeeds and when it refuses. Delete and Deselect act at once without
// starting a function, and Undo and Redo are replayed after Delete to check that its records form
// one group.
struct Popup : EditDrawing {
    int line = Line(0, 0, 10, 0);
    int arc = Arc(50, 50, 10, 0, 1);
    int point = Point(100, 100);
    // Counts the Clear calls recorded on the surface, so a repaint shows as a rise in this count.
    int Clears() const { return static_cast<int>(surface.Of(SurfaceCall::Clear).size()); }
};

struct StartCase {
    const char* item;
    const char* function;
    const char* prompt;
};
// Each item with the function name and prompt it must leave behind; the refusal test reuses this
// table so every item meets every refusal.
constexpr StartCase kStarts[] = {
    {"editsbreak", "Break", "(Enter first break point:)"},
    {"editstrim", "Trim", "(Click near object to which to trim:)"},
    {"editsstretch", "Stretch", "(Place window around points to be moved:)"},
    {"editscopy", "Copy", "(Enter reference point:)"},
    {"editsradialcopy", "Radial Copy", "(Enter center of rotation:)"},
    {"edits3ptradialcopy", "3pt. Radial Copy", "(Enter the radius point:)"},
    {"editsrotate", "Rotate", "(Enter center of rotation:)"},
    {"edits3ptrotate", "3pt. Rotate", "(Enter the radius point:)"},
    {"editsmove", "Move", "(Enter reference point:)"},
    {"editsmirrorcopy", "Mirror Copy", "(Enter beginning of mirror line:)"},
    {"editsscale", "Scale", "(Enter reference point:)"},
};

TEST(EditsMenu, EachItemStartsItsEditOnTheSelection) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.item);
        Popup d;
        Vary& v = d.V();
        d.Select({d.line, d.point});
        d.Menu(c.item);
        EXPECT_EQ(v.CurFunction, c.function);
        EXPECT_EQ(v.ReturnFunction, "Object Select");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.EditActive, 1);
        EXPECT_EQ(v.CurPrompt, c.prompt);
        EXPECT_EQ(d.State(d.line), EntStateCode::Sel);
        EXPECT_TRUE(d.dialogs.messages.empty());
    }
}

TEST(EditsMenu, TheRefusalsOfTheCommonStart) {
    struct Refusal {
        const char* name;
        bool select;
        std::int32_t entityCount;   // 0: as built
        std::int32_t undoCount;     // 0: as built
        MsgResult answer;
        const char* message;
        // starts: whether the edit still begins; dropped: whether the selected line goes back from
        // Sel to On.
        bool starts;
        bool dropped;
    } cases[] = {
        {"nothing selected", false, 0, 0, MsgResult::Ok, "Nothing selected!", false, false},
        {"no room for the copies", true, kEntityReserveLimit - 1, 0, MsgResult::Ok,
         "Operation is too big for memory!", false, true},
        {"journal short, OK", true, 0, 399999, MsgResult::Ok, "Cannot be undone!", true, false},
        {"journal short, Cancel", true, 0, 399999, MsgResult::Cancel, "Cannot be undone!", false,
         true},
    };
    // Every refusal runs across every item with a fresh Popup, so no state carries from one pair
    // to the next.
    for (const Refusal& c : cases) {
        for (const StartCase& s : kStarts) {
            SCOPED_TRACE(std::string(c.name) + " " + s.item);
            Popup d;
            Vary& v = d.V();
            if (c.entityCount) v.EntityCount = c.entityCount;
            if (c.undoCount) v.UndoCount = c.undoCount;
            if (c.select) d.Select({d.line, d.arc});
            else RedrawAll(v);
            // The queued answer goes to the "Cannot be undone!" question: on Cancel the edit does
            // not start and the selection is dropped, on OK it starts as usual.
            d.dialogs.messageAnswers = {c.answer};
            d.Menu(s.item);
            EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(v.CurFunction, c.starts ? s.function : "Object Select");
            EXPECT_EQ(v.EditActive, c.starts ? 1 : 0);
            if (c.select) {
                EXPECT_EQ(d.State(d.line), c.dropped ? EntStateCode::On : EntStateCode::Sel);
            }
            // Whatever the outcome, focus goes back to pic1.
            EXPECT_EQ(v.Focus, "pic1");
        }
    }
}

TEST(EditsMenu, ConcentricCopyNeedsACircleArcOrEllipse) {
    Popup d;
    Vary& v = d.V();
    // With the journal this close to its end the common start would ask a question; only one
    // message is expected, so this item asks none.
    v.UndoCount = 399999;  // no journal question for this item
    d.Select({d.line, d.point});
    d.Menu("editsconcentriccopy");
    // A line and a point hold no circle, arc or ellipse, so the edit is refused and the line is
    // released.
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"No valid onject selected!"});
    EXPECT_EQ(d.State(d.line), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");

    d.Select({d.line, d.arc});
    d.Menu("editsconcentriccopy");
    EXPECT_EQ(v.CurFunction, "Concentric Copy");
    // Unlike the common start, this edit begins at step 1, asking at once for the offset.
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.EditActive, 1);
    EXPECT_EQ(v.CurPrompt, "(Enter off-set distance:)");
    EXPECT_EQ(d.State(d.line), EntStateCode::Sel) << "the whole selection is kept";
    // Still one message in all: the successful start added none.
    EXPECT_EQ(d.dialogs.messages.size(), 1u);
}

TEST(EditsMenu, FilletTestsOnlyTheSelection) {
    Popup d;
    Vary& v = d.V();
    RedrawAll(v);
    // Nothing is selected, so the refusal is for too few objects.
    d.Menu("editsfillet");
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{"Not enough objects!"});
    EXPECT_EQ(v.CurFunction, "Object Select");

    v.UndoCount = 399999;
    // A single selected line is enough for Fillet to start.
    d.Select({d.line});
    d.Menu("editsfillet");
    EXPECT_EQ(v.CurFunction, "Fillet");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.EditActive, 1);
    EXPECT_EQ(v.CurPrompt, "(Enter new radius (6) or click near inside of radius:");
    EXPECT_EQ(d.dialogs.messages.size(), 1u);
}

TEST(EditsMenu, DeleteErasesTheSelectionAsOneUndoableStep) {
    Popup d;
    Vary& v = d.V();
    // An edit in progress, so that Delete's reset of CurStep and EditActive can be seen while
    // CurFunction stays.
    v.CurFunction = "Copy";
    v.CurStep = 2;
    v.EditActive = 1;
    d.Select({d.line, d.point});
    d.Menu("editsdelete");
    EXPECT_EQ(d.State(d.line), EntStateCode::Out);
    EXPECT_EQ(d.State(d.point), EntStateCode::Out);
    EXPECT_EQ(d.State(d.arc), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Copy") << "the current function stays";
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.EditActive, 0);
    // The journal starts with UndoCount 1 and each erased object adds one record, so two objects
    // give 3; both records share a group, and UndoPoint ends one past that group.
    EXPECT_EQ(v.UndoCount, 3);
    EXPECT_EQ(v.UndoGroup[1], v.UndoGroup[2]);
    EXPECT_EQ(v.UndoPoint, v.UndoGroup[1] + 1);

    d.Undo();
    EXPECT_EQ(d.State(d.line), EntStateCode::On);
    EXPECT_EQ(d.State(d.point), EntStateCode::On);
    d.Redo();
    EXPECT_EQ(d.State(d.line), EntStateCode::Out);
    EXPECT_EQ(d.State(d.arc), EntStateCode::On);

    // Nothing selected: the message, and the edit state is still reset.
    v.EditActive = 1;
    // The erased objects no longer count as a selection, so this Delete finds nothing to erase.
    d.Menu("editsdelete");
    ASSERT_FALSE(d.dialogs.messages.empty());
    EXPECT_EQ(d.dialogs.messages.back(), "Nothing selected!");
    EXPECT_EQ(v.EditActive, 0);
}

// Delete writes its records up to the journal's last one, but never once the journal is full
// (its message says Delete is refused then, and Undo could not reverse it).
TEST(EditsMenu, DeleteFitsTheJournalWholeOrErasesNothing) {
    struct Case {
        std::int32_t undoCount;
        bool both;  // two objects selected, else one
        bool goes;
    } cases[] = {
        {399998, true, true},    // the last record lands at 399999
        {399999, true, false},   // it would land past the last one
        {399999, false, false},  // it would fit, but the journal is full
        {399998, false, true},
    };
    // UndoCount grows by one record per object only when the delete goes ahead.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.undoCount) + (c.both ? " two" : " one"));
        Popup d;
        Vary& v = d.V();
        v.UndoCount = c.undoCount;
        if (c.both) d.Select({d.line, d.point});
        else d.Select({d.line});
        d.Menu("editsdelete");
        EXPECT_EQ(d.State(d.line), c.goes ? EntStateCode::Out : EntStateCode::On);
        EXPECT_EQ(d.dialogs.Shown("You are out of Undo/Redo memory!"), !c.goes);
        // A refused delete leaves the count as it was, e.g. 399999 stays; two objects from 399998
        // end at 400000.
        EXPECT_EQ(v.UndoCount, c.goes ? c.undoCount + (c.both ? 2 : 1) : c.undoCount);
    }
}

TEST(EditsMenu, DeselectDropsTheSelectionAndRepaintsOnlyWhenThereIsOne) {
    Popup d;
    Vary& v = d.V();
    RedrawAll(v);
    // The baseline after the first full redraw; with nothing selected, Deselect must not repaint.
    const int clears = d.Clears();
    d.Menu("editsdeselect");
    EXPECT_EQ(d.Clears(), clears);
    d.Select({d.line});
    v.CurFunction = "Move";
    v.EditActive = 1;
    d.Menu("editsdeselect");
    EXPECT_EQ(d.State(d.line), EntStateCode::On);
    // With a selection the repaint adds more than one Clear.
    EXPECT_GT(d.Clears(), clears + 1);
    EXPECT_EQ(v.CurFunction, "Move") << "the command state is not touched";
    EXPECT_EQ(v.EditActive, 1);
}

TEST(EditsMenu, IntersectionTrimNeedsFourSlotsAndBecomesPersistent) {
    Popup d;
    Vary& v = d.V();
    d.Select({d.line});
    d.Menu("editsintersectiontrim");  // three entities: EntityCount 4
    // Three entities are too few for this item: nothing starts and the line stays selected.
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(d.State(d.line), EntStateCode::Sel);
    // A fourth entity lets it start; it becomes its own return function, so it stays active after
    // each trim, and the selection is dropped.
    d.Line(0, 20, 10, 20);
    d.Menu("editsintersectiontrim");
    EXPECT_EQ(v.CurFunction, "Intersection");
    EXPECT_EQ(v.ReturnFunction, "Intersection");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurPrompt, "(Click near intersection:)");
    EXPECT_EQ(d.State(d.line), EntStateCode::On);
}

TEST(EditsMenu, ChangeStillOpensThePropertiesWindow) {
    Popup d;
    d.Select({d.line});
    d.Menu("editschange");
    EXPECT_EQ(d.V().CurFunction, "Change");
    // Change starts its function and shows the frmfilter window.
    EXPECT_TRUE(d.V().frmfilter.Visible);
}

}  // namespace
}  // namespace vantrel::test
