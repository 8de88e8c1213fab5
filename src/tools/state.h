#pragma once
// Shared state owned by the tools module.
#include <cstdint>
#include <string>

namespace vantrel {

struct ToolsState {
};

}  // namespace vantrel
