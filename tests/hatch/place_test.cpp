// Place Hatch: boundaries clicked in the drawing area and closed, filled with every piece
// checked; the grid, the clipping of lines, circles and arcs, the inside test, the room
// test, the refusals, Undo, rotation and Explode Selected.
#include <gtest/gtest.h>

#include "core/textroom.h"
#include "core/undo.h"
#include "hatch/hatch_fixture.h"
#include "hatch/texts.h"

namespace vantrel::test {
namespace {

constexpr double kPi = 3.1415927;

struct PlaceHatch : ::testing::Test, HatchDrawing {
    Vary& h = *v;
    // A 20 by 20 square from (0, 0), clicked clockwise on the screen and closed with F1.
    void Square(float size = 20) { Boundary({{0, 0}, {size, 0}, {size, size}, {0, size}}); }
    // The boundary and grid of that square written straight into the tables.
    void SquareTables(float size = 20, float cell = 10) {
        const float pts[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        for (int s = 0; s < 4; ++s) {
            h.BoundaryX1[s] = pts[s][0];
            h.BoundaryY1[s] = pts[s][1];
            h.BoundaryX2[s] = pts[(s + 1) % 4][0];
            h.BoundaryY2[s] = pts[(s + 1) % 4][1];
        }
        h.BoundaryCount = 3;
        h.BoundaryMinX = h.BoundaryMinY = -cell;
        h.BoundaryMaxX = h.BoundaryMaxY = size;
        h.BoundaryLimitX = h.BoundaryLimitY = size;
        h.CellOriginX[0] = h.CellOriginY[0] = 0;
        h.CellCount = 0;
        h.PieceCount = 0;
    }
};

TEST_F(PlaceHatch, LinesAreCutAtTheBoundaryAndEveryPieceInsideIsAppended) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10, 0, 0, 0, 2);
    Choose("Rule");
    EXPECT_EQ(h.frm.entry.Text, "Press F1 to finish.");
    h.CurColor = 0x80FF;
    h.WorkingLayer = 3;
    const int first = h.EntityCount;
    const int group = h.NextUndoGroup;
    Square();
    // Per pattern row y: the two pieces of no length where the copies end on the left side
    // (the copy of the left spare column ends there, the next one starts there), then the
    // two halves; the piece of no length on the right side lies at the limit and is out.
    std::vector<Piece> want;
    for (float y : {5.0f, 15.0f}) {
        want.push_back({kLine, 0, y, 0, y});
        want.push_back({kLine, 0, y, 0, y});
        want.push_back({kLine, 0, y, 10, y});
        want.push_back({kLine, 10, y, 20, y});
    }
    std::sort(want.begin(), want.end());
    EXPECT_EQ(PiecesFrom(h, first), want);
    ASSERT_EQ(h.EntityCount, first + 8);
    for (int s = first; s < h.EntityCount; ++s) {
        EXPECT_EQ(h.ent.EntTag[s], s == first ? "Beginhatch" : s == h.EntityCount - 1 ? "Endhatch" : "Hatch");
        EXPECT_EQ(h.ent.EntColor[s], 0x80FF);
        EXPECT_EQ(h.ent.EntLayer[s], 3);
        EXPECT_EQ(h.ent.EntStyle[s], 2);
        EXPECT_EQ(h.ent.EntState[s], EntStateCode::On);
    }
    EXPECT_EQ(h.LayerUsed[3], "Yes:");
    EXPECT_EQ(h.NextUndoGroup, group + 1);
    // The command waits for the next boundary.
    EXPECT_EQ(h.CurFunction, "Place Hatch");
    EXPECT_EQ(h.CurStep, 0);
    EXPECT_EQ(h.BoundaryX1[0], 1000000.0f);
    EXPECT_NE(h.frm.Caption.find("(Enter the first point on the boundary:)"), std::string::npos);
    // One Undo takes the whole hatch away.
    Menu("undoit");
    for (int s = first; s < h.EntityCount; ++s) EXPECT_EQ(h.ent.EntState[s], EntStateCode::Out);
}

TEST_F(PlaceHatch, CirclesInsideStayWholeAndPointsAreCopied) {
    Row("Dots", kCircle, 5, 5, 0, 0, 10, 10, 3, 0, 0, 1);
    Row("Dots", kPoint, 2, 2, 0, 0, 10, 10);
    Choose("Dots");
    const int first = h.EntityCount;
    Square();
    std::vector<Piece> want;
    for (float x : {5.0f, 15.0f})
        for (float y : {5.0f, 15.0f}) want.push_back({kCircle, x, y, 0, 0});
    for (float x : {2.0f, 12.0f})
        for (float y : {2.0f, 12.0f}) want.push_back({kPoint, x, y, 0, 0});
    std::sort(want.begin(), want.end());
    EXPECT_EQ(PiecesFrom(h, first), want);
    for (int s = first; s < h.EntityCount; ++s) {
        if (h.ent.EntType[s] == kCircle) {
            EXPECT_EQ(h.ent.EntS3[s], 3);
        }
        EXPECT_EQ(h.ent.EntStyle[s], h.ent.EntType[s] == kCircle ? 1 : 0);
    }
}

TEST_F(PlaceHatch, ScaleMultipliesCellsAndElements) {
    Row("Dots", kCircle, 5, 5, 0, 0, 10, 10, 3);
    Choose("Dots");
    h.HatchScale = 2;
    const int first = h.EntityCount;
    Square(40);
    ASSERT_EQ(PiecesFrom(h, first),
              (std::vector<Piece>{{kCircle, 10, 10, 0, 0}, {kCircle, 10, 30, 0, 0}, {kCircle, 30, 10, 0, 0},
                                  {kCircle, 30, 30, 0, 0}}));
    EXPECT_EQ(h.ent.EntS3[first], 6);
}

TEST_F(PlaceHatch, ACircleCrossingASideBecomesTwoArcs) {
    Row("C", kCircle, 0, 5, 0, 0, 10, 10, 4);
    SquareTables();
    ClipHatchCircle(h, 0, 0);
    // The left side runs up the screen from (0, 20) to (0, 0): it crosses at (0, 1) and
    // (0, 9), a quarter and three quarters of a turn about the centre (0, 5).
    ASSERT_EQ(h.PieceCount, 2);
    EXPECT_EQ(h.PieceAngle2[0], 1.5707963);
    EXPECT_EQ(h.PieceAngle3[0], 4.712389);
    EXPECT_EQ(h.PieceAngle2[1], 4.712389);
    EXPECT_EQ(h.PieceAngle3[1], 1.5707963);
    EXPECT_NEAR(h.PieceMidX[0], -4, 1e-5);  // mid-arc point on the left
    EXPECT_NEAR(h.PieceMidX[1], 4, 1e-5);
    KeepInsidePieces(h);
    EXPECT_FALSE(h.PieceOn[0]);
    EXPECT_TRUE(h.PieceOn[1]);
    // A circle exactly tangent to a side records no crossing.
    h.PieceCount = 0;
    h.HatchLibY1[0] = 4;
    ClipHatchCircle(h, 0, 0);  // centre (0, 4) touches the top side y = 0
    EXPECT_EQ(h.PieceCount, 2);
    EXPECT_EQ(h.CrossCount, 2);  // the two of the left side only
    // A copy beyond the grid box gives nothing.
    h.PieceCount = 0;
    h.CellOriginX[0] = 30;
    ClipHatchCircle(h, 0, 0);
    EXPECT_EQ(h.PieceCount, 0);
}

TEST_F(PlaceHatch, ArcsAreCutAtTheCrossingsOnThemOnly) {
    struct Case {
        double start, end;
        std::vector<std::pair<double, double>> pieces;
    } cases[] = {
        {0, kPi, {{0, 1.5707963}, {1.5707963, kPi}}},  // 4.712389 lies beyond the end
        {4.0, 2.0, {{4.0, 4.712389}, {4.712389, 1.5707963}, {1.5707963, 2.0}}},  // through 0
        {0.2, 1.0, {{0.2, 1.0}}},
    };
    for (const Case& c : cases) {
        h.HatchLibCount = 0;
        Row("A", kArc, 0, 5, 0, 0, 10, 10, 4, c.start, c.end);
        SquareTables();
        ClipHatchArc(h, 0, 0);
        ASSERT_EQ(h.PieceCount, static_cast<int>(c.pieces.size())) << c.start;
        for (int i = 0; i < h.PieceCount; ++i) {
            EXPECT_EQ(h.PieceAngle2[i], c.pieces[i].first) << c.start << " " << i;
            EXPECT_EQ(h.PieceAngle3[i], c.pieces[i].second) << c.start << " " << i;
            EXPECT_TRUE(h.PieceOn[i]);
        }
    }
    // An arc of less than 0.07 radians is out from the start.
    h.HatchLibCount = 0;
    Row("A", kArc, 5, 5, 0, 0, 10, 10, 2, 1.0, 1.05);
    SquareTables();
    ClipHatchArc(h, 0, 0);
    ASSERT_EQ(h.PieceCount, 1);
    EXPECT_FALSE(h.PieceOn[0]);
}

TEST_F(PlaceHatch, InsideTestCountsTheSidesAboveTheTestPoint) {
    SquareTables(100);
    struct Case {
        float x, y;
        bool in;
    } cases[] = {{50, 50, true}, {50, 150, false}, {150, 50, false}, {50, 0, false}, {99.9f, 99.9f, true}};
    h.PieceCount = 0;
    for (const Case& c : cases) {
        const int i = h.PieceCount++;
        h.PieceMidX[i] = c.x;
        h.PieceMidY[i] = c.y;
        h.PieceOn[i] = true;
    }
    KeepInsidePieces(h);
    for (int i = 0; i < h.PieceCount; ++i) EXPECT_EQ(h.PieceOn[i], cases[i].in) << cases[i].x << "," << cases[i].y;

    // A boundary with a notch cut up from the bottom: below the notch's top two sides lie
    // above the point, an even count, so it is out; beside the notch it is in.
    const float u[8][2] = {{0, 0}, {100, 0}, {100, 100}, {60, 100}, {60, 30}, {40, 30}, {40, 100}, {0, 100}};
    for (int s = 0; s < 8; ++s) {
        h.BoundaryX1[s] = u[s][0];
        h.BoundaryY1[s] = u[s][1];
        h.BoundaryX2[s] = u[(s + 1) % 8][0];
        h.BoundaryY2[s] = u[(s + 1) % 8][1];
    }
    h.BoundaryCount = 7;
    const float at[2][2] = {{50, 60}, {20, 60}};
    for (int i = 0; i < 2; ++i) {
        h.PieceMidX[i] = at[i][0];
        h.PieceMidY[i] = at[i][1];
        h.PieceOn[i] = true;
    }
    h.PieceCount = 2;
    KeepInsidePieces(h);
    EXPECT_FALSE(h.PieceOn[0]);
    EXPECT_TRUE(h.PieceOn[1]);
}

TEST_F(PlaceHatch, LineCrossingsAreExactOnUprightSidesAndNoneAlongASide) {
    SquareTables(100);
    // A horizontal copy across the left side: the crossing is (0, 10) exactly.
    Row("L", kLine, -10, 10, 50, 10, 10, 10);
    ClipHatchLine(h, 0, 0);
    ASSERT_EQ(h.PieceCount, 2);
    EXPECT_EQ(h.PieceX2[0], 0);
    EXPECT_EQ(h.PieceY2[0], 10);
    // A sloping copy lying along a sloping side has no crossing with it.
    h.BoundaryX1[1] = 100, h.BoundaryY1[1] = 0, h.BoundaryX2[1] = 50, h.BoundaryY2[1] = 50;
    h.PieceCount = 0;
    h.HatchLibCount = 0;
    Row("L", kLine, 90, 10, 60, 40, 10, 10);
    ClipHatchLine(h, 0, 0);
    EXPECT_EQ(h.PieceCount, 1);
    // A copy on the grid box's edge is skipped.
    h.PieceCount = 0;
    h.HatchLibCount = 0;
    Row("L", kLine, -10, -10, -10, 50, 10, 10);  // x = BoundaryMinX
    ClipHatchLine(h, 0, 0);
    EXPECT_EQ(h.PieceCount, 0);
}

TEST_F(PlaceHatch, GridHasOneSpareColumnAndRowOnTheLowSides) {
    Row("G", kLine, 0, 5, 10, 5, 10, 10);
    h.CurHatch = "G";
    SquareTables(20);
    ASSERT_TRUE(ChooseHatchCells(h));
    EXPECT_EQ(h.BoundaryMinX, -10);
    EXPECT_EQ(h.BoundaryMaxX, 20);
    EXPECT_EQ(h.BoundaryMinY, -10);
    EXPECT_EQ(h.BoundaryMaxY, 20);
    // The top spare row's two cells under the top side, then rows 0 and 10 with the spare
    // column on the left, in walk order.
    std::vector<std::pair<float, float>> cells;
    for (int k = 0; k <= h.CellCount; ++k) cells.push_back({h.CellOriginX[k], h.CellOriginY[k]});
    EXPECT_EQ(cells, (std::vector<std::pair<float, float>>{
                         {0, -10}, {10, -10}, {-10, 0}, {0, 0}, {10, 0}, {-10, 10}, {0, 10}, {10, 10}}));
}

// The cell walk keeps every cell that a scan run meets: for a rectangle of c by r cells from
// its first point, every cell of its (c + 1) by (r + 1) grid but the spare one at the low
// corner. The cell table holds kHatchTableRows cells: a rectangle that needs them all is
// filled (one dot in each cell inside), and one that needs a single cell more is refused by
// the walk itself, with nothing kept, before a cell past the table's end is written.
TEST_F(PlaceHatch, TheCellTableFillsToItsLastRowAndOneCellMoreIsRefused) {
    Row("Dot", kPoint, 5, 5, 0, 0, 10, 10);
    struct Case {
        int columns, rows;
        bool fits;
    } cases[] = {
        {13, 2142, true},   // 14 * 2143 - 1 cells
        {218, 136, false},  // 219 * 137 - 1 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " by " << c.rows << " cells");
        ASSERT_EQ((c.columns + 1) * (c.rows + 1) - 1, kHatchTableRows + (c.fits ? 0 : 1));
        Choose("Dot");
        dialogs.messages.clear();
        const int first = h.EntityCount;
        const float right = 10.0f * c.columns, bottom = 10.0f * c.rows;
        Boundary({{0, 0}, {right, 0}, {right, bottom}, {0, bottom}});
        EXPECT_EQ(h.CurStep, 0);
        if (c.fits) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(h.CellCount, kHatchTableRows - 1);
            EXPECT_EQ(h.EntityCount - first, c.columns * c.rows);
        } else {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Operation is too big for memory!"});
            EXPECT_EQ(h.CellCount, -1) << "the walk keeps no cell of a grid it refuses";
            EXPECT_EQ(h.EntityCount, first);
        }
    }
}

