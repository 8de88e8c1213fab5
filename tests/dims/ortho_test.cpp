// Ortho Dimension driven as the user drives it: button DO, snapped picks, the offset point,
// chained dimensions, the values in every unit and the refusals.
#include "app/undoredo.h"
#include "dims_fixture.h"

namespace vantrel::test {
namespace {

// Fixture for the Ortho Dimension tests; its one helper drives a whole dimension through its three
// picks.
class OrthoDim : public DimsUser {
protected:
    // Measures from (x1, y1) to (x2, y2) (both near line ends, so the picks snap) with the
    // dimension line through the offset point.
    void Dimension(float x1, float y1, float x2, float y2, float ox, float oy) {
        // Each call presses the button again, so the helper starts from the command's first step.
        // The picks sit 2 or 3 units off the measured points so they fall near line ends and snap;
        // the offset point is clicked exactly.
        Button("funkdo");
        Click(x1 + 3, y1 + 2);
        Click(x2 - 2, y2 + 3);
        Click(ox, oy);
    }
};

TEST_F(OrthoDim, HorizontalDimensionThenAChainedOne) {
    Line(0, 0, 120, 0);
    Line(120, 0, 240, 0);
    Button("funkdo");
    EXPECT_EQ(Prompt(), "(Enter first dimension point:)");
    Click(3, 2);  // snaps to (0, 0)
    EXPECT_EQ(Prompt(), "(Enter next dimension point:)");
    Click(118, 3);  // snaps to (120, 0)
    EXPECT_EQ(Prompt(), "(Enter off-set point:)");
    // Moving before the click draws the live preview, whose last drawn text is the value.
    Move(120, -48);
    ASSERT_FALSE(TextsDrawn().empty());
    EXPECT_EQ(TextsDrawn().back(), "10\"") << "the live preview shows the length";
    Click(120, -48);
    ASSERT_EQ(Entities(), 3);
    const auto& e = v.ent;
    // Entities() is EntityCount - 1, and slots 1 and 2 hold the two lines, so the dimension takes
    // slot 3.
    const int d = 3;
    EXPECT_EQ(e.EntType[d], kOrthoDim);
    EXPECT_AT(e.EntX1[d], e.EntY1[d], 0, 0);
    EXPECT_AT(e.EntX2[d], e.EntY2[d], 120, 0);
    EXPECT_AT(e.EntX3[d], e.EntY3[d], 120, -48);
    EXPECT_AT(e.EntX4[d], e.EntY4[d], 0, -48);
    const double w = TextWidth("10\"");
    // The text starts half its width left of the line's middle: 60 - 0.6 × 3 × 48 / 2 = 16.8. It
    // sits 84 below the dimension line at -48.
    EXPECT_AT(e.EntX5[d], e.EntY5[d], 60 - w / 2, -132);
    EXPECT_EQ(e.EntText[d], "10\"");
    EXPECT_EQ(e.EntD1[d], 0);
    EXPECT_EQ(e.EntS1[d], 1);
    EXPECT_EQ(e.EntS2[d], 48);
    EXPECT_EQ(e.EntD2[d], 48);
    EXPECT_EQ(e.EntFont[d], v.FontName) << "the current font";
    EXPECT_EQ(e.EntState[d], EntStateCode::On);
    EXPECT_EQ(e.EntColor[d], v.CurColor);
    EXPECT_EQ(v.LayerUsed[v.WorkingLayer], "Yes:");
    // CurStep stays at 3, so the next click is taken as a further measured point, measured from
    // the last one.
    EXPECT_EQ(v.CurStep, 3) << "the next pick chains";
    EXPECT_EQ(Prompt(), "(Enter next dimension point:)");

    // The chained dimension keeps the first one's offset: its line stays at y -48, now spanning
    // 120 to 240.
    Click(238, 2);  // snaps to (240, 0)
    ASSERT_EQ(Entities(), 4);
    const int c = 4;
    EXPECT_AT(e.EntX1[c], e.EntY1[c], 120, 0);
    EXPECT_AT(e.EntX2[c], e.EntY2[c], 240, 0);
    EXPECT_AT(e.EntX3[c], e.EntY3[c], 240, -48);
    EXPECT_AT(e.EntX4[c], e.EntY4[c], 120, -48);
    EXPECT_AT(e.EntX5[c], e.EntY5[c], 180 - w / 2, -132);
    EXPECT_EQ(e.EntD1[c], 0);
    EXPECT_EQ(v.CurStep, 4);

    // Each dimension is its own undo step.
    UndoClick(v);
    EXPECT_EQ(e.EntState[c], EntStateCode::Out);
    EXPECT_EQ(e.EntState[d], EntStateCode::On);
    // A second undo takes back the first dimension, and redo restores it, so each dimension is its
    // own group.
    UndoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::Out);
    RedoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::On);
}

