#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>

#include "core/drawmod.h"
#include "core/numeric.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// View: x 0..1000, y 0..100 (H = 100).
struct Drawing : ::testing::Test {
    Program p;
    Vary& v = *p.v;
    void SetUp() override { SetView(v, 0, 0, 1000, 100); }
    std::vector<SurfaceCall> Lines() const { return p.surface.Of(SurfaceCall::Line); }
};

TEST_F(Drawing, SegmentTestIsStrictOnEverySide) {
    struct Case {
        float x1, y1, x2, y2;
        bool drawn;
    };
    const Case cases[] = {
        {-10, 50, -1, 60, false},    // both left
        {-10, 50, 0, 60, true},      // touches the left side
        {1001, 50, 1010, 60, false}, // both right
        {1000, 50, 1010, 60, true},
        {5, -5, 50, -0.5f, false},   // both above
        {5, -5, 50, 0, true},
        {5, 101, 50, 150, false},    // both below
        {-10, -10, 1010, 110, true}, // across the whole view
        {-10, 50, 50, -10, true},    // beyond two different sides: drawn whole
    };
    for (const auto& c : cases) {
        p.surface.Reset();
        DrawLine(v, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(p.surface.lineCount, c.drawn ? 1 : 0)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(Drawing, LongLinesAreDrawnFromTheFirstVisiblePieceToTheLast) {
    // Lines that start left of the view and end at x = 200: the piece count is
    // round(L / 2H), halves to even, and the stroke starts where the first piece that
    // reaches the view starts.
    struct Case {
        float startX;
        double drawnFrom;
    };
    const Case cases[] = {
        {0, 0},        // 2H long: one stroke
        {-100, -100},  // 3H: 2 pieces of 150; the first already reaches the view
        {-300, -50},   // 5H: 2.5 rounds to 2 pieces of 250
        {-500, -150},  // 7H: 4 pieces of 175
    };
    for (const auto& c : cases) {
        p.surface.Reset();
        DrawLine(v, c.startX, 50, 200, 50);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 1u) << c.startX;
        EXPECT_NEAR(lines[0].a, c.drawnFrom, 1e-3) << c.startX;
        EXPECT_NEAR(lines[0].c, 200, 1e-3);
    }
}

TEST_F(Drawing, LongDiagonalLineLosesItsInvisibleEnds) {
    SetView(v, 0, 0, 100, 100);
    // 4000 long, 20 pieces of 200 along the diagonal from (-1000,-1000).
    DrawLine(v, -1000, -1000, 1000 * std::sqrt(8.0f) - 1000, 1000 * std::sqrt(8.0f) - 1000);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const double step = 4000.0 / 20 / std::sqrt(2.0);  // x and y per piece
    // Piece 7 runs from -10 to 131: the only one that is neither wholly before the view nor
    // wholly past it.
    EXPECT_NEAR(lines[0].a, -1000 + 7 * step, 1e-2);
    EXPECT_NEAR(lines[0].b, -1000 + 7 * step, 1e-2);
    EXPECT_NEAR(lines[0].c, -1000 + 8 * step, 1e-2);
}

// The pieces of a long line, tested one by one as the rule reads.
std::optional<std::array<double, 4>> PieceByPiece(const Vary& v, float x1, float y1, float x2,
                                                  float y2) {
    const double h = v.surface->GetWorldWindow().height;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (SegmentCulled(v, x1, y1, x2, y2)) return std::nullopt;
    if (len <= 2 * h) return std::array<double, 4>{x1, y1, x2, y2};
    const std::int64_t n = std::max<std::int64_t>(1, RoundHalfEven(len / (2 * h)));
    std::int64_t first = -1, last = -1;
    for (std::int64_t k = 0; k < n; ++k) {
        const double ta = double(k) / n, tb = double(k + 1) / n;
        if (SegmentCulled(v, x1 + dx * ta, y1 + dy * ta, x1 + dx * tb, y1 + dy * tb)) continue;
        if (first < 0) first = k;
        last = k;
    }
    if (first < 0) return std::nullopt;
    const double ta = double(first) / n, tb = double(last + 1) / n;
    return std::array<double, 4>{x1 + dx * ta, y1 + dy * ta, x1 + dx * tb, y1 + dy * tb};
}

TEST_F(Drawing, LongLinesMatchThePieceByPieceRule) {
    SetView(v, 0, 0, 300, 100);
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> coord(-20000, 20000);
    int drawn = 0;
    for (int i = 0; i < 3000; ++i) {
        const float x1 = coord(rng), y1 = coord(rng) / 100, x2 = coord(rng), y2 = coord(rng) / 100;
        p.surface.Reset();
        DrawLine(v, x1, y1, x2, y2);
        const auto expected = PieceByPiece(v, x1, y1, x2, y2);
        ASSERT_EQ(p.surface.lineCount, expected ? 1 : 0) << x1 << "," << y1 << " " << x2 << "," << y2;
        if (!expected) continue;
        ++drawn;
        const auto line = Lines()[0];
        EXPECT_DOUBLE_EQ(line.a, (*expected)[0]);
        EXPECT_DOUBLE_EQ(line.b, (*expected)[1]);
        EXPECT_DOUBLE_EQ(line.c, (*expected)[2]);
        EXPECT_DOUBLE_EQ(line.d, (*expected)[3]);
    }
    EXPECT_GT(drawn, 100) << "the sample must reach the view often enough to mean something";
}

TEST_F(Drawing, HugeLinesDoNotStallAndHandNoHugeCoordinates) {
    DrawLine(v, -3e30f, 50, 3e30f, 50);
    ASSERT_EQ(p.surface.lineCount, 1);
    const auto line = Lines()[0];
    EXPECT_LT(std::fabs(line.a), 1e26);
    EXPECT_LT(line.a, 0);
    EXPECT_GT(line.c, 1000);
    p.surface.Reset();
    const float nan = std::nanf("");
    DrawLine(v, 0, 50, nan, 50);
    DrawLine(v, 0, 50, INFINITY, 50);
    DrawCircle(v, 10, 10, nan);
    DrawCircle(v, INFINITY, 10, 100);
    DrawArc(v, 0, 0, 200, 0, 200, 0, nan);
    DrawArc(v, 0, 0, 200, 0, INFINITY, 0, 1);
    v.WorkX[3] = 0; v.WorkY[3] = 0; v.WorkX[2] = nan; v.WorkY[2] = 0; v.WorkX[6] = 1;
    DrawEllipse(v);
    EXPECT_TRUE(p.surface.calls.empty()) << "broken values reach the surface as nothing";
}

TEST_F(Drawing, CirclesAreCulledByTheirSquareAndSegmentedWhenLarge) {
    DrawCircle(v, 500, 50, 49);  // 0.49 H
    EXPECT_EQ(p.surface.circleCount, 1);
    DrawCircle(v, -60, 50, 49);  // square wholly left
    DrawCircle(v, 500, 200, 99.9f);
    EXPECT_EQ(p.surface.circleCount, 1);
    DrawCircle(v, -40, 50, 49);  // centre outside, reaching in
    EXPECT_EQ(p.surface.circleCount, 2);

    p.surface.Reset();
    SetView(v, -10000, -10000, 20000, 100);  // wide enough to see the whole of a 0.5 H circle
    DrawCircle(v, 0, -9950, 50);             // 0.5 H: round(18.85) = 19, raised to 36
    EXPECT_EQ(p.surface.circleCount, 0);
    EXPECT_EQ(p.surface.lineCount, 36);

    p.surface.Reset();
    SetView(v, 900, -50, 200, 100);
    DrawCircle(v, 0, 0, 1000);  // 10 H: 377 segments; the first runs from angle 0
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines[0].a, 1000);
    EXPECT_DOUBLE_EQ(lines[0].b, 0);
    const double a = kTwoPi / 377;
    EXPECT_NEAR(lines[0].c, 1000 * std::cos(a), 1e-6);
    EXPECT_NEAR(lines[0].d, -1000 * std::sin(a), 1e-6);
    EXPECT_LT(p.surface.lineCount, 377) << "segments beyond the view are skipped";
}

TEST_F(Drawing, ArcsGoToTheSurfaceWhenSmallAndBecomePolylinesWhenLarge) {
    DrawArc(v, -5000, -5000, 0, 0, 99, 0, 1);  // 0.99 H, far away: no culling of a small arc
    ASSERT_EQ(p.surface.arcCount, 1);
    EXPECT_EQ(p.surface.Of(SurfaceCall::Arc)[0].d, 0);
    EXPECT_EQ(p.surface.Of(SurfaceCall::Arc)[0].e, 1);

    // Radius H, a quarter sweep: round(3.1415927 * 16 / 2) = 25 segments from the start point.
    auto segmentsOf = [&](float sx, float sy, double start, double end) {
        p.surface.Reset();
        SetView(v, -1000, -1000, 2000, 100);
        v.ViewBottom = 1000;  // see everything while H stays 100
        DrawArc(v, 0, 0, sx, sy, 100, start, end);
        return Lines();
    };
    auto quarter = segmentsOf(100, 0, 0, kHalfPi);
    ASSERT_EQ(quarter.size(), 25u);
    EXPECT_DOUBLE_EQ(quarter[0].a, 100);
    EXPECT_NEAR(quarter[24].c, 100 * std::cos(kHalfPi), 1e-9);
    EXPECT_NEAR(quarter[24].d, -100, 1e-9);
    EXPECT_EQ(segmentsOf(100, 0, 0, 0.001).size(), 3u);
    // End below start: the sweep runs through angle 0.
    auto through = segmentsOf(0, 100, kThreeHalfPi, kHalfPi);
    ASSERT_EQ(through.size(), 50u);
    EXPECT_NEAR(through[25].a, 100, 1e-6) << "half way it crosses angle 0";
}

// The polyline of a large circle or arc as every one of its pieces would be tested: the
// strokes that pass the segment test, in order.
std::vector<std::array<double, 4>> EveryPieceTested(const Vary& v, double cx, double cy, double r, double a0,
                                                    double total, std::int64_t n, double x0, double y0) {
    std::vector<std::array<double, 4>> out;
    double xa = x0, ya = y0;
    for (std::int64_t k = 1; k <= n; ++k) {
        const double a = a0 + static_cast<double>(k) * total / static_cast<double>(n);
        const double xb = cx + r * std::cos(a), yb = cy - r * std::sin(a);
        const bool beyond = (xa < v.ViewLeft && xb < v.ViewLeft) || (xa > v.ViewRight && xb > v.ViewRight) ||
                            (ya < v.ViewTop && yb < v.ViewTop) || (ya > v.ViewBottom && yb > v.ViewBottom);
        if (!beyond) out.push_back({xa, ya, xb, yb});
        xa = xb;
        ya = yb;
    }
    return out;
}

std::vector<std::array<double, 4>> Strokes(const FakeSurface& s) {
    std::vector<std::array<double, 4>> out;
    for (const auto& c : s.Of(SurfaceCall::Line)) out.push_back({c.a, c.b, c.c, c.d});
    return out;
}

TEST_F(Drawing, LargeCirclesAndArcsDrawExactlyTheirVisiblePieces) {
    // Only the pieces over the view are visited; what is drawn must be what testing every
    // piece draws, wherever the circle meets the view: through a side, a corner, around
    // the whole view, tangent to a side, or nowhere.
    struct Case {
        float cx, cy, r;
        double start, end;  // an arc; a circle when both are 0
    };
    const Case cases[] = {
        {500, 50, 400, 0, 0},          // crosses the top and bottom sides four times
        {500, 50, 700, 0, 0},          // around the whole view
        {-300, -300, 350, 0, 0},       // into one corner
        {500, 1050, 1000, 0, 0},       // touches the top side from below
        {500, 5000, 3000, 0, 0},       // nowhere near
        {0, 0, 1000, 0, 0},            // the 377 pieces of the fixed case above
        {500, 400, 380, 0.2, 2.9},     // an arc over the view
        {500, 400, 380, 2.9, 0.2},     // the same ends, the long way round
        {1000, 50, 150, 4.0, 1.0},     // through angle 0, leaving by the right side
        {500, 50, 200, -20.5, -19.0},  // angles outside one turn
    };
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3000, 4000), rad(100, 5000);
    std::uniform_real_distribution<double> ang(-7, 7);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int i = 0; i < 200; ++i) all.push_back({pos(rng), pos(rng) / 10, rad(rng), ang(rng), i % 3 ? ang(rng) : 0});
    for (const Case& c : all) {
        p.surface.Reset();
        std::vector<std::array<double, 4>> expected;
        if (c.start == 0 && c.end == 0) {
            DrawCircle(v, c.cx, c.cy, c.r);
            if (!(c.cx + c.r < v.ViewLeft || c.cx - c.r > v.ViewRight || c.cy - c.r > v.ViewBottom ||
                  c.cy + c.r < v.ViewTop)) {
                const int n = std::max(36, static_cast<int>(RoundHalfEven(2 * kPi * c.r / (100.0 / 6))));
                expected = EveryPieceTested(v, c.cx, c.cy, c.r, 0, kTwoPi, n, c.cx + static_cast<double>(c.r), c.cy);
            }
        } else {
            const float sx = static_cast<float>(c.cx + c.r * std::cos(c.start));
            const float sy = static_cast<float>(c.cy - c.r * std::sin(c.start));
            DrawArc(v, c.cx, c.cy, sx, sy, c.r, c.start, c.end);
            double sweep = c.end - c.start;
            if (sweep < 0) sweep += kTwoPi;
            if (sweep < 0) sweep = std::fmod(sweep, kTwoPi) + kTwoPi;  // counter-clockwise to the end angle
            sweep = std::min(sweep, kTwoPi);
            const auto n = std::max<std::int64_t>(3, RoundHalfEven(c.r * sweep / (100.0 / 16)));
            expected = EveryPieceTested(v, c.cx, c.cy, c.r, c.start, sweep, n, sx, sy);
        }
        EXPECT_EQ(Strokes(p.surface), expected)
            << "centre " << c.cx << "," << c.cy << " radius " << c.r << " angles " << c.start << ".." << c.end;
    }
}

