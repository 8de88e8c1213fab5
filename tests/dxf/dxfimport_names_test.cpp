// Open DXF keeps apart the names that differ in the file, and counts everything a save of the
// drawing writes within the bound of its text: layers whose names differ only in a character
// the drawing cannot hold stay layers of their own, and an insertion draws its own block; the
// layer names take room among the texts, so that a drawing Open DXF filled to the bound comes
// back whole from its own file, and names past the bound are cut or find no room, with a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/numeric.h"
#include "core/textroom.h"
#include "dxf/dxf_groups.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfread.h"
#include "dxf/dxfwrite.h"
#include "files/files.h"
#include "support/drawing.h"
#include "wiring/selectlist.h"

namespace vantrel {
namespace {

std::string Repeated(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t k = 0; k < n; ++k) out += s;
    return out;
}

const std::string kCyrillicZhe = "\u0416";  // one byte in Windows-1251, seven stored (an escape)
const std::string kCyrillicZhe1251 = "\xC6";

class DxfNames : public test::FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        p.surface.record = false;
        v.frm.dxfloset.Caption = "No Dimensions";
        v.DxfTextAspect = "1.0";
    }
    bool OpenText(const std::string& text) {
        p.dialogs.messages.clear();
        return OpenDxfData(v, text.data(), text.size(), "test.dxf");
    }
    std::vector<std::string> Layers(int count = -1) const {
        return {v.LayerName.begin(), v.LayerName.begin() + (count < 0 ? v.LayerCount : count)};
    }
    // The live entities of a kind, each as its layer's name and its text.
    std::vector<std::pair<std::string, std::string>> Held(std::int16_t kind = kText) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntType[s] == kind && v.ent.EntState[s] == EntStateCode::On)
                out.emplace_back(v.LayerName[v.ent.EntLayer[s]], v.ent.EntText[s]);
        return out;
    }
    std::size_t Count(std::int16_t kind) const { return Held(kind).size(); }
    // File > Save DXF of everything.
    std::string SaveDxfText() {
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] != kLayerNameRecord)
                v.ent.EntState[s] = EntStateCode::Sel;
        std::string text = DxfExportText(v);
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::Sel) v.ent.EntState[s] = EntStateCode::On;
        return text;
    }
    // Save Drawing, then Open Drawing of what it wrote: what the drawing held comes back, and
    // nothing is said.
    void ComesBackFromItsOwnFile(const std::string& name) {
        const auto texts = Held();
        const auto layers = Layers();
        SaveThroughMenu(In(name));
        p.dialogs.messages.clear();
        OpenThroughMenu(In(name));
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front().substr(0, 300);
        EXPECT_TRUE(Held() == texts) << "the texts or their layers changed";
        // The drawing file keeps the names of the layers it holds (and gives the others
        // their numbers).
        ASSERT_GE(v.LayerCount, static_cast<int>(layers.size()));
        EXPECT_TRUE(Layers(static_cast<int>(layers.size())) == layers) << "the layer names changed";
    }
};

// ---- Names apart ----

