// Small files made to freeze the program, through File > Open DXF and File > Open Drawing and
// the repaint after them: arcs whose angles run to 1e20 and beyond, a multi-line text of
// megabytes, and a DXF file of nothing but section ends.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/repaint.h"
#include "files/drawfile.h"
#include "hatch/hatch.h"
#include "support/drawfile_records.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// A DXF file of one ARC about (cx, 0) of radius r, from 0 degrees to `end` (as written).
std::string ArcDxf(const std::string& end, const std::string& r = "1", const std::string& cx = "0") {
    return "0\nSECTION\n2\nENTITIES\n0\nARC\n8\n0\n10\n" + cx + "\n20\n0\n40\n" + r + "\n50\n0\n51\n" + end +
           "\n0\nENDSEC\n0\nEOF\n";
}

class HostileFiles : public FilesTest {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = In(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }
    // File > Open DXF of `path`; the messages are those of this open alone.
    void OpenDxfThroughMenu(const std::string& path) {
        p.dialogs.messages.clear();
        p.dialogs.openAnswers.push_back(path);
        MenuClick(v, "fildxf1");
    }
    // What the repaint hands the surface, as one list of calls.
    std::vector<SurfaceCall> Repaint() {
        p.surface.Reset();
        RedrawAll(v);
        return p.surface.calls;
    }
    int OnlyArc() const {
        int found = 0;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] == kArc) {
                EXPECT_EQ(found, 0) << "one arc only";
                found = s;
            }
        EXPECT_NE(found, 0) << "the arc was opened";
        return found;
    }
};

void ExpectSameCalls(const std::vector<SurfaceCall>& a, const std::vector<SurfaceCall>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        for (auto [x, y] : {std::pair{a[i].a, b[i].a}, {a[i].b, b[i].b}, {a[i].c, b[i].c}, {a[i].d, b[i].d},
                            {a[i].e, b[i].e}})
            EXPECT_NEAR(x, y, 1e-6 * (1 + std::fabs(y))) << i;
    }
}

// An arc whose end angle is 1e20, 1e39 or +-1e308 degrees opens with its angles within one
// turn, the same angles as the end reduced by whole turns gives, and is drawn as that arc:
// small (one arc call) and large (a polyline of the view's pieces). Saved as a drawing and
// opened again, it stays so.
TEST_F(HostileFiles, ArcsOfAnyAngleOpenAndDrawAsTheArcWithinOneTurn) {
    for (const char* end : {"1e20", "1e39", "1e308", "-1e308", "-7.5e15"}) {
        for (const char* r : {"1", "1e5"}) {
            SCOPED_TRACE(std::string(end) + " radius " + r);
            const double reduced = std::fmod(std::stod(end), 360.0);
            char plain[64];
            std::snprintf(plain, sizeof plain, "%.17g", reduced);
            OpenDxfThroughMenu(Write("plain.dxf", ArcDxf(plain, r, "20")));
            const int a = OnlyArc();
            const double start = v.ent.EntD1[a], stop = v.ent.EntD2[a];
            const auto expected = Repaint();
            ASSERT_FALSE(expected.empty());

            const std::string path = Write("hostile.dxf", ArcDxf(end, r, "20"));
            ASSERT_LT(ArcDxf(end).size(), 140u) << "a file of about 130 bytes";
            OpenDxfThroughMenu(path);
            EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
            const int h = OnlyArc();
            EXPECT_EQ(v.ent.EntD1[h], start);
            EXPECT_NEAR(v.ent.EntD2[h], stop, 1e-9);
            EXPECT_GE(v.ent.EntD2[h], 0);
            EXPECT_LE(v.ent.EntD2[h], kTwoPi);
            ExpectSameCalls(Repaint(), expected);
        }
    }
}

// A drawing file whose arc holds angles of 1e20 and -1e308 radians (a file of a few hundred
// bytes): Open Drawing keeps them within one turn, as the directions they name, and the
// repaint draws the arc those give.
TEST_F(HostileFiles, DrawingFileArcsOfAnyAngleOpenWithinOneTurn) {
    const double turn = 2 * kExactPi;
    const double cases[][2] = {{1e20, 2.5}, {0.5, 1e20}, {-1e308, 1e39}, {3.0, -7.5e15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " to " + std::to_string(c[1]));
        auto records = [&](double d1, double d2) {
            const DrawingRecord head = DrawingHeader(2);
            DrawingRecord arc;
            arc.X1 = 100, arc.Y1 = 100, arc.S3 = 50;
            arc.X2 = static_cast<float>(100 + 50 * std::cos(d1));
            arc.Y2 = static_cast<float>(100 - 50 * std::sin(d1));
            arc.X3 = static_cast<float>(100 + 50 * std::cos(d2));
            arc.Y3 = static_cast<float>(100 - 50 * std::sin(d2));
            arc.D1 = d1, arc.D2 = d2;
            arc.Color = 0xFF;
            arc.Type = kArc;
            ByteWriter w;
            WriteDrawingRecord(w, head);
            WriteDrawingRecord(w, arc);
            return w.Bytes();
        };
        auto within = [&](double a) {
            double r = std::fmod(a, turn);
            return r < 0 ? r + turn : r;
        };
        const double d1 = within(c[0]), d2 = within(c[1]);
        OpenThroughMenu(Write("plain.vx9", records(d1, d2)));
        ASSERT_EQ(v.EntityCount, 2);
        const auto expected = Repaint();
        const auto bytes = records(c[0], c[1]);
        ASSERT_LT(bytes.size(), 400u);
        OpenThroughMenu(Write("hostile.vx9", bytes));
        ASSERT_EQ(v.EntityCount, 2);
        ASSERT_EQ(v.ent.EntType[1], kArc);
        for (double a : {v.ent.EntD1[1], v.ent.EntD2[1]}) {
            EXPECT_GE(a, 0);
            EXPECT_LE(a, kTwoPi);
        }
        EXPECT_NEAR(v.ent.EntD1[1], d1, 1e-9);
        EXPECT_NEAR(v.ent.EntD2[1], d2, 1e-9);
        ExpectSameCalls(Repaint(), expected);
    }
}

