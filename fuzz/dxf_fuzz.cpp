// Fuzzes Open DXF: the pair reader (from memory, and from a file read in small pieces) and
// its numbers (every value read as a number as from_chars reads it), the records, the
// conversion, the insertions and the dimensions on a staged drawing for every input, and the
// whole open on one program state for one input in 32, chosen by a hash of the whole input so
// that files of every kind (a DXF file starts with a digit or a blank) reach it, with the
// repaint of what it opened. A refused file leaves the drawing as it was; an opened one leaves
// a drawing within the tables, with no temporary kinds and only finite numbers; its repaint
// walks every arc and text (a drawing that never ends drawing hangs the target, and the
// fuzzer reports it). What an open keeps is checked whole: every text, font name, tag and
// layer name sound UTF-8 without a control character, layers of distinct names, blocks of
// distinct names in the file distinct in the import, and the drawing's text within its bound.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz/null_platform.h"
#include "core/cp1252.h"
#include "core/textroom.h"
#include "core/utf8.h"
#include "core/vary.h"
#include "dxf/dxfcodepage.h"
#include "dxf/dxfimport.h"

namespace {

using namespace vantrel;
using fuzz::NullDialogs;
using fuzz::NullSurface;

bool FiniteEntity(const EntityTable& e, int s) {
    for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s], e.EntY4[s],
                    e.EntX5[s], e.EntY5[s], e.EntS3[s]})
        if (!std::isfinite(f)) return false;
    return std::isfinite(e.EntD1[s]) && std::isfinite(e.EntD2[s]);
}

// A fingerprint of the drawing in memory: counts, layers and every live slot's columns.
std::uint64_t Fingerprint(const Vary& v) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(&v.EntityCount, sizeof v.EntityCount);
    mix(&v.LayerCount, sizeof v.LayerCount);
    for (int k = 0; k < v.LayerCount; ++k) mix(v.LayerName[k].data(), v.LayerName[k].size());
    const auto& e = v.ent;
    for (int s = 1; s < v.EntityCount; ++s) {
        float f[] = {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntS3[s]};
        mix(f, sizeof f);
        mix(&e.EntType[s], sizeof e.EntType[s]);
        mix(&e.EntState[s], sizeof e.EntState[s]);
        mix(e.EntText[s].data(), e.EntText[s].size());
    }
    return h;
}

// A text the drawing may hold: sound UTF-8 without a control character.
bool SoundText(const std::string& s) {
    if (!IsUtf8(s)) return false;
    for (char c : s)
        if (IsControlChar(static_cast<unsigned char>(c))) return false;
    return true;
}

// The readings of a value: a file that names no code page, one of Release 2007 (UTF-8), and
// files in a single-byte and a double-byte code page.
DxfCodePage* Readings() {
    static DxfCodePage pages[4];
    static const bool made = [] {
        pages[0].Release("AC1009");
        pages[1].Release("AC1021");
        pages[2].Named("ANSI_1251");
        pages[3].Named("ANSI_932");
        return true;
    }();
    (void)made;
    return pages;
}

// A value cut where the reader's room ran out (the reader cuts the file's bytes, in whatever
// code page they are) reads as sound text in every reading; where the code page is known,
// as the same bytes read whole but for the character the cut fell within, which the whole
// reading gives as U+FFFD.
void CheckCut(std::string_view value) {
    for (int k = 0; k < 4; ++k) {
        DxfCodePage& page = Readings()[k];
        const std::string cut = page.Text(value, true);
        if (!SoundText(cut)) std::abort();
        if (k == 0) continue;  // no code page: the whole value may read as Windows-1252
        const std::string whole = page.Text(value);
        if (whole.compare(0, cut.size(), cut) != 0) std::abort();
        for (std::size_t i = cut.size(); i < whole.size(); i += 3)
            if (whole.compare(i, 3, "\xEF\xBF\xBD") != 0) std::abort();
    }
}

// What the reader promises of a record it gives: no more groups than its bound; its texts (group
// 1 of a TEXT, ATTRIB, ATTDEF or DIMENSION, group 3 of an ATTDEF or MTEXT as well) and the
// values of other groups longer than a line hold no more than their bound together, and only
// those are ever cut.
void CheckRecord(std::span<const DxfPair> record, const DxfReadLimits& limits) {
    if (record.empty() || record.size() > limits.recordPairs) std::abort();
    int texts = 0;  // 1: group 1 is a text; 2: groups 1 and 3 are
    if (record.front().code == 0) {
        const std::string_view kind = TrimDxf(record.front().value);
        if (kind == "MTEXT" || kind == "ATTDEF") texts = 2;
        else if (kind == "TEXT" || kind == "ATTRIB" || kind == "DIMENSION") texts = 1;
    }
    std::size_t held = 0, bytes = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const DxfPair& q = record[i];
        const bool text = i > 0 && (q.code == 1 ? texts > 0 : q.code == 3 && texts == 2);
        bytes += q.value.size();
        if (text || q.value.size() > limits.line || q.cut) held += q.value.size();
        if (q.cut) CheckCut(q.value);
    }
    if (held > limits.text || bytes > limits.recordBytes) std::abort();
}

