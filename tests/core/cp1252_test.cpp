#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <string>

#include "core/binio.h"
#include "core/utf8.h"

namespace vantrel {
namespace {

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
        {"the code page's undefined bytes", "\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {"a C1 control the code page lacks", "\u0085", "\\U+0085"},
        {"U+FFFD", "\uFFFD", "\\U+FFFD"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8ToCp1252(c.text), c.form);
        EXPECT_EQ(Cp1252Bytes(c.text), c.form.size());
        EXPECT_EQ(Cp1252ToUtf8(c.form), c.text);
    }
    // Every byte but the control characters reads as one character and is written back as it was.
    std::string all;
    for (int b = 0x20; b < 256; ++b)
        if (b != 0x7F) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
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
