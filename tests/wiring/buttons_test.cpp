// The function buttons, the snap buttons, Ortho and Blank, pressed as the user presses them.
#include <gtest/gtest.h>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Puts a line (kind 1) or a circle (kind 2) in the next slot, in the given state.
int Add(Vary& v, int kind, EntStateCode state = EntStateCode::On) {
    // The post-increment returns the free slot and advances EntityCount. Only x differs per slot
    // (10 s and 10 s + 5), so entities added in turn never share coordinates. Tests below also
    // pass kind 6 for entities that carry EntText.
    const int s = v.EntityCount++;
    v.ent.EntType[s] = static_cast<std::int16_t>(kind);
    v.ent.EntState[s] = state;
    v.ent.EntX1[s] = 10.0f * s;
    v.ent.EntX2[s] = 10.0f * s + 5;
    return s;
}

// One row per function button: the control pressed, the function and prompt it should set, and the
// message shown instead in an empty drawing, or nullptr where the button starts anyway.
struct ButtonCase {
    const char* control;
    const char* function;
    const char* refusal;  // in an empty drawing
    const char* prompt;
};

// funkos and funksl both start Object Select with the same prompt; funksl also selects the last
// journal group, as a later test shows.
const ButtonCase kButtons[] = {
    {"funkli", "Line", nullptr, "(Enter beginning point of line:)"},
    {"funkc2", "2pt. Circle", nullptr, "(Enter center of circle:)"},
    {"funkc3", "3pt. Circle", nullptr, "(Enter first point on circle:)"},
    {"funka2", "2pt. Arc", nullptr, "(Enter center of arc:)"},
    {"funka3", "3pt. Arc", nullptr, "(Enter first point on arc:)"},
    {"funkcv", "Curve", nullptr, "(Enter first point on curve:)"},
    {"funkel", "Ellipse", nullptr, "(Enter beginning point of first axis:)"},
    {"funkpt", "Point", nullptr, "(Enter point:)"},
    {"funkpo", "Polygon", nullptr, "(Enter number of sides (3) or enter center of polygon:"},
    {"funkta", "Tangent Line", nullptr, "(Select first arc or circle:)"},
    {"funktp", "Place Text", nullptr, "(Enter location of text line:)"},
    {"funkte", "Text Edit", "No text to edit!", "(Click near upper-left of text:)"},
    {"funkdo", "Ortho Dimension", "Nothing to dimension!", "(Enter first dimension point:)"},
    {"funkdr", "Radial Dimension", "Nothing to dimension!", "(Click near circle or arc:)"},
    {"funkda", "Angular Dimension", "Nothing to dimension!", "(Enter point of angle:)"},
    {"funkdl", "Leader", nullptr, "(Enter leader text:)"},
    {"funkos", "Object Select", "Nothing to select!", "(Click near object:)"},
    {"funkws", "Window Select", "Nothing to select!", "(Place window around objects:)"},
    {"funkwf", "Window Select Filtered", "Nothing to select!", "(Place window around objects:)"},
    {"funksl", "Object Select", "Nothing to select!", "(Click near object:)"},
};

// Each row gets a fresh program. The arc at step 2 is planted first, so a refusal can be seen to
// leave the function, the return function and the step untouched.
TEST(FunctionButtons, EmptyDrawingStartsOrRefusesEachFunction) {
    for (const ButtonCase& c : kButtons) {
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "2pt. Arc";
        v.CurStep = 2;
        ASSERT_TRUE(ButtonClick(v, c.control));
        if (c.refusal) {
            EXPECT_TRUE(p.dialogs.Shown(c.refusal)) << c.control;
            EXPECT_EQ(v.CurFunction, "2pt. Arc") << c.control;
            EXPECT_EQ(v.ReturnFunction, "2pt. Arc") << c.control;
            EXPECT_EQ(v.CurStep, 2) << c.control;
        } else {
            // A started function shows no message, resets to step 0 and shows its prompt.
            EXPECT_TRUE(p.dialogs.messages.empty()) << c.control;
            EXPECT_EQ(v.CurFunction, c.function) << c.control;
            EXPECT_EQ(v.ReturnFunction, c.function) << c.control;
            EXPECT_EQ(v.CurStep, 0) << c.control;
            EXPECT_EQ(v.CurPrompt, c.prompt) << c.control;
        }
    }
}

