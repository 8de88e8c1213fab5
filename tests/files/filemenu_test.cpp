// The File menu: the unsaved-changes question, Close, backups, Save Selected, Save Bitmap.
#include <functional>

#include "app/events.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"
#include "files/texts.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// Builds on FilesTest's program p, its Vary v and its folder dir; each test drives the menu
// through MenuClick, queues answers in p.dialogs beforehand and afterwards reads the requests and
// messages it recorded.
class FileMenuTest : public FilesTest {
protected:
    // A saved drawing of one line under the name plan.vx9.
    void SavedDrawing() {
        AddLine(0, 0, 10, 10);
        SaveThroughMenu(In("plan.vx9"));
        // Checks that the save through the menu leaves the drawing unchanged, so that a later menu
        // item asks no question about unsaved changes.
        ASSERT_FALSE(DrawingChanged(v));
        // Clears what the save recorded, so the test that follows sees only the dialogs and
        // messages that it causes itself.
        p.dialogs.saveRequests.clear();
        p.dialogs.messages.clear();
    }
};

// Each change is made on its own, in a fresh program, before each of Open (fil4), Open Old (fil4a)
// and Close (fil5), so every pairing is checked once.
TEST_F(FileMenuTest, QuestionIsAskedForEveryKindOfChange) {
    struct Case {
        const char* change;
        void (*make)(Vary&);
    } cases[] = {
        {"new entity", [](Vary& v) { v.EntityCount += 1; }},
        {"delete or undo", [](Vary& v) { v.UndoCount += 1; }},
    };
    for (const auto& c : cases) {
        for (const char* item : {"fil4", "fil4a", "fil5"}) {
            Program q;
            Vary& w = *q.v;
            // The entity and undo counts start equal to their saved values, so the drawing counts
            // as unchanged until c.make raises exactly one of them.
            w.EntityCount = 2;
            w.SavedEntityCount = 2;
            w.DrawingName = "plan.vx9";
            c.make(w);
            MenuClick(w, item);  // the question is answered No, the dialog cancelled
            EXPECT_TRUE(q.dialogs.Shown("Save Changes to plan.vx9")) << c.change << " " << item;
        }
    }
}

// After a save, Open shows no question and offers the last drawing's name; the fixture then fills
// slots 1 to 3, leaving EntityCount at 4.
TEST_F(FileMenuTest, NoQuestionForASavedDrawing) {
    SavedDrawing();
    OpenThroughMenu(FixturePath("small.vx9"));
    EXPECT_TRUE(p.dialogs.messages.empty());
    ASSERT_EQ(p.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.openRequests[0].name, "plan.vx9");  // LastDrawingName
    EXPECT_EQ(p.dialogs.openRequests[0].title, "Open Drawing");
    EXPECT_EQ(v.EntityCount, 4);
}

// Yes followed by a cancelled save dialog must leave the one line in slot 1 untouched and the
// drawing still changed, and the open dialog must never be shown.
TEST_F(FileMenuTest, CancelInTheSaveDialogAfterYesKeepsTheDrawing) {
    AddLine(0, 0, 10, 10);
    for (const char* item : {"fil4", "fil4a", "fil5"}) {
        p.dialogs.messageAnswers.push_back(MsgResult::Yes);
        p.dialogs.saveAnswers.push_back(std::nullopt);
        p.dialogs.openAnswers.push_back(FixturePath("small.vx9"));
        MenuClick(v, item);
        EXPECT_EQ(v.EntityCount, 2) << item;
        EXPECT_EQ(v.ent.EntX2[1], 10) << item;
        EXPECT_TRUE(DrawingChanged(v)) << item;
        EXPECT_TRUE(p.dialogs.openRequests.empty()) << item;
        // The queued open answer goes unused, so it is dropped here rather than being handed to
        // the next item's dialog.
        p.dialogs.openAnswers.clear();
    }
}

// An unnamed changed drawing: Yes saves it under mine.vx9 through a dialog that offers
// untitled.vx9, and only after that is small.vx9 opened.
TEST_F(FileMenuTest, YesSavesThenOpens) {
    AddLine(0, 0, 10, 10);
    p.dialogs.messageAnswers.push_back(MsgResult::Yes);
    p.dialogs.saveAnswers.push_back(In("mine.vx9"));
    OpenThroughMenu(FixturePath("small.vx9"));
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.saveRequests[0].title, "Save Drawing");
    EXPECT_EQ(p.dialogs.saveRequests[0].name, "untitled.vx9");
    EXPECT_EQ(Bytes(In("mine.vx9")).size(), 109u + 92u);
    // No backup copy from the question's save.
    EXPECT_FALSE(std::filesystem::exists(dir + "/program/minebak.vx9"));
    ASSERT_EQ(p.dialogs.openRequests.size(), 1u);
    // After the question's save the open dialog offers no name, unlike the plain Open, which
    // offers LastDrawingName.
    EXPECT_EQ(p.dialogs.openRequests[0].name, "");
    EXPECT_EQ(v.DrawingName, "small.vx9");
    EXPECT_EQ(v.EntityCount, 4);
}

