// Writing and reading the records of the drawing files, field by field.
#include "files/drawfile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/cp1252.h"
#include "core/utf8.h"

namespace vantrel {

// The order of the writes is the file's layout and must match both readers: 13 floats (52 bytes),
// 3 doubles (24), one 32-bit and three 16-bit integers (10), 86 bytes in all, then the texts.
void WriteDrawingRecord(ByteWriter& w, const EntityTable& t, int s, bool withTag) {
    w.F32(t.EntX1[s]);
    w.F32(t.EntY1[s]);
    w.F32(t.EntX2[s]);
    w.F32(t.EntY2[s]);
    w.F32(t.EntX3[s]);
    w.F32(t.EntY3[s]);
    w.F32(t.EntX4[s]);
    w.F32(t.EntY4[s]);
    w.F32(t.EntX5[s]);
    w.F32(t.EntY5[s]);
    w.F32(t.EntS1[s]);
    w.F32(t.EntS2[s]);
    w.F32(t.EntS3[s]);
    w.F64(t.EntD1[s]);
    w.F64(t.EntD2[s]);
    w.F64(t.EntD3[s]);
    w.I32(t.EntColor[s]);
    w.I16(t.EntLayer[s]);
    w.I16(t.EntStyle[s]);
    w.I16(t.EntType[s]);
    w.Text(t.EntText[s]);
    w.Text(t.EntFont[s]);
    if (withTag) w.Text(t.EntTag[s]);
}

// Writes the same layout from a staging record; it must stay in step with the table overload.
void WriteDrawingRecord(ByteWriter& w, const DrawingRecord& r, bool withTag) {
    for (float f : {r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3, r.X4, r.Y4, r.X5, r.Y5, r.S1, r.S2, r.S3}) w.F32(f);
    w.F64(r.D1);
    w.F64(r.D2);
    w.F64(r.D3);
    w.I32(r.Color);
    w.I16(r.Layer);
    w.I16(r.Style);
    w.I16(r.Type);
    w.Text(r.Text);
    w.Text(r.Font);
    if (withTag) w.Text(r.Tag);
}

bool ReadDrawingRecord(ByteReader& in, DrawingRecord& r, bool withTag) {
    // Check the whole numeric block first, so that a record cut short is never half read.
    if (in.Left() < kRecordNumericBytes + 2) return false;
    // The fields are read through a copy, and the reader is moved on only when the whole record
    // read; the early test above rejects only fewer bytes than the block and one text length, and
    // the chain checks the rest.
    ByteReader probe = in;
    bool ok = probe.F32(r.X1) && probe.F32(r.Y1) && probe.F32(r.X2) && probe.F32(r.Y2) &&
              probe.F32(r.X3) && probe.F32(r.Y3) && probe.F32(r.X4) && probe.F32(r.Y4) &&
              probe.F32(r.X5) && probe.F32(r.Y5) && probe.F32(r.S1) && probe.F32(r.S2) &&
              probe.F32(r.S3) && probe.F64(r.D1) && probe.F64(r.D2) && probe.F64(r.D3) &&
              probe.I32(r.Color) && probe.I16(r.Layer) && probe.I16(r.Style) && probe.I16(r.Type) &&
              probe.Text(r.Text) && probe.Text(r.Font) && (!withTag || probe.Text(r.Tag));
    if (!ok) return false;
    // In the old format no Tag is read, so one left from an earlier record in `r` is cleared.
    if (!withTag) r.Tag.clear();
    in = probe;
    return true;
}

DrawingRecords ReadDrawingRecords(const std::uint8_t* data, std::size_t size, bool withTag, int maxRecords) {
    DrawingRecords out;
    ByteReader in(data, size);
    // A record takes at least 90 bytes; reserve no more than the bytes can hold.
    std::size_t most = size / (kRecordNumericBytes + 4);
    // With 900 bytes at most 10 records of 90 bytes fit, so min(10, maxRecords) are reserved; a
    // maxRecords of 0 or less reserves nothing and reads nothing.
    if (maxRecords > 0) out.records.reserve(std::min<std::size_t>(most, static_cast<std::size_t>(maxRecords)));
    DrawingRecord r;
    while (static_cast<int>(out.records.size()) < maxRecords) {
        if (!ReadDrawingRecord(in, r, withTag)) {
            // cutShort is set only when bytes remain that form no whole record; a file ending on a
            // record boundary, or a read stopped by maxRecords, leaves it false.
            out.cutShort = !in.AtEnd();
            break;
        }
        out.records.push_back(std::move(r));
        // The record is reset after the move so the next read starts from default fields.
        r = DrawingRecord();
    }
    return out;
}

DrawingRecordStream::DrawingRecordStream(const std::uint8_t* data, std::size_t size, bool withTag)
    : withTag_(withTag), data_(data), size_(size) {}

DrawingRecordStream::DrawingRecordStream(const std::string& path, bool withTag)
    : withTag_(withTag), file_(path, std::ios::binary), fromFile_(true) {
    // A file that cannot be opened, or whose size cannot be taken, leaves failed_ set, so Opened()
    // is false and reads return Failed.
    failed_ = !file_;
    if (failed_) return;
    std::error_code ec;
    fileSize_ = std::filesystem::file_size(path, ec);
    failed_ = static_cast<bool>(ec);
}

std::size_t DrawingRecordStream::Ahead(std::size_t want) {
    // Only a file source refills; a memory source, or a file already ended or failed, just reports
    // how many of `want` bytes are held.
    if (fromFile_ && size_ - pos_ < want && !fileEnded_ && !failed_) {
        // Drop what was read and read what is wanted, in pieces of at least kPiece bytes: a
        // small piece, since after the bytes of a text passed over the file is read anew.
        constexpr std::size_t kPiece = 16 * 1024;
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos_));
        const std::size_t kept = buffer_.size();
        // In this branch fewer than `want` bytes are held, so want − kept does not underflow; e.g.
        // 10 kept and 86 wanted reads 16,384 bytes, while 100 kept and 40,000 wanted reads 39,900.
        const std::size_t piece = std::max(want - kept, kPiece);
        buffer_.resize(kept + piece);
        file_.read(reinterpret_cast<char*>(buffer_.data() + kept), static_cast<std::streamsize>(piece));
        const auto got = static_cast<std::size_t>(file_.gcount());
        buffer_.resize(kept + got);
        // bufferEnd_ is the file offset just past the bytes held, which Skip uses to seek.
        bufferEnd_ += got;
        // A short read at end of file is normal; any other stream failure marks the stream failed.
        if (file_.eof()) fileEnded_ = true;
        else if (!file_) failed_ = true;
        // The resize may have moved the buffer, so data_ is taken again.
        data_ = buffer_.data();
        size_ = buffer_.size();
        pos_ = 0;
    }
    return std::min(want, size_ - pos_);
}

