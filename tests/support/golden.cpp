/*
 * Compares new output bytes with a stored golden file. A match removes any leftover .out file
 * beside the golden. A mismatch or a missing golden writes the new bytes to that .out file. The
 * failure message gives where they first differ, both sizes and where the new output lies.
 */
#include "support/golden.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace vantrel::test {

namespace {

std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path) {
    std::error_code ec;
    // A missing path or a directory counts as no golden; the error_code overload keeps filesystem
    // errors from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream bad, so it reports false.
    return static_cast<bool>(out.flush());
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::vector<std::uint8_t>& actual, const std::string& goldenPath) {
    const std::string outPath = goldenPath + ".out";
    const auto golden = ReadAll(goldenPath);
    std::error_code ec;
    if (golden && *golden == actual) {
        // The error_code overload ignores an absent .out file.
        std::filesystem::remove(outPath, ec);
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    if (!golden) {
        failure << "no golden file " << goldenPath;
    } else {
        // The four-iterator mismatch stops at the shorter range, so when one output is a prefix of
        // the other the reported byte equals the shorter size.
        const auto diff = std::mismatch(golden->begin(), golden->end(), actual.begin(), actual.end());
        failure << goldenPath << " differs from the new output at byte "
                << std::distance(golden->begin(), diff.first) << " (golden " << golden->size()
                << " bytes, new " << actual.size() << " bytes)";
    }
    if (WriteAll(outPath, actual))
        failure << "; the new output is in " << outPath
                << " - if the change is intended, accept it with scripts/accept-golden.sh";
    else
        failure << "; the new output could not be written to " << outPath;
    return failure;
}

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath) {
    // The string's chars are compared byte for byte.
    return MatchesGolden(std::vector<std::uint8_t>(actual.begin(), actual.end()), goldenPath);
}

}  // namespace vantrel::test
