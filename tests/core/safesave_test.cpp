// Saving a file: the mode and group of the file replaced, links followed to the file they
// name, and a temporary name that nobody else can redirect.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/binio.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

const Bytes kNew = {'n', 'e', 'w'};
const Bytes kOld = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};
const Bytes kTheirs = {'t', 'h', 'e', 'i', 'r', 's'};

struct SafeSaveTest : ::testing::Test {
    fs::path dir;
    mode_t umaskBefore = 0;
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("vantrel-safesave-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        umaskBefore = ::umask(022);
    }
    void TearDown() override {
        ::umask(umaskBefore);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string In(const std::string& name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const Bytes& b) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static Bytes Read(const std::string& path) { return ReadWholeFile(path).value_or(Bytes{}); }
    static struct stat Lstat(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st;
    }
    // The names in the test's folder (links included), sorted.
    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A group other than the process's own that it may give a file: one of its supplementary
// groups, or any group for root. None when there is no such group.
std::optional<gid_t> OtherGroupOfMine() {
    if (::geteuid() == 0) return ::getegid() == 4 ? gid_t{5} : gid_t{4};
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid()) return groups[i];
    return std::nullopt;
}

TEST_F(SafeSaveTest, AReplacedFileKeepsItsModeAndGroup) {
    const auto group = OtherGroupOfMine();
    struct Case {
        mode_t mode;
        bool otherGroup;
    } cases[] = {{0600, false}, {0640, true}, {0604, false}, {0660, true}, {0755, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode);
        if (c.otherGroup && !group) continue;
        const std::string path = In("plan.vx9");
        Put(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const gid_t gid = c.otherGroup ? *group : ::getegid();
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), gid), 0);
        ASSERT_EQ(WriteFileAtomically(path, kNew), "");
        const struct stat st = Lstat(path);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(st.st_gid, gid);
        EXPECT_EQ(Read(path), kNew);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"plan.vx9"});
    }
    if (!group) GTEST_SKIP() << "the user belongs to no second group";
}

TEST_F(SafeSaveTest, ANewFileGetsTheModeOfAPlainCreate) {
    for (mode_t mask : {022, 027, 077, 0}) {
        SCOPED_TRACE(testing::Message() << std::oct << mask);
        ::umask(mask);
        const std::string path = In("new.vxh");
        ASSERT_EQ(WriteFileAtomically(path, kNew), "");
        EXPECT_EQ(Lstat(path).st_mode & 07777, 0666 & ~mask);
        fs::remove(path);
    }
}

// plan.vx9 -> shared/plan.vx9 (relative) -> <dir>/real/plan.vx9 (absolute).
TEST_F(SafeSaveTest, ASaveThroughLinksWritesTheFileTheyNameAndTheLinksStay) {
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "shared");
    const std::string real = In("real/plan.vx9");
    Put(real, kOld);
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink(real, dir / "shared/plan.vx9");
    fs::create_symlink("shared/plan.vx9", dir / "plan.vx9");
    ASSERT_EQ(SaveTargetOf(In("plan.vx9")), real);

    ASSERT_EQ(WriteFileAtomically(In("plan.vx9"), kNew), "");
    EXPECT_TRUE(fs::is_symlink(dir / "plan.vx9"));
    EXPECT_TRUE(fs::is_symlink(dir / "shared/plan.vx9"));
    EXPECT_EQ(fs::read_symlink(dir / "plan.vx9"), "shared/plan.vx9");
    EXPECT_EQ(Read(real), kNew);
    EXPECT_EQ(Lstat(real).st_mode & 07777, 0640u);
    // The temporary file was beside the real one and is gone.
    EXPECT_EQ(Names(dir / "real"), std::vector<std::string>{"plan.vx9"});
    EXPECT_EQ(Names(dir / "shared"), std::vector<std::string>{"plan.vx9"});

    // A link to a file not yet there: the file is made where the link points.
    fs::create_symlink("real/later.vx9", dir / "later.vx9");
    ASSERT_EQ(WriteFileAtomically(In("later.vx9"), kNew), "");
    EXPECT_TRUE(fs::is_symlink(dir / "later.vx9"));
    EXPECT_EQ(Read(In("real/later.vx9")), kNew);

    // Links that lead round in a circle: nothing is written anywhere.
    fs::create_symlink("b.vx9", dir / "a.vx9");
    fs::create_symlink("a.vx9", dir / "b.vx9");
    const auto before = Names(dir);
    EXPECT_NE(WriteFileAtomically(In("a.vx9"), kNew), "");
    EXPECT_EQ(Names(dir), before);
}

