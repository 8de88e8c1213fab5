// Place Text's clicks and preview, and Text Edit's pick.
#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "text/textentry.h"
#include "core/enterdat.h"
#include "core/shared_texts.h"
#include "pick/pick.h"
#include "text/text.h"
#include "core/selection.h"

namespace vantrel {

namespace {


}  // namespace

bool RefuseWithoutRoom(Vary& v, int slots, int records) {
    if (slots > 0 && RefuseWhenTableFull(v, slots)) return true;
    if (records > 0 && static_cast<long long>(v.UndoCount) + records > kJournalLimit) {
        v.dialogs->Message(kMsgOutOfUndo, MsgButtons::Ok);
        return true;
    }
    return false;
}

void PlaceTextClick(Vary& v) {
    if (v.CurStep == 1) {
        // A new insertion point: the line starts empty.
        ShowPrompt(v);
        v.frm.entry.Set("");
        SetFocus(v, "entry");
    } else if (v.CurStep == 2) {
        // The line follows the cursor from now on.
        ShowPrompt(v);
        FocusEntryAtEnd(v);
    } else if (v.CurStep >= 3) {
        // Dropped where the preview last put it; typing goes on there.
        v.CurStep = 1;
        ShowPrompt(v);
        FocusEntryAtEnd(v);
    }
}

void PlaceTextPreview(Vary& v) {
    if (v.CurStep != 2) return;
    v.LastX = v.CurX;
    v.LastY = v.CurY;
    v.surface->RestoreCopy();
    DrawCurrentText(v);
    FocusEntryAtEnd(v);
}

void TextEditClick(Vary& v) {
    v.CurStep = 0;
    ShowPrompt(v);
    DropSelection(v);
    RedrawAll(v);
    PickObject(v);
    const int p = v.PickedEntity;
    if (p < 1 || p >= v.EntityCount) {
        v.PickedEntity = -1;
        v.CurStep = 0;
        ShowPrompt(v);
        return;
    }
    // The text goes into the entry box only: the clipboard keeps what the user copied.
    const std::string stored = v.ent.EntText[p];
    v.frm.Text1.Set(stored);
    // The stored text shows at once in the entity's style, which also leaves a text's start
    // for the commit when the entry box already holds this text and so does not change.
    DrawPickedText(v, p);
    v.frm.entry.Set(stored);
    FocusEntryAtEnd(v);
}

}  // namespace vantrel
