// The entry box driven as a user drives it: clicks in the drawing area, characters typed
// into the box one by one, Enter and Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "wiring/typing.h"
#include "core/numeric.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/typed.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

using test::Enter;
using test::Type;

void Choose(Vary& v, const std::string& function, bool persistent = true) {
    v.CurFunction = function;
    if (persistent) v.ReturnFunction = function;
    v.CurStep = 0;
}

// A line already in the drawing, so that short typed lengths are not dropped.
void AddLine(Vary& v) {
    v.ent.EntType[1] = kLine;
    v.ent.EntState[1] = EntStateCode::On;
    v.EntityCount = 2;
}

TEST(EntryBox, DrawsALineOfATypedLength) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    PicMouseDown(v, MouseButton::Left, 0, 100, 100);
    PicMouseMove(v, 0, 0, 300, 103);  // Ortho is on: the cursor lies in sector 1
    Type(v, "3'6.1/2");
    EXPECT_EQ(v.frm.entry.Text, "3'6.1/2");
    Enter(v);
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntType[1], kLine);
    EXPECT_FLOAT_EQ(v.ent.EntX1[1], 100);
    EXPECT_FLOAT_EQ(v.ent.EntY1[1], 100);
    EXPECT_FLOAT_EQ(v.ent.EntX2[1], 610);  // 3'-6 1/2" = 510 drawing units
    EXPECT_FLOAT_EQ(v.ent.EntY2[1], 100);
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.CurStep, 1);  // the line chains from its end
    EXPECT_FLOAT_EQ(v.LastX, 610);
    EXPECT_EQ(v.Focus, "pic1");
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST(EntryBox, TypedPointFollowsTheOrthoSector) {
    struct Case {
        int sector;
        float x, y;
    } cases[] = {{1, 244, 100}, {2, 100, -44}, {3, -44, 100}, {4, 100, 244}, {0, 244, 100}};
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        AddLine(v);
        Choose(v, "Line");
        PicMouseDown(v, MouseButton::Left, 0, 100, 100);
        v.OrthoSector = static_cast<std::int16_t>(c.sector);
        Type(v, "12");
        Enter(v);
        ASSERT_EQ(v.EntityCount, 3) << "sector " << c.sector;
        EXPECT_NEAR(v.ent.EntX2[2], c.x, 1e-3) << "sector " << c.sector;
        EXPECT_NEAR(v.ent.EntY2[2], c.y, 1e-3) << "sector " << c.sector;
    }
}

TEST(EntryBox, TypedPointFollowsTheCursorWithOrthoOff) {
    test::Program p;
    Vary& v = *p.v;
    AddLine(v);
    v.frm.Command8.Caption = "Ortho/Off";
    v.SavedOrthoCaption = "Ortho/Off";
    Choose(v, "Line");
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    PicMouseMove(v, 0, 0, 30, -40);
    Type(v, "12");
    Enter(v);
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_NEAR(v.ent.EntX2[2], 86.4, 1e-3);
    EXPECT_NEAR(v.ent.EntY2[2], -115.2, 1e-3);

    // The cursor on the anchor gives no direction: the typed point is the anchor itself.
    v.CurX = v.LastX;
    v.CurY = v.LastY;
    Type(v, "12");
    Enter(v);
    EXPECT_FLOAT_EQ(v.CurX, v.LastX);
    EXPECT_FLOAT_EQ(v.CurY, v.LastY);
}

TEST(EntryBox, StepZeroTakesEveryKeyAndEnterDoesNothing) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    Type(v, "ab12/'");
    EXPECT_EQ(v.frm.entry.Text, "ab12/'");
    Enter(v);
    EXPECT_EQ(v.frm.entry.Text, "ab12/'");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.EntityCount, 1);
}

