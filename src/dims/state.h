#pragma once
// Shared state owned by the dims module. The side rule of the linear dimension being made,
// DimTextFlip, is shared with the Stretch preview and kept with the edits' state.
#include <cstdint>
#include <string>

namespace vantrel {

struct DimsState {
};

}  // namespace vantrel
