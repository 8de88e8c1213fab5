// Open DXF of long texts and of much text: a text of any length cut at the most characters a
// stored text holds, the reading going on after it; the bound of the text a drawing holds
// altogether; text angles stored within one turn; "\U+XXXX" escapes; a text in blocks nested
// at uneven scales; multi-line texts wrapped at exactly their width. Fixtures made by ezdxf
// (tests/data/dxfin/make_fixtures.py), and files too large to keep written here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/numeric.h"
#include "core/textroom.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfin_fixture.h"
#include "dxf/dxfread.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

constexpr const char* kTextCut =
    "The DXF file holds texts longer than a drawing can take. They were cut at 65,535 characters.";
constexpr const char* kTextCutAt = "The DXF file holds texts longer than a drawing can take. They were cut at ";
constexpr const char* kTextFull = "The DXF file holds more text than a drawing can take (32 MB).";
constexpr const char* kTextsLeftOut = " The texts beyond the bound were left out.";

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t k = 0; k < n; ++k) out += s;
    return out;
}

const std::string kZhe = "\u0416";  // written as an escape of seven bytes
const std::string kE = "\u00E9";    // two bytes of UTF-8, one stored byte
// The most "Zhe"s a stored text holds.
constexpr std::size_t kMostZhe = kMostTextChars / 7;

class DxfLongTexts : public test::DxfInFile {
protected:
    std::vector<std::string> Texts(const std::string& layer, std::int16_t kind = kText) const {
        std::vector<std::string> out;
        for (int s : Live(kind, layer)) out.push_back(v.ent.EntText[s]);
        return out;
    }
    bool Told(const std::string& m) const {
        for (const std::string& said : p.dialogs.messages)
            if (said == m) return true;
        return false;
    }
    std::string Messages() const {
        std::string all;
        for (const std::string& m : p.dialogs.messages) all += m.substr(0, 200) + "\n";
        return all;
    }
};

// ---- A text of any length ----

// The same files with CR LF line ends, as written on Windows, read from the disk.
std::string WithCrLf(const std::string& file, const std::filesystem::path& dir) {
    std::ifstream in(std::string(VANTREL_TEST_DATA) + "/dxfin/" + file, std::ios::binary);
    const std::string lf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string crlf;
    crlf.reserve(lf.size() + lf.size() / 8);
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const std::string path = (dir / file).string();
    std::ofstream(path, std::ios::binary) << crlf;
    return path;
}

TEST_F(DxfLongTexts, LongTextsAreCutAtTheMostCharactersAndTheRestOfTheFileComesIn) {
    const std::string ascii = std::string(65534, 'x') + "Y";
    const test::ScratchFolder scratch("dxf-crlf");
    const auto& dir = scratch.path();
    for (const char* file : {"long_texts_r12.dxf", "long_texts_r2000.dxf"}) {
        for (bool crlf : {false, true}) {
            const bool r2000 = std::string(file).find("r2000") != std::string::npos;
            const std::string copy = crlf ? WithCrLf(file, dir) : std::string();
            for (bool dimensions : {false, true}) {
                SCOPED_TRACE(std::string(file) + (crlf ? ", CR LF" : "") +
                             (dimensions ? ", Dimensions" : ", No Dimensions"));
                if (crlf) {
                    v.frm.dxfloset.Caption = dimensions ? "Dimensions" : "No Dimensions";
                    p.dialogs.messages.clear();
                    ASSERT_TRUE(OpenDxf(v, copy)) << Messages();
                } else {
                    ASSERT_TRUE(Open(file, dimensions)) << Messages();
                }
                EXPECT_EQ(Texts("ASCII"), std::vector<std::string>{ascii});
                // Cut to its stored form: 9,362 escapes of seven bytes fit in 65,535 bytes.
                EXPECT_EQ(Texts("CYRILLIC"), std::vector<std::string>{Repeat(kZhe, kMostZhe)});
                // The first "Zhe" would take the stored text past 65,535 bytes.
                EXPECT_EQ(Texts("EDGE"), std::vector<std::string>{std::string(65534, 'a')});
                EXPECT_EQ(Texts("ATTRIB"), std::vector<std::string>{std::string(65534, 'y') + "Q"});
                if (r2000) {
                    EXPECT_EQ(Texts("MTEXT"), std::vector<std::string>{std::string(65534, 'm') + "X"});
                    EXPECT_EQ(Texts("MCYRILLIC"), std::vector<std::string>{Repeat(kZhe, kMostZhe)});
                }
                const std::string dimension = std::string(65534, 'z') + "K";
                // Rebuilt, the dimension takes its block's text; else the block's text comes in.
                EXPECT_EQ(Texts("DIM", dimensions ? kOrthoDim : kText), std::vector<std::string>{dimension});
                // What follows the long texts comes in: the line after the first one, the last.
                EXPECT_EQ(Live(kLine, "AFTER").size(), 1u);
                EXPECT_EQ(Live(kLine, "LAST").size(), 1u);
                EXPECT_TRUE(Told(std::string(kTextCutAt) + "9,362 to 65,535 characters.")) << Messages();
                for (const std::string& m : p.dialogs.messages) EXPECT_EQ(m.find("damaged"), std::string::npos) << m;
            }
        }
    }
}

