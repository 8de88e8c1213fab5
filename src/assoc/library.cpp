// The associate library: the .vxa reader and writer and the listing of definitions.
#include "assoc/library.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assoc/texts.h"
#include "core/binio.h"
#include "core/cp1252.h"
#include "core/geometry.h"
#include "core/shared_texts.h"
#include "files/drawfile.h"
#include "files/texts.h"

namespace vantrel {

namespace {

bool IsMemberKind(std::int16_t kind) { return kind >= kFirstMemberKind && kind <= kLastMemberKind; }

// Line, circle and arc members carry their hatch-group tag in the record's text field.
bool CarriesTag(std::int16_t kind) { return kind >= 11 && kind <= 13; }

bool ReadNumbers(ByteReader& in, AssociateRecord& r) {
    return in.F32(r.x1) && in.F32(r.y1) && in.F32(r.x2) && in.F32(r.y2) && in.F32(r.x3) &&
           in.F32(r.y3) && in.F32(r.x4) && in.F32(r.y4) && in.F32(r.x5) && in.F32(r.y5) &&
           in.F32(r.s1) && in.F32(r.s2) && in.F32(r.s3) && in.F64(r.d1) && in.F64(r.d2) &&
           in.F64(r.d3) && in.I32(r.color) && in.I16(r.layer) && in.I16(r.style) && in.I16(r.type);
}

// One stored text, held `copies` times: whole, or what fits of it in `bound` when that keeps
// the texts within its room (see KeepStoredText).
bool ReadBoundedText(ByteReader& in, std::string& utf8, VxaTextRoom& bound, StoredBytes& room, std::size_t copies) {
    const std::uint8_t* bytes = nullptr;
    std::uint16_t n = 0;
    if (!in.TextBytes(bytes, n)) return false;
    if (!bound.bounded) {
        utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), n));
        return true;
    }
    const KeptText kept = KeepStoredText(bytes, n, room, utf8, copies);
    if (kept.cut && bound.cut++ == 0) bound.firstCutChars = kept.chars;
    bound.longCuts.Add(kept);
    return true;
}

// A record, its texts within the room `bound` leaves after the name its member holds: what
// that room then leaves, in `room`.
bool ReadRecord(ByteReader& in, AssociateRecord& r, VxaTextRoom& bound, StoredBytes& room) {
    if (!ReadNumbers(in, r)) return false;
    room = bound.left - bound.name;
    return ReadBoundedText(in, r.text, bound, room, CarriesTag(r.type) ? 2 : 1) &&
           ReadBoundedText(in, r.font, bound, room, 1);
}

// Appends the record of the member in slot i, as a .vxa file holds it.
void WriteMemberRecord(ByteWriter& out, const EntityTable& e, int i) {
    out.F32(e.EntX1[i]); out.F32(e.EntY1[i]);
    out.F32(e.EntX2[i]); out.F32(e.EntY2[i]);
    out.F32(e.EntX3[i]); out.F32(e.EntY3[i]);
    out.F32(e.EntX4[i]); out.F32(e.EntY4[i]);
    out.F32(e.EntX5[i]); out.F32(e.EntY5[i]);
    out.F32(e.EntS1[i]); out.F32(e.EntS2[i]); out.F32(e.EntS3[i]);
    out.F64(e.EntD1[i]); out.F64(e.EntD2[i]); out.F64(e.EntD3[i]);
    out.I32(e.EntColor[i]);
    out.I16(e.EntLayer[i]);
    out.I16(e.EntStyle[i]);
    out.I16(e.EntType[i]);
    out.Text(CarriesTag(e.EntType[i]) ? e.EntTag[i] : e.EntText[i]);
    out.Text(e.EntFont[i]);
}

bool Sound(const AssociateRecord& r) {
    const double numbers[] = {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4, r.x5,
                              r.y5, r.s1, r.s2, r.s3, r.d1, r.d2, r.d3};
    for (double x : numbers)
        if (!std::isfinite(x)) return false;
    return IsMemberKind(r.type) && r.layer >= 0 && r.layer < kLayerSlots && r.style >= 0 && r.style <= 4;
}

}  // namespace

VxaTextRoom NewDrawingMemberRoom(const std::string& title) {
    VxaTextRoom room;
    room.bounded = true;
    room.left = TextRoomOfNewDrawing();
    room.name = StoredSize(title);
    return room;
}

std::string ProposedFileTitle(const std::string& name) { return name + assoctext::kExtension; }