// Every file dialog of the File menu and the layer commands, as each item sets it up.
TEST_F(FileMenuTest, EachItemSetsUpTheFileDialogItNeeds) {
    struct Expected {
        const char* title;
        const char* filter;
        std::string folder;
        std::string name;
        // Compared exactly with v.cdlOne.Flags after the item has run; the open items use
        // different values depending on whether the question came first.
        int flags;
        // Chooses whether the single request is looked for among saveRequests or openRequests, and
        // it is also the expected confirmOverwrite.
        bool save;
    };
    struct {
        const char* what;
        std::function<void()> run;
        Expected dialog;
    } cases[] = {
        {"Open Drawing", [&] { MenuClick(v, "fil4"); },
         {"Open Drawing", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "last.vx9", 36868, false}},
        {"Open Drawing after the question",
         [&] {
             // The added line makes the drawing changed, so the question comes first; it goes
             // unanswered here, and the open dialog then offers an empty name.
             AddLine(0, 0, 1, 1);
             MenuClick(v, "fil4");
         },
         {"Open Drawing", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "", 32772, false}},
        {"Open Old Drawing", [&] { MenuClick(v, "fil4a"); },
         {"Open Drawing", "Vantrel Drawing (*.vxd)|*.vxd", dir + "/old", "", 36868, false}},
        {"Save Drawing",
         [&] {
             // A line is needed because fil7 refuses an empty drawing with "No drawing to save!"
             // and shows no dialog.
             AddLine(0, 0, 1, 1);
             MenuClick(v, "fil7");
         },
         {"Save Drawing", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "plan.vx9", 32774, true}},
        {"the question's save",
         [&] {
             AddLine(0, 0, 1, 1);
             p.dialogs.messageAnswers.push_back(MsgResult::Yes);
             MenuClick(v, "fil5");
         },
         {"Save Drawing", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "plan.vx9", 32774, true}},
        {"Save Selected",
         [&] {
             // AddLine returns the new slot, which is marked selected so that Save Selected has
             // something to write.
             v.ent.EntState[AddLine(0, 0, 1, 1)] = EntStateCode::Sel;
             MenuClick(v, "fil9");
         },
         {"Save Selected", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "selected.vx9", 32774, true}},
        {"Save Bitmap",
         [&] {
             AddLine(0, 0, 1, 1);
             MenuClick(v, "fil9a");
         },
         {"Save Bitmap", "Bitmap Image (*.bmp)|*.bmp", dir + "/drawings", "untitled.bmp", 32774, true}},
        {"Load Layer",
         [&] {
             // ly13 fills List1 with the layers, and clicking the third entry starts Load Layer
             // for it.
             MenuClick(v, "ly13");
             v.frm.List1.Select(2);
             FilesListClick(v);
         },
         {"Load Layer", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "", 32772, false}},
        {"Save Layer of a named layer",
         [&] {
             // A line on layer 2 named Walls; the save dialog then offers the layer's name, while
             // the unnamed case below offers the layer number, as in 2.vx9.
             AddLine(0, 0, 1, 1, 0xFF, 2);
             v.LayerName[2] = "Walls";
             MenuClick(v, "ly15");
             v.frm.List1.Select(2);
             FilesListClick(v);
         },
         {"Save Layer", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "Walls.vx9", 32774, true}},
        {"Save Layer of an unnamed layer",
         [&] {
             AddLine(0, 0, 1, 1, 0xFF, 2);
             MenuClick(v, "ly15");
             v.frm.List1.Select(2);
             FilesListClick(v);
         },
         {"Save Layer", "Vantrel Drawing (*.vx9)|*.vx9", dir + "/drawings", "2.vx9", 32774, true}},
    };
    for (auto& c : cases) {
        // A fresh drawing named plan.vx9; every dialog is cancelled.
        v.EntityCount = 1;
        // Resets the drawing before each case, so earlier cases leave no entities, no changes and
        // no layer names behind.
        v.SavedEntityCount = 1;
        v.UndoCount = v.SavedUndoCount = 1;
        ResetLayers(v);
        v.DrawingName = "plan.vx9";
        v.LastDrawingName = "last.vx9";
        v.OldDrawingFolder = dir + "/old";
        p.dialogs.openRequests.clear();
        p.dialogs.saveRequests.clear();
        // The dialog state is emptied so that the title and flags checked below can only come from
        // the item that c.run triggers.
        v.cdlOne = FileDialogState{};
        c.run();
        const auto& requests = c.dialog.save ? p.dialogs.saveRequests : p.dialogs.openRequests;
        ASSERT_EQ(requests.size(), 1u) << c.what;
        const FileDialogRequest& r = requests[0];
        EXPECT_EQ(r.title, c.dialog.title) << c.what;
        EXPECT_EQ(r.filter, c.dialog.filter) << c.what;
        EXPECT_EQ(r.folder, c.dialog.folder) << c.what;
        EXPECT_EQ(r.name, c.dialog.name) << c.what;
        EXPECT_EQ(r.confirmOverwrite, c.dialog.save) << c.what;
        EXPECT_EQ(v.cdlOne.DialogTitle, c.dialog.title) << c.what;
        EXPECT_EQ(v.cdlOne.Flags, c.dialog.flags) << c.what;
        // Cancel chose nothing: no file was written or read.
        EXPECT_TRUE(std::filesystem::is_empty(dir + "/drawings")) << c.what;
    }
}

