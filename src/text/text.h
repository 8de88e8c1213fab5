#pragma once
// Text: placing lines of text, editing the text of texts, dimensions and leaders, inserting a
// plain text file, the Text menu's settings and the commands that change selected or
// matching texts. The live drawing of a line and its geometry are in text/textentry.h.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/vary.h"

namespace vantrel {

// Place Text: the click and preview procedures of its record.
void PlaceTextClick(Vary& v);
void PlaceTextPreview(Vary& v);

// Text Edit: picks the nearest text, linear or radial dimension or leader and puts its text
// into the entry box.
void TextEditClick(Vary& v);

// Text > Insert Text File, and the procedures of the temporary function Insert Text.
void InsertTextFileClick(Vary& v);
void InsertTextPreview(Vary& v);
void InsertTextClick(Vary& v);

// The lines of a text file that were longer than a text holds: how many, and the fewest and
// the most characters that one of them kept.
struct TextFileCuts {
    int lines = 0;
    std::size_t fewest = 0, most = 0;
};

// The lines of a plain text file (ends CR LF, CR or LF; the last line needs none), as UTF-8,
// at most `maxLines` of them: a file that begins with the byte-order mark of UTF-16 (either
// byte order) read as UTF-16, a lone half of a surrogate pair as U+FFFD; any other that is
// sound UTF-8 read as UTF-8 (its byte-order mark left out), any other as Windows-1252; control
// characters as blanks; each line cut to what a text holds, `cuts` telling which were.
// Nothing when the file cannot be read or holds binary data (a NUL character); `binary` then
// tells which.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path, int maxLines,
                                                          bool& binary, TextFileCuts* cuts = nullptr);
// Insert Text File's word on the lines it cut, followed by the file's path.
std::string TextFileLinesCutMessage(const TextFileCuts& cuts);

// The Text menu's settings.
void TextSizeClick(Vary& v);        // tk3
void ChangeFontClick(Vary& v);      // tk5
void LeftJustifyClick(Vary& v);     // tk7
void CenterJustifyClick(Vary& v);   // tk8
void RightJustifyClick(Vary& v);    // tk9
void UnderlineClick(Vary& v);       // tk12
void ChangeSelectFontClick(Vary& v);  // tk14
void GlobalEditClick(Vary& v);      // tk20
// Global Edit's word when the replacement line was longer than a text holds and was cut
// after `kept` characters.
std::string ReplacementCutMessage(std::size_t kept);

// Makes `name` in the given style the current text font: the drawing area, the colour-and-
// style box, FontName and FontStyle.
void SetCurrentTextFont(Vary& v, const std::string& name, bool italic);

// The start of the text in `slot` when it ends `d` drawing units after its start, about its
// insertion point; left in WorkX1/WorkY1.
void TextStartFromAnchor(Vary& v, int slot, double d);

// The size input box (AskSize) and its reader (ParseSizeEntry) are shared with Arrow Size:
// see dims/dims.h.

// True (after telling the user) when the entity table cannot take `slots` more entities or
// the journal `records` more records.
bool RefuseWithoutRoom(Vary& v, int slots, int records);

}  // namespace vantrel
