// Reading drawing files: File > Open Drawing, Load Layer, the drawing named at start-up and
// the old drawing files. One reader: the records go into their slots as they are read, and
// the drawing in memory is replaced only when the file holds at least its header record. A
// file that ends inside a record gives the whole records before it, with a message.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <string>
#include <string_view>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/cp1252.h"
#include "core/geometry.h"
#include "core/numeric.h"
#include "core/textroom.h"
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
        v.ent.EntFont[s].clear();  // see CloseClick: no text of the last drawing stays behind
        if (p != Profile::Old) v.ent.EntGroup[s] = kNoName;
    }
    for (int r = 1; r <= 80000 && r < kUndoRecords; ++r) v.UndoGroup[r] = -1;
    v.UndoCount = 1;
    v.SavedUndoCount = 1;
    v.NextUndoGroup = p == Profile::Old ? 1 : 0;
    v.UndoRoom = kJournalLast;
    // A new drawing has nothing to undo or redo: neither may reach a command of the last one.
    v.UndoPoint = 0;
    v.RedoPoint = 0;
    ForgetUndoHistory(v);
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
    // An arc's angles are kept within one turn: a damaged file may hold any number there.
    e.EntD1[s] = r.Type == kArc ? BoundedAngle(r.D1) : r.D1;
    e.EntD2[s] = r.Type == kArc ? BoundedAngle(r.D2) : r.D2;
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

// Why the reading of a file stopped.
enum class Stop {
    End,          // the file ends after its last whole record
    CutShort,     // the file ends inside a record
    Failed,       // the file could not be read further
    HeaderCount,  // the header's record count was reached: what follows is not the drawing
    Room,         // a whole record was read that the drawing has no room for
    TextRoom,     // the texts read whole passed the room (Load Layer: taken back whole)
};

struct ReadResult {
    int read = 0;  // whole records read from the file into the drawing
    Stop stop = Stop::End;
};

// The room of the drawing's texts while a file is read into it: what the records kept hold,
// counted in the one measure of the drawing's text. An open keeps the texts within the room
// (see kShortTextChars) and tells what it cut. Layer Load cuts none: it reads them within the
// room and one character more, so that a text the room cannot hold whole takes the load past
// it, and stops there; its step is then taken back whole (see UndoSection::Close).
class TextRoom {
public:
    TextRoom(StoredBytes room, bool cutToRoom) : room_(room), cutToRoom_(cutToRoom) {}
    // Reads the next record within the room.
    DrawingRecordStream::Next Read(DrawingRecordStream& in, DrawingRecord& r) const {
        // The most a character takes: one beyond U+FFFF, stored as the escapes of its pair.
        static const StoredBytes kWidestCharacter = StoredSize("\xF0\x9F\x98\x80");
        return in.Read(r, cutToRoom_ ? room_ - held_ : room_ - held_ + kWidestCharacter);
    }
    // The record last read from `in` is kept by the drawing in `slot`. The header's texts
    // (slot 0) are settings, which the drawing's room does not count: a save writes them
    // afresh from the settings.
    void Hold(const Vary& v, const DrawingRecordStream& in, int slot) {
        if (slot != 0) held_ += SlotStoredSize(v.ent, slot);
        // A layer name the reading changed may be renamed to keep it apart once every name is
        // read (KeepLayerNamesApart): its room holds the longest number a renaming adds.
        if (slot != 0 && v.ent.EntType[slot] == kLayerNameRecord && !in.Name().asStored) held_ += MostRenamingAdds();
        longCuts_.Add(in.LongCuts());
        if (in.TextsCut() == 0) return;
        if (cut_ == 0) firstCutChars_ = in.FirstCutChars();
        cut_ += in.TextsCut();
    }
    // The records kept hold more than the room.
    bool Passed() const { return held_ > room_; }
    // How many texts were cut, and the characters the first of them was cut to.
    std::size_t Cut() const { return cut_; }
    std::size_t FirstCutChars() const { return firstCutChars_; }
    // The texts cut to what a stored text holds.
    const LongTextCuts& LongCuts() const { return longCuts_; }

private:
    StoredBytes room_, held_;
    bool cutToRoom_;
    std::size_t cut_ = 0, firstCutChars_ = 0;
    LongTextCuts longCuts_;
};
static_assert(kShortTextChars == 64, "the message TextsCutMessage gives the characters kept");

Stop StopOf(DrawingRecordStream::Next next) {
    switch (next) {
        case DrawingRecordStream::Next::CutShort: return Stop::CutShort;
        case DrawingRecordStream::Next::Failed: return Stop::Failed;
        default: return Stop::End;
    }
}

