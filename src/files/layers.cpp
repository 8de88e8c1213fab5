// The layer table, the Layers menu, the layer box and the layer modes of the Selection List.
#include <string>
#include <tuple>
#include <utility>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/commands.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "files/files.h"
#include "core/binio.h"
#include "core/cp1252.h"
#include "core/utf8.h"
#include "files/files_internal.h"
#include "files/texts.h"

namespace vantrel {

using namespace filetext;

namespace {

bool InUse(const Vary& v, int layer) { return layer >= 0 && layer < v.LayerCount; }

// Rewrites characters 5 to 8 (the state) of a list line, keeping the flag and the name.
void RewriteLineState(Vary& v, int index, const char* state) {
    auto& items = v.frm.List1.Items;
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    std::string& line = items[index];
    if (line.size() < 8) line.resize(8, ' ');
    line.replace(4, 4, state);
}

// Gives every entity on `layer` (or, with layer -1, on every layer but the working one)
// whose state is one of `from` the state `to`.
template <typename Pred>
void SetEntityStates(Vary& v, Pred onLayer, std::initializer_list<EntStateCode> from, EntStateCode to) {
    for (int s = 1; s < v.EntityCount; ++s) {
        if (!onLayer(v.ent.EntLayer[s])) continue;
        EntStateCode st = v.ent.EntState[s];
        for (EntStateCode f : from) {
            if (st == f) {
                v.ent.EntState[s] = to;
                break;
            }
        }
    }
}

void ShowLayerMode(Vary& v, const char* mode) {
    v.frm.Label3.Caption = mode;
    ListLayers(v);
    ShowWorkingLayer(v);
}

void HideOrDisplayAll(Vary& v, bool hide) {
    v.frm.Label3.Caption = kModeHideDisplay;
    for (int i = 0; i < v.LayerCount; ++i)
        if (i != v.WorkingLayer) v.LayerState[i] = hide ? kLayerOffText : kLayerOnText;
    int wk = v.WorkingLayer;
    auto notWorking = [wk](std::int16_t layer) { return layer != wk; };
    if (hide)
        SetEntityStates(v, notWorking, {EntStateCode::On, EntStateCode::Sel}, EntStateCode::Off);
    else
        SetEntityStates(v, notWorking, {EntStateCode::Off}, EntStateCode::On);
    ListLayers(v);
    ShowWorkingLayer(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

void StartNamingInBox(Vary& v) {
    v.frm.Combo3.Text.clear();
    v.Focus = "Combo3";
}

}  // namespace

std::string LayerLine(const Vary& v, int layer) {
    if (layer < 0 || layer >= kLayerSlots) return "";
    return v.LayerUsed[layer] + v.LayerState[layer] + v.LayerName[layer];
}

void MarkLayerUsed(Vary& v, std::int16_t layer) {
    if (layer >= 0 && static_cast<size_t>(layer) < v.LayerUsed.size()) v.LayerUsed[layer] = kLayerUsedText;
}

void ListLayers(Vary& v) {
    auto& items = v.frm.List1.Items;
    items.clear();
    items.reserve(v.LayerCount);
    for (int i = 0; i < v.LayerCount && i < kLayerSlots; ++i) items.push_back(LayerLine(v, i));
    v.frm.List1.ListIndex = -1;
}

void ShowWorkingLayer(Vary& v) {
    const auto& items = v.frm.List1.Items;
    int wk = v.WorkingLayer;
    v.frm.Combo3.Text = (wk >= 0 && wk < static_cast<int>(items.size())) ? items[wk] : std::string();
}

void RestoreInputFocus(Vary& v) {
    bool typing = IsCurrent(v, FunctionId::TextEdit) || (IsCurrent(v, FunctionId::PlaceText) && v.CurStep == 1) ||
                  (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0);
    bool leavingBox = v.frm.FocusControl == "Combo3";
    if (typing) {
        v.Focus = "entry";
        v.frm.entry.SelStart = static_cast<int>(v.frm.entry.Text.size());
    } else {
        SetFocus(v, control::kPic1);
    }
    if (leavingBox) Combo3LostFocus(v);
}

void ResetLayers(Vary& v) {
    v.frm.List1.Items.clear();
    v.WorkingLayer = 1;
    for (int i = 0; i < kDefaultLayerCount; ++i) {
        v.LayerState[i] = kLayerOnText;
        v.LayerName[i] = std::to_string(i);
        v.LayerUsed[i] = kLayerUnusedText;
    }
    v.LayerState[1] = kLayerWorkingText;
    v.LayerCount = kDefaultLayerCount;
    ListLayers(v);
    ShowWorkingLayer(v);
    v.frm.Label3.Caption = kModeSetWorking;
}

void SetWorkingLayerClick(Vary& v) { ShowLayerMode(v, kModeSetWorking); }
void HideDisplayLayerClick(Vary& v) { ShowLayerMode(v, kModeHideDisplay); }
void NameLayerClick(Vary& v) { ShowLayerMode(v, kModeName); }
void UnnameLayerClick(Vary& v) { ShowLayerMode(v, kModeUnname); }
void LoadLayerClick(Vary& v) { ShowLayerMode(v, kModeLoad); }

void SaveLayerClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(kNoLayerToSave);
        return;
    }
    ShowLayerMode(v, kModeSave);
}

void AddLayerClick(Vary& v) {
    v.frm.Label3.Caption = kModeAdd;
    StartNamingInBox(v);
}

void HideAllLayersClick(Vary& v) { HideOrDisplayAll(v, true); }
void DisplayAllLayersClick(Vary& v) { HideOrDisplayAll(v, false); }

// ---- The layer box ----

void Combo3Click(Vary& v) { SetFocus(v, control::kPic1); }

void Combo3LostFocus(Vary& v) { ShowWorkingLayer(v); }

namespace {

bool EntityTableFull(const Vary& v) { return v.EntityCount < 1 || v.EntityCount >= kEntitySlots; }

// Appends a layer-name record of `name` for `layer`, which the layer table then takes (a name
// record is not logged for undo). True when kept: a record that takes the drawing's text past
// its bound is taken back at once, with the message, and the caller leaves the layer table as
// it was. The table must have a free slot.
bool AppendLayerNameRecord(Vary& v, int layer, const std::string& name) {
    const int s = v.EntityCount;
    auto& e = v.ent;
    auto former = std::make_tuple(e.EntX1[s], e.EntText[s], e.EntFont[s], e.EntTag[s], e.EntState[s], e.EntType[s]);
    e.EntX1[s] = static_cast<float>(layer + 2);
    e.EntText[s] = name;
    // No font and the mark of no style: what a text or name left in the slot would be saved
    // with the name, and an empty style comes back from the drawing's file as "Regular",
    // bytes the drawing did not hold.
    e.EntFont[s].clear();
    e.EntTag[s] = kNoNameText;
    e.EntState[s] = EntStateCode::On;
    e.EntType[s] = kLayerNameRecord;
    v.EntityCount += 1;
    if (WithinTextBound(HeldText(v))) return true;
    v.EntityCount = s;
    std::tie(e.EntX1[s], e.EntText[s], e.EntFont[s], e.EntTag[s], e.EntState[s], e.EntType[s]) = std::move(former);
    v.dialogs->Message(TextFullMessage(), MsgButtons::Ok);
    return false;
}

// The name typed into the layer box: control characters (a pasted line break) as blanks, and
// kept within what the drawing's file holds of a name, with a word when it is cut.
std::string TypedLayerName(Vary& v) {
    std::string name = PlainText(v.frm.Combo3.Text, true);
    if (CutToStoredText(name)) v.dialogs->Message(LayerNameCutMessage(Utf8Chars(name)));
    return name;
}

}  // namespace

void Combo3KeyPress(Vary& v, int key) {
    const std::string& mode = v.frm.Label3.Caption;
    if (mode == kModeName) {
        if (key != 13) return;
        std::string name = TypedLayerName(v);
        if (!name.empty() && InUse(v, v.NamingLayer)) {
            if (EntityTableFull(v)) {
                v.dialogs->Message(kTooBig);
            } else if (AppendLayerNameRecord(v, v.NamingLayer, name)) {
                v.LayerName[v.NamingLayer] = name;
            }
        }
        ListLayers(v);
        RestoreInputFocus(v);
    } else if (mode == kModeAdd) {
        if (key != 13) return;
        std::string name = TypedLayerName(v);
        if (!name.empty()) {
            if (v.LayerCount >= kLayerSlots) {
                v.dialogs->Message(kTooManyLayers);
            } else if (EntityTableFull(v)) {
                v.dialogs->Message(kTooBig);
            } else if (AppendLayerNameRecord(v, v.LayerCount, name)) {
                int layer = v.LayerCount;
                v.LayerState[layer] = kLayerOnText;
                v.LayerName[layer] = name;
                v.LayerUsed[layer] = kLayerUnusedText;
                v.LayerCount += 1;
                v.frm.Label3.Caption = kModeSetWorking;
            }
        }
        ListLayers(v);
        RestoreInputFocus(v);
    } else {
        RestoreInputFocus(v);
    }
}

// ---- Layer modes of the Selection List ----

namespace {

// Set Working Layer: the layer becomes the working layer, shown again if it was hidden.
void SetWorkingLayer(Vary& v, int i) {
    int former = v.WorkingLayer;
    if (InUse(v, former)) v.LayerState[former] = kLayerOnText;
    bool shown = v.LayerState[i] == kLayerOnText;
    v.LayerState[i] = kLayerWorkingText;
    RewriteLineState(v, former, kLayerOnText);
    RewriteLineState(v, i, kLayerWorkingText);
    v.WorkingLayer = static_cast<std::int16_t>(i);
    ShowWorkingLayer(v);
    if (!shown) {
        SetEntityStates(v, [i](std::int16_t l) { return l == i; },
                        {EntStateCode::On, EntStateCode::Sel, EntStateCode::Off, EntStateCode::Empty},
                        EntStateCode::On);
        RedrawAll(v);
    }
    RestoreInputFocus(v);
}

// Hide/Display: a layer other than the working one changes between shown and hidden.
void ShowOrHideLayer(Vary& v, int i) {
    if (i == v.WorkingLayer) {
        RestoreInputFocus(v);
        return;
    }
    auto onLayer = [i](std::int16_t l) { return l == i; };
    const std::initializer_list<EntStateCode> notOut = {EntStateCode::On, EntStateCode::Sel,
                                                        EntStateCode::Off, EntStateCode::Empty};
    if (v.LayerState[i] == kLayerOnText) {
        v.LayerState[i] = kLayerOffText;
        SetEntityStates(v, onLayer, notOut, EntStateCode::Off);
    } else {
        v.LayerState[i] = kLayerOnText;
        SetEntityStates(v, onLayer, notOut, EntStateCode::On);
    }
    ListLayers(v);
    ShowWorkingLayer(v);
    RedrawAll(v);
    RestoreInputFocus(v);
}

// Name: the entry box takes the layer's new name.
void NameLayer(Vary& v, int i) {
    v.NamingLayer = static_cast<std::int16_t>(i);
    StartNamingInBox(v);
}

// Unname: the layer goes back to its number, and its name records out of the drawing.
void UnnameLayer(Vary& v, int i) {
    v.LayerName[i] = std::to_string(i);
    const float key = static_cast<float>(i + 2);
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntType[s] == kLayerNameRecord && v.ent.EntX1[s] == key) {
            v.ent.EntState[s] = EntStateCode::Out;
            v.LayerNamesChanged = true;
        }
    ListLayers(v);
    ShowWorkingLayer(v);
    RestoreInputFocus(v);
}

// Load: a drawing file chosen is read onto the layer.
void LoadIntoLayer(Vary& v, int i) {
    v.PickedEntity = i;
    v.frm.Label3.Caption = kModeSetWorking;
    FileDialogRequest r;
    r.title = kTitleLoadLayer;
    r.filter = kFilterVx9;
    r.folder = v.DrawingFolder;
    r.name = "";
    auto chosen = ShowFileDialog(v, r, false, kOptionsOpen);
    if (!chosen) {
        RestoreInputFocus(v);
        return;
    }
    v.dialogs->SetBusy(true);
    OpenDrawing(v);
    v.dialogs->SetBusy(false);
    RedrawAll(v);
    ShowPrompt(v);
    RestoreInputFocus(v);
}

// Save: the layer's entities, where it has any, into a drawing file chosen.
void SaveLayer(Vary& v, int i) {
    bool any = false;
    for (int s = 1; s < v.EntityCount && !any; ++s) any = v.ent.EntLayer[s] == i;
    if (!any) return;
    v.PickedEntity = i;
    v.frm.Label3.Caption = kModeSetWorking;
    FileDialogRequest r;
    r.title = kTitleSaveLayer;
    r.filter = kFilterVx9;
    r.folder = v.DrawingFolder;
    r.name = v.LayerName[i] + kDrawingExtension;
    r.confirmOverwrite = true;
    auto chosen = ShowFileDialog(v, r, true, kOptionsSave);
    if (!chosen) {
        RestoreInputFocus(v);
        return;
    }
    v.DrawingFolder = FolderOf(*chosen);
    v.dialogs->SetBusy(true);
    SaveDrawing(v);
    v.dialogs->SetBusy(false);
    RestoreInputFocus(v);
}

}  // namespace

bool LayerListClick(Vary& v, const std::string& mode, int i) {
    void (*const step)(Vary&, int) = mode == kModeSetWorking    ? SetWorkingLayer
                                     : mode == kModeHideDisplay ? ShowOrHideLayer
                                     : mode == kModeName        ? NameLayer
                                     : mode == kModeUnname      ? UnnameLayer
                                     : mode == kModeLoad        ? LoadIntoLayer
                                     : mode == kModeSave        ? SaveLayer
                                                                : nullptr;
    if (!step) return false;
    if (InUse(v, i)) step(v, i);
    return true;
}

}  // namespace vantrel
