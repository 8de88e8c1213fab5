// The page transform, the selection extents, the fitted scale and the printed texts.
#include "print_fixture.h"

#include "core/numeric.h"

namespace vantrel::test {
namespace {

using PageTransform = PrintFixture;

// Each case implies a box 180 twips wide and 240 tall for these pages. The extents' height times
// 180/240 is compared with their width: if it is not above the width, the width sets the scale,
// otherwise the height does. In the first case, 60 x 180 / 240 = 45 is not above 90, so the scale
// is 180 / 90 = 2. In the fourth case, 120 x 180 / 240 = 90 is above 10, so the scale is 240 / 120
// = 2.
TEST_F(PageTransform, FitsTheExtentsByTheDecidingSideAndCentresThem) {
    struct Case {
        float pageW, pageH, ratio;
        PrintExtents e;
        float scale, offsetX, offsetY;
    } cases[] = {
        // Width decides: 60 x 180 / 240 = 45 is not above 90.
        {900, 960, 1, {10, 20, 100, 80}, 2, -340, -380},
        // Width decides although the height would give 3: 90 x 180 / 270 = 60 < 70.
        {900, 990, 1, {0, 0, 70, 90}, 180.0f / 70, 0 - 450 + 90, 0 - 495 + 90 * (180.0f / 70) / 2},
        // A tie is fitted by the width: 60 x 180 / 240 = 45 = 45.
        {900, 960, 1, {0, 0, 45, 60}, 4, -(900 - 180) / 2.0f, -(960 - 240) / 2.0f},
        // The height decides.
        {900, 960, 1, {0, 0, 10, 120}, 2, -(900 - 20) / 2.0f, -(960 - 240) / 2.0f},
        // A ratio of one half halves the scale and keeps the selection centred.
        {900, 960, 0.5f, {10, 20, 100, 80}, 1, 10 - (900 - 90) / 2.0f, 20 - (960 - 60) / 2.0f},
    };
    for (const auto& c : cases) {
        v->PageWidth = c.pageW;
        v->PageHeight = c.pageH;
        v->PrintRatio = c.ratio;
        // A page point is the drawing coordinate times PageScale minus the offset. The offsets are
        // chosen so the scaled extents sit with equal margins, and PrintRatio multiplies the
        // fitted scale.
        ComputePageTransform(*v, c.e);
        EXPECT_FLOAT_EQ(v->PageScale, c.scale);
        EXPECT_NEAR(v->PageOffsetX, c.offsetX, 1e-3);
        EXPECT_NEAR(v->PageOffsetY, c.offsetY, 1e-3);
        // The extents' corner and its opposite land symmetrically on the page.
        const PagePoint a = ToPage(*v, c.e.left, c.e.top), b = ToPage(*v, c.e.right, c.e.bottom);
        // Centring means the left and right edges sum to the page width, and the top and bottom to
        // its height, whatever the scale.
        EXPECT_NEAR(a.x + b.x, c.pageW, 1e-3);
        EXPECT_NEAR(a.y + b.y, c.pageH, 1e-3);
    }
    // The first case's example point.
    v->PageWidth = 900;
    v->PageHeight = 960;
    v->PrintRatio = 1;
    ComputePageTransform(*v, {10, 20, 100, 80});
    // With scale 2 and offsets -340 and -380, the point (10, 20) maps to 10 x 2 + 340 = 360 and 20
    // x 2 + 380 = 420. These are the margins (900 - 180) / 2 and (960 - 120) / 2.
    const PagePoint p = ToPage(*v, 10, 20);
    EXPECT_DOUBLE_EQ(p.x, 360);
    EXPECT_DOUBLE_EQ(p.y, 420);
}

// The busy pointer shows from before the page is begun until it has been sent, and is
// normal again afterwards, also when the page could not be begun.
TEST_F(PageTransform, TheBusyPointerShowsWhileThePageIsPrinted) {
    // Records the dialogs' busy depth at the moment each printer call arrives. A value left at -1
    // means that call never came.
    struct Watch : FakePrinter {
        const FakeDialogs* dialogs = nullptr;
        int busyAtBegin = -1, busyAtLine = -1, busyAtEnd = -1;
        bool BeginDocument() override {
            busyAtBegin = dialogs->busyDepth;
            return FakePrinter::BeginDocument();
        }
        void Line(double x1, double y1, double x2, double y2) override {
            busyAtLine = dialogs->busyDepth;
            FakePrinter::Line(x1, y1, x2, y2);
        }
        bool EndDocument() override {
            busyAtEnd = dialogs->busyDepth;
            return FakePrinter::EndDocument();
        }
    };
    // The false case makes BeginDocument fail, so the failure path must also restore the pointer.
    for (const bool begins : {true, false}) {
        PrintDrawing f;
        Watch watch;
        watch.dialogs = &f.dialogs;
        watch.beginOk = begins;
        f.v->printer = &watch;
        f.Line(0, 0, 100, 100);
        f.SelectAll();
        MenuClick(*f.v, "prtstp");
        f.Print("100");
        // The pointer is already busy when the document is begun, even when beginning fails.
        EXPECT_EQ(watch.busyAtBegin, 1) << begins;
        // A failed begin sends no line and no EndDocument.
        EXPECT_EQ(watch.busyAtLine, begins ? 1 : -1);
        EXPECT_EQ(watch.busyAtEnd, begins ? 1 : -1);
        // Depth 0 after printing means every busy step was undone, on both paths.
        EXPECT_EQ(f.dialogs.busyDepth, 0) << begins;
    }
}

TEST_F(PageTransform, TextFactorFallsFromSixteenThousandTwips) {
    struct Case {
        float w, h, factor;
    } cases[] = {{15840, 12000, 2.0f}, {12000, 15999, 2.0f}, {16000, 100, 1.99928f},
                 {15840 + 44640, 1, 1.8f}, {100000, 1, 2.0f - 0.2f * (100000 - 15840) / 44640}};
    // Below 16000 the factor stays 2; a side of 15999 still gives 2. From 16000 it is 2 - 0.2 x (w
    // - 15840) / 44640, for example 1.99928 at 16000, reaching 1.8 at 60480. The line is not held
    // there: at 100000 it continues down to about 1.62.
    for (const auto& c : cases) EXPECT_NEAR(PrinterTextFactor(c.w, c.h), c.factor, 1e-5) << c.w;
}

// A circle reaches its radius either way from its centre. The ellipse's minor half-axis is the
// ratio times the major one, so 0.5 x 10 = 5.
TEST_F(PageTransform, ExtentsByKind) {
    struct Case {
        const char* what;
        std::function<void(PrintDrawing&)> make;
        PrintExtents e;
    } cases[] = {
        {"circle", [](PrintDrawing& f) { f.Circle(50, 60, 10); }, {40, 50, 60, 70}},
        {"ellipse", [](PrintDrawing& f) { f.Ellipse(0, 0, 10, 0, 0.5f); }, {-10, -5, 10, 5}},
        {"text", [](PrintDrawing& f) {
             int i = f.Text(0, 0, 20, "abc");
             // A negative EntS3 is measured by its absolute value, so the width comes out positive
             // rather than reaching left of the insertion point.
             f.v->ent.EntS3[i] = -100;  // measured by its absolute value
         },
         {0, 0, 100, 20}},
        {"empty text", [](PrintDrawing& f) { f.Text(5, 5, 20, ""); }, {5, 5, 5, 25}},
        // Fault mended: the bulge of an arc lies inside the extents, not only its ends.
        {"upper half arc", [](PrintDrawing& f) { f.Arc(0, 0, 10, 0, kPi); }, {-10, -10, 10, 0}},
        {"arc through 0", [](PrintDrawing& f) { f.Arc(0, 0, 10, 5.5, 0.5); }, {0, 0, 10, 0}},
        {"radial dimension",
         [](PrintDrawing& f) { f.Dim(kRadialDim, 0, 0, 30, -40, 90, 90, 5, 5, 60, 70); },
         {0, -40, 60, 70}},
        {"angular dimension",
         [](PrintDrawing& f) { f.Dim(kAngularDim, 0, 0, 30, 0, 0, -30, 99, 99, -5, -5); },
         {-5, -30, 30, 0}},
    };
    // The radial case spans its centre, (30, -40) and the text point (60, 70), but not (90, 90) or
    // (5, 5). The angular case spans the vertex, both leg points and (-5, -5), but not (99, 99).
    // An empty text still spans its height, from 5 down to 25.
    for (const auto& c : cases) {
        PrintDrawing f;
        c.make(f);
        f.SelectAll();
        PrintExtents e;
        ASSERT_TRUE(SelectionExtents(*f.v, e)) << c.what;
        // Drawing y is the negated sine. The arc's ends at 5.5 and 0.5 radians give top and
        // bottom, the end at 5.5 lies further left, and crossing angle 0 pushes the right edge out
        // to the full radius 10.
        if (std::string(c.what) == "arc through 0") {
            // Ends at 5.5 and 0.5 radians and the point at angle 0.
            EXPECT_NEAR(e.right, 10, 1e-4) << c.what;
            EXPECT_NEAR(e.left, 10 * std::cos(5.5), 1e-4) << c.what;
            EXPECT_NEAR(e.top, -10 * std::sin(0.5), 1e-4) << c.what;
            EXPECT_NEAR(e.bottom, -10 * std::sin(5.5), 1e-4) << c.what;
            continue;
        }
        EXPECT_NEAR(e.left, c.e.left, 1e-4) << c.what;
        EXPECT_NEAR(e.top, c.e.top, 1e-4) << c.what;
        EXPECT_NEAR(e.right, c.e.right, 1e-4) << c.what;
        EXPECT_NEAR(e.bottom, c.e.bottom, 1e-4) << c.what;
    }
}

TEST_F(PageTransform, TheFittedScaleIsTheOneThePagePrintsAt) {
    // A semicircle: its bulge decides the height, in the fitted scale and on the page alike.
    Arc(0, 0, 600, 0, kPi);
    MenuClick(*v, "prtstp");
    SelectAll();
    Print("100");
    // The fitted scale has to account for the semicircle's bulge of 600 above its ends, not only
    // the ends themselves.
    EXPECT_NEAR(v->PageScale, 120.0 / 100, 1e-5);
    // Every printed chord lies on the page and inside the printable area's width.
    for (const auto& s : printer.lines) {
        // A margin of 360 twips on each side is what leaves the 11520 printable twips of a
        // 12000-wide paper.
        EXPECT_GE(std::min(s.x1, s.x2), 360 - 1e-3);
        EXPECT_LE(std::max(s.x1, s.x2), printer.pageWidth - 360 + 1e-3);
        EXPECT_GE(std::min(s.y1, s.y2), 0);
    }
}

TEST_F(PageTransform, PolarFromEntityOnAndBetweenTheAxes) {
    const int t = Point(100, 200);
    struct Case {
        double a;
        double x, y;
    } cases[] = {{0, 110, 200},
                 {kHalfPi, 100, 190},
                 {kPi, 90, 200},
                 {kThreeHalfPi, 100, 210},
                 {kPi / 6, 100 + 10 * std::cos(kPi / 6), 200 - 10 * std::sin(kPi / 6)},
                 {2.5, 100 + 10 * std::cos(2.5), 200 - 10 * std::sin(2.5)},
                 {4.0, 100 + 10 * std::cos(4.0), 200 - 10 * std::sin(4.0)},
                 {6.0, 100 + 10 * std::cos(6.0), 200 - 10 * std::sin(6.0)}};
    for (const auto& c : cases) {
        // The result is (x + r cos a, y - r sin a): angles turn counter-clockwise on a page whose
        // y grows downward. For example, a quarter turn gives (100, 190).
        const auto p = PolarFromEntity(*v, t, c.a, 10);
        ASSERT_TRUE(p) << c.a;
        EXPECT_NEAR(p->x, c.x, 1e-3) << c.a;
        EXPECT_NEAR(p->y, c.y, 1e-3) << c.a;
    }
    // A negative angle yields no point.
    EXPECT_FALSE(PolarFromEntity(*v, t, -0.1, 10));
}

// ---- Printed texts ----

using PrintedText = PrintFixture;

TEST_F(PrintedText, TextsGoFirstWithTheirPositionHeightAngleAndStyle) {
    const int a = Text(100, 100, 12, "Plan", 44.5);
    v->ent.EntX3[a] = 1;  // underlined
    v->ent.EntFont[a] = "Courier";
    const int b = Text(200, 100, 24, "Detail", 45.5);
    v->ent.EntTag[b] = "Italic";
    const int c = Text(300, 100, 12, "italic", 0);
    v->ent.EntTag[c] = "italic";  // not exactly "Italic": upright
    const int d = Dim(kOrthoDim, 0, 0, 100, 0, 100, 50, 0, 50, 40, 45);
    v->ent.EntS1[d] = 1;
    v->ent.EntS2[d] = 12;
    v->ent.EntX3[d] = 1;  // a coordinate here, not the underline
    v->ent.EntText[d] = "8'-4\"";
    Text(400, 100, 12, "");  // an empty text prints nothing
    Line(0, 0, 400, 300);
    SelectAll();
    MenuClick(*v, "prtstp");
    SelectAll();
    // FitPrintScale writes its scale into calc's text, which Print then takes as the requested
    // scale.
    FitPrintScale(*v);
    Print(v->frm.calc.Text);
    ASSERT_EQ(printer.texts.size(), 4u);
    // linesBefore of 0 means every text reached the printer before any line work.
    for (const auto& t : printer.texts) EXPECT_EQ(t.linesBefore, 0u) << t.text;

    const double pxPerTwip = printer.pixelsPerTwip;
    auto expectText = [&](const FakePrinter::Label& l, int slot, const std::string& text, int angle,
                          double height, double x, double y, bool italic, bool underline) {
        EXPECT_EQ(l.text, text);
        EXPECT_EQ(l.angle, angle) << text;
        // The font height is the text height at PageScale in pixels, times 1.17. The pixel height
        // then takes a further 1.16, rounded half to even.
        const double fontSize = height * v->PageScale * pxPerTwip * 1.17;
        EXPECT_EQ(l.font.pixelHeight, static_cast<double>(RoundHalfEven(fontSize * 1.16))) << text;
        const PagePoint p = ToPage(*v, x, y);
        EXPECT_NEAR(l.x, p.x, 1e-6) << text;
        EXPECT_NEAR(l.y, p.y, 1e-6) << text;
        EXPECT_EQ(l.font.italic, italic) << text;
        EXPECT_EQ(l.font.underline, underline) << text;
        EXPECT_EQ(l.font.name, v->ent.EntFont[slot]) << text;
    };
    // An angle of 44.5 prints as 44 and 45.5 as 46, because angles also round half to even. EntX3
    // underlines only plain texts.
    expectText(printer.texts[0], a, "Plan", 44, 12, 100, 100, false, true);
    expectText(printer.texts[1], b, "Detail", 46, 24, 200, 100, true, false);
    expectText(printer.texts[2], c, "italic", 0, 12, 300, 100, false, false);
    expectText(printer.texts[3], d, "8'-4\"", 0, 12, 40, 45, false, false);
}

// A text is moved back along its baseline by d = 1.06 x fontSize x EntS3 x PrintTextFactor. At
// angle 0 it moves toward -x. At 90 its baseline points up the page, so it moves down (+y).
TEST_F(PrintedText, TurnedRadialAndLeftLeaderTextsArePulledBackAlongTheirBaseline) {
    struct Case {
        EntKind kind;
        double flag;  // EntD2 of a radial dimension, EntX4 of a leader
        double angle;
        float widthPerPoint;
        double dx, dy;  // the pull-back's direction, in units of d
    } cases[] = {
        {kLeader, 1, 0, 0.5f, -1, 0},      {kLeader, 1, 90, 0.5f, 0, 1},
        {kLeader, 1, 180, 0.5f, 1, 0},     {kLeader, 1, 270, 0.5f, 0, -1},
        {kLeader, 0, 0, 0.5f, 0, 0},       {kLeader, 1, 0, 0, 0, 0},
        {kRadialDim, 1.0, 0, 0.5f, -1, 0}, {kRadialDim, 0.999, 0, 0.5f, 0, 0},
        {kRadialDim, 2.0, 0, 0.5f, 0, 0},
    };
    // Only a leader whose EntX4 is 1, or a radial dimension whose EntD2 is exactly 1, is pulled
    // back. The values 0.999 and 2 leave the text where it was, and so does a width per point of
    // 0.
    for (const auto& c : cases) {
        PrintDrawing f;
        const int i = f.Dim(c.kind, 0, 0, 100, 0, 200, 0, 0, 0, 150, 20);
        auto& t = f.v->ent;
        t.EntS1[i] = 1;
        t.EntS2[i] = 12;
        t.EntD2[i] = c.kind == kRadialDim ? c.flag : 12.0;
        if (c.kind == kLeader) t.EntX4[i] = static_cast<float>(c.flag);
        t.EntD1[i] = c.angle;
        t.EntS3[i] = c.widthPerPoint;
        t.EntText[i] = "R6";
        f.SelectAll();
        f.v->PageWidth = 12000;
        f.v->PageHeight = 15000;
        f.v->printer = &f.printer;
        f.printer.pageWidth = 12000;
        f.printer.pageHeight = 15000;
        // PrintSelection fits and prints in one call, so PageScale and PrintTextFactor are read
        // only after it has run.
        ASSERT_TRUE(PrintSelection(*f.v));
        ASSERT_EQ(f.printer.texts.size(), 1u);
        const double fontSize = 12 * f.v->PageScale * f.printer.pixelsPerTwip * 1.17;
        const double d = 1.06 * fontSize * c.widthPerPoint * f.v->PrintTextFactor;
        const PagePoint p = ToPage(*f.v, 150, 20);
        EXPECT_NEAR(f.printer.texts[0].x, p.x + c.dx * d, 1e-3) << c.kind << " " << c.angle;
        EXPECT_NEAR(f.printer.texts[0].y, p.y + c.dy * d, 1e-3) << c.kind << " " << c.angle;
    }
}

}  // namespace
}  // namespace vantrel::test
