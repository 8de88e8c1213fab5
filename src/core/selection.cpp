/*
 * Sets every selected entity back to on; entities in any other state keep it.
 */
#include "core/selection.h"

#include <algorithm>

namespace vantrel {

void DropSelection(Vary& v) {
    auto& st = v.ent.EntState;
    // The walk stops at the table's size even when EntityCount is larger, and starts after slot 0.
    const int end = std::min<int>(v.EntityCount, kEntitySlots);
    for (int s = 1; s < end; ++s)
        if (st[s] == EntStateCode::Sel) st[s] = EntStateCode::On;
}

}  // namespace vantrel
