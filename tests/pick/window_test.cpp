// Window selection, plain and filtered, and the end of Zoom Window.
#include <gtest/gtest.h>

#include <functional>

#include "support/drawing.h"
#include "pick/pick.h"

namespace vantrel::test {
namespace {

// Makes Window Select current. Window sets both corners and a click count of 2 before calling
// WindowClick, as if the user had clicked both corners.
struct WindowDrawing : Drawing {
    WindowDrawing() { Use("Window Select"); }
    void Window(float x1, float y1, float x2, float y2) {
        v->WindowX1 = x1; v->WindowY1 = y1; v->WindowX2 = x2; v->WindowY2 = y2;
        v->WindowClicks = 2;
        WindowClick(*v);
    }
};

struct InsideCase {
    const char* name;
    // Adds one entity to a fresh drawing and returns its slot.
    std::function<int(Drawing&)> build;  // returns the slot under test
    bool selected;
};

TEST(WindowSelect, SelectsWhatLiesWhollyInsideByEachKindsTestPoints) {
    // The window is (100, 100) - (300, 300) in every case.
    const InsideCase cases[] = {
        {"line inside", [](Drawing& d) { return d.Line(120, 120, 280, 280); }, true},
        {"line with one end outside", [](Drawing& d) { return d.Line(120, 120, 301, 280); }, false},
        {"line with an end on the edge", [](Drawing& d) { return d.Line(100, 120, 300, 300); }, true},
        {"circle whose box touches the edges", [](Drawing& d) { return d.Circle(200, 200, 100); }, true},
        {"circle poking out", [](Drawing& d) { return d.Circle(200, 200, 100.5f); }, false},
        {"arc by its ends and its stored inner point",
         [](Drawing& d) { return d.Arc(200, 400, 150, kHalfPi - 0.5, kHalfPi + 0.5); }, true},
        {"arc whose stored inner point lies outside",
         [](Drawing& d) { int a = d.Arc(200, 400, 150, kHalfPi - 0.5, kHalfPi + 0.5);
                          // Moving the stored inner point to y 99, one unit outside the window,
                          // rejects the arc even though both of its ends lie inside.
                          d.V().ent.EntY4[a] = 99; return a; }, false},
        {"text by its start alone", [](Drawing& d) { return d.Text(290, 200, 50, "a long text running out"); }, true},
        {"text starting outside", [](Drawing& d) { return d.Text(90, 200, 5, "x"); }, false},
        {"leader by its shoulder line, whatever its tip",
         [](Drawing& d) { return d.Dim(kLeader, 900, 900, 150, 150, 250, 150, 0, 0, 950, 950); }, true},
        {"linear dimension by its line and text",
         [](Drawing& d) { return d.Dim(kOrthoDim, 0, 0, 900, 0, 120, 200, 280, 200, 200, 190); }, true},
        {"linear dimension with its text outside",
         [](Drawing& d) { return d.Dim(kOrthoDim, 0, 0, 900, 0, 120, 200, 280, 200, 200, 310); }, false},
        {"radial dimension by shoulder and text",
         [](Drawing& d) { return d.Dim(kRadialDim, 900, 900, 150, 150, 0, 0, 0, 0, 160, 160); }, true},
        {"angular dimension by arc start and text",
         [](Drawing& d) { return d.Dim(kAngularDim, 900, 900, 0, 0, 0, 0, 150, 150, 160, 160); }, true},
        {"rotated ellipse by its axis ends, though it bulges",
         [](Drawing& d) { return d.Ellipse(200, 200, 295, 105, 0.9f); }, true},  // reaches x 72 .. 328
        {"ellipse with its second axis outside",
         [](Drawing& d) { return d.Ellipse(200, 200, 290, 200, 1.2f); }, false},
        {"point", [](Drawing& d) { return d.Point(300, 100); }, true},
        {"a hidden entity is never selected",
         [](Drawing& d) { int p = d.Point(200, 200); d.V().ent.EntState[p] = EntStateCode::Off; return p; }, false},
    };
    // Each case runs twice, once with the corners as given and once reversed, on a new drawing
    // each time.
    for (const auto& c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", corners reversed" : ""));
            WindowDrawing d;
            int slot = c.build(d);
            if (reversed)
                d.Window(300, 300, 100, 100);
            else
                d.Window(100, 100, 300, 300);
            EXPECT_EQ(d.State(slot) == EntStateCode::Sel, c.selected);
            // WindowClick leaves the corners ordered, so WindowX1 holds the smaller x and WindowY2
            // the larger y whichever corner came first. WindowClicks is back at 0.
            EXPECT_EQ(d.v->WindowX1, 100);
            EXPECT_EQ(d.v->WindowY2, 300);
            EXPECT_EQ(d.v->WindowClicks, 0);
        }
    }
}

