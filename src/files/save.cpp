// Writing drawing files: the whole drawing, one layer, the selection, and the backup copy.
#include <algorithm>
#include <string>

#include "core/binio.h"
#include "files/drawfile.h"
#include "files/files.h"
#include "files/files_internal.h"
#include "files/texts.h"

namespace vantrel {

using namespace filetext;

namespace {

enum class SaveMode { Layer, Selected, Whole };

SaveMode ModeOf(const std::string& title) {
    if (title == kTitleSaveLayer) return SaveMode::Layer;
    if (title == kTitleSaveSelected) return SaveMode::Selected;
    return SaveMode::Whole;
}

// Whether the save in hand takes slot s (slot 0, the header, is always taken). A whole save
// also turns a selected slot "on".
bool TakeSlot(Vary& v, SaveMode mode, int s) {
    if (s == 0) return true;
    auto& st = v.ent.EntState[s];
    switch (mode) {
        case SaveMode::Layer: return v.ent.EntLayer[s] == v.PickedEntity;
        case SaveMode::Selected: return st == EntStateCode::Sel || v.ent.EntType[s] == kLayerNameRecord;
        case SaveMode::Whole:
            if (st == EntStateCode::Sel) st = EntStateCode::On;
            return st == EntStateCode::On || st == EntStateCode::Off;
    }
    return false;
}

// The records of the save in hand: every slot it takes, "out" slots left out. A drawing
// whose table is full (as an Open DXF can leave it) is written whole: the readers take as
// many records as the table has slots.
std::vector<std::uint8_t> EncodeDrawing(Vary& v, SaveMode mode) {
    static_assert(kMaxRecordsRead >= kEntitySlots, "the readers take back every slot a save writes");
    ByteWriter w;
    // Room for the whole file at once, so that the bytes are never moved as it grows: a
    // record's numbers and lengths, and for each byte of its texts at most four in the file
    // (a Cyrillic letter takes seven for its two bytes; a character beyond U+FFFF fourteen
    // for its four). Room reserved and not written is never touched.
    const int end = std::min(v.EntityCount, kEntitySlots);
    std::size_t bytes = 0;
    for (int s = 0; s < end; ++s)
        bytes += kRecordNumericBytes + 6 + 4 * (v.ent.EntText[s].size() + v.ent.EntFont[s].size() + v.ent.EntTag[s].size());
    w.Bytes().reserve(bytes);
    for (int s = 0; s < end; ++s) {
        if (!TakeSlot(v, mode, s)) continue;
        if (v.ent.EntState[s] == EntStateCode::Out) continue;
        WriteDrawingRecord(w, v.ent, s);
    }
    return std::move(w.Bytes());
}

}  // namespace

std::string BackupFileName(const std::string& drawingName) {
    // Only the name counts: a drawing name never takes the backup out of the program's folder.
    std::string name = FileTitleOf(drawingName);
    return DropLastChars(name, 4) + kBackupEnding;
}

void BuildDrawingHeader(Vary& v) {
    const std::string& title = v.cdlOne.DialogTitle;
    std::int32_t count = 1;
    auto& e = v.ent;
    for (int s = 1; s < v.EntityCount && s < kEntitySlots; ++s) {
        EntStateCode st = e.EntState[s];
        if (title == kTitleSaveLayer) {
            if (e.EntLayer[s] == v.PickedEntity) ++count;
        } else if (title == kTitleSaveSelected) {
            if (st == EntStateCode::Sel || e.EntType[s] == kLayerNameRecord) ++count;
        } else if (title == kTitleSaveDrawing) {
            if (st == EntStateCode::Sel || st == EntStateCode::Off || st == EntStateCode::On) ++count;
        }
    }
    e.EntX1[0] = v.TextSize;
    e.EntY1[0] = v.ArrowSize;
    e.EntX2[0] = static_cast<float>(v.ArrowStyle);
    e.EntY2[0] = static_cast<float>(v.TextJustify);
    e.EntX3[0] = static_cast<float>(v.InchTolerance);
    e.EntX4[0] = static_cast<float>(v.AngleDisplay);
    e.EntY4[0] = static_cast<float>(count);
    e.EntFont[0] = v.frm.settsFont.name;  // the font the colour-and-style box carries
    e.EntText[0] = v.UnitCode;
    e.EntLayer[0] = v.WorkingLayer;
    e.EntState[0] = EntStateCode::On;
    e.EntColor[0] = v.CurColor;
    e.EntStyle[0] = v.CurLineStyle;
    e.EntType[0] = kHeaderRecord;
    e.EntTag[0] = v.FontStyle;
}

bool SaveDrawing(Vary& v) {
    std::vector<std::uint8_t> bytes;
    return SaveDrawing(v, bytes);
}

bool SaveDrawing(Vary& v, std::vector<std::uint8_t>& bytes) {
    SaveMode mode = ModeOf(v.cdlOne.DialogTitle);
    BuildDrawingHeader(v);
    bytes = EncodeDrawing(v, mode);
    // The new file replaces the old one only once it is complete.
    std::string error = WriteFileAtomically(v.cdlOne.FileName, bytes);
    if (!error.empty()) {
        v.dialogs->Message(std::string(kCannotWrite) + v.cdlOne.FileName + "\n" + error);
        return false;
    }
    if (mode == SaveMode::Whole) {
        v.SavedEntityCount = v.EntityCount;
        v.SavedUndoCount = v.UndoCount;
        v.DrawingName = v.cdlOne.FileTitle;
        v.LayerNamesChanged = false;
    }
    return true;
}

bool SaveDrawingBackup(Vary& v, const std::vector<std::uint8_t>& bytes) {
    std::string folder = v.ProgramFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::string path = folder + BackupFileName(v.DrawingName);
    std::string error = WriteFileAtomically(path, bytes);
    if (!error.empty()) {
        v.dialogs->Message(std::string(kCannotWriteBackup) + path + "\n" + error);
        return false;
    }
    return true;
}

bool SaveDrawingAs(Vary& v) {
    FileDialogRequest r;
    r.title = kTitleSaveDrawing;
    r.folder = v.DrawingFolder;
    r.name = v.DrawingName;
    r.filter = kFilterVx9;
    r.confirmOverwrite = true;
    if (!ShowFileDialog(v, r, true, kOptionsSave)) return false;
    v.dialogs->SetBusy(true);
    bool saved = SaveDrawing(v);
    v.dialogs->SetBusy(false);
    return saved;
}

}  // namespace vantrel
