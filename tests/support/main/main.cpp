// The tests' main: the wiring hands the services their hooks, as the program's main does,
// then GoogleTest runs the tests.
//
// They run in a working folder of their own, fresh for this run: a file that a test writes
// without naming its folder (the settings file of a program folder left empty, say) lands
// where no other run of the suite can read it or replace it, and is named as a fault when
// the tests end, since a test's files belong in its own scratch folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "support/scratch.h"
#include "wiring/hooks.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    vantrel::InstallHooks();
    const vantrel::test::ScratchFolder working("working");
    std::filesystem::current_path(working.path());
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(working.path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::fprintf(stderr, "A test left %s in the working folder: write a test's files into its own scratch folder.\n",
                     it->path().filename().c_str());
        result = 1;
    }
    std::filesystem::current_path("/", ec);
    return result;
}
