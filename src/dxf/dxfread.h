#pragma once
// Reading DXF files: the file's (code, value) pairs, and the records of a DXF file read into
// a staged drawing (DxfStage) that replaces the drawing in memory only once the whole import
// has run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/cp1252.h"
#include "core/entity.h"
#include "core/textroom.h"
#include "dxf/dxfcodepage.h"

namespace vantrel {

// One group of a DXF file: its code and its value line (without the line end, untrimmed).
struct DxfPair {
    int code = 0;
    bool cut = false;  // a value of which the reader held only the start (a long text, a long line)
    std::string_view value;
};

struct DxfPairs {
    std::vector<DxfPair> pairs;
    // Reading stopped before the end of the text: a code line that is no whole number in
    // the range of group codes, or a code without its value line. The record that was cut
    // there is not among the pairs.
    bool damaged = false;
    std::size_t damagedLine = 0;  // the line (from 1) where reading stopped
};

// Splits the text into pairs; the values point into `text`, which must outlive them.
DxfPairs ReadDxfPairs(std::string_view text);

// What one record of a DXF file may take. No record the program reads comes near the record
// bounds; a file beyond them is damaged there, so that a hostile file never makes the reader
// hold more than these. The texts of text records may be of any length: the value of a TEXT,
// ATTRIB, ATTDEF or DIMENSION (group 1), the prompt of an ATTDEF (group 3) and the pieces of an
// MTEXT (groups 3 and 1). So may the value of any other group, though it is held whole only
// up to a line's bound: a longer one is held as a text is. Of these a record holds `text`
// bytes altogether, enough for the most characters a stored text holds each written as the
// longest code of one character ("\U+XXXX", 7 bytes); the rest is passed over (the value cut,
// and the texts after it left out; a value cut within a character loses that character when
// it is read), and the reading goes on after it.
struct DxfReadLimits {
    std::size_t line = 64 * 1024;             // bytes of one line, without its line end
    std::size_t recordBytes = 16u << 20;      // bytes of one record's text
    std::size_t recordPairs = std::size_t{1} << 19;  // groups of one record
    std::size_t text = 8 * kMostTextChars;    // bytes of a text record's texts held
};

// Reads a DXF file record by record: a record is a code-0 pair and the pairs up to the next
// one (the pairs before the first code 0, if any, come as a record of their own). A record is
// given only once it is whole, when the file has gone on soundly to the next record or has
// ended; the record in which the file is damaged is left out whole, as ReadDxfPairs leaves it.
// A file is read a piece at a time, so that only the record being read is held in memory.
class DxfRecordReader {
public:
    // Reads the text in memory, which must outlive the records given.
    explicit DxfRecordReader(std::string_view text, DxfReadLimits limits = {});
    // Reads the open file `f` from where it stands to its end, `piece` bytes at a time (the
    // reader does not close it).
    explicit DxfRecordReader(std::FILE* f, std::size_t piece = 64 * 1024, DxfReadLimits limits = {});

    // The next record; its pairs stay good until the next call. False once the text is read
    // (after the EOF record), or where it is damaged.
    bool Next(std::span<const DxfPair>& record);
    bool Damaged() const { return damaged_; }
    std::size_t DamagedLine() const { return damagedLine_; }
    // The text ended soundly after a whole record but before an EOF record: the file may have
    // been cut short.
    bool EndedWithoutEof() const { return endedWithoutEof_; }
    // Whether reading the file failed. No record follows; what is left of the file is not read.
    bool Unreadable();
    // A text record's texts, or a long value of another group, were longer than the reader
    // holds: they were cut.
    bool TextCut() const { return textCut_; }
    // From the next record on, the texts of text records are passed over unread: the
    // records come without them (for an import that has no room left for texts).
    void LeaveOutTexts() { keepTexts_ = false; }
    // Bytes of a file held: a piece; more once a record filled half of it, until a refill
    // finds no more than half a piece held.
    std::size_t Holding() const { return buf_.size(); }

private:
    struct Raw {
        int code;
        bool cut;              // a text held in part
        std::size_t at, size;  // the value line, as offsets into the text held
    };
    // Skipped: a pair read but not kept (a text passed over whole).
    enum class Got { Pair, Skipped, End, Damaged };

