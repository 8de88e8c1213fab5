#pragma once
// The functions of the program, one record each: its identifier, the name the caption shows
// (from the name table, app/functions.h), its click and preview procedures, how the mouse
// and the entry box feed it and its prompts per step. Everything else that asks about a function (the click
// dispatch, the previews of the mouse move, the typed-point commands, the keep-entry rule,
// the text-entry functions, the Blank hand-over, the prompt line) reads these records.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/functions.h"
#include "app/typed.h"
#include "core/vary.h"

namespace vantrel {

using CommandProc = void (*)(Vary&);

// Whether a click or a move is turned onto the ortho axis.
enum class OrthoRule : std::uint8_t {
    No,
    Yes,            // while Ortho is on
    Always,         // also while Ortho is off
    StretchClick,   // while Ortho is on, except at CurStep 3
    StretchMove,    // while Ortho is on, from CurStep 3 on
};

// How a press of the mouse in the drawing area reaches the function.
enum class MousePath : std::uint8_t {
    Steps,   // counted in CurStep, turned by ortho and the armed snap, then the click procedure
    Pick,    // counted in CurStep, then straight to the click procedure (no ortho, no snap)
    Window,  // two corners of a window (WindowClicks); the move drags the second corner
    Blank,   // counted in BlankStep; the move previews the blank line
};

// Which steps a prompt or a typed-entry rule holds for: none (an unused slot), one exact
// step, every step above a bound, or every step.
enum class StepRule : std::uint8_t { None, Exactly, Above, Any };

struct StepPrompt {
    StepRule rule = StepRule::None;
    int step = 0;
    std::string_view text;  // empty: composed by the record's composePrompt
};

// What Enter does with the entry box's text.
enum class EnterAction : std::uint8_t {
    Nothing,
    FurtherCopies,
    PolygonSides,
    TotalAngle,
    RadialCopies,
    RotationAngle,
    ScaleX,
    ScaleY,
    TypedLength,
};

// What the entry box takes at some steps: the keys it lets through and what Enter does.
struct TypedEntry {
    StepRule rule = StepRule::None;
    int step = 0;
    KeyClass keys = KeyClass::FreeText;
    EnterAction action = EnterAction::Nothing;
};

struct CommandRecord {
    FunctionId id;
    std::string_view name{};        // FunctionName(id), filled in from the name table
    bool persistent = false;        // chosen as the function to return to after a cancel
    CommandProc click = nullptr;    // nullptr: a click calls nothing
    CommandProc preview = nullptr;  // nullptr: a move draws nothing
    OrthoRule orthoOnClick = OrthoRule::No;
    OrthoRule orthoOnMove = OrthoRule::No;
    bool anchorClickCancels = false;  // a second point on the anchor cancels the command
    MousePath mouse = MousePath::Steps;
    bool previewOnMove = false;     // the mouse move runs the preview (from step 1 on)
    bool typedPoint = false;        // a typed length places the next point, as a click would
    bool keepsEntry = false;        // a press in the drawing area leaves the entry box's text
    bool takesBlankPoint = false;   // Blank/Off hands the blank point over as a click
    CommandProc textEnter = nullptr;  // the entry box takes free text; Enter calls this
    std::array<TypedEntry, 3> entries{};  // first holding rule wins; else a length from step 1
    std::array<StepPrompt, 4> prompts{};  // looked at in order; the last holding one is shown
    std::string (*composePrompt)(const Vary&) = nullptr;
};

// The records, in the order of FunctionId, are the command wiring's (kCommands,
// wiring/commands.h), above the feature modules whose procedures they name; the services
// read them only through the lookups below, which reach them by the hook the wiring installs
// (app/handlers.h).
const CommandRecord& Command(FunctionId id);
// The record of a held function; nullptr for no function.
const CommandRecord* FindCommand(const HeldFunction& function);
// The record of a shown name; nullptr when no function has it.
const CommandRecord* FindCommand(std::string_view name);

// The entry box's rule for this function at this step.
TypedEntry ExpectedEntry(const Vary& v);
// True when the rule holds at `step`.
bool StepHolds(StepRule rule, int bound, int step);

}  // namespace vantrel
