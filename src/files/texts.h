#pragma once

#include <cstddef>
#include <string>

#include "core/cp1252.h"
#include "core/numeric.h"
#include "core/shared_texts.h"
#include "core/textroom.h"
// The fixed texts of the drawing files, the File and Layers menus, the layer box and the
// Selection List: dialog titles, filters, default names, modes and messages.

namespace vantrel::filetext {

// Dialog titles; the writer and the reader also take their mode from them.
inline constexpr const char* kTitleOpenDrawing = "Open Drawing";
inline constexpr const char* kTitleSaveDrawing = "Save Drawing";
inline constexpr const char* kTitleSaveSelected = "Save Selected";
inline constexpr const char* kTitleSaveBitmap = "Save Bitmap";
inline constexpr const char* kTitleSaveLayer = "Save Layer";
inline constexpr const char* kTitleLoadLayer = "Load Layer";
inline constexpr const char* kTitleOpenDxf = "Open DXF File";
inline constexpr const char* kTitleSaveDxf = "Save DXF File";
inline constexpr const char* kTitleSaveMultiLines = "Save Multiple Lines";
inline constexpr const char* kTitleSaveHatch = "Save Hatch";
inline constexpr const char* kTitleSaveAssociate = "Save Associate";

// File filters.
inline constexpr const char* kFilterVx9 = "Vantrel Drawing (*.vx9)|*.vx9";
inline constexpr const char* kFilterVxd = "Vantrel Drawing (*.vxd)|*.vxd";
inline constexpr const char* kFilterBmp = "Bitmap Image (*.bmp)|*.bmp";
inline constexpr const char* kFilterOpenDxf = "DXF File Format(*.dxf)|*.dxf";
inline constexpr const char* kFilterSaveDxf = "DXF File Format (*.dxf)|*.dxf";
inline constexpr const char* kFilterVxm = "Multiple Lines (*.vxm)|*.vxm";
inline constexpr const char* kFilterVxh = "Vantrel Hatch (*.vxh)|*.vxh";
inline constexpr const char* kFilterVxa = "Vantrel Associate (*.vxa)|*.vxa";

// Dialog options (the standard dialog's option bits).
inline constexpr int kOptionsOpenExisting = 36868;
inline constexpr int kOptionsOpen = 32772;
inline constexpr int kOptionsSave = 32774;

// Names and name parts.
inline constexpr const char* kUntitledDrawing = "untitled.vx9";
inline constexpr const char* kSelectedName = "selected.vx9";
inline constexpr const char* kUntitledBitmap = "untitled.bmp";
inline constexpr const char* kUntitledDxf = "untitled.dxf";
inline constexpr const char* kBackupEnding = "bak.vx9";
inline constexpr const char* kDrawingExtension = ".vx9";
inline constexpr const char* kNoName = kNoNameText;

// The unsaved-changes question: this text followed by the drawing's name.
inline constexpr const char* kSaveChangesTo = "Save Changes to ";

// Refusals.
inline constexpr const char* kNoDrawingToClose = "No drawing to close!";
inline constexpr const char* kNoDrawingToSave = "No drawing to save!";
inline constexpr const char* kNothingToSave = "Nothing to save!";
inline constexpr const char* kNothingSelected = kMsgNothingSelected;
inline constexpr const char* kNothingSelectedDxf = "Nothing Selected!";
inline constexpr const char* kNoImageToSave = "No image to save!";
inline constexpr const char* kNoSelectedObjects = "No selected objects with this function!";
inline constexpr const char* kNoLayerToSave = "No layer to save!";
inline constexpr const char* kTooBig = kMsgTooBig;
inline constexpr const char* kTooManyLayers = "All 1000 layers are in use!";
// A layer name typed longer than a drawing's file keeps, cut after `kept` characters.
inline std::string LayerNameCutMessage(std::size_t kept) {
    return "The layer name was longer than a drawing's file keeps and was cut after " + GroupedCount(kept) +
           " characters. A name holds " + GroupedCount(kMostTextChars) +
           " characters, fewer when they lie outside Windows-1252.";
}

// File failures: the text is followed by the file's full path.
inline constexpr const char* kCannotWrite = "The file could not be written; nothing was saved: ";
inline constexpr const char* kCannotWriteBackup = "The backup copy could not be written: ";
inline constexpr const char* kCannotRead = "The file could not be opened: ";
inline constexpr const char* kNotADrawing = "The file holds no drawing: ";
// Partial opens: the first text, the number of records read, the second text, the path.
inline constexpr const char* kCutShort = "The file was cut short; its first ";
inline constexpr const char* kReadToEndFailed = "The file could not be read to its end; its first ";
inline constexpr const char* kTooMuchForDrawing = "The file holds more than the drawing can take; its first ";
inline constexpr const char* kRecordsWereRead = " records were read: ";
// What the readers kept of the texts they cut at the bound of a drawing's text: the first
// text cut, at the bound, keeps `firstChars` characters; the `later` texts cut after it keep
// their first 64.
inline std::string TextsKeptWording(std::size_t firstChars, std::size_t later) {
    std::string m = "The text at that bound was cut to its first " + GroupedCount(firstChars) +
                    (firstChars == 1 ? " character" : " characters");
    if (later == 1) m += ", and the 1 text beyond it to its first 64 characters";
    else if (later > 1) m += ", and the " + GroupedCount(later) + " texts beyond it to their first 64 characters";
    return m;
}
// The texts of a drawing file beyond the most a drawing holds (see TextsKeptWording), followed
// by the path.
inline std::string TextsCutMessage(std::size_t firstChars, std::size_t later) {
    return "The file holds more text than the drawing can take (" + TextBoundFigure() + " in all). " +
           TextsKeptWording(firstChars, later) + ": ";
}
// Layer names of a file that the reading made equal to another's, renamed to keep them apart:
// this text followed by the path.
inline std::string LayerNamesApartMessage(int renamed) {
    return std::string(renamed == 1 ? "1 layer name" : GroupedCount(static_cast<std::size_t>(renamed)) + " layer names") +
           " of the file would read the same as another layer's, as they differ from it only in characters a "
           "drawing does not hold (control characters, halves of UTF-16 pairs); to keep the layers apart, " +
           (renamed == 1 ? "it was given" : "each was given") + " a number in brackets after its name: ";
}
inline constexpr const char* kCannotWriteBitmap = "The bitmap could not be written: ";

// Selection List modes (the caption of Label3).
inline constexpr const char* kModeSetWorking = "Set Working Layer";
inline constexpr const char* kModeHideDisplay = "Hide/Display Layer";
inline constexpr const char* kModeName = "Name Layer";
inline constexpr const char* kModeUnname = "Un-name Layer";
inline constexpr const char* kModeLoad = "Load Layer";
inline constexpr const char* kModeSave = "Save Layer";
inline constexpr const char* kModeAdd = "Add Layer";
inline constexpr const char* kModeSelectMultiLines = "Select Multiple Lines";
inline constexpr const char* kModeRemoveMultiLines = "Remove Multiple Lines";
inline constexpr const char* kModeSaveMultiLines = "Save Multiple Lines";
inline constexpr const char* kModeSelectHatch = "Select Hatch";
inline constexpr const char* kModeRemoveHatch = "Remove Hatch";
inline constexpr const char* kModeSaveHatch = "Save Hatch";
inline constexpr const char* kModeSelectAssociate = "Select Associate";
inline constexpr const char* kModeRemoveAssociate = "Remove Associate";
inline constexpr const char* kModeSaveAssociate = "Save Associate";

// Prompts the files module reads.
inline constexpr const char* kPressF1 = "Press F1 to finish.";

// Hatch group markers and text styles.
inline constexpr const char* kBeginHatch = "Beginhatch";
inline constexpr const char* kHatch = "Hatch";
inline constexpr const char* kEndHatch = "Endhatch";
inline constexpr const char* kRegular = "Regular";
inline constexpr const char* kItalic = "Italic";

}  // namespace vantrel::filetext
