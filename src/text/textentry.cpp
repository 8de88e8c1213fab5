// The text typed into the entry box for Place Text, Text Edit and Leader, and the live
// drawing of the line being placed or edited.
#include "text/textentry.h"

#include <cmath>
#include <cstdint>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/drawmod.h"
#include "core/enterdat.h"
#include "core/kinds.h"
#include "core/messages.h"
#include "core/numeric.h"
#include "core/undo.h"
#include "files/files.h"
#include "text/text.h"
#include "tools/protocol.h"

namespace vantrel {

namespace {

// Justified start of a line about anchor (ax, ay), all in pixels: the line runs along
// (cos t, -sin t) and starts `d` before the anchor (0 left, the width right, half centred).
void JustifiedStart(double ax, double ay, double d, double degrees, double& sx, double& sy) {
    if (degrees == 0) {
        sx = ax - d, sy = ay;
    } else if (degrees == 90) {
        sx = ax, sy = ay + d;
    } else if (degrees == 180) {
        sx = ax + d, sy = ay;
    } else if (degrees == 270) {
        sx = ax, sy = ay - d;
    } else {
        const double t = degrees * kRadPerDeg;
        sx = ax - d * std::cos(t);
        sy = ay + d * std::sin(t);
    }
}

double JustifyOffset(int justify, double width) {
    if (justify == 1) return width;
    if (justify == 2) return width / 2;
    return 0;
}

// Shows one line of text with its anchor in drawing units and leaves its justified start
// and width in drawing units. `endsAtAnchor` overrides the justification with "right".
struct LineLayout {
    double startX = 0, startY = 0, width = 0;
};

LineLayout ShowLine(Vary& v, const std::string& text, double ax, double ay, double height,
                    const std::string& font, bool underline, double degrees, int justify,
                    Colour colour) {
    Surface& s = *v.surface;
    const WorldWindow w = s.GetWorldWindow();
    const int wp = s.PixelWidth(), hp = s.PixelHeight();
    degrees = TextAngleInTurn(degrees);  // a stored angle of any size, as within a turn
    LineLayout out{ax, ay, 0};
    if (w.width == 0 || w.height == 0 || wp <= 0 || hp <= 0) return out;
    const double px = (ax - w.left) / w.width * wp;
    const double py = (ay - w.top) / w.height * hp;
    s.SetPixelScale(true);
    FontSpec f = s.Font();
    f.size = height / w.height * hp;
    f.name = font;
    f.underline = underline;
    s.SetFont(f);
    const double widthPx = text.empty() ? 0.0 : s.TextWidthPixels(text);
    double sx = px, sy = py;
    JustifiedStart(px, py, JustifyOffset(justify, widthPx), degrees, sx, sy);
    if (!text.empty())
        DrawRotatedText(v, text, static_cast<float>(sx), static_cast<float>(sy), degrees, colour);
    out.startX = sx * w.width / wp + w.left;
    out.startY = sy * w.height / hp + w.top;
    out.width = widthPx * w.width / wp;
    s.SetPixelScale(false);
    s.SetWorldWindow(w);
    return out;
}

void MarkUsed(Vary& v, std::int16_t layer) { MarkLayerUsed(v, layer); }

}  // namespace

void PlaceTextEnter(Vary& v) {
    // No insertion point yet: there is nowhere to put a line.
    if (v.CurStep < 1) return;
    if (!v.frm.Text1.Text.empty()) {
        // A full table refuses the line; it stays in the box at its place.
        if (RefuseWhenTableFull(v, 1)) {
            SetFocus(v, "entry");
            return;
        }
        // The line takes the current font (which its drawing puts on the drawing area) and
        // style. Each line placed is one undo step; a drawing that cannot hold its text takes
        // it back, and the line is then as before Enter: still typed in the box, drawn at its
        // place in the rubber-band ink only.
        v.surface->SetInk(v.CurColor);
        v.surface->SetDash(DashStyle::Solid);
        DrawCurrentText(v);
        UndoSection undo(v);
        AppendText(v);
        undo.Added(v.EntityCount);
        v.EntityCount += 1;
        const bool kept = undo.Close();
        if (kept) {
            MarkUsed(v, v.ent.EntLayer[v.EntityCount - 1]);
            v.surface->SaveCopy();
        }
        v.surface->SetInk(kWhite);
        v.surface->SetDash(DashStyle::Dot);
        if (!kept) {
            v.surface->RestoreCopy();
            DrawCurrentText(v);
            SetFocus(v, "entry");
            return;
        }
        v.frm.Text1.Set("");
        v.frm.entry.Set("");
    }
    AdvanceTextLine(v);
    v.WorkX[1] = v.LastX;
    v.WorkY[1] = v.LastY;
    SetFocus(v, "entry");
}

void LeaderEnter(Vary& v) {
    v.frm.Text1.Set(v.frm.entry.Text);
    v.frm.entry.Set("");
    v.CurStep = 1;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

// Width of Text1 at the stored height of text `p`, the way the repaint sizes stored texts.
namespace {

double StoredTextWidth(Vary& v, int p) {
    Surface& s = *v.surface;
    const WorldWindow w = s.GetWorldWindow();
    const int wp = s.PixelWidth(), hp = s.PixelHeight();
    if (w.height == 0 || wp <= 0 || hp <= 0) return 0;
    s.SetPixelScale(true);
    FontSpec f = s.Font();
    f.size = v.ent.EntX2[p] / w.height * hp * v.FontScale;
    f.name = v.ent.EntFont[p];
    s.SetFont(f);
    const double widthPx = v.frm.Text1.Text.empty() ? 0.0 : s.TextWidthPixels(v.frm.Text1.Text);
    s.SetPixelScale(false);
    s.SetWorldWindow(w);
    return w.width / wp * widthPx;
}

}  // namespace

void TextEditEnter(Vary& v) {
    const int p = v.PickedEntity;
    if (p < 1 || p >= v.EntityCount) return;  // nothing picked: nothing to replace
    // The copy and its two journal records must fit before the picked entity is retired.
    if (RefuseWithoutRoom(v, 1, 2)) return;
    auto& e = v.ent;
    const int n = v.EntityCount;
    const std::int16_t kind = e.EntType[p];
    const bool dimension = kind == kOrthoDim || kind == kRadialDim || kind == kLeader;
    const bool angular = kind == kAngularDim;
    // What a step taken back for the drawing's text leaves as it was: the edit goes on, its
    // text still marked as the one picked.
    const double lineWidth = v.TextLineWidth;
    const FontSpec font = v.surface->Font();
    const EntStateCode picked = e.EntState[p];
    // The copy keeps the picked entity's columns but for the new text, a text's start and
    // its width.
    kinds::CopyColumns(e, p, n);
    if (!dimension && !angular) {
        e.EntX1[n] = v.WorkX[1];
        e.EntY1[n] = v.WorkY[1];
        v.TextLineWidth = StoredTextWidth(v, p);
        e.EntS3[n] = static_cast<float>(v.TextLineWidth);
    }
    e.EntText[n] = v.frm.Text1.Text;
    e.EntLayer[n] = e.EntLayer[p];
    e.EntColor[n] = e.EntColor[p];
    e.EntState[n] = EntStateCode::On;
    if (!angular) e.EntStyle[n] = 0;
    e.EntType[n] = dimension ? kind : angular ? std::int16_t{kAngularDim} : std::int16_t{kText};

    UndoSection undo(v);
    undo.Added(n);
    e.EntState[p] = EntStateCode::Out;
    undo.Retired(p);
    v.EntityCount += 1;
    if (!undo.Close()) {
        // The drawing cannot hold the edited text: the text stays in the box to be shortened.
        v.TextLineWidth = lineWidth;
        v.surface->SetFont(font);
        e.EntState[p] = picked;
        return;
    }
    MarkUsed(v, e.EntLayer[n]);
    RedrawAll(v);
    v.frm.Text1.Set("");
    v.frm.entry.Set("");
    v.CurStep = 0;
    v.PickedEntity = -1;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void TextEntryChange(Vary& v) {
    if (IsCurrent(v, FunctionId::TextEdit)) {
        v.frm.Text1.Set(v.frm.entry.Text);
        v.surface->RestoreCopy();
        DrawPickedText(v, v.PickedEntity);
    } else if (IsCurrent(v, FunctionId::PlaceText)) {
        v.frm.Text1.Set(v.frm.entry.Text);
        v.surface->RestoreCopy();
        DrawCurrentText(v);
    }
}

void DrawCurrentText(Vary& v) {
    const LineLayout l = ShowLine(v, v.frm.Text1.Text, v.LastX, v.LastY, v.TextSize, v.FontName,
                                  v.frm.tk12.Checked, v.TextRotation, v.TextJustify,
                                  v.surface->Ink());
    v.WorkX[1] = static_cast<float>(l.startX);
    v.WorkY[1] = static_cast<float>(l.startY);
    v.TextLineWidth = l.width;
}

void DrawPickedText(Vary& v, int slot) {
    if (slot < 1 || slot >= kEntitySlots) return;
    const auto& e = v.ent;
    const std::int16_t kind = e.EntType[slot];
    if (kind == kText) {
        const LineLayout l = ShowLine(v, v.frm.Text1.Text, e.EntX4[slot], e.EntY4[slot],
                                      e.EntX2[slot], e.EntFont[slot], e.EntX3[slot] == 1,
                                      e.EntD1[slot], static_cast<int>(e.EntY2[slot]), kWhite);
        v.WorkX[1] = static_cast<float>(l.startX);
        v.WorkY[1] = static_cast<float>(l.startY);
        v.TextLineWidth = l.width;
        return;
    }
    if (kind != kOrthoDim && kind != kRadialDim && kind != kLeader) return;
    const bool endsAtAnchor =
        (kind == kRadialDim && e.EntD2[slot] == 1.0) || (kind == kLeader && e.EntX4[slot] == 1);
    ShowLine(v, v.frm.Text1.Text, e.EntX5[slot], e.EntY5[slot], e.EntS2[slot], e.EntFont[slot],
             false, e.EntD1[slot], endsAtAnchor ? 1 : 0, kWhite);
}

void AdvanceTextLine(Vary& v) {
    const double deg = v.TextRotation;
    const double s = 1.6 * v.TextSize;
    if (deg == 0) {
        v.LastY = static_cast<float>(v.LastY + s);
    } else if (deg == 90) {
        v.LastX = static_cast<float>(v.LastX + s);
    } else if (deg == 180) {
        v.LastY = static_cast<float>(v.LastY - s);
    } else if (deg == 270) {
        v.LastX = static_cast<float>(v.LastX - s);
    } else {
        const double t = deg * kRadPerDeg;
        v.LastX = static_cast<float>(v.LastX + s * std::sin(t));
        v.LastY = static_cast<float>(v.LastY + s * std::cos(t));
    }
}

}  // namespace vantrel
