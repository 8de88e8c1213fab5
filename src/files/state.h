#pragma once
// Shared state owned by the files module.
#include <cstdint>
#include <string>

namespace vantrel {

struct FilesState {
};

}  // namespace vantrel