TEST_F(DxfLongTexts, LongTextsUnderTheCutComeInWholeWithoutAWord) {
    for (const char* file : {"cyrillic_r12.dxf", "cyrillic_r2000.dxf"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Open(file)) << Messages();
        std::vector<std::string> want{Repeat(kZhe, kMostZhe), Repeat("\u0411", kMostZhe)};
        if (std::string(file).find("r2000") != std::string::npos) want.push_back(Repeat("\u0414", kMostZhe));
        std::vector<std::string> got = Texts("CYRILLIC");
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(Live(kLine, "LAST").size(), 1u);
        EXPECT_TRUE(p.dialogs.messages.empty()) << Messages();
    }
}

// A dimension whose block holds no text takes its own (group 1, "<>" standing for the
// measured value): however long that text is, or becomes, it is cut at the most characters a
// stored text holds, with the message, and what follows comes in.
TEST_F(DxfLongTexts, ADimensionsOwnLongTextIsCutLikeEveryText) {
    auto file = [](const std::string& text, bool crlf) {
        std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n*D1\n0\nLINE\n11\n1\n0\nENDBLK\n0\nENDSEC\n"
                          "0\nSECTION\n2\nENTITIES\n0\nDIMENSION\n2\n*D1\n10\n10\n20\n3\n13\n0\n23\n0\n"
                          "14\n10\n24\n0\n42\n10.5\n1\n" + text + "\n0\nLINE\n8\nAFTER\n11\n1\n0\nENDSEC\n0\nEOF\n";
        if (!crlf) return dxf;
        std::string out;
        for (char c : dxf) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    struct Case {
        const char* what;
        std::string text, want;
        const char* kept;  // the characters the message says were kept
    } cases[] = {
        {"65,537 characters", std::string(65536, 'z') + "K", std::string(65535, 'z'), "65,535"},
        {"two-byte characters past the cut", std::string(65534, 'a') + Repeat(kE, 3), std::string(65534, 'a') + kE, "65,535"},
        {"escaped characters past the cut", std::string(65520, 'a') + Repeat(kZhe, 3), std::string(65520, 'a') + Repeat(kZhe, 2), "65,522"},
        {"measured values making it longer", Repeat("<>", 20000), Repeat("10.5", 16383) + "10.", "65,535"},
        // 8 x 65,535 bytes of the reader's room hold 37,448 of these codes whole: the message
        // says what the reader's cut kept.
        {"formatting codes filling the reader's room", Repeat("{\\fArial|b0;A}", 70000), std::string(37448, 'A'), "37,448"},
    };
    for (const Case& c : cases)
        for (bool crlf : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (crlf ? ", CR LF" : ""));
            ASSERT_TRUE(OpenText(file(c.text, crlf), true)) << Messages();
            const std::vector<int> dims = Live(kOrthoDim);
            ASSERT_EQ(dims.size(), 1u);
            EXPECT_TRUE(v.ent.EntText[dims.front()] == c.want) << v.ent.EntText[dims.front()].size();
            EXPECT_EQ(Live(kLine, "AFTER").size(), 1u);
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kTextCutAt + std::string(c.kept) + " characters."});
        }
}