// The pieces have a table of kHatchTableRows rows too: each cell gives one piece per dot of
// the pattern. One dot in each of the 14 * 2143 - 1 cells of a 13 by 2142 rectangle fills it
// and is placed; two dots in each of the 26 * 577 - 1 cells of a 25 by 576 one need a piece
// more than it holds, and are refused before any is appended or one past the table written.
TEST_F(PlaceHatch, ThePieceTableFillsToItsLastRowAndOnePieceMoreIsRefused) {
    Row("Dot", kPoint, 5, 5, 0, 0, 10, 10);
    Row("Two dots", kPoint, 5, 5, 0, 0, 10, 10);
    Row("Two dots", kPoint, 2, 2, 0, 0, 10, 10);
    struct Case {
        const char* pattern;
        int dots, columns, rows;
        bool fits;
    } cases[] = {
        {"Dot", 1, 13, 2142, true},
        {"Two dots", 2, 25, 576, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASSERT_EQ(c.dots * ((c.columns + 1) * (c.rows + 1) - 1), kHatchTableRows + (c.fits ? 0 : 1));
        Choose(c.pattern);
        dialogs.messages.clear();
        const int first = h.EntityCount;
        const float right = 10.0f * c.columns, bottom = 10.0f * c.rows;
        Boundary({{0, 0}, {right, 0}, {right, bottom}, {0, bottom}});
        EXPECT_EQ(h.CurStep, 0);
        if (c.fits) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(h.EntityCount - first, c.columns * c.rows);
        } else {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Operation is too big for memory!"});
            EXPECT_EQ(h.PieceCount, 0);
            EXPECT_EQ(h.EntityCount, first);
        }
    }
}