TEST(FunctionButtons, DrawingWithEntitiesStartsEveryFunction) {
    for (const ButtonCase& c : kButtons) {
        test::Program p;
        Vary& v = *p.v;
        // An Out entity, though deleted, still raises EntityCount, so every button refused above
        // now starts.
        Add(v, 1, EntStateCode::Out);  // deleted entities still make the drawing non-empty
        ButtonClick(v, c.control);
        EXPECT_TRUE(p.dialogs.messages.empty()) << c.control;
        EXPECT_EQ(v.CurFunction, c.function) << c.control;
        EXPECT_EQ(v.CurPrompt, c.prompt) << c.control;
        // Focus goes to the entry box for Leader, to the filter dialog's list for the filtered
        // window, and to the drawing area for every other button.
        const bool entryFocus = std::string(c.control) == "funkdl";
        const bool dialogFocus = std::string(c.control) == "funkwf";
        EXPECT_EQ(v.Focus, entryFocus ? "entry" : dialogFocus ? "frmfilter.List1" : "pic1")
            << c.control;
    }
}

// Window Select keeps selected entities only when the function before was Line. After Intersection
// or Text Edit the selection drops back to On. Either way the picked entity is cleared to -1 and
// the entry box shows the edit hint.
TEST(FunctionButtons, SelectionButtonsKeepOrDropTheSelection) {
    for (const char* before : {"Line", "Intersection", "Text Edit"}) {
        test::Program p;
        Vary& v = *p.v;
        const int s = Add(v, 1, EntStateCode::Sel);
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = before;
        v.PickedEntity = 1;
        ButtonClick(v, "funkws");
        const bool dropped = std::string(before) != "Line";
        EXPECT_EQ(v.ent.EntState[s], dropped ? EntStateCode::On : EntStateCode::Sel) << before;
        EXPECT_EQ(v.PickedEntity, -1);
        EXPECT_EQ(v.frm.entry.Text, "Right click drawing area to display edit functions:");
    }
}

// Group 1 is the last group, one below NextUndoGroup 2. Of its four entities only the two that are
// On become selected; the Off and Out ones stay as they are, and the entity of group 0 is not
// touched.
TEST(FunctionButtons, SelectLastSelectsTheLastGroupStillOn) {
    test::Program p;
    Vary& v = *p.v;
    const int earlier = Add(v, 1);
    const int a = Add(v, 1), b = Add(v, 1), hidden = Add(v, 1, EntStateCode::Off),
              gone = Add(v, 1, EntStateCode::Out);
    const std::pair<int, int> journal[] = {{earlier, 0}, {a, 1}, {b, 1}, {hidden, 1}, {gone, 1}};
    for (auto [entity, group] : journal) {
        // Each pair becomes one journal record holding the entity slot and its group.
        v.UndoEntity[v.UndoCount] = entity;
        v.UndoGroup[v.UndoCount] = group;
        ++v.UndoCount;
    }
    v.NextUndoGroup = 2;
    ButtonClick(v, "funksl");
    EXPECT_EQ(v.ent.EntState[earlier], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[a], EntStateCode::Sel);
    EXPECT_EQ(v.ent.EntState[b], EntStateCode::Sel);
    EXPECT_EQ(v.ent.EntState[hidden], EntStateCode::Off);
    EXPECT_EQ(v.ent.EntState[gone], EntStateCode::Out);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.SelectedCount, 2);
}