TEST(EntryBox, LengthKeysFollowTheUnitAndTheLocale) {
    struct Case {
        const char* unit;
        int mode;
        const char* typed;
        const char* box;
    } cases[] = {
        {"mm", 1, "3'6a/5", "365"},
        {"2f", 1, "3'6/8", "3'68"},
        {"us", 1, "1,5", "1.5"},
        {"us", 2, "1.5", "1,5"},
        {"us", 1, "12\b3", "13"},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        v.UnitCode = c.unit;
        v.DecimalMode = static_cast<std::int16_t>(c.mode);
        Choose(v, "Line");
        PicMouseDown(v, MouseButton::Left, 0, 0, 0);
        Type(v, c.typed);
        EXPECT_EQ(v.frm.entry.Text, c.box) << c.unit << " " << c.typed;
    }
}

TEST(EntryBox, RefusedLengthsKeepTheCommandWhereItWas) {
    struct Case {
        const char* typed;
        const char* message;
        const char* boxAfter;
    } cases[] = {
        {"5.3/0", "Invalid entry!", ""},
        {"'5", "Invalid entry!", ""},
        {"3/8", "Slash without a decimal point!", "3/8"},
        {"5.3/", "Invalid entry!", ""},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        AddLine(v);
        Choose(v, "Line");
        PicMouseDown(v, MouseButton::Left, 0, 10, 10);
        Type(v, c.typed);
        Enter(v);
        EXPECT_TRUE(p.dialogs.Shown(c.message)) << c.typed;
        EXPECT_EQ(v.frm.entry.Text, c.boxAfter) << c.typed;
        EXPECT_EQ(v.EntityCount, 2) << c.typed;
        EXPECT_EQ(v.CurStep, 1) << c.typed;
        EXPECT_EQ(v.Focus, "entry") << c.typed;
    }
}

// A refused value stays in the box selected, so the next value typed takes its place.
TEST(EntryBox, ARefusedValueIsSelectedAndTheNextValueReplacesIt) {
    struct Case {
        const char* refused;  // as typed: a space is no key of a length
        const char* kept;
        const char* message;
        const char* next;
        float length;  // of the line the next value draws
    } cases[] = {
        {"4 1/2", "41/2", "Slash without a decimal point!", "40.5", 40.5f * 12},
        {"3'3/8", "3'3/8", "Slash without a decimal point!", "3'6.1/2", 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        test::Program p;
        Vary& v = *p.v;
        AddLine(v);
        Choose(v, "Line");
        PicMouseDown(v, MouseButton::Left, 0, 10, 10);
        PicMouseMove(v, 0, 0, 300, 10);
        Type(v, c.refused);
        Enter(v);
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(v.frm.entry.Text, c.kept);
        EXPECT_EQ(v.frm.entry.SelStart, 0);
        EXPECT_EQ(v.frm.entry.SelLength, static_cast<int>(std::string(c.kept).size()));
        EXPECT_EQ(v.Focus, "entry");
        Type(v, c.next);
        EXPECT_EQ(v.frm.entry.Text, c.next);
        Enter(v);
        EXPECT_EQ(p.dialogs.messages.size(), 1u) << "the next value is taken";
        ASSERT_EQ(v.EntityCount, 3);
        EXPECT_FLOAT_EQ(v.ent.EntX2[2] - v.ent.EntX1[2], c.length);
    }
}

TEST(EntryBox, ShowsTheNormalisedTextWhileRefusing) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    v.frm.entry.Set("3/8,5,");  // pasted, not typed
    Enter(v);
    EXPECT_TRUE(p.dialogs.Shown("Slash without a decimal point!"));
    EXPECT_EQ(v.frm.entry.Text, "3/8.5");
    EXPECT_EQ(v.CurStep, 1);
}

TEST(EntryBox, EmptyDrawingDropsTinyLengths) {
    for (const char* typed : {"0", "-5"}) {
        test::Program p;
        Vary& v = *p.v;
        Choose(v, "Line");
        PicMouseDown(v, MouseButton::Left, 0, 10, 10);
        Type(v, typed);
        Enter(v);
        EXPECT_EQ(v.EntityCount, 1) << typed;
        EXPECT_EQ(v.CurStep, 1) << typed;
        EXPECT_EQ(v.frm.entry.Text, "") << typed;
        EXPECT_EQ(v.Focus, "pic1") << typed;
    }
    // With one entity in the drawing the same text places a point.
    test::Program p;
    Vary& v = *p.v;
    AddLine(v);
    Choose(v, "Line");
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    Type(v, "0");
    Enter(v);
    EXPECT_EQ(v.EntityCount, 3);
}