TEST_F(OrthoDim, VerticalDimensionReadsUpwards) {
    Line(0, 0, 0, 120);
    Dimension(0, 0, 0, 120, 48, 120);
    ASSERT_EQ(Entities(), 2);
    const auto& e = v.ent;
    EXPECT_AT(e.EntX3[2], e.EntY3[2], 48, 120);
    EXPECT_AT(e.EntX4[2], e.EntY4[2], 48, 0);
    EXPECT_EQ(e.EntD1[2], 90);
    EXPECT_EQ(v.DimTextFlip, 2);
    // The text point is 84 left of the line at x 48, that is -36, and half a text width above the
    // middle at 60.
    EXPECT_AT(e.EntX5[2], e.EntY5[2], -36, 60 + TextWidth("10\"") / 2);

    // Measured the other way up, the line runs upwards (90 degrees): the text is not turned
    // and starts below, reading up along the line.
    Dimension(0, 120, 0, 0, 48, 0);
    const int u = Last();
    EXPECT_AT(e.EntX3[u], e.EntY3[u], 48, 0);
    EXPECT_AT(e.EntX4[u], e.EntY4[u], 48, 120);
    EXPECT_EQ(e.EntD1[u], 90);
    EXPECT_EQ(v.DimTextFlip, 1);
    // The same point as before, though DimTextFlip now reads 1 for the upward line instead of 2.
    EXPECT_AT(e.EntX5[u], e.EntY5[u], 48 - 84, 60 + TextWidth("10\"") / 2);
}

// The "3i" case shows 151 units reading 12.5833 inches. At a 1/8 tolerance the 0.583 fraction
// rounds to 5/8; at 1/4 it rounds to 1/2; at 1/16 to 9/16; at 1/64 to 37/64. A DecimalMode of 2
// puts a comma in place of the point.
TEST_F(OrthoDim, TextOfTheLengthInEveryUnit) {
    struct Case {
        const char* unit;
        double tolerance;
        int places;
        int decimalMode;
        float length;
        const char* text;
    } cases[] = {
        {"us", 0.125, 2, 1, 151, "1'-0 5/8\""},
        {"us", 0.25, 2, 1, 151, "1'-0 1/2\""},
        {"us", 0.0625, 2, 1, 151, "1'-0 9/16\""},
        {"us", 0.015625, 2, 1, 151, "1'-0 37/64\""},
        {"us", 0.125, 2, 1, 6, "1/2\""},
        {"us", 0.125, 2, 1, 1728, "12'-0\""},
        {"2f", 0.125, 2, 1, 151, "1.05'"},
        {"3i", 0.125, 2, 1, 151, "12.58\""},
        {"3i", 0.125, 4, 1, 151, "12.5833\""},
        {"3i", 0.125, 2, 1, 6, "0.5\""},
        {"br", 0.125, 2, 1, 151, "0.32 m"},
        {"br", 0.125, 4, 1, 151, "0.3196 m"},
        {"cm", 0.125, 2, 1, 151, "31.96 cm"},
        {"cm", 0.125, 2, 2, 151, "31,96 cm"},
        {"mm", 0.125, 2, 1, 151, "319.62 mm"},
        {"mm", 0.125, 0, 1, 151, "320 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.text);
        v.UnitCode = c.unit;
        v.InchTolerance = c.tolerance;
        v.DecimalPlaces = static_cast<std::int16_t>(c.places);
        v.DecimalMode = static_cast<std::int16_t>(c.decimalMode);
        // Line takes slot `before`, so the dimension lands in `before + 1`.
        const int before = v.EntityCount;
        Line(0, 500, c.length, 500);
        Dimension(0, 500, c.length, 500, c.length, 400);
        ASSERT_EQ(v.EntityCount, before + 2);
        EXPECT_EQ(v.ent.EntText[before + 1], c.text);
        // The dimension line's span must equal the measured length whatever the unit.
        EXPECT_NEAR(v.ent.EntX3[before + 1] - v.ent.EntX4[before + 1], c.length, 1e-3);
        // Escape cancels the chained step left by each case before the next case's picks.
        Escape();
    }
}

TEST_F(OrthoDim, ZeroLengthIsRefusedInEveryUnit) {
    // Both measured points on one extension line: the dimension measures nothing.
    Line(0, 0, 0, 120);
    for (const char* unit : {"us", "2f", "3i", "br", "cm", "mm"}) {
        SCOPED_TRACE(unit);
        v.UnitCode = unit;
        const int groups = v.NextUndoGroup;
        // Both picks lie at x 0, so the horizontal length is zero. An unchanged NextUndoGroup
        // shows that no undo group was used.
        Dimension(0, 0, 0, 120, 0, 200);
        EXPECT_EQ(Entities(), 1) << "nothing stored";
        EXPECT_EQ(v.NextUndoGroup, groups);
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(Prompt(), "(Enter first dimension point:)");
    }
}

TEST_F(OrthoDim, ALengthThatOverflowsIsRefused) {
    // The two ends are 6e38 apart, beyond the largest float, so the length cannot be stored
    // finitely.
    Line(-3e38f, 0, 3e38f, 0);
    Dimension(-3e38f, 0, 3e38f, 0, 3e38f, -48);
    EXPECT_EQ(Entities(), 1) << "no dimension holds an infinite length";
    EXPECT_EQ(v.CurStep, 0);
}

TEST_F(OrthoDim, UnsnappedPicksStartOver) {
    Line(0, 0, 120, 0);
    Button("funkdo");
    Click(2, 2);
    // A length typed for the second measured point is not snapped.
    Move(60, 0);
    // A typed length yields an unsnapped point, which sends the command back to its first step.
    Type("5");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Prompt(), "(Enter first dimension point:)");
    // The perpendicular snap does not mark its point as snapped either.
    Click(2, 2);
    Button("Command3");
    Click(118, 2);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Entities(), 1);
}

