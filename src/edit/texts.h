#pragma once
// Fixed texts of the edits: messages, hatch tags and control names.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/numeric.h"
#include "core/textroom.h"

namespace vantrel::edittext {

inline constexpr const char* kCantHatch = "Can't do that to a hatch!";
inline constexpr const char* kCannotUndo = "Cannot be undone!";
inline constexpr const char* kNoValidObject = "No valid onject selected!";
inline constexpr const char* kNoValidTrimObject = "No valid object selected!";
inline constexpr const char* kNoValidObjects = "No valid objects:";
inline constexpr const char* kCantHatchIntersection = "Can't do that to a hatch";
inline constexpr const char* kNotEnoughObjects = "Not enough objects!";

// Copy's typed count stopped by the bound of the drawing's text after `made` of the `asked`
// rows: "510 of 600 copies were made: the drawing would hold more text than it can take (32 MB
// in all)."
inline std::string RowsMadeAtTheBound(std::size_t made, std::size_t asked) {
    return GroupedCount(made) + " of " + GroupedCount(asked) + (made == 1 ? " copies was" : " copies were") +
           " made: the drawing would hold more text than it can take (" + TextBoundFigure() +
           " in all).";
}

inline constexpr std::string_view kBeginHatch = "Beginhatch";
inline constexpr std::string_view kHatch = "Hatch";
inline constexpr std::string_view kEndHatch = "Endhatch";

// True for the tags of a hatch's lines.
inline bool IsHatchTag(const std::string& tag) { return tag == kBeginHatch || tag == kHatch || tag == kEndHatch; }

}  // namespace vantrel::edittext
