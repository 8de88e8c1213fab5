#pragma once
// The pen box (setts): the current colour and line style in words.
#include "core/vary.h"

namespace vantrel {

// Rewrites the setts box from CurColor and CurLineStyle (after a drawing's header was read).
void ShowPenSettings(Vary& v);

}  // namespace vantrel
