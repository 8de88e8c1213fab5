// Utilities > Functions > Paper Wizard.
#include "app/undoredo.h"
#include "print_fixture.h"


namespace vantrel::test {
namespace {

using PaperWizard = PrintFixture;

struct Rect {
    float x0, y0, x1, y1;
};

// Appends rather than replaces, so answers queued by earlier calls are consumed first, one per
// input box in order.
void Answer(FakeDialogs& d, std::vector<std::string> answers) {
    for (auto& a : answers) d.inputAnswers.push_back(a);
}

// Outer frame is (11 − 2 × 0.5) inches × 12 units × scale: 120 by 90 at scale 1 and 240 by 180 at
// scale 2. The inner frame is inset 1.5 units per unit of scale.
TEST_F(PaperWizard, DrawsTheDoubleBorderAsOneRedUndoStep) {
    struct Case {
        const char* scale;
        Rect inner, outer;
    } cases[] = {{"1", {107.5f, 107.5f, 224.5f, 194.5f}, {106, 106, 226, 196}},
                 {"2", {115, 115, 349, 289}, {112, 112, 352, 292}}};
    for (const auto& c : cases) {
        PrintDrawing f;
        f.v->CurColor = 0xFF00;
        f.v->CurLineStyle = 3;
        f.v->WorkingLayer = 4;
        // Indices are taken relative to the count before the click, so the eight new lines are
        // found whatever the drawing held.
        const int first = f.v->EntityCount;
        Answer(f.dialogs, {"11", "8.5", "0.5", c.scale});
        MenuClick(*f.v, "papwiz");
        ASSERT_EQ(f.dialogs.inputPrompts.size(), 4u);
        EXPECT_EQ(f.dialogs.inputPrompts[0], "Enter paper width in inches.");
        EXPECT_EQ(f.dialogs.inputPrompts[3], "Enter the scale.");
        ASSERT_FALSE(f.dialogs.messages.empty());
        EXPECT_EQ(f.dialogs.messages.back(),
                  std::string("Paper width: 11 inches\r\nPaper height: 8.5 inches\r\n"
                              "Border width: 0.5 inches\r\nScale ") + c.scale + ":1");
        ASSERT_EQ(f.v->EntityCount, first + 8);
        const Rect& in = c.inner;
        const Rect& out = c.outer;
        // The four inner edges come first, then the four outer ones. The outer set starts with its
        // left edge, not its top edge.
        const float expected[8][4] = {
            {in.x0, in.y0, in.x1, in.y0},     {in.x0, in.y0, in.x0, in.y1},
            {in.x1, in.y0, in.x1, in.y1},     {in.x0, in.y1, in.x1, in.y1},
            {out.x0, out.y0, out.x0, out.y1}, {out.x0, out.y0, out.x1, out.y0},
            {out.x1, out.y0, out.x1, out.y1}, {out.x0, out.y1, out.x1, out.y1},
        };
        const auto& t = f.v->ent;
        for (int k = 0; k < 8; ++k) {
            const int i = first + k;
            EXPECT_EQ(t.EntType[i], kLine);
            EXPECT_FLOAT_EQ(t.EntX1[i], expected[k][0]) << k;
            EXPECT_FLOAT_EQ(t.EntY1[i], expected[k][1]) << k;
            EXPECT_FLOAT_EQ(t.EntX2[i], expected[k][2]) << k;
            EXPECT_FLOAT_EQ(t.EntY2[i], expected[k][3]) << k;
            // The frame is drawn in 0xFF whatever the current colour is, and the current colour is
            // left as it was.
            EXPECT_EQ(t.EntColor[i], 0xFF);
            EXPECT_EQ(t.EntStyle[i], 3);
            EXPECT_EQ(t.EntLayer[i], 4);
        }
        // Drawing on the working layer marks that layer as used.
        EXPECT_EQ(f.v->LayerUsed[4], "Yes:");
        EXPECT_EQ(f.v->CurColor, 0xFF00);
        // The view is fitted to the drawing.
        EXPECT_LE(f.v->ViewLeft, out.x0);
        EXPECT_GE(f.v->ViewRight, out.x1);
        // One Undo removes all eight.
        UndoClick(*f.v);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(t.EntState[first + k], EntStateCode::Out);
    }
}

TEST_F(PaperWizard, MetricSizesAreMillimetres) {
    // Switches to metric units, so the four answers are read as millimetres: 254 mm is ten inches.
    MenuClick(*v, "num4b");
    Answer(dialogs, {"254", "254", "0", "1"});  // ten inches square, no border
    MenuClick(*v, "papwiz");
    ASSERT_FALSE(dialogs.inputPrompts.empty());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.inputPrompts[0], "Enter paper width in millimeters.");
    EXPECT_EQ(dialogs.messages.back().substr(0, 30), "Paper width: 254 millimeters\r\n");
    // One empty-drawing count plus the eight frame lines.
    ASSERT_EQ(v->EntityCount, 9);
    EXPECT_NEAR(v->ent.EntX1[1], 101.5, 1e-3);
    // With no border the outer frame spans 120 units (ten inches) from 100. The inner edge is
    // inset 1.5 at scale 1.
    EXPECT_NEAR(v->ent.EntX2[1], 100 + 120 - 1.5, 1e-3);
}

TEST_F(PaperWizard, EachAnswerIsCheckedAsAnUnsignedDecimal) {
    struct Case {
        const char* text;
        int mode;
        bool ok;
        const char* normalised;
    } cases[] = {{"8,5", 1, true, "8.5"}, {"8.5", 2, true, "8,5"}, {".5", 1, true, ".5"},
                 {"1.2.3", 1, false, ""}, {"-5", 1, false, ""},    {"5a", 1, false, ""},
                 {"1 0", 1, false, ""},   {"1,2.3", 2, false, ""}};
    for (const auto& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(NormalisePaperValue(s, c.mode), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(s, c.normalised) << c.text;
        }
    }
}

TEST_F(PaperWizard, CancelAnInvalidValueOrNoRoomDrawsNothing) {
    // An invalid scale after three good sizes: the message comes after all four answers.
    Answer(dialogs, {"11", "8.5", "0.5", "-2"});
    MenuClick(*v, "papwiz");
    EXPECT_EQ(dialogs.inputPrompts.size(), 4u);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Invalid entry!"});
    // A count of 1 is the empty drawing, so nothing was appended.
    EXPECT_EQ(v->EntityCount, 1);

    // Cancel in the third box ends silently.
    dialogs.inputPrompts.clear();
    // The nullopt answers the third box with Cancel. The message count below staying at 1 shows
    // that cancelling adds no message.
    dialogs.inputAnswers = {std::string("11"), std::string("8.5"), std::nullopt};
    MenuClick(*v, "papwiz");
    EXPECT_EQ(dialogs.inputPrompts.size(), 3u);
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // Cancel in the summary.
    Answer(dialogs, {"11", "8.5", "0.5", "1"});
    // Cancelling the summary box is answered after all four inputs have been accepted.
    dialogs.messageAnswers = {MsgResult::Cancel};
    MenuClick(*v, "papwiz");
    EXPECT_EQ(v->EntityCount, 1);
    const int undoCount = v->UndoCount;

    // Fault mended: the room is tested before anything is appended.
    v->FreeEntitySlots = 7;
    Answer(dialogs, {"11", "8.5", "0.5", "1"});
    MenuClick(*v, "papwiz");
    EXPECT_TRUE(dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(v->EntityCount, 1);
    EXPECT_EQ(v->UndoCount, undoCount);
    EXPECT_EQ(v->CurColor, 0xFFFF00);
}

}  // namespace
}  // namespace vantrel::test
