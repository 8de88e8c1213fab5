// The per-kind rules of the entity table: extents, nearest points, the finite check, the
// nearest-entity search and the transforms the edits apply.
#include "core/kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace vantrel::kinds {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Columns Line(float x1, float y1, float x2, float y2) {
    Columns c;
    c.kind = kLine;
    c.SetP(1, {x1, y1});
    c.SetP(2, {x2, y2});
    return c;
}

Columns Circle(float x, float y, float r) {
    Columns c;
    c.kind = kCircle;
    c.SetP(1, {x, y});
    c.s3 = r;
    return c;
}

// An arc as the appender stores it: centre, start, end, a middle point, radius and angles.
Columns Arc(float x, float y, float r, double start, double end) {
    Columns c;
    c.kind = kArc;
    c.SetP(1, {x, y});
    c.s3 = r;
    c.d1 = start;
    c.d2 = end;
    c.SetP(2, PointOnCircleAt({x, y}, r, start));
    c.SetP(3, PointOnCircleAt({x, y}, r, end));
    double sweep = end - start;
    if (sweep < 0) sweep += kTwoPi;
    c.SetP(4, PointOnCircleAt({x, y}, r, WrapAngle(start + sweep / 2)));
    return c;
}

Columns Ellipse(float cx, float cy, float ax, float ay, float ratio) {
    Columns c;
    c.kind = kEllipse;
    c.SetP(1, {ax, ay});
    c.SetP(2, {cx, cy});
    c.x[2] = ratio;
    return c;
}

Columns PointEntity(float x, float y) {
    Columns c;
    c.kind = kPoint;
    c.SetP(1, {x, y});
    return c;
}

double Sweep(const Columns& arc) {
    double s = arc.d2 - arc.d1;
    if (s < 0) s += kTwoPi;
    return s;
}