// The scan runs of a pass have a table of kHatchTableRows rows as well. A comb of 19 teeth
// half a unit wide, 1,577 cells high, stands on a strip from y = -5 (the grid's first row
// line; the lines are a cell of 10 apart), its first tooth `extra` cells higher. Its
// horizontal lines give 19 runs each across the teeth, one along the strip's lower edge, and
// one each across the first tooth where it stands above the others. With 19 * 1577 + 1 +
// extra runs equal to the table's rows the hatch is placed; one run more is refused, with
// nothing kept, before a run past the table's end is written. The cells stay far below their
// own table's bound.
TEST_F(PlaceHatch, TheScanRunTableFillsToItsLastRowAndOneRunMoreIsRefused) {
    Row("Dot", kPoint, 5, 5, 0, 0, 10, 10);
    constexpr int kTeeth = 19, kRows = 1577;
    const int fill = kHatchTableRows - 1 - kTeeth * kRows;  // extra rows that fill the table
    for (const int extra : {fill, fill + 1}) {
        const bool fits = extra == fill;
        SCOPED_TRACE(fits ? "the table filled" : "one run more");
        std::vector<std::pair<float, float>> comb{{0, -5}, {kTeeth - 0.5f, -5}};
        for (int j = kTeeth - 1; j >= 0; --j) {
            const float top = 10.0f * (kRows + (j == 0 ? extra : 0));
            comb.push_back({j + 0.5f, top});
            comb.push_back({static_cast<float>(j), top});
            if (j > 0) {
                comb.push_back({static_cast<float>(j), 0});
                comb.push_back({j - 0.5f, 0});
            }
        }
        Choose("Dot");
        dialogs.messages.clear();
        const int first = h.EntityCount;
        Boundary(comb);
        EXPECT_EQ(h.CurStep, 0);
        if (fits) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_GT(h.CellCount, 0);
            EXPECT_GT(h.EntityCount, first);
        } else {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Operation is too big for memory!"});
            EXPECT_EQ(h.CellCount, -1) << "no cell is walked for a grid whose runs are refused";
            EXPECT_EQ(h.EntityCount, first);
        }
    }
}

