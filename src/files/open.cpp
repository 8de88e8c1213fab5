// Reading drawing files: File > Open Drawing, Load Layer, the drawing named at start-up and
// the old drawing files. One reader: the file is read whole into a staging list of records,
// and the drawing in memory is replaced only when the file held at least its header record.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <string>

#include "app/prompt.h"
#include "core/binio.h"
#include "core/numeric.h"
#include "core/redraw.h"
#include "core/undo.h"
#include "files/drawfile.h"
#include "files/files.h"
#include "files/files_internal.h"
#include "files/open_steps.h"
#include "files/texts.h"

namespace vantrel {

using namespace filetext;

namespace {

constexpr int kRecordLimit = 79900;  // slots a drawing open fills at most, unless its header says more

using Profile = ReadProfile;

void ResetDrawingForOpen(Vary& v, Profile p) {
    v.EntityCount = 0;
    for (int s = 1; s < kEntitySlots; ++s) {
        v.ent.EntText[s] = kNoName;
        v.ent.EntTag[s] = kNoName;
        if (p != Profile::Old) v.ent.EntGroup[s] = kNoName;
    }
    for (int r = 1; r <= 80000 && r < kUndoRecords; ++r) v.UndoGroup[r] = -1;
    v.UndoCount = 1;
    v.SavedUndoCount = 1;
    v.NextUndoGroup = p == Profile::Old ? 1 : 0;
    v.UndoRoom = 400000;
    // A new drawing has nothing to undo or redo: neither may reach a command of the last one.
    v.UndoPoint = 0;
    v.RedoPoint = 0;
    v.RedoGroups.clear();
}

// Copies one record into slot s as every reader does; the numeric fields first, so a value
// the record lacks would still show the unread mark.
void CopyRecord(Vary& v, const DrawingRecord& r, int s) {
    auto& e = v.ent;
    e.EntAssociate[s] = kNoName;
    e.EntX1[s] = e.EntY1[s] = e.EntX2[s] = e.EntY2[s] = e.EntS3[s] = kUnreadMark;
    e.EntX1[s] = r.X1;
    e.EntY1[s] = r.Y1;
    e.EntX2[s] = r.X2;
    e.EntY2[s] = r.Y2;
    e.EntX3[s] = r.X3;
    e.EntY3[s] = r.Y3;
    e.EntX4[s] = r.X4;
    e.EntY4[s] = r.Y4;
    e.EntX5[s] = r.X5;
    e.EntY5[s] = r.Y5;
    e.EntS1[s] = r.S1;
    e.EntS2[s] = r.S2;
    e.EntS3[s] = r.S3;
    e.EntD1[s] = r.D1;
    e.EntD2[s] = r.D2;
    e.EntD3[s] = r.D3;
    e.EntColor[s] = r.Color == 0xE0E0E0 ? 0xFFFFFF : r.Color;
    e.EntLayer[s] = ClampLayer(r.Layer);
    e.EntStyle[s] = r.Style;
    e.EntType[s] = r.Type;
    e.EntText[s] = r.Text;
    e.EntTag[s] = r.Tag;
    e.EntFont[s] = r.Font;
    e.EntState[s] = EntStateCode::On;
}

// The text of a dimension with the machine's decimal separator.
void DimensionTextToLocale(Vary& v, int s) {
    char from = v.DecimalMode == 1 ? ',' : '.';
    char to = v.DecimalMode == 1 ? '.' : ',';
    for (char& c : v.ent.EntText[s])
        if (c == from) c = to;
}

// Load Layer and the .vx9 opens up to the end of Load Layer: the records into their slots,
// the undo records of a load, the text style and the dimension texts. Returns the number of
// records taken from the list (fewer than it holds when a limit stopped the reading).
std::size_t LoadRecords(Vary& v, const std::vector<DrawingRecord>& recs, Profile p, UndoSection& undo) {
    const bool load = p == Profile::LoadLayer;
    if (!load || v.EntityCount <= 1) ResetDrawingForOpen(v, p);
    int target = load ? v.EntityCount : 0;
    std::int64_t limit = kRecordLimit;
    if (p == Profile::Startup) limit = kMaxRecordsRead;
    const std::int16_t pickedLayer = ClampLayer(v.PickedEntity);
    int read = 0;
    for (const DrawingRecord& r : recs) {
        if (target >= limit || read >= kMaxRecordsRead || target >= kEntitySlots - 1) break;
        CopyRecord(v, r, target);
        if (target == 0 && p != Profile::Startup && r.Y4 >= 5) {
            double rounded = std::nearbyint(static_cast<double>(r.Y4));
            if (rounded <= 2147483647.0) limit = RoundHalfEven(r.Y4);
        }
        if (load) v.ent.EntLayer[target] = pickedLayer;
        if (p != Profile::Startup && r.Tag.empty() && r.Type >= kText) v.ent.EntTag[target] = kRegular;
        const bool nameRecord = r.Type == kLayerNameRecord;
        if (load && !nameRecord) undo.Added(target);
        v.LayerUsed[v.ent.EntLayer[target]] = kUsedYes;
        if (!(load && nameRecord)) {
            ++target;
            v.EntityCount = target;
        }
        ++read;
    }
    v.EntityCount = target;

    if (p != Profile::Startup) {
        for (int s = 1; s < v.EntityCount; ++s) {
            std::int16_t k = v.ent.EntType[s];
            if (k >= kText && k <= kAngularDim) v.FontStyle = v.ent.EntTag[s];
            if (k == kOrthoDim || k == kRadialDim || k == kAngularDim) DimensionTextToLocale(v, s);
        }
    }
    return static_cast<std::size_t>(read);
}

// Whether the incomplete record after the last whole one would have been read into the
// drawing: File > Open stops at the header's record count, the other opens read to the end.
bool CutRecordBelongsToDrawing(const std::vector<DrawingRecord>& recs, Profile p) {
    std::size_t limit = static_cast<std::size_t>(kMaxRecordsRead);
    if (p == Profile::Normal && !recs.empty() && recs.front().Y4 >= 5 &&
        std::nearbyint(static_cast<double>(recs.front().Y4)) <= 2147483647.0) {
        limit = std::min<std::size_t>(limit, static_cast<std::size_t>(RoundHalfEven(recs.front().Y4)));
    }
    return recs.size() < limit;
}

bool ParseRecords(Vary& v, const std::uint8_t* data, std::size_t size, const std::string& path, bool withTag,
                  std::vector<DrawingRecord>& out, bool& cutShort) {
    DrawingRecords recs = ReadDrawingRecords(data, size, withTag);
    if (recs.records.empty()) {
        v.dialogs->Message(std::string(kNotADrawing) + path);
        return false;
    }
    out = std::move(recs.records);
    cutShort = recs.cutShort;
    return true;
}

bool OpenVx9(Vary& v, const std::uint8_t* data, std::size_t size, const std::string& path, Profile p) {
    std::vector<DrawingRecord> recs;
    bool cutShort = false;
    if (!ParseRecords(v, data, size, path, true, recs, cutShort)) return false;
    if (cutShort && CutRecordBelongsToDrawing(recs, p)) {
        // A file cut short loses part of its drawing: refuse it whole and keep the drawing
        // in memory as it is.
        v.dialogs->Message(std::string(kCutShort) + path);
        return false;
    }

    v.ViewRecorded = 0;
    UndoSection undo(v);  // a Load Layer is one undo step
    LoadRecords(v, recs, p, undo);
    if (p == Profile::LoadLayer) {
        undo.Close();
        ListLayers(v);
        RedrawAll(v);
    } else {
        v.SavedEntityCount = v.EntityCount;
        v.LayerNamesChanged = false;
        OpenSteps steps;
        steps.normalise = p == Profile::Normal;
        steps.numberDimensions = true;
        steps.checkFontStyle = p == Profile::Normal;
        steps.fontScaleInFit = false;
        FinishOpen(v, steps);
        if (p == Profile::Startup) ShowPrompt(v);
        RedrawAll(v);
        v.CurStep = 0;
        v.Focus = "pic1";
    }
    return true;
}

bool OpenOld(Vary& v, const std::uint8_t* data, std::size_t size, const std::string& path) {
    std::vector<DrawingRecord> recs;
    bool cutShort = false;
    if (!ParseRecords(v, data, size, path, false, recs, cutShort)) return false;
    if (cutShort && recs.size() < static_cast<std::size_t>(kMaxRecordsRead)) {
        v.dialogs->Message(std::string(kCutShort) + path);
        return false;
    }

    v.ViewRecorded = 0;
    ResetDrawingForOpen(v, Profile::Old);
    int s = 0;
    for (const DrawingRecord& r : recs) {
        if (s >= kMaxRecordsRead) break;
        CopyRecord(v, r, s);
        v.ent.EntTag[s].clear();
        const std::string& t = v.ent.EntText[s];
        if (t == kBeginHatch || t == kHatch || t == kEndHatch) {
            v.ent.EntTag[s] = t;
            v.ent.EntText[s].clear();
        }
        ++s;
    }
    v.EntityCount = s;
    v.SavedEntityCount = v.EntityCount;
    v.LayerNamesChanged = false;

    OpenSteps steps;
    steps.oldFormat = true;
    steps.normalise = true;
    steps.numberDimensions = false;
    steps.checkFontStyle = false;
    steps.fontScaleInFit = true;
    FinishOpen(v, steps);
    RedrawAll(v);
    v.CurStep = 0;
    v.Focus = "pic1";
    return true;
}

// The bytes of a regular file; nothing for a missing file, a folder or a read error.
std::optional<std::vector<std::uint8_t>> ReadDrawingBytes(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ec) return std::nullopt;
    try {
        return ReadWholeFile(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool OpenFile(Vary& v, const std::string& path, Profile p) {
    auto bytes = ReadDrawingBytes(path);
    if (!bytes) {
        v.dialogs->Message(std::string(kCannotRead) + path);
        return false;
    }
    return OpenDrawingData(v, bytes->data(), bytes->size(), p, path);
}

}  // namespace

bool OpenDrawingData(Vary& v, const std::uint8_t* data, std::size_t size, ReadProfile p, const std::string& name) {
    if (p == ReadProfile::Old) return OpenOld(v, data, size, name);
    return OpenVx9(v, data, size, name, p);
}

bool OpenDrawing(Vary& v) {
    Profile p = v.cdlOne.DialogTitle == kTitleLoadLayer ? Profile::LoadLayer : Profile::Normal;
    return OpenFile(v, v.cdlOne.FileName, p);
}

void OpenStartupDrawing(Vary& v) { OpenFile(v, v.frm.calc.Text, Profile::Startup); }

bool OpenOldDrawing(Vary& v) { return OpenFile(v, v.cdlOne.FileName, Profile::Old); }

}  // namespace vantrel