    Got ReadPair(Raw& q);
    bool IsTextValue(int code) const;
    Got TextPair(int code, std::size_t codeAt, bool text, Raw& q);
    void Begin(const Raw& q);
    void Pass(std::size_t at, std::size_t end);
    inline bool ShortPair(Raw& q);  // defined, and used, in dxfread_pairs.cpp only
    inline bool Overgrown();  // defined, and used, in dxfread_pairs.cpp only
    bool StopOvergrown();
    bool Have();
    bool TakeLine(std::size_t& at, std::size_t& size);
    bool RestIsBlank();
    std::size_t Refill();
    bool Give(std::span<const DxfPair>& record);
    bool IsEof(const Raw& q) const;

    std::FILE* file_ = nullptr;
    std::size_t piece_ = 0;       // the size of a piece (file only)
    std::vector<char> buf_;       // the piece of the file held, which may grow (file only)
    const char* data_ = nullptr;  // the text held: [0, size_)
    std::size_t size_ = 0, pos_ = 0;
    bool whole_ = true;           // data_ runs to the end of the text
    bool started_ = false;
    bool done_ = false;           // nothing more to give
    bool eofNext_ = false;        // the EOF record is gathered and comes next
    bool frontOvergrown_ = false; // the first pair of the record gathered is larger than a record
    bool damaged_ = false, readError_ = false, endedWithoutEof_ = false;
    DxfReadLimits limits_;
    std::size_t line_ = 0, damagedLine_ = 0;
    std::size_t moved_ = 0;       // how far the text held has moved back, all refills together
    std::vector<Raw> rec_;        // the record being gathered
    // The record being gathered is a text record: 1 its group 1 is a text, 2 (an MTEXT, or an
    // ATTDEF, whose group 3 is its prompt) its groups 1 and 3 are; 0 for any other record.
    int textRecord_ = 0;
    std::size_t textHeld_ = 0;    // bytes of its texts held
    std::size_t passed_ = 0;      // bytes within its span passed over (in a file, still held)
    // Of the pair read last, the bytes of a long value held and passed over (a record's first
    // pair is read before the record begins).
    std::size_t frontHeld_ = 0, frontPassed_ = 0;
    bool keepTexts_ = true, textCut_ = false;
    // Bytes of the record being gathered that are passed over but still in the text held
    // (file only): the rest of a text cut, the CR of a text's line, groups of texts passed over
    // whole. They leave at the next refill; in order, none touching the next.
    struct Hole {
        std::size_t at, end;
    };
    std::vector<Hole> holes_;
    std::vector<DxfPair> out_;    // the record given
};

// Numbers of a DXF file: blanks around them are ignored, "." and "," both serve as the
// decimal separator, an exponent is accepted. False, and nothing stored, for a text that is
// no finite number of the type.
std::string_view TrimDxf(std::string_view s);
bool ParseDxfFloat(std::string_view s, float& out);
bool ParseDxfDouble(std::string_view s, double& out);
bool ParseDxfInt(std::string_view s, std::int32_t& out);

// Temporary entity kinds of an import.
constexpr std::int16_t kDxfSegment = 30;    // polyline segment
constexpr std::int16_t kDxfInsert = 35;     // block insertion
constexpr std::int16_t kDxfDimension = 50;  // DIMENSION record
// A DIMENSION the program cannot rebuild (angular, radial, diameter, ordinate): its block's
// graphics come in as they are drawn.
constexpr std::int16_t kDxfDimensionGraphics = 51;

// The layer a drawing is given when the file names none.
inline constexpr const char* kDefaultLayerName = "0";
// A layer among the drawing's first ones that bears its own number as its name ("3" for layer
// 3), as every drawing names them: its layer-name record restates the name the drawing gives
// it anyway, so the finish appends it only where the room holds it.
bool NumberedLayer(int layer, std::string_view name);

constexpr int kDxfMaxNesting = 16;     // insertions inside inserted blocks, deepest level expanded

// What a DIMENSION record gives beyond its points, for its rebuilding.
struct DxfDimensionInfo {
    std::int32_t slot = 0;
    double rotation = 0;        // group 50, degrees: the direction of the dimension line
    bool aligned = false;       // type 1: the line runs along the measured points
    float arrowSize = 0;        // drawing units, from the style, the header or the record (0: none)
    float textHeight = 0;       // drawing units, likewise
    bool hasMiddle = false;     // group 11/21: the middle of the text, drawing units
    float middleX = 0, middleY = 0;
    std::string text;           // the text the record gives (group 1, or the measured value)
    float textWidth = 0;        // its width at its height, drawing units (measured on import)
    bool textCut = false;       // the text was cut: said so if the dimension comes to show it
    float Height() const { return textHeight > 0 ? textHeight : arrowSize; }
};

// The sizes of a dimension style, in the file's numbers (0: not given).
struct DxfDimensionStyle {
    float arrowSize = 0, textHeight = 0, scale = 0;
};

// The state of one import: a drawing of its own, built from the file and handed to the
// program only when the import is complete.
struct DxfStage {
    DxfStage();

