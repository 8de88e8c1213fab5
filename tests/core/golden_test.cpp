// The golden-file check the writer tests use.
#include "support/golden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder holding a two-line golden file of 14 bytes. Members
// initialise in declaration order, so the folder exists before its path is taken for dir.
class GoldenFile : public ::testing::Test {
protected:
    test::ScratchFolder scratch{"golden"};
    const fs::path dir = scratch.path();
    std::string golden;
    void SetUp() override {
        golden = (dir / "box.txt").string();
        Write(golden, "line 1\nline 2\n");
    }
    // Binary mode keeps newlines byte for byte. The temporary stream is closed, and so flushed, at
    // the end of the statement, before any later read.
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(GoldenFile, AMismatchWritesTheNewOutputBesideItAndSaysWhere) {
    const auto r = MatchesGolden(std::string("line 1\nline 3\n"), golden);
    EXPECT_FALSE(r);
    const std::string message = r.message();
    EXPECT_NE(message.find("at byte 12 (golden 14 bytes, new 14 bytes)"), std::string::npos) << message;
    EXPECT_NE(message.find(golden + ".out"), std::string::npos) << message;
    EXPECT_NE(message.find("scripts/accept-golden.sh"), std::string::npos) << message;
    EXPECT_EQ(Read(golden + ".out"), "line 1\nline 3\n");
    EXPECT_EQ(Read(golden), "line 1\nline 2\n") << "the golden file itself is never changed";
}

// Output that is a prefix of the golden file, or runs past its end, fails like any other
// difference, and so does empty output.
TEST_F(GoldenFile, ALongerOrShorterOutputIsAMismatch) {
    EXPECT_FALSE(MatchesGolden(std::string("line 1\nline 2\nline 3\n"), golden));
    EXPECT_FALSE(MatchesGolden(std::string("line 1\n"), golden));
    EXPECT_FALSE(MatchesGolden(std::string(), golden));
}

// A .out left over from an earlier mismatch is removed once the output matches.
TEST_F(GoldenFile, AMatchPassesAndRemovesAStaleOut) {
    Write(golden + ".out", "old output");
    EXPECT_TRUE(MatchesGolden(std::string("line 1\nline 2\n"), golden));
    EXPECT_FALSE(fs::exists(golden + ".out"));
}

// This uses the byte-vector overload. With no golden file to compare against, the output still
// lands in the .out file, ready to be accepted.
TEST_F(GoldenFile, AMissingGoldenFileFailsAndLeavesTheOutputToAccept) {
    const std::string missing = (dir / "new.bin").string();
    const auto r = MatchesGolden(std::vector<std::uint8_t>{1, 2, 3}, missing);
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("no golden file"), std::string::npos);
    EXPECT_EQ(Read(missing + ".out"), std::string("\x01\x02\x03", 3));
}

}  // namespace
}  // namespace vantrel::test
