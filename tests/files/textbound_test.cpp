// The texts a drawing takes from a file stay within the bound of a drawing's text, counted in
// its one measure, the stored size: a drawing the program made at the bound, of characters of
// any kind, comes back whole; Open Drawing and the old drawings keep what fits of a file that
// holds more and say what they kept; Layer Load comes in whole or not at all.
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

constexpr std::size_t kLong = 65535;        // the longest stored text
constexpr std::size_t kTextStyles = 8 + 7;  // "Garamond" and "Regular" of a text record
const std::string kE = "\xC3\xA9";                 // e acute: one byte in the file
const std::string kOmegaLetter = "\xCE\xA9";             // seven bytes in the file (an escape)
const std::string kZheLetter = "\xD0\x96";               // seven bytes in the file
const std::string kFaceChar = "\xF0\x9F\x98\x80";      // fourteen in the file (two escapes)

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

DrawingRecord LayerNameRecord(int layer, const std::string& name) {
    DrawingRecord r;
    r.X1 = static_cast<float>(layer + 2);
    r.Type = kLayerNameRecord;
    r.Text = name;
    return r;
}

std::string Repeat(const std::string& piece, std::size_t n) {
    std::string s;
    s.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) s += piece;
    return s;
}

// A stored size of `n` bytes.
StoredBytes Stored(std::size_t n) { return StoredSize(std::string(n, 's')); }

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

    // The number of whole text records of kLong stored bytes (and `styles` bytes of font name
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
    void Save(const std::string& path) {
        p.dialogs.messages.clear();
        SaveThroughMenu(path);
    }
    // A text entity in the next slot, as Place Text makes one.
    int Text(const std::string& text, float y) {
        const int s = v.EntityCount++;
        v.ent.ClearSlot(s, text, "Regular", "??????");
        v.ent.EntFont[s] = "Garamond";
        v.ent.EntType[s] = kText;
        v.ent.EntState[s] = EntStateCode::On;
        v.ent.EntX1[s] = 10;
        v.ent.EntY1[s] = y;
        v.ent.EntX2[s] = 8;
        v.ent.EntColor[s] = 0xFF;
        v.ent.EntLayer[s] = 1;
        return s;
    }
};

// A drawing the program holds at exactly the bound, of Cyrillic texts and characters beyond
// U+FFFF (each stored as escapes of seven and fourteen bytes), is saved and opened again
// whole: every text as it was, the bound reached to the byte, nothing said.
TEST_F(TextBound, ADrawingMadeAtTheBoundComesBackWhole) {
    const std::size_t perSlot = 9362 * 7 + kTextStyles;  // 9,362 letters: 65,534 stored bytes
    const std::size_t full = kMostDrawingTextBytes / perSlot;
    std::vector<std::string> texts(full, Repeat(kZheLetter, 9362));
    texts[full / 2] = Repeat(kZheLetter, 9000) + Repeat(kFaceChar, 181);  // as many stored bytes
    // The rest of the bound: characters beyond U+FFFF, then what is left in ASCII.
    const std::size_t rest = kMostDrawingTextBytes - full * perSlot - kTextStyles;
    texts.push_back(Repeat(kFaceChar, rest / 14) + std::string(rest % 14, 'a'));
    for (std::size_t i = 0; i < texts.size(); ++i) Text(texts[i], static_cast<float>(i));
    ASSERT_EQ(HeldText(v), DrawingTextBound());

    Save(In("full.vx9"));
    ASSERT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];
    Program q;
    q.surface.record = false;
    Vary& w = *q.v;
    q.dialogs.openAnswers.push_back(In("full.vx9"));
    MenuClick(w, "fil4");
    EXPECT_TRUE(q.dialogs.messages.empty()) << q.dialogs.messages[0].substr(0, 200);
    ASSERT_EQ(w.EntityCount, v.EntityCount);
    for (int s = 1; s < w.EntityCount; ++s) ASSERT_TRUE(Same(w.ent.EntText[s], v.ent.EntText[s])) << s;
    EXPECT_EQ(HeldText(w), DrawingTextBound());
}

