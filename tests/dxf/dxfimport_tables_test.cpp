// Open DXF past the drawing's tables: the import's block table holds every block a file
// defines, layers past the drawing's layer table draw on layer 0, and what the entity table
// cannot hold is counted in the message; whatever Save DXF writes comes back whole, at the
// bound of the drawing's text too; one layer-name record per layer ends the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/textroom.h"
#include "dxf/dxf_groups.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfin_fixture.h"
#include "dxf/dxfout_fixture.h"
#include "dxf/dxfwrite.h"
#include "hatch/hatch_fixture.h"

namespace vantrel {
namespace {

using test::Dxf;
using test::Groups;

// A file in the shape a common Python DXF library writes (Release 2000: handles, owners,
// subclass markers, a BLOCK_RECORD table): `lines` lines, and `dims` rotated linear dimensions,
// each drawing its anonymous block of three lines, two arrowheads (SOLID), three definition
// points and its text (MTEXT).
std::string LibraryFile(int lines, int dims) {
    std::string f = Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"},
                         {3, "ANSI_1252"}, {9, "$INSUNITS"}, {70, "1"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"},
                         {0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "2"},
                         {0, "LAYER"}, {5, "10"}, {330, "2"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"},
                         {2, "0"}, {70, "0"}, {62, "7"}, {6, "Continuous"}, {0, "LAYER"}, {5, "11"}, {330, "2"},
                         {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"}, {2, "Defpoints"}, {70, "0"},
                         {62, "7"}, {6, "Continuous"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "BLOCK_RECORD"}, {5, "1"},
                         {330, "0"}, {100, "AcDbSymbolTable"}, {70, std::to_string(dims + 2)}});
    auto record = [&f](const std::string& name, int handle) {
        f += Dxf({{0, "BLOCK_RECORD"}, {5, std::to_string(handle)}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
                  {100, "AcDbBlockTableRecord"}, {2, name}});
    };
    record("*Model_Space", 0x1F);
    record("*Paper_Space", 0x1B);
    for (int k = 1; k <= dims; ++k) record("*D" + std::to_string(k), 0x1000 + k);
    f += Dxf({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
    auto block = [&f](const std::string& name, int handle) {
        f += Dxf({{0, "BLOCK"}, {5, std::to_string(handle)}, {330, std::to_string(handle - 1)}, {100, "AcDbEntity"},
                  {8, "0"}, {100, "AcDbBlockBegin"}, {2, name}, {70, name[1] == 'D' ? "1" : "0"}, {10, "0.0"},
                  {20, "0.0"}, {30, "0.0"}, {3, name}, {1, ""}});
    };
    auto end = [&f](int handle) {
        f += Dxf({{0, "ENDBLK"}, {5, std::to_string(handle)}, {330, "0"}, {100, "AcDbEntity"}, {8, "0"},
                  {100, "AcDbBlockEnd"}});
    };
    auto line = [&f](double x1, double y1, double x2, double y2, const char* layer) {
        f += Dxf({{0, "LINE"}, {5, "A"}, {330, "1F"}, {100, "AcDbEntity"}, {8, layer}, {100, "AcDbLine"},
                  {10, std::to_string(x1)}, {20, std::to_string(y1)}, {30, "0.0"}, {11, std::to_string(x2)},
                  {21, std::to_string(y2)}, {31, "0.0"}});
    };
    block("*Model_Space", 0x20);
    end(0x21);
    block("*Paper_Space", 0x1C);
    end(0x1D);
    for (int k = 1; k <= dims; ++k) {
        const double y = k * 20.0;
        block("*D" + std::to_string(k), 0x100000 + 4 * k);
        line(0, y, 10, y, "0");            // the dimension line
        line(0, y - 5, 0, y + 1.25, "0");  // the extension lines
        line(10, y - 5, 10, y + 1.25, "0");
        for (double x : {0.0, 10.0})
            f += Dxf({{0, "SOLID"}, {8, "0"}, {10, std::to_string(x)}, {20, std::to_string(y)},
                      {11, std::to_string(x)}, {21, std::to_string(y + 0.1)}, {12, std::to_string(x)},
                      {22, std::to_string(y - 0.1)}, {13, std::to_string(x)}, {23, std::to_string(y - 0.1)}});
        f += Dxf({{0, "MTEXT"}, {8, "0"}, {100, "AcDbMText"}, {10, "5.0"}, {20, std::to_string(y + 1.5)}, {40, "2.5"},
                  {71, "8"}, {1, "\\A1;" + std::to_string(k)}});
        for (double x : {0.0, 10.0, 10.0})
            f += Dxf({{0, "POINT"}, {8, "Defpoints"}, {10, std::to_string(x)}, {20, std::to_string(y)}});
        end(0x100000 + 4 * k + 1);
    }
    f += Dxf({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (int k = 0; k < lines; ++k) line(-50, k * 3.0, -20, k * 3.0, "0");
    for (int k = 1; k <= dims; ++k) {
        const std::string y = std::to_string(k * 20.0), below = std::to_string(k * 20.0 - 5);
        f += Dxf({{0, "DIMENSION"}, {5, "B"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbDimension"},
                  {2, "*D" + std::to_string(k)}, {10, "10.0"}, {20, y}, {30, "0.0"}, {11, "5.0"},
                  {21, std::to_string(k * 20.0 + 1.5)}, {31, "0.0"}, {70, "32"}, {1, ""}, {3, "EZDXF"},
                  {100, "AcDbAlignedDimension"}, {13, "0.0"}, {23, below}, {33, "0.0"}, {14, "10.0"}, {24, below},
                  {34, "0.0"}, {50, "0.0"}, {100, "AcDbRotatedDimension"}});
    }
    f += Dxf({{0, "ENDSEC"}, {0, "EOF"}});
    return f;
}

class DxfPastTables : public test::DxfInFile {
protected:
    std::size_t Count(std::int16_t kind) const { return Live(kind).size(); }
    // The live entities on layer k.
    std::size_t OnLayer(int k) const {
        std::size_t n = 0;
        for (int s = 1; s < v.EntityCount; ++s)
            n += v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] != kLayerNameRecord && v.ent.EntLayer[s] == k;
        return n;
    }
};

// Files past a thousand blocks, past a thousand layers and past the entity table: what each
// keeps, and what the open says.
TEST_F(DxfPastTables, FilesPastTheTablesKeepWhatTheDrawingHolds) {
    const std::string library = LibraryFile(1100, 1100);

    // 1,001 blocks of one line each, ten lines, and the first and last block placed.
    std::string blocks = Dxf({{0, "SECTION"}, {2, "BLOCKS"}});
    for (int k = 0; k < 1001; ++k)
        blocks += Dxf({{0, "BLOCK"}, {2, "B" + std::to_string(k)}, {70, "0"}, {10, "0"}, {20, "0"}, {0, "LINE"},
                       {8, "0"}, {10, "0"}, {20, "0"}, {11, std::to_string(k + 1)}, {21, "0"}, {0, "ENDBLK"}});
    blocks += Dxf({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (int k = 0; k < 10; ++k) blocks += Dxf({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, std::to_string(k)}, {11, "5"}});
    blocks += Dxf({{0, "INSERT"}, {8, "0"}, {2, "B0"}, {10, "100"}, {20, "0"}, {0, "INSERT"}, {8, "0"}, {2, "B1000"},
                   {10, "200"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}});

    // A LAYER table of 1,003 names: a line on the first and on the thousandth layer, three on
    // the 1,001st and one on a layer the table lacks; the two last layers of the table hold
    // nothing, and the message counts only the layers whose entities came in.
    std::string layers = Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}});
    for (int k = 0; k < 1003; ++k) layers += Dxf({{0, "LAYER"}, {2, "L" + std::to_string(k)}, {70, "0"}});
    layers += Dxf({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (const char* layer : {"L0", "L999", "L1000", "L1000", "L1000", "NEW"})
        layers += Dxf({{0, "LINE"}, {8, layer}, {10, "0"}, {11, "1"}});
    layers += Dxf({{0, "ENDSEC"}, {0, "EOF"}});
    // The same table with a line on its first layer alone.
    std::string empty = Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}});
    for (int k = 0; k < 1002; ++k) empty += Dxf({{0, "LAYER"}, {2, "L" + std::to_string(k)}, {70, "0"}});
    empty += Dxf({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "L0"}, {11, "1"},
                  {0, "ENDSEC"}, {0, "EOF"}});

    // 80,001 lines after a block of three, and an insertion of that block at the end: the
    // drawing's table keeps a slot for layer A's record; 79,999 lines come in, and the two
    // lines and the three copies after them are left out.
    std::string full = Dxf({{0, "BLOCK"}, {2, "THREE"}, {0, "LINE"}, {11, "1"}, {0, "LINE"}, {11, "2"}, {0, "LINE"},
                            {11, "3"}, {0, "ENDBLK"}, {0, "SECTION"}, {2, "ENTITIES"}});
    const std::string one = Dxf({{0, "LINE"}, {8, "A"}, {11, "1"}});
    for (int k = 0; k < 80001; ++k) full += one;
    full += Dxf({{0, "INSERT"}, {2, "THREE"}, {10, "5"}, {0, "ENDSEC"}, {0, "EOF"}});

    struct Case {
        const char* what;
        const std::string& text;
        bool dimensions;
        std::size_t lines, dims, texts, points;
        int layerCount;
        std::vector<std::string> messages;
    } cases[] = {
        {"library, Dimensions", library, true, 1100, 1100, 0, 0, 2, {}},
        {"library, No Dimensions", library, false, 4400, 0, 1100, 3300, 2,
         {"The drawing cannot hold these entities of the DXF file, which were left out: 2,200 SOLID."}},
        {"1,001 blocks", blocks, false, 12, 0, 0, 0, 1, {}},
        {"1,003 layers", layers, false, 6, 0, 0, 0, 1000,
         {"The DXF file has more layers than a drawing can take (1,000). The 4 entities of its 2 layers beyond "
          "them were put on layer 0."}},
        {"1,002 layers, nothing past them", empty, false, 1, 0, 0, 0, 1000,
         {"The DXF file has more layers than a drawing can take (1,000). Its 2 layers beyond them held no entity "
          "and were left out."}},
        {"past the entity table", full, false, 79999, 0, 0, 0, 1,
         {"The DXF file holds more entities than a drawing can take (80,000). 79,999 entities came in; 5 were "
          "left out."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenText(c.text, c.dimensions));
        EXPECT_EQ(p.dialogs.messages, c.messages);
        EXPECT_EQ(Count(kLine), c.lines);
        EXPECT_EQ(Count(kOrthoDim), c.dims);
        EXPECT_EQ(Count(kText), c.texts);
        EXPECT_EQ(Count(kPoint), c.points);
        EXPECT_EQ(v.LayerCount, c.layerCount);
    }
    // The layers' lines: the kept layers keep theirs, the four past the table are on layer 0.
    ASSERT_TRUE(OpenText(layers));
    EXPECT_EQ(v.LayerName[999], "L999");
    EXPECT_EQ(OnLayer(999), 1u);
    EXPECT_EQ(OnLayer(0), 5u);
    // Each dimension took the text of its own block.
    ASSERT_TRUE(OpenText(library, true));
    const std::vector<int> dims = Live(kOrthoDim);
    ASSERT_EQ(dims.size(), 1100u);
    EXPECT_EQ(v.ent.EntText[dims.front()], "1");
    EXPECT_EQ(v.ent.EntText[dims.back()], "1100");
}

// A file of 16 layers ends with 16 layer-name records after its entities, one for each layer
// whatever its name, those named by their own number among them.
TEST_F(DxfPastTables, SixteenLayersEndWithSixteenLayerNameRecords) {
    Groups g{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}};
    std::vector<std::string> names;
    for (int k = 0; k < 16; ++k) names.push_back(k % 3 == 0 ? std::to_string(k) : "Layer " + std::to_string(k));
    for (const std::string& n : names) g.insert(g.end(), {{0, "LAYER"}, {2, n}, {70, "0"}});
    g.insert(g.end(), {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "3"},
                       {11, "1"}, {0, "CIRCLE"}, {8, "Layer 1"}, {40, "1"}, {0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_TRUE(OpenText(Dxf(g)));
    ASSERT_EQ(v.EntityCount, 3 + 16);
    for (int k = 0; k < 16; ++k) {
        const int s = 3 + k;
        EXPECT_EQ(v.ent.EntType[s], kLayerNameRecord) << k;
        EXPECT_EQ(v.ent.EntX1[s], static_cast<float>(k + 2)) << k;
        EXPECT_EQ(v.ent.EntText[s], names[k]) << k;
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << k;
    }
    EXPECT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
}

// A dimension's text of formatting codes alone, longer than the reader holds of a record's
// texts: the drawing shows the text of the dimension's block (or under "No Dimensions" the
// block's graphics alone), never that one, and the open says nothing of it.
TEST_F(DxfPastTables, ADimensionTextTheDrawingNeverShowsIsNeverSaidToBeCut) {
    std::string codes;
    for (int k = 0; k < 140000; ++k) codes += "\\A1;";
    const std::string file = Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "*D1"}, {0, "LINE"}, {11, "1"},
                                  {0, "TEXT"}, {1, "12"}, {40, "1"}, {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"},
                                  {2, "ENTITIES"}, {0, "DIMENSION"}, {2, "*D1"}, {10, "1"}, {20, "1"}, {70, "0"},
                                  {1, codes}, {13, "0"}, {14, "1"}, {0, "ENDSEC"}, {0, "EOF"}});
    for (bool dimensions : {false, true}) {
        SCOPED_TRACE(dimensions ? "Dimensions" : "No Dimensions");
        ASSERT_TRUE(OpenText(file, dimensions));
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
        EXPECT_EQ(Count(kOrthoDim), dimensions ? 1u : 0u);
        EXPECT_EQ(Count(kLine), dimensions ? 0u : 1u);
    }
    const std::vector<int> dims = Live(kOrthoDim);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(v.ent.EntText[dims[0]], "12");
}

// An insertion whose copies' tags find only part of the room left: the copies are left out
// from the run's end until what the run writes fits, its last one closing the group, and the
// open says how many were left out. Texts fill the room but for 20 bytes; a block of five
// lines would write 33 ("Beginhatch", three "Hatch", "Endhatch"), two of them 18.
TEST_F(DxfPastTables, CopiesPastTheRoomForTheirTagsAreLeftOutFromTheRunsEnd) {
    const std::size_t styles = (StoredSize(v.frm.settsFont.name) + StoredSize(v.FontStyle)).Bytes();
    const std::size_t fill = kMostDrawingTextBytes - 20;
    Groups g{{0, "BLOCK"}, {2, "FIVE"}};
    for (int k = 1; k <= 5; ++k) g.insert(g.end(), {{0, "LINE"}, {10, "0"}, {20, std::to_string(k)}, {11, "1"}});
    g.insert(g.end(), {{0, "ENDBLK"}, {0, "SECTION"}, {2, "ENTITIES"}});
    std::size_t texts = 0;
    for (std::size_t held = 0; held < fill;) {
        const std::size_t n = std::min(kMostTextChars, fill - held - styles);
        g.insert(g.end(), {{0, "TEXT"}, {10, "0"}, {20, std::to_string(texts)}, {40, "1"}, {1, std::string(n, 't')}});
        held += n + styles;
        ++texts;
    }
    g.insert(g.end(), {{0, "INSERT"}, {2, "FIVE"}, {10, "5"}, {20, "5"}, {0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_TRUE(OpenText(Dxf(g)));
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{"The DXF file holds more text than a drawing can take (32 MB). 3 entities of "
                                       "the blocks placed found no room for the marks of their group and were left "
                                       "out."});
    EXPECT_EQ(Count(kText), texts);
    const std::vector<int> lines = Live(kLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(v.ent.EntTag[lines[0]], "Beginhatch");
    EXPECT_EQ(v.ent.EntTag[lines[1]], "Endhatch");
    EXPECT_EQ(v.ent.EntY1[lines[1]], -84.0f) << "the block's second line, placed at (5, 5)";
    // The texts, the two tags (18 bytes) and the name of layer "0" (one byte): a byte is left.
    EXPECT_EQ(HeldText(v), DrawingTextBound() - StoredSize("x"));
    ASSERT_EQ(v.ent.EntType[v.EntityCount - 1], kLayerNameRecord);
    EXPECT_EQ(v.ent.EntText[v.EntityCount - 1], "0");
}

// ---- The program's own files ----

class DxfOwnTables : public test::DxfOutTest {
protected:
    // The live entities of a kind, and those with a tag.
    std::size_t Count(std::int16_t kind, const char* tag = nullptr) const {
        std::size_t n = 0;
        for (int s = 1; s < v.EntityCount; ++s)
            n += v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] == kind &&
                 (!tag || v.ent.EntTag[s] == tag);
        return n;
    }
};

// Save DXF of more than a thousand linear dimensions and hatch groups, in both dimension modes
// (one block a dimension under "Dimensions", one a hatch group in both), and Open DXF of what
// it wrote: every dimension and every group comes back.
TEST_F(DxfOwnTables, MoreThanAThousandDimensionsAndHatchGroupsComeBack) {
    for (int n : {1001, 5000}) {
        v.EntityCount = 1;
        for (int k = 0; k < n; ++k) {
            const float y = static_cast<float>(k * 60);
            OrthoDim(0, y, 120, y, 120, y - 48, 0, y - 48, 42, y - 90, 24, 1);
            const float x = 500;
            Tag(Line(x, y, x + 10, y), "Beginhatch");
            Tag(Line(x, y + 5, x + 10, y + 5), "Hatch");
            Tag(Line(x, y + 10, x + 10, y + 10), "Endhatch");
        }
        for (const char* mode : {"Dimensions", "No Dimensions"}) {
            SCOPED_TRACE(std::to_string(n) + ", " + mode);
            v.frm.dxfloset.Caption = mode;
            const std::string file = Export();
            ASSERT_TRUE(OpenDxfData(v, file.data(), file.size(), "own.dxf"));
            EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
            EXPECT_EQ(Count(kLine, "Beginhatch"), static_cast<std::size_t>(n));
            EXPECT_EQ(Count(kLine, "Hatch"), static_cast<std::size_t>(n));
            EXPECT_EQ(Count(kLine, "Endhatch"), static_cast<std::size_t>(n));
            // Under "No Dimensions" a dimension comes back as its lines and its text.
            const bool dims = std::string(mode) == "Dimensions";
            EXPECT_EQ(Count(kOrthoDim), dims ? static_cast<std::size_t>(n) : 0u);
            EXPECT_EQ(Count(kText), dims ? 0u : static_cast<std::size_t>(n));
            // Back to the drawing as it was made, for the next mode.
            p.dialogs.messages.clear();
            v.EntityCount = 1;
            for (int k = 0; k < n; ++k) {
                const float y = static_cast<float>(k * 60);
                OrthoDim(0, y, 120, y, 120, y - 48, 0, y - 48, 42, y - 90, 24, 1);
                Tag(Line(500, y, 510, y), "Beginhatch");
                Tag(Line(500, y + 5, 510, y + 5), "Hatch");
                Tag(Line(500, y + 10, 510, y + 10), "Endhatch");
            }
        }
    }
}

// Place Hatch at exactly the room left under the bound of the drawing's text, Save DXF and
// Open DXF: every line of the hatch comes back, the drawing within the bound, nothing said;
// and the drawing then comes back whole from its own file.
struct DxfHatchAtTheRoom : ::testing::Test, test::HatchDrawing {
    test::ScratchFolder scratch{"dxftables"};
    Vary& h = *v;
    std::size_t HatchLines() const {
        std::size_t n = 0;
        for (int s = 1; s < h.EntityCount; ++s)
            n += h.ent.EntState[s] == EntStateCode::On && h.ent.EntType[s] == kLine &&
                 (h.ent.EntTag[s] == "Beginhatch" || h.ent.EntTag[s] == "Hatch" || h.ent.EntTag[s] == "Endhatch");
        return n;
    }
};

TEST_F(DxfHatchAtTheRoom, EveryHatchLineComesBack) {
    std::filesystem::create_directories(scratch.str() + "/program");
    h.ProgramFolder = scratch.str() + "/program";
    h.DrawingFolder = scratch.str();
    h.frm.settsFont.name = h.FontName;
    h.frm.dxfloset.Caption = "No Dimensions";
    Row("Rule", kLine, 0, 2.5f, 10, 2.5f, 10, 5, 0, 0, 0, 0);
    Choose("Rule");
    // The room the hatch takes, measured by placing it once and taking it back.
    const StoredBytes before = HeldText(h);
    Boundary({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
    const StoredBytes hatch = HeldText(h) - before;
    const std::size_t lines = HatchLines();
    ASSERT_GT(lines, 20u);
    Menu("undoit");
    ASSERT_EQ(HeldText(h), before);
    // Texts up to that room before the bound, to the byte.
    const StoredBytes target = DrawingTextBound() - hatch;
    const StoredBytes styles = StoredSize(h.frm.settsFont.name) + StoredSize(h.FontStyle);
    for (StoredBytes held = HeldText(h); held < target;) {
        const int s = h.EntityCount++;
        const StoredBytes left = target - held - styles;
        h.ent.ClearSlot(s, std::string(std::min(left.Bytes(), kMostTextChars), 't'), h.FontStyle, "??????");
        h.ent.EntFont[s] = h.frm.settsFont.name;
        held += SlotStoredSize(h.ent, s);
        h.ent.EntType[s] = kText;
        h.ent.EntX2[s] = 8;
        h.ent.EntX1[s] = h.ent.EntX4[s] = 100;
        h.ent.EntY1[s] = h.ent.EntY4[s] = static_cast<float>(s);
        h.ent.EntState[s] = EntStateCode::On;
    }
    ASSERT_EQ(TextRoomLeft(h), hatch);
    Choose("Rule");
    Boundary({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
    ASSERT_EQ(HatchLines(), lines);
    ASSERT_EQ(HeldText(h), DrawingTextBound());

    for (int s = 1; s < h.EntityCount; ++s)
        if (h.ent.EntState[s] == EntStateCode::On) h.ent.EntState[s] = EntStateCode::Sel;
    const std::string file = DxfExportText(h);
    dialogs.messages.clear();
    ASSERT_TRUE(OpenDxfData(h, file.data(), file.size(), "room.dxf"));
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_EQ(HatchLines(), lines);
    EXPECT_LE(HeldText(h), DrawingTextBound());

    // Save Drawing and Open Drawing of it: the same, within the bound, nothing said.
    const std::string path = scratch.str() + "/room.vx9";
    dialogs.saveAnswers.push_back(path);
    Menu("fil7");
    dialogs.messages.clear();
    dialogs.openAnswers.push_back(path);
    Menu("fil4");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().substr(0, 300);
    EXPECT_EQ(HatchLines(), lines);
    EXPECT_LE(HeldText(h), DrawingTextBound());
}

}  // namespace
}  // namespace vantrel