    EntityTable ent{EntityTable::Whole{}};  // filled whole by the import
    std::int32_t EntityCount = 1;

    // The code page the file's texts and names are read in.
    DxfCodePage CodePage;

    std::vector<std::string> LayerName, LayerUsed, LayerState;
    std::int16_t LayerCount = 0;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameMap = std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>>;
    // The layer of each name of the file, by its key (NameKey): -2 - n for the n-th name past
    // the layer table (from 0), whose records are drawn on the first layer; -1 for a name that found no
    // room among the drawing's texts, whose records are drawn on the first layer.
    NameMap LayerIndex;
    // The same by the name's bytes in the file, found without a string made of them (the
    // names of at most kRawLayerNames layers of at most kRawLayerNameBytes bytes).
    NameMap RawLayerIndex;
    static constexpr std::size_t kRawLayerNames = 4 * 1000, kRawLayerNameBytes = 1024;
    // The names the layers were given, each with its layer, and for a name given twice the
    // next number to try.
    std::unordered_map<std::string, std::int16_t> LayerNamesGiven;
    std::unordered_map<std::string, int> NextApartNumber;
    // Layers whose names the drawing reads otherwise than the file writes them (a character it
    // cannot hold, a name cut), by layer; and of those that were given a number, the name
    // the number was added to.
    std::vector<char> LayerAltered;
    std::unordered_map<int, std::string> ApartBase;
    // Names of layers that a number was added to, to keep them apart from a layer of the
    // same name in the drawing: names of the file that differ only in characters the
    // drawing cannot hold (NameKey).
    int NamesApart = 0;
    // Layers whose names found no room among the drawing's texts: their records are drawn on
    // the first layer.
    int LayersWithoutRoom = 0;
    // Layers named past the drawing's layer table (kLayerSlots): their records are drawn on
    // the first layer, and marked with the layer's number past the table, from 1
    // (OnFirstLayer, 0 for none), to be counted in the message.
    int LayersPastTable = 0;
    std::vector<std::int32_t> OnFirstLayer;  // by slot
    // `name` with the first number in brackets (" (2)", " (3)" ...) that makes a name no layer
    // has been given, within what a stored text holds.
    std::string ApartName(const std::string& name);
    // The name of the next layer (LayerCount), read from the file as `name`, `altered` when
    // the drawing reads it otherwise than the file writes it: its room taken and the name
    // given. A name the file writes exactly stays as it is: where an altered one holds it,
    // that one takes a number no layer holds instead. An altered name that another layer
    // holds takes such a number itself. False, with nothing given, when the room holds no
    // name for it (`name` may then be cut).
    bool NewLayerName(std::string& name, bool altered);

    // Block table of the import: slots 1 .. DxfBlockCount - 1, as many as the file defines
    // (the table is the import's own; only the copies its insertions make come into the
    // drawing). A block is known by the key of its name (NameKey), which the insertions, the
    // dimensions and the records of its definition (EntGroup) name it by; a block's name
    // never comes into the drawing.
    std::vector<std::string> DxfBlockName;
    std::vector<float> DxfBlockBaseX, DxfBlockBaseY;  // drawing units
    std::int32_t DxfBlockCount = 1;
    // The block definition each record was read in (0: none).
    std::vector<std::int32_t> BlockOf;
    // Records of each block definition that found no slot in the entity table: missing from
    // every copy of the block (by block slot).
    std::vector<std::int64_t> MembersLeftOut;
    // Insertions that found no slot, by the key of the block they place: each copy of the
    // block they would have made is counted among the entities left out.
    std::unordered_map<std::string, std::int64_t> InsertsLeftOut;
    // Entities of the file left out because the entity table was full (counted, as the
    // drawing would have held them, for the message).
    std::int64_t EntitiesLeftOut = 0;
    // Copies of blocks left out because the drawing's text had no room for their tags.
    std::int64_t CopiesWithoutRoom = 0;
    // A record of the drawing, or of block slot `block`, found no slot.
    void RecordLeftOut(std::int32_t block) {
        if (block <= 0) {
            ++EntitiesLeftOut;
            return;
        }
        if (MembersLeftOut.size() <= static_cast<std::size_t>(block)) MembersLeftOut.resize(block + 1, 0);
        ++MembersLeftOut[block];
    }

