// The DXF reader: pairs, numbers, the header's unit, the layer table, block headers and the
// entity records as the reading loop leaves them (before the conversion).
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/dxf_groups.h"
#include "dxf/dxfread.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

using test::Dxf;
using test::Groups;

struct Read {
    std::string text;
    DxfPairs pairs;
    std::unique_ptr<DxfStage> st = std::make_unique<DxfStage>();
    explicit Read(const std::string& t, bool dimensions = false) : text(t) {
        pairs = ReadDxfPairs(text);
        st->Dimensions = dimensions;
        st->Font = "Arial";
        ReadDxfRecords(*st, pairs.pairs);
    }
    const EntityTable& e() const { return st->ent; }
};

TEST(DxfPairs, CodesAndValuesArePairedByPosition) {
    // A value that looks like a code is a value: the handle "10", the layer "2", a value "0".
    std::string t = Dxf({{0, "LINE"}, {5, "10"}, {8, "2"}, {39, "0"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"}});
    DxfPairs p = ReadDxfPairs(t);
    ASSERT_FALSE(p.damaged);
    ASSERT_EQ(p.pairs.size(), 8u);
    EXPECT_EQ(p.pairs[1].code, 5);
    EXPECT_EQ(p.pairs[1].value, "10");
    EXPECT_EQ(p.pairs[3].code, 39);
    EXPECT_EQ(p.pairs[3].value, "0");

    Read r(t);
    ASSERT_EQ(r.st->EntityCount, 2);
    EXPECT_EQ(r.e().EntX1[1], 1.0f);
    EXPECT_EQ(r.e().EntY1[1], 2.0f);
    EXPECT_EQ(r.e().EntX2[1], 3.0f);
    EXPECT_EQ(r.e().EntY2[1], 4.0f);
    EXPECT_EQ(r.st->LayerName[r.e().EntLayer[1]], "2");
}

TEST(DxfPairs, LineEndsAndDamage) {
    struct Case {
        std::string text;
        std::size_t pairs;
        bool damaged;
        std::size_t line;
    };
    const Case cases[] = {
        {"0\nLINE\n", 1, false, 0},                     // LF only
        {"  0\r\nLINE\r\n 10\r\n1.5", 2, false, 0},     // no line end after the last value
        // Damage leaves out the record it stands in, whole.
        {"0\r\nLINE\r\n10\r\n", 0, true, 4},            // a code without its value
        {"0\r\nLINE\r\nabc\r\n1\r\n", 0, true, 3},      // a code that is no number
        {"0\r\nLINE\r\n99999\r\n1\r\n", 0, true, 3},    // a code out of range
        {"0\r\nLINE\r\n\r\n1\r\n", 0, true, 3},         // an empty code line inside the file
        {"0\nLINE\n10\n1\n0\nLINE\n10\n", 2, true, 8},  // the sound record before it stays
        {"0\r\nEOF\r\n\r\n\r\n", 1, false, 0},          // blank lines at the end
        {"0\r\nEOF\r\ngarbage after the end", 1, false, 0},
        {"", 0, false, 0},
    };
    for (const Case& c : cases) {
        DxfPairs p = ReadDxfPairs(c.text);
        EXPECT_EQ(p.pairs.size(), c.pairs) << c.text;
        EXPECT_EQ(p.damaged, c.damaged) << c.text;
        if (c.damaged) {
            EXPECT_EQ(p.damagedLine, c.line) << c.text;
        }
    }
}

// The records a reader gives, as groups, and where it found the file damaged.
struct Records {
    std::vector<Groups> records;
    bool damaged = false;
    std::size_t line = 0;
    bool operator==(const Records&) const = default;
    friend void PrintTo(const Records& r, std::ostream* os) {
        for (const Groups& g : r.records) {
            *os << "[";
            for (const auto& [code, value] : g) *os << " " << code << ":" << value;
            *os << " ]";
        }
        if (r.damaged) *os << " damaged at line " << r.line;
    }
};

Records ReadAll(DxfRecordReader& reader) {
    Records out;
    std::span<const DxfPair> record;
    while (reader.Next(record)) {
        Groups g;
        for (const DxfPair& q : record) g.emplace_back(q.code, std::string(q.value));
        out.records.push_back(std::move(g));
    }
    out.damaged = reader.Damaged();
    out.line = reader.DamagedLine();
    return out;
}

// The text as a file, read from its start.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> TextFile(const std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::tmpfile(), std::fclose);
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f.get());
        std::rewind(f.get());
    }
    return f;
}

TEST(DxfRecordReader, ARecordRunsFromItsCodeZeroToTheNext) {
    struct Case {
        std::string text;
        Records want;
    };
    const Case cases[] = {
        // The pairs before the first code 0 are a record of their own; nothing after EOF is read.
        {"999\nmade by hand\n0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nENDSEC\n0\nEOF\n0\nLINE\n",
         {{{{999, "made by hand"}}, {{0, "SECTION"}, {2, "ENTITIES"}}, {{0, "LINE"}, {10, "1"}}, {{0, "ENDSEC"}},
           {{0, "EOF"}}},
          false, 0}},
        // The record in which the file is damaged is left out, the ones before it are whole.
        {"0\nLINE\n10\n1\n0\nCIRCLE\n40\nx\nabc\n1\n", {{{{0, "LINE"}, {10, "1"}}}, true, 9}},
        {"0\nLINE\n10\n1\n0\n", {{}, true, 6}},  // the next record's code without its value
        {"999\nx\n10\n", {{}, true, 4}},
        // A byte-order mark, CR LF, and blank lines after the last record.
        {"\xEF\xBB\xBF  0\r\nLINE\r\n 10\r\n 1.5 \r\n\r\n  \r\n", {{{{0, "LINE"}, {10, " 1.5 "}}}, false, 0}},
        {"999\nonly a comment", {{{{999, "only a comment"}}}, false, 0}},
        {"", {}},
    };
    for (const Case& c : cases) {
        DxfRecordReader reader(c.text);
        EXPECT_EQ(ReadAll(reader), c.want) << c.text;
    }
}

TEST(DxfRecordReader, AFileReadPieceByPieceGivesWhatTheTextInMemoryGives) {
    // Records longer than a piece, lines cut between CR and LF, damage and blanks at the end.
    std::string long_text(300, 'x');
    std::string many;
    for (int k = 0; k < 40; ++k) many += Dxf({{0, "TEXT"}, {8, "L" + std::to_string(k)}, {1, long_text}, {40, "2.5"}});
    const std::string texts[] = {
        Dxf({{999, "comment"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {10, "1"}, {0, "EOF"}}) + "rest",
        many + Dxf({{0, "EOF"}}),
        many + "  0\r\nLINE\r\n 10",
        many + "  0\r\nLINE\r\nbad\r\n1\r\n",
        many + "\r\n   \r\n\r\n" + std::string(200, ' '),
        many + "\r\n   \r\n\r\nx",
        "\xEF\xBB\xBF" + Dxf({{0, "LINE"}, {10, "1"}}),
        "\xEF\xBB",
        "0\nLINE",
        "",
    };
    for (const std::string& text : texts) {
        DxfRecordReader memory(text);
        const Records want = ReadAll(memory);
        for (std::size_t piece : {1, 2, 3, 7, 64, 1000, 64 * 1024}) {
            auto f = TextFile(text);
            ASSERT_TRUE(f);
            DxfRecordReader file(f.get(), piece);
            EXPECT_EQ(ReadAll(file), want) << "piece " << piece << ": " << text.substr(0, 80);
            EXPECT_FALSE(file.Unreadable());
        }
    }
}

TEST(DxfRecordReader, AFileThatCannotBeReadIsToldApart) {
    const test::ScratchFolder scratch("dxfread");
    const auto path = scratch.path() / "writeonly.dxf";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.string().c_str(), "wb"), std::fclose);
    ASSERT_TRUE(f);
    DxfRecordReader reader(f.get());
    std::span<const DxfPair> record;
    EXPECT_FALSE(reader.Next(record));
    EXPECT_TRUE(reader.Unreadable());
    f.reset();

    DxfRecordReader text("0\nLINE\n");
    EXPECT_FALSE(text.Unreadable()) << "a text in memory is always read whole";
}

