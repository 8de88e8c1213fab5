// Open DXF's reading loop: the records of a DXF file, each handed to its reader, into the
// staged drawing of an import; the staged drawing itself; line types and colours.
#include "dxf/dxfread.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "core/utf8.h"
#include "dxf/dxfread_internal.h"
#include "files/state.h"
#include "files/texts.h"

namespace vantrel {

using namespace filetext;

// ---- Line types and colours ----

std::int16_t DxfLineStyle(std::string_view n) {
    // Every name below has 3, 6 or 7 characters; most files name CONTINUOUS (or BYLAYER) far
    // more often than any of them.
    if (n.size() != 3 && n.size() != 6 && n.size() != 7) return 0;
    if (n == "BROKEN" || n == "HIDDEN" || n == "DASHED" || n == "GENLT_1" || n == "GENLT_2" || n == "GENLT_3" ||
        n == "GENLT_4")
        return 1;
    if (n == "DOT" || n == "GENLT_9") return 2;
    if (n == "CENTER" || n == "DASHDOT" || n == "GENLT_5" || n == "GENLT_6") return 3;
    if (n == "BORDER" || n == "DIVIDE" || n == "PHANTOM" || n == "GENLT_7" || n == "GENLT_8") return 4;
    return 0;
}

std::int32_t DxfColour(std::int32_t n) {
    if (n == 0) n = 1;
    switch (n) {
        case 1: case 9: return 0xFF0000;
        case 2: case 10: return 0xFF00;
        case 3: case 11: return 0xFFFF00;
        case 4: case 12: return 0xFF;
        case 5: case 13: return 0xFF00FF;
        case 6: case 14: return 0x80FF;
        case 7: case 15: return 0xFFFF;
        case 8: return 0xFFFFFF;  // the program's own white, which Save DXF writes as 8
        default: return 0xFF0000;
    }
}

// ---- The stage ----

DxfStage::DxfStage()
    : LayerName(kLayerSlots), LayerUsed(kLayerSlots, kLayerUnusedText), LayerState(kLayerSlots, kLayerOnText),
      LayerAltered(kLayerSlots), OnFirstLayer(kEntitySlots), DxfBlockName(1), DxfBlockBaseX(1), DxfBlockBaseY(1),
      BlockOf(kEntitySlots), TextRoom(TextRoomOfNewDrawing()), BlockBlockOf(kEntitySlots),
      BlockOnFirstLayer(kEntitySlots) {
    // Every slot of a new drawing names nothing (slot 0 is no entity's). The names are made
    // as the slots are written; a slot left unwritten reads as the name all the same.
    for (EntityTable* t : {&ent, &BlockEnt})
        for (EntityTable::TextCol* names : {&t->EntText, &t->EntTag, &t->EntGroup, &t->EntAssociate}) {
            *names = EntityTable::TextCol(kNoName);
            (*names)[0].clear();
        }
}

void DxfStage::SwapTables() {
    std::swap(ent, BlockEnt);
    std::swap(EntityCount, BlockEntityCount);
    std::swap(BlockOf, BlockBlockOf);
    std::swap(OnFirstLayer, BlockOnFirstLayer);
    std::swap(FreshFrom, BlockFreshFrom);
    InBlockTable = !InBlockTable;
}

void DxfStage::CopyMember(int member, int to) {
    ent.CopySlotFrom(BlockEnt, member, to);
    OnFirstLayer[to] = BlockOnFirstLayer[member];
    FreshFrom = std::max(FreshFrom, to + 1);
}

void DxfStage::Reset() {
    if (InBlockTable) SwapTables();
    EntityCount = 1;
    BlockEntityCount = 1;
    for (int k = 0; k < LayerCount; ++k) {
        LayerName[k].clear();
        LayerUsed[k] = kLayerUnusedText;
        LayerState[k] = kLayerOnText;
    }
    LayerCount = 0;
    LayerIndex.clear();
    RawLayerIndex.clear();
    LayerNamesGiven.clear();
    NextApartNumber.clear();
    ApartBase.clear();
    NamesApart = LayersWithoutRoom = LayersPastTable = 0;
    CodePage.Reset();
    DxfBlockName.resize(1);
    DxfBlockBaseX.resize(1);
    DxfBlockBaseY.resize(1);
    DxfBlockCount = 1;
    MembersLeftOut.clear();
    InsertsLeftOut.clear();
    EntitiesLeftOut = CopiesWithoutRoom = 0;
    DxfUnitFactor = 1.0f;
    LastColour = 1;
    TableFull = NestingCut = TextCut = StrayEnd = TextFull = BoundCut = TextLeftOut = false;
    CutFewest = CutMost = BoundKept = 0;
    TextRoom = TextRoomOfNewDrawing();
    DimensionInfo.clear();
    DimensionStyles.clear();
    HeaderDimensionStyle = DxfDimensionStyle();
    LeftOut.clear();
}

StoredBytes DxfStage::StoredTextSize(std::string& text, bool& cut) {
    StoredBytes size = StoredSize(text);
    cut = size.Bytes() > kMostTextChars;
    if (cut) {
        text.resize(Utf8BytesWithin(text, kMostTextChars));
        size = StoredSize(text);
    }
    return size;
}

bool DxfStage::RoomForText(std::string& text, StoredBytes size, StoredBytes with) {
    if (TextFull) {
        TextLeftOut = true;
        return false;
    }
    if (size + with <= TextRoom) {
        TextRoom = TextRoom - (size + with);
        return true;
    }
    // The text that crosses the bound keeps the whole characters that fit.
    TextFull = true;
    const std::size_t n = with < TextRoom ? Utf8BytesWithin(text, (TextRoom - with).Bytes()) : 0;
    if (n == 0) {
        TextLeftOut = true;
        return false;
    }
    text.resize(n);
    TextRoom = TextRoom - (StoredSize(text) + with);
    BoundCut = true;
    BoundKept = Utf8Chars(text);
    return true;
}

bool DxfStage::TakeRoom(StoredBytes size) {
    if (size > TextRoom) {
        TextFull = true;
        return false;
    }
    TextRoom = TextRoom - size;
    return true;
}

bool DxfStage::RoomForLayerName(std::string& name) {
    // A layer that bears its own number takes room when its record is appended, if at all:
    // the drawing names it so without one.
    if (NumberedLayer(LayerCount, name)) return true;
    // Once a text or name has reached the bound, no name finds room.
    if (TextFull) return false;
    const StoredBytes room = TextRoom;
    StoredBytes size = StoredSize(name);
    if (size > room) {
        TextFull = true;
        const std::size_t n = Utf8BytesWithin(name, room.Bytes());
        if (n == 0) return false;
        name.resize(n);
        if (LayerNamesGiven.contains(name)) return false;
        size = StoredSize(name);
        BoundCut = true;
        BoundKept = Utf8Chars(name);
    }
    TextRoom = room - size;
    return true;
}

bool NumberedLayer(int layer, std::string_view name) {
    return layer >= 0 && layer < kDefaultLayerCount && name == std::to_string(layer);
}

bool DxfStage::NewLayerName(std::string& name, bool altered) {
    const std::int16_t k = LayerCount;
    auto size = [](int layer, const std::string& n) { return NumberedLayer(layer, n) ? StoredBytes() : StoredSize(n); };
    const auto held = LayerNamesGiven.find(name);
    if (held != LayerNamesGiven.end() && !altered && LayerAltered[held->second]) {
        // The name is the file's own: the altered one that holds it moves to a number.
        const std::int16_t other = held->second;
        const bool numbered = ApartBase.contains(other);
        std::string base = numbered ? ApartBase[other] : LayerName[other];
        std::string moved = ApartName(base);
        const StoredBytes before = size(other, LayerName[other]), after = size(other, moved);
        const StoredBytes own = size(k, name);
        if (TextFull || own + after > TextRoom + before) {
            TextFull = true;
            return false;
        }
        TextRoom = (TextRoom + before) - (own + after);
        LayerName[other] = moved;
        LayerNamesGiven[moved] = other;
        if (!numbered) {
            ApartBase.emplace(other, std::move(base));
            ++NamesApart;
        }
    } else {
        std::string read;
        if (held != LayerNamesGiven.end()) {
            // Two names of the file that the drawing would read as one stay two layers.
            read = name;
            name = ApartName(name);
            ++NamesApart;
        }
        if (!RoomForLayerName(name)) return false;
        if (!read.empty()) ApartBase.emplace(k, std::move(read));
    }
    LayerNamesGiven[name] = k;
    LayerAltered[k] = altered;
    return true;
}

std::string DxfStage::ApartName(const std::string& name) {
    int& next = NextApartNumber[name];
    next = std::max(next, 2);
    for (;; ++next) {
        const std::string number = " (" + std::to_string(next) + ")";
        const std::string apart = name.substr(0, Utf8BytesWithin(name, kMostTextChars - number.size())) + number;
        if (!LayerNamesGiven.contains(apart)) {
            ++next;
            return apart;
        }
    }
}

const DxfDimensionInfo* DxfStage::DimensionInfoOf(int slot) const {
    auto it = std::lower_bound(DimensionInfo.begin(), DimensionInfo.end(), slot,
                               [](const DxfDimensionInfo& d, int s) { return d.slot < s; });
    return it != DimensionInfo.end() && it->slot == slot ? &*it : nullptr;
}

namespace {
// Distinct kinds named in the left-out message; a file naming more is summed under the last.
constexpr std::size_t kLeftOutKinds = 40;
constexpr std::size_t kLeftOutNameLength = 32;
}  // namespace

void DxfStage::CountLeftOut(std::string_view name, std::int32_t block, std::string_view why) {
    // The name as the message shows it: printable characters only, and not too long.
    char buf[kLeftOutNameLength + 32];
    std::size_t n = 0;
    for (char c : name.substr(0, kLeftOutNameLength)) buf[n++] = (c > ' ' && c < 127) ? c : '?';
    for (char c : why.substr(0, 32)) buf[n++] = c;
    const std::string_view shown(buf, n);
    LeftOutKind* kind = nullptr;
    for (auto& k : LeftOut)
        if (k.name == shown) {
            kind = &k;
            break;
        }
    if (!kind) {
        if (LeftOut.size() >= kLeftOutKinds) {
            kind = &LeftOut.back();
            kind->name = "OTHER";
        } else {
            LeftOut.push_back({std::string(shown), 0, {}});
            kind = &LeftOut.back();
        }
    }
    if (block <= 0) {
        ++kind->drawing;
        return;
    }
    if (kind->inBlock.size() <= static_cast<std::size_t>(block)) kind->inBlock.resize(block + 1, 0);
    ++kind->inBlock[block];
}

void DxfStage::LeftOutDrawn(std::int32_t block, std::int64_t times) {
    if (block <= 0) return;
    for (auto& k : LeftOut)
        if (static_cast<std::size_t>(block) < k.inBlock.size()) k.drawing += k.inBlock[block] * times;
}

void DxfStage::ResetSlot(int s) {
    if (s >= FreshFrom) {
        // The slot is as the stage was made: its numbers are zeros and its names are the
        // stage's. Only the starting values that are not zero are written, so the columns a
        // record leaves at zero are not visited.
        ent.EntY3[s] = -1.0f;
        ent.EntColor[s] = 0xFF00;
        OnFirstLayer[s] = 0;
        FreshFrom = s + 1;
        return;
    }
    ent.ClearSlot(s, kNoName, kNoName, kNoName);
    ent.EntY3[s] = -1.0f;
    ent.EntStyle[s] = 0;
    ent.EntColor[s] = 0xFF00;
    ent.EntLayer[s] = 0;
    ent.EntGroup[s] = kNoName;
    ent.EntFont[s].clear();
    ent.EntType[s] = 0;
    ent.EntState[s] = EntStateCode::Empty;
    BlockOf[s] = 0;
    OnFirstLayer[s] = 0;
}

void DxfStage::CopySlot(int from, int to) {
    ent.CopySlot(from, to);
    OnFirstLayer[to] = OnFirstLayer[from];
    FreshFrom = std::max(FreshFrom, to + 1);
}

bool DxfStage::FiniteSlot(int s) const {
    const auto& e = ent;
    for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s], e.EntY4[s],
                    e.EntX5[s], e.EntY5[s], e.EntS1[s], e.EntS2[s], e.EntS3[s]})
        if (!std::isfinite(f)) return false;
    return std::isfinite(e.EntD1[s]) && std::isfinite(e.EntD2[s]) && std::isfinite(e.EntD3[s]);
}

