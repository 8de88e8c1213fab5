// The drawing file record, byte for byte.
#include <cstring>

#include "files/drawfile.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// Reads a T from the bytes at `offset` by copying them, so a field at an odd offset such as 97 is
// read without an aligned access; the caller must keep `offset + sizeof(T)` within `b`.
template <typename T>
T At(const std::vector<std::uint8_t>& b, std::size_t offset) {
    T x{};
    std::memcpy(&x, b.data() + offset, sizeof x);
    return x;
}

// A fresh program's save is compared byte for byte with a fixture file, and its 109 bytes are
// checked as well.
TEST_F(FilesTest, HeaderOfTheStartSettingsIsTheHandWrittenFixture) {
    // A fresh program: text and arrow size 48, closed arrows, left justified, 1/8 inch,
    // three-place degrees, Aqua, working layer 1, solid, "us", Garamond, Regular.
    v.cdlOne.DialogTitle = "Save Drawing";
    // File name and title are set as the save dialog leaves them, since SaveDrawing reads them
    // from `cdlOne`.
    v.cdlOne.FileName = In("empty.vx9");
    v.cdlOne.FileTitle = "empty.vx9";
    ASSERT_TRUE(SaveDrawing(v));
    EXPECT_EQ(Bytes(In("empty.vx9")), Bytes(FixturePath("header_only.vx9")));
    EXPECT_EQ(Bytes(In("empty.vx9")).size(), 109u);
}

// The drawing's font is Garamond but the colour and style box says Arial; the header must carry
// Arial.
TEST_F(FilesTest, HeaderTakesTheFontOfTheColourAndStyleBox) {
    v.FontName = "Garamond";
    v.frm.settsFont.name = "Arial";
    v.cdlOne.DialogTitle = "Save Drawing";
    v.cdlOne.FileName = In("font.vx9");
    v.cdlOne.FileTitle = "font.vx9";
    ASSERT_TRUE(SaveDrawing(v));
    auto bytes = Bytes(In("font.vx9"));
    ByteReader in(bytes);
    DrawingRecord header;
    // The third argument `true` reads the record with its third text, as in the format of the
    // records below; `AtEnd` then shows the file holds that one record and nothing more.
    ASSERT_TRUE(ReadDrawingRecord(in, header, true));
    EXPECT_EQ(header.Font, "Arial");
    EXPECT_TRUE(in.AtEnd());
}

// Layout traced from the offsets checked: X1 at 0, S3 at 48, doubles from 52, colour at 76, then
// the int16s layer, style and type at 80, 82 and 84. The three text counts follow from 86, so
// empty texts give 86 + 3 × 2 = 92 bytes.
TEST(DrawingRecord, FieldsLieAtTheirOffsetsWithoutPadding) {
    EntityTable t;
    const int s = 7;
    t.EntX1[s] = 1.5f;
    t.EntS3[s] = -2.25f;
    t.EntD1[s] = 30.125;
    t.EntD3[s] = -1e10;
    t.EntColor[s] = 0x80FF;
    t.EntLayer[s] = 999;
    t.EntStyle[s] = 4;
    t.EntType[s] = 25;
    ByteWriter w;
    WriteDrawingRecord(w, t, s);
    const auto& b = w.Bytes();
    ASSERT_EQ(b.size(), 92u);  // three empty texts
    EXPECT_EQ(At<float>(b, 0), 1.5f);
    EXPECT_EQ(At<float>(b, 48), -2.25f);
    EXPECT_EQ(At<double>(b, 52), 30.125);
    EXPECT_EQ(At<double>(b, 68), -1e10);
    EXPECT_EQ(At<std::int32_t>(b, 76), 0x80FF);
    EXPECT_EQ(At<std::int16_t>(b, 80), 999);
    EXPECT_EQ(At<std::int16_t>(b, 82), 4);
    EXPECT_EQ(At<std::int16_t>(b, 84), 25);
    EXPECT_EQ(At<std::int16_t>(b, 86), 0);
}

// With texts, each count at 86 is followed by its bytes: Text 2 bytes at 88–89, Font count at 90,
// Font 91–95, Tag count at 96, giving 92 + 2 + 5 + 7 = 106.
TEST(DrawingRecord, TextsAreCountedWindows1252Bytes) {
    EntityTable t;
    t.EntText[1] = "H\xC3\xA9";  // "Hé" in UTF-8
    t.EntFont[1] = "Arial";
    t.EntTag[1] = "Regular";
    ByteWriter w;
    WriteDrawingRecord(w, t, 1);
    const auto& b = w.Bytes();
    ASSERT_EQ(b.size(), 92u + 2 + 5 + 7);
    EXPECT_EQ(At<std::int16_t>(b, 86), 2);
    EXPECT_EQ(b[88], 'H');
    EXPECT_EQ(b[89], 0xE9);
    EXPECT_EQ(At<std::int16_t>(b, 90), 5);
    EXPECT_EQ(At<std::int16_t>(b, 97), 7);

    // Reading back turns the Windows-1252 byte 0xE9 into UTF-8 again.
    DrawingRecords back = ReadDrawingRecords(b.data(), b.size(), true);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].Text, "H\xC3\xA9");
    EXPECT_EQ(back.records[0].Font, "Arial");
    EXPECT_EQ(back.records[0].Tag, "Regular");
    EXPECT_FALSE(back.cutShort);

    // The old format has no third text: the same bytes read as one record and a stray Tag.
    DrawingRecords old = ReadDrawingRecords(b.data(), b.size(), false);
    // Traced: the old reader takes 86 + 4 + 7 = 97 bytes as one record, and the Tag's 9 bytes are
    // too few for another, hence `cutShort`.
    ASSERT_EQ(old.records.size(), 1u);
    EXPECT_TRUE(old.records[0].Tag.empty());
    EXPECT_TRUE(old.cutShort);
}

