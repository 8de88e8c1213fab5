#pragma once
#include "core/vary.h"

namespace vantrel {

// Sets CurPrompt from the prompt table and rebuilds the caption (the prompt line).
void ShowPrompt(Vary& v);

}  // namespace vantrel
