// The DXF reader: the file's (code, value) pairs, the header's unit, the layer table, the
// block headers and the entity records, read into the staged drawing of an import.
#include "dxf/dxfread.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <system_error>

#include "core/cp1252.h"
#include "core/numeric.h"
#include "files/state.h"
#include "files/texts.h"

namespace vantrel {

using namespace filetext;

// ---- Pairs and numbers ----

std::string_view TrimDxf(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

namespace {

// The number text with "," read as "." and without a leading "+", in a small buffer.
bool NumberText(std::string_view s, char (&buf)[64], std::size_t& n) {
    s = TrimDxf(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.size() >= sizeof buf) return false;
    for (std::size_t i = 0; i < s.size(); ++i) buf[i] = s[i] == ',' ? '.' : s[i];
    n = s.size();
    return true;
}

template <class T>
bool WholeReal(const char* b, const char* e, T& out) {
    T x{};
    auto r = std::from_chars(b, e, x, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(x)) return false;
    out = x;
    return true;
}

template <class T>
bool ParseReal(std::string_view s, T& out) {
    // A number written with "." (nearly all of them) is read where it stands.
    std::string_view t = TrimDxf(s);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (!t.empty() && t.size() < 64 && std::memchr(t.data(), ',', t.size()) == nullptr)
        return WholeReal(t.data(), t.data() + t.size(), out);
    char buf[64];
    std::size_t n = 0;
    if (!NumberText(s, buf, n)) return false;
    return WholeReal(buf, buf + n, out);
}

}  // namespace

DxfRecordReader::DxfRecordReader(std::string_view text, DxfReadLimits limits)
    : data_(text.data()), size_(text.size()), limits_(limits) {}

DxfRecordReader::DxfRecordReader(std::FILE* f, std::size_t piece, DxfReadLimits limits)
    : file_(f), buf_(std::max<std::size_t>(piece, 1)), data_(buf_.data()), whole_(false), limits_(limits) {}

// Reads more of the file after the text held. What lies before the record being gathered
// (or, between records, before the next line) is let go first, and the piece grows only
// when the record being gathered fills half of it. Returns how far the text held moved back.
std::size_t DxfRecordReader::Refill() {
    const std::size_t keep = rec_.empty() ? pos_ : rec_.front().at;
    if (keep > 0) {
        std::memmove(buf_.data(), buf_.data() + keep, size_ - keep);
        size_ -= keep;
        pos_ -= keep;
        for (Raw& q : rec_) q.at -= keep;
    }
    if (2 * (buf_.size() - size_) < buf_.size()) buf_.resize(buf_.size() * 2);
    data_ = buf_.data();
    const std::size_t n = std::fread(buf_.data() + size_, 1, buf_.size() - size_, file_);
    size_ += n;
    if (n == 0) {
        whole_ = true;
        readError_ = std::ferror(file_) != 0;
    }
    return keep;
}

// Some text is left after pos_.
bool DxfRecordReader::Have() {
    while (pos_ >= size_ && !whole_) Refill();
    return pos_ < size_;
}

// The next line from pos_, without its line end (LF, CR LF); pos_ moves past it. False for a
// line longer than the bound, of which no more than the bound and a byte is looked at.
bool DxfRecordReader::TakeLine(std::size_t& at, std::size_t& size) {
    // The line end may come one byte after the bound: the line's own CR.
    const std::size_t most = limits_.line + 1;
    std::size_t from = pos_;
    for (;;) {
        const std::size_t stop = std::min(size_, pos_ + most + 1);
        const void* nl = std::memchr(data_ + from, '\n', stop - from);
        if (nl) {
            const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(nl) - data_);
            at = pos_, size = end - pos_;
            pos_ = end + 1;
            break;
        }
        if (stop < size_ || size_ - pos_ > most) return false;
        if (whole_) {
            at = pos_, size = size_ - pos_;
            pos_ = size_;
            break;
        }
        from = size_;
        from -= Refill();
    }
    if (size > 0 && data_[at + size - 1] == '\r') --size;
    return size <= limits_.line;
}

// Nothing but blanks and line ends, no more of them than a line may hold, is left after pos_
// (what is looked at is let go: the reading stops here either way).
bool DxfRecordReader::RestIsBlank() {
    std::size_t seen = 0;
    for (;;) {
        for (std::size_t i = pos_; i < size_; ++i, ++seen) {
            const char c = data_[i];
            if (seen >= limits_.line || (c != ' ' && c != '\t' && c != '\r' && c != '\n')) return false;
        }
        if (whole_) return true;
        size_ = pos_;
        Refill();
    }
}

bool DxfRecordReader::IsEof(const Raw& q) const {
    return q.code == 0 && TrimDxf(std::string_view(data_ + q.at, q.size)) == "EOF";
}

// The pair as nearly every file writes it, taken in one go: a code of digits (blanks around
// them) and a value line, both short and both whole in the text held. False, with nothing
// taken, for any other pair, which the reading below takes line by line with the same outcome.
bool DxfRecordReader::ShortPair(Raw& q) {
    constexpr std::size_t kShort = 64;
    if (limits_.line < kShort) return false;
    const char* const p = data_ + pos_;
    const std::size_t left = size_ - pos_;
    const std::size_t n = std::min(left, kShort);
    std::size_t i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\t')) ++i;
    const std::size_t digits = i;
    std::int32_t code = 0;
    while (i < n && i - digits < 5 && p[i] >= '0' && p[i] <= '9') code = code * 10 + (p[i++] - '0');
    if (i == digits || code > 1071) return false;
    while (i < n && (p[i] == ' ' || p[i] == '\t' || p[i] == '\r')) ++i;
    if (i >= n || p[i] != '\n') return false;
    const std::size_t at = pos_ + i + 1;
    const char* const value = p + i + 1;
    const std::size_t room = std::min(left - (i + 1), kShort + 1);
    std::size_t k = 0;
    while (k < room && value[k] != '\n') ++k;
    if (k == room) return false;
    pos_ = at + k + 1;
    line_ += 2;
    q = {code, at, k > 0 && value[k - 1] == '\r' ? k - 1 : k};
    return true;
}

DxfRecordReader::Got DxfRecordReader::ReadPair(Raw& q) {
    if (!started_) {
        started_ = true;
        // A byte-order mark before the first code.
        while (size_ < 3 && !whole_) Refill();
        if (std::string_view(data_, std::min<std::size_t>(size_, 3)) == "\xEF\xBB\xBF") pos_ = 3;
    }
    if (!Have()) return Got::End;
    if (ShortPair(q)) return Got::Pair;
    std::size_t at, size;
    ++line_;
    if (!TakeLine(at, size)) {
        damagedLine_ = line_;
        return Got::Damaged;
    }
    const std::string_view t = TrimDxf(std::string_view(data_ + at, size));
    std::int32_t code = 0;
    if (t.empty()) {
        if (RestIsBlank()) return Got::End;
    } else {
        auto r = std::from_chars(t.data(), t.data() + t.size(), code);
        if (r.ec == std::errc() && r.ptr == t.data() + t.size() && code >= -5 && code <= 1071) {
            if (!Have()) {
                // The code is the last line of the file: its value is missing.
                damagedLine_ = line_ + 1;
                return Got::Damaged;
            }
            ++line_;
            if (!TakeLine(at, size)) {
                damagedLine_ = line_;
                return Got::Damaged;
            }
            q = {code, at, size};
            return Got::Pair;
        }
    }
    // A code line that is no whole number in the range of group codes.
    damagedLine_ = line_;
    return Got::Damaged;
}

// Gives the record gathered.
bool DxfRecordReader::Give(std::span<const DxfPair>& record) {
    out_.clear();
    for (const Raw& q : rec_) out_.push_back({q.code, std::string_view(data_ + q.at, q.size)});
    record = out_;
    return true;
}

bool DxfRecordReader::Next(std::span<const DxfPair>& record) {
    if (done_) return false;
    if (eofNext_) {
        done_ = true;
        return Give(record);
    }
    // Between calls rec_ holds the code-0 pair that began the next record, if one was read.
    for (;;) {
        Raw q;
        switch (ReadPair(q)) {
            case Got::Pair:
                if (q.code == 0 && !rec_.empty()) {
                    // A new record begins: the one gathered is whole.
                    Give(record);
                    rec_.assign(1, q);
                    eofNext_ = IsEof(q);  // whatever follows the end is not read
                    return true;
                }
                rec_.push_back(q);
                if (rec_.size() > limits_.recordPairs || pos_ - rec_.front().at > limits_.recordBytes) {
                    // A record larger than any the program reads: damage, as a long line is.
                    done_ = true;
                    damaged_ = true;
                    damagedLine_ = line_;
                    rec_.clear();
                    return false;
                }
                if (IsEof(q)) {
                    done_ = true;
                    return Give(record);
                }
                break;
            case Got::End:
                done_ = true;
                endedWithoutEof_ = true;
                return !rec_.empty() && Give(record);
            case Got::Damaged:
                // The record in which the file is damaged is left out whole.
                done_ = true;
                damaged_ = true;
                rec_.clear();
                return false;
        }
    }
}

bool DxfRecordReader::Unreadable() {
    done_ = true;
    return readError_;
}

DxfPairs ReadDxfPairs(std::string_view text) {
    DxfPairs out;
    DxfRecordReader reader(text);
    std::span<const DxfPair> record;
    while (reader.Next(record)) out.pairs.insert(out.pairs.end(), record.begin(), record.end());
    out.damaged = reader.Damaged();
    out.damagedLine = reader.DamagedLine();
    return out;
}

bool ParseDxfFloat(std::string_view s, float& out) { return ParseReal(s, out); }
bool ParseDxfDouble(std::string_view s, double& out) { return ParseReal(s, out); }

bool ParseDxfInt(std::string_view s, std::int32_t& out) {
    s = TrimDxf(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t x = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = x;
    return true;
}

namespace {

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0) return false;
        for (int k = 1; k <= more; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

}  // namespace

std::string DxfText(std::string_view raw) {
    // Valid UTF-8 (plain ASCII among it) stays as it is; the files of later releases are
    // written in it.
    if (ValidUtf8(raw)) return std::string(raw);
    return Cp1252ToUtf8(std::string(raw));
}

bool TakeDxfSpecialCharacter(std::string_view t, std::size_t& i, std::string& out) {
    if (i + 2 >= t.size() || t[i] != '%' || t[i + 1] != '%') return false;
    const char k = t[i + 2];
    const char* sign = nullptr;
    switch (k) {
        case 'c': case 'C': sign = "\xC3\x98"; break;  // the diameter sign, as the other readers show it
        case 'd': case 'D': sign = "\xC2\xB0"; break;  // degree
        case 'p': case 'P': sign = "\xC2\xB1"; break;  // plus-minus
        case '%': sign = "%"; break;
        default: break;
    }
    if (sign) {
        out += sign;
        i += 3;
        return true;
    }
    if (i + 4 >= t.size()) return false;
    int code = 0;
    for (std::size_t d = i + 2; d < i + 5; ++d) {
        if (t[d] < '0' || t[d] > '9') return false;
        code = code * 10 + (t[d] - '0');
    }
    if (code < 32 || code > 255) return false;
    if (code < 128) out += static_cast<char>(code);
    else out += Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
    i += 5;
    return true;
}

std::string DxfSpecialCharacters(std::string_view t) {
    if (t.find("%%") == std::string_view::npos) return std::string(t);
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();)
        if (!TakeDxfSpecialCharacter(t, i, out)) out += t[i++];
    return out;
}

// ---- Multi-line texts ----

namespace {

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c < 0xE000) c = '?';
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += '?';
    }
}

}  // namespace

