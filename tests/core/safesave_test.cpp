// Saving a file: the mode and group of the file replaced, links followed to the file they
// name where the system would follow them, and a temporary name that nobody else can
// redirect, named in the message when something blocks it.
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
#include <string>
#include <vector>

#include "core/binio.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

const Bytes kNew = {'n', 'e', 'w'};
const Bytes kOld = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};
const Bytes kTheirs = {'t', 'h', 'e', 'i', 'r', 's'};

struct SafeSaveTest : ::testing::Test {
    test::ScratchFolder scratch{"safesave"};
    const fs::path dir = scratch.path();
    mode_t umaskBefore = 0;
    void SetUp() override { umaskBefore = ::umask(022); }
    void TearDown() override { ::umask(umaskBefore); }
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
    ASSERT_EQ(SaveTargetOf(In("plan.vx9")).file, real);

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

// Two users at work in a shared folder (sticky and writable by all, as /tmp is). Root runs
// the test; the other users are processes of their own, forked and switched to an unused
// user id: `nobody` saves where root left its files, and kOther plants links and files where
// root is about to save.
struct SharedFolderTest : SafeSaveTest {
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;
    static constexpr uid_t kOther = 54321;
    static constexpr int kCannotBecomeUser = 77;

    void SetUp() override {
        SafeSaveTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
        ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
    }
    // Runs `work` in a child process as `uid` (group the same number, no other groups);
    // its exit code: 0 when `work` succeeded, 1 when not, or kCannotBecomeUser.
    static int As(uid_t uid, const std::function<bool()>& work) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(uid)) != 0 || ::setuid(uid) != 0)
                ::_exit(kCannotBecomeUser);
            ::_exit(work() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static int AsUser(const std::function<bool()>& save) { return As(kUser, save); }
    // The other user makes a link at `at` whose text is `text`; false when it could not.
    static bool OthersLink(const std::string& text, const std::string& at) {
        return As(kOther, [&] { return ::symlink(text.c_str(), at.c_str()) == 0; }) == 0;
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
// it, but it is not root's own leftover, so it stays, and the save fails with a message that
// names it, says what it is and what to do.
TEST_F(SharedFolderTest, WhatAnotherUserLeftAtTheTemporaryNameStaysAndIsNamed) {
    const std::string plan = In("plan.vx9");
    const std::string tmp = TemporaryPathFor(plan);
    Put(plan, kOld);
    Put(In("theirs.txt"), kTheirs);
    ASSERT_EQ(::chmod(In("theirs.txt").c_str(), 0666), 0);
    struct Case {
        const char* kind;
        uid_t owner;
        std::function<bool()> plant;
    } cases[] = {
        {"a file that belongs to another user", kOther,
         [&] { return ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666) >= 0; }},
        {"a symbolic link that belongs to another user", kOther,
         [&] { return ::symlink(In("theirs.txt").c_str(), tmp.c_str()) == 0; }},
        {"a pipe that belongs to another user", kOther, [&] { return ::mkfifo(tmp.c_str(), 0666) == 0; }},
        {"a folder that belongs to another user", kOther, [&] { return ::mkdir(tmp.c_str(), 0777) == 0; }},
        // Root's own folder is not a leftover either.
        {"a folder", 0, [&] { return ::mkdir(tmp.c_str(), 0777) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.owner == 0) ASSERT_TRUE(c.plant());
        else {
            const int planted = As(c.owner, c.plant);
            if (planted == kCannotBecomeUser) GTEST_SKIP() << "cannot act as uid " << c.owner;
            ASSERT_EQ(planted, 0);
        }
        const struct stat before = Lstat(tmp);
        ASSERT_EQ(before.st_uid, c.owner);
        EXPECT_EQ(WriteFileAtomically(plan, kNew), "Cannot write " + plan + ": the name " + tmp +
                                                       ", which the save needs for its temporary file, is taken by " +
                                                       c.kind + ". Remove it, or save under another name.");
        const struct stat after = Lstat(tmp);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Read(In("theirs.txt")), kTheirs);
        EXPECT_EQ(Read(plan), kOld);
        fs::remove(tmp);
    }
}

// A file whose group the user is not in is saved in the user's own group, which gets at most
// what everybody else has (and no set-group bit); a group the user is in is kept with the mode.
TEST_F(SharedFolderTest, WhereTheGroupCannotBeKeptItGetsAtMostWhatOthersHave) {
    const std::string plan = In("plan.vx9");
    struct Case {
        gid_t group;  // the file's group before the save
        mode_t before, after;
        gid_t groupAfter;
    } cases[] = {
        {0, 0640, 0600, kGroup},         {0, 0664, 0644, kGroup},         {0, 02770, 0700, kGroup},
        {0, 0600, 0600, kGroup},         {0, 0674, 0644, kGroup},         {0, 02775, 0755, kGroup},
        {0, 0606, 0606, kGroup},         {kGroup, 0640, 0640, kGroup},    {kGroup, 0664, 0664, kGroup},
        {kGroup, 02770, 02770, kGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", mode " << std::oct << c.before);
        UsersFile(plan, c.group);
        ASSERT_EQ(::chmod(plan.c_str(), c.before), 0);
        const int saved = AsUser([&] { return WriteFileAtomically(plan, kNew).empty(); });
        if (saved == kCannotBecomeUser) GTEST_SKIP() << "cannot act as uid " << kUser;
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(Read(plan), kNew);
        const struct stat st = Lstat(plan);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(st.st_uid, kUser);
        EXPECT_EQ(st.st_gid, c.groupAfter);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"plan.vx9"});
    }
}

