#pragma once
// Shared state of hatching: the pattern library, and the scratch tables of Place Hatch
// (the cell grid, the scan runs, the crossings and the candidate pieces).
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

constexpr int kHatchLibRows = 1000;      // library rows 0 .. 999
constexpr int kHatchTableRows = 30001;   // piece, crossing, run and cell tables: 0 .. 30000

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
    std::vector<float> CellOriginX = std::vector<float>(kHatchTableRows), CellOriginY = CellOriginX;
    std::int32_t CellCount = -1;  // index of the last chosen cell; -1 when none

    // Crossings of a scan line or of one copied element with the boundary.
    std::vector<float> CrossX = std::vector<float>(kHatchTableRows), CrossY = CrossX, CrossMark = CrossX;
    std::vector<double> CrossAngle = std::vector<double>(kHatchTableRows);
    std::int32_t CrossCount = 0;

    // Runs of the vertical and horizontal scan lines inside the boundary.
    std::vector<float> ScanSegAX = std::vector<float>(kHatchTableRows), ScanSegAY = ScanSegAX,
                       ScanSegBY = ScanSegAX;
    std::vector<float> ScanSeg2AY = std::vector<float>(kHatchTableRows), ScanSeg2AX = ScanSeg2AY,
                       ScanSeg2BX = ScanSeg2AY;
    std::int32_t ScanSegCount = 0, ScanSeg2Count = 0;

    // Candidate pieces of one fill.
    std::vector<float> PieceX1 = std::vector<float>(kHatchTableRows), PieceY1 = PieceX1, PieceX2 = PieceX1,
                       PieceY2 = PieceX1, PieceRadius = PieceX1, PieceMidX = PieceX1, PieceMidY = PieceX1;
    std::vector<double> PieceAngle2 = std::vector<double>(kHatchTableRows), PieceAngle3 = PieceAngle2;
    std::vector<std::int16_t> PieceType = std::vector<std::int16_t>(kHatchTableRows), PieceSource = PieceType;
    std::vector<bool> PieceOn = std::vector<bool>(kHatchTableRows);  // PieceState: on / out
    std::int32_t PieceCount = 0;
    bool HatchTableFull = false;  // a scratch table ran out of rows during this placement
};

}  // namespace vantrel