void MTextParagraphs(std::string_view t, std::vector<std::string>& out) {
    std::size_t used = 0;
    auto next = [&]() -> std::string& {
        if (used == out.size()) out.emplace_back();
        std::string& p = out[used++];
        p.clear();
        return p;
    };
    std::string* cur = &next();
    const std::size_t n = t.size();
    std::size_t i = 0;
    auto skipTo = [&](char end) {
        while (i < n && t[i] != end) ++i;
        if (i < n) ++i;
    };
    while (i < n) {
        const char c = t[i];
        if (c == '{' || c == '}') {
            ++i;
        } else if (c == '%' && TakeDxfSpecialCharacter(t, i, *cur)) {
            // A special character code, as in a one-line text.
        } else if (c == '^' && i + 1 < n && (t[i + 1] == 'J' || t[i + 1] == 'I' || t[i + 1] == 'M')) {
            // Control characters written with a caret: a line feed, a tab, a return.
            if (t[i + 1] == 'J') cur = &next();
            else if (t[i + 1] == 'I') *cur += ' ';
            i += 2;
        } else if (c != '\\' || i + 1 >= n) {
            *cur += c;
            ++i;
        } else {
            const char k = t[i + 1];
            i += 2;
            switch (k) {
                case 'P': case 'X': case 'N': cur = &next(); break;  // paragraph, column
                case '~': *cur += ' '; break;
                case '\\': case '{': case '}': *cur += k; break;
                case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;  // lines on, off
                case 'U': {
                    // \U+XXXX: a Unicode character.
                    std::uint32_t code = 0;
                    std::size_t d = i + 1;
                    if (i < n && t[i] == '+') {
                        while (d < n && d < i + 9) {
                            char h = t[d];
                            int v = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                  : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                            if (v < 0) break;
                            code = code * 16 + static_cast<std::uint32_t>(v);
                            ++d;
                        }
                    }
                    if (d > i + 1) {
                        AppendUtf8(*cur, code);
                        i = d;
                    } else {
                        *cur += 'U';
                    }
                    break;
                }
                case 'M':
                    // \M+nXXXX: a double-byte character of a code page the program does not read.
                    if (i < n && t[i] == '+') {
                        i = std::min(n, i + 6);
                        *cur += '?';
                    } else {
                        *cur += 'M';
                    }
                    break;
                case 'S': {
                    // A stacked fraction up to ";": its parts joined by a slash.
                    while (i < n && t[i] != ';') {
                        char f = t[i++];
                        if (f == '^' || f == '#') f = '/';
                        if (f == '\\' && i < n) f = t[i++];
                        *cur += f;
                    }
                    if (i < n) ++i;
                    break;
                }
                case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q':
                case 'T': case 't': case 'W': case 'w': case 'p':
                    skipTo(';');  // a setting with its value, up to ";"
                    break;
                default: *cur += k; break;
            }
        }
    }
    out.resize(used);
}

