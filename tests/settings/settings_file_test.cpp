// The settings file vxset.db: reading, interpreting, gathering and writing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/events.h"
#include "wiring/events.h"
#include "core/binio.h"
#include "settings/settings.h"
#include "support/fixture.h"
#include "support/scratch.h"
#include "support/golden.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using test::Program;

// Test data files live in the settings folder under VANTREL_TEST_DATA.
std::string DataFile(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/settings/" + name;
}

// A file that cannot be read gives an empty vector, so comparisons with it simply fail instead of
// throwing.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    auto b = ReadWholeFile(path);
    return b ? *b : std::vector<std::uint8_t>{};
}

// A fresh, empty program folder for one test.
struct TempFolder {
    // The scratch folder is declared before path, and members are set up in the order they are
    // declared, so path is taken from a folder that already exists.
    test::ScratchFolder scratch{"settings"};
    const fs::path path = scratch.path();
    std::string str() const { return path.string(); }
    std::string file(const std::string& n) const { return (path / n).string(); }
};

// Writes a record the way the settings file holds it: the key, then the value, each as a 16-bit
// little-endian length followed by its bytes. The key "ab" gives 02 00 61 62.
void Record(std::vector<std::uint8_t>& out, const std::string& key, const std::string& value) {
    for (const std::string* s : {&key, &value}) {
        out.push_back(static_cast<std::uint8_t>(s->size() & 0xFF));
        out.push_back(static_cast<std::uint8_t>(s->size() >> 8));
        out.insert(out.end(), s->begin(), s->end());
    }
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& b) {
    // Binary mode, so the bytes reach the file exactly as given, with no line-end translation.
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Loads records given as key/value pairs and interprets them, as start-up does.
void LoadRecords(Vary& v, const std::vector<std::pair<std::string, std::string>>& records) {
    std::vector<std::uint8_t> b;
    for (const auto& [k, val] : records) Record(b, k, val);
    ParseSettings(v, b.data(), b.size());
    ApplyLoadedSettings(v);
}

// The start values the main window's load step gives the folders, drives and names that the
// settings file carries.
void SetStartFolders(Vary& v, const std::string& folder) {
    // The drive is the first two characters of the folder, whatever they are.
    const std::string drive = folder.substr(0, 2);
    v.DrawingDrive = v.AssociateDrive = v.HatchDrive = v.MultiLineDrive = v.DxfDrive = drive;
    v.DrawingFolder = v.AssociateFolder = v.HatchFolder = v.MultiLineFolder = v.DxfFolder =
        v.TextFileFolder = folder;
    v.OldDrawingFolder.clear();
    v.DxfPath = "untitled.dxf";
    v.LastDxfName = "untitled.dxf";
    v.LastDrawingName = "untitled.vx9";
    v.DxfTextAspect = "1.0";
}

TEST(SettingsFileRead, HandMadeFileFillsSlotsFromOne) {
    Program p;
    auto b = Bytes(DataFile("four-records.db"));
    // 61 bytes are four records of 14, 14, 14 and 19 bytes: four length bytes each, plus the key
    // and value text.
    ASSERT_EQ(b.size(), 61u);
    // The count is the number of records read plus one, because slot 0 is never filled and the
    // records fill slots from 1.
    EXPECT_EQ(ParseSettings(*p.v, b.data(), b.size()), 5);
    const Vary& v = *p.v;
    EXPECT_EQ(v.SettingKey[0], "");
    EXPECT_EQ(v.SettingKey[1], "tsizexa");
    EXPECT_EQ(v.SettingValue[1], "2,5");
    EXPECT_EQ(v.SettingKey[2], "prtwt");
    EXPECT_EQ(v.SettingValue[2], "large");
    EXPECT_EQ(v.SettingKey[3], "maincul");
    EXPECT_EQ(v.SettingValue[3], "255");
    EXPECT_EQ(v.SettingKey[4], "tnamxa");
    EXPECT_EQ(v.SettingValue[4], "Caf\xC3\xA9 Sans");  // Windows-1252 E9 read as UTF-8 e-acute
    EXPECT_EQ(v.SettingKey[5], "");
    EXPECT_EQ(v.SettingValue[5], "");
}

TEST(SettingsFileRead, HandMadeFileIsInterpreted) {
    Program p;
    auto b = Bytes(DataFile("four-records.db"));
    ParseSettings(*p.v, b.data(), b.size());
    ApplyLoadedSettings(*p.v);
    const Vary& v = *p.v;
    EXPECT_FLOAT_EQ(v.TextSize, 2.5f);
    EXPECT_FALSE(v.frm.prtwt2.Checked);
    EXPECT_FALSE(v.frm.prtwt3.Checked);
    EXPECT_TRUE(v.frm.prtwt4.Checked);
    // The value 255 read for maincul becomes the window's background colour.
    EXPECT_EQ(v.frm.BackColor, 0x0000FF);
    EXPECT_EQ(v.frm.settsFont.name, "Caf\xC3\xA9 Sans");
    // Settings the file does not hold keep their start values.
    EXPECT_FLOAT_EQ(v.ArrowSize, 48.0f);
    EXPECT_EQ(v.UnitCode, "us");
}

TEST(SettingsFileRead, CountsAndSlotsForFilesOfEveryShape) {
    struct Case {
        const char* what;
        int records;          // whole records written
        std::string tail;     // bytes after them
        std::int32_t count;   // SettingCount after reading
    };
    const Case cases[] = {
        {"empty file", 0, "", 1},
        {"one record", 1, "", 2},
        {"fifty records", 50, "", 51},
        {"sixty records", 60, "", 61},
        {"one stray byte after the last record", 3, std::string("\x05", 1), 4},
        {"a key cut short", 2, std::string("\x07\x00" "tsi", 5), 3},
        {"a key with no value field", 2, std::string("\x02\x00" "ab", 4), 3},
        {"a value length cut in half", 2, std::string("\x02\x00" "ab\x01", 5), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        std::vector<std::uint8_t> b;
        for (int i = 1; i <= c.records; ++i) Record(b, "k" + std::to_string(i), "v" + std::to_string(i));
        b.insert(b.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(ParseSettings(*p.v, b.data(), b.size()), c.count);
        // Only slots 1 to 50 exist, so sixty records fill fifty slots even though the count
        // reaches 61.
        const int filled = std::min(c.records, 50);
        for (int i = 1; i <= filled; ++i) {
            EXPECT_EQ(p.v->SettingKey[i], "k" + std::to_string(i));
            EXPECT_EQ(p.v->SettingValue[i], "v" + std::to_string(i));
        }
        if (filled < 50) {  // the slot after the last record is left empty
            EXPECT_EQ(p.v->SettingKey[filled + 1], "");
            EXPECT_EQ(p.v->SettingValue[filled + 1], "");
        }
    }
}

TEST(SettingsFileRead, RecordsBeyondSlotFiftyHaveNoEffect) {
    Program p;
    std::vector<std::pair<std::string, std::string>> recs(49, {"filler", "x"});
    // 49 fillers put this record in slot 50, the last slot there is.
    recs.push_back({"tsizexa", "30"});  // record 50, slot 50: applied
    recs.push_back({"asizexa", "30"});  // record 51: read and dropped
    LoadRecords(*p.v, recs);
    // 51 records give a count of 52, although the last one found no slot and is never applied.
    EXPECT_EQ(p.v->SettingCount, 52);
    EXPECT_FLOAT_EQ(p.v->TextSize, 30.0f);
    EXPECT_FLOAT_EQ(p.v->ArrowSize, 48.0f);
}

TEST(SettingsFileRead, CutShortFileKeepsWholeRecordsAndDropsThePartOne) {
    Program p;
    auto b = Bytes(DataFile("cut-short.db"));
    // A count of 2 means one whole record; the cut record after it fills no slot.
    EXPECT_EQ(ParseSettings(*p.v, b.data(), b.size()), 2);
    EXPECT_EQ(p.v->SettingKey[2], "");
    ApplyLoadedSettings(*p.v);
    EXPECT_FLOAT_EQ(p.v->TextSize, 60.0f);
    EXPECT_FLOAT_EQ(p.v->ArrowSize, 48.0f);
}

TEST(SettingsFileRead, LengthsAreUnsignedSixteenBit) {
    // A value of 40,000 bytes has a length whose top bit is set.
    Program p;
    std::vector<std::uint8_t> b;
    Record(b, "wkpxa", std::string(40000, 'a'));
    Record(b, "tsizexa", "12");
    // Skip 2 length bytes and the 5 key bytes to reach the value length: 40000 is 0x9C40, stored
    // as 0x40 then 0x9C, with the top bit set in the high byte.
    ASSERT_EQ(b[2 + 5], 40000 & 0xFF);
    ASSERT_EQ(b[2 + 5 + 1], 40000 >> 8);
    EXPECT_EQ(ParseSettings(*p.v, b.data(), b.size()), 3);
    ApplyLoadedSettings(*p.v);
    // Read as signed, the length would be negative; the whole 40,000-byte value reaching the
    // folder shows it was read as unsigned.
    EXPECT_EQ(p.v->DrawingFolder.size(), 40000u);
    EXPECT_FLOAT_EQ(p.v->TextSize, 12.0f);
}

TEST(SettingsFileRead, MissingFileIsCreatedEmptyAndUnreadableFileReadsAsEmpty) {
    TempFolder dir;
    Program p;
    p.v->ProgramFolder = dir.str();
    LoadSettingsFile(*p.v);
    // A missing file reads as no records and is created with zero bytes in the program folder.
    EXPECT_EQ(p.v->SettingCount, 1);
    ASSERT_TRUE(fs::exists(dir.file("vxset.db")));
    EXPECT_EQ(fs::file_size(dir.file("vxset.db")), 0u);

    // A settings "file" that is a folder cannot be read: no record, defaults stay.
    TempFolder other;
    fs::create_directory(other.file("vxset.db"));
    Program q;
    q.v->ProgramFolder = other.str();
    LoadSettingsFile(*q.v);
    ApplyLoadedSettings(*q.v);
    EXPECT_EQ(q.v->SettingCount, 1);
    EXPECT_FLOAT_EQ(q.v->TextSize, 48.0f);
}

// A file holding every slot of the table at its longest record is read; one record more
// and the file is larger than any the program reads: it is not read, and left as it is.
TEST(SettingsFileRead, AFileLargerThanTheTableAtItsLongestIsLeftAsItIs) {
    // A record at its longest is 4 + 65,535 + 65,535 = 131,074 bytes, so the first file is 12 + 50
    // × 131,074 = 6,553,712 bytes and the one with a record more is 6,684,786.
    const std::string longest(65535, 'x');
    std::vector<std::uint8_t> b;
    Record(b, "tsizexa", "7");
    for (int i = 0; i < 50; ++i) Record(b, longest, longest);
    std::vector<std::uint8_t> over = b;
    Record(over, longest, longest);
    struct Case {
        const char* what;
        const std::vector<std::uint8_t>& bytes;
        bool read;
    } cases[] = {{"every slot at its longest", b, true}, {"one record more", over, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        WriteBytes(dir.file("vxset.db"), c.bytes);
        Program p;
        p.v->ProgramFolder = dir.str();
        LoadSettingsFile(*p.v);
        ApplyLoadedSettings(*p.v);
        // The readable file gives 51 records and a count of 52; the refused one gives no record
        // and a count of 1.
        EXPECT_EQ(p.v->SettingCount, c.read ? 52 : 1);
        EXPECT_FLOAT_EQ(p.v->TextSize, c.read ? 7.0f : 48.0f);
        const std::vector<std::string> refused = {
            "The settings file is too large to be read; it is left as it is, and the program starts with its "
            "default settings and does not save them over it: " + dir.file("vxset.db")};
        EXPECT_EQ(p.dialogs.messages, c.read ? std::vector<std::string>{} : refused);
        // The same bytes in memory read the same.
        Program q;
        // Parsing the same bytes from memory applies the same size limit.
        EXPECT_EQ(ParseSettings(*q.v, c.bytes.data(), c.bytes.size()), c.read ? 52 : 1);
        // At the end of the run the settings replace a file that was read, and leave alone
        // one that was not.
        SaveSettings(*p.v);
        // A file that was read is replaced by the saved settings, so its bytes change; a refused
        // file keeps its exact bytes.
        EXPECT_EQ(Bytes(dir.file("vxset.db")) == c.bytes, !c.read);
        // Saving over a refused file adds no second message.
        EXPECT_EQ(p.dialogs.messages.size(), c.read ? 0u : 1u);
    }
}

// A file of a gigabyte, almost all of it a hole: it is neither read nor held.
TEST(SettingsFileRead, AGigabyteFileIsNotRead) {
    TempFolder dir;
    std::vector<std::uint8_t> b;
    Record(b, "tsizexa", "7");
    WriteBytes(dir.file("vxset.db"), b);
    // 2^30 = 1,073,741,824 bytes. resize_file fills the added length with zero bytes after the one
    // real record.
    constexpr std::uintmax_t kGigabyte = 1u << 30;
    fs::resize_file(dir.file("vxset.db"), kGigabyte);
    Program p;
    p.v->ProgramFolder = dir.str();
    LoadSettingsFile(*p.v);
    ApplyLoadedSettings(*p.v);
    EXPECT_EQ(p.v->SettingCount, 1);
    EXPECT_FLOAT_EQ(p.v->TextSize, 48.0f);
    EXPECT_EQ(p.dialogs.messages.size(), 1u);
    SaveSettings(*p.v);
    // The save leaves the oversized file at its size instead of writing the settings over it.
    EXPECT_EQ(fs::file_size(dir.file("vxset.db")), kGigabyte);
}

// Read from a file, records longer than a piece of the reader cross from one piece to the
// next; a record cut short by the end of the file gives back the whole ones before it.
TEST(SettingsFileRead, ADamagedFileGivesBackItsWholeRecords) {
    TempFolder dir;
    std::vector<std::uint8_t> b;
    Record(b, "wkpxa", std::string(40000, 'a'));
    Record(b, "wkvxapxa", std::string(60000, 'b'));
    Record(b, "tsizexa", "12");
    // The tail promises a 7-byte key but holds only 3 bytes of it, so the file ends inside a
    // record.
    const std::string cut("\x07\x00" "asi", 5);
    b.insert(b.end(), cut.begin(), cut.end());
    WriteBytes(dir.file("vxset.db"), b);
    Program p;
    p.v->ProgramFolder = dir.str();
    LoadSettingsFile(*p.v);
    // Three whole records give a count of 4; the cut one leaves slot 4 empty.
    EXPECT_EQ(p.v->SettingCount, 4);
    EXPECT_EQ(p.v->SettingKey[4], "");
    ApplyLoadedSettings(*p.v);
    EXPECT_EQ(p.v->DrawingFolder, std::string(40000, 'a'));
    EXPECT_EQ(p.v->AssociateFolder, std::string(60000, 'b'));
    EXPECT_FLOAT_EQ(p.v->TextSize, 12.0f);
    EXPECT_TRUE(p.dialogs.messages.empty());
    // Reading a damaged file does not rewrite it.
    EXPECT_EQ(Bytes(dir.file("vxset.db")), b);
}

// One row: a record, and what the setting it carries reads afterwards.
struct ValueCase {
    const char* key;
    const char* value;
    std::function<std::string(const Vary&)> read;
    const char* expect;
};

// %.7g gives up to seven significant digits and drops trailing zeros, so 2.5 reads "2.5" and 48
// reads "48".
std::string F(double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.7g", x);
    return b;
}

TEST(SettingsFileInterpret, ValuesAreCheckedAndBadOnesKeepTheDefault) {
    auto textSize = [](const Vary& v) { return F(v.TextSize); };
    auto arrowSize = [](const Vary& v) { return F(v.ArrowSize); };
    auto tol = [](const Vary& v) { return F(v.InchTolerance); };
    auto arrowStyle = [](const Vary& v) { return std::to_string(v.ArrowStyle); };
    auto justify = [](const Vary& v) { return std::to_string(v.TextJustify); };
    auto places = [](const Vary& v) { return std::to_string(v.DecimalPlaces); };
    auto angle = [](const Vary& v) { return std::to_string(v.AngleDisplay); };
    auto main = [](const Vary& v) { return std::to_string(v.frm.BackColor); };
    auto back = [](const Vary& v) { return std::to_string(v.frm.entry.BackColor); };
    auto aspect = [](const Vary& v) { return v.DxfTextAspect; };
    // The defaults kept for bad values are a text size and arrow size of 48, a tolerance of 0.125,
    // arrow style 1, justification 0, 2 decimal places, angle display 0 and a background of
    // 8421504. Arrow styles outside 1 to 3, justifications outside 0 to 2, decimal places outside
    // 0 to 4 and colours above 16,777,215 are refused.
    const ValueCase cases[] = {
        {"tsizexa", "2.5", textSize, "2.5"},
        {"tsizexa", "2,5", textSize, "2.5"},
        {"tsizexa", "0", textSize, "48"},
        {"tsizexa", "-12", textSize, "48"},
        {"tsizexa", "abc", textSize, "48"},
        {"tsizexa", "", textSize, "48"},
        {"tsizexa", "1e39", textSize, "48"},  // beyond a 32-bit float
        {"tsizexa", "nan", textSize, "48"},
        {"asizexa", "6", arrowSize, "6"},
        {"asizexa", "-6", arrowSize, "48"},
        {"ntolxa", "0.0625", tol, "0.0625"},
        {"ntolxa", "0", tol, "0.125"},
        {"ntolxa", "-0.25", tol, "0.125"},
        {"dstylexa", "3", arrowStyle, "3"},
        {"dstylexa", "0", arrowStyle, "1"},
        {"dstylexa", "4", arrowStyle, "1"},
        {"dstylexa", "70000", arrowStyle, "1"},
        {"dstylexa", "2.5", arrowStyle, "2"},  // halves to even
        {"tjustxa", "2", justify, "2"},
        {"tjustxa", "3", justify, "0"},
        {"tjustxa", "-1", justify, "0"},
        {"metplace", "0", places, "0"},
        {"metplace", "4", places, "4"},
        {"metplace", "5", places, "2"},
        {"metplace", "-1", places, "2"},
        {"metplace", "four", places, "2"},
        {"acomxa", "1", angle, "1"},
        {"acomxa", "x", angle, "0"},
        {"maincul", "255", main, "255"},
        {"maincul", "letters", main, "8421504"},
        {"maincul", "-1", main, "8421504"},
        {"maincul", "16777216", main, "8421504"},
        {"backcul", "16777215", back, "16777215"},
        {"wkdxfasp", "0.8", aspect, "0.8"},
        {"wkdxfasp", "0,8", aspect, "0.8"},
        {"wkdxfasp", "", aspect, "1.0"},
        {"wkdxfasp", "wide", aspect, "1.0"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.value + "\"");
        Program p;
        // A second, valid record follows each tested one, to show that a bad value does not stop
        // the records after it.
        LoadRecords(*p.v, {{c.key, c.value}, {"nstylexa", "mm"}});
        EXPECT_EQ(c.read(*p.v), c.expect);
        EXPECT_EQ(p.v->UnitCode, "mm");  // the record after the bad one still applies
    }
}

TEST(SettingsFileInterpret, CommaLocaleReadsEitherSeparator) {
    for (const char* text : {"2.5", "2,5"}) {
        Program p;
        // DecimalMode 2 is the comma locale: both separators are accepted on reading, and the DXF
        // text aspect is stored back with a comma.
        p.v->DecimalMode = 2;
        LoadRecords(*p.v, {{"tsizexa", text}, {"wkdxfasp", "0.75"}});
        EXPECT_FLOAT_EQ(p.v->TextSize, 2.5f);
        EXPECT_EQ(p.v->DxfTextAspect, "0,75");
        EXPECT_EQ(p.v->frm.Text1.Text, "0,75");  // numbers pass through the scratch box
    }
}

TEST(SettingsFileInterpret, KeysMatchExactlyAndTheLastDuplicateWins) {
    Program p;
    // Keys must match exactly, including case and trailing spaces; an unknown key is skipped, and
    // the later "tsizexa" replaces the earlier one. An empty "assfont" value still sets its
    // caption to empty.
    LoadRecords(*p.v, {{"tsizexa", "10"},
                       {"TSIZEXA", "99"},
                       {"tsizexa ", "98"},
                       {"wkvxdnxa", "ignored"},
                       {"tsizexa", "20"},
                       {"assfont", ""},
                       {"retradtag", "Return Diameter"}});
    EXPECT_FLOAT_EQ(p.v->TextSize, 20.0f);
    EXPECT_EQ(p.v->frm.ass36.Caption, "");
    EXPECT_EQ(p.v->frm.retrad.Caption, "Return Diameter");
}

TEST(SettingsFileInterpret, PrintWeightWordsAreExact) {
    struct Case {
        const char* value;
        bool normal, medium, large;
    };
    // Only the exact lower-case words tick a print weight; any other word ticks none.
    const Case cases[] = {{"normal", true, false, false},
                          {"medium", false, true, false},
                          {"large", false, false, true},
                          {"Large", false, false, false},
                          {"", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Program p;
        LoadRecords(*p.v, {{"prtwt", c.value}});
        EXPECT_EQ(p.v->frm.prtwt2.Checked, c.normal);
        EXPECT_EQ(p.v->frm.prtwt3.Checked, c.medium);
        EXPECT_EQ(p.v->frm.prtwt4.Checked, c.large);
    }
}

TEST(SettingsFileWrite, PrintWeightWordFollowsTheTicks) {
    struct Case {
        bool normal, medium, large;
        const char* word;
    };
    const Case cases[] = {{true, false, false, "normal"},
                          {false, true, false, "medium"},
                          {false, false, true, "large"},
                          {true, false, true, "large"},   // a later tick overrides an earlier one
                          {false, false, false, "normal"}};  // none ticked: the default weight
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        TempFolder dir;
        Program p;
        p.v->ProgramFolder = dir.str();
        p.v->frm.prtwt2.Checked = c.normal;
        p.v->frm.prtwt3.Checked = c.medium;
        p.v->frm.prtwt4.Checked = c.large;
        SaveSettings(*p.v);
        // In the gathered table the print weight always sits in slot 2.
        ASSERT_EQ(p.v->SettingKey[2], "prtwt");
        EXPECT_EQ(p.v->SettingValue[2], c.word);
    }
}

TEST(SettingsFileWrite, DefaultsAreWrittenAsTheHandMadeFile) {
    TempFolder dir;
    Program p;
    p.v->ProgramFolder = dir.str();
    SetStartFolders(*p.v, "/home/ann/cad");
    // The entry box colours are set to the values the golden file was made with.
    p.v->frm.entry.BackColor = 0;
    p.v->frm.entry.ForeColor = 0x00FFFF;
    SaveSettings(*p.v);
    // The default settings give 33 records, so a count of 34.
    EXPECT_EQ(p.v->SettingCount, 34);
    EXPECT_TRUE(test::MatchesGolden(Bytes(dir.file("vxset.db")), DataFile("defaults.db")));
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST(SettingsFileWrite, NumbersInTheLocaleGeneralForm) {
    struct Case {
        float value;
        std::int16_t mode;
        const char* text;
    };
    // Values are written with up to seven significant digits. They switch to an exponent of at
    // least two digits at 1E+08 and above and at 1E-05 and below, and use the locale's decimal
    // separator.
    const Case cases[] = {
        {48, 1, "48"},
        {0.125f, 1, "0.125"},
        {0.125f, 2, "0,125"},
        {2.5f, 1, "2.5"},
        {0.1f, 1, "0.1"},
        {1.0f / 3, 1, "0.3333333"},
        {1234567, 1, "1234567"},
        {12345678, 1, "1.234568E+07"},
        {100000000, 1, "1E+08"},
        {0.0001f, 1, "0.0001"},
        {0.00001f, 1, "1E-05"},
        {0.000015f, 2, "1,5E-05"},
        {1500, 1, "1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder dir;
        Program p;
        p.v->ProgramFolder = dir.str();
        p.v->DecimalMode = c.mode;
        p.v->TextSize = c.value;
        SaveSettings(*p.v);
        // In the gathered table the text size always sits in slot 6.
        ASSERT_EQ(p.v->SettingKey[6], "tsizexa");
        EXPECT_EQ(p.v->SettingValue[6], c.text);
        // What is written reads back as the value, to seven digits.
        Program q;
        q.v->ProgramFolder = dir.str();
        LoadSettingsFile(*q.v);
        ApplyLoadedSettings(*q.v);
        // Reading back allows a relative difference of 1e-6: 12,345,678 is written as
        // 1.234568E+07, which reads as 12,345,680, 2 away, within the 12.3 allowed.
        EXPECT_NEAR(q.v->TextSize, c.value, std::fabs(c.value) * 1e-6);
    }
}

TEST(SettingsFileWrite, ReplacesTheWholeOldFile) {
    TempFolder dir;
    std::vector<std::uint8_t> old;
    // The old file holds 60 records of more than 200 bytes each, so it is much longer than the new
    // one; matching the golden bytes shows that nothing of its tail is left.
    for (int i = 0; i < 60; ++i) Record(old, "oldkey" + std::to_string(i), std::string(200, 'z'));
    WriteBytes(dir.file("vxset.db"), old);
    Program p;
    p.v->ProgramFolder = dir.str();
    SetStartFolders(*p.v, "/home/ann/cad");
    p.v->frm.entry.BackColor = 0;
    p.v->frm.entry.ForeColor = 0x00FFFF;
    SaveSettings(*p.v);
    EXPECT_TRUE(test::MatchesGolden(Bytes(dir.file("vxset.db")), DataFile("defaults.db")));
    // Nothing but the settings file is left in the folder.
    int entries = 0;
    // Only vxset.db is in the folder, so the save leaves no extra files next to it.
    for (const auto& e : fs::directory_iterator(dir.path)) {
        EXPECT_EQ(e.path().filename(), "vxset.db");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(SettingsFileWrite, FailedWriteSaysSoAndKeepsTheOldFile) {
    // The settings path is a folder holding a file: the new file cannot take its place.
    TempFolder dir;
    fs::create_directory(dir.file("vxset.db"));
    // The folder with a file inside cannot be replaced by a plain file, so the save must fail.
    WriteBytes(dir.file("vxset.db/keep"), {1, 2, 3});
    Program p;
    p.v->ProgramFolder = dir.str();
    SaveSettings(*p.v);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_NE(p.dialogs.messages[0].find("The settings could not be saved."), std::string::npos);
    // After the failed save, the folder and the file inside it are still there, unchanged.
    EXPECT_TRUE(fs::is_directory(dir.file("vxset.db")));
    EXPECT_EQ(Bytes(dir.file("vxset.db/keep")), (std::vector<std::uint8_t>{1, 2, 3}));

    // A program folder that does not exist: nothing written, the failure is reported.
    Program q;
    q.v->ProgramFolder = dir.file("no-such-folder");
    // WriteSettingsFile reports the failure by returning false, shows one message and does not
    // create the missing folder.
    EXPECT_FALSE(WriteSettingsFile(*q.v));
    EXPECT_EQ(q.dialogs.messages.size(), 1u);
    EXPECT_FALSE(fs::exists(dir.file("no-such-folder")));
}

TEST(SettingsFileRoundTrip, EverySettingComesBackAfterARestart) {
    TempFolder dir;
    {
        Program first;
        Vary& v = *first.v;
        v.ProgramFolder = dir.str();
        LoadSettingsFile(v);  // first start: no file yet
        ASSERT_LT(v.SettingCount, 2);
        // The start folders are set between reading and applying, in the order start-up uses, so
        // the loaded values can replace them.
        SetStartFolders(v, dir.str());
        ApplyLoadedSettings(v);
        ApplySettingsToInterface(v);

        // Settings changed during the run.
        v.frm.ass36.Caption = "Place Current Font";
        v.FontStyle = "Italic";
        v.frm.prtwt2.Checked = false;
        v.frm.prtwt3.Checked = true;
        v.frm.ass32.Caption = "Drag/Off";
        v.frm.dxfloset.Caption = "Dimensions";
        v.frm.settsFont.name = "Caf\xC3\xA9 Sans";
        v.TextSize = 9.5f;
        v.ArrowSize = 12;
        v.ArrowStyle = 3;
        v.TextJustify = 2;
        v.InchTolerance = 0.03125;
        v.AngleDisplay = 1;
        v.DecimalPlaces = 4;
        v.frm.retrad.Caption = "Return Diameter";
        v.frm.retrad1.Caption = "Diameter Entry";
        v.UnitCode = "cm";
        v.DrawingDrive = "C:";
        v.DrawingFolder = dir.str() + "/drawings";
        v.OldDrawingFolder = dir.str() + "/old";
        v.AssociateFolder = dir.str() + "/symbols";
        v.HatchFolder = dir.str() + "/hatches";
        v.MultiLineFolder = dir.str() + "/mlines";
        v.DxfFolder = dir.str() + "/dxf";
        v.TextFileFolder = dir.str() + "/notes";
        v.DxfTextAspect = "0.9";
        v.DxfPath = dir.str() + "/dxf/plan.dxf";
        v.LastDxfName = "plan.dxf";
        v.LastDrawingName = "house.vx9";
        v.frm.BackColor = 0x123456;
        v.frm.entry.BackColor = 0x654321;
        v.frm.entry.ForeColor = 0xABCDEF;
        SaveSettings(v);
        EXPECT_TRUE(first.dialogs.messages.empty());
    }
    Program next;
    Vary& v = *next.v;
    v.ProgramFolder = dir.str();
    LoadSettingsFile(v);
    // 35 records in all, from "assfont" in slot 1 to "forecul" in slot 35, with slot 36 left
    // empty.
    EXPECT_EQ(v.SettingCount, 36);
    EXPECT_EQ(v.SettingKey[1], "assfont");
    EXPECT_EQ(v.SettingKey[35], "forecul");
    EXPECT_EQ(v.SettingKey[36], "");
    SetStartFolders(v, dir.str());
    ApplyLoadedSettings(v);
    ApplySettingsToInterface(v);

    EXPECT_EQ(v.frm.ass36.Caption, "Place Current Font");
    EXPECT_EQ(v.FontStyle, "Italic");
    // The saved font style "Italic" reaches both the font box and the drawing surface's font.
    EXPECT_TRUE(v.frm.settsFont.italic);
    EXPECT_TRUE(next.surface.Font().italic);
    EXPECT_FALSE(v.frm.prtwt2.Checked);
    EXPECT_TRUE(v.frm.prtwt3.Checked);
    EXPECT_EQ(v.frm.ass32.Caption, "Drag/Off");
    EXPECT_EQ(v.frm.dxfloset.Caption, "Dimensions");
    EXPECT_EQ(v.frm.settsFont.name, "Caf\xC3\xA9 Sans");
    EXPECT_FLOAT_EQ(v.TextSize, 9.5f);
    EXPECT_FLOAT_EQ(v.ArrowSize, 12.0f);
    EXPECT_EQ(v.ArrowStyle, 3);
    EXPECT_TRUE(v.frm.dim3.Checked);
    EXPECT_EQ(v.TextJustify, 2);
    EXPECT_TRUE(v.frm.tk8.Checked);
    EXPECT_EQ(v.InchTolerance, 0.03125);
    EXPECT_TRUE(v.frm.dtol5.Checked);
    EXPECT_EQ(v.AngleDisplay, 1);
    EXPECT_TRUE(v.frm.ang2.Checked);
    EXPECT_EQ(v.DecimalPlaces, 4);
    EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (4)");
    EXPECT_EQ(v.frm.retrad.Caption, "Return Diameter");
    EXPECT_EQ(v.frm.funkc2.BackColor, 0x0000FF);
    EXPECT_EQ(v.UnitCode, "cm");
    EXPECT_TRUE(v.frm.num4a.Checked);
    EXPECT_FALSE(v.frm.num1.Checked);
    EXPECT_EQ(v.DrawingDrive, "C:");
    EXPECT_EQ(v.DrawingFolder, dir.str() + "/drawings");
    EXPECT_EQ(v.OldDrawingFolder, dir.str() + "/old");
    EXPECT_EQ(v.AssociateFolder, dir.str() + "/symbols");
    EXPECT_EQ(v.HatchFolder, dir.str() + "/hatches");
    EXPECT_EQ(v.MultiLineFolder, dir.str() + "/mlines");
    EXPECT_EQ(v.DxfFolder, dir.str() + "/dxf");
    EXPECT_EQ(v.TextFileFolder, dir.str() + "/notes");
    EXPECT_EQ(v.DxfTextAspect, "0.9");
    EXPECT_EQ(v.DxfPath, dir.str() + "/dxf/plan.dxf");
    EXPECT_EQ(v.LastDxfName, "plan.dxf");
    EXPECT_EQ(v.LastDrawingName, "house.vx9");
    EXPECT_EQ(v.frm.BackColor, 0x123456);
    EXPECT_EQ(v.frm.entry.BackColor, 0x654321);
    EXPECT_EQ(v.frm.entry.ForeColor, 0xABCDEF);
    // The three saved colours also spread to other windows and controls when the interface is set
    // up.
    EXPECT_EQ(v.settup.BackColor, 0x123456);
    EXPECT_EQ(v.frm.List1.BackColor, 0x654321);
    EXPECT_EQ(v.frm.Label7.ForeColor, 0xABCDEF);
}

TEST(SettingsFileRoundTrip, ColoursChosenInTheColourWindowComeBack) {
    TempFolder dir;
    {
        Program first;
        Vary& v = *first.v;
        v.ProgramFolder = dir.str();
        LoadSettingsFile(v);
        ApplyLoadedSettings(v);
        ApplySettingsToInterface(v);
        MenuClick(v, "incol");
        // The colour answers are queued before the clicks; the first click takes the first colour
        // and the second click takes the next.
        first.dialogs.colourAnswers = {0x0000FF, 0xFF0000};
        SettupLabel2Click(v);  // red windows
        SettupLabel3Click(v);  // blue boxes
        // During the run the filter dialog's list has taken the box colour.
        ASSERT_EQ(v.frmfilter.List1.BackColor, 0xFF0000);
        SaveSettings(v);
    }
    Program next;
    Vary& v = *next.v;
    v.ProgramFolder = dir.str();
    LoadSettingsFile(v);
    ApplyLoadedSettings(v);
    ApplySettingsToInterface(v);
    for (Colour c : {v.frm.BackColor, v.settup.BackColor, v.frmfilter.BackColor}) EXPECT_EQ(c, 0x0000FF);
    for (Colour c : {v.frm.entry.BackColor, v.frm.setts.BackColor, v.frm.List1.BackColor, v.settup.Text1.BackColor})
        EXPECT_EQ(c, 0xFF0000);
    // The filter dialog's list and boxes are black again after a restart.
    EXPECT_EQ(v.frmfilter.List1.BackColor, kBlack);
    EXPECT_EQ(v.frmfilter.Text1.BackColor, kBlack);
}

TEST(SettingsFileRoundTrip, KeysOutsideTheTableAreGoneAfterTheNextSave) {
    TempFolder dir;
    std::vector<std::uint8_t> b;
    // Neither key is in the table ("TSIZEXA" differs in case), so the next save drops both.
    Record(b, "mystery", "1");
    Record(b, "TSIZEXA", "5");
    WriteBytes(dir.file("vxset.db"), b);
    Program p;
    p.v->ProgramFolder = dir.str();
    LoadSettingsFile(*p.v);
    ApplyLoadedSettings(*p.v);
    SaveSettings(*p.v);
    Program q;
    q.v->ProgramFolder = dir.str();
    LoadSettingsFile(*q.v);
    // The rewritten file holds only the table's 35 records.
    EXPECT_EQ(q.v->SettingCount, 36);
    for (int i = 0; i <= 50; ++i) {
        EXPECT_NE(q.v->SettingKey[i], "mystery");
        EXPECT_NE(q.v->SettingKey[i], "TSIZEXA");
    }
}

TEST(ProgramFolder, ExecutableFolderWhenWritableElseUserDataFolder) {
    TempFolder exe;
    TempFolder data;
    const std::string userData = data.file("Vantrel/data");
    // The executable folder is chosen when a file can be written there, and the user data folder
    // is then not created.
    EXPECT_EQ(ChooseProgramFolder(exe.str(), userData), exe.str());
    EXPECT_FALSE(fs::exists(userData));
    // No probe file is left behind.
    EXPECT_TRUE(fs::is_empty(exe.path));

    // A folder that cannot be written (here: one that does not exist, below a plain file).
    WriteBytes(exe.file("plain"), {0});
    // A path below a plain file cannot be created, so the user data folder is chosen and created
    // on the spot.
    EXPECT_EQ(ChooseProgramFolder(exe.file("plain/bin"), userData), userData);
    EXPECT_TRUE(fs::is_directory(userData));
    // An empty executable path also falls back to the user data folder.
    EXPECT_EQ(ChooseProgramFolder("", userData), userData);
}

TEST(ProgramFolder, SettingsFileLivesInTheProgramFolder) {
    Program p;
    p.v->ProgramFolder = "/opt/vantrel";
    EXPECT_EQ(SettingsFilePath(*p.v), "/opt/vantrel/vxset.db");
    p.v->ProgramFolder = "/opt/vantrel/";
    // A trailing slash on the program folder gives no doubled separator in the path.
    EXPECT_EQ(SettingsFilePath(*p.v), "/opt/vantrel/vxset.db");
}

}  // namespace
}  // namespace vantrel
