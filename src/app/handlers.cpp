// The services' calls to the procedures above them, through the hooks the wiring installs.
#include "app/handlers.h"

#include <cstdio>
#include <cstdlib>

#include "app/commands.h"

namespace vantrel {

namespace {

constinit ServiceHooks g_hooks;

// A service reached before the wiring installed its hooks.
[[noreturn]] void HookMissing(const char* hook) {
    std::fprintf(stderr,
                 "Vantrel: InstallHooks() was not called, and %s cannot be reached; every main() "
                 "calls InstallHooks() (wiring/hooks.h) before anything else.\n",
                 hook);
    std::fflush(stderr);
    std::abort();
}

// The hook, or the end of the program when it was never installed: on every call, one
// compare of the pointer just loaded, a branch never taken once the hooks are in.
template <class Hook>
Hook Installed(Hook hook, const char* name) {
    if (hook == nullptr) [[unlikely]]
        HookMissing(name);
    return hook;
}

}  // namespace

ServiceHooks& Hooks() { return g_hooks; }

const std::array<CommandRecord, kFunctionCount>& CommandRecords() {
    return *Installed(g_hooks.commands, "the command records");
}

void RunSnapToPoint(Vary& v) { Installed(g_hooks.snapToPoint, "Snap to Point")(v); }
void RunArmedClickSnap(Vary& v) { Installed(g_hooks.armedClickSnap, "the armed snap")(v); }
void RunArmedBlankSnap(Vary& v) { Installed(g_hooks.armedBlankSnap, "the armed snap")(v); }
void RunWindowClick(Vary& v) { Installed(g_hooks.windowClick, "the window selection")(v); }
void RunWindowPreview(Vary& v) { Installed(g_hooks.windowPreview, "the window selection")(v); }
void RunDrawCurrentText(Vary& v) { Installed(g_hooks.drawCurrentText, "the text being placed")(v); }
void RunDrawPickedText(Vary& v, int slot) { Installed(g_hooks.drawPickedText, "the text being edited")(v, slot); }

}  // namespace vantrel