// Window selection adds to what is already selected. A hatch is taken whole when any one of its
// members, from Beginhatch to Endhatch, lies in the window.
TEST(WindowSelect, AddsToTheSelectionAndTakesWholeHatches) {
    WindowDrawing d;
    int earlier = d.Point(900, 700);
    d.v->ent.EntState[earlier] = EntStateCode::Sel;
    int h1 = d.Line(10, 10, 20, 10, "Beginhatch");
    int h2 = d.Line(10, 20, 20, 20, "Hatch");
    int h3 = d.Line(150, 150, 160, 150, "Endhatch");  // only this member lies in the window
    int outside = d.Line(10, 600, 20, 600);
    d.Window(100, 100, 300, 300);
    // The point selected beforehand stays selected, and h1 and h2 are selected although they lie
    // outside the window.
    for (int i : {earlier, h1, h2, h3}) EXPECT_EQ(d.State(i), EntStateCode::Sel) << i;
    EXPECT_EQ(d.State(outside), EntStateCode::On);
    EXPECT_EQ(d.v->CurFunction, "Window Select");
}

// A value of -1 for layer, kind or style puts no condition on that field, as the "no filter" case
// shows. The expected list holds the selected slots in rising order.
struct FilterCase {
    const char* name;
    std::int16_t layer, kind, style;
    Colour colour;  // kBlack: the drawing area's background, any colour
    std::vector<int> expected;
};

