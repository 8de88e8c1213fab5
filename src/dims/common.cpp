// What the dimension commands share.
#include "dims/common.h"

#include <cmath>

#include "app/prompt.h"
#include "core/drawmod.h"
#include "core/kinds.h"
#include "core/messages.h"
#include "core/redraw.h"

namespace vantrel::dims {

namespace {
}  // namespace

bool Room(Vary& v, std::int64_t slots, std::int64_t records) {
    // Free room counts down from the reserve limit past both the entities and the selection. With
    // EntityCount 10 and SelectedCount 2, it is the limit less 12.
    const std::int64_t free =
        static_cast<std::int64_t>(kEntityReserveLimit) - v.EntityCount - v.SelectedCount;
    // An EntityCount below 1 is refused as well, as is a total that would pass kEntitySlots.
    if (v.EntityCount < 1 || slots > free || v.EntityCount + slots > kEntitySlots) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::Ok);
        return false;
    }
    if (static_cast<std::int64_t>(v.UndoCount) + records > kJournalLimit) {
        v.dialogs->Message(kMsgOutOfUndo, MsgButtons::Ok);
        return false;
    }
    return true;
}

void RubberBand(Vary& v) {
    v.surface->SetInk(kWhite);
    v.surface->SetDash(DashStyle::Dot);
}

void RestartTool(Vary& v) {
    // Restoring the saved copy erases the preview before the tool goes back to step 0.
    v.surface->RestoreCopy();
    v.CurStep = 0;
    ShowPrompt(v);
    RubberBand(v);
}

bool HoldsFiniteValues(const Vary& v, int slot) {
    const kinds::Columns c = kinds::Read(v.ent, slot);
    // The kind's points and angles, and the arrow style and size every dimension keeps.
    return kinds::IsFinite(c) && std::isfinite(c.s1) && std::isfinite(c.s2) &&
           std::isfinite(c.d2);
}

bool KeepNewDimension(Vary& v) {
    // The new entity was written at EntityCount, the first free slot. It only counts once
    // EntityCount moves past it.
    const int slot = v.EntityCount;
    if (slot < 1 || slot >= kEntitySlots) return false;
    if (!HoldsFiniteValues(v, slot)) return false;
    // A drawing that cannot hold its text takes the step back (with the message).
    UndoSection undo(v);
    // The slot is logged as added and EntityCount is advanced inside the section. When Close
    // fails, the answer is false.
    undo.Added(slot);
    v.EntityCount += 1;
    if (!undo.Close()) return false;
    const int layer = v.ent.EntLayer[slot];
    // A layer outside LayerUsed is left unmarked.
    if (layer >= 0 && static_cast<std::size_t>(layer) < v.LayerUsed.size())
        v.LayerUsed[layer] = kLayerUsedText;
    return true;
}

double DrawToolText(Vary& v, const std::string& text, PointF anchor, double angle,
                    bool endAtAnchor) {
    Surface& s = *v.surface;
    SetTextUnderline(v, false);
    const WorldWindow saved = s.GetWorldWindow();
    // A window of no width or height, or of an undefined size, draws nothing and gives 0.
    if (!(saved.width > 0) || !(saved.height > 0)) return 0;
    const double pw = s.PixelWidth(), ph = s.PixelHeight();
    // The anchor is converted from drawing units to pixels. With the window at left 0 and width
    // 100 over 800 pixels, x 25 becomes 200.
    double px = (anchor.x - saved.left) / static_cast<double>(saved.width) * pw;
    const double py = (anchor.y - saved.top) / static_cast<double>(saved.height) * ph;
    s.SetPixelScale(true);
    FontSpec f = s.Font();
    f.underline = false;
    // ArrowSize is converted the same way: 2 units in a window 50 high over 400 pixels give 16.
    f.size = v.ArrowSize / static_cast<double>(saved.height) * ph;
    f.name = v.FontName;
    s.SetFont(f);
    const double w = text.empty() ? 0.0 : s.TextWidthPixels(text);
    // Ending at the anchor moves the start left by the text's whole pixel width.
    if (endAtAnchor) px -= w;
    if (!text.empty())
        DrawRotatedText(v, text, static_cast<float>(px), static_cast<float>(py), angle, s.Ink());
    s.SetPixelScale(false);
    s.SetWorldWindow(saved);
    // The pixel width is converted back to drawing units. An empty text or a zero pixel width
    // gives 0.
    return pw > 0 ? w * saved.width / pw : 0.0;
}

TextSize MeasureText(Vary& v, const std::string& text, const std::string& font, double height,
                     double scale) {
    Surface& s = *v.surface;
    const WorldWindow saved = s.GetWorldWindow();
    TextSize out;
    if (!(saved.width > 0) || !(saved.height > 0)) return out;
    const double pw = s.PixelWidth(), ph = s.PixelHeight();
    s.SetPixelScale(true);
    FontSpec f = s.Font();
    // `scale` multiplies the converted height. At 1 it sizes the font as DrawToolText does.
    f.size = height / static_cast<double>(saved.height) * ph * scale;
    f.name = font;
    s.SetFont(f);
    // An empty text, or a drawing area without pixels, leaves both sizes 0.
    if (!text.empty() && pw > 0 && ph > 0) {
        out.width = s.TextWidthPixels(text) * saved.width / pw;
        out.height = s.TextHeightPixels(text) * saved.height / ph;
    }
    s.SetPixelScale(false);
    s.SetWorldWindow(saved);
    return out;
}

}  // namespace vantrel::dims
