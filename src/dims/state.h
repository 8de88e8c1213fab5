#pragma once
// Shared state owned by the dims module.
#include <cstdint>
#include <string>

namespace vantrel {

struct DimsState {
    // Side rule of the linear dimension being made: 1 the text reads from the dimension
    // line's first end towards its second, 2 it is turned by a half turn and reads back.
    std::int16_t DimTextFlip = 1;
};

}  // namespace vantrel
