// Blank Line: the invisible pen moved by clicks and previews along the ortho directions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/blank.h"
#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/typed.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;

void StartBlank(Vary& v, double orthoDegrees = 0) {
    v.OrthoAngle = orthoDegrees * kRadiansPerDegree;
    v.BlankSavedFunction = v.CurFunction;
    v.CurFunction = "Blank Line";
    v.BlankStep = 0;
}

TEST(BlankLine, ClickMovesThePenAlongTheNearestOrthoDirection) {
    test::Program p;
    Vary& v = *p.v;
    StartBlank(v);
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    EXPECT_EQ(v.BlankStep, 1);
    PicMouseMove(v, 0, 0, 100, 30);
    EXPECT_EQ(v.OrthoSector, 1);
    PicMouseDown(v, MouseButton::Left, 0, 100, 30);
    EXPECT_EQ(v.BlankStep, 1);
    // The new point lies at the distance of the click, not at its x.
    EXPECT_NEAR(v.BlankX, std::sqrt(100.0 * 100 + 30 * 30), 1e-3);
    EXPECT_NEAR(v.BlankY, 0, 1e-3);
    EXPECT_NEAR(v.WorkDistance, 104.403, 1e-3);
}

TEST(BlankLine, PreviewFindsTheSectorOfTheCursor) {
    struct Case {
        double ortho;  // degrees
        float x, y;    // cursor, blank point at the origin
        int sector;
        double lineDegrees;  // direction of the rubber line
    } cases[] = {
        {0, 100, -100, 1, 0},      // on the 45 degree diagonal: still sector 1
        {0, 100, -100.5f, 2, 90},  // just above it
        {0, -50, 1, 3, 180},
        {0, 3, 50, 4, 270},
        {0, 50, 1, 1, 0},          // just below the axis, far round the turn
        {30, 0, -100, 2, 120},     // straight up is 60 degrees from a 30 degree ortho angle
        {30, 100, 0, 1, 30},       // rightward is 330 degrees round from a 30 degree ortho angle
        {100, 100, 0, 4, 10},      // and 260 degrees round from a 100 degree one
    };
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        StartBlank(v, c.ortho);
        v.BlankStep = 1;
        v.BlankNextX = c.x;
        v.BlankNextY = c.y;
        BlankLinePreview(v);
        EXPECT_EQ(v.OrthoSector, c.sector) << c.x << "," << c.y;
        const double d = std::sqrt(double(c.x) * c.x + double(c.y) * c.y);
        EXPECT_NEAR(v.BlankNextX, d * std::cos(c.lineDegrees * kRadiansPerDegree), 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(v.BlankNextY, -d * std::sin(c.lineDegrees * kRadiansPerDegree), 1e-3) << c.x << "," << c.y;
        // The rubber line runs from the blank point to the projected point.
        auto lines = p.surface.Of(test::SurfaceCall::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines.back().c, v.BlankNextX, 1e-3);
        EXPECT_NEAR(lines.back().d, v.BlankNextY, 1e-3);
    }
    // A direction exactly on a bound between sectors belongs to the sector below it: a
    // rightward cursor with the ortho angle at minus the bound lies on that bound.
    const struct {
        double bound;
        int sector;
    } bounds[] = {{0.7853982, 1}, {2.3561945, 2}, {3.9269908, 3}, {5.4977872, 4}};
    for (const auto& b : bounds) {
        test::Program p;
        Vary& v = *p.v;
        StartBlank(v);
        v.OrthoAngle = -b.bound;
        v.BlankStep = 1;
        v.BlankNextX = 50;
        v.BlankNextY = 0;
        BlankLinePreview(v);
        EXPECT_EQ(v.OrthoSector, b.sector) << b.bound;
    }
}

TEST(BlankLine, PreviewWaitsForTheFirstPoint) {
    test::Program p;
    Vary& v = *p.v;
    StartBlank(v);
    v.CursorAngle = 1.25;
    PicMouseMove(v, 0, 0, 40, 40);
    EXPECT_EQ(v.CursorAngle, 1.25);
    EXPECT_TRUE(p.surface.Of(test::SurfaceCall::Line).empty());
}