TEST(DxfNumbers, BothSeparatorsBlanksAndExponents) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},     {" 1,5 ", true, 1.5}, {"-2.5E+1", true, -25}, {"+3", true, 3},
        {"1e-3", true, 0.001},  {"", false, 0},       {"1.5x", false, 0},     {"nan", false, 0},
        {"inf", false, 0},      {"1e999", false, 0},  {"--1", false, 0},      {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        double d = 7;
        EXPECT_EQ(ParseDxfDouble(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
        } else {
            EXPECT_EQ(d, 7) << "a failed parse stores nothing: " << c.text;
        }
    }
    float f = 7;
    EXPECT_FALSE(ParseDxfFloat("1e50", f)) << "too large for a 32-bit float";
    EXPECT_EQ(f, 7);
    std::int32_t n = 7;
    EXPECT_TRUE(ParseDxfInt("  12 ", n));
    EXPECT_EQ(n, 12);
    EXPECT_FALSE(ParseDxfInt("99999999999", n));
    EXPECT_FALSE(ParseDxfInt("1.5", n));
    EXPECT_EQ(n, 12);
}

// The reading of numbers as it was before a number written with "." was read where it
// stands: the text without blanks at its ends and a leading "+", copied with "," as "." into
// a buffer of 64 bytes, the whole of the copy read by from_chars, a finite value kept.
template <class T>
bool CopiedReal(std::string_view s, T& out) {
    s = TrimDxf(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.size() >= 64) return false;
    std::string copy(s);
    std::replace(copy.begin(), copy.end(), ',', '.');
    T x{};
    auto r = std::from_chars(copy.data(), copy.data() + copy.size(), x, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != copy.data() + copy.size() || !std::isfinite(x)) return false;
    out = x;
    return true;
}

TEST(DxfNumbers, EveryTextReadsAsTheCopiedReadingReadIt) {
    const std::string longest = "1." + std::string(61, '5');  // 63 bytes: the most a number may have
    const std::string texts[] = {
        "0", "1.5", "-1.5", "+1.5", " \t+2.25\r ", "1,5", "-0,125", "+,5", ",5", "5,", "1,5,5", "1.5,",
        "1,5e2", "1.2.3", ".5", "5.", "-.5e-1", "1e", "1e+", "E5", "1E5", "1d3", "0x10", "0x1p3", "1p3",
        "inf", "-inf", "+inf", "infinity", "nan", "-nan", "NAN(1)", "+", "-", "++1", "+-1", "-+1", "--1",
        "+ 1", "- 1", "1 2", "1\n", "\n1", "1.5x", "x1.5", "1_000", "00012.50", "-0", "-0.0",
        "3.4028235e38", "3.4028236e38", "3.5e38", "1e39", "1e-38", "1e-45", "1e-46", "1e-50", "1e308",
        "1.7976931348623159e308", "1e309", "4.9e-324", "2.4e-324", "1e-400",
        "1.00000005960464477539062500000001", "1.000000059604644775390625", "0.1", "123456.789012",
        "9007199254740993", "9007199254740993.0000000001", longest, longest + "5", "," + longest.substr(1),
        // Read in one go (15 digits, 22 after the point) or not, halfway between two floats or
        // near the ends of their range.
        "123.000000", "-0.000000", "0.050", "-.5", ".", "-", "-.", "1..5", "999999999999999", "9999999999999999",
        "0.0000000000000000000001", "0.00000000000000000000001", "16777217", "16777217.0", "-33554434",
        "1073741888.000000", "1073741888.00001", "0.000000059604644775390625", "1.00000005960464",
        "3.4028234e38", "340282346638528859811704183484516925440", "0.0000000000000000000000000000000000000117549435",
        "0.00000000000000000000000000000000000001", "12345678901234.5", "0.333333333333333",
        std::string(62, '0') + "1", std::string(63, '0') + "1",
        // Each of these rounds to a double exactly halfway between two floats, and so to the
        // wrong float when rounded twice.
        "9.90698766708374", "0.135005883872509", "-3.93449604511261", "0.0116765140555799",
        "", " ", "\r", "\t\t",
    };
    for (const std::string& t : texts) {
        double d = 7, dOld = 7;
        float f = 7, fOld = 7;
        EXPECT_EQ(ParseDxfDouble(t, d), CopiedReal(t, dOld)) << "double: [" << t << "]";
        EXPECT_EQ(std::memcmp(&d, &dOld, sizeof d), 0) << "double: [" << t << "] " << d << " " << dOld;
        EXPECT_EQ(ParseDxfFloat(t, f), CopiedReal(t, fOld)) << "float: [" << t << "]";
        EXPECT_EQ(std::memcmp(&f, &fOld, sizeof f), 0) << "float: [" << t << "] " << f << " " << fOld;
    }
    // Numbers as files write them, of every length and place of the point.
    std::uint64_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 6364136223846793005u + 1442695040888963407u) >> 33; };
    for (int k = 0; k < 20000; ++k) {
        std::string t = next() % 4 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(next() % 19), point = static_cast<int>(next() % (digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point) t += '.';
            t += static_cast<char>('0' + next() % 10);
        }
        double d = 7, dOld = 7;
        float f = 7, fOld = 7;
        ASSERT_EQ(ParseDxfDouble(t, d), CopiedReal(t, dOld)) << t;
        ASSERT_EQ(std::memcmp(&d, &dOld, sizeof d), 0) << t;
        ASSERT_EQ(ParseDxfFloat(t, f), CopiedReal(t, fOld)) << t;
        ASSERT_EQ(std::memcmp(&f, &fOld, sizeof f), 0) << t;
    }
    // Both ways of writing it, at and past the length a number may have.
    double d = 7;
    EXPECT_TRUE(ParseDxfDouble(longest, d));
    EXPECT_TRUE(ParseDxfDouble("1," + longest.substr(2), d));
    EXPECT_FALSE(ParseDxfDouble(longest + "5", d));
    EXPECT_FALSE(ParseDxfDouble("1," + longest.substr(2) + "5", d));
    EXPECT_TRUE(ParseDxfDouble("  +" + longest + "  ", d)) << "blanks and the sign are not counted";
}

