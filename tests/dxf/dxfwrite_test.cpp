// DXF export: the whole file of small drawings against golden files, the number text, the
// group names, the tables and the extents.
#include <clocale>
#include <cmath>

#include "dxf/dxfout_number.h"
#include "dxfout_fixture.h"

namespace vantrel::test {
namespace {

TEST_F(DxfOutTest, OneLineGivesTheWholeFileAsWrittenByHand) {
    v.WorkingLayer = 1;
    const int s = Line(24, 36, 120, 240);
    v.ent.EntColor[s] = 0xFF;
    v.ent.EntStyle[s] = 1;
    ExpectGolden("one_line.dxf", Export());
    EXPECT_EQ(v.ent.EntGroup[s], "ENT");
}

}  // namespace
}  // namespace vantrel::test
