// Open DXF reads a file in the code page it names ($DWGCODEPAGE, before Release 2007; UTF-8
// from Release 2007 on), through the system's converter; a file that names none as before; a
// code page the converter does not know as Windows-1252, with a word. The program's own DXF
// (which names ANSI_1252) comes back exactly, whatever its texts and layer names hold.
// Fixtures: tests/data/dxfin/codepage_*.dxf (make_codepage_fixtures.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "dxf/dxfcodepage.h"
#include "dxf/dxf_groups.h"
#include "dxf/dxfin_fixture.h"
#include "dxf/dxfwrite.h"
#include "files/files.h"

namespace vantrel {
namespace {

class DxfCodePages : public test::DxfInFile {
protected:
    std::vector<std::string> Texts(const std::string& layer = "") const {
        std::vector<std::string> out;
        for (int s : Live(kText, layer)) out.push_back(v.ent.EntText[s]);
        return out;
    }
    std::vector<std::string> Layers() const { return {v.LayerName.begin(), v.LayerName.begin() + v.LayerCount}; }
    // Everything selected, as Save DXF writes it.
    std::string SaveDxfText() {
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::On && v.ent.EntType[s] != kLayerNameRecord)
                v.ent.EntState[s] = EntStateCode::Sel;
        std::string text = DxfExportText(v);
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::Sel) v.ent.EntState[s] = EntStateCode::On;
        return text;
    }
};

const std::string kUnknownCodePage = "The DXF file is written in the code page \"ANSI_9999\", which cannot be read here. "
                                     "Its texts were read as Windows-1252.";