TEST(DxfTables, ALayerNameInTheCodePageAndInUtf8IsOneLayer) {
    // The layer table names it in the code page; the entities in either way of writing it.
    Read r(Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
                {0, "LAYER"}, {2, "\xC4nderung"}, {70, "0"},
                {0, "LAYER"}, {2, "B"}, {70, "0"},
                {0, "ENDTAB"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"},
                {0, "LINE"}, {8, "B"}, {10, "0"},
                {0, "LINE"}, {8, "\u00C4nderung"}, {10, "0"},
                {0, "LINE"}, {8, "\xC4nderung"}, {10, "0"},
                {0, "LINE"}, {8, "\xD6l"}, {10, "0"},
                {0, "LINE"}, {8, "\u00D6l"}, {10, "0"},
                {0, "LINE"}, {8, "B "}, {10, "0"},
                {0, "ENDSEC"}, {0, "EOF"}}));
    ASSERT_EQ(r.st->LayerCount, 4);
    EXPECT_EQ(r.st->LayerName[0], "\u00C4nderung");
    EXPECT_EQ(r.st->LayerName[2], "\u00D6l");
    EXPECT_EQ(r.st->LayerName[3], "B ") << "a blank is part of the name";
    const std::int16_t layers[] = {1, 0, 0, 2, 2, 3};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(r.e().EntLayer[s], layers[s - 1]) << "entity " << s;
}

TEST(DxfTexts, WindowsCodePageAndUtf8) {
    EXPECT_EQ(DxfText("Caf\xE9 \x80"), "Caf\u00E9 \u20AC") << "Release 12 files are written in the ANSI code page";
    EXPECT_EQ(DxfText("Caf\u00E9"), "Caf\u00E9") << "later releases write UTF-8";
    EXPECT_EQ(DxfText("plain"), "plain");
    Read r(Dxf({{0, "TEXT"}, {8, "\xC4rger"}, {1, "50\xB0"}}));
    EXPECT_EQ(r.st->LayerName[0], "\u00C4rger");
    EXPECT_EQ(r.e().EntText[1], "50\u00B0");
}

TEST(DxfHeader, UnitFactor) {
    struct Case {
        Groups header;
        float factor;
    };
    const Case cases[] = {
        {{{9, "$INSUNITS"}, {70, "4"}}, 0.0393700787f},
        {{{9, "$INSUNITS"}, {70, "2"}}, 12.0f},
        {{{9, "$INSUNITS"}, {70, "6"}}, 39.3700787f},
        {{{9, "$INSUNITS"}, {70, "5"}}, 0.393700787f},
        {{{9, "$INSUNITS"}, {70, "1"}}, 1.0f},
        {{{9, "$INSUNITS"}, {70, "4"}, {9, "$MEASUREMENT"}, {70, "1"}}, 0.393700787f},
        {{{9, "$MEASUREMENT"}, {70, "1"}, {9, "$MEASUREMENT"}, {70, "0"}}, 1.0f},
        {{{9, "$INSUNITS"}, {40, "4"}}, 1.0f},  // not followed by a group 70
        {{{9, "$INSUNITS"}, {70, "99"}}, 1.0f},
    };
    for (const Case& c : cases) {
        Groups g = c.header;
        g.push_back({0, "LINE"});
        g.push_back({11, "10"});
        Read r(Dxf(g));
        EXPECT_EQ(r.st->DxfUnitFactor, c.factor);
        // The factor applies to the values read after it.
        EXPECT_EQ(r.e().EntX2[1], 10.0f * c.factor);
    }
}

TEST(DxfTables, LayerTableThenLayersNamedByEntities) {
    Read r(Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
                {0, "LAYER"}, {5, "2"}, {2, "WALLS"}, {70, "0"}, {62, "1"}, {6, "DASHED"},
                {0, "LAYER"}, {2, "DOORS"}, {70, "0"}, {62, "4"},
                {0, "ENDTAB"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"},
                {0, "LINE"}, {8, "DOORS"}, {10, "0"},
                {0, "LINE"}, {8, "walls"}, {10, "0"},
                {0, "LINE"}, {8, "WALLS"}, {10, "0"},
                {0, "LAYER"}, {2, "LATE"},  // after ENTITIES: no layer record
                {0, "ENDSEC"}, {0, "EOF"}}));
    ASSERT_EQ(r.st->LayerCount, 3);
    EXPECT_EQ(r.st->LayerName[0], "WALLS");
    EXPECT_EQ(r.st->LayerState[0], "Wk :");
    EXPECT_EQ(r.st->LayerUsed[0], "No :");
    EXPECT_EQ(r.st->LayerName[1], "DOORS");
    EXPECT_EQ(r.st->LayerState[1], "On :");
    EXPECT_EQ(r.st->LayerName[2], "walls");  // letter case makes another layer
    EXPECT_EQ(r.st->LayerUsed[2], "Yes:");
    EXPECT_EQ(r.e().EntLayer[1], 1);
    EXPECT_EQ(r.e().EntLayer[2], 2);
    EXPECT_EQ(r.e().EntLayer[3], 0);
}

TEST(DxfTables, FirstLayerNamedByAnEntityIsWorking) {
    Read r(Dxf({{0, "LINE"}, {8, "A"}, {0, "LINE"}, {8, "B"}}));
    ASSERT_EQ(r.st->LayerCount, 2);
    EXPECT_EQ(r.st->LayerState[0], "Wk :");
    EXPECT_EQ(r.st->LayerState[1], "On :");
}

TEST(DxfTables, BlockHeaders) {
    Read r(Dxf({{0, "SECTION"}, {2, "BLOCKS"},
                {0, "BLOCK"}, {8, "2"}, {62, "2"}, {2, "B1"}, {70, "0"}, {10, "1"}, {20, "2"},
                {0, "LINE"}, {10, "5"},
                {0, "ENDBLK"},
                {0, "BLOCK"}, {2, "B2"},
                {0, "ENDBLK"},
                {0, "ENDSEC"}, {0, "LINE"}, {10, "6"}}));
    ASSERT_EQ(r.st->DxfBlockCount, 3);
    EXPECT_EQ(r.st->DxfBlockName[1], "B1");
    EXPECT_EQ(r.st->DxfBlockBaseX[1], 12.0f);
    EXPECT_EQ(r.st->DxfBlockBaseY[1], -24.0f);
    EXPECT_EQ(r.st->DxfBlockName[2], "B2");
    EXPECT_EQ(r.st->DxfBlockBaseX[2], 0.0f);
    // The block's line is in the block definitions' table, the line after it in the drawing's.
    EXPECT_EQ(r.st->BlockEntityCount, 2);
    EXPECT_EQ(r.st->BlockEnt.EntGroup[1], "B1");
    EXPECT_EQ(r.st->BlockBlockOf[1], 1);
    EXPECT_EQ(r.st->EntityCount, 2);
    EXPECT_EQ(r.e().EntGroup[1], "??????") << "outside block definitions";
}

TEST(DxfRecords, ArcAnglesAreBroughtIntoOneTurnOnce) {
    Read r(Dxf({{0, "ARC"}, {10, "1"}, {20, "2"}, {40, "3"}, {50, "370"}, {51, "-30"},
                {0, "ARC"}, {50, "-400"}, {51, "0"}}));
    EXPECT_NEAR(r.e().EntD1[1], 0.1745357, 1e-6);
    EXPECT_NEAR(r.e().EntD2[1], 5.7595863, 1e-6);
    EXPECT_NEAR(r.e().EntD1[2], -0.6981347, 1e-6);
    EXPECT_EQ(r.e().EntS3[1], 3.0f);
    EXPECT_EQ(r.e().EntType[1], 3);
}