bool DrawingRecordStream::Skip(std::size_t n) {
    const std::size_t held = size_ - pos_;
    if (n <= held) {
        pos_ += n;
        return true;
    }
    pos_ = size_;
    if (!fromFile_ || failed_) return false;
    // Beyond the bytes held: the file is read on from past the skipped bytes, never through them.
    const std::uint64_t to = bufferEnd_ + (n - held);
    if (to > fileSize_) return false;
    // The end-of-file flag from an earlier read must be cleared before seekg can succeed.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(to));
    if (!file_) {
        failed_ = true;
        return false;
    }
    // The buffer is emptied and fileEnded_ cleared, so the next Ahead reads from the new offset.
    buffer_.clear();
    data_ = buffer_.data();
    size_ = pos_ = 0;
    bufferEnd_ = to;
    fileEnded_ = false;
    return true;
}

namespace {

// A key of a stored name's bytes (FNV-1a), its length mixed in.
std::uint64_t NameKey(std::string_view bytes, std::size_t n) {
    // The offset basis is xored with the stored length n, so names whose looked bytes match but
    // whose lengths differ get different keys.
    std::uint64_t h = 1469598103934665603ull ^ n;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

}  // namespace

DrawingRecordStream::Next DrawingRecordStream::ReadText(std::string& utf8, StoredBytes* room, StoredName* name) {
    if (Ahead(2) < 2) return Short();
    std::uint16_t n = 0;
    std::memcpy(&n, data_ + pos_, 2);
    pos_ += 2;
    // Only the bytes that can be kept are read; the rest of the text is passed over.
    const std::size_t looked = room ? StoredTextBytesLooked(n, *room) : n;
    // The looked bytes must all be held before they are converted; otherwise the record is short.
    if (Ahead(looked) < looked) return Short();
    KeptText kept;
    if (room) {
        kept = KeepStoredText(data_ + pos_, n, *room, utf8);
    } else {
        // Without a room the whole text is converted, and its characters are counted only when the
        // conversion reports it too long.
        utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data_ + pos_), n), kept.tooLong);
        if (kept.tooLong) kept.chars = Utf8Chars(utf8);
    }
    // The post-increment tests the count before it rises, so firstCutChars_ is taken from the
    // first cut text only.
    if (kept.cut && textsCut_++ == 0) firstCutChars_ = kept.chars;
    longCuts_.Add(kept);
    if (name) {
        const std::string_view form(reinterpret_cast<const char*>(data_ + pos_), looked);
        // The name counts as stored only when nothing was cut and converting it back gives exactly
        // the bytes in the file.
        name->asStored = !kept.cut && Utf8ToCp1252(utf8) == form;
        name->key = NameKey(form, n);
    }
    pos_ += looked;
    // The bytes past the looked ones are passed over; a file ending inside them makes the record
    // short.
    if (!Skip(n - looked)) return Short();
    return Next::Record;
}

