// Drawings written by Save DXF and read back by Open DXF: entities, texts and dimension texts
// come back where they were. Built where the program has its DXF import.
#if __has_include("dxf/dxfimport.h")
#include <cmath>

#include "core/geometry.h"
#include "dxf/dxfimport.h"
#include "dxf_groups.h"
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

// Horizontal and vertical linear dimensions, with level and turned texts, come back from a
// file of their own exactly: the dimension line keeps its direction whatever the text's.
TEST_F(DxfOutTest, LinearDimensionsOfEveryDirectionComeBackExactly) {
    struct Case {
        const char* name;
        float p[10];  // points 1 to 5
    };
    const Case cases[] = {
        {"horizontal", {0, 0, 120, 0, 120, -48, 0, -48, 42, -90}},
        {"horizontal, line below", {0, 0, 120, 0, 120, 48, 0, 48, 42, 30}},
        {"vertical", {0, 0, 0, -120, 48, -120, 48, 0, 66, -42}},
        {"vertical, line left", {0, 0, 0, 120, -60, 120, -60, 0, -90, 66}},
    };
    for (const Case& c : cases)
        for (double angle : {0.0, 90.0, 270.0, 30.0}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(angle));
            v.EntityCount = 1;
            v.frm.dxfloset.Caption = "Dimensions";
            const int d = OrthoDim(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], c.p[8], c.p[9], 24, 2);
            v.ent.EntD1[d] = angle;
            const std::string text = Export();
            Program q;
            Vary& w = *q.v;
            ResetLayers(w);
            w.ArrowStyle = 2;
            w.frm.dxfloset.Caption = "Dimensions";
            ASSERT_TRUE(OpenDxfData(w, text.data(), text.size(), "dims.dxf"));
            const int back = FindKind(w, kOrthoDim);
            ASSERT_GT(back, 0);
            const auto& e = w.ent;
            const float got[10] = {e.EntX1[back], e.EntY1[back], e.EntX2[back], e.EntY2[back], e.EntX3[back],
                                   e.EntY3[back], e.EntX4[back], e.EntY4[back], e.EntX5[back], e.EntY5[back]};
            for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], c.p[k]) << "coordinate " << k;
            EXPECT_NEAR(got[8], c.p[8], 1e-3);
            EXPECT_NEAR(got[9], c.p[9], 1e-3);
            EXPECT_NEAR(e.EntD1[back], angle, 1e-6);
            EXPECT_EQ(e.EntS2[back], 24.0f);
            EXPECT_EQ(e.EntText[back], "10'-0\"");
        }
}

// The graphics of radial and angular dimensions and of leaders come back as texts at their
// own angle, a turned text (one that ends at its position) still ending there.
TEST_F(DxfOutTest, DimensionGraphicsComeBackWithTheirTextsInPlace) {
    struct Case {
        const char* name;
        std::int16_t kind;
        double angle;
        bool turned;  // the text ends at point 5
    };
    const Case cases[] = {
        {"radial", kRadialDim, 0, false},     {"radial turned", kRadialDim, 0, true},
        {"radial at 30", kRadialDim, 30, true}, {"radial at 90", kRadialDim, 90, false},
        {"leader", kLeader, 0, false},        {"leader to the left", kLeader, 0, true},
        {"angular", kAngularDim, 0, false},   {"angular at 45", kAngularDim, 45, false},
    };
    for (const Case& c : cases)
        for (const char* mode : {"No Dimensions", "Dimensions"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + mode);
            v.EntityCount = 1;
            v.frm.dxfloset.Caption = mode;
            const int d = Add(c.kind);
            P(d, 1, 120, -240);
            P(d, 2, 240, -240);
            P(d, 3, 288, -240);
            P(d, 4, 180, -240);
            P(d, 5, 300, -216);
            auto& e = v.ent;
            e.EntText[d] = "NOTE";
            const float h = c.kind == kAngularDim ? 36 : 24;
            if (c.kind == kAngularDim) {
                e.EntS1[d] = 24, e.EntS2[d] = h, e.EntS3[d] = 96, e.EntD1[d] = 0, e.EntD2[d] = 1.5707963;
                e.EntD3[d] = c.angle, e.EntStyle[d] = 1;
            } else {
                e.EntS1[d] = 1, e.EntS2[d] = h, e.EntD1[d] = c.angle;
                if (c.kind == kRadialDim) e.EntD2[d] = c.turned ? 1.0 : 0.0;
                else e.EntX4[d] = c.turned ? 1.0f : 0.0f;
            }
            const std::string text = Export();
            Program q;
            Vary& w = *q.v;
            ResetLayers(w);
            w.frm.dxfloset.Caption = mode;
            ASSERT_TRUE(OpenDxfData(w, text.data(), text.size(), "graphics.dxf"));
            const int t = FindKind(w, kText);
            ASSERT_GT(t, 0);
            const auto& b = w.ent;
            EXPECT_EQ(b.EntText[t], "NOTE");
            EXPECT_NEAR(b.EntD1[t], c.angle, 1e-6);
            EXPECT_EQ(b.EntX2[t], h);
            EXPECT_EQ(b.EntY2[t], c.turned ? 1.0f : 0.0f);
            // The text's end (turned) or start stands at point 5, moved square to the text by
            // the 0.3 heights between the program's dimension texts and its plain texts.
            const double r = c.angle / 57.29578;
            const double ux = std::cos(r), uy = -std::sin(r), nx = uy, ny = -ux;  // along, up
            const double px = 300 + 0.3 * h * nx, py = -216 + 0.3 * h * ny;
            EXPECT_NEAR(b.EntX4[t], px, 2e-3);
            EXPECT_NEAR(b.EntY4[t], py, 2e-3);
            const float wdt = c.turned ? b.EntS3[t] : 0.0f;
            EXPECT_NEAR(b.EntX1[t], px - wdt * ux, 2e-3);
            EXPECT_NEAR(b.EntY1[t], py - wdt * uy, 2e-3);
        }
}

