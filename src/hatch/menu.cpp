// The Hatch menu: Place, Scale, Create, Open, Save, Remove and Explode Selected, and the
// Selection List's hatch modes.
#include <string>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/binio.h"
#include "core/numeric.h"
#include "core/shared_texts.h"
#include "files/texts.h"
#include "hatch/hatch.h"
#include "hatch/texts.h"

namespace vantrel {

namespace {

// With a non-empty library, ListHatchNamesIn fills List1 in the given mode and focus moves there.
// The refusal shows when the library is empty or nothing was listed, for example when every row
// has been blanked.
void ListMenu(Vary& v, const char* mode, const char* refusal) {
    if (v.HatchLibCount != 0) {
        v.CurStep = 0;
        if (ListHatchNamesIn(v, mode)) {
            SetFocus(v, "List1");
            return;
        }
    }
    v.dialogs->Message(refusal, MsgButtons::Ok);
    SetFocus(v, control::kPic1);
}

// These three tags mark a hatch group's first, middle and last pieces. Explode compares against
// them so that only grouped entities lose their tag.
bool IsHatchTag(const std::string& tag) {
    return tag == filetext::kBeginHatch || tag == filetext::kHatch || tag == filetext::kEndHatch;
}

// The focus after Hatch > Scale.
void ScaleFocus(Vary& v) {
    // The caret goes to the text entry only while it is taking typed input: placing text past step
    // 0, editing non-empty text, or a leader at step 0. It is set at the end of the text.
    const bool caret = (IsCurrent(v, FunctionId::PlaceText) && v.CurStep > 0) ||
                       (IsCurrent(v, FunctionId::TextEdit) && !v.frm.entry.Text.empty()) ||
                       (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0);
    if (caret) {
        v.frm.entry.SelStart = static_cast<int>(v.frm.entry.Text.size());
        SetFocus(v, "entry");
    } else {
        SetFocus(v, control::kPic1);
    }
}

}  // namespace

void HatchPlaceMenuClick(Vary& v) { ListMenu(v, filetext::kModeSelectHatch, hatchtext::kNoneLoaded); }
void HatchRemoveMenuClick(Vary& v) { ListMenu(v, filetext::kModeRemoveHatch, hatchtext::kNoneToRemove); }

void HatchSaveMenuClick(Vary& v) {
    // The count includes rows blanked by Remove, so this check alone does not prove there is
    // anything to save.
    if (v.HatchLibCount == 0) {
        v.dialogs->Message(hatchtext::kNoneToSave, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
        return;
    }
    v.CurStep = 0;
    // A library whose rows are all removed has nothing to save and lists nothing.
    if (ListHatchNamesIn(v, filetext::kModeSaveHatch)) SetFocus(v, "List1");
}

// "#.000": 1 reads 1.000 and 0.5 reads .500.
std::string ScaleText(float scale, int decimalMode) {
    std::string s = FormatFixed(scale, 3, decimalMode);
    // Only a leading '0' is dropped, and only when more follows. For example, 12.5 gives "12.500"
    // unchanged, and a one-character result stays as it is.
    if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    return s;
}

void HatchScaleMenuClick(Vary& v) {
    const std::string prompt = std::string("Current Hatch Scale is ") + ScaleText(v.HatchScale, v.DecimalMode) +
                               ":\n\rEnter a new Hatch Scale.";
    // A cancelled or empty answer leaves HatchScale as it was.
    const auto answer = v.dialogs->Input(prompt, hatchtext::kScaleTitle, "");
    if (answer && !answer->empty()) {
        std::string clean;
        int separators = 0;
        bool digits = false;
        // Only digits and a single '.' or ',' are allowed. A second separator makes ++separators
        // reach 2 and falls to the invalid-entry message.
        for (char c : *answer) {
            if (c >= '0' && c <= '9') {
                clean += c;
                digits = true;
            } else if ((c == '.' || c == ',') && ++separators == 1) {
                // Either separator is rewritten to the one for DecimalMode, so "1,5" and "1.5"
                // both reach ParseNumber in the same form.
                clean += DecimalSeparator(v.DecimalMode);
            } else {
                v.dialogs->Message(kMsgInvalidEntry, MsgButtons::Ok);
                return;
            }
        }
        // A separator without a digit is no number.
        if (!digits) {
            v.dialogs->Message(kMsgInvalidEntry, MsgButtons::Ok);
            return;
        }
        const auto x = ParseNumber(clean);
        // The range is inclusive: 0.1 and 64 are accepted, while 0.05 gives the out-of-range
        // message and keeps the old scale.
        if (x && *x >= 0.1 && *x <= 64) v.HatchScale = static_cast<float>(*x);
        else v.dialogs->Message(hatchtext::kOutOfRange, MsgButtons::Ok);
    }
    ScaleFocus(v);
}

void HatchOpenMenuClick(Vary& v) {
    FileDialogRequest r;
    r.title = hatchtext::kOpenTitle;
    r.filter = hatchtext::kFilter;
    r.folder = v.HatchFolder;
    const auto path = v.dialogs->OpenFile(r);
    const std::string title = path ? FileTitleOf(*path) : std::string();
    // The last four characters of the title are cut off to form the pattern name, so a shorter
    // title is refused.
    if (!path || title.size() < 4) {
        SetFocus(v, control::kPic1);
        return;
    }
    const std::string name = title.substr(0, title.size() - 4);
    // A name already in the library is refused before the file is read.
    if (HatchNameTaken(v, name)) {
        v.dialogs->Message(hatchtext::kAlreadyLoaded, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
        return;
    }
    // The folder is remembered even when the read then fails.
    v.HatchFolder = FolderOf(*path);
    v.dialogs->SetBusy(true);
    const bool read = OpenHatchFile(v, *path);
    v.dialogs->SetBusy(false);
    // A file that gave no pattern starts nothing: the library keeps what it had.
    if (!read) {
        SetFocus(v, control::kPic1);
        return;
    }
    v.CurHatch = name;
    ListHatchNames(v);
    v.CurStep = 0;
    v.BoundaryCount = 0;
    // ReturnFunction is also set to PlaceHatch, so a refused append returns to placing hatches.
    v.CurFunction = v.ReturnFunction = FunctionId::PlaceHatch;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    v.frm.entry.Set(hatchtext::kPressF1);
    SetFocus(v, control::kPic1);
}

void HatchExplodeMenuClick(Vary& v) {
    bool selected = false;
    // The scan starts at slot 1 and stops at the first selected entity.
    for (int s = 1; s < v.EntityCount && !selected; ++s) selected = v.ent.EntState[s] == EntStateCode::Sel;
    if (!selected) {
        v.dialogs->Message(kMsgNothingSelected, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
        return;
    }
    // Tags are cleared only on Ok. The entities stay in the drawing as ordinary entities, no
    // longer part of a group.
    if (v.dialogs->Message(hatchtext::kCannotUndo, MsgButtons::OkCancel) == MsgResult::Ok) {
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntState[s] == EntStateCode::Sel && IsHatchTag(v.ent.EntTag[s])) v.ent.EntTag[s] = kNoHatch;
    }
    // Whether the answer was Ok or Cancel, every selected entity returns to On.
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel) v.ent.EntState[s] = EntStateCode::On;
    v.CurStep = 0;
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

void RemoveHatchListed(Vary& v, const std::string& name) {
    if (name.empty()) return;
    // Matching rows are blanked to kNoHatch rather than erased, so HatchLibCount is unchanged and
    // PatternExists then fails for that name.
    for (int r = 0; r < v.HatchLibCount; ++r)
        if (v.HatchLibName[r] == name) v.HatchLibName[r] = kNoHatch;
    auto& list = v.frm.List1;
    // Only the highlighted list item is erased, and only when its index is in range. Afterwards
    // nothing is highlighted.
    if (list.ListIndex >= 0 && list.ListIndex < static_cast<int>(list.Items.size()))
        list.Items.erase(list.Items.begin() + list.ListIndex);
    list.ListIndex = -1;
}

void SaveHatchListed(Vary& v, const std::string& name) {
    // CurHatch takes the name even if the dialog is cancelled.
    v.CurHatch = name;
    FileDialogRequest r;
    r.title = hatchtext::kSaveTitle;
    r.filter = hatchtext::kFilter;
    r.folder = v.HatchFolder;
    // The dialog offers the pattern's name plus the extension, and asks before overwriting an
    // existing file.
    r.name = name + hatchtext::kExtension;
    r.confirmOverwrite = true;
    const auto path = v.dialogs->SaveFile(r);
    if (path) {
        v.HatchFolder = FolderOf(*path);
        v.dialogs->SetBusy(true);
        SaveHatchFile(v, *path);
        v.dialogs->SetBusy(false);
    }
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