// A name the file writes exactly keeps it; a name the drawing reads otherwise (a control
// character, a byte of no character of the code page) that would read as another layer's
// takes a number in brackets that no layer holds, also where a name it held is met later
// written exactly. An escape of a character the drawing holds (a blank) is that character.
TEST_F(DxfNames, LayersThatDifferOnlyInACharacterTheDrawingCannotHoldStayApart) {
    const std::string apart = " of the DXF file would read as another layer's (they differ from it only in characters a "
                              "drawing cannot hold). A number in brackets was added to keep them apart.";
    struct Case {
        const char* what;
        std::string codePage;
        std::vector<std::string> file, layers;  // names in file order; the layers they make
        int renamed;
    } cases[] = {
        {"escaped control characters", "ANSI_1252", {"X\\U+0001", "X\\U+0002", "X ", "X\\U+0001"},
         {"X  (3)", "X  (2)", "X "}, 2},
        {"the names written exactly come later", "ANSI_1252", {"X\\U+0001", "X ", "X  (2)"}, {"X  (3)", "X ", "X  (2)"}, 1},
        {"an escaped blank is a blank", "ANSI_1252", {"X\\U+0020", "X "}, {"X "}, 0},
        // 0xAA is no character of Windows-1253; "\U+FFFD" is the replacement character itself.
        {"a byte of no character", "ANSI_1253", {"A\\U+FFFD", "A\xAA", "A\xAA"}, {"A\uFFFD", "A\uFFFD (2)"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Groups groups = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$DWGCODEPAGE"},
                               {3, c.codePage}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"},
                               {2, "LAYER"}};
        for (const std::string& name : c.file) groups.insert(groups.end(), {{0, "LAYER"}, {2, name}, {70, "0"}});
        groups.insert(groups.end(), {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
        for (std::size_t k = 0; k < c.file.size(); ++k)
            groups.insert(groups.end(), {{0, "TEXT"}, {8, c.file[k]}, {40, "1"}, {1, "t" + std::to_string(k)}});
        groups.insert(groups.end(), {{0, "ENDSEC"}, {0, "EOF"}});
        ASSERT_TRUE(OpenText(test::Dxf(groups)));
        EXPECT_EQ(Layers(), c.layers);
        // Each text on the layer its name made (a name listed twice is one layer).
        const auto held = Held();
        ASSERT_EQ(held.size(), c.file.size());
        for (std::size_t k = 0; k < c.file.size(); ++k)
            for (std::size_t j = 0; j < k; ++j)
                EXPECT_EQ(held[k].first == held[j].first, c.file[k] == c.file[j] || c.layers.size() == 1) << k << " " << j;
        const std::string told = c.renamed == 1 ? "1 layer name" : std::to_string(c.renamed) + " layer names";
        EXPECT_EQ(p.dialogs.messages, c.renamed ? std::vector<std::string>{told + apart} : std::vector<std::string>{});
        // Save DXF writes the layers by their names, and they come back as they were.
        const std::string again = SaveDxfText();
        for (const std::string& name : c.layers)
            EXPECT_NE(again.find("  0\r\nLAYER\r\n  2\r\n" + Utf8ToCp1252(name) + "\r\n"), std::string::npos) << name;
        ASSERT_TRUE(OpenText(again));
        EXPECT_EQ(Held(), held);
        EXPECT_TRUE(p.dialogs.messages.empty());
    }
}

// A number that would make a name longer than a stored text holds takes the place of its end,
// counted in the bytes the name is stored in (a Cyrillic letter takes seven).
TEST_F(DxfNames, ANumberKeepsALongNameWithinWhatAStoredTextHolds) {
    struct Case {
        std::string name, first, renamed;
    } cases[] = {
        {std::string(kMostTextChars - 1, 'n'), std::string(kMostTextChars - 1, 'n') + " ",
         std::string(kMostTextChars - 4, 'n') + " (2)"},
        {Repeated(kCyrillicZhe, kMostTextChars / 7), Repeated(kCyrillicZhe, kMostTextChars / 7) + " ",
         Repeated(kCyrillicZhe, (kMostTextChars - 4) / 7) + " (2)"},
    };
    for (const Case& c : cases) {
        const std::string file = test::Dxf({{0, "SECTION"}, {2, "ENTITIES"},
                                            {0, "LINE"}, {8, c.name + "\x01"}, {11, "1"},
                                            {0, "LINE"}, {8, c.name + "\x02"}, {11, "2"},
                                            {0, "ENDSEC"}, {0, "EOF"}});
        ASSERT_TRUE(OpenText(file));
        ASSERT_EQ(v.LayerCount, 2);
        EXPECT_TRUE(v.LayerName[0] == c.first);
        EXPECT_TRUE(v.LayerName[1] == c.renamed);
        EXPECT_LE(StoredSize(v.LayerName[1]).Bytes(), kMostTextChars);
        EXPECT_EQ(Count(kLine), 2u);
    }
}

// A layer name cut where the drawing's room for text runs out never takes the name of a layer
// made before: that name finds no room, and its records are drawn on the first layer.
TEST(DxfNamesAtTheBound, ALayerNameCutAtTheBoundNeverReadsAsAnotherLayers) {
    struct Case {
        std::string room, second;
        std::vector<std::string> layers;
    } cases[] = {
        {"ABABA", "ABC", {"AB", "ABC"}},  // room for it whole
        {"ABAB", "ACD", {"AB", "AC"}},    // cut to what fits
        {"ABAB", "ABC", {"AB"}},          // cut, it would read as the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + " " + c.second);
        const std::string text = test::Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "AB"}, {11, "1"},
                                            {0, "LINE"}, {8, c.second}, {11, "2"}, {0, "ENDSEC"}, {0, "EOF"}});
        auto st = std::make_unique<DxfStage>();
        st->TextRoom = StoredSize(c.room);
        const DxfPairs pairs = ReadDxfPairs(text);
        ReadDxfRecords(*st, pairs.pairs);
        EXPECT_EQ(std::vector<std::string>(st->LayerName.begin(), st->LayerName.begin() + st->LayerCount), c.layers);
        EXPECT_EQ(st->LayersWithoutRoom, c.layers.size() == 1 ? 1 : 0);
        EXPECT_EQ(st->EntityCount, 3);
        EXPECT_EQ(st->ent.EntLayer[2], c.layers.size() == 1 ? 0 : 1);
    }
}

