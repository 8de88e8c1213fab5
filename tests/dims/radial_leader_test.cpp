// Radial Dimension and Leader driven as the user drives them.
#include "app/undoredo.h"
#include "dims_fixture.h"

namespace vantrel::test {
namespace {

using RadialDim = DimsUser;
using LeaderTool = DimsUser;

TEST_F(RadialDim, RadiusOfACircleWithItsShoulder) {
    Circle(0, 0, 120);
    Button("funkdr");
    EXPECT_EQ(Prompt(), "(Click near circle or arc:)");
    Click(119, 5);
    EXPECT_EQ(Prompt(), "(Enter shoulder point:)");
    Move(200, -100);
    ASSERT_FALSE(TextsDrawn().empty());
    EXPECT_EQ(TextsDrawn().back(), "10\" R");
    Click(200, -100);
    ASSERT_EQ(Entities(), 2);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntType[2], kRadialDim);
    EXPECT_AT(e.EntX1[2], e.EntY1[2], 0, 0);
    EXPECT_AT(e.EntX2[2], e.EntY2[2], 200, -100);
    EXPECT_AT(e.EntX3[2], e.EntY3[2], 248, -100);
    const double k = 120 / std::sqrt(200.0 * 200 + 100 * 100);
    EXPECT_AT(e.EntX4[2], e.EntY4[2], 200 * k, -100 * k);
    EXPECT_AT(e.EntX5[2], e.EntY5[2], 200 + 1.2 * 48, -100 - 48 / 1.6);
    EXPECT_EQ(e.EntText[2], "10\" R");
    EXPECT_EQ(e.EntD1[2], 0);
    EXPECT_EQ(e.EntD2[2], 0);
    EXPECT_EQ(e.EntS1[2], 1);
    EXPECT_EQ(e.EntS2[2], 48);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Prompt(), "(Click near circle or arc:)");
    UndoClick(v);
    EXPECT_EQ(e.EntState[2], EntStateCode::Out);
    EXPECT_EQ(e.EntState[1], EntStateCode::On);
}

TEST_F(RadialDim, RadiusOrDiameterInTheCurrentUnit) {
    struct Case {
        const char* unit;
        bool diameter;
        const char* text;
    } cases[] = {
        {"us", false, "10\" R"},  {"us", true, "1'-8\" D"}, {"mm", false, "254 mm"},
        {"mm", true, "508 mm"},   {"2f", true, "1.67'"},    {"cm", false, "25.4 cm"},
    };
    Circle(0, 0, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        v.UnitCode = c.unit;
        if ((v.frm.retrad.Caption == "Return Diameter") != c.diameter) Menu("retrad");
        Button("funkdr");
        Click(-119, 3);
        Click(-300, 200);  // a shoulder on the left: its line and text still go right
        EXPECT_EQ(v.ent.EntText[Last()], c.text);
        EXPECT_AT(v.ent.EntX3[Last()], v.ent.EntY3[Last()], -252, 200);
    }
}

TEST_F(RadialDim, OnlyCirclesAndArcsWithinTheirSweep) {
    Line(-500, 300, 500, 300);
    // An arc over the top half of its circle (counter-clockwise from 0 to pi).
    Circle(0, 0, 100, kArc, 0, 3.1415927);
    Button("funkdr");
    Click(0, 298);  // the line
    EXPECT_EQ(v.CurStep, 0);
    Click(0, 99);  // the arc's circle below the centre: outside the sweep
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_TRUE(p.dialogs.messages.empty()) << "no message";
    Click(0, -99);
    EXPECT_EQ(v.CurStep, 1);
    Click(0, 200);  // the shoulder's direction may lie off the arc: the tip is on its circle
    ASSERT_EQ(Entities(), 3);
    EXPECT_AT(v.ent.EntX4[3], v.ent.EntY4[3], 0, 100);
}