// A file's text, with CR LF line ends when asked, opened from memory and from the disk: the
// texts on `layer`, and what the user was told, the same both ways.
struct Opened {
    std::vector<std::string> texts;
    std::vector<std::string> messages;
    std::size_t after, block;  // the lines on the layers AFTER and BLOCK
};

class DxfCutTexts : public DxfLongTexts {
protected:
    std::vector<Opened> OpenBothWays(std::string dxf, bool crlf, const std::string& layer) {
        if (crlf) {
            std::string out;
            for (char c : dxf) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
            dxf.swap(out);
        }
        std::vector<Opened> got;
        EXPECT_TRUE(OpenText(dxf)) << Messages();
        got.push_back({Texts(layer), p.dialogs.messages, Live(kLine, "AFTER").size(), Live(kLine, "BLOCK").size()});
        const test::ScratchFolder scratch("dxf-cut");
        const auto path = scratch.path() / "cut.dxf";
        std::ofstream(path, std::ios::binary) << dxf;
        p.dialogs.messages.clear();
        EXPECT_TRUE(OpenDxf(v, path.string())) << Messages();
        got.push_back({Texts(layer), p.dialogs.messages, Live(kLine, "AFTER").size(), Live(kLine, "BLOCK").size()});
        return got;
    }
};

// The message says what the texts cut kept: a multi-line text whose formatting codes fill the
// room for its bytes before its characters reach the most a text holds keeps fewer of them.
TEST_F(DxfCutTexts, TheMessageSaysWhatTheTextsCutKept) {
    const std::string unit = "{\\fArial|b0;A}";  // 14 bytes, one character
    const std::string codes = Repeat(unit, 70000);
    // The same text as other programs write a long one: pieces of 18 codes, the last in group 1.
    std::string pieces;
    for (std::size_t at = 0; at + 18 * unit.size() < codes.size(); at += 18 * unit.size())
        pieces += "3\n" + codes.substr(at, 18 * unit.size()) + "\n";
    pieces += "1\n" + codes.substr(codes.size() - codes.size() % (18 * unit.size())) + "\n";
    const std::string head = "0\nSECTION\n2\nENTITIES\n";
    const std::string tail = "0\nLINE\n8\nAFTER\n11\n1\n0\nENDSEC\n0\nEOF\n";
    const std::string longText = "0\nTEXT\n8\nM\n40\n1\n1\n" + std::string(70000, 'x') + "\n";
    // 8 x 65,535 bytes of codes hold 37,448 of them whole.
    const std::string a = std::string(37448, 'A');
    struct Case {
        const char* what;
        std::string dxf;
        std::vector<std::string> texts;  // on layer M, sorted
        std::string kept;
    } cases[] = {
        {"one value", head + "0\nMTEXT\n8\nM\n1\n" + codes + "\n" + tail, {a}, "37,448 characters."},
        {"in pieces", head + "0\nMTEXT\n8\nM\n" + pieces + tail, {a}, "37,448 characters."},
        {"with a TEXT cut at the most characters", head + longText + "0\nMTEXT\n8\nM\n1\n" + codes + "\n" + tail,
         {a, std::string(65535, 'x')}, "37,448 to 65,535 characters."},
        {"a TEXT alone", head + longText + tail, {std::string(65535, 'x')}, "65,535 characters."},
        // The reader's room ends within a character of UTF-8: the text is still read as UTF-8.
        {"a TEXT of two-byte characters cut within one", head + "0\nTEXT\n8\nM\n40\n1\n1\na" + Repeat(kZhe, 300000) + "\n" + tail,
         {"a" + Repeat(kZhe, kMostZhe)}, "9,363 characters."},
    };
    for (const Case& c : cases)
        for (bool crlf : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (crlf ? ", CR LF" : ""));
            for (Opened& o : OpenBothWays(c.dxf, crlf, "M")) {
                std::sort(o.texts.begin(), o.texts.end());
                EXPECT_TRUE(o.texts == c.texts);
                EXPECT_EQ(o.messages, std::vector<std::string>{kTextCutAt + c.kept});
                EXPECT_EQ(o.after, 1u);
            }
        }
}

