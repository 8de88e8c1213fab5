// The writer's system calls in order: the temporary file is flushed to the disk before it is
// renamed over the file, and the folder after the rename; a failed flush fails the save.
// This program is linked with the calls wrapped (-Wl,--wrap=...), so the test sees every
// fsync and rename the writer makes and can make an fsync fail; it is a program of its own
// because the wrapping holds for everything linked into it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/binio.h"
#include "support/scratch.h"

namespace {

// One call the writer made: a flush of the file or folder at `path` (as it was named when
// flushed), or a rename of `path` to `to`.
struct Call {
    enum Kind { Sync, Rename } kind;
    std::string path, to;
};

// What the wrapped calls do while a test watches; nothing is recorded or changed otherwise.
struct Watch {
    bool on = false;
    bool failFileSync = false;    // an fsync of a plain file fails with EIO
    bool failFolderSync = false;  // an fsync of a folder fails with EIO
    std::vector<Call> calls;
};
Watch watch;

std::string PathOfFd(int fd) {
    char buf[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), buf, sizeof buf - 1);
    return n < 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
}

// A flush by either call: the record, and whether it is made to fail.
bool FailedSync(int fd) {
    if (!watch.on) return false;
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    watch.calls.push_back({Call::Sync, PathOfFd(fd), {}});
    return folder ? watch.failFolderSync : watch.failFileSync;
}

}  // namespace

// The wrapped calls: the linker sends the program's calls of fsync and the others here, and
// __real_X reaches the system's own.
extern "C" {
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromDir, const char* from, int toDir, const char* to);

int __wrap_fsync(int fd) {
    const int result = __real_fsync(fd);
    if (FailedSync(fd)) {
        errno = EIO;
        return -1;
    }
    return result;
}
int __wrap_fdatasync(int fd) {
    const int result = __real_fdatasync(fd);
    if (FailedSync(fd)) {
        errno = EIO;
        return -1;
    }
    return result;
}
int __wrap_rename(const char* from, const char* to) {
    if (watch.on) watch.calls.push_back({Call::Rename, from, to});
    return __real_rename(from, to);
}
// Not used by the writer today; a rename through it is seen all the same (as relative
// names, which no check below takes for the file's).
int __wrap_renameat(int fromDir, const char* from, int toDir, const char* to) {
    if (watch.on) watch.calls.push_back({Call::Rename, from, to});
    return __real_renameat(fromDir, from, toDir, to);
}
}

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {'o', 'l', 'd'};
const Bytes kNew = {'n', 'e', 'w', ' ', 'f', 'i', 'l', 'e'};

struct SafeSaveSyncTest : ::testing::Test {
    test::ScratchFolder scratch{"safesync"};
    const fs::path dir = fs::canonical(scratch.path());  // as /proc names the files
    void SetUp() override { watch = Watch{}; }
    void TearDown() override { watch = Watch{}; }
    std::string In(const std::string& name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const Bytes& b) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static Bytes Read(const std::string& path) { return ReadWholeFile(path).value_or(Bytes{}); }
    // Saves with the calls recorded.
    static std::string Save(const std::string& path, const Bytes& bytes) {
        watch.calls.clear();
        watch.on = true;
        std::string error = WriteFileAtomically(path, bytes);
        watch.on = false;
        return error;
    }
    // Where in the recorded calls the first one of `kind` on `path` is; -1 when there is none.
    static int IndexOf(Call::Kind kind, const std::string& path) {
        for (std::size_t i = 0; i < watch.calls.size(); ++i)
            if (watch.calls[i].kind == kind && watch.calls[i].path == path) return static_cast<int>(i);
        return -1;
    }
    static std::string Recorded() {
        std::string text;
        for (const Call& c : watch.calls)
            text += (c.kind == Call::Sync ? "sync " + c.path : "rename " + c.path + " -> " + c.to) + "\n";
        return text;
    }
};

// A new file, a replaced one, and one saved through a link into another folder: the
// temporary file is flushed while it still has its temporary name, then renamed over the
// file, and then the folder of the file is flushed.
TEST_F(SafeSaveSyncTest, TheFileIsFlushedBeforeTheRenameAndTheFolderAfter) {
    fs::create_directories(dir / "real");
    struct Case {
        const char* what;
        std::string path, written;  // the path saved, the file that is written
    } cases[] = {
        {"a new file", In("new.vx9"), In("new.vx9")},
        {"a file replaced", In("old.vx9"), In("old.vx9")},
        {"a file saved through a link", In("link.vx9"), In("real/plan.vx9")},
    };
    Put(In("old.vx9"), kOld);
    Put(In("real/plan.vx9"), kOld);
    fs::create_symlink("real/plan.vx9", dir / "link.vx9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Save(c.path, kNew), "");
        EXPECT_EQ(Read(c.written), kNew);
        const std::string tmp = TemporaryPathFor(c.written);
        const int synced = IndexOf(Call::Sync, tmp);
        const int renamed = IndexOf(Call::Rename, tmp);
        const int folderSynced = IndexOf(Call::Sync, FolderOf(c.written));
        ASSERT_GE(renamed, 0) << Recorded();
        EXPECT_EQ(watch.calls[static_cast<std::size_t>(renamed)].to, c.written);
        EXPECT_GE(synced, 0) << "the temporary file is flushed under its own name\n" << Recorded();
        EXPECT_LT(synced, renamed) << "and before it is renamed\n" << Recorded();
        EXPECT_GT(folderSynced, renamed) << "the folder is flushed after the rename\n" << Recorded();
    }
}

// A flush of the file that fails is a failed save: nothing is renamed, the old file keeps its
// bytes, no temporary file is left, and the message gives the system's reason.
TEST_F(SafeSaveSyncTest, AFailedFlushOfTheFileFailsTheSave) {
    const std::string path = In("plan.vx9");
    for (bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "a file replaced" : "a new file");
        if (existed) Put(path, kOld);
        else fs::remove(path);
        watch.failFileSync = true;
        EXPECT_EQ(Save(path, kNew), "Cannot write " + path + ": " + std::strerror(EIO));
        watch.failFileSync = false;
        EXPECT_EQ(IndexOf(Call::Rename, TemporaryPathFor(path)), -1) << Recorded();
        if (existed) EXPECT_EQ(Read(path), kOld);
        else EXPECT_FALSE(fs::exists(path));
        EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
    }
}

// A flush of the folder that fails after the rename: the new file is complete and in place
// (the old one is gone), and the save is reported as failed, so that the drawing is not taken
// for safely saved; the message says the file is in place and why the save is not sure.
TEST_F(SafeSaveSyncTest, AFailedFlushOfTheFolderIsReportedWithTheNewFileInPlace) {
    const std::string path = In("plan.vx9");
    Put(path, kOld);
    watch.failFolderSync = true;
    EXPECT_EQ(Save(path, kNew), "Cannot write " + path +
                                    ": the new file is in its place, but its folder could not be flushed to the disk (" +
                                    std::strerror(EIO) + "), so a power cut may still bring the old file back. Save again.");
    EXPECT_EQ(Read(path), kNew);
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
}

}  // namespace
}  // namespace vantrel
