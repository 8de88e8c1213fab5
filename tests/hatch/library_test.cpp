// The hatch library: the .vxh reader and writer, byte for byte, the listing of names and
// the Selection List's Remove Hatch and Save Hatch modes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/binio.h"
#include "core/entity.h"
#include "core/textroom.h"
#include "hatch/hatch.h"
#include "hatch/texts.h"
#include "support/golden.h"
#include "hatch/hatch_fixture.h"

namespace vantrel::test {
namespace {

const std::string kFixture = std::string(VANTREL_TEST_DATA) + "/hatch/cloisonne.vxh";
const std::string kCloisonne = "Cloisonn\xC3\xA9";  // "Cloisonné" in UTF-8

struct HatchFiles : FilesTest {
    HatchDrawing d;
    Vary& h = *d.v;
    void Row(const std::string& name, float x1 = 1) { d.Row(name, kLine, x1, 2, 3, 4, 10, 10); }
};

TEST_F(HatchFiles, ReaderTakesEveryFieldOfTheHandWrittenFixture) {
    d.Row("Old", kPoint, 0, 0, 0, 0, 1, 1);
    ASSERT_TRUE(OpenHatchFile(h, kFixture));
    ASSERT_EQ(h.HatchLibCount, 3);  // appended after the rows already there
    HatchElement line = HatchRow(h, 1), circle = HatchRow(h, 2);
    HatchElement want;
    want.X1 = 0, want.Y1 = 5, want.X2 = 10, want.Y2 = 5, want.CellWidth = 10, want.CellHeight = 10;
    want.Color = 0xFF, want.LineStyle = 1, want.Type = 1, want.Name = kCloisonne;
    EXPECT_EQ(line, want);
    want = HatchElement{};
    want.X1 = 5, want.Y1 = 5, want.CellWidth = 10, want.CellHeight = 10, want.Radius = 2;
    want.Color = 0xFF00, want.Type = 2, want.Name = kCloisonne;
    EXPECT_EQ(circle, want);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST_F(HatchFiles, WriterGivesTheFixtureBackByteForByteAndOnlyThePatternsRows) {
    ASSERT_TRUE(OpenHatchFile(h, kFixture));
    Row("Other");
    // The pattern's rows lie between rows of other patterns and a removed row.
    ASSERT_TRUE(OpenHatchFile(h, kFixture));
    h.HatchLibName[0] = kNoHatch;
    h.HatchLibName[1] = kNoHatch;
    h.CurHatch = kCloisonne;
    ASSERT_TRUE(SaveHatchFile(h, In("saved.vxh")));
    EXPECT_EQ(h.CurHatch, kNoHatch);
    EXPECT_TRUE(MatchesGolden(Bytes(In("saved.vxh")), kFixture));
}

TEST_F(HatchFiles, OneRecordIsItsSeventyBytesAndItsName) {
    HatchElement e;
    e.X1 = 1.5f, e.Angle1 = 0.5, e.Color = -2, e.LineStyle = 4, e.Type = 3, e.Radius = 1, e.Name = "AB";
    AppendHatchRow(h, e);
    const auto b = HatchFileBytes(h, "AB");
    ASSERT_EQ(b.size(), 72u);
    const std::vector<std::uint8_t> x1 = {0x00, 0x00, 0xC0, 0x3F};                         // 1.5f
    const std::vector<std::uint8_t> a1 = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};                    // 0.5
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 4), x1);
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 40, b.begin() + 44), (std::vector<std::uint8_t>{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 44, b.begin() + 52), a1);
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 60, b.begin() + 64), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 64, b.end()),
              (std::vector<std::uint8_t>{4, 0, 3, 0, 2, 0, 'A', 'B'}));
}

TEST_F(HatchFiles, RoundTripGivesEqualRowsAtTheEnd) {
    d.Row("R", kArc, 1, 2, 3, 4, -10, 20, 5, 1.25, 4.5, 3);
    d.Row("R", kCircle, -7.25f, 8, 0, 0, -10, 20, 2.5f, 0, 0, 2);
    h.HatchLibName[0] = "R";
    h.CurHatch = "R";
    ASSERT_TRUE(SaveHatchFile(h, In("r.vxh")));
    ASSERT_TRUE(OpenHatchFile(h, In("r.vxh")));
    ASSERT_EQ(h.HatchLibCount, 4);
    EXPECT_EQ(HatchRow(h, 2), HatchRow(h, 0));
    EXPECT_EQ(HatchRow(h, 3), HatchRow(h, 1));
}

