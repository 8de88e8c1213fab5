/*
 * Fixed message and caption strings for hatching. Most are constants. The two functions build
 * their message each time they are called, because part of the text comes from TextBoundFigure.
 */
#pragma once
// Fixed texts of hatching: messages and captions.
#include <string>

#include "core/textroom.h"

namespace vantrel::hatchtext {

inline constexpr const char* kNoneLoaded = "No Hatch loaded!";
inline constexpr const char* kNoneToSave = "No Hatch to save!";
inline constexpr const char* kNoneToRemove = "No Hatch to remove!";
inline constexpr const char* kAlreadyLoaded = "Hatch is already loaded!";
inline constexpr const char* kNameExists = "Name already exists!";
inline constexpr const char* kOutOfRange = "Value is out of range!";
inline constexpr const char* kCannotUndo = "Cannot be undone!";
inline constexpr const char* kScaleTitle = "Hatch Scale";
inline constexpr const char* kOpenTitle = "Open Hatch";
inline constexpr const char* kSaveTitle = "Save Hatch";
// A file-dialog filter in the usual "description|pattern" form, with one pair that admits only
// .vxh files.
inline constexpr const char* kFilter = "Vantrel Hatch (*.vxh)|*.vxh";
inline constexpr const char* kExtension = ".vxh";
// Shown while a hatch is being built; F1 ends it.
inline constexpr const char* kPressF1 = "Press F1 to finish.";
inline constexpr const char* kCaptionHead = "Vantrel 10.0    Drawing Name: ";
inline constexpr const char* kPlacedCaption = "    Current Function: Place Hatch(Select hatch from list:)";
// Reports of the file reader and writer and of a pattern that cannot be placed.
inline constexpr const char* kUnreadable = "This Hatch file could not be read:\n";
inline constexpr const char* kEmpty = "This Hatch file is empty; nothing was loaded:\n";
inline constexpr const char* kDamaged = "This file is damaged or is not a Hatch file:\n";
inline constexpr const char* kCutShort = "This Hatch file ends in a damaged record, which was left out:\n";
inline constexpr const char* kLibraryFull = "The Hatch library is full; nothing was loaded from:\n";
// Built at call time rather than held as a constant, because the figure comes from
// TextBoundFigure. Like kUnreadable through kLibraryFull, it ends in a line break.
inline std::string NamesCutMessage() {
    return "This Hatch file holds more pattern names than the library can take (" + TextBoundFigure() +
           " in all); the names beyond it were cut to their first 64 characters:\n";
}
// Unlike the file reports, it ends in a full stop rather than a line break.
inline std::string NamesFullMessage() {
    return "The Hatch library would hold more pattern names than it can take (" + TextBoundFigure() +
           " in all, each row keeping its pattern's name); nothing was created.";
}
// The limit itself is part of the wording, so it stays the same however the name is encoded.
inline constexpr const char* kNameCut =
    "The hatch name is longer than a Hatch file keeps (65,535 characters, fewer when they lie outside "
    "Windows-1252); it was cut to that.";
inline constexpr const char* kWriteFailed = "The Hatch file could not be written:\n";
// Reported when a pattern's cell has no size, so it cannot be placed.
inline constexpr const char* kNoCell = "The hatch cell has no size!";

}  // namespace vantrel::hatchtext
