// Insert Text File: a plain text file placed as a block of text lines.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <tuple>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "files/files.h"
#include "text/textentry.h"
#include "core/cp1252.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "core/undo.h"
#include "core/utf8.h"
#include "text/text.h"
#include "text/texts.h"
#include "tools/protocol.h"

namespace vantrel {

namespace {

// The lines of a text file as its characters come in (UTF-8, or bytes still to be told), each
// ended by CR LF, CR or LF. A line is held up to more bytes than the longest text takes in any
// form; the rest of it is passed over (the line is cut to what a text holds afterwards).
class LineSplitter {
public:
    explicit LineSplitter(int maxLines) : maxLines_(maxLines) {}
    bool Full() const { return static_cast<int>(lines_.size()) >= maxLines_; }
    void Take(char c) {
        if (c == '\n' && afterCr_) {  // the LF of a CR LF
            afterCr_ = false;
            return;
        }
        afterCr_ = c == '\r';
        if (c == '\r' || c == '\n') {
            End();
        } else {
            if (line_.size() < kMostLineBytes) line_ += c;
            open_ = true;
        }
    }
    // The lines, the last one closed by the file's end.
    std::vector<std::string> Finish() {
        if (open_ && !Full()) End();
        return std::move(lines_);
    }

private:
    static constexpr std::size_t kMostLineBytes = 4 * kMostTextChars;
    void End() {
        if (line_.size() >= kMostLineBytes) line_.resize(WholeUtf8Bytes(line_.data(), line_.size()));
        lines_.push_back(std::move(line_));
        line_.clear();
        open_ = false;
    }
    int maxLines_;
    std::vector<std::string> lines_;
    std::string line_;
    bool open_ = false;  // a line has begun that no line end has closed yet
    bool afterCr_ = false;
};

// A file in UTF-16, told by its byte-order mark: its code units are read in pairs of bytes,
// a lone half of a surrogate pair (or an odd last byte) as U+FFFD. False at a U+0000, which
// no text holds: the file is binary.
class Utf16Reader {
public:
    Utf16Reader(LineSplitter& lines, bool bigEndian) : lines_(lines), bigEndian_(bigEndian) {}
    bool Take(unsigned char b) {
        if (byte_ < 0) {
            byte_ = b;
            return true;
        }
        const char32_t unit = bigEndian_ ? (char32_t(byte_) << 8 | b) : (char32_t(b) << 8 | byte_);
        byte_ = -1;
        if (high_ != 0) {
            const char32_t high = high_;
            high_ = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return Put(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            Put(0xFFFD);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            high_ = unit;
            return true;
        }
        return Put(unit);  // a lone low half becomes U+FFFD there
    }
    // The file's end: a half or a byte left over.
    void Finish() {
        if (high_ != 0 || byte_ >= 0) Put(0xFFFD);
        high_ = 0;
        byte_ = -1;
    }

private:
    bool Put(char32_t c) {
        if (c == 0) return false;
        if (c == '\r' || c == '\n') {
            lines_.Take(static_cast<char>(c));
            return true;
        }
        std::string utf8;
        AppendTextChar(utf8, c);
        for (const char b : utf8) lines_.Take(b);
        return true;
    }
    LineSplitter& lines_;
    bool bigEndian_;
    int byte_ = -1;
    char32_t high_ = 0;
};

}  // namespace

std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path, int maxLines,
                                                          bool& binary, TextFileCuts* cuts) {
    binary = false;
    if (cuts) *cuts = TextFileCuts{};
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    LineSplitter split(maxLines);
    // A byte-order mark of UTF-16 (FF FE little-endian, FE FF big-endian) makes the file
    // UTF-16; any other file is read byte by byte.
    std::optional<Utf16Reader> utf16;
    bool first = true;
    char buf[8192];
    while (!split.Full()) {
        in.read(buf, sizeof buf);
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        std::streamsize i = 0;
        if (first) {
            first = false;
            const unsigned char b0 = static_cast<unsigned char>(buf[0]);
            const unsigned char b1 = got > 1 ? static_cast<unsigned char>(buf[1]) : 0;
            if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
                utf16.emplace(split, b0 == 0xFE);
                i = 2;
            }
        }
        for (; i < got && !split.Full(); ++i) {
            const char c = buf[i];
            const bool taken = utf16 ? utf16->Take(static_cast<unsigned char>(c)) : c != '\0';
            if (!taken) {
                binary = true;
                return std::nullopt;
            }
            if (!utf16) split.Take(c);
        }
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    if (utf16 && !split.Full()) utf16->Finish();
    std::vector<std::string> lines = split.Finish();
    // A file in UTF-16, or one that is sound UTF-8, is read as UTF-8 (without the byte-order
    // mark), any other as Windows-1252; its control characters (tabs among them) become blanks.
    bool utf8 = true;
    if (!utf16) {
        for (const std::string& l : lines) utf8 = utf8 && IsUtf8(l);
        if (utf8 && !lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) lines.front().erase(0, 3);
    }
    // Each line is kept within what a text holds.
    for (std::string& l : lines) {
        l = PlainText(l, utf8);
        if (!CutToStoredText(l) || !cuts) continue;
        const std::size_t kept = Utf8Chars(l);
        cuts->fewest = cuts->lines == 0 ? kept : std::min(cuts->fewest, kept);
        cuts->most = std::max(cuts->most, kept);
        ++cuts->lines;
    }
    return lines;
}

std::string TextFileLinesCutMessage(const TextFileCuts& cuts) {
    std::string kept = GroupedCount(cuts.fewest);
    if (cuts.most != cuts.fewest) kept += " to " + GroupedCount(cuts.most);
    const bool one = cuts.lines == 1;
    return GroupedCount(static_cast<std::size_t>(cuts.lines)) + (one ? " line" : " lines") +
           " of the text file " + (one ? "was" : "were") + " longer than a text holds and " +
           (one ? "was" : "were") + " cut after " + kept + " characters. A text holds " +
           GroupedCount(kMostTextChars) + " characters, fewer when they lie outside Windows-1252: ";
}

void InsertTextFileClick(Vary& v) {
    RedrawAll(v);
    FileDialogRequest r;
    r.title = textcmd::kOpenTextFileTitle;
    r.filter = textcmd::kTextFileFilter;
    r.folder = v.TextFileFolder;
    const auto path = v.dialogs->OpenFile(r);
    if (!path || path->empty()) return;
    const auto slash = path->find_last_of('/');
    if (slash != std::string::npos) v.TextFileFolder = path->substr(0, slash);
    bool binary = false;
    v.dialogs->SetBusy(true);
    TextFileCuts cuts;
    const auto lines = ReadTextFileLines(*path, kInsertTextLines, binary, &cuts);
    v.dialogs->SetBusy(false);
    if (!lines) {
        v.dialogs->Message((binary ? textcmd::kNotATextFile : textcmd::kCannotReadTextFile) + *path,
                           MsgButtons::Ok);
        return;
    }
    if (cuts.lines > 0) v.dialogs->Message(TextFileLinesCutMessage(cuts) + *path, MsgButtons::Ok);
    for (std::size_t i = 0; i < lines->size(); ++i) v.InsertTextLine[i] = (*lines)[i];
    v.InsertTextLast = static_cast<std::int16_t>(static_cast<int>(lines->size()) - 1);
    SetCurrent(v, FunctionId::InsertText);
    v.surface->SetInk(kWhite);
    v.CurStep = 1;
    ShowPrompt(v);
}

void InsertTextPreview(Vary& v) {
    if (v.CurStep != 1) return;
    v.LastX = v.CurX;
    v.LastY = v.CurY;
    v.surface->RestoreCopy();
    for (int i = 0; i <= v.InsertTextLast; ++i) {
        v.frm.Text1.Set(v.InsertTextLine[i]);
        DrawCurrentText(v);
        AdvanceTextLine(v);
    }
    SetFocus(v, control::kPic1);
}

namespace {

void EndInsertText(Vary& v) {
    v.frm.Text1.Set("");
    v.CurStep = 0;
    v.CurFunction = v.ReturnFunction;
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

void InsertTextClick(Vary& v) {
    v.surface->RestoreCopy();
    v.LastX = v.CurX;
    v.LastY = v.CurY;
    const int count = v.InsertTextLast + 1;
    // The whole block is one undo step: refused when the table or the journal cannot take it
    // whole, and taken back whole when the drawing cannot hold its text. Each line is a text
    // in the current font (which drawing it puts on the drawing area) and style.
    if (count > 0 && RefuseWithoutRoom(v, count, count)) {
        EndInsertText(v);
        return;
    }
    const auto start = std::make_tuple(v.WorkX[1], v.WorkY[1], v.TextLineWidth);
    UndoSection undo(v);
    for (int i = 0; i < count; ++i) {
        v.frm.Text1.Set(v.InsertTextLine[i]);
        DrawCurrentText(v);
        AppendText(v);
        AdvanceTextLine(v);
        undo.Added(v.EntityCount);
        v.EntityCount += 1;
    }
    if (undo.Close()) {
        if (count > 0) MarkLayerUsed(v, v.WorkingLayer);
    } else {
        // Taken back: the lines' work values are as before the click, at the click point.
        v.LastX = v.CurX;
        v.LastY = v.CurY;
        std::tie(v.WorkX[1], v.WorkY[1], v.TextLineWidth) = start;
    }
    EndInsertText(v);
}

}  // namespace vantrel
