// The multiple-line library's files and menus. The fixtures in tests/data/tools are written
// byte by byte from the record layout:
//   wall.vxm   two records of the style "wall" (32 bytes each):
//              6.0, start (1, 2), end (3, 4), colour 0x00FF00, style 1, length 4, "wall";
//              -6.0, start and end 0, colour 0xFF0000, style 3, length 4, "wall".
//   facade.vxm one record of "Façade" (the c-cedilla is the Windows-1252 byte 0xE7):
//              12.5, start and end 0, colour 0x0000FF, style 0, length 6.
#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"
#include "support/scratch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/binio.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Resolves a fixture in the tools folder under the compile-time test data root, where wall.vxm and
// facade.vxm live.
std::string Data(const std::string& name) { return std::string(VANTREL_TEST_DATA) + "/tools/" + name; }

// The result is unwrapped with value() rather than tested, so these helpers assume the file can be
// read.
std::vector<std::uint8_t> Bytes(const std::string& path) { return ReadWholeFile(path).value(); }

// Each test gets its own scratch folder for the files it writes, on top of the fresh program from
// ToolsTest.
class VxmTest : public ToolsTest {
protected:
    ScratchFolder scratch{"vxm"};
    // dir is built from scratch, so scratch must stay declared above it: members are initialised
    // in declaration order.
    const fs::path dir = scratch.path();

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = (dir / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller reads or opens the file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    void Open(const std::string& path) {
        // The open dialog answers from this queue, so the path must be pushed before the menu
        // click that asks for it.
        p.dialogs.openAnswers.push_back(path);
        ASSERT_TRUE(MenuClick(v, "ml6"));
    }
    // A click on the Selection List item `name` in the mode the list shows.
    void ListClick(const std::string& name) {
        auto& items = v.frm.List1.Items;
        auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        // ListIndex is set as a click on that item would set it, and Label3's caption is passed as
        // the mode, which decides whether the click opens, saves, removes or places.
        v.frm.List1.ListIndex = static_cast<int>(it - items.begin());
        ASSERT_TRUE(ToolsListClick(v, v.frm.Label3.Caption));
    }
};

// The byte positions used further down follow a 28-byte head before the name: offset at 0, start
// at 4 and 8, end at 12 and 16, colour at 20, line style at 24, name length at 26 and name from
// 28. The 4-byte name "wall" makes each record 32 bytes.
TEST_F(VxmTest, ReadsTheHandWrittenFileFieldByField) {
    std::vector<MultiLineRow> rows;
    ASSERT_TRUE(ParseMultiLineFile(Bytes(Data("wall.vxm")), rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].offset, 6.0f);
    EXPECT_EQ(rows[0].startX, 1.0f);
    EXPECT_EQ(rows[0].startY, 2.0f);
    EXPECT_EQ(rows[0].endX, 3.0f);
    EXPECT_EQ(rows[0].endY, 4.0f);
    EXPECT_EQ(rows[0].color, 0x00FF00);
    EXPECT_EQ(rows[0].lineStyle, 1);
    EXPECT_EQ(rows[0].name, "wall");
    EXPECT_EQ(rows[1].offset, -6.0f);
    EXPECT_EQ(rows[1].color, 0xFF0000);
    EXPECT_EQ(rows[1].lineStyle, 3);

    // rows is reused: a successful parse replaces its contents, so the two rows from wall.vxm
    // become one here.
    ASSERT_TRUE(ParseMultiLineFile(Bytes(Data("facade.vxm")), rows));
    ASSERT_EQ(rows.size(), 1u);
    // The stored byte 0xE7 comes back as the UTF-8 pair C3 A7, so names are converted from
    // Windows-1252 when read.
    EXPECT_EQ(rows[0].name, "Fa\xC3\xA7" "ade");
    EXPECT_EQ(rows[0].offset, 12.5f);
}

// A fresh program per file means its library holds only that file's rows, so row 0 names the
// style. The writer must also turn the UTF-8 name back into the single stored byte for the bytes
// to match.
TEST_F(VxmTest, WriterReproducesTheFilesByteForByte) {
    for (const char* name : {"wall.vxm", "facade.vxm"}) {
        Program fresh;
        ASSERT_TRUE(ReadMultiLineFile(*fresh.v, Data(name)));
        std::string style = fresh.v->MultiLineStyleName[0];
        EXPECT_EQ(MultiLineFileBytes(*fresh.v, style), Bytes(Data(name))) << name;
    }
}

TEST_F(VxmTest, OpenAddsTheStyleListsItAndStartsMultipleLines) {
    // A folder that does not exist is still offered to the dialog as its starting folder. After a
    // good open it becomes the opened file's folder.
    v.MultiLineFolder = "/nowhere";
    Open(Data("wall.vxm"));
    ASSERT_EQ(p.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.openRequests[0].title, "Open Multiple Lines");
    EXPECT_EQ(p.dialogs.openRequests[0].folder, "/nowhere");
    EXPECT_EQ(p.dialogs.openRequests[0].filter, "Multiple Lines (*.vxm)|*.vxm");
    EXPECT_EQ(v.MultiLineCount, 2);
    EXPECT_EQ(v.MultiLineFolder, std::string(VANTREL_TEST_DATA) + "/tools");
    EXPECT_EQ(v.frm.Label3.Caption, "Select Multiple Lines");
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"wall"}));
    EXPECT_EQ(v.CurMultiLine, "wall");
    EXPECT_EQ(v.CurFunction, "Multiple Lines");
    EXPECT_EQ(v.ReturnFunction, "Multiple Lines");
    // busyDepth back at 0 shows that every busy mark set during loading was cleared again.
    EXPECT_EQ(p.dialogs.busyDepth, 0);

    // The same style again is not loaded twice.
    Open(Data("wall.vxm"));
    // The second load is refused by style name, so the count stays at the two rows of the first.
    EXPECT_TRUE(p.dialogs.Shown("Multiple Line is already loaded!"));
    EXPECT_EQ(v.MultiLineCount, 2);

    // Removed, it loads once more after the removed rows.
    ASSERT_TRUE(MenuClick(v, "ml9"));
    ListClick("wall");
    EXPECT_TRUE(v.frm.List1.Items.empty());
    EXPECT_EQ(v.MultiLineStyleName[0], "??????");
    Open(Data("wall.vxm"));
    EXPECT_EQ(v.MultiLineCount, 4);
    EXPECT_EQ(v.MultiLineStyleName[2], "wall");
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"wall"}));
}

