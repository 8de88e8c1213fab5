// Intersection Trim driven as the user drives it: Edits > Intersection Trim, a click near the
// junction of two double walls, mouse moves, a second click; checked on the new lines, the
// erased ones, the journal, the preview and the messages.
#include <cmath>
#include <vector>

#include "edit/edit_fixture.h"
#include "edit/trim.h"

namespace vantrel::test {
namespace {

// Two walls 10 wide crossing right through each other as a # about (500, 400): lines 0 and
// 1 horizontal at y = 400 and 410, lines 2 and 3 vertical at x = 500 and 510, each running
// 100 either way. Points below are given relative to (500, 400).
constexpr float kOx = 500, kOy = 400;

struct Walls : EditDrawing {
    int line[4];
    Walls() {
        line[0] = Line(kOx - 100, kOy, kOx + 100, kOy);
        line[1] = Line(kOx - 100, kOy + 10, kOx + 100, kOy + 10);
        line[2] = Line(kOx, kOy - 100, kOx, kOy + 100);
        line[3] = Line(kOx + 10, kOy - 100, kOx + 10, kOy + 100);
        const Colour colours[4] = {0xFF, 0xFF00, 0xFF0000, 0xFFFF};
        for (int i = 0; i < 4; ++i) {
            v->ent.EntColor[line[i]] = colours[i];
            v->ent.EntLayer[line[i]] = static_cast<std::int16_t>(5 + i);
            v->ent.EntStyle[line[i]] = static_cast<std::int16_t>(i);
        }
    }
    void Start() {
        Menu("editsintersectiontrim");
        ASSERT_EQ(v->CurFunction, "Intersection");
    }
    void At(float x, float y) { LeftClick(kOx + x, kOy + y); }
    void Move(float x, float y) { MouseTo(kOx + x, kOy + y); }
    // The first click near line 0, nearer to line 2 than to line 3.
    void PickJunction() { At(4, 1); }
};

struct Want {
    float x1, y1, x2, y2;
    int source;
};

TEST(IntersectionTrim, TheFirstClickPicksAndPairsTheFourLinesAndHidesThem) {
    Walls d;
    Vary& v = d.V();
    d.Start();
    EXPECT_EQ(v.ReturnFunction, "Intersection");
    EXPECT_EQ(v.CurPrompt, "(Click near intersection:)");
    const size_t before = d.surface.calls.size();
    d.PickJunction();
    // The repaint leaves the four lines out of the picture.
    for (size_t k = before; k < d.surface.calls.size(); ++k)
        EXPECT_NE(d.surface.calls[k].kind, SurfaceCall::Line) << k;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.XTrimLine[i], d.line[i]) << i;
        EXPECT_EQ(d.State(d.line[i]), EntStateCode::Sel) << i;
    }
    EXPECT_EQ(v.XTrimCrossDist[0], 10);
    EXPECT_EQ(v.XTrimCrossDist[2], 10);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurPrompt, "(Move cursor and click to trim:)");
    EXPECT_EQ(d.Count(), 5);
    EXPECT_EQ(v.UndoCount, 1);
}

