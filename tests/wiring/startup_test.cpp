// Start-up, layout and shut-down of the main window with the fake platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "files/files.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder and a fresh fake program. `v` is a reference bound from
// `p.v` when the fixture is built, so `p` must stay declared before `v`.
struct StartupTest : ::testing::Test {
    test::ScratchFolder folder{"startup"};  // the program's folder
    test::Program p;
    Vary& v = *p.v;
    // The program folder is set before `FormLoad`, so a first start with no settings file uses the
    // scratch folder as its drawing folder. The 15 is passed on unchanged.
    void Load(const std::string& commandLine = "") {
        v.ProgramFolder = folder.str();
        FormLoad(v, commandLine, 15);
    }
    // An empty drawing counts one entity, so one finished line raises `EntityCount` from 1 to 2.
    // The second click at (90, 40) later shows up as `EntX2[1] == 90` after a save and reload.
    void DrawLine() {
        ButtonClick(v, "funkli");
        v.frm.Command8.Caption = "Ortho/Off";
        PicMouseDown(v, MouseButton::Left, 0, 10, 10);
        PicMouseDown(v, MouseButton::Left, 0, 90, 40);
        ASSERT_EQ(v.EntityCount, 2);
    }
};

TEST_F(StartupTest, FirstStartWithoutSettingsFile) {
    // The world window is set before loading because every zoom view takes its 12000 by 9000 size
    // at start-up.
    p.surface.SetWorldWindow(WorldWindow{0, 0, 12000, 9000});
    Load();
    // Size is asserted first so that reading `messages[0]` cannot run past the end. With no
    // settings file, the font notice is the only message.
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "You must first select a TrueType font!");
    EXPECT_EQ(v.frm.Caption,
              "Vantrel 10.0    Drawing Name: untitled.vx9      Current Function: Line "
              "(Enter beginning point of line:)      % Drawing Memory Used: 000.000");
    EXPECT_EQ(v.frm.setts.Text, "Aqua: Solid");
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.List1.Items[0], "No :On :0");
    EXPECT_EQ(v.frm.List1.Items[1], "No :Wk :1");
    EXPECT_EQ(v.frm.Combo3.Text, "No :Wk :1");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (2)");
    EXPECT_EQ(v.DxfTextAspect, "1.0");
    EXPECT_EQ(v.FontScale, 1);
    EXPECT_EQ(v.DrawingFolder, folder.str());
    EXPECT_EQ(v.CurColor, 0xFFFF00);
    EXPECT_EQ(v.FilletRadius, 72);
    for (const ZoomView& z : v.ZoomViews) {
        EXPECT_EQ(z.width, 12000);
        EXPECT_EQ(z.height, 9000);
    }
    EXPECT_FALSE(v.EndProgram);
}

TEST_F(StartupTest, CommaLocaleShowsCommasBeforeSettingsApply) {
    // A locale sample with a comma switches `DecimalMode` to 2 at start-up, so the snap box
    // already shows "025,000" before any settings are read.
    v.LocaleDecimalSample = "2,5";
    Load();
    EXPECT_EQ(v.DecimalMode, 2);
    EXPECT_EQ(v.frm.snapper.Text, "025,000");
}

// A quoted path loses its quotes, and its folder keeps the trailing slash. A bare name gets an
// empty folder. Names that are not `.vx9` are taken as the drawing name, but nothing is opened.
TEST_F(StartupTest, CommandLineNamesTheDrawing) {
    const struct {
        const char* line;
        const char* folder;
        const char* name;
    } cases[] = {
        {"\"/home/ann/plans/shed.VX9\"", "/home/ann/plans/", "shed.VX9"},
        {"/home/ann/plans/notes.txt", "/home/ann/plans/", "notes.txt"},
        {"shed.dxf", "", "shed.dxf"},
        {"x9", "", "x9"},
    };
    for (const auto& c : cases) {
        // A new program for each case keeps names and messages from one case out of the next.
        test::Program q;
        q.v->ProgramFolder = folder.str();
        FormLoad(*q.v, c.line, 15);
        EXPECT_EQ(q.v->DrawingFolder, c.folder) << c.line;
        EXPECT_EQ(q.v->DrawingName, c.name) << c.line;
        EXPECT_EQ(q.v->EntityCount, 1) << "nothing is opened";
        EXPECT_EQ(q.dialogs.messages.size(), 1u) << "only the font notice";
    }
    // An empty command line falls back to "untitled.vx9" in the program folder, with no trailing
    // slash added.
    test::Program q;
    q.v->ProgramFolder = folder.str();
    FormLoad(*q.v, "", 15);
    EXPECT_EQ(q.v->DrawingName, "untitled.vx9");
    EXPECT_EQ(q.v->DrawingFolder, folder.str());
}