TEST_F(HatchFiles, DamagedFilesLeaveTheLibraryAsItWasOrGiveTheirWholeRecords) {
    auto fixture = Bytes(kFixture);
    Row("Keep");
    // An empty file, one shorter than a record, or one of garbage adds nothing and says so.
    struct Refused {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } refused[] = {
        {"empty.vxh", {}, hatchtext::kEmpty},
        {"short.vxh", std::vector<std::uint8_t>(fixture.begin(), fixture.begin() + 69), hatchtext::kDamaged},
        {"garbage.vxh", std::vector<std::uint8_t>(300, 0xEE), hatchtext::kDamaged},
        {"zeros.vxh", std::vector<std::uint8_t>(200000, 0), hatchtext::kDamaged},
    };
    for (const Refused& r : refused) {
        WriteBytes(In(r.name), r.bytes);
        d.dialogs.messages.clear();
        EXPECT_FALSE(OpenHatchFile(h, In(r.name))) << r.name;
        EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{r.message + In(r.name)}) << r.name;
        EXPECT_EQ(h.HatchLibCount, 1) << r.name;
    }
    // Whole records followed by stray bytes: the whole ones are taken, the rest reported.
    auto cut = fixture;
    cut.insert(cut.end(), fixture.begin(), fixture.end());
    cut.insert(cut.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    WriteBytes(In("cut.vxh"), cut);
    d.dialogs.messages.clear();
    EXPECT_TRUE(OpenHatchFile(h, In("cut.vxh")));
    EXPECT_EQ(h.HatchLibCount, 5);
    EXPECT_EQ(HatchRow(h, 3), HatchRow(h, 1));
    EXPECT_EQ(HatchRow(h, 4), HatchRow(h, 2));
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kCutShort + In("cut.vxh")});
    // A field out of range refuses the whole file.
    struct Bad {
        size_t offset;
        std::vector<std::uint8_t> bytes;
    } bads[] = {
        {64 + 79, {5, 0}},                // line style 5 in the second record
        {66, {4, 0}},                     // kind 4 (ellipse) is no element
        {0, {0, 0, 0xC0, 0x7F}},          // X1 not a number
        {40 + 79, {0, 0, 0x80, 0xBF}},    // radius -1
        {68, {0xFF, 0x00}},               // name longer than the file
    };
    for (const Bad& b : bads) {
        auto bytes = fixture;
        std::copy(b.bytes.begin(), b.bytes.end(), bytes.begin() + b.offset);
        WriteBytes(In("bad.vxh"), bytes);
        const int before = h.HatchLibCount;
        d.dialogs.messages.clear();
        EXPECT_FALSE(OpenHatchFile(h, In("bad.vxh"))) << b.offset;
        EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kDamaged + In("bad.vxh")}) << b.offset;
        EXPECT_EQ(h.HatchLibCount, before) << b.offset;
    }
    // A missing file is reported.
    d.dialogs.messages.clear();
    EXPECT_FALSE(OpenHatchFile(h, In("missing.vxh")));
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kUnreadable + In("missing.vxh")});
    EXPECT_EQ(h.HatchLibCount, 5);
    EXPECT_EQ(HatchRow(h, 0).Name, "Keep");
}

