// The command engine driven as the window drives it: mouse-down, mouse-move and the cancel.
#include <gtest/gtest.h>

#include <cmath>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/prompt.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Tests the command engine through the same calls the window makes: Click sends a button-down
// followed by a button-up, and Move sends a cursor move. The EngineTest fixture starts Line with
// Ortho off, because the ortho state is read from the Command8 caption. The tests cover step
// counting, the anchor-click cancel, projection onto the nearest ortho axis, the cursor direction
// and sector, and how each mouse button is handled. They also cover snap disarming, previews, and
// how CancelCommand restores settings, moves the focus and drops the selection.
void Click(Vary& v, float x, float y, MouseButton b = MouseButton::Left) {
    PicMouseDown(v, b, 0, x, y);
    PicMouseUp(v, b, 0, x, y);
}
void Move(Vary& v, float x, float y) { PicMouseMove(v, 0, 0, x, y); }

struct EngineTest : ::testing::Test {
    test::Program p;
    Vary& v = *p.v;
    void SetUp() override {
        ButtonClick(v, "funkli");
        v.frm.Command8.Caption = "Ortho/Off";
    }
};

// The finished line goes into slot 1 and EntityCount becomes 2, so the count runs one past the
// last used slot. The point stored is the tracked one, while ClickX keeps the raw click.
TEST_F(EngineTest, TwoClicksMakeALine) {
    Click(v, 10, 20);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.LastX, 10);
    EXPECT_EQ(v.LastY, 20);
    EXPECT_EQ(v.CurPrompt, "(Enter ending point of line:)");
    Move(v, 50, 60);
    Click(v, 50, 60);
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntType[1], 1);
    EXPECT_EQ(v.ent.EntX1[1], 10);
    EXPECT_EQ(v.ent.EntY1[1], 20);
    EXPECT_EQ(v.ent.EntX2[1], 50);
    EXPECT_EQ(v.ent.EntY2[1], 60);
    EXPECT_EQ(v.ClickX, 50);
}

// A second click exactly on the first point makes no entity. It cancels the line back to the
// return function at step 0 and puts the focus on the drawing.
TEST_F(EngineTest, ClickOnTheAnchorCancels) {
    Click(v, 10, 20);
    Click(v, 10, 20);
    EXPECT_EQ(v.EntityCount, 1) << "no line is made";
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurFunction, v.ReturnFunction);
    EXPECT_EQ(v.CurX, 210);
    EXPECT_EQ(v.CurY, 220);
    EXPECT_EQ(v.Focus, "pic1");
}

// A stale CurX/CurY equal to the first click must not count as an anchor hit, because no anchor
// exists yet at step 0.
TEST_F(EngineTest, FirstClickIsNeverComparedWithAPointLeftFromBefore) {
    // A current point left over from earlier work must not cancel the first click of a line.
    v.CurX = 5;
    v.CurY = 5;
    Click(v, 5, 5);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.LastX, 5);
    Click(v, 40, 5);
    EXPECT_EQ(v.EntityCount, 2);
}

// Each listed command turns the anchor cancel off, so a click on the anchor at step 1 simply
// advances Scale to step 2.
TEST_F(EngineTest, AnchorClickInTextAndLibraryFunctionsIsNotACancel) {
    for (const char* f : {"Place Text", "Insert Text", "Place Associate", "Create Multiple Lines",
                          "Create Hatch", "Create Associate", "Scale", "Object Select"}) {
        EXPECT_FALSE(FindCommand(f)->anchorClickCancels) << f;
    }
    v.CurFunction = "Scale";
    v.CurStep = 1;
    v.LastX = v.LastY = 7;
    Click(v, 7, 7);
    EXPECT_EQ(v.CurFunction, "Scale");
    EXPECT_EQ(v.CurStep, 2);
}