TEST_F(PlaceHatch, TooFewSegmentsDropTheBoundaryAndF1AtTheFirstPointWaits) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    const int count = h.EntityCount;
    LeftClick(0, 0);
    F1();
    EXPECT_EQ(h.CurStep, 1);
    LeftClick(20, 0);
    LeftClick(0, 0);  // back on the first point after one segment
    EXPECT_EQ(h.EntityCount, count);
    EXPECT_EQ(h.CurStep, 0);
    EXPECT_EQ(h.BoundaryCount, 0);
    // Three points and the first again: the smallest boundary that is filled.
    Boundary({{0, 0}, {20, 0}, {20, 20}});
    EXPECT_GT(h.EntityCount, count);
}

// Fault mended: slot 0 still holds the start of an earlier boundary (one cancelled after
// a side, or the table's first (0, 0)); a new boundary's second click on that stale point
// closed it at once with no side, and nothing was hatched, without a word.
TEST_F(PlaceHatch, ANewBoundaryClosesOnlyOnItsOwnFirstPoint) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    // The cursor goes to each point before it is clicked, as the user's hand takes it there.
    auto click = [this](float x, float y) {
        MouseTo(x, y);
        LeftClick(x, y);
    };
    struct Case {
        const char* what;
        bool cancelFirst;  // a boundary with one side cancelled first, starting at (0, 0)
    } cases[] = {{"the table's first (0, 0)", false}, {"a cancelled boundary's start", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cancelFirst) {
            click(0, 0);
            click(0, -30);
            PicKeyDown(h, key::kEscape, 0);
            ASSERT_EQ(h.CurStep, 0);
            ASSERT_EQ(h.BoundaryX1[0], 0);
            ASSERT_EQ(h.BoundaryY1[0], 0);
        }
        const int count = h.EntityCount;
        click(20, 0);
        click(0, 0);  // the stale point: a corner like any other
        EXPECT_EQ(h.CurStep, 2);
        EXPECT_EQ(h.BoundaryCount, 1);
        click(0, 20);
        click(20, 20);
        click(20, 0);  // its own first point closes it
        EXPECT_EQ(h.CurStep, 0);
        EXPECT_GT(h.EntityCount, count) << "the square is hatched";
        EXPECT_TRUE(dialogs.messages.empty());
        ASSERT_EQ(h.BoundaryX1[0], 1000000.0f) << "a placement leaves slot 0 out of reach";
    }
}

