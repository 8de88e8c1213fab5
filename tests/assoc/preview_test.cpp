// The drag preview of Place Associate, driven by mouse moves over the fake drawing area.
#include <cmath>

#include "app/events.h"
#include "support/drawing.h"

#include "assoc/assoc.h"

namespace vantrel::test {
namespace {

// Fixture for the drag preview: each test puts members straight into the entity table, starts
// Place Associate, and reads back what a mouse move drew on the recording surface.
class PreviewTest : public ToolsTest {
protected:
    // Appends one member of the definition "sym" at the next free slot and returns its index. The
    // member is Out, so only the preview can draw it, never the drawing itself.
    int Member(std::int16_t kind) {
        int s = v.EntityCount++;
        v.ent.EntType[s] = kind;
        v.ent.EntState[s] = EntStateCode::Out;
        v.ent.EntAssociate[s] = "sym";
        return s;
    }
    // Chooses the tool through its menu entry, then names "sym" and sets step 1. Only at step 1
    // does a move draw anything, as the second test shows.
    void Arm() {
        Choose("Place Associate");
        v.CurAssociate = "sym";
        v.CurStep = 1;
    }
};

// The line runs from (0,0) to (10,0). At scale X -2 its far end lands at 100 + (-2)(10) = 80
// beside the cursor's 100. The circle's radius is 4 x |-2| = 8.
TEST_F(PreviewTest, MovesDrawTheMembersWherePlacingPutsThem) {
    int line = Member(11);
    v.ent.EntX2[line] = 10;
    int circle = Member(12);
    v.ent.EntS3[circle] = 4;
    int text = Member(16);
    v.ent.EntText[text] = "T";
    v.AssocScaleX = -2;
    Arm();
    // Clears what earlier calls recorded, so only the move's own drawing is counted.
    p.surface.Reset();
    Move(100, 50);
    auto lines = p.surface.Of(SurfaceCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::min(lines[0].a, lines[0].c), 80, 1e-3);  // mirrored and doubled
    EXPECT_NEAR(std::max(lines[0].a, lines[0].c), 100, 1e-3);
    auto circles = p.surface.Of(SurfaceCall::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].c, 8, 1e-3);  // the radius is never negative
    EXPECT_EQ(v.EntityCount, 4);  // nothing appended
    // The step stays 1, so the next move draws the preview again.
    EXPECT_EQ(v.CurStep, 1);
}

TEST_F(PreviewTest, NothingIsDrawnAtStepZeroOrWithoutADefinition) {
    Member(11);
    Arm();
    v.CurStep = 0;
    p.surface.Reset();
    Move(5, 5);
    EXPECT_TRUE(p.surface.Of(SurfaceCall::Line).empty());
    v.CurStep = 1;
    // No member carries this name, so no definition is found and nothing is drawn.
    v.CurAssociate = "??????";
    Move(5, 5);
    EXPECT_TRUE(p.surface.Of(SurfaceCall::Line).empty());
}

TEST_F(PreviewTest, ADefinitionThatDoesNotFitIsRefusedAtTheMove) {
    Member(11);
    Member(11);
    int sel = v.EntityCount++;
    v.ent.EntType[sel] = kLine;
    v.ent.EntState[sel] = EntStateCode::Sel;
    // Only one slot is left below the limit, but the definition has two members. The move refuses
    // before appending anything, drops the tool back to step 0 and returns the selected line to
    // On.
    v.EntityCount = kEntityReserveLimit - 1;
    Arm();
    Move(5, 5);
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Operation is too big for memory!");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.ent.EntState[sel], EntStateCode::On);
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit - 1);
}

// The pixel point where the drawing area shows the world point.
PointF Pixel(const FakeSurface& f, PointF w) {
    // Maps linearly through the world window. For example, with left 0, width 200 and 400 pixels,
    // world x 50 lands at pixel 100.
    WorldWindow ww = f.GetWorldWindow();
    return {float((w.x - ww.left) / ww.width * f.PixelWidth()),
            float((w.y - ww.top) / ww.height * f.PixelHeight())};
}

