/*
 * Groups the window's fixed strings into three namespaces: snapcode holds the two-letter codes of
 * the armed snaps, text holds captions, indicators and messages, and control holds the names
 * handed to the focus routine. The snap codes are string_view, while the other texts are plain C
 * strings. Some texts are halves or pairs rather than whole messages: Ortho and Blank each have an
 * On and an Off caption, two prompt parts surround the current aspect ratio, and the range message
 * comes once with a point and once with a comma so it can match the separator in use.
 */
#pragma once
// The main window's fixed texts in one place: button and indicator captions, messages, and
// the names of the controls the engine gives the focus to. Function names are in the records
// of app/commands.cpp.
#include <string_view>

namespace vantrel {

// Armed-snap codes held in snapbox.
namespace snapcode {
// Every code is "s" and one letter; each has one matching "Snap ... is on:" caption in the text
// namespace.
inline constexpr std::string_view kPoint = "sp";
inline constexpr std::string_view kObject = "so";
inline constexpr std::string_view kIntersection = "si";
inline constexpr std::string_view kPercent = "sf";
inline constexpr std::string_view kPerpendicular = "sn";
inline constexpr std::string_view kTangent = "st";
inline constexpr std::string_view kMidpoint = "sm";
}  // namespace snapcode

// Captions, indicators and messages.
namespace text {
inline constexpr const char* kOrthoOn = "Ortho/On";
inline constexpr const char* kOrthoOff = "Ortho/Off";
inline constexpr const char* kBlankOn = "Blank/On";
inline constexpr const char* kBlankOff = "Blank/Off";
// Seven captions, one for each snap code above; each ends in a colon for the text that follows it.
inline constexpr const char* kSnapPointOn = "Snap Point is on:";
inline constexpr const char* kSnapObjectOn = "Snap Object is on:";
inline constexpr const char* kSnapMidpointOn = "Snap Midpoint is on:";
inline constexpr const char* kSnapIntersectionOn = "Snap Intersection is on:";
inline constexpr const char* kSnapPercentOn = "Snap Percentage is on:";
inline constexpr const char* kSnapPerpendicularOn = "Snap Perpendicular is on:";
inline constexpr const char* kSnapTangentOn = "Snap Tangent is on:";
inline constexpr const char* kNothingToSnap = "Nothing, to which you can snap.";
inline constexpr const char* kBeginLineFirst = "You must first begin a line.";
inline constexpr const char* kNoTextToEdit = "No text to edit!";
inline constexpr const char* kNothingToDimension = "Nothing to dimension!";
inline constexpr const char* kNothingToSelect = "Nothing to select!";
inline constexpr const char* kNothingToMeasure = "Nothing to measure!";
inline constexpr const char* kRightClickForEdits =
    "Right click drawing area to display edit functions:";
inline constexpr const char* kFilterSettings = "Filter Settings";
inline constexpr const char* kFilterAll = "All";
// Ends in a blank so the drawing's name can be appended directly.
inline constexpr const char* kSaveChangesTo = "Save Changes to ";
inline constexpr const char* kSelectTrueTypeFont = "You must first select a TrueType font!";
inline constexpr const char* kSetWorkingLayer = "Set Working Layer";
inline constexpr const char* kDecimalPlacesPrompt = "Enter desired decimal place display. (0-4)";
inline constexpr const char* kDecimalPlacesTitle = "Decimal Place Display";
// Ends with an open parenthesis, so whatever follows it must close it.
inline constexpr const char* kDecimalPlacesCaption = "Decimal Places (";
inline constexpr const char* kReturnRadius = "Return Radius";
inline constexpr const char* kReturnDiameter = "Return Diameter";
inline constexpr const char* kRadiusEntry = "Radius Entry";
inline constexpr const char* kDiameterEntry = "Diameter Entry";
inline constexpr const char* kDxfAspectTitle = "DXF Text Aspect Ratio";
// The current ratio goes between kDxfAspectPromptStart and kDxfAspectPromptEnd.
inline constexpr const char* kDxfAspectPromptStart = "Existing Aspect Ratio is ";
inline constexpr const char* kDxfAspectPromptEnd = ". Enter new Aspect Ratio.";
inline constexpr const char* kInvalidEntry = "Invalid entry!";
// The bound is 0.5 to 3 in both messages; only the decimal separator differs.
inline constexpr const char* kAspectRangePoint = "Out of range. Value must be between 0.5 and 3";
inline constexpr const char* kAspectRangeComma = "Out of range. Value must be between 0,5 and 3";
// Written with a point, whatever separator the locale uses.
inline constexpr const char* kDefaultDxfAspect = "1.0";
inline constexpr const char* kSaveDrawingTitle = "Save Drawing";
// Uses the file-dialog filter form: the description, a bar, then the pattern.
inline constexpr const char* kDrawingFilter = "Vantrel Drawing (*.vx9)|*.vx9";
inline constexpr const char* kSolid = "Solid";
inline constexpr const char* kAquaName = "Aqua: ";
inline constexpr const char* kItalic = "Italic";
inline constexpr const char* kRegular = "Regular";
}  // namespace text

// Names of the controls that can hold the keyboard focus.
namespace control {
// These plain names are controls of the main window; kFilterList adds its form name, so it is a
// different List1 from kList1.
inline constexpr const char* kPic1 = "pic1";
inline constexpr const char* kEntry = "entry";
inline constexpr const char* kList1 = "List1";
inline constexpr const char* kAngle = "angle";
inline constexpr const char* kTextrot = "textrot";
inline constexpr const char* kAssrot = "assrot";
inline constexpr const char* kHatrot = "hatrot";
inline constexpr const char* kSnapper = "snapper";
inline constexpr const char* kFilterList = "frmfilter.List1";
}  // namespace control

}  // namespace vantrel