TEST_F(DxfNames, BlocksThatDifferOnlyInACharacterTheDrawingCannotHoldStayApart) {
    // Each insertion draws its own block: the first a line, the second a circle.
    const std::string file = test::Dxf({
        {0, "SECTION"}, {2, "BLOCKS"},
        {0, "BLOCK"}, {8, "0"}, {2, "B\\U+D800"}, {70, "0"}, {10, "0"}, {20, "0"},
        {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {0, "ENDBLK"},
        {0, "BLOCK"}, {8, "0"}, {2, "B\\U+D801"}, {70, "0"}, {10, "0"}, {20, "0"},
        {0, "CIRCLE"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {0, "ENDBLK"},
        {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
        {0, "INSERT"}, {8, "0"}, {2, "B\\U+D800"}, {10, "0"}, {20, "0"},
        {0, "INSERT"}, {8, "0"}, {2, "B\\U+D801"}, {10, "10"}, {20, "0"},
        {0, "INSERT"}, {8, "0"}, {2, "B\\U+D801"}, {10, "20"}, {20, "0"},
        {0, "ENDSEC"}, {0, "EOF"},
    });
    ASSERT_TRUE(OpenText(file));
    EXPECT_EQ(Count(kLine), 1u);
    EXPECT_EQ(Count(kCircle), 2u);
    EXPECT_TRUE(p.dialogs.messages.empty());
}

// ---- The room of the drawing's text ----

// A Release 12 file in Windows-1251 of `count` texts of `chars` Cyrillic letters each, on ten
// layers of Cyrillic names, and a line after them.
std::string CyrillicTexts(int count, std::size_t chars) {
    std::string out = test::Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$DWGCODEPAGE"},
                              {3, "ANSI_1251"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    const std::string text = Repeated(kCyrillicZhe1251, chars);
    for (int k = 0; k < count; ++k)
        out += test::Dxf({{0, "TEXT"}, {8, "\xD1\xEB\xEE\xE9 " + std::to_string(k % 10)}, {10, "0"},
                       {20, std::to_string(-k)}, {40, "1"}, {1, text}});
    return out + test::Dxf({{0, "LINE"}, {8, "\xD1\xEB\xEE\xE9 0"}, {11, "1"}, {0, "ENDSEC"}, {0, "EOF"}});
}

// The stored size of what each text takes: its letters, its font name and its tag.
std::size_t TextSlot(const Vary& v, std::size_t chars) {
    return 7 * chars + StoredSize(v.frm.settsFont.name).Bytes() + StoredSize(v.FontStyle).Bytes();
}

TEST_F(DxfNames, ACyrillicFileFilledToTheBoundComesBackWholeFromTheDrawingsOwnFile) {
    const std::size_t chars = 9000;
    const std::size_t each = TextSlot(v, chars);
    const int count = static_cast<int>(kMostDrawingTextBytes / each) + 3;
    ASSERT_TRUE(OpenText(CyrillicTexts(count, chars)));
    // The ten layer names ("Слой 0" .. "Слой 9", 4 escapes and 2 bytes each) come first.
    const std::size_t room = kMostDrawingTextBytes - 10 * (4 * 7 + 2);
    const std::size_t whole = room / each, last = (room - whole * each - (each - 7 * chars)) / 7;
    const auto texts = Held();
    ASSERT_EQ(texts.size(), whole + 1);
    for (std::size_t k = 0; k < texts.size(); ++k) ASSERT_TRUE(texts[k].second == Repeated(kCyrillicZhe, k < whole ? chars : last));
    EXPECT_EQ(texts[3].first, "\u0421\u043B\u043E\u0439 3");
    EXPECT_LE(HeldText(v), DrawingTextBound());
    EXPECT_GT(HeldText(v) + StoredSize(kCyrillicZhe), DrawingTextBound());
    EXPECT_EQ(Count(kLine), 1u);
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{"The DXF file holds more text than a drawing can take (32 MB). The text that "
                                       "reached the bound was cut to its first " + GroupedCount(last) +
                                       " characters. The texts beyond the bound were left out."});
    ComesBackFromItsOwnFile("cyrillic.vx9");
}

// 600 layers of names of 9,000 Cyrillic letters: the names that fit come in whole, the one
// that reaches the bound keeps what fits, and the layers after it find no room: their lines
// are drawn on the first layer.
TEST_F(DxfNames, LayerNamesPastTheBoundAreCutOrFindNoRoomAndSaySo) {
    const std::size_t chars = 9000;
    std::string file = test::Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$DWGCODEPAGE"},
                               {3, "ANSI_1251"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"},
                               {2, "LAYER"}, {70, "600"}});
    auto name = [&](int k) { return std::to_string(1000 + k) + Repeated(kCyrillicZhe1251, chars); };
    for (int k = 0; k < 600; ++k) file += test::Dxf({{0, "LAYER"}, {2, name(k)}, {70, "0"}});
    file += test::Dxf({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (int k = 0; k < 600; ++k) file += test::Dxf({{0, "LINE"}, {8, name(k)}, {10, std::to_string(k)}, {11, "1"}});
    file += test::Dxf({{0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_TRUE(OpenText(file));
    const std::size_t each = 4 + 7 * chars, whole = kMostDrawingTextBytes / each;
    const std::size_t kept = (kMostDrawingTextBytes - whole * each - 4) / 7;  // letters of the one cut
    ASSERT_EQ(static_cast<std::size_t>(v.LayerCount), whole + 1);
    for (std::size_t k = 0; k <= whole; ++k)
        ASSERT_TRUE(v.LayerName[k] == std::to_string(1000 + k) + Repeated(kCyrillicZhe, k < whole ? chars : kept)) << k;
    EXPECT_LE(HeldText(v), DrawingTextBound());
    // Every line came in, those of the layers without room on the first layer.
    const auto lines = Held(kLine);
    ASSERT_EQ(lines.size(), 600u);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == v.LayerName[0]; }),
              static_cast<long>(600 - whole));
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{"The DXF file holds more text than a drawing can take (32 MB). The text that "
                                       "reached the bound was cut to its first " + GroupedCount(kept + 4) +
                                       " characters. " + std::to_string(600 - whole - 1) +
                                       " layers' names found no room: their entities are on the first layer."});
    ComesBackFromItsOwnFile("layers.vx9");
}

// A layer name longer than a stored text holds is cut, and the message says what it kept.
TEST_F(DxfNames, ALayerNameCutSaysWhatItKept) {
    const std::string file = test::Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, Repeated(kCyrillicZhe, 10000)}, {11, "1"},
                                     {0, "ENDSEC"}, {0, "EOF"}});
    ASSERT_TRUE(OpenText(file));
    EXPECT_TRUE(v.LayerName[0] == Repeated(kCyrillicZhe, kMostTextChars / 7));
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The DXF file holds texts longer than a drawing can take. "
                                                           "They were cut at 9,362 characters."});
}

