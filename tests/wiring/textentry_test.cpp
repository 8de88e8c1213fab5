// Text lines, leader texts, edited texts and library names typed into the entry box.
#include <gtest/gtest.h>

#include <string>

#include "wiring/entrybox.h"
#include "wiring/typing.h"
#include "text/textentry.h"
#include "wiring/textentry.h"
#include "app/typed.h"
#include "app/undoredo.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using test::Enter;
using test::Type;

// Place Text with its insertion point clicked at (x, y).
void PlaceTextAt(Vary& v, float x, float y) {
    // Both function names are set, and step 1 means the insertion point has already been clicked.
    // `LastX` and `LastY` hold that point, and each committed line moves it.
    v.CurFunction = v.ReturnFunction = "Place Text";
    v.CurStep = 1;
    v.LastX = x;
    v.LastY = y;
}

TEST(PlaceText, EnterCommitsTheLineAndMovesDownOneLine) {
    test::Program p;
    Vary& v = *p.v;
    PlaceTextAt(v, 100, 200);
    // The group number is read before typing so the committed record can be matched to it. One
    // line adds one undo entry (count 1 to 2), then the group and the undo point both move on by
    // one.
    const auto group = v.NextUndoGroup;
    Type(v, "AB");
    EXPECT_EQ(v.frm.Text1.Text, "AB");
    // The fake surface recorded a text call while typing, so the preview is drawn before Enter.
    EXPECT_FALSE(p.surface.Of(test::SurfaceCall::Text).empty());  // shown live
    Enter(v);
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntType[1], kText);
    EXPECT_EQ(v.ent.EntText[1], "AB");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_FLOAT_EQ(v.ent.EntX4[1], 100);
    EXPECT_FLOAT_EQ(v.ent.EntY4[1], 200);
    EXPECT_FLOAT_EQ(v.ent.EntX1[1], 100);  // left justified: the start is the insertion point
    EXPECT_GT(v.ent.EntS3[1], 0);
    EXPECT_EQ(v.ent.EntColor[1], v.CurColor);
    EXPECT_EQ(v.UndoCount, 2);
    EXPECT_EQ(v.UndoEntity[1], 1);
    EXPECT_EQ(v.UndoGroup[1], group);
    EXPECT_EQ(v.NextUndoGroup, group + 1);
    EXPECT_EQ(v.UndoPoint, v.NextUndoGroup);
    EXPECT_EQ(v.LayerUsed[v.WorkingLayer], "Yes:");
    // The next line is 1.6 text heights down: 200 + 1.6 × 48 = 276.8. The entry box and preview
    // are cleared, and the function stays at step 1.
    EXPECT_FLOAT_EQ(v.LastY, 200 + 1.6f * 48);
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.frm.Text1.Text, "");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.Focus, "entry");

    // An empty line skips a line and stores nothing.
    Enter(v);
    EXPECT_EQ(v.EntityCount, 2);
    // An empty Enter still moves down one more line, to 200 + 3.2 × 48 = 353.6, and `WorkY[1]`
    // follows the new position.
    EXPECT_FLOAT_EQ(v.LastY, 200 + 3.2f * 48);
    EXPECT_FLOAT_EQ(v.WorkY[1], v.LastY);
}

TEST(PlaceText, TypedTextKeepsItsPointsAndCommas) {
    // Free text is taken as typed: the separator swap of typed numbers does not touch it.
    for (int mode : {1, 2}) {
        // A fresh program for each decimal mode keeps one mode's entity table out of the other's
        // check.
        test::Program p;
        Vary& v = *p.v;
        v.DecimalMode = static_cast<std::int16_t>(mode);
        PlaceTextAt(v, 0, 0);
        Type(v, "v1.5, ok");
        EXPECT_EQ(v.frm.entry.Text, "v1.5, ok") << mode;
        Enter(v);
        ASSERT_EQ(v.EntityCount, 2) << mode;
        EXPECT_EQ(v.ent.EntText[1], "v1.5, ok") << mode;
    }
}