bool DefinitionComesBackWhole(const Vary& v, const std::string& name, const std::string& title) {
    // Each member's record as the file holds it, read back by the reader's own steps within
    // the room the file finds: one record at a time, so that the file is never held whole.
    VxaTextRoom room = NewDrawingMemberRoom(title);
    ByteWriter out;
    AssociateRecord r;
    for (int i = 0; i < v.EntityCount; ++i) {
        if (v.ent.EntAssociate[i] != name) continue;
        out.Bytes().clear();
        WriteMemberRecord(out, v.ent, i);
        ByteReader in(out.Bytes());
        StoredBytes left;
        if (!ReadRecord(in, r, room, left) || room.cut > 0) return false;
        room.left = left;
    }
    return true;
}

VxaParse ReadAssociateRecords(ByteStream& file, std::size_t room, std::vector<AssociateRecord>& records,
                              VxaTextRoom* texts) {
    records.clear();
    VxaTextRoom unbounded;
    VxaTextRoom& bound = texts ? *texts : unbounded;
    while (!file.AtEnd()) {
        ByteReader in = file.Ahead(kAssociateRecordMost);
        AssociateRecord r;
        // What the texts of the file read so far leave of the room, and what they were cut to.
        VxaTextRoom before = bound;
        StoredBytes left;
        // An incomplete last record adds nothing.
        if (!ReadRecord(in, r, bound, left)) {
            bound = before;
            return VxaParse::Cut;
        }
        file.Take(in.Pos());
        if (!Sound(r) || records.size() >= static_cast<std::size_t>(kMaxAssociateRecords)) {
            records.clear();
            return VxaParse::Damaged;
        }
        // One record more than the drawing can take: the rest of the file is not read.
        if (records.size() >= room) {
            records.clear();
            return VxaParse::Full;
        }
        bound.left = left;
        records.push_back(std::move(r));
    }
    return VxaParse::Ok;
}

VxaParse ParseAssociateFile(const std::vector<std::uint8_t>& bytes, std::vector<AssociateRecord>& records) {
    ByteStream in(bytes);
    return ReadAssociateRecords(in, kMaxAssociateRecords, records);
}

std::vector<std::uint8_t> AssociateFileBytes(const Vary& v, const std::string& name) {
    const EntityTable& e = v.ent;
    ByteWriter out;
    // The bytes of the members' records, their texts as they stand (most texts need no escape):
    // the file is written into one buffer, never grown.
    std::size_t bytes = 0;
    for (int i = 0; i < v.EntityCount; ++i)
        if (e.EntAssociate[i] == name)
            bytes += 90 + (CarriesTag(e.EntType[i]) ? e.EntTag[i] : e.EntText[i]).size() + e.EntFont[i].size();
    out.Bytes().reserve(bytes);
    for (int i = 0; i < v.EntityCount; ++i)
        if (e.EntAssociate[i] == name) WriteMemberRecord(out, e, i);
    return std::move(out.Bytes());
}

namespace {

VxaLoad LoadAssociateWithin(Vary& v, ByteStream& in, const std::string& name, VxaTextRoom& texts);

}  // namespace

VxaOpened OpenAssociateFile(Vary& v, const std::string& path, const std::string& name) {
    // The file is read record by record, never held whole.
    ByteStream in(path);
    if (!in.Opened()) return {false, assoctext::kCannotRead + path};
    VxaTextRoom texts;
    const VxaLoad load = LoadAssociateWithin(v, in, name, texts);
    const bool loaded = load == VxaLoad::Loaded || load == VxaLoad::LoadedCut;
    std::string cutTexts;
    if (loaded && texts.longCuts.texts > 0) cutTexts = filetext::LongTextsCutWording(texts.longCuts) + ":\n" + path;
    if (loaded && texts.cut > 0)
        cutTexts += (cutTexts.empty() ? "" : "\n\n") + assoctext::TextsCutMessage(texts.firstCutChars, texts.cut - 1) + path;
    const bool textsCut = !cutTexts.empty();
    switch (load) {
    case VxaLoad::Unreadable: return {false, assoctext::kCannotRead + path};
    case VxaLoad::Empty: return {false, assoctext::kEmpty + path};
    case VxaLoad::Damaged: return {false, assoctext::kBadFile + path};
    case VxaLoad::NoRoom: return {false, assoctext::kNoRoom + path};
    case VxaLoad::LoadedCut: return {true, cutTexts + (textsCut ? "\n\n" : "") + assoctext::kCutShort + path};
    case VxaLoad::Loaded: break;
    }
    return {true, cutTexts};
}

VxaLoad LoadAssociateBytes(Vary& v, const std::vector<std::uint8_t>& bytes, const std::string& name) {
    ByteStream in(bytes);
    return LoadAssociate(v, in, name);
}