// ---- Line types and colours ----

std::int16_t DxfLineStyle(std::string_view n) {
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
    : LayerName(kLayerSlots), LayerUsed(kLayerSlots, kUsedNo), LayerState(kLayerSlots, "On :"),
      DxfBlockName(kDxfBlockSlots), DxfBlockBaseX(kDxfBlockSlots), DxfBlockBaseY(kDxfBlockSlots),
      BlockOf(kEntitySlots) {
    // Every slot of a new drawing names nothing (slot 0 is no entity's). The names are made
    // as the slots are written; a slot left unwritten reads as the name all the same.
    for (EntityTable::TextCol* names : {&ent.EntText, &ent.EntTag, &ent.EntGroup, &ent.EntAssociate}) {
        *names = EntityTable::TextCol(kNoName);
        (*names)[0].clear();
    }
}

void DxfStage::Reset() {
    EntityCount = 1;
    for (int k = 0; k < LayerCount; ++k) {
        LayerName[k].clear();
        LayerUsed[k] = kUsedNo;
        LayerState[k] = "On :";
    }
    LayerCount = 0;
    LayerIndex.clear();
    for (int b = 1; b < DxfBlockCount; ++b) {
        DxfBlockName[b].clear();
        DxfBlockBaseX[b] = DxfBlockBaseY[b] = 0;
    }
    DxfBlockCount = 1;
    DxfUnitFactor = 1.0f;
    LastColour = 1;
    TableFull = NestingCut = false;
    DimensionInfo.clear();
    DimensionStyles.clear();
    HeaderDimensionStyle = DxfDimensionStyle();
    LeftOut.clear();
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

void DxfStage::CountLeftOut(std::string_view name, std::int16_t block, std::string_view why) {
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

void DxfStage::LeftOutDrawn(std::int16_t block, std::int64_t times) {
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
}

void DxfStage::CopySlot(int from, int to) {
    ent.CopySlot(from, to);
    FreshFrom = std::max(FreshFrom, to + 1);
}

bool DxfStage::FiniteSlot(int s) const {
    const auto& e = ent;
    for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s], e.EntY4[s],
                    e.EntX5[s], e.EntY5[s], e.EntS1[s], e.EntS2[s], e.EntS3[s]})
        if (!std::isfinite(f)) return false;
    return std::isfinite(e.EntD1[s]) && std::isfinite(e.EntD2[s]) && std::isfinite(e.EntD3[s]);
}

namespace {

// The extrusion direction of a record (groups 210, 220, 230): the normal of the plane its
// coordinates lie in. A plane seen from below (0, 0, -1), where other programs keep mirrored
// geometry, has its x axis running the other way; a plane tilted out of the drawing's plane
// cannot be drawn.
struct Extrusion {
    double x = 0, y = 0, z = 1;
    enum Plane { Up, Down, Tilted };
    bool Take(const DxfPair& q) {
        switch (q.code) {
            case 210: ParseDxfDouble(q.value, x); return true;
            case 220: ParseDxfDouble(q.value, y); return true;
            case 230: ParseDxfDouble(q.value, z); return true;
            default: return false;
        }
    }
    Plane Kind() const {
        const double length = std::sqrt(x * x + y * y + z * z);
        // No direction at all is the drawing's own plane.
        if (!(length > 0) || !std::isfinite(length)) return Up;
        if (std::fabs(x) > 1e-6 * length || std::fabs(y) > 1e-6 * length) return Tilted;
        return z > 0 ? Up : Down;
    }
};

constexpr std::string_view kTilted = " in a tilted plane";

// The reading loop's own state.
struct Reader {
    using Pairs = std::span<const DxfPair>;

    explicit Reader(DxfStage& stage) : st(stage) {}
    DxfStage& st;
    std::string block = kNoName;  // the current block name
    std::int16_t blockSlot = 0;   // its slot in the block table (0: none)
    int section = 1;              // 2 from the ENTITIES section on
    int layerRecords = 0;
    bool ended = false;           // the EOF record was read
    bool inEntities = false;      // within the ENTITIES section
    bool inBlockDefinition = false;

    float F() const { return st.DxfUnitFactor; }

    // A coordinate in the file's unit: value x f (32-bit).
    bool Unit(std::string_view s, float& out) const {
        float x;
        if (!ParseDxfFloat(s, x)) return false;
        float y = x * F();
        if (!std::isfinite(y)) return false;
        out = y;
        return true;
    }
    // A coordinate in drawing units: value x f x k.
    bool Drawing(std::string_view s, float k, float& out) const {
        float x;
        if (!Unit(s, x)) return false;
        float y = x * k;
        if (!std::isfinite(y)) return false;
        out = y;
        return true;
    }

    // The layer index of a layer name, making a new layer for a name not met before. A
    // name that finds no room keeps the layer it had (0 at the start of a record).
    bool Layer(std::string_view raw, std::int16_t& out) {
        // A name in UTF-8 (plain ASCII among it) is its own text: it is looked up as it stands.
        const bool utf8 = ValidUtf8(raw);
        std::string name = utf8 ? std::string() : DxfText(raw);
        auto it = st.LayerIndex.find(utf8 ? raw : std::string_view(name));
        if (it != st.LayerIndex.end()) {
            out = it->second;
            return true;
        }
        if (st.LayerCount >= kLayerSlots || st.EntityCount + st.LayerCount + 2 > kEntitySlots) {
            st.TableFull = true;
            return false;
        }
        if (utf8) name.assign(raw);
        std::int16_t k = st.LayerCount;
        st.LayerName[k] = name;
        st.LayerUsed[k] = kUsedYes;
        st.LayerState[k] = k == 0 ? "Wk :" : "On :";
        st.LayerIndex.emplace(std::move(name), k);
        st.LayerCount = static_cast<std::int16_t>(k + 1);
        out = k;
        return true;
    }
    std::int32_t Colour(std::string_view s) {
        std::int32_t n;
        if (ParseDxfInt(s, n)) st.LastColour = n;
        return DxfColour(st.LastColour);
    }
    // Groups 8, 6 and 62 of a record into slot s; true when the pair was one of them.
    bool Groups(const DxfPair& q, int s) {
        switch (q.code) {
            case 8: Layer(q.value, st.ent.EntLayer[s]); return true;
            case 6: st.ent.EntStyle[s] = DxfLineStyle(q.value); return true;
            case 62: st.ent.EntColor[s] = Colour(q.value); return true;
            default: return false;
        }
    }