TEST(IntersectionTrim, TheSecondClickAppendsTheJunctionItsPlaceChooses) {
    struct Case {
        const char* what;
        float x, y;
        std::vector<Want> lines;
    } cases[] = {
        {"outside both walls: an L turning away from the click", -5, -5,
         {{100, 0, 0, 0, 0}, {0, 100, 0, 0, 2}, {100, 10, 10, 10, 1}, {10, 100, 10, 10, 3}}},
        {"inside wall B only: wall A runs through", 5, -5,
         {{0, 100, 0, 10, 2},
          {-100, 10, 0, 10, 1},
          {10, 100, 10, 10, 3},
          {100, 10, 10, 10, 1},
          {-100, 0, 100, 0, 0}}},
        {"inside wall A only: wall B runs through", -5, 5,
         {{100, 0, 10, 0, 0},
          {10, -100, 10, 0, 3},
          {100, 10, 10, 10, 1},
          {10, 100, 10, 10, 3},
          {0, -100, 0, 100, 2}}},
        {"inside both: a cross", 5, 5,
         {{-100, 0, 0, 0, 0},
          {0, -100, 0, 0, 2},
          {-100, 10, 0, 10, 1},
          {0, 100, 0, 10, 2},
          {100, 0, 10, 0, 0},
          {10, -100, 10, 0, 3},
          {100, 10, 10, 10, 1},
          {10, 100, 10, 10, 3}}},
        {"on a line of wall A, beyond wall B: a tee", 15, 0,
         {{-100, 0, 0, 0, 0}, {0, -100, 0, 0, 2}, {-100, 10, 0, 10, 1}, {0, 100, 0, 10, 2},
          {10, -100, 10, 100, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Walls d;
        Vary& v = d.V();
        d.Start();
        d.PickJunction();
        const int group = v.NextUndoGroup;
        d.At(c.x, c.y);
        ASSERT_EQ(d.Count() - 5, static_cast<int>(c.lines.size()));
        for (size_t k = 0; k < c.lines.size(); ++k) {
            const int s = 5 + static_cast<int>(k);
            const Want& w = c.lines[k];
            EXPECT_EQ(v.ent.EntType[s], kLine) << k;
            EXPECT_NEAR(v.ent.EntX1[s], kOx + w.x1, 1e-3) << k;
            EXPECT_NEAR(v.ent.EntY1[s], kOy + w.y1, 1e-3) << k;
            EXPECT_NEAR(v.ent.EntX2[s], kOx + w.x2, 1e-3) << k;
            EXPECT_NEAR(v.ent.EntY2[s], kOy + w.y2, 1e-3) << k;
            const int source = d.line[w.source];
            EXPECT_EQ(v.ent.EntColor[s], v.ent.EntColor[source]) << k;
            EXPECT_EQ(v.ent.EntLayer[s], v.ent.EntLayer[source]) << k;
            EXPECT_EQ(v.ent.EntStyle[s], v.ent.EntStyle[source]) << k;
            EXPECT_EQ(d.State(s), EntStateCode::On) << k;
            EXPECT_EQ(v.LayerUsed[v.ent.EntLayer[s]], "Yes:") << k;
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.State(d.line[i]), EntStateCode::Out) << i;
        // New lines, then the four erased, in one group.
        const int records = static_cast<int>(c.lines.size()) + 4;
        ASSERT_EQ(v.UndoCount, 1 + records);
        for (int r = 1; r <= records; ++r) EXPECT_EQ(v.UndoGroup[r], group) << r;
        EXPECT_EQ(v.UndoEntity[records], d.line[3]);
        EXPECT_EQ(v.CurFunction, "Intersection");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.CurPrompt, "(Click near intersection:)");

        d.Undo();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.State(d.line[i]), EntStateCode::On) << i;
        for (int s = 5; s < d.Count(); ++s) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
        d.Redo();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.State(d.line[i]), EntStateCode::Out) << i;
        for (int s = 5; s < d.Count(); ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    }
}

TEST(IntersectionTrim, APieceShorterThanTheMinimumIsNotAppended) {
    // Line 0 made to end just past the corner its piece runs to, with the click's foot near
    // that corner: its piece is as long as the overshoot.
    struct Case {
        float overshoot;
        int appended;
    } cases[] = {{0.011f, 3}, {0.02f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overshoot);
        Walls d;
        Vary& v = d.V();
        d.Start();
        d.PickJunction();
        v.ent.EntX2[d.line[0]] = kOx + c.overshoot;
        d.At(-0.5f, -0.5f);
        EXPECT_EQ(d.Count() - 5, c.appended);
        EXPECT_EQ(d.State(d.line[0]), EntStateCode::Out) << "erased all the same";
    }
}

TEST(IntersectionTrim, ThePreviewDrawsTheJunctionUnderTheCursor) {
    Walls d;
    Vary& v = d.V();
    d.Start();
    const size_t before = d.surface.calls.size();
    d.Move(-5, -5);
    EXPECT_EQ(d.surface.calls.size(), before) << "nothing before the first click";
    d.PickJunction();
    struct Case {
        float x, y;
        size_t lines;
    } cases[] = {{-5, -5, 4}, {5, -5, 5}, {5, 5, 8}, {-5, 5, 5}, {-50, 60, 4}};
    for (const Case& c : cases) {
        d.Move(c.x, c.y);
        const auto drawn = d.SinceRestore(SurfaceCall::Line);
        ASSERT_EQ(drawn.size(), c.lines) << c.x << "," << c.y;
        for (const auto& call : drawn) EXPECT_EQ(call.dash, DashStyle::Dot);
    }
    // The preview of the cross shows what the click then appends.
    d.Move(5, 5);
    const auto drawn = d.SinceRestore(SurfaceCall::Line);
    EXPECT_EQ(v.XTrimCursorDist[0], 5);
    d.At(5, 5);
    ASSERT_EQ(d.Count(), 13);
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(static_cast<float>(drawn[k].a), v.ent.EntX1[5 + k]) << k;
        EXPECT_FLOAT_EQ(static_cast<float>(drawn[k].d), v.ent.EntY2[5 + k]) << k;
    }
}