TEST_F(HatchFiles, AFileThatDoesNotFitIsRefusedWhole) {
    for (int i = 0; i < 998; ++i) Row("Full", static_cast<float>(i));
    // The fixture's two records and a record of no element kind after them: with room for two
    // rows that record is read and refuses the file; with room for one, reading stops at the
    // second record.
    auto bytes = Bytes(kFixture);
    std::vector<std::uint8_t> bad(bytes.begin(), bytes.begin() + 79);
    bad[66] = 4;
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    WriteBytes(In("more.vxh"), bytes);
    EXPECT_FALSE(OpenHatchFile(h, In("more.vxh")));
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kDamaged + In("more.vxh")});
    Row("Full", 998);
    ASSERT_EQ(h.HatchLibCount, 999);
    d.dialogs.messages.clear();
    EXPECT_FALSE(OpenHatchFile(h, In("more.vxh")));
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kLibraryFull + In("more.vxh")});
    EXPECT_FALSE(OpenHatchFile(h, kFixture));
    EXPECT_EQ(h.HatchLibCount, 999);
    EXPECT_TRUE(d.dialogs.Shown(hatchtext::kLibraryFull + kFixture));
    Row("Last");
    EXPECT_FALSE(AppendHatchRow(h, HatchRow(h, 0)));
    EXPECT_EQ(h.HatchLibCount, kHatchLibRows);
}

// A file far larger than one piece of the read, of records with the longest names, is read
// record by record into the same rows as its bytes in memory give.
TEST_F(HatchFiles, AFileIsReadRecordByRecordAsItsBytesAre) {
    for (int k = 0; k < 6; ++k) {
        HatchElement e;
        e.Type = 1, e.X1 = static_cast<float>(k), e.CellWidth = 10, e.CellHeight = 10;
        e.Name = std::string(65535 - k, static_cast<char>('a' + k));
        AppendHatchRow(h, e);
    }
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < 6; ++k) {
        const auto one = HatchFileBytes(h, h.HatchLibName[k]);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    bytes.insert(bytes.end(), {1, 2, 3});  // and a record cut short
    WriteBytes(In("long.vxh"), bytes);
    ASSERT_GT(bytes.size(), 5u * 64 * 1024);
    std::vector<HatchElement> rows;
    bool cut = false;
    ASSERT_TRUE(ParseHatchFile(bytes, rows, cut));
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_TRUE(OpenHatchFile(h, In("long.vxh")));
    ASSERT_EQ(h.HatchLibCount, 12);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(HatchRow(h, 6 + k), rows[k]) << k;
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kCutShort + In("long.vxh")});
}

// The names read count with those the library holds, within the bound of a drawing's text:
// long names whole while they fit, then cut to their first 64 characters, the rows of one
// pattern keeping one name (the rows read before the bound was reached within it are cut
// with it); short names whole; the user is told.
TEST_F(HatchFiles, PatternNamesStayWithinTheBoundAndEachPatternKeepsOneName) {
    constexpr std::size_t kLong = 65535;
    const std::string a(kLong, 'a'), b(kLong, 'b'), c(kLong, 'c');
    ByteWriter w;
    auto record = [&w](const std::string& name) {
        for (float f : {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 10.0f, 10.0f, 0.0f}) w.F32(f);
        w.F64(0);
        w.F64(0);
        w.I32(0xFF);
        w.I16(0);
        w.I16(kLine);
        w.Text(name);
    };
    for (const std::string* name : {&a, &a, &a, &b, &b, &b}) record(*name);
    record("Short");
    record("Short");
    record(c);
    WriteBytes(In("names.vxh"), w.Bytes());

    // The library holds all but room for pattern a, one row of b and 100 bytes.
    const std::size_t left = 4 * kLong + 100;
    Row(std::string(kMostDrawingTextBytes - left, 'h'));
    ASSERT_TRUE(OpenHatchFile(h, In("names.vxh")));
    ASSERT_EQ(h.HatchLibCount, 10);
    for (int r = 1; r <= 3; ++r) EXPECT_TRUE(h.HatchLibName[r] == a) << r;
    for (int r = 4; r <= 6; ++r) EXPECT_EQ(h.HatchLibName[r], std::string(64, 'b')) << r;
    EXPECT_EQ(h.HatchLibName[7], "Short");
    EXPECT_EQ(h.HatchLibName[8], "Short");
    EXPECT_EQ(h.HatchLibName[9], std::string(64, 'c'));
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::NamesCutMessage() + In("names.vxh")});

    // Into a library with room for them the names are whole, and nothing is said.
    d.dialogs.messages.clear();
    h.HatchLibName[0] = "h";
    ASSERT_TRUE(OpenHatchFile(h, In("names.vxh")));
    ASSERT_EQ(h.HatchLibCount, 19);
    for (int r = 13; r <= 15; ++r) EXPECT_TRUE(h.HatchLibName[r] == b) << r;
    EXPECT_TRUE(h.HatchLibName[18] == c);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

