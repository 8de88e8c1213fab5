// Move Dimension Text and Update Dimensions on stored dimensions.
#include "app/undoredo.h"
#include "core/numeric.h"
#include "dims_fixture.h"

namespace vantrel::test {
namespace {

class DimEdits : public DimsUser {
protected:
    // A linear dimension from (0, y) to (len, y), its line 48 above and its text point given.
    int Linear(float y, float len, PointF text, const std::string& value = "10\"") {
        const int s = v.EntityCount++;
        auto& e = v.ent;
        e.EntType[s] = kOrthoDim;
        e.EntState[s] = EntStateCode::On;
        e.EntX1[s] = 0;   e.EntY1[s] = y;
        e.EntX2[s] = len; e.EntY2[s] = y;
        e.EntX3[s] = len; e.EntY3[s] = y - 48;
        e.EntX4[s] = 0;   e.EntY4[s] = y - 48;
        e.EntX5[s] = text.x;
        e.EntY5[s] = text.y;
        e.EntS1[s] = 1;
        e.EntS2[s] = 48;
        e.EntD2[s] = 48;
        e.EntText[s] = value;
        e.EntFont[s] = "Old Font";
        e.EntTag[s] = "Regular";
        e.EntLayer[s] = 3;
        e.EntColor[s] = 0xFF;
        return s;
    }
    std::vector<std::pair<int, EntStateCode>> Journal(int from) const {
        std::vector<std::pair<int, EntStateCode>> j;
        for (int i = from; i < v.UndoCount; ++i) j.push_back({v.UndoEntity[i], v.UndoState[i]});
        return j;
    }
    void Select(int s) { v.ent.EntState[s] = EntStateCode::Sel; }
};

TEST_F(DimEdits, MoveTextSlidesItAlongTheDimensionLine) {
    const int d = Linear(0, 120, {16.8f, -132});
    v.ArrowSize = 30;
    Menu("dim11");
    EXPECT_EQ(v.CurFunction, "Move Dimension Text");
    EXPECT_EQ(v.ReturnFunction, "Line") << "a temporary command";
    EXPECT_EQ(Prompt(), "(Click near text:)");
    Click(20, -128);
    EXPECT_EQ(Prompt(), "(Enter new text location:)");
    Move(70, -100);  // the text moves as far as the cursor is, along the line
    const double k = std::hypot(70 - 16.8, -100 + 132);
    EXPECT_AT(v.WorkX[1], v.WorkY[1], 16.8 + k, -132);
    Click(60, -132);  // on the line through the text point: exactly the cursor
    ASSERT_EQ(Entities(), 2);
    const auto& e = v.ent;
    EXPECT_AT(e.EntX5[2], e.EntY5[2], 60, -132);
    EXPECT_AT(e.EntX3[2], e.EntY3[2], 120, -48);
    EXPECT_EQ(e.EntText[2], "10\"");
    EXPECT_EQ(e.EntFont[2], "Old Font");
    EXPECT_EQ(e.EntS2[2], 48);
    EXPECT_EQ(e.EntD2[2], 30) << "only the arrowhead length takes the current size";
    EXPECT_EQ(e.EntLayer[2], 3);
    EXPECT_EQ(e.EntState[d], EntStateCode::Out);
    EXPECT_EQ(Journal(1), (std::vector<std::pair<int, EntStateCode>>{{2, EntStateCode::On},
                                                                      {d, EntStateCode::Out}}));
    EXPECT_EQ(v.UndoGroup[1], v.UndoGroup[2]);
    EXPECT_EQ(v.CurFunction, "Line");
    UndoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::On);
    EXPECT_EQ(e.EntState[2], EntStateCode::Out);
}

TEST_F(DimEdits, MoveTextChoosesOnlyShownLinearDimensions) {
    const int first = Linear(0, 120, {100, 100});
    const int second = Linear(400, 120, {100, 300});  // as near to (100, 200) as the first
    const int selected = Linear(800, 120, {100, 199});
    Select(selected);
    Circle(100, 201, 5, kRadialDim);  // a radial dimension's centre right there
    Menu("dim11");
    Click(100, 200);
    EXPECT_EQ(v.PickedEntity, first) << "of equally near texts the lower slot";
    // The cursor on the perpendicular through the text point: toward the line's second end.
    Move(100, 150);
    EXPECT_AT(v.WorkX[1], v.WorkY[1], 50, 100);
    Escape();
    (void)second;
}

TEST_F(DimEdits, MoveTextForgetsItsLastPickAndAMissChangesNothing) {
    v.Layout["pic1"] = ControlBox{0, 0, 1000, 800};  // the search reaches 1000 drawing units
    Linear(0, 120, {16.8f, -132});
    Menu("dim11");
    Click(20, -130);
    Escape();
    Menu("dim11");
    Click(5000, 5000);  // no linear dimension within reach
    EXPECT_EQ(v.PickedEntity, -1);
    EXPECT_EQ(v.CurStep, 0);
    const int count = v.EntityCount, records = v.UndoCount;
    Click(5100, 5000);  // would move the dimension picked in the first run, were it kept
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);