// An ATTDEF's prompt (group 3) of any length is passed over, and the rest of the file comes in:
// the block's line, the insertion, the line after. The drawing never holds the definition's
// texts, so the open says nothing of them.
TEST_F(DxfCutTexts, AnAttributeDefinitionsLongPromptIsPassedOverAndTheRestComesIn) {
    for (std::size_t length : {std::size_t{70000}, std::size_t{600000}}) {
        const std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n"
                                "0\nATTDEF\n8\n0\n10\n0\n20\n0\n40\n1\n1\nvalue\n3\n" + std::string(length, 'p') +
                                "\n2\nTAG\n70\n0\n0\nLINE\n8\nBLOCK\n11\n1\n0\nENDBLK\n0\nENDSEC\n"
                                "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n5\n20\n5\n"
                                "0\nLINE\n8\nAFTER\n11\n1\n0\nENDSEC\n0\nEOF\n";
        for (bool crlf : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (crlf ? ", CR LF" : ""));
            for (const Opened& o : OpenBothWays(dxf, crlf, "0")) {
                EXPECT_TRUE(o.texts.empty()) << "an insertion draws no attribute definition";
                EXPECT_TRUE(o.messages.empty()) << o.messages.front();
                EXPECT_EQ(o.block, 1u);
                EXPECT_EQ(o.after, 1u);
            }
        }
    }
}

// An attribute definition's texts, which the drawing never holds, are never said to be cut:
// 5,100 escapes of a Cyrillic letter, or 9,363 of them (past what a stored text holds).
TEST_F(DxfCutTexts, AnAttributeDefinitionsTextsAreNeverSaidToBeCut) {
    for (std::size_t letters : {std::size_t{5100}, std::size_t{9363}}) {
        SCOPED_TRACE(letters);
        const std::string escapes = Repeat("\\U+0416", letters);
        const std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n"
                                "0\nATTDEF\n8\n0\n10\n0\n20\n0\n40\n1\n1\n" + escapes + "\n3\n" + escapes +
                                "\n2\nTAG\n70\n0\n0\nLINE\n8\nBLOCK\n11\n1\n0\nENDBLK\n0\nENDSEC\n"
                                "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n5\n20\n5\n"
                                "0\nLINE\n8\nAFTER\n11\n1\n0\nENDSEC\n0\nEOF\n";
        for (const Opened& o : OpenBothWays(dxf, false, "0")) {
            EXPECT_TRUE(o.messages.empty()) << o.messages.front();
            EXPECT_EQ(o.block, 1u);
            EXPECT_EQ(o.after, 1u);
        }
    }
}

