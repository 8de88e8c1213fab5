#pragma once
// The function names, tags, snap codes and texts that picking, the snaps and window
// selection compare with or show. Kept here, in one place.
namespace vantrel::pk {

// Function names (CurFunction).
inline constexpr const char* kFnObjectSelect = "Object Select";
inline constexpr const char* kFnWindowSelect = "Window Select";
inline constexpr const char* kFnWindowSelectFiltered = "Window Select Filtered";
inline constexpr const char* kFnTextEdit = "Text Edit";
inline constexpr const char* kFnTangentLine = "Tangent Line";
inline constexpr const char* kFnRadialDimension = "Radial Dimension";
inline constexpr const char* kFnBlankLine = "Blank Line";
inline constexpr const char* kFnPlaceHatch = "Place Hatch";
inline constexpr const char* kFnMeasureArea = "Measure Area";
inline constexpr const char* kFnLine = "Line";
inline constexpr const char* kFnStretch = "Stretch";
inline constexpr const char* kFn2ptArc = "2pt. Arc";
inline constexpr const char* kFnPlaceText = "Place Text";
inline constexpr const char* kFnLeader = "Leader";
inline constexpr const char* kFnIntersection = "Intersection";
inline constexpr const char* kFnChange = "Change";

// Hatch run tags (EntTag).
inline constexpr const char* kTagBeginHatch = "Beginhatch";
inline constexpr const char* kTagHatch = "Hatch";
inline constexpr const char* kTagEndHatch = "Endhatch";

// The Ortho button's caption when ortho is off.
inline constexpr const char* kOrthoOff = "Ortho/Off";
// The indicator of Zoom Window in snaplab.
inline constexpr const char* kZoomWindowOn = "Zoom Window is on:";

}  // namespace vantrel::pk
