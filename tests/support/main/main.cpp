// The tests' main: the wiring hands the services their hooks, as the program's main does,
// then GoogleTest runs the tests.
#include <gtest/gtest.h>

#include "wiring/hooks.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    vantrel::InstallHooks();
    return RUN_ALL_TESTS();
}
