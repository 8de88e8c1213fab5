// What Open DXF lets into the drawing from escapes and control characters is sound UTF-8
// without control characters, in every kind of text; Save DXF and Save Drawing write it so
// that it comes back the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "core/cp1252.h"
#include "core/utf8.h"
#include "dxf/dxfin_fixture.h"
#include "dxf/dxfwrite.h"
#include "files/files.h"
#include "support/scratch.h"
#include "wiring/events.h"

namespace vantrel {
namespace {

// Escapes of a NUL, a lone half of a UTF-16 pair, a pair, a line break and DEL, a raw tab.
const std::string kValue = "a\\U+0000b\\U+D800c\\U+D83D\\U+DE00d\\U+000Ae\tf\\U+007F\\U+dc00";
const std::string kRead = "a b\uFFFDc\U0001F600d e f \uFFFD";

std::string File(const std::string& value) {
    return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n*D1\n0\nLINE\n11\n1\n0\nENDBLK\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n"
           "0\nTEXT\n8\nT\n10\n0\n20\n0\n40\n1\n1\n" + value + "\n"
           "0\nATTRIB\n8\nA\n10\n0\n20\n5\n40\n1\n1\n" + value + "\n2\nTAG\n70\n0\n"
           "0\nMTEXT\n8\nM\n10\n0\n20\n10\n40\n1\n1\n" + value + "\n"
           "0\nDIMENSION\n8\nD\n2\n*D1\n10\n10\n20\n3\n13\n0\n23\n0\n14\n10\n24\n0\n42\n10.5\n1\n" + value + "\n"
           "0\nENDSEC\n0\nEOF\n";
}

class DxfEscapes : public test::DxfInFile {
protected:
    // The text of each kind, by the layer it lies on.
    std::vector<std::string> Texts(const Vary& w) const {
        std::vector<std::string> out;
        for (const char* layer : {"T", "A", "M", "D"})
            for (int s = 1; s < w.EntityCount; ++s)
                if ((w.ent.EntType[s] == kText || w.ent.EntType[s] == kOrthoDim) &&
                    w.ent.EntState[s] == EntStateCode::On && w.LayerName[w.ent.EntLayer[s]] == layer)
                    out.push_back(w.ent.EntText[s]);
        return out;
    }
};

TEST_F(DxfEscapes, ControlCharactersAndSurrogatesComeInSoundAndGoOutSoThatTheyComeBackTheSame) {
    const test::ScratchFolder scratch("dxf-escapes");
    const auto& dir = scratch.path();
    ASSERT_TRUE(OpenText(File(kValue), true));
    const std::vector<std::string> want(4, kRead);
    ASSERT_EQ(Texts(v), want);
    for (const std::string& t : Texts(v)) {
        EXPECT_TRUE(IsUtf8(t));
        for (unsigned char c : t) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << static_cast<int>(c);
    }
    // Save DXF: no value holds a control character; Open DXF reads the same texts.
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::On) v.ent.EntState[s] = EntStateCode::Sel;
    const std::string dxf = (dir / "again.dxf").string();
    ASSERT_TRUE(SaveDxf(v, dxf));
    std::ifstream in(dxf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
            continue;
        }
        ASSERT_TRUE(c >= 0x20 && c != 0x7F) << "byte " << i << ": " << static_cast<int>(c);
    }
    test::Program q;
    ResetLayers(*q.v);
    q.v->frm.settsFont.name = q.v->FontName;
    q.v->frm.dxfloset.Caption = "Dimensions";
    ASSERT_TRUE(OpenDxf(*q.v, dxf));
    EXPECT_EQ(Texts(*q.v), want);
    // Save Drawing, Open Drawing: the same.
    v.ProgramFolder = dir.string();
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel) v.ent.EntState[s] = EntStateCode::On;
    p.dialogs.saveAnswers.push_back((dir / "again.vx9").string());
    MenuClick(v, "fil7");
    test::Program r;
    r.v->ProgramFolder = dir.string();
    r.dialogs.openAnswers.push_back((dir / "again.vx9").string());
    MenuClick(*r.v, "fil4");
    EXPECT_EQ(Texts(*r.v), want);
}

// A layer name is kept within what a stored text holds as every text is, with the same word,
// so that the drawing's files keep it whole; the table's name and an entity's are one layer.
// A name of any length is read, however it is written: a line longer than any other value of
// the file (9,363 escapes of a character Windows-1252 lacks make 65,541 bytes) is cut as a
// text is, and the rest of the file comes in.
TEST_F(DxfEscapes, ALayerNameLongerThanAStoredTextHoldsIsCutAsATextIs) {
    auto repeated = [](const std::string& s, int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += s;
        return out;
    };
    struct Case {
        std::string written, kept;
    } cases[] = {
        {repeated("\u0416", 10000), repeated("\u0416", 9362)},
        {repeated("\\U+0416", 10000), repeated("\u0416", 9362)},
        {repeated("\\U+0081", 9363), repeated("\u0081", 9362)},
    };
    ASSERT_EQ(cases[2].written.size(), 65541u);
    for (const Case& c : cases) {
        const std::string& written = c.written;
        const std::string dxf = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n" + written +
                                "\n70\n0\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n" + written +
                                "\n10\n0\n20\n0\n11\n1\n21\n1\n0\nLINE\n8\n" + written +
                                "\n10\n0\n20\n0\n11\n2\n21\n2\n0\nCIRCLE\n8\nC\n40\n1\n0\nENDSEC\n0\nEOF\n";
        ASSERT_TRUE(OpenText(dxf));
        const std::vector<int> lines = Live(kLine);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(v.ent.EntLayer[lines[0]], v.ent.EntLayer[lines[1]]);
        EXPECT_TRUE(v.LayerName[v.ent.EntLayer[lines[0]]] == c.kept);
        EXPECT_EQ(Cp1252Bytes(c.kept), 65534u);
        EXPECT_EQ(Live(kCircle, "C").size(), 1u);
        for (int k = 0; k < v.LayerCount; ++k) EXPECT_LE(Cp1252Bytes(v.LayerName[k]), kMostTextChars) << k;
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The DXF file holds texts longer than a drawing can "
                                                               "take. They were cut at 9,362 characters."});
    }
}

}  // namespace
}  // namespace vantrel
