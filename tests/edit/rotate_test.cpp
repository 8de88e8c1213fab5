// Rotate and Radial Copy driven as the user drives them: a selection, the Edits popup, the
// centre clicked, the angle and the number of copies typed; checked on the copies, their
// order, the journal and the refusals.
#include <cmath>

#include "edit/edit_fixture.h"
#include "edit/geometry.h"
#include "edit/rotate.h"

namespace vantrel::test {
namespace {

// Each helper plays a whole command in one call, in the order the prompts ask: the selection, the
// command from the Edits popup, the centre click, then the typed answers. The angle is passed as
// text, so it goes through the same parsing as a user's entry.
struct Rotating : EditDrawing {
    void Rotate(std::initializer_list<int> slots, float cx, float cy, const std::string& degrees) {
        Select(slots);
        Menu("editsrotate");
        LeftClick(cx, cy);
        TypeEnter(degrees);
    }
    // The count is typed after the angle. The radial cases below show that an empty count, "0" and
    // "1" all end in a single copy.
    void Radial(std::initializer_list<int> slots, float cx, float cy, const std::string& degrees,
                const std::string& copies) {
        Select(slots);
        Menu("editsradialcopy");
        LeftClick(cx, cy);
        TypeEnter(degrees);
        TypeEnter(copies);
    }
};

// Each case carries its own tolerance. A tolerance of 0 makes the comparison exact: a zero turn, a
// half turn and an exact quarter turn about the centre must land on the expected coordinates
// without rounding.
TEST(TurnPoint, TurnsByDirectionAndDistanceExactOnTheAxes) {
    struct Case {
        const char* what;
        PointF p, c;
        double rho;
        PointF expected;
        double tolerance;
    } cases[] = {
        {"90 degrees as typed is not exactly a quarter turn", {10, 0}, {0, 0}, 90 * kRadPerDeg,
         {-0.0000067f, -10}, 1e-6},
        {"the far end likewise", {20, 0}, {0, 0}, 90 * kRadPerDeg, {-0.0000135f, -20}, 1e-6},
        {"an exact quarter turn lands on the axis", {10, 0}, {0, 0}, kHalfPi, {0, -10}, 0},
        {"no turn keeps a point on the vertical", {5, -7}, {5, 3}, 0, {5, -7}, 0},
        {"no turn keeps a point on the horizontal", {-9, 3}, {5, 3}, 0, {-9, 3}, 0},
        {"the centre itself", {5, 3}, {5, 3}, 1.0, {5, 3}, 0},
        {"half a turn", {15, 3}, {5, 3}, kPi, {-5, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A positive angle takes (10, 0) about the origin to (0, -10), so y falls as the angle
        // grows. 90 typed degrees converted through kRadPerDeg are not exactly kHalfPi, which
        // leaves x a few millionths off the axis.
        const PointF r = TurnPoint(c.p, c.c, c.rho);
        EXPECT_NEAR(r.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(r.y, c.expected.y, c.tolerance);
    }
}

// Rotate keeps no originals: after the turn each selected entity is retired and its copy takes its
// place, and the whole change must undo in one step.
TEST(Rotate, ReplacesTheSelectionByTurnedCopiesInOneUndoGroup) {
    Rotating d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    v.ent.EntLayer[line] = 6;
    v.ent.EntColor[line] = 0xFF00;
    // The arc runs from 5.5 to 0.5 radians, across the angle 0. Turned by 20 degrees (about 0.349
    // radians) its start becomes about 5.849, still within a turn, so no wrap occurs here.
    const int arc = d.Arc(0, 0, 10, 5.5, 0.5);
    const int text = d.Text(30, 0, 10, "T", 350);
    const int point = d.Point(0, 0, "Endhatch");
    d.Select({line, arc, text, point});
    d.Menu("editsrotate");
    EXPECT_EQ(v.CurPrompt, "(Enter center of rotation:)");
    d.LeftClick(0, 0);
    EXPECT_EQ(v.CurPrompt, "(Enter number of degrees:)");
    // Once the centre is taken, the typed entry holds the focus for the angle; it goes back to
    // "pic1" when the command ends.
    EXPECT_EQ(v.Focus, "entry");
    d.TypeEnter("20");

    // Nine slots: slot 0, the four originals in slots 1 to 4, and their copies in slots 5 to 8, in
    // the order of the originals.
    ASSERT_EQ(d.Count(), 9);
    const auto& e = v.ent;
    const double rho = 20 * kRadPerDeg;
    // The line's start (10, 0) turned about the origin gives (10 cos ρ, -10 sin ρ), with y negated
    // as in TurnPoint.
    EXPECT_NEAR(e.EntX1[5], 10 * std::cos(rho), 1e-5);
    EXPECT_NEAR(e.EntY1[5], -10 * std::sin(rho), 1e-5);
    EXPECT_EQ(e.EntLayer[5], 6);
    EXPECT_EQ(e.EntColor[5], 0xFF00);
    EXPECT_NEAR(e.EntD1[6], 5.5 + rho, 1e-9);
    EXPECT_NEAR(e.EntD2[6], 0.5 + rho, 1e-9);
    // The text angle is kept in degrees within a turn: 350 + 20 = 370 wraps to 10.
    EXPECT_DOUBLE_EQ(e.EntD1[7], 10.0) << "350 degrees turned by 20";
    EXPECT_EQ(e.EntX1[8], 0) << "a point on the centre stays";
    EXPECT_EQ(e.EntTag[8], "Endhatch");
    for (int s : {line, arc, text, point}) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
    for (int s = 5; s <= 8; ++s) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);
    EXPECT_EQ(v.Focus, "pic1");

    // The copies' records come first, then the retirements, all in one group.
    const std::int32_t group = v.UndoGroup[v.UndoCount - 1];
    // The eight records are four On records for the copies followed by four Out records for the
    // retirements. All of them share the group of the last record, which is why the single Undo
    // below reverts both halves together.
    for (std::int32_t r = v.UndoCount - 8; r < v.UndoCount; ++r) EXPECT_EQ(v.UndoGroup[r], group);
    EXPECT_EQ(v.UndoState[v.UndoCount - 8], EntStateCode::On);
    EXPECT_EQ(v.UndoState[v.UndoCount - 1], EntStateCode::Out);
    d.Undo();
    for (int s : {line, arc, text, point}) EXPECT_EQ(d.State(s), EntStateCode::On) << s;
    for (int s = 5; s <= 8; ++s) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
}

TEST(Rotate, EveryKindTurnsItsOwnPointsAndKeepsItsValues) {
    struct Case {
        EntKind kind;
        std::vector<int> points;  // the points turned
    } cases[] = {
        {kLine, {1, 2}},         {kCircle, {1}},          {kArc, {1, 2, 3, 4}},
        {kEllipse, {1, 2}},      {kPoint, {1}},           {kText, {1, 4}},
        {kOrthoDim, {1, 2, 3, 4, 5}}, {kRadialDim, {1, 2, 3, 4, 5}},
        {kLeader, {1, 2, 3, 5}}, {kAngularDim, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Rotating d;
        Vary& v = d.V();
        auto& e = v.ent;
        // Dim fills the five point slots of any kind, so one entity per case can be built this
        // way. Each kind then reads its own points and values from them: for an ellipse the third
        // x (-15) is its ratio, and for a leader the fourth x (7) is its side flag.
        const int s = d.Dim(c.kind, 10, 20, 30, 5, -15, 40, 7, -9, 25, 25);
        e.EntS1[s] = 2, e.EntS2[s] = 48, e.EntS3[s] = 12;
        e.EntD1[s] = 30, e.EntD2[s] = 1, e.EntD3[s] = 45;
        // Arcs and angular dimensions get radian angles small enough that adding 30 degrees (about
        // 0.5236) needs no wrap, so the expected values are plain sums.
        if (c.kind == kArc || c.kind == kAngularDim) e.EntD1[s] = 0.5, e.EntD2[s] = 2;
        e.EntText[s] = "9\"";
        d.Rotate({s}, 5, 5, "30");
        ASSERT_EQ(d.Count(), 3);
        const double rho = 30 * kRadPerDeg;
        for (int p : c.points) {
            // The expected point is computed with TurnPoint itself and compared exactly, so the
            // command must turn each listed point with the same arithmetic. Points not listed are
            // values and are checked separately below.
            const PointF expected = TurnPoint(SlotPoint(v, s, p), {5, 5}, rho);
            EXPECT_EQ(SlotPoint(v, 2, p).x, expected.x) << p;
            EXPECT_EQ(SlotPoint(v, 2, p).y, expected.y) << p;
        }
        EXPECT_EQ(e.EntType[2], c.kind);
        // The range tests depend on the order of the kinds: every kind from kOrthoDim on is a
        // dimension or leader, and kOrthoDim to kLeader are the ones whose first angle is a text
        // angle.
        if (c.kind >= kOrthoDim) {
            EXPECT_EQ(e.EntS1[2], 2);
            EXPECT_EQ(e.EntS2[2], 48);
            EXPECT_EQ(e.EntText[2], "9\"") << "not measured again";
        }
        if (c.kind == kCircle || c.kind == kArc || c.kind == kAngularDim) {
            EXPECT_EQ(e.EntS3[2], 12);
        }
        if (c.kind == kText || (c.kind >= kOrthoDim && c.kind <= kLeader)) {
            EXPECT_DOUBLE_EQ(e.EntD1[2], 60) << "the text angle turned";
        }
        if (c.kind >= kOrthoDim && c.kind <= kLeader) {
            EXPECT_EQ(e.EntD2[2], 1) << "flags copied";
        }
        if (c.kind == kArc || c.kind == kAngularDim) {
            EXPECT_DOUBLE_EQ(e.EntD1[2], 0.5 + rho);
            EXPECT_DOUBLE_EQ(e.EntD2[2], 2 + rho);
        }
        if (c.kind == kAngularDim) {
            // An angular dimension keeps its text angle in its third angle: 45 + 30 = 75 degrees.
            EXPECT_DOUBLE_EQ(e.EntD3[2], 75);
        }
        if (c.kind == kLeader) {
            EXPECT_EQ(e.EntX4[2], 7) << "the side flag copied, not turned";
        }
        if (c.kind == kEllipse) {
            EXPECT_EQ(e.EntX3[2], -15) << "the ratio copied";
        }
    }
}

TEST(Rotate, ArcAnglesAndTextAnglesAcrossAWholeRadian) {
    Rotating d;
    Vary& v = d.V();
    const int arc = d.Arc(0, 0, 10, 5.5, 0.5);
    const int text = d.Text(30, 0, 10, "T", 0);
    // Typed 57.29578 degrees is about one radian. The arc's start then passes a whole turn and the
    // text angle lands on a value that needs rounding.
    d.Rotate({arc, text}, 0, 0, "57.29578");
    ASSERT_EQ(d.Count(), 5);
    // Typed 57.29578 degrees turn by 1.0000044 radians: 5.5 wraps across 0.
    const double rho = 57.29578 * kRadPerDeg;
    // The start 5.5 plus about 1.0000044 is past a turn, so one turn is taken off; the end 0.5
    // plus the same amount needs no wrap.
    EXPECT_DOUBLE_EQ(v.ent.EntD1[3], 5.5 + rho - kTwoPi);
    EXPECT_DOUBLE_EQ(v.ent.EntD2[3], 0.5 + rho);
    EXPECT_NEAR(v.ent.EntD1[3], 0.2168147, 1e-5);
    // The text angle 0 + 57.29578 is stored with two decimals, as 57.30.
    EXPECT_DOUBLE_EQ(v.ent.EntD1[4], 57.30);
}

// Arc angles turned across the start come within one turn, [0, 6.2831853): the values
// written out, so that a fault in the wrap shows.
TEST(Rotate, ArcAnglesComeWithinOneTurnWrittenOut) {
    // The 1e-12 tolerance pins the exact sums. For "90" from 4.0, 4.0 + 1.570797 gives 5.570797,
    // and the end 6.0 + 1.570797 = 7.570797 loses 6.2831853 to give 1.2876117. "360" leaves the
    // start 0.0000027 above 0, so the typed turn slightly exceeds the wrap constant. A start
    // landing exactly on 6.2831853 becomes 0.
    struct Case {
        const char* typed;
        double start, end;
        double expectStart, expectEnd;
    } cases[] = {
        {"90", 4.0, 6.0, 5.570797, 1.2876117},
        {"-90", 0.5, 1.0, 5.2123883, 5.7123883},
        {"360", 0.0, 3.1415927, 0.0000027, 3.1415954},
        {"-360", 0.0, 3.1415927, 6.2831826, 3.14159},
        {"90", 4.712388300000001, 1.0, 0.0, 2.570797},  // the start lands on the turn itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.start));
        Rotating d;
        Vary& v = d.V();
        const int arc = d.Arc(0, 0, 10, c.start, c.end);
        d.Rotate({arc}, 0, 0, c.typed);
        ASSERT_EQ(d.Count(), 3);
        EXPECT_NEAR(v.ent.EntD1[2], c.expectStart, 1e-12);
        EXPECT_NEAR(v.ent.EntD2[2], c.expectEnd, 1e-12);
        // The range is half-open: 0 is allowed and 6.2831853 itself is not.
        for (double a : {v.ent.EntD1[2], v.ent.EntD2[2]}) {
            EXPECT_GE(a, 0.0);
            EXPECT_LT(a, 6.2831853);
        }
    }
}

// "500" and "-720" leave the text at 0 degrees, just as "360" and "0" do; only "90" shows a
// visible turn.
TEST(Rotate, TypedAnglesAreLimitedToAWholeTurn) {
    struct Case {
        const char* typed;
        double textAngle;  // a text at 0 degrees afterwards
    } cases[] = {{"500", 0.0}, {"-720", 0.0}, {"360", 0.0}, {"0", 0.0}, {"90", 90.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rotating d;
        Vary& v = d.V();
        const int text = d.Text(30, 0, 10, "T", 0);
        // The line lies on the vertical through the centre (10, 0), so a zero turn must return its
        // x values and its far y unchanged. This is checked only for "0", since "360" is not an
        // exact turn and shifts the points slightly.
        const int line = d.Line(10, 0, 10, -20);  // on the horizontal and vertical through (10, 0)
        d.Rotate({text, line}, 10, 0, c.typed);
        ASSERT_EQ(d.Count(), 5);
        EXPECT_DOUBLE_EQ(v.ent.EntD1[3], c.textAngle);
        if (std::string(c.typed) == "0") {
            EXPECT_EQ(v.ent.EntX1[4], 10);
            EXPECT_EQ(v.ent.EntX2[4], 10) << "no turn keeps points on the vertical exactly";
            EXPECT_EQ(v.ent.EntY2[4], -20);
        }
    }
}

TEST(Rotate, ClicksAndTypingOutOfStepDoNothing) {
    Rotating d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    d.Select({line});
    d.Menu("editsrotate");
    // The centre has not been clicked yet, so the typed angle is ignored and the command stays
    // active at step 0.
    d.TypeEnter("45");
    EXPECT_EQ(v.CurStep, 0) << "an angle before the centre is not taken";
    EXPECT_EQ(v.EditActive, 1);
    d.LeftClick(0, 0);
    // The first click sets the centre and moves to step 1. The second click arrives while the
    // angle is awaited and changes neither the step nor the centre.
    d.LeftClick(50, 50);
    EXPECT_EQ(v.CurStep, 1) << "a click while the angle is awaited keeps the step";
    EXPECT_EQ(d.Count(), 2);
    d.TypeEnter("90");
    ASSERT_EQ(d.Count(), 3);
    // Turned by 90 degrees about (0, 0), the line's start (10, 0) goes to about (0, -10); about
    // (50, 50) it would land elsewhere.
    EXPECT_NEAR(v.ent.EntY1[2], -10, 1e-5) << "about the first click, not the second";
}

// A whole turn of ±360 is divided by the count, and any other angle by the count less one:
// "360"/"4" gives 90, 180 and 270, while "90"/"3" gives 45 and 90. Counts below two make a single
// copy at the full angle, except that an empty count on 360 gives half a turn.
TEST(RadialCopy, CopiesComePassByPassSpreadOverTheAngle) {
    struct Case {
        const char* degrees;
        const char* copies;
        std::vector<double> turns;  // degrees of each pass
    } cases[] = {
        {"360", "4", {90, 180, 270}},
        {"90", "3", {45, 90}},
        {"-360", "2", {-180}},
        {"90", "", {90}},
        {"360", "", {180}},
        {"90", "0", {90}},
        {"90", "1", {90}},
        {"0", "3", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.degrees) + " / " + c.copies);
        Rotating d;
        Vary& v = d.V();
        const int a = d.Line(10, 0, 20, 0);
        const int b = d.Point(0, -30);
        d.Radial({a, b}, 0, 0, c.degrees, c.copies);
        const int passes = static_cast<int>(c.turns.size());
        // There is slot 0, the two originals, and then each pass copies the whole selection in
        // selection order, so pass p's line copy sits at 3 + 2p and its point copy right after it.
        ASSERT_EQ(d.Count(), 3 + 2 * passes);
        double rho = 0;
        for (int p = 0; p < passes; ++p) {
            const double step = c.turns[0] * kRadPerDeg;
            // The angle is built the way the command builds it, by adding one step per pass. The
            // point copy is compared exactly against TurnPoint of that running sum, while the line
            // copy is compared loosely against p times the step.
            rho = p == 0 ? step : rho + step;
            const int lineCopy = 3 + 2 * p, pointCopy = lineCopy + 1;
            EXPECT_EQ(v.ent.EntType[lineCopy], kLine) << p;
            EXPECT_EQ(v.ent.EntType[pointCopy], kPoint) << p;
            EXPECT_NEAR(v.ent.EntX1[lineCopy], 10 * std::cos(c.turns[p] * kRadPerDeg), 1e-4) << p;
            EXPECT_NEAR(v.ent.EntY1[lineCopy], -10 * std::sin(c.turns[p] * kRadPerDeg), 1e-4) << p;
            const PointF turned = TurnPoint({0, -30}, {0, 0}, rho);
            EXPECT_EQ(v.ent.EntX1[pointCopy], turned.x) << "turned by the summed steps";
            EXPECT_EQ(v.ent.EntY1[pointCopy], turned.y);
        }
        // Radial Copy keeps the originals, and they end deselected.
        EXPECT_EQ(d.State(a), EntStateCode::On);
        EXPECT_EQ(d.State(b), EntStateCode::On);
        EXPECT_EQ(v.CurFunction, "Object Select");
        d.Undo();
        for (int s = 3; s < d.Count(); ++s) EXPECT_EQ(d.State(s), EntStateCode::Out) << s;
        EXPECT_EQ(d.State(a), EntStateCode::On);
    }
}

TEST(RadialCopy, EachPassTurnsByTheStepsAddedOneByOne) {
    // 100 degrees over 64: pass k turns by the sum of k steps, which from the sixth pass on
    // differs in the last bits from k times the step.
    Rotating d;
    Vary& v = d.V();
    const int arc = d.Arc(0, 0, 10, 0.25, 0.75);
    // With 64 copies and 100 degrees, which is not a whole turn, there are 63 copies, each a step
    // of 100/63 degrees beyond the last.
    d.Radial({arc}, 0, 0, "100", "64");
    ASSERT_EQ(d.Count(), 2 + 63);
    const double step = 100.0 / 63 * kRadPerDeg;
    double rho = step;
    for (int k = 1; k <= 63; ++k) {
        // EXPECT_EQ requires the arc angles to equal the start plus the running sum bit for bit.
        // Multiplying the step by k would fail from the sixth pass on.
        EXPECT_EQ(v.ent.EntD1[1 + k], 0.25 + rho) << k;
        EXPECT_EQ(v.ent.EntD2[1 + k], 0.75 + rho) << k;
        rho = rho + step;
    }
    // The last pass turns by 100 typed degrees, 1.74533 radians, written out.
    EXPECT_NEAR(v.ent.EntD1[64], 1.99533, 1e-12);
    // 0.75 plus the last pass's turn gives 2.49533, matching the start's 1.99533 plus the half
    // radian between the two ends.
    EXPECT_NEAR(v.ent.EntD2[64], 2.49533, 1e-12);
}

TEST(RadialCopy, AHundredCopiesAreTestedForRoomThenMadeSixtyFour) {
    Rotating d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    // A count of 100 gives 63 copies with no dialog, and the first copy turns by 360/64 degrees,
    // so the count is cut to 64 before the step is taken. The huge count in the next test is
    // refused instead of cut, so room is judged on the count as typed.
    d.Radial({line}, 0, 0, "360", "100");
    EXPECT_EQ(d.Count(), 2 + 63);
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_NEAR(v.ent.EntX1[2], 10 * std::cos(360.0 / 64 * kRadPerDeg), 1e-4);
}

TEST(RadialCopy, ACountBeyondTheRoomIsRefusedBeforeAnythingIsMade) {
    Rotating d;
    Vary& v = d.V();
    const int a = d.Line(10, 0, 20, 0);
    const int b = d.Line(10, 5, 20, 5);
    v.EntityCount = 79800;  // room for 100 more slots
    d.Select({a, b});
    d.Menu("editsradialcopy");
    d.LeftClick(0, 0);
    d.TypeEnter("90");
    const auto undo = v.UndoCount;
    d.TypeEnter("60");  // 58 further copies of 2 entities do not fit in 98
    // The refusal shows a single dialog and makes nothing: the slot count and the journal are
    // unchanged. The selection is dropped back to On, and the command returns to Object Select.
    ASSERT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_EQ(d.dialogs.messages[0], "Operation is too big for memory!");
    EXPECT_EQ(d.Count(), 79800);
    EXPECT_EQ(v.UndoCount, undo);
    EXPECT_EQ(d.State(a), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    EXPECT_EQ(v.EditActive, 0);

    // A count in the tens of digits is refused the same way, not overflowed.
    d.Select({a, b});
    d.Menu("editsradialcopy");
    d.LeftClick(0, 0);
    d.TypeEnter("90");
    // A count far beyond any room meets the same refusal as the one above, adding the second
    // dialog.
    d.TypeEnter("99999999999999");
    EXPECT_EQ(d.dialogs.messages.size(), 2u);
    EXPECT_EQ(d.Count(), 79800);
}

TEST(RadialCopy, CopiesThatTheJournalCannotTakeWholeAreRefused) {
    Rotating d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    v.UndoCount = 399950;  // room for 49 records: 63 copies do not fit, 3 do
    // 63 copies would need more records than the journal has left, so nothing is made: the slot
    // count and UndoCount are unchanged and the line stays deselected.
    d.Radial({line}, 0, 0, "360", "64");
    EXPECT_TRUE(d.dialogs.Shown("You are out of Undo/Redo memory!"));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(v.UndoCount, 399950);
    EXPECT_EQ(d.State(line), EntStateCode::On);
    EXPECT_EQ(v.CurFunction, "Object Select");
    // Four copies around a whole turn mean three copies of the one line. That is three slots and
    // three journal records, one per copy, since nothing is retired.
    d.Radial({line}, 0, 0, "360", "4");
    EXPECT_EQ(d.Count(), 5);
    EXPECT_EQ(v.UndoCount, 399953);
}

TEST(RadialCopy, AClickWhileTheCountIsAwaitedDoesNothing) {
    Rotating d;
    Vary& v = d.V();
    const int line = d.Line(10, 0, 20, 0);
    // A pick left over from earlier must not turn a click during the dialog into a selection or a
    // copy.
    v.PickedEntity = 7;  // left by an earlier pick
    d.Select({line});
    d.Menu("editsradialcopy");
    d.LeftClick(0, 0);
    d.LeftClick(40, 40);
    EXPECT_EQ(v.CurStep, 1) << "a click while the angle is awaited";
    d.TypeEnter("90");
    EXPECT_EQ(v.CurPrompt, "(Enter total number of copies:)");
    // A click while the count is awaited keeps step 2, makes no copies and leaves the line
    // selected. Only the typed count runs the command: "3" with 90 degrees gives two copies.
    d.LeftClick(40, 40);
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_EQ(d.Count(), 2) << "no copies from a click";
    EXPECT_EQ(d.State(line), EntStateCode::Sel);
    d.TypeEnter("3");
    EXPECT_EQ(d.Count(), 4);
}

}  // namespace
}  // namespace vantrel::test