TEST_F(HatchFiles, AWriteThatFailsIsReportedAndKeepsTheOldFile) {
    Row("P");
    // No folder to write into: reported, the name let go, nothing made.
    const std::string nowhere = In("no/such/folder/p.vxh");
    h.CurHatch = "P";
    EXPECT_FALSE(SaveHatchFile(h, nowhere));
    EXPECT_EQ(h.CurHatch, kNoHatch);
    EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::kWriteFailed + nowhere + "\nCannot write " +
                                                           nowhere + ": " + std::strerror(ENOENT)});
    EXPECT_FALSE(std::filesystem::exists(In("no")));
    // An old file whose replacement cannot be made: the scratch file the writer makes beside
    // it cannot be created (a folder that is not empty holds its name), so the old file
    // keeps every byte.
    const std::string old = In("old.vxh");
    std::filesystem::copy_file(kFixture, old);
    std::filesystem::create_directories(TemporaryPathFor(old) + "/held");
    d.dialogs.messages.clear();
    h.CurHatch = "P";
    EXPECT_FALSE(SaveHatchFile(h, old));
    EXPECT_EQ(h.CurHatch, kNoHatch);
    EXPECT_EQ(d.dialogs.messages,
              std::vector<std::string>{hatchtext::kWriteFailed + old + "\nCannot write " + old + ": the name " +
                                       TemporaryPathFor(old) +
                                       ", which the save needs for its temporary file, is taken by a folder. Remove it, "
                                       "or save under another name."});
    EXPECT_EQ(Bytes(old), Bytes(kFixture));
    // A shorter pattern written over a longer file leaves exactly its own records.
    std::filesystem::copy_file(kFixture, In("p.vxh"));
    h.CurHatch = "P";
    ASSERT_TRUE(SaveHatchFile(h, In("p.vxh")));
    EXPECT_EQ(Bytes(In("p.vxh")), HatchFileBytes(h, "P"));
    EXPECT_EQ(Bytes(In("p.vxh")).size(), 71u);
}

TEST_F(HatchFiles, ListingShowsEachRunOfANameOnceAndSkipsRemovedRows) {
    for (const char* n : {"A", "A", "B", "A", "a", "??????"}) Row(n);
    d.Menu("ht3");
    EXPECT_EQ(h.frm.List1.Items, (std::vector<std::string>{"A", "B", "A", "a"}));
    EXPECT_EQ(h.frm.Label3.Caption, "Select Hatch");
    EXPECT_EQ(h.CurHatch, "a");
    EXPECT_EQ(h.Focus, "List1");
}

TEST_F(HatchFiles, MenusReportALibraryWithNothingToList) {
    struct Case {
        const char* item;
        const char* message;
    } cases[] = {{"ht3", hatchtext::kNoneLoaded}, {"ht7", hatchtext::kNoneToSave}, {"ht11", hatchtext::kNoneToRemove}};
    for (const Case& c : cases) {
        d.dialogs.messages.clear();
        d.Menu(c.item);
        EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{c.message}) << c.item;
    }
    Row(kNoHatch);
    d.dialogs.messages.clear();
    d.Menu("ht3");
    d.Menu("ht11");
    d.Menu("ht7");  // rows, all removed: Save shows nothing
    EXPECT_EQ(d.dialogs.messages, (std::vector<std::string>{hatchtext::kNoneLoaded, hatchtext::kNoneToRemove}));
    EXPECT_EQ(h.HatchLibCount, 1);
}