TEST_F(EngineTest, OrthoTurnsTheClickOntoTheNearestAxis) {
    v.frm.Command8.Caption = "Ortho/On";
    Click(v, 100, 100);
    // The move goes 3 right and 4 up from (100,100). atan(4/3), about 53 degrees, is past the 45
    // degree bound, so the sector is 2 (up). The distance is 5, which puts the turned point at
    // (100, 95).
    Move(v, 103, 96);
    EXPECT_NEAR(v.CursorAngle, std::atan(4.0 / 3.0), 1e-12);
    EXPECT_EQ(v.OrthoSector, 2);
    EXPECT_FLOAT_EQ(v.CurX, 100);
    EXPECT_FLOAT_EQ(v.CurY, 95);
    Click(v, 103, 96);
    EXPECT_DOUBLE_EQ(v.WorkDistance, 5);
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_FLOAT_EQ(v.ent.EntX2[1], 100);
    EXPECT_FLOAT_EQ(v.ent.EntY2[1], 95);
    EXPECT_EQ(v.ClickX, 103) << "the raw click is kept";
}

// With Ortho off the point follows the cursor exactly. CursorAngle and OrthoSector keep the values
// left by the last move made while Ortho was on, and 1.5707963 is matched exactly.
TEST_F(EngineTest, OrthoOffFollowsTheCursorAndKeepsTheSector) {
    v.frm.Command8.Caption = "Ortho/On";
    Click(v, 100, 100);
    Move(v, 100, 90);  // straight above: sector 2
    v.frm.Command8.Caption = "Ortho/Off";
    Move(v, 130, 101);
    EXPECT_EQ(v.CurX, 130);
    EXPECT_EQ(v.CurY, 101);
    EXPECT_EQ(v.OrthoSector, 2);
    EXPECT_DOUBLE_EQ(v.CursorAngle, 1.5707963);
}

// OrthoApplies takes a function's click or move rule and a step. Ortho Dimension applies even with
// Ortho off. For Stretch the click rule holds at step 2 but not 3, and the move rule the other way
// round.
TEST_F(EngineTest, OrthoDimensionIsAlwaysTurnedAndSnapsToPointsExceptAtStep3) {
    EXPECT_TRUE(OrthoApplies(v, FindCommand("Ortho Dimension")->orthoOnClick, 2));
    v.frm.Command8.Caption = "Ortho/Off";
    EXPECT_TRUE(OrthoApplies(v, FindCommand("Ortho Dimension")->orthoOnMove, 1));
    EXPECT_FALSE(OrthoApplies(v, FindCommand("Line")->orthoOnMove, 1));
    v.frm.Command8.Caption = "Ortho/On";
    const OrthoRule stretchClick = FindCommand("Stretch")->orthoOnClick;
    const OrthoRule stretchMove = FindCommand("Stretch")->orthoOnMove;
    EXPECT_TRUE(OrthoApplies(v, stretchClick, 2));
    EXPECT_FALSE(OrthoApplies(v, stretchClick, 3));
    EXPECT_FALSE(OrthoApplies(v, stretchMove, 2));
    EXPECT_TRUE(OrthoApplies(v, stretchMove, 3));
}

