#pragma once
// Little-endian, unpadded records for the program's binary files: written field by field,
// read from memory with a check of the bytes left before every field.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class ByteWriter {
public:
    void I16(std::int16_t x);
    void I32(std::int32_t x);
    void F32(float x);
    void F64(double x);
    // Unsigned 16-bit length and the text's file form (core/cp1252.h), at most 65,535 bytes.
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
    // A text: unsigned 16-bit length and that many bytes of its file form, read as UTF-8.
    bool Text(std::string& utf8);
    // Passes over a text without converting it.
    bool SkipText();
    // Passes over a text, giving its stored bytes (valid while the bytes read are).
    bool TextBytes(const std::uint8_t*& bytes, std::uint16_t& n);

private:
    bool Raw(void* out, size_t n);
    const std::uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

// The bytes of a record file, read a piece at a time: a reader looks at the bytes ahead, as
// many as its longest record takes, and then takes the bytes of the record it read. Only
// those bytes are held, whatever the size of the file. Also reads bytes already in memory.
class ByteStream {
public:
    // Reads bytes in memory, which must outlive the stream.
    explicit ByteStream(const std::vector<std::uint8_t>& bytes);
    ByteStream(const std::uint8_t* data, size_t size);
    // Reads the plain file at `path` from its start; Opened() tells whether it could be.
    explicit ByteStream(const std::string& path, size_t piece = 64 * 1024);
    // Reads the open file `f` from where it stands, `piece` bytes at a time (not closed here).
    ByteStream(std::FILE* f, size_t piece);
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    bool Opened() const { return opened_; }
    // The bytes ahead: `want` of them, or all that are left when fewer are.
    ByteReader Ahead(size_t want);
    // Moves past `n` bytes of those ahead.
    void Take(size_t n);
    // No byte is left.
    bool AtEnd();
    // Nothing at all was held: the file or the bytes are empty.
    bool Empty();
    // Reading the file failed.
    bool Failed() const { return failed_; }

private:
    void Fill(size_t want);
    std::FILE* file_ = nullptr;
    bool owned_ = false;
    std::vector<std::uint8_t> buf_;
    const std::uint8_t* data_ = nullptr;
    size_t size_ = 0, pos_ = 0, piece_ = 0;
    bool opened_ = true, whole_ = true, failed_ = false;
    size_t taken_ = 0;  // bytes taken before the piece held
};

// Reads a whole plain file; nothing when it is missing, a folder, or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// The temporary file a save of `path` writes first: hidden, beside it, named after it and
// marked as the program's ("plan.dxf" gives ".plan.dxf.vantrel-save"), so that it is never
// a file of the user's, and the same for every save of that file.
// The parts of a path about its last slash: the folder without that slash ("" when there is
// none), the folder with it (ready for a name to be appended), and the file's name (the whole
// path when there is no slash).
std::string FolderOf(const std::string& path);
std::string FolderWithSlashOf(const std::string& path);
std::string FileTitleOf(const std::string& path);

inline constexpr const char* kTemporarySuffix = ".vantrel-save";
std::string TemporaryPathFor(const std::string& path);

// Past the file-size limit of the process (ulimit -f) the system ends a process that writes on
// with its signal SIGXFSZ: ignored, the write fails with EFBIG instead, and the save says so as
// every failed save does. WriteFileAtomically sees to it before its first write; the program's
// main at start-up, for what the window's toolkit writes by itself.
void LetWritesFailAtTheFileSizeLimit();

// Writes a whole file safely; every file the program writes goes through here. A link at
// `path` is followed to the file it names, which is the one written, and stays a link; a link
// of another user in a folder that everybody may write and that is sticky (as /tmp) is
// followed only where the system would follow it (see SaveTargetOf), else the save is refused.
// The bytes go into the temporary file beside that file, created anew (never through a link,
// never into a file that is already there; a leftover of an interrupted save is removed only
// when it is the user's own, anything else there makes a refusal that names it), flushed to
// the disk and closed, then renamed over the file, and the folder is flushed. A file that was
// there keeps its mode and, where the user may set it, its group; where the group cannot be
// kept, the group gets at most what others have. A new file gets the mode a plain create
// gives (0666 less the umask). The old file stays untouched when anything fails before the
// rename.
// Returns an error text, empty on success.
std::string WriteFileAtomically(const std::string& path, const std::uint8_t* data, size_t size);
inline std::string WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}

// The file a save writes, or why none is.
struct SaveTarget {
    std::string file;     // the file written; empty on a refusal
    std::string refusal;  // the message when the save is refused; empty otherwise
};
// The file a save of `path` writes: `path` itself, or the end of the chain of links it starts
// (a link's relative target is taken from the link's folder). A refusal when the chain is
// longer than the system follows, or when it passes a link the system would not follow for
// this user: a link of another user, in a folder that everybody may write and that is sticky,
// whose owner does not own that folder.
SaveTarget SaveTargetOf(const std::string& path);

}  // namespace vantrel
