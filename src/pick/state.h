#pragma once
// Shared state owned by the pick module.
#include <cstdint>
#include <string>

namespace vantrel {

struct PickState {
};

}  // namespace vantrel
