#pragma once
// Little-endian, unpadded records for the program's binary files: written field by field,
// read from memory with a check of the bytes left before every field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class ByteWriter {
public:
    void I16(std::int16_t x);
    void I32(std::int32_t x);
    void F32(float x);
    void F64(double x);
    // Unsigned 16-bit length and the text's Windows-1252 bytes (longer texts are cut at 65,535 bytes).
    void Text(const std::string& utf8);
    const std::vector<std::uint8_t>& Bytes() const { return buf_; }
    std::vector<std::uint8_t>& Bytes() { return buf_; }

private:
    void Raw(const void* p, size_t n);
    std::vector<std::uint8_t> buf_;
};

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, size_t size) : p_(data), n_(size) {}
    explicit ByteReader(const std::vector<std::uint8_t>& b) : p_(b.data()), n_(b.size()) {}
    size_t Left() const { return n_ - pos_; }
    size_t Pos() const { return pos_; }
    bool AtEnd() const { return pos_ >= n_; }
    // Each returns false (and reads nothing) when the bytes left are too few.
    bool I16(std::int16_t& x);
    bool I32(std::int32_t& x);
    bool F32(float& x);
    bool F64(double& x);
    // A text: unsigned 16-bit length and that many bytes, turned into UTF-8.
    bool Text(std::string& utf8);
    // Passes over a text without converting it.
    bool SkipText();

private:
    bool Raw(void* out, size_t n);
    const std::uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

// Reads a whole plain file; nothing when it is missing, a folder, or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// Writes a whole file safely: a temporary file in the same folder, flushed and closed, then
// renamed over `path`. The old file stays untouched when anything fails. Returns an error
// text, empty on success.
std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace vantrel
