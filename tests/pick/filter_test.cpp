// The filter / Change Properties window: its settings, Window Select Filtered after it, and
// the property change of the selection.
#include <gtest/gtest.h>

#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "app/undoredo.h"
#include "support/drawing.h"
#include "pick/filter.h"
#include "pick/pick.h"

namespace vantrel::test {
namespace {

// FilterDrawing adds two steps that the Change tests share to the drawing builder: marking slots
// as selected, and opening Edits > Change. It also gives short access to the filter window.
struct FilterDrawing : Drawing {
    FilterForm& F() { return v->frmfilter; }
    // Call Select before OpenChange. If nothing is counted as selected, Edits > Change shows
    // "Nothing selected!" and leaves the window hidden (see the EditsChange test).
    void Select(std::initializer_list<int> slots) {
        for (int i : slots) v->ent.EntState[i] = EntStateCode::Sel;
        RedrawAll(*v);  // counts the selection as the program does before Edits > Change
    }
    // The function switches to Object Select before the menu click. Its ASSERT_TRUE returns only
    // from this helper, so a failed click is still reported but the calling test goes on.
    void OpenChange() {
        Use("Object Select");
        ASSERT_TRUE(MenuClick(*v, "editschange"));
    }
};

// OpenFilterSettings discards any earlier choice. It sets FilterKind to -1 and FilterColor to the
// background, sets all four boxes to "All", copies the main form's back colour and focuses List1.
// List1 gets one line per layer, made of the layer's LayerUsed entry, a field and the layer
// number.
TEST(FilterDialog, OpensResetWithOneLinePerLayer) {
    FilterDrawing d;
    d.Use("Window Select Filtered");
    // These stale values (kind 3 and "Arc") are set so the reset shows in the results.
    d.v->FilterKind = 3;
    d.F().Text2.Text = "Arc";
    // Layer 0 is marked used so its line starts with "Yes:", unlike layer 1, which the fixture
    // leaves as "No :".
    d.v->LayerUsed[0] = "Yes:";
    d.v->frm.BackColor = 0x123456;
    OpenFilterSettings(*d.v);
    EXPECT_TRUE(d.F().Visible);
    EXPECT_EQ(d.F().Caption, "Filter Settings");
    EXPECT_EQ(d.F().BackColor, 0x123456);
    EXPECT_EQ(d.F().FocusControl, "List1");
    EXPECT_EQ(d.v->FilterKind, -1);
    EXPECT_EQ(d.v->FilterColor, d.surface.Background());
    for (auto* box : {&d.F().Text1, &d.F().Text2, &d.F().Text3, &d.F().Text4}) EXPECT_EQ(box->Text, "All");
    ASSERT_EQ(d.F().List1.Items.size(), static_cast<std::size_t>(d.v->LayerCount));
    EXPECT_EQ(d.F().List1.Items[0], "Yes:On :0");
    EXPECT_EQ(d.F().List1.Items[1], "No :Wk :1");
}

// A click on a list line picks that layer and writes it three ways: Text1 shows "Layer:n", Text5
// shows n and FilterLayer becomes n. A second click replaces the first.
TEST(FilterDialog, ChoicesShowInTheBoxesAndABoxClickedGoesBackToAll) {
    FilterDrawing d;
    OpenFilterSettings(*d.v);
    FilterListClick(*d.v, 0);
    EXPECT_EQ(d.F().Text1.Text, "Layer:0");
    FilterListClick(*d.v, 3);
    EXPECT_EQ(d.F().Text1.Text, "Layer:3");
    EXPECT_EQ(d.F().Text5.Text, "3");
    EXPECT_EQ(d.v->FilterLayer, 3);

    // Each control name writes one box. ob11 and ob12 both write Text2, so the later one, ob12
    // ("Hatch"), wins and leaves FilterKind at 12.
    struct Choice { const char* control; const TextBox* box; const char* text; } choices[] = {
        {"ob11", &d.F().Text2, "Dimension"}, {"ob12", &d.F().Text2, "Hatch"},
        {"cu8", &d.F().Text3, "4:Red"},      {"st9", &d.F().Text4, "Dash-Dot-Dot"},
    };
    for (const auto& c : choices) {
        EXPECT_TRUE(FilterMenuClick(*d.v, c.control));
        EXPECT_EQ(c.box->Text, c.text);
    }
    // cu8 sets FilterColor to 0xFF and paints Text3 in that colour. st9 sets FilterStyle to 4.
    EXPECT_EQ(d.v->FilterKind, 12);
    EXPECT_EQ(d.v->FilterColor, 0xFF);
    EXPECT_EQ(d.F().Text3.ForeColor, 0xFF);
    EXPECT_EQ(d.v->FilterStyle, 4);
    // A control name this window does not handle returns false.
    EXPECT_FALSE(FilterMenuClick(*d.v, "fil1"));

    // FilterTextClick(n) sets box n back to "All" and restores its fore colour to List1's. It also
    // clears that setting (colour back to the background, layer to -1) and returns focus to List1.
    FilterTextClick(*d.v, 3);
    EXPECT_EQ(d.F().Text3.Text, "All");
    EXPECT_EQ(d.F().Text3.ForeColor, d.F().List1.ForeColor);
    EXPECT_EQ(d.v->FilterColor, d.surface.Background());
    FilterTextClick(*d.v, 1);
    EXPECT_EQ(d.v->FilterLayer, -1);
    EXPECT_EQ(d.F().FocusControl, "List1");

    // rst1 clears every setting at once.
    EXPECT_TRUE(FilterMenuClick(*d.v, "rst1"));
    EXPECT_EQ(d.v->FilterKind, -1);
    EXPECT_EQ(d.v->FilterStyle, -1);
    EXPECT_EQ(d.F().Text4.Text, "All");
}

// The same setup runs once for Accept and once for Cancel. ob6 admits circles only, so after
// Accept the window from (100,100) to (300,300) selects the circle at (200,200) but leaves the
// line from (150,150) to (160,160) On. After Cancel the filter is gone and both are selected.
TEST(FilterDialog, AcceptKeepsTheFilterForTheNextWindowAndCancelDropsIt) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "Accept" : "Cancel");
        FilterDrawing d;
        int circle = d.Circle(200, 200, 10);
        int line = d.Line(150, 150, 160, 160);
        d.Use("Window Select Filtered");
        OpenFilterSettings(*d.v);
        FilterMenuClick(*d.v, "ob6");  // circles
        if (accept)
            FilterAcceptClick(*d.v);
        else
            FilterCancelClick(*d.v);
        EXPECT_FALSE(d.F().Visible);
        EXPECT_EQ(d.v->Focus, "pic1");
        EXPECT_EQ(d.v->CurFunction, "Window Select Filtered");
        // The window corners are written directly, and WindowClick selects with them.
        d.v->WindowX1 = 100; d.v->WindowY1 = 100; d.v->WindowX2 = 300; d.v->WindowY2 = 300;
        WindowClick(*d.v);
        EXPECT_EQ(d.State(circle), EntStateCode::Sel);
        EXPECT_EQ(d.State(line), accept ? EntStateCode::On : EntStateCode::Sel);
    }
}

