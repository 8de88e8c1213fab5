// Lengths typed in the entry box reach the tools as points at that distance from the anchor.
#include "support/drawing.h"

#include "wiring/entrybox.h"
#include "core/numeric.h"

namespace vantrel::test {
namespace {

// Each length goes through the same Enter path the window uses, after a click has fixed the anchor
// and a move has given the direction.
class TypedLengthTest : public ToolsTest {
protected:
    // The text is put in the entry box first and EntryEnter, the box's Enter handler, runs after
    // it.
    void Type(const std::string& text) {
        v.frm.entry.Set(text);
        EntryEnter(v);
    }
};

// In every test here one typed unit becomes 12 drawing units. So "2" gives 24 as a radius, and
// under Diameter Entry the same 24 is a diameter, giving a stored radius of 12.
TEST_F(TypedLengthTest, RadiusOrDiameterOfATwoPointCircle) {
    struct Case {
        const char* entry;
        float radius;
    } cases[] = {{"Radius Entry", 24}, {"Diameter Entry", 12}};
    for (const Case& k : cases) {
        v.frm.retrad1.Caption = k.entry;
        Choose("2pt. Circle");
        // s is the slot the new circle takes. It is read before the clicks because each pass adds
        // one circle and moves EntityCount on.
        int s = v.EntityCount;
        Click(0, 0);
        Move(10, 5);
        Type("2");  // inches
        ASSERT_EQ(v.EntityCount, s + 1) << k.entry;
        EXPECT_NEAR(v.ent.EntS3[s], k.radius, 1e-4) << k.entry;
    }
}

TEST_F(TypedLengthTest, RadiusOfATwoPointArcIsTheTypedLength) {
    Choose("2pt. Arc");
    Click(0, 0);
    Move(0, -30);
    Type("1");
    // A typed length fixes the radius in place of a radius click, so the arc waits at step 2 with
    // WorkRadius 12 from "1".
    EXPECT_EQ(v.CurStep, 2);
    EXPECT_NEAR(v.WorkRadius, 12, 1e-5);
    Move(-12, -1);
    Click(-12, 0);
    ASSERT_EQ(Entities(), 1);
    EXPECT_NEAR(v.ent.EntS3[1], 12, 1e-5);
    EXPECT_NEAR(v.ent.EntD1[1], kHalfPi, 1e-6);
}

// "3" gives 36 units, so the first corner lies 36 from the centre (100, 100) towards the moved-to
// point (100, 40): at (100, 64).
TEST_F(TypedLengthTest, PolygonCornerAtTheTypedDistance) {
    v.PolygonSides = 6;
    Choose("Polygon");
    Click(100, 100);
    Move(100, 40);
    Type("3");
    ASSERT_EQ(Entities(), 6);
    EXPECT_POINT_NEAR(P1(1), 100, 64, 1e-3);
}

// With the first axis from (0, 0) to (240, 0) the centre is (120, 0). "5" gives 60, and EntX3
// holds 60 / 120 = 0.5.
TEST_F(TypedLengthTest, EllipseSecondAxisMeasuredFromTheCentre) {
    Choose("Ellipse");
    Click(0, 0);
    Click(240, 0);  // half axis 120
    Move(120, -50);
    Type("5");  // 60 units: half the first half axis
    ASSERT_EQ(Entities(), 1);
    EXPECT_NEAR(v.ent.EntX3[1], 0.5, 1e-6);
}

// The clicks (0, 0), (20, 0) and (10, -10) all lie 10 from (10, 0), hence radius 10. Escape clears
// each tool before the next Choose.
TEST_F(TypedLengthTest, ToolsThatTakeNoLengthKeepTheirStep) {
    for (const char* f : {"3pt. Circle", "3pt. Arc", "Curve"}) {
        Choose(f);
        Click(0, 0);
        Move(10, 10);
        Type("2");
        EXPECT_EQ(v.CurStep, 1) << f;
        Click(20, 0);
        Click(10, -10);
        EXPECT_EQ(v.ent.EntType[v.EntityCount - 1], std::string(f) == "3pt. Circle" ? kCircle : kArc) << f;
        EXPECT_NEAR(v.ent.EntS3[v.EntityCount - 1], 10, 1e-3) << f;
        Escape();
    }
}

}  // namespace
}  // namespace vantrel::test
