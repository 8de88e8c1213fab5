#pragma once
// The bound of a drawing's text (kMostDrawingTextBytes) and the room left under it: the one
// place that the readers of every file and the commands that add or lengthen text ask, so
// that whatever a command was allowed to make, a save writes and the readers take back whole.
//
// The text a drawing holds is the text, font name and tag (UTF-8) of every entity that a
// save writes: the slots 1 .. EntityCount - 1 that are on, selected or hidden (layer names
// among them, their records being entities), the mark of no text aside. Retired slots, the
// members of associate definitions (which are never saved with the drawing) and the header's
// settings (units, current font and style, which a save writes from the settings) do not
// count. The count is a walk of the table: sizes only, no text copied, so a full drawing is
// counted in about half a millisecond; and it cannot drift from the table through Undo,
// Redo, the opens, New or Delete.
#include <cstddef>
#include <string>

#include "core/binio.h"
#include "core/shared_texts.h"

namespace vantrel {

struct EntityTable;
struct Vary;

// The bytes of text a text, font name or tag holds: none for the mark of no name or no text
// ("??????", which a line or a layer-name record carries where it has none).
inline std::size_t FieldTextBytes(const std::string& field) { return field == kNoNameText ? 0 : field.size(); }

// The bytes of text one slot holds: its text, font name and tag.
std::size_t SlotTextBytes(const EntityTable& e, int slot);

// Whether the entity in `slot` is part of the drawing as a save writes it (on, selected or
// hidden).
bool HeldInDrawing(const EntityTable& e, int slot);

// The bytes of text the drawing holds (see above).
std::size_t HeldTextBytes(const Vary& v);

// What the drawing's text may still take of kMostDrawingTextBytes (0 when it holds that much
// or more).
std::size_t TextRoomLeft(const Vary& v);

// The room of a drawing that holds no text yet (a reader that makes a new drawing).
constexpr std::size_t TextRoomOfNewDrawing() { return kMostDrawingTextBytes; }

// The room left under the bound by `held` bytes: the drawing's, or a library's that has a
// bound of the same size (the names of the hatch patterns).
constexpr std::size_t TextRoomLeftBy(std::size_t held) {
    return held < kMostDrawingTextBytes ? kMostDrawingTextBytes - held : 0;
}

// Takes `bytes` from a reader's room, down to 0.
inline void TakeTextRoom(std::size_t& left, std::size_t bytes) { left -= bytes < left ? bytes : left; }

// Whether a step that adds `adding` bytes of text and retires entities holding `dropping`
// bytes keeps the drawing within the bound (a step that takes no more than it gives back
// always fits).
bool TextFits(const Vary& v, std::size_t adding, std::size_t dropping = 0);

// The bound as the messages give it: "32 MB".
std::string TextBoundFigure();

// The message of a step refused because the drawing could not hold its text.
std::string TextFullMessage();

// When a step adding `adding` bytes and retiring `dropping` does not fit: shows
// TextFullMessage (OK) and returns true; nothing is changed.
bool RefuseWhenTextFull(Vary& v, std::size_t adding, std::size_t dropping = 0);

}  // namespace vantrel