TEST(WindowSelectFiltered, SelectsOnlyWhatMatchesTheFilter) {
    // Slots: 1 line (layer 2, red, dash), 2 circle, 3 text, 4 linear dim, 5 radial dim,
    // 6 leader, 7 angular dim with arrow style 2, 8 hatch line, 9 hatch point.
    auto build = [](Drawing& d) {
        Vary& v = d.V();
        int line = d.Line(110, 110, 120, 120);
        v.ent.EntLayer[line] = 2; v.ent.EntColor[line] = 0xFF; v.ent.EntStyle[line] = 1;
        d.Circle(200, 200, 10);
        d.Text(150, 150, 10, "t");
        d.Dim(kOrthoDim, 0, 0, 0, 0, 120, 200, 180, 200, 150, 190);
        d.Dim(kRadialDim, 0, 0, 150, 150, 0, 0, 0, 0, 160, 160);
        d.Dim(kLeader, 0, 0, 150, 150, 170, 150, 0, 0, 0, 0);
        int ang = d.Dim(kAngularDim, 0, 0, 0, 0, 0, 0, 150, 150, 160, 160);
        v.ent.EntStyle[ang] = 2;
        d.Line(130, 130, 140, 130, "Beginhatch");
        // Slot 9 is a point that ends the hatch begun by the line in slot 8, so the hatch kind
        // takes both of them although they are of different kinds.
        d.Point(135, 135, "Endhatch");
    };
    // Kind 7 takes all three dimension kinds and the leader. Style 0 takes the texts and
    // dimensions along with the solid entities, leaving out only the dashed line and the style 2
    // angular dimension.
    const FilterCase cases[] = {
        {"no filter", -1, -1, -1, kBlack, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"layer 2", 2, -1, -1, kBlack, {1}},
        {"circles", -1, 2, -1, kBlack, {2}},
        {"dimensions and leaders", -1, 7, -1, kBlack, {4, 5, 6, 7}},
        {"hatch members of every kind", -1, 12, -1, kBlack, {8, 9}},
        {"red", -1, -1, -1, 0xFF, {1}},
        {"solid, texts and dimensions included", -1, -1, 0, kBlack, {2, 3, 4, 5, 6, 8, 9}},
        {"style 2 takes the open-arrow angular dimension", -1, -1, 2, kBlack, {7}},
        {"red circles: nothing", -1, 2, -1, 0xFF, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowDrawing d;
        build(d);
        // The function is switched after build, so the filter fields set next apply to a Window
        // Select Filtered run.
        d.Use("Window Select Filtered");
        d.v->FilterLayer = c.layer;
        d.v->FilterKind = c.kind;
        d.v->FilterStyle = c.style;
        d.v->FilterColor = c.colour;
        d.Window(100, 100, 300, 300);
        std::vector<int> got;
        // The scan starts at slot 1, where the entities built above begin.
        for (int i = 1; i < d.v->EntityCount; ++i)
            if (d.State(i) == EntStateCode::Sel) got.push_back(i);
        EXPECT_EQ(got, c.expected);
    }
}

struct ZoomCase {
    const char* name;
    float x1, y1, x2, y2;
    // Holds the world window's left, top, width and height.
    WorldWindow expected;
};

TEST(ZoomWindow, FitsTheViewOntoTheWindowKeepingItsShape) {
    // The view is 1000 x 800 (shape 1.25).
    const ZoomCase cases[] = {
        {"narrower than the view: widened about its centre", 100, 100, 200, 300, {25, 100, 250, 200}},
        {"wider than the view: heightened about its centre", 500, 200, 100, 100, {100, -10, 400, 320}},
        {"fitted width below 24 units", 100, 100, 110, 105, {100, 98.5f, 24, 19.2f}},
        {"both corners on one point", 50, 60, 50, 60, {50, 60, 24, 19.2f}},
        {"no height but some width: fitted by its width", 100, 100, 500, 100, {100, -60, 400, 320}},
    };
    // Example traces: (100, 100)-(200, 300) is 100 by 200, narrower than 1.25, so the width grows
    // to 200 × 1.25 = 250 about x 150, giving left 25. (100, 100)-(500, 100) has no height, so the
    // height becomes 400 / 1.25 = 320 about y 100, giving top -60. A 10 by 5 window first gets
    // height 8 about y 102.5, giving top 98.5. It is then raised to the 24 by 19.2 minimum,
    // keeping that left and top.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        Vary& v = d.V();
        // A half-drawn line and a saved caption are set up so the checks below can show that the
        // zoom restores them and leaves the command where it was.
        v.CurStep = 1;  // a line half drawn
        v.LastX = 5; v.LastY = 6;
        v.frm.snaplab.Caption = "Zoom Window is on:";
        v.SavedCaption = "the caption before the zoom";
        // The new view is stored in history slot 4, which becomes current, and the next slot moves
        // on to 5.
        v.ZoomHistoryNext = 4;
        v.ViewRecorded = 1;  // the start-up view is recorded already
        v.WindowX1 = c.x1; v.WindowY1 = c.y1; v.WindowX2 = c.x2; v.WindowY2 = c.y2;
        WindowClick(v);
        WorldWindow w = d.surface.GetWorldWindow();
        EXPECT_NEAR(w.left, c.expected.left, 1e-3);
        EXPECT_NEAR(w.top, c.expected.top, 1e-3);
        EXPECT_NEAR(w.width, c.expected.width, 1e-3);
        EXPECT_NEAR(w.height, c.expected.height, 1e-3);
        EXPECT_EQ(v.ViewLeft, w.left);
        // ViewBottom is stored as the world window's top plus its height.
        EXPECT_EQ(v.ViewBottom, w.top + w.height);
        EXPECT_EQ(v.ZoomHistoryCurrent, 4);
        EXPECT_EQ(v.ZoomViews[4].width, w.width);
        EXPECT_EQ(v.ZoomHistoryNext, 5);
        EXPECT_EQ(v.frm.snaplab.Caption, "");
        EXPECT_EQ(v.frm.Caption, "the caption before the zoom");
        // The command goes on where it was.
        EXPECT_EQ(v.CurFunction, "Line");
        EXPECT_EQ(v.CurStep, 1);
        EXPECT_EQ(v.LastX, 5);
        EXPECT_EQ(v.Focus, "pic1");
    }
}