// Change Properties does not edit in place. Each selected entity is copied to a new slot with the
// new property and the original is set to Out, giving two undo records per entity. With two
// selected, EntityCount grows by 2 and UndoCount by 4, all in one group, and NextUndoGroup and
// UndoPoint each move on by one.
TEST(ChangeProperties, AColourAloneReplacesEverySelectedEntityInOneUndoGroup) {
    FilterDrawing d;
    Vary& v = d.V();
    int line = d.Line(10, 10, 50, 10);
    // The line's style and layer differ from the builder defaults, so the copy shows they are kept
    // when only a colour is chosen.
    v.ent.EntStyle[line] = 3;
    v.ent.EntLayer[line] = 4;
    int text = d.Text(100, 100, 20, "words");
    // This point is never selected, so it must stay On and not be copied.
    int other = d.Point(300, 300);
    d.Select({line, text});
    d.OpenChange();
    EXPECT_EQ(v.CurFunction, "Change");
    EXPECT_EQ(v.EditActive, 1);
    EXPECT_EQ(d.F().Caption, "Change Properties");
    // Copies take the slots from the old EntityCount upward in the originals' slot order, so the
    // line's copy comes first and the text's second.
    const int firstNew = v.EntityCount;
    const int undoBefore = v.UndoCount;
    const int group = v.NextUndoGroup;
    FilterMenuClick(v, "cu9");  // 5:Purple
    FilterAcceptClick(v);

    ASSERT_EQ(v.EntityCount, firstNew + 2);
    const int newLine = firstNew, newText = firstNew + 1;
    EXPECT_EQ(v.ent.EntType[newLine], kLine);
    EXPECT_EQ(v.ent.EntColor[newLine], 0xFF00FF);
    EXPECT_EQ(v.ent.EntLayer[newLine], 4);
    EXPECT_EQ(v.ent.EntStyle[newLine], 3);
    EXPECT_EQ(v.ent.EntX2[newLine], 50);
    EXPECT_EQ(v.ent.EntType[newText], kText);
    EXPECT_EQ(v.ent.EntColor[newText], 0xFF00FF);
    EXPECT_EQ(v.ent.EntText[newText], "words");
    EXPECT_EQ(d.State(newLine), EntStateCode::On);
    EXPECT_EQ(d.State(line), EntStateCode::Out);
    EXPECT_EQ(d.State(text), EntStateCode::Out);
    EXPECT_EQ(d.State(other), EntStateCode::On);
    // Two copies and two originals, all in one group.
    ASSERT_EQ(v.UndoCount, undoBefore + 4);
    for (int r = undoBefore; r < v.UndoCount; ++r) EXPECT_EQ(v.UndoGroup[r], group);
    EXPECT_EQ(v.NextUndoGroup, group + 1);
    EXPECT_EQ(v.UndoPoint, group + 1);
    // After Accept the function is back to Object Select, EditActive is 0 and the window is
    // hidden. Text3 reads "All" again, so the next opening starts with no colour chosen.
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_FALSE(d.F().Visible);
    EXPECT_EQ(d.F().Text3.Text, "All");

    // One Undo reverses the whole group: the originals come back On and both copies go Out.
    UndoClick(v);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(text), EntStateCode::On);
    EXPECT_EQ(d.State(newLine), EntStateCode::Out);
    EXPECT_EQ(d.State(newText), EntStateCode::Out);
}

