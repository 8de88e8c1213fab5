#pragma once
// The record table of the program's functions (wiring/commands.cpp).
#include <array>

#include "app/commands.h"

namespace vantrel {

// The records, in the order of FunctionId. Defined here, above the feature modules whose
// procedures they name; the services read them through the hook InstallHooks sets
// (wiring/hooks.h).
extern const std::array<CommandRecord, kFunctionCount> kCommands;

}  // namespace vantrel
