// Saving drawings: the whole drawing with its backup, the selection, one layer, and what a
// failed write leaves behind.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/events.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"
#include "core/binio.h"
#include "files/drawfile.h"
#include "files/texts.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

DrawingRecords RecordsOf(const std::string& path) {
    auto b = Bytes(path);
    return ReadDrawingRecords(b.data(), b.size(), true);
}

class SaveTest : public FilesTest {
protected:
    // A drawing of four lines: slot 2 deleted, slot 3 selected, slot 4 on hidden layer 6;
    // a text with an accented letter; and a name for layer 6.
    void MakeDrawing() {
        AddLine(0, 0, 100, 0);
        AddLine(0, 0, 0, 100);
        AddLine(10, 10, 50, 50);
        AddLine(5, 5, 6, 6, 0xFF00, 6);
        v.ent.EntState[2] = EntStateCode::Out;
        v.ent.EntState[3] = EntStateCode::Sel;
        v.ent.EntState[4] = EntStateCode::Off;
        int t = AddLine(20, 30, 24, 0);
        v.ent.EntType[t] = kText;
        v.ent.EntText[t] = "caf\xC3\xA9";
        v.ent.EntFont[t] = "Arial";
        v.ent.EntTag[t] = "Italic";
        v.ent.EntD1[t] = 45;
        int n = v.EntityCount++;
        v.ent.EntType[n] = kLayerNameRecord;
        v.ent.EntX1[n] = 8;
        v.ent.EntText[n] = "Doors";
        v.ent.EntState[n] = EntStateCode::On;
    }
};

TEST_F(SaveTest, SavedDrawingReopensIdenticalWithoutItsDeletedEntities) {
    MakeDrawing();
    SaveThroughMenu(In("plan.vx9"));

    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& r = p.dialogs.saveRequests[0];
    EXPECT_EQ(r.title, "Save Drawing");
    EXPECT_EQ(r.filter, "Vantrel Drawing (*.vx9)|*.vx9");
    EXPECT_EQ(r.name, "untitled.vx9");
    EXPECT_EQ(r.folder, dir + "/drawings");
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_TRUE(p.dialogs.messages.empty());

    EXPECT_EQ(v.DrawingName, "plan.vx9");
    EXPECT_EQ(v.LastDrawingName, "plan.vx9");
    EXPECT_FALSE(DrawingChanged(v));
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::On);  // the selection is dropped by the save

    DrawingRecords saved = RecordsOf(In("plan.vx9"));
    ASSERT_EQ(saved.records.size(), 6u);  // header and every slot but the deleted one
    EXPECT_EQ(saved.records[0].Type, kHeaderRecord);
    EXPECT_EQ(saved.records[0].Y4, 6);
    // The backup copy lies in the program's folder and holds the same records.
    EXPECT_EQ(Bytes(dir + "/program/planbak.vx9"), Bytes(In("plan.vx9")));

    // Reopen in a fresh program: the deleted line's gap is closed, the rest in order.
    Program q;
    q.dialogs.openAnswers.push_back(In("plan.vx9"));
    MenuClick(*q.v, "fil4");
    Vary& w = *q.v;
    ASSERT_EQ(w.EntityCount, 6);
    const int from[] = {1, 3, 4, 5, 6};
    for (int i = 0; i < 5; ++i) {
        const int a = from[i], b = i + 1;
        EXPECT_EQ(w.ent.EntType[b], v.ent.EntType[a]) << b;
        EXPECT_EQ(w.ent.EntX1[b], v.ent.EntX1[a]) << b;
        EXPECT_EQ(w.ent.EntY2[b], v.ent.EntY2[a]) << b;
        EXPECT_EQ(w.ent.EntLayer[b], v.ent.EntLayer[a]) << b;
        EXPECT_EQ(w.ent.EntColor[b], v.ent.EntColor[a]) << b;
        EXPECT_EQ(w.ent.EntState[b], EntStateCode::On) << b;  // a hidden layer is not stored
    }
    EXPECT_EQ(w.ent.EntText[4], "caf\xC3\xA9");
    EXPECT_EQ(w.ent.EntTag[4], "Italic");
    EXPECT_EQ(w.FontStyle, "Italic");
    EXPECT_EQ(w.LayerName[6], "Doors");
    EXPECT_EQ(w.DrawingName, "plan.vx9");
}

