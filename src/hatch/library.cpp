// The hatch pattern library, its name listing and the .vxh file reader and writer.
#include <algorithm>
#include <cmath>

#include "app/engine.h"
#include "app/texts.h"
#include "core/binio.h"
#include "core/cp1252.h"
#include "core/geometry.h"
#include "core/shared_texts.h"
#include "core/utf8.h"
#include "files/drawfile.h"
#include "files/texts.h"
#include "hatch/hatch.h"
#include "hatch/texts.h"

namespace vantrel {

HatchElement HatchRow(const Vary& v, int r) {
    HatchElement e;
    e.X1 = v.HatchLibX1[r];
    e.Y1 = v.HatchLibY1[r];
    e.X2 = v.HatchLibX2[r];
    e.Y2 = v.HatchLibY2[r];
    e.X3 = v.HatchLibX3[r];
    e.Y3 = v.HatchLibY3[r];
    e.X4 = v.HatchLibX4[r];
    e.Y4 = v.HatchLibY4[r];
    e.CellWidth = v.HatchLibCellWidth[r];
    e.CellHeight = v.HatchLibCellHeight[r];
    e.Radius = v.HatchLibRadius[r];
    e.Angle1 = v.HatchLibAngle1[r];
    e.Angle2 = v.HatchLibAngle2[r];
    e.Color = v.HatchLibColor[r];
    e.LineStyle = v.HatchLibLineStyle[r];
    e.Type = v.HatchLibType[r];
    e.Name = v.HatchLibName[r];
    return e;
}

bool AppendHatchRow(Vary& v, const HatchElement& e) {
    if (v.HatchLibCount < 0 || v.HatchLibCount >= kHatchLibRows) return false;
    const int r = v.HatchLibCount;
    v.HatchLibX1[r] = e.X1;
    v.HatchLibY1[r] = e.Y1;
    v.HatchLibX2[r] = e.X2;
    v.HatchLibY2[r] = e.Y2;
    v.HatchLibX3[r] = e.X3;
    v.HatchLibY3[r] = e.Y3;
    v.HatchLibX4[r] = e.X4;
    v.HatchLibY4[r] = e.Y4;
    v.HatchLibCellWidth[r] = e.CellWidth;
    v.HatchLibCellHeight[r] = e.CellHeight;
    v.HatchLibRadius[r] = e.Radius;
    v.HatchLibAngle1[r] = e.Angle1;
    v.HatchLibAngle2[r] = e.Angle2;
    v.HatchLibColor[r] = e.Color;
    v.HatchLibLineStyle[r] = e.LineStyle;
    v.HatchLibType[r] = e.Type;
    v.HatchLibName[r] = e.Name;
    v.HatchLibCount += 1;
    return true;
}

namespace {

bool Finite(const HatchElement& e) {
    const float f[] = {e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4, e.CellWidth, e.CellHeight, e.Radius};
    for (float x : f)
        if (!std::isfinite(x)) return false;
    return std::isfinite(e.Angle1) && std::isfinite(e.Angle2);
}

bool Sound(const HatchElement& e) {
    const bool kind = e.Type == 1 || e.Type == 2 || e.Type == 3 || e.Type == 5;
    return kind && e.LineStyle >= 0 && e.LineStyle <= 4 && Finite(e) && e.Radius >= 0 && !e.Name.empty() &&
           e.Name != kNoHatch;
}

// The first kShortTextChars characters of a name.
std::string NameHead(const std::string& utf8) { return utf8.substr(0, Utf8CharsBytes(utf8, kShortTextChars)); }

// A pattern name of `n` stored bytes: whole when it fits in `names` or is short, else its head;
// beyond the room only the bytes of the head are read.
std::string KeptName(const std::uint8_t* bytes, std::size_t n, HatchNameRoom& names, bool& cut) {
    const std::string_view form(reinterpret_cast<const char*>(bytes), n);
    if (!names.bounded) return Cp1252ToUtf8(form);
    const std::size_t looked = StoredTextBytesLooked(n, names.left);
    KeptText kept;
    std::string utf8 = Cp1252ToUtf8(looked < n ? form.substr(0, WholeEscapeBytes(form, looked)) : form, kept.tooLong);
    if (looked == n && StoredSize(utf8) <= names.left) {
        // Cut to what a stored text holds, and no further.
        kept.chars = Utf8Chars(utf8);
        names.longCuts.Add(kept);
        return utf8;
    }
    std::string head = NameHead(utf8);
    cut = cut || looked < n || head.size() < utf8.size();
    return head;
}

void WriteHatchRecord(ByteWriter& out, const HatchElement& e) {
    for (float f : {e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4, e.CellWidth, e.CellHeight, e.Radius}) out.F32(f);
    out.F64(e.Angle1);
    out.F64(e.Angle2);
    out.I32(e.Color);
    out.I16(e.LineStyle);
    out.I16(e.Type);
    out.Text(e.Name);
}

}  // namespace

HatchNameRoom HatchLibraryNameRoom(const Vary& v) {
    StoredBytes held;
    for (int r = 0; r < std::clamp(v.HatchLibCount, 0, kHatchLibRows); ++r) held += StoredSize(v.HatchLibName[r]);
    HatchNameRoom names;
    names.bounded = true;
    names.left = TextRoomLeftBy(held);
    return names;
}

bool PatternComesBackWhole(const Vary& v, const std::vector<HatchElement>& rows) {
    ByteWriter out;
    for (const HatchElement& e : rows) WriteHatchRecord(out, e);
    ByteStream in(out.Bytes());
    HatchNameRoom names = HatchLibraryNameRoom(v);
    std::vector<HatchElement> read;
    ReadHatchRecords(in, rows.size(), read, &names);
    return !names.cut;
}

HatchRead ReadHatchRecords(ByteStream& file, std::size_t room, std::vector<HatchElement>& rows,
                           HatchNameRoom* names) {
    rows.clear();
    HatchNameRoom unbounded;
    HatchNameRoom& bound = names ? *names : unbounded;
    std::vector<std::uint8_t> pattern;  // the stored name of the pattern read last
    std::size_t patternFirst = 0;       // its first row
    while (!file.AtEnd()) {
        ByteReader in = file.Ahead(kHatchRecordMost);
        HatchElement e;
        const std::uint8_t* name = nullptr;
        std::uint16_t n = 0;
        const bool whole = in.F32(e.X1) && in.F32(e.Y1) && in.F32(e.X2) && in.F32(e.Y2) && in.F32(e.X3) &&
                           in.F32(e.Y3) && in.F32(e.X4) && in.F32(e.Y4) && in.F32(e.CellWidth) &&
                           in.F32(e.CellHeight) && in.F32(e.Radius) && in.F64(e.Angle1) && in.F64(e.Angle2) &&
                           in.I32(e.Color) && in.I16(e.LineStyle) && in.I16(e.Type) && in.TextBytes(name, n);
        if (!whole) return HatchRead::Cut;
        // A row of the pattern of the row before keeps that row's name.
        const bool samePattern = !rows.empty() && std::equal(name, name + n, pattern.begin(), pattern.end());
        bool cut = false;
        if (samePattern) {
            e.Name = rows.back().Name;
        } else {
            e.Name = KeptName(name, n, bound, cut);
            pattern.assign(name, name + n);
            patternFirst = rows.size();
        }
        file.Take(in.Pos());
        if (!Sound(e)) {
            rows.clear();
            return HatchRead::Damaged;
        }
        // The angles of an arc are kept within one turn, whatever number the file holds.
        e.Angle1 = BoundedAngle(e.Angle1);
        e.Angle2 = BoundedAngle(e.Angle2);
        // One record more than the library can take: the rest of the file is not read.
        if (rows.size() >= room) {
            rows.clear();
            return HatchRead::Full;
        }
        if (bound.bounded && samePattern && StoredSize(e.Name) > bound.left && e.Name != NameHead(e.Name)) {
            // The bound is reached within a pattern kept whole so far: all its rows take the head.
            const std::string head = NameHead(e.Name);
            const StoredBytes given = StoredSize(e.Name) - StoredSize(head);
            for (std::size_t r = patternFirst; r < rows.size(); ++r) {
                bound.left += given;
                rows[r].Name = head;
            }
            e.Name = head;
            cut = true;
        }
        bound.left = bound.left - StoredSize(e.Name);
        bound.cut = bound.cut || cut;
        rows.push_back(std::move(e));
    }
    return HatchRead::Whole;
}

bool ParseHatchFile(const std::vector<std::uint8_t>& bytes, std::vector<HatchElement>& rows, bool& cut) {
    ByteStream in(bytes);
    const HatchRead read = ReadHatchRecords(in, bytes.size(), rows);
    cut = read == HatchRead::Cut;
    return read != HatchRead::Damaged;
}

std::vector<std::uint8_t> HatchFileBytes(const Vary& v, const std::string& name) {
    ByteWriter out;
    for (int r = 0; r < v.HatchLibCount; ++r)
        if (v.HatchLibName[r] == name) WriteHatchRecord(out, HatchRow(v, r));
    return out.Bytes();
}

namespace {

// Reads the records of a .vxh file into the library: all of them, or none (with a message)
// when the file cannot be read, holds no whole record, is damaged or holds more than the
// library can take.
bool LoadHatch(Vary& v, ByteStream& in, const std::string& path) {
    std::vector<HatchElement> rows;
    const std::size_t room = static_cast<std::size_t>(std::clamp(kHatchLibRows - v.HatchLibCount, 0, kHatchLibRows));
    // The names read count with those the library holds.
    HatchNameRoom names = HatchLibraryNameRoom(v);
    const HatchRead read = ReadHatchRecords(in, room, rows, &names);
    const char* refusal = nullptr;
    if (in.Failed()) refusal = hatchtext::kUnreadable;
    else if (read == HatchRead::Damaged) refusal = hatchtext::kDamaged;
    else if (read == HatchRead::Full) refusal = hatchtext::kLibraryFull;
    else if (rows.empty()) refusal = in.Empty() ? hatchtext::kEmpty : hatchtext::kDamaged;
    if (refusal) {
        v.dialogs->Message(refusal + path, MsgButtons::Ok);
        return false;
    }
    for (const HatchElement& e : rows) AppendHatchRow(v, e);
    if (names.longCuts.texts > 0)
        v.dialogs->Message(filetext::LongTextsCutWording(names.longCuts) + ":\n" + path, MsgButtons::Ok);
    if (names.cut) v.dialogs->Message(hatchtext::NamesCutMessage() + path, MsgButtons::Ok);
    // A record cut short by the end of the file is left out; the whole ones before it stay.
    if (read == HatchRead::Cut) v.dialogs->Message(hatchtext::kCutShort + path, MsgButtons::Ok);
    return true;
}

}  // namespace

bool LoadHatchBytes(Vary& v, const std::vector<std::uint8_t>& bytes, const std::string& path) {
    ByteStream in(bytes);
    return LoadHatch(v, in, path);
}

bool OpenHatchFile(Vary& v, const std::string& path) {
    // The file is read record by record, never held whole.
    ByteStream in(path);
    if (!in.Opened()) {
        v.dialogs->Message(hatchtext::kUnreadable + path, MsgButtons::Ok);
        return false;
    }
    return LoadHatch(v, in, path);
}

bool SaveHatchFile(Vary& v, const std::string& path) {
    const std::string error = WriteFileAtomically(path, HatchFileBytes(v, v.CurHatch));
    v.CurHatch = kNoHatch;
    if (!error.empty()) {
        v.dialogs->Message(hatchtext::kWriteFailed + path + "\n" + error, MsgButtons::Ok);
        return false;
    }
    return true;
}

bool HatchNameTaken(const Vary& v, const std::string& name) {
    for (int r = 0; r < v.HatchLibCount; ++r)
        if (v.HatchLibName[r] == name) return true;
    return false;
}

namespace {

// The listing rule without its tests: every name that differs from the one added last.
void AddHatchNames(Vary& v) {
    for (int r = 0; r < v.HatchLibCount; ++r) {
        const std::string& name = v.HatchLibName[r];
        if (name == kNoHatch) continue;
        if (name != v.CurHatch) {
            v.CurHatch = name;
            v.frm.List1.Items.push_back(name);
        }
    }
}

void StartList(Vary& v, const char* mode) {
    v.frm.Label3.Caption = mode;
    v.frm.List1.Items.clear();
    v.frm.List1.ListIndex = -1;
    v.CurHatch = kNoHatch;
}

}  // namespace

bool ListHatchNamesIn(Vary& v, const char* mode) {
    if (v.HatchLibCount == 0) return false;
    bool any = false;
    for (int r = 0; r < v.HatchLibCount && !any; ++r) any = v.HatchLibName[r] != kNoHatch;
    if (!any) return false;
    StartList(v, mode);
    AddHatchNames(v);
    return true;
}

void ListHatchNames(Vary& v) {
    if (v.HatchLibCount != 0) v.CurStep = 0;
    if (!ListHatchNamesIn(v, filetext::kModeSelectHatch)) {
        v.dialogs->Message(hatchtext::kNoneLoaded, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
    }
}

// Create Hatch lists even when nothing is left to list.
void ListAfterCreate(Vary& v) {
    StartList(v, filetext::kModeSelectHatch);
    AddHatchNames(v);
}

}  // namespace vantrel