TEST_F(PlaceHatch, ClicksPastTheLastSlotStoreNothingAndTheBoundaryStillCloses) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    const int count = h.EntityCount;
    LeftClick(0, 0);
    for (int i = 1; i <= 120; ++i) {
        LeftClick(static_cast<float>(i), i % 2 ? 40.0f : 30.0f);
        EXPECT_LE(h.BoundaryCount, kBoundarySegments - 1);
    }
    EXPECT_EQ(h.BoundaryCount, kBoundarySegments - 1);
    EXPECT_EQ(h.BoundaryX2[98], 99);  // the 99th clicked point is the last one kept
    LeftClick(0, 40);
    PicKeyDown(h, key::kAlt, 0);  // Alt closes the boundary as F1 does
    EXPECT_EQ(h.CurStep, 0);
    EXPECT_GT(h.EntityCount, count);
}

TEST_F(PlaceHatch, RefusalsAppendNothingAndLeaveUndoAsItWas) {
    struct Case {
        const char* pattern;
        float cell;
        const char* message;
    } cases[] = {
        {"Zero", 0, hatchtext::kNoCell},
        {"Negative", -10, hatchtext::kNoCell},
        {"Fine", 0.0001f, "Operation is too big for memory!"},
        {"Gone", 10, hatchtext::kNoneLoaded},
    };
    for (const Case& c : cases) {
        Row(c.pattern, kLine, 0, 0.00005f, 0.0001f, 0.00005f, c.cell, c.cell);
        Choose(c.pattern);
        if (std::string(c.pattern) == "Gone") {
            Menu("ht11");
            ListClick("Gone");
        }
        const int count = h.EntityCount, group = h.NextUndoGroup, undo = h.UndoCount;
        dialogs.messages.clear();
        Square(100);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message}) << c.pattern;
        EXPECT_EQ(h.EntityCount, count) << c.pattern;
        EXPECT_EQ(h.NextUndoGroup, group) << c.pattern;
        EXPECT_EQ(h.UndoCount, undo) << c.pattern;
        EXPECT_EQ(h.CurStep, 0);
    }
}

