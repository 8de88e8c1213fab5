#pragma once
// What the services run that lives above them: the command records, the armed snaps and the
// window selection of a click or a mouse move, and the drawing of the text being typed. The
// wiring installs them at start-up (InstallHooks, wiring/hooks.h), before the first event,
// so that no service names a feature module, at compile time or at link time.
#include <array>

#include "app/functions.h"
#include "core/vary.h"

namespace vantrel {

struct CommandRecord;

struct ServiceHooks {
    // The command records in the order of FunctionId (kCommands, wiring/commands.h).
    const std::array<CommandRecord, kFunctionCount>* commands = nullptr;
    void (*snapToPoint)(Vary&) = nullptr;
    void (*armedClickSnap)(Vary&) = nullptr;
    void (*armedBlankSnap)(Vary&) = nullptr;
    void (*windowClick)(Vary&) = nullptr;
    void (*windowPreview)(Vary&) = nullptr;
    void (*drawCurrentText)(Vary&) = nullptr;
    void (*drawPickedText)(Vary&, int) = nullptr;
};

// The hooks of this program, set once by InstallHooks.
ServiceHooks& Hooks();

// The command records, in the order of FunctionId.
// Each reader of a hook below ends the program at once, with a line on the standard error
// that names InstallHooks, when the hook was never installed: a main() that forgot to call it
// fails on its first event and says why, rather than calling through a null pointer.
const std::array<CommandRecord, kFunctionCount>& CommandRecords();

// Snap to Point on the point clicked.
void RunSnapToPoint(Vary& v);
// Runs the snap armed in the snap box (v.frm.snapbox), testing the seven in their order.
void RunArmedClickSnap(Vary& v);
// Runs the snap armed in the snap box for a blank point: Snap to Point, to Object,
// Intersection, Percent and Midpoint apply; Perpendicular and Tangent need a line being
// drawn and do not.
void RunArmedBlankSnap(Vary& v);
// The second corner of a selection (or zoom) window clicked, and the window dragged.
void RunWindowClick(Vary& v);
void RunWindowPreview(Vary& v);
// The text being placed (DrawCurrentText) and the text being edited (DrawPickedText), both
// in text/textentry.h.
void RunDrawCurrentText(Vary& v);
void RunDrawPickedText(Vary& v, int slot);

}  // namespace vantrel
