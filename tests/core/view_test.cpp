/*
 * Checks zooming against a fake 1500 × 1000 surface whose view starts at (0, 0) and measures 100 ×
 * 75 with an empty zoom history. Each test reads back the world window the surface was last given,
 * the ring of saved views in ZoomViews with its Next and Current indices, and the view fields in
 * Vary. The tests cover Zoom Last, Zoom Out, Zoom Window, Zoom All and ZoomExtents. They include
 * the margin and rounding used when fitting the drawing's extents to the window, where the focus
 * goes, and how text being placed is drawn again after a zoom.
 */
#include <gtest/gtest.h>

#include "app/repaint.h"
#include "app/zoom.h"
#include "core/messages.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// A program whose drawing area is 1.5 times as wide as it is high.
struct Zoom : ::testing::Test {
    FakeSurface surface{1500, 1000};
    FakeDialogs dialogs;
    Vary v{surface, dialogs};
    void SetUp() override {
        SetView(v, 0, 0, 100, 75);
        ResetZoomHistory(v);
    }
    // The window last handed to the surface, which is what the user sees.
    WorldWindow W() const { return surface.GetWorldWindow(); }
    // Besides checking the window within 1e-3, confirms that ViewLeft/Right/Top/Bottom in Vary
    // describe the same width and height.
    void ExpectWindow(float left, float top, float width, float height) {
        EXPECT_NEAR(W().left, left, 1e-3);
        EXPECT_NEAR(W().top, top, 1e-3);
        EXPECT_NEAR(W().width, width, 1e-3);
        EXPECT_NEAR(W().height, height, 1e-3);
        EXPECT_FLOAT_EQ(v.ViewRight - v.ViewLeft, W().width);
        EXPECT_FLOAT_EQ(v.ViewBottom - v.ViewTop, W().height);
    }
};

// 97 records fill slots 0 to 96. The 98th lands in slot 97 and wraps Next to 0, and the 99th
// overwrites slot 0. Slots 98 and 99 are never written.
TEST_F(Zoom, RecordViewCyclesThroughNinetyEightSlots) {
    for (int i = 0; i < 97; ++i) RecordView(v);
    EXPECT_EQ(v.ZoomHistoryNext, 97);
    SetView(v, 5, 6, 7, 8);
    RecordView(v);
    EXPECT_EQ(v.ZoomHistoryCurrent, 97);
    EXPECT_EQ(v.ZoomHistoryNext, 0);
    EXPECT_EQ(v.ZoomViews[97].left, 5);
    RecordView(v);  // the 99th record overwrites slot 0
    EXPECT_EQ(v.ZoomHistoryNext, 1);
    EXPECT_EQ(v.ZoomViews[0].height, 8);
    EXPECT_EQ(v.ZoomViews[98].width, 100) << "slots 98 and 99 keep the start view";
    EXPECT_EQ(v.ZoomViews[99].height, 75);
}

// Nothing has been recorded, so Zoom Last falls back to the start view. The repaint and the zoom
// each add a record.
TEST_F(Zoom, ZoomLastFirstThingAfterStartUp) {
    SetView(v, 40, 40, 10, 10);  // the window moved without a record (a pan)
    ZoomLastClick(v);
    ExpectWindow(0, 0, 100, 75);
    EXPECT_EQ(v.ZoomHistoryNext, 2) << "the repaint's record and the zoom's own";
    EXPECT_EQ(v.ZoomHistoryCurrent, 1);
    EXPECT_EQ(v.Focus, "pic1");
}

// Each Zoom Last swaps between A and B. Three clicks add three records to the two already made, so
// Next ends at 5.
TEST_F(Zoom, ZoomLastAlternatesBetweenTheLastTwoViews) {
    RedrawAll(v);  // records the start view A in slot 0
    SetView(v, 10, 10, 50, 37.5f);
    RecordView(v);  // view B in slot 1
    ZoomLastClick(v);
    ExpectWindow(0, 0, 100, 75);
    ZoomLastClick(v);
    ExpectWindow(10, 10, 50, 37.5f);
    ZoomLastClick(v);
    ExpectWindow(0, 0, 100, 75);
    EXPECT_EQ(v.ZoomHistoryNext, 5);
}

