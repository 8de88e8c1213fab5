#pragma once
// Drawing files, the File menu and layers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/vary.h"

namespace vantrel {

void OpenStartupDrawing(Vary& v);  // path in frm.calc
// True when the drawing changed since it was last saved or opened.
bool DrawingChanged(const Vary& v);
// The File menu's items.
void OpenDrawingClick(Vary& v);     // Open Drawing
void OpenOldDrawingClick(Vary& v);  // Open Old  Drawing (.vxd)
void CloseClick(Vary& v);           // Close
void SaveDrawingClick(Vary& v);     // Save Drawing
void SaveSelectedClick(Vary& v);    // Save Selected
void SaveBitmapClick(Vary& v);      // Save Bitmap
// The Layers menu's items.
void SetWorkingLayerClick(Vary& v);  // Set Working
void HideAllLayersClick(Vary& v);    // Hide All
void DisplayAllLayersClick(Vary& v); // Display All
void HideDisplayLayerClick(Vary& v); // Hide/Display
void NameLayerClick(Vary& v);        // Name
void UnnameLayerClick(Vary& v);      // Un-name
void AddLayerClick(Vary& v);         // Add
void LoadLayerClick(Vary& v);        // Load
void SaveLayerClick(Vary& v);        // Save

// ---- The Selection List and the layer box (events of List1 and Combo3) ----

// A click on a line of List1 is the wiring's (wiring/selectlist.h): the list serves the
// layers, the multiple-line styles, the hatch patterns and the associates.
void Combo3Click(Vary& v);
// A key typed into the layer box; `key` is the character code (13 for Enter).
void Combo3KeyPress(Vary& v, int key);
void Combo3LostFocus(Vary& v);

// ---- The layer table ----

// The default table of 16 layers with layer 1 working, listed in List1 and shown in Combo3.
void ResetLayers(Vary& v);
// The line of layer i: flag, state and name ("No :Wk :1").
std::string LayerLine(const Vary& v, int layer);
// List1 := the lines of layers 0 .. LayerCount - 1.
void ListLayers(Vary& v);
// Combo3 := List1's line at WorkingLayer (empty when the list is shorter).
void ShowWorkingLayer(Vary& v);
// Focus to the entry box while it expects typed text, else to the drawing area.
void RestoreInputFocus(Vary& v);
// Marks the layer used ("Yes:") once the layer table exists.
void MarkLayerUsed(Vary& v, std::int16_t layer);

// ---- Writing and reading drawing files ----

// Writes cdlOne.FileName; the mode comes from cdlOne.DialogTitle ("Save Layer",
// "Save Selected", anything else the whole drawing): every slot the mode takes. The old file
// is replaced only when the new one is complete. False (after a message) when the file could
// not be written. `bytes`, when given, receives the file's bytes.
bool SaveDrawing(Vary& v);
bool SaveDrawing(Vary& v, std::vector<std::uint8_t>& bytes);
void BuildDrawingHeader(Vary& v);
// The copy of the whole drawing in the program's folder, named after DrawingName: `bytes`,
// those a whole save of the drawing has just written (the drawing is encoded once).
bool SaveDrawingBackup(Vary& v, const std::vector<std::uint8_t>& bytes);
std::string BackupFileName(const std::string& drawingName);
// Shows the "Save Drawing" dialog for the current drawing and saves it (no backup copy).
// True when the drawing was saved; false on Cancel or when the file could not be written.
// Used by the "Save Changes to " question of the File menu and of shut-down.
bool SaveDrawingAs(Vary& v);

// Reads cdlOne.FileName: the normal open, or with the title "Load Layer" into layer
// PickedEntity. The drawing is replaced only when the file could be read; false (after a
// message) otherwise.
bool OpenDrawing(Vary& v);
// Reads the old drawing file cdlOne.FileName and replaces the drawing with it.
bool OpenOldDrawing(Vary& v);

}  // namespace vantrel
