// Dimensions made in the real main window, offscreen: an ortho dimension of a line by its end
// points, a radial dimension of a circle and an angular dimension of two lines, each checked
// in the entity table and undone in one step.
#include <gtest/gtest.h>

#include <cmath>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

struct DimsWindow : test::WindowDriver {
    DimsWindow() : WindowDriver({.activation = test::Activation::Forced, .tenUnitsToThePixel = true}) {}

    // A line of ten feet from a pixel towards (dx, dy), typed as a user types it.
    void TenFootLine(QPointF from, double dx, double dy) {
        Button("funkli");
        ClickAt(from);
        MoveTo(from + QPointF(60 * dx, 60 * dy));
        TypeKeys("10'", test::KeyUp::NotSent);
        Escape();
    }
    // With Snap to Point armed.
    void SnappedClickAt(QPointF pixel) {
        Button("Command7");
        ClickAt(pixel);
    }
    const EntityTable& e() const { return v->ent; }
};

TEST(DimensionsEndToEnd, OrthoDimensionOfALineByItsEndPoints) {
    DimsWindow win;
    win.TenFootLine(QPointF(100, 300), 1, 0);
    ASSERT_EQ(win.v->EntityCount, 2);
    ASSERT_EQ(win.e().EntX2[1], 2440.0f);

    win.Button("funkdo");
    EXPECT_NE(win.Title().find("Ortho Dimension (Enter first dimension point:)"), std::string::npos);
    win.ClickAt(QPointF(101, 302));  // snapped onto the line's start
    win.ClickAt(QPointF(242, 301));  // and onto its end
    EXPECT_NE(win.Title().find("Ortho Dimension (Enter off-set point:)"), std::string::npos);
    win.ClickAt(QPointF(244, 280));  // the dimension line 200 units above the line
    ASSERT_EQ(win.v->EntityCount, 3);
    const auto& e = win.e();
    EXPECT_EQ(e.EntType[2], kOrthoDim);
    EXPECT_EQ(e.EntX1[2], 1000.0f);
    EXPECT_EQ(e.EntY1[2], 3000.0f);
    EXPECT_EQ(e.EntX2[2], 2440.0f);
    EXPECT_EQ(e.EntY2[2], 3000.0f);
    EXPECT_NEAR(e.EntX3[2], 2440, 0.01);
    EXPECT_NEAR(e.EntY3[2], 2800, 0.01);
    EXPECT_NEAR(e.EntX4[2], 1000, 0.01);
    EXPECT_NEAR(e.EntY4[2], 2800, 0.01);
    EXPECT_EQ(e.EntText[2], "10'-0\"");
    EXPECT_EQ(e.EntD1[2], 0);
    EXPECT_LT(e.EntY5[2], 2800) << "the text stands above the dimension line";

    win.w->ClickMenu("undoit");
    EXPECT_EQ(e.EntState[2], EntStateCode::Out);
    EXPECT_EQ(e.EntState[1], EntStateCode::On);
}

TEST(DimensionsEndToEnd, RadialDimensionOfACircle) {
    DimsWindow win;
    win.Button("funkc2");
    win.ClickAt(QPointF(400, 400));
    win.MoveTo(QPointF(460, 400));
    win.TypeKeys("2'", test::KeyUp::NotSent);
    ASSERT_EQ(win.v->EntityCount, 2);
    ASSERT_EQ(win.e().EntType[1], kCircle);
    ASSERT_EQ(win.e().EntS3[1], 288.0f);

    win.Button("funkdr");
    win.ClickAt(QPointF(429, 401));  // near the circle
    EXPECT_NE(win.Title().find("Radial Dimension (Enter shoulder point:)"), std::string::npos);
    win.ClickAt(QPointF(480, 350));
    ASSERT_EQ(win.v->EntityCount, 3);
    const auto& e = win.e();
    EXPECT_EQ(e.EntType[2], kRadialDim);
    EXPECT_EQ(e.EntX1[2], 4000.0f);
    EXPECT_EQ(e.EntY1[2], 4000.0f);
    EXPECT_EQ(e.EntX2[2], 4800.0f);
    EXPECT_EQ(e.EntY2[2], 3500.0f);
    EXPECT_NEAR(std::hypot(e.EntX4[2] - 4000, e.EntY4[2] - 4000), 288, 0.01);
    EXPECT_EQ(e.EntX3[2], 4848.0f);
    EXPECT_EQ(e.EntText[2], "2'-0\" R");

    win.w->ClickMenu("undoit");
    EXPECT_EQ(e.EntState[2], EntStateCode::Out);
    EXPECT_EQ(e.EntState[1], EntStateCode::On);
}

TEST(DimensionsEndToEnd, AngularDimensionOfTwoLines) {
    DimsWindow win;
    win.TenFootLine(QPointF(100, 500), 1, 0);   // (1000, 5000) to (2440, 5000)
    win.TenFootLine(QPointF(100, 500), 0, -1);  // (1000, 5000) to (1000, 3560)
    ASSERT_EQ(win.v->EntityCount, 3);
    ASSERT_EQ(win.e().EntY2[2], 3560.0f);

    win.Button("funkda");
    win.SnappedClickAt(QPointF(101, 501));
    win.SnappedClickAt(QPointF(242, 501));
    win.SnappedClickAt(QPointF(101, 357));
    EXPECT_NE(win.Title().find("Angular Dimension (Enter off-set point:)"), std::string::npos);
    win.ClickAt(QPointF(150, 500));
    ASSERT_EQ(win.v->EntityCount, 4);
    const auto& e = win.e();
    EXPECT_EQ(e.EntType[3], kAngularDim);
    EXPECT_EQ(e.EntX1[3], 1000.0f);
    EXPECT_EQ(e.EntY1[3], 5000.0f);
    EXPECT_EQ(e.EntX2[3], 2440.0f);
    EXPECT_EQ(e.EntY3[3], 3560.0f);
    EXPECT_EQ(e.EntS3[3], 500.0f);
    EXPECT_EQ(e.EntText[3], "90.000\xC2\xB0");
    EXPECT_EQ(e.EntD3[3], 315);

    win.w->ClickMenu("undoit");
    EXPECT_EQ(e.EntState[3], EntStateCode::Out);
    EXPECT_EQ(e.EntState[1], EntStateCode::On);
    EXPECT_EQ(e.EntState[2], EntStateCode::On);
}

}  // namespace
}  // namespace vantrel