// With Current at 0, the view before it is the start view, not the one stored in the ring's last
// written slot.
TEST_F(Zoom, ZoomLastFromSlotZeroRestoresTheStartView) {
    v.ZoomViews[97] = ZoomView{1, 2, 3, 4};
    v.ZoomHistoryCurrent = 0;
    v.ViewRecorded = 1;
    SetView(v, 500, 500, 10, 10);
    ZoomLastClick(v);
    ExpectWindow(0, 0, 100, 75);
}

// Each Zoom Out multiplies the size by 1.4 around the centre. 1000 becomes 1400, so left moves
// from 0 to −200. After three clicks 1000 × 1.4³ = 2744, and the centre stays at (500, 375).
TEST_F(Zoom, ZoomOutKeepsTheCentre) {
    SetView(v, 0, 0, 1000, 750);
    ZoomOutClick(v);
    ExpectWindow(-200, -150, 1400, 1050);
    ZoomOutClick(v);
    ZoomOutClick(v);
    EXPECT_NEAR(W().width, 2744, 1e-2);
    EXPECT_NEAR(W().left + W().width / 2, 500, 1e-2);
    EXPECT_NEAR(W().top + W().height / 2, 375, 1e-2);
}

// Zoom Window clears the click count and the unclipped flag, saves the caption and puts the
// drawing name into the new one. It ends with RestoreCopy and leaves CurFunction and CurStep as
// they were.
TEST_F(Zoom, ZoomWindowArmsTheWindowCorners) {
    v.UnclippedDrawing = 1;
    v.WindowClicks = 1;
    v.DrawingName = "plan.vx9";
    v.frm.Caption = "before";
    v.CurFunction = "Circle";
    v.CurStep = 1;
    ZoomWindowClick(v);
    EXPECT_EQ(v.WindowClicks, 0);
    EXPECT_EQ(v.UnclippedDrawing, 0);
    EXPECT_EQ(v.SavedCaption, "before");
    EXPECT_EQ(v.frm.snaplab.Caption, "Zoom Window is on:");
    EXPECT_EQ(v.frm.Caption,
              "Vantrel 10.0    Drawing Name: plan.vx9    Current Function: Zoom Window(Place window "
              "around area.)");
    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.back().kind, SurfaceCall::RestoreCopy);
    EXPECT_EQ(v.CurFunction, "Circle");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_TRUE(surface.Of(SurfaceCall::Clear).empty()) << "black ground: no repaint";

    // On a white background the same click costs one repaint.
    surface.SetBackground(kWhite);
    ZoomWindowClick(v);
    EXPECT_EQ(surface.Of(SurfaceCall::Clear).size(), 1u);
}

// The extents are 100 × 50, wider than the 1.5 ratio, so width governs. The fitted height is 100 /
// 1.5 = 66.67. The window is 105 × 70 (× 1.05), with left 0 − 2.5 and top 0 − 66.67 × 0.025 =
// −1.6667.
TEST_F(Zoom, ZoomAllFitsTheExtentsWithAMargin) {
    AddLine(v, 0, 0, 100, 50);
    ZoomAllClick(v);
    ExpectWindow(-2.5f, -1.6667f, 105, 70);
    EXPECT_EQ(v.UnclippedDrawing, 1);
    EXPECT_EQ(v.ZoomHistoryNext, 2) << "the repaint's record, then the zoom's";
    EXPECT_EQ(v.ZoomViews[1].width, 105);
}

