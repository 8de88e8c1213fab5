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
        {"Release 2007, a byte of no UTF-8", r2007 + named1251, "caf\xE9", "caf\u00E9"},
        {"lower case", r12 + "9\n$DWGCODEPAGE\n3\nansi_1251\n", "\xC6", "\u0416"},
        {"a DOS code page", r12 + "9\n$DWGCODEPAGE\n3\nDOS866\n", "\x80\xE0", "\u0410\u0440"},
        {"a double-byte code page cut short", r12 + "9\n$DWGCODEPAGE\n3\nANSI_932\n", "\x95\x5C\x95", "\u8868"},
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