TEST(DxfRecords, Texts) {
    Read r(Dxf({{0, "TEXT"}, {1, "%%UUnder"}, {10, "1"}, {20, "2"}}));
    EXPECT_EQ(r.e().EntText[1], "Under");
    EXPECT_EQ(r.e().EntX3[1], 1.0f);
    EXPECT_EQ(r.e().EntX2[1], 48.0f) << "no height: 48 drawing units";
    EXPECT_EQ(r.e().EntX1[1], 12.0f);
    EXPECT_EQ(r.e().EntY1[1], -24.0f);
    EXPECT_EQ(r.e().EntX4[1], 12.0f) << "no second point: the first";
    EXPECT_EQ(r.e().EntFont[1], "Arial");

    struct Case {
        Groups g;
        std::string text;
        float underline, just;
    };
    const Case cases[] = {
        {{{1, "%%uLower"}}, "%%uLower", 0, 0},
        {{{1, "in %%Uside"}}, "in %%Uside", 0, 0},
        {{{1, "%%U"}}, "", 1, 0},
        {{{1, "c"}, {72, "     1"}}, "c", 0, 2},
        {{{1, "r"}, {72, "     2"}}, "r", 0, 1},
        {{{1, "m"}, {72, "     4"}}, "m", 0, 4},
    };
    for (const Case& c : cases) {
        Groups g{{0, "TEXT"}};
        g.insert(g.end(), c.g.begin(), c.g.end());
        Read t(Dxf(g));
        EXPECT_EQ(t.e().EntText[1], c.text);
        EXPECT_EQ(t.e().EntX3[1], c.underline) << c.text;
        EXPECT_EQ(t.e().EntY2[1], c.just) << c.text;
    }
    // Height 0.5 inch is 6 drawing units; the second point is read wherever it stands.
    Read h(Dxf({{0, "TEXT"}, {11, "3"}, {21, "4"}, {40, "0.5"}, {10, "1"}, {20, "2"}, {50, "30"}}));
    EXPECT_EQ(h.e().EntX2[1], 6.0f);
    EXPECT_EQ(h.e().EntX4[1], 36.0f);
    EXPECT_EQ(h.e().EntY4[1], -48.0f);
    EXPECT_EQ(h.e().EntD1[1], 30.0);
}

TEST(DxfRecords, LineTypesAndColours) {
    struct Case {
        std::string type;
        std::int16_t style;
    };
    const Case types[] = {{"CONTINUOUS", 0}, {"DASHED", 1}, {"HIDDEN", 1}, {"GENLT_4", 1}, {"DOT", 2},
                          {"CENTER", 3},     {"DASHDOT", 3}, {"PHANTOM", 4}, {"BORDER", 4}, {"dashed", 0},
                          {" DASHED", 0},    {"BYLAYER", 0}};
    for (const Case& c : types) EXPECT_EQ(DxfLineStyle(c.type), c.style) << c.type;

    struct Colour {
        int n;
        std::int32_t colour;
    };
    const Colour colours[] = {{0, 0xFF0000}, {1, 0xFF0000}, {2, 0xFF00},   {3, 0xFFFF00}, {4, 0xFF},
                              {5, 0xFF00FF}, {6, 0x80FF},   {7, 0xFFFF},   {8, 0xFFFFFF}, {12, 0xFF},
                              {256, 0xFF0000}, {-3, 0xFF0000}, {16, 0xFF0000}};
    for (const Colour& c : colours) EXPECT_EQ(DxfColour(c.n), c.colour) << c.n;

    // A colour that is no whole number takes the colour number read last.
    Read r(Dxf({{0, "LINE"}, {62, "4"}, {0, "LINE"}, {62, "x"}, {0, "LINE"}}));
    EXPECT_EQ(r.e().EntColor[2], 0xFF);
    EXPECT_EQ(r.e().EntColor[3], 0xFF00) << "no colour group: green";
}

TEST(DxfRecords, PolylineSegments) {
    // Closed: A (0,0) bulge 0.5, B (10,0), C (10,10); the vertices carry their own flags 0.
    Read r(Dxf({{0, "POLYLINE"}, {8, "P"}, {62, "4"}, {66, "1"}, {70, "1"},
                {0, "VERTEX"}, {8, "P"}, {10, "0"}, {20, "0"}, {42, "0.5"}, {70, "0"},
                {0, "VERTEX"}, {8, "P"}, {10, "10"}, {20, "0"}, {70, "0"},
                {0, "VERTEX"}, {8, "P"}, {62, "2"}, {10, "10"}, {20, "10"}, {70, "0"},
                {0, "SEQEND"}, {8, "P"},
                {0, "LINE"}, {10, "7"}}));
    ASSERT_EQ(r.st->EntityCount, 5);
    const auto& e = r.e();
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(e.EntType[s], 30);
    EXPECT_EQ(e.EntX3[1], 0.5f);
    EXPECT_EQ(e.EntX2[1], 10.0f);
    EXPECT_EQ(e.EntX3[2], 0.0f);
    EXPECT_EQ(e.EntY2[2], 10.0f);
    EXPECT_EQ(e.EntX1[3], 10.0f);
    EXPECT_EQ(e.EntY1[3], 10.0f);
    EXPECT_EQ(e.EntX2[3], 0.0f);
    EXPECT_EQ(e.EntY2[3], 0.0f);
    // Every segment takes the head's colour unless its vertex gives another.
    EXPECT_EQ(e.EntColor[1], 0xFF);
    EXPECT_EQ(e.EntColor[2], 0xFF00);
    EXPECT_EQ(e.EntColor[3], 0xFF00);
    EXPECT_EQ(e.EntType[4], 1);
    EXPECT_EQ(e.EntX1[4], 7.0f);

    // The first segment also takes what its start vertex gives.
    Read first(Dxf({{0, "POLYLINE"}, {70, "0"}, {0, "VERTEX"}, {62, "4"}, {6, "DOT"}, {0, "VERTEX"}, {10, "1"},
                    {0, "VERTEX"}, {10, "2"}, {0, "SEQEND"}}));
    EXPECT_EQ(first.e().EntColor[1], 0xFF);
    EXPECT_EQ(first.e().EntStyle[1], 2);
    EXPECT_EQ(first.e().EntColor[2], 0xFF00);

    struct Case {
        std::string flag;
        int vertices;
        int segments;
    };
    const Case cases[] = {{"1", 4, 4}, {"129", 4, 4}, {"0", 4, 3}, {"9", 4, 3}, {"1", 1, 1}, {"1", 0, 0}};
    for (const Case& c : cases) {
        Groups g{{0, "POLYLINE"}, {70, c.flag}};
        for (int k = 0; k < c.vertices; ++k) {
            g.push_back({0, "VERTEX"});
            g.push_back({10, std::to_string(k)});
            g.push_back({20, std::to_string(k * k)});
        }
        g.push_back({0, "SEQEND"});
        Read p(Dxf(g));
        EXPECT_EQ(p.st->EntityCount - 1, c.segments) << c.flag << " " << c.vertices;
    }
}