// Every stored column of slot a of one table equals slot b of the other.
void ExpectSameSlot(const EntityTable& x, int a, const EntityTable& y, int b) {
    SCOPED_TRACE("slot " + std::to_string(a) + " -> " + std::to_string(b));
    EXPECT_EQ(x.EntX1[a], y.EntX1[b]);
    EXPECT_EQ(x.EntY1[a], y.EntY1[b]);
    EXPECT_EQ(x.EntX2[a], y.EntX2[b]);
    EXPECT_EQ(x.EntY2[a], y.EntY2[b]);
    EXPECT_EQ(x.EntX3[a], y.EntX3[b]);
    EXPECT_EQ(x.EntY3[a], y.EntY3[b]);
    EXPECT_EQ(x.EntX4[a], y.EntX4[b]);
    EXPECT_EQ(x.EntY4[a], y.EntY4[b]);
    EXPECT_EQ(x.EntX5[a], y.EntX5[b]);
    EXPECT_EQ(x.EntY5[a], y.EntY5[b]);
    EXPECT_EQ(x.EntS1[a], y.EntS1[b]);
    EXPECT_EQ(x.EntS2[a], y.EntS2[b]);
    EXPECT_EQ(x.EntS3[a], y.EntS3[b]);
    EXPECT_EQ(x.EntD1[a], y.EntD1[b]);
    EXPECT_EQ(x.EntD2[a], y.EntD2[b]);
    EXPECT_EQ(x.EntD3[a], y.EntD3[b]);
    EXPECT_EQ(x.EntColor[a], y.EntColor[b]);
    EXPECT_EQ(x.EntLayer[a], y.EntLayer[b]);
    EXPECT_EQ(x.EntStyle[a], y.EntStyle[b]);
    EXPECT_EQ(x.EntType[a], y.EntType[b]);
    EXPECT_EQ(x.EntText[a], y.EntText[b]);
    EXPECT_EQ(x.EntFont[a], y.EntFont[b]);
    EXPECT_EQ(x.EntTag[a], y.EntTag[b]);
}

TEST_F(SaveTest, EveryStoredColumnSurvivesSaveAndBothOpens) {
    // One entity of each drawable kind with every numeric column set, as the program keeps them
    // after an open (angles to two decimals, texts of kinds 1 to 5 empty).
    for (std::int16_t kind = kLine; kind <= kAngularDim; ++kind) {
        int s = AddLine(kind, 2.5f * kind, 3.25f, -4.0f * kind, 0xFF00FF, kind);
        auto& e = v.ent;
        e.EntType[s] = kind;
        e.EntX3[s] = 5;
        e.EntY3[s] = 6.5f;
        e.EntX4[s] = -7;
        e.EntY4[s] = 8;
        e.EntX5[s] = 9;
        e.EntY5[s] = -10.75f;
        e.EntS1[s] = 1;
        e.EntS2[s] = 48;
        e.EntS3[s] = 12.5f;
        e.EntD1[s] = 45.25;
        e.EntD2[s] = 1.0 / 3;
        e.EntD3[s] = 270.5;
        e.EntStyle[s] = kind <= kEllipse ? 3 : 0;
        if (kind >= kText) {
            e.EntText[s] = "\xC2\xBD\" = 6.5";
            e.EntFont[s] = "Courier New";
            e.EntTag[s] = kind % 2 ? "Italic" : "Regular";
        } else {
            e.EntTag[s] = kind == kLine ? "Beginhatch" : "";
        }
    }
    v.UnitCode = "cm";
    v.TextSize = 30;
    v.WorkingLayer = 7;
    SaveThroughMenu(In("all.vx9"));

    Program opened, started;
    opened.dialogs.openAnswers.push_back(In("all.vx9"));
    MenuClick(*opened.v, "fil4");
    started.v->frm.calc.Text = In("all.vx9");
    OpenStartupDrawing(*started.v);
    for (Program* q : {&opened, &started}) {
        Vary& w = *q->v;
        ASSERT_EQ(w.EntityCount, v.EntityCount);
        for (int s = 1; s < v.EntityCount; ++s) {
            ExpectSameSlot(v.ent, s, w.ent, s);
            EXPECT_EQ(w.ent.EntState[s], EntStateCode::On);
        }
        EXPECT_EQ(w.UnitCode, "cm");
        EXPECT_EQ(w.TextSize, 30);
        EXPECT_EQ(w.WorkingLayer, 7);
        EXPECT_TRUE(q->dialogs.messages.empty());
    }
}