TEST_F(SharedFolderTest, TheUsersOwnLeftoverIsReplaced) {
    const std::string plan = In("plan.vx9");
    const std::string tmp = TemporaryPathFor(plan);
    UsersFile(plan);
    Put(tmp, kTheirs);
    ASSERT_EQ(::chown(tmp.c_str(), kUser, kGroup), 0);
    const int saved = AsUser([&] { return WriteFileAtomically(plan, kNew).empty(); });
    if (saved == kCannotBecomeUser) GTEST_SKIP() << "cannot act as uid " << kUser;
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Read(plan), kNew);
    EXPECT_EQ(Lstat(plan).st_mode & 07777, 0640u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
}

// Another user places a link at the name root is about to save under, pointing at a file of
// root's (or at a name where none is yet). In a shared folder the system would not follow
// it for root, and neither does the save: it is refused with a message naming the link, and
// every file stays as it was. The same for a link further along a chain.
TEST_F(SharedFolderTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    fs::create_directories(dir / "home");
    const std::string notes = In("home/notes.txt");
    const std::string plan = In("plan.vx9");
    struct Case {
        const char* what;
        std::string text;       // what the other user's link names
        std::string ownLink;    // root's own link that leads to it ("" for none)
        std::string theirLink;  // where the other user's link is
    } cases[] = {
        {"a link to the user's file", notes, "", plan},
        {"a link to a file not there yet", In("home/new.txt"), "", plan},
        {"the user's own link leading to theirs", notes, plan, In("their.vx9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(notes, kOld);
        if (!c.ownLink.empty()) fs::create_symlink("their.vx9", c.ownLink);
        if (!OthersLink(c.text, c.theirLink)) GTEST_SKIP() << "cannot act as uid " << kOther;
        ASSERT_EQ(Lstat(c.theirLink).st_uid, kOther);
        const auto before = Names(dir);
        EXPECT_EQ(WriteFileAtomically(plan, kNew), "Cannot write " + plan + ": the symbolic link " + c.theirLink +
                                                       " belongs to another user and lies in a folder that everybody "
                                                       "may write, so it is not followed.");
        EXPECT_EQ(Read(notes), kOld);
        EXPECT_EQ(Names(dir / "home"), std::vector<std::string>{"notes.txt"}) << "nothing made there";
        EXPECT_EQ(Names(dir), before);
        EXPECT_EQ(fs::read_symlink(c.theirLink), c.text);
        fs::remove(c.theirLink);
        if (!c.ownLink.empty()) fs::remove(c.ownLink);
    }
}

// Where the system would follow another user's link for root, so does the save: in a folder
// that is not both writable by all and sticky, or one that the link's owner owns; and
// root's own links are followed in the shared folder too.
TEST_F(SharedFolderTest, LinksTheSystemWouldFollowAreFollowed) {
    fs::create_directories(dir / "home");
    const std::string notes = In("home/notes.txt");
    struct Case {
        const char* what;
        mode_t folderMode;  // the link's folder, made by root and given that mode after the link is made
        uid_t folderOwner;
        uid_t linkOwner;
    } cases[] = {
        {"root's own link in a shared folder", 01777, 0, 0},
        {"their link in a folder writable by all but not sticky", 0777, 0, kOther},
        {"their link in a sticky folder not writable by all", 01775, 0, kOther},
        {"their link in a shared folder of their own", 01777, kOther, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(notes, kOld);
        const fs::path folder = dir / "f";
        fs::create_directories(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
        const std::string link = (folder / "plan.vx9").string();
        if (c.linkOwner == 0) fs::create_symlink(notes, link);
        else if (!OthersLink(notes, link)) GTEST_SKIP() << "cannot act as uid " << kOther;
        ASSERT_EQ(Lstat(link).st_uid, c.linkOwner);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        EXPECT_EQ(WriteFileAtomically(link, kNew), "");
        EXPECT_EQ(Read(notes), kNew);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Names(dir / "home"), std::vector<std::string>{"notes.txt"});
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace vantrel