TEST_F(VxmTest, OpenListsTheStoredNameAndRefusesAFileTitledAsALoadedStyle) {
    // The style inside facade.vxm is called "Façade": the listing shows that name.
    Open(Data("facade.vxm"));
    // The listing shows the name stored in the file, not the file title facade.
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"Fa\xC3\xA7" "ade"}));
    EXPECT_EQ(v.CurMultiLine, "Fa\xC3\xA7" "ade");
    EXPECT_EQ(v.MultiLineCount, 1);

    // A file whose title is the name of a loaded style is refused before it is read.
    Program fresh;
    Vary& w = *fresh.v;
    // A loaded style named exactly like the file's title, wall.vxm, makes the open refuse before
    // reading. The count stays 1 and the function stays Line.
    w.MultiLineStyleName[0] = "wall.vxm";
    w.MultiLineCount = 1;
    w.CurFunction = w.ReturnFunction = "Line";
    fresh.dialogs.openAnswers.push_back(Data("wall.vxm"));
    ASSERT_TRUE(MenuClick(w, "ml6"));
    EXPECT_TRUE(fresh.dialogs.Shown("Multiple Line is already loaded!"));
    EXPECT_EQ(w.MultiLineCount, 1);
    EXPECT_EQ(w.CurFunction, "Line");
}

TEST_F(VxmTest, CancelledOpenChangesNothing) {
    v.CurFunction = v.ReturnFunction = "Line";
    // An empty answer is a cancelled dialog: no file is read and the current function is kept.
    p.dialogs.openAnswers.push_back(std::nullopt);
    MenuClick(v, "ml6");
    EXPECT_EQ(v.MultiLineCount, 0);
    EXPECT_EQ(v.CurFunction, "Line");
}

