// Keys of the drawing area and of the main window: Escape cancels, F1 or Alt closes a
// boundary, Shift and Ctrl arm a snap while held, the arrows pan, and the first character
// of a typed value moves into the entry box.
#include <string>

#include "app/engine.h"
#include "app/events.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "app/typed.h"

namespace vantrel {
namespace {

std::string Utf8(int ch) {
    std::string s;
    const auto c = static_cast<unsigned>(ch);
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The entry box is emptied, takes the one character and the focus, caret after it.
void StartTypedEntry(Vary& v, int ch) {
    v.frm.entry.Set("");
    v.frm.entry.Set(Utf8(ch));
    FocusEntryAtEnd(v);
}

void ArmSnap(Vary& v, std::string_view code, const char* indicator) {
    v.frm.snapbox.Set(std::string(code));
    v.frm.snaplab.Caption = indicator;
}

// F1 or Alt closes the boundary of Place Hatch or Measure Area back to its first point.
void CloseBoundary(Vary& v) {
    if (v.CurStep == 0) return;
    v.CurX = v.BoundaryX1[0];
    v.CurY = v.BoundaryY1[0];
    const CommandRecord* row = FindCommand(v.CurFunction);
    if (row && row->click) row->click(v);
}

void Pan(Vary& v, int keyCode) {
    WorldWindow w = v.surface->GetWorldWindow();
    if (keyCode == key::kLeft) w.left -= 0.1f * w.width;
    if (keyCode == key::kRight) w.left += 0.1f * w.width;
    if (keyCode == key::kUp) w.top -= 0.1f * w.height;
    if (keyCode == key::kDown) w.top += 0.1f * w.height;
    v.surface->SetWorldWindow(w);
    v.ViewLeft = w.left;
    v.ViewTop = w.top;
    v.ViewRight = v.ViewLeft + w.width;
    v.ViewBottom = v.ViewTop + w.height;
    RedrawAll(v);
}

}  // namespace

void PicKeyDown(Vary& v, int keyCode, int /*shift*/) {
    if (keyCode == key::kEscape) {
        CancelCommand(v, CancelOrigin::PicEscape);
        return;
    }
    if ((keyCode == key::kF1 || keyCode == key::kAlt) &&
        (IsCurrent(v, FunctionId::PlaceHatch) || IsCurrent(v, FunctionId::MeasureArea))) {
        CloseBoundary(v);
        return;
    }
    if (keyCode == key::kShift) ArmSnap(v, snapcode::kObject, text::kSnapObjectOn);
    else if (keyCode == key::kCtrl) ArmSnap(v, snapcode::kPoint, text::kSnapPointOn);
    else if (keyCode >= key::kLeft && keyCode <= key::kDown) Pan(v, keyCode);
    SetFocus(v, control::kPic1);
}

void PicKeyPress(Vary& v, int ch) {
    if (ch == key::kEscape) {
        CancelCommand(v, CancelOrigin::PicEscape);
        return;
    }
    if (IsCurrent(v, FunctionId::Polygon) && v.CurStep == 0) {
        if (IsAsciiDigit(ch)) StartTypedEntry(v, ch);
        else SetFocus(v, control::kPic1);
        return;
    }
    if (IsCurrent(v, FunctionId::CreateMultipleLines) || IsCurrent(v, FunctionId::CreateHatch) ||
        IsCurrent(v, FunctionId::CreateAssociate) || IsCurrent(v, FunctionId::Fillet)) {
        StartTypedEntry(v, ch);
        return;
    }
    const int step = IsCurrent(v, FunctionId::BlankLine) ? v.BlankStep : v.CurStep;
    if (step == 0) {
        SetFocus(v, control::kPic1);
        return;
    }
    const int separator = v.DecimalMode == 2 ? ',' : '.';
    const bool footMark = ch == '\'' && (v.UnitCode == "us" || v.UnitCode == "2f" || v.UnitCode == "3i");
    if (IsAsciiDigit(ch) || ch == separator || ch == '-' || footMark) StartTypedEntry(v, ch);
}

void PicKeyUp(Vary& v, int /*keyCode*/, int /*shift*/) {
    v.frm.snapbox.Set("");
    v.frm.snaplab.Caption.clear();
    SetFocus(v, control::kPic1);
}

void FormKeyPress(Vary& v, int ch) {
    if (ch == key::kEscape) CancelCommand(v, CancelOrigin::FormEscape);
}

}  // namespace vantrel
