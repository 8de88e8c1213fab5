#pragma once
// Shared state owned by the tools module: the drawing tools' scratch values that live
// between clicks, and the multiple-line style library.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vantrel {

constexpr int kMultiLineRows = 1000;  // rows 0 .. 999 of the style library

struct ToolsState {
    // Angle scratch values of the tools (radians). WorkAngle2 also carries the previous
    // cursor angle of 2pt. Arc between mouse moves.
    double WorkAngle2 = 0, WorkAngle3 = 0, WorkAngle4 = 0;

    // 2pt. Arc: cursor moves that turned counter-clockwise minus those that turned clockwise.
    std::int32_t ArcDirectionCount = 0;

    // Curve: the two tangent reference points at the chain end and its turning sense
    // (1 counter-clockwise, 0 clockwise).
    float CurveInnerX = 0, CurveInnerY = 0, CurveOuterX = 0, CurveOuterY = 0;
    std::int16_t CurveTurn = 0;

    // Ellipse: true while the third pick runs with the ortho angle forced onto the axis.
    bool EllipseOrthoForced = false;

    // The multiple-line style library: one row per member line, parallel columns.
    std::vector<float> MultiLineOffset = std::vector<float>(kMultiLineRows);
    std::vector<float> MultiLineStartX = std::vector<float>(kMultiLineRows);
    std::vector<float> MultiLineStartY = std::vector<float>(kMultiLineRows);
    std::vector<float> MultiLineEndX = std::vector<float>(kMultiLineRows);
    std::vector<float> MultiLineEndY = std::vector<float>(kMultiLineRows);
    std::vector<Colour> MultiLineColor = std::vector<Colour>(kMultiLineRows);
    std::vector<std::int16_t> MultiLineLineStyle = std::vector<std::int16_t>(kMultiLineRows);
    std::vector<std::string> MultiLineStyleName =
        std::vector<std::string>(kMultiLineRows, std::string("??????"));
    std::int32_t MultiLineCount = 0;
    std::string MultiLineFolder;  // folder of .vxm files; the program's folder at start-up
    std::string MultiLineDrive;   // kept in the settings file beside the folder
};

}  // namespace vantrel
