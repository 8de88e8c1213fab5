/*
 * Writes and reads the program's binary records: ByteWriter appends each field's raw bytes, texts
 * as a 16-bit length and their Windows-1252 form, and ByteReader checks the bytes left before each
 * field. ByteStream keeps a window over memory or a file, refilled a piece at a time; a reader
 * calls Ahead to see a record's bytes, then Take to consume them. Path helpers split a path at its
 * last slash.
 */
#include "core/binio.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/cp1252.h"
#include "core/utf8.h"

namespace vantrel {

// The F32 and F64 fields copy 4 and 8 raw bytes, which matches the record layout only where float
// and double have those sizes.
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

void ByteWriter::Raw(const void* p, size_t n) {
    // The program runs on little-endian machines only (x86-64, arm64 in LE mode).
    const auto* b = static_cast<const std::uint8_t*>(p);
    buf_.insert(buf_.end(), b, b + n);
}
void ByteWriter::I16(std::int16_t x) { Raw(&x, 2); }
void ByteWriter::I32(std::int32_t x) { Raw(&x, 4); }
void ByteWriter::F32(float x) { Raw(&x, 4); }
void ByteWriter::F64(double x) { Raw(&x, 8); }
void ByteWriter::Text(const std::string& utf8) {
    // Converting first makes the cap count stored bytes, not UTF-8 bytes.
    std::string bytes = Utf8ToCp1252(utf8);
    // Every way in keeps a text within its stored form; were one longer, it would lose its
    // tail, never an escape's part.
    if (bytes.size() > kMostTextChars) bytes.resize(WholeEscapeBytes(bytes, kMostTextChars));
    std::uint16_t len = static_cast<std::uint16_t>(bytes.size());
    Raw(&len, 2);
    Raw(bytes.data(), bytes.size());
}

bool ByteReader::Raw(void* out, size_t n) {
    if (Left() < n) return false;
    std::memcpy(out, p_ + pos_, n);
    pos_ += n;
    return true;
}
bool ByteReader::I16(std::int16_t& x) { return Raw(&x, 2); }
bool ByteReader::I32(std::int32_t& x) { return Raw(&x, 4); }
bool ByteReader::F32(float& x) { return Raw(&x, 4); }
bool ByteReader::F64(double& x) { return Raw(&x, 8); }
bool ByteReader::Text(std::string& utf8) {
    size_t start = pos_;
    std::uint16_t len = 0;
    if (!Raw(&len, 2)) return false;
    // When a length's body is not all there, the position moves back over the length too, so a
    // failed read consumes nothing.
    if (Left() < static_cast<size_t>(len)) {
        pos_ = start;
        return false;
    }
    utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p_ + pos_), static_cast<size_t>(len)));
    pos_ += static_cast<size_t>(len);
    return true;
}

bool ByteReader::SkipText() {
    const size_t start = pos_;
    std::uint16_t len = 0;
    if (!Raw(&len, 2)) return false;
    if (Left() < static_cast<size_t>(len)) {
        pos_ = start;
        return false;
    }
    pos_ += static_cast<size_t>(len);
    return true;
}

bool ByteReader::TextBytes(const std::uint8_t*& bytes, std::uint16_t& n) {
    const size_t start = pos_;
    if (!Raw(&n, 2)) return false;
    if (Left() < static_cast<size_t>(n)) {
        pos_ = start;
        return false;
    }
    bytes = p_ + pos_;
    pos_ += static_cast<size_t>(n);
    return true;
}

ByteStream::ByteStream(const std::vector<std::uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}

// A null pointer reads as an empty stream, whatever size is given.
ByteStream::ByteStream(const std::uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

ByteStream::ByteStream(const std::string& path, size_t piece) : piece_(piece > 0 ? piece : 1), whole_(false) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) file_ = std::fopen(path.c_str(), "rb");
    opened_ = owned_ = file_ != nullptr;
    // A path that is not a plain file, or will not open, leaves the stream whole and empty, so
    // AtEnd is true at once.
    if (!opened_) whole_ = true;
}

ByteStream::ByteStream(std::FILE* f, size_t piece)
    : file_(f), piece_(piece > 0 ? piece : 1), opened_(f != nullptr), whole_(f == nullptr) {}

ByteStream::~ByteStream() {
    if (owned_) std::fclose(file_);
}

// Reads more of the file until `want` bytes lie ahead or the file has ended; what was taken
// before is let go first.
void ByteStream::Fill(size_t want) {
    if (whole_ || size_ - pos_ >= want) return;
    if (pos_ > 0) {
        // The unread tail moves to the buffer's front: with 100 bytes held and 60 taken, 40 move
        // down, taken_ grows by 60 and size_ becomes 40.
        std::memmove(buf_.data(), buf_.data() + pos_, size_ - pos_);
        taken_ += pos_;
        size_ -= pos_;
        pos_ = 0;
    }
    // Room for a piece beyond the bytes wanted: records far shorter than `want` are then read
    // a piece at a time, not moved down the buffer one record at a time.
    if (buf_.size() < want + piece_) buf_.resize(want + piece_);
    data_ = buf_.data();
    while (size_ < want && !whole_) {
        const size_t n = std::fread(buf_.data() + size_, 1, buf_.size() - size_, file_);
        size_ += n;
        // An fread that returns nothing ends the file; ferror tells an error from a plain end.
        if (n == 0) {
            whole_ = true;
            failed_ = std::ferror(file_) != 0;
        }
    }
}

ByteReader ByteStream::Ahead(size_t want) {
    Fill(want);
    // Near the end, the reader covers only the bytes left, so a record that does not fit fails its
    // own checks.
    return ByteReader(data_ + pos_, std::min(want, size_ - pos_));
}

void ByteStream::Take(size_t n) { pos_ += std::min(n, size_ - pos_); }

bool ByteStream::AtEnd() {
    Fill(1);
    return pos_ >= size_;
}

// True only when nothing is left and nothing was ever taken, so a file read to its end is not
// Empty.
bool ByteStream::Empty() { return AtEnd() && taken_ + pos_ == 0; }

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

// Only '/' separates: "a/b/c.vxa" gives "a/b", and "/x" gives "" here but "/" from
// FolderWithSlashOf.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FolderWithSlashOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileTitleOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPathFor(const std::string& path) {
    const std::string folder = FolderWithSlashOf(path);
    std::string name = FileTitleOf(path);
    // A name longer than a folder takes is cut, never inside a UTF-8 character.
    constexpr std::size_t kMostName = 255;
    // The room for the name beside the leading dot and the 13-byte suffix is 255 - 1 - 13 = 241
    // bytes, so the file name stays within 255.
    const std::size_t most = kMostName - 1 - std::strlen(kTemporarySuffix);
    if (name.size() > most) name.resize(WholeUtf8Bytes(name.data(), most));
    return folder + "." + name + kTemporarySuffix;
}

}  // namespace vantrel