TEST(DxfRecords, InsertsEllipsesAndDimensions) {
    Read r(Dxf({{0, "INSERT"}, {8, "L"}, {62, "4"}, {2, "B"}, {10, "1"}, {20, "2"}, {50, "90"},
                {0, "INSERT"}, {2, "??????"}, {10, "5"},
                {0, "ELLIPSE"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "0"}, {40, "0.5"},
                {0, "DIMENSION"}, {2, "*D1"}, {10, "1"}}));
    const auto& e = r.e();
    ASSERT_EQ(r.st->EntityCount, 3) << "the insertion of \"??????\" and the dimension (No Dimensions) are dropped";
    EXPECT_EQ(e.EntType[1], 35);
    EXPECT_EQ(e.EntGroup[1], "B");
    EXPECT_EQ(e.EntX2[1], 1.0f);
    EXPECT_EQ(e.EntY2[1], 1.0f);
    EXPECT_NEAR(e.EntD1[1], 1.570797, 1e-6);
    EXPECT_EQ(e.EntColor[1], 0xFF00) << "an insertion takes no colour from the file";
    EXPECT_EQ(r.st->LayerCount, 0);
    EXPECT_EQ(e.EntType[2], 4);
    EXPECT_EQ(e.EntD1[2], 0.0);
    EXPECT_DOUBLE_EQ(e.EntD2[2], 6.2831853);
    EXPECT_EQ(e.EntX3[2], 0.5f);

    // Under "Dimensions": the points whatever their order, group 3 before them, and the
    // flags above the type in group 70.
    Groups dim{{0, "DIMENSION"}, {2, "*D7"}, {3, "STYLE"}, {70, "32"}, {10, "1"}, {20, "2"},
               {13, "3"}, {23, "4"}, {14, "5"}, {24, "6"}, {50, "90"}};
    Read d(Dxf(dim), true);
    ASSERT_EQ(d.st->EntityCount, 2);
    EXPECT_EQ(d.e().EntType[1], 50);
    EXPECT_EQ(d.e().EntGroup[1], "*D7");
    EXPECT_EQ(d.e().EntX3[1], 12.0f);
    EXPECT_EQ(d.e().EntY3[1], -24.0f);
    EXPECT_EQ(d.e().EntX2[1], 36.0f);
    EXPECT_EQ(d.e().EntX1[1], 60.0f);
    EXPECT_EQ(d.e().EntY1[1], -72.0f);
    EXPECT_EQ(d.e().EntD1[1], 90.0);
    // Linear ones are rebuilt (50); the others keep their block's graphics (51); a type that
    // is no number drops the record.
    struct Kind {
        const char* flags;
        int kind;
    };
    const Kind kinds[] = {{"0", 50}, {"1", 50}, {"33", 50}, {"160", 50}, {"2", 51}, {"34", 51},
                          {"3", 51}, {"4", 51}, {"5", 51}, {"6", 51}, {"x", 0}};
    for (const Kind& k : kinds) {
        Read t(Dxf({{0, "DIMENSION"}, {2, "*D1"}, {70, k.flags}}), true);
        EXPECT_EQ(t.st->EntityCount, k.kind ? 2 : 1) << k.flags;
        if (k.kind) {
            EXPECT_EQ(t.e().EntType[1], k.kind) << k.flags;
            EXPECT_EQ(t.e().EntGroup[1], "*D1") << k.flags;
        }
    }
}

TEST(DxfRecords, DimensionBlockUnderNoDimensions) {
    Groups g{{0, "BLOCK"}, {2, "*D1"}, {0, "ARC"}, {0, "LINE"}, {0, "TEXT"}, {0, "ENDBLK"}};
    Read plain(Dxf(g));
    // The whole block is drawn, an arc before its first line or text as well.
    EXPECT_EQ(plain.e().EntGroup[1], "??????");
    EXPECT_EQ(plain.e().EntGroup[2], "??????");
    EXPECT_EQ(plain.e().EntGroup[3], "??????");
    Read dims(Dxf(g), true);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(dims.st->BlockEnt.EntGroup[s], "*D1");
    EXPECT_EQ(dims.st->EntityCount, 1) << "the drawing's table holds none of them";
}

// The drawing's tables bound what is kept, never what is read: layers past the layer table
// draw on layer 0, every block the file defines has its slot, and once the entity table is
// full what follows is counted.
TEST(DxfRecords, TablesAreNeverPassed) {
    // More layers than the table holds: the lines on the layers past it are on layer 0.
    std::string many;
    for (int k = 0; k < 1200; ++k) many += Dxf({{0, "LINE"}, {8, "L" + std::to_string(k)}});
    Read r(many);
    EXPECT_EQ(r.st->LayerCount, 1000);
    EXPECT_FALSE(r.st->TableFull);
    EXPECT_EQ(r.st->LayersPastTable, 200);
    EXPECT_EQ(r.st->EntityCount, 1201) << "every line is read";
    EXPECT_EQ(r.e().EntLayer[1000], 999);
    EXPECT_EQ(r.e().EntLayer[1001], 0) << "a layer past the table: layer 0";
    EXPECT_EQ(r.st->OnFirstLayer[1000], 0);
    EXPECT_EQ(r.st->OnFirstLayer[1200], 200) << "the 200th layer past the table";

    // More block headers than a thousand, each holding a line.
    std::string blocks;
    for (int k = 0; k < 1100; ++k)
        blocks += Dxf({{0, "BLOCK"}, {2, "B" + std::to_string(k)}, {0, "LINE"}, {11, "1"}, {0, "ENDBLK"}});
    Read b(blocks);
    EXPECT_EQ(b.st->DxfBlockCount, 1101);
    EXPECT_EQ(b.st->DxfBlockName[1100], "B1099");
    EXPECT_EQ(b.st->BlockBlockOf[1100], 1100);
    EXPECT_FALSE(b.st->TableFull);

    // More records than the entity table holds, with room kept for the layer-name records:
    // those that found no slot are counted.
    std::string lines;
    const std::string one = Dxf({{0, "LINE"}, {8, "A"}, {10, "1"}});
    for (int k = 0; k < 80500; ++k) lines += one;
    Read l(lines);
    EXPECT_TRUE(l.st->TableFull);
    EXPECT_EQ(l.st->EntityCount + l.st->LayerCount, 80001);
    EXPECT_EQ(l.st->EntitiesLeftOut, 80500 - (l.st->EntityCount - 1));
}

