// Place Associate: copies of a definition's members at the clicked point, driven through the
// drawing area's click as the user places them.
#include "app/events.h"
#include "support/drawing.h"

#include <cmath>

#include "app/undoredo.h"
#include "assoc/assoc.h"
#include "core/textroom.h"

namespace vantrel::test {
namespace {

// Fixture: builds definition members named "sym", hidden (Out) on layer 4. Their kinds are ten
// above the placed kinds: 11 is placed as kLine, 13 as kArc and 16 as kText.
class PlaceAssociateTest : public ToolsTest {
protected:
    int Member(std::int16_t kind) {
        int s = v.EntityCount++;
        v.ent.EntType[s] = kind;
        v.ent.EntState[s] = EntStateCode::Out;
        v.ent.EntAssociate[s] = "sym";
        v.ent.EntColor[s] = 0x0000FF;
        v.ent.EntLayer[s] = 4;
        return s;
    }
    int LineMember(float x1, float y1, float x2, float y2) {
        int s = Member(11);
        v.ent.EntX1[s] = x1; v.ent.EntY1[s] = y1; v.ent.EntX2[s] = x2; v.ent.EntY2[s] = y2;
        v.ent.EntTag[s] = "Beginhatch";
        v.ent.EntStyle[s] = 2;
        return s;
    }
    // EntX2 holds the text height (3 here) and EntD1 the angle in degrees.
    int TextMember(float x, float y, double degrees) {
        int s = Member(16);
        v.ent.EntX1[s] = x; v.ent.EntY1[s] = y; v.ent.EntX2[s] = 3; v.ent.EntD1[s] = degrees;
        v.ent.EntText[s] = "A"; v.ent.EntFont[s] = "Arial";
        return s;
    }
    // An arc member about (0, 0), radius 10, the upper half: from (10, 0) over (0, -10) to (-10, 0).
    int ArcMember() {
        // EntS3 is the radius and EntD1 and EntD2 the start and end angles in radians. The X2/Y2,
        // X3/Y3 and X4/Y4 pairs are the three points named in the comment above.
        int s = Member(13);
        auto& e = v.ent;
        e.EntS3[s] = 10; e.EntD1[s] = 0; e.EntD2[s] = kPi;
        e.EntX2[s] = 10; e.EntY2[s] = 0; e.EntX3[s] = -10; e.EntY3[s] = 0; e.EntX4[s] = 0; e.EntY4[s] = -10;
        return s;
    }
    // What choosing the definition does: Place Associate current at step 1.
    void Arm() {
        // The state is set directly, skipping the list click that would normally arm it.
        Choose("Place Associate");
        v.CurAssociate = "sym";
        v.CurStep = 1;
    }
};

// Members are offset from the click point. The line (0,0)-(100,0) clicked at (200,300) becomes
// (200,300)-(300,300), and the text at (5,-5) lands at (205,295). Copies are shown (On) on working
// layer 9, keep their colour and carry no definition name. A text copy gets the tag "Regular".
TEST_F(PlaceAssociateTest, CopiesAreShiftedToTheClickOnTheWorkingLayerAndUndoneInOneStep) {
    LineMember(0, 0, 100, 0);
    int t = TextMember(5, -5, 30);
    v.WorkingLayer = 9;
    int first = v.EntityCount;
    Arm();
    Click(200, 300);
    ASSERT_EQ(v.EntityCount, first + 2);
    const EntityTable& e = v.ent;
    EXPECT_EQ(e.EntType[first], kLine);
    EXPECT_FLOAT_EQ(e.EntX1[first], 200); EXPECT_FLOAT_EQ(e.EntY1[first], 300);
    EXPECT_FLOAT_EQ(e.EntX2[first], 300); EXPECT_FLOAT_EQ(e.EntY2[first], 300);
    EXPECT_EQ(e.EntTag[first], "Beginhatch");
    EXPECT_EQ(e.EntStyle[first], 2);
    EXPECT_EQ(e.EntType[first + 1], kText);
    EXPECT_FLOAT_EQ(e.EntX1[first + 1], 205); EXPECT_FLOAT_EQ(e.EntY1[first + 1], 295);
    EXPECT_EQ(e.EntX2[first + 1], 3.0f);
    EXPECT_EQ(e.EntD1[first + 1], 30.0);
    EXPECT_EQ(e.EntFont[first + 1], "Arial");
    EXPECT_EQ(e.EntTag[first + 1], "Regular");
    for (int s : {first, first + 1}) {
        EXPECT_EQ(e.EntState[s], EntStateCode::On);
        EXPECT_EQ(e.EntLayer[s], 9);
        EXPECT_EQ(e.EntColor[s], 0x0000FF);
        EXPECT_NE(e.EntAssociate[s], "sym");
    }
    EXPECT_EQ(v.LayerUsed[9], "Yes:");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurFunction, "Place Associate");
    EXPECT_EQ(e.EntState[t], EntStateCode::Out);  // the definition is untouched
    // A single Undo hides both copies, and a single Redo shows both again, so one placing is one
    // undo group.
    UndoClick(v);
    EXPECT_EQ(e.EntState[first], EntStateCode::Out);
    EXPECT_EQ(e.EntState[first + 1], EntStateCode::Out);
    RedoClick(v);
    EXPECT_EQ(e.EntState[first], EntStateCode::On);
    EXPECT_EQ(e.EntState[first + 1], EntStateCode::On);
}

// The first click places a copy and drops to step 0. A click at step 0 only returns to step 1
// without placing, and the next click places again.
TEST_F(PlaceAssociateTest, AClickAtStepZeroOnlyBringsThePreviewBack) {
    LineMember(0, 0, 10, 0);
    int first = v.EntityCount;
    Arm();
    Click(0, 0);
    ASSERT_EQ(v.EntityCount, first + 1);
    Click(50, 50);  // step 1: nothing placed
    EXPECT_EQ(v.EntityCount, first + 1);
    EXPECT_EQ(v.CurStep, 1);
    Click(50, 50);
    EXPECT_EQ(v.EntityCount, first + 2);
}

// The member point (10,0) must land exactly at (100,90), an offset of (0,-10), with no floating
// residue from the quarter turn. The text angle must equal the rotation times 57.29578 bit for
// bit.
TEST_F(PlaceAssociateTest, AQuarterTurnIsExactAndTextAnglesAreNotRounded) {
    LineMember(10, 0, 0, 0);
    TextMember(0, 0, 0);
    int first = v.EntityCount;
    v.AssociateRotation = 1.5707963;
    Arm();
    Click(100, 100);
    EXPECT_EQ(v.ent.EntX1[first], 100.0f);
    EXPECT_EQ(v.ent.EntY1[first], 90.0f);
    EXPECT_EQ(v.ent.EntD1[first + 1], 1.5707963 * 57.29578);
}

// Member angle plus rotation, wrapped once: 350 + 20 = 370 becomes 10. But 10 + 350 = 360 stays
// 360, because only angles above 360 are wrapped.
TEST_F(PlaceAssociateTest, TextAnglesWrapOnce) {
    const struct { double member, rotationDegrees, expected; } cases[] = {
        {350, 20, 10}, {10, 350, 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        TextMember(0, 0, c.member);
        int first = v.EntityCount;
        v.AssociateRotation = c.rotationDegrees / 57.29578;
        Arm();
        Click(0, 0);
        ASSERT_EQ(v.EntityCount, first + 1);
        EXPECT_NEAR(v.ent.EntD1[first], c.expected, 1e-4);
        // Earlier members lose their name so the next case's definition holds only its own text.
        for (int s = 1; s < v.EntityCount; ++s) v.ent.EntAssociate[s] = "??????";
    }
}

// With X scale -1 the arc's centre goes to the click and the radius stays 10. Start and end angles
// stay 0 and pi, while the end points take x 110 and 90. A text member is not placed at all under
// the mirror.
TEST_F(PlaceAssociateTest, AMirrorKeepsArcsCounterClockwiseAndLeavesTextsOut) {
    ArcMember();
    TextMember(0, 0, 0);
    int first = v.EntityCount;
    v.AssocScaleX = -1;
    Arm();
    Click(100, 100);
    ASSERT_EQ(v.EntityCount, first + 1);  // the text is not placed
    const EntityTable& e = v.ent;
    EXPECT_EQ(e.EntType[first], kArc);
    EXPECT_NEAR(e.EntX1[first], 100, 1e-3);
    EXPECT_NEAR(e.EntY1[first], 100, 1e-3);
    EXPECT_NEAR(e.EntS3[first], 10, 1e-3);
    // Still the upper half, counter-clockwise from its stored start at angle 0 to pi.
    EXPECT_NEAR(e.EntD1[first], 0, 1e-5);
    EXPECT_NEAR(e.EntD2[first], kPi, 1e-5);
    EXPECT_NEAR(e.EntX2[first], 110, 1e-3);
    EXPECT_NEAR(e.EntX3[first], 90, 1e-3);
}

// Zero scales collapse every copy onto the click (50,60). The radius and text height become 0, and
// no field may hold an infinity or NaN.
TEST_F(PlaceAssociateTest, AZeroScaleStoresNoInfinityOrNaN) {
    ArcMember();
    int c = Member(12);
    v.ent.EntX1[c] = 5; v.ent.EntS3[c] = 4;
    TextMember(3, 3, 0);
    int first = v.EntityCount;
    v.AssocScaleX = v.AssocScaleY = 0;
    Arm();
    Click(50, 60);
    ASSERT_EQ(v.EntityCount, first + 3);
    for (int s = first; s < v.EntityCount; ++s) {
        SCOPED_TRACE(s);
        const EntityTable& e = v.ent;
        for (double x : {double(e.EntX1[s]), double(e.EntY1[s]), double(e.EntX4[s]), double(e.EntY4[s]),
                         double(e.EntS3[s]), e.EntD1[s], e.EntD2[s]})
            EXPECT_TRUE(std::isfinite(x));
        EXPECT_EQ(e.EntX1[s], 50.0f);
        EXPECT_EQ(e.EntY1[s], 60.0f);
    }
    EXPECT_EQ(v.ent.EntS3[first], 0.0f);
    EXPECT_EQ(v.ent.EntX2[first + 2], 0.0f);  // zero text height
}

TEST_F(PlaceAssociateTest, TheClickTestsTheRoomItself) {
    LineMember(0, 0, 1, 1);
    LineMember(0, 0, 2, 2);
    // Two members need two slots before the reserve limit, and one is left.
    v.EntityCount = kEntityReserveLimit - 1;  // room for one copy, two are needed
    Arm();
    Click(0, 0);
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit - 1);
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Operation is too big for memory!");
    // Exactly two slots free: the placing fits and fills up to the limit. The step is set back to
    // 1 so the click places rather than only arming.
    v.EntityCount = kEntityReserveLimit - 2;
    v.CurStep = 1;
    Click(0, 0);
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit);
}

