#pragma once
// Golden files: a writer's output compared with a file kept in tests/data.
//
//     EXPECT_TRUE(test::MatchesGolden(bytes, std::string(VANTREL_TEST_DATA) + "/dxf/box.dxf"));
//
// On a mismatch the new output is written beside the golden file as "<name>.out" and the
// check fails with where the two first differ. When the change is intended, accept it with
// scripts/accept-golden.sh (it moves every .out over its golden file; look at the diff
// before committing). A match removes a stale .out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::test {

::testing::AssertionResult MatchesGolden(const std::vector<std::uint8_t>& actual, const std::string& goldenPath);
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath);

}  // namespace vantrel::test