void ExpectNear(PointF a, PointF b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// One table shared by the tests that need slots (the full table is large).
EntityTable& Table() {
    static auto* t = new EntityTable();
    return *t;
}

// Puts the columns into slots from 1 in order, shown, and gives the count after them.
int Fill(EntityTable& t, std::initializer_list<Columns> entities) {
    int slot = 1;
    for (const Columns& c : entities) {
        Write(t, slot, c);
        t.EntState[slot] = EntStateCode::On;
        ++slot;
    }
    return slot;
}

// ---------------------------------------------------------------- extents

struct ExtentCase {
    const char* name;
    Columns c;
    float left, top, right, bottom;
};

TEST(KindExtents, EachKindByItsOwnPoints) {
    Columns ortho;
    ortho.kind = kOrthoDim;
    for (int n = 1; n <= 5; ++n) ortho.SetP(n, {float(n * 10), float(-n)});
    const ExtentCase cases[] = {
        {"line drawn right to left", Line(10, 5, -3, 8), -3, 5, 10, 8},
        {"circle", Circle(2, 3, 4), -2, -1, 6, 7},
        {"circle of negative radius reaches as far", Circle(2, 3, -4), -2, -1, 6, 7},
        // A quarter arc from the right to the top of its circle: its ends and middle only.
        {"arc", Arc(0, 0, 10, 0, kHalfPi), 0, -10, 10, 0},
        {"ellipse along x, ratio 0.5", Ellipse(0, 0, 10, 0, 0.5f), -10, -5, 10, 5},
        {"ellipse along y, ratio 2", Ellipse(0, 0, 0, -3, 2), -6, -3, 6, 3},
        {"point", PointEntity(7, -2), 7, -2, 7, -2},
        {"linear dimension by its five points", ortho, 10, -5, 50, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const Box b = Extents(k.c);
        ASSERT_FALSE(b.empty);
        EXPECT_FLOAT_EQ(b.left, k.left);
        EXPECT_FLOAT_EQ(b.top, k.top);
        EXPECT_FLOAT_EQ(b.right, k.right);
        EXPECT_FLOAT_EQ(b.bottom, k.bottom);
    }
    Columns layerRecord;
    layerRecord.kind = kLayerNameRecord;
    layerRecord.x[0] = 5;  // the layer's index, not a point
    EXPECT_TRUE(Extents(layerRecord).empty);
}

// ---------------------------------------------------------------- finite check

TEST(KindFinite, OnlyTheColumnsAKindUsesCount) {
    struct Case {
        const char* name;
        Columns c;
        bool finite;
    };
    Columns lineWithJunk = Line(0, 0, 1, 1);
    lineWithJunk.s3 = kNaN;  // a line has no radius: what the slot holds there is no matter
    lineWithJunk.d1 = kNaN;
    Columns lineBadEnd = Line(0, 0, kNaN, 1);
    Columns circleBadRadius = Circle(0, 0, std::numeric_limits<float>::infinity());
    Columns arcBadAngle = Arc(0, 0, 5, 0, 1);
    arcBadAngle.d2 = kNaN;
    Columns ellipseBadRatio = Ellipse(0, 0, 5, 0, kNaN);
    Columns ellipseJunkY3 = Ellipse(0, 0, 5, 0, 0.5f);
    ellipseJunkY3.y[2] = kNaN;
    Columns leaderSide;
    leaderSide.kind = kLeader;
    leaderSide.y[3] = kNaN;  // EntY4 of a leader carries nothing
    Columns leaderBadText = leaderSide;
    leaderBadText.SetP(5, {kNaN, 0});
    const Case cases[] = {
        {"line with junk in unused columns", lineWithJunk, true},
        {"line with an undefined end", lineBadEnd, false},
        {"circle of infinite radius", circleBadRadius, false},
        {"arc with an undefined end angle", arcBadAngle, false},
        {"ellipse with an undefined ratio", ellipseBadRatio, false},
        {"ellipse with junk in EntY3", ellipseJunkY3, true},
        {"leader with junk in EntY4", leaderSide, true},
        {"leader with an undefined text position", leaderBadText, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(IsFinite(k.c), k.finite);
    }
}

// ---------------------------------------------------------------- nearest point

TEST(KindNearestPoint, LinesCirclesArcsAndPoints) {
    EntityTable& t = Table();
    Fill(t, {Line(0, 0, 10, 0), Circle(0, 0, 5), Arc(0, 0, 5, 0, kHalfPi), PointEntity(3, 4),
             Arc(0, 0, 5, 1, 1)});
    const NearestRule rule;
    PointF k;
    // The foot of the perpendicular, when it lies on the line.
    ASSERT_TRUE(NearestPoint(t, 1, {4, -3}, rule, k));
    ExpectNear(k, {4, 0});
    EXPECT_FALSE(NearestPoint(t, 1, {12, -3}, rule, k));  // beyond the end
    // The circle's point on the ray from its centre.
    ASSERT_TRUE(NearestPoint(t, 2, {0, 20}, rule, k));
    ExpectNear(k, {0, 5});
    // An arc counts within its sweep only, unless it is taken as its whole circle.
    ASSERT_TRUE(NearestPoint(t, 3, {6, -6}, rule, k));
    ExpectNear(k, {5 / std::sqrt(2.0f), -5 / std::sqrt(2.0f)});
    EXPECT_FALSE(NearestPoint(t, 3, {-6, 6}, rule, k));
    NearestRule whole;
    whole.arcSweep = false;
    ASSERT_TRUE(NearestPoint(t, 3, {-6, 6}, whole, k));
    ExpectNear(k, {-5 / std::sqrt(2.0f), 5 / std::sqrt(2.0f)});
    // A point entity is its own nearest point.
    ASSERT_TRUE(NearestPoint(t, 4, {100, 100}, rule, k));
    ExpectNear(k, {3, 4}, 0);
    // An arc of no sweep is nothing, or a whole turn where the pick says so.
    EXPECT_FALSE(NearestPoint(t, 5, {0, 9}, rule, k));
    NearestRule wrap;
    wrap.wrapZeroSweep = true;
    EXPECT_TRUE(NearestPoint(t, 5, {0, 9}, wrap, k));
}

TEST(KindNearestPoint, EllipseByItsSamples) {
    EntityTable& t = Table();
    Fill(t, {Ellipse(0, 0, 10, 0, 0.5f)});
    PointF k;
    ASSERT_TRUE(NearestPoint(t, 1, {0, 9}, NearestRule{}, k));
    ExpectNear(k, {0, 5}, 1e-3f);  // the end of the second half-axis, below on screen
    NearestRule none;
    none.ellipse = NearestRule::EllipseSamples::None;
    EXPECT_FALSE(NearestPoint(t, 1, {0, 9}, none, k));
}

// ---------------------------------------------------------------- nearest entity

TEST(NearestEntity, KindsStatesTiesSkipAndReach) {
    EntityTable& t = Table();
    const int count = Fill(t, {Line(-10, 1, 10, 1), Circle(0, 0, 3), Line(-10, -1, 10, -1),
                               PointEntity(0, 0.5f)});
    const NearestRule rule;
    const KindSet lines = Of(kLine);
    // Two lines equally near: the later slot, or the earlier when asked.
    Found f = NearestEntity(t, count, {0, 0}, 100, lines, rule);
    EXPECT_EQ(f.slot, 3);
    EXPECT_FLOAT_EQ(f.distance, 1);
    ExpectNear(f.point, {0, -1});
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 100, lines, rule, -1, true).slot, 1);
    // A skipped slot and a hidden one are passed over.
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 100, lines, rule, 3).slot, 1);
    t.EntState[3] = EntStateCode::Off;
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 100, lines, rule).slot, 1);
    t.EntState[3] = EntStateCode::Sel;  // selected entities count
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 100, lines, rule).slot, 3);
    // Only the kinds asked for.
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 100, Of(kPoint), rule).slot, 4);
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 100, Of(kCircle), rule).slot, 2);
    // Nothing nearer than the limit; one exactly at it counts.
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 0.9f, lines, rule).slot, -1);
    EXPECT_EQ(NearestEntity(t, count, {0, 0}, 1.0f, lines, rule).slot, 3);
}

