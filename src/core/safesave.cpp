// The one way the program writes a file: beside the file, exclusively, then renamed over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "core/binio.h"

namespace vantrel {

namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

// The message of every save that fails: "Cannot write <path>: " and why.
std::string CannotWrite(const std::string& path, const std::string& why) { return "Cannot write " + path + ": " + why; }
std::string CannotWrite(const std::string& path, int error) { return CannotWrite(path, std::strerror(error)); }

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

// Whether the system would follow the link at `at` (`link` is what lstat says of it) for this
// user: the user's own link, a link in a folder that is not both writable by everybody and
// sticky, or a link whose owner owns that folder. In a shared folder such as /tmp anybody may
// place a link under the name a user is about to save, and it must not lead the save to a
// file of the user's. The writer resolves links itself, so the system's own guard does not
// apply and the rule is kept here, for root too.
bool MayFollowLink(const struct stat& link, const std::string& at) {
    if (link.st_uid == ::geteuid()) return true;
    struct stat folder {};
    if (::stat((FolderWithSlashOf(at) + ".").c_str(), &folder) != 0) return false;
    if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
    return folder.st_uid == link.st_uid;
}

// What a file is, as a message names it ("a symbolic link that belongs to another user").
std::string KindOf(const struct stat& st) {
    const char* kind = S_ISDIR(st.st_mode)                         ? "a folder"
                       : S_ISLNK(st.st_mode)                       ? "a symbolic link"
                       : S_ISFIFO(st.st_mode)                      ? "a pipe"
                       : S_ISSOCK(st.st_mode)                      ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                   : "a file";
    return st.st_uid == ::geteuid() ? kind : std::string(kind) + " that belongs to another user";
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

// Creates the temporary file `tmp` of the save of `path`, anew. One temporary name per file:
// a partial one that an interrupted save of the user's left behind is removed first. Whatever
// else holds the name (a link, another user's file, a folder) stays, and the save fails
// rather than write through it, naming what is there. A new file takes the mode a plain
// create gives it; a replaced one (`existed`) is readied unreadable to others and takes the
// old file's mode once it is complete. The descriptor, or -1 with the message in `failure`.
int CreateTemporary(const std::string& path, const std::string& tmp, bool existed, std::string& failure) {
    struct stat left {};
    if (::lstat(tmp.c_str(), &left) == 0 && left.st_uid == ::geteuid() && !S_ISDIR(left.st_mode))
        ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, existed ? 0600 : 0666);
    if (fd >= 0) return fd;
    const int error = errno;
    if (error == EEXIST && ::lstat(tmp.c_str(), &left) == 0)
        failure = CannotWrite(path, "the name " + tmp + ", which the save needs for its temporary file, is taken by " +
                                        KindOf(left) + ". Remove it, or save under another name.");
    else
        failure = CannotWrite(path, error);
    return -1;
}

// The mode of a file that replaces one of mode `old`: the same, unless the old group could not
// be kept. The file then stays in the group it was made in (the user's own, or the folder's),
// whose members the owner never chose: they get at most what everybody else has (0664 gives
// 0644, 0640 gives 0600), and no set-group bit, which was meant for the old group.
mode_t ReplacingMode(mode_t old, bool groupKept) {
    const mode_t mode = old & 07777;
    if (groupKept) return mode;
    const mode_t group = mode & S_IRWXG & ((mode & S_IRWXO) << 3);
    return (mode & ~static_cast<mode_t>(S_IRWXG | S_ISGID)) | group;
}

// Gives the temporary file `fd` the group of the file `old` it replaces, where the user may
// give it (a group the user is not in is not an error), then its mode; false with errno set
// when either fails.
bool TakeModeAndGroup(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    bool groupKept = true;
    if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        if (errno != EPERM) return false;
        groupKept = false;
    }
    // After the group: a change of group clears the set-group bit.
    return ::fchmod(fd, ReplacingMode(old.st_mode, groupKept)) == 0;
}

// Flushes and closes the temporary file `fd`, then renames it over `target`; `ok` false when
// the file is already known not to be whole (errno then says why). The bytes are on the disk
// before the name is: a rename of an unflushed file may leave an empty file after a power
// cut. True when the new file is in place; else false with `error` set, and the temporary
// file is removed.
bool PutInPlace(int fd, bool ok, const std::string& tmp, const std::string& target, int& error) {
    ok = ok && ::fsync(fd) == 0;
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Flushes the folder `file` is in, so that a rename into it lasts through a power cut; the
// error number when the system reports a failure, 0 otherwise. A folder that cannot be
// opened for reading (one the user may write but not list) cannot be flushed by the user and
// is left to the system, as is a file system that has nothing to flush for a folder.
int SyncFolderOf(const std::string& file) {
    const int fd = ::open((FolderWithSlashOf(file) + ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

SaveTarget SaveTargetOf(const std::string& path) {
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // Not there (a new file) or not a link: this is the file written.
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {at, {}};
        if (!MayFollowLink(st, at))
            return {{}, CannotWrite(path, "the symbolic link " + at +
                                              " belongs to another user and lies in a folder that everybody may write, "
                                              "so it is not followed.")};
        const auto text = LinkText(at, static_cast<std::size_t>(st.st_size));
        if (!text || text->empty()) return {at, {}};
        at = (*text)[0] == '/' ? *text : FolderWithSlashOf(at) + *text;
    }
    return {{}, CannotWrite(path, ELOOP)};
}

void LetWritesFailAtTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::string WriteFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t size) {
    static const bool writesFail = (LetWritesFailAtTheFileSizeLimit(), true);
    static_cast<void>(writesFail);
    const SaveTarget found = SaveTargetOf(path);
    if (!found.refusal.empty()) return found.refusal;
    const std::string& target = found.file;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // Only a plain file is replaced; a folder, a device or a pipe stays what it is.
    if (existed && !S_ISREG(old.st_mode)) return CannotWrite(path, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);

    const std::string tmp = TemporaryPathFor(target);
    std::string failure;
    const int fd = CreateTemporary(path, tmp, existed, failure);
    if (fd < 0) return failure;
    const bool written = WriteAll(fd, data, size) && (!existed || TakeModeAndGroup(fd, old));
    int error = 0;
    if (!PutInPlace(fd, written, tmp, target, error)) return CannotWrite(path, error);
    // The new file is in place; the rename itself is on the disk once its folder is.
    if (const int folderError = SyncFolderOf(target))
        return CannotWrite(path, "the new file is in its place, but its folder could not be flushed to the disk (" +
                                     std::string(std::strerror(folderError)) +
                                     "), so a power cut may still bring the old file back. Save again.");
    return "";
}

}  // namespace vantrel