TEST_F(Drawing, AHugeArcThroughTheViewIsDrawnThereOnly) {
    // A radius of 1e7 with its ends close together, as a damaged or hostile file holds it:
    // the long way round is millions of view heights. Only its pieces in the view are drawn,
    // the same ones that testing every piece draws.
    const float cx = 500, cy = 50 + 1e7f, r = 1e7f;  // the circle's top passes through the view
    const double start = kHalfPi + 0.00001, end = kHalfPi - 0.00001;  // all but a tiny gap at the top
    const float sx = static_cast<float>(cx + r * std::cos(start)), sy = static_cast<float>(cy - r * std::sin(start));
    DrawArc(v, cx, cy, sx, sy, r, start, end);
    const auto drawn = Strokes(p.surface);
    double sweep = end - start + kTwoPi;
    const auto n = std::clamp<std::int64_t>(RoundHalfEven(r * sweep / (100.0 / 16)), 3, std::int64_t{1} << 22);
    EXPECT_EQ(drawn, EveryPieceTested(v, cx, cy, r, start, sweep, n, sx, sy));
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(drawn.size(), 2000u) << "a few hundred pieces of the view's height at most";
    for (const auto& s : drawn) {
        EXPECT_GE(std::max(s[0], s[2]), v.ViewLeft);
        EXPECT_LE(std::min(s[0], s[2]), v.ViewRight);
    }
}

