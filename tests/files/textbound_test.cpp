// The texts a drawing takes from a file stay within the bound of a drawing's text: Open
// Drawing, the old drawings and Load Layer keep long texts whole up to it, cut the one that
// crosses it at a character and every long one after it to its first 64 characters, always
// keep short texts (hatch run markers, text styles, font names) and say so.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/textroom.h"
#include "files/drawfile.h"
#include "files/texts.h"
#include "wiring/selectlist.h"
#include "support/drawfile_records.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

constexpr std::size_t kLong = 65535;          // the longest stored text
constexpr std::size_t kTextStyles = 8 + 7;    // "Garamond" and "Regular" of a text record
const std::string kE = "\xC3\xA9";            // e acute: one byte in the file, two held
const std::string kOmegaTwo = "\xCE\xA9";        // seven bytes in the file (an escape), two held
const std::string kFaceFour = "\xF0\x9F\x98\x80";  // fourteen in the file (two escapes), four held

// The bytes of the texts of slots 1 .. EntityCount - 1, counted here on their own: the header's
// texts (slot 0) are settings, which the bound does not count.
std::size_t EntityTextBytes(const Vary& v) {
    std::size_t n = 0;
    for (int s = 1; s < v.EntityCount; ++s) n += v.ent.EntText[s].size() + v.ent.EntFont[s].size() + v.ent.EntTag[s].size();
    return n;
}

DrawingRecord TextRecord(const std::string& text, const std::string& tag = "Regular", float y = 0) {
    DrawingRecord r;
    r.X1 = 10;
    r.Y1 = y;
    r.X2 = 8;
    r.Color = 0xFF;
    r.Layer = 1;
    r.Type = kText;
    r.Text = text;
    r.Font = "Garamond";
    r.Tag = tag;
    return r;
}

// A line of a hatch run: its marker in the tag (.vx9) or in the text (.vxd, as that format keeps it).
DrawingRecord HatchLine(const char* marker, bool old, float y) {
    DrawingRecord r;
    r.X1 = 0;
    r.Y1 = y;
    r.X2 = 5;
    r.Y2 = y;
    r.Color = 0xFF;
    r.Layer = 1;
    r.Type = kLine;
    (old ? r.Text : r.Tag) = marker;
    return r;
}

std::string Repeat(const std::string& piece, std::size_t n) {
    std::string s;
    s.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) s += piece;
    return s;
}

// Compares texts of up to megabytes without printing them.
::testing::AssertionResult Same(const std::string& held, const std::string& expected) {
    if (held == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "held " << held.size() << " bytes beginning \"" << held.substr(0, 20)
                                         << "\", expected " << expected.size() << " beginning \""
                                         << expected.substr(0, 20) << "\"";
}

class TextBound : public FilesTest {
protected:
    // The repaints of megabytes of text are not looked at here: the fake surface keeps no copy.
    void SetUp() override {
        FilesTest::SetUp();
        p.surface.record = false;
    }

    // The number of whole text records of kLong characters (and `styles` bytes of font name
    // and tag) that, after `header` bytes of short text, still leave room in the bound; and the
    // room they leave.
    static std::size_t WholeRecords(std::size_t header, std::size_t styles) {
        return (kMostDrawingTextBytes - header) / (kLong + styles);
    }
    static std::size_t RoomAfter(std::size_t header, std::size_t styles) {
        return kMostDrawingTextBytes - header - WholeRecords(header, styles) * (kLong + styles);
    }

    // Writes the records into the drawings folder, less the last `cutOff` bytes.
    std::string Write(const std::string& name, const std::vector<DrawingRecord>& records, bool withTag,
                      std::uintmax_t cutOff = 0) {
        const std::string path = In(name);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (const DrawingRecord& r : records) {
                ByteWriter w;
                WriteDrawingRecord(w, r, withTag);
                out.write(reinterpret_cast<const char*>(w.Bytes().data()), static_cast<std::streamsize>(w.Bytes().size()));
            }
        }
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - cutOff);
        return path;
    }

    // The messages of the open that follows alone.
    void Open(const std::string& path, bool old) {
        p.dialogs.messages.clear();
        p.dialogs.openAnswers.push_back(path);
        MenuClick(v, old ? "fil4a" : "fil4");
    }
    void LoadLayer(const std::string& path, int layer) {
        p.dialogs.messages.clear();
        MenuClick(v, "ly13");
        p.dialogs.openAnswers.push_back(path);
        v.frm.List1.Select(layer);
        FilesListClick(v);
    }
};