// With two text entities selected, only the first one's text is offered. It goes to the entry box
// with the caret after its four letters, that entity returns to On, and the tool jumps to step 2
// to wait for a location.
TEST(FunctionButtons, PlaceTextOffersTheTextOfTheFirstSelectedEntity) {
    test::Program p;
    Vary& v = *p.v;
    const int first = Add(v, 6, EntStateCode::Sel), second = Add(v, 6, EntStateCode::Sel);
    v.ent.EntText[first] = "DOOR";
    v.ent.EntText[second] = "WINDOW";
    ButtonClick(v, "funktp");
    EXPECT_EQ(v.ent.EntState[first], EntStateCode::On);
    EXPECT_EQ(v.frm.entry.Text, "DOOR");
    EXPECT_EQ(v.frm.entry.SelStart, 4);
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(v.CurPrompt, "(Enter location of text line:)");

    // With nothing selected, Place Text starts at step 0 and leaves whatever the entry box already
    // holds.
    test::Program q;
    q.v->frm.entry.Text = "typed";
    q.v->ReturnFunction = q.v->LastReturnFunction = "Place Text";
    ButtonClick(*q.v, "funktp");
    EXPECT_EQ(q.v->frm.entry.Text, "typed") << "nothing selected: the entry box keeps its text";
    EXPECT_EQ(q.v->CurStep, 0);
}

TEST(FunctionButtons, LeaderStartsWithEmptyTextAndEntryFocus) {
    test::Program p;
    Vary& v = *p.v;
    v.frm.Text1.Text = "old";
    v.frm.entry.Text = "old";
    // Leader empties both Text1 and the entry box, then puts focus in the entry box for the new
    // text.
    ButtonClick(v, "funkdl");
    EXPECT_EQ(v.frm.Text1.Text, "");
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.Focus, "entry");
}

// The button resets the filter: layer, kind and style go to -1, colour to kBlack and the kind text
// to All. The dialog then opens with its caption and a 16-item list.
TEST(FunctionButtons, FilteredWindowResetsTheFilterAndOpensTheDialog) {
    test::Program p;
    Vary& v = *p.v;
    Add(v, 1);
    v.FilterLayer = 3;
    v.FilterKind = 2;
    v.FilterStyle = 1;
    v.FilterColor = 0xFF;
    v.frmfilter.Text2.Text = "Circle";
    ButtonClick(v, "funkwf");
    EXPECT_EQ(v.FilterLayer, -1);
    EXPECT_EQ(v.FilterKind, -1);
    EXPECT_EQ(v.FilterStyle, -1);
    EXPECT_EQ(v.FilterColor, kBlack);
    EXPECT_EQ(v.frmfilter.Text2.Text, "All");
    EXPECT_TRUE(v.frmfilter.Visible);
    EXPECT_EQ(v.frmfilter.Caption, "Filter Settings");
    ASSERT_EQ(v.frmfilter.List1.Items.size(), 16u);
    EXPECT_EQ(v.frmfilter.List1.Items[1], "No :Wk :1");
}

// entities is how many lines Add puts in the drawing, and step is CurStep at the press. A null
// message means the snap is armed with the given code and indicator.
struct SnapCase {
    const char* control;
    int entities;  // lines in the drawing
    int step;
    const char* message;  // nullptr: arms
    const char* code;
    const char* indicator;
};

// Rows pair each refusal with what lifts it. Intersection needs two lines, Point and Percentage
// need one entity, and Perpendicular needs a begun line (step 1) and something to snap to. Tangent
// checks the step first: at step 0 it asks for a line, and at step 1 lines alone still leave
// nothing to snap to.
const SnapCase kSnaps[] = {
    {"Command7", 0, 1, "Nothing, to which you can snap.", nullptr, nullptr},
    {"Command7", 1, 0, nullptr, "sp", "Snap Point is on:"},
    {"Command6", 1, 0, nullptr, "so", "Snap Object is on:"},
    {"Command5", 1, 0, nullptr, "sm", "Snap Midpoint is on:"},
    {"Command4", 1, 0, "Nothing, to which you can snap.", nullptr, nullptr},
    {"Command4", 2, 0, nullptr, "si", "Snap Intersection is on:"},
    {"Command1", 0, 0, "Nothing, to which you can snap.", nullptr, nullptr},
    {"Command1", 1, 0, nullptr, "sf", "Snap Percentage is on:"},
    {"Command3", 1, 0, "You must first begin a line.", nullptr, nullptr},
    {"Command3", 0, 1, "Nothing, to which you can snap.", nullptr, nullptr},
    {"Command3", 1, 1, nullptr, "sn", "Snap Perpendicular is on:"},
    {"Command2", 2, 0, "You must first begin a line.", nullptr, nullptr},
    {"Command2", 2, 1, "Nothing, to which you can snap.", nullptr, nullptr},  // lines only
};