TEST(PlaceText, EachLineIsItsOwnUndoStep) {
    test::Program p;
    Vary& v = *p.v;
    PlaceTextAt(v, 0, 0);
    Type(v, "one");
    Enter(v);
    Type(v, "two");
    Enter(v);
    ASSERT_EQ(v.EntityCount, 3);
    // Each line was its own group, so one Undo hides only the second line in slot 2 and leaves
    // slot 1 on.
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
}

TEST(PlaceText, NothingIsCommittedBeforeAnInsertionPointWasClicked) {
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = v.ReturnFunction = "Place Text";
    // At step 0 no insertion point exists, so Enter adds no record and no undo entry, and `LastY`
    // stays at 9.
    v.CurStep = 0;
    v.LastX = 7;
    v.LastY = 9;
    Type(v, "AB");
    Enter(v);
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_FLOAT_EQ(v.LastY, 9);
}

TEST(PlaceText, JustificationAndRotationPlaceTheStart) {
    // "HELLO" is 144 units wide. Right justification (1) moves the start back the full width: 500
    // - 144 = 356. Code 2 moves it back half: 500 - 72 = 428. At 90°, right justified, the start
    // is 400 + 144 = 544, and the next line moves to x = 576.8. At 270° with code 2, the start is
    // 400 - 72 = 328.
    struct Case {
        int justify;
        double rotation;
        float startX, startY;  // width of "HELLO" at size 48 is 144 units on the fake surface
        float nextX, nextY;
    } cases[] = {
        {0, 0, 500, 400, 500, 476.8f},
        {1, 0, 356, 400, 500, 476.8f},
        {2, 0, 428, 400, 500, 476.8f},
        {1, 90, 500, 544, 576.8f, 400},
        {0, 180, 500, 400, 500, 323.2f},
        {2, 270, 500, 328, 423.2f, 400},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.TextJustify = static_cast<std::int16_t>(c.justify);
        v.TextRotation = c.rotation;
        PlaceTextAt(v, 500, 400);
        Type(v, "HELLO");
        Enter(v);
        ASSERT_EQ(v.EntityCount, 2);
        EXPECT_NEAR(v.ent.EntX1[1], c.startX, 1e-3) << c.justify << " " << c.rotation;
        EXPECT_NEAR(v.ent.EntY1[1], c.startY, 1e-3) << c.justify << " " << c.rotation;
        EXPECT_NEAR(v.ent.EntS3[1], 144, 1e-3);
        EXPECT_NEAR(v.LastX, c.nextX, 1e-3) << c.justify << " " << c.rotation;
        EXPECT_NEAR(v.LastY, c.nextY, 1e-3) << c.justify << " " << c.rotation;
    }
}

TEST(PlaceText, FullTableRefusesTheLine) {
    test::Program p;
    Vary& v = *p.v;
    PlaceTextAt(v, 0, 0);
    // The table is filled to `kEntitySlots`, so there is no free slot for the line.
    v.EntityCount = kEntitySlots;
    Type(v, "AB");
    Enter(v);
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.EntityCount, kEntitySlots);
    EXPECT_EQ(v.UndoCount, 1);
    // The refused line stays typed, at the same place, for the user to keep or cancel.
    EXPECT_EQ(v.frm.entry.Text, "AB");
    EXPECT_EQ(v.frm.Text1.Text, "AB");
    EXPECT_FLOAT_EQ(v.LastX, 0);
    EXPECT_FLOAT_EQ(v.LastY, 0);
    EXPECT_EQ(v.Focus, "entry");
}

TEST(Leader, EnterTakesTheTextEvenWhenEmpty) {
    // A Leader takes its text into `Text1` on Enter even when it is empty. It then clears the
    // entry box and returns focus to the drawing area for step 1.
    for (const std::string text : {"see note", ""}) {
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = "Leader";
        v.CurStep = 0;
        Type(v, text);
        Enter(v);
        EXPECT_EQ(v.frm.Text1.Text, text);
        EXPECT_EQ(v.frm.entry.Text, "");
        EXPECT_EQ(v.CurStep, 1);
        EXPECT_EQ(v.Focus, "pic1");
    }
}

