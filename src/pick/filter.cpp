// The filter / Change Properties window: filter values for Window Select Filtered, and the
// change of layer, colour and style of the selection in one undo group.
#include "pick/filter.h"

#include <array>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/shared_texts.h"
#include "core/kinds.h"
#include "core/selection.h"
#include "core/undo.h"
#include "files/files.h"
#include "pick/names.h"
#include "pick/pick.h"

namespace vantrel {

namespace {

constexpr const char* kAll = "All";
constexpr const char* kLayerPrefix = "Layer:";
constexpr const char* kMsgCannotUndo = "Cannot be undone!";
constexpr const char* kEditPrompt = "Right click drawing area to display edit functions:";
constexpr const char* kList1 = "List1";
constexpr const char* kFilterList = "frmfilter.List1";  // the layer list, as the main window names it
constexpr int kEscape = 27;

// FilterMenuClick stores each entry's value into FilterKind; the colour and style tables below
// feed FilterColor and FilterStyle in the same way.
constexpr std::array<FilterMenuEntry, 8> kObjectMenu = {{
    {"ob5", "Line", 1},   {"ob6", "Circle", 2}, {"ob7", "Arc", 3},        {"ob8", "Ellipse", 4},
    {"ob9", "Point", 5},  {"ob10", "Text", 6},  {"ob11", "Dimension", 7}, {"ob12", "Hatch", 12},
}};
// The values are in 0x00BBGGRR form, so red sits in the low byte. For example, "4:Red" is 0xFF and
// "1:Blue" is 0xFF0000.
constexpr std::array<FilterMenuEntry, 8> kColorMenu = {{
    {"cu5", "1:Blue", 0xFF0000},   {"cu6", "2:Green", 0xFF00},   {"cu7", "3:Aqua", 0xFFFF00},
    {"cu8", "4:Red", 0xFF},        {"cu9", "5:Purple", 0xFF00FF}, {"cu10", "6:Brown", 0x80FF},
    {"cu11", "7:Yellow", 0xFFFF},  {"cu12", "8:White", 0xFFFFFF},
}};
constexpr std::array<FilterMenuEntry, 5> kStyleMenu = {{
    {"st5", "Solid", 0}, {"st6", "Dash", 1}, {"st7", "Dot", 2}, {"st8", "Dash-Dot", 3},
    {"st9", "Dash-Dot-Dot", 4},
}};
constexpr const char* kResetControl = "rst1";

void Changed(Vary& v) { ++v.frmfilter.Revision; }

// Every value to "any" (keep, in Change Properties), every box to "All".
void ResetFilter(Vary& v) {
    FilterForm& f = v.frmfilter;
    v.FilterLayer = -1;
    v.FilterKind = -1;
    v.FilterStyle = -1;
    // "Any" colour is the surface's background colour, not -1. For this reason ChangeProperties
    // decides keep or change from Text3's text, not from this value.
    v.FilterColor = v.surface->Background();
    f.Text1.Set(kAll);
    f.Text2.Set(kAll);
    f.Text3.Set(kAll);
    f.Text4.Set(kAll);
    // A colour pick paints Text3 in that colour, so the reset gives it back the list's text
    // colour.
    f.Text3.ForeColor = f.List1.ForeColor;
    Changed(v);
}

void Hide(Vary& v) {
    v.frmfilter.Visible = false;
    v.frmfilter.FocusControl.clear();
    SetFocus(v, control::kPic1);
    Changed(v);
}

int SelectedNow(const Vary& v) {
    int n = 0;
    // Slot 0 is never visited; slots 1 to EntityCount-1 are counted, as in every entity loop in
    // this file.
    for (int i = 1; i < v.EntityCount; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel) ++n;
    return n;
}

void ChangeProperties(Vary& v) {
    FilterForm& f = v.frmfilter;
    // The window is modeless: the selection may have grown since Edits > Change tested the
    // room, so the room is tested again before anything is written.
    if (kEntityReserveLimit - v.EntityCount - SelectedNow(v) < 0) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::Ok);
        return;
    }
    v.EditActive = 0;
    // Keep-or-change is read from the box texts, because a colour value cannot mean "any".
    const bool keepLayer = f.Text1.Text == kAll;
    const bool keepColor = f.Text3.Text == kAll;
    const bool keepStyle = f.Text4.Text == kAll;
    UndoSection undo(v);
    auto& e = v.ent;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (e.EntState[i] != EntStateCode::Sel) continue;
        const int kind = e.EntType[i];
        if (kind < kLine || kind > kAngularDim) continue;  // no copy for other kinds
        // Copies are appended at EntityCount, which grows by one per copy. The loop bound is read
        // again on every pass, so the loop also reaches the new copies, but they are On, not Sel,
        // and are skipped.
        const int n = v.EntityCount;
        e.EntLayer[n] = e.EntLayer[i];
        e.EntColor[n] = e.EntColor[i];
        e.EntStyle[n] = e.EntStyle[i];
        e.EntGroup[n] = e.EntGroup[i];
        if (!keepLayer) e.EntLayer[n] = v.FilterLayer;
        if (!keepColor) e.EntColor[n] = v.FilterColor;
        // A new style is applied only to kinds up to kEllipse; for other kinds the copy keeps the
        // original's style.
        if (kind <= kEllipse && !keepStyle) e.EntStyle[n] = v.FilterStyle;
        kinds::CopyColumns(e, i, n);
        e.EntState[n] = EntStateCode::On;
        // This runs after CopyColumns, so points through leaders always end with style 0, whatever
        // was set above.
        if (kind >= kPoint && kind <= kLeader) e.EntStyle[n] = 0;
        e.EntType[n] = static_cast<std::int16_t>(kind);
        undo.Added(n);
        const int layer = e.EntLayer[n];
        // A layer outside LayerUsed's range is left unmarked rather than used as an index.
        if (layer >= 0 && layer < static_cast<int>(v.LayerUsed.size())) v.LayerUsed[layer] = kLayerUsedText;
        v.EntityCount = n + 1;
    }
    // The originals are retired only after every copy exists. This pass also meets the copies, but
    // they are On and are skipped.
    for (int i = 1; i < v.EntityCount; ++i) {
        if (e.EntState[i] != EntStateCode::Sel) continue;
        e.EntState[i] = EntStateCode::Out;
        undo.Retired(i);
    }
    undo.Close();  // a change that wrote nothing leaves the journal alone
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    ShowPrompt(v);
    RedrawAll(v);
    // The values go back to "any" before the window hides, so the next opening starts with every
    // box at "All".
    ResetFilter(v);
    Hide(v);
}

}  // namespace

