// Open DXF: the texts of the file (as UTF-8, with their special character codes read), and
// multi-line texts: their formatting codes, their paragraphs wrapped at their width, and the
// texts they become.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/cp1252.h"
#include "core/numeric.h"
#include "core/utf8.h"
#include "dxf/dxfread_internal.h"
#include "files/texts.h"

namespace vantrel {

std::string DxfText(std::string_view raw) {
    // Valid UTF-8 (plain ASCII among it) stays as it is; the files of later releases are
    // written in it.
    return PlainText(raw);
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
    out += PlainText(std::string(1, static_cast<char>(code)));
    i += 5;
    return true;
}


// ---- Multi-line texts ----

std::string DxfSpecialCharacters(std::string_view t) {
    if (t.find("%%") == std::string_view::npos && t.find("\\U+") == std::string_view::npos) return std::string(t);
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        // What lies before the next code or escape, as it stands.
        const std::size_t at = t.find_first_of("%\\", i);
        if (at == std::string_view::npos) {
            out.append(t.substr(i));
            break;
        }
        out.append(t.substr(i, at - i));
        i = at;
        // A Unicode character, as other programs write those of no code page in a text.
        if (t[i] == '\\' && TakeUnicodeEscape(t, i, out)) continue;
        if (!TakeDxfSpecialCharacter(t, i, out)) out += t[i++];
    }
    return out;
}

namespace {

// \U+XXXX at t[i] (just past the "U"): the Unicode character appended to `cur`; returns where
// reading goes on. The code is exactly four hexadecimal digits, whatever follows them
// ("\U+04101" is "A1" in Cyrillic); without them the "U" stands for itself.
std::size_t TakeUnicode(std::string_view t, std::size_t i, std::string& cur) {
    std::size_t at = i - 2;  // the backslash
    if (TakeUnicodeEscape(t, at, cur)) return at;
    cur += 'U';
    return i;
}

// A stacked fraction from t[i] up to ";": its parts joined by a slash. Returns where reading
// goes on.
std::size_t TakeStacked(std::string_view t, std::size_t i, std::string& cur) {
    const std::size_t n = t.size();
    while (i < n && t[i] != ';') {
        char f = t[i++];
        if (f == '^' || f == '#') f = '/';
        if (f == '\\' && i < n) f = t[i++];
        cur += f;
    }
    return i < n ? i + 1 : i;
}

// The formatting code of letter k, read from t[i] on (just past the letter): what it writes
// appended to `cur`, i moved past it. True when it begins a new paragraph.
bool TakeMTextCode(std::string_view t, std::size_t& i, char k, std::string& cur) {
    const std::size_t n = t.size();
    switch (k) {
        case 'P': case 'X': case 'N': return true;  // paragraph, column
        case '~': cur += ' '; break;
        case '\\': case '{': case '}': cur += k; break;
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;  // lines on, off
        case 'U': i = TakeUnicode(t, i, cur); break;
        case 'M':
            // \M+nXXXX: a double-byte character of a code page the program does not read.
            if (i < n && t[i] == '+') {
                // Its digits only: what follows them is read as it stands.
                const std::size_t end = std::min(n, i + 6);
                auto digit = [](char h) { return (h >= '0' && h <= '9') || (h >= 'A' && h <= 'F') || (h >= 'a' && h <= 'f'); };
                for (++i; i < end && digit(t[i]); ++i) {}
                cur += '?';
            } else {
                cur += 'M';
            }
            break;
        case 'S': i = TakeStacked(t, i, cur); break;
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q':
        case 'T': case 't': case 'W': case 'w': case 'p':
            // A setting with its value, up to ";".
            while (i < n && t[i] != ';') ++i;
            if (i < n) ++i;
            break;
        default: cur += k; break;
    }
    return false;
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
            if (TakeMTextCode(t, i, k, *cur)) cur = &next();
        }
    }
    out.resize(used);
}

namespace dxfin {

using namespace filetext;

void DxfReader::Wrap(std::vector<std::string>& lines, double width, float height) {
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
            // The next word with its blank: kept on the line when it fits (to the width
            // exactly, or less), else it begins the next line.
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

// A piece of a multi-line text's value. The value is kept up to the bound the reader of the
// file holds of a record's texts, which leaves room for the codes among its characters
// around the most characters a stored text holds; the rest is cut (never inside a character
// of UTF-8), and so the text, whatever the file holds, is read, wrapped and drawn as a short
// one. Codes of many bytes a character reach the bound before the most characters.
void DxfReader::MTextPiece(std::string_view piece) {
    constexpr std::size_t kMostMTextBytes = DxfReadLimits{}.text;
    if (mtext.size() + piece.size() > kMostMTextBytes) {
        mtextCut = true;
        const std::size_t n = kMostMTextBytes - std::min(mtext.size(), kMostMTextBytes);
        piece = piece.substr(0, n);
    }
    mtext += piece;
}

void DxfReader::ReadMText(Pairs body) {
    if (st.TextFull) {  // no room for its text: not even read
        st.TextLeftOut = true;
        return;
    }
    double ix = 0, iy = 0, h = 0, angle = 0, spacing = 1, dirx = 0, diry = 0, width = 0;
    bool direction = false;
    std::int32_t attach = 1;
    Attrs a;
    mtext.clear();
    mtextCut = false;  // the reader held only the start of a piece, or the bound cut one
    std::string_view last;
    bool lastCut = false;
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
            case 3:  // the leading pieces of a long text
                MTextPiece(q.value);
                mtextCut = mtextCut || q.cut;
                break;
            case 1:  // its last piece
                last = q.value;
                lastCut = q.cut;
                break;
            default: TakeAttrs(q, a); break;
        }
    }
    MTextPiece(last);
    mtextCut = mtextCut || lastCut;
    if (direction && (dirx != 0 || diry != 0)) angle = std::atan2(diry, dirx) * kDegPerRad;
    if (!(h > 0)) h = 4.0;  // 48 drawing units, as a TEXT without a height
    MTextParagraphs(st.CodePage.Text(mtext, mtextCut), paragraphs);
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
    std::size_t kept = 0;  // characters of the texts made of it
    for (std::size_t k = 0; k < n; ++k) {
        if (paragraphs[k].empty()) continue;
        int s;
        if (!Start(s)) break;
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
        bool cut = false;
        const StoredBytes size = DxfStage::StoredTextSize(e.EntText[s], cut);
        if (cut) st.CutText(Utf8Chars(e.EntText[s]));
        e.EntTag[s] = st.FontStyle;
        if (!st.RoomForText(e.EntText[s], size, st.TextStyleSize())) break;
        kept += Utf8Chars(e.EntText[s]);
        e.EntLayer[s] = a.layer, e.EntStyle[s] = a.style, e.EntColor[s] = a.colour;
        DimensionBlockRule();
        Complete(s, kText);
    }
    // A text cut where the room for its bytes ran out kept what the texts made of it hold.
    if (mtextCut) st.CutText(kept);
}

}  // namespace dxfin

}  // namespace vantrel
