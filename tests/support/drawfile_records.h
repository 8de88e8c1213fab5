#pragma once
// Records of a drawing file written by hand, for the tests and benchmarks that make files the
// program did not write.
#include "core/entity.h"
#include "files/drawfile.h"

namespace vantrel::test {

// The header record of a drawing in feet and inches (scale 48, unit 1, snap 0.125) holding
// `count` records, in the font the program starts with.
inline DrawingRecord DrawingHeader(float count) {
    DrawingRecord h;
    h.X1 = 48;
    h.Y1 = 48;
    h.X2 = 1;
    h.X3 = 0.125f;
    h.Y4 = count;
    h.Color = 0xFFFF00;
    h.Layer = 1;
    h.Type = kHeaderRecord;
    h.Text = "us";
    h.Font = "Garamond";
    h.Tag = "Regular";
    return h;
}

}  // namespace vantrel::test
