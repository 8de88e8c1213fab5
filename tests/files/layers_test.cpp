// The layer table, the Layers menu, the layer box and the Selection List.
#include "app/events.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"
#include "files/texts.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// Drives the layer list and the layer box as a user would: Click selects a list line and fires the
// list's click handler, and TypeIntoBox sets the box text and sends key 13, the Enter that
// confirms it.
class LayersTest : public FilesTest {
protected:
    void Click(int line) {
        v.frm.List1.Select(line);
        FilesListClick(v);
    }
    void TypeIntoBox(const std::string& text) {
        v.frm.Combo3.Text = text;
        Combo3KeyPress(v, 13);
    }
};

// A list line is used mark, state and name, as in "No :Wk :1"; an unnamed layer shows its own
// number.
TEST_F(LayersTest, DefaultTableHasSixteenLayersWithLayerOneWorking) {
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(v.frm.List1.Items[i], (i == 1 ? "No :Wk :" : "No :On :") + std::to_string(i));
    EXPECT_EQ(v.frm.Combo3.Text, "No :Wk :1");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    EXPECT_EQ(v.LayerCount, 16);
    EXPECT_EQ(v.WorkingLayer, 1);
}

TEST_F(LayersTest, SetWorkingLayerMovesTheMarkAndShowsAHiddenLayer) {
    // Layer 4 gets a line. In the ly7 mode a click hides the layer, which turns its entities Off
    // and marks the line "Yes:Off:".
    int s = AddLine(0, 0, 1, 1, 0xFF, 4);
    MenuClick(v, "ly7");
    Click(4);  // hide layer 4
    EXPECT_EQ(v.ent.EntState[s], EntStateCode::Off);
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.List1.Items[4], "Yes:Off:4");

    // In the ly3 mode a click on the working layer leaves it as it is. A click on another layer
    // moves the "Wk :" mark there, shows it again if it was hidden, turns its entities back On,
    // and returns focus to pic1.
    MenuClick(v, "ly3");
    Click(1);  // the working layer itself: it stays working
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.List1.Items[1], "No :Wk :1");
    Click(4);
    EXPECT_EQ(v.WorkingLayer, 4);
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.List1.Items[1], "No :On :1");
    EXPECT_EQ(v.frm.List1.Items[4], "Yes:Wk :4");
    EXPECT_EQ(v.frm.Combo3.Text, "Yes:Wk :4");
    EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
    EXPECT_EQ(v.Focus, "pic1");
}

// Hiding turns selected entities Off, not Sel, and leaves Out entities alone; showing brings them
// back On, unselected. The working layer is never hidden, so its selected line stays Sel, even
// under Hide All.
TEST_F(LayersTest, HidingDropsTheSelectionAndShowingBringsEntitiesBackUnselected) {
    int onOther = AddLine(0, 0, 1, 1, 0xFF, 3);
    int onWorking = AddLine(0, 0, 1, 1, 0xFF, 1);
    int deleted = AddLine(0, 0, 1, 1, 0xFF, 3);
    v.ent.EntState[onOther] = EntStateCode::Sel;
    v.ent.EntState[onWorking] = EntStateCode::Sel;
    v.ent.EntState[deleted] = EntStateCode::Out;

    MenuClick(v, "ly7");
    Click(1);  // the working layer cannot be hidden
    EXPECT_EQ(v.ent.EntState[onWorking], EntStateCode::Sel);
    Click(3);
    EXPECT_EQ(v.ent.EntState[onOther], EntStateCode::Off);
    EXPECT_EQ(v.ent.EntState[deleted], EntStateCode::Out);
    Click(3);
    EXPECT_EQ(v.ent.EntState[onOther], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[deleted], EntStateCode::Out);

    v.ent.EntState[onOther] = EntStateCode::Sel;
    MenuClick(v, "ly5");  // Hide All
    EXPECT_EQ(v.frm.Label3.Caption, "Hide/Display Layer");
    EXPECT_EQ(v.ent.EntState[onOther], EntStateCode::Off);
    EXPECT_EQ(v.ent.EntState[onWorking], EntStateCode::Sel);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v.LayerState[i], i == 1 ? "Wk :" : "Off:") << i;
    MenuClick(v, "ly6");  // Display All
    EXPECT_EQ(v.ent.EntState[onOther], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[onWorking], EntStateCode::Sel);
    EXPECT_EQ(v.ent.EntState[deleted], EntStateCode::Out);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v.LayerState[i], i == 1 ? "Wk :" : "On :") << i;
}