TEST_F(SaveTest, FailedSaveSaysSoAndKeepsTheDrawingUnsavedUnderItsName) {
    MakeDrawing();
    v.DrawingName = "site.vx9";
    std::filesystem::create_directories(In("taken.vx9"));  // a folder where the file should go
    const std::pair<std::string, int> cases[] = {{dir + "/no/such/folder/x.vx9", ENOENT}, {In("taken.vx9"), EISDIR}};
    for (const auto& [path, error] : cases) {
        p.dialogs.messages.clear();
        SaveThroughMenu(path);
        ASSERT_EQ(p.dialogs.messages.size(), 1u) << path;
        EXPECT_EQ(p.dialogs.messages[0], "The file could not be written; nothing was saved: " + path + "\nCannot write " +
                                             path + ": " + std::strerror(error));
        EXPECT_EQ(v.DrawingName, "site.vx9");
        EXPECT_EQ(v.DrawingFolder, dir + "/drawings");
        EXPECT_TRUE(DrawingChanged(v));
        EXPECT_FALSE(std::filesystem::exists(dir + "/program/sitebak.vx9"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(In("taken.vx9")));
}

TEST_F(SaveTest, SaveReplacesTheOldFileWholeAndTheBackupFollows) {
    for (int i = 0; i < 20; ++i) AddLine(0, 0, 1.0f * i, 1);
    SaveThroughMenu(In("long.vx9"));
    const auto longer = Bytes(In("long.vx9")).size();
    // A shorter drawing under the same name replaces both files completely.
    v.EntityCount = 3;
    SaveThroughMenu(In("long.vx9"));
    const auto shorter = Bytes(In("long.vx9")).size();
    EXPECT_LT(shorter, longer);
    EXPECT_EQ(RecordsOf(In("long.vx9")).records.size(), 3u);
    EXPECT_EQ(Bytes(dir + "/program/longbak.vx9"), Bytes(In("long.vx9")));
    // No temporary file is left beside them.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/drawings")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

// A save interrupted by a crash leaves its partial temporary file beside the drawing; the
// next save of the same drawing replaces it and leaves only the drawing. The user's own
// files beside it, whatever their names, are never touched.
TEST_F(SaveTest, NextSaveReplacesALeftOverTemporaryFileAndNoFileOfTheUsers) {
    for (int i = 0; i < 5; ++i) AddLine(0, 0, 1.0f * i, 1);
    const std::string leftover = TemporaryPathFor(In("plan.vx9"));
    EXPECT_EQ(leftover, In(".plan.vx9.vantrel-save"));
    WriteBytes(leftover, std::vector<std::uint8_t>(300000, 0xAB));
    std::filesystem::permissions(leftover, std::filesystem::perms::owner_read);
    const std::vector<std::uint8_t> mine(1000, 0x5A);
    for (const char* name : {"plan.vx9.tmp", "plan.vx9~", ".plan.vx9", "plan.vx9.vantrel-save"})
        WriteBytes(In(name), mine);
    SaveThroughMenu(In("plan.vx9"));
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(RecordsOf(In("plan.vx9")).records.size(), 6u);
    EXPECT_FALSE(RecordsOf(In("plan.vx9")).cutShort);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/drawings"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".plan.vx9", "plan.vx9", "plan.vx9.tmp", "plan.vx9.vantrel-save",
                                               "plan.vx9~"}));
    for (const char* name : {"plan.vx9.tmp", "plan.vx9~", ".plan.vx9", "plan.vx9.vantrel-save"})
        EXPECT_EQ(Bytes(In(name)), mine) << name;
}

