// The bound of a drawing's text and the room left under it.
#include "core/textroom.h"

#include <algorithm>

#include "core/vary.h"
#include "platform/dialogs.h"

namespace vantrel {

static_assert(kMostDrawingTextBytes % (std::size_t{1} << 20) == 0, "the bound is given in whole MB");

std::size_t SlotTextBytes(const EntityTable& e, int slot) {
    return FieldTextBytes(e.EntText[slot]) + FieldTextBytes(e.EntFont[slot]) + FieldTextBytes(e.EntTag[slot]);
}

bool HeldInDrawing(const EntityTable& e, int slot) {
    const EntStateCode st = e.EntState[slot];
    return st == EntStateCode::On || st == EntStateCode::Sel || st == EntStateCode::Off;
}

std::size_t HeldTextBytes(const Vary& v) {
    const EntityTable& e = v.ent;
    const int end = v.EntityCount < kEntitySlots ? v.EntityCount : kEntitySlots;
    std::size_t bytes = 0;
    for (int s = 1; s < end; ++s)
        if (HeldInDrawing(e, s)) bytes += SlotTextBytes(e, s);
    return bytes;
}

std::size_t TextRoomLeft(const Vary& v) { return TextRoomLeftBy(HeldTextBytes(v)); }

bool TextFits(const Vary& v, std::size_t adding, std::size_t dropping) {
    if (adding <= dropping) return true;
    const std::size_t held = HeldTextBytes(v);
    const std::size_t after = held - std::min(held, dropping);
    return adding <= kMostDrawingTextBytes && after <= kMostDrawingTextBytes - adding;
}

std::string TextBoundFigure() { return std::to_string(kMostDrawingTextBytes >> 20) + " MB"; }

std::string TextFullMessage() {
    return "The drawing would hold more text than it can take (" + TextBoundFigure() +
           " in all); nothing was changed.";
}

bool RefuseWhenTextFull(Vary& v, std::size_t adding, std::size_t dropping) {
    if (TextFits(v, adding, dropping)) return false;
    v.dialogs->Message(TextFullMessage(), MsgButtons::Ok);
    return true;
}

}  // namespace vantrel
