#include "core/utf8.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Cuts of UTF-8 on a character's boundary, over characters of one, two, three and four bytes.
TEST(Utf8Cuts, FallOnlyBetweenCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, e acute, euro, a face
    const std::size_t firstChars[] = {0, 1, 3, 6, 10, 10};
    const std::size_t lastChars[] = {0, 4, 7, 9, 10, 10};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(Utf8CharsBytes(text, k), firstChars[k]) << k << " characters";
        EXPECT_EQ(Utf8LastCharsBytes(text, k), lastChars[k]) << k << " characters";
    }
    const std::size_t whole[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10};
    for (std::size_t n = 0; n <= text.size(); ++n) EXPECT_EQ(WholeUtf8Bytes(text.data(), n), whole[n]) << n << " bytes";
    // Four characters; the window counts the face as two units of UTF-16.
    EXPECT_EQ(Utf8Chars(text), 4u);
    EXPECT_EQ(Utf16Units(text), 5u);
}

}  // namespace
}  // namespace vantrel
