// The associate library's .vxa files. The fixture tests/data/assoc/pair.vxa was written byte
// by byte from the record layout (little-endian, no padding), 201 bytes, two records:
//   record 1 (bytes 0-99, a line member):
//     0-39   ten 32-bit floats X1 Y1 .. X5 Y5: 0, 0, 100 (00 00 c8 42), -50 (00 00 48 c2), then six 0
//     40-51  S1 S2 S3: three 0 floats
//     52-75  D1 D2 D3: three 0 doubles
//     76-79  colour 0x0000FF (ff 00 00 00)
//     80-81  layer 3 (03 00); 82-83 style 2 (02 00); 84-85 kind 11 (0b 00)
//     86-97  text: length 10 (0a 00) and "Beginhatch" (the member's hatch-group tag)
//     98-99  font: length 0 (00 00)
//   record 2 (bytes 100-200, a text member):
//     100-139 X1 12.5 (00 00 48 41), Y1 -4 (00 00 80 c0), X2 height 2.5 (00 00 20 40),
//             Y2 justification 1 (00 00 80 3f), then six 0
//     140-151 S1 S2 S3: 0
//     152-175 D1 angle 45 degrees (00 00 00 00 00 80 46 40), D2 D3 0
//     176-179 colour 0xFF0000 (00 00 ff 00)
//     180-181 layer 0; 182-183 style 0; 184-185 kind 16 (10 00)
//     186-193 text: length 6 (06 00) and "Façade" in Windows-1252 (the c-cedilla is e7)
//     194-200 font: length 5 (05 00) and "Arial"
#include "assoc/assoc_data.h"
#include "core/textroom.h"
#include "support/drawing.h"
#include "support/scratch.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "assoc/assoc.h"
#include "assoc/library.h"
#include "assoc/texts.h"
#include "core/binio.h"
#include "core/entity.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class VxaTest : public ToolsTest {
protected:
    ScratchFolder scratch{"vxa"};
    const fs::path dir = scratch.path();

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::vector<std::uint8_t> Fixture() { return ReadWholeFile(Data("pair.vxa")).value(); }

    // A member written straight into the table, as Create leaves one.
    int Member(std::int16_t kind, const std::string& name) {
        int s = v.EntityCount++;
        v.ent.EntType[s] = kind;
        v.ent.EntState[s] = EntStateCode::Out;
        v.ent.EntAssociate[s] = name;
        return s;
    }
};

TEST_F(VxaTest, ReadsTheFixtureIntoMembersOfTheFileTitle) {
    v.EntityCount = 5;
    v.SavedEntityCount = 5;
    ASSERT_EQ(OpenAssociateFile(v, Data("pair.vxa"), "pair.vxa").message, "");
    ASSERT_EQ(v.EntityCount, 7);
    EXPECT_EQ(v.SavedEntityCount, 7);  // an unchanged drawing stays unchanged
    const EntityTable& e = v.ent;
    EXPECT_EQ(e.EntType[5], 11);
    EXPECT_EQ(e.EntX2[5], 100.0f);
    EXPECT_EQ(e.EntY2[5], -50.0f);
    EXPECT_EQ(e.EntColor[5], 0x0000FF);
    EXPECT_EQ(e.EntLayer[5], 3);
    EXPECT_EQ(e.EntStyle[5], 2);
    EXPECT_EQ(e.EntText[5], "Beginhatch");
    EXPECT_EQ(e.EntTag[5], "Beginhatch");  // line, circle and arc members carry their tag
    EXPECT_EQ(e.EntType[6], 16);
    EXPECT_EQ(e.EntX1[6], 12.5f);
    EXPECT_EQ(e.EntY1[6], -4.0f);
    EXPECT_EQ(e.EntX2[6], 2.5f);
    EXPECT_EQ(e.EntY2[6], 1.0f);
    EXPECT_EQ(e.EntD1[6], 45.0);
    EXPECT_EQ(e.EntColor[6], 0xFF0000);
    EXPECT_EQ(e.EntText[6], "Fa\xC3\xA7" "ade");
    EXPECT_EQ(e.EntFont[6], "Arial");
    EXPECT_NE(e.EntTag[6], "Fa\xC3\xA7" "ade");
    for (int s : {5, 6}) {
        EXPECT_EQ(e.EntState[s], EntStateCode::Out);
        EXPECT_EQ(e.EntAssociate[s], "pair.vxa");
    }
    EXPECT_EQ(v.LayerUsed[3], "Yes:");
    EXPECT_EQ(v.LayerUsed[0], "Yes:");
    EXPECT_EQ(v.LayerUsed[1], "No :");
}

