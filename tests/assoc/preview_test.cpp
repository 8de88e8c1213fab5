// The drag preview of Place Associate, driven by mouse moves over the fake drawing area.
#include "app/events.h"
#include "support/drawing.h"

#include "assoc/assoc.h"

namespace vantrel::test {
namespace {

class PreviewTest : public ToolsTest {
protected:
    int Member(std::int16_t kind) {
        int s = v.EntityCount++;
        v.ent.EntType[s] = kind;
        v.ent.EntState[s] = EntStateCode::Out;
        v.ent.EntAssociate[s] = "sym";
        return s;
    }
    void Arm() {
        Choose("Place Associate");
        v.CurAssociate = "sym";
        v.CurStep = 1;
    }
};

TEST_F(PreviewTest, MovesDrawTheMembersWherePlacingPutsThem) {
    int line = Member(11);
    v.ent.EntX2[line] = 10;
    int circle = Member(12);
    v.ent.EntS3[circle] = 4;
    int text = Member(16);
    v.ent.EntText[text] = "T";
    v.AssocScaleX = -2;
    Arm();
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
    v.EntityCount = kEntityReserveLimit - 1;
    Arm();
    Move(5, 5);
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Operation is too big for memory!");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.ent.EntState[sel], EntStateCode::On);
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit - 1);
}

}  // namespace
}  // namespace vantrel::test