TEST(NameEntry, RefusesNamesAlreadyTaken) {
    test::Program p;
    Vary& v = *p.v;
    v.MultiLineStyleName[0] = "WALL";
    v.MultiLineStyleName[1] = "BRICK";
    v.MultiLineCount = 2;
    v.ReturnFunction = "Line";
    v.CurFunction = "Create Multiple Lines";
    v.CurStep = 0;
    Type(v, "BRICK");
    Enter(v);
    EXPECT_EQ(v.frm.entry.Text, "Name already exists!");
    EXPECT_EQ(v.frm.entry.SelStart, 20);
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurMultiLine, "??????");

    v.frm.entry.Set("");
    Type(v, "brick");  // names compare case-sensitively
    Enter(v);
    EXPECT_EQ(v.CurMultiLine, "brick");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(NameEntry, AssociateNamesCountHiddenDefinitions) {
    test::Program p;
    Vary& v = *p.v;
    // A hidden record still reserves its associate name. "DOOR" is refused even though that
    // record's state is `Out`.
    v.ent.EntType[1] = 11;
    v.ent.EntState[1] = EntStateCode::Out;
    v.ent.EntAssociate[1] = "DOOR";
    v.EntityCount = 2;
    v.CurFunction = "Create Associate";
    Type(v, "DOOR");
    Enter(v);
    EXPECT_EQ(v.frm.entry.Text, "Name already exists!");
    EXPECT_EQ(v.CurAssociate, "??????");

    v.frm.entry.Set("");
    Type(v, "WINDOW");
    Enter(v);
    EXPECT_EQ(v.CurAssociate, "WINDOW");
    EXPECT_EQ(v.CurStep, 1);
}

TEST(NameEntry, EmptyNameDoesNothing) {
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = "Create Hatch";
    // An empty Enter leaves the step at 0 and the hatch name at its placeholder. A name that
    // contains a space is then taken whole.
    Enter(v);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurHatch, "??????");
    Type(v, "GRID 1");
    Enter(v);
    EXPECT_EQ(v.CurHatch, "GRID 1");
}

// A linear dimension in slot 1, picked for editing.
void PickDimension(Vary& v, std::int16_t kind) {
    // Each field gets a distinct value, so the copy checks can tell which fields the edited record
    // carries over. The change handler is bound before the text is set, so the initial text goes
    // through `EntryChange` just as typing does.
    auto& e = v.ent;
    e.EntType[1] = kind;
    e.EntState[1] = EntStateCode::Sel;
    e.EntX1[1] = 1, e.EntY1[1] = 2, e.EntX2[1] = 3, e.EntY2[1] = 4, e.EntX3[1] = 5, e.EntY3[1] = 6;
    e.EntX4[1] = 7, e.EntY4[1] = 8, e.EntX5[1] = 9, e.EntY5[1] = 10;
    e.EntS1[1] = 2, e.EntS2[1] = 48, e.EntS3[1] = 33;
    e.EntD1[1] = 12.5, e.EntD2[1] = 1, e.EntD3[1] = 0.75;
    e.EntStyle[1] = 3;
    e.EntLayer[1] = 4;
    e.EntColor[1] = 0xFF;
    e.EntFont[1] = "Arial";
    e.EntTag[1] = "Italic";
    e.EntText[1] = "10'";
    v.EntityCount = 2;
    v.CurFunction = v.ReturnFunction = "Text Edit";
    v.PickedEntity = 1;
    v.frm.entry.OnChange = [&v] { EntryChange(v); };
    v.frm.entry.Set(e.EntText[1]);
}

