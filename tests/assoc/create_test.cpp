// Create Associate driven as the user does: select, Associates > Create, type the name, press
// Enter, click the reference point.
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"

#include "assoc/library.h"

namespace vantrel::test {
namespace {

class CreateAssociateTest : public ToolsTest {
protected:
    int Add(EntKind kind, EntStateCode state = EntStateCode::Sel) {
        int s = v.EntityCount++;
        v.ent.EntType[s] = kind;
        v.ent.EntState[s] = state;
        v.ent.EntColor[s] = 0x00FF00;
        v.ent.EntLayer[s] = 7;
        v.ent.EntAssociate[s] = "??????";
        return s;
    }
    int Line(float x1, float y1, float x2, float y2, const std::string& tag) {
        int s = Add(kLine);
        v.ent.EntX1[s] = x1; v.ent.EntY1[s] = y1; v.ent.EntX2[s] = x2; v.ent.EntY2[s] = y2;
        v.ent.EntTag[s] = tag;
        v.ent.EntStyle[s] = 3;
        return s;
    }
    void TypeName(const std::string& name) {
        v.frm.entry.Set(name);
        EntryEnter(v);
    }
};

TEST_F(CreateAssociateTest, SelectedEntitiesBecomeMembersRelativeToTheReferencePoint) {
    Choose("Point");
    v.WorkingLayer = 12;
    v.SavedEntityCount = 1;  // the drawing counts as changed
    int line = Line(100, 50, 200, 50, "Beginhatch");
    int circle = Add(kCircle);
    v.ent.EntX1[circle] = 130; v.ent.EntY1[circle] = 80; v.ent.EntS3[circle] = 5;
    v.ent.EntTag[circle] = "Endhatch";
    v.ent.EntStyle[circle] = 2;
    int point = Add(kPoint);
    v.ent.EntX1[point] = 90; v.ent.EntY1[point] = 40; v.ent.EntTag[point] = "Hatch";
    v.ent.EntStyle[point] = 4;
    int text = Add(kText);
    v.ent.EntX1[text] = 110; v.ent.EntY1[text] = 60; v.ent.EntX2[text] = 2.5f; v.ent.EntY2[text] = 1;
    v.ent.EntX4[text] = 111; v.ent.EntY4[text] = 61;
    v.ent.EntD1[text] = 30; v.ent.EntText[text] = "A1"; v.ent.EntFont[text] = "Arial";
    v.ent.EntTag[text] = "Italic";
    int leftOut = Line(0, 0, 1, 1, "??????");
    v.ent.EntState[leftOut] = EntStateCode::On;
    int before = v.EntityCount;

    ASSERT_TRUE(MenuClick(v, "ass7"));
    EXPECT_EQ(v.CurFunction, "Create Associate");
    EXPECT_EQ(v.ReturnFunction, "Point");
    TypeName("chair");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurAssociate, "chair");
    Click(100, 50);