DrawingRecordStream::Next DrawingRecordStream::Read(DrawingRecord& r) { return ReadRecord(r, nullptr); }

DrawingRecordStream::Next DrawingRecordStream::Read(DrawingRecord& r, StoredBytes textRoom) {
    return ReadRecord(r, &textRoom);
}

DrawingRecordStream::Next DrawingRecordStream::ReadRecord(DrawingRecord& r, StoredBytes* room) {
    // The counts, long cuts and name are reset so that they describe only the record this call
    // reads.
    textsCut_ = firstCutChars_ = 0;
    longCuts_ = LongTextCuts();
    name_ = StoredName();
    const std::size_t ahead = Ahead(kRecordNumericBytes);
    // No bytes at all ahead means the records ended cleanly, or the read failed.
    if (ahead == 0) return failed_ ? Next::Failed : Next::End;
    if (ahead < kRecordNumericBytes) return Short();
    ByteReader in(data_ + pos_, kRecordNumericBytes);
    // The whole numeric block lies ahead: every field reads.
    static_cast<void>(in.F32(r.X1) && in.F32(r.Y1) && in.F32(r.X2) && in.F32(r.Y2) && in.F32(r.X3) &&
                      in.F32(r.Y3) && in.F32(r.X4) && in.F32(r.Y4) && in.F32(r.X5) && in.F32(r.Y5) &&
                      in.F32(r.S1) && in.F32(r.S2) && in.F32(r.S3) && in.F64(r.D1) && in.F64(r.D2) &&
                      in.F64(r.D3) && in.I32(r.Color) && in.I16(r.Layer) && in.I16(r.Style) && in.I16(r.Type));
    pos_ += kRecordNumericBytes;
    // Only a layer-name record gets its name form, and only from its Text.
    StoredName* name = r.Type == kLayerNameRecord ? &name_ : nullptr;
    for (std::string* t : {&r.Text, &r.Font, &r.Tag}) {
        // In the old format the loop stops after Font, and Tag is cleared.
        if (t == &r.Tag && !withTag_) {
            r.Tag.clear();
            break;
        }
        // Any result other than Record ends the read, leaving `r` partly filled.
        if (const Next next = ReadText(*t, room, t == &r.Text ? name : nullptr); next != Next::Record) return next;
    }
    return Next::Record;
}

// For a file source this may read a new piece of the file.
bool DrawingRecordStream::MoreBytes() { return Ahead(1) > 0; }

}  // namespace vantrel
