// The scan the pick, NearestEntity, NearestTwo and the snaps that search through them share
// (kinds::NextInReach): which slots it gives, and what each search then finds, past erased,
// hidden and emptied slots, at the last slot and among equally near objects; and the same of
// Snap to Point's own pass. Both test four slots at a time; over tables of every length and
// of numbers of every size they judge each slot as the rule for one slot does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "core/kinds.h"
#include "pick/pick.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

using kinds::KindSet;
using kinds::NextInReach;

// Every slot the scan gives from slot 1, each search scanning on from the next one.
template <class... Beyond>
std::vector<int> Walk(const Vary& v, KindSet set, PointF c, float reach, Beyond... beyond) {
    std::vector<int> slots;
    const int last = std::min<int>(v.EntityCount, kEntitySlots);
    for (int i = NextInReach(v.ent, 1, last, set, c, reach, beyond...); i < last;
         i = NextInReach(v.ent, i + 1, last, set, c, reach, beyond...))
        slots.push_back(i);
    return slots;
}

// A table about the click (50, 42), reach 5: what lies near it and what must never be given.
struct ScanTable : Drawing {
    int nearPoint, selected, bigCircle, atReach, nearText, leader, farText, lastSlot;
    ScanTable() {
        nearPoint = Point(50.5f, 42);
        V().ent.EntState[Point(50, 42)] = EntStateCode::Out;    // erased
        V().ent.EntState[Point(50, 42)] = EntStateCode::Off;    // on a hidden layer
        V().ent.EntState[Point(50, 42)] = EntStateCode::Empty;  // emptied
        selected = Point(51, 42);
        V().ent.EntState[selected] = EntStateCode::Sel;
        Line(49, 41, 51, 43);                   // a line: a kind not always asked for
        Point(60, 42);                          // beyond the reach
        bigCircle = Circle(50, 300, 258);       // its centre far off, its curve on the click
        atReach = Point(50, 47);                // exactly at the reach
        nearText = Text(47, 42, 20, "ABC");     // starts near the click
        farText = Text(-400, 42, 20, "long");   // starts far off
        leader = Dim(kLeader, 0, 44, 100, 44, 0, 0, 0, 0, 100, 44);  // passes 2 units off
        Circle(300, 300, 10);
        lastSlot = Point(50, 42);
        // Past the drawing's count: a stale slot on the click.
        V().ent.EntType[V().EntityCount] = kPoint;
        V().ent.EntState[V().EntityCount] = EntStateCode::On;
        V().ent.EntX1[V().EntityCount] = 50;
        V().ent.EntY1[V().EntityCount] = 42;
        // Slot 0 holds no entity, whatever its columns say.
        V().ent.EntType[0] = kPoint;
        V().ent.EntState[0] = EntStateCode::On;
        V().ent.EntX1[0] = 50;
        V().ent.EntY1[0] = 42;
    }
};

TEST(SharedScan, GivesTheShownSlotsOfTheKindsAskedForThatCouldLieInReach) {
    ScanTable d;
    const Vary& v = d.V();
    const PointF c{50, 42};
    const int line = d.selected + 1;
    EXPECT_EQ(Walk(v, kinds::kDrawnKinds, c, 5),
              (std::vector<int>{d.nearPoint, d.selected, line, d.bigCircle, d.atReach, d.nearText, d.leader, d.lastSlot}));
    EXPECT_EQ(Walk(v, kinds::Of(kPoint), c, 5), (std::vector<int>{d.nearPoint, d.selected, d.atReach, d.lastSlot}));
    EXPECT_EQ(Walk(v, kinds::Of(kLine, kCircle), c, 5), (std::vector<int>{line, d.bigCircle}));
    // A text by the caller's judgement: here every text could reach.
    EXPECT_EQ(Walk(v, kinds::Of(kText), c, 5, [](int, int) { return false; }), (std::vector<int>{d.nearText, d.farText}));
    // A smaller reach: the point at the old reach goes, the others stay.
    EXPECT_EQ(Walk(v, kinds::Of(kPoint), c, 1), (std::vector<int>{d.nearPoint, d.selected, d.lastSlot}));
    // The scan gives the slot it starts from, and nothing from the end on.
    const int last = v.EntityCount;
    EXPECT_EQ(NextInReach(v.ent, d.selected, last, kinds::kDrawnKinds, c, 5), d.selected);
    EXPECT_EQ(NextInReach(v.ent, d.lastSlot, last, kinds::kDrawnKinds, c, 5), d.lastSlot);
    EXPECT_EQ(NextInReach(v.ent, last, last, kinds::kDrawnKinds, c, 5), last);
}