TEST_F(Drawing, EllipseStartsAtTheFirstAxisAndRunsUpTheScreen) {
    SetView(v, -1000, -1000, 2000, 2000);
    v.WorkX[3] = 0;
    v.WorkY[3] = 0;
    v.WorkX[2] = 100;
    v.WorkY[2] = 0;
    v.WorkX[6] = 0.5f;
    DrawEllipse(v);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_DOUBLE_EQ(lines[0].a, 100);
    EXPECT_LT(lines[0].d, 0) << "first step goes up the screen";
    EXPECT_NEAR(lines[8].d, -50 * std::sin(9 * kTwoPi / 36), 1e-4);
    EXPECT_FLOAT_EQ(v.WorkX[1], v.WorkX[2]) << "both work points hold the last end";
    EXPECT_NEAR(v.WorkX[2], 100, 1e-3);

    // RedrawEllipse does the same on work points 11 to 16.
    p.surface.Reset();
    v.WorkX[13] = 0;
    v.WorkY[13] = 0;
    v.WorkX[12] = 0;
    v.WorkY[12] = 100;
    v.WorkX[16] = 2;
    RedrawEllipse(v);
    ASSERT_EQ(p.surface.lineCount, 36);
    EXPECT_NEAR(p.surface.Of(SurfaceCall::Line)[0].c, 200 * std::sin(kTwoPi / 36), 1e-3)
        << "axis along +y: the second axis points to +x";
}

