// Change Select Font and Global Edit: the commands that give selected or matching texts a
// new font or a new line, as copies that replace them in one undo step.
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/engine.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "core/cp1252.h"
#include "core/undo.h"
#include "core/utf8.h"
#include "text/text.h"
#include "text/texts.h"
#include "core/selection.h"

namespace vantrel {

namespace {

bool ChangeableKind(int kind) { return kind >= kText && kind <= kAngularDim; }

// The width of `line` in drawing units, in `font` at the text height `height`: the surface
// in pixel scale with a font of `height` points, which gives the width a line placed at any
// zoom gets, in the font the surface actually draws with.
double LineWidth(Vary& v, const std::string& line, const std::string& font, double height,
                 bool italic) {
    if (line.empty()) return 0;
    Surface& s = *v.surface;
    const WorldWindow w = s.GetWorldWindow();
    const FontSpec saved = s.Font();
    s.SetPixelScale(true);
    FontSpec f = saved;
    f.name = font;
    f.size = height;
    f.italic = italic;
    s.SetFont(f);
    const double width = s.TextWidthPixels(line);
    s.SetFont(saved);
    s.SetPixelScale(false);
    s.SetWorldWindow(w);
    return std::isfinite(width) ? width : 0;
}

// Copies into slot n the columns of a linear or radial dimension, leader or angular
// dimension in slot i that a changed copy keeps.
void CopyDimension(Vary& v, int i, int n) {
    auto& e = v.ent;
    kinds::CopyColumns(e, i, n);
    e.EntLayer[n] = e.EntLayer[i];
    e.EntColor[n] = e.EntColor[i];
    if (e.EntType[i] != kAngularDim) e.EntStyle[n] = 0;  // an angular one keeps its arrow style
    e.EntType[n] = e.EntType[i];
    e.EntState[n] = EntStateCode::On;
}

// Copies text i into slot n with the line `line`, the font `font` and the tag `tag`:
// measured anew, and a right- or centre-justified one started so that it keeps its
// insertion point.
void CopyText(Vary& v, int i, int n, const std::string& line, const std::string& font,
              const std::string& tag) {
    auto& e = v.ent;
    const double w = LineWidth(v, line, font, e.EntX2[i], tag == text::kItalic);
    const float justify = e.EntY2[i];
    if (justify == 0) {
        e.EntX1[n] = e.EntX1[i];
        e.EntY1[n] = e.EntY1[i];
    } else {
        TextStartFromAnchor(v, i, justify == 2 ? w / 2 : w);
        e.EntX1[n] = v.WorkX[1];
        e.EntY1[n] = v.WorkY[1];
    }
    e.EntX2[n] = e.EntX2[i];
    e.EntY2[n] = e.EntY2[i];
    e.EntX3[n] = e.EntX3[i];
    e.EntX4[n] = e.EntX4[i];
    e.EntY4[n] = e.EntY4[i];
    e.EntS3[n] = static_cast<float>(w);
    e.EntD1[n] = e.EntD1[i];
    e.EntText[n] = line;
    e.EntFont[n] = font;
    e.EntTag[n] = tag;
    e.EntLayer[n] = e.EntLayer[i];
    e.EntColor[n] = e.EntColor[i];
    e.EntStyle[n] = 0;
    e.EntType[n] = kText;
    e.EntState[n] = EntStateCode::On;
}

// Replaces entity i by the copy just written at EntityCount, in the open undo section.
void Replace(Vary& v, UndoSection& undo, int i) {
    const int n = v.EntityCount;
    undo.Added(n);
    v.ent.EntState[i] = EntStateCode::Out;
    undo.Retired(i);
    v.EntityCount = n + 1;
}


// Change Select Font ending without a change.
void EndUnchanged(Vary& v) {
    DropSelection(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

std::string ReplacementCutMessage(std::size_t kept) {
    return "The replacement text was longer than a text holds and was cut after " + GroupedCount(kept) +
           " characters. A text holds " + GroupedCount(kMostTextChars) +
           " characters, fewer when they lie outside Windows-1252.";
}

void TextStartFromAnchor(Vary& v, int slot, double d) {
    const double t = TextAngleInTurn(v.ent.EntD1[slot]) * kRadPerDeg;
    v.WorkX[1] = static_cast<float>(v.ent.EntX4[slot] - d * std::cos(t));
    v.WorkY[1] = static_cast<float>(v.ent.EntY4[slot] + d * std::sin(t));
}

void ChangeSelectFontClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(textcmd::kNoFontToChange, MsgButtons::Ok);
        return;
    }
    const int last = std::min(v.EntityCount, kEntitySlots);
    int count = 0;
    for (int i = 1; i < last; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel && ChangeableKind(v.ent.EntType[i])) ++count;
    if (count == 0) {
        v.dialogs->Message(textcmd::kNoValidEntity, MsgButtons::Ok);
        EndUnchanged(v);
        return;
    }
    // Every copy must fit, with its two journal records, before anything is asked or written.
    if (RefuseWithoutRoom(v, count, 2 * count)) {
        EndUnchanged(v);
        return;
    }
    TextFontChoice preset{v.frm.settsFont.name, v.FontDialogBold, v.FontDialogItalic};
    if (v.FontStyle == text::kRegular) preset.bold = preset.italic = false;
    else if (v.FontStyle == text::kItalic) preset.italic = true;
    v.FontDialogBold = preset.bold;
    v.FontDialogItalic = preset.italic;
    const auto chosen = v.dialogs->ChooseTextFont(preset);
    if (!chosen || chosen->name.empty()) {
        EndUnchanged(v);
        return;
    }
    v.FontDialogBold = chosen->bold;
    v.FontDialogItalic = chosen->italic;
    const std::string tag = chosen->italic ? text::kItalic : text::kRegular;

    // The copies take the new font name and tag in place of their own, in one step that the
    // drawing's text bound may take back whole. They do not depend on the current font, so
    // whether it becomes the chosen one is asked once the step is kept: a step taken back
    // changes nothing and asks nothing.
    const WorldWindow world = v.surface->GetWorldWindow();
    const auto work = std::make_pair(v.WorkX[1], v.WorkY[1]);
    UndoSection undo(v);
    for (int i = 1; i < last; ++i) {
        if (v.ent.EntState[i] != EntStateCode::Sel) continue;
        const int kind = v.ent.EntType[i];
        if (!ChangeableKind(kind)) {
            v.ent.EntState[i] = EntStateCode::On;
            continue;
        }
        const int n = v.EntityCount;
        if (kind == kText) {
            CopyText(v, i, n, v.ent.EntText[i], chosen->name, tag);
        } else {
            CopyDimension(v, i, n);
            v.ent.EntFont[n] = chosen->name;
            v.ent.EntTag[n] = tag;
        }
        Replace(v, undo, i);
    }
    v.surface->SetWorldWindow(world);
    if (!undo.Close()) {
        std::tie(v.WorkX[1], v.WorkY[1]) = work;
        EndUnchanged(v);
        return;
    }
    if (v.dialogs->Message(textcmd::kChangeFontSetting, MsgButtons::YesNo) == MsgResult::Yes)
        SetCurrentTextFont(v, chosen->name, chosen->italic);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

void GlobalEditClick(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(text::kNoTextToEdit, MsgButtons::Ok);
        return;
    }
    const auto typedOld = v.dialogs->Input(textcmd::kLineToReplace, "", "");
    if (!typedOld || typedOld->empty()) {
        RedrawAll(v);
        return;
    }
    const auto typedReplacement = v.dialogs->Input(textcmd::kReplacementLine, "", "");
    if (!typedReplacement || typedReplacement->empty()) {
        RedrawAll(v);
        return;
    }
    // Both lines as every text comes in: control characters (a pasted line break) as blanks,
    // so that the line sought is found as the drawing holds it and the replacement is what
    // the window shows and the files keep. A replacement longer than a text holds is cut to
    // it, and told before the change.
    const std::string old = PlainText(*typedOld, true);
    std::string replacement = PlainText(*typedReplacement, true);
    const bool cut = CutToStoredText(replacement);
    const int m = std::min(v.EntityCount, kEntitySlots) - 1;
    auto matches = [&](int i) {
        const int kind = v.ent.EntType[i];
        return (kind == kText || kind == kLeader) && v.ent.EntState[i] == EntStateCode::On &&
               v.ent.EntText[i] == old;
    };
    int c = 0;
    for (int i = 1; i <= m; ++i)
        if (matches(i)) ++c;
    if (c == 0) {
        v.dialogs->Message(textcmd::kNoMatchingLine, MsgButtons::Ok);
        RedrawAll(v);
        return;
    }
    // Every copy must fit, with its two journal records, before anything is written.
    if (RefuseWithoutRoom(v, c, 2 * c)) {
        RedrawAll(v);
        return;
    }
    if (cut) v.dialogs->Message(ReplacementCutMessage(Utf8Chars(replacement)), MsgButtons::Ok);
    // The copies replace the matching lines in one step, which the drawing's text bound may
    // take back whole.
    const WorldWindow world = v.surface->GetWorldWindow();
    const auto work = std::make_pair(v.WorkX[1], v.WorkY[1]);
    UndoSection undo(v);
    for (int i = 1; i <= m; ++i) {
        if (!matches(i)) continue;
        const int n = v.EntityCount;
        if (v.ent.EntType[i] == kText) {
            CopyText(v, i, n, replacement, v.ent.EntFont[i], v.ent.EntTag[i]);
        } else {
            CopyDimension(v, i, n);
            v.ent.EntText[n] = replacement;
        }
        Replace(v, undo, i);
    }
    v.surface->SetWorldWindow(world);
    if (!undo.Close()) {
        std::tie(v.WorkX[1], v.WorkY[1]) = work;
        RedrawAll(v);
        return;
    }
    v.dialogs->Message(std::to_string(c) + textcmd::kLinesChanged, MsgButtons::Ok);
    RedrawAll(v);
}

}  // namespace vantrel