// A placing whose copies the drawing cannot hold is taken back whole: nothing appended or
// drawn, no journal record, the working layer's mark as it was, the next click at the same
// point; with a byte more room it is made.
TEST_F(PlaceAssociateTest, APlacingPastTheTextBoundIsTakenBackWhole) {
    LineMember(0, 0, 100, 0);
    TextMember(5, -5, 0);
    // A line whose text stands for the drawing's texts.
    const int ballast = v.EntityCount++;
    // A shown, unnamed line is used only to carry ballast text.
    v.ent.ClearSlot(ballast, "", "", kNoNameText);
    v.ent.EntType[ballast] = kLine;
    v.ent.EntState[ballast] = EntStateCode::On;
    // The copies hold the line member's tag "Beginhatch" and the text member's "A", "Arial"
    // and "Regular": 23 bytes. A byte less room.
    v.ent.EntText[ballast] = std::string((DrawingTextBound() - HeldText(v)).Bytes() - 22, 'b');
    v.WorkingLayer = 9;
    const std::string mark = v.LayerUsed[9];
    // These counters are recorded to show that a refused placing writes no journal record and
    // takes no undo group.
    const int count = v.EntityCount, records = v.UndoCount, group = v.NextUndoGroup;
    Arm();
    p.surface.calls.clear();
    Click(200, 300);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(v.LayerUsed[9], mark);
    EXPECT_EQ(v.CurFunction, "Place Associate");
    EXPECT_EQ(v.CurStep, 0);
    // The click point is kept so that the next click lands at the same place.
    EXPECT_EQ(v.CurX, 200.0f);
    for (const SurfaceCall& c : p.surface.calls) EXPECT_NE(c.kind, SurfaceCall::Text);

    // Removing one byte leaves exactly 23 bytes: the placing fits and the held text reaches the
    // bound.
    v.ent.EntText[ballast].pop_back();
    v.CurStep = 1;
    Click(200, 300);
    EXPECT_EQ(v.EntityCount, count + 2);
    EXPECT_EQ(HeldText(v), DrawingTextBound());
    EXPECT_EQ(v.LayerUsed[9], "Yes:");
}

// When the font item reads "Place Current Font", text copies take the settings font's name. Its
// italic flag becomes the "Italic" tag.
TEST_F(PlaceAssociateTest, UnderTheCurrentFontTextsTakeItsNameAndItalic) {
    TextMember(0, 0, 0);
    int first = v.EntityCount;
    v.frm.ass36.Caption = "Place Current Font";
    v.frm.settsFont.name = "Courier";
    v.frm.settsFont.italic = true;
    Arm();
    Click(0, 0);
    EXPECT_EQ(v.ent.EntFont[first], "Courier");
    EXPECT_EQ(v.ent.EntTag[first], "Italic");
}

}  // namespace
}  // namespace vantrel::test