TEST(TextEdit, DimensionKeepsItsGeometryAndTakesTheText) {
    for (std::int16_t kind : {std::int16_t{kOrthoDim}, std::int16_t{kAngularDim}}) {
        test::Program p;
        Vary& v = *p.v;
        PickDimension(v, kind);
        // The typed text is appended after the picked record's "10'", giving "10' TYP".
        Type(v, " TYP");
        Enter(v);
        const auto& e = v.ent;
        // An edit writes a new record in slot 2 and marks the old one `Out`, rather than changing
        // slot 1 in place.
        ASSERT_EQ(v.EntityCount, 3) << kind;
        EXPECT_EQ(e.EntText[2], "10' TYP");
        EXPECT_EQ(e.EntType[2], kind);
        EXPECT_EQ(e.EntState[2], EntStateCode::On);
        EXPECT_EQ(e.EntState[1], EntStateCode::Out);
        EXPECT_EQ(e.EntX1[2], 1);
        EXPECT_EQ(e.EntY3[2], 6);
        EXPECT_EQ(e.EntX5[2], 9);
        EXPECT_EQ(e.EntY5[2], 10);
        EXPECT_EQ(e.EntS2[2], 48);
        EXPECT_EQ(e.EntD1[2], 12.5);
        EXPECT_EQ(e.EntD2[2], 1);
        EXPECT_EQ(e.EntFont[2], "Arial");
        EXPECT_EQ(e.EntTag[2], "Italic");
        EXPECT_EQ(e.EntLayer[2], 4);
        EXPECT_EQ(e.EntColor[2], 0xFF);
        // Angular dimensions keep their style, S3 and D3. An orthogonal dimension's style comes
        // back as 0.
        if (kind == kAngularDim) {
            EXPECT_EQ(e.EntStyle[2], 3);  // its arrow style
            EXPECT_EQ(e.EntS3[2], 33);    // its arc radius
            EXPECT_EQ(e.EntD3[2], 0.75);
        } else {
            EXPECT_EQ(e.EntStyle[2], 0);
        }
        // One undo group for both records; Undo brings the old text back.
        EXPECT_EQ(v.UndoGroup[1], v.UndoGroup[2]);
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.PickedEntity, -1);
        EXPECT_EQ(v.frm.entry.Text, "");
        EXPECT_EQ(v.Focus, "pic1");
        UndoClick(v);
        EXPECT_NE(e.EntState[1], EntStateCode::Out);
        EXPECT_EQ(e.EntState[2], EntStateCode::Out);
    }
}

TEST(TextEdit, TextTakesTheStartOfItsLastPreviewAndItsStoredWidth) {
    test::Program p;
    Vary& v = *p.v;
    auto& e = v.ent;
    e.EntType[1] = kText;
    e.EntState[1] = EntStateCode::Sel;
    // With right justification, the start is found from the end point. Each character is 28.8
    // units wide at height 48, so "ABCD" is 115.2 wide and starts at 600 - 115.2 = 484.8.
    e.EntX2[1] = 48;   // height
    e.EntY2[1] = 1;    // right justified
    e.EntX4[1] = 600;  // insertion point
    e.EntY4[1] = 300;
    e.EntD1[1] = 0;
    e.EntFont[1] = "Arial";
    e.EntText[1] = "AB";
    v.EntityCount = 2;
    v.CurFunction = v.ReturnFunction = "Text Edit";
    v.PickedEntity = 1;
    v.frm.entry.OnChange = [&v] { EntryChange(v); };
    v.frm.entry.Set("AB");
    Type(v, "CD");
    Enter(v);
    ASSERT_EQ(v.EntityCount, 3);
    // "ABCD" at height 48 is 115.2 units wide on the fake surface; it still ends at 600.
    EXPECT_NEAR(e.EntS3[2], 115.2, 1e-3);
    EXPECT_NEAR(e.EntX1[2], 600 - 115.2, 1e-3);
    EXPECT_EQ(e.EntX4[2], 600);
    EXPECT_EQ(e.EntY4[2], 300);
    EXPECT_EQ(e.EntType[2], kText);
    EXPECT_EQ(e.EntText[2], "ABCD");
    EXPECT_EQ(e.EntStyle[2], 0);
}

TEST(TextEdit, EnterWithNothingPickedWritesNothing) {
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = v.ReturnFunction = "Text Edit";
    // With no picked entity, Enter writes no record and adds no undo entry.
    v.PickedEntity = -1;
    Type(v, "x");
    Enter(v);
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST(TextEntry, AdvanceTextLineFollowsTheRotation) {
    struct Case {
        double rotation;
        float x, y;
    } cases[] = {{0, 0, 76.8f}, {90, 76.8f, 0}, {180, 0, -76.8f}, {270, -76.8f, 0},
                 {30, 38.4f, 66.5108f}};
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.TextRotation = c.rotation;
        AdvanceTextLine(v);
        EXPECT_NEAR(v.LastX, c.x, 1e-3) << c.rotation;
        EXPECT_NEAR(v.LastY, c.y, 1e-3) << c.rotation;
    }
}

}  // namespace
}  // namespace vantrel