// Save Drawing onto a link to a private drawing in another folder: the drawing the link
// names is the one saved, it stays private, and the link stays a link.
TEST_F(SaveTest, SaveDrawingThroughALinkWritesThePrivateDrawingItNames) {
    for (int i = 0; i < 5; ++i) AddLine(0, 0, 1.0f * i, 1);
    std::filesystem::create_directories(dir + "/real");
    const std::string real = dir + "/real/plan.vx9";
    WriteBytes(real, std::vector<std::uint8_t>(10, 0));
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("../real/plan.vx9", In("plan.vx9"));
    SaveThroughMenu(In("plan.vx9"));
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_FALSE(DrawingChanged(v));
    EXPECT_TRUE(std::filesystem::is_symlink(In("plan.vx9")));
    EXPECT_EQ(RecordsOf(real).records.size(), 6u);
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(TemporaryPath, IsHiddenBesideTheFileAndFitsAFolder) {
    struct Case {
        std::string path, want;
    } cases[] = {
        {"/home/ann/plan.dxf", "/home/ann/.plan.dxf.vantrel-save"},
        {"plan.dxf", ".plan.dxf.vantrel-save"},
        {"/a b/.hidden", "/a b/..hidden.vantrel-save"},
        // A name near the longest a folder takes is cut to fit, never inside a character.
        {"/d/" + std::string(250, 'x') + ".vx9", "/d/." + std::string(241, 'x') + ".vantrel-save"},
        {"/d/" + std::string(239, 'x') + "\xC3\xA9\xC3\xA9.vx9",
         "/d/." + std::string(239, 'x') + "\xC3\xA9.vantrel-save"},
        {"/d/" + std::string(240, 'x') + "\xC3\xA9\xC3\xA9.vx9", "/d/." + std::string(240, 'x') + ".vantrel-save"},
        // A character of four bytes that the longest name would cut after one, two or three.
        {"/d/" + std::string(238, 'x') + "\xF0\x9F\x98\x80.vx9", "/d/." + std::string(238, 'x') + ".vantrel-save"},
        {"/d/" + std::string(239, 'x') + "\xF0\x9F\x98\x80.vx9", "/d/." + std::string(239, 'x') + ".vantrel-save"},
        {"/d/" + std::string(240, 'x') + "\xF0\x9F\x98\x80.vx9", "/d/." + std::string(240, 'x') + ".vantrel-save"},
        {"/d/" + std::string(237, 'x') + "\xF0\x9F\x98\x80.vx9",
         "/d/." + std::string(237, 'x') + "\xF0\x9F\x98\x80.vantrel-save"},
    };
    for (const Case& c : cases) EXPECT_EQ(TemporaryPathFor(c.path), c.want) << c.path;
}

// A save that fails over an existing drawing file leaves that file as it was, says so, and
// the drawing stays unsaved.
TEST_F(SaveTest, FailedSaveOverAnExistingDrawingLeavesItWhole) {
    for (int i = 0; i < 5; ++i) AddLine(0, 0, 1.0f * i, 1);
    SaveThroughMenu(In("plan.vx9"));
    const auto before = Bytes(In("plan.vx9"));
    ASSERT_FALSE(before.empty());
    AddLine(7, 7, 8, 8);
    // Nothing can be written beside the file: its temporary name is taken by a folder.
    std::filesystem::create_directories(TemporaryPathFor(In("plan.vx9")) + "/inside");
    p.dialogs.messages.clear();
    SaveThroughMenu(In("plan.vx9"));
    // The message names what holds the temporary name and what to do.
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{"The file could not be written; nothing was saved: " + In("plan.vx9") +
                                       "\nCannot write " + In("plan.vx9") + ": the name " + In(".plan.vx9.vantrel-save") +
                                       ", which the save needs for its temporary file, is taken by a folder. Remove it, "
                                       "or save under another name."});
    EXPECT_EQ(Bytes(In("plan.vx9")), before);
    EXPECT_TRUE(DrawingChanged(v));
}

