#pragma once
// The undo journal.
#include <cstdint>

#include "core/vary.h"

namespace vantrel {

void LogUndo(Vary& v, std::int32_t entity, std::int32_t group, EntStateCode state);
void UndoClick(Vary& v);  // menu item undoit
void RedoClick(Vary& v);  // menu item redoit

}  // namespace vantrel
