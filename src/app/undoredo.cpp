// The Undo and Redo menu items: the selection dropped and the drawing repainted around the
// journal's reversal of one group (core/undo).
#include "app/undoredo.h"

#include <algorithm>

#include "app/engine.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/messages.h"
#include "core/selection.h"
#include "core/undo.h"

namespace vantrel {

void UndoClick(Vary& v) {
    if (JournalFull(v)) {
        v.dialogs->Message(kMsgOutOfUndo);
        return;
    }
    CatchUpUndoHistory(v);
    DropSelection(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
    if (!UndoLastStep(v)) return;
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

void RedoClick(Vary& v) {
    if (JournalFull(v)) {
        v.dialogs->Message(kMsgOutOfUndo);
        return;
    }
    CatchUpUndoHistory(v);  // work done since the last Undo ends what can be redone
    DropSelection(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
    if (!RedoLastStep(v)) return;
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