// With Dot (st7) chosen, the copies of the line, circle, arc and ellipse get style 2. The point
// and text copies end with 0, even though the point held 3. The angular dimension's copy has style
// 2, and its EntD3 is carried over. Copy k sits at first + k, in creation order.
TEST(ChangeProperties, AStyleGoesToLinesCirclesArcsAndEllipsesOnly) {
    FilterDrawing d;
    Vary& v = d.V();
    int line = d.Line(10, 10, 50, 10);
    int circle = d.Circle(100, 100, 5);
    int arc = d.Arc(200, 200, 10, 0, 1);
    int ellipse = d.Ellipse(300, 300, 320, 300, 0.5f);
    int point = d.Point(400, 400);
    v.ent.EntStyle[point] = 3;
    int text = d.Text(10, 100, 10, "t");
    int angular = d.Dim(kAngularDim, 50, 50, 0, 0, 0, 0, 60, 50, 70, 40);
    v.ent.EntStyle[angular] = 2;
    v.ent.EntD3[angular] = 1.25;
    d.Select({line, circle, arc, ellipse, point, text, angular});
    d.OpenChange();
    const int first = v.EntityCount;
    FilterMenuClick(v, "st7");  // Dot
    FilterAcceptClick(v);
    const int expected[] = {2, 2, 2, 2, 0, 0, 2};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(v.ent.EntStyle[first + k], expected[k]) << "copy " << k;
    EXPECT_EQ(v.ent.EntD3[first + 6], 1.25);
    // The ellipse's axis ratio in EntX3 survives the copy.
    EXPECT_EQ(v.ent.EntX3[first + 3], 0.5f);
}

