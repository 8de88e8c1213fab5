/*
 * Fixed user-facing messages and the file extension for reading and writing associate files. Most
 * end in a colon and line break so the caller can append the file's full path. The messages about
 * text bounds are built at call time from TextBoundFigure and, for a cut load,
 * filetext::TextsKeptWording.
 */
#pragma once
// The fixed texts of the associate library.
#include <string>

#include "core/textroom.h"
#include "files/texts.h"

namespace vantrel::assoctext {

// The extension of an associate file, dot included.
inline constexpr const char* kExtension = ".vxa";
// File failures: the text is followed by the file's full path.
inline constexpr const char* kCannotRead = "The associate file could not be opened:\n";
inline constexpr const char* kEmpty = "This associate file is empty; nothing was loaded:\n";
inline constexpr const char* kCutShort =
    "This associate file ends in an incomplete record, which was left out:\n";
inline constexpr const char* kBadFile = "This file is damaged or is not an associate file; nothing was loaded:\n";
inline constexpr const char* kNoRoom =
    "The drawing has no room for the members of this associate; nothing was loaded:\n";
// The texts of the file beyond the most a drawing holds (see filetext::TextsKeptWording).
inline std::string TextsCutMessage(std::size_t firstChars, std::size_t later) {
    return "This associate file holds more text than the drawing can take (" + TextBoundFigure() + " in all). " +
           filetext::TextsKeptWording(firstChars, later) + ":\n";
}
inline std::string MembersFullMessage() {
    // Unlike the file messages, this one ends without a colon or line break, so no path follows
    // it.
    return "The associate would hold more text than its file can give back to a drawing (" + TextBoundFigure() +
           " in all, each member keeping the name of its file); nothing was created.";
}
inline std::string TitleFullMessage() {
    return "Under this file name the associate would hold more text than its file can give back to a drawing (" +
           TextBoundFigure() + " in all, each member keeping the file's name); nothing was saved:\n";
}
// A fixed message about the name's length; it does not itself cut the name.
inline constexpr const char* kNameCut =
    "The associate name is longer than a text is kept (65,535 characters, fewer when they lie outside "
    "Windows-1252); it was cut to that.";
inline constexpr const char* kNameExists = "Name already exists!";
inline constexpr const char* kWriteFailed = "The associate file could not be written:\n";

}  // namespace vantrel::assoctext
