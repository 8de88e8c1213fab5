#pragma once

namespace vantrel {

// Texts that several modules show or store; each module's own table refers to these.
inline constexpr const char* kMsgTooBig = "Operation is too big for memory!";
inline constexpr const char* kMsgOutOfUndo = "You are out of Undo/Redo memory!";
inline constexpr const char* kMsgNothingSelected = "Nothing selected!";
inline constexpr const char* kMsgInvalidEntry = "Invalid entry!";
inline constexpr const char* kNoNameText = "??????";  // no name or no text
// The words of the layer table, four characters each: whether a layer holds entities, and
// its state (shown, hidden, the working layer). A layer's line in the Selection List is its
// flag, its state and its name.
inline constexpr const char* kLayerUsedText = "Yes:";
inline constexpr const char* kLayerUnusedText = "No :";
inline constexpr const char* kLayerOnText = "On :";
inline constexpr const char* kLayerOffText = "Off:";
inline constexpr const char* kLayerWorkingText = "Wk :";
inline constexpr const char* kOrthoOnCaption = "Ortho/On";

}  // namespace vantrel
