#pragma once
// Shared state owned by the edits module: the offsets and the window of the edit in hand.
// The offset itself (EditDX, EditDY) lives with the command state, where the entry box
// writes Scale's factors into it.
#include <array>
#include <cstdint>

namespace vantrel {

struct EditState {
    // Copy: the offset of the first row of copies, which stays the distance between rows.
    float EditStepX = 0, EditStepY = 0;

    // Stretch: the window around the points to be moved (left <= right, top <= bottom,
    // y growing downward). A point moves only when it lies strictly inside.
    float StretchLeft = 0, StretchTop = 0, StretchRight = 0, StretchBottom = 0;

    // The last linear dimension whose text was placed: 1 reads along its dimension line,
    // 2 turned by half a turn.
    std::int16_t DimTextFlip = 1;

    // The three-point angle: the vertex and the two reference points, kept between the
    // clicks; AngleMeasured is 1 while 3pt. Radial Copy waits for its number of copies.
    float AngleVertexX = 0, AngleVertexY = 0;
    float AngleRef1X = 0, AngleRef1Y = 0, AngleRef2X = 0, AngleRef2Y = 0;
    std::int16_t AngleMeasured = 0;

    // Intersection Trim, between its two clicks: the slots of the four picked lines (0 and 1
    // wall A, 2 and 3 wall B; -1 empty), the widths of the walls ([0] A, [2] B), and the feet
    // of the cursor or click on the four lines with its distances from them.
    std::array<std::int32_t, 4> XTrimLine{-1, -1, -1, -1};
    std::array<float, 4> XTrimCrossDist{};
    std::array<float, 4> XTrimFootX{}, XTrimFootY{}, XTrimCursorDist{};
};

}  // namespace vantrel