// A value outside the three cases gives a count of 0 and nullptr.
const FilterMenuEntry* FilterMenuEntries(FilterMenu menu, int& count) {
    switch (menu) {
        case FilterMenu::Object: count = static_cast<int>(kObjectMenu.size()); return kObjectMenu.data();
        case FilterMenu::Color: count = static_cast<int>(kColorMenu.size()); return kColorMenu.data();
        case FilterMenu::Style: count = static_cast<int>(kStyleMenu.size()); return kStyleMenu.data();
    }
    count = 0;
    return nullptr;
}

void ShowFilterDialog(Vary& v, const std::string& caption) {
    FilterForm& f = v.frmfilter;
    ResetFilter(v);
    f.Caption = caption;
    f.List1.Items.clear();
    // Line i is layer i, so the index that FilterListClick receives is the layer number.
    for (int i = 0; i < v.LayerCount; ++i) f.List1.Items.push_back(LayerLine(v, i));
    f.List1.ListIndex = -1;
    f.Visible = true;
    f.FocusControl = kList1;
    // FocusControl uses the window's own name for the list, while SetFocus uses the main window's
    // name for it.
    SetFocus(v, kFilterList);
    Changed(v);
}

void OpenFilterSettings(Vary& v) {
    v.frmfilter.BackColor = v.frm.BackColor;
    ShowFilterDialog(v, kFilterSettingsCaption);
}

void EditsChangeClick(Vary& v) {
    if (v.SelectedCount == 0) {
        v.dialogs->Message(kMsgNothingSelected, MsgButtons::OkCancel);
        SetFocus(v, control::kPic1);
        return;
    }
    // The checks run in a fixed order: an empty selection first, then entity room, then undo room.
    // Each refusal returns focus to the drawing.
    if (v.FreeEntitySlots < 0) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        DropSelection(v);
        RedrawAll(v);
        SetFocus(v, control::kPic1);
        return;
    }
    // && calls Message only when UndoRoom is below 0. The user can then go on only by answering
    // OK.
    if (v.UndoRoom < 0 && v.dialogs->Message(kMsgCannotUndo, MsgButtons::OkCancel) != MsgResult::Ok) {
        DropSelection(v);
        RedrawAll(v);
        SetFocus(v, control::kPic1);
        return;
    }
    v.CurStep = 0;
    v.EditActive = 1;
    v.CurFunction = FunctionId::Change;
    ShowPrompt(v);
    ShowFilterDialog(v, kChangePropertiesCaption);
}