TEST(IntersectionTrim, APickWithoutTwoDoubleWallsIsRefusedAndMarksNothing) {
    struct Case {
        const char* what;
        void (*draw)(EditDrawing&);
    } cases[] = {
        {"three lines", [](EditDrawing& d) {
             d.Line(400, 400, 600, 400);
             d.Line(400, 410, 600, 410);
             d.Line(500, 300, 500, 500);
             d.Circle(505, 405, 3);
         }},
        {"three parallel lines and one across", [](EditDrawing& d) {
             d.Line(400, 400, 600, 400);
             d.Line(400, 410, 600, 410);
             d.Line(400, 390, 600, 390);
             d.Line(500, 300, 500, 500);
         }},
        {"the second pair is not parallel", [](EditDrawing& d) {
             d.Line(400, 400, 600, 400);
             d.Line(400, 410, 600, 410);
             d.Line(500, 300, 500, 500);
             d.Line(420, 300, 620, 500);
         }},
        {"all four parallel", [](EditDrawing& d) {
             d.Line(400, 400, 600, 400);
             d.Line(400, 410, 600, 410);
             d.Line(400, 390, 600, 390);
             d.Line(400, 420, 600, 420);
         }},
        {"the fourth line lies beyond the reach of two inches", [](EditDrawing& d) {
             d.Line(300, 400, 700, 400);
             d.Line(300, 410, 700, 410);
             d.Line(500, 200, 500, 600);
             d.Line(700, 200, 700, 600);  // 196 from the click; the reach is 192
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditDrawing d;
        Vary& v = d.V();
        c.draw(d);
        d.Menu("editsintersectiontrim");
        d.LeftClick(504, 401);
        EXPECT_EQ(v.frm.entry.Text, "No valid objects:");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.CurFunction, "Intersection");
        for (int s = 1; s < d.Count(); ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
        // The second click is a new first click, and finds the same: nothing is erased.
        d.LeftClick(505, 402);
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(d.Count(), 5);
        EXPECT_EQ(v.UndoCount, 1);
    }
}

TEST(IntersectionTrim, TheReachFollowsTheZoom) {
    // The fourth line 190 from the click is found with the reach of 192 ...
    EditDrawing d;
    Vary& v = d.V();
    d.Line(300, 400, 700, 400);
    d.Line(300, 410, 700, 410);
    d.Line(500, 200, 500, 600);
    d.Line(694, 200, 694, 600);
    d.Menu("editsintersectiontrim");
    d.LeftClick(504, 401);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.XTrimLine[3], 4);
    d.Escape();
    EXPECT_EQ(v.CurFunction, "Intersection");
    for (int s = 1; s < 5; ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    // ... and not once the view shows half as much across.
    d.surface.SetWorldWindow(WorldWindow{250, 200, 500, 400});
    d.LeftClick(504, 401);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.frm.entry.Text, "No valid objects:");
}

TEST(IntersectionTrim, MenuAndRefusals) {
    {
        EditDrawing d;
        d.Line(400, 400, 600, 400);
        d.Line(400, 410, 600, 410);
        d.Line(500, 300, 500, 500);
        d.Menu("editsintersectiontrim");
        EXPECT_EQ(d.V().CurFunction, "Object Select") << "three entities: the item does nothing";
    }
    {
        Walls d;
        Vary& v = d.V();
        v.ent.EntTag[d.line[3]] = "Hatch";
        d.Start();
        d.PickJunction();
        ASSERT_FALSE(d.dialogs.messages.empty());
        EXPECT_EQ(LastMessage(d), "Can't do that to a hatch");
        EXPECT_EQ(v.CurStep, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.State(d.line[i]), EntStateCode::On);
    }
    {
        Walls d;
        Vary& v = d.V();
        v.EntityCount = 79895;  // room for fewer than eight new lines
        d.Start();
        d.PickJunction();
        EXPECT_EQ(LastMessage(d), "Operation is too big for memory!");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.CurFunction, "Intersection");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.State(d.line[i]), EntStateCode::On);
    }
}

TEST(IntersectionTrim, JunctionGeometry) {
    Walls d;
    Vary& v = d.V();
    d.Start();
    d.PickJunction();
    // A click exactly on a line of wall A lies inside it; at the upper bound of the width it
    // does not.
    XTrimFeet(v, PointF{kOx - 50, kOy});
    EXPECT_EQ(XTrimJunctionCode(v), 3);
    XTrimFeet(v, PointF{kOx - 50, kOy - 0.04f});
    EXPECT_EQ(XTrimJunctionCode(v), 3);
    XTrimFeet(v, PointF{kOx - 50, kOy - 0.06f});
    EXPECT_EQ(XTrimJunctionCode(v), 0);
    // Walls meeting at an angle and stopping short: the corner is where the unbounded lines
    // cross.
    v.ent.EntX1[d.line[2]] = kOx + 20;
    v.ent.EntY1[d.line[2]] = kOy + 30;
    v.ent.EntX2[d.line[2]] = kOx + 120;
    v.ent.EntY2[d.line[2]] = kOy + 130;
    const PointF x = XTrimCornerPoint(v, 0, 2);
    EXPECT_NEAR(x.x, kOx - 10, 1e-3);
    EXPECT_NEAR(x.y, kOy, 1e-3);
    // A line lying wholly on the click's side of its foot keeps its first point.
    XTrimFeet(v, PointF{kOx + 150, kOy - 5});
    const PointF kept = XTrimKeptEnd(v, 0, PointF{kOx + 200, kOy});
    EXPECT_EQ(kept.x, kOx - 100);
}

}  // namespace
}  // namespace vantrel::test