// The click goes to (130,110) from an anchor at (100,100), a distance of sqrt(900+100) =
// sqrt(1000). A turned click in sector 1 lands at (100+31.62, 100); an unturned one stays at
// (130,110).
TEST_F(EngineTest, AClickIsTurnedOntoTheOrthoAxisAsItsFunctionSays) {
    // Functions whose clicks reach no procedure of their own here, so that the point the
    // engine leaves is what the click procedure would see.
    struct Case {
        const char* function;
        std::int16_t stepBefore;
        bool ortho;
        bool turned;
        int stepAfter = -1;  // -1: one step on
    };
    const Case cases[] = {
        {"Copy", 1, true, true},
        {"Copy", 1, false, false},
        // finds no dimension in the empty drawing and goes back to its first step
        {"Move Dimension Text", 1, true, false, 0},
        {"Change", 1, true, true},
        {"Stretch", 1, true, true},           // the second window corner
        {"Stretch", 2, true, false},          // the reference point at step 3
        {"Ortho Dimension", 2, false, true},  // always, also with Ortho off
        {"Window Select", 1, true, false},    // window corners take their own path
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " at step " + std::to_string(c.stepBefore));
        test::Program q;
        Vary& w = *q.v;
        w.CurFunction = c.function;
        w.CurStep = c.stepBefore;
        w.LastX = w.LastY = 100;
        w.CurX = w.CurY = 0;
        // No move comes before the click, so the preset sector is the one the click turn uses.
        w.OrthoSector = 1;  // as the last move under the ortho rule left it
        w.frm.Command8.Caption = c.ortho ? "Ortho/On" : "Ortho/Off";
        Click(w, 130, 110);
        // Window Select stores the click as a window corner and does not advance the step.
        if (std::string(c.function) == "Window Select") {
            EXPECT_EQ(w.WindowX1, 130);
            EXPECT_EQ(w.CurStep, c.stepBefore);
            continue;
        }
        EXPECT_EQ(w.ClickX, 130) << "the raw click is kept";
        EXPECT_EQ(w.ClickY, 110);
        EXPECT_EQ(w.CurStep, c.stepAfter < 0 ? c.stepBefore + 1 : c.stepAfter);
        if (c.turned) {
            EXPECT_FLOAT_EQ(w.CurX, static_cast<float>(100 + std::sqrt(1000.0)));
            EXPECT_EQ(w.CurY, 100);
        } else {
            EXPECT_EQ(w.CurX, 130);
            EXPECT_EQ(w.CurY, 110);
        }
    }
}

// A middle click never advances the step. At step 0 it only records the click; at step 1 it moves
// the anchor to (30,40) and makes no entity.
TEST_F(EngineTest, MiddleClickNeverCountsAStep) {
    Click(v, 10, 10, MouseButton::Middle);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.ClickX, 10);
    Click(v, 10, 10);
    Click(v, 30, 40, MouseButton::Middle);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.LastX, 30) << "at step 1 the middle click moves the anchor";
    EXPECT_EQ(v.EntityCount, 1);
}

// The popup is placed at the picture box's right edge and top (120+9000, 840). The typed entry is
// emptied, and the step and anchor stay as they were.
TEST_F(EngineTest, RightClickOpensTheEditsMenuAndChangesNoPoint) {
    v.Layout["pic1"] = ControlBox{120, 840, 9000, 6000};
    Click(v, 10, 10);
    v.frm.entry.Text = "12";
    Click(v, 99, 99, MouseButton::Right);
    EXPECT_TRUE(v.PopupEditsMenu);
    EXPECT_EQ(v.MouseX, 9120);
    EXPECT_EQ(v.MouseY, 840);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.LastX, 10);
    EXPECT_EQ(v.frm.entry.Text, "");
}

// Only Leader at step 0, Text Edit at step 0 and Place Text at step 1 move the focus to the entry
// box. When they do, the caret goes to the end of the kept text (4 for "note"), and no popup opens
// in any case.
TEST_F(EngineTest, RightClickInTextFunctionsFocusesTheEntryBox) {
    struct Case {
        const char* function;
        int step;
        bool focusesEntry;
    };
    const Case cases[] = {{"Leader", 0, true}, {"Leader", 1, false}, {"Text Edit", 0, true},
                          {"Place Text", 1, true}, {"Place Text", 0, false}};
    for (const Case& c : cases) {
        v.CurFunction = c.function;
        v.CurStep = static_cast<std::int16_t>(c.step);
        v.frm.entry.Text = "note";
        v.Focus = "pic1";
        v.PopupEditsMenu = false;
        Click(v, 1, 1, MouseButton::Right);
        EXPECT_EQ(v.Focus, c.focusesEntry ? "entry" : "pic1") << c.function << c.step;
        EXPECT_EQ(v.frm.entry.SelStart, c.focusesEntry ? 4 : v.frm.entry.SelStart);
        EXPECT_EQ(v.frm.entry.Text, "note") << "the typed text stays";
        EXPECT_FALSE(v.PopupEditsMenu);
        EXPECT_EQ(v.CurStep, c.step);
    }
}