// The names of the BLOCK records of the file as it stands (their first group 2), in the order
// the import reads them: before the ENTITIES section.
std::vector<std::string_view> BlockNamesOfTheFile(const std::vector<DxfPair>& pairs) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].code != 0) continue;
        const std::string_view kw = TrimDxf(pairs[i].value);
        if (kw == "SECTION" && i + 1 < pairs.size() && pairs[i + 1].code == 2 && TrimDxf(pairs[i + 1].value) == "ENTITIES")
            break;
        if (kw != "BLOCK") continue;
        std::string_view name;
        for (std::size_t k = i + 1; k < pairs.size() && pairs[k].code != 0; ++k)
            if (pairs[k].code == 2) {
                name = pairs[k].value;
                break;
            }
        names.push_back(name);
    }
    return names;
}

// A number as the reader of numbers promises to read it: blanks around it and a "+" before it
// set aside, "," read as ".", then the whole of it one finite number as from_chars reads it.
template <class T>
bool PlainReading(std::string_view s, T& out) {
    s = TrimDxf(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.size() >= 64) return false;
    std::string copy(s);
    std::replace(copy.begin(), copy.end(), ',', '.');
    T x{};
    const auto r = std::from_chars(copy.data(), copy.data() + copy.size(), x, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != copy.data() + copy.size() || !std::isfinite(x)) return false;
    out = x;
    return true;
}