// Picking layer 7 marks LayerUsed[7] "Yes:" only on Accept. The Beginhatch and Endhatch tags are
// copied, so the copies still bound a hatch run.
TEST(ChangeProperties, ALayerIsMarkedUsedAndHatchTagsStay) {
    FilterDrawing d;
    Vary& v = d.V();
    int a = d.Line(10, 10, 20, 10, "Beginhatch");
    int b = d.Line(10, 20, 20, 20, "Endhatch");
    d.Select({a, b});
    d.OpenChange();
    const int first = v.EntityCount;
    EXPECT_EQ(v.LayerUsed[7], "No :");
    FilterListClick(v, 7);
    FilterAcceptClick(v);
    EXPECT_EQ(v.LayerUsed[7], "Yes:");
    EXPECT_EQ(v.ent.EntLayer[first], 7);
    EXPECT_EQ(v.ent.EntTag[first], "Beginhatch");
    EXPECT_EQ(v.ent.EntTag[first + 1], "Endhatch");
}

// Even with every box at "All", Accept copies each selected entity, and all columns of the copy
// must match the original.
TEST(ChangeProperties, EveryBoxAllStillMakesIdenticalCopiesInANewGroup) {
    // One entity of every kind, each with every column it keeps set to a value of its own.
    FilterDrawing d;
    Vary& v = d.V();
    auto& e = v.ent;
    const int line = d.Line(10, 10, 20, 10);
    e.EntColor[line] = 0xFF;
    e.EntStyle[line] = 1;
    e.EntLayer[line] = 3;
    e.EntStyle[d.Circle(50, 50, 8)] = 2;
    e.EntStyle[d.Arc(100, 100, 20, 0.3, 2.1)] = 3;
    e.EntStyle[d.Ellipse(200, 200, 260, 200, 0.5f)] = 4;
    e.EntText[d.Point(300, 300)] = "mark";
    const int text = d.Text(400, 400, 12, "note", 30);
    e.EntX3[text] = 1;  // underlined
    e.EntS3[text] = 2.4f;
    // Each dimension kind offsets its x values by its own kind number, so no two share
    // coordinates.
    for (EntKind kind : {kOrthoDim, kRadialDim, kLeader, kAngularDim}) {
        const float k = static_cast<float>(kind);
        const int s = d.Dim(kind, k, 1, k + 100, 2, k + 100, -20, k, -21, k + 50, -25);
        e.EntS1[s] = 2;
        e.EntS2[s] = 16;
        e.EntD1[s] = 15;
        e.EntD2[s] = kind == kAngularDim ? 1.5 : 1;
        e.EntText[s] = "3'";
        e.EntFont[s] = "Courier";
        if (kind == kAngularDim) {
            e.EntD3[s] = 45;
            e.EntS3[s] = 50;
            e.EntStyle[s] = 3;  // its arrow style
        }
    }
    // Slot 0 holds no entity, so the originals are slots 1 to EntityCount - 1. The copy of slot s
    // lands at originals + s, making the final count 2 * originals + 1.
    const int originals = v.EntityCount - 1;
    for (int s = 1; s <= originals; ++s) {
        // Distinct group names let a copy taken from the wrong slot show up as a mismatch.
        e.EntGroup[s] = "group " + std::to_string(s);
        e.EntState[s] = EntStateCode::Sel;
    }
    RedrawAll(v);
    d.OpenChange();
    const int group = v.NextUndoGroup;
    FilterAcceptClick(v);
    ASSERT_EQ(v.EntityCount, 2 * originals + 1);
    for (int s = 1; s <= originals; ++s) {
        const int c = originals + s;
        SCOPED_TRACE("slot " + std::to_string(s) + " of kind " + std::to_string(e.EntType[s]));
        EXPECT_EQ(e.EntType[c], e.EntType[s]);
        EXPECT_EQ(e.EntState[c], EntStateCode::On);
        EXPECT_EQ(e.EntState[s], EntStateCode::Out);
        // Pointers to the start of each float column let one loop compare thirteen columns at
        // slots c and s.
        const float* xs[] = {&e.EntX1[0], &e.EntY1[0], &e.EntX2[0], &e.EntY2[0], &e.EntX3[0],
                             &e.EntY3[0], &e.EntX4[0], &e.EntY4[0], &e.EntX5[0], &e.EntY5[0],
                             &e.EntS1[0], &e.EntS2[0], &e.EntS3[0]};
        for (size_t k = 0; k < std::size(xs); ++k) EXPECT_EQ(xs[k][c], xs[k][s]) << "float column " << k;
        EXPECT_EQ(e.EntD1[c], e.EntD1[s]);
        EXPECT_EQ(e.EntD2[c], e.EntD2[s]);
        EXPECT_EQ(e.EntD3[c], e.EntD3[s]);
        EXPECT_EQ(e.EntText[c], e.EntText[s]);
        EXPECT_EQ(e.EntFont[c], e.EntFont[s]);
        EXPECT_EQ(e.EntTag[c], e.EntTag[s]);
        EXPECT_EQ(e.EntGroup[c], e.EntGroup[s]);
        EXPECT_EQ(e.EntColor[c], e.EntColor[s]);
        EXPECT_EQ(e.EntLayer[c], e.EntLayer[s]);
        EXPECT_EQ(e.EntStyle[c], e.EntStyle[s]);
    }
    EXPECT_EQ(v.NextUndoGroup, group + 1);
}

