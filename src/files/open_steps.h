#pragma once
// The steps that every drawing open runs after its records are in the entity table.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/vary.h"
#include "files/drawfile.h"
#include "files/state.h"

namespace vantrel {

// The unread mark: -111111.111111 as a 32-bit float. A reader fills the first coordinates
// and the radius with it before copying a record, and sets aside an entity in which it
// survives.
inline const float kUnreadMark = [] {
    std::uint32_t bits = 0xC7D9038Eu;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}();

// A layer index from a file, kept inside the layer table.
inline std::int16_t ClampLayer(std::int32_t layer) {
    if (layer < 0) return 0;
    if (layer >= kLayerSlots) return kLayerSlots - 1;
    return static_cast<std::int16_t>(layer);
}

struct OpenSteps {
    bool oldFormat = false;        // the old drawing format (.vxd)
    bool normalise = true;         // hatch markers out of texts, texts of kinds 1-5 emptied, angles rounded
    bool numberDimensions = true;  // dimensions numbered 0, 1, 2 ... in slot order
    bool checkFontStyle = true;    // FontStyle kept to "Regular"/"Italic" and shown in the font
    bool fontScaleInFit = false;   // the screen factor enlarges the fitted view (old format)
};

// A layer-name record read into the drawing: its slot, and its name as the file holds it.
struct ReadName {
    int slot;
    StoredName stored;
};

// Keeps apart the layers whose names the reading made equal though the file holds them
// differently (a control character read as a blank, a lone half of a UTF-16 pair as U+FFFD).
// A name read back as the file holds it stays with every layer that has it; a name the reading
// changed stays with the layers that hold it in the same bytes as the first layer that has it,
// unless a layer has it already. Each other layer gets the name followed by the first number in
// brackets (" (2)", " (3)" ...) that no layer has, in its record. `names` are the drawing's
// layer-name records in slot order, the last naming each layer; returns how many layers were
// given another name.
int KeepLayerNamesApart(Vary& v, const std::vector<ReadName>& names);
// The most stored bytes the renaming of one name adds: the longest number in brackets it can
// take (at most as many names are taken as there are layers, twice).
StoredBytes MostRenamingAdds();

// Sets aside what cannot be drawn, normalises, fits the view to the drawing, restores the
// settings from the header in slot 0 and rebuilds the layer table and the Selection List.
void FinishOpen(Vary& v, const OpenSteps& steps);

// Fits the drawing area's world window to the extents in the view rectangle (keeping the
// drawing area's proportions, 5 % larger) and sets the view rectangle from it. A zero or
// unusable width or height keeps the previous one.
void FitViewToExtents(Vary& v, bool haveExtents, float fontScale);

}  // namespace vantrel
