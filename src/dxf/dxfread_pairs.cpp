// Open DXF, the lowest level: a DXF file's (code, value) pairs, read record by record a piece of
// the file at a time, and its numbers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "dxf/dxfread.h"

namespace vantrel {

// ---- Pairs and numbers ----

std::string_view TrimDxf(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

namespace {

bool TrimmedByDxf(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// TrimDxf(s), with no call where the value has no blank at either end (nearly every value).
std::string_view TrimDxfIfNeeded(std::string_view s) {
    return !s.empty() && (TrimmedByDxf(s.front()) || TrimmedByDxf(s.back())) ? TrimDxf(s) : s;
}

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

// The number as nearly every file writes it, read in one go: digits with a point (a "-"
// before them), no exponent, at most 19 digits that make a whole number below 2^53 and at
// most 22 of them after the point. That number and that power of ten are both whole in a
// double, so one division rounds the value once, as from_chars rounds it. A float is taken
// from that double unless it lies exactly halfway between two floats, where rounding twice
// could differ from rounding once, or near the ends of the range of floats. False, with
// nothing stored, for any other text.
template <class T>
bool PlainDecimal(std::string_view t, T& out) {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = t.data();
    const char* const end = p + t.size();
    const bool minus = p < end && *p == '-';
    p += minus;
    const char* const first = p;
    std::uint64_t m = 0;
    while (p < end && static_cast<unsigned>(*p - '0') < 10) m = m * 10 + static_cast<unsigned>(*p++ - '0');
    std::size_t digits = static_cast<std::size_t>(p - first), after = 0;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        const char* const most = fraction + std::min<std::size_t>(23, static_cast<std::size_t>(end - fraction));
        while (p < most && static_cast<unsigned>(*p - '0') < 10) m = m * 10 + static_cast<unsigned>(*p++ - '0');
        after = static_cast<std::size_t>(p - fraction);
        digits += after;
    }
    if (p != end || digits == 0 || digits > 19 || after > 22 || m > (std::uint64_t{1} << 53)) return false;
    double d = static_cast<double>(m) / kTens[after];
    if (minus) d = -d;
    if constexpr (sizeof(T) < sizeof(double)) {
        if (d != 0 && !(std::fabs(d) >= 0x1p-126 && std::fabs(d) < 0x1p127)) return false;
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
        if ((bits & kBelowFloat) == std::uint64_t{1} << 28) return false;
    }
    out = static_cast<T>(d);
    return true;
}

template <class T>
bool ParseReal(std::string_view s, T& out) {
    // A number written with "." (nearly all of them) is read where it stands.
    std::string_view t = TrimDxfIfNeeded(s);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (PlainDecimal(t, out)) return true;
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
    : file_(f), piece_(std::max<std::size_t>(piece, 1)), buf_(piece_), data_(buf_.data()), whole_(false),
      limits_(limits) {}

// Reads more of the file after the text held. What lies before the record being gathered
// (or, between records, before the next line) is let go first, and so are the bytes of the
// record passed over (holes) as the record moves to the front. The piece grows only when the
// record being gathered fills half of it, and is back to its own size once what is held takes
// no more than half of that. Returns how far the text after the last hole moved back.
std::size_t DxfRecordReader::Refill() {
    const std::size_t keep = rec_.empty() ? pos_ : rec_.front().at;
    char* const b = buf_.data();
    std::size_t to = 0, from = keep, r = 0;
    // Moves [from, until) to `to`, with the pairs that lie there, and a pair that holds
    // nothing at `until` (a value of which nothing was held, whose hole begins there).
    auto move = [&](std::size_t until) {
        for (; r < rec_.size() && rec_[r].at <= until; ++r) rec_[r].at -= from - to;
        std::memmove(b + to, b + from, until - from);
        to += until - from;
    };
    for (const Hole& h : holes_) {
        move(h.at);
        passed_ -= h.end - h.at;
        from = h.end;
    }
    holes_.clear();
    move(size_);
    const std::size_t moved = size_ - to;
    size_ = to;
    pos_ -= moved;
    moved_ += moved;
    if (2 * (buf_.size() - size_) < buf_.size()) {
        buf_.resize(buf_.size() * 2);
    } else if (buf_.size() > piece_ && 2 * size_ <= piece_) {
        std::vector<char> own(piece_);
        std::memcpy(own.data(), buf_.data(), size_);
        buf_.swap(own);
    }
    data_ = buf_.data();
    const std::size_t n = std::fread(buf_.data() + size_, 1, buf_.size() - size_, file_);
    size_ += n;
    if (n == 0) {
        whole_ = true;
        readError_ = std::ferror(file_) != 0;
    }
    return moved;
}

// The bytes [at, end) of the record being gathered are passed over: they leave the text held
// at the next refill (in a file). A hole that follows the last one joins it.
void DxfRecordReader::Pass(std::size_t at, std::size_t end) {
    passed_ += end - at;
    if (!file_ || at == end) return;
    if (!holes_.empty() && holes_.back().end == at) holes_.back().end = end;
    else holes_.push_back({at, end});
}

// Some text is left after pos_.
bool DxfRecordReader::Have() {
    while (pos_ >= size_ && !whole_) Refill();
    return pos_ < size_;
}

// The next line from pos_, without its line end (LF, CR LF); pos_ moves past it. False, with
// pos_ where it was, for a line longer than the bound, of which no more than the bound and a
// byte is looked at.
bool DxfRecordReader::TakeLine(std::size_t& at, std::size_t& size) {
    // The line end may come one byte after the bound: the line's own CR.
    const std::size_t most = limits_.line + 1;
    std::size_t from = pos_, end = 0;
    for (;;) {
        const std::size_t stop = std::min(size_, pos_ + most + 1);
        const void* nl = std::memchr(data_ + from, '\n', stop - from);
        if (nl) {
            end = static_cast<std::size_t>(static_cast<const char*>(nl) - data_);
            break;
        }
        if (stop < size_ || size_ - pos_ > most) return false;
        if (whole_) {
            end = size_;
            break;
        }
        from = size_;
        from -= Refill();
    }
    size = end - pos_;
    if (size > 0 && data_[end - 1] == '\r') --size;
    if (size > limits_.line) return false;
    at = pos_;
    pos_ = end < size_ ? end + 1 : end;
    return true;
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
// Made part of the reading loop, so that the pair it gives is kept where it is made rather
// than stored and read back in other pieces (which stalls the processor at every pair).
[[gnu::always_inline]] inline bool DxfRecordReader::ShortPair(Raw& q) {
    constexpr std::size_t kShort = 64;
    if (limits_.line < kShort) return false;
    const char* const p = data_ + pos_;
    const std::size_t left = size_ - pos_;
    const char* const n = p + std::min(left, kShort);
    const char* c = p;
    while (c < n && (*c == ' ' || *c == '\t')) ++c;
    const char* const digits = c;
    const char* const most = digits + std::min<std::size_t>(5, static_cast<std::size_t>(n - digits));
    std::int32_t code = 0;
    for (unsigned d; c < most && (d = static_cast<unsigned>(*c - '0')) < 10; ++c) code = code * 10 + static_cast<std::int32_t>(d);
    if (c == digits || code > 1071 || IsTextValue(code)) return false;
    // The code's line end, most often right after it (CR LF or LF), else after blanks.
    if (c + 1 < n && c[0] == '\r' && c[1] == '\n') ++c;
    else
        while (c < n && (*c == ' ' || *c == '\t' || *c == '\r')) ++c;
    if (c >= n || *c != '\n') return false;
    const char* const value = c + 1;
    const std::size_t at = pos_ + static_cast<std::size_t>(value - p);
    const void* nl = std::memchr(value, '\n', std::min(left - static_cast<std::size_t>(value - p), kShort + 1));
    if (!nl) return false;
    const std::size_t k = static_cast<std::size_t>(static_cast<const char*>(nl) - value);
    pos_ = at + k + 1;
    line_ += 2;
    q = {code, false, at, k > 0 && value[k - 1] == '\r' ? k - 1 : k};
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
    const std::size_t codeAt = pos_, movedBefore = moved_;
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
            if (IsTextValue(code)) return TextPair(code, codeAt - (moved_ - movedBefore), true, q);
            // A value longer than a line's bound is held as a text is.
            if (!TakeLine(at, size)) return TextPair(code, codeAt - (moved_ - movedBefore), false, q);
            q = {code, false, at, size};
            return Got::Pair;
        }
    }
    // A code line that is no whole number in the range of group codes.
    damagedLine_ = line_;
    return Got::Damaged;
}

// The record gathered begins with q: whether it is a text record.
void DxfRecordReader::Begin(const Raw& q) {
    textRecord_ = 0;
    // What the record holds and passes over is its first pair's: the rest of a long value
    // (the holes before it are the record before's, which the next refill lets go).
    textHeld_ = frontHeld_;
    passed_ = frontPassed_;
    if (!holes_.empty() && holes_.front().at < q.at) {
        std::erase_if(holes_, [&q](const Hole& h) { return h.at < q.at; });
    }
    if (q.code != 0) return;
    const std::string_view kw = TrimDxf(std::string_view(data_ + q.at, q.size));
    // Most records are of none of these kinds: told apart by their first letter.
    if (kw.empty() || (kw[0] != 'M' && kw[0] != 'T' && kw[0] != 'A' && kw[0] != 'D')) return;
    if (kw == "MTEXT" || kw == "ATTDEF") textRecord_ = 2;
    else if (kw == "TEXT" || kw == "ATTRIB" || kw == "DIMENSION") textRecord_ = 1;
}

// The value of a group with this code is a text of the record being gathered.
bool DxfRecordReader::IsTextValue(int code) const {
    return !rec_.empty() && (code == 1 ? textRecord_ > 0 : code == 3 && textRecord_ == 2);
}

// The value line of a text (`text`), or of another group when it is longer than a line's
// bound, from pos_, of any length: of it the record's room for texts is held, the rest passed
// over (in a file, let go as it is read, so that no more than the room and a piece of the file
// are held). The room is counted in bytes of the file, and the value cut where it runs out:
// where that falls within a character is for the reader of the value to tell, which knows the
// code page. The texts of a record whose texts are left out hold nothing; a long value of
// another group holds what the room leaves all the same (a name that says which layer or block
// a record belongs to). A text's group at codeAt is not kept when nothing of its text is held
// and the text was not empty; a group of another code is kept, with what was held of its value
// (its kind, a code 0, begins a record whatever it holds). Nothing held moves: what is passed
// over goes at the next refill.
DxfRecordReader::Got DxfRecordReader::TextPair(int code, std::size_t codeAt, bool text, Raw& q) {
    // A code 0 begins a record, with a room of its own.
    const std::size_t used = code == 0 ? 0 : textHeld_;
    const std::size_t room = keepTexts_ || !text ? limits_.text - std::min(used, limits_.text) : 0;
    // A value of another group within a line's bound is held whole.
    const std::size_t most = text ? room : std::max(room, limits_.line);
    std::size_t at = pos_, from = pos_, end = 0, dropped = 0;
    for (;;) {
        const void* nl = std::memchr(data_ + from, '\n', size_ - from);
        if (nl) {
            end = static_cast<std::size_t>(static_cast<const char*>(nl) - data_);
            break;
        }
        if (whole_) {
            end = size_;
            break;
        }
        // What lies beyond what may be held (and a byte for the line's own CR) is let go
        // before more of the file is read.
        if (size_ - at > most + 1) {
            dropped += size_ - (at + most + 1);
            size_ = at + most + 1;
        }
        from = size_;
        const std::size_t moved = Refill();
        at -= moved, from -= moved, codeAt -= moved;
    }
    const bool newline = end < size_;
    std::size_t length = end - at + dropped;
    if (dropped == 0 && end > at && data_[end - 1] == '\r') --length;
    std::size_t held = length;
    if (text || length > limits_.line) {
        if (length > room) {
            held = room;
            if (keepTexts_ || !text) textCut_ = true;
        }
        textHeld_ += held;
        frontHeld_ = held;
    }
    const bool keep = held > 0 || length == 0 || !text;
    const std::size_t next = newline ? end + 1 : end;
    pos_ = next;
    if (!keep) {
        // The whole group is passed over.
        Pass(codeAt, next);
        return Got::Skipped;
    }
    // So is what follows the value held on its line: the rest of a value cut, the line's CR.
    Pass(at + held, end);
    frontPassed_ = end - (at + held);
    q = {code, held < length, at, held};
    return Got::Pair;
}

// Gives the record gathered.
bool DxfRecordReader::Give(std::span<const DxfPair>& record) {
    out_.clear();
    for (const Raw& q : rec_) out_.push_back({q.code, q.cut, std::string_view(data_ + q.at, q.size)});
    record = out_;
    return true;
}

// After a pair joined the record gathered: a record larger than any the program reads is
// damage, as a long line is (true, with the reading stopped).
inline bool DxfRecordReader::Overgrown() {
    return (rec_.size() > limits_.recordPairs || pos_ - rec_.front().at - passed_ > limits_.recordBytes) &&
           StopOvergrown();
}

bool DxfRecordReader::StopOvergrown() {
    done_ = true;
    damaged_ = true;
    damagedLine_ = line_;
    rec_.clear();
    return true;
}

bool DxfRecordReader::Next(std::span<const DxfPair>& record) {
    if (done_) return false;
    if (frontOvergrown_) {
        StopOvergrown();
        return false;
    }
    if (eofNext_) {
        done_ = true;
        return Give(record);
    }
    // Between calls rec_ holds the code-0 pair that began the next record, if one was read.
    for (;;) {
        Raw q;
        Got got;
        frontHeld_ = frontPassed_ = 0;
        // The pair as nearly every file writes it, within a record, joins it at once (from
        // where it is made: a copy stored and read back in other pieces stalls the processor).
        if (Raw p; started_ && ShortPair(p)) {
            if (p.code != 0 && !rec_.empty()) {
                Raw& kept = rec_.emplace_back();
                kept.code = p.code, kept.cut = p.cut, kept.at = p.at, kept.size = p.size;
                if (Overgrown()) return false;
                continue;
            }
            q = p;
            got = Got::Pair;
        } else {
            got = ReadPair(q);
        }
        switch (got) {
            case Got::Pair:
                if (q.code == 0 && !rec_.empty()) {
                    // A new record begins: the one gathered is whole.
                    Give(record);
                    rec_.assign(1, q);
                    Begin(q);
                    eofNext_ = IsEof(q);  // whatever follows the end is not read
                    // The record begun is measured as it grows; its first pair, now.
                    frontOvergrown_ = pos_ - q.at - passed_ > limits_.recordBytes;
                    return true;
                }
                if (rec_.empty()) Begin(q);
                rec_.push_back(q);
                if (Overgrown()) return false;
                if (IsEof(q)) {
                    done_ = true;
                    return Give(record);
                }
                break;
            case Got::Skipped:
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
    s = TrimDxfIfNeeded(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t x = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = x;
    return true;
}

}  // namespace vantrel