    void Complete(int s, std::int16_t kind) {
        st.ent.EntGroup[s] = block;
        st.ent.EntType[s] = kind;
        st.ent.EntState[s] = EntStateCode::On;
        st.BlockOf[s] = blockSlot;
        ++st.EntityCount;
    }
    // Under "No Dimensions" the graphics of a dimension block come in as plain entities.
    void DimensionBlockRule() {
        if (!st.Dimensions && block.size() >= 2 && block.compare(0, 2, "*D") == 0) {
            block = kNoName;
            blockSlot = 0;
        }
    }
    // A record may start: there is room for it. Otherwise it is left out.
    bool Start(int& s) {
        if (!st.Room()) {
            st.TableFull = true;
            return false;
        }
        s = st.EntityCount;
        st.ResetSlot(s);
        return true;
    }

    // A header variable at pair i of a record; returns the pair after it.
    std::size_t ReadHeaderVariable(Pairs p, std::size_t i) {
        std::string_view name = TrimDxf(p[i].value);
        bool measurement = name == "$MEASUREMENT", insunits = name == "$INSUNITS";
        if ((measurement || insunits) && i + 1 < p.size() && p[i + 1].code == 70) {
            std::string_view v = TrimDxf(p[i + 1].value);
            if (insunits) {
                if (v == "2") st.DxfUnitFactor = 12.0f;
                else if (v == "6") st.DxfUnitFactor = 39.3700787f;
                else if (v == "5") st.DxfUnitFactor = 0.393700787f;
                else if (v == "4") st.DxfUnitFactor = 0.0393700787f;
            } else {
                if (v == "0") st.DxfUnitFactor = 1.0f;
                else if (v == "1") st.DxfUnitFactor = 0.393700787f;
            }
            return i + 2;
        }
        // The sizes of dimensions that name no style of the DIMSTYLE table.
        float* size = name == "$DIMASZ"     ? &st.HeaderDimensionStyle.arrowSize
                      : name == "$DIMTXT"   ? &st.HeaderDimensionStyle.textHeight
                      : name == "$DIMSCALE" ? &st.HeaderDimensionStyle.scale
                                            : nullptr;
        if (size && i + 1 < p.size() && p[i + 1].code == 40) {
            float x;
            if (ParseDxfFloat(p[i + 1].value, x) && x >= 0) *size = x;
            return i + 2;
        }
        return i + 1;
    }

    // A DIMSTYLE table record: the sizes the dimensions of that style are drawn at.
    void ReadDimensionStyle(Pairs body) {
        std::string name;
        DxfDimensionStyle style;
        bool named = false;
        for (const DxfPair& q : body) {
            float x;
            switch (q.code) {
                case 2:
                    if (!named) name = DxfText(q.value), named = true;
                    break;
                case 41:
                    if (ParseDxfFloat(q.value, x) && x >= 0) style.arrowSize = x;
                    break;
                case 140:
                    if (ParseDxfFloat(q.value, x) && x >= 0) style.textHeight = x;
                    break;
                case 40:
                    if (ParseDxfFloat(q.value, x) && x >= 0) style.scale = x;
                    break;
                default: break;
            }
        }
        if (named && st.DimensionStyles.size() < 1000) st.DimensionStyles.emplace(std::move(name), style);
    }

    void ReadLayerRecord(Pairs body) {
        const DxfPair* name = nullptr;
        for (const DxfPair& q : body)
            if (q.code == 2) {
                name = &q;
                break;
            }
        if (!name) return;
        ++layerRecords;
        if (st.LayerCount >= kLayerSlots || st.EntityCount + st.LayerCount + 1 > kEntitySlots) {
            st.TableFull = true;
            return;
        }
        std::int16_t n = st.LayerCount;
        std::string text = DxfText(name->value);
        st.LayerState[n] = layerRecords == 1 ? "Wk :" : "On :";
        st.LayerName[n] = text;
        st.LayerUsed[n] = kUsedNo;
        st.LayerIndex.emplace(std::move(text), n);
        st.LayerCount = static_cast<std::int16_t>(n + 1);
    }

    void ReadBlockHeader(Pairs body) {
        std::string name;
        bool named = false;
        float bx = 0, by = 0;
        for (const DxfPair& q : body) {
            if (q.code == 2 && !named) {
                name = DxfText(q.value);
                named = true;
            } else if (q.code == 10) {
                ParseDxfFloat(q.value, bx);
            } else if (q.code == 20) {
                ParseDxfFloat(q.value, by);
            }
        }
        block = name;
        blockSlot = 0;
        inBlockDefinition = true;
        if (st.DxfBlockCount >= kDxfBlockSlots) {
            st.TableFull = true;
            return;
        }
        std::int16_t b = st.DxfBlockCount;
        st.DxfBlockName[b] = name;
        float x = bx * 12.0f * F(), y = by * -12.0f * F();
        st.DxfBlockBaseX[b] = std::isfinite(x) ? x : 0.0f;
        st.DxfBlockBaseY[b] = std::isfinite(y) ? y : 0.0f;
        st.DxfBlockCount = static_cast<std::int16_t>(b + 1);
        blockSlot = b;
        // Under "No Dimensions" a dimension's block is drawn as it stands, from its first
        // entity on (whatever its kind), since no DIMENSION will draw it.
        DimensionBlockRule();
    }

    void ReadLine(Pairs body) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        for (const DxfPair& q : body) {
            if (Groups(q, s)) continue;
            switch (q.code) {
                case 10: Unit(q.value, e.EntX1[s]); break;
                case 20: Unit(q.value, e.EntY1[s]); break;
                case 11: Unit(q.value, e.EntX2[s]); break;
                case 21: Unit(q.value, e.EntY2[s]); break;
                default: break;
            }
        }
        DimensionBlockRule();
        Complete(s, kLine);
    }

    static double ArcAngle(double deg) {
        double a = deg * kRadPerDeg;
        if (a < 0) a += kTwoPi;
        if (a > kTwoPi) a -= kTwoPi;
        return a;
    }

    // A record drawn in a plane tilted out of the drawing's: left out, and counted.
    bool LeftOutTilted(const Extrusion& ex, std::string_view kind) {
        if (ex.Kind() != Extrusion::Tilted) return false;
        st.CountLeftOut(kind, blockSlot, kTilted);
        return true;
    }

