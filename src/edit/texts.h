#pragma once
// Fixed texts of the edits: messages, hatch tags and control names.
#include <string>
#include <string_view>

namespace vantrel::edittext {

inline constexpr const char* kCantHatch = "Can't do that to a hatch!";
inline constexpr const char* kCannotUndo = "Cannot be undone!";
inline constexpr const char* kNoValidObject = "No valid onject selected!";
inline constexpr const char* kNoValidTrimObject = "No valid object selected!";
inline constexpr const char* kNoValidObjects = "No valid objects:";
inline constexpr const char* kCantHatchIntersection = "Can't do that to a hatch";
inline constexpr const char* kNotEnoughObjects = "Not enough objects!";

inline constexpr std::string_view kBeginHatch = "Beginhatch";
inline constexpr std::string_view kHatch = "Hatch";
inline constexpr std::string_view kEndHatch = "Endhatch";

// True for the tags of a hatch's lines.
inline bool IsHatchTag(const std::string& tag) { return tag == kBeginHatch || tag == kHatch || tag == kEndHatch; }

}  // namespace vantrel::edittext
