#include "core/binio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/cp1252.h"

namespace vantrel {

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
    std::string bytes = Utf8ToCp1252(utf8);
    if (bytes.size() > 65535) bytes.resize(65535);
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
    if (Left() < static_cast<size_t>(len)) {
        pos_ = start;
        return false;
    }
    utf8 = Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(p_ + pos_), static_cast<size_t>(len)));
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

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // One temporary name per file: a partial one that an interrupted save left behind is
    // replaced by the next save of the same file.
    std::string tmp = path + ".tmp";
    std::remove(tmp.c_str());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return "Cannot write " + path + ": " + std::strerror(errno);
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        int e = errno;
        std::remove(tmp.c_str());
        return "Cannot write " + path + ": " + std::strerror(e);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        std::remove(tmp.c_str());
        return "Cannot write " + path + ": " + std::strerror(e);
    }
    return "";
}

}  // namespace vantrel