// The reader holds a record's texts up to its bound and passes over the rest, from a file read
// in pieces smaller than a line as from a text in memory: the value cut where the bound falls
// (the reader of the text, which knows the code page, leaves out a character cut short), the
// pieces after the bound left out, the next record read.
TEST(DxfRecordReaderTexts, TextsBeyondTheBoundArePassedOverAndReadingGoesOn) {
    const std::string zhe = kZhe;
    const std::string text = "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\nA\n1\n" + std::string(9, 'a') + zhe + "bbbbbbbbbb\r\n" +
                             "40\n1\n0\nMTEXT\n3\nabcdefgh\n3\nijklmnop\n3\nqrstuvwx\n1\nyz\n8\nB\n"
                             "0\nATTDEF\n3\n" + std::string(200, 'p') + "\n1\n\n0\nLINE\n8\nC\n0\nENDSEC\n0\nEOF\n";
    DxfReadLimits limits;
    limits.text = 10;
    limits.line = 100;
    using Records = std::vector<std::vector<std::pair<int, std::string>>>;
    const Records want{
        {{0, "SECTION"}, {2, "ENTITIES"}},
        {{0, "TEXT"}, {8, "A"}, {1, std::string(9, 'a') + zhe[0]}, {40, "1"}},  // half of the "Zhe"
        {{0, "MTEXT"}, {3, "abcdefgh"}, {3, "ij"}, {8, "B"}},        // the pieces after the bound left out
        {{0, "ATTDEF"}, {3, std::string(10, 'p')}, {1, ""}},         // its prompt cut, as every text
        {{0, "LINE"}, {8, "C"}},
        {{0, "ENDSEC"}},
        {{0, "EOF"}},
    };
    auto read = [&](DxfRecordReader& r, bool& cut, bool& damaged) {
        Records got;
        std::span<const DxfPair> rec;
        while (r.Next(rec)) {
            got.emplace_back();
            for (const DxfPair& q : rec) got.back().emplace_back(q.code, std::string(q.value));
        }
        cut = r.TextCut();
        damaged = r.Damaged();
        return got;
    };
    bool cut = false, damaged = false;
    DxfRecordReader inMemory(text, limits);
    EXPECT_EQ(read(inMemory, cut, damaged), want);
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(cut);
    for (std::size_t piece : {1u, 3u, 7u, 64u, 4096u}) {
        SCOPED_TRACE(piece);
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        DxfRecordReader fromFile(f, piece, limits);
        cut = damaged = false;
        EXPECT_EQ(read(fromFile, cut, damaged), want);
        EXPECT_FALSE(damaged);
        EXPECT_TRUE(cut);
        std::fclose(f);
    }
}

// ---- The text a drawing holds altogether ----

// A DXF file of R2000 and later, as other programs write one: `count` MTEXTs of `chars`
// characters (the letter given, in pieces of 250 characters), then a LINE.
void WriteMTexts(const std::string& path, int count, std::size_t chars, const std::string& letter) {
    std::ofstream out(path, std::ios::binary);
    out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    const std::string piece = Repeat(letter, 250);
    for (int k = 0; k < count; ++k) {
        char handle[16];
        std::snprintf(handle, sizeof handle, "%X", 0x100 + k);
        out << "0\nMTEXT\n5\n" << handle << "\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n0.0\n20\n"
            << -k << ".0\n30\n0.0\n40\n1.0\n71\n1\n72\n5\n";
        std::size_t left = chars;
        while (left > 250) {
            out << "3\n" << piece << "\n";
            left -= 250;
        }
        out << "1\n" << Repeat(letter, left) << "\n73\n1\n44\n1.0\n";
    }
    out << "0\nLINE\n5\n1\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
           "0\nENDSEC\n0\nEOF\n";
}

