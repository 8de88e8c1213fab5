#include "core/binio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/cp1252.h"

namespace vantrel {
namespace {

TEST(ByteWriter, LittleEndianUnpaddedFields) {
    ByteWriter w;
    w.I16(0x0102);
    w.I32(-2);
    w.F32(1.0f);
    w.Text("Ab");
    const std::vector<std::uint8_t> want = {0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                            0x80, 0x3F, 0x02, 0x00, 'A', 'b'};
    EXPECT_EQ(w.Bytes(), want);
}

TEST(ByteReader, RefusesShortFieldsAndReadsUnsignedLengths) {
    const std::vector<std::uint8_t> shortText = {0x05, 0x00, 'a', 'b'};
    ByteReader r(shortText);
    std::string s;
    EXPECT_FALSE(r.Text(s));
    EXPECT_EQ(r.Pos(), 0u);
    // The length is unsigned: 0xFFFF asks for 65,535 bytes, more than are left.
    std::vector<std::uint8_t> big = {0xFF, 0xFF};
    ByteReader n(big);
    EXPECT_FALSE(n.Text(s));
    big.resize(2 + 65535, 'x');
    ByteReader full(big);
    ASSERT_TRUE(full.Text(s));
    EXPECT_EQ(s.size(), 65535u);
    EXPECT_TRUE(full.AtEnd());
    std::int32_t i = 0;
    const std::vector<std::uint8_t> three = {1, 2, 3};
    ByteReader t(three);
    EXPECT_FALSE(t.I32(i));
    std::int16_t h = 0;
    EXPECT_TRUE(t.I16(h));
    EXPECT_EQ(h, 0x0201);
    EXPECT_EQ(t.Left(), 1u);
}

TEST(Cp1252, RoundTripsAndReplacesWhatItCannotHold) {
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC" "5\xC2\xB0"), std::string("\x80" "5\xB0"));
    EXPECT_EQ(Cp1252ToUtf8(std::string("\x80" "5\xB0")), "\xE2\x82\xAC" "5\xC2\xB0");
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // a character outside the code page
    EXPECT_EQ(Utf8ToCp1252("a\xFF"), "a?");         // broken UTF-8
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesOldFile) {
    // Named after the process: test programs of two build folders may run at once.
    auto dir = std::filesystem::temp_directory_path() / ("vantrel_binio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = (dir / "a.bin").string();
    ASSERT_EQ(WriteFileAtomically(path, {1, 2, 3}), "");
    EXPECT_EQ(ReadWholeFile(path).value(), (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_EQ(WriteFileAtomically(path, {9}), "");
    EXPECT_EQ(ReadWholeFile(path).value(), (std::vector<std::uint8_t>{9}));
    // A folder that does not exist: an error, and nothing is touched.
    EXPECT_NE(WriteFileAtomically((dir / "no" / "b.bin").string(), {1}), "");
    EXPECT_FALSE(ReadWholeFile((dir / "missing.bin").string()).has_value());
    EXPECT_FALSE(ReadWholeFile(dir.string()).has_value());  // a folder
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vantrel
