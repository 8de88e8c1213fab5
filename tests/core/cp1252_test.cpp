#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "core/binio.h"
#include "core/utf8.h"

namespace vantrel {
namespace {

std::string Times(const std::string& piece, std::size_t n) {
    std::string s;
    for (std::size_t k = 0; k < n; ++k) s += piece;
    return s;
}

// Texts as the program holds them and their file form: every one comes back as it was.
TEST(FileForm, EveryTextComesBackAsItWasInTheFileFormItIsWrittenIn) {
    struct Case {
        const char* what;
        std::string text, form;
    } cases[] = {
        {"plain", "Line 12", "Line 12"},
        {"in the code page", "\u20AC \u00A9 \u00B0 \u00B1 \u00B5 \u0160", "\x80 \xA9 \xB0 \xB1 \xB5 \x8A"},
        {"Greek and a sign", "\u0394 \u2264 5 mm", "\\U+0394 \\U+2264 5 mm"},
        {"diameter", "\u220520", "\\U+220520"},
        {"Cyrillic", "\u043F\u0440\u0438", "\\U+043F\\U+0440\\U+0438"},
        {"Chinese", "\u4E2D\u6587", "\\U+4E2D\\U+6587"},
        {"beyond U+FFFF: a UTF-16 pair", "a\U0001F600b", "a\\U+D83D\\U+DE00b"},
        {"a typed escape", "a\\U+0041b", "a\\U+005CU+0041b"},
        {"a typed escape in small letters", "\\U+00e9", "\\U+005CU+00e9"},
        {"backslashes that begin no escape", "C:\\dir\\U+12 \\U+ZZZZ \\u+0041 \\", "C:\\dir\\U+12 \\U+ZZZZ \\u+0041 \\"},
        {"the code points of the code page's undefined bytes", "\u0081\u008D\u008F\u0090\u009D",
         "\\U+0081\\U+008D\\U+008F\\U+0090\\U+009D"},
        {"C1 controls", "\u0080\u0085\u009F", "\\U+0080\\U+0085\\U+009F"},
        {"the code page's own letters among them", "\u0152\u0081\u0153\u2122\u008D\u20AC", "\x8C\\U+0081\x9C\x99\\U+008D\x80"},
        {"U+FFFD", "\uFFFD", "\\U+FFFD"},
        {"the last character of two UTF-8 bytes and the first of three, sixteen bytes at a time",
         Times("\u07FF\u0800", 8) + "a", Times("\\U+07FF\\U+0800", 8) + "a"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8ToCp1252(c.text), c.form);
        EXPECT_EQ(Cp1252Bytes(c.text), c.form.size());
        EXPECT_EQ(Cp1252ToUtf8(c.form), c.text);
    }
    // Every byte but the control characters reads as one character and is written back as it
    // was, but for the five the code page leaves undefined: their code points come back, and
    // are written as escapes, so that a reader that holds to the code page can read the file.
    const std::map<int, std::string> undefined = {
        {0x81, "\\U+0081"}, {0x8D, "\\U+008D"}, {0x8F, "\\U+008F"}, {0x90, "\\U+0090"}, {0x9D, "\\U+009D"}};
    std::string all, back;
    for (int b = 0x20; b < 256; ++b) {
        if (b == 0x7F) continue;
        all.push_back(static_cast<char>(b));
        if (undefined.count(b)) back += undefined.at(b);
        else back.push_back(static_cast<char>(b));
    }
    const std::string text = Cp1252ToUtf8(all);
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(Utf8ToCp1252(text), back);
    EXPECT_EQ(Cp1252ToUtf8(back), text);
}

// What a reader lets in is sound UTF-8 without control characters, whatever the file holds.
TEST(FileForm, ReadersLetInNoControlCharacterNoNulAndNothingButUtf8) {
    struct Case {
        const char* what;
        std::string form, text;
    } cases[] = {
        {"NUL escaped", "a\\U+0000b", "a b"},
        {"NUL byte", std::string("a\0b", 3), "a b"},
        {"line break escaped and raw", "one\\U+000Atwo\rthree\tfour", "one two three four"},
        {"DEL", "a\x7F" "b\\U+007F", "a b "},
        {"a lone high half", "x\\U+D800y", "x\uFFFDy"},
        {"a lone low half", "x\\U+DC00y", "x\uFFFDy"},
        {"two lone low halves in a row", "\\U+DC00\\U+DC01", "\uFFFD\uFFFD"},
        {"a low half, then a high half", "\\U+DE00\\U+D83D", "\uFFFD\uFFFD"},
        {"a high half and a character", "\\U+D83D\\U+0041", "\uFFFDA"},
        {"two high halves, then a low", "\\U+D83D\\U+D83D\\U+DE00", "\uFFFD\U0001F600"},
        {"a pair in small letters", "\\U+d83d\\U+de00", "\U0001F600"},
        {"a pair cut short", "\\U+D83D\\U+DE0", "\uFFFD\\U+DE0"},
        {"four digits, whatever follows", "\\U+04101", "\u04101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = Cp1252ToUtf8(c.form);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(IsUtf8(text));
        // Read again from what it is written as: the same.
        EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text);
    }
    // A control character still in a text is written as its escape: no file value holds one.
    EXPECT_EQ(Utf8ToCp1252(std::string("a\0\r\n\x7F", 5)), "a\\U+0000\\U+000D\\U+000A\\U+007F");
    // Broken UTF-8 is written as U+FFFD.
    EXPECT_EQ(Utf8ToCp1252("a\xFF" "b\xED\xA0\x80"), "a\\U+FFFDb\\U+FFFD\\U+FFFD\\U+FFFD");
}

TEST(FileForm, PlainTextsAreUtf8WhenSoundElseWindows1252AndTheirEscapesStayAsTyped) {
    EXPECT_EQ(PlainText("\xD0\xBF\xD1\x80\xD0\xB8"), "\u043F\u0440\u0438");
    EXPECT_EQ(PlainText("\xE2\x82\xAC"), "\u20AC");
    EXPECT_EQ(PlainText("\x80 caf\xE9"), "\u20AC caf\u00E9");  // not UTF-8: Windows-1252
    EXPECT_EQ(PlainText("\xED\xA0\x80"), "\u00ED\u00A0\u20AC");  // a half of a pair is no UTF-8
    EXPECT_EQ(PlainText("\xC0\xAF"), "\u00C0\u00AF");              // nor an overlong form
    EXPECT_EQ(PlainText("a\\U+0041\tb\r\n"), "a\\U+0041 b  ");
    EXPECT_EQ(PlainText("\x80\xFF", true), "\uFFFD\uFFFD");
    EXPECT_EQ(ReadUnicodeEscapes("\u0421\\U+0394\\U+D83D\\U+DE00\x01"), "\u0421\u0394\U0001F600 ");
    EXPECT_TRUE(IsUtf8("\u0394\U0001F600"));
    EXPECT_FALSE(IsUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
}

// Forms that are no sound UTF-8, and control characters read through Windows-1252: what each
// reading lets in.
TEST(FileForm, BytesThatAreNoSoundUtf8AndControlsOfTheCodePageReadAsTheReadersTakeThem) {
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;                // IsUtf8
        std::string asUtf8;       // PlainText(bytes, true), and ReadUnicodeEscapes
        std::string as1252;       // PlainText(bytes, false)
        std::string form;         // Utf8ToCp1252
    } cases[] = {
        {"an overlong three-byte form of '/'", "a\xE0\x80\xAF", false, "a\uFFFD\uFFFD\uFFFD", "a\u00E0\u20AC\u00AF",
         "a\\U+FFFD\\U+FFFD\\U+FFFD"},
        {"an overlong four-byte form of U+20AC", "\xF0\x82\x82\xAC", false, "\uFFFD\uFFFD\uFFFD\uFFFD",
         "\u00F0\u201A\u201A\u00AC", "\\U+FFFD\\U+FFFD\\U+FFFD\\U+FFFD"},
        {"the shortest four-byte form", "\xF0\x90\x80\x80", true, "\U00010000", "\u00F0\u0090\u20AC\u20AC",
         "\\U+D800\\U+DC00"},
        {"control characters", "a\x01\x1F\x7F" "b", true, "a   b", "a   b", "a\\U+0001\\U+001F\\U+007Fb"},
        {"control characters among the code page's letters", "\x80\t\xE9\r", false, "\uFFFD \uFFFD ",
         "\u20AC \u00E9 ", "\\U+FFFD\\U+0009\\U+FFFD\\U+000D"},
        {"a character cut short", "\xD0", false, "\uFFFD", "\u00D0", "\\U+FFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8);
        EXPECT_EQ(PlainText(c.bytes, true), c.asUtf8);
        EXPECT_EQ(ReadUnicodeEscapes(c.bytes), c.asUtf8);
        EXPECT_EQ(PlainText(c.bytes, false), c.as1252);
        EXPECT_EQ(PlainText(c.bytes), c.utf8 ? c.asUtf8 : c.as1252);
        EXPECT_EQ(Utf8ToCp1252(c.bytes), c.form);
        EXPECT_EQ(Cp1252Bytes(c.bytes), c.form.size());
        // The file form is read back as the reading of UTF-8 gives it, control characters blank.
        EXPECT_EQ(Cp1252ToUtf8(c.form), c.asUtf8);
        EXPECT_TRUE(IsUtf8(c.asUtf8) && IsUtf8(c.as1252));
    }
}

// The count of a file form (the stored size every count of the drawing's text uses) is the
// size of the form the writers write, and the cut to a number of stored bytes agrees with
// both, for texts of every kind of character, broken UTF-8 among them, in random mixtures.
TEST(FileForm, TheCountOfAFileFormIsTheSizeOfTheFormWritten) {
    const std::string pieces[] = {
        "a", "Z ", "The quick brown fox jumps over", "\\", "\\U+0041", "\\U+00e9", "\\U+12", "\\u+0041", "\t",
        "\x7F", std::string(1, '\0'), "\u00E9", "\u0080", "\u0081", "\u0090", "\u009F", "\u00A0", "\u00FF",
        "\u0152", "\u0178", "\u02DC", "\u0100", "\u20AC", "\u2122", "\u2013", "\u2000", "\u2FFF", "\u0416",
        "\u0436\u0438\u0437\u043D\u044C", "\u03A9", "\u4E2D", "\uE000", "\uFFFD", "\uFFFF", "\U0001F600",
        "\U00010000", "\U0010FFFF", "\xFF", "\x80", "\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80",
        "\xE0\x80\xAF", "\xC0\xAF", "\xF0\x82\x82\xAC", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80"};
    std::mt19937 rng(1252);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1), length(0, 40);
    const std::string undefinedBytes = "\x81\x8D\x8F\x90\x9D";
    for (int k = 0; k < 3000; ++k) {
        std::string t;
        for (std::size_t n = length(rng); n > 0; --n) t += pieces[piece(rng)];
        SCOPED_TRACE(testing::PrintToString(t));
        // Read as a form itself, the text takes no more bytes stored than it was read from, but
        // six more for each byte the code page leaves undefined (read as a character stored as
        // an escape): the readers need to measure no other text against what a text holds.
        const auto undefinedIn = static_cast<std::size_t>(
            std::count_if(t.begin(), t.end(), [&](char c) { return undefinedBytes.find(c) != std::string::npos; }));
        ASSERT_LE(Cp1252Bytes(Cp1252ToUtf8(t)), t.size() + 6 * undefinedIn);
        const std::string form = Utf8ToCp1252(t);
        ASSERT_EQ(Cp1252Bytes(t), form.size());
        // Every reader takes the form back as the text's own reading as UTF-8.
        ASSERT_EQ(Cp1252ToUtf8(form), PlainText(t, true));
        // No byte of the form is a control character or one the code page leaves undefined.
        ASSERT_TRUE(std::none_of(form.begin(), form.end(), [&](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F || undefinedBytes.find(c) != std::string::npos;
        }));
        // The longest head within a number of stored bytes: whole characters, within them.
        std::uniform_int_distribution<std::size_t> budget(0, form.size());
        const std::size_t within = budget(rng), head = Utf8BytesWithin(t, within);
        ASSERT_EQ(Utf8BytesWithin(t, form.size()), t.size());
        if (!t.empty()) {
            ASSERT_LT(Utf8BytesWithin(t, form.size() - 1), t.size());
        }
        ASSERT_LE(Cp1252Bytes(t.substr(0, head)), within);
        ASSERT_EQ(head == t.size(), within == form.size());
        // The character after the head would pass the bound (where no backslash near the cut
        // counts otherwise with the rest of its escape than without it).
        const std::size_t near = head > 6 ? head - 6 : 0;
        if (head < t.size() && t.find('\\', near) > head) {
            std::size_t next = head;
            NextUtf8Char(t, next);
            ASSERT_GT(Cp1252Bytes(t.substr(0, next)), within);
        }
    }
}

// A form holding bytes the code page leaves undefined reads as a text whose own form may be
// seven times as long: the reading keeps the whole characters whose form fits in what a stored
// text holds, and says that it cut.
TEST(FileForm, AFormOfUndefinedBytesReadsAsNoMoreThanAStoredTextHolds) {
    const std::string a(65520, 'a');
    struct Case {
        const char* what;
        std::string form, text;
        bool cut;
    } cases[] = {
        {"10,000 undefined bytes: 9,362 characters", Times("\x81\x8D\x8F\x90\x9D", 2000),
         Times("\u0081\u008D\u008F\u0090\u009D", 1872) + "\u0081\u008D", true},
        {"9,362 of them fit", Times("\x9D", 9362), Times("\u009D", 9362), false},
        {"the code page's own bytes among them take one byte each", Times("\x81\x80", 10000),
         Times("\u0081\u20AC", 8191) + "\u0081", true},
        {"fitting to the byte", a + "abcdefgh\x81", a + "abcdefgh\u0081", false},
        {"a byte past", a + "abcdefghi\x81", a + "abcdefghi", true},
        {"a pair of escapes after it goes whole", a + "\x81\\U+D83D\\U+DE00", a + "\u0081", true},
        {"65,535 plain bytes", std::string(65535, 'b'), std::string(65535, 'b'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool cut = !c.cut;
        const std::string text = Cp1252ToUtf8(c.form, cut);
        EXPECT_TRUE(text == c.text) << text.size() << " bytes, not " << c.text.size();
        EXPECT_EQ(cut, c.cut);
        EXPECT_LE(Cp1252Bytes(text), kMostTextChars);
        EXPECT_TRUE(Cp1252ToUtf8(c.form) == c.text);
    }
}

// A stored text holds 65,535 bytes of its file form: a text is cut to whole characters that
// fit, never within an escape or a pair.
TEST(FileForm, TheBoundOfAStoredTextIsItsFileForm) {
    const std::string zhe = "\u0416", smile = "\U0001F600";
    std::string t;
    for (int k = 0; k < 10000; ++k) t += zhe;
    EXPECT_TRUE(CutToStoredText(t));
    EXPECT_EQ(t.size(), 9362u * zhe.size());
    EXPECT_EQ(Cp1252Bytes(t), 65534u);
    EXPECT_FALSE(CutToStoredText(t));
    std::string plain(65535, 'e');
    EXPECT_FALSE(CutToStoredText(plain));
    plain += "\u00E9";
    EXPECT_TRUE(CutToStoredText(plain));
    EXPECT_EQ(plain.size(), 65535u);
    std::string pair = std::string(65521, 'a') + smile;  // 65,521 + 14 bytes
    EXPECT_FALSE(CutToStoredText(pair));
    pair = "a" + pair;
    EXPECT_TRUE(CutToStoredText(pair));
    EXPECT_TRUE(pair == std::string(65522, 'a')) << pair.size();
    // The file form's head: never part of an escape or of a pair.
    const std::string form = "ab\\U+0394\\U+D83D\\U+DE00c";
    EXPECT_EQ(WholeEscapeBytes(form, 2), 2u);
    EXPECT_EQ(WholeEscapeBytes(form, 5), 2u);
    EXPECT_EQ(WholeEscapeBytes(form, 9), 9u);
    EXPECT_EQ(WholeEscapeBytes(form, 16), 9u);
    EXPECT_EQ(WholeEscapeBytes(form, 22), 9u);
    EXPECT_EQ(WholeEscapeBytes(form, 23), 23u);
    // A writer handed a longer text keeps whole characters of it.
    ByteWriter w;
    std::string many;
    for (int k = 0; k < 10000; ++k) many += zhe;
    w.Text(many);
    ByteReader r(w.Bytes());
    std::string back;
    ASSERT_TRUE(r.Text(back));
    EXPECT_EQ(back.size(), 9362u * zhe.size());
}

}  // namespace
}  // namespace vantrel