TEST_F(StartupTest, CommandLineOpensAVx9Drawing) {
    Load();
    DrawLine();
    const std::string path = (folder.path() / "shed plan.vx9").string();
    // The save dialog answers from this queue, so `SaveDrawingAs` writes to `path` without asking.
    p.dialogs.saveAnswers.push_back(path);
    ASSERT_TRUE(SaveDrawingAs(v));
    ASSERT_TRUE(fs::exists(path));

    test::Program q;
    q.v->ProgramFolder = folder.str();
    // The path holds a space, so it is quoted the way a shell passes it. The folder is then taken
    // from the path, trailing slash included, unlike the default folder.
    FormLoad(*q.v, "\"" + path + "\"", 15);
    EXPECT_EQ(q.v->DrawingName, "shed plan.vx9");
    EXPECT_EQ(q.v->DrawingFolder, folder.str() + "/");
    EXPECT_EQ(q.v->EntityCount, 2);
    EXPECT_EQ(q.v->ent.EntX2[1], 90);
}

TEST_F(StartupTest, ExitWithoutChangesAsksNothingAndWritesSettings) {
    Load();
    // The settings file is deleted after loading, so finding it again proves that `ExitClick`
    // wrote it.
    fs::remove(folder.path() / "vxset.db");
    v.CurStep = 1;
    ExitClick(v);
    EXPECT_EQ(p.dialogs.messages.size(), 1u) << "only the start-up notice";
    EXPECT_TRUE(v.EndProgram);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_TRUE(fs::exists(folder.path() / "vxset.db"));
}

TEST_F(StartupTest, ExitAfterAChangeAsksAndCancelKeepsRunning) {
    Load();
    DrawLine();
    // Answers are queued before the click and used in order. Cancel here leaves the drawing and
    // program as they were, and only resets `CurStep` to 0.
    p.dialogs.messageAnswers.push_back(MsgResult::Cancel);
    ExitClick(v);
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Save Changes to untitled.vx9");
    EXPECT_FALSE(v.EndProgram);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.EntityCount, 2);
}

TEST_F(StartupTest, ExitAnsweredNoEndsWithoutSaving) {
    Load();
    DrawLine();
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    ExitClick(v);
    EXPECT_TRUE(v.EndProgram);
    EXPECT_TRUE(p.dialogs.saveRequests.empty());
}

TEST_F(StartupTest, ExitYesThenCancelInTheSaveDialogKeepsTheDrawing) {
    Load();
    DrawLine();
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    // An empty answer stands for cancelling the save dialog. The dialog is still recorded with its
    // title, and focus goes back to the drawing area.
    p.dialogs.saveAnswers.push_back(std::nullopt);
    ExitClick(v);
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.saveRequests[0].title, "Save Drawing");
    EXPECT_FALSE(v.EndProgram) << "nothing was saved, so the program runs on";
    EXPECT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.Focus, "pic1");
}

TEST_F(StartupTest, ExitYesThenAFailedSaveKeepsTheDrawing) {
    Load();
    DrawLine();
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    // The target lies inside a folder that does not exist, so the save fails and the exit is
    // abandoned.
    p.dialogs.saveAnswers.push_back((folder.path() / "no such folder" / "a.vx9").string());
    ExitClick(v);
    EXPECT_FALSE(v.EndProgram);
    EXPECT_EQ(v.EntityCount, 2);
}

