#pragma once
// Shared state owned by the files module: the layer table, the file dialog shared by every
// file command, and the names and folders of the drawing files.
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_texts.h"

namespace vantrel {

constexpr int kLayerSlots = 1000;  // layers 0 .. 999
constexpr int kDefaultLayerCount = 16;

// The one file dialog every file command shares. A command sets what it needs before the
// dialog is shown; what it does not set keeps the value of the previous use. After a
// choice FileName is the full path and FileTitle the name without its folder.
struct FileDialogState {
    std::string DialogTitle;
    std::string Filter;
    std::string InitDir;
    std::string FileName;
    std::string FileTitle;
    int Flags = 0;
};

inline std::vector<std::string> DefaultLayerNames() {
    std::vector<std::string> names(kLayerSlots);
    for (int i = 0; i < kLayerSlots; ++i) names[i] = std::to_string(i);
    return names;
}

inline std::vector<std::string> DefaultLayerStates() {
    std::vector<std::string> states(kLayerSlots, kLayerOnText);
    states[1] = kLayerWorkingText;
    return states;
}

struct FilesState {
    // Layer table: entry i describes layer i. Flag and state are always four characters.
    std::vector<std::string> LayerUsed = std::vector<std::string>(kLayerSlots, kLayerUnusedText);
    std::vector<std::string> LayerState = DefaultLayerStates();
    std::vector<std::string> LayerName = DefaultLayerNames();
    std::int16_t LayerCount = kDefaultLayerCount;  // layers 0 .. LayerCount - 1 are in use
    std::int16_t NamingLayer = 0;                  // the layer whose name the layer box awaits

    // Layer names given back (Un-name) since the last save or open: a change the entity
    // and journal counts do not show.
    bool LayerNamesChanged = false;

    FileDialogState cdlOne;

    // Names and folders of the drawing files (kept in the settings file).
    std::string LastDrawingName = "untitled.vx9";
    std::string OldDrawingFolder;
    std::string DxfFolder;
    std::string LastDxfName = "untitled.dxf";
    std::string DxfPath;
    std::string AssociateFolder;
    std::string HatchFolder;
};

}  // namespace vantrel