TEST_F(PlaceHatch, RoomTestRefusesWhenTheSurvivorsWouldUseEveryFreeSlot) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    const int count = h.EntityCount;
    h.FreeEntitySlots = 8;  // eight survivors
    Square();
    EXPECT_TRUE(dialogs.Shown("Operation is too big for memory!"));
    EXPECT_EQ(h.EntityCount, count);
    Choose("Rule");
    h.FreeEntitySlots = 9;
    Square();
    EXPECT_EQ(h.EntityCount, count + 8);
}

TEST_F(PlaceHatch, RotationTurnsThePatternAboutTheFirstPoint) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    h.HatchRotation = 1.5707963;
    const int first = h.EntityCount;
    Square();
    ASSERT_GT(h.EntityCount, first);
    int upright = 0;
    for (int s = first; s < h.EntityCount; ++s) {
        const auto& e = h.ent;
        EXPECT_NEAR(e.EntX1[s], e.EntX2[s], 1e-3);
        for (float c : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s]}) {
            EXPECT_GE(c, -1e-3);
            EXPECT_LE(c, 20 + 1e-3);
        }
        if (std::fabs(e.EntY1[s] - e.EntY2[s]) > 9) ++upright;
    }
    EXPECT_EQ(upright, 4);  // two upright lines of two halves each
}