// The searches that run on the scan, each as the program calls it, at the click (50, 42) on
// a view 100 units wide; each gives the slot it found, -1 for none.
struct Search {
    const char* name;
    std::function<int(Drawing&)> run;
};

int ByPick(Drawing& d) {
    d.surface.SetWorldWindow({0, 0, 100, 80});  // the tolerance: 9.6 units
    d.Use("Object Select");
    d.V().CurStep = 1;
    d.Click(50, 42);
    PickObject(d.V());
    return d.V().PickedEntity;
}

int ByNearestEntity(Drawing& d) {
    return kinds::NearestEntity(d.V().ent, d.V().EntityCount, {50, 42}, 9.6f, kinds::Of(kLine, kCircle, kArc), {}).slot;
}

int ByNearestTwo(Drawing& d) {
    kinds::NearestRule exact;
    exact.arcMargin = 0;
    return kinds::NearestTwo(d.V().ent, d.V().EntityCount, {50, 42}, 9.6f, kinds::Of(kLine, kCircle, kArc), {}, exact)
        .nearest.slot;
}

int BySnapMidpoint(Drawing& d) {
    d.surface.SetWorldWindow({0, 0, 100, 80});
    d.Use("Line");
    d.V().CurStep = 2;
    d.Click(50, 42);
    SnapMidpoint(d.V());
    return d.V().PickedEntity;
}

int BySnapPerpendicular(Drawing& d) {
    d.surface.SetWorldWindow({0, 0, 100, 80});
    d.Use("Line");
    d.V().CurStep = 2;
    d.Click(50, 42);
    d.V().PickedEntity = -1;
    SnapPerpendicular(d.V());
    return d.V().PickedEntity;
}

void Far(Drawing& d, int n) {
    for (int i = 0; i < n; ++i) d.Circle(1000.0f + static_cast<float>(i), 1000, 3);
}

void Erase(Drawing& d, int slot, EntStateCode s) { d.V().ent.EntState[slot] = s; }