// With nothing shown, Zoom All fits the current 100 × 75 view. 75 × 1.5 = 112.5 is wider than 100,
// so the width is 112.5 × 1.05 = 118.125, with left −2.8125, height 78.75 and top −1.875.
TEST_F(Zoom, ZoomAllWithNothingShownFitsTheCurrentView) {
    const int a = AddLine(v, 500, 500, 600, 600);
    v.ent.EntState[a] = EntStateCode::Off;
    ZoomAllClick(v);
    ExpectWindow(-2.8125f, -1.875f, 118.125f, 78.75f);
    EXPECT_EQ(v.UnclippedDrawing, 1);
}

// An empty drawing makes no surface call and no record; only the focus changes.
TEST_F(Zoom, ZoomAllOnAnEmptyDrawingOnlyGivesTheFocus) {
    v.Focus = "entry";
    ZoomAllClick(v);
    ExpectWindow(0, 0, 100, 75);
    EXPECT_EQ(v.UnclippedDrawing, 0);
    EXPECT_EQ(v.ZoomHistoryNext, 0);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(v.Focus, "pic1");
}

// 112 × 1.05 = 117.6 and −112 × 0.025 = −2.8, while the height stays 78.75.
TEST_F(Zoom, ZoomExtentsOnAnEmptyDrawingFitsTheCurrentView) {
    ZoomExtents(v);
    // As Zoom All would, but with the width widened to a whole 112 units (112.5 to even).
    ExpectWindow(-2.8f, -1.875f, 117.6f, 78.75f);
    EXPECT_EQ(v.UnclippedDrawing, 0);
}

// A point has no size, so the window keeps its 100 × 75. Zoom All places it at the rounded (10,
// 21), while ZoomExtents uses the exact (10.4, 20.6).
TEST_F(Zoom, ASinglePointMovesTheWindowWithoutResizingIt) {
    AddPoint(v, 10.4f, 20.6f);
    ZoomAllClick(v);
    ExpectWindow(10, 21, 100, 75);
    SetView(v, 0, 0, 100, 75);
    ZoomExtents(v);
    ExpectWindow(10.4f, 20.6f, 100, 75);
}

TEST_F(Zoom, ExtentsOfEachKind) {
    struct Case {
        const char* what;
        void (*add)(Vary&);
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {"quarter arc",
         [](Vary& v) {
             // Each lambda fills the Work arrays that the matching Append call reads, then counts
             // the new entity itself.
             v.WorkX[1] = 0; v.WorkY[1] = 0;
             v.WorkX[2] = 100; v.WorkY[2] = 0;
             v.WorkX[3] = 0; v.WorkY[3] = -100;
             v.WorkX[4] = 70.71f; v.WorkY[4] = -70.71f;
             v.WorkRadius = 100;
             AppendArc(v);
             ++v.EntityCount;
         },
         0, -100, 100, 0},
        {"ellipse",
         [](Vary& v) {
             v.WorkX[3] = 0; v.WorkY[3] = 0;
             v.WorkX[2] = 100; v.WorkY[2] = 0;
             v.WorkX[6] = 0.5f;
             AppendEllipse(v);
             ++v.EntityCount;
         },
         -100, -50, 100, 50},
        {"circle", [](Vary& v) { AddCircle(v, 10, 20, 5); }, 5, 15, 15, 25},
        {"radial dimension: centre and text point",
         [](Vary& v) {
             for (int i = 1; i <= 5; ++i) { v.WorkX[i] = 1000.0f * i; v.WorkY[i] = 0; }
             v.WorkX[1] = -3; v.WorkY[1] = -4;
             v.WorkX[4] = 30; v.WorkY[4] = 40;
             AppendRadialDim(v);
             ++v.EntityCount;
         },
         -3, -4, 30, 40},
    };
    for (const auto& c : cases) {
        // Each case gets its own surface and Vary, so no earlier entity widens the extents.
        FakeSurface s(1500, 1000);
        FakeDialogs d;
        Vary w(s, d);
        SetView(w, 0, 0, 100, 75);
        c.add(w);
        ZoomExtents(w);
        // The extents' left and top sit 2.5 % of the fitted size inside the window; the fit
        // is tight in one direction and holds the extents in the other.
        const WorldWindow win = s.GetWorldWindow();
        // Dividing by 1.05 undoes the 5 % margin and gives back the fitted size.
        const float fw = win.width / 1.05f, fh = win.height / 1.05f;
        EXPECT_NEAR(win.left + fw * 0.025f, c.left, 1e-3) << c.what;
        EXPECT_NEAR(win.top + fh * 0.025f, c.top, 1e-3) << c.what;
        const float ew = c.right - c.left, eh = c.bottom - c.top;
        // The width is compared with the rounded extents width, since ZoomExtents uses a whole
        // width.
        EXPECT_GE(fw, std::round(ew) - 1e-3f) << c.what;
        EXPECT_GE(fh + 0.5f, eh) << c.what;
        EXPECT_TRUE(std::fabs(fw - std::round(ew)) < 1e-3f || std::fabs(fh - eh) < 1e-3f)
            << c.what << " " << win.width << " x " << win.height;
    }
}