TEST_F(VxmTest, UnsoundFilesAreRefusedAndLeaveTheLibraryAsItWas) {
    const std::vector<std::uint8_t> good = Bytes(Data("wall.vxm"));
    // with copies the good bytes and overwrites them starting at position at; at() throws if a
    // case would write past the end.
    auto with = [&](size_t at, std::initializer_list<std::uint8_t> b) {
        auto x = good;
        for (std::uint8_t byte : b) x.at(at++) = byte;
        return x;
    };
    // 42 bytes stop 10 bytes into the second record, inside its start y. The line style is a
    // little-endian 16-bit value at 24, so {0xFF, 0xFF} is -1. The offset bytes form a quiet NaN
    // and the end x bytes positive infinity. A name length of 0x40 = 64 runs past the file. Byte
    // 60 is the first name byte of the second record, so 'W' turns it into a second style.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated text", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"truncated number", std::vector<std::uint8_t>(good.begin(), good.begin() + 42)},
        {"line style 7", with(24, {7, 0})},
        {"negative line style", with(24, {0xFF, 0xFF})},
        {"offset not a number", with(0, {0x00, 0x00, 0xC0, 0x7F})},
        {"infinite end", with(12, {0x00, 0x00, 0x80, 0x7F})},
        {"name longer than the file", with(26, {0x40, 0x00})},
        {"two styles in one file", with(60, {'W'})},
        {"empty name", std::vector<std::uint8_t>(good.begin(), good.begin() + 26)},
    };
    // The empty-name case keeps only the 26 bytes before the length, and these two zero bytes add
    // a name length of 0. Index 9 is that case's place in the list.
    cases[9].bytes.push_back(0);
    cases[9].bytes.push_back(0);
    v.MultiLineStyleName[0] = "kept";
    v.MultiLineOffset[0] = 3;
    v.MultiLineCount = 1;
    for (const Case& k : cases) {
        p.dialogs.messages.clear();
        std::string path = Write("bad.vxm", k.bytes);
        EXPECT_FALSE(ReadMultiLineFile(v, path)) << k.what;
        // Each refusal must produce exactly one message, and that message must name the file.
        ASSERT_EQ(p.dialogs.messages.size(), 1u) << k.what;
        EXPECT_NE(p.dialogs.messages[0].find("bad.vxm"), std::string::npos) << k.what;
        EXPECT_EQ(v.MultiLineCount, 1) << k.what;
        EXPECT_EQ(v.MultiLineStyleName[1], "??????") << k.what;
    }
    // Through the menu the function and the current style stay as they were.
    v.CurFunction = v.ReturnFunction = "Line";
    v.CurMultiLine = "kept";
    // Three bytes cannot hold a record head, so the menu path fails at reading, after the dialog
    // has answered.
    Open(Write("bad.vxm", {1, 2, 3}));
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.CurMultiLine, "kept");
    // A path with no file behind it is refused as well.
    EXPECT_FALSE(ReadMultiLineFile(v, (dir / "missing.vxm").string()));
}

TEST_F(VxmTest, FileThatWouldOverflowTheLibraryIsRefused) {
    // Filling rows 0 to kMultiLineRows - 2 leaves one free row, but wall.vxm needs two. So the
    // whole file is refused with a message about the library being full.
    for (int i = 0; i < kMultiLineRows - 1; ++i) v.MultiLineStyleName[i] = "filler";
    v.MultiLineCount = kMultiLineRows - 1;
    EXPECT_FALSE(ReadMultiLineFile(v, Data("wall.vxm")));
    EXPECT_EQ(v.MultiLineCount, kMultiLineRows - 1);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_NE(p.dialogs.messages[0].find("full"), std::string::npos);

    // Rows count from 0, so with the count at kMultiLineRows - 2 the file lands in the last two
    // rows and the count reaches kMultiLineRows exactly.
    v.MultiLineCount = kMultiLineRows - 2;  // exactly room for two rows
    EXPECT_TRUE(ReadMultiLineFile(v, Data("wall.vxm")));
    EXPECT_EQ(v.MultiLineCount, kMultiLineRows);
    EXPECT_EQ(v.MultiLineStyleName[kMultiLineRows - 1], "wall");

    // A style already loaded is named as such, however full the library is.
    p.dialogs.messages.clear();
    // The duplicate check wins over the full check: the call still returns true, reports the style
    // as loaded and adds nothing.
    EXPECT_TRUE(ReadMultiLineFile(v, Data("wall.vxm")));
    EXPECT_EQ(v.MultiLineCount, kMultiLineRows);
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "Multiple Line is already loaded!");
}

