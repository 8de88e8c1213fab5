// The printed line work: pen widths by colour and Print Weight, dash patterns as runs of
// solid segments, arcs and circles as chords, ellipses, points, dimensions and leaders.
#include "print_fixture.h"

#include "core/numeric.h"

namespace vantrel::test {
namespace {

using PrintedGeometry = PrintFixture;

constexpr Colour kPalette[] = {0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0x80FF, 0xFFFF, 0xFFFFFF};

TEST_F(PrintedGeometry, PenWidthsByColourAndPrintWeight) {
    struct Case {
        const char* item;
        int widths[8];
    } cases[] = {{"prtwt2", {1, 2, 4, 6, 8, 10, 12, 14}},
                 {"prtwt3", {2, 4, 6, 8, 10, 12, 14, 16}},
                 {"prtwt4", {2, 6, 10, 12, 14, 16, 18, 20}}};
    for (const auto& c : cases) {
        PrintDrawing f;
        MenuClick(*f.v, c.item);
        for (Colour col : kPalette) f.v->ent.EntColor[f.Line(0, 0, 10, 0)] = col;
        // A colour outside the palette keeps the width of the entity printed before it.
        f.v->ent.EntColor[f.Line(0, 0, 10, 0)] = 0x123456;
        f.SelectAll();
        f.OpenPage(1);
        PrintSelectedGeometry(*f.v);
        ASSERT_EQ(f.printer.lines.size(), 9u);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(f.printer.lines[k].pen, c.widths[k]) << c.item << k;
        EXPECT_EQ(f.printer.lines[8].pen, c.widths[7]) << c.item;
    }
    // Medium wins when both other weights are ticked.
    v->frm.prtwt3.Checked = v->frm.prtwt4.Checked = true;
    EXPECT_EQ(PrintPenWidth(0xFF00, v->frm.prtwt3.Checked, v->frm.prtwt4.Checked), 4);
}

TEST_F(PrintedGeometry, DashedLinesAreRunsOfSegmentsEndingOnTheLastPoint) {
    // Paper 12000 twips wide: nominal segments of 20 twips.
    printer.paperWidth = 12000;
    struct Case {
        std::int16_t style;
        float length;   // twips at scale 1
        int segments;   // cut into
        int printed;
    } cases[] = {
        {0, 10000, 1, 1},     // solid: one printer line however long
        {2, 200, 16, 9},      // 10 nominal segments: still 16; dots on odd places and the last
        {2, 810, 40, 21},     // 40.5 -> 40
        {2, 830, 42, 22},     // 41.5 -> 42
        {1, 320, 16, 13},     // dash: places 7 and 8 blank, but the last is printed
        {3, 320, 16, 13},     // dash-dot: 6 and 8 blank
        {4, 320, 16, 11},     // dash-dot-dot: 4, 6 and 8 blank
        {9, 320, 16, 16},     // an unknown style prints every segment
    };
    for (const auto& c : cases) {
        PrintDrawing f;
        f.printer.paperWidth = 12000;
        const int i = f.Line(100, 50, 100 + c.length * 0.6f, 50 - c.length * 0.8f);
        f.v->ent.EntStyle[i] = c.style;
        f.SelectAll();
        f.OpenPage(1);
        PrintSelectedGeometry(*f.v);
        const auto& lines = f.printer.lines;
        ASSERT_EQ(static_cast<int>(lines.size()), c.printed) << c.style << " " << c.length;
        for (const auto& s : lines)
            EXPECT_NEAR(Len(s), c.length / c.segments, 1e-3) << c.style << " " << c.length;
        EXPECT_DOUBLE_EQ(lines.front().x1, 100);
        EXPECT_DOUBLE_EQ(lines.front().y1, 50);
        EXPECT_NEAR(lines.back().x2, 100 + c.length * 0.6f, 1e-3);
        EXPECT_NEAR(lines.back().y2, 50 - c.length * 0.8f, 1e-3);
    }
}

TEST_F(PrintedGeometry, CirclesAndArcsAreChordsCounterClockwise) {
    // Printable width 11520: nominal chord 57.6 twips.
    const int circle = Circle(0, 0, 500);       // 2 pi 1000 / 57.6 = 109.08 -> 109 chords
    const int tiny = Circle(0, 0, 0.5f);        // at least 16
    const int arc = Arc(0, 0, 500, 5.5, 0.5);   // sweep 1.2831853 through angle 0
    const int flat = Arc(0, 0, 500, 1.0, 1.0);  // no sweep
    v->ent.EntStyle[circle] = 2;
    SelectAll();
    OpenPage(2, -3000, -3000);  // centre at (3000, 3000) on the page
    PrintSelectedGeometry(*v);
    const auto& L = printer.lines;
    // The dotted circle: odd places and its last chord; it starts right of its centre.
    // 109 places: 55 odd ones, the last (place 5) among them.
    const int circleChords = 109, circlePrinted = 55;
    ASSERT_GE(L.size(), static_cast<std::size_t>(circlePrinted));
    EXPECT_NEAR(L[0].x1, 4000, 1e-9);
    EXPECT_NEAR(L[0].y1, 3000, 1e-9);
    // First chord turns counter-clockwise on the page: upward (y falls).
    EXPECT_LT(L[0].y2, 3000);
    EXPECT_NEAR(Len(L[0]), 2 * 1000 * std::sin(kTwoPi / circleChords / 2), 1e-3);
    std::size_t k = circlePrinted;
    EXPECT_NEAR(L[k - 1].x2, 4000, 1e-6);  // the circle closes where it began
    // The tiny circle: 16 chords.
    for (int n = 0; n < 16; ++n) EXPECT_NEAR(Len(L[k + n]), 2 * 1 * std::sin(kTwoPi / 32), 1e-6);
    k += 16;
    // The arc: from 5.5 radians through 0 to 0.5, 1000 * 1.2831853 / 57.6 = 22.3 -> 22 chords.
    EXPECT_NEAR(L[k].x1, 3000 + 1000 * std::cos(5.5), 1e-3);
    EXPECT_NEAR(L[k].y1, 3000 - 1000 * std::sin(5.5), 1e-3);
    EXPECT_NEAR(L[k + 21].x2, 3000 + 1000 * std::cos(0.5), 1e-3);
    EXPECT_NEAR(L[k + 21].y2, 3000 - 1000 * std::sin(0.5), 1e-3);
    for (int n = 0; n < 22; ++n) EXPECT_LT(L[k + n].y2, L[k + n].y1 + 1e-9);  // always upward
    k += 22;
    // Fault mended: a zero sweep gives chords of no length at its start, never NaN.
    ASSERT_EQ(L.size(), k + 16);
    for (; k < L.size(); ++k) {
        EXPECT_TRUE(std::isfinite(L[k].x1) && std::isfinite(L[k].y2));
        EXPECT_EQ(Len(L[k]), 0);
        EXPECT_NEAR(L[k].x1, 3000 + 1000 * std::cos(1.0), 1e-3);
    }
    (void)tiny;
    (void)arc;
    (void)flat;
}

TEST_F(PrintedGeometry, EllipsesAreOneHundredEightyChordsWithTheirPattern) {
    const int e = Ellipse(0, 0, 100, 0, 0.5f);
    v->ent.EntStyle[e] = 3;  // dash-dot: places 6 and 8 blank
    SelectAll();
    OpenPage(1, -1000, -1000);
    PrintSelectedGeometry(*v);
    const auto& L = printer.lines;
    // 90 chords a half, 22 of each on blank places (the second half starts on place 4).
    ASSERT_EQ(L.size(), 180u - 44u);
    EXPECT_DOUBLE_EQ(L[0].x1, 1100);
    EXPECT_DOUBLE_EQ(L[0].y1, 1000);
    EXPECT_LT(L[0].y2, 1000);  // counter-clockwise on the page
    // The second half's first chord is on place 4: printed by Dash-Dot from the far end of the
    // first axis, left out by Dash-Dot-Dot.
    auto fromFarEnd = [](const std::vector<FakePrinter::Stroke>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const auto& s) {
            return std::abs(s.x1 - 900) < 1e-3 && std::abs(s.y1 - 1000) < 1e-3;
        });
    };
    EXPECT_EQ(fromFarEnd(L), 1);
    PrintDrawing dotted;
    dotted.v->ent.EntStyle[dotted.Ellipse(0, 0, 100, 0, 0.5f)] = 4;
    dotted.SelectAll();
    dotted.OpenPage(1, -1000, -1000);
    PrintSelectedGeometry(*dotted.v);
    EXPECT_EQ(dotted.printer.lines.size(), 180u - 67u);
    EXPECT_EQ(fromFarEnd(dotted.printer.lines), 0);
    // Every chord lies on the ellipse.
    for (const auto& s : L) {
        const double x = (s.x2 - 1000) / 100, y = (s.y2 - 1000) / 50;
        EXPECT_NEAR(x * x + y * y, 1, 1e-6);
    }
}