TEST_F(Zoom, TextCornersDifferBetweenTheTwoFits) {
    // A text at 30 degrees from (0, 0), 20 high, on 1 unit per pixel: the fake measures 0.6 of
    // the font size per character, so its 10 characters are 120 units wide whatever width the
    // entity stored.
    FakeSurface s(1000, 1000);
    FakeDialogs d;
    Vary w(s, d);
    SetView(w, 0, 0, 1000, 1000);
    // The width stored for the text is 100, but the fake measures 120, and the extents follow the
    // measured width.
    const int t = AddText(w, "0123456789", 0, 0, 20, 100, 30);
    w.ent.EntFont[t] = "Arial";
    ZoomExtents(w);
    // Extents: x 0 .. 103.923 (120 cos 30) and y -60 .. 17.32; W = 104, H = 77.32, r = 1.
    WorldWindow win = s.GetWorldWindow();
    EXPECT_NEAR(win.left, 0 - 104 * 0.025, 1e-3);
    EXPECT_NEAR(win.top, -60 - 104 * 0.025, 1e-2);
    EXPECT_NEAR(win.width, 104 * 1.05, 1e-3);

    SetView(w, 0, 0, 1000, 1000);
    ZoomAllClick(w);
    // Rounded: S (0,0); E (104,-60); S + h (10,17); far corner (114,-43): x 0..114, y -60..17.
    win = s.GetWorldWindow();
    EXPECT_NEAR(win.left, -114 * 0.025, 1e-3);
    EXPECT_NEAR(win.top, -60 - 114 * 0.025, 1e-3);
    EXPECT_NEAR(win.width, 114 * 1.05, 1e-3);
    EXPECT_EQ(s.GetWorldWindow().height, win.height);
    // Checks that neither fit left the surface on pixel scale.
    EXPECT_FALSE(s.PixelScale());
}

// The 10.4-wide line is fitted to a whole width of 10, and 10 × 1.05 = 10.5. The extents are only
// 0.1 high, so width governs.
TEST_F(Zoom, ZoomExtentsUsesAWholeWidth) {
    AddLine(v, 0, 0, 10.4f, 0.1f);
    ZoomExtents(v);
    EXPECT_NEAR(W().width, 10.5, 1e-4);
    EXPECT_EQ(v.UnclippedDrawing, 0);
    EXPECT_EQ(v.ZoomHistoryNext, 1) << "only the repaint's own record";
}