// Writing at slot 97 wraps the next slot to 0, so the history holds slots 0 through 97.
TEST(ZoomWindow, TheHistoryIsARingOfNinetyEightViews) {
    Drawing d;
    Vary& v = d.V();
    v.frm.snaplab.Caption = "Zoom Window is on:";
    v.ZoomHistoryNext = 97;
    v.ViewRecorded = 1;
    v.WindowX1 = 0; v.WindowY1 = 0; v.WindowX2 = 500; v.WindowY2 = 400;
    WindowClick(v);
    EXPECT_EQ(v.ZoomHistoryCurrent, 97);
    EXPECT_EQ(v.ZoomHistoryNext, 0);
}

TEST(ZoomWindow, EndsInTheWindowFunctionsToo) {
    // With the indicator on, a zoom is made even while Window Select is current.
    WindowDrawing d;
    int p = d.Point(150, 150);
    d.v->frm.snaplab.Caption = "Zoom Window is on:";
    d.Window(100, 100, 300, 300);
    // With the Zoom Window caption set, the two corners make a zoom, so the point inside the
    // window is left unselected.
    EXPECT_EQ(d.State(p), EntStateCode::On);
    EXPECT_NEAR(d.surface.GetWorldWindow().width, 250, 1e-3);
}

TEST(ZoomWindow, TypingGoesOnInTheEntryBoxAfterAZoomDuringPlaceText) {
    Drawing d;
    Vary& v = d.V();
    d.Use("Place Text");
    v.CurStep = 1;
    v.frm.entry.Text = "abc";
    v.frm.Text1.Text = "abc";  // the line being typed
    v.LastX = 100; v.LastY = 100;
    v.frm.snaplab.Caption = "Zoom Window is on:";
    v.WindowX1 = 0; v.WindowY1 = 0; v.WindowX2 = 500; v.WindowY2 = 400;
    // Clears the recorded surface calls, so only those made by WindowClick are scanned below.
    d.surface.Reset();
    WindowClick(v);
    EXPECT_EQ(v.Focus, "entry");
    // The caret is placed after the three typed characters.
    EXPECT_EQ(v.frm.entry.SelStart, 3);
    // The typed text is drawn again after the repaint of the new view.
    std::size_t lastClear = 0;
    for (std::size_t i = 0; i < d.surface.calls.size(); ++i)
        if (d.surface.calls[i].kind == SurfaceCall::Clear) lastClear = i;
    bool redrawn = false;
    for (std::size_t i = lastClear; i < d.surface.calls.size(); ++i)
        redrawn = redrawn || (d.surface.calls[i].kind == SurfaceCall::Text && d.surface.calls[i].text == "abc");
    EXPECT_TRUE(redrawn);
}

// The preview uses the corners as stored, without ordering them. It first restores the saved copy
// of the picture, then draws four edges from (300, 200) around and back to it.
TEST(WindowPreview, DrawsTheRubberWindowFromTheRawCorners) {
    Drawing d;
    Vary& v = d.V();
    v.WindowX1 = 300; v.WindowY1 = 200; v.WindowX2 = 100; v.WindowY2 = 400;
    d.surface.Reset();
    WindowPreview(v);
    auto lines = d.surface.Of(SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(d.surface.calls.front().kind, SurfaceCall::RestoreCopy);
    const double expected[4][4] = {{300, 200, 300, 400}, {300, 400, 100, 400}, {100, 400, 100, 200}, {100, 200, 300, 200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].a, expected[i][0]);
        EXPECT_EQ(lines[i].b, expected[i][1]);
        EXPECT_EQ(lines[i].c, expected[i][2]);
        EXPECT_EQ(lines[i].d, expected[i][3]);
    }
}

}  // namespace
}  // namespace vantrel::test