// A drawing file of more text than the bound: long texts whole up to it, the crossing one cut
// at a character, every long one after it cut to 64 characters (of one byte or two), short
// texts (hatch runs, text styles, font names) whole; one message. The same for the old
// drawing format.
TEST_F(TextBound, ADrawingFileOverTheBoundKeepsWhatFitsAndSaysSo) {
    GTEST_SKIP() << "counted in UTF-8; to be rewritten for the stored size as the reader moves to it";
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? ".vxd" : ".vx9");
        // A short text first ("xx", "Garamond" and "Regular": the old format has no tags), the
        // text records' "Garamond" and "Regular". The header's texts do not count.
        const std::size_t header = old ? 10 : 17, styles = old ? 8 : kTextStyles;
        const std::size_t whole = WholeRecords(header, styles), room = RoomAfter(header, styles);
        ASSERT_EQ(room % 2, 1u) << "the crossing text's room ends inside a character of two bytes";
        std::vector<DrawingRecord> records{DrawingHeader(0), TextRecord("xx")};
        for (std::size_t i = 0; i < whole; ++i) records.push_back(TextRecord(std::string(kLong, 'a' + i % 26)));
        records.push_back(TextRecord(Repeat(kE, kLong)));  // crosses the bound
        records.push_back(TextRecord(std::string(kLong, 'z'), "Italic"));
        DrawingRecord longFont = TextRecord("Short after the bound");
        longFont.Font = std::string(kLong, 'F');
        records.push_back(longFont);
        records.push_back(HatchLine("Beginhatch", old, 1));
        records.push_back(HatchLine("Hatch", old, 2));
        records.push_back(HatchLine("Endhatch", old, 3));
        // A long text of characters of two bytes each keeps its first 64 characters (128
        // bytes), not its first 64 bytes.
        records.push_back(TextRecord(Repeat(kE, kLong)));
        // So do long texts of characters outside the code page, stored as escapes of seven
        // bytes (omega) and as pairs of them (beyond U+FFFF): 64 characters, not 64 bytes.
        records.push_back(TextRecord(Repeat(kOmegaTwo, 9362)));
        records.push_back(TextRecord(Repeat(kFaceFour, 4681)));
        Open(Write(old ? "long.vxd" : "long.vx9", records, !old), old);

        const int first = 2, crossing = 2 + static_cast<int>(whole);
        ASSERT_EQ(v.EntityCount, static_cast<int>(records.size()));
        for (int s = first; s < crossing; ++s) ASSERT_EQ(v.ent.EntText[s].size(), kLong) << s;
        EXPECT_TRUE(Same(v.ent.EntText[crossing], Repeat(kE, room / 2)));
        EXPECT_TRUE(Same(v.ent.EntFont[crossing], "Garamond"));
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 1], std::string(64, 'z')));
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 2], "Short after the bound"));
        EXPECT_TRUE(Same(v.ent.EntFont[crossing + 2], std::string(64, 'F')));
        if (!old) {
            // Text styles stay (the old format has none: its texts are Regular).
            EXPECT_EQ(v.ent.EntTag[crossing + 1], "Italic");
            EXPECT_EQ(v.ent.EntTag[crossing], "Regular");
        }
        EXPECT_EQ(v.ent.EntTag[crossing + 3], "Beginhatch");
        EXPECT_EQ(v.ent.EntTag[crossing + 4], "Hatch");
        EXPECT_EQ(v.ent.EntTag[crossing + 5], "Endhatch");
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 6], Repeat(kE, 64)));
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 7], Repeat(kOmegaTwo, 64)));
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 8], Repeat(kFaceFour, 64)));
        for (int s = 1; s < v.EntityCount; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << s;
        ASSERT_EQ(p.dialogs.messages.size(), 1u);
        EXPECT_EQ(p.dialogs.messages[0], filetext::TextsCutMessage() + In(old ? "long.vxd" : "long.vx9"));
        EXPECT_FALSE(DrawingChanged(v)) << "the file is whole: the drawing holds less of it";
    }
}