// An earlier snap code st and the Zoom Window caption are planted before the press, to show what a
// refusal keeps. The code stays, and the caption is cleared by every button except Command1, which
// leaves it.
TEST(SnapButtons, ArmOrRefuseByTheirTests) {
    for (const SnapCase& c : kSnaps) {
        test::Program p;
        Vary& v = *p.v;
        for (int i = 0; i < c.entities; ++i) Add(v, 1);
        v.CurStep = static_cast<std::int16_t>(c.step);
        v.frm.snapbox.Text = "st";
        v.frm.snaplab.Caption = "Zoom Window is on:";
        ButtonClick(v, c.control);
        const std::string name = std::string(c.control) + "/" + std::to_string(c.entities);
        if (c.message) {
            EXPECT_TRUE(p.dialogs.Shown(c.message)) << name;
            EXPECT_EQ(v.frm.snapbox.Text, "st") << name << ": an earlier snap stays armed";
            const bool keepsIndicator = std::string(c.control) == "Command1";
            EXPECT_EQ(v.frm.snaplab.Caption, keepsIndicator ? "Zoom Window is on:" : "") << name;
        } else {
            EXPECT_TRUE(p.dialogs.messages.empty()) << name;
            EXPECT_EQ(v.frm.snapbox.Text, c.code) << name;
            EXPECT_EQ(v.frm.snaplab.Caption, c.indicator) << name;
        }
        // Focus returns to the drawing area whether the snap armed or not.
        EXPECT_EQ(v.Focus, "pic1");
    }
}

// Tangent snapping ignores a circle that is selected rather than On; once the circle is On, it
// arms st.
TEST(SnapButtons, TangentNeedsACurveThatIsOnAndNotDuringBlankLine) {
    test::Program p;
    Vary& v = *p.v;
    v.CurStep = 1;
    const int c = Add(v, 2, EntStateCode::Sel);
    ButtonClick(v, "Command2");
    EXPECT_TRUE(p.dialogs.Shown("Nothing, to which you can snap."));
    v.ent.EntState[c] = EntStateCode::On;
    ButtonClick(v, "Command2");
    EXPECT_EQ(v.frm.snapbox.Text, "st");

    // During Blank Line both tangent and perpendicular are refused with no message and leave
    // nothing armed.
    v.frm.snapbox.Text.clear();
    p.dialogs.messages.clear();
    v.CurFunction = "Blank Line";
    ButtonClick(v, "Command2");
    ButtonClick(v, "Command3");
    EXPECT_TRUE(p.dialogs.messages.empty()) << "refused without a message";
    EXPECT_EQ(v.frm.snapbox.Text, "");
}

// Each press flips the caption between Ortho/Off and Ortho/On and copies it into
// SavedOrthoCaption.
TEST(OrthoButton, TogglesAndRemembersTheCaption) {
    test::Program p;
    Vary& v = *p.v;
    v.frm.Command8.Caption = "Ortho/Off";  // as a tool may leave it
    ButtonClick(v, "Command8");
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/On");
    EXPECT_EQ(v.SavedOrthoCaption, "Ortho/On");
    ButtonClick(v, "Command8");
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/Off");
    EXPECT_EQ(v.SavedOrthoCaption, "Ortho/Off");
}

