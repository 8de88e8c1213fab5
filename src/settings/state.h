#pragma once
// Shared state owned by the settings module.
#include <cstdint>
#include <string>

namespace vantrel {

struct SettingsState {
};

}  // namespace vantrel