// The line sits on layer 5, with 30 layers and layer 5 as the working layer, so that Close has all
// of these to reset.
TEST_F(FileMenuTest, CloseEmptiesTheDrawingAndResetsTheLayers) {
    AddLine(0, 0, 10, 10, 0xFF, 5);
    v.LayerCount = 30;
    v.WorkingLayer = 5;
    v.DrawingName = "plan.vx9";
    MenuClick(v, "fil5");  // the question is answered No
    EXPECT_TRUE(p.dialogs.Shown("Save Changes to plan.vx9"));
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(v.SavedEntityCount, 1);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_EQ(v.DrawingName, "untitled.vx9");
    // Close brings back the 16 default layers with layer 1 as the working layer, and the combo and
    // list show them; slot 1 is reset as well.
    EXPECT_EQ(v.LayerCount, 16);
    EXPECT_EQ(v.WorkingLayer, 1);
    EXPECT_EQ(v.frm.Combo3.Text, "No :Wk :1");
    EXPECT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.ent.EntText[1], "??????");
    EXPECT_EQ(v.ent.EntTag[1], "");

    // A second Close on the now empty drawing shows a refusal and no question.
    p.dialogs.messages.clear();
    MenuClick(v, "fil5");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"No drawing to close!"});
}

// The backup planbak.vx9 in the program folder opens as plan.vx9, with the drawing's own folder
// rather than the program folder.
TEST_F(FileMenuTest, BackupOpensUnderItsDrawingsName) {
    SavedDrawing();
    const std::string folder = v.DrawingFolder;
    OpenThroughMenu(dir + "/program/planbak.vx9");
    EXPECT_EQ(v.DrawingName, "plan.vx9");
    EXPECT_EQ(v.LastDrawingName, "plan.vx9");
    EXPECT_EQ(v.DrawingFolder, folder);
    EXPECT_EQ(v.EntityCount, 2);

    // Only the exact lower-case ending marks a backup; a short name is no backup either.
    std::filesystem::copy_file(In("plan.vx9"), dir + "/program/PLANBAK.VX9");
    // Opened as an ordinary drawing, so both its name and its folder come from the path itself.
    OpenThroughMenu(dir + "/program/PLANBAK.VX9");
    EXPECT_EQ(v.DrawingName, "PLANBAK.VX9");
    EXPECT_EQ(v.DrawingFolder, dir + "/program");
    std::filesystem::create_directories(dir + "/other");
    std::filesystem::copy_file(In("plan.vx9"), dir + "/other/a.vx9");
    OpenThroughMenu(dir + "/other/a.vx9");
    EXPECT_EQ(v.DrawingName, "a.vx9");
    EXPECT_EQ(v.DrawingFolder, dir + "/other");
}

