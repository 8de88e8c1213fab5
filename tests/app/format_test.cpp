// Lengths, areas and sizes written in the six units.
#include <gtest/gtest.h>

#include <string>

#include "app/format.h"
#include "support/fixture.h"
#include "support/numeric_locale.h"

namespace vantrel {
namespace {

// Checks the text FormatDistance writes into Text1 from WorkDistance. The inputs are the unit
// code, the inch tolerance for fractions, the decimal places and the decimal separator mode. The
// tables show 12 drawing units to the inch. The tests also check the side effects for Radial
// Dimension, Measure Distance and Measure Area. FormatSize has its own table and converts its
// argument in place.
struct DistanceCase {
    double value;  // drawing units
    const char* unit;
    double tolerance;  // inches
    int places;
    const char* text;
};

// The helper loads one case into the formatting settings and returns the text that was written.
std::string Distance(Vary& v, const DistanceCase& c) {
    v.UnitCode = c.unit;
    v.InchTolerance = c.tolerance;
    v.DecimalPlaces = static_cast<std::int16_t>(c.places);
    v.WorkDistance = c.value;
    FormatDistance(v);
    return v.frm.Text1.Text;
}

// The tables give the same texts whatever the C library's numeric locale is.
class FormatTable : public test::NumericLocaleTest {};
// The macro runs each FormatTable test once under each numeric locale.
VANTREL_UNDER_EACH_NUMERIC_LOCALE(FormatTable);

// 906 units is 75.5 inches, which gives 6'-3 1/2". 143.9 units is 11.99 inches, which rounds to 12
// and carries to 1'-0". 2.25 units is 0.1875 inch, or 1.5 steps of 1/8; 3.75 units is 2.5 steps.
// Both round to the even count 2, giving 1/4". 1.44e17 units is 1e15 feet.
TEST_P(FormatTable, DistanceWritesLengthsInEveryUnit) {
    const DistanceCase cases[] = {
        {30, "us", 0.125, 2, "2 1/2\""},
        {30, "2f", 0.125, 2, "0.21'"},
        {30, "3i", 0.125, 2, "2.5\""},
        {30, "br", 0.125, 2, "0.06 m"},
        {30, "cm", 0.125, 2, "6.35 cm"},
        {30, "mm", 0.125, 2, "63.5 mm"},
        {906, "us", 0.125, 2, "6'-3 1/2\""},
        {510, "us", 0.125, 2, "3'-6 1/2\""},
        {6, "us", 0.125, 2, "1/2\""},
        {0, "us", 0.125, 2, "0"},
        {0, "br", 0.125, 2, "0 m"},
        {12000, "mm", 0.125, 4, "25400 mm"},
        // Whole foot and whole inch carries: never twelve inches, never 2 63/64.
        {144, "us", 0.125, 2, "1'-0\""},
        {143.5, "us", 0.125, 2, "1'-0\""},
        {143.9, "us", 0.125, 2, "1'-0\""},
        {35.9, "us", 0.125, 2, "3\""},
        {901, "us", 0.25, 2, "6'-3\""},
        // Halves of the tolerance go to the even count of steps.
        {0.75, "us", 0.125, 2, "0"},
        {2.25, "us", 0.125, 2, "1/4\""},
        {3.75, "us", 0.125, 2, "1/4\""},  // 2.5 steps -> 2, as 1.5 steps -> 2
        // The smallest fractions.
        {0.1875, "us", 0.015625, 2, "1/64\""},
        {0.375, "us", 0.03125, 2, "1/32\""},
        {0.5625, "us", 0.015625, 2, "3/64\""},
        {11.8125, "us", 0.015625, 2, "63/64\""},
        {155.8125, "us", 0.015625, 2, "1'-0 63/64\""},
        // Decimal places, halves to even.
        {30, "3i", 0.125, 0, "2\""},
        {18, "2f", 0.125, 2, "0.12'"},  // 0.125 ft
        {54, "2f", 0.125, 2, "0.38'"},  // 0.375 ft
        {144, "2f", 0.125, 4, "1'"},
        // Lengths far beyond any drawing still give a whole number of feet.
        {1.44e17, "us", 0.125, 2, "1000000000000000'-0\""},
        // A code outside the table writes feet and inches.
        {906, "xx", 0.125, 2, "6'-3 1/2\""},
    };
    test::Program p;
    for (const auto& c : cases) {
        EXPECT_EQ(Distance(*p.v, c), c.text) << c.value << " in " << c.unit << ", tolerance "
                                              << c.tolerance << ", " << c.places << " places";
    }
}

// DecimalMode 2 switches the separator to a comma for both inches and centimetres.
TEST_P(FormatTable, DistanceUsesTheSeparatorOfDecimalMode) {
    test::Program p;
    p.v->DecimalMode = 2;
    EXPECT_EQ(Distance(*p.v, {30, "3i", 0.125, 2, ""}), "2,5\"");
    EXPECT_EQ(Distance(*p.v, {30, "cm", 0.125, 2, ""}), "6,35 cm");
}

// For a decimal unit WorkDistance is left as the rounded value shown (30 units = 0.208 ft, kept as
// 0.21). Feet and inches leave it untouched.
TEST(FormatDistance, LeavesTheRoundedQuotientForDecimalFormsOnly) {
    test::Program p;
    Distance(*p.v, {30, "2f", 0.125, 2, ""});
    EXPECT_DOUBLE_EQ(p.v->WorkDistance, 0.21);
    Distance(*p.v, {30, "us", 0.125, 2, ""});
    EXPECT_DOUBLE_EQ(p.v->WorkDistance, 30);
}

TEST(FormatDistance, EmptiesTheTextBeforeWriting) {
    test::Program p;
    p.v->frm.Text1.Text = "stale";
    Distance(*p.v, {0, "us", 0.125, 2, ""});
    EXPECT_EQ(p.v->frm.Text1.Text, "0");
}

// In feet and inches a radius gets " R" and a diameter is doubled and gets " D". In mm the
// diameter is doubled with no suffix. Only Radial Dimension reads the menu caption.
TEST(FormatDistance, RadialDimensionShowsRadiusOrDiameter) {
    struct Case {
        const char* caption;
        const char* unit;
        const char* text;
    } cases[] = {
        {"Return Radius", "us", "2 1/2\" R"},
        {"Return Diameter", "us", "5\" D"},
        {"Return Diameter", "mm", "127 mm"},
        {"Return Radius", "mm", "63.5 mm"},
    };
    test::Program p;
    p.v->CurFunction = "Radial Dimension";
    for (const auto& c : cases) {
        p.v->frm.retrad.Caption = c.caption;
        EXPECT_EQ(Distance(*p.v, {30, c.unit, 0.125, 2, ""}), c.text) << c.caption << " " << c.unit;
    }
    // Other functions ignore the radius/diameter menu.
    p.v->CurFunction = "Ortho Dimension";
    p.v->frm.retrad.Caption = "Return Diameter";
    EXPECT_EQ(Distance(*p.v, {30, "us", 0.125, 2, ""}), "2 1/2\"");
}

// Measure Distance keeps the length text, writes it into the entry box, ends the step and focuses
// the drawing. No other function changes the kept text.
TEST(FormatDistance, MeasureDistanceShowsTheLengthAndEndsTheStep) {
    test::Program p;
    Vary& v = *p.v;
    v.CurFunction = "Measure Distance";
    v.CurStep = 2;
    v.frm.FocusControl = "entry";
    Distance(v, {906, "us", 0.125, 2, ""});
    EXPECT_EQ(v.LastLengthText, "6'-3 1/2\"");
    EXPECT_EQ(v.frm.entry.Text, "Distance = 6'-3 1/2\"");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.frm.FocusControl, "pic1");
    // Formatting for other commands leaves the clipboard text alone.
    v.CurFunction = "Ortho Dimension";
    Distance(v, {30, "us", 0.125, 2, ""});
    EXPECT_EQ(v.LastLengthText, "6'-3 1/2\"");
}

// 20736 is 144 squared, so it is one square foot. Metres and centimetres use 472.4409444 and
// 4.724409444 units per unit of length. Text1 holds only the number and its unit.
TEST_P(FormatTable, MeasureAreaWritesSquareUnits) {
    struct Case {
        double area;
        const char* unit;
        const char* entry;
    } cases[] = {
        {20736, "us", "Area = 1' Square"},
        {20736, "2f", "Area = 1' Square"},
        {20736, "3i", "Area = 144\" Square"},
        {3.25 * 472.4409444 * 472.4409444, "br", "Area = 3.25 m Square"},
        {10000 * 4.724409444 * 4.724409444, "cm", "Area = 10000 cm Square"},
    };
    test::Program p;
    p.v->CurFunction = "Measure Area";
    for (const auto& c : cases) {
        // The entry box is emptied first, so each check sees only the text written by its own
        // case.
        p.v->frm.entry.Text.clear();
        Distance(*p.v, {c.area, c.unit, 0.125, 2, ""});
        EXPECT_EQ(p.v->frm.entry.Text, c.entry) << c.unit;
        EXPECT_EQ("Area = " + p.v->frm.Text1.Text + " Square", c.entry) << c.unit;
    }
}

// The size is converted in place to the chosen unit: 48 units becomes 4 inches or 0.1016 m. It is
// written with three decimals, or two for feet. 143.999 units is 11.99992 inches, which rounds to
// 12.000 and carries to 1'-0.000".
TEST_P(FormatTable, SizeWritesSizesInEveryUnit) {
    struct Case {
        double size;
        const char* unit;
        const char* text;
        double converted;
    } cases[] = {
        {48, "us", "0'-4.000\"", 4},
        {48, "2f", "0.33'", 4},
        {48, "3i", "4.000\"", 4},
        {48, "br", "0.102 m", 0.1016},
        {48, "cm", "10.160 cm", 10.16},
        {48, "mm", "101.600 mm", 101.6},
        {180, "us", "1'-3.000\"", 15},
        // Just below a whole foot: the inches it holds, never negative inches; inches that
        // round to 12.000 carry into the next foot.
        {143.5, "us", "0'-11.958\"", 143.5 / 12},
        {143.999, "us", "1'-0.000\"", 143.999 / 12},
        {287.99, "us", "1'-11.999\"", 287.99 / 12},
    };
    test::Program p;
    for (const auto& c : cases) {
        p.v->UnitCode = c.unit;
        double size = c.size;
        FormatSize(*p.v, size);
        EXPECT_EQ(p.v->frm.Text1.Text, c.text) << c.size << " " << c.unit;
        EXPECT_NEAR(size, c.converted, 1e-9) << c.size << " " << c.unit;
    }
    // The comma separator from DecimalMode 2 applies to sizes as well.
    p.v->DecimalMode = 2;
    p.v->UnitCode = "3i";
    double size = 48;
    FormatSize(*p.v, size);
    EXPECT_EQ(p.v->frm.Text1.Text, "4,000\"");
}

}  // namespace
}  // namespace vantrel