TEST_F(PrintedGeometry, PointsAreOneDotAndTextsNoLineWork) {
    v->ent.EntColor[Point(10, 20)] = 0xFF;
    Text(0, 0, 12, "words");
    SelectAll();
    OpenPage(3, 0, 0);
    PrintSelectedGeometry(*v);
    ASSERT_EQ(printer.dots.size(), 1u);
    EXPECT_DOUBLE_EQ(printer.dots[0].x, 30);
    EXPECT_DOUBLE_EQ(printer.dots[0].y, 60);
    EXPECT_EQ(printer.dots[0].pen, 6);
    EXPECT_TRUE(printer.lines.empty());
    EXPECT_TRUE(printer.texts.empty());
    EXPECT_EQ(printer.pagesSent, 1);
}

// ---- Dimensions and leaders ----

struct Seg {
    double x1, y1, x2, y2;
};

struct Figure {
    std::vector<FakePrinter::Stroke> lines;
    // Whether the printed lines are these segments and no others, each printed once (either
    // way round), in any order.
    ::testing::AssertionResult Exactly(const std::vector<Seg>& want) const {
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-3; };
        std::vector<bool> used(lines.size(), false);
        for (const Seg& w : want) {
            bool found = false;
            for (std::size_t k = 0; k < lines.size() && !found; ++k) {
                const auto& s = lines[k];
                if (used[k]) continue;
                if ((near(s.x1, w.x1) && near(s.y1, w.y1) && near(s.x2, w.x2) && near(s.y2, w.y2)) ||
                    (near(s.x1, w.x2) && near(s.y1, w.y2) && near(s.x2, w.x1) && near(s.y2, w.y1)))
                    used[k] = found = true;
            }
            if (!found)
                return ::testing::AssertionFailure() << "missing (" << w.x1 << ", " << w.y1 << ") - (" << w.x2 << ", " << w.y2 << ")";
        }
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!used[k])
                return ::testing::AssertionFailure() << "also printed (" << lines[k].x1 << ", " << lines[k].y1 << ") - ("
                                                     << lines[k].x2 << ", " << lines[k].y2 << ")";
        return ::testing::AssertionSuccess();
    }
};

