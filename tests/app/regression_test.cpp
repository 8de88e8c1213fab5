// Faults found by using the program as a draftsperson does, each driven through the same
// handlers the window calls.
#include <gtest/gtest.h>

#include <string>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// Utilities > Measure Distance did nothing at all: the menu item reached no handler.
TEST(MeasureDistanceMenu, RefusesAnEmptyDrawingAndKeepsTheFunction) {
    test::Program p;
    Vary& v = *p.v;
    BindMainFormEvents(v);
    ASSERT_TRUE(ButtonClick(v, "funkc2"));
    EXPECT_TRUE(MenuClick(v, "ut3"));
    ASSERT_EQ(p.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.dialogs.messages[0], "Nothing to measure!");
    EXPECT_EQ(v.CurFunction, "2pt. Circle");
}

TEST(MeasureDistanceMenu, MeasuresBetweenTwoClicksAndReturnsToTheDrawingFunction) {
    test::Program p;
    Vary& v = *p.v;
    BindMainFormEvents(v);
    ASSERT_TRUE(ButtonClick(v, "funkli"));
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    PicMouseDown(v, MouseButton::Left, 0, 120, 0);
    PicKeyDown(v, key::kEscape, 0);
    ASSERT_EQ(v.EntityCount, 2);

    EXPECT_TRUE(MenuClick(v, "ut3"));
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(v.CurFunction, "Measure Distance");
    EXPECT_EQ(v.ReturnFunction, "Line");
    EXPECT_NE(v.frm.Caption.find("Measure Distance (Enter beginning point of line:)"),
              std::string::npos)
        << v.frm.Caption;

    // 480 drawing units (40 inches) between the clicks; nothing is drawn into the table.
    PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    PicMouseDown(v, MouseButton::Left, 0, 0, -480);
    EXPECT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.frm.entry.Text, "Distance = 3'-4\"");

    PicKeyDown(v, key::kEscape, 0);
    EXPECT_EQ(v.CurFunction, "Line");
}

}  // namespace
}  // namespace vantrel