    v.EntityCount = 1;
    Menu("dim11");
    EXPECT_TRUE(p.dialogs.Shown("No dimension text to move!"));
}

TEST_F(DimEdits, UpdateRebuildsOnlyTheSelectedDimensions) {
    const int a = Line(0, 500, 100, 500);
    const int b = Line(0, 600, 100, 600);
    const int d = Linear(0, 120, {16.8f, -132});
    const int other = Linear(300, 120, {16.8f, 168});
    Select(a);
    Select(b);
    Select(d);
    Menu("dim4");  // open arrows
    v.ArrowSize = 24;
    const int group = v.NextUndoGroup;
    Menu("dim8c");
    ASSERT_EQ(Entities(), 5);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntState[a], EntStateCode::On);
    EXPECT_EQ(e.EntState[b], EntStateCode::On);
    EXPECT_EQ(e.EntState[d], EntStateCode::Out);
    EXPECT_EQ(e.EntState[other], EntStateCode::On);
    const int n = 5;
    EXPECT_EQ(e.EntState[n], EntStateCode::On);
    EXPECT_EQ(e.EntS1[n], 2);
    EXPECT_EQ(e.EntS2[n], 24);
    EXPECT_EQ(e.EntD2[n], 24);
    EXPECT_EQ(e.EntText[n], "10\"");
    EXPECT_EQ(e.EntD1[n], 0);
    EXPECT_EQ(e.EntFont[n], v.frm.settsFont.name);
    EXPECT_EQ(e.EntLayer[n], 3);
    EXPECT_EQ(e.EntColor[n], 0xFF);
    // The text stays above the line: 1.6 A from its middle, moved back by 0.7 A w / h.
    const double wd = 24 * 0.6 * 3 * 0.7;
    EXPECT_AT(e.EntX5[n], e.EntY5[n], 60 - wd, -48 - 1.6 * 24);
    EXPECT_EQ(Journal(1), (std::vector<std::pair<int, EntStateCode>>{{d, EntStateCode::Out},
                                                                      {n, EntStateCode::On}}));
    EXPECT_EQ(v.UndoGroup[1], group);
    EXPECT_EQ(v.NextUndoGroup, group + 1);

    UndoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::On);
    EXPECT_EQ(e.EntState[n], EntStateCode::Out);
    RedoClick(v);
    EXPECT_EQ(e.EntState[d], EntStateCode::Out);
    EXPECT_EQ(e.EntState[n], EntStateCode::On);
}

TEST_F(DimEdits, UpdateKeepsATextBelowItsLineBelow) {
    const int d = Linear(0, 120, {60, 0});  // moved below the dimension line
    Select(d);
    Menu("dim8c");
    const double wd = 48 * 0.6 * 3 * 0.7;
    EXPECT_AT(v.ent.EntX5[Last()], v.ent.EntY5[Last()], 60 - wd, -48 + 1.6 * 48);

    // A text point on the line's middle, as near one side as the other: the side on the left
    // of the direction from the line's second end to its first (here, above).
    const int m = Linear(400, 120, {60, 352});
    Select(m);
    Menu("dim8c");
    EXPECT_AT(v.ent.EntX5[Last()], v.ent.EntY5[Last()], 60 - wd, 352 - 1.6 * 48);
}

TEST_F(DimEdits, UpdateWithoutDimensionsSelectedChangesNothing) {
    const int a = Line(0, 0, 100, 0);
    const int member = Linear(0, 120, {0, 0});
    v.ent.EntType[member] = kOrthoDim + 10;  // a hidden member of an associate definition
    Select(a);
    Select(member);
    Menu("dim8c");
    EXPECT_TRUE(p.dialogs.Shown("No Dimensions Selected!"));
    EXPECT_EQ(v.ent.EntState[a], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[member], EntStateCode::On);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_EQ(Entities(), 2);
}