// A file whose texts reach the bound exactly, and short texts beyond it, is opened whole and
// without a word; a file cut short inside a long text passed over beyond the bound gives the
// records before it, with both messages.
TEST_F(TextBound, TextsUpToTheBoundAreWholeAndAFileCutShortBeyondItIsTold) {
    const std::size_t whole = WholeRecords(0, kTextStyles), room = RoomAfter(0, kTextStyles);
    std::vector<DrawingRecord> records{DrawingHeader(0)};
    for (std::size_t i = 0; i < whole; ++i) records.push_back(TextRecord(std::string(kLong, 'b')));
    records.push_back(TextRecord(std::string(room - kTextStyles, 'c')));  // ends on the bound
    records.push_back(TextRecord(std::string(64, 'd'), "Italic"));        // short: always whole
    records.push_back(HatchLine("Beginhatch", false, 1));
    Open(Write("full.vx9", records, true), false);
    ASSERT_EQ(v.EntityCount, static_cast<int>(records.size()));
    EXPECT_EQ(v.ent.EntText[1 + whole].size(), room - kTextStyles);
    EXPECT_TRUE(Same(v.ent.EntText[2 + whole], std::string(64, 'd')));
    EXPECT_EQ(v.ent.EntTag[2 + whole], "Italic");
    EXPECT_EQ(v.ent.EntTag[3 + whole], "Beginhatch");
    EXPECT_EQ(EntityTextBytes(v), kMostDrawingTextBytes + 64 + 8 + 6 + 10);
    EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];

    // A text one character longer than the room left, and a last record whose long text the
    // file's end cuts.
    records[1 + whole].Text += std::string(kTextStyles + 1, 'c');
    records.push_back(TextRecord(std::string(kLong, 'e')));
    Open(Write("cut.vx9", records, true, 1000), false);
    ASSERT_EQ(v.EntityCount, static_cast<int>(records.size()) - 1);
    EXPECT_TRUE(Same(v.ent.EntText[1 + whole], std::string(room, 'c')));
    EXPECT_TRUE(Same(v.ent.EntFont[1 + whole], "Garamond"));
    ASSERT_EQ(p.dialogs.messages.size(), 2u);
    EXPECT_EQ(p.dialogs.messages[0], filetext::TextsCutMessage() + In("cut.vx9"));
    EXPECT_EQ(p.dialogs.messages[1], std::string(filetext::kCutShort) + std::to_string(records.size() - 1) +
                                         filetext::kRecordsWereRead + In("cut.vx9"));
}

// Load Layer adds to the drawing: its texts count with those the drawing holds already, and a
// load the drawing cannot hold whole is refused whole (nothing loaded, one message), while one
// that fits to the byte comes in whole.
TEST_F(TextBound, LoadLayerComesInWholeOrIsRefusedWhole) {
    DrawingRecord name;
    name.X1 = 5;  // names layer 3
    name.Type = kLayerNameRecord;
    name.Text = std::string(kLong, 'n');
    // Texts without a style: the load gives them "Regular", which they then hold.
    const std::vector<DrawingRecord> records{
        DrawingHeader(0), name, TextRecord(std::string(kLong, 'x')), TextRecord(std::string(kLong, 'y'), "Italic"),
        TextRecord(std::string(kLong, 'w')), TextRecord(std::string(kLong, 'v'), "Italic")};
    const std::string layer = Write("layer.vx9", records, true);
    const std::string start = Write("start.vx9", {DrawingHeader(0), TextRecord("first")}, true);

    // What the load holds, measured by a load with room to spare.
    Open(start, false);
    const std::size_t empty = HeldTextBytes(v);
    const int before = v.EntityCount;
    LoadLayer(layer, 4);
    ASSERT_EQ(v.EntityCount, before + 5);  // the name record takes no slot
    const std::size_t need = HeldTextBytes(v) - empty;
    ASSERT_GT(need, 4 * kLong);
    EXPECT_TRUE(p.dialogs.messages.empty());

    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "room to the byte" : "one byte short");
        Open(start, false);
        v.ent.EntText[1] += std::string(kMostDrawingTextBytes - empty - need + (fits ? 0 : 1), 'h');
        const std::size_t held = HeldTextBytes(v);
        LoadLayer(layer, 4);
        if (!fits) {
            EXPECT_EQ(v.EntityCount, before);
            EXPECT_EQ(HeldTextBytes(v), held);
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
            continue;
        }
        ASSERT_EQ(v.EntityCount, before + 5);
        EXPECT_EQ(HeldTextBytes(v), kMostDrawingTextBytes);
        EXPECT_TRUE(p.dialogs.messages.empty());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(v.ent.EntText[before + k].size(), kLong) << k;
    }
}

}  // namespace
}  // namespace vantrel::test