TEST_F(DxfLongTexts, AFileOfMoreTextThanTheDrawingTakesIsReadUpToTheBound) {
    const test::ScratchFolder scratch("dxf-much-text");
    const auto& dir = scratch.path();
    const std::string path = (dir / "much.dxf").string();
    const std::string font = v.frm.settsFont.name, style = v.FontStyle;
    ASSERT_FALSE(font.empty());
    // Each MTEXT: 9,000 Cyrillic characters of two bytes of UTF-8 and seven stored bytes (an
    // escape), its font name and its tag, counted as a save stores them.
    const std::size_t chars = 9000, each = 7 * chars + font.size() + style.size();
    // Over the bound: the texts that fit, the one that crosses cut where it does (never within
    // a character), the others left out; the line after them all comes in.
    const int count = static_cast<int>(kMostDrawingTextBytes / each) + 40;
    WriteMTexts(path, count, chars, kZhe);
    ASSERT_TRUE(OpenDxf(v, path));
    const std::size_t room = kMostDrawingTextBytes;  // the layer "0" bears its number: no name of its own
    const std::size_t whole = room / each;
    const std::size_t last = (room - whole * each - font.size() - style.size()) / 7;
    std::vector<int> texts = Live(kText);
    ASSERT_EQ(texts.size(), whole + 1);
    for (std::size_t k = 0; k < texts.size(); ++k)
        ASSERT_TRUE(v.ent.EntText[texts[k]] == Repeat(kZhe, k < whole ? chars : last)) << k;
    // The drawing holds what a save writes within the bound, to the last whole character.
    EXPECT_LE(HeldText(v), DrawingTextBound());
    EXPECT_GT(HeldText(v) + StoredSize(kZhe), DrawingTextBound());
    EXPECT_EQ(Live(kLine).size(), 1u);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{std::string(kTextFull) +
                                                           " The text that reached the bound was cut to its first " +
                                                           GroupedCount(last) + " characters." + kTextsLeftOut});
    // Under the bound: every text, and no word.
    WriteMTexts(path, static_cast<int>(kMostDrawingTextBytes / each) - 1, chars, kZhe);
    p.dialogs.messages.clear();
    ASSERT_TRUE(OpenDxf(v, path));
    EXPECT_EQ(Live(kText).size(), kMostDrawingTextBytes / each - 1);
    EXPECT_EQ(Live(kLine).size(), 1u);
    EXPECT_TRUE(p.dialogs.messages.empty()) << Messages();
}

// The copies an insertion makes of a block's text take room of their own.
TEST_F(DxfLongTexts, CopiesOfABlocksTextsCountAmongTheDrawingsTexts) {
    const std::string value(60000, 'q');
    std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\n" + value +
                      "\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int k = 0; k < 600; ++k) dxf += "0\nINSERT\n8\n0\n2\nB\n10\n" + std::to_string(k) + "\n20\n0\n";
    dxf += "0\nENDSEC\n0\nEOF\n";
    const test::ScratchFolder scratch("dxf-copies");
    const auto& dir = scratch.path();
    const std::string path = (dir / "copies.dxf").string();
    std::ofstream(path, std::ios::binary) << dxf;
    ASSERT_TRUE(OpenDxf(v, path));
    EXPECT_LE(HeldText(v), DrawingTextBound());
    EXPECT_LT(Live(kText).size(), 600u);
    EXPECT_GT(Live(kText).size(), 500u);
    // The block's own text took room too, though a save does not write it: the last copy is
    // cut where the room ends, the others left out.
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0].rfind(kTextFull, 0), 0u) << Messages();
    EXPECT_NE(p.dialogs.messages[0].find(kTextsLeftOut), std::string::npos) << Messages();
}

// ---- Text angles within one turn ----

TEST_F(DxfLongTexts, TextAnglesAreStoredWithinOneTurnWithTwoDecimals) {
    ASSERT_TRUE(Open("angles.dxf"));
    const auto& e = v.ent;
    struct Case {
        const char* text;
        double angle;
    };
    const Case cases[] = {{"a-90", 270}, {"a720", 0}, {"a400", 40}, {"a359.999", 0}, {"a359.994", 359.99},
                          {"a-0.001", 0}, {"m-90", 270}};
    for (const Case& c : cases) {
        bool found = false;
        for (int s : Live(kText))
            if (e.EntText[s] == c.text) {
                found = true;
                EXPECT_EQ(e.EntD1[s], c.angle) << c.text;
                EXPECT_FALSE(std::signbit(e.EntD1[s])) << c.text;
            }
        EXPECT_TRUE(found) << c.text;
    }
    // A block's text under an insertion seen from below, turned by 30 degrees there: -30
    // degrees in the drawing, stored as 330.
    const std::vector<std::string> label = Texts("0");
    ASSERT_EQ(label, std::vector<std::string>{"label"});
    EXPECT_EQ(e.EntD1[Live(kText, "0")[0]], 330);
}