VxaLoad LoadAssociate(Vary& v, ByteStream& in, const std::string& name, bool* textsCut) {
    VxaTextRoom texts;
    const VxaLoad load = LoadAssociateWithin(v, in, name, texts);
    if (textsCut)
        *textsCut = (texts.cut > 0 || texts.longCuts.texts > 0) && (load == VxaLoad::Loaded || load == VxaLoad::LoadedCut);
    return load;
}

namespace {

VxaLoad LoadAssociateWithin(Vary& v, ByteStream& in, const std::string& name, VxaTextRoom& texts) {
    std::vector<AssociateRecord> records;
    // Every record is checked and the room tested before the first member is written, so a
    // refused file leaves the table as it was.
    const std::int64_t room = std::max<std::int64_t>(0, kEntityReserveLimit - std::int64_t(v.EntityCount));
    // The members' texts count with those the drawing holds.
    texts.bounded = true;
    texts.left = TextRoomLeft(v);
    texts.name = StoredSize(name);
    const VxaParse read = ReadAssociateRecords(in, static_cast<std::size_t>(room), records, &texts);
    if (in.Failed()) return VxaLoad::Unreadable;
    if (read == VxaParse::Damaged) return VxaLoad::Damaged;
    if (read == VxaParse::Full) return VxaLoad::NoRoom;
    if (records.empty()) return in.Empty() ? VxaLoad::Empty : VxaLoad::Damaged;
    bool unchanged = v.EntityCount == v.SavedEntityCount;
    EntityTable& e = v.ent;
    for (const AssociateRecord& r : records) {
        int s = v.EntityCount;
        e.EntX1[s] = r.x1; e.EntY1[s] = r.y1;
        e.EntX2[s] = r.x2; e.EntY2[s] = r.y2;
        e.EntX3[s] = r.x3; e.EntY3[s] = r.y3;
        e.EntX4[s] = r.x4; e.EntY4[s] = r.y4;
        e.EntX5[s] = r.x5; e.EntY5[s] = r.y5;
        e.EntS1[s] = r.s1; e.EntS2[s] = r.s2; e.EntS3[s] = r.s3;
        // An arc's angles are kept within one turn: a damaged file may hold any number there.
        e.EntD1[s] = r.type == kArc ? BoundedAngle(r.d1) : r.d1;
        e.EntD2[s] = r.type == kArc ? BoundedAngle(r.d2) : r.d2;
        e.EntD3[s] = r.d3;
        e.EntColor[s] = r.color;
        e.EntLayer[s] = r.layer;
        e.EntStyle[s] = r.style;
        e.EntType[s] = r.type;
        e.EntText[s] = r.text;
        e.EntFont[s] = r.font;
        if (CarriesTag(r.type)) e.EntTag[s] = r.text;
        e.EntState[s] = EntStateCode::Out;
        e.EntAssociate[s] = name;
        v.LayerUsed[r.layer] = kLayerUsedText;
        v.EntityCount += 1;
    }
    if (unchanged) v.SavedEntityCount = v.EntityCount;
    return read == VxaParse::Cut ? VxaLoad::LoadedCut : VxaLoad::Loaded;
}

}  // namespace

std::string SaveAssociateFile(Vary& v, const std::string& path) {
    std::string error = WriteFileAtomically(path, AssociateFileBytes(v, v.CurAssociate));
    v.CurStep = 0;
    v.CurAssociate = kNoNameText;
    if (!error.empty()) return assoctext::kWriteFailed + path + "\n" + error;
    return {};
}

bool AssociateNameTaken(const Vary& v, const std::string& name) {
    for (int s = 1; s <= v.EntityCount && s < kEntitySlots; ++s)
        if (v.ent.EntAssociate[s] == name) return true;
    return false;
}

void FillAssociateList(Vary& v) {
    auto& list = v.frm.List1;
    list.Items.clear();
    list.ListIndex = -1;
    std::string last;
    bool any = false;
    for (int s = 1; s < v.EntityCount; ++s) {
        const std::string& name = v.ent.EntAssociate[s];
        if (name.empty() || name == kNoNameText) continue;
        if (any && name == last) continue;
        list.Items.push_back(name);
        last = name;
        any = true;
    }
}

void ListAssociateNames(Vary& v) {
    bool members = false;
    for (int s = 1; s < v.EntityCount && !members; ++s)
        members = v.ent.EntType[s] >= kFirstMemberKind && v.ent.EntType[s] <= kLastMemberKind;
    if (!members) return;
    v.CurStep = 0;
    v.frm.Label3.Caption = filetext::kModeSelectAssociate;
    FillAssociateList(v);
}

}  // namespace vantrel
