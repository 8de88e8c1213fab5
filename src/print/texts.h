/*
 * Fixed English texts for printing, the print-scale prompt, PDF output and the Paper Wizard
 * prompts. Each is an inline constexpr pointer, so every file that includes the header shares one
 * definition.
 */
#pragma once
// Fixed texts of printing and the Paper Wizard.

namespace vantrel::print_text {

inline constexpr const char* kNothingToPrint = "Nothing to print!";
inline constexpr const char* kNothingSelected = "Nothing selected.";
inline constexpr const char* kValueMustBeLarger = "Value must be larger!";
inline constexpr const char* kScaleTitle = "Print Scale";
inline constexpr const char* kScalePrompt =
    "The fitted print scale is shown below.\n\rEnter a new scale or click OK to accept.\n\r"
    "The new scale must be a larger value.";
inline constexpr const char* kNoPrinter = "No printer is available!";
inline constexpr const char* kNoExtent = "The selection has no size to print!";
inline constexpr const char* kPageFailed = "The page could not be printed!";
inline constexpr const char* kPdfTitle = "Print to PDF File";
inline constexpr const char* kPdfFilter = "PDF File (*.pdf)";
inline constexpr const char* kPdfName = "untitled.pdf";

inline constexpr const char* kInches = "inches.";
inline constexpr const char* kMillimeters = "millimeters.";
// These three prompts end in "in " and read as whole questions only with a unit text such as
// kInches or kMillimeters put after them; kScale is complete on its own.
inline constexpr const char* kPaperWidth = "Enter paper width in ";
inline constexpr const char* kPaperHeight = "Enter paper height in ";
inline constexpr const char* kBorderWidth = "Enter the border width in ";
inline constexpr const char* kScale = "Enter the scale.";
inline constexpr const char* kInvalidEntry = "Invalid entry!";

}  // namespace vantrel::print_text
