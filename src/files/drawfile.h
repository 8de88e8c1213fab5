#pragma once
// The drawing file record: an 86-byte numeric block, little-endian and unpadded, followed by
// the texts Text and Font and, in the current format (.vx9), Tag; each text a 16-bit length
// and that many Windows-1252 bytes. The old format (.vxd) has no Tag. Files are nothing but
// records, one after another.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/binio.h"
#include "core/cp1252.h"
#include "core/entity.h"
#include "core/textroom.h"

namespace vantrel {

constexpr std::size_t kRecordNumericBytes = 86;
// The most records a reader loads: a save writes every slot the drawing holds, header
// included, and the entity table has this many; so whatever a reader loads, a save writes
// back, and whatever a save writes, the readers load.
constexpr int kMaxRecordsRead = kEntitySlots;

struct DrawingRecord {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0, X5 = 0, Y5 = 0;
    float S1 = 0, S2 = 0, S3 = 0;
    double D1 = 0, D2 = 0, D3 = 0;
    std::int32_t Color = 0;
    std::int16_t Layer = 0, Style = 0, Type = 0;
    std::string Text, Font, Tag;
};

// Appends slot `slot` of the table as one record (with Tag when `withTag`).
void WriteDrawingRecord(ByteWriter& w, const EntityTable& t, int slot, bool withTag = true);
void WriteDrawingRecord(ByteWriter& w, const DrawingRecord& r, bool withTag = true);

// Reads one whole record; false, with the reader where it was, when the bytes left do not
// hold a whole record (the file ends in it or before it).
bool ReadDrawingRecord(ByteReader& in, DrawingRecord& r, bool withTag);

// The whole records of a file, at most `maxRecords` of them, into a staging list.
struct DrawingRecords {
    std::vector<DrawingRecord> records;
    bool cutShort = false;  // bytes of an incomplete record follow the last whole record read
};
DrawingRecords ReadDrawingRecords(const std::uint8_t* data, std::size_t size, bool withTag,
                                  int maxRecords = kMaxRecordsRead);

// The most bytes one record takes: the numeric block and three texts of 65,535 bytes.
constexpr std::size_t kMaxRecordBytes = kRecordNumericBytes + 3 * (2 + 65535);

// The texts a read drawing holds stay within the bound of a drawing's text: the cut of a long
// text and the texts always kept whole are KeepStoredText's (core/textroom.h).

// The name of a layer-name record as the file holds it: whether the name read is written back
// as those very bytes, and a key of the bytes (equal bytes give equal keys). A name that is
// not (a control character read as a blank, a lone half of a UTF-16 pair as U+FFFD) may read
// the same as another that differs from it in the file.
struct StoredName {
    bool asStored = true;
    std::uint64_t key = 0;
};

// The records of a drawing file one at a time, from bytes in memory or from a file read in
// small pieces, so that what an open keeps follows the records it uses, not the file's size:
// the bytes of texts beyond the bound are passed over unread.
class DrawingRecordStream {
public:
    enum class Next {
        Record,    // a whole record was read
        End,       // the file ends after the last whole record
        CutShort,  // the file ends inside a record
        Failed,    // the file could not be read further
    };
    DrawingRecordStream(const std::uint8_t* data, std::size_t size, bool withTag);
    // A file; Opened() tells whether it could be opened for reading.
    DrawingRecordStream(const std::string& path, bool withTag);
    bool Opened() const { return !failed_; }
    // Reads the next record, its texts whole.
    Next Read(DrawingRecord& r);
    // Reads the next record, its texts kept within `textRoom` together (see kShortTextChars).
    Next Read(DrawingRecord& r, StoredBytes textRoom);
    // How many texts of the record last read were cut, and the characters the first of them
    // was cut to.
    std::size_t TextsCut() const { return textsCut_; }
    std::size_t FirstCutChars() const { return firstCutChars_; }
    // The texts of the record last read that were cut to what a stored text holds.
    const LongTextCuts& LongCuts() const { return longCuts_; }
    // The name of the record last read, when it is a layer-name record.
    const StoredName& Name() const { return name_; }
    // Whether any byte follows the records read so far.
    bool MoreBytes();

private:
    Next ReadRecord(DrawingRecord& r, StoredBytes* room);
    // The bytes ahead after making `want` of them ready, or all that is left when fewer are.
    std::size_t Ahead(std::size_t want);
    // Passes over `n` bytes; false when the file ends before them.
    bool Skip(std::size_t n);
    // Reads one stored text, within `room` when given; Next::Record when it was whole in the
    // file. `name`, when given, receives the form the text had there.
    Next ReadText(std::string& utf8, StoredBytes* room, StoredName* name);
    Next Short() const { return failed_ ? Next::Failed : Next::CutShort; }
    bool withTag_;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0, pos_ = 0;
    std::ifstream file_;
    std::uint64_t fileSize_ = 0, bufferEnd_ = 0;  // the file's size; where the bytes held end in it
    bool fromFile_ = false, fileEnded_ = false, failed_ = false;
    std::size_t textsCut_ = 0, firstCutChars_ = 0;
    LongTextCuts longCuts_;
    StoredName name_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace vantrel