// ---- "\U+XXXX" escapes ----

TEST_F(DxfLongTexts, UnicodeEscapesTakeExactlyFourDigitsInEveryText) {
    const std::string frame = "\u0424\u043e\u0440\u043c\u0430\u0442 \u04101 \u0413\u041e\u0421\u0422 2.301";
    for (const char* file : {"unicode_r12.dxf", "unicode_r2000.dxf"}) {
        const bool r2000 = std::string(file).find("r2000") != std::string::npos;
        for (bool dimensions : {false, true}) {
            SCOPED_TRACE(std::string(file) + (dimensions ? ", Dimensions" : ", No Dimensions"));
            ASSERT_TRUE(Open(file, dimensions)) << Messages();
            // "\U+04101" is a Cyrillic "A" and a 1; fewer digits are no escape.
            EXPECT_EQ(Texts("TEXT"), (std::vector<std::string>{frame, "\u00b020 \\U+12 \\U+ZZZZ"}));
            if (r2000) {
                EXPECT_EQ(Texts("MTEXT"), (std::vector<std::string>{frame, "\u00b020 U+12"}));
            }
            EXPECT_EQ(Texts("ATTRIB"), std::vector<std::string>{"\u04101"});
            const std::vector<std::string> dim = Texts("DIM", dimensions ? kOrthoDim : kText);
            ASSERT_EQ(dim.size(), 1u);
            EXPECT_EQ(dim[0].rfind("\u23002 ", 0), 0u) << dim[0];
        }
    }
}

// ---- A text in blocks nested at uneven scales ----

TEST_F(DxfLongTexts, ATextInBlocksNestedAtUnevenScalesStartsWhereTheTransformsPutIt) {
    ASSERT_TRUE(Open("nested_uneven.dxf"));
    const std::vector<int> t = Live(kText);
    ASSERT_EQ(t.size(), 1u);
    const int s = t[0];
    // (0, 1) of block A placed by the three insertions: (9.13963, 15.34238) in the file's
    // coordinates. The stored start is the top of the text's cell, 1.3 heights from the
    // baseline square to it; the text runs at 88.66 degrees.
    const double d = v.ent.EntD1[s] * kRadPerDeg, lift = 1.3 * v.ent.EntX2[s];
    EXPECT_NEAR(v.ent.EntD1[s], 88.66, 0.01);
    EXPECT_NEAR(v.ent.EntX1[s] + lift * std::sin(d), 9.13963 * 12, 2e-3);
    EXPECT_NEAR(v.ent.EntY1[s] + lift * std::cos(d), 15.34238 * -12, 2e-3);
}

// ---- Multi-line texts wrapped at exactly their width ----

TEST_F(DxfLongTexts, ALineExactlyTheWidthLongStaysOneLine) {
    ASSERT_TRUE(Open("exact_wrap.dxf"));
    // Height 2.5: a character 1.5 wide on the tests' surface. "bbbb cc" is 7 characters,
    // 10.5 wide; "aaaa bbbb" 9, 13.5 wide.
    EXPECT_EQ(Texts("EXACT"), (std::vector<std::string>{"aaaa", "bbbb cc"}));
    EXPECT_EQ(Texts("LESS"), (std::vector<std::string>{"aaaa", "bbbb", "cc"}));
    EXPECT_EQ(Texts("NINE"), (std::vector<std::string>{"aaaa bbbb", "cc"}));
}

}  // namespace
}  // namespace vantrel
