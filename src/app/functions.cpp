// The lookups of the function name table.
#include "app/functions.h"

#include <ostream>

#include "core/vary.h"

namespace vantrel {

// Scans the name table in FunctionId order and returns the first matching index as an identifier;
// the compare is exact, so a name that differs only in case or spacing finds nothing.
std::optional<FunctionId> FindFunction(std::string_view name) {
    for (int i = 0; i < kFunctionCount; ++i)
        if (kFunctionNames[i] == name) return static_cast<FunctionId>(i);
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const HeldFunction& f) { return out << f.Name(); }

bool IsCurrent(const Vary& v, FunctionId id) { return v.CurFunction == id; }

void SetCurrent(Vary& v, FunctionId id) { v.CurFunction = id; }

}  // namespace vantrel