TEST(SharedScan, EverySearchFindsTheSameObject) {
    struct Case {
        const char* name;
        std::function<int(Drawing&)> build;  // gives the slot every search must find, -1 for none
    };
    const Case cases[] = {
        {"past erased, hidden and emptied objects on the click",
         [](Drawing& d) {
             Erase(d, d.Line(0, 42, 100, 42), EntStateCode::Out);
             Erase(d, d.Circle(50, 32, 10), EntStateCode::Off);
             Erase(d, d.Line(0, 42, 100, 42), EntStateCode::Empty);
             return d.Circle(50, 30, 10);  // 2 units off
         }},
        {"an erased object nearer than the last one",
         [](Drawing& d) {
             const int shown = d.Line(0, 44, 100, 44);
             Far(d, 40);
             Erase(d, d.Line(0, 42.5f, 100, 42.5f), EntStateCode::Out);
             return shown;
         }},
        {"in the last slot, with a stale slot past it on the click",
         [](Drawing& d) {
             d.Line(0, 46, 100, 46);
             Far(d, 300);
             const int last = d.Line(0, 43, 100, 43);
             const int stale = d.Line(0, 42, 100, 42);
             d.V().EntityCount = stale;
             return last;
         }},
        {"in the table's last slot, the drawing's count past the table",
         [](Drawing& d) {
             d.Line(0, 46, 100, 46);
             d.V().EntityCount = kEntitySlots - 1;
             const int last = d.Line(0, 43, 100, 43);
             d.V().EntityCount = kEntitySlots + 7;
             return last;
         }},
        {"past slot 0, which holds no entity whatever its columns say",
         [](Drawing& d) {
             EntityTable& t = d.V().ent;
             t.EntType[0] = kLine;
             t.EntState[0] = EntStateCode::On;
             t.EntX1[0] = 0, t.EntY1[0] = 42, t.EntX2[0] = 100, t.EntY2[0] = 42;
             return d.Circle(50, 30, 10);
         }},
        {"in slot 1, everything after it far",
         [](Drawing& d) {
             const int first = d.Circle(50, 39, 4);
             Far(d, 100);
             return first;
         }},
        {"equally near lines: the later slot, found after the reach shrank to it",
         [](Drawing& d) {
             d.Line(0, 40, 100, 40);
             Far(d, 50);
             d.Line(0, 45, 100, 45);
             return d.Line(0, 44, 100, 44);
         }},
        {"equally near small circles, each as far from the click as its square: the later slot",
         [](Drawing& d) {
             d.Circle(50, 39.75f, 0.25f);  // nearest at (50, 40)
             Far(d, 50);
             return d.Circle(50, 44.25f, 0.25f);  // nearest at (50, 44)
         }},
        {"equally near, the later one erased: the earlier",
         [](Drawing& d) {
             const int earlier = d.Line(0, 40, 100, 40);
             Erase(d, d.Line(0, 44, 100, 44), EntStateCode::Out);
             return earlier;
         }},
        {"a long line whose ends lie far off, after a nearer circle's centre",
         [](Drawing& d) {
             d.Circle(50, 39, 1);  // 2 units off
             Far(d, 10);
             return d.Line(-5000, 43, 5000, 43);
         }},
        {"a large circle whose centre lies far off",
         [](Drawing& d) {
             d.Line(0, 45, 100, 45);
             return d.Circle(50, 300, 257);
         }},
        {"nothing within reach",
         [](Drawing& d) {
             Far(d, 20);
             d.Line(0, 150, 100, 150);  // beyond the snaps' reach of the view's width too
             return -1;
         }},
    };
    const Search searches[] = {{"Object Select", ByPick},
                               {"NearestEntity", ByNearestEntity},
                               {"NearestTwo", ByNearestTwo},
                               {"Snap Midpoint", BySnapMidpoint},
                               {"Snap Perpendicular", BySnapPerpendicular}};
    for (const auto& c : cases) {
        for (const auto& s : searches) {
            SCOPED_TRACE(std::string(c.name) + " / " + s.name);
            Drawing d;
            const int expected = c.build(d);
            EXPECT_EQ(s.run(d), expected);
        }
    }
}