void FilterListClick(Vary& v, int index) {
    FilterForm& f = v.frmfilter;
    if (index < 0 || index >= static_cast<int>(f.List1.Items.size())) return;
    f.List1.ListIndex = index;
    // The index serves as the layer number. For example, index 3 gives Text1 "Layer:3" and Text5
    // "3".
    v.FilterLayer = static_cast<std::int16_t>(index);
    const std::string digits = std::to_string(index);
    f.Text1.Set(kLayerPrefix + digits);
    f.Text5.Set(digits);
    Changed(v);
}

void FilterListKeyDown(Vary& v, int keyCode) {
    if (keyCode != kEscape) return;
    v.PickedEntity = -1;
    // Only Intersection and Text Edit drop their selection on Esc. In every case, Window Select
    // becomes both the current and the return function.
    if (IsCurrent(v, FunctionId::Intersection) || IsCurrent(v, FunctionId::TextEdit)) {
        DropSelection(v);
        RedrawAll(v);
    }
    v.frm.entry.Set(kEditPrompt);
    v.CurStep = 0;
    v.CurFunction = FunctionId::WindowSelect;
    v.ReturnFunction = FunctionId::WindowSelect;
    v.surface->Clear();
    v.surface->RestoreCopy();
    ShowPrompt(v);
    Hide(v);
}

// Returns false when the control matches no menu entry and is not rst1.
bool FilterMenuClick(Vary& v, const std::string& control) {
    FilterForm& f = v.frmfilter;
    for (const auto& m : kObjectMenu) {
        if (control != m.control) continue;
        f.Text2.Set(m.caption);
        v.FilterKind = static_cast<std::int16_t>(m.value);
        Changed(v);
        return true;
    }
    for (const auto& m : kColorMenu) {
        if (control != m.control) continue;
        f.Text3.Set(m.caption);
        // The colour box shows its caption in the colour that was picked.
        f.Text3.ForeColor = m.value;
        v.FilterColor = m.value;
        Changed(v);
        return true;
    }
    for (const auto& m : kStyleMenu) {
        if (control != m.control) continue;
        f.Text4.Set(m.caption);
        v.FilterStyle = static_cast<std::int16_t>(m.value);
        Changed(v);
        return true;
    }
    if (control == kResetControl) {
        ResetFilter(v);
        return true;
    }
    return false;
}

void FilterTextClick(Vary& v, int box) {
    FilterForm& f = v.frmfilter;
    switch (box) {
        case 1: f.Text1.Set(kAll); v.FilterLayer = -1; break;
        case 2: f.Text2.Set(kAll); v.FilterKind = -1; break;
        case 3:
            f.Text3.Set(kAll);
            f.Text3.ForeColor = f.List1.ForeColor;
            v.FilterColor = v.surface->Background();
            break;
        case 4: f.Text4.Set(kAll); v.FilterStyle = -1; break;
        // A box number outside 1 to 4 changes nothing, not even focus or Revision.
        default: return;
    }
    f.FocusControl = kList1;
    Changed(v);
}

void FilterAcceptClick(Vary& v) {
    // The window's mode is known only from the caption that ShowFilterDialog set.
    if (v.frmfilter.Caption == kChangePropertiesCaption) {
        ChangeProperties(v);
        return;
    }
    // Filter Settings only hides, so its values stay for the next Window Select Filtered.
    Hide(v);  // the values stay for the next window of Window Select Filtered
}

void FilterCancelClick(Vary& v) {
    // Cancel in Change Properties also drops the selection and returns to ReturnFunction. Both
    // modes then reset the values.
    if (v.frmfilter.Caption == kChangePropertiesCaption) {
        v.EditActive = 0;
        DropSelection(v);
        v.CurFunction = v.ReturnFunction;
        v.CurStep = 0;
        ShowPrompt(v);
        RedrawAll(v);
    }
    ResetFilter(v);
    Hide(v);
}

}  // namespace vantrel