// Load Layer and the .vx9 opens up to the end of Load Layer: the records into their slots
// as they are read, the undo records of a load, the text style and the dimension texts.
// `first` is the file's first record, already read; `texts` the room the drawing's texts had
// when it was. The layer-name records kept go into `names`.
ReadResult LoadRecords(Vary& v, DrawingRecordStream& in, DrawingRecord& first, Profile p, UndoSection& undo,
                       TextRoom& texts, std::vector<ReadName>& names) {
    const bool load = p == Profile::LoadLayer;
    if (!load || v.EntityCount <= 1) ResetDrawingForOpen(v, p);
    int target = load ? v.EntityCount : 0;
    std::int64_t limit = kRecordLimit;
    if (p == Profile::Startup) limit = kMaxRecordsRead;
    bool limitFromHeader = false;
    const std::int16_t pickedLayer = ClampLayer(v.PickedEntity);
    ReadResult result;
    DrawingRecord& r = first;
    for (;;) {
        // r holds a whole record that has not been used yet.
        if (target >= limit && limitFromHeader && limit < kMaxRecordsRead) {
            result.stop = Stop::HeaderCount;
            break;
        }
        if (target >= limit || result.read >= kMaxRecordsRead || target >= kEntitySlots) {
            result.stop = Stop::Room;
            break;
        }
        CopyRecord(v, r, target);
        if (target == 0 && p != Profile::Startup && r.Y4 >= 5) {
            double rounded = std::nearbyint(static_cast<double>(r.Y4));
            if (rounded <= 2147483647.0) {
                limit = RoundHalfEven(r.Y4);
                limitFromHeader = true;
            }
        }
        if (load) v.ent.EntLayer[target] = pickedLayer;
        if (p != Profile::Startup && r.Tag.empty() && r.Type >= kText) v.ent.EntTag[target] = kRegular;
        const bool nameRecord = r.Type == kLayerNameRecord;
        if (load && !nameRecord) undo.Added(target);
        v.LayerUsed[v.ent.EntLayer[target]] = kLayerUsedText;
        if (!(load && nameRecord)) {
            if (nameRecord && target != 0) names.push_back({target, in.Name()});
            texts.Hold(v, in, target);
            ++target;
            v.EntityCount = target;
        }
        ++result.read;
        // A load that passes the room is taken back whole: nothing after it need be read.
        if (load && texts.Passed()) {
            result.stop = Stop::TextRoom;
            break;
        }
        const auto next = texts.Read(in, r);
        if (next != DrawingRecordStream::Next::Record) {
            result.stop = StopOf(next);
            break;
        }
    }
    v.EntityCount = target;

    if (p != Profile::Startup) {
        for (int s = 1; s < v.EntityCount; ++s) {
            std::int16_t k = v.ent.EntType[s];
            if (k >= kText && k <= kAngularDim) v.FontStyle = v.ent.EntTag[s];
            if (k == kOrthoDim || k == kRadialDim || k == kAngularDim) DimensionTextToLocale(v, s);
        }
    }
    return result;
}

// The first record of a file, without which nothing is opened and the drawing stays as it
// is: false, after saying why, when there is none.
bool ReadFirstRecord(Vary& v, DrawingRecordStream& in, const std::string& path, DrawingRecord& first,
                     const TextRoom& texts) {
    const auto next = texts.Read(in, first);
    if (next == DrawingRecordStream::Next::Record) return true;
    v.dialogs->Message(std::string(next == DrawingRecordStream::Next::Failed ? kCannotRead : kNotADrawing) + path);
    return false;
}

// Tells the user what of the file was not opened. A drawing that lost the end of its file
// counts as changed until it is saved, so that it is not closed unsaved unasked; one whose
// texts were cut does not, like one holding more records than the drawing takes: the file is
// whole, and the drawing holds less of it.
void ReportPartialRead(Vary& v, const ReadResult& r, const TextRoom& texts, int renamed, const std::string& path) {
    if (texts.LongCuts().texts > 0) v.dialogs->Message(LongTextsCutWording(texts.LongCuts()) + ": " + path);
    if (texts.Cut() > 0) v.dialogs->Message(TextsCutMessage(texts.FirstCutChars(), texts.Cut() - 1) + path);
    if (renamed > 0) v.dialogs->Message(LayerNamesApartMessage(renamed) + path);
    const char* what = nullptr;
    switch (r.stop) {
        case Stop::CutShort: what = kCutShort; break;
        case Stop::Failed: what = kReadToEndFailed; break;
        case Stop::Room: what = kTooMuchForDrawing; break;
        default: break;
    }
    if (!what) return;
    if (r.stop != Stop::Room) v.SavedEntityCount = 0;
    v.dialogs->Message(std::string(what) + GroupedCount(static_cast<std::size_t>(r.read)) + kRecordsWereRead + path);
}

