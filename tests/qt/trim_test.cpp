// The trim edits in the real main window, offscreen: a Fillet of two lines with a typed radius
// and an Intersection Trim of two crossing double walls, each checked in the entity table and
// undone in one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/numeric.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

TEST(TrimEditsEndToEnd, FilletOfTwoLinesWithATypedRadiusAndItsUndo) {
    test::WindowDriver win;
    Vary& v = *win.v;
    win.DrawLine({100, 100}, {500, 100});
    win.DrawLine({100, 100}, {100, 400});
    ASSERT_EQ(v.EntityCount, 3);
    const float cx = v.ent.EntX1[1], cy = v.ent.EntY1[1];
    const float farX = v.ent.EntX2[1], farY = v.ent.EntY2[2];
    ASSERT_EQ(v.ent.EntX1[2], cx);
    ASSERT_EQ(v.ent.EntY1[2], cy);

    // Each line picked on its far half.
    win.Button("funkos");
    win.ClickAt({450, 100});
    win.ClickAt({100, 350});
    ASSERT_EQ(v.ent.EntState[1], EntStateCode::Sel);
    ASSERT_EQ(v.ent.EntState[2], EntStateCode::Sel);

    win.RightClickAt({400, 300});
    win.w->ClickMenu("editsfillet");
    EXPECT_NE(win.Title().find("Fillet (Enter new radius (6) or click near inside of radius:"),
              std::string::npos)
        << win.Title();
    win.TypeIntoEntry("120");
    EXPECT_EQ(v.FilletRadius, 1440);
    EXPECT_NE(win.Title().find("(Enter new radius (120) or click near inside of radius:"),
              std::string::npos)
        << win.Title();
    win.ClickAt({150, 150});

    ASSERT_EQ(v.EntityCount, 6);
    // The fillet arc about the corner moved 1440 into it, a quarter turn; then the two
    // replacements, each from its tangent point to the line's far end.
    EXPECT_EQ(v.ent.EntType[3], kArc);
    EXPECT_NEAR(v.ent.EntX1[3], cx + 1440, 0.05);
    EXPECT_NEAR(v.ent.EntY1[3], cy + 1440, 0.05);
    EXPECT_EQ(v.ent.EntS3[3], 1440);
    EXPECT_EQ(v.ent.EntD1[3], kHalfPi);
    EXPECT_EQ(v.ent.EntD2[3], kPi);
    EXPECT_EQ(v.ent.EntType[4], kLine);
    EXPECT_NEAR(v.ent.EntX1[4], cx + 1440, 0.05);
    EXPECT_EQ(v.ent.EntX2[4], farX);
    EXPECT_EQ(v.ent.EntType[5], kLine);
    EXPECT_NEAR(v.ent.EntY1[5], cy + 1440, 0.05);
    EXPECT_EQ(v.ent.EntY2[5], farY);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(v.CurFunction, "Object Select");

    // One Undo: the corner as it was.
    win.w->ClickMenu("undoit");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    for (int s : {3, 4, 5}) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out) << s;
}

TEST(TrimEditsEndToEnd, IntersectionTrimOfTwoCrossingDoubleWallsAndItsUndo) {
    test::WindowDriver win;
    Vary& v = *win.v;
    // Wall A: two horizontal lines 10 pixels apart; wall B: two vertical lines 10 apart,
    // crossing it.
    win.DrawLine({200, 300}, {600, 300});
    win.DrawLine({200, 310}, {600, 310});
    win.DrawLine({400, 100}, {400, 500});
    win.DrawLine({410, 100}, {410, 500});
    ASSERT_EQ(v.EntityCount, 5);
    const float yA0 = v.ent.EntY1[1], yA1 = v.ent.EntY1[2];
    const float xB0 = v.ent.EntX1[3], xB1 = v.ent.EntX1[4];
    const float left = v.ent.EntX1[1], right = v.ent.EntX2[1];
    const float top = v.ent.EntY1[3], bottom = v.ent.EntY2[3];

    win.RightClickAt({700, 500});
    win.w->ClickMenu("editsintersectiontrim");
    EXPECT_NE(win.Title().find("Intersection (Click near intersection:)"), std::string::npos)
        << win.Title();
    win.ClickAt({404, 301});
    EXPECT_NE(win.Title().find("(Move cursor and click to trim:)"), std::string::npos) << win.Title();
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Sel) << s;
    // The preview follows the cursor; the click inside both walls makes the cross.
    win.MoveTo({380, 280});
    win.MoveTo({405, 305});
    win.ClickAt({405, 305});

    ASSERT_EQ(v.EntityCount, 13);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out) << s;
    // Every line of the walls is cut at both lines of the other wall: each wall keeps its
    // four arms, and the crossing square is open.
    using Seg = std::tuple<float, float, float, float>;
    std::vector<Seg> got;
    for (int s = 5; s < 13; ++s) {
        EXPECT_EQ(v.ent.EntType[s], kLine) << s;
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << s;
        float x1 = v.ent.EntX1[s], y1 = v.ent.EntY1[s], x2 = v.ent.EntX2[s], y2 = v.ent.EntY2[s];
        if (std::tie(x2, y2) < std::tie(x1, y1)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        got.emplace_back(x1, y1, x2, y2);
    }
    std::vector<Seg> want = {
        {left, yA0, xB0, yA0},   {xB1, yA0, right, yA0}, {left, yA1, xB0, yA1},
        {xB1, yA1, right, yA1},  {xB0, top, xB0, yA0},   {xB0, yA1, xB0, bottom},
        {xB1, top, xB1, yA0},    {xB1, yA1, xB1, bottom},
    };
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(std::get<0>(got[k]), std::get<0>(want[k]), 0.01) << k;
        EXPECT_NEAR(std::get<1>(got[k]), std::get<1>(want[k]), 0.01) << k;
        EXPECT_NEAR(std::get<2>(got[k]), std::get<2>(want[k]), 0.01) << k;
        EXPECT_NEAR(std::get<3>(got[k]), std::get<3>(want[k]), 0.01) << k;
    }
    EXPECT_EQ(v.CurFunction, "Intersection");
    EXPECT_NE(win.Title().find("Intersection (Click near intersection:)"), std::string::npos);

    // One Undo: the four walls' lines back, the eight pieces gone.
    win.w->ClickMenu("undoit");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << s;
    for (int s = 5; s < 13; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out) << s;
}

}  // namespace
}  // namespace vantrel
