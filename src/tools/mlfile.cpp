// The multiple-line style library: the Multiple Lines menu, the Selection List modes, and
// the .vxm file reader and writer.
#include <cmath>
#include <cstdint>

#include "app/engine.h"
#include "app/commands.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "core/binio.h"
#include "tools/protocol.h"
#include "tools/tools.h"

namespace vantrel {

namespace {

// Clears the list and refills it with the library's style names, skipping removed rows. A name is
// also skipped when it equals the one just added, so only adjacent repeats are dropped. The reader
// and Create append each style's rows together, so each style is listed once.
void ListInMode(Vary& v, const char* mode) {
    v.frm.Label3.Caption = mode;
    v.frm.List1.Items.clear();
    v.frm.List1.ListIndex = -1;
    // CurMultiLine serves as the last name added, so it ends up holding the last listed style, or
    // kNone when none was listed. Callers that need a particular style set it afterwards.
    v.CurMultiLine = tooltext::kNone;
    for (int i = 0; i < v.MultiLineCount; ++i) {
        const std::string& name = v.MultiLineStyleName[i];
        if (name != tooltext::kNone && name != v.CurMultiLine) {
            v.CurMultiLine = name;
            v.frm.List1.Items.push_back(name);
        }
    }
}

// The three menu items that list the styles: which rows they count, their mode and
// their refusal.
struct ListMenu {
    // Place counts rows with an empty name; Save and Remove do not.
    bool countEmptyNames;
    const char* mode;
    const char* refusal;
};
// The order is fixed: the Place, Save and Remove click handlers pick entries 0, 1 and 2.
constexpr ListMenu kListMenus[] = {
    {true, tooltext::kModeSelect, tooltext::kNoneLoaded},     // Place
    {false, tooltext::kModeSave, tooltext::kNoneToSave},      // Save
    {false, tooltext::kModeRemove, tooltext::kNoneToRemove},  // Remove
};

void ListMenuClick(Vary& v, const ListMenu& menu) {
    int count = 0;
    for (int i = 0; i < v.MultiLineCount; ++i) {
        const std::string& name = v.MultiLineStyleName[i];
        if (name != tooltext::kNone && (menu.countEmptyNames || !name.empty())) ++count;
    }
    // When no row counts, the menu's refusal is shown and focus goes back to the picture.
    if (v.MultiLineCount == 0 || count == 0) {
        v.dialogs->Message(menu.refusal, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
        return;
    }
    ListInMode(v, menu.mode);
    SetFocus(v, toolfocus::kList1);
}

void CreateMenuClick(Vary& v) {
    bool selected = false;
    // The scan begins at entity 1 and stops at the first selected entity.
    for (int i = 1; i < v.EntityCount && !selected; ++i) selected = v.ent.EntState[i] == EntStateCode::Sel;
    if (!selected) {
        v.dialogs->Message(tooltext::kNothingSelected, MsgButtons::Ok);
        return;
    }
    // This only checks that one more row fits. CreateMultiLineClick later checks that the whole
    // new style fits.
    if (v.MultiLineCount >= kMultiLineRows) {
        v.dialogs->Message(tooltext::kTooBig, MsgButtons::Ok);
        return;
    }
    // Gives up an axis forced by an unfinished ellipse before the function changes.
    RestoreEllipseOrtho(v);
    v.CurStep = 0;
    // CreateMultiLineClick does nothing while CurMultiLine is kNone.
    v.CurMultiLine = tooltext::kNone;
    v.CurFunction = FunctionId::CreateMultipleLines;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void StartMultiLines(Vary& v) {
    RestoreEllipseOrtho(v);
    v.CurStep = 0;
    v.CurFunction = FunctionId::MultipleLines;
    // ReturnFunction is the function that EndCreate goes back to after a later Create.
    v.ReturnFunction = FunctionId::MultipleLines;
    v.surface->RestoreCopy();
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void OpenMenuClick(Vary& v) {
    FileDialogRequest r;
    r.title = tooltext::kOpenTitle;
    r.filter = tooltext::kFilter;
    r.folder = v.MultiLineFolder;
    auto path = v.dialogs->OpenFile(r);
    if (!path) {
        SetFocus(v, control::kPic1);
        return;
    }
    std::string title = FileTitleOf(*path);
    // This checks the file title. ReadMultiLineFile checks again with the style name stored in the
    // file.
    if (MultiLineNameTaken(v, title)) {
        v.dialogs->Message(tooltext::kAlreadyLoaded, MsgButtons::Ok);
        return;
    }
    v.MultiLineFolder = FolderOf(*path);
    v.dialogs->SetBusy(true);
    bool read = ReadMultiLineFile(v, *path);
    // A true return, including the case of a style already loaded, lists the library and starts
    // the tool.
    if (read) ListMultiLineNames(v);
    v.dialogs->SetBusy(false);
    if (read) StartMultiLines(v);
}

}  // namespace

void ListMultiLineNames(Vary& v) { ListInMode(v, tooltext::kModeSelect); }

void PlaceMultiLinesClick(Vary& v) { ListMenuClick(v, kListMenus[0]); }
void SaveMultiLinesClick(Vary& v) { ListMenuClick(v, kListMenus[1]); }
void RemoveMultiLinesClick(Vary& v) { ListMenuClick(v, kListMenus[2]); }
void CreateMultiLinesClick(Vary& v) { CreateMenuClick(v); }
void OpenMultiLinesClick(Vary& v) { OpenMenuClick(v); }

// Returns false only for a mode not handled here. A click with no valid row selected still returns
// true.
bool ToolsListClick(Vary& v, const std::string& mode) {
    if (mode != tooltext::kModeSelect && mode != tooltext::kModeRemove && mode != tooltext::kModeSave)
        return false;
    auto& list = v.frm.List1;
    if (list.ListIndex < 0 || list.ListIndex >= int(list.Items.size())) return true;
    std::string item = list.Items[list.ListIndex];
    if (mode == tooltext::kModeSelect) {
        v.CurMultiLine = item;
        StartMultiLines(v);
    } else if (mode == tooltext::kModeRemove) {
        // Removed rows are renamed kNone rather than erased, so MultiLineCount and the row indices
        // stay the same. Lists and counts skip those rows.
        if (item.empty()) return true;
        for (int i = 0; i < v.MultiLineCount; ++i)
            if (v.MultiLineStyleName[i] == item) v.MultiLineStyleName[i] = tooltext::kNone;
        list.Items.erase(list.Items.begin() + list.ListIndex);
        list.ListIndex = -1;
    } else {
        // CurMultiLine names the style that SaveMultiLineFile writes.
        v.CurMultiLine = item;
        FileDialogRequest r;
        r.title = tooltext::kSaveTitle;
        r.filter = tooltext::kFilter;
        r.folder = v.MultiLineFolder;
        r.name = item + tooltext::kExtension;
        r.confirmOverwrite = true;
        auto path = v.dialogs->SaveFile(r);
        if (path) {
            v.MultiLineFolder = FolderOf(*path);
            v.dialogs->SetBusy(true);
            SaveMultiLineFile(v, *path);
            v.dialogs->SetBusy(false);
        }
        SetFocus(v, control::kPic1);
    }
    return true;
}

// Each record holds five float32 values, an int32 colour, an int16 line style and a text name,
// with records repeating to the end. A truncated record, a non-finite float, a style outside 0..4,
// an empty or kNone name, or a name that differs from the first record's rejects the whole file,
// as does empty input.
bool ParseMultiLineFile(const std::vector<std::uint8_t>& bytes, std::vector<MultiLineRow>& rows) {
    rows.clear();
    ByteReader in(bytes);
    while (!in.AtEnd()) {
        MultiLineRow r;
        bool whole = in.F32(r.offset) && in.F32(r.startX) && in.F32(r.startY) && in.F32(r.endX) &&
                     in.F32(r.endY) && in.I32(r.color) && in.I16(r.lineStyle) && in.Text(r.name);
        if (!whole) return false;
        bool finite = std::isfinite(r.offset) && std::isfinite(r.startX) && std::isfinite(r.startY) &&
                      std::isfinite(r.endX) && std::isfinite(r.endY);
        if (!finite || r.lineStyle < 0 || r.lineStyle > 4) return false;
        // One style per file, under a real name.
        if (r.name.empty() || r.name == tooltext::kNone) return false;
        if (!rows.empty() && r.name != rows.front().name) return false;
        rows.push_back(std::move(r));
    }
    return !rows.empty();
}

// Writes the named style's rows in row order, in the layout the parser reads. A name matching no
// row gives no bytes.
std::vector<std::uint8_t> MultiLineFileBytes(const Vary& v, const std::string& style) {
    ByteWriter out;
    for (int i = 0; i < v.MultiLineCount; ++i) {
        if (v.MultiLineStyleName[i] != style) continue;
        out.F32(v.MultiLineOffset[i]);
        out.F32(v.MultiLineStartX[i]);
        out.F32(v.MultiLineStartY[i]);
        out.F32(v.MultiLineEndX[i]);
        out.F32(v.MultiLineEndY[i]);
        out.I32(v.MultiLineColor[i]);
        out.I16(v.MultiLineLineStyle[i]);
        out.Text(v.MultiLineStyleName[i]);
    }
    return out.Bytes();
}

bool ReadMultiLineFile(Vary& v, const std::string& path) {
    auto bytes = ReadWholeFile(path);
    std::vector<MultiLineRow> rows;
    if (!bytes || !ParseMultiLineFile(*bytes, rows)) {
        v.dialogs->Message(tooltext::kBadFile + path, MsgButtons::Ok);
        return false;
    }
    // A style already in the library is not loaded twice; the library is then listed as
    // it stands.
    if (MultiLineNameTaken(v, rows.front().name)) {
        v.dialogs->Message(tooltext::kAlreadyLoaded, MsgButtons::Ok);
        return true;
    }
    // The capacity check comes before any copying, so a style is loaded whole or not at all. With
    // 3 rows free, a 4-row file adds nothing.
    if (v.MultiLineCount + int(rows.size()) > kMultiLineRows) {
        v.dialogs->Message(tooltext::kTableFull + path, MsgButtons::Ok);
        return false;
    }
    // Rows are appended at the end in file order, which keeps each style's rows together.
    for (const MultiLineRow& r : rows) {
        int row = v.MultiLineCount;
        v.MultiLineOffset[row] = r.offset;
        v.MultiLineStartX[row] = r.startX;
        v.MultiLineStartY[row] = r.startY;
        v.MultiLineEndX[row] = r.endX;
        v.MultiLineEndY[row] = r.endY;
        v.MultiLineColor[row] = r.color;
        v.MultiLineLineStyle[row] = r.lineStyle;
        v.MultiLineStyleName[row] = r.name;
        v.MultiLineCount += 1;
    }
    return true;
}

bool SaveMultiLineFile(Vary& v, const std::string& path) {
    // CurMultiLine is reset whatever the outcome. An empty error string means the write succeeded.
    std::string error = WriteFileAtomically(path, MultiLineFileBytes(v, v.CurMultiLine));
    v.CurMultiLine = tooltext::kNone;
    if (!error.empty()) {
        v.dialogs->Message(tooltext::kWriteFailed + path + "\n" + error, MsgButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace vantrel