TEST(EntryBox, EmptyEnterWithALengthExpectedShowsThePromptAgain) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    v.Focus = "entry";
    Enter(v);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.Focus, "pic1");
    EXPECT_EQ(v.CurPrompt, "(Enter ending point of line:)");
}

TEST(EntryBox, FunctionWithoutTypedPointKeepsItsStep) {
    test::Program p;
    Vary& v = *p.v;
    AddLine(v);
    Choose(v, "3pt. Circle");
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    ASSERT_EQ(v.CurStep, 1);
    const float x = v.CurX, y = v.CurY;
    Type(v, "12");
    Enter(v);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurX, x);
    EXPECT_EQ(v.CurY, y);
    EXPECT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.frm.entry.Text, "");
}

TEST(EntryBox, DiameterEntryHalvesTheTypedCircleSize) {
    test::Program p;
    Vary& v = *p.v;
    AddLine(v);
    v.frm.retrad1.Caption = "Diameter Entry";
    Choose(v, "2pt. Circle");
    PicMouseDown(v, MouseButton::Left, 0, 500, 500);
    Type(v, "2'");
    Enter(v);
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntType[2], kCircle);
    EXPECT_FLOAT_EQ(v.ent.EntS3[2], 144);
}

TEST(EntryBox, FilletRadiusIsTypedWithoutAStep) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Fillet", false);
    v.CurStep = 1;
    Type(v, "6");
    Enter(v);
    EXPECT_FLOAT_EQ(v.FilletRadius, 72);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(EntryBox, PolygonSides) {
    struct Case {
        const char* typed;
        int sides;
        bool refused;
    } cases[] = {{"2", 3, true}, {"17", 3, true}, {"", 3, true}, {"99999", 3, true},
                 {"5", 5, false}, {"16", 16, false}, {"7x.", 7, false}};
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        Choose(v, "Polygon");
        Type(v, c.typed);
        Enter(v);
        EXPECT_EQ(v.PolygonSides, c.sides) << c.typed;
        EXPECT_EQ(p.dialogs.Shown("Value must be 3 to 16!"), c.refused) << c.typed;
        EXPECT_EQ(v.CurStep, 0) << c.typed;
        EXPECT_EQ(v.frm.entry.Text, "") << c.typed;
        EXPECT_EQ(v.Focus, "pic1") << c.typed;
    }
}

TEST(EntryBox, RadialCopyTakesAngleThenCount) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Radial Copy", false);
    v.CurStep = 1;
    Type(v, "4/0'0");  // the angle takes number keys only
    EXPECT_EQ(v.frm.entry.Text, "400");
    Enter(v);
    EXPECT_EQ(v.WorkAngle5, 360);
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(v.Focus, "entry");

    v.SelectedCount = 10;
    v.FreeEntitySlots = 5000;
    Enter(v);  // an empty box means two copies: over a full turn, one copy at half a turn
    EXPECT_EQ(v.PickedEntity, 2);
    EXPECT_DOUBLE_EQ(v.WorkAngle5, 180 * kRadPerDeg);
    EXPECT_EQ(v.CurStep, 0) << "the copies are made and the command ends";
    EXPECT_EQ(v.EditActive, 0);
}