    float DxfUnitFactor = 1.0f;
    // The width of a text in a font at a height, all in drawing units, as the drawing area
    // measures it; the paragraphs of a multi-line text are wrapped with it (none: not wrapped).
    std::function<double(const std::string& text, const std::string& font, float height)> MeasureText;
    bool Dimensions = false;      // the DXF dimension mode reads "Dimensions"
    std::string Font;             // the current font, given to every text read
    std::string FontStyle = "Regular";
    std::int16_t ArrowStyle = 1;
    std::int32_t LastColour = 1;  // the colour number read last

    // DIMENSION records kept, in slot order.
    std::vector<DxfDimensionInfo> DimensionInfo;
    const DxfDimensionInfo* DimensionInfoOf(int slot) const;
    DxfDimensionInfo* DimensionInfoOf(int slot) {
        return const_cast<DxfDimensionInfo*>(static_cast<const DxfStage*>(this)->DimensionInfoOf(slot));
    }
    // Dimension styles of the DIMSTYLE table by name, and the header's sizes.
    std::unordered_map<std::string, DxfDimensionStyle> DimensionStyles;  // by NameKey
    DxfDimensionStyle HeaderDimensionStyle;

    // Records of kinds the drawing cannot hold, by kind name: those of the drawing itself,
    // and those of each block definition (counted once for each time the block is drawn).
    struct LeftOutKind {
        std::string name;
        std::int64_t drawing = 0;
        std::vector<std::int64_t> inBlock;  // by block slot
    };
    std::vector<LeftOutKind> LeftOut;
    // Counts a record of kind `name` left out of block slot `block` (0: the drawing); the
    // message names it with `why` after the kind (" in a tilted plane").
    void CountLeftOut(std::string_view name, std::int32_t block, std::string_view why = {});
    // Adds the left-out records of block slot `block` to the drawing's, `times` over.
    void LeftOutDrawn(std::int32_t block, std::int64_t times = 1);

    // Records or copies left out because the entity table was full, or because expanding
    // the blocks would have taken too long.
    bool TableFull = false;
    // Insertions nested deeper than kDxfMaxNesting left out.
    bool NestingCut = false;
    // A text longer than a stored text holds was cut: at kMostTextChars characters, or where
    // the room the reader holds for a record's texts ran out first (a text of many bytes a
    // character, as a multi-line text's formatting codes make it). CutText tells of one text
    // cut and the characters it kept; the fewest and the most that a cut text kept, for the
    // message (none told: kMostTextChars).
    bool TextCut = false;
    std::size_t CutFewest = 0, CutMost = 0;
    void CutText(std::size_t keptChars) {
        CutFewest = TextCut && CutMost > 0 ? std::min(CutFewest, keptChars) : keptChars;
        CutMost = std::max(CutMost, keptChars);
        TextCut = true;
    }
    // The room left for the text of the drawing, counted as the drawing counts it
    // (core/textroom.h): everything a save of the drawing writes as text, the texts, their
    // font names and tags, the tags of the copies of blocks and the names of the layers. The
    // copies an insertion makes of a block's texts take room of their own; so do the texts of
    // block definitions, which a save does not write, so that the room is never less than the
    // drawing's. A layer that bears its own number takes room for its name at the finish,
    // when its layer-name record is appended (NumberedLayer).
    StoredBytes TextRoom;
    // The room was spent: the text that crossed the bound was cut (BoundCut, keeping
    // BoundKept characters), the texts after it were left out (TextLeftOut).
    bool TextFull = false, BoundCut = false, TextLeftOut = false;
    std::size_t BoundKept = 0;
    // The stored size of the font name and the tag that a text of the import holds.
    StoredBytes TextStyleSize() const { return FieldStoredSize(Font) + FieldStoredSize(FontStyle); }
    // Takes room for a text and the `with` that goes with it (its font name and tag): true
    // when it fits, or when part of it does and the text is cut to that part (whole
    // characters); false, with no room taken, when nothing of it fits.
    bool RoomForText(std::string& text, StoredBytes with) { return RoomForText(text, StoredSize(text), with); }
    // The same for a text whose stored size is known.
    bool RoomForText(std::string& text, StoredBytes size, StoredBytes with);
    // The stored size of a text, the text first cut to the whole characters a stored text
    // holds; `cut` is set when it was cut. One walk of a text that needs no cut.
    static StoredBytes StoredTextSize(std::string& text, bool& cut);
    // Takes room for `size` (a tag, a name) when the room holds it whole.
    bool TakeRoom(StoredBytes size);
    // Takes room for the name of a layer, cut to the room when the room holds part of it:
    // false, with no room taken, when nothing of it fits or what fits names a layer already.
    bool RoomForLayerName(std::string& name);
    // Reading stopped at an ENDSEC that ended no section.
    bool StrayEnd = false;