// A layer named by Layers > Name with the longest name a stored text holds, in a drawing at
// the bound: Save DXF and Open DXF give the drawing back whole, to the byte (its name takes
// room before the texts do; the layers that bear their numbers take none, as in the drawing),
// and it then comes back whole from its own file.
TEST_F(DxfNames, TheLongestLayerNameComesBackThroughSaveDxfAtTheBound) {
    const std::string longest = Repeated(kCyrillicZhe, kMostTextChars / 7) + "n";  // 65,535 stored bytes
    ASSERT_EQ(StoredSize(longest).Bytes(), kMostTextChars);
    MenuClick(v, "ly9");
    v.frm.List1.Select(1);  // layer 1
    FilesListClick(v);
    v.frm.Combo3.Text = longest;
    Combo3KeyPress(v, 13);
    ASSERT_TRUE(v.LayerName[1] == longest);
    // Texts on that layer up to the bound, to the byte.
    const StoredBytes styles = StoredSize(v.frm.settsFont.name) + StoredSize(v.FontStyle);
    for (StoredBytes held = HeldText(v); held < DrawingTextBound();) {
        const int s = v.EntityCount++;
        const StoredBytes left = DrawingTextBound() - held - styles;
        v.ent.ClearSlot(s, std::string(std::min(left.Bytes(), kMostTextChars), 't'), v.FontStyle, "??????");
        v.ent.EntFont[s] = v.frm.settsFont.name;
        held += SlotStoredSize(v.ent, s);
        v.ent.EntType[s] = kText;
        v.ent.EntLayer[s] = 1;
        v.ent.EntX2[s] = 8;
        v.ent.EntY1[s] = v.ent.EntY4[s] = static_cast<float>(s);
        v.ent.EntState[s] = EntStateCode::On;
    }
    ASSERT_EQ(HeldText(v), DrawingTextBound());
    const std::string file = SaveDxfText();
    ASSERT_TRUE(OpenText(file));
    const std::vector<std::string> layers = Layers();
    ASSERT_GE(layers.size(), 2u);
    EXPECT_TRUE(layers[1] == longest);
    EXPECT_EQ(HeldText(v), DrawingTextBound());
    const auto held = Held();
    for (const auto& [layer, t] : held) EXPECT_TRUE(layer == longest);

    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    ComesBackFromItsOwnFile("longest.vx9");
}

}  // namespace
}  // namespace vantrel
