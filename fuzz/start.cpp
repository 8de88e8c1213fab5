// Start-up of every fuzz target: the wiring hands the services their hooks, as the program's
// main does, before the first input.
#include "wiring/hooks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vantrel::InstallHooks();
    return 0;
}