TEST_F(HatchFiles, RemoveMarksEveryRowOfThePatternAndSaveWritesItThroughTheDialog) {
    for (const char* n : {"A", "B", "A"}) Row(n);
    d.Menu("ht11");
    d.ListClick("A");
    EXPECT_EQ(h.HatchLibName[0], kNoHatch);
    EXPECT_EQ(h.HatchLibName[1], "B");
    EXPECT_EQ(h.HatchLibName[2], kNoHatch);
    EXPECT_EQ(h.HatchLibCount, 3);
    EXPECT_EQ(h.frm.List1.Items, (std::vector<std::string>{"B", "A"}));

    h.HatchFolder = dir + "/drawings";
    d.dialogs.saveAnswers.push_back(In("b.vxh"));
    d.Menu("ht7");
    d.ListClick("B");
    ASSERT_EQ(d.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(d.dialogs.saveRequests[0].name, "B.vxh");
    EXPECT_EQ(d.dialogs.saveRequests[0].title, "Save Hatch");
    EXPECT_EQ(d.dialogs.saveRequests[0].filter, "Vantrel Hatch (*.vxh)|*.vxh");
    EXPECT_TRUE(d.dialogs.saveRequests[0].confirmOverwrite);
    EXPECT_EQ(Bytes(In("b.vxh")), HatchFileBytes(h, "B"));
    EXPECT_EQ(Bytes(In("b.vxh")).size(), 71u);
    EXPECT_EQ(h.CurHatch, kNoHatch);
    // Cancel writes nothing and keeps the name.
    d.Menu("ht7");
    d.ListClick("B");
    EXPECT_EQ(h.CurHatch, "B");
}

TEST_F(HatchFiles, OpenStartsPlacingTheFilesPattern) {
    d.dialogs.openAnswers.push_back(kFixture);
    d.Menu("ht8");
    EXPECT_EQ(h.HatchLibCount, 2);
    EXPECT_EQ(h.CurFunction, "Place Hatch");
    EXPECT_EQ(h.ReturnFunction, "Place Hatch");
    EXPECT_EQ(h.CurStep, 0);
    EXPECT_EQ(h.CurHatch, kCloisonne);
    EXPECT_EQ(h.frm.entry.Text, "Press F1 to finish.");
    EXPECT_EQ(h.HatchFolder, std::string(VANTREL_TEST_DATA) + "/hatch");
    // The same file title again is refused before anything is read.
    std::filesystem::copy_file(kFixture, In("Cloisonn\xC3\xA9.vxh"));
    d.dialogs.openAnswers.push_back(In("Cloisonn\xC3\xA9.vxh"));
    d.Menu("ht8");
    EXPECT_TRUE(d.dialogs.Shown(hatchtext::kAlreadyLoaded));
    EXPECT_EQ(h.HatchLibCount, 2);
    // Cancel changes nothing.
    d.Menu("ht8");
    EXPECT_EQ(h.HatchLibCount, 2);
}

TEST_F(HatchFiles, ScaleTakesDigitsAndOneSeparator) {
    struct Case {
        std::string answer;
        float scale;
        const char* message;
    } cases[] = {
        {"2", 2, nullptr},          {"0,25", 0.25f, nullptr},         {"64", 64, nullptr},
        {"64.5", 1, "Value is out of range!"}, {"0.1", 0.1f, nullptr}, {"0.09", 1, "Value is out of range!"},
        {"1.2.3", 1, "Invalid entry!"}, {"-2", 1, "Invalid entry!"},   {"1,000", 1, nullptr},
        {"", 1, nullptr},           {".", 1, "Invalid entry!"},        {"2e1", 1, "Invalid entry!"},
    };
    for (const Case& c : cases) {
        h.HatchScale = 1;
        d.dialogs.messages.clear();
        d.dialogs.inputAnswers.push_back(c.answer);
        d.Menu("ht10");
        EXPECT_FLOAT_EQ(h.HatchScale, c.scale) << c.answer;
        const std::vector<std::string> want = c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(d.dialogs.messages, want) << c.answer;
    }
    h.HatchScale = 0.5f;
    d.dialogs.inputAnswers.push_back(std::nullopt);
    d.Menu("ht10");
    ASSERT_FALSE(d.dialogs.inputPrompts.empty());
    EXPECT_EQ(d.dialogs.inputPrompts.back(), "Current Hatch Scale is .500:\n\rEnter a new Hatch Scale.");
}

}  // namespace
}  // namespace vantrel::test