// Layer Load: the file's records added to the drawing on one layer as one step, or, when the
// drawing cannot hold their texts whole, nothing (the step taken back, with its message). A
// load cuts no text: what it keeps, a save writes and an open takes back whole.
bool LoadLayerRecords(Vary& v, DrawingRecordStream& in, const std::string& path) {
    TextRoom texts(TextRoomLeft(v), false);
    DrawingRecord first;
    if (!ReadFirstRecord(v, in, path, first, texts)) return false;
    v.ViewRecorded = 0;
    // What the load sets besides its slots, for a load taken back.
    const std::string fontStyle = v.FontStyle;
    const std::int16_t layer = ClampLayer(v.PickedEntity);
    const std::string layerUsed = v.LayerUsed[layer];
    UndoSection undo(v);  // a Load Layer is one undo step
    std::vector<ReadName> names;
    const ReadResult read = LoadRecords(v, in, first, Profile::LoadLayer, undo, texts, names);
    const bool kept = undo.Close();
    if (!kept) {
        v.FontStyle = fontStyle;
        v.LayerUsed[layer] = layerUsed;
    }
    ListLayers(v);
    RedrawAll(v);
    if (kept) ReportPartialRead(v, read, texts, 0, path);
    return kept;
}

bool OpenVx9(Vary& v, DrawingRecordStream& in, const std::string& path, Profile p) {
    TextRoom texts(TextRoomOfNewDrawing(), true);
    DrawingRecord first;
    if (!ReadFirstRecord(v, in, path, first, texts)) return false;

    v.ViewRecorded = 0;
    UndoSection undo(v);  // records nothing: an open empties the journal
    std::vector<ReadName> names;
    const ReadResult read = LoadRecords(v, in, first, p, undo, texts, names);
    const int renamed = KeepLayerNamesApart(v, names);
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
    SetFocus(v, control::kPic1);
    ReportPartialRead(v, read, texts, renamed, path);
    return true;
}

bool OpenOld(Vary& v, DrawingRecordStream& in, const std::string& path) {
    TextRoom texts(TextRoomOfNewDrawing(), true);
    DrawingRecord r;
    if (!ReadFirstRecord(v, in, path, r, texts)) return false;

    v.ViewRecorded = 0;
    ResetDrawingForOpen(v, Profile::Old);
    ReadResult read;
    std::vector<ReadName> names;
    int s = 0;
    for (;;) {
        if (s >= kMaxRecordsRead) {
            read.stop = Stop::Room;
            break;
        }
        CopyRecord(v, r, s);
        v.ent.EntTag[s].clear();
        const std::string& t = v.ent.EntText[s];
        if (t == kBeginHatch || t == kHatch || t == kEndHatch) {
            v.ent.EntTag[s] = t;
            v.ent.EntText[s].clear();
        }
        if (r.Type == kLayerNameRecord && s != 0) names.push_back({s, in.Name()});
        texts.Hold(v, in, s);
        ++s;
        ++read.read;
        const auto next = texts.Read(in, r);
        if (next != DrawingRecordStream::Next::Record) {
            read.stop = StopOf(next);
            break;
        }
    }
    v.EntityCount = s;
    const int renamed = KeepLayerNamesApart(v, names);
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
    SetFocus(v, control::kPic1);
    ReportPartialRead(v, read, texts, renamed, path);
    return true;
}

bool OpenStream(Vary& v, DrawingRecordStream& in, Profile p, const std::string& path) {
    if (p == Profile::Old) return OpenOld(v, in, path);
    if (p == Profile::LoadLayer) return LoadLayerRecords(v, in, path);
    return OpenVx9(v, in, path, p);
}

bool OpenFile(Vary& v, const std::string& path, Profile p) {
    // The file is read record by record: only what the drawing takes is ever in memory.
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec) && !ec;
    DrawingRecordStream in(regular ? path : std::string(), p != Profile::Old);
    if (!regular || !in.Opened()) {
        v.dialogs->Message(std::string(kCannotRead) + path);
        return false;
    }
    return OpenStream(v, in, p, path);
}

}  // namespace

bool OpenDrawingData(Vary& v, const std::uint8_t* data, std::size_t size, ReadProfile p, const std::string& name) {
    DrawingRecordStream in(data, size, p != ReadProfile::Old);
    return OpenStream(v, in, p, name);
}

bool OpenDrawing(Vary& v) {
    Profile p = v.cdlOne.DialogTitle == kTitleLoadLayer ? Profile::LoadLayer : Profile::Normal;
    return OpenFile(v, v.cdlOne.FileName, p);
}

void OpenStartupDrawing(Vary& v) { OpenFile(v, v.frm.calc.Text, Profile::Startup); }

bool OpenOldDrawing(Vary& v) { return OpenFile(v, v.cdlOne.FileName, Profile::Old); }

}  // namespace vantrel