TEST_F(PreviewTest, TextAndDimensionMembersFollowTheCursorTurnedAndScaled) {
    int text = Member(16);
    v.ent.EntText[text] = "T";
    v.ent.EntX1[text] = 2;
    v.ent.EntY1[text] = 1;
    v.ent.EntX2[text] = 1;    // height
    v.ent.EntD1[text] = 350;  // degrees
    int dim = Member(17);
    v.ent.EntText[dim] = "10";
    v.ent.EntX2[dim] = 10;
    v.ent.EntY3[dim] = -5;
    v.ent.EntX4[dim] = 10;
    v.ent.EntY4[dim] = -5;
    v.ent.EntX5[dim] = 5;
    v.ent.EntY5[dim] = -6;
    v.ent.EntS2[dim] = 1;  // arrow size, text height
    v.ent.EntS1[dim] = 2;  // open arrows
    v.AssocScaleX = v.AssocScaleY = 2;
    // 57.29578 is degrees per radian, so this is a 30-degree turn given in radians.
    v.AssociateRotation = 30 / 57.29578;
    Arm();
    p.surface.Reset();
    Move(100, 50);
    auto texts = p.surface.Of(SurfaceCall::Text);
    // The texts come in member order, the plain text first and then the dimension's figure.
    ASSERT_EQ(texts.size(), 2u);
    const PointF t = Pixel(p.surface, TransformMemberPoint(v, 2, 1));
    EXPECT_EQ(texts[0].text, "T");
    EXPECT_NEAR(texts[0].a, t.x, 0.5);
    EXPECT_NEAR(texts[0].b, t.y, 0.5);
    EXPECT_NEAR(texts[0].c, 20, 1e-3);  // 350 + 30, reduced once
    const PointF d = Pixel(p.surface, TransformMemberPoint(v, 5, -6));
    EXPECT_EQ(texts[1].text, "10");
    EXPECT_NEAR(texts[1].a, d.x, 0.5);
    EXPECT_NEAR(texts[1].b, d.y, 0.5);
    EXPECT_NEAR(texts[1].c, 30, 1e-3);
    // The dimension's lines: the dimension line runs between the placed P3 and P4.
    const PointF p3 = TransformMemberPoint(v, 0, -5), p4 = TransformMemberPoint(v, 10, -5);
    auto lines = p.surface.Of(SurfaceCall::Line);
    ASSERT_FALSE(lines.empty());
    bool dimLine = false;
    // The dimension line may be drawn in either direction, so both orders of its end points are
    // accepted.
    for (const auto& l : lines) {
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-2; };
        if ((near(l.a, p3.x) && near(l.b, p3.y) && near(l.c, p4.x) && near(l.d, p4.y)) ||
            (near(l.a, p4.x) && near(l.b, p4.y) && near(l.c, p3.x) && near(l.d, p3.y)))
            dimLine = true;
    }
    EXPECT_TRUE(dimLine);
    // Its arrowheads are drawn at the placing scale: sides of 2 x (1, 0.25) units.
    int arrowSides = 0;
    // Each side of an arrowhead is 2 x hypot(1, 0.25), about 2.062 units. The two open arrows give
    // four such sides.
    for (const auto& l : lines)
        if (std::abs(std::hypot(l.c - l.a, l.d - l.b) - 2 * std::hypot(1.0, 0.25)) < 1e-3)
            ++arrowSides;
    EXPECT_EQ(arrowSides, 4);
    // The next move draws everything again, one cursor step further.
    p.surface.Reset();
    // The cursor moves 10 world units right, so the first text shifts by 10 world units turned
    // into pixels.
    Move(110, 50);
    auto moved = p.surface.Of(SurfaceCall::Text);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NEAR(moved[0].a - texts[0].a,
                10 / p.surface.GetWorldWindow().width * p.surface.PixelWidth(), 0.5);
    EXPECT_EQ(p.surface.Of(SurfaceCall::Line).size(), lines.size());
    // The fixture's one slot plus the two members makes 3.
    EXPECT_EQ(v.EntityCount, 3);  // nothing appended
}

TEST_F(PreviewTest, TextsAndDimensionsAreLeftOutAtUnequalScalesButCount) {
    int text = Member(16);
    v.ent.EntText[text] = "T";
    v.ent.EntX2[text] = 1;
    int leader = Member(19);
    v.ent.EntText[leader] = "L";
    v.ent.EntX2[leader] = 5;
    v.ent.EntD2[leader] = 1;
    int angular = Member(20);
    v.ent.EntText[angular] = "A";
    v.ent.EntS3[angular] = 3;
    v.AssocScaleX = 2;
    v.AssocScaleY = 1;
    Arm();
    p.surface.Reset();
    Move(100, 50);
    EXPECT_TRUE(p.surface.Of(SurfaceCall::Text).empty());
    EXPECT_TRUE(p.surface.Of(SurfaceCall::Line).empty());
    EXPECT_TRUE(p.surface.Of(SurfaceCall::Arc).empty());
    // No Reset comes before this move, but the first move drew nothing, so every call counted here
    // comes from this move.
    v.AssocScaleY = 2;
    Move(100, 50);
    EXPECT_EQ(p.surface.Of(SurfaceCall::Text).size(), 3u);
    auto arcs = p.surface.Of(SurfaceCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The angular member's S3 of 3, doubled by the placing scale.
    EXPECT_NEAR(arcs[0].c, 6, 1e-3);  // the arc radius at the placing scale
}

}  // namespace
}  // namespace vantrel::test
