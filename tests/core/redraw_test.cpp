/*
 * Checks how RedrawAll repaints a drawing onto a recording fake surface, and how DrawEntities
 * draws the same entities onto another surface through another view. Each fixture test adds
 * entities to a Program's Vary with helpers such as AddLine and AddText, repaints, then inspects
 * the recorded surface calls and the counters the repaint leaves behind. Pen colour and dash are
 * checked per kind, state and bitmap mode. Texts are checked for pixel placement, font and size
 * under the zoom. Unless a test sets its own view, one drawing unit maps to one pixel, so expected
 * coordinates read as drawing coordinates.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "app/repaint.h"
#include "core/numeric.h"
#include "core/redraw.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

constexpr auto Sel = EntStateCode::Sel;

struct Repaint : ::testing::Test {
    Program p;
    // Bound after p is constructed, since members initialize in declaration order; placed above p
    // it would dereference a Program that does not exist yet.
    Vary& v = *p.v;
    void SetUp() override {
        SetView(v, 0, 0, 1000, 800);  // 1 drawing unit per pixel on the 1000 x 800 fake
    }
    // Keeps only the recorded calls of one kind, in the order the surface received them.
    std::vector<SurfaceCall> Of(SurfaceCall::Kind k) const { return p.surface.Of(k); }
    // The calls that drew entities: everything between the clear and the closing copy.
    std::vector<SurfaceCall> Drawn() const {
        std::vector<SurfaceCall> out;
        for (const auto& c : p.surface.calls)
            if (c.kind != SurfaceCall::Clear && c.kind != SurfaceCall::SaveCopy &&
                c.kind != SurfaceCall::RestoreCopy)
                out.push_back(c);
        return out;
    }
};

TEST_F(Repaint, EmptyDrawingClearsAndSetsTheCounters) {
    v.UndoCount = 17;
    RedrawAll(v);
    EXPECT_EQ(Of(SurfaceCall::Clear).size(), 1u);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(p.surface.Background(), kBlack);
    EXPECT_EQ(v.SelectedCount, 0);
    // The first entity added lands at index 1, as a later test selects entity 1 right after one
    // AddLine. Across these tests the expectation fits 79900 minus EntityCount minus
    // SelectedCount, here 79900 - 1 - 0.
    EXPECT_EQ(v.FreeEntitySlots, 79899);
    // UndoRoom is 400000 less UndoCount, so 17 leaves 399983.
    EXPECT_EQ(v.UndoRoom, 400000 - 17);
    // The closing steps: copy renewed, rubber-band pen left.
    ASSERT_FALSE(p.surface.calls.empty());
    // The copy is saved after the clear and every entity, so it is the last recorded call; the pen
    // is then left white and dotted.
    EXPECT_EQ(p.surface.calls.back().kind, SurfaceCall::SaveCopy);
    EXPECT_EQ(p.surface.Ink(), kWhite);
    EXPECT_EQ(p.surface.Dash(), DashStyle::Dot);
}

TEST_F(Repaint, PenFollowsKindStateAndMode) {
    AddLine(v, 10, 10, 20, 20, 0xFF, 1);
    const int selLine = AddLine(v, 30, 30, 40, 40, 0xFF00, 3);
    v.ent.EntState[selLine] = Sel;
    v.CurLineStyle = 4;
    v.CurColor = 0xFF0000;
    const int text = AddText(v, "T", 100, 100, 20, 12);
    v.ent.EntStyle[text] = 1;  // a text takes its dash style as stored
    const int selText = AddText(v, "U", 200, 100, 20, 12);
    v.ent.EntState[selText] = Sel;
    v.WorkX[18] = 300;
    v.WorkY[18] = 300;
    v.WorkX[19] = 350;
    v.WorkY[19] = 250;
    v.WorkX[20] = 400;
    v.WorkY[20] = 250;
    v.CurLineStyle = 2;
    v.frm.Text1.Text = "";
    v.ArrowStyle = 2;
    // Work points 1 to 4 fall at x 350, 400, 450 and 500 on y 300. With ArrowStyle 2 and an empty
    // Text1 they are set before AppendLeader runs.
    for (int i = 1; i <= 4; ++i) {
        v.WorkX[i] = 300.0f + 50 * i;
        v.WorkY[i] = 300;
    }
    AppendLeader(v);
    // AppendLeader writes the new entity at index EntityCount without advancing it; the caller
    // takes the index and advances the count, as with AppendEllipse and AppendOrthoDim below.
    const int leader = v.EntityCount++;
    v.ent.EntStyle[leader] = 4;  // never used as a dash style by kinds 7 to 10

    RedrawAll(v);
    const auto lines = Of(SurfaceCall::Line);
    ASSERT_GE(lines.size(), 3u);
    // Calls follow entity order: the plain line (stored style 1, drawn as Dash), the selected
    // line, then the leader's segments from index 2 on.
    EXPECT_EQ(lines[0].ink, 0xFF);
    EXPECT_EQ(lines[0].dash, DashStyle::Dash);
    EXPECT_EQ(lines[1].ink, kWhite) << "selected: white and dotted";
    EXPECT_EQ(lines[1].dash, DashStyle::Dot);
    // Every leader segment is solid in CurColor, although its stored style is 4 and CurLineStyle
    // was 2 when it was appended.
    for (size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].ink, 0xFF0000) << "leader in its colour";
        EXPECT_EQ(lines[i].dash, DashStyle::Solid);
    }
    const auto texts = Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The ink matches the CurColor set before the text was added, and its stored style 1 gives
    // Dash.
    EXPECT_EQ(texts[0].ink, 0xFF0000);
    EXPECT_EQ(texts[0].dash, DashStyle::Dash);
    EXPECT_EQ(texts[1].ink, kWhite);
    EXPECT_EQ(texts[1].dash, DashStyle::Dash) << "a selected text keeps the dash in force";
    // The selected line and the selected text.
    EXPECT_EQ(v.SelectedCount, 2);

    // Bitmap mode: white ground, everything black, the selection not shown.
    p.surface.Reset();
    v.frm.fil9a.Checked = true;
    RedrawAll(v);
    EXPECT_EQ(p.surface.Background(), kWhite);
    // In bitmap mode every drawn call is black, the selected line and text included, on a white
    // background.
    for (const auto& c : Drawn()) EXPECT_EQ(c.ink, kBlack);
    const auto bl = Of(SurfaceCall::Line);
    ASSERT_GE(bl.size(), 2u);
    ASSERT_FALSE(Of(SurfaceCall::Text).empty());
    EXPECT_EQ(bl[0].dash, DashStyle::Dash);
    // In colour mode this line was white and dotted; here its stored style 3 shows as DashDot.
    EXPECT_EQ(bl[1].dash, DashStyle::DashDot) << "a selected line keeps its own style";
    EXPECT_EQ(bl.back().dash, DashStyle::Solid);
    // The text that drew dashed on the screen draws solid here.
    EXPECT_EQ(Of(SurfaceCall::Text)[0].dash, DashStyle::Solid);
}

TEST_F(Repaint, MarkerLeavesTheSelectionOutButCountsIt) {
    for (int i = 0; i < 5; ++i) AddLine(v, 10.0f * i, 0, 10.0f * i + 5, 5);
    // The lines sit at indices 1 to 5, so this selects the first, third and fifth.
    for (int s : {1, 3, 5}) v.ent.EntState[s] = Sel;
    // With a nonzero CursorAngle the selected lines are counted but not drawn, and the repaint
    // sets the angle back to 0.
    v.CursorAngle = 25.0;
    RedrawAll(v);
    // Only the unselected lines at indices 2 and 4.
    EXPECT_EQ(p.surface.lineCount, 2);
    EXPECT_EQ(v.SelectedCount, 3);
    // Six for EntityCount after five lines starting at index 1, three for the selection.
    EXPECT_EQ(v.FreeEntitySlots, 79900 - 6 - 3);
    EXPECT_EQ(v.CursorAngle, 0) << "the prompt ends the marker";
}

TEST_F(Repaint, StatesAndKindsThatAreNotDrawn) {
    const int off = AddLine(v, 1, 1, 2, 2);
    v.ent.EntState[off] = EntStateCode::Off;
    const int out = AddLine(v, 1, 1, 2, 2);
    v.ent.EntState[out] = EntStateCode::Out;
    const int member = AddLine(v, 1, 1, 2, 2);
    // Kind 11 is not drawn whether selected or not, but a selected one is still counted.
    v.ent.EntType[member] = 11;
    const int selMember = AddLine(v, 1, 1, 2, 2);
    v.ent.EntType[selMember] = 11;
    v.ent.EntState[selMember] = Sel;
    const int header = AddLine(v, 1, 1, 2, 2);
    v.ent.EntType[header] = kLayerNameRecord;
    RedrawAll(v);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(v.SelectedCount, 1) << "only the selected associate member counts";
}

TEST_F(Repaint, CullingByKind) {
    // The cases are judged against a 100 by 100 view at the origin. A circle centred at x -40
    // reaches x 5 with radius 45, but only x -5 with radius 35.
    SetView(v, 0, 0, 100, 100);
    struct Case {
        const char* what;
        int (*add)(Vary&);
        bool drawn;
    };
    const Case cases[] = {
        {"line across the view, ends outside", [](Vary& v) { return AddLine(v, -500, 50, 500, 50); }, true},
        {"line above the view", [](Vary& v) { return AddLine(v, -500, -5, 500, -1); }, false},
        {"circle reaching in", [](Vary& v) { return AddCircle(v, -40, 50, 45); }, true},
        {"circle beside the view", [](Vary& v) { return AddCircle(v, -40, 50, 35); }, false},
        {"point far away", [](Vary& v) { return AddPoint(v, 9000, 9000); }, true},
        {"ellipse whose longer second axis reaches in",
         [](Vary& v) {
             v.WorkX[3] = -30;
             v.WorkY[3] = 50;
             v.WorkX[2] = -30;
             v.WorkY[2] = 30;  // first half-axis 20, second 60 along x
             // A WorkX[6] of 3 gives 20 × 3 = 60 for the second half-axis, so from x -30 the
             // ellipse reaches x 30, inside the view.
             v.WorkX[6] = 3;
             AppendEllipse(v);
             return v.EntityCount++;
         },
         true},
        {"ellipse out of reach",
         [](Vary& v) {
             // The same shape centred at x -300 reaches only x -240, left of the view.
             v.WorkX[3] = -300;
             v.WorkY[3] = 50;
             v.WorkX[2] = -300;
             v.WorkY[2] = 30;
             v.WorkX[6] = 3;
             AppendEllipse(v);
             return v.EntityCount++;
         },
         false},
        {"short tall text whose height reaches in",
         [](Vary& v) { return AddText(v, "I", 50, -30, 40, 5); }, true},
        {"text beyond the view", [](Vary& v) { return AddText(v, "Far", 500, 50, 10, 40); }, false},
    };
    for (const auto& c : cases) {
        // A fresh Program per case, so the counts see only that case's entity.
        Program q;
        Vary& w = *q.v;
        SetView(w, 0, 0, 100, 100);
        c.add(w);
        RedrawAll(w);
        // A call of any of the four kinds marks the entity drawn; the far-off point is expected
        // drawn all the same.
        const bool drawn = q.surface.lineCount + q.surface.circleCount + q.surface.pointCount +
                               q.surface.textCount >
                           0;
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

TEST_F(Repaint, UnclippedLinesAndCirclesGoStraightToTheSurface) {
    SetView(v, 0, 0, 100, 100);
    AddLine(v, -1000, 50, 1000, 50);
    AddCircle(v, 50, 50, 60);  // larger than half the view: a polyline when culled
    // UnclippedDrawing 1 hands both shapes to the surface as they are: the line keeps its first x
    // of -1000, and the circle stays one circle call.
    v.UnclippedDrawing = 1;
    RedrawAll(v);
    ASSERT_EQ(p.surface.lineCount, 1);
    EXPECT_EQ(Of(SurfaceCall::Line)[0].a, -1000);
    EXPECT_EQ(p.surface.circleCount, 1);
    p.surface.Reset();
    v.UnclippedDrawing = 0;
    RedrawAll(v);
    ASSERT_FALSE(Of(SurfaceCall::Line).empty());
    // With culling, the line is cut so its first x moves in. The radius-60 circle, above half of
    // the 100-unit view, becomes several line calls.
    EXPECT_GT(Of(SurfaceCall::Line)[0].a, -1000) << "cut to the visible pieces";
    EXPECT_EQ(p.surface.circleCount, 0);
    EXPECT_GT(p.surface.lineCount, 1);
}

// A surface of 1000 by 480 pixels shows 2000 by 960 units, two units per pixel. So x 200 and y 96
// land at pixels 100 and 48, and a height of 48 units gives size 24.
TEST_F(Repaint, TextsAreSizedByTheZoomAndPlacedInPixels) {
    FakeSurface surface(1000, 480);
    FakeDialogs dialogs;
    Vary w(surface, dialogs);
    SetView(w, 0, 0, 2000, 960);
    w.FontScale = 1.0;
    FontSpec f;
    f.name = "Garamond";
    // The surface starts in Garamond; the text's own EntFont must replace it.
    surface.SetFont(f);
    const int left = AddText(w, "Left", 200, 96, 48, 100);
    w.ent.EntFont[left] = "Courier";
    RedrawAll(w);
    auto texts = surface.Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].a, 100);
    EXPECT_EQ(texts[0].b, 48);
    // After placing texts in pixels, the repaint restores the 2000 by 960 world window and leaves
    // pixel scale off.
    EXPECT_EQ(surface.GetWorldWindow().width, 2000) << "world window put back";
    EXPECT_EQ(surface.GetWorldWindow().height, 960);
    EXPECT_FALSE(surface.PixelScale());
    EXPECT_EQ(surface.Font().name, "Courier");
    EXPECT_EQ(surface.Font().size, 24) << "48 units of 960 on 480 pixels";

    // Right-justified at the right edge: it ends there.
    surface.Reset();
    // EntY2 of 1 right-justifies the text at anchor (EntX4, EntY4), and 2000 units is pixel 1000.
    // The fake measures 0.6 × 24 × 4 = 57.6 pixels, so the text starts at 942.4, rounded half to
    // even to 942.
    w.ent.EntY2[left] = 1;
    w.ent.EntX4[left] = 2000;
    w.ent.EntY4[left] = 96;
    RedrawAll(w);
    texts = surface.Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    const double width = 0.6 * 24 * 4;  // the fake's measure of "Left"
    EXPECT_EQ(texts[0].a, RoundHalfEven(1000 - width));

    // With a screen factor the same text is drawn larger.
    w.FontScale = 1.25;
    RedrawAll(w);
    // The size is multiplied by FontScale: 24 × 1.25 = 30.
    EXPECT_EQ(surface.Font().size, 30);
}

TEST(RepaintFonts, UnderlineAndItalicFollowEachText) {
    // FontWatch keeps every font the repaint sets, here one per text.
    FontWatch surface;
    FakeDialogs dialogs;
    Vary w(surface, dialogs);
    SetView(w, 0, 0, 1000, 800);
    const int a = AddText(w, "under", 10, 10, 20, 50);
    // EntX3 of 1 underlines this text and an EntTag of Italic italicises it; the second text has
    // neither.
    w.ent.EntX3[a] = 1;
    w.ent.EntTag[a] = "Italic";
    AddText(w, "plain", 10, 100, 20, 50);
    w.FontStyle = "Regular";
    RedrawAll(w);
    ASSERT_EQ(surface.fonts.size(), 2u);
    EXPECT_TRUE(surface.fonts[0].underline);
    EXPECT_TRUE(surface.fonts[0].italic);
    EXPECT_FALSE(surface.fonts[1].underline);
    EXPECT_FALSE(surface.fonts[1].italic);
    // After the texts, the closing steps clear underline and take italic from FontStyle alone,
    // here Regular.
    EXPECT_FALSE(surface.Font().underline);
    EXPECT_FALSE(surface.Font().italic) << "the closing steps set italic from FontStyle";
    w.FontStyle = "Italic";
    RedrawAll(w);
    EXPECT_TRUE(surface.Font().italic);
}

TEST(RepaintFonts, EachTextIsDrawnInItsOwnFontAndSize) {
    // Texts and a dimension one after another, changing face, size or neither: each is
    // drawn in its own, and a text that ends at its anchor is measured in that font.
    FontWatch surface;
    FakeDialogs dialogs;
    Vary w(surface, dialogs);
    SetView(w, 0, 0, 1000, 800);  // 800 units on 800 pixels: a height of h units is h points
    w.FontScale = 1.0;
    struct Case {
        const char* font;
        float height;
        bool right;
    };
    // Neighbouring cases repeat face and size, change only the size, or change only the face. A
    // right case ends at x 500, so four characters at size 40 start at 500 - 0.6 × 40 × 4 = 404.
    const Case cases[] = {
        {"Courier", 20, false}, {"Courier", 20, false}, {"Courier", 40, false},
        {"Garamond", 40, true}, {"Courier", 40, true},  {"Courier", 20, false},
    };
    for (const auto& c : cases) {
        const int t = AddText(w, "abcd", 100, 100, c.height, 50);
        w.ent.EntFont[t] = c.font;
        if (c.right) {
            w.ent.EntY2[t] = 1;
            w.ent.EntX4[t] = 500;
            w.ent.EntY4[t] = 100;
        }
    }
    w.frm.Text1.Text = "7'";
    w.ArrowSize = 30;
    w.ArrowStyle = 1;
    w.WorkX[5] = 100; w.WorkY[5] = 300;
    w.WorkX[6] = 300; w.WorkY[6] = 300;
    w.WorkX[7] = 300; w.WorkY[7] = 250;
    w.WorkX[8] = 100; w.WorkY[8] = 250;
    w.WorkX[1] = 180; w.WorkY[1] = 240;
    AppendOrthoDim(w);
    // The font is stored at index EntityCount before advancing, where AppendOrthoDim wrote the
    // dimension.
    w.ent.EntFont[w.EntityCount] = "Garamond";
    ++w.EntityCount;

    RedrawAll(w);
    const auto texts = surface.Of(SurfaceCall::Text);
    // A font is set for every text even when it repeats the previous face and size, plus one for
    // the dimension.
    ASSERT_EQ(surface.fonts.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(surface.fonts[i].name, cases[i].font) << i;
        EXPECT_EQ(surface.fonts[i].size, cases[i].height) << i;
        const double x = cases[i].right ? 500 - 0.6 * cases[i].height * 4 : 100;
        EXPECT_EQ(texts[i].a, RoundHalfEven(x)) << i;
    }
    EXPECT_EQ(surface.fonts.back().name, "Garamond");
    EXPECT_EQ(surface.fonts.back().size, 30);
}

TEST_F(Repaint, TextBeingEditedIsLeftOutButADimensionKeepsItsLines) {
    const int text = AddText(v, "edit me", 10, 10, 20, 50);
    // With CurFunction "Text Edit" the picked entity is left out of the repaint.
    v.CurFunction = "Text Edit";
    v.PickedEntity = text;
    RedrawAll(v);
    EXPECT_EQ(p.surface.textCount, 0);

    // A linear dimension being edited: lines drawn, text not.
    v.frm.Text1.Text = "10'";
    v.ArrowStyle = 2;
    v.ArrowSize = 10;
    v.WorkX[5] = 100;  v.WorkY[5] = 100;
    v.WorkX[6] = 300;  v.WorkY[6] = 100;
    v.WorkX[7] = 300;  v.WorkY[7] = 50;
    v.WorkX[8] = 100;  v.WorkY[8] = 50;
    v.WorkX[1] = 200;  v.WorkY[1] = 40;
    AppendOrthoDim(v);
    const int dim = v.EntityCount++;
    // CurFunction is still "Text Edit". Picking the dimension leaves its lines drawn and only its
    // text out, and the plain text returns.
    v.PickedEntity = dim;
    p.surface.Reset();
    RedrawAll(v);
    ASSERT_EQ(p.surface.textCount, 1) << "the plain text is back, the dimension's text is not";
    EXPECT_EQ(p.surface.Of(SurfaceCall::Text)[0].text, "edit me");
    EXPECT_GT(p.surface.lineCount, 2);
}

TEST_F(Repaint, RecordsTheViewOnlyWhileNoneIsRecorded) {
    // With ViewRecorded 0 the repaint stores the view as ZoomViews[0], sets the flag and advances
    // ZoomHistoryNext; once it is set, a repaint adds nothing.
    v.ViewRecorded = 0;
    RedrawAll(v);
    EXPECT_EQ(v.ViewRecorded, 1);
    EXPECT_EQ(v.ZoomHistoryNext, 1);
    EXPECT_EQ(v.ZoomViews[0].width, 1000);
    RedrawAll(v);
    EXPECT_EQ(v.ZoomHistoryNext, 1);
}

TEST_F(Repaint, AChangedReturnFunctionDropsTheSelectionWithOneRecord) {
    AddLine(v, 1, 1, 5, 5);
    v.ent.EntState[1] = Sel;
    // A ReturnFunction differing from LastReturnFunction makes the repaint set the selected entity
    // back to On and add one record to the zoom history.
    v.ReturnFunction = "Circle";  // differs from LastReturnFunction
    v.CurFunction = "Circle";
    RedrawAll(v);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.SelectedCount, 0);
    // With the selection dropped, only EntityCount 2 is subtracted: 79900 - 2.
    EXPECT_EQ(v.FreeEntitySlots, 79900 - 2);
    EXPECT_EQ(v.ZoomHistoryNext, 1) << "one record for the request";
}

// The entities can be drawn onto another surface through another view (the bitmap and the
// printer do): the drawing area, its view rectangle and the counters stay as they were.
TEST_F(Repaint, EntitiesDrawOntoAnotherSurfaceThroughItsOwnView) {
    AddLine(v, 10, 10, 20, 20);        // inside the window's view only
    AddLine(v, 5000, 10, 5010, 20);    // inside the other view only
    const int sel = AddLine(v, 5020, 10, 5030, 20);
    v.ent.EntState[sel] = Sel;
    v.ent.EntColor[1] = v.ent.EntColor[2] = 0x00FF00;
    const int selectedBefore = v.SelectedCount;
    const float leftBefore = v.ViewLeft, rightBefore = v.ViewRight;

    FakeSurface paper(2000, 1000);
    // The other view spans x 4000 to 6000 on 2000-pixel paper, one unit per pixel, so only the
    // lines at x 5000 and 5020 fall inside.
    DrawView view;
    view.left = 4000;
    view.top = 0;
    view.right = 6000;
    view.bottom = 1000;
    view.blackOnWhite = true;
    EXPECT_EQ(DrawEntities(v, paper, view), 1);

    // On the paper: the two lines within its view, in black on white, nothing else.
    const auto lines = paper.Of(SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Line calls carry drawing units, as the unclipped line's -1000 showed, so a is each line's
    // first x.
    EXPECT_EQ(lines[0].a, 5000);
    EXPECT_EQ(lines[1].a, 5020);
    // blackOnWhite inks every line black, and the selected line is drawn like the others.
    for (const auto& l : lines) EXPECT_EQ(l.ink, kBlack);
    EXPECT_EQ(paper.Background(), kWhite);
    EXPECT_TRUE(paper.Of(SurfaceCall::SaveCopy).empty()) << "the window's copy is its own step";

    // The drawing area was not touched, and the window's view is back.
    EXPECT_TRUE(p.surface.calls.empty());
    // v.surface points back at the window's surface after drawing on the paper.
    EXPECT_EQ(v.surface, &p.surface);
    EXPECT_EQ(v.ViewLeft, leftBefore);
    EXPECT_EQ(v.ViewRight, rightBefore);
    EXPECT_EQ(v.SelectedCount, selectedBefore);

    // The same entities through the window's own view in colour, the selection in white.
    FakeSurface screen;
    // ScreenView(v) gives the window's own view, where only the first line lies; it keeps its
    // green, and the far lines are culled.
    EXPECT_EQ(DrawEntities(v, screen, ScreenView(v)), 1);
    const auto onScreen = screen.Of(SurfaceCall::Line);
    ASSERT_EQ(onScreen.size(), 1u);
    EXPECT_EQ(onScreen[0].a, 10);
    EXPECT_EQ(onScreen[0].ink, 0x00FF00u);
}

}  // namespace
}  // namespace vantrel::test
