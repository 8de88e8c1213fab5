// The code page of a DXF file's texts and names, read through the system's converter.
#include "dxf/dxfcodepage.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <string>

#include "core/cp1252.h"
#include "core/utf8.h"

namespace vantrel {

namespace {

constexpr std::size_t kMostCodePageName = 64;

iconv_t Cd(void* p) { return static_cast<iconv_t>(p); }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The digits of `s` after `prefix`, or nothing when s is not the prefix and digits alone.
bool DigitsAfter(std::string_view s, std::string_view prefix, std::string_view& digits) {
    if (s.size() <= prefix.size() || s.substr(0, prefix.size()) != prefix) return false;
    digits = s.substr(prefix.size());
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

// The name the converter knows a code page of a DXF file by: "ANSI_1251" and "DOS866" are
// its code pages 1251 and 866, "ISO8859-5" is ISO-8859-5; any other name as it stands
// ("BIG5", "JOHAB", "MACINTOSH"). Empty for a name that cannot be one (the converter is asked
// only for names of letters, digits, "-" and "_").
std::string ConverterName(std::string_view upper) {
    std::string_view digits;
    if (DigitsAfter(upper, "ANSI_", digits) || DigitsAfter(upper, "DOS", digits)) return "CP" + std::string(digits);
    if (DigitsAfter(upper, "ISO8859-", digits)) return "ISO-8859-" + std::string(digits);
    if (upper.empty() || upper.size() > 32) return {};
    for (char c : upper)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return {};
    return std::string(upper);
}

// Whether hexadecimal digits name `code` ("fffd" and "FFFD" alike).
bool SameHex(std::string_view digits, std::string_view code) {
    if (digits.size() != code.size()) return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        char c = digits[i];
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        if (c != code[i]) return false;
    }
    return true;
}

// Every control character of UTF-8 (each one byte) made a blank, in place.
void BlankControls(std::string& s) {
    for (char& c : s)
        if (IsControlChar(static_cast<unsigned char>(c))) c = ' ';
}

bool HasHighByte(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

DxfCodePage::~DxfCodePage() { Close(); }

void DxfCodePage::Close() {
    if (cd_) iconv_close(Cd(cd_));
    cd_ = nullptr;
    cdName_.clear();
}

void DxfCodePage::Reset() {
    release_.clear();
    named_.clear();
    unknown_.clear();
    releaseSeen_ = namedSeen_ = false;
    reading_ = Reading::Plain;
}

// Each is taken once: a header that names them again and again (over different code pages)
// neither changes the reading of the file halfway nor opens a converter for each line.
void DxfCodePage::Release(std::string_view acadver) {
    if (releaseSeen_) return;
    releaseSeen_ = true;
    release_.assign(TrimBlanks(acadver).substr(0, kMostCodePageName));
    Choose();
}

void DxfCodePage::Named(std::string_view codePage) {
    if (namedSeen_) return;
    namedSeen_ = true;
    named_.assign(TrimBlanks(codePage).substr(0, kMostCodePageName));
    Choose();
}

void DxfCodePage::Choose() {
    unknown_.clear();
    reading_ = Reading::Plain;
    // Release 2007 ("AC1021") and later write UTF-8.
    std::string_view digits;
    int release = 0;
    if (DigitsAfter(release_, "AC", digits) && digits.size() <= 6) {
        std::from_chars(digits.data(), digits.data() + digits.size(), release);
        if (release >= 1021) {
            reading_ = Reading::Utf8;
            return;
        }
    }
    std::string upper(named_);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper.empty()) return;
    // The program's own files: Windows-1252 as all its files hold it. Files that name "ascii"
    // were written in the writer's ANSI code page, Windows-1252 where they were made.
    if (upper == "ANSI_1252" || upper == "ASCII") {
        reading_ = Reading::Windows1252;
        return;
    }
    const std::string name = ConverterName(upper);
    if (!name.empty() && Open(name)) {
        reading_ = Reading::Converted;
        return;
    }
    reading_ = Reading::Windows1252;
    for (char c : named_) unknown_ += c >= ' ' && c < 0x7F ? c : '?';
}

bool DxfCodePage::Open(const std::string& name) {
    if (cd_ && cdName_ == name) return true;
    Close();
    const iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    cd_ = cd;
    cdName_ = name;
    // Only a code page that keeps printable ASCII as it is can be a DXF file's: its codes,
    // numbers and keywords are ASCII (an EBCDIC or UTF-16 page is none).
    std::string ascii, out;
    for (char c = ' '; c < 0x7F; ++c) ascii += c;
    if (Convert(ascii, out, false) || out != ascii) {
        Close();
        return false;
    }
    return true;
}

bool DxfCodePage::Convert(std::string_view raw, std::string& out, bool cut) {
    const iconv_t cd = Cd(cd_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // the converter's first state
    out.resize(raw.size() * 3 + 16);
    char* in = const_cast<char*>(raw.data());
    std::size_t inLeft = raw.size(), used = 0;
    bool bad = false;
    auto room = [&](std::size_t more) {
        if (out.size() - used < more) out.resize(out.size() * 2 + more);
    };
    while (inLeft > 0) {
        char* o = out.data() + used;
        std::size_t oLeft = out.size() - used;
        const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        used = out.size() - oLeft;
        if (r != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            room(out.size());
        } else if (errno == EILSEQ || !cut) {
            // A byte of no character, and a lead byte that ends the value (as it is none
            // there either): U+FFFD, and the reading goes on after it.
            room(3);
            out.replace(used, 3, "\xEF\xBF\xBD");
            used += 3;
            ++in;
            --inLeft;
            bad = true;
        } else {
            // A character cut short where the reader cut the value: left out.
            break;
        }
    }
    // A converter that keeps a state may have a last sequence to write.
    for (;;) {
        room(16);
        char* o = out.data() + used;
        std::size_t oLeft = out.size() - used;
        const std::size_t r = iconv(cd, nullptr, nullptr, &o, &oLeft);
        used = out.size() - oLeft;
        if (r != static_cast<std::size_t>(-1) || errno != E2BIG) break;
    }
    out.resize(used);
    BlankControls(out);
    return bad;
}

namespace {

// The bytes of a value read as UTF-8: without the character its last bytes begin when the
// value was cut.
std::string_view Utf8Head(std::string_view raw, bool cut) {
    return cut ? raw.substr(0, WholeUtf8Bytes(raw.data(), raw.size())) : raw;
}

}  // namespace

std::string DxfCodePage::Text(std::string_view raw, bool cut) {
    switch (reading_) {
        case Reading::Plain: {
            const std::string_view head = Utf8Head(raw, cut);
            return IsUtf8(head) ? PlainText(head, true) : PlainText(raw, false);
        }
        case Reading::Utf8: return PlainText(Utf8Head(raw, cut), true);
        case Reading::Windows1252: return PlainText(raw, false);
        case Reading::Converted: break;
    }
    if (!HasHighByte(raw)) return PlainText(raw, true);
    std::string out;
    Convert(raw, out, cut);
    return out;
}

std::string DxfCodePage::Name(std::string_view raw, bool& replaced, bool cut) {
    replaced = false;
    for (char c : raw)
        if (IsControlChar(static_cast<unsigned char>(c))) {
            replaced = true;
            break;
        }
    std::string text;
    if (reading_ == Reading::Converted && HasHighByte(raw)) replaced = Convert(raw, text, cut) || replaced;
    else text = Text(raw, cut);
    // A byte that is not UTF-8 where UTF-8 is read became U+FFFD.
    if (reading_ == Reading::Utf8 && !IsUtf8(Utf8Head(raw, cut))) replaced = true;
    if (text.find("\\U+") == std::string::npos) return text;
    // The escapes read; one that gives a blank or U+FFFD for a code that is neither is a
    // character the name cannot keep.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = text.find('\\', i);
        if (at == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, at - i);
        i = at;
        const std::size_t before = out.size();
        if (!TakeUnicodeEscape(text, i, out)) {
            out += '\\';
            ++i;
            continue;
        }
        const std::string_view got(out.data() + before, out.size() - before);
        const std::string_view code = std::string_view(text).substr(at + 3, 4);
        if ((got == " " && !SameHex(code, "0020")) || (got == "\xEF\xBF\xBD" && !SameHex(code, "FFFD")))
            replaced = true;
    }
    return out;
}

}  // namespace vantrel
