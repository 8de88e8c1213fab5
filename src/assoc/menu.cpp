// The Associates menu.
#include <string>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "assoc/assoc.h"
#include "assoc/library.h"
#include "assoc/texts.h"
#include "core/binio.h"
#include "core/numeric.h"
#include "core/shared_texts.h"
#include "files/texts.h"

namespace vantrel {

namespace {

constexpr const char* kNoneLoaded = "No Associate loaded!";
constexpr const char* kNoneToSave = "No Associate to save!";
constexpr const char* kNoneToRemove = "No Associate to remove!";
constexpr const char* kAlreadyLoaded = "Associate is already loaded!";
constexpr const char* kOutOfRange = "Value is out of allowable range!";
constexpr const char* kOpenTitle = "Open Associate";
constexpr const char* kScaleTitle = "Associate Scale";

// Looks for at least one slot from 1 up to EntityCount - 1 whose kind lies in 11 .. 20 and which
// carries a real definition name. With none, it shows `refusal` and hands focus back to the
// picture. Otherwise it switches the Selection List into `mode` and fills it with the definitions'
// names.
void ListingCommand(Vary& v, const char* mode, const char* refusal) {
    bool members = false;
    for (int s = 1; s < v.EntityCount && !members; ++s) {
        int kind = v.ent.EntType[s];
        const std::string& name = v.ent.EntAssociate[s];
        members = kind >= kFirstMemberKind && kind <= kLastMemberKind && !name.empty() && name != kNoNameText;
    }
    if (!members) {
        v.dialogs->Message(refusal, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
        return;
    }
    v.CurStep = 0;
    v.frm.Label3.Caption = mode;
    FillAssociateList(v);
    // No definition stays current until a name is picked from the list.
    v.CurAssociate = kNoNameText;
    SetFocus(v, control::kList1);
}

// Kept leaves the scale as it was, Set has stored a new value, and Refused has already shown its
// message.
enum class ScaleAnswer { Kept, Set, Refused };

// Asks for one scale; Refused ends the whole command.
ScaleAnswer AskScale(Vary& v, const char* axis, float& scale) {
    std::string prompt = std::string("Current ") + axis + " Scale is: " +
                         FormatPattern(scale, ".000", v.DecimalMode) + "\n\r" + "Enter New " + axis + " Scale.";
    auto answer = v.dialogs->Input(prompt, kScaleTitle, "");
    // A cancelled or blank answer keeps the current scale without any message.
    if (!answer || answer->empty()) return ScaleAnswer::Kept;
    std::string accepted;
    bool separator = false;
    // Only digits, minus signs and a single separator pass. The first '.' or ',' becomes the
    // separator of DecimalMode, so "1.5" and "1,5" read alike. A second separator, as in "1.2.3",
    // is refused as an invalid entry.
    for (char c : *answer) {
        if ((c >= '0' && c <= '9') || c == '-') {
            accepted += c;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            accepted += DecimalSeparator(v.DecimalMode);
        } else {
            v.dialogs->Message(kMsgInvalidEntry, MsgButtons::Ok);
            return ScaleAnswer::Refused;
        }
    }
    auto number = ParseNumber(accepted);
    // Text that passes the character filter but does not parse, such as "--", keeps the scale
    // silently.
    if (!number) return ScaleAnswer::Kept;
    // The bound is inclusive: 36 and -36 are taken, 36.5 is refused. Zero and negative scales
    // pass.
    if (*number > 36 || *number < -36) {
        v.dialogs->Message(kOutOfRange, MsgButtons::Ok);
        return ScaleAnswer::Refused;
    }
    scale = static_cast<float>(*number);
    return ScaleAnswer::Set;
}

}  // namespace

void PlaceAssociateMenuClick(Vary& v) {
    ListingCommand(v, filetext::kModeSelectAssociate, kNoneLoaded);
}
void SaveAssociateMenuClick(Vary& v) { ListingCommand(v, filetext::kModeSaveAssociate, kNoneToSave); }
void RemoveAssociateMenuClick(Vary& v) {
    ListingCommand(v, filetext::kModeRemoveAssociate, kNoneToRemove);
}

void ScaleAssociateMenuClick(Vary& v) {
    // The Y scale is asked for after an X answer that was kept or set; a refused X skips it.
    if (AskScale(v, "X", v.AssocScaleX) == ScaleAnswer::Refused) return;
    AskScale(v, "Y", v.AssocScaleY);
}

void OpenAssociateMenuClick(Vary& v) {
    FileDialogRequest r;
    r.title = kOpenTitle;
    r.filter = filetext::kFilterVxa;
    r.folder = v.AssociateFolder;
    auto path = v.dialogs->OpenFile(r);
    if (!path) {
        SetFocus(v, control::kPic1);
        return;
    }
    const std::string title = FileTitleOf(*path);
    v.AssociateFolder = FolderOf(*path);
    // The members will carry the file's title as their name, so a title already held by a slot is
    // refused before anything is read. The check is skipped while EntityCount is 1.
    if (v.EntityCount != 1 && AssociateNameTaken(v, title)) {
        v.dialogs->Message(kAlreadyLoaded, MsgButtons::Ok);
        return;
    }
    v.dialogs->SetBusy(true);
    const VxaOpened opened = OpenAssociateFile(v, *path, title);
    v.dialogs->SetBusy(false);
    // A message may also come with a successful load, telling of texts that were cut or an
    // incomplete last record that was left out.
    if (!opened.message.empty()) v.dialogs->Message(opened.message, MsgButtons::Ok);
    if (!opened.loaded) {
        // The command before stays current: placing nothing is never started.
        SetFocus(v, control::kPic1);
        return;
    }
    ListAssociateNames(v);
    // This must follow ListAssociateNames, which sets CurStep to 0.
    v.CurStep = 1;
    v.CurFunction = FunctionId::PlaceAssociate;
    v.ReturnFunction = v.CurFunction;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    v.CurAssociate = title;
    SetFocus(v, control::kPic1);
}

void DragToggleClick(Vary& v) {
    auto& c = v.frm.ass32.Caption;
    // Any caption other than "Drag/On" becomes "Drag/On".
    c = c == "Drag/On" ? "Drag/Off" : "Drag/On";
}

void PlaceFontToggleClick(Vary& v) {
    auto& c = v.frm.ass36.Caption;
    c = c == "Place Associate Font" ? "Place Current Font" : "Place Associate Font";
}

void SaveAssociateListClick(Vary& v, const std::string& name) {
    // Set first because SaveAssociateFile writes the members of CurAssociate. A cancelled dialog
    // leaves it set to `name`.
    v.CurAssociate = name;
    FileDialogRequest r;
    r.title = filetext::kTitleSaveAssociate;
    r.filter = filetext::kFilterVxa;
    r.folder = v.AssociateFolder;
    r.name = ProposedFileTitle(name);
    r.confirmOverwrite = true;
    auto path = v.dialogs->SaveFile(r);
    if (!path) {
        SetFocus(v, control::kPic1);
        return;
    }
    v.AssociateFolder = FolderOf(*path);
    // Its members take the file's title as their name when it is opened: a title that would
    // take their texts past what a drawing gives them is refused, and nothing is written.
    if (!DefinitionComesBackWhole(v, name, FileTitleOf(*path))) {
        v.dialogs->Message(assoctext::TitleFullMessage() + *path, MsgButtons::Ok);
        v.CurStep = 0;
        v.CurAssociate = kNoNameText;
        SetFocus(v, control::kPic1);
        return;
    }
    v.dialogs->SetBusy(true);
    // SaveAssociateFile resets CurStep and CurAssociate whether the write succeeded or not.
    std::string error = SaveAssociateFile(v, *path);
    v.dialogs->SetBusy(false);
    if (!error.empty()) v.dialogs->Message(error, MsgButtons::Ok);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
