/*
 * Fixed English strings for the text commands: dialog titles, input prompts, a file filter and
 * messages, each a constant in vantrel::textcmd. Insert Text File appends the file's path to its
 * two error messages, hence their closing colon and blank, and the three size texts frame
 * AskSize's prompt.
 */
#pragma once
// The text commands' fixed texts: prompts of their dialogs and their messages.
namespace vantrel::textcmd {

inline constexpr const char* kNoFontToChange = "No font to change!";
inline constexpr const char* kNoValidEntity = "No valid entity selected!";
inline constexpr const char* kChangeFontSetting = "Change Font Setting";
inline constexpr const char* kLineToReplace = "Enter text line to be replaced.";
inline constexpr const char* kReplacementLine = "Enter replacement text.";
inline constexpr const char* kLinesChanged = " text lines changed.";
inline constexpr const char* kNoMatchingLine = "No matching text line found.";
inline constexpr const char* kOpenTextFileTitle = "Open Text File";
inline constexpr const char* kTextFileFilter = "Text File (*.txt)|*.txt";
inline constexpr const char* kCannotReadTextFile = "The text file could not be read: ";
inline constexpr const char* kNotATextFile = "This is not a plain text file: ";
inline constexpr const char* kTextSizeStart = "Current Text Size is ";
inline constexpr const char* kTextSizeEnd = "Enter a new Text Size.";
inline constexpr const char* kTextSizeTitle = "Text Size";
// Values of FontStyle that ChangeFontClick checks to preset the font dialog's bold and italic
// flags.
inline constexpr const char* kStyleBold = "Bold";
inline constexpr const char* kStyleBoldItalic = "BoldItalic";

}  // namespace vantrel::textcmd