TEST_F(PlaceHatch, ExplodeSelectedDropsTheHatchTagsWithoutTheJournal) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    const int first = h.EntityCount;
    Square();
    const int plain = Line(0, 0, 5, 5);
    for (int s = first; s < h.EntityCount; ++s) h.ent.EntState[s] = EntStateCode::Sel;
    const int undo = h.UndoCount;
    dialogs.messageAnswers.push_back(MsgResult::Cancel);
    Menu("ht22");
    EXPECT_EQ(h.ent.EntTag[first], "Beginhatch");
    EXPECT_EQ(h.ent.EntState[first], EntStateCode::On);
    for (int s = first; s < h.EntityCount; ++s) h.ent.EntState[s] = EntStateCode::Sel;
    Menu("ht22");
    EXPECT_TRUE(dialogs.Shown("Cannot be undone!"));
    for (int s = first; s < plain; ++s) EXPECT_EQ(h.ent.EntTag[s], "??????");
    EXPECT_EQ(h.ent.EntTag[plain], "??????");
    EXPECT_EQ(h.UndoCount, undo);
    dialogs.messages.clear();
    Menu("ht22");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Nothing selected!"});
}

TEST_F(PlaceHatch, PreviewDrawsTheRubberSegmentAndTheStoredSides) {
    Row("Rule", kLine, 0, 5, 10, 5, 10, 10);
    Choose("Rule");
    LeftClick(0, 0);
    LeftClick(20, 0);
    LeftClick(20, 20);
    surface.calls.clear();
    MouseTo(0, 20);
    // The finished drawing put back, the rubber segment from the last point to the cursor,
    // then the two sides clicked so far, in their order; nothing else.
    struct Seg {
        double x1, y1, x2, y2;
    } want[] = {{20, 20, 0, 20}, {0, 0, 20, 0}, {20, 0, 20, 20}};
    ASSERT_EQ(surface.calls.size(), 4u);
    EXPECT_EQ(surface.calls[0].kind, SurfaceCall::RestoreCopy);
    for (int i = 0; i < 3; ++i) {
        const SurfaceCall& c = surface.calls[i + 1];
        EXPECT_EQ(c.kind, SurfaceCall::Line) << i;
        EXPECT_EQ((std::vector<double>{c.a, c.b, c.c, c.d}),
                  (std::vector<double>{want[i].x1, want[i].y1, want[i].x2, want[i].y2}))
            << i;
    }
}

// The run markers of a hatch are text of the drawing: with 40 bytes of room left, a hatch
// of nine dots ("Beginhatch", seven "Hatch" and "Endhatch": 53 bytes) is refused whole, with
// the message, the journal as it was; with room, it is placed.
TEST_F(PlaceHatch, AHatchWhoseMarkersPassTheTextBoundIsRefusedWhole) {
    Row("Dot", kPoint, 5, 5, 0, 0, 10, 10);
    h.WorkingLayer = 7;
    for (const bool room : {false, true}) {
        SCOPED_TRACE(room ? "with room" : "without room");
        // A text that stands for the drawing's texts, leaving 40 bytes of room or plenty.
        const int ballast = h.EntityCount++;
        h.ent.EntType[ballast] = kText;
        h.ent.EntState[ballast] = EntStateCode::Off;
        h.ent.EntText[ballast] = std::string(room ? 10 : (DrawingTextBound() - HeldText(h)).Bytes() - 40, 'b');
        Choose("Dot");
        dialogs.messages.clear();
        const int first = h.EntityCount, records = h.UndoCount;
        Boundary({{0, 0}, {30, 0}, {30, 30}, {0, 30}});
        if (room) {
            EXPECT_TRUE(dialogs.messages.empty());
            ASSERT_EQ(h.EntityCount, first + 9);
            EXPECT_EQ(h.ent.EntTag[first], "Beginhatch");
            EXPECT_EQ(h.ent.EntTag[first + 8], "Endhatch");
        } else {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{TextFullMessage()});
            EXPECT_EQ(h.EntityCount, first);
            EXPECT_EQ(h.UndoCount, records);
            EXPECT_EQ(h.CurStep, 0);
            EXPECT_EQ(h.BoundaryCount, 0);
            // The layer the pieces were to take is as it was.
            EXPECT_EQ(h.LayerUsed[7], kLayerUnusedText);
        }
        h.ent.EntState[ballast] = EntStateCode::Out;
    }
}

}  // namespace
}  // namespace vantrel::test
