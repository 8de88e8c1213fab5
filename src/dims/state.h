#pragma once
// Shared state owned by the dims module.
#include <cstdint>
#include <string>

namespace vantrel {

struct DimsState {
};

}  // namespace vantrel
