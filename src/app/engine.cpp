// The command engine: the function table, the mouse handling of the drawing area, the ortho
// projection and the cancel sequence.
#include "app/engine.h"

#include <cmath>
#include <limits>

#include "app/anglematch.h"
#include "app/blank.h"
#include "app/events.h"
#include "app/handlers.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/geometry.h"
#include "core/messages.h"
#include "core/numeric.h"
#include "core/selection.h"

namespace vantrel {

namespace {

void SetPreviewPen(Vary& v) {
    v.surface->SetInk(kWhite);
    v.surface->SetDash(DashStyle::Dot);
}

bool KeepsEntryOnMouseDown(const Vary& v) {
    const CommandRecord* r = FindCommand(v.CurFunction);
    return r && r->keepsEntry;
}

MousePath PathOf(const CommandRecord* r) { return r ? r->mouse : MousePath::Steps; }

bool WindowPath(const Vary& v, const CommandRecord* r) {
    return v.frm.snaplab.Caption == kZoomWindowIndicator || PathOf(r) == MousePath::Window;
}


}  // namespace

bool OrthoOn(const Vary& v) { return v.frm.Command8.Caption != text::kOrthoOff; }

bool OrthoApplies(const Vary& v, OrthoRule rule, int step) {
    switch (rule) {
        case OrthoRule::No: return false;
        case OrthoRule::Always: return true;
        case OrthoRule::Yes: return OrthoOn(v);
        case OrthoRule::StretchClick: return OrthoOn(v) && step != 3;
        case OrthoRule::StretchMove: return OrthoOn(v) && step >= 3;
    }
    return false;
}

void RefuseAndGoBack(Vary& v, const char* message) {
    v.dialogs->Message(message, MsgButtons::OkCancel);
    GoBackAfterRefusal(v);
}

void GoBackAfterRefusal(Vary& v) {
    DropSelection(v);
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    v.frm.entry.Set("");
    RedrawAll(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void SetFocus(Vary& v, const std::string& target) {
    const std::string previous = v.Focus;
    v.Focus = target;
    // A status box that loses the focus shows its stored value again.
    if (previous != target &&
        (previous == control::kAngle || previous == control::kTextrot ||
         previous == control::kAssrot || previous == control::kHatrot ||
         previous == control::kSnapper))
        StatusBoxLostFocus(v, previous);
}

void FocusEntryAtEnd(Vary& v) {
    v.frm.entry.SelStart = static_cast<int>(v.frm.entry.Text.size());
    v.frm.entry.SelLength = 0;
    v.Focus = control::kEntry;
}

void OrthoProject(Vary& v) {
    const float dx = v.CurX - v.LastX;
    const float dy = v.CurY - v.LastY;
    const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    v.WorkDistance = d;
    const double a = v.OrthoAngle;
    const double lx = v.LastX, ly = v.LastY;
    switch (v.OrthoSector) {
        case 2:
            v.CurX = static_cast<float>(lx - d * std::sin(a));
            v.CurY = static_cast<float>(ly - d * std::cos(a));
            break;
        case 3:
            v.CurX = static_cast<float>(lx - d * std::cos(a));
            v.CurY = static_cast<float>(ly + d * std::sin(a));
            break;
        case 4:
            v.CurX = static_cast<float>(lx + d * std::sin(a));
            v.CurY = static_cast<float>(ly + d * std::cos(a));
            break;
        default:
            v.CurX = static_cast<float>(lx + d * std::cos(a));
            v.CurY = static_cast<float>(ly - d * std::sin(a));
            break;
    }
}

void DirectionAngle(Vary& v) {
    // Both points equal: the direction is undefined and CursorAngle keeps its value.
    if (auto a = DirectionAngle(PointF{v.LastX, v.LastY}, PointF{v.CurX, v.CurY})) v.CursorAngle = *a;
}

void ClassifySector(Vary& v) {
    const double t = v.CursorOrthoAngle;
    if (t < 0) return;
    if (t <= kSector1) v.OrthoSector = 1;
    else if (t <= kSector2) v.OrthoSector = 2;
    else if (t <= kSector3) v.OrthoSector = 3;
    else if (t <= kSector4) v.OrthoSector = 4;
    else v.OrthoSector = 1;
}

void DispatchClick(Vary& v) {
    // One click reaches one click procedure: the record of the function current now. When that
    // procedure returns to ReturnFunction the click is not handed on to a second function.
    // Functions with their own mouse path (selection, window, blank line) are not reached here.
    const CommandRecord* r = FindCommand(v.CurFunction);
    if (r && r->mouse == MousePath::Steps && r->click) r->click(v);
}

void DispatchPreview(Vary& v) {
    const CommandRecord* r = FindCommand(v.CurFunction);
    if (r && r->previewOnMove && r->preview) r->preview(v);
}

void CancelCommand(Vary& v, CancelOrigin origin) {
    v.frm.Text1.Set("");
    v.frm.entry.Set("");
    v.CursorAngle = 0;
    v.frm.snaplab.Caption.clear();
    v.frm.Command9.Caption = text::kBlankOff;
    v.frm.snapbox.Set("");
    v.CurX = v.LastX + 200;
    v.CurY = v.LastY + 200;
    v.CurStep = 0;
    v.WindowClicks = 0;
    v.BoundaryCount = 0;
    v.PointSnapped = 0;
    SetPreviewPen(v);
    v.CurFunction = v.ReturnFunction;
    v.OrthoAngle = v.SavedOrthoAngle;
    v.frm.Command8.Caption = v.SavedOrthoCaption;
    ShowPrompt(v);

    if (IsCurrent(v, FunctionId::TextEdit) || IsCurrent(v, FunctionId::Intersection) ||
        v.EditActive == 1) {
        DropSelection(v);
        v.PickedEntity = -1;
        v.EditActive = 0;
        RedrawAll(v);
        SetFocus(v, control::kPic1);
        return;
    }

    v.surface->RestoreCopy();
    switch (origin) {
        case CancelOrigin::AnchorClick: SetFocus(v, control::kPic1); break;
        case CancelOrigin::EntryEscape:
            SetFocus(v, control::kPic1);
            if (IsCurrent(v, FunctionId::Leader)) SetFocus(v, control::kEntry);
            break;
        case CancelOrigin::PicEscape:
            if (IsCurrent(v, FunctionId::Leader)) SetFocus(v, control::kEntry);
            break;
        case CancelOrigin::FormEscape: break;
    }
}

namespace {

// A right click in the drawing area: the entry box of a command typing a text takes the
// keyboard, any other command gets the Edits menu.
void RightClickInDrawing(Vary& v) {
    if (IsCurrent(v, FunctionId::Leader) || IsCurrent(v, FunctionId::TextEdit)) {
        if (v.CurStep <= 0) FocusEntryAtEnd(v);
    } else if (IsCurrent(v, FunctionId::PlaceText)) {
        if (v.CurStep == 1) FocusEntryAtEnd(v);
    } else {
        // The Edits menu hangs from the top right corner of the drawing area.
        auto it = v.Layout.find(control::kPic1);
        if (it != v.Layout.end()) {
            v.MouseX = static_cast<float>(it->second.left + it->second.width);
            v.MouseY = static_cast<float>(it->second.top);
        }
        v.PopupEditsMenu = true;
    }
}

// A click of a window selection: its first corner, then its second, which runs it.
void WindowSelectionClick(Vary& v, float x, float y) {
    if (v.WindowClicks < std::numeric_limits<std::int32_t>::max()) ++v.WindowClicks;
    if (v.WindowClicks == 1) {
        v.WindowX1 = x;
        v.WindowY1 = y;
    } else if (v.WindowClicks == 2) {
        v.WindowX2 = x;
        v.WindowY2 = y;
        RunWindowClick(v);
    }
}

// A click of a command on the blank path, which counts its own steps.
void BlankPathClick(Vary& v, const CommandRecord* row, MouseButton button, float x, float y) {
    if (button == MouseButton::Left && v.BlankStep < std::numeric_limits<std::int16_t>::max())
        ++v.BlankStep;
    if (v.BlankStep == 1) {
        v.BlankX = x;
        v.BlankY = y;
    } else if (v.BlankStep == 2) {
        v.BlankNextX = x;
        v.BlankNextY = y;
    }
    v.ClickX = x;
    v.ClickY = y;
    if (row->click) row->click(v);
}

// The next step of the current command: its first click is the anchor, later ones the
// current point.
void StepClick(Vary& v, MouseButton button, float x, float y) {
    if (button == MouseButton::Left && v.CurStep < std::numeric_limits<std::int16_t>::max())
        ++v.CurStep;
    if (v.CurStep == 1) {
        v.LastX = x;
        v.LastY = y;
    } else if (v.CurStep > 1) {
        v.CurX = x;
        v.CurY = y;
    }
    v.ClickX = x;
    v.ClickY = y;
}

}  // namespace

void PicMouseDown(Vary& v, MouseButton button, int /*shift*/, float x, float y) {
    v.MouseX = x;
    v.MouseY = y;
    if (!KeepsEntryOnMouseDown(v)) v.frm.entry.Set("");
    v.frmfilter.Visible = false;

    if (button == MouseButton::Right) {
        RightClickInDrawing(v);
        return;
    }
    const CommandRecord* row = FindCommand(v.CurFunction);
    if (WindowPath(v, row)) {
        WindowSelectionClick(v, x, y);
        return;
    }
    if (PathOf(row) == MousePath::Blank) {
        BlankPathClick(v, row, button, x, y);
        return;
    }

    StepClick(v, button, x, y);
    if (PathOf(row) == MousePath::Pick) {
        if (row->click) row->click(v);
        return;
    }

    if (v.CurStep >= 2 && row && OrthoApplies(v, row->orthoOnClick, v.CurStep)) OrthoProject(v);

    if (v.frm.snapbox.Text.empty() && v.CurStep != 3 &&
        IsCurrent(v, FunctionId::OrthoDimension))
        RunSnapToPoint(v);

    RunArmedClickSnap(v);
    v.frm.snaplab.Caption.clear();
    v.frm.snapbox.Set("");

    // The anchor exists only from the second point on; at step 1 the click is the anchor.
    if (row && row->anchorClickCancels && v.CurStep >= 2 && v.CurX == v.LastX &&
        v.CurY == v.LastY) {
        CancelCommand(v, CancelOrigin::AnchorClick);
        return;
    }

    DispatchClick(v);
}

void PicMouseMove(Vary& v, int /*buttons*/, int /*shift*/, float x, float y) {
    SetPreviewPen(v);
    v.MouseX = x;
    v.MouseY = y;

    const CommandRecord* row = FindCommand(v.CurFunction);
    if (WindowPath(v, row)) {
        if (v.WindowClicks != 0) {
            v.WindowX2 = x;
            v.WindowY2 = y;
            RunWindowPreview(v);  // Zoom Window drags its window as the selection does
        }
        return;
    }

    if (PathOf(row) == MousePath::Blank) {
        v.BlankNextX = x;
        v.BlankNextY = y;
        if (row->preview) row->preview(v);
        return;
    }

    if (v.CurStep == 0) return;
    v.CurX = x;
    v.CurY = y;

    if (row && OrthoApplies(v, row->orthoOnMove, v.CurStep)) {
        DirectionAngle(v);
        v.CursorOrthoAngle = v.CursorAngle - v.OrthoAngle;
        if (v.CursorOrthoAngle < 0) v.CursorOrthoAngle += kTwoPi;
        ClassifySector(v);
        OrthoProject(v);
    }

    DispatchPreview(v);
}

void PicMouseUp(Vary& /*v*/, MouseButton /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    // Releasing a button in the drawing area does nothing: every click acts on the press.
}

}  // namespace vantrel