TEST_F(VxaTest, OpeningIntoAChangedDrawingLeavesItChanged) {
    v.EntityCount = 5;
    v.SavedEntityCount = 3;
    ASSERT_EQ(OpenAssociateFile(v, Data("pair.vxa"), "pair.vxa").message, "");
    EXPECT_EQ(v.EntityCount, 7);
    EXPECT_EQ(v.SavedEntityCount, 3);
}

TEST_F(VxaTest, WritesTheFixtureBackByteForByte) {
    ASSERT_EQ(OpenAssociateFile(v, Data("pair.vxa"), "pair.vxa").message, "");
    EXPECT_EQ(AssociateFileBytes(v, "pair.vxa"), Fixture());
    v.CurAssociate = "pair.vxa";
    v.CurStep = 2;
    std::string path = (dir / "copy.vxa").string();
    ASSERT_EQ(SaveAssociateFile(v, path), "");
    EXPECT_EQ(ReadWholeFile(path).value(), Fixture());
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurAssociate, "??????");
}

TEST_F(VxaTest, RoundTripKeepsEveryDefinedColumnAndTheSlotOrder) {
    // A hatch group of a line, a circle and an arc, a point and an angular dimension, with
    // another definition's member between them that must not be written.
    int line = Member(11, "chair");
    v.ent.EntTag[line] = "Beginhatch";
    v.ent.EntX1[line] = -1.25f; v.ent.EntY1[line] = 3.5f; v.ent.EntX2[line] = 7; v.ent.EntY2[line] = 8;
    v.ent.EntStyle[line] = 4;
    Member(12, "table");
    int circle = Member(12, "chair");
    v.ent.EntTag[circle] = "Hatch";
    v.ent.EntS3[circle] = 9.75f;
    int arc = Member(13, "chair");
    v.ent.EntTag[arc] = "Endhatch";
    v.ent.EntD1[arc] = 0.25; v.ent.EntD2[arc] = 3.0; v.ent.EntX4[arc] = 11; v.ent.EntY4[arc] = -12;
    int ang = Member(20, "chair");
    v.ent.EntText[ang] = "45.00";
    v.ent.EntFont[ang] = "Courier";
    v.ent.EntX5[ang] = 55; v.ent.EntY5[ang] = 66; v.ent.EntS1[ang] = 1.5f; v.ent.EntD3[ang] = 12.5;
    v.ent.EntLayer[ang] = 999; v.ent.EntColor[ang] = 0x123456; v.ent.EntStyle[ang] = 3;

    v.CurAssociate = "chair";
    std::string path = (dir / "chair.vxa").string();
    ASSERT_EQ(SaveAssociateFile(v, path), "");
    int first = v.EntityCount;
    ASSERT_EQ(OpenAssociateFile(v, path, "chair.vxa").message, "");
    ASSERT_EQ(v.EntityCount, first + 4);
    const EntityTable& e = v.ent;
    int order[] = {line, circle, arc, ang};
    for (int k = 0; k < 4; ++k) {
        int a = order[k], b = first + k;
        SCOPED_TRACE(k);
        EXPECT_EQ(e.EntType[b], e.EntType[a]);
        EXPECT_EQ(e.EntX1[b], e.EntX1[a]); EXPECT_EQ(e.EntY1[b], e.EntY1[a]);
        EXPECT_EQ(e.EntX2[b], e.EntX2[a]); EXPECT_EQ(e.EntY2[b], e.EntY2[a]);
        EXPECT_EQ(e.EntX4[b], e.EntX4[a]); EXPECT_EQ(e.EntY4[b], e.EntY4[a]);
        EXPECT_EQ(e.EntX5[b], e.EntX5[a]); EXPECT_EQ(e.EntY5[b], e.EntY5[a]);
        EXPECT_EQ(e.EntS1[b], e.EntS1[a]); EXPECT_EQ(e.EntS3[b], e.EntS3[a]);
        EXPECT_EQ(e.EntD1[b], e.EntD1[a]); EXPECT_EQ(e.EntD2[b], e.EntD2[a]); EXPECT_EQ(e.EntD3[b], e.EntD3[a]);
        EXPECT_EQ(e.EntColor[b], e.EntColor[a]);
        EXPECT_EQ(e.EntLayer[b], e.EntLayer[a]);
        EXPECT_EQ(e.EntStyle[b], e.EntStyle[a]);
        EXPECT_EQ(e.EntAssociate[b], "chair.vxa");
    }
    EXPECT_EQ(e.EntTag[first], "Beginhatch");
    EXPECT_EQ(e.EntTag[first + 1], "Hatch");
    EXPECT_EQ(e.EntTag[first + 2], "Endhatch");
    EXPECT_EQ(e.EntText[first + 2], "Endhatch");  // after the reload the text equals the tag
    EXPECT_EQ(e.EntText[first + 3], "45.00");
    EXPECT_EQ(e.EntFont[first + 3], "Courier");
}