    // The records of block definitions are read into a table of their own (the import's, as
    // its block table is): the drawing's table holds only the records of the drawing, and the
    // copies the insertions make of the blocks. While a block definition is read, its table
    // stands in `ent` (and EntityCount, BlockOf, OnFirstLayer, FreshFrom are its); the
    // drawing's stands in the Block* members. SwapTables changes them over.
    EntityTable BlockEnt{EntityTable::Whole{}};
    std::int32_t BlockEntityCount = 1;
    std::vector<std::int32_t> BlockBlockOf;
    std::vector<std::int32_t> BlockOnFirstLayer;
    std::int32_t BlockFreshFrom = 1;
    bool InBlockTable = false;
    void SwapTables();
    // The slots the drawing's table has used, whichever table stands in `ent`.
    std::int32_t DrawingEntityCount() const { return InBlockTable ? BlockEntityCount : EntityCount; }

    // One more record may be kept: in the drawing's table, room stays for the layer-name
    // records of the finish.
    bool Room() const { return EntityCount + (InBlockTable ? 0 : LayerCount) < kEntitySlots; }
    // Makes the stage as a new one is, for the next import. The slots used before are reset
    // as they are handed out again.
    void Reset();
    // Gives slot s the values every record starts from.
    void ResetSlot(int s);
    // Copies every column of slot `from` into slot `to`.
    void CopySlot(int from, int to);
    // Copies every column of slot `member` of the block definitions' table into slot `to` of
    // the drawing's (which stands in `ent`).
    void CopyMember(int member, int to);
    // Slots from FreshFrom on were never written: they hold what a new stage holds.
    std::int32_t FreshFrom = 1;
    // Every coordinate, length and angle of slot s is a finite number.
    bool FiniteSlot(int s) const;
    // Every slot from `first` to `last` that holds a number that is not finite is left out
    // (its state Out); the columns are read one after the other.
    void LeaveOutNonFinite(int first, int last);
};

// The reading loop: the header's unit, the layer table, the block headers and the entity
// records, from the pairs into the stage.
void ReadDxfRecords(DxfStage& st, const std::vector<DxfPair>& pairs);
// The same, record by record: `first`, already taken from the reader, and the records that
// follow it there.
void ReadDxfRecords(DxfStage& st, std::span<const DxfPair> first, DxfRecordReader& rest);

// The line style of a DXF line-type name, and the drawing colour of a DXF colour number.
std::int16_t DxfLineStyle(std::string_view name);
std::int32_t DxfColour(std::int32_t number);

// The plain text of an MTEXT's text, one string a paragraph: its formatting codes (fonts,
// heights, colours, underlines, braces) removed, its escapes read, stacked fractions
// written with a slash. `out` is refilled (its strings are reused).
void MTextParagraphs(std::string_view text, std::vector<std::string>& out);

// The special character codes of a text: "%%c", "%%d", "%%p" (diameter, degree and plus-minus
// signs, either letter case), "%%nnn" (the character of that code, 32 to 255, in Windows-1252)
// and "%%%" (a percent sign) read as their characters; any other "%%" stays as it is. So is
// "\U+XXXX" (exactly four hexadecimal digits), the Unicode character of that code, read by
// the one decoder of the program's files (core/cp1252.h: a UTF-16 pair of escapes as its one
// character, a lone half as U+FFFD, a control character as a blank).
std::string DxfSpecialCharacters(std::string_view text);
// The code the text holds at t[i] (a "%%" pair), appended to `out` as its character, with i
// moved past it; false, with nothing done, when no code begins there.
bool TakeDxfSpecialCharacter(std::string_view t, std::size_t& i, std::string& out);

// A text of a file that names no code page as UTF-8, before its codes and escapes are read:
// kept when it already is UTF-8, else read as Windows-1252; control characters become blanks
// (DxfCodePage reads the texts of a file in the code page it names).
std::string DxfText(std::string_view raw);

}  // namespace vantrel