TEST_F(StartupTest, ExitYesSavesAndEnds) {
    Load();
    DrawLine();
    const std::string path = (folder.path() / "kept.vx9").string();
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    p.dialogs.saveAnswers.push_back(path);
    ExitClick(v);
    EXPECT_TRUE(v.EndProgram);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(v.DrawingName, "kept.vx9");
}

TEST_F(StartupTest, ClosingTheWindowWithChangesCanBeCancelled) {
    Load();
    DrawLine();
    p.dialogs.messageAnswers.push_back(MsgResult::Cancel);
    // `FormUnload` returns true to keep the window open and false to let it close. Each call uses
    // one queued answer: Cancel first, then No.
    EXPECT_TRUE(FormUnload(v)) << "the window stays open";
    EXPECT_FALSE(v.EndProgram);
    p.dialogs.messageAnswers.push_back(MsgResult::No);
    EXPECT_FALSE(FormUnload(v));
    EXPECT_TRUE(v.EndProgram);
}

TEST_F(StartupTest, LayoutPlacesControlsAgainstTheRightEdge) {
    Load();
    p.surface.SetWorldWindow(WorldWindow{5, 6, 1000, 800});
    // With W = 19200, the right limit R is 19200 - 2535 = 16665. The drawing area is then R - 240
    // = 16425 wide and H - 1600 = 12800 high. `Command1` sits at 18465, and `Command7` sits six
    // 615-wide steps further left, at 14775.
    const int W = 19200, H = 14400;
    FormResize(v, W, H, 28800);
    const int R = W - 2535;
    EXPECT_EQ(v.Layout["Command1"].left, W - 735);
    EXPECT_EQ(v.Layout["Command7"].left, W - 735 - 6 * 615);
    EXPECT_EQ(v.Layout["Command8"].left, v.Layout["Command7"].left - 1715);
    EXPECT_EQ(v.Layout["Command22"].left, v.Layout["Command9"].left - 1235 - 3 * 735);
    EXPECT_EQ(v.Layout["snapper"].left, R - 975);
    EXPECT_EQ(v.Layout["Label4"].left, R - 5 * 975);
    EXPECT_EQ(v.Layout["entry"].width, R - 5 * 975 - 240);
    EXPECT_EQ(v.Layout["pic1"].width, R - 240);
    EXPECT_EQ(v.Layout["pic1"].height, H - 1600);
    EXPECT_EQ(v.Layout["List1"].top + v.Layout["List1"].height,
              v.Layout["pic1"].top + v.Layout["pic1"].height);
    EXPECT_EQ(v.Layout["funkli"].left, v.Layout["Command4"].left);
    EXPECT_EQ(v.Layout["funksl"].left, v.Layout["Command1"].left);
    EXPECT_EQ(v.Layout["funksl"].top, 2640);
    // After layout, the view spans the surface's world window: 1000 wide, with its top at 6.
    EXPECT_FLOAT_EQ(v.ViewRight - v.ViewLeft, 1000);
    EXPECT_FLOAT_EQ(v.ViewTop, 6);
    EXPECT_EQ(v.Focus, "pic1");

    // A window narrower than half the screen is not laid out.
    p.surface.SetWorldWindow(WorldWindow{0, 0, 50, 50});
    FormResize(v, 9000, 9000, 28800);
    // The world window is now 50 wide, yet the view still spans 1000. This shows the narrow resize
    // changed nothing.
    EXPECT_FLOAT_EQ(v.ViewRight - v.ViewLeft, 1000);
    EXPECT_EQ(v.Layout["pic1"].width, R - 240);

    // Too low a window keeps the last height of the drawing area.
    FormResize(v, W, 1000, 28800);
    // 1000 - 1600 would give a height of -600, so the last height of 12800 is kept.
    EXPECT_EQ(v.Layout["pic1"].height, H - 1600);
}

}  // namespace
}  // namespace vantrel