TEST_F(DimEdits, UpdateOfShoulderDimensions) {
    // A radial dimension as its tool makes it: horizontal shoulder to the right.
    Circle(0, 0, 120);
    Button("funkdr");
    Click(119, 3);
    Click(200, -100);
    const int radial = Last();
    // A leader whose shoulder points left.
    Button("funkdl");
    Type("NOTE");
    Click(500, 500);
    Click(400, 400);
    Click(300, 400);
    const int leader = Last();
    Select(radial);
    Select(leader);
    v.ArrowSize = 20;
    Menu("dim8c");
    const auto& e = v.ent;
    const int r = Last() - 1, l = Last();
    EXPECT_EQ(e.EntType[r], kRadialDim);
    EXPECT_EQ(e.EntD1[r], 0);
    EXPECT_EQ(e.EntD2[r], 0);
    EXPECT_AT(e.EntX5[r], e.EntY5[r], 248 + 5, -100 - 14);
    EXPECT_EQ(e.EntType[l], kLeader);
    EXPECT_EQ(e.EntX4[l], 1);
    EXPECT_EQ(e.EntD2[l], 20);
    EXPECT_GT(e.EntD1[l], 0) << "a few millionths of a degree";
    EXPECT_LT(e.EntD1[l], 1e-4);
    EXPECT_AT(e.EntX5[l], e.EntY5[l], 352 - 5, 400 - 14);
    EXPECT_AT(e.EntX3[l], e.EntY3[l], 352, 400);  // the shoulder keeps its length
}

TEST_F(DimEdits, UpdateOfAnAngularDimensionLeavesACommandUnderWayAlone) {
    Line(0, 0, 200, 0);
    Line(0, 0, 0, -200);
    // An angular dimension with closed arrows.
    Button("funkda");
    for (PointF q : {PointF{2, 2}, PointF{198, 2}, PointF{2, -198}}) {
        Button("Command7");
        Click(q.x, q.y);
    }
    Click(100, 0);
    const int d = Last();
    // A second one half made: its vertex, legs and value are in the work values.
    Line(500, 500, 700, 500);
    Line(500, 500, 500, 300);
    for (PointF q : {PointF{502, 502}, PointF{698, 502}, PointF{502, 302}}) {
        Button("Command7");
        Click(q.x, q.y);
    }
    ASSERT_EQ(v.CurStep, 3);
    Select(d);
    Menu("dim4");
    Menu("dim8c");
    const auto& e = v.ent;
    const int n = Last();
    EXPECT_EQ(e.EntState[d], EntStateCode::Out);
    EXPECT_EQ(e.EntStyle[n], 2);
    EXPECT_NEAR(e.EntD1[n], 0, 1e-9) << "open arrows: from tip to tip";
    EXPECT_NEAR(e.EntD2[n], kHalfPi, 1e-9);
    EXPECT_AT(e.EntX4[n], e.EntY4[n], 100, 0);
    EXPECT_EQ(e.EntS3[n], 100);
    EXPECT_EQ(e.EntText[n], e.EntText[d]);
    EXPECT_EQ(e.EntD3[n], e.EntD3[d]);

    // The half-made dimension goes on where it was.
    ASSERT_EQ(v.CurStep, 3);
    Click(600, 500);
    const int made = Last();
    ASSERT_EQ(e.EntType[made], kAngularDim);
    EXPECT_AT(e.EntX1[made], e.EntY1[made], 500, 500);
    EXPECT_EQ(e.EntS3[made], 100);
}

TEST_F(DimEdits, UpdateOfDegenerateDimensionsStoresOnlyFiniteValues) {
    const int d = Linear(0, 120, {30, -100});
    v.ent.EntX3[d] = 0;  // the dimension line's ends coincide
    const int leader = Linear(300, 120, {0, 0});
    v.ent.EntType[leader] = kLeader;
    v.ent.EntX3[leader] = v.ent.EntX2[leader];  // a shoulder without length
    v.ent.EntY3[leader] = v.ent.EntY2[leader];
    Select(d);
    Select(leader);
    Menu("dim8c");
    ASSERT_EQ(Entities(), 4);
    const auto& e = v.ent;
    EXPECT_AT(e.EntX5[3], e.EntY5[3], 30, -100);  // no line to place the text by: it stays
    for (int s : {3, 4}) {
        EXPECT_TRUE(std::isfinite(e.EntX5[s]) && std::isfinite(e.EntY5[s])) << s;
        EXPECT_TRUE(std::isfinite(e.EntD1[s])) << s;
    }
}

TEST_F(DimEdits, UpdateWithoutRoomChangesNothing) {
    const int d = Linear(0, 120, {16.8f, -132});
    const int f = Linear(300, 120, {16.8f, 168});
    Select(d);
    Select(f);
    v.UndoCount = 399999 - 3;  // room for three records, not four
    const int records = v.UndoCount, count = v.EntityCount, group = v.NextUndoGroup;
    Menu("dim8c");
    EXPECT_TRUE(p.dialogs.Shown("You are out of Undo/Redo memory!"));
    EXPECT_EQ(v.UndoCount, records);
    EXPECT_EQ(v.EntityCount, count);
    EXPECT_EQ(v.NextUndoGroup, group);
    EXPECT_EQ(v.ent.EntState[d], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[f], EntStateCode::On);
}

}  // namespace
}  // namespace vantrel::test