// The search passes over far entities by their extents; it must find exactly what measuring
// every entity finds, also with large coordinates and long lines.
TEST(NearestEntity, SameAsMeasuringEveryEntity) {
    EntityTable& t = Table();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (float scale : {1.0f, 1000.0f, 3e6f}) {
        SCOPED_TRACE(scale);
        const int n = 400;
        for (int i = 1; i <= n; ++i) {
            const float x = (unit(rng) - 0.5f) * scale, y = (unit(rng) - 0.5f) * scale;
            const float len = unit(rng) * scale * (i % 7 == 0 ? 50 : 0.2f);
            Columns c;
            switch (i % 5) {
                case 0: c = Line(x, y, x + len, y - len * unit(rng)); break;
                case 1: c = Circle(x, y, len); break;
                case 2: c = Arc(x, y, len, unit(rng) * 6, unit(rng) * 6); break;
                case 3: c = Ellipse(x, y, x + len, y + len / 3, unit(rng) * 2); break;
                default: c = PointEntity(x, y); break;
            }
            Write(t, i, c);
            t.EntState[i] = EntStateCode::On;
        }
        const NearestRule rule;
        for (int q = 0; q < 60; ++q) {
            const PointF c{(unit(rng) - 0.5f) * scale, (unit(rng) - 0.5f) * scale};
            const float within = scale * unit(rng) * 0.3f;
            Found expect;
            float best = within;
            for (int i = 1; i <= n; ++i) {
                PointF k;
                if (t.EntType[i] == kEllipse) {
                    // Every sample counts as a point of its own.
                    const geom::Ellipse el({t.EntX2[i], t.EntY2[i]}, {t.EntX1[i], t.EntY1[i]}, t.EntX3[i]);
                    double theta = 0;
                    for (int s = 0; s < 180; ++s, theta += kTwoPi / 180) {
                        const PointF p = el.At(theta);
                        const float d = geom::Dist(p, c);
                        if (d <= best) {
                            best = d;
                            expect = {i, d, p};
                        }
                    }
                    continue;
                }
                if (!NearestPoint(t, i, c, rule, k)) continue;
                const float d = geom::Dist(k, c);
                if (d <= best) {
                    best = d;
                    expect = {i, d, k};
                }
            }
            const Found got = NearestEntity(t, n + 1, c, within, kDrawnKinds, rule);
            EXPECT_EQ(got.slot, expect.slot);
            if (expect.slot != -1) {
                EXPECT_EQ(got.distance, expect.distance);
            }
        }
    }
}