TEST(DrawingRecord, OnlyWholeRecordsAreRead) {
    EntityTable t;
    t.EntText[1] = "abc";
    t.EntType[1] = 1;
    t.EntType[2] = 2;
    ByteWriter w;
    WriteDrawingRecord(w, t, 1);  // 95 bytes
    const std::size_t first = w.Bytes().size();
    WriteDrawingRecord(w, t, 2);  // 92 bytes
    const auto& b = w.Bytes();
    ASSERT_EQ(first, 95u);
    struct Case {
        std::size_t size;
        std::size_t records;
        bool cutShort;
    } cases[] = {
        {0, 0, false},          {1, 0, true},           {85, 0, true},          {88, 0, true},
        {first - 1, 0, true},   {first, 1, false},      {first + 1, 1, true},   {first + 86, 1, true},
        {b.size() - 1, 1, true}, {b.size(), 2, false},
    };
    // Sizes of 85 and 88 stop inside the fixed part or just past Text's count. `first + 1` and
    // `first + 86` stop inside the second record: the first record is kept, the partial one
    // dropped and flagged.
    for (const Case& c : cases) {
        DrawingRecords r = ReadDrawingRecords(b.data(), c.size, true);
        EXPECT_EQ(r.records.size(), c.records) << "size " << c.size;
        EXPECT_EQ(r.cutShort, c.cutShort) << "size " << c.size;
    }
}

TEST(DrawingRecord, ALengthPastTheEndOrBelowZeroEndsTheRecords) {
    ByteWriter w;
    EntityTable t;
    WriteDrawingRecord(w, t, 1);
    std::vector<std::uint8_t> longText = w.Bytes();
    // The count claims 32767 bytes where only the two empty counts, 4 bytes, remain.
    longText[86] = 0xFF;  // Text count 0x7FFF with almost no bytes behind it
    longText[87] = 0x7F;
    std::vector<std::uint8_t> negative = w.Bytes();
    negative[86] = 0x00;
    negative[87] = 0x80;  // -32768
    for (const auto& b : {longText, negative}) {
        DrawingRecords r = ReadDrawingRecords(b.data(), b.size(), true);
        EXPECT_TRUE(r.records.empty());
        EXPECT_TRUE(r.cutShort);
    }
}

// The cap of 3 stops reading although 5 whole records are present.
TEST(DrawingRecord, ReadingStopsAtTheRecordCap) {
    ByteWriter w;
    EntityTable t;
    for (int i = 0; i < 5; ++i) WriteDrawingRecord(w, t, 1);
    DrawingRecords r = ReadDrawingRecords(w.Bytes().data(), w.Bytes().size(), true, 3);
    EXPECT_EQ(r.records.size(), 3u);
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// A file read in bounded pieces gives the same records as its bytes in memory, with records
// of the longest texts lying across the pieces, and says how it ends.
TEST_F(FilesTest, RecordsReadFromAFileInPiecesAreTheRecordsOfItsBytes) {
    ByteWriter w;
    std::vector<DrawingRecord> written;
    for (int i = 0; i < 40; ++i) {
        DrawingRecord r;
        r.X1 = static_cast<float>(i);
        r.Type = kText;
        // Every third text, and every fifth font, has 65535 characters, so those records are far
        // longer than a short record and lie across the pieces the stream reads.
        r.Text = std::string(i % 3 == 0 ? 65535 : 70 * i, static_cast<char>('a' + i % 26));
        r.Font = std::string(i % 5 == 0 ? 65535 : 3, 'F');
        r.Tag = i % 2 ? "Italic" : "";
        WriteDrawingRecord(w, r);
        written.push_back(r);
    }
    const auto whole = w.Bytes();
    // A cut of 0 leaves the file whole; 1 clips the last record; 120000 cuts deeper into the long
    // records.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{120000}}) {
        auto bytes = whole;
        bytes.resize(bytes.size() - cut);
        WriteBytes(In("pieces.vx9"), bytes);
        // The cap of 1000 is above the 40 records written, so only the cut limits the records
        // expected.
        const DrawingRecords expected = ReadDrawingRecords(bytes.data(), bytes.size(), true, 1000);
        DrawingRecordStream in(In("pieces.vx9"), true);
        ASSERT_TRUE(in.Opened());
        DrawingRecord r;
        std::size_t n = 0;
        DrawingRecordStream::Next next;
        while ((next = in.Read(r)) == DrawingRecordStream::Next::Record) {
            ASSERT_LT(n, expected.records.size());
            EXPECT_EQ(r.X1, written[n].X1);
            EXPECT_EQ(r.Text, written[n].Text) << n;
            EXPECT_EQ(r.Font, written[n].Font) << n;
            EXPECT_EQ(r.Tag, written[n].Tag) << n;
            ++n;
        }
        EXPECT_EQ(n, expected.records.size()) << cut;
        // A whole file ends with End; any cut ends with CutShort and leaves bytes behind the last
        // whole record, which `MoreBytes` reports.
        EXPECT_EQ(next, cut ? DrawingRecordStream::Next::CutShort : DrawingRecordStream::Next::End) << cut;
        EXPECT_EQ(in.MoreBytes(), cut != 0);
    }
    // A file that does not exist leaves the stream unopened.
    DrawingRecordStream missing(In("missing.vx9"), true);
    EXPECT_FALSE(missing.Opened());
}

}  // namespace
}  // namespace vantrel::test