// The right button never gives a corner. The middle button gives the first one, and the following
// move tracks the second while the step stays 0.
TEST_F(EngineTest, WindowCornersComeFromLeftAndMiddleButNotRight) {
    v.CurFunction = v.ReturnFunction = "Window Select";
    Click(v, 5, 6, MouseButton::Right);
    EXPECT_EQ(v.WindowClicks, 0);
    Click(v, 5, 6, MouseButton::Middle);
    EXPECT_EQ(v.WindowClicks, 1);
    EXPECT_EQ(v.WindowX1, 5);
    Move(v, 50, 60);
    EXPECT_EQ(v.WindowX2, 50);
    EXPECT_EQ(v.CurStep, 0);
}

// The zoom state is read from the snap label caption. While it is on, clicks become window corners
// instead of function steps.
TEST_F(EngineTest, ZoomWindowTakesClicksWhateverTheFunction) {
    v.frm.snaplab.Caption = "Zoom Window is on:";
    Click(v, 1, 2);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.WindowClicks, 1);
    EXPECT_EQ(v.WindowX1, 1);
    EXPECT_EQ(v.WindowY1, 2);
}

// Every click clears the snap box and label, even when the code in the box matches no snap.
TEST_F(EngineTest, AClickDisarmsTheSnapEvenWhenNoneRan) {
    v.frm.snapbox.Text = "zz";
    v.frm.snaplab.Caption = "something";
    Click(v, 3, 3);
    EXPECT_EQ(v.frm.snapbox.Text, "");
    EXPECT_EQ(v.frm.snaplab.Caption, "");
}

TEST_F(EngineTest, ObjectSelectKeepsAnArmedSnap) {
    v.ent.EntType[1] = 1;
    v.ent.EntState[1] = EntStateCode::On;
    v.ent.EntX2[1] = 100;
    v.EntityCount = 2;
    v.CurFunction = v.ReturnFunction = "Object Select";
    v.frm.snapbox.Text = "sp";
    Click(v, 50, 0);
    EXPECT_EQ(v.frm.snapbox.Text, "sp");
}

// The step stops at 32767, the int16 maximum, and does not wrap to a negative value.
TEST_F(EngineTest, StepDoesNotWrap) {
    v.CurFunction = "Change";  // no click procedure: nothing resets the step
    v.CurStep = 32767;
    Click(v, 1, 2);
    EXPECT_EQ(v.CurStep, 32767);
}

// At step 0 a move records only the mouse position. It leaves CurX alone, and the surface is left
// set to white, dotted ink.
TEST_F(EngineTest, MoveAtStepZeroTracksNothing) {
    v.CurX = 77;
    Move(v, 5, 6);
    EXPECT_EQ(v.MouseX, 5);
    EXPECT_EQ(v.CurX, 77);
    EXPECT_EQ(p.surface.Ink(), kWhite);
    EXPECT_EQ(p.surface.Dash(), DashStyle::Dot);
}

// Line's preview draws exactly one white dotted rubber line ending at the cursor x. Point has no
// preview, so it draws nothing but still tracks the cursor.
TEST_F(EngineTest, MoveRunsThePreviewOfTheCurrentFunctionOnly) {
    Click(v, 10, 10);
    p.surface.Reset();
    Move(v, 60, 20);
    const auto lines = p.surface.Of(test::SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 1u) << "the rubber band";
    EXPECT_EQ(lines[0].ink, kWhite);
    EXPECT_EQ(lines[0].dash, DashStyle::Dot);
    EXPECT_EQ(lines[0].c, 60);

    ButtonClick(v, "funkpt");  // Point has no preview
    Click(v, 10, 10);
    p.surface.Reset();
    Move(v, 60, 20);
    EXPECT_TRUE(p.surface.calls.empty());
    EXPECT_EQ(v.CurX, 60) << "the cursor is still tracked";
}