// The intersection snap's two searches in one pass find what the two searches find, also
// among many equally near entities (whole-number coordinates) and arcs whose sweep holds the
// click only with the margin.
TEST(NearestEntity, TwoInOnePassAsTwoSearches) {
    EntityTable& t = Table();
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> small(-6, 6);
    std::uniform_real_distribution<double> angle(0, kTwoPi);
    NearestRule loose;
    loose.arcMargin = 0.01;
    NearestRule exact;
    exact.arcMargin = 0.0;
    const KindSet set = Of(kLine, kCircle, kArc);
    int differentSecond = 0;
    for (int round = 0; round < 200; ++round) {
        const int n = 12;
        for (int i = 1; i <= n; ++i) {
            const float x = float(small(rng)), y = float(small(rng)), r = float(1 + small(rng) % 3);
            Columns c;
            switch (i % 4) {
                case 0: c = Line(x, y, float(small(rng)), float(small(rng))); break;
                case 1: c = Circle(x, y, std::fabs(r)); break;
                default: {
                    const double s = angle(rng);
                    c = Arc(x, y, std::fabs(r), s, WrapAngle(s + angle(rng) / 2));
                    break;
                }
            }
            Write(t, i, c);
            t.EntState[i] = (i % 7 == 0) ? EntStateCode::Off : EntStateCode::On;
        }
        const PointF c{float(small(rng)) / 2, float(small(rng)) / 2};
        const float within = 4;
        const Found first = NearestEntity(t, n + 1, c, within, set, loose);
        const FoundTwo two = NearestTwo(t, n + 1, c, within, set, loose, exact);
        ASSERT_EQ(two.nearest.slot, first.slot);
        if (first.slot == -1) continue;
        EXPECT_EQ(two.nearest.distance, first.distance);
        const Found second = NearestEntity(t, n + 1, c, within, set, exact, first.slot);
        EXPECT_EQ(two.other.slot, second.slot) << "round " << round;
        if (second.slot != -1) {
            EXPECT_EQ(two.other.distance, second.distance);
        }
        const Found plainSecond = NearestEntity(t, n + 1, c, within, set, exact);
        if (plainSecond.slot != second.slot) ++differentSecond;
    }
    EXPECT_GT(differentSecond, 0) << "the table should meet the case where the nearest is skipped";
}

TEST(KindSnapPoints, WhatSnapToPointOffersPerKind) {
    EntityTable& t = Table();
    Columns radial;
    radial.kind = kRadialDim;
    Columns text;
    text.kind = kText;
    text.SetP(1, {1, 2});
    text.SetP(4, {3, 4});
    Fill(t, {Line(0, 0, 4, 0), Arc(0, 0, 5, 0, kHalfPi), Ellipse(0, 0, 5, 0, 0.6f), text, radial,
             Ellipse(0, 0, 3, 0, 1.6f)});
    PointF p[kMostSnapPoints];
    ASSERT_EQ(SnapPoints(t, 1, p), 2);
    ExpectNear(p[1], {4, 0}, 0);
    ASSERT_EQ(SnapPoints(t, 2, p), 3);
    ExpectNear(p[0], {0, 0}, 0);  // the centre first
    ExpectNear(p[2], {0, -5}, 0);
    // An ellipse 5 by 3: its four axis ends and its foci 4 from the centre along the long axis.
    ASSERT_EQ(SnapPoints(t, 3, p), 6);
    ExpectNear(p[1], {-5, 0});
    ExpectNear(p[2], {0, 3});
    ExpectNear(p[4], {4, 0});
    ExpectNear(p[5], {-4, 0});
    ASSERT_EQ(SnapPoints(t, 4, p), 2);
    ExpectNear(p[1], {3, 4}, 0);
    EXPECT_EQ(SnapPoints(t, 5, p), 0);
    // A second axis longer than the first: the foci lie on the second axis.
    ASSERT_EQ(SnapPoints(t, 6, p), 6);
    EXPECT_NEAR(std::fabs(p[4].y), std::sqrt(4.8f * 4.8f - 9.0f), 1e-4);
    EXPECT_NEAR(p[4].x, 0, 1e-4);
}

// ---------------------------------------------------------------- copying