TEST(EntryBox, RadialCopiesAreClampedAfterTheRoomCheck) {
    struct Case {
        const char* function;
        const char* typed;
        double angle;
        int count;
        double angleAfter;
    } cases[] = {
        {"Radial Copy", "100", 90, 64, 90},     {"Radial Copy", "1", 90, 2, 90},
        {"Radial Copy", "2.5", 90, 2, 90},      {"Radial Copy", "3.5", 90, 4, 90},
        {"3pt. Radial Copy", "5", 30, 5, 120},  {"3pt. Radial Copy", "20", 30, 20, 360},
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        Choose(v, c.function, false);
        v.CurStep = 2;
        v.AngleMeasured = 1;  // 3pt. Radial Copy: the three points have given the angle
        v.WorkAngle5 = c.angle;
        v.SelectedCount = 1;
        v.FreeEntitySlots = 1000;
        Type(v, c.typed);
        Enter(v);
        // The run spreads the copies: over a full turn N steps of 360 / N, else N - 1 steps
        // over the angle; it leaves the number of steps and the step in radians.
        const bool fullTurn = c.angleAfter == 360 || c.angleAfter == -360;
        const int steps = fullTurn ? c.count : c.count - 1;
        EXPECT_EQ(v.PickedEntity, steps) << c.function << " " << c.typed;
        EXPECT_DOUBLE_EQ(v.WorkAngle5, c.angleAfter / steps * kRadPerDeg) << c.function << " " << c.typed;
        EXPECT_TRUE(p.dialogs.messages.empty());
    }
}

TEST(EntryBox, RadialCopiesThatDoNotFitEndTheCommand) {
    for (const char* typed : {"64", "2000000000"}) {
        test::Program p;
        Vary& v = *p.v;
        AddLine(v);
        v.ent.EntState[1] = EntStateCode::Sel;
        Choose(v, "Object Select");
        Choose(v, "Radial Copy", false);
        v.CurStep = 2;
        v.SelectedCount = 5000;
        v.FreeEntitySlots = 1000;
        Type(v, typed);
        Enter(v);
        EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!")) << typed;
        EXPECT_EQ(v.ent.EntState[1], EntStateCode::On) << typed;
        EXPECT_EQ(v.CurFunction, "Object Select") << typed;
        EXPECT_EQ(v.CurStep, 0) << typed;
        EXPECT_EQ(v.frm.entry.Text, "") << typed;
    }
}

TEST(EntryBox, RotateAndScaleTakeTheirValues) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Rotate", false);
    v.CurStep = 1;
    Type(v, "-720");
    Enter(v);
    EXPECT_EQ(v.WorkAngle5, -360);
    EXPECT_EQ(v.CurStep, 0) << "the rotation runs and ends the command";

    Choose(v, "Scale", false);
    v.CurStep = 1;
    Type(v, "2,5");
    Enter(v);
    EXPECT_FLOAT_EQ(v.EditDX, 2.5f);
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(v.Focus, "entry");
    Type(v, "-3");
    Enter(v);
    EXPECT_FLOAT_EQ(v.EditDY, -3.0f);
    EXPECT_EQ(v.CurStep, 0) << "the scale runs and ends the command";

    // An empty box, or a text that is no number, gives no value.
    Choose(v, "Rotate", false);
    v.CurStep = 1;
    Enter(v);
    EXPECT_EQ(v.CurStep, 1);
    Type(v, "1-2");
    Enter(v);
    EXPECT_TRUE(p.dialogs.Shown("Invalid entry!"));
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.WorkAngle5, -360);
}

TEST(EntryBox, FurtherCopiesEndTheCommand) {
    test::Program p;
    Vary& v = *p.v;
    AddLine(v);
    v.ent.EntState[1] = EntStateCode::Sel;
    Choose(v, "Object Select");
    Choose(v, "Copy", false);
    v.CurStep = 2;
    Type(v, "3.");  // digits only
    EXPECT_EQ(v.frm.entry.Text, "3");
    Enter(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.CurStep, 0);
}

TEST(EntryBox, EscapeCancels) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    Type(v, "12");
    EXPECT_EQ(EntryKeyPress(v, kKeyEscape), kNoKey);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.CurFunction, "Line");
}