// The table gives a cursor point, the ortho angle in radians, and the expected CursorAngle in
// radians with its sector, all measured from an anchor at (100,100).
struct SectorCase {
    float x, y;
    double orthoAngle;
    double angle;
    int sector;
};

// CursorAngle is the raw screen direction. The sector comes from that direction minus the ortho
// angle, wrapped into one turn. With an ortho angle of 0.5, a rightward move wraps to 5.7831853,
// which is past 5.4977872, so it is still sector 1.
TEST(CursorTracking, DirectionAndSectorTable) {
    const SectorCase cases[] = {
        {110, 90, 0, std::atan(1.0), 1},  // the diagonal belongs to the sector below it
        {100, 90, 0, 1.5707963, 2},
        {90, 100, 0, 3.1415927, 3},
        {100, 110, 0, 4.712389, 4},
        {110, 100, 0, 0, 1},
        {110, 100, 0.5, 0, 1},  // CursorOrthoAngle 5.7831853
        // The lower-left diagonal, 3.92699086, lies just above the bound 3.9269908.
        {90, 110, 0, std::atan(1.0) + 3.1415927, 4},
        {110, 110, 0, 6.2831853 - std::atan(1.0), 4},
        // An ortho angle at minus a bound turns the rightward direction exactly onto that
        // bound, which still belongs to the sector below it.
        {110, 100, -0.7853982, 0, 1},
        {110, 100, -2.3561945, 0, 2},
        {110, 100, -3.9269908, 0, 3},
        {110, 100, -5.4977872, 0, 4},
    };
    for (const SectorCase& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = "Line";
        v.CurStep = 1;
        v.LastX = v.LastY = 100;
        v.OrthoAngle = c.orthoAngle;
        PicMouseMove(v, 0, 0, c.x, c.y);
        EXPECT_NEAR(v.CursorAngle, c.angle, 1e-9) << c.x << "," << c.y;
        EXPECT_EQ(v.OrthoSector, c.sector) << c.x << "," << c.y;
    }
}

// With the cursor on the anchor there is no direction, so the old CursorAngle is kept and the
// distance is 0.
TEST(CursorTracking, CursorOnTheAnchorKeepsTheDirection) {
    test::Program p;
    Vary& v = *p.v;
    v.CurStep = 1;
    v.LastX = v.LastY = 100;
    v.CursorAngle = 1.0;
    PicMouseMove(v, 0, 0, 100, 100);
    EXPECT_EQ(v.CursorAngle, 1.0);
    EXPECT_EQ(v.CurX, 100);
    EXPECT_EQ(v.CurY, 100);
    EXPECT_EQ(v.WorkDistance, 0);
}

// (103,104) lies 5 from (100,100). Sector 0 is handled like sector 1 (right), and sectors 2, 3 and
// 4 put the point 5 up, left or down.
TEST(OrthoProjection, EachSectorTurnsThePointAtItsDistance) {
    struct Case {
        int sector;
        float x, y;
    };
    const Case cases[] = {{0, 105, 100}, {1, 105, 100}, {2, 100, 95}, {3, 95, 100}, {4, 100, 105}};
    for (const Case& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.LastX = v.LastY = 100;
        v.CurX = 103;
        v.CurY = 104;
        v.OrthoSector = static_cast<std::int16_t>(c.sector);
        OrthoProject(v);
        EXPECT_NEAR(v.CurX, c.x, 1e-5) << c.sector;
        EXPECT_NEAR(v.CurY, c.y, 1e-5) << c.sector;
        EXPECT_DOUBLE_EQ(v.WorkDistance, 5);
    }
}

