#pragma once
// The tags, snap codes and texts that picking, the snaps and window selection compare
// with or show. Kept here, in one place.
namespace vantrel::pk {

// Hatch run tags (EntTag).
inline constexpr const char* kTagBeginHatch = "Beginhatch";
inline constexpr const char* kTagHatch = "Hatch";
inline constexpr const char* kTagEndHatch = "Endhatch";

// The Ortho button's caption when ortho is off.
inline constexpr const char* kOrthoOff = "Ortho/Off";

}  // namespace vantrel::pk