// In the ly9 mode a click empties the box and focuses it. Enter appends a layer-name record whose
// EntX1 is the layer plus two (layer 3 gives 5) and whose text is the name. A second name appends
// a further record rather than reusing the first.
TEST_F(LayersTest, NamingAppendsARecordAndUnnamingSetsEveryRecordAside) {
    AddLine(0, 0, 1, 1);
    v.SavedEntityCount = v.EntityCount;
    MenuClick(v, "ly9");
    Click(3);
    EXPECT_EQ(v.Focus, "Combo3");
    EXPECT_EQ(v.frm.Combo3.Text, "");
    TypeIntoBox("Walls");
    ASSERT_GT(v.frm.List1.Items.size(), 3u);
    EXPECT_EQ(v.frm.List1.Items[3], "No :On :Walls");
    // Layer 1 holds the added line, hence "Yes:" on the working layer's line in the box.
    EXPECT_EQ(v.frm.Combo3.Text, "Yes:Wk :1");  // the box gave up the focus
    EXPECT_EQ(v.frm.Label3.Caption, "Name Layer");
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntType[2], kLayerNameRecord);
    EXPECT_EQ(v.ent.EntX1[2], 5);
    EXPECT_EQ(v.ent.EntText[2], "Walls");
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);

    Click(3);
    TypeIntoBox("Outer walls");
    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.LayerName[3], "Outer walls");

    // Saved, then un-named: both records go, and the drawing counts as changed.
    v.SavedEntityCount = v.EntityCount;
    // In the ly9a mode a click sets every name record of layer 3 Out, and the list shows the
    // layer's number again.
    MenuClick(v, "ly9a");
    Click(3);
    ASSERT_GT(v.frm.List1.Items.size(), 3u);
    EXPECT_EQ(v.frm.List1.Items[3], "No :On :3");
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::Out);
    MenuClick(v, "fil5");
    EXPECT_TRUE(p.dialogs.Shown("Save Changes to untitled.vx9"));
}

// Add Layer replaces whatever the list held, here hatch names, and ignores list clicks. Enter on
// an empty name adds nothing but relists the 16 layers. "Roof" becomes layer 16; its record goes
// in slot 1, since the count was 1, with EntX1 16 + 2 = 18.
TEST_F(LayersTest, AddLayerListsTheLayersAgainWithTheNewOneLast) {
    v.frm.Label3.Caption = "Select Hatch";
    v.frm.List1.Items = {"Brick", "Grid"};
    MenuClick(v, "ly11");
    EXPECT_EQ(v.frm.Label3.Caption, "Add Layer");
    EXPECT_EQ(v.Focus, "Combo3");
    Click(0);  // a click in the list does nothing while a layer is added
    EXPECT_EQ(v.frm.List1.Items.size(), 2u);

    TypeIntoBox("");  // an empty name adds nothing
    EXPECT_EQ(v.LayerCount, 16);
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(v.frm.Label3.Caption, "Add Layer");
    EXPECT_EQ(v.frm.List1.Items.size(), 16u);

    v.Focus = "Combo3";
    TypeIntoBox("Roof");
    EXPECT_EQ(v.LayerCount, 17);
    ASSERT_EQ(v.frm.List1.Items.size(), 17u);
    EXPECT_EQ(v.frm.List1.Items[16], "No :On :Roof");
    EXPECT_EQ(v.ent.EntX1[1], 18);
    EXPECT_EQ(v.ent.EntType[1], kLayerNameRecord);
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
}

// A pasted line break becomes a blank and a name is kept within what the drawing's file
// keeps of it, with a word that says how much was kept, so that the name comes back from the
// file as it is shown.
TEST_F(LayersTest, ATypedNameIsKeptAsTheDrawingsFileKeepsIt) {
    // U+0416 takes two bytes in UTF-8, so a cut after 9,362 letters keeps 2 × 9,362 bytes. At
    // seven file bytes per letter, 9,362 letters need 65,534 bytes and 9,363 would need 65,541,
    // past the 65,535 a stored text holds.
    std::string zhe;
    for (int i = 0; i < 10000; ++i) zhe += "\u0416";
    // The CR and the LF each become a blank, hence the two blanks before the Delta.
    struct Case {
        const char* what;
        std::string typed, name;
        const char* told;
    } cases[] = {
        {"a pasted line break", "\u0421\u043B\u043E\u0439\r\n\u0394", "\u0421\u043B\u043E\u0439  \u0394", nullptr},
        {"a name of 70,000 characters", std::string(70000, 'r'), std::string(65535, 'r'),
         "The layer name was longer than a drawing's file keeps and was cut after 65,535 characters. A name "
         "holds 65,535 characters, fewer when they lie outside Windows-1252."},
        // Seven bytes in the file for each letter: 9,362 of them fit.
        {"a name of 10,000 Cyrillic letters", zhe, zhe.substr(0, 2 * 9362),
         "The layer name was longer than a drawing's file keeps and was cut after 9,362 characters. A name "
         "holds 65,535 characters, fewer when they lie outside Windows-1252."},
    };
    // Each case runs under Add Layer, which names the new last layer, and under Name Layer on
    // layer 3. Clearing the messages first makes the check see only this entry's message.
    for (const char* menu : {"ly11", "ly9"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(menu) + ": " + c.what);
            p.dialogs.messages.clear();
            MenuClick(v, menu);
            if (std::string(menu) == "ly9") Click(3);
            v.Focus = "Combo3";
            TypeIntoBox(c.typed);
            const int layer = std::string(menu) == "ly9" ? 3 : v.LayerCount - 1;
            EXPECT_TRUE(v.LayerName[layer] == c.name);
            // The name record just appended is the last entity.
            EXPECT_TRUE(v.ent.EntText[v.EntityCount - 1] == c.name);
            EXPECT_EQ(p.dialogs.messages, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
        }
    }
}