TEST(DxfStages, AStageUsedBeforeReadsAFileAsANewOneDoes) {
    // The first file leaves every kind of value in its slots, and a slot written past its
    // last record (an insertion without a block name).
    const std::string first =
        Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "1"}, {20, "1"}, {0, "LINE"}, {8, "X"},
             {62, "3"}, {6, "DASHED"}, {10, "5"}, {11, "6"}, {0, "ENDBLK"}, {0, "SECTION"}, {2, "ENTITIES"},
             {0, "TEXT"}, {8, "Y"}, {10, "1"}, {20, "2"}, {40, "3"}, {1, "%%Uhello"}, {50, "45"}, {72, "1"},
             {0, "ARC"}, {10, "1"}, {20, "1"}, {40, "2"}, {50, "10"}, {51, "20"}, {0, "INSERT"}, {2, "B"}, {10, "3"},
             {41, "2"}, {50, "30"}, {0, "DIMENSION"}, {2, "*D1"}, {70, "1"}, {13, "1"}, {14, "4"}, {10, "2"},
             {0, "ELLIPSE"}, {10, "1"}, {11, "2"}, {40, "0.5"}, {0, "INSERT"}, {10, "9"}});
    const std::string second = Dxf({{0, "LINE"}, {10, "1"}, {20, "2"}, {0, "CIRCLE"}, {10, "3"}, {40, "1"},
                                    {0, "TEXT"}, {1, "t"}, {0, "LINE"}, {8, "Z"}, {0, "ARC"}, {40, "1"},
                                    {0, "LINE"}, {0, "LINE"}, {0, "LINE"}});
    auto read = [](DxfStage& st, const std::string& text) {
        st.Dimensions = true;
        st.Font = "Arial";
        ReadDxfRecords(st, ReadDxfPairs(text).pairs);
    };
    auto used = std::make_unique<DxfStage>();
    read(*used, first);
    ASSERT_EQ(used->EntityCount, 6) << "five records of the drawing, and the insertion without a name in slot 6";
    ASSERT_EQ(used->BlockEntityCount, 2) << "the block's line";
    used->Reset();
    read(*used, second);
    auto fresh = std::make_unique<DxfStage>();
    read(*fresh, second);

    ASSERT_EQ(used->EntityCount, fresh->EntityCount);
    const EntityTable &a = used->ent, &b = fresh->ent;
    for (int s = 1; s < fresh->EntityCount; ++s) {
        const std::vector<double> x = {a.EntX1[s], a.EntY1[s], a.EntX2[s], a.EntY2[s], a.EntX3[s], a.EntY3[s],
                                       a.EntX4[s], a.EntY4[s], a.EntX5[s], a.EntY5[s], a.EntS1[s], a.EntS2[s],
                                       a.EntS3[s], a.EntD1[s], a.EntD2[s], a.EntD3[s], double(a.EntColor[s]),
                                       double(a.EntLayer[s]), double(a.EntState[s]), double(a.EntStyle[s]),
                                       double(a.EntType[s]), double(a.EntDimNumber[s]), double(used->BlockOf[s])};
        const std::vector<double> y = {b.EntX1[s], b.EntY1[s], b.EntX2[s], b.EntY2[s], b.EntX3[s], b.EntY3[s],
                                       b.EntX4[s], b.EntY4[s], b.EntX5[s], b.EntY5[s], b.EntS1[s], b.EntS2[s],
                                       b.EntS3[s], b.EntD1[s], b.EntD2[s], b.EntD3[s], double(b.EntColor[s]),
                                       double(b.EntLayer[s]), double(b.EntState[s]), double(b.EntStyle[s]),
                                       double(b.EntType[s]), double(b.EntDimNumber[s]), double(fresh->BlockOf[s])};
        EXPECT_EQ(x, y) << "slot " << s;
        const std::vector<std::string> ta = {a.EntText[s], a.EntFont[s], a.EntTag[s], a.EntAssociate[s], a.EntGroup[s]};
        const std::vector<std::string> tb = {b.EntText[s], b.EntFont[s], b.EntTag[s], b.EntAssociate[s], b.EntGroup[s]};
        EXPECT_EQ(ta, tb) << "slot " << s;
    }
    EXPECT_EQ(used->LayerCount, fresh->LayerCount);
    EXPECT_EQ(used->DxfBlockCount, 1);
}

// ---- What one record may take ----

TEST(DxfRecordReader, ACodeLineOrARecordPastItsBoundIsDamageAtItsLine) {
    DxfReadLimits small;
    small.line = 8;
    small.recordPairs = 4;
    small.recordBytes = 30;
    struct Case {
        std::string text;
        Records want;
    };
    const Case cases[] = {
        // A value of exactly the bound, with and without its CR, is whole.
        {"0\r\nTEXT\r\n1\r\n12345678\r\n0\nEOF\n", {{{{0, "TEXT"}, {1, "12345678"}}, {{0, "EOF"}}}, false, 0}},
        {"0\nTEXT\n1\n12345678", {{{{0, "TEXT"}, {1, "12345678"}}}, false, 0}},
        // A value one byte longer is held as a text is, with or without a line end after it
        // (AValueLongerThanALineIsHeldAsATextIs).
        {"0\nLINE\n10\n1\n0\nLINE\n8\n123456789\n0\nEOF\n",
         {{{{0, "LINE"}, {10, "1"}}, {{0, "LINE"}, {8, "123456789"}}, {{0, "EOF"}}}, false, 0}},
        {"0\nLINE\n10\n1\n0\nLINE\n8\n123456789", {{{{0, "LINE"}, {10, "1"}}, {{0, "LINE"}, {8, "123456789"}}}, false, 0}},
        {"0\r\nLINE\r\n8\r\n123456789\r\n", {{{{0, "LINE"}, {8, "123456789"}}}, false, 0}},
        // A code line is bounded as well: a file that starts with no group is damaged at once.
        {std::string(40, '\0'), {{}, true, 1}},
        {"        0\nLINE\n", {{}, true, 1}},
        // A record of more groups than the bound...
        {"0\nLINE\n10\n1\n0\nLINE\n8\nA\n10\n1\n20\n2\n11\n3\n0\nEOF\n", {{{{0, "LINE"}, {10, "1"}}}, true, 14}},
        {"0\nLINE\n8\nA\n10\n1\n20\n2\n0\nEOF\n", {{{{0, "LINE"}, {8, "A"}, {10, "1"}, {20, "2"}}, {{0, "EOF"}}},
                                                   false, 0}},
        // ... or of more bytes, one long value among them.
        {"0\nTEXT\n1\n12345678\n1\n12345678\n1\n12345678\n", {{}, true, 8}},
        {"0\nLINE\n10\n1\n0\n" + std::string(40, 'k') + "\n0\nEOF\n", {{{{0, "LINE"}, {10, "1"}}}, true, 6}},
        // Blank lines at the end, no more of them than a line may hold.
        {"0\nLINE\n\n\n  \n", {{{{0, "LINE"}}}, false, 0}},
        {"0\nLINE\n" + std::string(10, '\n'), {{}, true, 3}},
    };
    for (const Case& c : cases) {
        DxfRecordReader memory(c.text, small);
        EXPECT_EQ(ReadAll(memory), c.want) << c.text;
        for (std::size_t piece : {1, 3, 64}) {
            auto f = TextFile(c.text);
            ASSERT_TRUE(f);
            DxfRecordReader file(f.get(), piece, small);
            EXPECT_EQ(ReadAll(file), c.want) << "piece " << piece << ": " << c.text;
        }
    }
}

