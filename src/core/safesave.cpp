// The one way the program writes a file: beside the file, exclusively, then renamed over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/binio.h"

namespace vantrel {

namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

std::string Failure(const std::string& path, int error) { return "Cannot write " + path + ": " + std::strerror(error); }

// The text of the link at `path`; nothing when it cannot be read.
std::optional<std::string> LinkText(const std::string& path, std::size_t sizeHint) {
    std::string text(sizeHint > 0 ? sizeHint + 1 : 256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);  // the link changed under us: read it again
    }
}

// Writes all `size` bytes to `fd`; false with errno set when it could not.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> SaveTargetOf(const std::string& path) {
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // Not there (a new file) or not a link: this is the file written.
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        const auto text = LinkText(at, static_cast<std::size_t>(st.st_size));
        if (!text || text->empty()) return at;
        at = (*text)[0] == '/' ? *text : FolderWithSlashOf(at) + *text;
    }
    return std::nullopt;
}

std::string WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const auto target = SaveTargetOf(path);
    if (!target) return Failure(path, ELOOP);
    struct stat old {};
    const bool existed = ::stat(target->c_str(), &old) == 0;
    // Only a plain file is replaced; a folder, a device or a pipe stays what it is.
    if (existed && !S_ISREG(old.st_mode)) return Failure(path, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);

    // One temporary name per file: a partial one that an interrupted save of the user's left
    // behind is removed first. Whatever else holds the name (a link, another user's file, a
    // folder) stays, and the save fails rather than write through it.
    const std::string tmp = TemporaryPathFor(*target);
    struct stat left {};
    if (::lstat(tmp.c_str(), &left) == 0 && left.st_uid == ::geteuid() && !S_ISDIR(left.st_mode))
        ::unlink(tmp.c_str());
    // A new file takes the mode a plain create gives it; a replaced one is readied unreadable
    // to others and takes the old file's mode once it is complete.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, existed ? 0600 : 0666);
    if (fd < 0) return Failure(path, errno);

    bool ok = WriteAll(fd, data, size);
    if (ok && existed) {
        // The old group where the user may give it; a group the user is not in is not an error.
        struct stat now {};
        if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 &&
            errno != EPERM)
            ok = false;
        // After the group: a change of group clears the set-group bit.
        ok = ok && ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tmp.c_str(), target->c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return Failure(path, error);
    }
    return "";
}

}  // namespace vantrel
