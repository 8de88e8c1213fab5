#pragma once
// The Selection List (List1): a click on a line acts by the list's mode, the caption of
// Label3, for the layers, the multiple-line styles, the hatch patterns and the associates.
#include "core/vary.h"

namespace vantrel {

// A click on a line of List1 (its ListIndex is the clicked line); acts by the mode in
// Label3's caption. True when the caption named a mode.
bool FilesListClick(Vary& v);

}  // namespace vantrel