// Past the file-size limit of the process (ulimit -f) the save fails with its message, as
// every failed save does, and the old drawing stays whole: the system's signal does not end the
// program. The save runs in a child process, so that the limit is the child's alone.
TEST_F(SaveTest, SavePastTheFileSizeLimitSaysSoAndLeavesTheOldFileWhole) {
    for (int i = 0; i < 5; ++i) AddLine(0, 0, 1.0f * i, 1);
    const std::string path = In("plan.vx9");
    SaveThroughMenu(path);
    const auto before = Bytes(path);
    constexpr rlim_t kLimit = 4096;
    ASSERT_LT(before.size(), kLimit);
    for (int i = 0; i < 100; ++i) AddLine(0, 0, 1.0f * i, 2);  // far more than the limit lets a file hold
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kLimit;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
        p.dialogs.messages.clear();
        SaveThroughMenu(path);
        const std::vector<std::string> told = {std::string(filetext::kCannotWrite) + path + "\nCannot write " + path +
                                               ": " + std::strerror(EFBIG)};
        if (p.dialogs.messages == told) std::_Exit(0);
        for (const std::string& m : p.dialogs.messages) std::fprintf(stderr, "told: %s\n", m.c_str());
        std::_Exit(DrawingChanged(v) ? 1 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the save was ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "the limit could not be set";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save did not say so as every failed save does";
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST_F(SaveTest, BackupThatCannotBeWrittenIsReported) {
    AddLine(0, 0, 1, 1);
    v.ProgramFolder = dir + "/gone";
    SaveThroughMenu(In("a.vx9"));
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    const std::string backup = dir + "/gone/abak.vx9";
    EXPECT_EQ(p.dialogs.messages[0], "The backup copy could not be written: " + backup + "\nCannot write " + backup +
                                         ": " + std::strerror(ENOENT));
    EXPECT_FALSE(DrawingChanged(v));  // the drawing itself was saved
    EXPECT_EQ(v.DrawingName, "a.vx9");
}

TEST(BackupName, IsTheDrawingNameLessFourCharactersAndBak) {
    struct {
        const char* drawing;
        const char* backup;
    } cases[] = {
        {"plan.vx9", "planbak.vx9"},  {"untitled.vx9", "untitledbak.vx9"},
        {".vx9", "bak.vx9"},          {"ab", "bak.vx9"},
        {"caf\xC3\xA9.vx9", "caf\xC3\xA9" "bak.vx9"},
        {"plancaf\xC3\xA9", "planbak.vx9"},  // four characters, five bytes
        {"x\xE2\x82\xACy\xF0\x9F\x98\x80z", "xbak.vx9"},  // of one to four bytes
        {"../../etc/x.vx9", "xbak.vx9"},  // never out of the program's folder
    };
    for (const auto& c : cases) EXPECT_EQ(BackupFileName(c.drawing), c.backup) << c.drawing;
}

TEST_F(SaveTest, SaveSelectedWritesTheSelectionAndTheLayerNames) {
    MakeDrawing();
    const int saved = v.SavedEntityCount;
    p.dialogs.saveAnswers.push_back(In("part.vx9"));
    MenuClick(v, "fil9");
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.saveRequests[0].title, "Save Selected");
    EXPECT_EQ(p.dialogs.saveRequests[0].name, "selected.vx9");

    DrawingRecords recs = RecordsOf(In("part.vx9"));
    ASSERT_EQ(recs.records.size(), 3u);  // header, the selected line, the layer name
    EXPECT_EQ(recs.records[0].Y4, 3);
    EXPECT_EQ(recs.records[1].X2, 50);
    EXPECT_EQ(recs.records[2].Type, kLayerNameRecord);
    // The name, the folder and the saved count stay; the selection is dropped.
    EXPECT_EQ(v.DrawingName, "untitled.vx9");
    EXPECT_EQ(v.SavedEntityCount, saved);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::On);
}

TEST_F(SaveTest, SaveLayerWritesTheLayerAndCountsItsDeletedSlots) {
    AddLine(0, 0, 1, 1, 0xFF, 2);
    AddLine(0, 0, 2, 2, 0xFF, 2);
    AddLine(0, 0, 3, 3, 0xFF, 3);
    v.ent.EntState[2] = EntStateCode::Out;
    v.LayerName[2] = "Walls";
    MenuClick(v, "ly15");
    ASSERT_EQ(v.frm.Label3.Caption, "Save Layer");
    p.dialogs.saveAnswers.push_back(In("walls.vx9"));
    v.frm.List1.Select(2);
    FilesListClick(v);
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.saveRequests[0].title, "Save Layer");
    EXPECT_EQ(p.dialogs.saveRequests[0].name, "Walls.vx9");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    DrawingRecords recs = RecordsOf(In("walls.vx9"));
    ASSERT_EQ(recs.records.size(), 2u);
    EXPECT_EQ(recs.records[0].Y4, 3);  // the deleted slot is counted, not written
    EXPECT_EQ(recs.records[1].X2, 1);
    EXPECT_EQ(v.DrawingName, "untitled.vx9");

    // A layer without entities offers nothing to save.
    p.dialogs.saveRequests.clear();
    MenuClick(v, "ly15");
    v.frm.List1.Select(9);
    FilesListClick(v);
    EXPECT_TRUE(p.dialogs.saveRequests.empty());
    EXPECT_EQ(v.frm.Label3.Caption, "Save Layer");
}