TEST(DxfRecordReader, ShortPairsReadInOneGoGiveWhatLineByLineReadingGives) {
    // Under a bound on lines below 64 bytes every pair is read line by line; under the
    // default bound short pairs are taken whole. Both give the same records and damage, for
    // the usual pairs, odd blanks and line ends, and pairs that are damaged.
    DxfReadLimits lineByLine;
    lineByLine.line = 63;
    const std::string value63(63, 'v');
    const std::string texts[] = {
        "  0\r\nLINE\r\n  8\r\nWALLS\r\n 10\r\n1.5\r\n 20\r\n-2,25\r\n  0\r\nEOF\r\n",
        "\t 0 \t\r\nLINE\n10\r\r\n1\n 1\nRoom 5  \r\n1\nA\rB\r\n1\n\n0\nEOF\n",
        "0\nTEXT\n010\n1\n01071\nX\n001071\nY\n-1\nZ\n\r10\nW\n0\nEOF\n",
        "0\nTEXT\n1\n" + value63 + "\n1\n" + value63 + "\r\n0\nEOF\n",
        "0\nLINE\n10\n1\n0\nTEXT\n1\nlast value without a line end",
        "0\nLINE\n10\n1\n0\nLINE\n1072\nX\n",   // a code out of range
        "0\nLINE\n10\n1\n0\nLINE\n+10\nX\n",    // a sign before the code
        "0\nLINE\n10\n1\n0\nLINE\n99999\nX\n",  // five digits out of range
        "0\nLINE\n10\n1\n0\nLINE\n10\n",         // a code without its value
        "0\nLINE\n10\n1\n0\nLINE\n1 0\n1\n",    // a blank inside the code
    };
    for (const std::string& t : texts) {
        DxfRecordReader slow(t, lineByLine);
        const Records want = ReadAll(slow);
        DxfRecordReader quick(t);
        EXPECT_EQ(ReadAll(quick), want) << t;
        for (std::size_t piece : {1, 7, 64 * 1024}) {
            auto f = TextFile(t);
            ASSERT_TRUE(f);
            DxfRecordReader file(f.get(), piece);
            EXPECT_EQ(ReadAll(file), want) << "piece " << piece << ": " << t;
        }
    }
    // What the pairs hold, read either way.
    DxfRecordReader reader(texts[1]);
    const Records got = ReadAll(reader);
    ASSERT_EQ(got.records.size(), 2u);
    const Groups want = {{0, "LINE"}, {10, "1"}, {1, "Room 5  "}, {1, "A\rB"}, {1, ""}};
    EXPECT_EQ(got.records[0], want);
}

// A value of any group longer than a line's bound is held as a text is: as much of it as the
// record's room for texts leaves, cut where that runs out (the reader of the value, which
// knows the code page, leaves out a character cut short), the rest passed over. The room is
// shared with the record's texts.
TEST(DxfRecordReader, AValueLongerThanALineIsHeldAsATextIs) {
    DxfReadLimits limits;
    limits.line = 8;
    limits.text = 12;
    limits.recordBytes = 30;  // counted in the bytes held, not in those passed over
    struct Case {
        std::string text;
        std::vector<Groups> want;  // the records before the EOF record
        std::vector<bool> cut;     // of their pairs, in order
    } cases[] = {
        {"0\nLINE\n8\n" + std::string(20, 'x') + "\n10\n1\n0\nEOF\n", {{{0, "LINE"}, {8, std::string(12, 'x')}, {10, "1"}}},
         {false, true, false}},
        // Cut within a character of UTF-8: the bytes are held as they stand.
        {"0\r\nLINE\r\n8\r\n12345678901\xD0\x96\r\n10\r\n1\r\n0\r\nEOF\r\n",
         {{{0, "LINE"}, {8, "12345678901\xD0"}, {10, "1"}}}, {false, true, false}},
        // A text first: the long layer name keeps what the text left of the room, or nothing.
        {"0\nTEXT\n1\n1234567890\n8\n" + std::string(20, 'y') + "\n0\nEOF\n",
         {{{0, "TEXT"}, {1, "1234567890"}, {8, "yy"}}}, {false, false, true}},
        {"0\nTEXT\n1\n123456789012\n8\n" + std::string(20, 'y') + "\n0\nEOF\n",
         {{{0, "TEXT"}, {1, "123456789012"}, {8, ""}}}, {false, false, true}},
        // The first value of a record, which has a room of its own.
        {"0\n" + std::string(40, 'k') + "\n8\nA\n0\nEOF\n", {{{0, std::string(12, 'k')}, {8, "A"}}}, {true, false}},
        {"0\nTEXT\n1\n123456789012\n0\n" + std::string(40, 'k') + "\n8\nA\n0\nEOF\n",
         {{{0, "TEXT"}, {1, "123456789012"}}, {{0, std::string(12, 'k')}, {8, "A"}}}, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {0, 1, 5}) {
            SCOPED_TRACE(c.text + ", piece " + std::to_string(piece));
            auto f = TextFile(c.text);
            ASSERT_TRUE(f);
            DxfRecordReader file(f.get(), std::max<std::size_t>(piece, 1), limits), memory(c.text, limits);
            DxfRecordReader& reader = piece == 0 ? memory : file;
            std::vector<Groups> got;
            std::vector<bool> cut;
            std::span<const DxfPair> record;
            while (reader.Next(record)) {
                got.emplace_back();
                for (const DxfPair& q : record) got.back().emplace_back(q.code, std::string(q.value)), cut.push_back(q.cut);
            }
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.back(), (Groups{{0, "EOF"}}));
            got.pop_back();
            cut.pop_back();
            EXPECT_EQ(got, c.want);
            EXPECT_EQ(cut, c.cut);
            EXPECT_FALSE(reader.Damaged());
            EXPECT_TRUE(reader.TextCut());
        }
    }
}

TEST(DxfRecordReader, AFileOfOneEndlessLineIsLeftAfterTheBound) {
    // A megabyte without a line end, as a file of zero bytes is: no code line is that long,
    // and the reader stops once the line has passed its bound, and holds no more than that.
    const std::string zeros(1 << 20, '\0');
    auto f = TextFile(zeros);
    ASSERT_TRUE(f);
    DxfRecordReader reader(f.get(), 4096);
    const Records got = ReadAll(reader);
    EXPECT_TRUE(got.records.empty());
    EXPECT_TRUE(got.damaged);
    EXPECT_EQ(got.line, 1u);
    EXPECT_FALSE(reader.Unreadable());
    EXPECT_LE(std::ftell(f.get()), 2 * 64 * 1024 + 2 * 4096) << "the rest of the file is never read";
    // A value of four megabytes without a line end: its start is held, the rest let go as it
    // is read.
    const std::string head = "  0\r\nLINE\r\n  8\r\n";
    const std::string endless = head + std::string(4 << 20, 'x');
    auto g = TextFile(endless);
    ASSERT_TRUE(g);
    DxfRecordReader value(g.get(), 4096);
    std::span<const DxfPair> record;
    ASSERT_TRUE(value.Next(record));
    ASSERT_EQ(record.size(), 2u);
    EXPECT_TRUE(record[1].value == std::string(DxfReadLimits{}.text, 'x'));
    EXPECT_TRUE(record[1].cut);
    EXPECT_LE(value.Holding(), 4 * DxfReadLimits{}.text + 64 * 1024);
    EXPECT_FALSE(value.Damaged());
    EXPECT_TRUE(value.EndedWithoutEof());
    // The default bound: a value of 64 KiB is held whole as it stands, and so is a longer one.
    for (std::size_t n : {64 * 1024, 64 * 1024 + 1, 100000}) {
        const std::string text = head + std::string(n, 'y') + "\r\n  0\r\nEOF\r\n";
        DxfRecordReader whole(text);
        ASSERT_TRUE(whole.Next(record));
        ASSERT_EQ(record.size(), 2u);
        EXPECT_EQ(record[1].value.size(), n);
        EXPECT_FALSE(record[1].cut);
        EXPECT_FALSE(whole.TextCut());
        ASSERT_TRUE(whole.Next(record));
        EXPECT_FALSE(whole.Damaged());
    }
}

