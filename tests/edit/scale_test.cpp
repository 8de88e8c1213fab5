// Scale driven as the user drives it: a selection, the Edits popup, the base point clicked and
// the two factors typed; checked on the copies of every kind, the journal and the refusals.
#include <cmath>
#include <limits>

#include "edit/edit_fixture.h"
#include "edit/scale.h"

namespace vantrel::test {
namespace {

// The helper clicks the base point and then types the X factor and the Y factor, each answered at
// its own prompt.
struct Scaling : EditDrawing {
    void Scale(std::initializer_list<int> slots, float bx, float by, const std::string& sx,
               const std::string& sy) {
        Select(slots);
        Menu("editsscale");
        LeftClick(bx, by);
        TypeEnter(sx);
        TypeEnter(sy);
    }
};

// The line runs from (10, 10) to (30, 10), the circle has centre (100, 100) and radius 10, and the
// ellipse has centre (200, 200), first axis end (210, 200) and ratio 0.5. Scaling by 2 and 2 about
// (10, 10) gives a line end of 10 + 2·20 = 50 and a circle centre of 190. A circle's radius
// follows the x factor. The ellipse ratio is the quotient of the scaled half-axes: by 2 and 1 the
// half-axes 10 and 5 become 20 and 5, so 0.25.
TEST(Scale, LinesCirclesAndEllipsesByTheirOwnRules) {
    struct Case {
        const char* what;
        float bx, by;
        const char *sx, *sy;
        float lineX1, lineX2, circleX, circleY, circleR, ratio;
    } cases[] = {
        {"1 and 1 keeps everything", 10, 10, "1", "1", 10, 30, 100, 100, 10, 0.5f},
        {"2 and 2 about the line's end", 10, 10, "2", "2", 10, 50, 190, 190, 20, 0.5f},
        {"2 and 1: the radius follows x", 0, 0, "2", "1", 20, 60, 200, 100, 20, 0.25f},
        {"1 and 3: the radius stays", 0, 0, "1", "3", 10, 30, 100, 300, 10, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scaling d;
        Vary& v = d.V();
        const int line = d.Line(10, 10, 30, 10);
        v.ent.EntLayer[line] = 9;
        v.ent.EntStyle[line] = 1;
        const int circle = d.Circle(100, 100, 10);
        const int ellipse = d.Ellipse(200, 200, 210, 200, 0.5f);
        d.Scale({line, circle, ellipse}, c.bx, c.by, c.sx, c.sy);
        // Seven slots: slot 0, the three originals, and then the three copies in the same order.
        ASSERT_EQ(d.Count(), 7);
        const auto& e = v.ent;
        EXPECT_EQ(e.EntX1[4], c.lineX1) << "a point on the base point stays exactly";
        EXPECT_FLOAT_EQ(e.EntX2[4], c.lineX2);
        EXPECT_EQ(e.EntLayer[4], 9);
        EXPECT_EQ(e.EntStyle[4], 1);
        EXPECT_FLOAT_EQ(e.EntX1[5], c.circleX);
        EXPECT_FLOAT_EQ(e.EntY1[5], c.circleY);
        EXPECT_FLOAT_EQ(e.EntS3[5], c.circleR);
        EXPECT_NEAR(e.EntX3[6], c.ratio, 1e-6);
        // Like Rotate, Scale retires the originals and puts the copies in their place, and a
        // single Undo swaps them back.
        for (int s : {line, circle, ellipse}) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
        for (int s = 4; s <= 6; ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
        EXPECT_EQ(v.CurFunction, "Object Select");
        EXPECT_EQ(v.EditActive, 0);
        d.Undo();
        for (int s : {line, circle, ellipse}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
        for (int s = 4; s <= 6; ++s) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
    }
}

TEST(Scale, EllipseRatioOfTheScaledHalfAxes) {
    for (float ratio : {0.5f, 0.75f}) {
        Scaling d;
        const int ellipse = d.Ellipse(100, 100, 110, 100, ratio);
        // With the first axis along x, a y factor of 2 leaves the axis end at 110 and doubles the
        // other half-axis, so the ratio doubles.
        d.Scale({ellipse}, 100, 100, "1", "2");
        ASSERT_EQ(d.Count(), 3);
        EXPECT_EQ(d.V().ent.EntX1[2], 110) << "the first axis stays";
        EXPECT_NEAR(d.V().ent.EntX3[2], 2 * ratio, 1e-6);
    }
}

// The arc has centre (100, 100) and radius 10 and runs from 0 to a quarter turn, from (110, 100)
// to (100, 90). By -1 and 1 those points go to (90, 100) and (100, 90), so the copy starts at the
// image of the old end. This keeps the arc's direction of sweep, from a quarter to a half turn.
TEST(Scale, ArcsAreLaidAgainThroughTheirScaledPoints) {
    struct Case {
        const char *sx, *sy;
        double start, end;
        float startX, startY, endX, endY;
    } cases[] = {
        {"1", "1", 0, kHalfPi, 110, 100, 100, 90},
        {"-1", "1", kHalfPi, kPi, 100, 90, 90, 100},    // mirrored: the ends exchange
        {"-1", "-1", kPi, 3 * kHalfPi, 90, 100, 100, 110},  // half a turn
        {"2", "2", 0, kHalfPi, 120, 100, 100, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sx) + " " + c.sy);
        Scaling d;
        Vary& v = d.V();
        const int arc = d.Arc(100, 100, 10, 0, kHalfPi);
        d.Scale({arc}, 100, 100, c.sx, c.sy);
        ASSERT_EQ(d.Count(), 3);
        const auto& e = v.ent;
        EXPECT_NEAR(e.EntX1[2], 100, 1e-3);
        EXPECT_NEAR(e.EntY1[2], 100, 1e-3);
        // std::remainder compares angles modulo a turn, so an angle stored as -π/2 or 3π/2 passes
        // alike.
        EXPECT_NEAR(std::remainder(e.EntD1[2] - c.start, kTwoPi), 0, 1e-5);
        EXPECT_NEAR(std::remainder(e.EntD2[2] - c.end, kTwoPi), 0, 1e-5);
        EXPECT_NEAR(e.EntX2[2], c.startX, 1e-3);
        EXPECT_NEAR(e.EntY2[2], c.startY, 1e-3);
        EXPECT_NEAR(e.EntX3[2], c.endX, 1e-3);
        EXPECT_NEAR(e.EntY3[2], c.endY, 1e-3);
    }
}

// "ABCDE" at (20, 50) with height 10 has a 30-wide baseline. The copy's height follows how much
// that baseline stretches: by 3 and 1 a horizontal baseline triples and the height becomes 30,
// while a vertical one keeps its length and its height. A mirror by -1 starts the copy at the
// image of the baseline's far end, here -50, so the text still reads forward. Left and right
// justification then exchange, and centred justification stays.
TEST(Scale, TextsFollowTheirScaledBaseline) {
    // The fake drawing area measures 0.6 height per character: "ABCDE" at height 10 is 30.
    struct Case {
        const char* what;
        const char *sx, *sy;
        double angle;
        float just;
        float x, y;          // the copy's start
        double copyAngle;
        float height, copyJust;
    } cases[] = {
        {"3 and 1 on a horizontal text", "3", "1", 0, 0, 60, 50, 0, 30, 0},
        {"3 and 1 on a vertical text", "3", "1", 90, 0, 60, 50, 90, 10, 0},
        {"-1 and 1 mirrors a left text", "-1", "1", 0, 0, -50, 50, 0, 10, 1},
        {"-1 and 1 mirrors a right text", "-1", "1", 0, 1, -50, 50, 0, 10, 0},
        {"-1 and 1 keeps a centred text", "-1", "1", 0, 2, -50, 50, 0, 10, 2},
        {"-1 and 1 at 30 degrees", "-1", "1", 30, 0, -20 - 30 * 0.8660254f, 50 - 15, 330, 10, 1},
        {"-1 and -1 is half a turn", "-1", "-1", 0, 0, -20, -50, 180, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scaling d;
        Vary& v = d.V();
        const int t = d.Text(20, 50, 10, "ABCDE", c.angle);
        v.ent.EntY2[t] = c.just;
        v.ent.EntX3[t] = 1;  // underlined
        d.Scale({t}, 0, 0, c.sx, c.sy);
        ASSERT_EQ(d.Count(), 3);
        const auto& e = v.ent;
        EXPECT_NEAR(e.EntX1[2], c.x, 1e-3);
        EXPECT_NEAR(e.EntY1[2], c.y, 1e-3);
        // The angle is compared exactly: at 30 degrees a mirror gives 330, and -1 and -1 give 180.
        EXPECT_EQ(e.EntD1[2], c.copyAngle) << "within a turn, two decimals";
        EXPECT_NEAR(e.EntX2[2], c.height, 1e-4);
        EXPECT_EQ(e.EntY2[2], c.copyJust);
        EXPECT_EQ(e.EntX3[2], 1);
        EXPECT_EQ(e.EntText[2], "ABCDE");
    }
}

// Fault mended: Scale left a text's angle as computed (-30 scaled by 0.5 gave 329.999957,
// 720 gave 0.000304). Like Rotate and Mirror Copy it takes the angle within a turn and stores
// it with two decimals, for texts and the texts of dimensions and leaders alike, and for a
// text of no width, whose direction the scaling does not show.
TEST(Scale, TextAnglesAreTakenWithinATurnWithTwoDecimals) {
    struct Case {
        EntKind kind;
        double angle;
        float height;
        const char *sx, *sy;
        double copyAngle;
    } cases[] = {
        {kText, -30, 10, "0.5", "0.5", 330},
        {kText, 330, 10, "0.5", "0.5", 330},
        {kText, 720, 10, "0.5", "0.5", 0},
        {kText, -359.99, 10, "3", "3", 0.01},
        {kText, 359.999, 10, "1", "1", 0},  // a turn that rounds to 360.00 is 0
        {kText, 45, 10, "2", "1", 26.57},     // atan(1/2) = 26.565051
        {kText, -30, 10, "-1", "1", 30},      // mirrored
        {kText, -30, 0, "0.5", "0.5", 330},   // no width: the direction stays
        {kText, 12.345678, 0, "2", "2", 12.35},
        {kOrthoDim, -30, 10, "0.5", "0.5", 330},
        {kLeader, 720, 10, "0.5", "0.5", 0},
    };
    // Each case checks the copy's stored angle exactly: within a turn, two decimals, and 360.00
    // taken as 0. For 45 degrees by 2 and 1, the direction (cos 45, sin 45) becomes (2 cos 45, sin
    // 45), whose angle rounds to 26.57. A text of no height has no baseline to measure, so only
    // its angle is wrapped and rounded.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.angle) + " by " + c.sx + ", " + c.sy);
        Scaling d;
        Vary& v = d.V();
        auto& e = v.ent;
        int s = 0;
        if (c.kind == kText) {
            s = d.Text(20, 50, c.height, "ABCDE", c.angle);
        } else {
            s = d.Dim(c.kind, 0, 0, 40, 0, 0, -20, 40, -20, 10, -30);
            e.EntS2[s] = c.height;
            e.EntD1[s] = c.angle;
            e.EntText[s] = "ABCDE";
        }
        d.Scale({s}, 200, 100, c.sx, c.sy);
        // s is the first slot, so the copy sits right after it.
        ASSERT_EQ(d.Count(), s + 2);
        EXPECT_EQ(e.EntD1[s + 1], c.copyAngle);
    }
    // An angular dimension's text angle is its third angle.
    Scaling d;
    auto& e = d.V().ent;
    // The angular dimension keeps its text angle in the third angle, so -30 must come out as 330
    // there, not in the first angle.
    const int a = d.Dim(kAngularDim, 0, 0, 40, 0, 0, -40, 30, -30, 50, -50);
    e.EntS3[a] = 40;
    e.EntD1[a] = 0;
    e.EntD2[a] = kHalfPi;
    e.EntS2[a] = 10;
    e.EntD3[a] = -30;
    e.EntText[a] = "90";
    d.Scale({a}, 200, 100, "0.5", "0.5");
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(e.EntD3[2], 330);
}

TEST(Scale, DimensionsKeepTheirValueAndScaleTheirText) {
    Scaling d;
    Vary& v = d.V();
    auto& e = v.ent;
    // The linear dimension's measured text must survive the scaling as it was, while its height S2
    // (10) scales to 20.
    const int linear = d.Dim(kOrthoDim, 0, 0, 40, 0, 0, -20, 40, -20, 10, -30);
    e.EntS2[linear] = 10;
    e.EntText[linear] = "3'-4\"";
    const int radial = d.Dim(kRadialDim, 0, 0, 20, 0, 30, 0, 10, 0, 25, -5);
    e.EntS2[radial] = 10;
    // A radial dimension with empty text gets the question-mark text on its copy, while a leader's
    // empty text stays empty.
    e.EntText[radial] = "";
    const int leader = d.Dim(kLeader, 0, 0, 20, 20, 30, 20, 1, 0, 35, 15);
    e.EntS2[leader] = 10;
    e.EntText[leader] = "";
    d.Scale({linear, radial, leader}, 0, 0, "2", "2");
    ASSERT_EQ(d.Count(), 7);
    EXPECT_EQ(e.EntText[4], "3'-4\"") << "not measured again";
    EXPECT_FLOAT_EQ(e.EntX2[4], 80);
    EXPECT_NEAR(e.EntS2[4], 20, 1e-4);
    EXPECT_NEAR(e.EntD2[4], 20, 1e-4);
    EXPECT_EQ(e.EntText[5], "????????????") << "an empty dimension text";
    EXPECT_NEAR(e.EntS2[5], 20, 1e-4);
    EXPECT_NEAR(e.EntX4[5], 20, 1e-4) << "the arrow tip at twice its reach";
    EXPECT_EQ(e.EntText[6], "") << "a leader keeps its empty text";
    EXPECT_NEAR(e.EntS2[6], 20, 1e-4);
    EXPECT_EQ(e.EntX4[6], 1);
}

TEST(Scale, MirroredDimensionsExchangeTheirSides) {
    Scaling d;
    Vary& v = d.V();
    auto& e = v.ent;
    const int radial = d.Dim(kRadialDim, 0, 0, 20, 0, 30, 0, 10, 0, 25, -5);
    e.EntD2[radial] = 1;
    e.EntS2[radial] = 10;
    e.EntText[radial] = "R";
    const int leader = d.Dim(kLeader, 0, 0, 20, 20, 30, 20, 7, 0, 35, 15);
    e.EntS2[leader] = 10;
    e.EntText[leader] = "L";
    const int angular = d.Dim(kAngularDim, 0, 0, 30, 0, 0, -30, 20, 0, 10, -10);
    e.EntS3[angular] = 20;
    e.EntD1[angular] = 0;
    e.EntD2[angular] = kHalfPi;
    e.EntS2[angular] = 10;
    e.EntText[angular] = "90";
    // Scaling by -1 and 1 about the origin mirrors across the vertical axis.
    d.Scale({radial, leader, angular}, 0, 0, "-1", "1");
    ASSERT_EQ(d.Count(), 7);
    EXPECT_EQ(e.EntD2[4], 0) << "the turned-text flag exchanged";
    EXPECT_FLOAT_EQ(e.EntX5[4], -25) << "a radial text stays at its scaled point";
    EXPECT_EQ(e.EntX4[5], 1) << "a leader side other than 1 becomes 1";
    // The angular dimension has vertex (0, 0) with legs to (30, 0) and (0, -30), its arc running
    // from 0 to a quarter turn. In the copy the legs are exchanged, so the second point is the
    // image (0, -30) and the third is (-30, 0). The arc runs from the image of the old end (a
    // quarter turn) to that of the old start (half a turn), and its radius stays 20.
    const int a = 6;
    EXPECT_NEAR(e.EntD1[a], kHalfPi, 1e-6);
    EXPECT_NEAR(e.EntD2[a], kPi, 1e-6);
    EXPECT_FLOAT_EQ(e.EntX2[a], 0);
    EXPECT_FLOAT_EQ(e.EntY2[a], -30);
    EXPECT_FLOAT_EQ(e.EntX3[a], -30);
    EXPECT_NEAR(e.EntS3[a], 20, 1e-4);
    EXPECT_NEAR(e.EntX4[a], 0, 1e-4);
    EXPECT_NEAR(e.EntY4[a], -20, 1e-4);
    EXPECT_NEAR(e.EntS1[a], e.EntS2[a], 1e-6);
}

TEST(Scale, AHatchRunGivesARunOfCopiesWithItsTags) {
    Scaling d;
    // The three lines form a hatch run by their tags, and the copies must carry the same
    // Beginhatch, Hatch and Endhatch sequence in order.
    const int first = d.Line(0, 0, 10, 0, "Beginhatch");
    const int mid = d.Line(0, 5, 10, 5, "Hatch");
    const int last = d.Line(0, 10, 10, 10, "Endhatch");
    d.Scale({first, mid, last}, 0, 0, "2", "2");
    ASSERT_EQ(d.Count(), 7);
    EXPECT_EQ(d.V().ent.EntTag[4], "Beginhatch");
    EXPECT_EQ(d.V().ent.EntTag[5], "Hatch");
    EXPECT_EQ(d.V().ent.EntTag[6], "Endhatch");
    EXPECT_TRUE(d.dialogs.messages.empty()) << "no hatch refusal";
}

TEST(Scale, ZeroAndUnreadableFactorsAreRefusedAndClicksWaitForTheFactors) {
    Scaling d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    // Offsets left by a Move must play no part: the final copy below lands exactly where factors 2
    // and 3 about (0, 0) put it.
    v.EditDX = 37;  // left over from a Move
    v.EditDY = -5;
    d.Select({line});
    d.Menu("editsscale");
    EXPECT_EQ(v.CurPrompt, "(Enter reference point:)");
    d.LeftClick(0, 0);
    EXPECT_EQ(v.CurPrompt, "(Enter X scale:)");
    EXPECT_EQ(v.Focus, "entry");
    // Zero, a lone sign, a signed zero and a malformed number are each refused with a dialog, and
    // the step stays at 1. The entry is emptied before the next try.
    for (const char* bad : {"0", "-", "+0.0", "1-2"}) {
        SCOPED_TRACE(bad);
        d.TypeEnter(bad);
        EXPECT_EQ(v.CurStep, 1);
        v.frm.entry.Set("");
    }
    ASSERT_EQ(d.dialogs.messages.size(), 4u);
    EXPECT_EQ(d.dialogs.messages[0], "Invalid entry!");
    d.LeftClick(0, 0);  // on the base point: no cancel, no step
    d.LeftClick(50, 50);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurFunction, "Scale");
    // An X factor of 2 is accepted and the Y factor is prompted for. A click during that prompt
    // keeps step 2 and makes nothing, and a Y factor of 0 is refused just like X.
    d.TypeEnter("2");
    EXPECT_EQ(v.CurPrompt, "(Enter Y scale:)");
    d.LeftClick(50, 50);
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(d.Count(), 2) << "a click never runs the scale";
    d.TypeEnter("0");
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(d.Count(), 2);
    // The line end (20, 0) scaled by 2 and 3 about (0, 0) becomes (40, 0).
    d.TypeEnter("3");
    ASSERT_EQ(d.Count(), 3);
    EXPECT_FLOAT_EQ(v.ent.EntX2[2], 40);
    EXPECT_FLOAT_EQ(v.ent.EntY2[2], 0);
}

TEST(Scale, DegenerateEntitiesAreKeptAndNothingInfiniteIsStored) {
    Scaling d;
    Vary& v = d.V();
    auto& e = v.ent;
    // An arc whose three points coincide, and a text of no height (no width to measure).
    const int arc = d.Arc(50, 50, 0, 0, 1);
    const int text = d.Text(10, 10, 0, "ABC", 30);
    // A line far out: 2e38 scaled by 9 does not fit a 32-bit float.
    const int far = d.Line(2e38f, 0, 1, 1);
    // With factors 9 and 2 about (0, 0), the arc and the text cannot be laid anew from their
    // scaled geometry, and the line's 2e38 would overflow a float.
    d.Scale({arc, text, far}, 0, 0, "9", "2");
    ASSERT_EQ(d.Count(), 7);
    // The degenerate arc's copy keeps the original's centre, radius and angles rather than scaled
    // ones.
    EXPECT_EQ(e.EntX1[4], 50);
    EXPECT_EQ(e.EntS3[4], 0);
    EXPECT_EQ(e.EntD1[4], 0);
    EXPECT_EQ(e.EntD2[4], 1);
    // The text of no height keeps its height 0 and its angle, while its start still scales: 10 × 9
    // = 90.
    EXPECT_EQ(e.EntX2[5], 0);
    EXPECT_DOUBLE_EQ(e.EntD1[5], 30) << "the angle stays";
    EXPECT_FLOAT_EQ(e.EntX1[5], 90);
    for (int s = 4; s <= 6; ++s) {
        for (float x : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntS3[s]})
            EXPECT_TRUE(std::isfinite(x)) << s;
        for (double x : {e.EntD1[s], e.EntD2[s], e.EntD3[s]}) EXPECT_TRUE(std::isfinite(x)) << s;
    }
    // The copy that would not fit keeps the original's geometry.
    EXPECT_EQ(e.EntX1[6], 2e38f);
    EXPECT_EQ(e.EntX2[6], 1);
}

TEST(Scale, EscapeWhileAFactorIsAwaitedDropsTheSelection) {
    Scaling d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    d.Select({line});
    d.Menu("editsscale");
    d.LeftClick(0, 0);
    d.TypeEnter("2");
    const auto undo = v.UndoCount;
    // Escape handed straight to the entry is consumed and returns kNoKey. The command then ends
    // with the line deselected, no journal records and no copy.
    EXPECT_EQ(EntryKeyPress(v, kKeyEscape), kNoKey);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.UndoCount, undo);
    EXPECT_EQ(d.Count(), 2);
}

}  // namespace
}  // namespace vantrel::test