// A drawing file of more text than the bound: texts whole up to it, the crossing one cut at a
// character within the room, every long one after it cut to its first 64 characters (whatever
// their form), short texts (hatch runs, text styles, font names) whole; one message that says
// what was kept. The same for the old drawing format.
TEST_F(TextBound, ADrawingFileOverTheBoundKeepsWhatFitsAndSaysSo) {
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? ".vxd" : ".vx9");
        // A short text first ("xx", "Garamond" and "Regular": the old format has no tags), the
        // text records' "Garamond" and "Regular". The header's texts do not count.
        const std::size_t header = old ? 10 : 17, styles = old ? 8 : kTextStyles;
        const std::size_t whole = WholeRecords(header, styles), room = RoomAfter(header, styles);
        ASSERT_NE(room % 7, 0u) << "the crossing text's room ends inside a character of seven bytes";
        ASSERT_GT(room / 7, 64u);
        std::vector<DrawingRecord> records{DrawingHeader(0), TextRecord("xx")};
        for (std::size_t i = 0; i < whole; ++i) records.push_back(TextRecord(std::string(kLong, 'a' + i % 26)));
        records.push_back(TextRecord(Repeat(kOmegaLetter, 9362)));  // crosses the bound
        records.push_back(TextRecord(std::string(kLong, 'z'), "Italic"));
        DrawingRecord longFont = TextRecord("Short after the bound");
        longFont.Font = std::string(kLong, 'F');
        records.push_back(longFont);
        records.push_back(HatchLine("Beginhatch", old, 1));
        records.push_back(HatchLine("Hatch", old, 2));
        records.push_back(HatchLine("Endhatch", old, 3));
        // Long texts of characters of every form keep their first 64 characters, not their
        // first 64 bytes: one byte in the file, seven (an escape) and fourteen (a pair of them).
        records.push_back(TextRecord(Repeat(kE, kLong)));
        records.push_back(TextRecord(Repeat(kOmegaLetter, 9362)));
        records.push_back(TextRecord(Repeat(kFaceChar, 4681)));
        Open(Write(old ? "long.vxd" : "long.vx9", records, !old), old);

        const int first = 2, crossing = 2 + static_cast<int>(whole);
        ASSERT_EQ(v.EntityCount, static_cast<int>(records.size()));
        for (int s = first; s < crossing; ++s) ASSERT_EQ(v.ent.EntText[s].size(), kLong) << s;
        EXPECT_TRUE(Same(v.ent.EntText[crossing], Repeat(kOmegaLetter, room / 7)));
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
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 7], Repeat(kOmegaLetter, 64)));
        EXPECT_TRUE(Same(v.ent.EntText[crossing + 8], Repeat(kFaceChar, 64)));
        for (int s = 1; s < v.EntityCount; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << s;
        ASSERT_EQ(p.dialogs.messages.size(), 1u);
        EXPECT_EQ(p.dialogs.messages[0],
                  "The file holds more text than the drawing can take (32 MB in all). The text at that bound was "
                  "cut to its first " +
                      GroupedCount(room / 7) +
                      " characters, and the 5 texts beyond it to their first 64 characters: " +
                      In(old ? "long.vxd" : "long.vx9"));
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
    EXPECT_EQ(HeldText(v), DrawingTextBound() + Stored(64 + 8 + 6 + 10));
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
    EXPECT_EQ(p.dialogs.messages[0], filetext::TextsCutMessage(room, 0) + In("cut.vx9"));
    EXPECT_EQ(p.dialogs.messages[1], std::string(filetext::kCutShort) + std::to_string(records.size() - 1) +
                                         filetext::kRecordsWereRead + In("cut.vx9"));
}

