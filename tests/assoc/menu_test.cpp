// The Associates menu and the Selection List's associate modes, driven by menu clicks and
// list clicks with the fake dialogs.
#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"
#include "support/scratch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "assoc/assoc.h"
#include "assoc/assoc_data.h"
#include "core/binio.h"
#include "files/files.h"
#include "wiring/selectlist.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;


// Fixture: a drawing test with its own scratch folder for the files a test writes, plus helpers
// that drive Open and the Selection List the way the user does.
class AssociatesMenuTest : public ToolsTest {
protected:
    // The scratch folder is declared before `dir`, so it is built first. `dir` reads its path
    // during initialisation, and member order decides that sequence.
    ScratchFolder scratch{"assocmenu"};
    const fs::path dir = scratch.path();

    // The path is queued as the fake open dialog's answer before the menu click, so the command
    // finds it when it asks. A failed assertion here leaves only this helper, not the test.
    void Open(const std::string& path) {
        p.dialogs.openAnswers.push_back(path);
        ASSERT_TRUE(MenuClick(v, "ass10"));
    }
    // Selects `name` by setting ListIndex to its position and then fires the list's click. The
    // helper fails at once if the name is not listed.
    void ListClick(const std::string& name) {
        auto& items = v.frm.List1.Items;
        auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        v.frm.List1.ListIndex = static_cast<int>(it - items.begin());
        ASSERT_TRUE(FilesListClick(v));
    }
};

// Open in this sequence: two members load from the file, taking slots 1 and 2 after the unused
// slot 0 (count 1 becomes 3). They are named by the file title with its extension, and the command
// switches to placing at step 1. The first click places two copies (3 becomes 5).
TEST_F(AssociatesMenuTest, OpenLoadsUnderTheFileTitleAndStartsPlacing) {
    Choose("Line");
    Open(Data("pair.vxa"));
    EXPECT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntAssociate[1], "pair.vxa");
    EXPECT_EQ(v.CurFunction, "Place Associate");
    EXPECT_EQ(v.ReturnFunction, "Place Associate");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurAssociate, "pair.vxa");
    EXPECT_EQ(v.frm.Label3.Caption, "Select Associate");
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"pair.vxa"}));
    EXPECT_EQ(v.AssociateFolder, std::string(VANTREL_TEST_DATA) + "/assoc");
    // The next click places it.
    Click(10, 10);
    EXPECT_EQ(v.EntityCount, 5);
    EXPECT_EQ(v.ent.EntType[3], kLine);

    // The folder is pointed elsewhere so that the check below shows something specific. A refused
    // second Open of an already loaded name still takes the folder from the chosen path.
    v.AssociateFolder = "/elsewhere";
    Open(Data("pair.vxa"));
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Associate is already loaded!");
    EXPECT_EQ(v.EntityCount, 5);
    EXPECT_EQ(v.AssociateFolder, std::string(VANTREL_TEST_DATA) + "/assoc");
}

TEST_F(AssociatesMenuTest, AnUnreadableFileIsReportedAndTheCommandBeforeStays) {
    Choose("Circle");
    std::string path = (dir / "bad.vxa").string();
    auto bytes = ReadWholeFile(Data("pair.vxa")).value();
    // One byte of a good file is changed so that the reader rejects it.
    bytes[184] = 30;  // the second record's kind
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    Open(path);
    ASSERT_FALSE(p.dialogs.messages.empty());
    // The message names the failing path. The drawing keeps only slot 0, and the command that was
    // current stays current.
    EXPECT_NE(p.dialogs.messages.back().find(path), std::string::npos);
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(v.CurFunction, "Circle");
    EXPECT_EQ(v.CurAssociate, "??????");
}

TEST_F(AssociatesMenuTest, ListingCommandsRefuseAnEmptyLibrary) {
    // A member whose name is the marker counts as no definition. Each of the three listing
    // commands must then refuse with its own message.
    int dead = v.EntityCount++;
    v.ent.EntType[dead] = 11;
    v.ent.EntAssociate[dead] = "??????";  // a removed definition's member
    const struct { const char* item; const char* message; } cases[] = {
        {"ass3", "No Associate loaded!"}, {"ass9", "No Associate to save!"}, {"ass21", "No Associate to remove!"}};
    for (const auto& c : cases) {
        MenuClick(v, c.item);
        ASSERT_FALSE(p.dialogs.messages.empty()) << c.item;
        EXPECT_EQ(p.dialogs.messages.back(), c.message);
    }
}

