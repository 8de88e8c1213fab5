// File > Save DXF as the user meets it: refusals, the save dialog, the file written, the
// selection given back, and a file that cannot be written.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/events.h"
#include "wiring/events.h"
#include "core/binio.h"
#include "dxfout_fixture.h"
#include "support/scratch.h"

namespace vantrel::test {
namespace {

class SaveDxfTest : public DxfOutTest {
protected:
    ScratchFolder scratch{"dxfout"};
    const std::string dir = scratch.str();

    void SetUp() override {
        DxfOutTest::SetUp();
        v.DxfFolder = dir;
    }

    void Click() { MenuClick(v, "fildxf2"); }
    int CountSelected() {
        int n = 0;
        for (int s = 1; s < v.EntityCount; ++s) n += v.ent.EntState[s] == EntStateCode::Sel;
        return n;
    }
};

TEST_F(SaveDxfTest, EmptyDrawingAndEmptySelectionAreRefused) {
    Click();
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "No drawing to save!");
    EXPECT_TRUE(p.dialogs.saveRequests.empty());

    const int s = Line(0, 0, 12, 12);
    v.ent.EntState[s] = EntStateCode::On;
    Click();
    ASSERT_EQ(p.dialogs.messages.size(), 2u);
    EXPECT_EQ(p.dialogs.messages[1], "Nothing Selected!");
    EXPECT_TRUE(p.dialogs.saveRequests.empty());
}

TEST_F(SaveDxfTest, WritesTheSelectionAndGivesItBack) {
    Line(0, 0, 120, 120);
    const int off = Circle(0, 0, 12);
    v.ent.EntState[off] = EntStateCode::On;
    const std::string path = dir + "/plan.dxf";
    p.dialogs.saveAnswers.push_back(path);
    Click();
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& r = p.dialogs.saveRequests[0];
    EXPECT_EQ(r.title, "Save DXF File");
    EXPECT_EQ(r.filter, "DXF File Format (*.dxf)|*.dxf");
    EXPECT_EQ(r.name, "untitled.dxf");
    EXPECT_EQ(r.folder, dir);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.busyDepth, 0);

    const std::string text = ReadText(path);
    const auto ents = Entities(Section(text, "ENTITIES"));
    ASSERT_EQ(ents.size(), 1u);  // only the selected line
    EXPECT_EQ(ents[0].name, "LINE");
    EXPECT_EQ(ents[0].Get(" 11"), "10");
    EXPECT_EQ(text.substr(text.size() - 10), "  0\r\nEOF\r\n");
    EXPECT_EQ(CountSelected(), 0);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.DxfPath, path);
    EXPECT_EQ(v.DxfFolder, dir);
    EXPECT_EQ(v.LastDxfName, "plan.dxf");
    // Nothing but the file: no scratch file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(SaveDxfTest, CancelWritesNothingAndGivesTheSelectionBack) {
    Line(0, 0, 120, 120);
    p.dialogs.saveAnswers.push_back(std::nullopt);
    Click();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 0);
    EXPECT_EQ(CountSelected(), 0);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(v.LastDxfName, "untitled.dxf");
}

// A file that cannot be written is reported; the command does not act as if it had saved.
TEST_F(SaveDxfTest, FailedWriteIsReportedAndChangesNoName) {
    Line(0, 0, 120, 120);
    const std::string path = dir + "/no such folder/plan.dxf";
    p.dialogs.saveAnswers.push_back(path);
    Click();
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "The file could not be written; nothing was saved: " + path + "\nCannot write " +
                                         path + ": " + std::strerror(ENOENT));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(v.DxfPath, "");
    EXPECT_EQ(v.DxfFolder, dir);
    EXPECT_EQ(v.LastDxfName, "untitled.dxf");
    EXPECT_EQ(CountSelected(), 0);
    EXPECT_EQ(p.dialogs.busyDepth, 0);
}

// An old file of the chosen name stays whole when the new one cannot be completed.
TEST_F(SaveDxfTest, FailedWriteLeavesTheOldFileWhole) {
    Line(0, 0, 120, 120);
    const std::string path = dir + "/plan.dxf";
    { std::ofstream(path, std::ios::binary) << "old drawing"; }
    // The scratch file the writer makes beside the target cannot be created: a folder that
    // is not empty stands in its place.
    std::filesystem::create_directories(TemporaryPathFor(path) + "/held");
    EXPECT_FALSE(SaveDxf(v, path));
    EXPECT_EQ(ReadText(path), "old drawing");
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "The file could not be written; nothing was saved: " + path + "\nCannot write " +
                                         path + ": the name " + TemporaryPathFor(path) +
                                         ", which the save needs for its temporary file, is taken by a folder. Remove "
                                         "it, or save under another name.");
}

TEST_F(SaveDxfTest, DriverWritesNothingForAnEmptyDrawing) {
    const std::string path = dir + "/empty.dxf";
    EXPECT_FALSE(SaveDxf(v, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(p.dialogs.messages.empty());
}

}  // namespace
}  // namespace vantrel::test