TEST(BlankLine, OnlyPointSnapsApplyAndEveryClickDisarms) {
    test::Program p;
    Vary& v = *p.v;
    // A line whose end the point snap finds.
    v.ent.EntType[1] = kLine;
    v.ent.EntState[1] = EntStateCode::On;
    v.ent.EntX1[1] = 10;
    v.ent.EntY1[1] = 10;
    v.ent.EntX2[1] = 300;
    v.ent.EntY2[1] = 10;
    v.EntityCount = 2;
    StartBlank(v);

    v.frm.snapbox.Set("sn");  // perpendicular: not applied to blank points
    v.frm.snaplab.Caption = "Snap Perpendicular is on:";
    PicMouseDown(v, MouseButton::Left, 0, 50, 50);
    EXPECT_EQ(v.BlankX, 50);
    EXPECT_EQ(v.BlankY, 50);
    EXPECT_EQ(v.frm.snapbox.Text, "");
    EXPECT_EQ(v.frm.snaplab.Caption, "");

    v.BlankStep = 0;
    v.frm.snapbox.Set("sp");
    PicMouseDown(v, MouseButton::Left, 0, 12, 11);
    EXPECT_EQ(v.BlankX, 10);
    EXPECT_EQ(v.BlankY, 10);
    EXPECT_EQ(v.frm.snapbox.Text, "");
}

TEST(BlankLine, TypedStepPlacesTheNextPointBySector) {
    struct Case {
        int sector;
        float x, y;
    } cases[] = {{1, 12, 0}, {2, 0, -12}, {3, -12, 0}, {4, 0, 12}, {7, 12, 0}};
    for (const auto& c : cases) {
        test::Program p;
        Vary& v = *p.v;
        StartBlank(v);
        v.BlankStep = 1;
        PlaceBlankNext(v, 12, c.sector);
        EXPECT_NEAR(v.BlankNextX, c.x, 1e-4) << c.sector;
        EXPECT_NEAR(v.BlankNextY, c.y, 1e-4) << c.sector;
    }
}

// Types into the entry box the way the window does, then presses Enter.
void TypeAndEnter(Vary& v, const std::string& keys) {
    for (unsigned char c : keys) {
        const int k = EntryKeyPress(v, c);
        if (k != kNoKey) v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
    }
    EXPECT_EQ(EntryKeyPress(v, kKeyEnter), kNoKey);
}

TEST(BlankLine, TypedOffsetFromAClickedPointEndsTheSuspendedLine) {
    // LI, a start point, Blank on, a blank point, a typed distance up the screen, Blank off:
    // the line ends 1'-0" above the blank point.
    test::Program p;
    Vary& v = *p.v;
    ButtonClick(v, "funkli");
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    ButtonClick(v, "Command9");
    PicMouseDown(v, MouseButton::Left, 0, 100, 0);
    ASSERT_EQ(v.BlankStep, 1);
    PicMouseMove(v, 0, 0, 103, -60);  // sector 2: straight up
    ASSERT_EQ(v.OrthoSector, 2);
    TypeAndEnter(v, "1'");
    EXPECT_EQ(v.BlankStep, 1);
    EXPECT_NEAR(v.BlankX, 100, 1e-3);
    EXPECT_NEAR(v.BlankY, -144, 1e-3);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.EntityCount, 1);
    ButtonClick(v, "Command9");
    ASSERT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.ent.EntType[1], kLine);
    EXPECT_FLOAT_EQ(v.ent.EntX1[1], 0);
    EXPECT_FLOAT_EQ(v.ent.EntY1[1], 0);
    EXPECT_NEAR(v.ent.EntX2[1], 100, 1e-3);
    EXPECT_NEAR(v.ent.EntY2[1], -144, 1e-3);
}

TEST(BlankLine, SwitchingOffWithNoBlankPointPlacedHandsNothingOver) {
    // Blank switched on and straight off again, with the suspended Line at its first step
    // and before it: no point of an earlier blank line reaches the function.
    for (int clicksBefore : {0, 1}) {
        test::Program p;
        Vary& v = *p.v;
        v.BlankX = 500;  // left from an earlier use of Blank Line
        v.BlankY = 600;
        ButtonClick(v, "funkli");
        if (clicksBefore == 1) PicMouseDown(v, MouseButton::Left, 0, 10, 20);
        ButtonClick(v, "Command9");
        ButtonClick(v, "Command9");
        EXPECT_EQ(v.frm.Command9.Caption, "Blank/Off") << clicksBefore;
        EXPECT_EQ(v.CurFunction, "Line") << clicksBefore;
        EXPECT_EQ(v.CurStep, clicksBefore) << clicksBefore;
        EXPECT_EQ(v.EntityCount, 1) << clicksBefore;
        if (clicksBefore == 1) {
            EXPECT_FLOAT_EQ(v.LastX, 10);
            EXPECT_FLOAT_EQ(v.LastY, 20);
        } else {
            EXPECT_NE(v.LastX, 500);
        }
        EXPECT_EQ(v.Focus, "pic1") << clicksBefore;
    }
}

}  // namespace
}  // namespace vantrel
