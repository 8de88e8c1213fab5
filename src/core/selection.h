#pragma once
// The selection: the entities in state "sel".
#include "core/vary.h"

namespace vantrel {

// Every selected entity back to "on", as a command does when it ends, refuses or is left.
void DropSelection(Vary& v);

}  // namespace vantrel