// Every value read as a number gives what that reading gives, to the bit.
void CheckNumber(std::string_view s) {
    double d = 7, dPlain = 7;
    float f = 7, fPlain = 7;
    if (ParseDxfDouble(s, d) != PlainReading(s, dPlain) || std::memcmp(&d, &dPlain, sizeof d) != 0) std::abort();
    if (ParseDxfFloat(s, f) != PlainReading(s, fPlain) || std::memcmp(&f, &fPlain, sizeof f) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NullSurface surface;
    static NullDialogs dialogs;
    static Vary* v = new Vary(surface, dialogs);
    static DxfStage* st = new DxfStage();

    // The first byte chooses the DXF dimension mode; the file is the whole input.
    const bool dimensions = size > 0 && data[0] % 2;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The text read as a file, a few bytes at a time, gives the records the text in memory
    // gives, and stops at the same damage; so too under small bounds of a line, a record and
    // a text record's texts, which no record given goes beyond, and under a small bound of the
    // texts alone (which cuts the texts of files that a small record bound finds damaged
    // first).
    for (int bounded = 0; bounded < 3 && size > 0; ++bounded) {
        std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (!f) std::abort();
        DxfReadLimits limits;
        if (bounded == 1) {
            limits.line = data[0] % 97;
            limits.recordBytes = data[size - 1] * 4u;
            limits.recordPairs = 1 + data[size / 2] % 23;
        }
        if (bounded > 0) limits.text = data[size / 3] * 2u;
        DxfRecordReader file(f, 1 + data[size - 1] % 13, limits), memory(text, limits);
        std::span<const DxfPair> a, b;
        for (;;) {
            const bool more = file.Next(a);
            if (more != memory.Next(b)) std::abort();
            if (!more) break;
            if (!std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DxfPair& x, const DxfPair& y) {
                    return x.code == y.code && x.value == y.value && x.cut == y.cut;
                }))
                std::abort();
            CheckRecord(a, limits);
            if (bounded == 0)
                for (const DxfPair& q : a) CheckNumber(q.value);
        }
        if (file.Damaged() != memory.Damaged() || file.DamagedLine() != memory.DamagedLine()) std::abort();
        if (file.EndedWithoutEof() != memory.EndedWithoutEof()) std::abort();
        if (file.TextCut() != memory.TextCut()) std::abort();
        if (file.Damaged() && file.EndedWithoutEof()) std::abort();
        if (file.Unreadable()) std::abort();
        std::fclose(f);
    }

    // The stages of an import on a staged drawing.
    st->Reset();
    st->Dimensions = dimensions;
    DxfPairs pairs = ReadDxfPairs(text);
    ReadDxfRecords(*st, pairs.pairs);
    ConvertDxfEntities(*st, surface, 1.0);
    ExpandDxfBlocks(*st);
    if (st->EntityCount < 1 || st->EntityCount + st->LayerCount > kEntitySlots) std::abort();
    if (st->LayerCount < 0 || st->LayerCount > kLayerSlots) std::abort();
    if (st->DxfBlockCount < 1 || st->DxfBlockName.size() != static_cast<std::size_t>(st->DxfBlockCount)) std::abort();
    for (int s = 1; s < st->EntityCount; ++s) {
        if (st->ent.EntState[s] != EntStateCode::On) continue;
        const auto k = st->ent.EntType[s];
        if (k == kDxfSegment) std::abort();
        if (k >= kLine && k <= kOrthoDim && !FiniteEntity(st->ent, s)) std::abort();
        if (st->ent.EntLayer[s] < 0 || st->ent.EntLayer[s] >= kLayerSlots) std::abort();
    }
    // Blocks of two names of the file are two blocks of the import, when every BLOCK record
    // was read (a file that the reader found damaged may have stopped before some).
    // Two names are one where the file spells one name two ways ("A" and "\U+0041"), and
    // then no character of either was replaced.
    const std::vector<std::string_view> blocks = BlockNamesOfTheFile(pairs.pairs);
    if (!pairs.damaged && !st->TableFull && !st->StrayEnd && blocks.size() + 1 == static_cast<std::size_t>(st->DxfBlockCount)) {
        std::vector<std::string> read(blocks.size());
        std::vector<char> replaced(blocks.size());
        for (std::size_t a = 0; a < blocks.size(); ++a) {
            bool r = false;
            read[a] = st->CodePage.Name(blocks[a], r);
            replaced[a] = r || Cp1252Bytes(read[a]) > kMostTextChars;
        }
        for (std::size_t a = 0; a < blocks.size(); ++a)
            for (std::size_t b = a + 1; b < blocks.size() && b < a + 64; ++b) {
                const bool oneName = blocks[a] == blocks[b] || (!replaced[a] && !replaced[b] && read[a] == read[b]);
                if (!oneName && st->DxfBlockName[a + 1] == st->DxfBlockName[b + 1]) std::abort();
            }
    }

    // The whole open, now and then (it swaps a full entity table each time).
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    if (size == 0 || (hash >> 7) % 32 != 0) return 0;
    v->frm.dxfloset.Caption = dimensions ? "Dimensions" : "No Dimensions";
    const std::uint64_t before = Fingerprint(*v);
    // An open that takes the drawing ends with its repaint (the fitted view), on a surface
    // that walks each arc by its angles and each text by its characters.
    const bool opened = OpenDxfData(*v, text.data(), text.size(), "fuzz.dxf");
    if (!opened && Fingerprint(*v) != before) std::abort();
    if (v->EntityCount < 1 || v->EntityCount > kEntitySlots) std::abort();
    if (v->LayerCount < 1 || v->LayerCount > kLayerSlots) std::abort();
    if (v->WorkingLayer < 0 || v->WorkingLayer >= v->LayerCount) std::abort();
    if (opened && (v->UndoCount != 1 || v->UndoPoint != 0 || v->RedoPoint != 0)) std::abort();
    const auto& e = v->ent;
    for (int s = 1; s < v->EntityCount; ++s) {
        if (e.EntState[s] != EntStateCode::On) continue;
        const auto k = e.EntType[s];
        if (k == kDxfSegment || k == kDxfInsert || k == kDxfDimension || k == kDxfDimensionGraphics) std::abort();
        if (e.EntLayer[s] < 0 || e.EntLayer[s] >= kLayerSlots) std::abort();
        if (!FiniteEntity(e, s)) std::abort();
        if (!SoundText(e.EntText[s]) || !SoundText(e.EntFont[s]) || !SoundText(e.EntTag[s])) std::abort();
    }
    if (!opened) return 0;
    // The layers of an open: names the drawing can hold, none twice.
    std::vector<std::string_view> layers;
    for (int k = 0; k < v->LayerCount; ++k) {
        if (!SoundText(v->LayerName[k])) std::abort();
        layers.push_back(v->LayerName[k]);
    }
    std::sort(layers.begin(), layers.end());
    if (std::adjacent_find(layers.begin(), layers.end()) != layers.end()) std::abort();
    // Whatever the file holds, the drawing's text stays within its bound.
    if (!WithinTextBound(HeldText(*v))) std::abort();
    return 0;
}