TEST_F(LeaderTool, TextFirstThenArrowShoulderAndSide) {
    Button("funkdl");
    EXPECT_EQ(Prompt(), "(Enter leader text:)");
    EXPECT_EQ(v.Focus, "entry");
    Type("NOTE");
    EXPECT_EQ(Prompt(), "(Enter beginning point of leader:)");
    EXPECT_EQ(v.Focus, "pic1");
    Click(0, 0.5f);
    EXPECT_EQ(Prompt(), "(Enter shoulder point:)");
    Click(100, -100);
    EXPECT_EQ(Prompt(), "(Enter text location(left or right):)");
    Click(100, -50);  // straight below the shoulder: the text goes right
    ASSERT_EQ(Entities(), 1);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntType[1], kLeader);
    EXPECT_AT(e.EntX1[1], e.EntY1[1], 0, 0.5);
    EXPECT_AT(e.EntX2[1], e.EntY2[1], 100, -100);
    EXPECT_AT(e.EntX3[1], e.EntY3[1], 148, -100);
    EXPECT_EQ(e.EntX4[1], 0);
    EXPECT_AT(e.EntX5[1], e.EntY5[1], 100 + 1.2 * 48, -100 - 48 / 1.6);
    EXPECT_EQ(e.EntText[1], "NOTE");
    EXPECT_EQ(e.EntD1[1], 0);
    EXPECT_EQ(e.EntD2[1], 48);
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.Focus, "entry");
    EXPECT_EQ(v.frm.Text1.Text, "");
    UndoClick(v);
    EXPECT_EQ(e.EntState[1], EntStateCode::Out);
}

// Fault mended: a click in place of the text step left the caption asking for the text
// while the command waited for the arrow tip.
TEST_F(LeaderTool, AClickInPlaceOfTheTextAsksForTheArrowTip) {
    Button("funkdl");
    EXPECT_EQ(Prompt(), "(Enter leader text:)");
    Click(0, 0.5f);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(Prompt(), "(Enter beginning point of leader:)");
    EXPECT_NE(v.frm.Caption.find("Leader (Enter beginning point of leader:)"), std::string::npos)
        << v.frm.Caption;
    Click(10, 0.5f);
    EXPECT_EQ(Prompt(), "(Enter shoulder point:)");
    Click(100, -100);
    EXPECT_EQ(Prompt(), "(Enter text location(left or right):)");
    Click(100, -50);
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntText[1], "") << "a leader without text";
    EXPECT_AT(v.ent.EntX1[1], v.ent.EntY1[1], 10, 0.5);
    EXPECT_EQ(Prompt(), "(Enter leader text:)");
}

TEST_F(LeaderTool, TextOnTheLeftEndsBesideTheShoulder) {
    v.ArrowStyle = 3;  // a slash style still draws an open arrowhead on a leader
    Button("funkdl");
    Type("A");
    Click(0, 0.5f);
    Click(-100, -100);  // a shoulder left of the arrow point
    Click(-101, -100);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntX4[1], 1);
    EXPECT_AT(e.EntX3[1], e.EntY3[1], -148, -100);
    EXPECT_AT(e.EntX5[1], e.EntY5[1], -100 - 1.2 * 48, -100 - 48 / 1.6);
    EXPECT_EQ(e.EntS1[1], 3);
}

TEST_F(LeaderTool, EnterStartsAgainAndAClickMayLeaveTheTextEmpty) {
    Button("funkdl");
    Type("FIRST");
    Click(0, 0);
    Click(50, -50);
    Type("SECOND");  // replaces the text and asks for the arrow point again
    EXPECT_EQ(v.CurStep, 1);
    Click(10, 10);
    Click(60, -60);
    Click(90, -60);
    ASSERT_EQ(Entities(), 1);
    EXPECT_EQ(v.ent.EntText[1], "SECOND");
    EXPECT_AT(v.ent.EntX1[1], v.ent.EntY1[1], 10, 10);

    // A click at the text step gives a leader without text.
    Click(0, 0);
    Click(0, 100);
    Click(100, 100);
    Click(150, 100);
    ASSERT_EQ(Entities(), 2);
    EXPECT_EQ(v.ent.EntText[2], "");
}

}  // namespace
}  // namespace vantrel::test