// Changes one field of the fixture's second record and expects the whole file refused.
struct Damage {
    const char* what;
    size_t offset;   // into the file
    int size;        // 2 or 4 or 8
    double value;
};

TEST_F(VxaTest, RefusesADamagedFileBeforeWritingAnything) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Damage cases[] = {
        {"kind 10", 184, 2, 10},       {"kind 21", 184, 2, 21},     {"kind 0", 184, 2, 0},
        {"layer -1", 180, 2, -1},      {"layer 1000", 180, 2, 1000}, {"style -1", 182, 2, -1},
        {"style 5", 182, 2, 5},        {"NaN X1", 100, 4, nan},       {"infinite D1", 152, 8, HUGE_VAL},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        auto bytes = Fixture();
        if (d.size == 2) {
            std::int16_t x = static_cast<std::int16_t>(d.value);
            std::memcpy(&bytes[d.offset], &x, 2);
        } else if (d.size == 4) {
            float x = static_cast<float>(d.value);
            std::memcpy(&bytes[d.offset], &x, 4);
        } else {
            std::memcpy(&bytes[d.offset], &d.value, 8);
        }
        std::string path = Write("bad.vxa", bytes);
        v.EntityCount = 4;
        v.SavedEntityCount = 4;
        v.LayerUsed[3] = "No :";
        std::string error = OpenAssociateFile(v, path, "bad.vxa").message;
        EXPECT_EQ(error, assoctext::kBadFile + path);
        EXPECT_EQ(v.EntityCount, 4);
        EXPECT_EQ(v.SavedEntityCount, 4);
        EXPECT_EQ(v.LayerUsed[3], "No :");  // not even the first, sound record was taken
        EXPECT_NE(v.ent.EntAssociate[4], "bad.vxa");
    }
}

TEST_F(VxaTest, RefusesAFileThatDoesNotFitIntoTheFreeRoom) {
    std::string path = Data("pair.vxa");
    v.EntityCount = kEntityReserveLimit - 1;  // room for one member, the file holds two
    EXPECT_EQ(OpenAssociateFile(v, path, "pair.vxa").message, assoctext::kNoRoom + path);
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit - 1);
    v.EntityCount = kEntityReserveLimit - 2;  // exactly room
    EXPECT_EQ(OpenAssociateFile(v, path, "pair.vxa").message, "");
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit);
}

TEST_F(VxaTest, MoreRecordsThanAFileMayHoldAreRefused) {
    auto one = Fixture();
    one.resize(100);  // the line record alone
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i <= kMaxAssociateRecords; ++i) bytes.insert(bytes.end(), one.begin(), one.end());
    std::vector<AssociateRecord> records;
    EXPECT_EQ(ParseAssociateFile(bytes, records), VxaParse::Damaged);
    EXPECT_TRUE(records.empty());
    bytes.resize(bytes.size() - one.size());
    EXPECT_EQ(ParseAssociateFile(bytes, records), VxaParse::Ok);
    EXPECT_EQ(records.size(), size_t(kMaxAssociateRecords));
}