// A layer name the reading changed is renamed to keep it apart before the room is counted: a
// file holding exactly the bound, an escaped name among its layer names, opens within it (the
// room keeps for the renamed name the longest number a renaming adds), and says what it cut.
TEST_F(TextBound, ALayerRenamedToKeepItApartTakesItsRoomBeforeTheTextsAfterIt) {
    const std::size_t whole = WholeRecords(0, kTextStyles), room = RoomAfter(0, kTextStyles);
    std::vector<DrawingRecord> records{DrawingHeader(0)};
    for (std::size_t i = 0; i < whole; ++i) records.push_back(TextRecord(std::string(kLong, 'b')));
    // Each name with the style the open gives a record without one: 2 + 7 bytes twice.
    records.push_back(LayerNameRecord(3, "X\x01"));  // stored as "X\U+0001", read as "X "
    records.push_back(LayerNameRecord(4, "X "));
    records[whole + 1].Tag = records[whole + 2].Tag = "Regular";
    // A text whose last field ends on the bound.
    records.push_back(TextRecord("", std::string(room - 18, 's')));
    records.back().Font.clear();
    const std::string path = Write("names.vx9", records, true);
    Open(path, false);
    ASSERT_EQ(v.EntityCount, static_cast<int>(records.size()));
    EXPECT_EQ(v.LayerName[3], "X  (2)");
    EXPECT_EQ(v.LayerName[4], "X ");
    const std::size_t kept = room - 18 - 7;  // " (2002)", the longest number, has seven bytes
    EXPECT_TRUE(Same(v.ent.EntTag[v.EntityCount - 1], std::string(kept, 's')));
    EXPECT_EQ(HeldText(v), DrawingTextBound() - Stored(7 - 4));
    EXPECT_EQ(p.dialogs.messages, (std::vector<std::string>{filetext::TextsCutMessage(kept, 0) + path,
                                                           filetext::LayerNamesApartMessage(1) + path}));
}

// A file whose bytes are not the form a save writes (bytes the code page leaves undefined,
// escapes in lower case) is counted by the texts it gives: the drawing stays within the bound,
// and a text the escapes make smaller is kept as far as what it gives fits.
TEST_F(TextBound, AFileNotInTheFormASaveWritesIsCountedByWhatItGives) {
    // The bytes of a text record whose text stands in the file as `raw`.
    auto raw = [](const std::string& bytes) {
        DrawingRecord r = TextRecord("", "");
        r.Font.clear();
        ByteWriter w;
        WriteDrawingRecord(w, r, true);
        std::vector<std::uint8_t> b = w.Bytes();
        b[kRecordNumericBytes] = static_cast<std::uint8_t>(bytes.size() & 0xFF);
        b[kRecordNumericBytes + 1] = static_cast<std::uint8_t>(bytes.size() >> 8);
        b.insert(b.begin() + kRecordNumericBytes + 2, bytes.begin(), bytes.end());
        return b;
    };
    // Text records of the longest text up to 2,000 bytes short of the bound.
    std::vector<DrawingRecord> ballast{DrawingHeader(0)};
    const std::size_t whole = WholeRecords(0, kTextStyles), room = RoomAfter(0, kTextStyles);
    for (std::size_t i = 0; i < whole; ++i) ballast.push_back(TextRecord(std::string(kLong, 'b')));
    ballast.push_back(TextRecord(std::string(room - 2000 - kTextStyles, 'c')));
    const std::string path = Write("raw.vx9", ballast, true);
    std::vector<std::uint8_t> bytes = Bytes(path);
    for (const std::string& text : {std::string(60000, '\x81'), Repeat("\\U+00e9", 1000)}) {
        SCOPED_TRACE(text.substr(0, 7));
        std::vector<std::uint8_t> file = bytes;
        const std::vector<std::uint8_t> record = raw(text);
        file.insert(file.end(), record.begin(), record.end());
        // A text after it that fits when the one before is counted by what it gives.
        ByteWriter after;
        WriteDrawingRecord(after, TextRecord(std::string(900, 'f')), true);
        file.insert(file.end(), after.Bytes().begin(), after.Bytes().end());
        WriteBytes(path, file);
        Open(path, false);
        ASSERT_EQ(v.EntityCount, static_cast<int>(ballast.size()) + 2);
        const int last = v.EntityCount - 2;
        // The bound, the style a text without one is given and what a text after the bound
        // keeps: its first 64 characters and its styles.
        EXPECT_LE(HeldText(v), DrawingTextBound() + Stored(7 + 64 + kTextStyles));
        if (text[0] == '\\') {
            // 1,000 letters in escapes of seven bytes, one stored byte each: they fit whole,
            // and so does the text after them.
            EXPECT_TRUE(Same(v.ent.EntText[last], Repeat(kE, 1000)));
            EXPECT_TRUE(Same(v.ent.EntText[last + 1], std::string(900, 'f')));
            EXPECT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];
        } else {
            EXPECT_EQ(v.ent.EntText[last].substr(0, 2), "\xC2\x81");
            EXPECT_EQ(p.dialogs.messages.size(), 1u);
        }
    }
}