// Snap to Point, which offers each slot's points in turn (offering a point costs no more than
// the scan's quick test): the points of every kind, past erased slots, to the last slot. The
// click (50, 42) on a view 100 wide.
TEST(SharedScan, SnapToPointTakesThePointEachKindOffers) {
    struct Case {
        const char* name;
        std::function<void(Drawing&)> build;
        PointF expect;
    };
    const Case cases[] = {
        {"an arc's stored end, off its circle",
         [](Drawing& d) {
             d.Point(55, 42);
             const int arc = d.Arc(500, 500, 10, 0, kHalfPi);
             d.V().ent.EntX2[arc] = 51;
             d.V().ent.EntY2[arc] = 42;
         },
         {51, 42}},
        {"a text's insertion point, far from its start",
         [](Drawing& d) {
             d.Point(55, 42);
             const int text = d.Text(-400, 300, 20, "far");
             d.V().ent.EntX4[text] = 50;
             d.V().ent.EntY4[text] = 43;
         },
         {50, 43}},
        {"a linear dimension's measured point, far from its dimension line",
         [](Drawing& d) {
             d.Point(55, 42);
             d.Dim(kOrthoDim, 50.5f, 42, 900, 42, 50.5f, 900, 900, 900, 400, 950);
         },
         {50.5f, 42}},
        {"the end of an ellipse's second axis, far from its centre",
         [](Drawing& d) {
             d.Point(55, 42);
             d.Ellipse(50, 100, 52, 100, 28.5f);  // the second half-axis 57 units long
         },
         {50, 43}},
        {"likewise, the ellipse found after a nearer point far from every point it holds",
         [](Drawing& d) {
             d.Point(55, 42);
             Far(d, 8);
             d.Ellipse(50, 100, 52, 100, 28.5f);
             Far(d, 8);
         },
         {50, 43}},
        {"a leader's point 5, found after a nearer point far from its other points",
         [](Drawing& d) {
             d.Point(55, 42);
             Far(d, 8);
             d.Dim(kLeader, 900, 900, 950, 900, 900, 950, 950, 950, 50.5f, 42);
             Far(d, 8);
         },
         {50.5f, 42}},
        {"past erased, hidden and emptied points on the click",
         [](Drawing& d) {
             Erase(d, d.Point(50, 42), EntStateCode::Out);
             Erase(d, d.Point(50, 42), EntStateCode::Off);
             Erase(d, d.Point(50, 42), EntStateCode::Empty);
             d.Point(52, 42);
         },
         {52, 42}},
        {"equally near points: the first stays",
         [](Drawing& d) {
             d.Point(52, 42);
             Far(d, 30);
             d.Point(48, 42);
         },
         {52, 42}},
        {"in the last slot, with a stale slot past it on the click",
         [](Drawing& d) {
             d.Point(55, 42);
             Far(d, 100);
             d.Point(51, 42);
             const int stale = d.Point(50, 42);
             d.V().EntityCount = stale;
         },
         {51, 42}},
        {"in the table's last slot, the drawing's count past the table",
         [](Drawing& d) {
             d.Point(55, 42);
             d.V().EntityCount = kEntitySlots - 1;
             d.Point(50, 43);
             d.V().EntityCount = kEntitySlots + 7;
         },
         {50, 43}},
        {"nothing within the view's width: the point stays",
         [](Drawing& d) {
             Far(d, 20);
             d.Point(50, 150);
         },
         {50, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        c.build(d);
        d.surface.SetWorldWindow({0, 0, 100, 80});
        d.Use("Line");
        Vary& v = d.V();
        v.CurStep = 2;
        v.LastX = 0, v.LastY = 0;
        v.CurX = 50, v.CurY = 42;
        d.Click(50, 42);
        SnapToPoint(v);
        EXPECT_NEAR(v.CurX, c.expect.x, 1e-3);
        EXPECT_NEAR(v.CurY, c.expect.y, 1e-3);
    }
}

// Of equally near objects, a search asked for the first keeps the first, and a skipped slot is
// passed over however near.
TEST(SharedScan, FirstOfEqualAndSkip) {
    Drawing d;
    const int first = d.Line(0, 40, 100, 40);
    Far(d, 30);
    const int second = d.Line(0, 44, 100, 44);
    const int nearest = d.Line(0, 42.5f, 100, 42.5f);
    const Vary& v = d.V();
    const KindSet lines = kinds::Of(kLine);
    EXPECT_EQ(kinds::NearestEntity(v.ent, v.EntityCount, {50, 42}, 9.6f, lines, {}).slot, nearest);
    EXPECT_EQ(kinds::NearestEntity(v.ent, v.EntityCount, {50, 42}, 9.6f, lines, {}, nearest).slot, second);
    EXPECT_EQ(kinds::NearestEntity(v.ent, v.EntityCount, {50, 42}, 9.6f, lines, {}, nearest, true).slot, first);
    // At exactly the reach given: found.
    EXPECT_EQ(kinds::NearestEntity(v.ent, v.EntityCount, {50, 42}, 2.0f, lines, {}, nearest).slot, second);
    EXPECT_EQ(kinds::NearestEntity(v.ent, v.EntityCount, {50, 42}, 1.9f, lines, {}, nearest).slot, -1);
}

// The intersection snap's pair: the nearest and the nearest other, the two equally near, one
// in the last slot, past an erased line on the click.
TEST(SharedScan, TheIntersectionSnapsPairPastErasedSlotsToTheLast) {
    Drawing d;
    d.surface.SetWorldWindow({0, 0, 100, 80});
    const int across = d.Line(0, 42, 100, 42);
    Far(d, 60);
    Erase(d, d.Line(0, 42.5f, 100, 42.5f), EntStateCode::Out);
    Erase(d, d.Line(50.5f, 0, 50.5f, 80), EntStateCode::Off);
    const int down = d.Line(50, 0, 50, 80);
    Vary& v = d.V();
    kinds::NearestRule exact;
    exact.arcMargin = 0;
    const kinds::FoundTwo two = kinds::NearestTwo(v.ent, v.EntityCount, {50.5f, 42.5f}, 9.6f, kinds::Of(kLine), {}, exact);
    EXPECT_EQ(two.nearest.slot, down);  // the later of two equally near
    EXPECT_EQ(two.other.slot, across);
    d.Use("Line");
    v.CurStep = 2;
    d.Click(50.5f, 42.5f);
    SnapIntersection(v);
    EXPECT_EQ(v.PickedEntity, down);
    EXPECT_EQ(v.PickedEntity2, across);
    EXPECT_FLOAT_EQ(v.CurX, 50);
    EXPECT_FLOAT_EQ(v.CurY, 42);

    // The other one farther than the nearest, later in the table: the scan keeps the reach of
    // the farther of the two.
    v.ent.EntState[down] = EntStateCode::Out;
    const int circle = d.Circle(50.5f, 54.5f, 11);  // nearest at (50.5, 43.5), 1 unit off
    const kinds::FoundTwo pair = kinds::NearestTwo(v.ent, v.EntityCount, {50.5f, 42.5f}, 9.6f, kinds::Of(kLine, kCircle), {}, exact);
    EXPECT_EQ(pair.nearest.slot, across);
    EXPECT_EQ(pair.other.slot, circle);
}

// Tables of 1 to 41 slots (the last ones fewer than four in every way) of every kind and
// state, their numbers about the click at scales from 1e-30 to 1e25, some exactly on the
// click or at the reach, some not numbers or infinite; clicks and reaches of those scales
// (where the squares of the distances leave the 32-bit floats too).
class RandomTables {
public:
    explicit RandomTables(std::uint64_t seed) : state_(seed) {}

    void Fill(Drawing& d) {
        Vary& v = d.V();
        EntityTable& t = v.ent;
        scale = kScales[Below(std::size(kScales))];
        const float clickSpread = Below(2) ? scale : 1e4f;
        click = {Coordinate(0, clickSpread), Coordinate(0, clickSpread)};
        reach = (Below(2) ? scale : kScales[Below(std::size(kScales))]) * static_cast<float>(Below(4) + 1) / 2;
        const int count = 2 + static_cast<int>(Below(41));
        constexpr EntStateCode kStates[] = {EntStateCode::On, EntStateCode::On, EntStateCode::On, EntStateCode::Sel,
                                            EntStateCode::Off, EntStateCode::Out, EntStateCode::Empty};
        for (int i = 0; i <= count + 4; ++i) {  // four slots past the count, which nothing may give
            t.EntType[i] = static_cast<std::int16_t>(Below(12));  // 0 and 11 are no kind
            t.EntState[i] = kStates[Below(std::size(kStates))];
            for (auto* column : {&t.EntX1, &t.EntX2, &t.EntX3, &t.EntX4, &t.EntX5})
                (*column)[i] = Coordinate(click.x, scale);
            for (auto* column : {&t.EntY1, &t.EntY2, &t.EntY3, &t.EntY4, &t.EntY5})
                (*column)[i] = Coordinate(click.y, scale);
            t.EntS3[i] = Coordinate(0, scale);
            if (t.EntType[i] == kEllipse) t.EntX3[i] = Coordinate(0, 4);
            t.EntD1[i] = static_cast<double>(Below(7));
            t.EntD2[i] = static_cast<double>(Below(7));
        }
        v.EntityCount = count;
    }

    float scale = 1, reach = 1;
    PointF click;

private:
    static constexpr float kScales[] = {1e-30f, 1e-20f, 1e-3f, 1, 50, 1e4f, 1e25f};
    std::uint64_t Next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    float Coordinate(float about, float spread) {
        switch (Below(40)) {
            case 0: return std::numeric_limits<float>::quiet_NaN();
            case 1: return std::numeric_limits<float>::infinity();
            case 2: return -std::numeric_limits<float>::infinity();
            case 3: case 4: return about;
            case 5: return about + reach;
            case 6: return about - reach;
            default: return about + spread * (static_cast<float>(Below(2001)) / 1000.0f - 1.0f);
        }
    }
    std::uint64_t state_;
};

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

TEST(SharedScan, FourSlotsAtATimeJudgeEachSlotAsOneAtATime) {
    Drawing d;
    RandomTables tables(20240611);
    for (int round = 0; round < 400; ++round) {
        tables.Fill(d);
        Vary& v = d.V();
        const EntityTable& t = v.ent;
        const PointF c = tables.click;
        SCOPED_TRACE("table " + std::to_string(round) + ", " + std::to_string(v.EntityCount) + " slots");

        // The slots the scan gives: every shown slot of a kind asked for that the test of one
        // slot cannot put beyond; kinds above 5 by the caller's test, here one by its slot.
        const float slack = kinds::RoughSlack(c, tables.reach);
        auto callers = [](int i, int) { return i % 3 == 0; };
        for (KindSet set : {kinds::kDrawnKinds, kinds::Of(kPoint), kinds::Of(kLine, kCircle, kArc), kinds::Of(kText, kLeader)}) {
            std::vector<int> each;
            for (int i = 1; i < v.EntityCount; ++i) {
                const int kind = t.EntType[i];
                if (!kinds::Shown(t.EntState[i]) || !kinds::Has(set, kind)) continue;
                if (kind <= kPoint ? !kinds::RoughlyBeyond(t, i, kind, c, slack) : !callers(i, kind)) each.push_back(i);
            }
            EXPECT_EQ(Walk(v, set, c, tables.reach, callers), each);
        }

        // NearestEntity: the nearest point of every shown line, circle, arc or point, the later
        // of equally near ones.
        kinds::Found plain;
        float best = tables.reach;
        for (int i = 1; i < v.EntityCount; ++i) {
            PointF k;
            if (!kinds::Shown(t.EntState[i]) || !kinds::Has(kinds::Of(kLine, kCircle, kArc, kPoint), t.EntType[i]) ||
                !kinds::NearestPoint(t, i, c, {}, k))
                continue;
            const float dist = geom::Dist(k, c);
            if (dist <= best) plain = {i, best = dist, k};
        }
        const kinds::Found found = kinds::NearestEntity(t, v.EntityCount, c, tables.reach, kinds::Of(kLine, kCircle, kArc, kPoint), {});
        EXPECT_EQ(found.slot, plain.slot);
        if (found.slot == plain.slot && found.slot != -1) {
            EXPECT_TRUE(SameFloat(found.point.x, plain.point.x) && SameFloat(found.point.y, plain.point.y));
        }

        // Snap to Point, at the first step of a line: the first of the nearest points every
        // shown slot offers, nearer than the view's width; a point not made of numbers is
        // never stored.
        d.surface.SetWorldWindow({0, 0, tables.reach, tables.reach});
        bool any = false;
        PointF point;
        best = tables.reach;
        for (int i = 1; i < v.EntityCount; ++i) {
            if (!kinds::Shown(t.EntState[i])) continue;
            kinds::ForEachSnapPoint(t, i, [&](PointF p) {
                const float dist = geom::Dist(c, p);
                if (dist < best) best = dist, point = p, any = true;
            });
        }
        d.Use("Line");
        v.CurStep = 1;
        v.LastX = v.LastY = -7;
        d.Click(c.x, c.y);
        SnapToPoint(v);
        const bool stored = any && std::isfinite(point.x) && std::isfinite(point.y);
        EXPECT_TRUE(SameFloat(v.LastX, stored ? point.x : -7)) << v.LastX << " " << point.x;
        EXPECT_TRUE(SameFloat(v.LastY, stored ? point.y : -7)) << v.LastY << " " << point.y;
    }
}

}  // namespace
}  // namespace vantrel::test
