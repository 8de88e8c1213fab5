#pragma once
// Text in the program's files is Windows-1252; inside the program it is UTF-8. Every writer
// puts a text into its file form with Utf8ToCp1252 and every reader takes it back with
// Cp1252ToUtf8, so that any text comes back exactly as it was:
// - a character the code page lacks is written as "\U+XXXX" (four upper-case hexadecimal
//   digits of its code); one beyond U+FFFF as the two escapes of its UTF-16 pair;
// - a backslash that would begin such an escape ("\U+" and four hexadecimal digits) is
//   written as "\U+005C";
// - a control character (U+0000 to U+001F, U+007F) is written as its escape, so that no
//   value of a file holds one.
// What the readers let in is sound UTF-8 without control characters: a control character
// reads as a blank, a lone half of a UTF-16 pair (or a byte that is not UTF-8 where UTF-8 is
// read) as U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The most bytes a stored text holds in its file form: the files give its length in 16 bits.
// A text of the code page holds as many characters; a character it lacks takes seven bytes
// (fourteen beyond U+FFFF).
constexpr std::size_t kMostTextChars = 65535;

// The file form of a text.
std::string Utf8ToCp1252(std::string_view utf8);
// The bytes of the file form of a text, without making it.
std::size_t Cp1252Bytes(std::string_view utf8);
// The bytes of the longest head of a text (whole characters) whose file form takes at most
// `fileBytes` bytes.
std::size_t Utf8BytesWithin(std::string_view utf8, std::size_t fileBytes);
// How many of the first `n` bytes of a file form hold whole characters: `n` less the bytes of
// an escape (or pair of escapes) that the n-th byte would cut.
std::size_t WholeEscapeBytes(std::string_view form, std::size_t n);

// Cuts a UTF-8 text to the whole characters whose file form fits in kMostTextChars bytes;
// true when it was cut.
bool CutToStoredText(std::string& utf8);

// The text of a file form: its bytes as Windows-1252 (the bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, which the code page leaves undefined, as the same code points), its escapes read; kept
// within what a stored text holds, so that whatever a reader takes in, a writer stores whole.
// Those five code points are stored as escapes of seven bytes each, so a form holding such
// bytes may read as a text whose own form passes kMostTextChars bytes: it is cut to the whole
// characters whose form fits (as CutToStoredText cuts). Every other form reads as a text whose
// form is no longer than it.
std::string Cp1252ToUtf8(std::string_view bytes);
// The same, `cut` telling whether the text was cut.
std::string Cp1252ToUtf8(std::string_view bytes, bool& cut);

// A text that is no file form (a text file, what is pasted, a DXF value before its own codes
// are read): sound UTF-8 taken as UTF-8, anything else as Windows-1252; no escape is read.
// Control characters become blanks.
std::string PlainText(std::string_view bytes);
// The same, taken as UTF-8 (a byte that is not UTF-8 becoming U+FFFD) when `utf8`, else as
// Windows-1252: for a text that is one of many read the same way (the lines of a file).
std::string PlainText(std::string_view bytes, bool utf8);
// Escapes read in a text that is already UTF-8 (a DXF name); control characters become
// blanks, a byte that is not UTF-8 becomes U+FFFD.
std::string ReadUnicodeEscapes(std::string_view utf8);
// The escape at t[i] (its backslash) and, when it is the high half of a UTF-16 pair, the
// escape of the low half right after it: the character appended to `out` (as the readers
// take it in: see above) and i moved past. False, with nothing done, when no escape begins
// at t[i]. For the readers that read escapes among codes of their own (DXF).
bool TakeUnicodeEscape(std::string_view t, std::size_t& i, std::string& out);
// Appends the character of code `c` as the readers take it in: a control character as a
// blank, a half of a UTF-16 pair or a code beyond U+10FFFF as U+FFFD.
void AppendTextChar(std::string& out, char32_t c);

}  // namespace vantrel