void DxfStage::LeaveOutNonFinite(int first, int last) {
    auto& e = ent;
    auto leaveOut = [&](const auto& column) {
        for (int s = first; s <= last; ++s)
            if (!std::isfinite(column[s])) e.EntState[s] = EntStateCode::Out;
    };
    leaveOut(e.EntX1), leaveOut(e.EntY1), leaveOut(e.EntX2), leaveOut(e.EntY2), leaveOut(e.EntX3);
    leaveOut(e.EntY3), leaveOut(e.EntX4), leaveOut(e.EntY4), leaveOut(e.EntX5), leaveOut(e.EntY5);
    leaveOut(e.EntS1), leaveOut(e.EntS2), leaveOut(e.EntS3);
    leaveOut(e.EntD1), leaveOut(e.EntD2), leaveOut(e.EntD3);
}

namespace dxfin {

// A coordinate in the file's unit: value x f (32-bit).
bool DxfReader::Unit(std::string_view s, float& out) const {
    float x;
    if (!ParseDxfFloat(s, x)) return false;
    float y = x * F();
    if (!std::isfinite(y)) return false;
    out = y;
    return true;
}

// A coordinate in drawing units: value x f x k.
bool DxfReader::Drawing(std::string_view s, float k, float& out) const {
    float x;
    if (!Unit(s, x)) return false;
    float y = x * k;
    if (!std::isfinite(y)) return false;
    out = y;
    return true;
}

std::string DxfReader::NameKey(std::string_view raw, bool rawCut, std::string* name, bool* cut) const {
    bool replaced = false;
    std::string read = st.CodePage.Name(raw, replaced, rawCut);
    if (CutToStoredText(read) || rawCut) {
        if (cut) *cut = true;
        replaced = true;
    }
    if (name) *name = read;
    if (!replaced) return read;
    read += '\0';
    read.append(raw);
    return read;
}

// The layer found for a name: a layer of the table, none (a name that found no room: the
// record keeps the first layer), or one past the table (the record is drawn on the first
// layer, and marked so).
bool DxfReader::Found(std::int32_t layer, std::int16_t& out) {
    if (layer <= kPastLayerTable) {
        out = 0;
        onFirstLayer = kPastLayerTable - layer + 1;
        return false;
    }
    if (layer < 0) return false;
    out = static_cast<std::int16_t>(layer);
    return true;
}

bool DxfReader::Layer(std::string_view raw, std::int16_t& out, bool listed, bool rawCut) {
    // Nearly every record names a layer met before, by the same bytes.
    if (auto it = st.RawLayerIndex.find(raw); it != st.RawLayerIndex.end()) return Found(it->second, out);
    std::string name;
    bool cut = false;
    std::string key = NameKey(raw, rawCut, &name, &cut);
    auto remember = [&](std::int32_t k) {
        if (!rawCut && st.RawLayerIndex.size() < DxfStage::kRawLayerNames && raw.size() <= DxfStage::kRawLayerNameBytes)
            st.RawLayerIndex.emplace(std::string(raw), k);
    };
    if (auto it = st.LayerIndex.find(key); it != st.LayerIndex.end()) {
        remember(it->second);
        return Found(it->second, out);
    }
    // A layer past the drawing's layer table: its records are drawn on the first layer.
    if (st.LayerCount >= kLayerSlots) {
        const std::int32_t past = kPastLayerTable - st.LayersPastTable++;
        st.LayerIndex.emplace(std::move(key), past);
        remember(past);
        return Found(past, out);
    }
    // A layer met first in a record leaves room for that record and the layer-name records.
    if (st.DrawingEntityCount() + st.LayerCount + (listed ? 1 : 2) > kEntitySlots) {
        st.TableFull = true;
        return false;
    }
    // A name longer than a stored text holds is cut, and said so when its layer is made.
    if (cut) st.CutText(Utf8Chars(name));
    // The name is a text of the drawing (its layer-name record's), and takes room among them;
    // two names of the file that the drawing would read as one stay two layers.
    if (!st.NewLayerName(name, key.size() != name.size())) {
        ++st.LayersWithoutRoom;
        st.LayerIndex.emplace(std::move(key), -1);
        remember(-1);
        return false;
    }
    const std::int16_t k = st.LayerCount;
    st.LayerName[k] = name;
    st.LayerUsed[k] = listed ? kLayerUnusedText : kLayerUsedText;
    st.LayerState[k] = k == 0 ? kLayerWorkingText : kLayerOnText;
    st.LayerIndex.emplace(std::move(key), k);
    remember(k);
    st.LayerCount = static_cast<std::int16_t>(k + 1);
    out = k;
    return true;
}

std::int32_t DxfReader::Colour(std::string_view s) {
    std::int32_t n;
    if (ParseDxfInt(s, n)) st.LastColour = n;
    return DxfColour(st.LastColour);
}

// Groups 8, 6 and 62 of a record into slot s; true when the pair was one of them.
bool DxfReader::Groups(const DxfPair& q, int s) {
    switch (q.code) {
        case 8: onFirstLayer = 0, Layer(q.value, st.ent.EntLayer[s], false, q.cut); return true;
        case 6: st.ent.EntStyle[s] = DxfLineStyle(q.value); return true;
        case 62: st.ent.EntColor[s] = Colour(q.value); return true;
        default: return false;
    }
}

void DxfReader::Complete(int s, std::int16_t kind) {
    // Most records are in no block: their slot already names none, and a column's slots are
    // not made for a name they already read as.
    if (std::as_const(st.ent.EntGroup)[s] != block) st.ent.EntGroup[s] = block;
    st.ent.EntType[s] = kind;
    st.ent.EntState[s] = EntStateCode::On;
    st.BlockOf[s] = blockSlot;
    st.OnFirstLayer[s] = onFirstLayer;
    ++st.EntityCount;
}

// Under "No Dimensions" the graphics of a dimension block come in as plain entities.
void DxfReader::DimensionBlockRule() {
    if (!st.Dimensions && block.size() >= 2 && block.compare(0, 2, "*D") == 0) {
        block = kNoName;
        blockSlot = 0;
    }
}

// A record may start: there is room for it. Otherwise it is left out.
bool DxfReader::Start(int& s) {
    // The records of a block definition go to the block definitions' table (the tables change
    // over only where a record of the other kind begins).
    if ((blockSlot != 0) != st.InBlockTable) st.SwapTables();
    if (!st.Room()) {
        st.TableFull = true;
        st.RecordLeftOut(blockSlot);
        return false;
    }
    s = st.EntityCount;
    st.ResetSlot(s);
    return true;
}

// One record: its code-0 pair and the pairs after it (the pairs before the first code 0
// come without one).
void DxfReader::Record(Pairs r) {
    if (ended || r.empty()) return;
    onFirstLayer = 0;
    if (polyline) {
        std::string_view kw = r.front().code == 0 ? TrimDxf(r.front().value) : std::string_view();
        if (kw == "VERTEX") {
            ReadVertex(r.subspan(1));
            return;
        }
        EndPolyline();
        if (kw == "SEQEND") return;
    }
    std::size_t i = 0;
    if (r.front().code == 0) {
        std::string_view kw = TrimDxf(r.front().value);
        i = 1;
        const Pairs body = r.subspan(1);
        if (kw == "EOF") {
            ended = true;
            return;
        }
        if (kw == "SECTION") {
            sectionOpen = true;
            inEntities = false;
            if (!body.empty() && body[0].code == 2 && TrimDxf(body[0].value) == "ENTITIES") {
                section = 2;
                block = kNoName;
                blockSlot = 0;
                inEntities = true;
                inBlockDefinition = false;
            }
        } else if (kw == "ENDSEC") {
            // A file ends each section it began, and nothing else: an end of a section
            // that never began is where the file stops making sense, and reading stops.
            if (!sectionOpen) {
                st.StrayEnd = true;
                return;
            }
            sectionOpen = false;
            inEntities = false;
            inBlockDefinition = false;
        } else if (section == 1 && kw == "DIMSTYLE") {
            return ReadDimensionStyle(body);
        } else if (section == 1 && kw == "LAYER") {
            return ReadLayerRecord(body);
        } else if (section == 1 && kw == "BLOCK") {
            return ReadBlockHeader(body);
        } else if (section == 1 && kw == "ENDBLK") {
            block = kNoName;
            blockSlot = 0;
            inBlockDefinition = false;
        } else if (kw == "LINE") {
            return ReadLine(body);
        } else if (kw == "CIRCLE") {
            return ReadCircleArc(body, false);
        } else if (kw == "ARC") {
            return ReadCircleArc(body, true);
        } else if (kw == "TEXT") {
            return ReadText(body);
        } else if (kw == "ATTRIB") {
            return ReadText(body, true);
        } else if (kw == "POLYLINE") {
            return ReadPolyline(body);
        } else if (kw == "INSERT") {
            return ReadInsert(body);
        } else if (kw == "ELLIPSE") {
            return ReadEllipse(body);
        } else if (kw == "DIMENSION") {
            return ReadDimension(body);
        } else if (kw == "LWPOLYLINE") {
            return ReadLwPolyline(body);
        } else if (kw == "MTEXT") {
            return ReadMText(body);
        } else if (kw == "POINT") {
            return ReadPoint(body);
        } else if ((inEntities || inBlockDefinition) && LeftOutKind(kw)) {
            st.CountLeftOut(kw, blockSlot);
            return;
        }
    }
    // The pairs of any other record are looked at one by one, for header variables.
    while (i < r.size()) {
        if (r[i].code == 9) i = ReadHeaderVariable(r, i);
        else ++i;
    }
}

// A record of the drawing that the import does not read: not one of the records that
// frame sections, blocks, polylines and attributes, nor an attribute's definition inside
// a block (which an insertion does not draw).
bool DxfReader::LeftOutKind(std::string_view kw) const {
    if (kw.empty() || kw == "SECTION" || kw == "ENDSEC" || kw == "BLOCK" || kw == "ENDBLK" || kw == "SEQEND" ||
        kw == "VERTEX" || kw == "EOF")
        return false;
    return !(inBlockDefinition && kw == "ATTDEF");
}

// The end of the records: a polyline still open is complete.
void DxfReader::Finish() {
    if (polyline) EndPolyline();
    if (st.InBlockTable) st.SwapTables();
}

}  // namespace dxfin