// Layer 5, colour cu6 and style st8 are chosen, then the layer and colour boxes are clicked back
// to "All". The copy keeps layer 1 from the builder and colour 0xFF, and takes style 3 from st8.
TEST(ChangeProperties, ABoxClickedBackToAllKeepsThatProperty) {
    FilterDrawing d;
    Vary& v = d.V();
    int line = d.Line(10, 10, 20, 10);
    v.ent.EntColor[line] = 0xFF;
    v.ent.EntStyle[line] = 1;
    d.Select({line});
    d.OpenChange();
    const int copy = v.EntityCount;
    FilterListClick(v, 5);
    FilterMenuClick(v, "cu6");
    FilterMenuClick(v, "st8");
    FilterTextClick(v, 1);
    FilterTextClick(v, 3);  // layer and colour back to "All": kept; the style still applies
    FilterAcceptClick(v);
    EXPECT_EQ(v.ent.EntLayer[copy], 1);
    EXPECT_EQ(v.ent.EntColor[copy], 0xFF);
    EXPECT_EQ(v.ent.EntStyle[copy], 3);
}

// A first change makes a copy. Then the copy is deselected after the window opens, so Accept
// copies nothing, writes no undo record, keeps NextUndoGroup and still closes. The next Undo
// therefore reverses the first change: the line returns On and its copy goes Out.
TEST(ChangeProperties, AcceptWithTheSelectionGoneWritesNoEmptyUndoStep) {
    // The window is modeless: everything may have been deselected before Accept. Such an
    // Accept logs nothing, so the next Undo still reverses the change made before it.
    FilterDrawing d;
    Vary& v = d.V();
    int line = d.Line(10, 10, 20, 10);
    d.Select({line});
    d.OpenChange();
    FilterMenuClick(v, "cu8");
    FilterAcceptClick(v);
    // The first change's only copy is the last slot.
    const int copy = v.EntityCount - 1;
    ASSERT_EQ(d.State(copy), EntStateCode::On);

    d.Select({copy});
    d.OpenChange();
    v.ent.EntState[copy] = EntStateCode::On;  // deselected while the window is open
    const int group = v.NextUndoGroup, count = v.EntityCount, records = v.UndoCount;
    FilterMenuClick(v, "cu5");
    FilterAcceptClick(v);
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_FALSE(d.F().Visible);

    UndoClick(v);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(d.State(copy), EntStateCode::Out);
}