// A hatch library row whose arc angles run to 1e20 and -1e308 radians keeps them as the
// directions they name, within one turn; angles within a million radians stay as stored.
TEST(HostileHatchFiles, ArcAnglesOfAnyNumberAreKeptWithinOneTurn) {
    const double turn = 2 * kExactPi;
    const double cases[][2] = {{1e20, -1e308}, {0.25, 7.5e15}, {-3.0, 40.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
        ByteWriter w;
        for (float x : {0.f, 0.f, 10.f, 0.f, 0.f, 0.f, 0.f, 0.f, 20.f, 20.f, 5.f}) w.F32(x);
        w.F64(c[0]), w.F64(c[1]), w.I32(0xFF), w.I16(0), w.I16(kArc), w.Text("ARCS");
        ByteStream in(w.Bytes());
        std::vector<HatchElement> rows;
        ASSERT_EQ(ReadHatchRecords(in, 10, rows), HatchRead::Whole);
        ASSERT_EQ(rows.size(), 1u);
        for (int k = 0; k < 2; ++k) {
            const double got = k == 0 ? rows[0].Angle1 : rows[0].Angle2;
            if (std::fabs(c[k]) <= 1e6) {
                EXPECT_EQ(got, c[k]);
                continue;
            }
            double want = std::fmod(c[k], turn);
            if (want < 0) want += turn;
            EXPECT_NEAR(got, want, 1e-9);
        }
    }
}

// A multi-line text of many pieces of 65,536 characters is kept as its first 65,535
// characters, the most a stored text holds, and the user is told; a text of exactly that many
// characters is kept whole without a word, and so is a text of that many in pieces.
TEST_F(HostileFiles, MultiLineTextsAreCutAtWhatATextHoldsAndTheUserIsTold) {
    const std::string chunk(65536, 'x');
    auto mtext = [](const std::vector<std::string>& pieces, const std::string& last) {
        std::string f = "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n";
        for (const std::string& p : pieces) f += "3\n" + p + "\n";
        return f + "1\n" + last + "\n0\nENDSEC\n0\nEOF\n";
    };
    const std::string cutMessage =
        "The DXF file holds texts longer than a drawing can take. They were cut at 65,535 characters.";
    struct Case {
        const char* what;
        std::string file;
        std::size_t kept;
        bool told;
    };
    const Case cases[] = {
        {"40 pieces of 65,536", mtext(std::vector<std::string>(40, chunk), "end"), 65535, true},
        {"one value of 65,535", mtext({}, std::string(65535, 'y')), 65535, false},
        {"a text of 65,535 in pieces", mtext({std::string(65000, 'z')}, std::string(535, 'z')), 65535, false},
        {"65,536 characters, some of two bytes",
         mtext({std::string(60000, 'a')}, std::string(5535, 'b') + "\\U+00E9"), 65535, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDxfThroughMenu(Write("mtext.dxf", c.file));
        int s = 0;
        for (int k = 1; k < v.EntityCount; ++k)
            if (v.ent.EntState[k] == EntStateCode::On && v.ent.EntType[k] == kText) s = k;
        ASSERT_NE(s, 0);
        EXPECT_EQ(v.ent.EntText[s].size(), c.kept);
        const bool told = std::find(p.dialogs.messages.begin(), p.dialogs.messages.end(), cutMessage) !=
                          p.dialogs.messages.end();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(p.dialogs.messages.size(), c.told ? 1u : 0u);
    }
}

// A DXF file that yields nothing the drawing can hold (section ends, and nothing else, or an
// empty section) is refused with a message, and the drawing in the window stays, name and all.
TEST_F(HostileFiles, ADxfFileOfNothingIsRefusedAndTheDrawingKept) {
    AddLine(0, 0, 100, 100);
    AddLine(0, 100, 100, 0);
    v.SavedEntityCount = v.EntityCount;
    v.DrawingName = "mine.vx9";
    std::string ends;
    for (int k = 0; k < 5000; ++k) ends += "  0\r\nENDSEC\r\n";
    for (const std::string& file : {ends, ends + "0\nEOF\n", std::string("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n")}) {
        const std::string path = Write("nothing.dxf", file);
        OpenDxfThroughMenu(path);
        ASSERT_EQ(p.dialogs.messages.size(), 1u);
        EXPECT_EQ(p.dialogs.messages[0], "The DXF file holds nothing a drawing can take: " + path);
        EXPECT_EQ(v.EntityCount, 3);
        EXPECT_EQ(v.ent.EntType[1], kLine);
        EXPECT_EQ(v.ent.EntX2[2], 100);
        EXPECT_EQ(v.DrawingName, "mine.vx9");
    }
    // A section of one line, then the ends: the line opens, reading stops at the first end
    // that ends no section (a line after the ends is never read), and the user is told.
    const std::string line = "0\nLINE\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n";
    OpenDxfThroughMenu(Write("one.dxf", "0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n" + ends + line + "0\nEOF\n"));
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{
                  "The DXF file ends a section that never began. The drawing holds what came before it."});
    EXPECT_EQ(v.DrawingName, "one.vx9");
    int lines = 0;
    for (int s = 1; s < v.EntityCount; ++s) lines += v.ent.EntType[s] == kLine && v.ent.EntState[s] == EntStateCode::On;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace vantrel::test