TEST_F(DxfCodePages, AFileInTheCodePageItNamesComesInAsItsWritersWroteIt) {
    struct Case {
        const char* file;
        std::string layer, text;
        std::vector<std::string> messages;
    } cases[] = {
        {"codepage_1251.dxf", "\u0421\u043B\u043E\u0439-\u0442\u0435\u043A\u0441\u0442",
         "\u0421\u043B\u043E\u0439-\u0442\u0435\u043A\u0441\u0442 \u0416 \u21165 caf\u00E9", {}},
        {"codepage_1253.dxf", "\u03A3\u03C4\u03C1\u03CE\u03BC\u03B1", "\u039A\u03B5\u03AF\u03BC\u03B5\u03BD\u03BF \u03A9 caf\u00E9", {}},
        // A trail byte 0x5C (a backslash in ASCII) right before an escape: decoded first.
        {"codepage_932.dxf", "\u30EC\u30A4\u30E4\u30FC", "\u6587\u5B57\u5217 \u30BD \u8868\u00E9", {}},
        {"codepage_unknown.dxf", "Caf\u00E9", "Ma\u00DF \u00BD caf\u00E9", {kUnknownCodePage}},
        // A file that names Windows-1252 but holds UTF-8 reads as its header says.
        {"codepage_1252_utf8.dxf", "\u00D0\u00A1\u00D0\u00BB\u00D0\u00BE\u00D0\u00B9", "\u00D0\u2013 caf\u00C3\u00A9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(Open(c.file));
        EXPECT_EQ(p.dialogs.messages, c.messages);
        EXPECT_EQ(Texts(c.layer), std::vector<std::string>{c.text});
        // The insertion found its block by the name decoded alike in both places.
        EXPECT_EQ(Live(kLine).size(), 1u);
        // Save DXF writes what came in, each character the code page lacks as its escape.
        const std::string again = SaveDxfText();
        EXPECT_NE(again.find("\r\n" + Utf8ToCp1252(c.layer) + "\r\n"), std::string::npos);
        EXPECT_NE(again.find("\r\n" + Utf8ToCp1252(c.text) + "\r\n"), std::string::npos);
        ASSERT_TRUE(OpenText(again));
        EXPECT_EQ(Texts(c.layer), std::vector<std::string>{c.text});
        EXPECT_TRUE(p.dialogs.messages.empty());
    }
}

// The file's release and code page choose the reading of every value; a value's escapes are
// read after its bytes.
TEST_F(DxfCodePages, TheReleaseAndTheCodePageNamedChooseTheReading) {
    auto file = [](const std::string& header, const std::string& text) {
        return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\nL\n40\n1\n1\n" + text +
               "\n0\nENDSEC\n0\nEOF\n";
    };
    const std::string r12 = "9\n$ACADVER\n1\nAC1009\n", r2004 = "9\n$ACADVER\n1\nAC1018\n", r2007 = "9\n$ACADVER\n1\nAC1021\n";
    const std::string named1251 = "9\n$DWGCODEPAGE\n3\nANSI_1251\n", named1252 = "9\n$DWGCODEPAGE\n3\nANSI_1252\n";
    // "\xD0\xB0" is sound UTF-8 (a Cyrillic "a"), and "\xD0" "\xB0" in both Windows-1251 and -1252.
    struct Case {
        const char* what;
        std::string header, value, text;
    } cases[] = {
        {"no code page, sound UTF-8", r12, "\xD0\xB0\\U+0416", "\u0430\u0416"},
        {"no code page, no UTF-8", r12, "caf\xE9", "caf\u00E9"},
        {"no header at all", "", "caf\xE9 \xD0\xB0", "caf\u00E9 \u00D0\u00B0"},
        {"ANSI_1251 before UTF-8", r12 + named1251, "\xD0\xB0", "\u0420\u00B0"},
        {"ANSI_1251 in a Release 2004 file", named1251 + r2004, "\xD0\xB0 \xC6", "\u0420\u00B0 \u0416"},
        {"ANSI_1252 before UTF-8", r12 + named1252, "\xC3\x98\xC2\xB1" "0.1", "\u00C3\u02DC\u00C2\u00B1" "0.1"},
        {"the bytes Windows-1252 leaves undefined", r12 + named1252, "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"a control byte", r12 + named1251, "a\x01\xC6", "a \u0416"},
        {"Release 2007 writes UTF-8 whatever it names", r2007 + named1251, "\xD0\xB0\\U+0416", "\u0430\u0416"},
        {"Release 2007, a byte of no UTF-8", r2007 + named1251, "\xD0\x96 caf\xE9", "\u0416 caf\uFFFD"},
        {"the first release named decides", r2007 + r12, "\xD0\x96 caf\xE9", "\u0416 caf\uFFFD"},
        {"the first code page named decides", r12 + named1251 + "9\n$DWGCODEPAGE\n3\nANSI_932\n" + named1252,
         "\xD0\xB0", "\u0420\u00B0"},
        {"ascii, as older writers name it, is Windows-1252", r12 + "9\n$DWGCODEPAGE\n3\nascii\n", "caf\xE9 \x80\xD0\xB0",
         "caf\u00E9 \u20AC\u00D0\u00B0"},
        {"lower case", r12 + "9\n$DWGCODEPAGE\n3\nansi_1251\n", "\xC6", "\u0416"},
        {"a DOS code page", r12 + "9\n$DWGCODEPAGE\n3\nDOS866\n", "\x80\xE0", "\u0410\u0440"},
        {"a double-byte code page, a lead byte at the end", r12 + "9\n$DWGCODEPAGE\n3\nANSI_932\n", "\x95\x5C\x95", "\u8868\uFFFD"},
        {"a byte of no character of the code page", r12 + "9\n$DWGCODEPAGE\n3\nANSI_1253\n", "\xAA\xC1", "\uFFFD\u0391"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenText(file(c.header, c.value)));
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages.front();
    }
    // A name no converter knows, and one that cannot be a code page's: Windows-1252, said so.
    for (const std::string& name : {std::string("ANSI_9999"), std::string("UTF-16"), std::string("../../x")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenText(file(r12 + "9\n$DWGCODEPAGE\n3\n" + name + "\n", "\xD0\xB0")));
        EXPECT_EQ(Texts(), std::vector<std::string>{"\u00D0\u00B0"});
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The DXF file is written in the code page \"" + name +
                                                               "\", which cannot be read here. Its texts were read as "
                                                               "Windows-1252."});
    }
    // A file in UTF-16, with its byte-order mark or without, is no DXF file the program reads.
    std::string utf16;
    for (char c : file(r12, "a")) utf16 += std::string{c, '\0'};
    for (const std::string& text : {"\xFF\xFE" + utf16, utf16}) {
        EXPECT_FALSE(OpenText(text));
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The file is not a DXF file: test.dxf"});
    }
}

