// Writing and reading the records of the drawing files, field by field.
#include "files/drawfile.h"

#include <algorithm>
#include <cstddef>

namespace vantrel {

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
    ByteReader probe = in;
    bool ok = probe.F32(r.X1) && probe.F32(r.Y1) && probe.F32(r.X2) && probe.F32(r.Y2) &&
              probe.F32(r.X3) && probe.F32(r.Y3) && probe.F32(r.X4) && probe.F32(r.Y4) &&
              probe.F32(r.X5) && probe.F32(r.Y5) && probe.F32(r.S1) && probe.F32(r.S2) &&
              probe.F32(r.S3) && probe.F64(r.D1) && probe.F64(r.D2) && probe.F64(r.D3) &&
              probe.I32(r.Color) && probe.I16(r.Layer) && probe.I16(r.Style) && probe.I16(r.Type) &&
              probe.Text(r.Text) && probe.Text(r.Font) && (!withTag || probe.Text(r.Tag));
    if (!ok) return false;
    if (!withTag) r.Tag.clear();
    in = probe;
    return true;
}

DrawingRecords ReadDrawingRecords(const std::uint8_t* data, std::size_t size, bool withTag, int maxRecords) {
    DrawingRecords out;
    ByteReader in(data, size);
    // A record takes at least 90 bytes; reserve no more than the bytes can hold.
    std::size_t most = size / (kRecordNumericBytes + 4);
    if (maxRecords > 0) out.records.reserve(std::min<std::size_t>(most, static_cast<std::size_t>(maxRecords)));
    DrawingRecord r;
    while (static_cast<int>(out.records.size()) < maxRecords) {
        if (!ReadDrawingRecord(in, r, withTag)) {
            out.cutShort = !in.AtEnd();
            break;
        }
        out.records.push_back(std::move(r));
        r = DrawingRecord();
    }
    return out;
}

DrawingRecordStream::DrawingRecordStream(const std::uint8_t* data, std::size_t size, bool withTag)
    : withTag_(withTag), data_(data), size_(size) {}

DrawingRecordStream::DrawingRecordStream(const std::string& path, bool withTag)
    : withTag_(withTag), file_(path, std::ios::binary), fromFile_(true) {
    failed_ = !file_;
}

void DrawingRecordStream::Fill() {
    if (!fromFile_ || fileEnded_ || failed_ || size_ - pos_ >= kMaxRecordBytes) return;
    // Drop what was read and top the buffer up to a few records' most bytes.
    constexpr std::size_t kPiece = 4 * kMaxRecordBytes;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos_));
    const std::size_t kept = buffer_.size();
    buffer_.resize(kPiece);
    file_.read(reinterpret_cast<char*>(buffer_.data() + kept), static_cast<std::streamsize>(kPiece - kept));
    const auto got = static_cast<std::size_t>(file_.gcount());
    buffer_.resize(kept + got);
    if (file_.eof()) fileEnded_ = true;
    else if (!file_) failed_ = true;
    data_ = buffer_.data();
    size_ = buffer_.size();
    pos_ = 0;
}

DrawingRecordStream::Next DrawingRecordStream::Read(DrawingRecord& r) {
    Fill();
    ByteReader in(data_ + pos_, size_ - pos_);
    if (ReadDrawingRecord(in, r, withTag_)) {
        pos_ += in.Pos();
        return Next::Record;
    }
    if (failed_) return Next::Failed;
    return in.AtEnd() ? Next::End : Next::CutShort;
}

bool DrawingRecordStream::MoreBytes() {
    Fill();
    return pos_ < size_;
}

}  // namespace vantrel