void ReadDxfRecords(DxfStage& st, const std::vector<DxfPair>& pairs) {
    dxfin::DxfReader r(st);
    std::size_t i = 0;
    // Once the entity table is full, the records that follow are only counted. Reading stops
    // at an end of a section that never began.
    while (i < pairs.size() && !st.StrayEnd) {
        // A record runs to the next code 0 (the pairs before the first code 0 are one too).
        std::size_t end = i + 1;
        while (end < pairs.size() && pairs[end].code != 0) ++end;
        r.Record(std::span<const DxfPair>(pairs.data() + i, end - i));
        i = end;
    }
    r.Finish();
}

void ReadDxfRecords(DxfStage& st, std::span<const DxfPair> first, DxfRecordReader& rest) {
    dxfin::DxfReader r(st);
    r.Record(first);
    std::span<const DxfPair> record;
    // Once the entity table is full, the records that follow are only counted. After an end
    // of a section that never began nothing more makes sense: the rest of the file is not read.
    while (!st.StrayEnd && rest.Next(record)) {
        r.Record(record);
        // Once the drawing's room for texts is spent, the texts of the file are no longer
        // held, nor their records read.
        if (st.TextFull) rest.LeaveOutTexts();
    }
    r.Finish();
}

}  // namespace vantrel
