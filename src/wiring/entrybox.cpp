#include "wiring/entrybox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/blank.h"
#include "app/commands.h"
#include "app/engine.h"
#include "app/events.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/utf8.h"
#include "text/textentry.h"
#include "wiring/textentry.h"
#include "app/typed.h"
#include "core/cp1252.h"
#include "core/numeric.h"
#include "edit/concentric.h"
#include "edit/edits.h"
#include "edit/threepoint.h"
#include "core/selection.h"

namespace vantrel {

namespace {

constexpr const char* kDiameterEntry = "Diameter Entry";

bool TakesTypedPoint(const Vary& v) {
    const CommandRecord* r = FindCommand(v.CurFunction);
    return r && r->typedPoint;
}

void ClearBox(Vary& v) { v.frm.entry.Set(""); }

// A refused value: the message, then the box cleared or kept for correction; the box keeps
// the focus either way. A kept value is selected, so that the next value typed replaces it
// and the arrow keys can mend it.
void Refuse(Vary& v, const TypedRefusal& refusal) {
    v.dialogs->Message(refusal.message, MsgButtons::Ok);
    if (refusal.clearBox) ClearBox(v);
    else v.frm.entry.SelectAll();
    SetFocus(v, "entry");
}

void RefuseInvalid(Vary& v) { Refuse(v, {typedtext::kInvalidEntry, true}); }

// The bytes of the first `units` UTF-16 units of a text (the window counts its boxes' places
// so), never within a character.
std::size_t BytesOfUnits(std::string_view text, int units) {
    std::size_t i = 0;
    for (int u = 0; u < units && i < text.size();) {
        const std::size_t at = i;
        const char32_t c = NextUtf8Char(text, i);
        u += c > 0xFFFF ? 2 : 1;
        if (u > units) {
            i = at;
            break;
        }
    }
    return i;
}

// The status boxes, which a paste may reach as typing does.
TextBox* StatusBox(Vary& v, const std::string& name) {
    if (name == control::kAngle) return &v.frm.angle;
    if (name == control::kTextrot) return &v.frm.textrot;
    if (name == control::kAssrot) return &v.frm.assrot;
    if (name == control::kHatrot) return &v.frm.hatrot;
    if (name == control::kSnapper) return &v.frm.snapper;
    return nullptr;
}

// The key that a character of a paste types: a line break is Enter (CR LF one Enter), any
// other control character a blank, as a text takes it in (a pasted Escape cancels nothing).
int PastedKey(std::string_view text, std::size_t& i) {
    const char32_t c = NextUtf8Char(text, i);
    if (c == '\r' || c == '\n') {
        if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
        return kKeyEnter;
    }
    if (IsControlChar(c)) return ' ';
    return static_cast<int>(c);
}

// What an edit of a box put in, against what the box held: the bytes it left of the start
// (`head`), the bytes it replaced and what it put there.
struct BoxEdit {
    std::size_t head = 0, replaced = 0;
    std::string put;
};

BoxEdit DiffEdit(const std::string& before, const std::string& text) {
    std::size_t head = 0;
    while (head < before.size() && head < text.size() && before[head] == text[head]) ++head;
    head = WholeUtf8Bytes(text.data(), head);  // never within a character
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < text.size() - head &&
           before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    tail = Utf8LastCharsBytes(text, Utf8Chars(std::string_view(text).substr(text.size() - tail)));
    tail = std::min(tail, before.size() - head);
    BoxEdit e;
    e.head = head;
    e.replaced = before.size() - head - tail;
    e.put = text.substr(head, text.size() - head - tail);
    return e;
}

// The box's text is as before the edit, with what the edit replaced selected: a paste then
// types in its place.
void SelectReplaced(TextBox& box, const BoxEdit& e) {
    const std::string_view t(box.Text);
    box.SelStart = static_cast<int>(Utf16Units(t.substr(0, e.head)));
    box.SelLength = static_cast<int>(Utf16Units(t.substr(e.head, e.replaced)));
}


double ClampAngle(double degrees) { return std::clamp(degrees, -360.0, 360.0); }

// The typed point at WorkDistance from the anchor: along the ortho axis of the cursor's
// sector while Ortho is on, else towards the cursor.
void PlaceTypedPoint(Vary& v) {
    const double d = v.WorkDistance;
    if (OrthoOn(v)) {
        const double c = std::cos(v.OrthoAngle), sn = std::sin(v.OrthoAngle);
        double x = v.LastX, y = v.LastY;
        switch (v.OrthoSector) {
            case 2: x -= d * sn, y -= d * c; break;
            case 3: x -= d * c, y += d * sn; break;
            case 4: x += d * sn, y += d * c; break;
            default: x += d * c, y -= d * sn; break;
        }
        v.CurX = static_cast<float>(x);
        v.CurY = static_cast<float>(y);
        return;
    }
    const double dx = static_cast<double>(v.CurX) - v.LastX;
    const double dy = static_cast<double>(v.LastY) - v.CurY;
    const double length = std::sqrt(dx * dx + dy * dy);
    double ux = 0, uy = 0;
    if (length > 0) {
        ux = dx / length;
        uy = dy / length;
    }
    v.CurX = static_cast<float>(v.LastX + d * ux);
    v.CurY = static_cast<float>(v.LastY - d * uy);
}

void EnterTypedLength(Vary& v) {
    const std::string text = NormalizeSeparators(v.frm.entry.Text, v.DecimalMode);
    v.frm.entry.Set(text);
    const LengthResult r = ParseTypedLength(text, v.UnitCode, v.DecimalMode);
    if (!r.length) {
        Refuse(v, r.refusal);
        return;
    }
    ClearBox(v);
    v.WorkDistance = *r.length;
    if (IsCurrent(v, FunctionId::Circle2) && v.frm.retrad1.Caption == kDiameterEntry) v.WorkDistance /= 2;

    if (IsCurrent(v, FunctionId::BlankLine)) {
        PlaceBlankNext(v, v.WorkDistance, v.OrthoSector);
        v.BlankStep = static_cast<std::int16_t>(v.BlankStep + 1);
        BlankLineClick(v);
        SetFocus(v, control::kPic1);
        return;
    }
    if (IsCurrent(v, FunctionId::ConcentricCopy)) {
        ConcentricCopyEditApply(v);
        return;
    }
    if (IsCurrent(v, FunctionId::Fillet)) {
        v.FilletRadius = static_cast<float>(v.WorkDistance);
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    // A function that takes no typed point keeps its step: the value is dropped, as is a
    // length below 0.012 in an empty drawing.
    if (!TakesTypedPoint(v) || (v.EntityCount == 1 && v.WorkDistance < 0.012)) {
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    PlaceTypedPoint(v);
    v.CurStep = static_cast<std::int16_t>(v.CurStep + 1);
    DispatchClick(v);
    SetFocus(v, control::kPic1);
}

void EnterFurtherCopies(Vary& v) {
    const std::string text = v.frm.entry.Text;
    if (text.empty()) return;
    // Only digits reach the box here; a count beyond any room still makes the rows that fit.
    auto n = ReadWholeNumber(text);
    if (!n || std::isnan(*n)) {
        RefuseInvalid(v);
        return;
    }
    const double rows = std::clamp(*n, 0.0, 1e15);
    CopyFurtherRows(v, static_cast<std::int64_t>(RoundHalfEven(rows)));
    DropSelection(v);
    CancelCommand(v, CancelOrigin::EntryEscape);
}

void EnterPolygonSides(Vary& v) {
    auto sides = ReadPolygonSides(v.frm.entry.Text);
    if (sides) v.PolygonSides = *sides;
    else v.dialogs->Message(typedtext::kPolygonRange, MsgButtons::Ok);
    ClearBox(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void EnterTotalAngle(Vary& v) {
    if (v.frm.entry.Text.empty()) return;
    auto angle = ReadTypedAngle(v.frm.entry.Text, v.DecimalMode);
    if (!angle) {
        RefuseInvalid(v);
        return;
    }
    v.WorkAngle5 = *angle;
    v.CurStep = static_cast<std::int16_t>(v.CurStep + 1);
    ShowPrompt(v);
    ClearBox(v);
    SetFocus(v, "entry");
}

void EnterRadialCopies(Vary& v) {
    // 3pt. Radial Copy takes its number only once its three points have given the angle.
    if (IsCurrent(v, FunctionId::ThreePointRadialCopy) && !ThreePointCopiesAwaited(v)) return;
    if (v.frm.entry.Text.empty()) v.frm.entry.Set("2");
    auto typed = ReadRadialCopies(v.frm.entry.Text, v.DecimalMode);
    if (!typed) {
        RefuseInvalid(v);
        return;
    }
    std::int64_t n = *typed;
    // Room for the copies, on the count as typed; wide enough that no count overflows.
    const std::int64_t needed = (n - 2) * static_cast<std::int64_t>(v.SelectedCount);
    const std::int64_t room = static_cast<std::int64_t>(v.FreeEntitySlots) - needed;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    v.SelectedCount = static_cast<std::int32_t>(std::clamp(needed, lo, hi));
    v.FreeEntitySlots = static_cast<std::int32_t>(std::clamp(room, lo, hi));
    if (room < 0) {
        v.dialogs->Message(typedtext::kTooBig, MsgButtons::OkCancel);
        DropSelection(v);
        ClearBox(v);
        v.CurFunction = v.ReturnFunction;
        v.CurStep = 0;
        v.EditActive = 0;
        RedrawAll(v);
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    n = std::clamp<std::int64_t>(n, 2, 64);
    v.PickedEntity = static_cast<std::int32_t>(n);
    if (IsCurrent(v, FunctionId::ThreePointRadialCopy)) v.WorkAngle5 *= static_cast<double>(n - 1);
    v.WorkAngle5 = ClampAngle(v.WorkAngle5);
    v.CurStep = static_cast<std::int16_t>(v.CurStep + 1);
    ClearBox(v);
    v.EditActive = 0;
    // Both radial copies end in the rotate edit's click procedure.
    const CommandRecord& rotate = Command(FunctionId::RadialCopy);
    if (rotate.click) rotate.click(v);
}

void EnterRotationAngle(Vary& v) {
    if (v.frm.entry.Text.empty() || v.CurStep != 1) return;
    auto angle = ReadTypedAngle(v.frm.entry.Text, v.DecimalMode);
    if (!angle) {
        RefuseInvalid(v);
        return;
    }
    v.WorkAngle5 = *angle;
    v.CurStep = static_cast<std::int16_t>(v.CurStep + 2);
    ClearBox(v);
    v.EditActive = 0;
    DispatchClick(v);
}

void EnterScale(Vary& v, bool xFactor) {
    if (v.frm.entry.Text.empty()) return;
    auto factor = ReadTypedFactor(v.frm.entry.Text, v.DecimalMode);
    if (!factor || *factor == 0) {
        RefuseInvalid(v);
        return;
    }
    v.CurStep = static_cast<std::int16_t>(v.CurStep + 1);
    ClearBox(v);
    if (xFactor) {
        v.EditDX = *factor;
        ShowPrompt(v);
        SetFocus(v, "entry");
        return;
    }
    v.EditDY = *factor;
    v.EditActive = 0;
    DispatchClick(v);
}

}  // namespace

void EntryKeyDown(Vary&, int, int) {}
void EntryKeyUp(Vary&, int, int) {}

int EntryKeyPress(Vary& v, int key) {
    if (key == kKeyEscape) {
        CancelCommand(v, CancelOrigin::EntryEscape);
        return kNoKey;
    }
    if (IsTextEntryFunction(v.CurFunction)) {
        if (key == kKeyEnter) {
            TextEntryEnter(v);
            return kNoKey;
        }
        return key;
    }
    if (key == '.' || key == ',') key = DecimalSeparator(v.DecimalMode);
    const TypedEntry e = ExpectedEntry(v);
    key = FilterTypedKey(key, e.keys, v.UnitCode, v.DecimalMode);
    if (key == kKeyEnter) {
        EntryEnter(v);
        return kNoKey;
    }
    return key;
}

void EntryEnter(Vary& v) {
    if (IsTextEntryFunction(v.CurFunction)) {
        TextEntryEnter(v);
        return;
    }
    const TypedEntry e = ExpectedEntry(v);
    const bool empty = v.frm.entry.Text.empty();
    switch (e.action) {
        case EnterAction::Nothing:
            return;
        case EnterAction::FurtherCopies:
            EnterFurtherCopies(v);
            return;
        case EnterAction::PolygonSides:
            EnterPolygonSides(v);
            return;
        case EnterAction::TotalAngle:
            EnterTotalAngle(v);
            return;
        case EnterAction::RadialCopies:
            EnterRadialCopies(v);
            return;
        case EnterAction::RotationAngle:
            EnterRotationAngle(v);
            return;
        case EnterAction::ScaleX:
            EnterScale(v, true);
            return;
        case EnterAction::ScaleY:
            EnterScale(v, false);
            return;
        case EnterAction::TypedLength:
            if (empty) {
                ClearBox(v);
                ShowPrompt(v);
                SetFocus(v, control::kPic1);
                return;
            }
            EnterTypedLength(v);
            return;
    }
}

void EntryClick(Vary& v) {
    if (!IsCurrent(v, FunctionId::TextEdit) || v.frm.entry.Text.empty()) SetFocus(v, control::kPic1);
}

void EntryGotFocus(Vary& v) {
    // The clipboard stays the user's: only the measuring commands put a value there.
    v.Focus = "entry";
}

void EntryLostFocus(Vary&) {}

void EntryChange(Vary& v) { TextEntryChange(v); }

std::string EntryPasteCutMessage(std::size_t kept) {
    return "The pasted text was longer than a text holds and was cut after " + GroupedCount(kept) +
           " characters. A text holds " + GroupedCount(kMostTextChars) +
           " characters, fewer when they lie outside Windows-1252.";
}

namespace {

// The box holds `edited` after a key typed or the characters a paste typed: its control
// characters as blanks, and what the edit put in cut where the whole would be more than a text
// holds, the caret after what was kept. A paste that was cut says so.
void PutEdit(Vary& v, const std::string& edited, bool pasted) {
    const std::string& before = v.frm.entry.Text;
    std::string text = PlainText(edited, true);
    if (text == before) return;
    const BoxEdit e = DiffEdit(before, text);
    const std::size_t head = e.head, tail = text.size() - head - e.put.size();
    const std::string_view put(e.put);
    if (Cp1252Bytes(text) <= kMostTextChars) {
        v.frm.entry.Set(text);
        v.frm.entry.SelStart = static_cast<int>(Utf16Units(std::string_view(text).substr(0, head + put.size())));
        return;
    }
    const std::size_t around = Cp1252Bytes(std::string_view(text).substr(0, head)) +
                               Cp1252Bytes(std::string_view(text).substr(text.size() - tail));
    std::size_t keep = Utf8BytesWithin(put, kMostTextChars - std::min(around, kMostTextChars));
    std::string bounded = text.substr(0, head) + std::string(put.substr(0, keep)) + text.substr(text.size() - tail);
    // A backslash that the joins made the start of an escape takes more room: cut the whole.
    if (Cp1252Bytes(bounded) > kMostTextChars) {
        bounded.resize(Utf8BytesWithin(bounded, kMostTextChars));
        keep = std::min(keep, bounded.size() - std::min(bounded.size(), head));
    }
    v.frm.entry.Set(bounded);
    v.frm.entry.SelStart = static_cast<int>(Utf16Units(std::string_view(bounded).substr(0, std::min(bounded.size(), head + keep))));
    if (pasted) v.dialogs->Message(EntryPasteCutMessage(Utf8Chars(put.substr(0, keep))), MsgButtons::Ok);
}

// A character the status box that holds the keyboard took, in place of its selection.
void TypeIntoStatusBox(TextBox& box, int key) {
    std::string& text = box.Text;  // the status boxes have no Change event of their own
    const std::size_t from = BytesOfUnits(text, box.SelStart);
    const std::size_t to = from + BytesOfUnits(std::string_view(text).substr(from), box.SelLength);
    std::string typed;
    PutUtf8(typed, static_cast<char32_t>(key));
    text.replace(from, to - from, typed);
    box.SelStart = static_cast<int>(Utf16Units(std::string_view(text).substr(0, from + typed.size())));
    box.SelLength = 0;
}

}  // namespace

void EntryEdited(Vary& v, const std::string& edited, bool pasted) {
    if (!pasted) {
        PutEdit(v, edited, false);
        return;
    }
    // What the paste put in is typed in place of what it replaced, wherever the paste came
    // from (the box's own menu leaves the focus where a click into the box put it, on the
    // drawing area).
    const BoxEdit e = DiffEdit(v.frm.entry.Text, edited);
    SelectReplaced(v.frm.entry, e);
    SetFocus(v, control::kEntry);
    PasteText(v, e.put);
}

void StatusBoxEdited(Vary& v, const std::string& box, const std::string& edited) {
    TextBox* b = StatusBox(v, box);
    if (!b) return;
    const BoxEdit e = DiffEdit(b->Text, edited);
    SelectReplaced(*b, e);
    v.Focus = box;
    PasteText(v, e.put);
}

void PasteText(Vary& v, std::string_view pasted) {
    TextBox& entry = v.frm.entry;
    // The characters the entry box took and has not shown yet: its text changes once for them
    // (its Change event draws a line of text live), before Enter or at the paste's end.
    std::string taken;
    // The paste moved into the box from the drawing area: the box holds its first character,
    // and the whole stands in the box as one paste into the empty box.
    bool movedIn = false;
    auto show = [&] {
        if (taken.empty() && !movedIn) return;
        std::string text;
        if (movedIn) {
            text = entry.Text + taken;
            entry.Text.clear();
            entry.SelStart = entry.SelLength = 0;
        } else {
            text = entry.Text;
            const std::size_t from = BytesOfUnits(text, entry.SelStart);
            const std::size_t to = from + BytesOfUnits(std::string_view(text).substr(from), entry.SelLength);
            text.replace(from, to - from, taken);
        }
        taken.clear();
        movedIn = false;
        PutEdit(v, text, true);
    };
    for (std::size_t i = 0; i < pasted.size();) {
        const int key = PastedKey(pasted, i);
        if (v.Focus == control::kEntry) {
            if (key == kKeyEnter) {
                show();
                EntryKeyPress(v, kKeyEnter);
                continue;
            }
            // Keys other than Enter and Escape only pass the box's filter: no state changes
            // until the Enter that reads them.
            const int k = EntryKeyPress(v, key);
            if (k != kNoKey) PutUtf8(taken, static_cast<char32_t>(k));
            continue;
        }
        show();
        if (v.Focus == control::kPic1) {
            PicKeyPress(v, key);
            if (v.Focus != control::kEntry) continue;
            movedIn = true;
            // The keys that brought the paste (Ctrl+V, Shift+Insert) are let go in the box now,
            // not in the drawing area: the snap their holding armed is put off as their key-up
            // there would.
            v.frm.snapbox.Set("");
            v.frm.snaplab.Caption.clear();
        } else if (TextBox* box = StatusBox(v, v.Focus)) {
            const std::string name = v.Focus;
            const int k = StatusBoxKeyPress(v, name, key);
            if (k != 0 && v.Focus == name) TypeIntoStatusBox(*box, k);
        } else {
            break;  // a control that takes no typing from a paste: the rest goes nowhere
        }
    }
    show();
}

void PicPaste(Vary& v, const std::string& pasted) {
    // The paste comes from the drawing area, which holds the focus.
    v.Focus = control::kPic1;
    PasteText(v, pasted);
}

}  // namespace vantrel