TEST_F(VxaTest, AnEmptyShortOrGarbageFileIsRefusedAndACutOneGivesItsWholeRecords) {
    v.EntityCount = 3;
    v.SavedEntityCount = 3;
    const auto fixture = Fixture();
    struct Refused {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } refused[] = {
        {"empty.vxa", {}, assoctext::kEmpty},
        {"short.vxa", std::vector<std::uint8_t>(fixture.begin(), fixture.begin() + 95), assoctext::kBadFile},
        {"garbage.vxa", std::vector<std::uint8_t>(400, 0x41), assoctext::kBadFile},
        {"zeros.vxa", std::vector<std::uint8_t>(300000, 0), assoctext::kBadFile},
    };
    for (const Refused& r : refused) {
        const std::string path = Write(r.name, r.bytes);
        const VxaOpened opened = OpenAssociateFile(v, path, r.name);
        EXPECT_FALSE(opened.loaded) << r.name;
        EXPECT_EQ(opened.message, r.message + path);
        EXPECT_EQ(v.EntityCount, 3) << r.name;
        EXPECT_EQ(v.SavedEntityCount, 3) << r.name;
    }
    // Through the menu: the message is shown and placing is not started.
    v.CurFunction = "Line";
    p.dialogs.openAnswers.push_back(Write("empty.vxa", {}));
    OpenAssociateMenuClick(v);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{assoctext::kEmpty + (dir / "empty.vxa").string()});
    EXPECT_EQ(v.CurFunction, "Line");

    // The second record cut in its middle: the first is taken, and the user told.
    auto bytes = fixture;
    bytes.resize(150);
    const std::string path = Write("cut.vxa", bytes);
    const VxaOpened opened = OpenAssociateFile(v, path, "cut.vxa");
    EXPECT_TRUE(opened.loaded);
    EXPECT_EQ(opened.message, assoctext::kCutShort + path);
    EXPECT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.ent.EntType[3], 11);
    EXPECT_EQ(v.ent.EntAssociate[3], "cut.vxa");
    EXPECT_EQ(v.ent.EntAssociate[4], "");
}

// Reading stops at the first record the drawing has no room for: what follows it is never
// read, and nothing is taken.
TEST_F(VxaTest, ReadingStopsAtTheRoomOfTheDrawing) {
    auto bytes = Fixture();
    auto bad = Fixture();
    bad[84] = 9;  // kind 9 is no member kind
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    const std::string path = Write("more.vxa", bytes);
    v.EntityCount = kEntityReserveLimit - 2;  // room for the two sound records
    EXPECT_EQ(OpenAssociateFile(v, path, "more.vxa").message, assoctext::kBadFile + path);
    v.EntityCount = kEntityReserveLimit - 1;  // room for one: the bad record is never reached
    EXPECT_EQ(OpenAssociateFile(v, path, "more.vxa").message, assoctext::kNoRoom + path);
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit - 1);
}

// A file many pieces of the read long is read record by record into the members its bytes
// give in memory.
TEST_F(VxaTest, AFileIsReadRecordByRecordAsItsBytesAre) {
    for (int k = 0; k < 5; ++k) {
        const int s = Member(16, "long");
        v.ent.EntX1[s] = static_cast<float>(k);
        v.ent.EntText[s] = std::string(60000 + k, static_cast<char>('a' + k));
        v.ent.EntFont[s] = std::string(30000, 'f');
    }
    const auto bytes = AssociateFileBytes(v, "long");
    ASSERT_GT(bytes.size(), 6u * 64 * 1024);
    const std::string path = Write("long.vxa", bytes);
    const int before = v.EntityCount;
    const VxaOpened opened = OpenAssociateFile(v, path, "long.vxa");
    ASSERT_TRUE(opened.loaded);
    EXPECT_EQ(opened.message, "");
    ASSERT_EQ(v.EntityCount, before + 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(v.ent.EntText[before + k], v.ent.EntText[1 + k]) << k;
        EXPECT_EQ(v.ent.EntFont[before + k], v.ent.EntFont[1 + k]) << k;
        EXPECT_EQ(v.ent.EntX1[before + k], static_cast<float>(k));
    }
    EXPECT_EQ(AssociateFileBytes(v, "long.vxa"), bytes);
}

