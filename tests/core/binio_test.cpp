/*
 * Tests the binary helpers. ByteWriter and ByteReader handle little-endian, unpadded fields with
 * 16-bit length-prefixed texts, and a read that fails consumes nothing. WriteFileAtomically and
 * ReadWholeFile replace a file whole or report failure. ByteStream reads a file piece by piece,
 * and its Ahead and Take are checked against a ByteStream over the same bytes in memory.
 */
#include "core/binio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/cp1252.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

TEST(ByteWriter, LittleEndianUnpaddedFields) {
    ByteWriter w;
    // 0x0102 is stored low byte first (02 01), -2 becomes FE FF FF FF, 1.0f becomes 00 00 80 3F,
    // and "Ab" is a length of 02 00 followed by its bytes with no terminator.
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
    // The length asks for 5 bytes but only 2 follow, so the read fails and the position stays at
    // the start.
    EXPECT_FALSE(r.Text(s));
    EXPECT_EQ(r.Pos(), 0u);
    // The length is unsigned: 0xFFFF asks for 65,535 bytes, more than are left.
    std::vector<std::uint8_t> big = {0xFF, 0xFF};
    ByteReader n(big);
    EXPECT_FALSE(n.Text(s));
    // The 65,535 added bytes fill the length exactly, so the read succeeds and nothing is left.
    big.resize(2 + 65535, 'x');
    ByteReader full(big);
    ASSERT_TRUE(full.Text(s));
    EXPECT_EQ(s.size(), 65535u);
    EXPECT_TRUE(full.AtEnd());
    std::int32_t i = 0;
    const std::vector<std::uint8_t> three = {1, 2, 3};
    ByteReader t(three);
    // A failed 4-byte read on 3 bytes leaves all 3 in place, so the following I16 still reads
    // bytes 01 02 as 0x0201.
    EXPECT_FALSE(t.I32(i));
    std::int16_t h = 0;
    EXPECT_TRUE(t.I16(h));
    EXPECT_EQ(h, 0x0201);
    EXPECT_EQ(t.Left(), 1u);
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesOldFile) {
    test::ScratchFolder scratch("binio");
    const auto& dir = scratch.path();
    auto path = (dir / "a.bin").string();
    ASSERT_EQ(WriteFileAtomically(path, {1, 2, 3}), "");
    EXPECT_EQ(ReadWholeFile(path).value(), (std::vector<std::uint8_t>{1, 2, 3}));
    // A one-byte write over three bytes must leave only that byte, not overwrite a prefix.
    ASSERT_EQ(WriteFileAtomically(path, {9}), "");
    EXPECT_EQ(ReadWholeFile(path).value(), (std::vector<std::uint8_t>{9}));
    // A folder that does not exist: an error, and nothing is touched.
    EXPECT_NE(WriteFileAtomically((dir / "no" / "b.bin").string(), {1}), "");
    EXPECT_FALSE(ReadWholeFile((dir / "missing.bin").string()).has_value());
    EXPECT_FALSE(ReadWholeFile(dir.string()).has_value());  // a folder
}

TEST(ByteStream, AFileReadPieceByPieceGivesItsBytesAsMemoryDoes) {
    test::ScratchFolder scratch("bytestream");
    const auto& dir = scratch.path();
    const auto path = (dir / "a.bin").string();
    std::vector<std::uint8_t> bytes(10000);
    // The i/256 term keeps the pattern from repeating every 256 bytes, so a misplaced piece gives
    // different values.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    ASSERT_EQ(WriteFileAtomically(path, bytes), "");
    // Records of 2 to 700 bytes, each looked at 900 bytes ahead and then taken.
    for (std::size_t piece : {1, 3, 512, 64 * 1024}) {
        ByteStream file(path, piece), memory(bytes);
        ASSERT_TRUE(file.Opened());
        EXPECT_FALSE(file.Empty());
        std::size_t at = 0;
        // n steps 2, 4, ... 700 and then wraps back to 2. Every take is even and the file's size
        // is even, so each I16 has both of its bytes.
        for (std::size_t n = 2; !file.AtEnd(); n = n % 700 + 2) {
            ByteReader r = file.Ahead(900), m = memory.Ahead(900);
            ASSERT_EQ(r.Left(), std::min<std::size_t>(900, bytes.size() - at)) << "piece " << piece;
            ASSERT_EQ(m.Left(), r.Left());
            const std::size_t take = std::min(n, r.Left());
            for (std::size_t i = 0; i < take; i += 2) {
                std::int16_t x = 0, y = 0;
                ASSERT_TRUE(r.I16(x) && m.I16(y));
                EXPECT_EQ(x, static_cast<std::int16_t>(bytes[at + i] | bytes[at + i + 1] << 8)) << at + i;
                EXPECT_EQ(y, x);
            }
            // The comma makes both streams advance by the same count.
            file.Take(take), memory.Take(take);
            at += take;
        }
        EXPECT_EQ(at, bytes.size());
        EXPECT_TRUE(memory.AtEnd());
        EXPECT_FALSE(file.Failed());
    }
    EXPECT_FALSE(ByteStream(path + ".missing").Opened());
    EXPECT_FALSE(ByteStream(dir.string()).Opened()) << "a folder";
    // An empty file still opens but reports Empty, which tells it apart from a missing file.
    ASSERT_EQ(WriteFileAtomically(path, {}), "");
    ByteStream empty(path);
    EXPECT_TRUE(empty.Opened());
    EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace vantrel
