// The dimension commands in a drawing that cannot hold their step's text: the step is taken
// back whole, with the message; the tool starts again at its first step, with nothing of the
// dimension drawn or kept in the off-screen copy; Update Dimensions leaves the dimensions as
// they were.
#include <ostream>

#include "app/undoredo.h"
#include "core/textroom.h"
#include "dims_fixture.h"
#include "support/shown_texts.h"

namespace vantrel::test::dims_refused_steps {
namespace {

class RefusedDimension : public DimsUser {
protected:
    int ballast = 0;

    void SetUp() override {
        DimsUser::SetUp();
        // A line whose text stands for the rest of a full drawing, far from the view.
        ballast = Line(-9000, -9000, -8990, -9000);
    }
    // The ballast leaves `room` bytes under the bound.
    void LeaveRoom(std::size_t room) {
        v.ent.EntText[ballast].clear();
        const std::size_t held = HeldText(v).Bytes();
        ASSERT_LE(held + room, kMostDrawingTextBytes);
        v.ent.EntText[ballast].assign(kMostDrawingTextBytes - held - room, 'b');
    }

public:
    // What the table's steps use.
    using DimsUser::Button;
    using DimsUser::Circle;
    using DimsUser::Click;
    using DimsUser::Line;
    using DimsUser::Type;
    void SnappedClick(float x, float y) {
        Button("Command7");
        Click(x, y);
    }
};

struct Case {
    const char* command;
    void (*prepare)(RefusedDimension&);  // made with room
    void (*step)(RefusedDimension&);     // refused
    const char* text;                    // the dimension's text
    const char* prompt;                  // the tool's first step
};

const Case kCases[] = {
    {"OrthoDimension",
     [](RefusedDimension& t) {
         t.Line(0, 0, 120, 0);
         t.Button("funkdo");
         t.Click(3, 2);
         t.Click(118, 3);
     },
     [](RefusedDimension& t) { t.Click(120, -48); }, "10\"", "(Enter first dimension point:)"},
    {"ChainedOrthoDimension",
     [](RefusedDimension& t) {
         t.Line(0, 0, 120, 0);
         t.Line(120, 0, 240, 0);
         t.Button("funkdo");
         t.Click(3, 2);
         t.Click(118, 3);
         t.Click(120, -48);  // the first one is made; the next pick chains
     },
     [](RefusedDimension& t) { t.Click(238, 2); }, "10\"", "(Enter first dimension point:)"},
    {"RadialDimension",
     [](RefusedDimension& t) {
         t.Circle(0, 0, 120);
         t.Button("funkdr");
         t.Click(119, 5);
     },
     [](RefusedDimension& t) { t.Click(200, -100); }, "10\" R", "(Click near circle or arc:)"},
    {"AngularDimension",
     [](RefusedDimension& t) {
         t.Line(0, 0, 200, 0);
         t.Line(0, 0, 0, -200);
         t.Button("funkda");
         t.SnappedClick(2, 2);
         t.SnappedClick(198, 2);
         t.SnappedClick(2, -198);
     },
     [](RefusedDimension& t) { t.Click(100, 0); }, "90.000\xC2\xB0", "(Enter point of angle:)"},
    {"Leader",
     [](RefusedDimension& t) {
         t.Button("funkdl");
         t.Type("NOTE");
         t.Click(0, 0.5f);
         t.Click(100, -100);
     },
     [](RefusedDimension& t) { t.Click(100, -50); }, "NOTE", "(Enter leader text:)"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.command; }

class RefusedDimensionStep : public RefusedDimension, public ::testing::WithParamInterface<Case> {};

TEST_P(RefusedDimensionStep, StartsTheToolAgainWithNothingDrawn) {
    const Case& c = GetParam();
    LeaveRoom(1 << 20);
    c.prepare(*this);
    LeaveRoom(0);
    const int count = v.EntityCount, records = v.UndoCount, group = v.NextUndoGroup;
    const StoredBytes held = HeldText(v);
    p.surface.calls.clear();
    p.dialogs.messages.clear();
    c.step(*this);
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(HeldText(v).Bytes(), held.Bytes());
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(Prompt(), c.prompt);
    const ShownTexts shown(p.surface.calls);
    EXPECT_FALSE(ShownTexts::Any(shown.copy, c.text));
    EXPECT_FALSE(ShownTexts::Inked(shown.area, c.text));
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedDimensionStep, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.command); });

// Update Dimensions into a longer font in a full drawing: refused, the dimensions as they
// were, their selection dropped; into a shorter font: made, as it gives back more.
TEST_F(RefusedDimension, UpdateDimensionsKeepsTheDimensionsAsTheyWere) {
    LeaveRoom(1 << 20);
    Line(0, 0, 120, 0);
    Button("funkdo");
    Click(3, 2);
    Click(118, 3);
    Click(120, -48);
    Escape();
    const int d = Last();
    ASSERT_EQ(v.ent.EntType[d], kOrthoDim);
    const std::string font = v.ent.EntFont[d];
    LeaveRoom(0);
    for (const bool longer : {true, false}) {
        SCOPED_TRACE(longer ? "a longer font" : "a shorter font");
        const int count = v.EntityCount, records = v.UndoCount;
        const StoredBytes held = HeldText(v);
        v.frm.settsFont.name = longer ? font + " Extra" : "F";
        v.ent.EntState[Last()] = EntStateCode::Sel;
        p.dialogs.messages.clear();
        Menu("dim8c");
        if (longer) {
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{TextFullMessage()});
            EXPECT_EQ(v.EntityCount, count);
            EXPECT_EQ(v.UndoCount, records);
            EXPECT_EQ(HeldText(v).Bytes(), held.Bytes());
            EXPECT_EQ(v.ent.EntState[d], EntStateCode::On);
            EXPECT_EQ(v.ent.EntFont[d], font);
        } else {
            EXPECT_TRUE(p.dialogs.messages.empty());
            ASSERT_EQ(v.EntityCount, count + 1);
            EXPECT_EQ(v.ent.EntState[d], EntStateCode::Out);
            EXPECT_EQ(v.ent.EntFont[count], "F");
            EXPECT_EQ(HeldText(v).Bytes(), (held - (StoredSize(font) - StoredSize("F"))).Bytes());
        }
    }
}

}  // namespace
}  // namespace vantrel::test::dims_refused_steps