// With all 1000 layers in use, an added name is refused before the count or the entity table
// changes. With every entity slot taken, a name is refused and the layer keeps its number as its
// name.
TEST_F(LayersTest, LayerAndSlotRoomIsCheckedBeforeAnythingIsStored) {
    v.LayerCount = 1000;
    MenuClick(v, "ly11");
    TypeIntoBox("One too many");
    EXPECT_TRUE(p.dialogs.Shown("All 1000 layers are in use!"));
    EXPECT_EQ(v.LayerCount, 1000);
    EXPECT_EQ(v.EntityCount, 1);

    v.LayerCount = 16;
    v.EntityCount = kEntitySlots;  // no slot left for the layer-name record
    MenuClick(v, "ly9");
    Click(2);
    TypeIntoBox("Walls");
    EXPECT_TRUE(p.dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v.LayerName[2], "2");
    EXPECT_EQ(v.EntityCount, kEntitySlots);
}

// Text typed without Enter is dropped when the box loses focus, and the box shows the working
// layer's line again.
TEST_F(LayersTest, LayerBoxDropsUnconfirmedTypingAndIgnoresOtherModes) {
    MenuClick(v, "ly9");
    Click(2);
    v.frm.Combo3.Text = "Half a na";
    Combo3KeyPress(v, 'a');  // typing goes into the box
    EXPECT_EQ(v.frm.Combo3.Text, "Half a na");
    Combo3LostFocus(v);
    EXPECT_EQ(v.frm.Combo3.Text, "No :Wk :1");
    EXPECT_EQ(v.LayerName[2], "2");

    // During step 1 of Place Text, a key in the layer box sends focus back to the entry with the
    // caret at its end (3, the length of "abc").
    v.CurFunction = "Place Text";
    v.CurStep = 1;
    v.frm.entry.Text = "abc";
    MenuClick(v, "ly3");
    v.Focus = "Combo3";
    Combo3KeyPress(v, 'x');
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.frm.entry.SelStart, 3);
}

// Three entities hold associate names while set Out: two "Door" and one "Window".
TEST_F(LayersTest, AssociateModesSelectAndRemoveNames) {
    for (int i = 0; i < 3; ++i) {
        int s = AddLine(0, 0, 1, 1);
        v.ent.EntType[s] = 11;
        v.ent.EntState[s] = EntStateCode::Out;
        v.ent.EntAssociate[s] = i < 2 ? "Door" : "Window";
    }
    v.frm.Label3.Caption = "Select Associate";
    v.frm.List1.Items = {"Door", "Window"};
    // In Select Associate a click starts Place Associate with the clicked name as both current and
    // return function, at step 1.
    Click(1);
    EXPECT_EQ(v.CurFunction, "Place Associate");
    EXPECT_EQ(v.ReturnFunction, "Place Associate");
    EXPECT_EQ(v.CurAssociate, "Window");
    EXPECT_EQ(v.CurStep, 1);

    v.frm.Label3.Caption = "Remove Associate";
    Click(0);
    EXPECT_EQ(v.ent.EntAssociate[1], "??????");
    EXPECT_EQ(v.ent.EntAssociate[2], "??????");
    EXPECT_EQ(v.ent.EntAssociate[3], "Window");
    EXPECT_EQ(v.frm.List1.Items, std::vector<std::string>{"Window"});
    EXPECT_EQ(v.frm.Label3.Caption, "Remove Associate");
}

// A click in Select Hatch starts Place Hatch with the clicked pattern, resets the step and the
// boundary count to 0, and prompts for F1, leaving the caption and the list as they were.
TEST_F(LayersTest, SelectHatchStartsPlaceHatchWithAnEmptyBoundary) {
    v.BoundaryCount = 3;
    v.CurStep = 2;
    v.frm.Label3.Caption = "Select Hatch";
    v.frm.List1.Items = {"Brick", "Grid"};
    Click(1);
    EXPECT_EQ(v.CurFunction, "Place Hatch");
    EXPECT_EQ(v.ReturnFunction, "Place Hatch");
    EXPECT_EQ(v.CurHatch, "Grid");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.BoundaryCount, 0);
    EXPECT_EQ(v.frm.entry.Text, "Press F1 to finish.");
    EXPECT_EQ(v.frm.Label3.Caption, "Select Hatch");
    EXPECT_EQ(v.frm.List1.Items.size(), 2u);
}

}  // namespace
}  // namespace vantrel::test