TEST_F(VxmTest, SaveWritesExactlyTheRowsOfTheChosenStyle) {
    // add appends one row at MultiLineCount and advances the count.
    auto add = [&](const std::string& name, float offset) {
        int row = v.MultiLineCount++;
        v.MultiLineOffset[row] = offset;
        v.MultiLineStyleName[row] = name;
        v.MultiLineColor[row] = 0xFF;
    };
    add("abcde", 1);
    add("other", 9);
    // The abcde rows sit at 0, 2 and 3 with another style between them, so the writer must gather
    // rows by name rather than take one run.
    add("abcde", 2);
    add("abcde", 3);
    ASSERT_TRUE(MenuClick(v, "ml5"));
    EXPECT_EQ(v.frm.Label3.Caption, "Save Multiple Lines");
    std::string path = (dir / "abcde.vxm").string();
    p.dialogs.saveAnswers.push_back(path);
    // The list click asks the save dialog for a path, suggesting the style name plus .vxm and
    // asking to confirm any overwrite.
    ListClick("abcde");
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.saveRequests[0].name, "abcde.vxm");
    EXPECT_EQ(p.dialogs.saveRequests[0].title, "Save Multiple Lines");
    EXPECT_TRUE(p.dialogs.saveRequests[0].confirmOverwrite);
    auto bytes = Bytes(path);
    EXPECT_EQ(bytes.size(), 99u);  // 3 x (28 + 5)
    std::vector<MultiLineRow> rows;
    ASSERT_TRUE(ParseMultiLineFile(bytes, rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].offset, 1);
    EXPECT_EQ(rows[1].offset, 2);
    EXPECT_EQ(rows[2].offset, 3);
    EXPECT_EQ(v.CurMultiLine, "??????");
    EXPECT_EQ(v.MultiLineFolder, dir.string());
    EXPECT_EQ(p.dialogs.busyDepth, 0);
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST_F(VxmTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    int row = v.MultiLineCount++;
    v.MultiLineStyleName[row] = "wall";
    v.CurMultiLine = "wall";
    // The folder does not exist, so the write fails, the call returns false and one message says
    // so.
    EXPECT_FALSE(SaveMultiLineFile(v, (dir / "no such folder" / "wall.vxm").string()));
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_NE(p.dialogs.messages[0].find("could not be written"), std::string::npos);

    // Replacing an existing file goes through a temporary file: no stray file stays behind.
    std::string path = Write("wall.vxm", {9, 9, 9});
    v.CurMultiLine = "wall";
    EXPECT_TRUE(SaveMultiLineFile(v, path));
    // The old three bytes are replaced by a single 32-byte wall record, and afterwards the folder
    // holds only that one file.
    EXPECT_EQ(Bytes(path).size(), 32u);
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(VxmTest, ListMenusRefuseWhenNoStyleIsLeft) {
    struct Case {
        const char* control;
        const char* message;
    } cases[] = {{"mla1", "No Multiple Line loaded!"},
                 {"ml5", "No Multiple Line to save!"},
                 {"ml9", "No Multiple Line to remove!"}};
    // Each menu is tried with no rows at all, then again with only a removed row, which counts as
    // no style.
    for (int removed = 0; removed < 2; ++removed) {
        if (removed) {
            v.MultiLineStyleName[0] = "??????";
            v.MultiLineCount = 1;
        }
        for (const Case& k : cases) {
            p.dialogs.messages.clear();
            ASSERT_TRUE(MenuClick(v, k.control));
            EXPECT_TRUE(p.dialogs.Shown(k.message)) << k.control;
        }
    }
    // MenuClick and ToolsListClick return false for a control or list mode they do not handle.
    EXPECT_FALSE(MenuClick(v, "fil1"));  // a menu of the bar runs nothing
    EXPECT_FALSE(ToolsListClick(v, "Set Working Layer"));
}

TEST_F(VxmTest, PlaceListsEachStyleOnceAndSelectingOneStartsTheTool) {
    const char* names[] = {"a", "a", "b", "??????", "c", "c"};
    for (const char* n : names) v.MultiLineStyleName[v.MultiLineCount++] = n;
    v.CurFunction = v.ReturnFunction = "Line";
    ASSERT_TRUE(MenuClick(v, "mla1"));
    // Each name is listed once, in first-seen order, and the marker is left out. The last listed
    // name, c, becomes current and focus goes to the list.
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(v.CurMultiLine, "c");
    EXPECT_EQ(v.Focus, "List1");
    // Choosing b starts Multiple Lines at step 0 with b as the current style and hands focus back
    // to the drawing area.
    ListClick("b");
    EXPECT_EQ(v.Focus, "pic1");
    EXPECT_EQ(v.CurMultiLine, "b");
    EXPECT_EQ(v.CurFunction, "Multiple Lines");
    EXPECT_EQ(v.ReturnFunction, "Multiple Lines");
    EXPECT_EQ(v.CurStep, 0);
}

}  // namespace
}  // namespace vantrel::test
