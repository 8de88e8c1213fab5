// The services' calls to the procedures above them, through the hooks the wiring installs.
#include "app/handlers.h"

namespace vantrel {

namespace {

constinit ServiceHooks g_hooks;

}  // namespace

ServiceHooks& Hooks() { return g_hooks; }

void RunSnapToPoint(Vary& v) { g_hooks.snapToPoint(v); }
void RunArmedClickSnap(Vary& v) { g_hooks.armedClickSnap(v); }
void RunArmedBlankSnap(Vary& v) { g_hooks.armedBlankSnap(v); }
void RunWindowClick(Vary& v) { g_hooks.windowClick(v); }
void RunWindowPreview(Vary& v) { g_hooks.windowPreview(v); }
void RunDrawCurrentText(Vary& v) { g_hooks.drawCurrentText(v); }
void RunDrawPickedText(Vary& v, int slot) { g_hooks.drawPickedText(v, slot); }

}  // namespace vantrel
