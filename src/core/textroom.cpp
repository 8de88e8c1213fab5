// The bound of a drawing's text and the room left under it.
#include "core/textroom.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/utf8.h"
#include "core/vary.h"
#include "platform/dialogs.h"

namespace vantrel {

static_assert(kMostDrawingTextBytes % (std::size_t{1} << 20) == 0, "the bound is given in whole MB");

StoredBytes StoredSize(std::string_view utf8) { return StoredBytes(Cp1252Bytes(utf8)); }

StoredBytes SlotStoredSize(const EntityTable& e, int slot) {
    return FieldStoredSize(e.EntText[slot]) + FieldStoredSize(e.EntFont[slot]) + FieldStoredSize(e.EntTag[slot]);
}

bool HeldInDrawing(const EntityTable& e, int slot) { return HeldInDrawing(e.EntState[slot]); }

StoredBytes HeldText(const Vary& v) {
    const EntityTable& e = v.ent;
    const int end = v.EntityCount < kEntitySlots ? v.EntityCount : kEntitySlots;
    StoredBytes held;
    for (int s = 1; s < end; ++s)
        if (HeldInDrawing(e, s)) held += SlotStoredSize(e, s);
    return held;
}

StoredBytes TextRoomLeft(const Vary& v) { return TextRoomLeftBy(HeldText(v)); }

std::size_t StoredTextBytesLooked(std::size_t n, StoredBytes room) {
    return room > StoredBytes() ? n : std::min(n, kShortTextFormBytes);
}

KeptText KeepStoredText(const std::uint8_t* p, std::size_t n, StoredBytes& room, std::string& utf8,
                        std::size_t copies) {
    const std::string_view form(reinterpret_cast<const char*>(p), n);
    // Beyond the room only the first kShortTextChars characters can be kept: the bytes that
    // hold them at most, never part of an escape. The text then goes on past them.
    const std::size_t looked = StoredTextBytesLooked(n, room);
    utf8 = Cp1252ToUtf8(looked < n ? form.substr(0, WholeEscapeBytes(form, looked)) : form);
    StoredBytes size = copies * StoredSize(utf8);
    KeptText kept;
    if (looked < n || size > room) {
        // The whole characters within the room (a share of it for each copy), but never fewer
        // than the first kShortTextChars characters.
        const std::size_t keep =
            std::max(Utf8BytesWithin(utf8, room.Bytes() / copies), Utf8CharsBytes(utf8, kShortTextChars));
        if (looked < n || keep < utf8.size()) {
            utf8.resize(keep);
            size = copies * StoredSize(utf8);
            kept.cut = true;
            kept.chars = Utf8Chars(utf8);
        }
    }
    room = room - size;
    return kept;
}

std::string TextBoundFigure() { return std::to_string(kMostDrawingTextBytes >> 20) + " MB"; }

std::string TextFullMessage() {
    return "The drawing would hold more text than it can take (" + TextBoundFigure() +
           " in all); nothing was changed.";
}

}  // namespace vantrel