// A text stored at an angle below 0 or of a turn or more comes back from Save DXF and Open
// DXF where it stood, pointing where the same direction within a turn points.
TEST_F(DxfOutTest, ATextAtAnyStoredAngleComesBackWhereItStood) {
    struct Same {
        double stored, within;
    } pairs[] = {{-30, 330}, {-390, 330}, {390, 30}, {720, 0}, {-90, 270}, {-210, 150}};
    for (const Same& c : pairs) {
        SCOPED_TRACE(c.stored);
        v.EntityCount = 1;
        Text("Plan", 120, 240, 48, c.stored);
        const std::string text = Export();
        Program q;
        Vary& w = *q.v;
        ResetLayers(w);
        ASSERT_TRUE(OpenDxfData(w, text.data(), text.size(), "angles.dxf"));
        const int t = FindKind(w, kText);
        ASSERT_GT(t, 0);
        EXPECT_NEAR(w.ent.EntX1[t], 120, 1e-2);
        EXPECT_NEAR(w.ent.EntY1[t], 240, 1e-2);
        const double back = w.ent.EntD1[t] * kRadPerDeg, want = c.within * kRadPerDeg;
        EXPECT_NEAR(std::cos(back), std::cos(want), 1e-9);
        EXPECT_NEAR(std::sin(back), std::sin(want), 1e-9);
    }
}

// A text of a block inserted seen from below (extrusion 0, 0, -1) and turned by 30 degrees:
// Open DXF, then Save DXF and Open DXF of what came in, leaves the text where it came in.
TEST_F(DxfOutTest, ATextOfABlockSeenFromBelowStaysInPlaceThroughSaveAndOpen) {
    const Groups g = {
        {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"},
        {0, "TEXT"}, {8, "0"}, {10, "2"}, {20, "1"}, {40, "0.5"}, {1, "Plan"}, {0, "ENDBLK"},
        {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
        {0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "10"}, {20, "5"}, {50, "30"},
        {210, "0.0"}, {220, "0.0"}, {230, "-1.0"},
        {0, "ENDSEC"}, {0, "EOF"}};
    const std::string file = Dxf(g);
    Program first;
    Vary& a = *first.v;
    ResetLayers(a);
    ASSERT_TRUE(OpenDxfData(a, file.data(), file.size(), "below.dxf"));
    const int t = FindKind(a, kText);
    ASSERT_GT(t, 0);
    a.ent.EntState[t] = EntStateCode::Sel;
    const std::string saved = DxfExportText(a);
    Program second;
    Vary& b = *second.v;
    ResetLayers(b);
    ASSERT_TRUE(OpenDxfData(b, saved.data(), saved.size(), "again.dxf"));
    const int u = FindKind(b, kText);
    ASSERT_GT(u, 0);
    EXPECT_NEAR(b.ent.EntX1[u], a.ent.EntX1[t], 1e-2) << "came in at " << a.ent.EntD1[t];
    EXPECT_NEAR(b.ent.EntY1[u], a.ent.EntY1[t], 1e-2) << "came in at " << a.ent.EntD1[t];
    EXPECT_NEAR(TextAngleInTurn(b.ent.EntD1[u]), TextAngleInTurn(a.ent.EntD1[t]), 1e-6);
    EXPECT_NEAR(TextAngleInTurn(a.ent.EntD1[t]), 330, 1e-3) << "the text reads at -30 degrees";
}

}  // namespace
}  // namespace vantrel::test
#endif
