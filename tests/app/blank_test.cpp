// Blank Line: the invisible pen moved by clicks and previews along the ortho directions.
#include <gtest/gtest.h>

#include <cmath>

#include "app/blank.h"
#include "app/engine.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

void StartBlank(Vary& v, double orthoDegrees = 0) {
    v.OrthoAngle = orthoDegrees * kDeg;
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
        EXPECT_NEAR(v.BlankNextX, d * std::cos(c.lineDegrees * kDeg), 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(v.BlankNextY, -d * std::sin(c.lineDegrees * kDeg), 1e-3) << c.x << "," << c.y;
        // The rubber line runs from the blank point to the projected point.
        auto lines = p.surface.Of(test::SurfaceCall::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines.back().c, v.BlankNextX, 1e-3);
        EXPECT_NEAR(lines.back().d, v.BlankNextY, 1e-3);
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

}  // namespace
}  // namespace vantrel
