// Insert Text File: a plain text file placed as a block of text lines.
#include <fstream>
#include <iterator>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "files/files.h"
#include "text/textentry.h"
#include "core/cp1252.h"
#include "core/enterdat.h"
#include "core/undo.h"
#include "core/utf8.h"
#include "text/text.h"
#include "text/texts.h"
#include "tools/protocol.h"

namespace vantrel {

std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path, int maxLines,
                                                          bool& binary, bool* cut) {
    binary = false;
    if (cut) *cut = false;
    std::vector<std::string> lines;
    // A line is held up to more bytes than the longest text takes in any form; the rest of it
    // is passed over (and the line is cut below).
    constexpr std::size_t kMostLineBytes = 4 * kMostTextChars;
    bool over = false;
    auto end = [&](std::string& l) {
        if (l.size() >= kMostLineBytes) l.resize(WholeUtf8Bytes(l.data(), l.size()));
        lines.push_back(std::move(l));
        l.clear();
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    bool open = false;  // a line has begun that no line end has closed yet
    char buf[8192];
    bool afterCr = false;
    while (static_cast<int>(lines.size()) < maxLines) {
        in.read(buf, sizeof buf);
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        for (std::streamsize i = 0; i < got; ++i) {
            const char c = buf[i];
            if (c == '\0') {
                binary = true;
                return std::nullopt;
            }
            if (c == '\n' && afterCr) {  // the LF of a CR LF
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                end(line);
                open = false;
                if (static_cast<int>(lines.size()) >= maxLines) break;
            } else {
                if (line.size() < kMostLineBytes) line += c;
                else over = true;
                open = true;
            }
        }
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    if (open && static_cast<int>(lines.size()) < maxLines) end(line);
    // A file that is sound UTF-8 is read as UTF-8 (without its byte-order mark), any other as
    // Windows-1252; its control characters (tabs among them) become blanks.
    bool utf8 = true;
    for (const std::string& l : lines) utf8 = utf8 && IsUtf8(l);
    if (utf8 && !lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) lines.front().erase(0, 3);
    // Each line is kept within what a text holds.
    for (std::string& l : lines) {
        l = PlainText(l, utf8);
        over = CutToStoredText(l) || over;
    }
    if (cut) *cut = over;
    return lines;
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
    bool cut = false;
    const auto lines = ReadTextFileLines(*path, kInsertTextLines, binary, &cut);
    v.dialogs->SetBusy(false);
    if (!lines) {
        v.dialogs->Message((binary ? textcmd::kNotATextFile : textcmd::kCannotReadTextFile) + *path,
                           MsgButtons::Ok);
        return;
    }
    static_assert(kMostTextChars == 65535, "the message kTextFileLinesCut gives the bound");
    if (cut) v.dialogs->Message(textcmd::kTextFileLinesCut + *path, MsgButtons::Ok);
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
    // The whole block is one undo step: refused when it would not fit whole. Each line is a
    // text in the current font (which drawing it puts on the drawing area) and style.
    std::size_t adding = 0;
    for (int i = 0; i < count; ++i)
        adding += FieldTextBytes(v.InsertTextLine[i]) + FieldTextBytes(v.FontName) + FieldTextBytes(v.FontStyle);
    if (count > 0 && (RefuseWithoutRoom(v, count, count) || RefuseWhenTextFull(v, adding))) {
        EndInsertText(v);
        return;
    }
    {
        UndoSection undo(v);
        for (int i = 0; i < count; ++i) {
            v.frm.Text1.Set(v.InsertTextLine[i]);
            DrawCurrentText(v);
            AppendText(v);
            AdvanceTextLine(v);
            undo.Added(v.EntityCount);
            v.EntityCount += 1;
        }
    }
    if (count > 0) MarkLayerUsed(v, v.WorkingLayer);
    EndInsertText(v);
}

}  // namespace vantrel