    void ReadCircleArc(Pairs body, bool arc) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        Extrusion ex;
        double start = 0, end = 0;  // degrees
        for (const DxfPair& q : body) {
            if (Groups(q, s)) continue;
            switch (q.code) {
                case 210: case 220: case 230: ex.Take(q); break;
                case 10: Unit(q.value, e.EntX1[s]); break;
                case 20: Unit(q.value, e.EntY1[s]); break;
                case 40: Unit(q.value, e.EntS3[s]); break;
                case 50: ParseDxfDouble(q.value, start); break;
                case 51: ParseDxfDouble(q.value, end); break;
                default: break;
            }
        }
        if (LeftOutTilted(ex, arc ? "ARC" : "CIRCLE")) return;
        if (ex.Kind() == Extrusion::Down) {
            // Seen from below: x runs the other way, and so does the sweep, whose ends change
            // places.
            e.EntX1[s] = -e.EntX1[s];
            std::swap(start, end);
            start = 180 - start, end = 180 - end;
        }
        if (arc) e.EntD1[s] = ArcAngle(start), e.EntD2[s] = ArcAngle(end);
        Complete(s, arc ? kArc : kCircle);
    }

    // A TEXT, or an ATTRIB (`attribute`), the value of an insertion's attribute, which lies
    // where the insertion placed it; an attribute that is not to be seen (flag 1) is left out.
    void ReadText(Pairs body, bool attribute = false) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        e.EntFont[s] = st.Font;
        e.EntD1[s] = 0;
        e.EntX2[s] = 48.0f;
        e.EntY2[s] = 0;
        e.EntX3[s] = 0;
        bool second = false;
        float x4 = 0, y4 = 0;
        Extrusion ex;
        std::int32_t flags = 0;
        bool ownPart = false;  // an attribute's groups after its text's: the 72 there is not its justification
        for (const DxfPair& q : body) {
            if (Groups(q, s)) continue;
            if (attribute && q.code == 100) ownPart = TrimDxf(q.value) == "AcDbAttribute";
            if (ownPart && q.code == 72) continue;
            switch (q.code) {
                case 210: case 220: case 230: ex.Take(q); break;
                case 1: {
                    std::string t = DxfText(q.value);
                    if (t.compare(0, 3, "%%U") == 0) {
                        e.EntX3[s] = 1;
                        t.erase(0, 3);
                    }
                    e.EntText[s] = DxfSpecialCharacters(t);
                    break;
                }
                case 70:
                    if (attribute) ParseDxfInt(q.value, flags);
                    break;
                case 72: {
                    std::int32_t v;
                    if (ParseDxfInt(q.value, v)) {
                        if (v == 1) v = 2;
                        else if (v == 2) v = 1;
                        e.EntY2[s] = static_cast<float>(v);
                    }
                    break;
                }
                case 10: Drawing(q.value, 12.0f, e.EntX1[s]); break;
                case 20: Drawing(q.value, -12.0f, e.EntY1[s]); break;
                case 11: second = Drawing(q.value, 12.0f, x4) || second; break;
                case 21: second = Drawing(q.value, -12.0f, y4) || second; break;
                case 40: Drawing(q.value, 12.0f, e.EntX2[s]); break;
                case 50: ParseDxfDouble(q.value, e.EntD1[s]); break;
                default: break;
            }
        }
        // The second alignment point, wherever it stands in the record; the first one
        // when the record gives none.
        e.EntX4[s] = second ? x4 : e.EntX1[s];
        e.EntY4[s] = second ? y4 : e.EntY1[s];
        if ((flags & 1) != 0 || LeftOutTilted(ex, attribute ? "ATTRIB" : "TEXT")) return;
        if (ex.Kind() == Extrusion::Down) MirroredText(s);
        if (!attribute) DimensionBlockRule();
        Complete(s, kText);
    }
    // A text seen from below reads mirrored. The drawing's texts cannot: it keeps its box, and
    // reads the other way along its line, from the end its last character came to; left and
    // right justification change places, and a text running between two points runs from the
    // second to the first.
    void MirroredText(int s) {
        auto& e = st.ent;
        e.EntX1[s] = -e.EntX1[s];
        e.EntX4[s] = -e.EntX4[s];
        double d = std::fmod(-e.EntD1[s], 360.0);
        e.EntD1[s] = d < 0 ? d + 360 : d + 0.0;  // never -0
        const float j = e.EntY2[s];
        if (j == 0) e.EntY2[s] = 1;
        else if (j == 1) e.EntY2[s] = 0;
        else if (j == 3 || j == 5) std::swap(e.EntX1[s], e.EntX4[s]), std::swap(e.EntY1[s], e.EntY4[s]);
    }

    // Groups 8, 6, 62 of a polyline head or vertex into a small set of attributes.
    struct Attrs {
        std::int16_t layer = 0, style = 0;
        std::int32_t colour = 0xFF00;
        std::uint8_t has = 0;
    };
    void TakeAttrs(const DxfPair& q, Attrs& a) {
        if (q.code == 8) {
            std::int16_t l = a.layer;
            if (Layer(q.value, l)) a.layer = l, a.has |= 1;
        } else if (q.code == 6) {
            a.style = DxfLineStyle(q.value), a.has |= 2;
        } else if (q.code == 62) {
            a.colour = Colour(q.value), a.has |= 4;
        }
    }
    static void Over(Attrs& a, const Attrs& b) {
        if (b.has & 1) a.layer = b.layer;
        if (b.has & 2) a.style = b.style;
        if (b.has & 4) a.colour = b.colour;
    }

    // A polyline: its head, its VERTEX records and SEQEND. Each segment takes the head's
    // layer, line type and colour, overridden by those of its vertices. The head opens the
    // polyline; its vertices come as the records that follow it, and the first record that is
    // no vertex ends it (and is taken with it when it is the SEQEND).
    bool polyline = false;          // a polyline is open
    Attrs polyHead;
    std::int32_t polyFlag = 0;
    std::vector<float> vx, vy, vb;  // polyline vertices and their bulges
    std::vector<Attrs> va;

    Extrusion polyPlane;

    void ReadPolyline(Pairs body) {
        polyHead = Attrs();
        polyFlag = 0;
        polyPlane = Extrusion();
        for (const DxfPair& q : body) {
            if (q.code == 70) ParseDxfInt(q.value, polyFlag);
            else if (!polyPlane.Take(q)) TakeAttrs(q, polyHead);
        }
        vx.clear(), vy.clear(), vb.clear(), va.clear();
        polyline = true;
    }

    void ReadVertex(Pairs body) {
        float x = 0, y = 0, b = 0;
        Attrs a;
        for (const DxfPair& q : body) {
            if (q.code == 10) Unit(q.value, x);
            else if (q.code == 20) Unit(q.value, y);
            else if (q.code == 42) ParseDxfFloat(q.value, b);
            else TakeAttrs(q, a);
        }
        // A vertex more than the table has slots for its segments is full.
        if (st.EntityCount + st.LayerCount + static_cast<std::int64_t>(vx.size()) > kEntitySlots) {
            st.TableFull = true;
            return;
        }
        vx.push_back(x), vy.push_back(y), vb.push_back(b);
        va.push_back(a);
    }

    void EndPolyline() {
        polyline = false;
        // A 3-D polyline, a mesh or a polyface lies in the world's coordinates; a 2-D one in
        // its plane.
        if ((polyFlag & (8 | 16 | 64)) == 0 && !PolylinePlane(polyPlane, "POLYLINE")) return;
        Segments(polyFlag == 1 || polyFlag == 129);
    }
    // The vertices gathered, taken into the drawing's plane: false when the polyline lies in
    // a tilted plane and is left out.
    bool PolylinePlane(const Extrusion& ex, std::string_view kind) {
        if (LeftOutTilted(ex, kind)) return false;
        if (ex.Kind() == Extrusion::Down) {
            // Seen from below: x runs the other way, and so does every arc.
            for (float& x : vx) x = -x;
            for (float& b : vb) b = -b;
        }
        return true;
    }

    // The segments of the polyline whose vertices are gathered, the closing one with them
    // when it is closed.
    void Segments(bool closed) {
        const std::size_t m = vx.size();
        auto segment = [&](std::size_t a, std::size_t b, const Attrs& at) {
            int s;
            if (!Start(s)) return;
            auto& e = st.ent;
            e.EntX1[s] = vx[a], e.EntY1[s] = vy[a];
            e.EntX2[s] = vx[b], e.EntY2[s] = vy[b];
            e.EntX3[s] = vb[a];
            e.EntLayer[s] = at.layer, e.EntStyle[s] = at.style, e.EntColor[s] = at.colour;
            Complete(s, kDxfSegment);
        };
        const Attrs& head = polyHead;
        Attrs last = head;
        for (std::size_t k = 0; k + 1 < m; ++k) {
            Attrs at = head;
            if (k == 0) Over(at, va[0]);
            Over(at, va[k + 1]);
            segment(k, k + 1, at);
            last = at;
        }
        if (closed && m > 0) {
            if (m == 1) Over(last, va[0]);
            segment(m - 1, 0, last);
        }
    }

    // A light-weight polyline: its vertices (each group 10 begins one; its 20 and its bulge
    // 42 follow) in one record, read as a polyline is. Widths are not drawn.
    void ReadLwPolyline(Pairs body) {
        polyHead = Attrs();
        std::int32_t flags = 0;
        vx.clear(), vy.clear(), vb.clear(), va.clear();
        Extrusion ex;
        for (const DxfPair& q : body) {
            float x = 0;
            switch (q.code) {
                case 210: case 220: case 230: ex.Take(q); break;
                case 70: ParseDxfInt(q.value, flags); break;
                case 10:
                    Unit(q.value, x);
                    vx.push_back(x), vy.push_back(0), vb.push_back(0), va.push_back(Attrs());
                    break;
                case 20:
                    if (!vy.empty()) Unit(q.value, vy.back());
                    break;
                case 42:
                    if (!vb.empty()) ParseDxfFloat(q.value, vb.back());
                    break;
                default: TakeAttrs(q, polyHead); break;
            }
        }
        if (!PolylinePlane(ex, "LWPOLYLINE")) return;
        Segments((flags & 1) != 0);
    }

    void ReadPoint(Pairs body) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        for (const DxfPair& q : body) {
            if (Groups(q, s)) continue;
            if (q.code == 10) Unit(q.value, e.EntX1[s]);
            else if (q.code == 20) Unit(q.value, e.EntY1[s]);
        }
        Complete(s, kPoint);
    }

    // Wraps each paragraph at word boundaries (blanks) so that every line is at most `width`
    // wide (drawing units) in the current font at `height`; a word wider than that stands on
    // a line of its own. Lines replace their paragraphs in order. A line's width is the sum of
    // its words' widths, each measured with the blank before it, so that a long paragraph is
    // measured once over and not once a word.
    std::vector<std::string> wrapped;  // kept from one record to the next
    void Wrap(std::vector<std::string>& lines, double width, float height) {
        if (!st.MeasureText) return;
        wrapped.clear();
        std::string piece;
        for (const std::string& p : lines) {
            std::size_t start = 0;  // the line being filled: p[start, end)
            std::size_t end = p.find(' ');
            if (end == std::string::npos) {
                wrapped.push_back(p);
                continue;
            }
            double used = st.MeasureText(p.substr(0, end), st.Font, height);
            while (end != std::string::npos) {
                const std::size_t next = p.find(' ', end + 1);
                const std::size_t to = next == std::string::npos ? p.size() : next;
                // The next word with its blank: kept on the line when it fits, else it begins
                // the next line.
                piece.assign(p, end, to - end);
                const double more = st.MeasureText(piece, st.Font, height);
                if (used + more > width) {
                    wrapped.push_back(p.substr(start, end - start));
                    start = end + 1;
                    used = st.MeasureText(piece.substr(1), st.Font, height);
                } else {
                    used += more;
                }
                end = next;
            }
            wrapped.push_back(p.substr(start));
        }
        lines.swap(wrapped);
    }

    // A multi-line text: its plain text, each paragraph a text of its own, placed line
    // under line from the attachment point at the height and angle of the record.
    std::vector<std::string> paragraphs;  // kept from one record to the next
    std::string mtext;
    void ReadMText(Pairs body) {
        double ix = 0, iy = 0, h = 0, angle = 0, spacing = 1, dirx = 0, diry = 0, width = 0;
        bool direction = false;
        std::int32_t attach = 1;
        Attrs a;
        mtext.clear();
        std::string_view last;
        for (const DxfPair& q : body) {
            float f;
            double d;
            std::int32_t n;
            switch (q.code) {
                case 10: if (Unit(q.value, f)) ix = f; break;
                case 20: if (Unit(q.value, f)) iy = f; break;
                case 40: if (Unit(q.value, f)) h = f; break;
                case 50: if (ParseDxfDouble(q.value, d)) angle = d; break;
                case 11: if (ParseDxfDouble(q.value, d)) dirx = d, direction = true; break;
                case 21: if (ParseDxfDouble(q.value, d)) diry = d, direction = true; break;
                case 44: if (ParseDxfDouble(q.value, d) && d > 0 && d <= 4) spacing = d; break;
                case 41: if (Unit(q.value, f) && f > 0) width = f; break;
                case 71: if (ParseDxfInt(q.value, n) && n >= 1 && n <= 9) attach = n; break;
                case 3: mtext += q.value; break;   // the leading pieces of a long text
                case 1: last = q.value; break;     // its last piece
                default: TakeAttrs(q, a); break;
            }
        }
        mtext += last;
        if (direction && (dirx != 0 || diry != 0)) angle = std::atan2(diry, dirx) * kDegPerRad;
        if (!(h > 0)) h = 4.0;  // 48 drawing units, as a TEXT without a height
        MTextParagraphs(DxfText(mtext), paragraphs);
        if (width > 0) Wrap(paragraphs, width * 12.0, static_cast<float>(h * 12.0));
        const std::size_t n = paragraphs.size();
        // Baselines: the first one a text height below the top; lines 5/3 heights apart.
        const double pitch = h * 5.0 / 3.0 * spacing;
        const double block = h + (n > 0 ? static_cast<double>(n - 1) : 0.0) * pitch;
        const int row = (attach - 1) / 3;  // 0 top, 1 middle, 2 bottom
        const double first = row == 0 ? h : row == 1 ? h - block / 2 : h - block;
        const double r = angle / kDegPerRad;
        const double downx = std::sin(r), downy = -std::cos(r);  // y upward, as the file
        const int column = (attach - 1) % 3;                     // 0 left, 1 centre, 2 right
        const float justify = column == 0 ? 0.0f : column == 1 ? 2.0f : 1.0f;
        for (std::size_t k = 0; k < n; ++k) {
            if (paragraphs[k].empty()) continue;
            int s;
            if (!Start(s)) return;
            auto& e = st.ent;
            const double off = first + static_cast<double>(k) * pitch;
            const float x = static_cast<float>((ix + off * downx) * 12.0);
            const float y = static_cast<float>((iy + off * downy) * -12.0);
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            e.EntX1[s] = e.EntX4[s] = x;
            e.EntY1[s] = e.EntY4[s] = y;
            e.EntX2[s] = static_cast<float>(h * 12.0);
            e.EntY2[s] = justify;
            e.EntX3[s] = 0;
            e.EntD1[s] = angle;
            e.EntFont[s] = st.Font;
            e.EntText[s] = paragraphs[k];
            e.EntLayer[s] = a.layer, e.EntStyle[s] = a.style, e.EntColor[s] = a.colour;
            DimensionBlockRule();
            Complete(s, kText);
        }
    }

    void ReadInsert(Pairs body) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        e.EntX2[s] = 1.0f, e.EntY2[s] = 1.0f, e.EntX3[s] = 0, e.EntY3[s] = 0, e.EntD1[s] = 0;
        std::string name = kNoName;
        Extrusion ex;
        for (const DxfPair& q : body) {
            double d;
            switch (q.code) {
                case 210: case 220: case 230: ex.Take(q); break;
                case 2: name = DxfText(TrimDxf(q.value)); break;
                case 10: Unit(q.value, e.EntX1[s]); break;
                case 20: Unit(q.value, e.EntY1[s]); break;
                case 41: ParseDxfFloat(q.value, e.EntX2[s]); break;
                case 42: ParseDxfFloat(q.value, e.EntY2[s]); break;
                case 50:
                    if (ParseDxfDouble(q.value, d)) e.EntD1[s] = d * kRadPerDeg;
                    break;
                default: break;
            }
        }
        if (name == kNoName || LeftOutTilted(ex, "INSERT")) return;
        if (ex.Kind() == Extrusion::Down) {
            // Seen from below: the insertion point's x, the x scale and the turn run the
            // other way.
            e.EntX1[s] = -e.EntX1[s];
            e.EntX2[s] = -e.EntX2[s];
            e.EntD1[s] = -e.EntD1[s];
        }
        e.EntState[s] = EntStateCode::On;
        e.EntType[s] = kDxfInsert;
        e.EntGroup[s] = name;
        st.BlockOf[s] = blockSlot;  // the block the insertion lies in (0: the drawing itself)
        ++st.EntityCount;
    }

    void ReadEllipse(Pairs body) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        e.EntD1[s] = 0, e.EntD2[s] = kTwoPi;
        Extrusion ex;
        for (const DxfPair& q : body) {
            if (Groups(q, s)) continue;
            switch (q.code) {
                case 210: case 220: case 230: ex.Take(q); break;
                case 10: Unit(q.value, e.EntX2[s]); break;
                case 20: Unit(q.value, e.EntY2[s]); break;
                case 11: Unit(q.value, e.EntX1[s]); break;
                case 21: Unit(q.value, e.EntY1[s]); break;
                case 40: ParseDxfFloat(q.value, e.EntX3[s]); break;
                case 41: ParseDxfDouble(q.value, e.EntD1[s]); break;
                case 42: ParseDxfDouble(q.value, e.EntD2[s]); break;
                default: break;
            }
        }
        if (LeftOutTilted(ex, "ELLIPSE")) return;
        double sweep = e.EntD2[s] - e.EntD1[s];
        if (sweep < 0) sweep += 2 * std::numbers::pi;
        if (sweep <= 0 || sweep >= 2 * std::numbers::pi - 1e-6) {
            Complete(s, kEllipse);
            return;
        }
        if (ex.Kind() == Extrusion::Down) {
            // Its points lie in the world's coordinates, but its sweep runs about the
            // extrusion: seen from below, clockwise, through the same length of parameter.
            const double start = e.EntD1[s];
            e.EntD1[s] = -e.EntD2[s], e.EntD2[s] = -start;
        }
        EllipticalArc(s, sweep);
    }

    // An elliptical arc, which the drawing's ellipse cannot hold, as a run of lines along it
    // in 2-degree steps of its parameter, on the ellipse's layer, in its colour and style.
    void EllipticalArc(int s, double sweep) {
        auto& e = st.ent;
        const double cx = e.EntX2[s], cy = e.EntY2[s], mx = e.EntX1[s], my = e.EntY1[s];
        const double ratio = e.EntX3[s], t0 = e.EntD1[s];
        const std::int16_t layer = e.EntLayer[s], style = e.EntStyle[s];
        const std::int32_t colour = e.EntColor[s];
        const int n = std::max(1, static_cast<int>(std::ceil(sweep / (2 * std::numbers::pi / 180) - 1e-9)));
        auto at = [&](int k, float& x, float& y) {
            const double t = k == n ? t0 + sweep : t0 + sweep * k / n;
            const double c = std::cos(t), si = std::sin(t);
            // The minor axis is the major one turned a quarter turn counter-clockwise.
            x = static_cast<float>(cx + c * mx - si * ratio * my);
            y = static_cast<float>(cy + c * my + si * ratio * mx);
        };
        float x0, y0;
        at(0, x0, y0);
        for (int k = 1; k <= n; ++k) {
            int slot = s;
            if (k > 1 && !Start(slot)) return;
            float x1, y1;
            at(k, x1, y1);
            e.EntX1[slot] = x0, e.EntY1[slot] = y0, e.EntX2[slot] = x1, e.EntY2[slot] = y1;
            e.EntX3[slot] = 0, e.EntD1[slot] = 0, e.EntD2[slot] = 0;  // the ellipse's, in the first
            e.EntLayer[slot] = layer, e.EntStyle[slot] = style, e.EntColor[slot] = colour;
            Complete(slot, kLine);
            x0 = x1, y0 = y1;
        }
    }

    // A DIMENSION, under "Dimensions" only. A linear one (type 0 rotated or 1 aligned in the
    // low bits of group 70, whatever flags stand above them) is kept to be rebuilt; any other
    // type keeps the graphics of its block.
    void ReadDimension(Pairs body) {
        if (!st.Dimensions) return;
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        e.EntD1[s] = 0, e.EntD2[s] = 0;
        middleX = middleY = false;
        std::string group = block;
        std::int32_t type = 0;
        bool keep = true, hasText = false, hasMeasure = false;
        float mx = 0, my = 0, measured = 0;
        std::string_view text, styleName;
        DxfDimensionStyle own;  // sizes the record gives itself
        for (std::size_t i = 0; i < body.size(); ++i) {
            const DxfPair& q = body[i];
            if (Groups(q, s)) continue;
            std::int32_t flags;
            switch (q.code) {
                case 2: group = DxfText(q.value); break;
                case 10: Drawing(q.value, 12.0f, e.EntX3[s]); break;
                case 20: Drawing(q.value, -12.0f, e.EntY3[s]); break;
                case 13: Drawing(q.value, 12.0f, e.EntX2[s]); break;
                case 23: Drawing(q.value, -12.0f, e.EntY2[s]); break;
                case 14: Drawing(q.value, 12.0f, e.EntX1[s]); break;
                case 24: Drawing(q.value, -12.0f, e.EntY1[s]); break;
                case 11: TakeMiddle(q.value, 12.0f, mx); break;
                case 21: TakeMiddle(q.value, -12.0f, my); break;
                case 50: ParseDxfDouble(q.value, e.EntD1[s]); break;
                case 52: ParseDxfDouble(q.value, e.EntD2[s]); break;
                case 1: text = q.value, hasText = true; break;
                case 3: styleName = q.value; break;
                case 42: hasMeasure = ParseDxfFloat(q.value, measured) || hasMeasure; break;
                case 70:
                    if (!ParseDxfInt(q.value, flags)) keep = false;
                    else type = flags & 7;
                    break;
                case 1070: {
                    // A size of the dimension's own, in its extended data: the variable's
                    // number, then its value.
                    std::int32_t var;
                    float x;
                    if (i + 1 < body.size() && body[i + 1].code == 1040 && ParseDxfInt(q.value, var) &&
                        ParseDxfFloat(body[i + 1].value, x) && x >= 0) {
                        if (var == 41) own.arrowSize = x;
                        else if (var == 140) own.textHeight = x;
                        else if (var == 40) own.scale = x;
                    }
                    break;
                }
                default: break;
            }
        }
        if (!keep) return;
        e.EntGroup[s] = group;
        e.EntState[s] = EntStateCode::On;
        st.BlockOf[s] = blockSlot;
        if (type > 1) {
            e.EntType[s] = kDxfDimensionGraphics;
            ++st.EntityCount;
            return;
        }
        e.EntType[s] = kDxfDimension;
        DxfDimensionInfo info;
        info.slot = s;
        info.rotation = e.EntD1[s];
        info.aligned = type == 1;
        // Sizes: the record's own, else its style's, else the header's.
        DxfDimensionStyle style = st.HeaderDimensionStyle;
        auto named = st.DimensionStyles.find(DxfText(styleName));
        if (named != st.DimensionStyles.end()) {
            if (named->second.arrowSize > 0) style.arrowSize = named->second.arrowSize;
            if (named->second.textHeight > 0) style.textHeight = named->second.textHeight;
            if (named->second.scale > 0) style.scale = named->second.scale;
        }
        if (own.arrowSize > 0) style.arrowSize = own.arrowSize;
        if (own.textHeight > 0) style.textHeight = own.textHeight;
        if (own.scale > 0) style.scale = own.scale;
        const float scale = (style.scale > 0 ? style.scale : 1.0f) * F() * 12.0f;
        if (std::isfinite(style.arrowSize * scale)) info.arrowSize = style.arrowSize * scale;
        if (std::isfinite(style.textHeight * scale)) info.textHeight = style.textHeight * scale;
        info.hasMiddle = middleX && middleY;
        info.middleX = mx, info.middleY = my;
        // The text: the record's own, its "<>" standing for the measured value; the measured
        // value when the record gives none (a single blank suppresses the text).
        char measure[64] = "";
        if (hasMeasure) {
            std::snprintf(measure, sizeof measure, "%.4f", static_cast<double>(measured));
            char* end = measure + std::strlen(measure);
            while (end > measure && end[-1] == '0') *--end = 0;
            if (end > measure && end[-1] == '.') *--end = 0;
            if (std::strcmp(measure, "-0") == 0) std::strcpy(measure, "0");
        }
        if (hasText && !text.empty() && text != " ") {
            std::vector<std::string> lines;
            MTextParagraphs(DxfText(text), lines);
            std::string t = lines.empty() ? std::string() : lines.front();
            for (std::size_t at = t.find("<>"); at != std::string::npos; at = t.find("<>", at))
                t.replace(at, 2, measure), at += std::strlen(measure);
            info.text = t;
        } else if (!hasText || text.empty()) {
            info.text = measure;
        }
        st.DimensionInfo.push_back(std::move(info));
        ++st.EntityCount;
    }
    bool middleX = false, middleY = false;  // the DIMENSION being read gives its text's middle
    void TakeMiddle(std::string_view v, float k, float& out) {
        if (Drawing(v, k, out)) (k > 0 ? middleX : middleY) = true;
    }

    // One record: its code-0 pair and the pairs after it (the pairs before the first code 0
    // come without one).
    void Record(Pairs r) {
        if (ended || r.empty()) return;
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
                inEntities = false;
                if (!body.empty() && body[0].code == 2 && TrimDxf(body[0].value) == "ENTITIES") {
                    section = 2;
                    block = kNoName;
                    blockSlot = 0;
                    inEntities = true;
                    inBlockDefinition = false;
                }
            } else if (kw == "ENDSEC") {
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
    bool LeftOutKind(std::string_view kw) const {
        if (kw.empty() || kw == "SECTION" || kw == "ENDSEC" || kw == "BLOCK" || kw == "ENDBLK" || kw == "SEQEND" ||
            kw == "VERTEX" || kw == "EOF")
            return false;
        return !(inBlockDefinition && kw == "ATTDEF");
    }

    // The end of the records: a polyline still open is complete.
    void Finish() {
        if (polyline) EndPolyline();
    }
};

}  // namespace

void ReadDxfRecords(DxfStage& st, const std::vector<DxfPair>& pairs) {
    Reader r(st);
    std::size_t i = 0;
    // Once a table is full nothing more can be kept: reading stops there.
    while (i < pairs.size() && !st.TableFull) {
        // A record runs to the next code 0 (the pairs before the first code 0 are one too).
        std::size_t end = i + 1;
        while (end < pairs.size() && pairs[end].code != 0) ++end;
        r.Record(std::span<const DxfPair>(pairs.data() + i, end - i));
        i = end;
    }
    r.Finish();
}

void ReadDxfRecords(DxfStage& st, std::span<const DxfPair> first, DxfRecordReader& rest) {
    Reader r(st);
    r.Record(first);
    std::span<const DxfPair> record;
    // Once a table is full nothing more can be kept: the rest of the file is not read.
    while (!st.TableFull && rest.Next(record)) r.Record(record);
    r.Finish();
}

}  // namespace vantrel
