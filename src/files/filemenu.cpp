// The File menu: open, open old, close, save, save selected, save bitmap, and the DXF items;
// and the routing of the File and Layers menu items.
#include <string>

#include "app/engine.h"
#include "app/commands.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/binio.h"
#include "core/undo.h"
#include "core/utf8.h"
#include "files/files.h"
#include "files/files_internal.h"
#include "files/texts.h"
#include "core/selection.h"

namespace vantrel {

using namespace filetext;

std::string DropLastChars(const std::string& s, int n) {
    if (n <= 0) return s;
    return s.substr(0, s.size() - Utf8LastCharsBytes(s, static_cast<std::size_t>(n)));
}

std::optional<std::string> ShowFileDialog(Vary& v, const FileDialogRequest& r, bool save, int flags) {
    v.cdlOne.DialogTitle = r.title;
    v.cdlOne.Filter = r.filter;
    v.cdlOne.InitDir = r.folder;
    v.cdlOne.Flags = flags;
    auto chosen = save ? v.dialogs->SaveFile(r) : v.dialogs->OpenFile(r);
    if (!chosen || chosen->empty()) return std::nullopt;
    v.cdlOne.FileName = *chosen;
    v.cdlOne.FileTitle = FileTitleOf(*chosen);
    return chosen;
}

bool DrawingChanged(const Vary& v) {
    return v.SavedEntityCount < v.EntityCount || v.SavedUndoCount < v.UndoCount ||
           v.LayerNamesChanged;
}

namespace {

// The drawing changed since it was last saved, opened or closed: new entities, deletions,
// undos and redos, and layer names given back (which no count shows).
bool UnsavedChanges(const Vary& v) { return DrawingChanged(v) || v.LayerNamesChanged; }

enum class Question { NotAsked, Asked, Stop };

// "Save Changes to " and the drawing's name, when the drawing changed since its last save.
// Stop when the user chose to save but the drawing was not saved (Cancel in the save dialog,
// or a file that could not be written): nothing may then replace or close the drawing.
Question AskToSaveChanges(Vary& v) {
    if (!UnsavedChanges(v)) return Question::NotAsked;
    MsgResult answer = v.dialogs->Message(std::string(kSaveChangesTo) + v.DrawingName, MsgButtons::YesNo);
    if (answer == MsgResult::Yes && !SaveDrawingAs(v)) return Question::Stop;
    return Question::Asked;
}

bool SomethingSelected(const Vary& v) {
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel) return true;
    return false;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The title less its last four characters, followed by ".vx9" (old.vxd gives old.vx9).
std::string AsDrawingName(const std::string& title) { return DropLastChars(title, 4) + kDrawingExtension; }

}  // namespace

void OpenDrawingClick(Vary& v) {
    Question q = AskToSaveChanges(v);
    if (q == Question::Stop) {
        SetFocus(v, control::kPic1);
        return;
    }
    FileDialogRequest r;
    r.title = kTitleOpenDrawing;
    r.folder = v.DrawingFolder;
    r.name = q == Question::Asked ? std::string() : v.LastDrawingName;
    r.filter = kFilterVx9;
    auto chosen = ShowFileDialog(v, r, false, q == Question::Asked ? kOptionsOpen : kOptionsOpenExisting);
    if (!chosen) {
        SetFocus(v, control::kPic1);
        return;
    }
    const std::string title = v.cdlOne.FileTitle;
    const bool backup = EndsWith(title, kBackupEnding);
    const std::string name = backup ? title.substr(0, title.size() - 7) + kDrawingExtension : title;

    v.dialogs->SetBusy(true);
    bool opened = OpenDrawing(v);
    v.dialogs->SetBusy(false);
    if (opened) {
        // The names change only with the drawing: a file that could not be read leaves the
        // drawing in memory under its own name.
        v.DrawingName = name;
        if (!backup) v.DrawingFolder = FolderOf(*chosen);
        v.LastDrawingName = v.DrawingName;
        if (q == Question::Asked)
            for (int s = v.EntityCount; s < kEntitySlots; ++s) v.ent.EntAssociate[s] = kNoName;
        v.LayerNamesChanged = false;
    }
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void OpenOldDrawingClick(Vary& v) {
    Question q = AskToSaveChanges(v);
    if (q == Question::Stop) {
        SetFocus(v, control::kPic1);
        return;
    }
    FileDialogRequest r;
    r.title = kTitleOpenDrawing;
    r.folder = v.OldDrawingFolder;
    r.name = "";
    r.filter = kFilterVxd;
    auto chosen = ShowFileDialog(v, r, false, q == Question::Asked ? kOptionsOpen : kOptionsOpenExisting);
    if (!chosen) {
        SetFocus(v, control::kPic1);
        return;
    }
    v.dialogs->SetBusy(true);
    bool opened = OpenOldDrawing(v);
    v.dialogs->SetBusy(false);
    if (opened) {
        v.DrawingName = AsDrawingName(v.cdlOne.FileTitle);
        v.OldDrawingFolder = FolderOf(*chosen);
        v.LayerNamesChanged = false;
    }
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void CloseClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(kNoDrawingToClose);
        return;
    }
    if (AskToSaveChanges(v) == Question::Stop) {
        SetFocus(v, control::kPic1);
        return;
    }
    v.surface->Clear();
    v.surface->SaveCopy();
    v.SavedEntityCount = 1;
    v.EntityCount = 1;
    v.SavedUndoCount = 1;
    v.UndoCount = 1;
    ForgetUndoHistory(v);  // the emptied journal holds nothing to undo or redo
    v.DrawingName = kUntitledDrawing;
    v.LayerNamesChanged = false;
    ShowPrompt(v);
    ResetLayers(v);
    for (int s = 0; s < kEntitySlots; ++s) {
        v.ent.EntAssociate[s] = kNoName;
        v.ent.EntText[s] = kNoName;
        v.ent.EntTag[s].clear();
        v.ent.EntGroup[s].clear();
        // A line drawn in the slot later keeps its font column: it holds no text of the last
        // drawing, which the next would save without having counted it.
        if (s > 0) v.ent.EntFont[s].clear();
    }
    SetFocus(v, control::kPic1);
}

namespace {

bool TypingText(const Vary& v) {
    return IsCurrent(v, FunctionId::TextEdit) || (IsCurrent(v, FunctionId::PlaceText) && v.CurStep == 1) ||
           (IsCurrent(v, FunctionId::Leader) && v.CurStep == 0);
}

}  // namespace

void SaveDrawingClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(kNoDrawingToSave);
        return;
    }
    FileDialogRequest r;
    r.title = kTitleSaveDrawing;
    r.folder = v.DrawingFolder;
    r.name = v.DrawingName;
    r.filter = kFilterVx9;
    r.confirmOverwrite = true;
    auto chosen = ShowFileDialog(v, r, true, kOptionsSave);
    if (chosen) {
        v.dialogs->SetBusy(true);
        // A save that fails leaves the name, the folder and the unsaved status as they were.
        // The backup copy is the file's very bytes.
        std::vector<std::uint8_t> bytes;
        if (SaveDrawing(v, bytes)) {
            v.DrawingFolder = FolderOf(*chosen);
            v.LastDrawingName = v.DrawingName;
            SaveDrawingBackup(v, bytes);
        }
        v.dialogs->SetBusy(false);
        ShowPrompt(v);
    }
    if (TypingText(v)) {
        RestoreInputFocus(v);
    } else {
        RedrawAll(v);
        SetFocus(v, control::kPic1);
    }
}

void SaveSelectedClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(kNothingToSave);
        return;
    }
    if (!SomethingSelected(v)) {
        v.dialogs->Message(kNothingSelected);
        SetFocus(v, control::kPic1);
        return;
    }
    FileDialogRequest r;
    r.title = kTitleSaveSelected;
    r.folder = v.DrawingFolder;
    r.name = kSelectedName;
    r.filter = kFilterVx9;
    r.confirmOverwrite = true;
    if (ShowFileDialog(v, r, true, kOptionsSave)) SaveDrawing(v);
    DropSelection(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

void SaveBitmapClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(kNoImageToSave);
        return;
    }
    if (SomethingSelected(v)) {
        DropSelection(v);
        v.dialogs->Message(kNoSelectedObjects);
        RedrawAll(v);
        return;
    }
    FileDialogRequest r;
    r.title = kTitleSaveBitmap;
    r.folder = v.DrawingFolder;
    r.name = kUntitledBitmap;
    r.filter = kFilterBmp;
    r.confirmOverwrite = true;
    auto chosen = ShowFileDialog(v, r, true, kOptionsSave);
    bool busy = false;
    if (chosen) {
        v.dialogs->SetBusy(true);
        busy = true;
        // The drawing is painted black on white while the check mark is set.
        v.frm.fil9a.Checked = true;
        RedrawAll(v);
        if (const std::string error = v.surface->SaveBitmap(*chosen); !error.empty())
            v.dialogs->Message(std::string(kCannotWriteBitmap) + *chosen + "\n" + error);
    }
    if (busy) v.dialogs->SetBusy(false);
    v.frm.fil9a.Checked = false;
    RedrawAll(v);
}

}  // namespace vantrel
