// Mirror Copy driven as the user drives it: a selection, the Edits popup and two picks of the
// mirror line; checked on the copies' columns, the journal and the preview.
#include <cmath>

#include "edit/edit_fixture.h"
#include "edit/mirror.h"

namespace vantrel::test {
namespace {

struct MirrorDrawing : EditDrawing {
    // Mirrors the given slots across the line from (sx, sy) to (ex, ey).
    void MirrorAcross(std::initializer_list<int> slots, float sx, float sy, float ex, float ey) {
        Select(slots);
        Menu("editsmirrorcopy");
        LeftClick(sx, sy);
        LeftClick(ex, ey);
    }
};

TEST(MirrorImage, ReflectsAcrossTheLineAndKeepsPointsOnIt) {
    struct Case {
        const char* what;
        PointF p, s, e, image;
    } cases[] = {
        {"the first pick itself", {10, 20}, {10, 20}, {50, 20}, {10, 20}},
        {"a point on the line", {30, 20}, {10, 20}, {50, 20}, {30, 20}},
        {"above a horizontal line", {30, 5}, {10, 20}, {50, 20}, {30, 35}},
        {"below a horizontal line", {30, 35}, {50, 20}, {10, 20}, {30, 5}},
        {"right of a vertical line", {7, 3}, {0, -10}, {0, 10}, {-7, 3}},
        {"across the diagonal", {10, 0}, {0, 0}, {10, 10}, {0, 10}},
        {"across the other diagonal", {4, 0}, {0, 0}, {10, -10}, {0, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = MirrorImage(c.p, c.s, c.e);
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(m->x, c.image.x, 1e-4);
        EXPECT_NEAR(m->y, c.image.y, 1e-4);
    }
    EXPECT_FALSE(MirrorImage({1, 2}, {5, 5}, {5, 5}).has_value()) << "a line of no length";
}

TEST(MirrorCopy, CopiesEveryKindAcrossAndKeepsTheOriginals) {
    MirrorDrawing d;
    Vary& v = d.V();
    const int line = d.Line(80, 10, 120, 30);  // crosses the mirror line x = 100
    v.ent.EntLayer[line] = 7;
    v.ent.EntColor[line] = 0xFF;
    v.ent.EntStyle[line] = 2;
    const int circle = d.Circle(60, 50, 5);
    const int arc = d.Arc(60, 100, 10, 0, kHalfPi);
    const int ellipse = d.Ellipse(60, 150, 70, 150, 0.5f);
    const int point = d.Point(90, 200, "Hatch");
    v.WorkingLayer = 3;
    v.CurColor = 0xFF0000;

    d.Select({line, circle, arc, ellipse, point});
    d.Menu("editsmirrorcopy");
    EXPECT_EQ(v.CurPrompt, "(Enter beginning of mirror line:)");
    d.LeftClick(100, 0);
    EXPECT_EQ(v.CurPrompt, "(Enter end of mirror line:)");
    d.MouseTo(100, 300);
    const auto rubber = d.SinceRestore(SurfaceCall::Line);
    ASSERT_EQ(rubber.size(), 1u) << "the rubber line from the first pick to the cursor";
    d.LeftClick(100, 300);

    ASSERT_EQ(d.Count(), 11);
    const auto& e = v.ent;
    // The copies follow in the order of their originals.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(e.EntType[6 + i], e.EntType[1 + i]) << i;
        EXPECT_EQ(d.State(6 + i), EntStateCode::On) << i;
        EXPECT_EQ(d.State(1 + i), EntStateCode::On) << "originals stay, deselected";
    }
    EXPECT_NEAR(e.EntX1[6], 120, 1e-3);
    EXPECT_NEAR(e.EntY1[6], 10, 1e-3);
    EXPECT_NEAR(e.EntX2[6], 80, 1e-3);
    EXPECT_NEAR(e.EntY2[6], 30, 1e-3);
    EXPECT_EQ(e.EntLayer[6], 7) << "the original's layer, not the working layer";
    EXPECT_EQ(e.EntColor[6], 0xFF);
    EXPECT_EQ(e.EntStyle[6], 2);
    EXPECT_NEAR(e.EntX1[7], 140, 1e-3);
    EXPECT_FLOAT_EQ(e.EntS3[7], 5);

    // The arc from 0 to a quarter turn becomes the one from a quarter to a half turn, its
    // ends exchanged.
    EXPECT_NEAR(e.EntX1[8], 140, 1e-4);
    EXPECT_NEAR(e.EntD1[8], kHalfPi, 1e-5);
    EXPECT_NEAR(e.EntD2[8], kPi, 1e-5);
    EXPECT_NEAR(e.EntX2[8], 140, 1e-3);  // the image of the original's end (60, 90)
    EXPECT_NEAR(e.EntY2[8], 90, 1e-3);
    EXPECT_NEAR(e.EntX3[8], 130, 1e-3);  // the image of the original's start (70, 100)
    EXPECT_NEAR(e.EntY3[8], 100, 1e-3);

    EXPECT_NEAR(e.EntX1[9], 130, 1e-3);
    EXPECT_NEAR(e.EntX2[9], 140, 1e-3);
    EXPECT_FLOAT_EQ(e.EntX3[9], 0.5f);
    EXPECT_NEAR(e.EntX1[10], 110, 1e-3);
    EXPECT_EQ(e.EntTag[10], "Hatch") << "a hatch member's copy keeps its tag";

    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.CurStep, 0);

    // One Undo takes every copy back.
    d.Undo();
    for (int s = 6; s <= 10; ++s) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
}

TEST(MirrorCopy, TextsLieOnTheMirroredBaselineAndSwapJustification) {
    // The fake drawing area measures a text 0.6 height per character: "ABCDE" at height 10
    // is 30 wide.
    struct Case {
        const char* what;
        float sx, sy, ex, ey;  // the mirror line
        double angle;          // degrees
        float just;
        float x, y;            // expected text position
        double copyAngle;
        float copyJust;
        float ix, iy;          // expected insertion point
    } cases[] = {
        {"vertical line, left text", 100, 0, 100, 300, 0, 0, 150, 50, 0, 1, 180, 50},
        {"vertical line, right text", 100, 0, 100, 300, 0, 1, 150, 50, 0, 0, 150, 50},
        {"vertical line, centred text", 100, 0, 100, 300, 0, 2, 150, 50, 0, 2, 165, 50},
        {"vertical line, other justification", 100, 0, 100, 300, 0, 7, 150, 50, 0, 1, 180, 50},
        {"horizontal line reads upside down", 0, 100, 300, 100, 0, 0, 50, 150, 180, 1, 20, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MirrorDrawing d;
        Vary& v = d.V();
        const int t = d.Text(20, 50, 10, "ABCDE", c.angle);
        v.ent.EntY2[t] = c.just;
        v.ent.EntStyle[t] = 3;
        d.MirrorAcross({t}, c.sx, c.sy, c.ex, c.ey);
        ASSERT_EQ(d.Count(), 3);
        const auto& e = v.ent;
        EXPECT_NEAR(e.EntX1[2], c.x, 1e-3);
        EXPECT_NEAR(e.EntY1[2], c.y, 1e-3);
        EXPECT_DOUBLE_EQ(e.EntD1[2], c.copyAngle);
        EXPECT_EQ(e.EntY2[2], c.copyJust);
        EXPECT_NEAR(e.EntX4[2], c.ix, 1e-3);
        EXPECT_NEAR(e.EntY4[2], c.iy, 1e-3);
        EXPECT_EQ(e.EntText[2], "ABCDE");
        EXPECT_EQ(e.EntStyle[2], 0);
    }
}

TEST(MirrorCopy, DimensionFlagsAndAnglesOfTheCopies) {
    MirrorDrawing d;
    Vary& v = d.V();
    auto& e = v.ent;
    const int radial = d.Dim(kRadialDim, 20, 20, 40, 20, 50, 20, 30, 20, 45, 15);
    e.EntD2[radial] = 1;
    e.EntS2[radial] = 10;
    e.EntText[radial] = "R1";
    const int radial0 = d.Dim(kRadialDim, 20, 20, 40, 20, 50, 20, 30, 20, 45, 15);
    e.EntD2[radial0] = 0;
    const int leader = d.Dim(kLeader, 10, 10, 30, 30, 40, 30, 0, 0, 45, 25);
    e.EntX4[leader] = 1;
    const int leader0 = d.Dim(kLeader, 10, 10, 30, 30, 40, 30, 0, 0, 45, 25);
    e.EntX4[leader0] = 0;
    // An angular dimension: vertex (50, 50), radius 20, from 0 to a quarter turn.
    const int angular = d.Dim(kAngularDim, 50, 50, 80, 50, 50, 20, 0, 0, 60, 30);
    e.EntS3[angular] = 20;
    e.EntD1[angular] = 0;
    e.EntD2[angular] = kHalfPi;
    e.EntStyle[angular] = 2;
    e.EntText[angular] = "";

    d.MirrorAcross({radial, radial0, leader, leader0, angular}, 100, 0, 100, 300);
    ASSERT_EQ(d.Count(), 11);
    EXPECT_EQ(e.EntD2[6], 0) << "turned text flag 1 becomes 0";
    EXPECT_EQ(e.EntD2[7], 1) << "and 0 becomes 1";
    EXPECT_NEAR(e.EntX1[6], 180, 1e-3);
    EXPECT_EQ(e.EntX4[8], 0) << "text left of the shoulder 1 becomes 0";
    EXPECT_EQ(e.EntX4[9], 1);
    EXPECT_NEAR(e.EntX3[8], 160, 1e-3);

    // The angular dimension: legs exchanged, its arc from the image of the end (a quarter
    // turn) to the image of the start (half a turn), its style kept.
    const int a = 10;
    EXPECT_NEAR(e.EntX1[a], 150, 1e-3);
    EXPECT_NEAR(e.EntX2[a], 150, 1e-3);
    EXPECT_NEAR(e.EntY2[a], 20, 1e-3);
    EXPECT_NEAR(e.EntX3[a], 120, 1e-3);
    EXPECT_NEAR(e.EntY3[a], 50, 1e-3);
    EXPECT_NEAR(e.EntD1[a], kHalfPi, 1e-5);
    EXPECT_NEAR(e.EntD2[a], kPi, 1e-5);
    EXPECT_NEAR(e.EntX4[a], 150, 1e-3);
    EXPECT_NEAR(e.EntY4[a], 30, 1e-3);
    EXPECT_EQ(e.EntStyle[a], 2);
    // Its empty text has no width: it reads along the reflected direction, reversed.
    EXPECT_DOUBLE_EQ(e.EntD3[a], 0);
    for (int s = 6; s <= 10; ++s) {
        for (double x : {e.EntD1[s], e.EntD2[s], e.EntD3[s]}) EXPECT_TRUE(std::isfinite(x)) << s;
    }
}

TEST(MirrorCopy, EscapeAfterTheFirstPickDropsTheSelectionWithoutARecord) {
    MirrorDrawing d;
    Vary& v = d.V();
    const int line = d.Line(0, 0, 10, 10);
    d.Select({line});
    d.Menu("editsmirrorcopy");
    d.LeftClick(50, 0);
    const auto undo = v.UndoCount;
    d.Escape();
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(v.UndoCount, undo);
    EXPECT_EQ(d.Count(), 2);
    const std::size_t before = d.surface.calls.size();
    d.MouseTo(60, 60);
    for (std::size_t i = before; i < d.surface.calls.size(); ++i)
        EXPECT_NE(d.surface.calls[i].kind, SurfaceCall::Line) << "no rubber line after the cancel";
}

}  // namespace
}  // namespace vantrel::test