TEST_F(SafeSaveTest, OnlyAPlainFileIsReplaced) {
    fs::create_directories(dir / "taken.vx9");
    EXPECT_NE(WriteFileAtomically(In("taken.vx9"), kNew), "");
    EXPECT_TRUE(fs::is_directory(dir / "taken.vx9"));
    ASSERT_EQ(::mkfifo(In("pipe.vx9").c_str(), 0600), 0);
    EXPECT_NE(WriteFileAtomically(In("pipe.vx9"), kNew), "");
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.vx9"));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"pipe.vx9", "taken.vx9"}));
}

// Another user at work in a shared folder (sticky and writable by all, as /tmp is): the
// save runs as a user of its own (`nobody`) in a child process, while what another user
// (root) left there must come to no harm.
struct SharedFolderTest : SafeSaveTest {
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;
    static constexpr int kCannotBecomeUser = 77;

    void SetUp() override {
        SafeSaveTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
        ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
    }
    // Runs `save` as the test user; its exit code, or kCannotBecomeUser.
    static int AsUser(const std::function<bool()>& save) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kGroup) != 0 || ::setuid(kUser) != 0)
                ::_exit(kCannotBecomeUser);
            ::_exit(save() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The user's drawing, 0640, in the user's group.
    void UsersFile(const std::string& path, gid_t group = kGroup) {
        Put(path, kOld);
        ASSERT_EQ(::chown(path.c_str(), kUser, group), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    }
};

TEST_F(SharedFolderTest, ALinkOrAFileOfAnotherUserAtTheTemporaryNameIsNeverWrittenThrough) {
    const std::string plan = In("plan.vx9");
    const std::string tmp = TemporaryPathFor(plan);
    const std::string theirs = In("theirs.txt");
    struct Case {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to another user's file", [&] { fs::create_symlink(theirs, tmp); }},
        {"another user's file that all may write", [&] {
             Put(tmp, kTheirs);
             ::chmod(tmp.c_str(), 0666);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsersFile(plan);
        Put(theirs, kTheirs);
        ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
        c.plant();
        const int saved = AsUser([&] { return WriteFileAtomically(plan, kNew).empty(); });
        if (saved == kCannotBecomeUser) GTEST_SKIP() << "cannot act as uid " << kUser;
        EXPECT_EQ(saved, 1) << "the save fails rather than write through the name";
        EXPECT_EQ(Read(theirs), kTheirs);
        EXPECT_EQ(Lstat(theirs).st_uid, 0u);
        EXPECT_EQ(Read(plan), kOld);
        EXPECT_EQ(Read(tmp), kTheirs) << "what holds the name is left as it is";
        fs::remove(tmp);
    }
}

// Root saving where another user left something at the temporary name: root could remove
// it, but it is not root's own leftover, so it stays and the save fails.
TEST_F(SharedFolderTest, WhatAnotherUserLeftAtTheTemporaryNameStaysEvenForRoot) {
    const std::string plan = In("plan.vx9");
    const std::string tmp = TemporaryPathFor(plan);
    Put(plan, kOld);
    Put(In("theirs.txt"), kTheirs);
    struct Case {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"their file", [&] { Put(tmp, kTheirs); }},
        {"their link", [&] { fs::create_symlink(In("theirs.txt"), tmp); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        ASSERT_EQ(::lchown(tmp.c_str(), kUser, kGroup), 0);
        EXPECT_NE(WriteFileAtomically(plan, kNew), "");
        EXPECT_EQ(Lstat(tmp).st_uid, kUser);
        EXPECT_EQ(Read(tmp), kTheirs);
        EXPECT_EQ(Read(In("theirs.txt")), kTheirs);
        EXPECT_EQ(Read(plan), kOld);
        fs::remove(tmp);
    }
}

TEST_F(SharedFolderTest, TheUsersOwnLeftoverIsReplacedAndAGroupTheUserIsNotInIsLeftBehind) {
    const std::string plan = In("plan.vx9");
    const std::string tmp = TemporaryPathFor(plan);
    // The file is in root's group, which the user may not give a file.
    UsersFile(plan, 0);
    Put(tmp, kTheirs);
    ASSERT_EQ(::chown(tmp.c_str(), kUser, kGroup), 0);
    const int saved = AsUser([&] { return WriteFileAtomically(plan, kNew).empty(); });
    if (saved == kCannotBecomeUser) GTEST_SKIP() << "cannot act as uid " << kUser;
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Read(plan), kNew);
    const struct stat st = Lstat(plan);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
}

}  // namespace
}  // namespace vantrel
