#pragma once
// Associate definitions: members held in the entity table (kind = base kind + 10, state
// "out", EntAssociate = the definition's name, positions relative to the reference point),
// and the .vxa file that carries one definition.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binio.h"
#include "core/cp1252.h"
#include "core/textroom.h"
#include "core/vary.h"

namespace vantrel {

constexpr std::int16_t kFirstMemberKind = 11;   // line member
constexpr std::int16_t kLastMemberKind = 20;    // angular dimension member
constexpr int kMaxAssociateRecords = 30000;     // the most records one .vxa file may hold

// One .vxa record as it stands in the file.
struct AssociateRecord {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0, x5 = 0, y5 = 0;
    float s1 = 0, s2 = 0, s3 = 0;
    double d1 = 0, d2 = 0, d3 = 0;
    std::int32_t color = 0;
    std::int16_t layer = 0, style = 0, type = 0;
    std::string text, font;
};

// The longest .vxa record: the numbers and two texts of 65,535 bytes.
constexpr std::size_t kAssociateRecordMost = 90 + 2 * 65535;

// How reading the records of a .vxa file ended.
enum class VxaParse {
    Ok,       // every record whole and sound
    Cut,      // the whole records, then an incomplete one at the end of the file (not taken)
    Damaged,  // nothing taken
    Full,     // more records than the room given: nothing taken, the rest not read
};

// The room the members read take of the bound of a drawing's texts (core/textroom.h), in its
// one measure: their texts, the copy of the text a line, circle or arc member keeps as its
// tag, and their name. Texts are kept as a drawing file's are (see kShortTextChars): whole
// while they fit, then cut.
struct VxaTextRoom {
    bool bounded = false;    // the texts are kept within `left`
    StoredBytes left;        // what the members may still take
    StoredBytes name;        // what the name each member holds takes
    std::size_t cut = 0;     // how many texts were cut
    std::size_t firstCutChars = 0;  // the characters the first of them was cut to
    LongTextCuts longCuts;   // the texts cut to what a stored text holds
};

// The room the texts of a .vxa file find when it is opened into a drawing that holds no text
// yet, its members taking the file's title (its name with the extension) as their name: a file
// the program writes must come back whole there.
VxaTextRoom NewDrawingMemberRoom(const std::string& title);

// The title of the file Save Associate proposes for the definition `name`.
std::string ProposedFileTitle(const std::string& name);

// Whether the members named `name` come back whole from a .vxa file titled `title` opened into
// a new drawing: the file is written to memory and read back by the reader.
bool DefinitionComesBackWhole(const Vary& v, const std::string& name, const std::string& title);

// Reads the records of a .vxa file one at a time, at most `room` of them, their texts within
// `texts` when given. A file is damaged when a record holds a kind outside 11 .. 20, a layer
// outside 0 .. 999, a style outside 0 .. 4, a number that is not finite, or when it holds more
// than kMaxAssociateRecords records.
VxaParse ReadAssociateRecords(ByteStream& in, std::size_t room, std::vector<AssociateRecord>& records,
                              VxaTextRoom* texts = nullptr);
// The same on a file's bytes, with no room but kMaxAssociateRecords.
VxaParse ParseAssociateFile(const std::vector<std::uint8_t>& bytes, std::vector<AssociateRecord>& records);

// The bytes of a .vxa file holding the members named `name`, in slot order.
std::vector<std::uint8_t> AssociateFileBytes(const Vary& v, const std::string& name);

// Reads the .vxa file at `path` record by record and appends its records as the members of
// `name`. A file that cannot be read, is empty, holds no whole record, is damaged or does
// not fit into the free room of the table adds nothing (reading stops where it no longer
// fits). Its texts count with those the drawing holds within kMostDrawingTextBytes. `message`
// says why, or that an incomplete last record was left out or texts were cut; it is empty
// when every record was taken whole.
struct VxaOpened {
    bool loaded = false;
    std::string message;
};
VxaOpened OpenAssociateFile(Vary& v, const std::string& path, const std::string& name);

// The same on a stream of the file's bytes, and on bytes in memory; `textsCut` (when given)
// tells whether texts were cut.
enum class VxaLoad { Loaded, LoadedCut, Empty, Damaged, NoRoom, Unreadable };
VxaLoad LoadAssociate(Vary& v, ByteStream& in, const std::string& name, bool* textsCut = nullptr);
VxaLoad LoadAssociateBytes(Vary& v, const std::vector<std::uint8_t>& bytes, const std::string& name);

// Writes the members of CurAssociate to `path` through a temporary file and a rename; then
// CurStep is 0 and CurAssociate "??????". Returns an error text, empty on success.
std::string SaveAssociateFile(Vary& v, const std::string& path);

// True when `name` is carried by any slot 1 .. EntityCount (names are exact texts).
bool AssociateNameTaken(const Vary& v, const std::string& name);

// Fills the Selection List with the definitions' names in the order of their first member.
void FillAssociateList(Vary& v);

// Shows the definitions in the Selection List in "Select Associate" mode; nothing when no
// slot holds a member.
void ListAssociateNames(Vary& v);

}  // namespace vantrel