    ASSERT_EQ(v.EntityCount, before + 4);
    EXPECT_EQ(v.SavedEntityCount, 5);  // raised with every member: still changed as before
    const EntityTable& e = v.ent;
    int m = before;
    EXPECT_EQ(e.EntType[m], 11);
    EXPECT_EQ(e.EntX1[m], 0.0f); EXPECT_EQ(e.EntY1[m], 0.0f);
    EXPECT_EQ(e.EntX2[m], 100.0f); EXPECT_EQ(e.EntY2[m], 0.0f);
    EXPECT_EQ(e.EntTag[m], "Beginhatch");
    EXPECT_EQ(e.EntStyle[m], 3);
    EXPECT_EQ(e.EntType[m + 1], 12);
    EXPECT_EQ(e.EntX1[m + 1], 30.0f); EXPECT_EQ(e.EntY1[m + 1], 30.0f);
    EXPECT_EQ(e.EntS3[m + 1], 5.0f);
    EXPECT_EQ(e.EntTag[m + 1], "Endhatch");
    EXPECT_EQ(e.EntStyle[m + 1], 2);
    EXPECT_EQ(e.EntType[m + 2], 15);
    EXPECT_EQ(e.EntX1[m + 2], -10.0f); EXPECT_EQ(e.EntY1[m + 2], -10.0f);
    EXPECT_NE(e.EntTag[m + 2], "Hatch");  // a point member keeps no hatch-group tag
    EXPECT_EQ(e.EntStyle[m + 2], 0);
    EXPECT_EQ(e.EntType[m + 3], 16);
    EXPECT_EQ(e.EntX1[m + 3], 10.0f); EXPECT_EQ(e.EntY1[m + 3], 10.0f);
    EXPECT_EQ(e.EntX2[m + 3], 2.5f); EXPECT_EQ(e.EntY2[m + 3], 1.0f);  // height and justification
    EXPECT_EQ(e.EntD1[m + 3], 30.0);
    EXPECT_EQ(e.EntText[m + 3], "A1");
    EXPECT_EQ(e.EntFont[m + 3], "Arial");
    EXPECT_NE(e.EntTag[m + 3], "Italic");  // nor a text member its style tag
    for (int s = m; s < v.EntityCount; ++s) {
        EXPECT_EQ(e.EntState[s], EntStateCode::Out);
        EXPECT_EQ(e.EntAssociate[s], "chair");
        EXPECT_EQ(e.EntLayer[s], 12);
        EXPECT_EQ(e.EntColor[s], 0x00FF00);
    }
    EXPECT_EQ(v.LayerUsed[12], "Yes:");
    for (int s = 1; s < before; ++s) EXPECT_EQ(e.EntState[s], EntStateCode::On) << s;
    EXPECT_EQ(e.EntX1[line], 100.0f);  // the sources stay as they were
    EXPECT_EQ(v.CurFunction, "Point");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurAssociate, "??????");
    EXPECT_EQ(v.frm.Label3.Caption, "Select Associate");
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"chair"}));
}

TEST_F(CreateAssociateTest, AClickBeforeTheNameOnlyRaisesTheStep) {
    Choose("Line");
    Line(0, 0, 10, 0, "??????");
    MenuClick(v, "ass7");
    int before = v.EntityCount;
    Click(5, 5);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.EntityCount, before);
    EXPECT_EQ(v.CurFunction, "Create Associate");
    TypeName("door");
    Click(5, 5);
    EXPECT_EQ(v.EntityCount, before + 1);
    EXPECT_EQ(v.ent.EntX2[before], 5.0f);
    EXPECT_EQ(v.ent.EntY2[before], -5.0f);
}

TEST_F(CreateAssociateTest, ATakenNameIsRefusedInTheEntryBox) {
    Choose("Line");
    int old = Add(kLine, EntStateCode::Out);
    v.ent.EntAssociate[old] = "door";
    Line(0, 0, 10, 0, "??????");
    MenuClick(v, "ass7");
    TypeName("door");
    EXPECT_EQ(v.frm.entry.Text, "Name already exists!");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurAssociate, "??????");
}

TEST_F(CreateAssociateTest, NothingSelectedOrNoRoomDoesNotStart) {
    Choose("Line");
    Line(0, 0, 10, 0, "??????");
    v.ent.EntState[1] = EntStateCode::On;
    MenuClick(v, "ass7");
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Nothing selected!");
    EXPECT_EQ(v.CurFunction, "Line");

    v.ent.EntState[1] = EntStateCode::Sel;
    v.EntityCount = kEntityReserveLimit;  // one member would eat into the reserve
    v.ent.EntState[v.EntityCount - 1] = EntStateCode::Sel;
    MenuClick(v, "ass7");
    EXPECT_EQ(p.dialogs.messages.back(), "Operation is too big for memory!");
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);  // the selection is dropped
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit);
}

}  // namespace
}  // namespace vantrel::test