// The members' texts count with those the drawing holds, within the bound of a drawing's
// text: long texts whole up to it, the one crossing it cut to what is left, every long one
// after it cut to 64 characters, short ones (hatch run tags) whole; the user is told.
TEST_F(VxaTest, MembersTextsStayWithinTheBoundOfTheDrawingsText) {
    auto record = [](ByteWriter& w, std::int16_t kind, const std::string& text, const std::string& font) {
        for (int i = 0; i < 13; ++i) w.F32(i == 2 ? 8.0f : 0.0f);
        for (int i = 0; i < 3; ++i) w.F64(0);
        w.I32(0xFF);
        w.I16(1);
        w.I16(0);
        w.I16(kind);
        w.Text(text);
        w.Text(font);
    };
    constexpr std::size_t kLong = 65535, kName = 7;  // "big.vxa"
    ByteWriter w;
    record(w, 16, std::string(kLong, 'x'), "Arial");
    record(w, 11, "Beginhatch", "");
    record(w, 16, std::string(kLong, 'y'), "Arial");  // crosses the bound
    record(w, 16, std::string(kLong, 'z'), "Arial");
    record(w, 11, "Endhatch", "");
    const std::string path = Write("big.vxa", w.Bytes());

    // The drawing holds all but this much: the first two members, the name of the third and
    // 1,000 bytes of its text. What it holds is what a save writes: the entities that are on.
    const std::size_t left = (kLong + 5 + kName) + (2 * 10 + kName) + kName + 1000;
    const std::size_t held = HeldText(v).Bytes();
    const int text = v.EntityCount++;
    v.ent.EntState[text] = EntStateCode::On;
    v.ent.EntType[text] = kText;
    v.ent.EntText[text] = std::string(kMostDrawingTextBytes - left - held, 'h');
    v.ent.EntFont[text].clear();
    v.ent.EntTag[text].clear();

    const VxaOpened opened = OpenAssociateFile(v, path, "big.vxa");
    ASSERT_TRUE(opened.loaded);
    EXPECT_EQ(opened.message,
              "This associate file holds more text than the drawing can take (32 MB in all). The text at that "
              "bound was cut to its first 1,000 characters, and the 1 text beyond it to its first 64 characters:\n" +
                  path);
    ASSERT_EQ(v.EntityCount, text + 6);
    EXPECT_EQ(v.ent.EntText[text + 1].size(), kLong);
    EXPECT_EQ(v.ent.EntTag[text + 2], "Beginhatch");
    EXPECT_EQ(v.ent.EntText[text + 3], std::string(1000, 'y'));
    EXPECT_EQ(v.ent.EntFont[text + 3], "Arial");
    EXPECT_EQ(v.ent.EntText[text + 4], std::string(64, 'z'));
    EXPECT_EQ(v.ent.EntTag[text + 5], "Endhatch");
    for (int s = text + 1; s < v.EntityCount; ++s) EXPECT_EQ(v.ent.EntAssociate[s], "big.vxa") << s;

    // Into a drawing with room for them, the same members are whole and nothing is said.
    v.ent.EntText[text].clear();
    const VxaOpened again = OpenAssociateFile(v, path, "big.vxa");
    EXPECT_EQ(again.message, "");
    EXPECT_EQ(v.ent.EntText[text + 8].size(), kLong);
    EXPECT_EQ(v.ent.EntText[text + 9].size(), kLong);
}

TEST_F(VxaTest, AMissingFileIsReported) {
    std::string path = (dir / "none.vxa").string();
    EXPECT_EQ(OpenAssociateFile(v, path, "none.vxa").message, assoctext::kCannotRead + path);
    EXPECT_EQ(v.EntityCount, 1);
}

TEST_F(VxaTest, AFailedSaveIsReportedAndASaveReplacesAnOldFile) {
    Member(15, "dot");
    v.CurAssociate = "dot";
    std::string path = (dir / "missing" / "dot.vxa").string();
    std::string error = SaveAssociateFile(v, path);
    EXPECT_EQ(error.rfind(assoctext::kWriteFailed + path, 0), 0u) << error;
    EXPECT_EQ(v.CurAssociate, "??????");
    EXPECT_EQ(v.CurStep, 0);
    // Saving over an existing file replaces it whole.
    std::string old = Write("old.vxa", Fixture());
    v.CurAssociate = "dot";
    ASSERT_EQ(SaveAssociateFile(v, old), "");
    EXPECT_EQ(ReadWholeFile(old).value().size(), 90u);
    // A folder at the temporary name: the message names it and says what to do.
    std::filesystem::create_directories(TemporaryPathFor(old) + "/held");
    v.CurAssociate = "dot";
    EXPECT_EQ(SaveAssociateFile(v, old), assoctext::kWriteFailed + old + "\nCannot write " + old + ": the name " +
                                             TemporaryPathFor(old) +
                                             ", which the save needs for its temporary file, is taken by a folder. "
                                             "Remove it, or save under another name.");
    EXPECT_EQ(ReadWholeFile(old).value().size(), 90u);
}

TEST_F(VxaTest, ListingShowsEachDefinitionOnceInTheOrderOfItsFirstMember) {
    v.frm.Label3.Caption = "Set Working Layer";
    ListAssociateNames(v);  // no members: nothing changes
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    Member(11, "b");
    Member(12, "b");
    Member(15, "??????");  // a removed definition's member
    Member(11, "a");
    int other = v.EntityCount++;
    v.ent.EntType[other] = kLine;
    v.ent.EntAssociate[other] = "";
    Member(16, "c");
    v.CurStep = 1;
    ListAssociateNames(v);
    EXPECT_EQ(v.frm.Label3.Caption, "Select Associate");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(AssociateNameTaken(v, "a"));
    EXPECT_FALSE(AssociateNameTaken(v, "A"));
}

}  // namespace
}  // namespace vantrel::test