TEST(KindCopy, EachKindTakesItsOwnColumnsOnly) {
    EntityTable& t = Table();
    struct Case {
        std::int16_t kind;
        bool radius, angles, text, font, d3;
        int points;
    };
    const Case cases[] = {
        {kLine, false, false, true, false, false, 2},
        {kCircle, true, false, true, false, false, 1},
        {kArc, true, true, true, false, false, 4},
        {kEllipse, false, false, false, false, false, 3},  // point 3's x is its ratio
        {kPoint, false, false, true, false, false, 1},
        {kAngularDim, true, true, true, true, true, 5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        const int from = 10, to = 11;
        t.ClearSlot(to, "", "", "");
        Columns c;
        c.kind = k.kind;
        for (int n = 1; n <= 5; ++n) c.SetP(n, {float(n), float(-n)});
        c.s3 = 7;
        c.d1 = 1;
        c.d2 = 2;
        c.d3 = 3;
        Write(t, from, c);
        t.EntText[from] = "words";
        t.EntFont[from] = "Garamond";
        t.EntTag[from] = "Hatch";
        CopyColumns(t, from, to);
        EXPECT_EQ(t.EntTag[to], "Hatch");
        EXPECT_EQ(t.EntS3[to], k.radius ? 7 : 0);
        EXPECT_EQ(t.EntD1[to], k.angles ? 1 : 0);
        EXPECT_EQ(t.EntD3[to], k.d3 ? 3 : 0);
        EXPECT_EQ(t.EntText[to], k.text ? "words" : "");
        EXPECT_EQ(t.EntFont[to], k.font ? "Garamond" : "");
        const Columns got = Read(t, to);
        for (int n = 1; n <= 5; ++n) {
            const float expect = n <= k.points ? float(n) : 0;
            EXPECT_EQ(got.P(n).x, expect) << "point " << n;
            EXPECT_EQ(got.P(n).y, -expect) << "point " << n;
        }
    }
}

// ---------------------------------------------------------------- transforms

TEST(KindTransforms, MoveShiftsEveryPointOfTheKindOnly) {
    Columns leader;
    leader.kind = kLeader;
    for (int n = 1; n <= 5; ++n) leader.SetP(n, {float(n), float(n)});
    leader.x[3] = 1;  // EntX4: the text is left of the shoulder, not a point
    const Columns m = Moved(leader, 10, -2);
    ExpectNear(m.P(1), {11, -1}, 0);
    ExpectNear(m.P(3), {13, 1}, 0);
    ExpectNear(m.P(5), {15, 3}, 0);
    EXPECT_EQ(m.x[3], 1);
    EXPECT_EQ(m.y[3], 4);

    const Columns e = Moved(Ellipse(0, 0, 10, 0, 0.5f), 1, 1);
    EXPECT_EQ(e.x[2], 0.5f);  // the ratio is no coordinate
    ExpectNear(e.P(2), {1, 1}, 0);
}

TEST(KindTransforms, RotateTurnsPointsAnglesAndTextAngles) {
    // A quarter turn counter-clockwise on screen takes +x to "up", which is -y.
    ExpectNear(RotatePoint({10, 0}, {0, 0}, kHalfPi), {0, -10}, 1e-4f);
    ExpectNear(RotatePoint({12, 5}, {2, 5}, kPi), {-8, 5}, 1e-4f);

    const Columns arc = Arc(5, 5, 4, 5.5, 1.0);  // runs across 0
    const Columns r = Rotated(arc, {0, 0}, 1.2);
    EXPECT_NEAR(Sweep(r), Sweep(arc), 1e-9);
    EXPECT_NEAR(r.d1, 5.5 + 1.2 - kTwoPi, 1e-9);
    EXPECT_NEAR(r.d2, 2.2, 1e-9);
    EXPECT_EQ(r.s3, 4);
    // The turned ends still lie on the turned circle at the turned angles.
    ExpectNear(r.P(2), PointOnCircleAt(r.P(1), 4, r.d1));
    ExpectNear(r.P(3), PointOnCircleAt(r.P(1), 4, r.d2));

    Columns text;
    text.kind = kText;
    text.d1 = 30;  // degrees
    text.x[1] = 2.5f;  // height
    const Columns tr = Rotated(text, {0, 0}, kHalfPi);
    EXPECT_DOUBLE_EQ(tr.d1, 120);  // turned and stored with two decimals, as the program keeps it
    EXPECT_EQ(tr.x[1], 2.5f);
}

TEST(KindTransforms, ScaleRadiiRatiosAndArcs) {
    struct Case {
        float sx, sy, radius;
    };
    for (const Case k : {Case{2, 2, 6}, Case{-2, 3, 6}, Case{0.5f, 7, 1.5f}}) {
        const Columns c = Scaled(Circle(1, 1, 3), {0, 0}, k.sx, k.sy);
        EXPECT_FLOAT_EQ(c.s3, k.radius);  // follows the X factor alone
        ExpectNear(c.P(1), {k.sx, k.sy}, 1e-6f);
    }
    // An arc scaled evenly keeps its sweep about its scaled centre.
    const Columns arc = Arc(2, 2, 4, 0.3, 2.0);
    const Columns s = Scaled(arc, {0, 0}, 3, 3);
    ExpectNear(s.P(1), {6, 6});
    EXPECT_NEAR(s.s3, 12, 1e-3);
    EXPECT_NEAR(s.d1, 0.3, 1e-5);
    EXPECT_NEAR(s.d2, 2.0, 1e-5);
    // A negative factor mirrors: the arc still runs counter-clockwise, from the image of its
    // end to the image of its start.
    const Columns m = Scaled(arc, {0, 0}, -1, 1);
    ExpectNear(m.P(1), {-2, 2});
    ExpectNear(m.P(2), {-arc.x[2], arc.y[2]});
    ExpectNear(m.P(3), {-arc.x[1], arc.y[1]});
    EXPECT_NEAR(m.d1, kPi - 2.0, 1e-5);
    EXPECT_NEAR(m.d2, kPi - 0.3, 1e-5);
    EXPECT_NEAR(Sweep(m), Sweep(arc), 1e-5);
    // An ellipse along x stretched across by 2 has half the ratio.
    const Columns e = Scaled(Ellipse(0, 0, 10, 0, 0.5f), {0, 0}, 2, 1);
    ExpectNear(e.P(1), {20, 0}, 0);
    EXPECT_NEAR(e.x[2], 0.25f, 1e-6);
}

TEST(KindTransforms, MirrorSwapsArcEndsAndKeepsTheSweep) {
    // Across the x axis (a line from (0,0) to (10,0)): y changes sign.
    ExpectNear(MirrorPoint({3, 4}, {0, 0}, {10, 0}), {3, -4});
    ExpectNear(MirrorPoint({0, 0}, {0, 0}, {10, 0}), {0, 0}, 0);   // the line's start
    ExpectNear(MirrorPoint({7, 0}, {0, 0}, {10, 0}), {7, 0}, 1e-6f);  // on the line
    // Across the diagonal y = x: coordinates exchange.
    ExpectNear(MirrorPoint({1, 5}, {0, 0}, {4, 4}), {5, 1});

    const Columns arc = Arc(0, 3, 5, 0.25, 1.5);
    const Columns m = Mirrored(arc, {-10, 0}, {10, 0});
    ExpectNear(m.P(1), {0, -3});
    ExpectNear(m.P(2), MirrorPoint(arc.P(3), {-10, 0}, {10, 0}));
    ExpectNear(m.P(3), MirrorPoint(arc.P(2), {-10, 0}, {10, 0}));
    EXPECT_NEAR(m.d1, kTwoPi - 1.5, 1e-5);
    EXPECT_NEAR(m.d2, kTwoPi - 0.25, 1e-5);
    EXPECT_NEAR(Sweep(m), Sweep(arc), 1e-5);
    EXPECT_EQ(m.s3, 5);

    const Columns line = Mirrored(Line(1, 1, 2, 3), {0, 0}, {0, 10});
    ExpectNear(line.P(1), {-1, 1});
    ExpectNear(line.P(2), {-2, 3});
}

TEST(KindTransforms, MirrorOfAnAngularDimensionKeepsItsArcCounterClockwise) {
    Columns dim;
    dim.kind = kAngularDim;
    dim.SetP(1, {0, 0});
    dim.SetP(2, {10, 0});    // on the first leg
    dim.SetP(3, {0, -10});   // on the second leg, a quarter turn on
    dim.s3 = 5;
    dim.d1 = 0;
    dim.d2 = kHalfPi;
    dim.SetP(4, {5, 0});
    const Columns m = Mirrored(dim, {0, 0}, {1, 0});  // across the x axis
    ExpectNear(m.P(2), {0, 10});  // the legs exchange
    ExpectNear(m.P(3), {10, 0});
    EXPECT_NEAR(m.d1, kThreeHalfPi, 1e-5);
    EXPECT_NEAR(m.d2, 0, 1e-5);
    ExpectNear(m.P(4), {0, 5});  // the arc now starts at the image of its old end
}

}  // namespace
}  // namespace vantrel::kinds