// Prints one dimension entity at PageScale `scale` with no offset.
template <typename Make>
Figure PrintOne(Make make, float scale = 1) {
    PrintDrawing f;
    make(f);
    f.SelectAll();
    f.OpenPage(scale);
    PrintSelectedGeometry(*f.v);
    return {f.printer.lines};
}

TEST_F(PrintedGeometry, LinearDimensionHeadsGoInsideWhenThreeArrowsFit) {
    // Measured points (0,0), (90,0); dimension line at y = -50 from P4 (0,-50) to P3 (90,-50).
    auto make = [](float arrow, float style) {
        return [=](PrintDrawing& f) {
            const int i = f.Dim(kOrthoDim, 0, 0, 90, 0, 90, -50, 0, -50, 45, -60);
            f.v->ent.EntS1[i] = style;
            f.v->ent.EntS2[i] = arrow;
        };
    };
    // Extension lines stay 0.666 A clear of the measured point and run 0.666 A past.
    auto extensions = [](double a) {
        return std::vector<Seg>{{90, -0.666 * a, 90, -50 - 0.666 * a}, {0, -0.666 * a, 0, -50 - 0.666 * a}};
    };
    auto with = [](std::vector<Seg> a, const std::vector<Seg>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Exactly three arrows: inside, the line between the bases; closed heads at P3 and P4
    // pointing outward, wings A/4 either side of their bases.
    EXPECT_TRUE(PrintOne(make(30, 1)).Exactly(with(extensions(30), {
        {60, -50, 30, -50},
        {60, -57.5, 90, -50}, {60, -42.5, 90, -50}, {60, -57.5, 60, -42.5},
        {30, -57.5, 0, -50}, {30, -42.5, 0, -50}, {30, -57.5, 30, -42.5},
    })));
    // A little longer arrows: outside, heads pointing inward, tails 2 A beyond the tips,
    // nothing between.
    EXPECT_TRUE(PrintOne(make(30.5f, 1)).Exactly(with(extensions(30.5), {
        {120.5, -50, 151, -50},
        {120.5, -57.625, 90, -50}, {120.5, -42.375, 90, -50}, {120.5, -57.625, 120.5, -42.375},
        {-30.5, -50, -61, -50},
        {-30.5, -57.625, 0, -50}, {-30.5, -42.375, 0, -50}, {-30.5, -57.625, -30.5, -42.375},
    })));
    // Slashes: the line between P3 and P4, a slash A/4 each way across each end.
    EXPECT_TRUE(PrintOne(make(30.5f, 3)).Exactly(with(extensions(30.5), {
        {90, -50, 0, -50}, {97.625, -57.625, 82.375, -42.375}, {7.625, -57.625, -7.625, -42.375},
    })));
    // An unknown style: the two extension lines only.
    EXPECT_TRUE(PrintOne(make(30, 7)).Exactly(extensions(30)));
}

TEST_F(PrintedGeometry, RadialDimensionsAndLeaders) {
    auto radial = [](float style) {
        return [=](PrintDrawing& f) {
            // Centre (0,0), shoulder (200,0), shoulder end (260,0), tip stored off the line
            // at distance 100.
            const int i = f.Dim(kRadialDim, 0, 0, 200, 0, 260, 0, 0, 100, 270, -10);
            f.v->ent.EntS1[i] = style;
            f.v->ent.EntS2[i] = 20;
        };
    };
    // Radius line from A off the centre to the tip at radius 100 toward the shoulder; the
    // head's base outside the circle; the shoulder; the centre mark.
    EXPECT_TRUE(PrintOne(radial(1)).Exactly({
        {20, 0, 100, 0}, {120, 0, 200, 0},
        {120, 5, 100, 0}, {120, -5, 100, 0}, {120, -5, 120, 5},
        {200, 0, 260, 0},
        {0, 0, 20, 0}, {0, 0, -20, 0}, {0, 0, 0, 20}, {0, 0, 0, -20},
    }));
    EXPECT_TRUE(PrintOne(radial(7)).lines.empty());

    auto leader = [](float style) {
        return [=](PrintDrawing& f) {
            const int i = f.Dim(kLeader, 0, 0, 100, 0, 150, 0, 0, 0, 160, 0);
            f.v->ent.EntS1[i] = style;
            f.v->ent.EntS2[i] = 48;  // the text height: not the head's length
            f.v->ent.EntD2[i] = 20;
        };
    };
    // Closed: the line from the head's base to the shoulder, the shoulder, the head's wings
    // and base.
    EXPECT_TRUE(PrintOne(leader(1)).Exactly({
        {20, 0, 100, 0}, {100, 0, 150, 0}, {0, 0, 20, -5}, {0, 0, 20, 5}, {20, 5, 20, -5},
    }));
    // Any other style: an open head, the line from the tip.
    for (float style : {2.0f, 3.0f, 9.0f}) {
        EXPECT_TRUE(PrintOne(leader(style)).Exactly({
            {0, 0, 100, 0}, {100, 0, 150, 0}, {0, 0, 20, -5}, {0, 0, 20, 5},
        })) << style;
    }
    // Half the page scale halves every arrowhead and mark with the geometry.
    EXPECT_TRUE(PrintOne(leader(1), 0.5f).Exactly({
        {10, 0, 50, 0}, {50, 0, 75, 0}, {0, 0, 10, -2.5}, {0, 0, 10, 2.5}, {10, 2.5, 10, -2.5},
    }));
}

TEST_F(PrintedGeometry, AngularDimensionArcsPrintSolidAfterTheirLegs) {
    auto make = [](std::int16_t style) {
        return [=](PrintDrawing& f) {
            // Vertex (0,0), legs along +x and up the page; arc radius 100 from 0 to pi/2.
            const int i = f.Dim(kAngularDim, 0, 0, 50, 0, 0, -50, 100, 0, 80, -80);
            f.v->ent.EntS1[i] = 10;
            f.v->ent.EntS2[i] = 10;
            f.v->ent.EntS3[i] = 100;
            f.v->ent.EntD1[i] = 0;
            f.v->ent.EntD2[i] = kHalfPi;
            f.v->ent.EntStyle[i] = style;
        };
    };
    // The legs: each an extension line and an open head of arrow size 100 at the arc's end.
    const std::vector<Seg> legs = {
        {566.6, 0, 1100, 0}, {1025, -100, 1000, 0}, {975, -100, 1000, 0},
        {0, -566.6, 0, -1100}, {100, -1025, 0, -1000}, {100, -975, 0, -1000},
    };
    // Arc: 1000 * pi / 2 / 57.6 = 27.3 -> 27 chords from angle 0 to a quarter turn, every
    // one printed although style 2 would dot a line; after the legs.
    std::vector<Seg> arc;
    for (int k = 0; k < 27; ++k) {
        const double a = kHalfPi * k / 27, b = kHalfPi * (k + 1) / 27;
        arc.push_back({1000 * std::cos(a), -1000 * std::sin(a), 1000 * std::cos(b), -1000 * std::sin(b)});
    }
    Figure open = PrintOne(make(2), 10);
    std::vector<Seg> all = legs;
    all.insert(all.end(), arc.begin(), arc.end());
    EXPECT_TRUE(open.Exactly(all));
    ASSERT_EQ(open.lines.size(), 6u + 27u);
    EXPECT_NEAR(open.lines[6].x1, 1000, 1e-9);
    EXPECT_NEAR(open.lines.back().y2, -1000, 1e-9);
    // An unknown style: the arc alone.
    EXPECT_TRUE(PrintOne(make(5), 10).Exactly(arc));
}

// The strokes of one entity reach the printer together: an unbroken chain of chords as one
// polyline, a patterned run or a dimension's figure as one batch; an angular dimension's
// figure and its arc are two. The strokes themselves are what the cases above check.
TEST_F(PrintedGeometry, EachEntityReachesThePrinterInOneCall) {
    printer.paperWidth = 12000;
    const int dotted = Circle(0, 0, 100);
    v->ent.EntStyle[dotted] = 2;
    Circle(300, 0, 100);
    const int dashed = Ellipse(0, 300, 100, 300, 0.5f);
    v->ent.EntStyle[dashed] = 1;
    Ellipse(300, 300, 400, 300, 0.5f);
    const int dashLine = Line(0, 600, 800, 600);
    v->ent.EntStyle[dashLine] = 3;
    Line(0, 700, 800, 700);
    Arc(600, 0, 100, 0.5, 2.5);
    const int dim = Dim(kOrthoDim, 0, 900, 400, 900, 400, 1000, 0, 1000, 200, 1050);
    v->ent.EntS1[dim] = 1;
    v->ent.EntS2[dim] = 10;
    const int angle = Dim(kAngularDim, 0, 1200, 50, 1200, 0, 1150, 100, 1200, 80, 1120);
    v->ent.EntS1[angle] = 10;
    v->ent.EntS3[angle] = 100;
    v->ent.EntD2[angle] = kHalfPi;
    v->ent.EntStyle[angle] = 1;
    SelectAll();
    OpenPage(10);
    PrintSelectedGeometry(*v);
    EXPECT_EQ(printer.strokeCalls, 10);
    EXPECT_GT(printer.lines.size(), 16u * 3 + 180 + 90 + 30);
}

}  // namespace
}  // namespace vantrel::test