TEST_F(SaveTest, SaveLayerOfAnEmptyDrawingIsRefused) {
    MenuClick(v, "ly3");
    MenuClick(v, "ly15");
    EXPECT_TRUE(p.dialogs.Shown("No layer to save!"));
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
}

// A drawing of more slots than the 79,900 the commands fill (an Open DXF fills the table) is
// written whole, and its backup copy is the very file.
TEST_F(SaveTest, LargeDrawingsAreWrittenWhole) {
    const int count = 79995;
    for (int s = 1; s < count; ++s) {
        v.ent.EntType[s] = kPoint;
        v.ent.EntColor[s] = 0xFF;
        v.ent.EntState[s] = EntStateCode::On;
    }
    v.EntityCount = count;
    SaveThroughMenu(In("big.vx9"));
    DrawingRecords whole = RecordsOf(In("big.vx9"));
    ASSERT_EQ(whole.records.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(whole.records[0].Y4, count);
    EXPECT_EQ(Bytes(dir + "/program/bigbak.vx9"), Bytes(In("big.vx9")));
}


// A drawing whose table is full to its last slot, as an Open DXF that fills it leaves it,
// with slots set aside among them and long texts in its last slots: Save Drawing writes every
// record the drawing holds (as many as its header counts), the backup is the same file, and
// Open Drawing gives every record and text back.
TEST_F(SaveTest, AFullTableIsWrittenWholeAndOpensWhole) {
    std::string zhes;
    for (int k = 0; k < 9362; ++k) zhes += "\xD0\x96";
    for (int s = 1; s < kEntitySlots; ++s) {
        v.ent.ClearSlot(s, "", "??????", "??????");
        v.ent.EntType[s] = kPoint;
        v.ent.EntColor[s] = 0xFF;
        v.ent.EntX1[s] = static_cast<float>(s);
        v.ent.EntState[s] = s % 10000 == 5000 ? EntStateCode::Out : EntStateCode::On;
    }
    for (int s = kEntitySlots - 20; s < kEntitySlots; ++s) {
        v.ent.EntType[s] = kText;
        v.ent.EntText[s] = zhes.substr(0, 2 * static_cast<std::size_t>(9000 + s % 300));
        v.ent.EntFont[s] = "Garamond";
        v.ent.EntTag[s] = "Regular";
    }
    v.EntityCount = kEntitySlots;
    const int held = kEntitySlots - 1 - 8;
    const StoredBytes text = HeldText(v);
    SaveThroughMenu(In("full.vx9"));
    EXPECT_TRUE(p.dialogs.messages.empty());
    const DrawingRecords records = RecordsOf(In("full.vx9"));
    ASSERT_EQ(records.records.size(), static_cast<std::size_t>(1 + held));
    EXPECT_EQ(records.records[0].Y4, 1 + held);
    EXPECT_FALSE(records.cutShort);
    EXPECT_EQ(Bytes(dir + "/program/fullbak.vx9"), Bytes(In("full.vx9")));

    Program q;
    q.surface.record = false;
    q.dialogs.openAnswers.push_back(In("full.vx9"));
    MenuClick(*q.v, "fil4");
    EXPECT_TRUE(q.dialogs.messages.empty());
    ASSERT_EQ(q.v->EntityCount, 1 + held);
    EXPECT_EQ(HeldText(*q.v), text);
    // Each slot after the eight set aside comes eight slots earlier.
    for (int old = kEntitySlots - 20; old < kEntitySlots; ++old)
        EXPECT_TRUE(q.v->ent.EntText[old - 8] == v.ent.EntText[old]) << old;
    EXPECT_EQ(q.v->ent.EntX1[kEntitySlots - 21 - 8], static_cast<float>(kEntitySlots - 21));
}

}  // namespace
}  // namespace vantrel::test
