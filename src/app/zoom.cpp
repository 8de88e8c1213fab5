// The zoom commands.
#include "app/zoom.h"

#include <string>

#include "app/commands.h"
#include "app/engine.h"
#include "app/repaint.h"
#include "app/handlers.h"
#include "app/texts.h"
#include "core/dimdraw.h"
#include "core/messages.h"
#include "core/view.h"

namespace vantrel {

namespace {

// The leader's text shown again after Zoom All: where the Leader command draws it once the
// shoulder is known, unturned beside the shoulder; the work values it uses are kept.
void ShowLeaderText(Vary& v) {
    // Only a Leader at step 3 with typed text has a text to show again; otherwise nothing is
    // drawn.
    if (!IsCurrent(v, FunctionId::Leader) || v.CurStep != 3 || v.frm.Text1.Text.empty()) return;
    // DrawDimensionText reads its place and angle from these work values, so they are saved here
    // and restored after the draw, and the Leader command continues with its own values.
    const float x1 = v.WorkX[1], y1 = v.WorkY[1];
    const double angle = v.WorkAngle1, width = v.TextLineWidth;
    const float a = v.ArrowSize;
    // With an arrow size of 2, the text starts 2.4 to the right of the shoulder end WorkX/WorkY[2]
    // and 1.25 below it.
    v.WorkX[1] = v.WorkX[2] + 1.2f * a;
    v.WorkY[1] = v.WorkY[2] - a / 1.6f;
    v.WorkAngle1 = 0;
    DrawDimensionText(v);
    v.WorkX[1] = x1;
    v.WorkY[1] = y1;
    v.WorkAngle1 = angle;
    v.TextLineWidth = width;
}

}  // namespace

void FocusAfterZoom(Vary& v) {
    // At these steps the entry box takes the typed text, so it gets the focus back and typing can
    // go on.
    const bool typing = (IsCurrent(v, FunctionId::PlaceText) && v.CurStep == 1) ||
                        (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0) ||
                        (IsCurrent(v, FunctionId::TextEdit) && v.CurStep == 0);
    if (typing) {
        SetFocus(v, control::kEntry);
        FocusEntryAtEnd(v);
    } else {
        SetFocus(v, control::kPic1);
    }
}

void ShowTextInProgress(Vary& v) {
    if (IsCurrent(v, FunctionId::PlaceText)) RunDrawCurrentText(v);
    else if (IsCurrent(v, FunctionId::TextEdit)) RunDrawPickedText(v, v.PickedEntity);
}

void AfterZoom(Vary& v) {
    RedrawAll(v);
    ShowTextInProgress(v);
    RecordView(v);
    FocusAfterZoom(v);
}

void ZoomLastClick(Vary& v) {
    StepBackInZoomHistory(v);
    AfterZoom(v);
}

void ZoomOutClick(Vary& v) {
    WidenWorldWindow(v);
    AfterZoom(v);
}

void ZoomWindowClick(Vary& v) {
    if (v.surface->Background() != kBlack) RedrawAll(v);
    v.WindowClicks = 0;
    v.UnclippedDrawing = 0;
    // The caption is kept before the Zoom Window caption replaces it.
    v.SavedCaption = v.frm.Caption;
    v.frm.snaplab.Caption = kZoomWindowIndicator;
    v.frm.Caption = std::string(kZoomWindowCaptionHead) + v.DrawingName + kZoomWindowCaptionTail;
    v.surface->RestoreCopy();
    SetFocus(v, control::kPic1);
}

void ZoomAllClick(Vary& v) {
    // Entity slots start at 1, so a count under 2 means there is nothing to fit; only the focus is
    // given back.
    if (v.EntityCount < 2) {
        FocusAfterZoom(v);
        return;
    }
    FitWorldWindowToAll(v);
    RedrawAll(v);
    ShowTextInProgress(v);
    // Drawn after the repaint, which would otherwise paint over it; only Zoom All shows the leader
    // text again.
    ShowLeaderText(v);
    RecordView(v);
    FocusAfterZoom(v);
}

void ZoomExtents(Vary& v) {
    // Unlike the zoom buttons, this records no view and leaves the focus unchanged.
    FitWorldWindowToExtents(v);
    RedrawAll(v);
}

}  // namespace vantrel
