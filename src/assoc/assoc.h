#pragma once
// The associate commands.
#include "core/vary.h"

namespace vantrel {

// Associates > Create: starts Create Associate on the selection.
void CreateAssociateMenuClick(Vary& v);
// The click procedure of "Create Associate": the reference point.
void CreateAssociateClick(Vary& v);

}  // namespace vantrel