// Layer Load adds to the drawing: its texts count with those the drawing holds already, and a
// load the drawing cannot hold whole is refused whole (no slot, no journal record, the layer
// table and the text style as they were, one message), while one that fits to the byte comes
// in whole.
TEST_F(TextBound, LoadLayerComesInWholeOrIsRefusedWhole) {
    // Texts without a style: the load gives them "Regular", which they then hold. Cyrillic
    // letters take seven bytes each, a character beyond U+FFFF fourteen.
    const std::vector<DrawingRecord> records{DrawingHeader(0),
                                             LayerNameRecord(3, std::string(kLong, 'n')),
                                             TextRecord(Repeat(kZheLetter, 9362), ""),
                                             TextRecord(Repeat(kFaceChar, 4681), "Italic"),
                                             TextRecord(Repeat(kZheLetter, 9000) + "end", ""),
                                             TextRecord(std::string(kLong, 'v'), "Italic")};
    const std::string layer = Write("layer.vx9", records, true);
    const std::string start = Write("start.vx9", {DrawingHeader(0), TextRecord("first")}, true);

    // What the load holds, measured by a load with room to spare.
    Open(start, false);
    const StoredBytes empty = HeldText(v);
    const int before = v.EntityCount;
    LoadLayer(layer, 4);
    ASSERT_EQ(v.EntityCount, before + 5);  // the name record takes no slot
    const StoredBytes need = HeldText(v) - empty;
    ASSERT_GT(need, Stored(4 * 60000));
    EXPECT_TRUE(p.dialogs.messages.empty());

    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "room to the byte" : "one byte short");
        Open(start, false);
        v.ent.EntText[1] += std::string((DrawingTextBound() - empty - need).Bytes() + (fits ? 0 : 1), 'h');
        const StoredBytes held = HeldText(v);
        const int journal = v.UndoCount;
        const std::string style = v.FontStyle, used = v.LayerUsed[4];
        LoadLayer(layer, 4);
        if (!fits) {
            EXPECT_EQ(v.EntityCount, before);
            EXPECT_EQ(HeldText(v), held);
            EXPECT_EQ(v.UndoCount, journal) << "no journal record";
            EXPECT_EQ(v.FontStyle, style);
            EXPECT_EQ(v.LayerUsed[4], used);
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
            continue;
        }
        ASSERT_EQ(v.EntityCount, before + 5);
        EXPECT_EQ(HeldText(v), DrawingTextBound());
        EXPECT_TRUE(p.dialogs.messages.empty());
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Same(v.ent.EntText[before + k], records[k + 1].Text)) << k;
        EXPECT_EQ(v.UndoCount, journal + 5);
    }
}

// A file that holds more than the whole bound, loaded as a layer into an empty drawing, is
// refused whole as well: a load never cuts a text.
TEST_F(TextBound, LoadLayerIntoAnEmptyDrawingCutsNothing) {
    std::vector<DrawingRecord> records{DrawingHeader(0)};
    for (std::size_t i = 0; i <= WholeRecords(0, kTextStyles); ++i) records.push_back(TextRecord(std::string(kLong, 'l')));
    const std::string layer = Write("over.vx9", records, true);
    ASSERT_EQ(v.EntityCount, 1);
    LoadLayer(layer, 2);
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(HeldText(v), StoredBytes());
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
}

}  // namespace
}  // namespace vantrel::test
