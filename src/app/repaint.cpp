// The drawing area's repaint.
#include "app/repaint.h"

#include "app/commands.h"
#include "app/prompt.h"
#include "core/messages.h"
#include "core/view.h"

namespace vantrel {

DrawView ScreenView(const Vary& v) {
    DrawView d;
    d.left = v.ViewLeft;
    d.top = v.ViewTop;
    d.right = v.ViewRight;
    d.bottom = v.ViewBottom;
    d.unclipped = v.UnclippedDrawing == 1;
    d.hideSelection = v.CursorAngle == 25.0;
    d.blackOnWhite = v.frm.fil9a.Checked;
    d.textBeingEdited = IsCurrent(v, FunctionId::TextEdit) ? v.PickedEntity : 0;
    return d;
}

void RedrawAll(Vary& v) {
    Surface& s = *v.surface;
    v.SelectedCount = DrawEntities(v, s, ScreenView(v));

    // Closing steps. The prompt may repaint once more, nested, when the function to return
    // to has changed; the counters below then use the count that repaint made.
    ShowPrompt(v);
    FontSpec font = s.Font();
    font.italic = v.FontStyle == kItalic;
    s.SetFont(font);
    if (v.ViewRecorded < 1) {
        RecordView(v);
        v.ViewRecorded = 1;
    }
    v.FontName = v.frm.settsFont.name;
    s.SaveCopy();
    s.SetInk(kWhite);
    s.SetDash(DashStyle::Dot);
    v.FreeEntitySlots = kEntityReserveLimit - v.EntityCount - v.SelectedCount;
    v.UndoRoom = kJournalLast - v.UndoCount - v.SelectedCount;
}

}  // namespace vantrel
