#pragma once
// Shared state owned by the pick module: snap results, window corners, the filter values and
// the filter window, and the boundary polygon that the point snaps offer as corners.
#include <array>
#include <cstdint>
#include <string>

#include "platform/filterform.h"
#include "platform/surface.h"

namespace vantrel {

constexpr int kBoundarySegments = 100;  // BoundaryX1 .. BoundaryY2, slots 0 .. 99

struct PickState {
    // Snaps and picking.
    float PickDistance = 0;
    std::int32_t PickedEntity2 = -1;
    std::int16_t PointSnapped = 0;

    // Window selection and Zoom Window.
    float WindowX1 = 0, WindowY1 = 0, WindowX2 = 0, WindowY2 = 0;
    std::int32_t WindowClicks = 0;

    // Filter values of Window Select Filtered and Change Properties (-1: any / keep).
    std::int16_t FilterLayer = -1;
    std::int16_t FilterKind = -1;
    Colour FilterColor = kBlack;  // the drawing area's background colour means any colour
    std::int16_t FilterStyle = -1;

    // The filter / Change Properties window.
    FilterForm frmfilter;

    // Boundary polygon of Place Hatch and Measure Area.
    std::array<float, kBoundarySegments> BoundaryX1{}, BoundaryY1{}, BoundaryX2{}, BoundaryY2{};
    std::int32_t BoundaryCount = 0;
};

}  // namespace vantrel