TEST_F(Drawing, PointsAreNeverCulled) {
    v.WorkX[1] = -5000;
    v.WorkY[1] = 7;
    DrawPoint(v);
    v.WorkX[11] = 3;
    v.WorkY[11] = 9000;
    RedrawPoint(v);
    const auto pts = p.surface.Of(SurfaceCall::Point);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0].a, -5000);
    EXPECT_EQ(pts[1].b, 9000);
}

TEST_F(Drawing, RotatedTextTurnsInWholeTenthsAtARoundedPixel) {
    struct Case {
        double angle, drawn;
    };
    for (auto c : {Case{33.25, 33.2}, Case{33.75, 33.8}, Case{90, 90}, Case{-12.35, -12.4}}) {
        p.surface.Reset();
        DrawRotatedText(v, "Abc", 10.5f, 11.5f, c.angle, 0xFF);
        const auto t = p.surface.Of(SurfaceCall::Text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_DOUBLE_EQ(t[0].c, c.drawn) << c.angle;
        EXPECT_EQ(t[0].a, 10) << "pixels round halves to even";
        EXPECT_EQ(t[0].b, 12);
        EXPECT_EQ(t[0].ink, 0xFF);
        EXPECT_EQ(t[0].text, "Abc");
    }
    p.surface.Reset();
    DrawRotatedText(v, "Abc", 0, 0, 3276.8, 0xFF);  // 32768 tenths: no font
    EXPECT_EQ(p.surface.textCount, 0);
}

TEST_F(Drawing, ShiftTextAnchorMovesBackAlongTheBaseline) {
    const int s = AddText(v, "x", 0, 0, 10, 10);
    FontSpec f;
    f.size = 20;
    v.surface->SetFont(f);
    struct Case {
        double angle, dx, dy;
    };
    const double r = 100 / std::sqrt(2.0);
    for (auto c : {Case{0, -100, 0}, Case{90, 0, 100}, Case{180, 100, 0}, Case{270, 0, -100},
                   Case{45, -r, r}}) {
        v.ent.EntD1[s] = c.angle;
        v.WorkX[18] = 500;
        v.WorkY[18] = 300;
        v.WorkDistance = 100;
        ShiftTextAnchor(v, s);
        EXPECT_NEAR(v.WorkX[18], 500 + c.dx, 1e-3) << c.angle;
        EXPECT_NEAR(v.WorkY[18], 300 + c.dy, 1e-3) << c.angle;
    }
    EXPECT_EQ(v.ent.EntS3[s], 10) << "a plain text keeps its width";
    v.ent.EntType[s] = kLeader;
    ShiftTextAnchor(v, s);
    EXPECT_EQ(v.ent.EntS3[s], 5) << "width per point of font size";
}

}  // namespace
}  // namespace vantrel::test
