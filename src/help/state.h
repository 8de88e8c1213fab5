#pragma once
// Shared state owned by the help module: the help window.
#include "platform/helpform.h"

namespace vantrel {

struct HelpState {
    HelpForm frmvxh;
};

}  // namespace vantrel
