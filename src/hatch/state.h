#pragma once
// Shared state of hatching: the pattern library, and the scratch tables of Place Hatch
// (the cell grid, the scan runs, the crossings and the candidate pieces).
#include <cstdint>
#include <string>
#include <vector>

#include "core/column.h"

namespace vantrel {

constexpr int kHatchLibRows = 1000;      // library rows 0 .. 999
constexpr int kHatchTableRows = 30001;   // piece, crossing, run and cell tables: 0 .. 30000

// The scratch tables take memory only once a placement writes them.
template <class T>
using Scratch = Column<T, kHatchTableRows>;

struct HatchState {
    // The hatch library: one row per pattern element, parallel columns.
    std::vector<float> HatchLibX1 = std::vector<float>(kHatchLibRows), HatchLibY1 = HatchLibX1,
                       HatchLibX2 = HatchLibX1, HatchLibY2 = HatchLibX1, HatchLibX3 = HatchLibX1,
                       HatchLibY3 = HatchLibX1, HatchLibX4 = HatchLibX1, HatchLibY4 = HatchLibX1,
                       HatchLibCellWidth = HatchLibX1, HatchLibCellHeight = HatchLibX1,
                       HatchLibRadius = HatchLibX1;
    std::vector<double> HatchLibAngle1 = std::vector<double>(kHatchLibRows), HatchLibAngle2 = HatchLibAngle1;
    std::vector<std::int32_t> HatchLibColor = std::vector<std::int32_t>(kHatchLibRows);
    std::vector<std::int16_t> HatchLibLineStyle = std::vector<std::int16_t>(kHatchLibRows),
                              HatchLibType = HatchLibLineStyle;
    std::vector<std::string> HatchLibName = std::vector<std::string>(kHatchLibRows);
    std::int32_t HatchLibCount = 0;

    // Create Hatch: the upper-left corner clicked first.
    float HatchCornerX = 0, HatchCornerY = 0;

    // The cell grid of one placement.
    float HatchCellWidth = 0, HatchCellHeight = 0;
    float BoundaryMinX = 0, BoundaryMinY = 0, BoundaryMaxX = 0, BoundaryMaxY = 0;
    float BoundaryLimitX = 0, BoundaryLimitY = 0;
    Scratch<float> CellOriginX, CellOriginY;
    std::int32_t CellCount = -1;  // index of the last chosen cell; -1 when none

    // Crossings of a scan line or of one copied element with the boundary.
    Scratch<float> CrossX, CrossY, CrossMark;
    Scratch<double> CrossAngle;
    std::int32_t CrossCount = 0;

    // Runs of the vertical and horizontal scan lines inside the boundary.
    Scratch<float> ScanSegAX, ScanSegAY, ScanSegBY;
    Scratch<float> ScanSeg2AY, ScanSeg2AX, ScanSeg2BX;
    std::int32_t ScanSegCount = 0, ScanSeg2Count = 0;

    // Candidate pieces of one fill.
    Scratch<float> PieceX1, PieceY1, PieceX2, PieceY2, PieceRadius, PieceMidX, PieceMidY;
    Scratch<double> PieceAngle2, PieceAngle3;
    Scratch<std::int16_t> PieceType, PieceSource;
    Scratch<bool> PieceOn;  // PieceState: on, or out
    std::int32_t PieceCount = 0;
    bool HatchTableFull = false;  // a scratch table ran out of rows during this placement
};

}  // namespace vantrel