// A lead byte of a double-byte code page that ends a value is no character, as it is none
// within the value: it reads U+FFFD, and names that differ in it stay apart.
TEST_F(DxfCodePages, ALeadByteAtTheEndOfAValueIsMarkedAndKeepsNamesApart) {
    for (const char* page : {"ANSI_932", "ANSI_936", "ANSI_949", "ANSI_950"}) {
        SCOPED_TRACE(page);
        const std::string file = test::Dxf({
            {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$DWGCODEPAGE"}, {3, page},
            {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"},
            {0, "LAYER"}, {2, "ab\x82"}, {0, "LAYER"}, {2, "ab"}, {0, "LAYER"}, {2, "ab\x83"},
            {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"},
            {0, "BLOCK"}, {2, "B\x82"}, {0, "LINE"}, {11, "1"}, {0, "ENDBLK"},
            {0, "BLOCK"}, {2, "B"}, {0, "CIRCLE"}, {40, "1"}, {0, "ENDBLK"},
            {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
            {0, "INSERT"}, {8, "ab"}, {2, "B\x82"}, {0, "INSERT"}, {8, "ab\x83"}, {2, "B"},
            {0, "TEXT"}, {8, "ab\x82"}, {40, "1"}, {1, "T\x82"},
            {0, "ENDSEC"}, {0, "EOF"},
        });
        ASSERT_TRUE(OpenText(file));
        EXPECT_EQ(Layers(), (std::vector<std::string>{"ab\uFFFD", "ab", "ab\uFFFD (2)"}));
        // Each insertion draws its own block.
        EXPECT_EQ(Live(kLine).size(), 1u);
        EXPECT_EQ(Live(kCircle).size(), 1u);
        EXPECT_EQ(Texts("ab\uFFFD"), std::vector<std::string>{"T\uFFFD"});
    }
}

// A value the reader held only the start of loses the character its last bytes begin, in
// every reading; the same bytes as a whole value read that character as U+FFFD (or, in a file
// that names no code page, the value as Windows-1252).
TEST(DxfCodePage, AValueCutLosesTheCharacterCutShort) {
    struct Case {
        const char* release;
        const char* page;
        std::string raw, cut, whole;
    } cases[] = {
        {"AC1009", "", "ab\xD0\x96" "c\xD0", "ab\u0416" "c", "ab\u00D0\u2013" "c\u00D0"},
        {"AC1021", "", "\xD0\x96" "c\xE2\x82", "\u0416" "c", "\u0416" "c\uFFFD\uFFFD"},
        {"AC1009", "ANSI_932", "ab\x95", "ab", "ab\uFFFD"},
        {"AC1009", "ANSI_936", "\xB1\xED\xB1", "\u8868", "\u8868\uFFFD"},
        {"AC1009", "ANSI_1251", "ab\xD0", "ab\u0420", "ab\u0420"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.release) + " " + c.page + " " + c.raw);
        DxfCodePage page;
        page.Release(c.release);
        if (*c.page) page.Named(c.page);
        EXPECT_EQ(page.Text(c.raw, true), c.cut);
        EXPECT_EQ(page.Text(c.raw), c.whole);
        bool replaced = false;
        EXPECT_EQ(page.Name(c.raw, replaced, true), c.cut);
        EXPECT_EQ(page.Name(c.raw, replaced), c.whole);
        EXPECT_EQ(replaced, c.whole.find("\uFFFD") != std::string::npos);
    }
}

// The program's own DXF names ANSI_1252: every text and layer name comes back as it was,
// those whose Windows-1252 bytes happen to be sound UTF-8 among them.
TEST_F(DxfCodePages, TheProgramsOwnDxfComesBackExactly) {
    const std::vector<std::string> texts = {
        "\u00D8\u00B1" "0.1",                          // a tolerance on a diameter
        "Ma\u00DF\u00B2", "\u00D8\u00B0", "\u00C2\u00B0" "C",
        "\u0080\u0081\u008D\u008F\u0090\u009D\u009F",  // the C1 characters
        "\u0421\u043B\u043E\u0439 \u0416",               // Cyrillic
        "\u6587\u5B57\u5217 \u8868",                     // CJK
        "\U0001F600 \U0001D11E",                         // beyond U+FFFF
        "\\U+0041 stays as typed, \\U+D800 too",
        "%%c 100% %%%", "\u20AC \u0153 \u02DC",
    };
    v.frm.dxfloset.Caption = "No Dimensions";
    v.DxfTextAspect = "1.0";
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // Each text on a layer of its own, named as the text is.
        v.LayerName[k + 1] = texts[k];
        const int s = v.EntityCount++;
        v.ent.ClearSlot(s, texts[k], v.FontStyle, "??????");
        v.ent.EntFont[s] = v.FontName;
        v.ent.EntType[s] = kText;
        v.ent.EntLayer[s] = static_cast<std::int16_t>(k + 1);
        v.ent.EntX1[s] = v.ent.EntX4[s] = 10;
        v.ent.EntY1[s] = v.ent.EntY4[s] = 20.0f * static_cast<float>(k);
        v.ent.EntX2[s] = 8;
        v.ent.EntState[s] = EntStateCode::On;
    }
    const std::string file = SaveDxfText();
    EXPECT_NE(file.find("$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"), std::string::npos);
    ASSERT_TRUE(OpenText(file));
    EXPECT_TRUE(p.dialogs.messages.empty());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(texts[k]);
        EXPECT_EQ(Texts(texts[k]), std::vector<std::string>{texts[k]});
    }
    const std::vector<std::string> layers = Layers();
    for (const std::string& t : texts) EXPECT_NE(std::find(layers.begin(), layers.end(), t), layers.end()) << t;
}

}  // namespace
}  // namespace vantrel