TEST(DxfRecordReader, AfterALongTextTheFileReadsOnAndItsPieceIsBackToItsSize) {
    // A long MTEXT first grows the piece; the short texts after it read as they stand, with
    // LF and CR LF line ends, whether the long text is held whole or cut (the rest of its
    // values and the pieces after the bound passed over, among groups that are kept).
    const std::string a(60000, 'a'), zhe = "\u0416";
    std::string b;
    for (int k = 0; k < 60000; ++k) b += zhe;
    const Groups mtext = {{0, "MTEXT"}, {8, "L"}, {3, a}, {3, b}, {1, "tail"}, {3, "gone"}, {10, "1.5"},
                          {3, "gone too"}, {20, "2.5"}};
    Groups texts;
    for (int k = 0; k < 20000; ++k) {  // more than the piece grows to
        const Groups t = {{0, "TEXT"}, {8, "L" + std::to_string(k % 7)}, {1, "Room " + std::to_string(k)}, {40, "2.5"}};
        texts.insert(texts.end(), t.begin(), t.end());
    }
    Groups all = mtext;
    all.insert(all.end(), texts.begin(), texts.end());
    all.push_back({0, "EOF"});
    // The records wanted: the MTEXT whole, or cut after 100,001 bytes of text (within a
    // character, which the reader of the text leaves out: the second piece keeps 40,001 bytes,
    // and the last text is passed over), then each TEXT and the end.
    DxfReadLimits cutting;
    cutting.text = 100001;
    Records whole, cut;
    whole.records.push_back(mtext);
    cut.records.push_back({{0, "MTEXT"}, {8, "L"}, {3, a}, {3, b.substr(0, 40001)}, {10, "1.5"}, {20, "2.5"}});
    for (std::size_t i = 0; i < texts.size(); i += 4) {
        whole.records.emplace_back(texts.begin() + i, texts.begin() + i + 4);
        cut.records.emplace_back(texts.begin() + i, texts.begin() + i + 4);
    }
    whole.records.push_back({{0, "EOF"}});
    cut.records.push_back({{0, "EOF"}});
    for (bool crlf : {false, true}) {
        std::string text;
        for (const auto& [code, value] : all) text += std::to_string(code) + (crlf ? "\r\n" : "\n") + value + (crlf ? "\r\n" : "\n");
        for (const DxfReadLimits& limits : {DxfReadLimits{}, cutting}) {
            const bool cuts = limits.text == cutting.text;
            SCOPED_TRACE(std::string(crlf ? "CR LF" : "LF") + (cuts ? ", cut" : ", whole"));
            DxfRecordReader memory(text, limits);
            EXPECT_EQ(ReadAll(memory), cuts ? cut : whole);
            for (std::size_t piece : {7, 4096, 64 * 1024}) {
                auto f = TextFile(text);
                ASSERT_TRUE(f);
                DxfRecordReader file(f.get(), piece, limits);
                EXPECT_EQ(ReadAll(file), cuts ? cut : whole) << "piece " << piece;
                EXPECT_EQ(file.TextCut(), cuts);
                // The piece grown for the MTEXT is back to its size (a piece smaller than a
                // TEXT record grows for each).
                if (piece > 7) {
                    EXPECT_EQ(file.Holding(), piece);
                }
            }
        }
    }
}

TEST(DxfRecordReader, TextsPassedOverAreNotHeld) {
    // An MTEXT of 2,000 pieces of 250 bytes (each followed by a group that is kept) past a
    // room of 1,000 bytes for its texts: the pieces after the room are passed over and let go,
    // so that the record held is its kept groups, not the half megabyte of the file.
    DxfReadLimits limits;
    limits.text = 1000;
    std::string text = "0\nMTEXT\n8\nL\n";
    Groups want = {{0, "MTEXT"}, {8, "L"}};
    for (int k = 0; k < 2000; ++k) {
        text += "3\n" + std::string(250, 'm') + "\n10\n" + std::to_string(k) + "\n";
        if (k < 4) want.push_back({3, std::string(250, 'm')});
        want.push_back({10, std::to_string(k)});
    }
    text += "0\nEOF\n";
    auto f = TextFile(text);
    ASSERT_TRUE(f);
    DxfRecordReader file(f.get(), 4096, limits);
    std::span<const DxfPair> record;
    ASSERT_TRUE(file.Next(record));
    Groups got;
    for (const DxfPair& q : record) got.emplace_back(q.code, std::string(q.value));
    EXPECT_EQ(got, want);
    EXPECT_LE(file.Holding(), 64u * 1024) << "the pieces passed over were held";
    EXPECT_TRUE(file.TextCut());
}

TEST(DxfRecordReader, TellsAFileThatEndsBeforeItsEofRecord) {
    struct Case {
        std::string text;
        bool cut;
    };
    const Case cases[] = {
        {"0\nLINE\n10\n1\n0\nEOF\n", false},
        {"0\nLINE\n10\n1\n0\nEOF\n0\nLINE\n", false},  // nothing after the end is read
        {"0\nLINE\n10\n1\n0\nEOF", false},
        {"0\nLINE\n10\n1\n", true},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nENDSEC\n\n\n", true},
        {"0\nLINE\n10\n", false},  // damaged, which is told as such
    };
    for (const Case& c : cases) {
        DxfRecordReader memory(c.text);
        ReadAll(memory);
        EXPECT_EQ(memory.EndedWithoutEof(), c.cut) << c.text;
        auto f = TextFile(c.text);
        ASSERT_TRUE(f);
        DxfRecordReader file(f.get(), 2);
        ReadAll(file);
        EXPECT_EQ(file.EndedWithoutEof(), c.cut) << c.text;
    }
}

// Once the entity table is full, the records that follow are read to be counted: a polyline's
// segments fill the table, one per vertex but the last after the line, and the file is read
// on to its damage.
TEST(DxfRecords, AFullEntityTableCountsWhatFollows) {
    const std::string damage = "  0\r\nLINE\r\nnot a code\r\n";
    std::string vertices = Dxf({{0, "LINE"}, {0, "POLYLINE"}});
    for (int k = 0; k < 80001; ++k) vertices += Dxf({{0, "VERTEX"}, {10, std::to_string(k)}});
    const std::string text = vertices + Dxf({{0, "SEQEND"}, {0, "CIRCLE"}, {40, "1"}}) + damage;
    DxfRecordReader reader(text);
    auto st = std::make_unique<DxfStage>();
    std::span<const DxfPair> first;
    ASSERT_TRUE(reader.Next(first));
    ReadDxfRecords(*st, first, reader);
    EXPECT_TRUE(st->TableFull);
    EXPECT_TRUE(reader.Damaged()) << "the file is read past the full table";
    EXPECT_EQ(st->EntityCount + st->LayerCount, kEntitySlots);
    EXPECT_EQ(st->ent.EntType[kEntitySlots - 2], kDxfSegment);
    EXPECT_EQ(st->ent.EntX1[kEntitySlots - 2], float(kEntitySlots - 4));
    // The line, 80,000 segments and the circle; all but those kept are counted.
    EXPECT_EQ(st->EntitiesLeftOut, 1 + 80000 + 1 - (st->EntityCount - 1));
}

}  // namespace
}  // namespace vantrel