TEST(EntryBox, EscapeReturnsToWhereTheNextInputIsExpected) {
    // Leader: the focus goes on to the entry box for the next leader text. Text Edit: the
    // selection is dropped and the drawing repainted.
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = v.ReturnFunction = "Leader";
    v.CurStep = 1;
    v.frm.entry.Set("note");
    EXPECT_EQ(EntryKeyPress(v, kKeyEscape), kNoKey);
    EXPECT_EQ(v.CurFunction, "Leader");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.frm.entry.Text, "");
    EXPECT_EQ(v.Focus, "entry");

    AddLine(v);
    v.ent.EntState[1] = EntStateCode::Sel;
    v.CurFunction = v.ReturnFunction = "Text Edit";
    v.CurStep = 1;
    v.PickedEntity = 1;
    const size_t clears = p.surface.Of(test::SurfaceCall::Clear).size();
    EXPECT_EQ(EntryKeyPress(v, kKeyEscape), kNoKey);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.PickedEntity, -1);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_GT(p.surface.Of(test::SurfaceCall::Clear).size(), clears);  // repainted
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(EntryBox, ClickSendsTheFocusBack) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    v.frm.entry.Set("12");
    v.Focus = "entry";
    EntryClick(v);
    EXPECT_EQ(v.Focus, "pic1");

    Choose(v, "Text Edit");
    v.frm.entry.Set("edited");
    v.Focus = "entry";
    EntryClick(v);
    EXPECT_EQ(v.Focus, "entry");
    v.frm.entry.Set("");
    EntryClick(v);
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(EntryBox, FocusLeavesTheClipboardAlone) {
    test::Program p;
    Vary& v = *p.v;
    p.dialogs.clipboard = "the user's own text";
    EntryGotFocus(v);
    EXPECT_EQ(p.dialogs.clipboard, "the user's own text");
    EXPECT_EQ(p.dialogs.clipboardWrites, 0);
    EXPECT_EQ(v.Focus, "entry");
}

TEST(EntryBox, MeasuredDistanceGoesToTheClipboard) {
    test::Program p;
    Vary& v = *p.v;
    AddLine(v);
    v.ReturnFunction = "Line";
    v.CurFunction = "Measure Distance";
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    PicMouseMove(v, 0, 0, 500, 0);
    Type(v, "6'3.1/2");
    Enter(v);
    EXPECT_EQ(v.LastLengthText, "6'-3 1/2\"");
    EXPECT_EQ(p.dialogs.clipboard, "No Angle    6'-3 1/2\"");
    EXPECT_EQ(v.EntityCount, 2);  // measuring adds nothing
}

TEST(EntryBox, BlankLineTakesTypedDistances) {
    test::Program p;
    Vary& v = *p.v;
    Choose(v, "Line");
    v.BlankSavedFunction = "Line";
    v.CurFunction = "Blank Line";
    v.BlankStep = 0;
    Type(v, "1a");  // no blank point yet: the box takes any key, Enter does nothing
    EXPECT_EQ(v.frm.entry.Text, "1a");
    Enter(v);
    EXPECT_EQ(v.BlankStep, 0);
    v.frm.entry.Set("");

    v.BlankStep = 1;
    v.BlankX = 0;
    v.BlankY = 0;
    v.OrthoSector = 2;
    Type(v, "1");
    Enter(v);
    EXPECT_EQ(v.BlankStep, 1);
    EXPECT_NEAR(v.BlankX, 0, 1e-4);
    EXPECT_NEAR(v.BlankY, -12, 1e-4);
    EXPECT_EQ(v.CurStep, 0);  // the suspended function's step is left alone
    EXPECT_EQ(v.Focus, "pic1");
}

