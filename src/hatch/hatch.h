#pragma once
// Hatching: the pattern library and its .vxh files, Create Hatch, Place Hatch (boundary,
// cell grid, fill and clipping) and the Hatch menu.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binio.h"
#include "core/cp1252.h"
#include "core/textroom.h"
#include "core/vary.h"

namespace vantrel {

inline constexpr const char* kNoHatch = "??????";

// One .vxh record, a row of the library.
struct HatchElement {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    float CellWidth = 0, CellHeight = 0, Radius = 0;
    double Angle1 = 0, Angle2 = 0;
    std::int32_t Color = 0;
    std::int16_t LineStyle = 0, Type = 0;
    std::string Name;
    bool operator==(const HatchElement&) const = default;
};

// The longest .vxh record: the numbers and a name of 65,535 bytes.
constexpr std::size_t kHatchRecordMost = 70 + 65535;

// How reading the records of a .vxh file ended.
enum class HatchRead {
    Whole,    // every record whole and sound
    Cut,      // the whole records, then one cut short by the end of the file (not taken)
    Damaged,  // a record holds a value the program cannot use: nothing taken
    Full,     // more records than the room given: nothing taken, the rest not read
};
// The room the pattern names read take of the bound of the library's names (a bound of the
// size of a drawing's text's, counted in its one measure, core/textroom.h). A name of at most
// 64 characters is always kept whole; a longer one is kept whole while the names fit, else cut
// to its first 64 characters. The rows of one pattern (one after another under the same name
// in the file) keep one name: when the bound is reached within a pattern, its rows read so far
// are cut with it.
struct HatchNameRoom {
    bool bounded = false;  // the names are kept within `left`
    StoredBytes left;      // what the names may still take
    bool cut = false;      // a name was cut
    LongTextCuts longCuts;  // the names cut to what a stored text holds
};

// The room a .vxh file's names find when it is opened into the library as it stands: the
// bound less the names of every row the library holds, removed rows included.
HatchNameRoom HatchLibraryNameRoom(const Vary& v);
// Whether the rows of a new pattern (each keeping its name) come back whole from their file
// opened into the library as it stands: they are written to memory and read back by the
// reader.
bool PatternComesBackWhole(const Vary& v, const std::vector<HatchElement>& rows);

// Reads the records of a .vxh file one at a time into `rows`, at most `room` of them, their
// names within `names` when given.
HatchRead ReadHatchRecords(ByteStream& in, std::size_t room, std::vector<HatchElement>& rows,
                           HatchNameRoom* names = nullptr);

// The records of a .vxh file. Returns false when a record holds a value the program cannot
// use (a kind, style or number out of range): `rows` then holds nothing. A record cut short
// by the end of the file is not taken; `cut` tells it.
bool ParseHatchFile(const std::vector<std::uint8_t>& bytes, std::vector<HatchElement>& rows, bool& cut);
// The bytes of a .vxh file holding the library rows named `name`, in row order.
std::vector<std::uint8_t> HatchFileBytes(const Vary& v, const std::string& name);
HatchElement HatchRow(const Vary& v, int r);
// Appends one row at HatchLibCount; false (nothing stored) when the library is full.
bool AppendHatchRow(Vary& v, const HatchElement& e);

// Reads a .vxh file into the library record by record: every whole record, or none when the
// file is unreadable, empty, holds no whole record, is damaged or holds more than the library
// can take (reported in a message; reading stops there). True when rows were taken.
bool OpenHatchFile(Vary& v, const std::string& path);
// The same for the bytes of a file already read; `path` names it in the messages.
bool LoadHatchBytes(Vary& v, const std::vector<std::uint8_t>& bytes, const std::string& path);
// Writes the pattern CurHatch to `path` (temporary file and rename), then CurHatch is
// "??????". A failure is reported; returns false then.
bool SaveHatchFile(Vary& v, const std::string& path);
// Lists the pattern names under the mode caption; false when nothing could be listed.
bool ListHatchNamesIn(Vary& v, const char* mode);
void ListHatchNames(Vary& v);
// The listing after Create Hatch: "Select Hatch", also when no name is left.
void ListAfterCreate(Vary& v);
bool HatchNameTaken(const Vary& v, const std::string& name);

// The commands.
void CreateHatchClick(Vary& v);
void PlaceHatchClick(Vary& v);
void PlaceHatchPreview(Vary& v);

// The steps of a placement, in the hatch frame.
// False when the grid cannot be laid (cell without size, tables too small).
bool ChooseHatchCells(Vary& v);
void FillHatchCells(Vary& v);
void ClipHatchLine(Vary& v, int k, int r);
void AddHatchPoint(Vary& v, int k, int r);
void ClipHatchCircle(Vary& v, int k, int r);
void ClipHatchArc(Vary& v, int k, int r);
void KeepInsidePieces(Vary& v);
void AppendHatchPieces(Vary& v);


// The Hatch menu.
void HatchPlaceMenuClick(Vary& v);
void HatchScaleMenuClick(Vary& v);
void HatchCreateMenuClick(Vary& v);
void HatchOpenMenuClick(Vary& v);
void HatchSaveMenuClick(Vary& v);
void HatchRemoveMenuClick(Vary& v);
void HatchExplodeMenuClick(Vary& v);

// The Selection List in the modes "Remove Hatch" and "Save Hatch".
void RemoveHatchListed(Vary& v, const std::string& name);
void SaveHatchListed(Vary& v, const std::string& name);

}  // namespace vantrel