TEST_F(FileMenuTest, RefusalsOfTheSaveItems) {
    struct {
        const char* item;
        bool withDrawing;
        const char* message;
    } cases[] = {
        {"fil7", false, "No drawing to save!"},
        {"fil9", false, "Nothing to save!"},
        {"fil9", true, "Nothing selected!"},
        {"fil9a", false, "No image to save!"},
    };
    // Without a drawing EntityCount keeps its default value; with 2, slot 1 exists but is not
    // selected, which gives "Nothing selected!" instead.
    for (const auto& c : cases) {
        Program q;
        if (c.withDrawing) q.v->EntityCount = 2;
        MenuClick(*q.v, c.item);
        EXPECT_EQ(q.dialogs.messages, std::vector<std::string>{c.message}) << c.item;
        EXPECT_TRUE(q.dialogs.saveRequests.empty()) << c.item;
    }
}

// No save answer is queued, so the dialog is cancelled; the selection still returns to On, and
// nothing is written to the drawings folder.
TEST_F(FileMenuTest, SaveSelectedCancelledStillDropsTheSelection) {
    int s = AddLine(0, 0, 1, 1);
    v.ent.EntState[s] = EntStateCode::Sel;
    MenuClick(v, "fil9");
    EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/drawings"));
}

// With a selection present, Save Bitmap refuses, drops the selection and shows no dialog, so the
// second click reaches the dialog.
TEST_F(FileMenuTest, SaveBitmapPaintsForTheFileAndReportsAFailure) {
    int s = AddLine(0, 0, 1, 1);
    v.ent.EntState[s] = EntStateCode::Sel;
    MenuClick(v, "fil9a");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"No selected objects with this function!"});
    EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
    EXPECT_TRUE(p.dialogs.saveRequests.empty());

    p.dialogs.saveAnswers.push_back(In("view.bmp"));
    MenuClick(v, "fil9a");
    ASSERT_EQ(p.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.saveRequests[0].title, "Save Bitmap");
    EXPECT_EQ(p.dialogs.saveRequests[0].name, "untitled.bmp");
    EXPECT_EQ(p.dialogs.saveRequests[0].filter, "Bitmap Image (*.bmp)|*.bmp");
    // The fake surface records each path it is asked to write; the menu check is cleared and the
    // busy depth is back to 0 once the save returns.
    EXPECT_EQ(p.surface.savedBitmaps, std::vector<std::string>{In("view.bmp")});
    EXPECT_FALSE(v.frm.fil9a.Checked);
    EXPECT_EQ(p.dialogs.busyDepth, 0);

    p.dialogs.messages.clear();
    // The surface is made to fail, and the message then joins the path and the surface's own
    // failure text.
    p.surface.failBitmap = true;
    p.dialogs.saveAnswers.push_back(In("fail.bmp"));
    MenuClick(v, "fil9a");
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"The bitmap could not be written: " + In("fail.bmp") + "\n" +
                                                           FakeSurface::kBitmapFailure});
    EXPECT_FALSE(v.frm.fil9a.Checked);
}

TEST_F(FileMenuTest, SaveDrawingWhileTextIsTypedKeepsTheCaretInTheEntryBox) {
    AddLine(0, 0, 1, 1);
    v.CurFunction = "Place Text";
    v.CurStep = 1;
    v.frm.entry.Text = "Room 1";
    v.Focus = "pic1";
    SaveThroughMenu(In("t.vx9"));
    // Focus returns to the entry box, with the caret at 6, the length of "Room 1", which is the
    // end of the typed text.
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.frm.entry.SelStart, 6);
    EXPECT_EQ(v.DrawingName, "t.vx9");
}

TEST_F(FileMenuTest, DrawingNamedAtStartUpOpensAndAMissingOneLeavesTheEmptyDrawing) {
    // calc.Text holds the path named at start-up, and OpenStartupDrawing opens it as a saved
    // drawing and shows its name in the caption.
    v.frm.calc.Text = FixturePath("small.vx9");
    v.DrawingName = "small.vx9";
    OpenStartupDrawing(v);
    EXPECT_EQ(v.EntityCount, 4);
    EXPECT_FALSE(DrawingChanged(v));
    EXPECT_NE(v.frm.Caption.find("small.vx9"), std::string::npos);

    Program q;
    // A missing file leaves the empty drawing with EntityCount 1, shows one message and creates no
    // file at that path.
    q.v->frm.calc.Text = In("nothing-here.vx9");
    OpenStartupDrawing(*q.v);
    EXPECT_EQ(q.v->EntityCount, 1);
    ASSERT_EQ(q.dialogs.messages.size(), 1u);
    EXPECT_EQ(q.dialogs.messages[0], "The file could not be opened: " + In("nothing-here.vx9"));
    EXPECT_FALSE(std::filesystem::exists(In("nothing-here.vx9")));
}

}  // namespace
}  // namespace vantrel::test
