// Drawings written by Save DXF and read back by Open DXF: entities, texts and dimension texts
// come back where they were. Built where the program has its DXF import.
#if __has_include("dxf/dxfimport.h")
#include <cmath>

#include "dxf/dxfimport.h"
#include "dxfout_fixture.h"

namespace vantrel::test {
namespace {

// The first live slot of `type` after an import.
int FindKind(const Vary& v, int type) {
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntType[s] == type && v.ent.EntState[s] == EntStateCode::On) return s;
    return -1;
}

TEST_F(DxfOutTest, ReadBackByOpenDxfEntitiesStayInPlace) {
    Line(24, 36, 120, 240);
    Circle(120, 240, 6);
    Arc(120, 120, 24, 0.5, 2.5);
    Text("Plan", 120, 240, 48, 30);
    const std::string text = Export();
    Program q;
    Vary& w = *q.v;
    ResetLayers(w);
    ASSERT_TRUE(OpenDxfData(w, text.data(), text.size(), "sent.dxf"));
    const int l = FindKind(w, kLine), c = FindKind(w, kCircle), a = FindKind(w, kArc),
              t = FindKind(w, kText);
    ASSERT_GT(l, 0);
    ASSERT_GT(c, 0);
    ASSERT_GT(a, 0);
    ASSERT_GT(t, 0);
    EXPECT_NEAR(w.ent.EntX1[l], 24, 1e-3);
    EXPECT_NEAR(w.ent.EntY1[l], 36, 1e-3);
    EXPECT_NEAR(w.ent.EntX2[l], 120, 1e-3);
    EXPECT_NEAR(w.ent.EntY2[l], 240, 1e-3);
    EXPECT_NEAR(w.ent.EntS3[c], 6, 1e-4);
    EXPECT_NEAR(w.ent.EntD1[a], 0.5, 1e-5);
    EXPECT_NEAR(w.ent.EntD2[a], 2.5, 1e-5);
    EXPECT_NEAR(w.ent.EntX1[t], 120, 1e-2);
    EXPECT_NEAR(w.ent.EntY1[t], 240, 1e-2);
    EXPECT_EQ(w.ent.EntText[t], "Plan");
}

// A linear dimension sent as a DIMENSION with its block comes back as a linear dimension
// whose text stands where it stood, at every angle.
TEST_F(DxfOutTest, DimensionTextReadBackByOpenDxfDoesNotDrift) {
    for (double angle : {0.0, 30.0, 90.0, 135.0, 200.0, 300.0}) {
        v.EntityCount = 1;
        v.frm.dxfloset.Caption = "Dimensions";
        const int d = OrthoDim(0, 0, 120, 0, 120, -48, 0, -48, 42, -90, 24, 1);
        v.ent.EntD1[d] = angle;
        const std::string text = Export();
        Program q;
        Vary& w = *q.v;
        ResetLayers(w);
        w.frm.dxfloset.Caption = "Dimensions";
        ASSERT_TRUE(OpenDxfData(w, text.data(), text.size(), "dims.dxf"));
        const int back = FindKind(w, kOrthoDim);
        ASSERT_GT(back, 0) << angle;
        EXPECT_NEAR(w.ent.EntX5[back], 42, 1e-2) << angle;
        EXPECT_NEAR(w.ent.EntY5[back], -90, 1e-2) << angle;
        EXPECT_EQ(w.ent.EntText[back], "10'-0\"") << angle;
        EXPECT_NEAR(w.ent.EntD1[back], angle, 1e-6) << angle;
    }
}

}  // namespace
}  // namespace vantrel::test
#endif
