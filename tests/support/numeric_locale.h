#pragma once
// Runs a test under the C library's numeric locale "C" and under a comma-decimal one, since
// the window toolkit switches LC_NUMERIC to the user's locale: what the program writes and
// reads must not change with it.
//
//     class TypedLength : public test::NumericLocaleTest {};
//     TEST_P(TypedLength, ReadsEveryUnit) { ... }
//     VANTREL_UNDER_EACH_NUMERIC_LOCALE(TypedLength);
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace vantrel::test {

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

class NumericLocaleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = old ? old : "C";
        const std::string wanted = GetParam();
        if (wanted == "C") {
            std::setlocale(LC_NUMERIC, "C");
            return;
        }
        for (const char* name : {kCommaLocale, "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_NUMERIC, name) && CommaIsTheSeparator()) return;
        }
        std::setlocale(LC_NUMERIC, saved_.c_str());
        GTEST_SKIP() << "no comma-decimal locale is installed (bash scripts/setup.sh tests makes " << kCommaLocale
                     << ")";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    // The C library really writes 2.5 with a comma now.
    static bool CommaIsTheSeparator() {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 2.5);
        return std::string(buf) == "2,5";
    }
    std::string saved_;
};

inline std::string NumericLocaleName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "C" ? "PointLocale" : "CommaLocale";
}

}  // namespace vantrel::test

#define VANTREL_UNDER_EACH_NUMERIC_LOCALE(Suite)                                              \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values("C", ::vantrel::test::kCommaLocale), \
                             ::vantrel::test::NumericLocaleName)
