/*
 * Tests for how linear, radial, angular and leader dimensions are drawn, each checked through the
 * calls a fake surface records. The Dims fixture gives each test a Program whose Vary and
 * FakeSurface share one world window, so world coordinates are the coordinates the recorded calls
 * carry. Stored dimensions are built straight into the entity arrays at the next slot, and then
 * drawn. Segments and HasSegment compare the recorded lines without regard to stroke direction.
 * Tool tests fill the Work points, arrow size and style, and compare the tool's picture with the
 * stored one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/dimdraw.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "core/view.h"
#include "support/fixture.h"

namespace vantrel::test {
namespace {

using Seg = std::array<double, 4>;

// Segments drawn, each with its ends in a fixed order and rounded to 1/1000, so that two
// drawings can be compared as sets whatever the direction of each stroke.
std::vector<Seg> Segments(const FakeSurface& s) {
    std::vector<Seg> out;
    for (const auto& c : s.Of(SurfaceCall::Line)) {
        Seg g{c.a, c.b, c.c, c.d};
        // Rounding to 1/1000 keeps float noise from splitting two equal strokes, e.g. 31.9679999
        // and 31.968 both become 31.968.
        for (double& x : g) x = std::round(x * 1000) / 1000;
        // Orders the ends so the lexicographically smaller point comes first: (5,0)-(1,0) becomes
        // (1,0,5,0), so a reversed stroke compares equal.
        if (std::tie(g[2], g[3]) < std::tie(g[0], g[1])) g = {g[2], g[3], g[0], g[1]};
        out.push_back(g);
    }
    // Sorting makes the result independent of drawing order; duplicates stay, so a stroke drawn
    // twice still counts twice.
    std::sort(out.begin(), out.end());
    return out;
}

// Unlike Segments, this matches each coordinate within 1e-3 without rounding, and accepts the
// stroke in either direction.
bool HasSegment(const FakeSurface& s, double x1, double y1, double x2, double y2) {
    for (const auto& c : s.Of(SurfaceCall::Line)) {
        const bool same = std::fabs(c.a - x1) < 1e-3 && std::fabs(c.b - y1) < 1e-3 &&
                          std::fabs(c.c - x2) < 1e-3 && std::fabs(c.d - y2) < 1e-3;
        const bool reversed = std::fabs(c.a - x2) < 1e-3 && std::fabs(c.b - y2) < 1e-3 &&
                              std::fabs(c.c - x1) < 1e-3 && std::fabs(c.d - y1) < 1e-3;
        if (same || reversed) return true;
    }
    return false;
}

struct Dims : ::testing::Test {
    Program p;
    Vary& v = *p.v;
    void SetUp() override {
        // WorldWindow{-1000, -1000, 2000, 2000} puts the left edge at -1000 with width and height
        // 2000. The window must be set before SetViewFromWorld, which derives the view from it.
        v.surface->SetWorldWindow(WorldWindow{-1000, -1000, 2000, 2000});
        SetViewFromWorld(v);
    }
    // A stored linear dimension with arrow style and size.
    int Ortho(DimPoint p1, DimPoint p2, DimPoint p3, DimPoint p4, float style, float size) {
        // Takes the next free slot and advances EntityCount, so each call adds one entity and
        // returns its index.
        const int s = v.EntityCount++;
        auto& e = v.ent;
        e.EntType[s] = kOrthoDim;
        e.EntState[s] = EntStateCode::On;
        e.EntX1[s] = p1.x; e.EntY1[s] = p1.y;
        e.EntX2[s] = p2.x; e.EntY2[s] = p2.y;
        e.EntX3[s] = p3.x; e.EntY3[s] = p3.y;
        e.EntX4[s] = p4.x; e.EntY4[s] = p4.y;
        e.EntS1[s] = style;
        e.EntS2[s] = size;
        return s;
    }
    void Lines(int s) {
        const auto& e = v.ent;
        // Reads the points back from the entity arrays, so a test can change EntS1 or EntS2 and
        // redraw the same slot. Only lines are drawn here, no text.
        DrawOrthoDimLines(v, s, {e.EntX1[s], e.EntY1[s]}, {e.EntX2[s], e.EntY2[s]},
                          {e.EntX3[s], e.EntY3[s]}, {e.EntX4[s], e.EntY4[s]});
    }
};

TEST_F(Dims, OrthoArrowsGoInsideOnlyWhenThreeArrowSizesFit) {
    // s = 48 and L = 144: inside, the closed arrowheads' bases end the dimension line.
    const int in = Ortho({0, 200}, {144, 200}, {144, 100}, {0, 100}, 1, 48);
    Lines(in);
    // Nine strokes: two extension lines, the dimension line between the bases, and three strokes
    // for each closed arrowhead.
    EXPECT_EQ(p.surface.lineCount, 9);
    EXPECT_TRUE(HasSegment(p.surface, 96, 100, 48, 100)) << "from base to base";
    // The wing lies s/4 = 12 from the axis at the base, x = 144 - 48 = 96.
    EXPECT_TRUE(HasSegment(p.surface, 96, 88, 144, 100)) << "wing to tip, n points up";
    EXPECT_TRUE(HasSegment(p.surface, 96, 88, 96, 112)) << "the closed base";
    // Extension lines: a 0.666 s gap at the measured point and 0.666 s past the line.
    EXPECT_TRUE(HasSegment(p.surface, 144, 200 - 31.968, 144, 100 - 31.968));
    EXPECT_TRUE(HasSegment(p.surface, 0, 200 - 31.968, 0, 100 - 31.968));

    // L = 143.9: outside, tails to 2 s from each tip, nothing between the two ends.
    p.surface.Reset();
    // At 143.9, just below 3 × 48 = 144, the arrows flip outside.
    const int out = Ortho({0, 200}, {143.9f, 200}, {143.9f, 100}, {0, 100}, 1, 48);
    Lines(out);
    // Ten strokes: two extension lines, two tails and six arrowhead strokes. No line joins the two
    // ends.
    EXPECT_EQ(p.surface.lineCount, 10);
    // A tail runs from the arrowhead's base, 1 s past the tip, out to 2 s past it.
    EXPECT_TRUE(HasSegment(p.surface, 143.9 + 48, 100, 143.9 + 96, 100));
    EXPECT_TRUE(HasSegment(p.surface, -48, 100, -96, 100));
    for (const auto& c : p.surface.Of(SurfaceCall::Line))
        EXPECT_FALSE(std::fabs(c.b - 100) < 1e-6 && std::fabs(c.d - 100) < 1e-6 &&
                     std::min(c.a, c.c) < 1 && std::max(c.a, c.c) > 143)
            << "no line joins the two ends";

    // Open arrowheads outside: tails from the tips.
    p.surface.Reset();
    v.ent.EntS1[out] = 2;
    Lines(out);
    // Open arrowheads have no base, so each end takes a tail from the tip plus two wings.
    EXPECT_EQ(p.surface.lineCount, 2 + 3 + 3);
    EXPECT_TRUE(HasSegment(p.surface, 143.9, 100, 143.9 + 96, 100));
}

TEST_F(Dims, OrthoSlashesAndUnknownStyles) {
    // L = 100 < 3 × 48 = 144, so the slashes sit outside by size, yet the picture is only the
    // extension lines, the dimension line and two slashes.
    const int s = Ortho({0, 200}, {100, 200}, {100, 100}, {0, 100}, 3, 48);  // outside by size
    Lines(s);
    const auto outside = Segments(p.surface);
    EXPECT_EQ(outside.size(), 5u);
    // A slash crosses the tip at (100,100), reaching s/4 = 12 each way on a rising diagonal.
    EXPECT_TRUE(HasSegment(p.surface, 112, 88, 88, 112)) << "rising to the right";
    EXPECT_TRUE(HasSegment(p.surface, 0, 100, 100, 100));
    p.surface.Reset();
    // Size 20 gives 3 × 20 = 60 ≤ 100, so the dimension is inside and the slash half-length drops
    // to 5.
    v.ent.EntS2[s] = 20;  // now inside: the same picture with smaller slashes
    Lines(s);
    EXPECT_EQ(Segments(p.surface).size(), 5u);
    EXPECT_TRUE(HasSegment(p.surface, 105, 95, 95, 105));

    p.surface.Reset();
    // A style of 2.5 matches no arrow kind, so only the extension lines are drawn.
    v.ent.EntS1[s] = 2.5f;
    Lines(s);
    EXPECT_EQ(p.surface.lineCount, 2) << "extension lines only";
}

TEST_F(Dims, OrthoSwappedEndsDrawTheSamePicture) {
    for (float style : {1.0f, 2.0f, 3.0f}) {
        // With size 48, x = 144 is the inside case and x = 120 the outside case, so both branches
        // are checked for each style.
        for (float x : {144.0f, 120.0f}) {
            p.surface.Reset();
            const int a = Ortho({0, 200}, {x, 230}, {x, 100}, {0, 100}, style, 48);
            Lines(a);
            const auto first = Segments(p.surface);
            p.surface.Reset();
            // Same points with p1/p2 and p3/p4 swapped; the sorted segment sets must match.
            const int b = Ortho({x, 230}, {0, 200}, {0, 100}, {x, 100}, style, 48);
            Lines(b);
            EXPECT_EQ(Segments(p.surface), first) << style << " " << x;
        }
    }
}

TEST_F(Dims, OrthoToolDrawsWhatTheStoredDimensionDraws) {
    v.ArrowSize = 30;
    v.ArrowStyle = 1;
    v.WorkX[5] = 10;  v.WorkY[5] = 300;
    v.WorkX[6] = 210; v.WorkY[6] = 320;
    v.WorkX[7] = 210; v.WorkY[7] = 150;
    v.WorkX[8] = 10;  v.WorkY[8] = 150;
    v.WorkDistance = 200;
    // The tool reads Work points 5 to 8, WorkDistance, ArrowSize and ArrowStyle.
    DrawOrthoDimTool(v);
    const auto tool = Segments(p.surface);
    p.surface.Reset();
    AppendOrthoDim(v);
    // The appended dimension is read from slot v.EntityCount as it stands after AppendOrthoDim.
    Lines(v.EntityCount);
    EXPECT_EQ(Segments(p.surface), tool);
    EXPECT_EQ(v.WorkX[5], 10) << "the tool changes no work point it reads";
}

TEST_F(Dims, OrthoWithCoincidentPointsStillDrawsWhatItCan) {
    // All four points coincide, so no direction exists and nothing is drawn.
    const int s = Ortho({0, 0}, {0, 0}, {0, 0}, {0, 0}, 1, 48);
    Lines(s);
    EXPECT_EQ(p.surface.lineCount, 0);
    const int t = Ortho({0, 200}, {100, 200}, {100, 200}, {0, 100}, 1, 48);
    // The first extension line runs from p1 (0,200) toward p4 (0,100). It starts 0.666 s short of
    // p1 and ends 0.666 s past p4.
    Lines(t);  // the second measured point lies on its line end: no direction for that one
    EXPECT_GT(p.surface.lineCount, 0);
    EXPECT_TRUE(HasSegment(p.surface, 0, 200 - 0.666 * 48, 0, 100 - 0.666 * 48))
        << "the first extension line, 0.666 arrow sizes past each end";
    for (const auto& g : Segments(p.surface)) {
        // Checks that no NaN or infinity comes from a zero-length direction.
        for (double x : g) EXPECT_TRUE(std::isfinite(x));
        EXPECT_FALSE(g[0] == g[2] && g[1] == g[3]) << "no extension line of no length";
    }
}

// A stored radial dimension: centre C, shoulder S, end E, tip on a circle of radius r.
int Radial(Vary& v, DimPoint c, DimPoint s, float r, float style, float size) {
    // Stores the centre in point 1 and the shoulder in point 2. Point 3 is the shoulder end, one
    // size to the right, and point 4 is the tip at centre + r on +x. Point 5 is the text point
    // (s.x + 1.2 size, s.y − size/1.6), which gives (224, −12.5) for size 20 at (200,0).
    const int slot = v.EntityCount++;
    auto& e = v.ent;
    e.EntType[slot] = kRadialDim;
    e.EntState[slot] = EntStateCode::On;
    e.EntX1[slot] = c.x; e.EntY1[slot] = c.y;
    e.EntX2[slot] = s.x; e.EntY2[slot] = s.y;
    e.EntX3[slot] = s.x + size; e.EntY3[slot] = s.y;
    e.EntX4[slot] = c.x + r; e.EntY4[slot] = c.y;
    e.EntX5[slot] = s.x + 1.2f * size; e.EntY5[slot] = s.y - size / 1.6f;
    e.EntS1[slot] = style;
    e.EntS2[slot] = size;
    return slot;
}

TEST_F(Dims, RadialFigureByStyle) {
    const int s = Radial(v, {0, 0}, {200, 0}, 100, 1, 20);
    // Closed style, size 20, tip at (100,0): the arrow lies outside the circle with its base at
    // 120. Ten strokes are drawn.
    DrawStoredRadialDim(v, s, {0, 0}, {200, 0}, {220, 0}, {224, -12.5f}, false);
    EXPECT_EQ(p.surface.lineCount, 10);
    EXPECT_TRUE(HasSegment(p.surface, 20, 0, 100, 0)) << "from the centre mark's arm to the tip";
    EXPECT_TRUE(HasSegment(p.surface, 120, 0, 200, 0)) << "from the base out to the shoulder";
    // Wing at the base, s/4 = 5 off the axis, joined to the tip.
    EXPECT_TRUE(HasSegment(p.surface, 120, 5, 100, 0));
    EXPECT_TRUE(HasSegment(p.surface, 200, 0, 220, 0)) << "shoulder";
    // One centre-mark arm runs one arrow size from the centre.
    EXPECT_TRUE(HasSegment(p.surface, 0, 0, 0, -20)) << "centre mark";

    p.surface.Reset();
    v.ent.EntS1[s] = 3;
    DrawStoredRadialDim(v, s, {0, 0}, {200, 0}, {220, 0}, {224, -12.5f}, false);
    EXPECT_EQ(p.surface.lineCount, 2 + 1 + 4);
    // The slash crosses the tip at (100,0), 5 each way.
    EXPECT_TRUE(HasSegment(p.surface, 95, 5, 105, -5));

    p.surface.Reset();
    v.ent.EntS1[s] = 4;
    // Style 4 draws no lines even with text on; per the test, only the text shows.
    DrawStoredRadialDim(v, s, {0, 0}, {200, 0}, {220, 0}, {224, -12.5f}, true);
    EXPECT_EQ(p.surface.lineCount, 0) << "an unknown style shows only the text";
}

TEST_F(Dims, RadialShoulderInsideTheCircleKeepsTheTipOnIt) {
    // Circle of radius 100 about the origin, shoulder at (50, 0) inside it, arrow size 20.
    struct Case {
        float style;
        Seg radial;     // the line that runs out to the shoulder
        Seg arrowPart;  // one stroke of the mark at the tip
    };
    const Case cases[] = {
        {1, {50, 0, 120, 0}, {100, 0, 120, 5}},   // from the base outside back to the shoulder
        {2, {20, 0, 50, 0}, {100, 0, 120, 5}},    // ends at the shoulder, short of the tip
        {3, {20, 0, 50, 0}, {95, 5, 105, -5}},    // the slash still crosses at the tip
    };
    for (const auto& c : cases) {
        p.surface.Reset();
        const int s = Radial(v, {0, 0}, {50, 0}, 100, c.style, 20);
        DrawStoredRadialDim(v, s, {0, 0}, {50, 0}, {70, 0}, {74, -12.5f}, false);
        const auto segs = Segments(p.surface);
        EXPECT_TRUE(std::count(segs.begin(), segs.end(), c.radial)) << c.style;
        EXPECT_TRUE(std::count(segs.begin(), segs.end(), c.arrowPart)) << c.style;
    }
    // A moved copy keeps the stored radius: centre handed in at (10, 0), tip at 110.
    p.surface.Reset();
    const int s = Radial(v, {0, 0}, {200, 0}, 100, 2, 20);
    // The tip comes from the stored radius (EntX4 − EntX1 = 100), not from the points handed in.
    // Centre (10,0) therefore puts the tip at 110.
    DrawStoredRadialDim(v, s, {10, 0}, {210, 0}, {230, 0}, {234, -12.5f}, false);
    EXPECT_TRUE(HasSegment(p.surface, 130, 5, 110, 0));
}

TEST_F(Dims, RadialToolPutsTheShoulderRightOfALeftShoulder) {
    v.ArrowSize = 20;
    v.ArrowStyle = 2;
    v.WorkX[1] = 0;
    v.WorkY[1] = 0;
    v.WorkX[2] = -200;
    v.WorkY[2] = 0;
    v.WorkRadius = 100;
    // Work point 1 is the centre and point 2 the shoulder; WorkRadius sets the tip at −100 on the
    // line toward the shoulder.
    DrawRadialDimTool(v);
    // With the shoulder left of the centre, the shoulder line runs 20 to the right of it, toward
    // the centre.
    EXPECT_TRUE(HasSegment(p.surface, -200, 0, -180, 0));
    EXPECT_TRUE(HasSegment(p.surface, -20, 0, -200, 0)) << "one line through the tip";
    // A shoulder on the centre: no direction, but the shoulder and centre mark still show.
    p.surface.Reset();
    v.WorkX[2] = 0;
    // With the shoulder on the centre, 5 lines are still drawn: the shoulder and centre mark, but
    // no radial line.
    DrawRadialDimTool(v);
    EXPECT_EQ(p.surface.lineCount, 5);
}

TEST_F(Dims, TurnedRadialTextEndsAtItsPoint) {
    FakeSurface surface(1000, 1000);
    FakeDialogs dialogs;
    Vary w(surface, dialogs);
    surface.SetWorldWindow(WorldWindow{0, 0, 1000, 1000});
    SetViewFromWorld(w);
    const int s = Radial(w, {100, 100}, {300, 100}, 50, 1, 20);
    w.ent.EntText[s] = "12 R";
    // A nonzero EntD2 makes the text end at its point rather than start there.
    w.ent.EntD2[s] = 1.0;
    DrawStoredRadialDim(w, s, {100, 100}, {300, 100}, {320, 100}, {324, 87.5f}, true);
    const auto texts = surface.Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    // "12 R" is 4 characters at 0.6 × 20 per character, so it is 48 wide: 324 − 48 = 276, rounded
    // half-even.
    EXPECT_EQ(texts[0].a, RoundHalfEven(324 - 0.6 * 20 * 4)) << "ends at its point";
    // EntS3 is set to 0.6 × 4 = 2.4, the text's width per point of font size.
    EXPECT_FLOAT_EQ(w.ent.EntS3[s], static_cast<float>(0.6 * 4)) << "width per point size";
    w.ent.EntD2[s] = 0;
    surface.Reset();
    DrawStoredRadialDim(w, s, {100, 100}, {300, 100}, {320, 100}, {324, 87.5f}, true);
    ASSERT_EQ(surface.Of(SurfaceCall::Text).size(), 1u);
    EXPECT_EQ(surface.Of(SurfaceCall::Text)[0].a, 324);
}

TEST_F(Dims, LeaderArrowheads) {
    // For a leader, EntD2 holds the arrow size (20) and EntS1 the style.
    auto leader = [&](float style) {
        const int s = v.EntityCount++;
        v.ent.EntType[s] = kLeader;
        v.ent.EntS1[s] = style;
        v.ent.EntD2[s] = 20;
        return s;
    };
    const int closed = leader(1);
    DrawLeaderLines(v, closed, {0, 0}, {100, 0}, {120, 0});
    // Five strokes: the leader line, the shoulder, and three for the closed arrowhead.
    EXPECT_EQ(p.surface.lineCount, 5);
    EXPECT_TRUE(HasSegment(p.surface, 20, 0, 100, 0)) << "starts at the arrowhead's base";
    // The closed base lies at x = 20 with half-width 20/4 = 5.
    EXPECT_TRUE(HasSegment(p.surface, 20, 5, 20, -5));
    for (float style : {2.0f, 3.0f, 7.0f}) {
        p.surface.Reset();
        DrawLeaderLines(v, leader(style), {0, 0}, {100, 0}, {120, 0});
        // Open (2), slash (3) and unknown (7) styles all draw the same four strokes: leader from
        // the tip, shoulder, and two wings.
        EXPECT_EQ(p.surface.lineCount, 4) << style;
        EXPECT_TRUE(HasSegment(p.surface, 0, 0, 100, 0));
        EXPECT_TRUE(HasSegment(p.surface, 0, 0, 20, 5));
    }
    p.surface.Reset();
    // The tip coincides with the elbow, so no arrow or leader line can be drawn.
    DrawLeaderLines(v, closed, {50, 50}, {50, 50}, {70, 50});
    EXPECT_EQ(p.surface.lineCount, 1) << "no direction: only the shoulder";
}

TEST_F(Dims, DirectionsAreExactOnTheAxes) {
    struct Case {
        double qx, qy, angle;
    };
    const Case cases[] = {
        {10, 0, 0},          {0, -10, kHalfPi},       {-10, 0, kPi},
        {0, 10, kThreeHalfPi}, {10, -10, std::atan(1.0)}, {-10, -10, kPi - std::atan(1.0)},
        {-10, 10, std::atan(1.0) + kPi}, {10, 10, kTwoPi - std::atan(1.0)}, {0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(DirectionFrom(0, 0, c.qx, c.qy), c.angle);
}

TEST_F(Dims, AngularToolArcMeetsTheClosedArrowheadsAtTheirBases) {
    v.ArrowSize = 10;
    v.ArrowStyle = 1;
    v.WorkX[1] = 0;  v.WorkY[1] = 0;
    v.WorkX[7] = 100; v.WorkY[7] = 0;    // first leg along +x
    v.WorkX[8] = 0;  v.WorkY[8] = -100;  // second leg up the screen
    v.WorkRadius = 50;
    DrawAngularDimTool(v);
    // The base sits one arrow size along the tangent from the tip (50,0), at (50,−10), so the arc
    // starts at atan(10/50) = atan(0.2). The end is a quarter turn less the same angle, which is
    // atan(5).
    EXPECT_NEAR(v.WorkStartAngle, std::atan(0.2), 1e-6);
    EXPECT_NEAR(v.WorkEndAngle, std::atan(5.0), 1e-6);
    EXPECT_FLOAT_EQ(v.WorkX[2], 50);
    EXPECT_FLOAT_EQ(v.WorkY[2], -10);
    const auto arcs = p.surface.Of(SurfaceCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].c, 50);
    // The extension line runs from radius + s = 60 to the leg end plus 0.666 × 10 = 106.66.
    EXPECT_TRUE(HasSegment(p.surface, 106.66, 0, 60, 0)) << "extension line past the arc";
    EXPECT_TRUE(HasSegment(p.surface, 52.5, -10, 50, 0)) << "wing to tip on the first leg";
    // Each leg gets one extension line and three closed-arrow strokes.
    EXPECT_EQ(p.surface.lineCount, 2 * (1 + 3));

    p.surface.Reset();
    v.ArrowStyle = 2;
    DrawAngularDimTool(v);
    // Open arrows have no base, so the arc runs from tip to tip.
    EXPECT_DOUBLE_EQ(v.WorkStartAngle, 0);
    EXPECT_DOUBLE_EQ(v.WorkEndAngle, kHalfPi);

    p.surface.Reset();
    v.ArrowStyle = 4;
    v.WorkStartAngle = 9;
    DrawAngularDimTool(v);
    EXPECT_TRUE(p.surface.calls.empty());
    // Style 4 draws nothing and leaves the stored angles untouched.
    EXPECT_EQ(v.WorkStartAngle, 9);
}

TEST_F(Dims, ShortClosedArcNeverRunsTheLongWayRound) {
    // Legs 20 degrees apart, arrows as long as the radius: each base would lie 45 degrees
    // inside its leg, past the other. The arc then runs from tip to tip, the short way.
    v.ArrowSize = 10;
    v.ArrowStyle = 1;
    v.WorkRadius = 10;
    v.WorkX[1] = 0;  v.WorkY[1] = 0;
    v.WorkX[7] = 100; v.WorkY[7] = 0;
    const double a = 20 * kRadPerDeg;
    v.WorkX[8] = static_cast<float>(100 * std::cos(a));
    v.WorkY[8] = static_cast<float>(-100 * std::sin(a));
    // Each base would sit atan(10/10) = 45° inside its leg, past a leg only 20° away. The arc
    // instead falls back to 0 through 20°, tip to tip.
    DrawAngularDimTool(v);
    EXPECT_NEAR(v.WorkStartAngle, 0, 1e-6);
    EXPECT_NEAR(v.WorkEndAngle, a, 1e-5);
    const auto arcs = p.surface.Of(SurfaceCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].d, 0, 1e-6);
    EXPECT_NEAR(arcs[0].e, a, 1e-5);

    // A wider angle keeps the arc between the arrowheads' bases.
    p.surface.Reset();
    const double b = 120 * kRadPerDeg;
    v.WorkX[8] = static_cast<float>(100 * std::cos(b));
    v.WorkY[8] = static_cast<float>(-100 * std::sin(b));
    DrawAngularDimTool(v);
    // At 120°, each base sits 45° inside its leg, so the arc runs from 45° to 75°.
    EXPECT_NEAR(v.WorkStartAngle, std::atan(1.0), 1e-6);
    EXPECT_NEAR(v.WorkEndAngle, b - std::atan(1.0), 1e-5);
}

TEST_F(Dims, LeaderTextOnTheLeftEndsAtItsPoint) {
    FakeSurface surface(1000, 1000);
    FakeDialogs dialogs;
    Vary w(surface, dialogs);
    surface.SetWorldWindow(WorldWindow{0, 0, 1000, 1000});
    SetViewFromWorld(w);
    const int s = w.EntityCount++;
    auto& e = w.ent;
    e.EntType[s] = kLeader;
    e.EntS1[s] = 1;
    e.EntS2[s] = 10;
    e.EntD2[s] = 10;
    e.EntText[s] = "NOTE";
    // A nonzero EntX4 makes a leader's text end at its point.
    e.EntX4[s] = 1;
    DrawStoredLeader(w, s, {500, 500}, {400, 400}, {390, 400}, {388, 393.75f}, true);
    const auto texts = surface.Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    // "NOTE" at 0.6 × 10 per character is 24 wide, so 388 − 24 = 364.
    EXPECT_EQ(texts[0].a, RoundHalfEven(388 - 0.6 * 10 * 4));
    EXPECT_FLOAT_EQ(e.EntS3[s], 2.4f) << "its width per point of font size, for printing";
    surface.Reset();
    // With text off, only the five leader strokes are drawn.
    DrawStoredLeader(w, s, {500, 500}, {400, 400}, {390, 400}, {388, 393.75f}, false);
    EXPECT_EQ(surface.textCount, 0);
    EXPECT_EQ(surface.lineCount, 5);
}

TEST_F(Dims, StoredAngularDrawsItsStoredArcDisplacedAndItsText) {
    v.ArrowSize = 10;
    v.ArrowStyle = 3;
    v.WorkX[1] = 0;  v.WorkY[1] = 0;
    v.WorkX[7] = 100; v.WorkY[7] = 0;
    v.WorkX[8] = 0;  v.WorkY[8] = -100;
    v.WorkX[3] = 50; v.WorkY[3] = 0;
    v.WorkX[2] = 40; v.WorkY[2] = -40;
    v.WorkRadius = 50;
    v.WorkStartAngle = 0;
    v.WorkEndAngle = kHalfPi;
    v.WorkAngle1 = 45;
    v.frm.Text1.Text = "90.000";
    AppendAngularDim(v);
    // AppendAngularDim fills slot EntityCount; the increment here claims that slot for drawing.
    const int s = v.EntityCount++;
    // The offsets (5,7) move the arc's centre, and every stroke moves with it.
    DrawStoredAngularDim(v, s, 5, 7, true);
    const auto arcs = p.surface.Of(SurfaceCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].a, 5);
    EXPECT_EQ(arcs[0].b, 7);
    // The end angle is the stored quarter turn, because slashes keep the arc tip to tip.
    EXPECT_EQ(arcs[0].e, kHalfPi);
    EXPECT_TRUE(HasSegment(p.surface, 5 + 106.66, 7, 5 + 60, 7));
    // The slash crosses the tip at (55,7) with half-length 10/4 = 2.5.
    EXPECT_TRUE(HasSegment(p.surface, 5 + 50 + 2.5, 7 - 2.5, 5 + 50 - 2.5, 7 + 2.5)) << "slash";
    const auto texts = p.surface.Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].c, 45) << "the text angle, not the arc's";

    p.surface.Reset();
    // With EntStyle 0, only the arc is drawn.
    v.ent.EntStyle[s] = 0;
    DrawStoredAngularDim(v, s, 0, 0, false);
    EXPECT_EQ(p.surface.lineCount, 0);
    EXPECT_EQ(p.surface.arcCount, 1) << "the arc whatever the style";
    EXPECT_EQ(p.surface.textCount, 0);
}

TEST(DimensionText, StoredDimensionsAreNeverUnderlinedWhateverTheFontBefore) {
    const struct {
        const char* kind;
        void (*draw)(Vary&);
    } kinds[] = {
        {"linear",
         [](Vary& w) {
             const int s = w.EntityCount++;
             w.ent.EntType[s] = kOrthoDim;
             w.ent.EntS1[s] = 1;
             w.ent.EntS2[s] = 20;
             w.ent.EntText[s] = "12";
             DrawStoredOrthoDim(w, s, {0, 200}, {144, 200}, {144, 100}, {0, 100}, {60, 90}, true);
         }},
        {"radial",
         [](Vary& w) {
             const int s = Radial(w, {100, 100}, {300, 100}, 50, 1, 20);
             w.ent.EntText[s] = "12 R";
             DrawStoredRadialDim(w, s, {100, 100}, {300, 100}, {320, 100}, {324, 87.5f}, true);
         }},
        {"leader",
         [](Vary& w) {
             const int s = w.EntityCount++;
             w.ent.EntType[s] = kLeader;
             w.ent.EntS1[s] = 1;
             w.ent.EntS2[s] = 10;
             w.ent.EntD2[s] = 10;
             w.ent.EntText[s] = "NOTE";
             DrawStoredLeader(w, s, {500, 500}, {400, 400}, {390, 400}, {388, 393.75f}, true);
         }},
        {"angular",
         [](Vary& w) {
             w.ArrowSize = 10;
             w.ArrowStyle = 3;
             w.WorkX[1] = 0;  w.WorkY[1] = 0;
             w.WorkX[7] = 100; w.WorkY[7] = 0;
             w.WorkX[8] = 0;  w.WorkY[8] = -100;
             w.WorkX[3] = 50; w.WorkY[3] = 0;
             w.WorkX[2] = 40; w.WorkY[2] = -40;
             w.WorkRadius = 50;
             w.WorkStartAngle = 0;
             w.WorkEndAngle = kHalfPi;
             w.WorkAngle1 = 45;
             w.frm.Text1.Text = "90.000";
             AppendAngularDim(w);
             DrawStoredAngularDim(w, w.EntityCount++, 0, 0, true);
         }},
    };
    for (const auto& k : kinds) {
        FontWatch surface(1000, 1000);
        FakeDialogs dialogs;
        Vary w(surface, dialogs);
        surface.SetWorldWindow(WorldWindow{0, 0, 1000, 1000});
        SetViewFromWorld(w);
        FontSpec f = surface.Font();
        // The surface's font is underlined before the dimension draws.
        f.underline = true;  // left by an underlined text
        surface.SetFont(f);
        k.draw(w);
        // The one recorded font must have underline off, for each of the four kinds.
        ASSERT_EQ(surface.fonts.size(), 1u) << k.kind;
        EXPECT_FALSE(surface.fonts[0].underline) << k.kind;
    }
}

TEST(DimensionText, SizedByTheArrowSizeOnScreen) {
    FakeSurface surface(1000, 480);
    FakeDialogs dialogs;
    Vary v(surface, dialogs);
    // The window is 2000 wide over 1000 pixels, so one world unit is half a pixel. A 48 arrow size
    // is therefore 24 pixels, and FontScale 0.8 is not applied.
    surface.SetWorldWindow(WorldWindow{100, 0, 2000, 960});
    FontSpec f;
    f.underline = true;
    f.italic = true;
    surface.SetFont(f);
    v.ArrowSize = 48;
    v.FontScale = 0.8;
    v.FontName = "Courier";
    v.frm.Text1.Text = "3'-4\"";
    v.WorkX[1] = 600;
    v.WorkY[1] = 480;
    v.WorkAngle1 = 90;
    DrawDimensionText(v);
    EXPECT_EQ(surface.Font().size, 24) << "no screen factor for a dimension being made";
    EXPECT_EQ(surface.Font().name, "Courier");
    EXPECT_FALSE(surface.Font().underline);
    EXPECT_TRUE(surface.Font().italic) << "italic as the drawing area had it";
    const auto t = surface.Of(SurfaceCall::Text);
    ASSERT_EQ(t.size(), 1u);
    // (600,480) maps to ((600 − 100)/2, 480/2) = (250, 240).
    EXPECT_EQ(t[0].a, 250);
    EXPECT_EQ(t[0].b, 240);
    EXPECT_EQ(t[0].c, 90);
    EXPECT_FLOAT_EQ(v.WorkX[1], 600);
    EXPECT_FLOAT_EQ(v.WorkY[1], 480);
    // Five characters at 0.6 × 24 pixels each make 72 pixels, which doubles back to 144 world
    // units.
    EXPECT_DOUBLE_EQ(v.TextLineWidth, 0.6 * 24 * 5 * 2);
    // The world window and scale are as they were before the call.
    EXPECT_EQ(surface.GetWorldWindow().left, 100);
    EXPECT_EQ(surface.GetWorldWindow().height, 960);
    EXPECT_FALSE(surface.PixelScale());

    surface.Reset();
    v.frm.Text1.Text.clear();
    // An empty text draws nothing and sets TextLineWidth to 0.
    DrawDimensionText(v);
    EXPECT_EQ(surface.textCount, 0);
    EXPECT_EQ(v.TextLineWidth, 0);
    EXPECT_EQ(surface.GetWorldWindow().width, 2000);
}

}  // namespace
}  // namespace vantrel::test
