#pragma once
// The Undo and Redo menu items.
#include "core/vary.h"

namespace vantrel {

void UndoClick(Vary& v);  // menu item undoit
void RedoClick(Vary& v);  // menu item redoit

}  // namespace vantrel