// Placing text at step 1, Leader and Text Edit give focus back to the entry box with the caret
// after "abc" (SelStart 3). Placing text at step 2 and Line give it to pic1.
TEST_F(Zoom, FocusAfterAZoomFollowsTheTextBeingTyped) {
    AddLine(v, 0, 0, 10, 10);
    struct Case {
        const char* function;
        int step;
        const char* focus;
    };
    for (auto c : {Case{"Place Text", 1, "entry"}, Case{"Place Text", 2, "pic1"},
                   Case{"Leader", 0, "entry"}, Case{"Text Edit", 0, "entry"},
                   Case{"Line", 0, "pic1"}}) {
        v.CurFunction = c.function;
        v.ReturnFunction = v.LastReturnFunction = c.function;
        v.CurStep = static_cast<std::int16_t>(c.step);
        v.frm.entry.Text = "abc";
        v.frm.entry.SelStart = 0;
        ZoomOutClick(v);
        EXPECT_EQ(v.Focus, c.focus) << c.function << " " << c.step;
        if (std::string(c.focus) == "entry") {
            EXPECT_EQ(v.frm.entry.SelStart, 3);
        }
    }
}

// After each zoom's SaveCopy, text functions draw the typed Text1 text again over the new picture,
// while Line draws none.
TEST_F(Zoom, TheTextInProgressIsDrawnAgainOverTheNewPicture) {
    const int picked = AddText(v, "stored", 20, 20, 5, 30);
    struct Case {
        const char* function;
        void (*zoom)(Vary&);
        const char* expected;  // text drawn after the repaint's copy, or "" for none
    };
    const Case cases[] = {
        {"Place Text", ZoomOutClick, "typed"},
        {"Place Text", ZoomLastClick, "typed"},
        {"Place Text", ZoomAllClick, "typed"},
        {"Text Edit", ZoomOutClick, "typed"},
        {"Line", ZoomOutClick, ""},
    };
    for (const auto& c : cases) {
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = c.function;
        v.CurStep = 1;
        v.PickedEntity = picked;
        v.frm.Text1.Text = "typed";
        v.LastX = 30;
        v.LastY = 30;
        surface.Reset();
        c.zoom(v);
        std::vector<std::string> after;
        bool copied = false;
        // Only Text calls made after the first SaveCopy are gathered, so text drawn as part of the
        // picture is not counted.
        for (const auto& call : surface.calls) {
            if (call.kind == SurfaceCall::SaveCopy) copied = true;
            else if (copied && call.kind == SurfaceCall::Text) after.push_back(call.text);
        }
        if (*c.expected) {
            EXPECT_EQ(after, std::vector<std::string>{c.expected}) << c.function;
        } else {
            EXPECT_TRUE(after.empty()) << c.function;
        }
    }
}

// At Leader step 3, Zoom All draws the typed text once, unrotated, 1.2 × 16 = 19.2 units right of
// the shoulder and 16 / 1.6 = 10 units above it. The offset is converted to pixels with the new
// window, and WorkX/WorkY[1] are left unchanged.
TEST_F(Zoom, ZoomAllShowsTheLeaderTextBesideTheShoulder) {
    AddLine(v, 0, 0, 100, 100);
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = "Leader";
    v.CurStep = 3;
    v.frm.Text1.Text = "NOTE";
    v.ArrowSize = 16;
    v.WorkX[1] = 5;  // the arrow point, which must survive
    v.WorkY[1] = 6;
    v.WorkX[2] = 50;  // the shoulder
    v.WorkY[2] = 50;
    ZoomAllClick(v);
    const auto texts = surface.Of(SurfaceCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "NOTE");
    EXPECT_EQ(texts[0].c, 0);
    // Unturned, 1.2 arrow sizes right of the shoulder and an arrow size / 1.6 above it, in
    // the pixels of the new view.
    const WorldWindow w = surface.GetWorldWindow();
    EXPECT_NEAR(texts[0].a, (50 + 1.2 * 16 - w.left) / w.width * surface.PixelWidth(), 0.5);
    EXPECT_NEAR(texts[0].b, (50 - 16 / 1.6 - w.top) / w.height * surface.PixelHeight(), 0.5);
    EXPECT_EQ(v.WorkX[1], 5);
    EXPECT_EQ(v.WorkY[1], 6);
}

}  // namespace
}  // namespace vantrel::test