// A form escape returns to the fixture's function. It restores the saved ortho angle and caption,
// switches Blank off, and clears the snap, Text1, the window clicks and PointSnapped.
TEST_F(EngineTest, CancelRestoresOrthoAndDisarmsEverything) {
    v.SavedOrthoAngle = 0.25;
    v.OrthoAngle = 1.0;
    v.SavedOrthoCaption = "Ortho/On";
    v.frm.Command8.Caption = "Ortho/Off";
    v.frm.snapbox.Text = "sm";
    v.frm.snaplab.Caption = "Snap Midpoint is on:";
    v.frm.Command9.Caption = "Blank/On";
    v.frm.Text1.Text = "abc";
    v.CurFunction = "Copy";
    v.CurStep = 2;
    v.WindowClicks = 1;
    v.PointSnapped = 1;
    CancelCommand(v, CancelOrigin::FormEscape);
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.OrthoAngle, 0.25);
    EXPECT_EQ(v.frm.Command8.Caption, "Ortho/On");
    EXPECT_EQ(v.frm.snapbox.Text, "");
    EXPECT_EQ(v.frm.snaplab.Caption, "");
    EXPECT_EQ(v.frm.Command9.Caption, "Blank/Off");
    EXPECT_EQ(v.frm.Text1.Text, "");
    EXPECT_EQ(v.WindowClicks, 0);
    EXPECT_EQ(v.PointSnapped, 0);
}

// The focus after a cancel depends on where the cancel came from. Returning to Leader, a drawing
// escape focuses the entry box while an anchor click focuses the drawing. An entry escape keeps
// the entry box only for Leader, and a form escape never moves the focus.
TEST_F(EngineTest, CancelFocusDependsOnOrigin) {
    struct Case {
        const char* returnTo;
        CancelOrigin origin;
        const char* focusBefore;
        const char* focusAfter;
    };
    const Case cases[] = {
        {"Leader", CancelOrigin::PicEscape, "pic1", "entry"},
        {"Leader", CancelOrigin::AnchorClick, "entry", "pic1"},
        {"Leader", CancelOrigin::EntryEscape, "entry", "entry"},
        {"Line", CancelOrigin::EntryEscape, "entry", "pic1"},
        {"Leader", CancelOrigin::FormEscape, "setts", "setts"},
        {"Line", CancelOrigin::PicEscape, "pic1", "pic1"},
    };
    for (const Case& c : cases) {
        // All three return variables are set, so the case holds whichever one the cancel reads.
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = c.returnTo;
        v.Focus = c.focusBefore;
        CancelCommand(v, c.origin);
        EXPECT_EQ(v.Focus, c.focusAfter) << c.returnTo;
    }
}

// An entry escape with an edit active puts every selected entity back On. It also clears the
// picked entity, ends the edit, and recounts the selection to 0.
TEST_F(EngineTest, CancelIntoTextEditOrAnEditDropsTheSelection) {
    for (int i = 1; i <= 2; ++i) {
        v.ent.EntType[i] = 1;
        v.ent.EntState[i] = EntStateCode::Sel;
    }
    v.EntityCount = 3;
    v.EditActive = 1;
    v.PickedEntity = 2;
    v.CurFunction = "Copy";
    CancelCommand(v, CancelOrigin::EntryEscape);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.PickedEntity, -1);
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.SelectedCount, 0) << "repainted and recounted";

    // A plain end keeps the selection.
    v.ent.EntState[1] = EntStateCode::Sel;
    // EditActive is already 0 after the first cancel, so this cancel keeps the selection.
    v.CurFunction = "Copy";
    CancelCommand(v, CancelOrigin::PicEscape);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Sel);
}

}  // namespace
}  // namespace vantrel