// Save proposes the listed name with ".vxa" appended, even when the name already ends in it
// ("pair.vxa" becomes "pair.vxa.vxa"). The written bytes equal the file that was opened, so a load
// followed by a save reproduces it exactly. The folder becomes the one saved into.
TEST_F(AssociatesMenuTest, SaveProposesTheNameWithVxaAndWritesTheFile) {
    Open(Data("pair.vxa"));
    MenuClick(v, "ass9");
    EXPECT_EQ(v.frm.Label3.Caption, "Save Associate");
    EXPECT_EQ(v.CurAssociate, "??????");
    std::string out = (dir / "saved.vxa").string();
    p.dialogs.saveAnswers.push_back(out);
    ListClick("pair.vxa");
    ASSERT_FALSE(p.dialogs.saveRequests.empty());
    EXPECT_EQ(p.dialogs.saveRequests.back().name, "pair.vxa.vxa");
    EXPECT_EQ(p.dialogs.saveRequests.back().title, "Save Associate");
    EXPECT_EQ(ReadWholeFile(out).value(), ReadWholeFile(Data("pair.vxa")).value());
    EXPECT_EQ(v.CurAssociate, "??????");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.AssociateFolder, dir.string());
}

// Remove resets the members' name to the marker but keeps the slots, so EntityCount is unchanged.
// Afterwards the list command finds nothing loaded.
TEST_F(AssociatesMenuTest, RemoveTakesTheNameOutAndKeepsTheSlots) {
    Open(Data("pair.vxa"));
    int count = v.EntityCount;
    MenuClick(v, "ass21");
    ListClick("pair.vxa");
    EXPECT_TRUE(v.frm.List1.Items.empty());
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.ent.EntAssociate[1], "??????");
    MenuClick(v, "ass3");
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "No Associate loaded!");
}

// Scale answers, as the cases show: an empty answer keeps 1, a comma works as the decimal point,
// and 0 and negatives down to -36 and up to 36 are taken. "1-2" is taken silently and leaves 1. An
// X answer out of range or malformed stops before Y is asked, leaving both scales at 1.
TEST_F(AssociatesMenuTest, ScaleAnswers) {
    const struct {
        const char* x;
        const char* y;  // nullptr: the Y question must not be asked
        float sx, sy;
        const char* message;
    } cases[] = {
        {"2", "", 2, 1, nullptr},
        {"-1", "0", -1, 0, nullptr},
        {"36", "-36", 36, -36, nullptr},
        {"1,5", "", 1.5f, 1, nullptr},
        {"", "3", 1, 3, nullptr},
        {"1-2", "", 1, 1, nullptr},
        {"36.5", nullptr, 1, 1, "Value is out of allowable range!"},
        {"1.2.3", nullptr, 1, 1, "Invalid entry!"},
        {"2x", nullptr, 1, 1, "Invalid entry!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        v.AssocScaleX = v.AssocScaleY = 1;
        p.dialogs.inputAnswers.clear();
        p.dialogs.inputPrompts.clear();
        p.dialogs.messages.clear();
        p.dialogs.inputAnswers.push_back(std::string(c.x));
        if (c.y) p.dialogs.inputAnswers.push_back(std::string(c.y));
        MenuClick(v, "ass5");
        EXPECT_EQ(v.AssocScaleX, c.sx);
        EXPECT_EQ(v.AssocScaleY, c.sy);
        EXPECT_EQ(p.dialogs.inputPrompts.size(), c.y ? 2u : 1u);
        if (c.message) {
            ASSERT_FALSE(p.dialogs.messages.empty());
            EXPECT_EQ(p.dialogs.messages.back(), c.message);
        } else {
            EXPECT_TRUE(p.dialogs.messages.empty());
        }
    }
    // The prompt shows the current scale with three decimals and no leading zero: 0.5 becomes
    // ".500".
    v.AssocScaleX = 0.5f;
    p.dialogs.inputPrompts.clear();
    MenuClick(v, "ass5");
    ASSERT_FALSE(p.dialogs.inputPrompts.empty());
    EXPECT_EQ(p.dialogs.inputPrompts[0], "Current X Scale is: .500\n\rEnter New X Scale.");
}

// Both scales start at 1. Each click on the Drag item or the font item flips its caption between
// the two states.
TEST_F(AssociatesMenuTest, ScalesStartAtOneAndTogglesFlipTheirCaptions) {
    EXPECT_EQ(v.AssocScaleX, 1.0f);
    EXPECT_EQ(v.AssocScaleY, 1.0f);
    MenuClick(v, "ass32");
    EXPECT_EQ(v.frm.ass32.Caption, "Drag/Off");
    MenuClick(v, "ass32");
    EXPECT_EQ(v.frm.ass32.Caption, "Drag/On");
    MenuClick(v, "ass36");
    EXPECT_EQ(v.frm.ass36.Caption, "Place Current Font");
    MenuClick(v, "ass36");
    EXPECT_EQ(v.frm.ass36.Caption, "Place Associate Font");
}

}  // namespace
}  // namespace vantrel::test