TEST_F(OrthoDim, TypedOffsetPlacesTheDimensionLine) {
    Line(0, 0, 120, 0);
    Button("funkdo");
    Click(2, 2);
    Click(118, 2);
    Move(120, -10);  // the cursor's ortho direction is up
    // Eight inches are 8 × 12 = 96 units, so the dimension line runs at y -96.
    Type("8");       // eight inches
    ASSERT_EQ(Entities(), 2);
    EXPECT_AT(v.ent.EntX3[2], v.ent.EntY3[2], 120, -96);
    EXPECT_AT(v.ent.EntX4[2], v.ent.EntY4[2], 0, -96);
}

TEST_F(OrthoDim, RefusedWithoutRoomLeavingUndoAsItWas) {
    Line(0, 0, 120, 0);
    Line(0, 100, 120, 100);
    // Undoing the second line leaves a redo record; the final RedoClick checks that the refusals
    // kept it.
    UndoClick(v);  // something to redo
    struct Case {
        int entityCount;
        int undoCount;
        const char* message;
    } cases[] = {
        {kEntityReserveLimit, 0, "Operation is too big for memory!"},
        {0, 399999, "You are out of Undo/Redo memory!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const int count = v.EntityCount, undoCount = v.UndoCount;
        const int group = v.NextUndoGroup, point = v.UndoPoint;
        // A zero in a case means "leave this count as it is."
        if (c.entityCount) v.EntityCount = c.entityCount;
        if (c.undoCount) v.UndoCount = c.undoCount;
        const int countBefore = v.EntityCount, undoBefore = v.UndoCount;
        p.dialogs.messages.clear();
        Dimension(0, 0, 120, 0, 120, -48);
        EXPECT_TRUE(p.dialogs.Shown(c.message));
        EXPECT_EQ(v.EntityCount, countBefore);
        EXPECT_EQ(v.UndoCount, undoBefore);
        EXPECT_EQ(v.NextUndoGroup, group);
        EXPECT_EQ(v.UndoPoint, point);
        // A refusal drops the picks, so the tool is back at its first step.
        EXPECT_EQ(v.CurStep, 0);
        // Restoring the real counts lets the next case and the final redo run on the actual
        // drawing.
        v.EntityCount = count;
        v.UndoCount = undoCount;
    }
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On) << "the redo history survived";
}

TEST_F(OrthoDim, EmptyDrawingIsRefusedAndTheSameSpotCancels) {
    Button("funkdo");
    // With no entities the command is refused at once and is not made current.
    EXPECT_TRUE(p.dialogs.Shown("Nothing to dimension!"));
    EXPECT_NE(v.CurFunction, "Ortho Dimension");
    Line(0, 0, 120, 0);
    Button("funkdo");
    Click(2, 2);
    // The second pick snaps onto the first point, giving zero length, so the command goes back to
    // step 0 but stays current.
    Click(1, 1);  // snaps back onto the first point
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurFunction, "Ortho Dimension");
    EXPECT_EQ(Entities(), 1);
}

}  // namespace
}  // namespace vantrel::test