// The room check runs again at Accept. Ten selected copies take 79890 to 79900, exactly the
// reserve. With an eleventh selected it would need 79901, so it is refused with a message, nothing
// changes, the selection stays and the window stays open. After slot 11 is deselected, Accept
// reaches 79900.
TEST(ChangeProperties, AcceptRefusesASelectionThatGrewPastTheRoom) {
    // Edits > Change found room; then, with the window still open, more was selected.
    FilterDrawing d;
    Vary& v = d.V();
    for (int i = 0; i < 10; ++i) d.Point(10.0f * i, 10);
    d.Select({1});
    v.EntityCount = 79890;  // a full drawing (slots past the points are empty)
    RedrawAll(v);
    d.OpenChange();
    ASSERT_TRUE(d.F().Visible);
    // Ten selected copies just fit below the reserve of 79,900 slots; an eleventh does not.
    for (int i = 2; i <= 10; ++i) v.ent.EntState[i] = EntStateCode::Sel;
    // The ten points fill slots 1 to 10, so slot 11 is given the point kind before it is selected.
    v.ent.EntState[11] = EntStateCode::Sel;
    v.ent.EntType[11] = kPoint;
    const int undoBefore = v.UndoCount;
    FilterMenuClick(v, "cu5");
    FilterAcceptClick(v);
    EXPECT_TRUE(d.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.EntityCount, 79890);
    EXPECT_EQ(v.UndoCount, undoBefore);
    EXPECT_EQ(d.State(1), EntStateCode::Sel);
    EXPECT_TRUE(d.F().Visible);  // the user can deselect some and accept again

    v.ent.EntState[11] = EntStateCode::On;
    FilterAcceptClick(v);
    EXPECT_EQ(v.EntityCount, 79900);
    EXPECT_EQ(d.State(1), EntStateCode::Out);
}

// Cancel deselects, makes no copy and no undo record, resets the filter colour, returns to Object
// Select and clears EditActive.
TEST(ChangeProperties, CancelDeselectsAndLogsNothing) {
    FilterDrawing d;
    Vary& v = d.V();
    int line = d.Line(10, 10, 20, 10);
    d.Select({line});
    d.OpenChange();
    const int count = v.EntityCount, undo = v.UndoCount;
    FilterMenuClick(v, "cu5");
    FilterCancelClick(v);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, undo);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.FilterColor, d.surface.Background());
    EXPECT_FALSE(d.F().Visible);
}

// Key 65 is ignored. Key 27 hides the window and sets both the current and the return function to
// Window Select. It keeps the selection, writes the edit prompt into the entry box and leaves
// EditActive at 1.
TEST(ChangeProperties, EscapeInTheLayerListLeavesForWindowSelectKeepingTheSelection) {
    FilterDrawing d;
    Vary& v = d.V();
    int line = d.Line(10, 10, 20, 10);
    d.Select({line});
    d.OpenChange();
    FilterListKeyDown(v, 65);  // another key does nothing
    EXPECT_TRUE(d.F().Visible);
    FilterListKeyDown(v, 27);
    EXPECT_FALSE(d.F().Visible);
    EXPECT_EQ(v.CurFunction, "Window Select");
    EXPECT_EQ(v.ReturnFunction, "Window Select");
    EXPECT_EQ(d.State(line), EntStateCode::Sel);
    EXPECT_EQ(v.frm.entry.Text, "Right click drawing area to display edit functions:");
    EXPECT_EQ(v.EditActive, 1);
}

// With nothing selected, Edits > Change refuses. When UndoRoom is -1 it asks "Cannot be undone!"
// instead, using the answer queued in messageAnswers. Ok opens the window with the selection kept;
// Cancel deselects the line and leaves the window hidden.
TEST(EditsChange, RefusesAnEmptySelectionAndAsksWhenTheJournalIsFull) {
    {
        FilterDrawing d;
        d.Line(10, 10, 20, 10);
        RedrawAll(d.V());
        d.OpenChange();
        EXPECT_TRUE(d.dialogs.Shown("Nothing selected!"));
        EXPECT_FALSE(d.F().Visible);
    }
    for (MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        FilterDrawing d;
        int line = d.Line(10, 10, 20, 10);
        d.Select({line});
        d.V().UndoRoom = -1;
        d.dialogs.messageAnswers.push_back(answer);
        EditsChangeClick(d.V());
        EXPECT_TRUE(d.dialogs.Shown("Cannot be undone!"));
        EXPECT_EQ(d.F().Visible, answer == MsgResult::Ok);
        EXPECT_EQ(d.State(line), answer == MsgResult::Ok ? EntStateCode::Sel : EntStateCode::On);
    }
}

}  // namespace
}  // namespace vantrel::test