TEST(EntryBox, OwnKeyDownAndUpLeaveAnArmedSnap) {
    test::Program p;
    Vary& v = *p.v;
    v.frm.snapbox.Set("sp");
    EntryKeyDown(v, '1', 0);
    EntryKeyUp(v, '1', 0);
    EXPECT_EQ(v.frm.snapbox.Text, "sp");
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// From start-up, as the window runs it: LI, a click, a move and a typed length.
TEST(EntryBox, LineOfATypedLengthFromStartUp) {
    test::ScratchFolder folder("entrybox");
    test::Program p;
    Vary& v = *p.v;
    v.ProgramFolder = folder.str();  // where start-up reads and makes its settings file
    FormLoad(v, "", 15);
    ASSERT_TRUE(ButtonClick(v, "funkli"));
    PicMouseDown(v, MouseButton::Left, 0, 200, 300);
    PicMouseMove(v, 0, 0, 250, 100);  // up and a little right: sector 2
    Type(v, "3'6.1/2");
    Enter(v);
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_FLOAT_EQ(v.ent.EntX1[1], 200);
    EXPECT_FLOAT_EQ(v.ent.EntY1[1], 300);
    EXPECT_NEAR(v.ent.EntX2[1], 200, 1e-3);
    EXPECT_NEAR(v.ent.EntY2[1], 300 - 510, 1e-3);
    EXPECT_EQ(v.CurPrompt, "(Enter ending point of line:)");
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// What a user's edit puts into the box is kept up to what a text holds (its file form within
// 65,535 bytes): a longer paste is cut, with a word that says how much was kept; control
// characters become blanks; the caret stands after what was put in.
TEST(EntryBoxBound, APasteIsCutToWhatATextHoldsAndSaysSo) {
    const std::string zhe = "\u0416";
    std::string zhes;
    for (int k = 0; k < 10000; ++k) zhes += zhe;
    const std::string ze = "\u0417";  // the same first byte as zhe
    std::string zes;
    for (int k = 0; k < 10000; ++k) zes += ze;
    struct Case {
        const char* what;
        std::string before, edited;  // the box's text before and as the edit left it
        bool pasted;
        std::string after;
        int caret;
        std::vector<std::string> messages;
    } cases[] = {
        {"a paste that fits", "", std::string(65535, 'a'), true, std::string(65535, 'a'), 65535, {}},
        {"a paste of 70,000 characters", "", std::string(70000, 'a'), true, std::string(65535, 'a'), 65535,
         {EntryPasteCutMessage(65535)}},
        {"a paste into the middle keeps what stood around it", "xy", "x" + std::string(70000, 'b') + "y", true,
         "x" + std::string(65533, 'b') + "y", 65534, {EntryPasteCutMessage(65533)}},
        {"characters outside the code page take seven bytes each", "", zhes, true,
         zhes.substr(0, 9362 * zhe.size()), 9362, {EntryPasteCutMessage(9362)}},
        // The paste replaces a character whose first byte its own characters share: what was
        // put in starts at that character, not within it.
        {"a paste over a character of the same first byte", zhe, zes, true, zes.substr(0, 9362 * ze.size()), 9362,
         {EntryPasteCutMessage(9362)}},
        // ... and over one whose last byte they share: what stands after the paste starts at
        // a character too, so nothing of the pasted text is counted twice or cut in two.
        {"a paste over a character of the same last byte", "\u0456", zhes, true, zhes.substr(0, 9362 * zhe.size()),
         9362, {EntryPasteCutMessage(9362)}},
        // The caret is where the window counts it: a character beyond U+FFFF takes two places.
        {"the caret counts a character beyond U+FFFF twice", "", "a\U0001F600b", true, "a\U0001F600b", 4, {}},
        {"a key typed at the bound is dropped without a word", std::string(65535, 'a'),
         std::string(65535, 'a') + "b", false, std::string(65535, 'a'), 65535, {}},
        // (A pasted line break is Enter, as typed: see the paste tests.)
        {"tabs, DEL and NULs pasted become blanks", "", std::string("one\ttwo\x7Fthree\0", 14), true,
         "one two three ", 14, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Program p;
        Vary& v = *p.v;
        v.CurFunction = v.ReturnFunction = "Place Text";
        v.CurStep = 1;
        v.frm.entry.OnChange = [&v] { EntryChange(v); };
        v.frm.entry.Set(c.before);
        EntryEdited(v, c.edited, c.pasted);
        EXPECT_TRUE(v.frm.entry.Text == c.after) << v.frm.entry.Text.size();
        EXPECT_EQ(v.frm.entry.SelStart, c.caret);
        EXPECT_EQ(p.dialogs.messages, c.messages);
        // What the box holds is what Place Text stores, whole.
        Enter(v);
        ASSERT_EQ(v.EntityCount, 2);
        EXPECT_TRUE(v.ent.EntText[1] == c.after);
    }
    EXPECT_EQ(EntryPasteCutMessage(65535),
              "The pasted text was longer than a text holds and was cut after 65,535 characters. A text holds "
              "65,535 characters, fewer when they lie outside Windows-1252.");
}

}  // namespace
}  // namespace vantrel
