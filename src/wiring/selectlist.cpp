// The Selection List: a click on a line acts by the list's mode, the caption of Label3.
#include "wiring/selectlist.h"

#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/commands.h"
#include "app/texts.h"
#include "assoc/assoc.h"
#include "files/files.h"
#include "files/files_internal.h"
#include "files/texts.h"
#include "hatch/hatch.h"
#include "tools/tools.h"

namespace vantrel {

using namespace filetext;

namespace {

// Returns an empty string when no line is selected (ListIndex -1) or the index runs past the list.
std::string ClickedText(const Vary& v) {
    const auto& list = v.frm.List1;
    if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return "";
    return list.Items[list.ListIndex];
}

// Step 1 rather than 0, because picking the name from the list is the first step of placing.
// ReturnFunction is set too, so later returns come back to placing this associate.
void SelectAssociate(Vary& v, const std::string& name) {
    v.CurStep = 1;  // the next click in the drawing area places the associate
    v.CurAssociate = name;
    v.CurFunction = FunctionId::PlaceAssociate;
    v.ReturnFunction = v.CurFunction;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

// Step 0 and a zero boundary count start a fresh boundary collection for the chosen pattern.
// ReturnFunction is set so later returns come back to this placement.
void SelectHatch(Vary& v, const std::string& name) {
    v.CurStep = 0;
    v.BoundaryCount = 0;  // no boundary segment collected yet
    v.CurHatch = name;
    v.CurFunction = FunctionId::PlaceHatch;
    v.ReturnFunction = v.CurFunction;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    v.frm.entry.Text = kPressF1;  // after the prompt, so that it stays
    SetFocus(v, control::kPic1);
}

// An empty name does nothing. Entities that used the associate stay in the drawing and only lose
// their tag (kNoName). Slot 0 is skipped, as everywhere.
void RemoveAssociate(Vary& v, const std::string& name) {
    if (name.empty()) return;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntAssociate[s] == name) v.ent.EntAssociate[s] = kNoName;
    auto& list = v.frm.List1;
    // Erasing at ListIndex relies on the caller's range check. Resetting to -1 stops a later click
    // from reusing a stale line.
    list.Items.erase(list.Items.begin() + list.ListIndex);
    list.ListIndex = -1;
}

}  // namespace

// The mode is read from Label3's caption on every click. The layer modes hand the index on
// unchecked, the multi-line modes return whatever ToolsListClick returns, and every other mode
// checks that the index is in range before it acts.
bool FilesListClick(Vary& v) {
    const std::string mode = v.frm.Label3.Caption;
    const int index = v.frm.List1.ListIndex;
    if (mode == kModeSetWorking || mode == kModeHideDisplay || mode == kModeName || mode == kModeUnname ||
        mode == kModeLoad || mode == kModeSave) {
        LayerListClick(v, mode, index);
        return true;
    }
    if (mode == kModeSelectMultiLines || mode == kModeRemoveMultiLines || mode == kModeSaveMultiLines)
        return ToolsListClick(v, mode);
    if (mode == kModeSelectAssociate) {
        if (index >= 0 && index < static_cast<int>(v.frm.List1.Items.size())) SelectAssociate(v, ClickedText(v));
        return true;
    }
    if (mode == kModeSelectHatch) {
        if (index >= 0 && index < static_cast<int>(v.frm.List1.Items.size())) SelectHatch(v, ClickedText(v));
        return true;
    }
    if (mode == kModeRemoveHatch) {
        if (index >= 0 && index < static_cast<int>(v.frm.List1.Items.size())) RemoveHatchListed(v, ClickedText(v));
        return true;
    }
    if (mode == kModeSaveHatch) {
        if (index >= 0 && index < static_cast<int>(v.frm.List1.Items.size())) SaveHatchListed(v, ClickedText(v));
        return true;
    }
    if (mode == kModeRemoveAssociate) {
        if (index >= 0 && index < static_cast<int>(v.frm.List1.Items.size())) RemoveAssociate(v, ClickedText(v));
        return true;
    }
    if (mode == kModeSaveAssociate) {
        if (index >= 0 && index < static_cast<int>(v.frm.List1.Items.size()))
            SaveAssociateListClick(v, ClickedText(v));
        return true;
    }
    // Any other caption ("Selection List", "Add Layer") makes a click do nothing.
    return false;
}

}  // namespace vantrel