TEST(BlankButton, SwitchingOnSuspendsTheFunctionAndOffHandsThePointOver) {
    test::Program p;
    Vary& v = *p.v;
    ButtonClick(v, "funkli");
    v.frm.Command8.Caption = "Ortho/Off";
    // Blank suspends Line: Blank Line becomes current at blank step 0, while BlankSavedFunction
    // and ReturnFunction keep Line.
    ButtonClick(v, "Command9");
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/On");
    EXPECT_EQ(v.CurFunction, "Blank Line");
    EXPECT_EQ(v.BlankSavedFunction, "Line");
    EXPECT_EQ(v.BlankStep, 0);
    EXPECT_EQ(v.ReturnFunction, "Line");

    // Straight off again: no blank point was placed, so the line gets no point at all.
    ButtonClick(v, "Command9");
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/Off");
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);

    // The line's own first click.
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    ASSERT_EQ(v.CurStep, 1);

    // Blank on at step 1, a blank point clicked, off: the point ends the line there.
    ButtonClick(v, "Command9");
    // This click goes to Blank Line, so BlankStep becomes 1 while the line stays at its own step
    // 1.
    PicMouseDown(v, MouseButton::Left, 0, 40, 30);
    EXPECT_EQ(v.BlankStep, 1);
    EXPECT_EQ(v.CurStep, 1) << "the suspended function's step is untouched";
    ButtonClick(v, "Command9");
    // EntityCount 2 means slot 1 now holds the line, which ends at the blank point (40, 30).
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntX2[1], 40);
    EXPECT_EQ(v.ent.EntY2[1], 30);
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(BlankButton, TheBlankPointIsHandedOverExactlyAsItStands) {
    // Switching Blank off hands the blank point over as a click of the suspended function:
    // without the ortho turn, without the armed snap (which stays armed for the next click).
    struct Case {
        const char* button;   // the suspended function's button
        int clicksBefore;     // its own clicks before Blank went on
        bool ortho;
        int stepAfter;
        float lastX, lastY;   // the anchor afterwards
        std::int32_t entities;
        std::int16_t pointSnapped;
    };
    const Case cases[] = {
        {"funkli", 0, true, 1, 40, 30, 1, 0},   // the blank point becomes the line's start
        {"funkli", 1, true, 1, 40, 30, 2, 0},   // ends the line there, not on an ortho axis
        {"funkli", 1, false, 1, 40, 30, 2, 0},
        {"funkdo", 0, true, 1, 40, 30, 1, 0},   // taken as a snapped point: the dimension
                                                // accepts it and clears the mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.clicksBefore));
        test::Program p;
        Vary& v = *p.v;
        if (std::string(c.button) == "funkdo") Add(v, 1);  // DO needs something to dimension
        const std::int32_t before = v.EntityCount;
        ButtonClick(v, c.button);
        v.frm.Command8.Caption = c.ortho ? "Ortho/On" : "Ortho/Off";
        for (int i = 0; i < c.clicksBefore; ++i) PicMouseDown(v, MouseButton::Left, 0, 0, 0);
        ButtonClick(v, "Command9");
        PicMouseDown(v, MouseButton::Left, 0, 40, 30);
        ASSERT_EQ(v.BlankStep, 1);
        // The snap is armed only after the blank point is placed, so the hand-over is the only
        // click that could use it.
        v.frm.snapbox.Set("sp");
        v.frm.snaplab.Caption = "Snap Point is on:";
        ButtonClick(v, "Command9");
        EXPECT_EQ(v.CurStep, c.stepAfter);
        EXPECT_EQ(v.LastX, c.lastX);
        EXPECT_EQ(v.LastY, c.lastY);
        EXPECT_EQ(v.ClickX, 40);
        EXPECT_EQ(v.ClickY, 30);
        // EntityCount starts at before, so EntityCount - before + 1 is 1 when nothing was added
        // and 2 when one line was.
        ASSERT_EQ(v.EntityCount - before + 1, c.entities);
        if (c.entities == 2 && std::string(c.button) == "funkli") {
            // The line runs from the first click at x 0 to the blank point (40, 30).
            EXPECT_EQ(v.ent.EntX1[before], 0);
            EXPECT_EQ(v.ent.EntX2[before], 40);
            EXPECT_EQ(v.ent.EntY2[before], 30);
        }
        EXPECT_EQ(v.PointSnapped, c.pointSnapped);
        EXPECT_EQ(v.frm.snapbox.Text, "sp") << "the armed snap waits for the next click";
        EXPECT_EQ(v.Focus, "pic1");
    }
}

TEST(BlankButton, EscapeEndsBlankLineWithoutHandOver) {
    test::Program p;
    Vary& v = *p.v;
    ButtonClick(v, "funkli");
    ButtonClick(v, "Command9");
    // 27 is the Escape key code. Blank goes off, Line is back at step 0, and EntityCount staying 1
    // shows no line was made.
    PicKeyDown(v, 27, 0);
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/Off");
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.EntityCount, 1);
}

}  // namespace
}  // namespace vantrel
