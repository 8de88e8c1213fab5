// The common end of every drawing open: setting aside what cannot be drawn, the extents and
// the fitted view, the settings of the header record and the rebuilt layer table.
#include "files/open_steps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/cp1252.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "files/files.h"
#include "files/texts.h"
#include "app/pen.h"

namespace vantrel {

using namespace filetext;

namespace {

constexpr std::int16_t kLastLineStyle = 4;  // Solid, Dash, Dot, Dash-Dot, Dash-Dot-Dot

constexpr Colour kPalette[] = {0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0x80FF, 0xFFFF, 0xFFFFFF};

bool InPalette(Colour c) { return std::find(std::begin(kPalette), std::end(kPalette), c) != std::end(kPalette); }

// A value that was never read, or that is no usable number.
bool Unread(float x) { return x == kUnreadMark || !std::isfinite(x); }

// The running extents of the drawing.
struct Extents {
    Vary& v;
    bool any = false;
    void Add(double x, double y) {
        float rx = static_cast<float>(RoundHalfEven(x));
        float ry = static_cast<float>(RoundHalfEven(y));
        if (!any) {
            v.ViewLeft = v.ViewRight = rx;
            v.ViewTop = v.ViewBottom = ry;
            any = true;
            return;
        }
        v.ViewLeft = std::min(v.ViewLeft, rx);
        v.ViewRight = std::max(v.ViewRight, rx);
        v.ViewTop = std::min(v.ViewTop, ry);
        v.ViewBottom = std::max(v.ViewBottom, ry);
    }
};

float FontScaleOf(const Vary& v) {
    return (std::isfinite(v.FontScale) && v.FontScale > 0) ? static_cast<float>(v.FontScale) : 1.0f;
}

// The width in drawing units of a text entity's text at its height, measured on the drawing
// area at the view it had before the open.
double TextWidthUnits(Vary& v, int s, const WorldWindow& kept, float fontScale) {
    Surface& pic = *v.surface;
    int pw = pic.PixelWidth(), ph = pic.PixelHeight();
    if (kept.height <= 0 || kept.width <= 0 || pw <= 0 || ph <= 0) return 0;
    double size = static_cast<double>(v.ent.EntX2[s]) / kept.height * ph * fontScale;
    if (!std::isfinite(size) || size <= 0) return 0;
    FontSpec before = pic.Font();
    FontSpec f = before;
    f.name = v.ent.EntFont[s];
    f.size = size;
    pic.SetPixelScale(true);
    pic.SetFont(f);
    double px = pic.TextWidthPixels(v.ent.EntText[s]);
    pic.SetFont(before);
    pic.SetPixelScale(false);
    pic.SetWorldWindow(kept);
    double w = px * kept.width / pw;
    return std::isfinite(w) ? w : 0;
}

void AddExtents(Vary& v, Extents& ext, int s, const WorldWindow& kept, float fontScale) {
    const double width = v.ent.EntType[s] == kText ? TextWidthUnits(v, s, kept, fontScale) : 0;
    kinds::ExtentPoints(kinds::Read(v.ent, s), [&](double x, double y) { ext.Add(x, y); },
                        kinds::ExtentRule::Open, width);
}

bool IsHatchMarker(const std::string& t) { return t == kBeginHatch || t == kHatch || t == kEndHatch; }

// A layer-name record's layer, or -1 when it names no layer of the table.
int NamedLayer(float x1) {
    if (!std::isfinite(x1)) return -1;
    std::int64_t layer = RoundHalfEven(static_cast<double>(x1) - 2);
    return (layer >= 0 && layer < kLayerSlots) ? static_cast<int>(layer) : -1;
}

// The header's settings are checked with the ranges of the settings file: a value outside
// its range keeps the current setting, so that a damaged header cannot reach new entities
// or the next save.
void SetIfRounded(std::int16_t& target, float value, int lo, int hi) {
    if (auto r = RoundHalfEven16(value); r && *r >= lo && *r <= hi) target = *r;
}
template <typename T>
void SetIfPositive(T& target, float value) {
    if (std::isfinite(value) && value > 0) target = value;
}

void RestoreHeaderSettings(Vary& v, bool checkFontStyle) {
    const auto& e = v.ent;
    if (checkFontStyle) {
        if (v.FontStyle != kRegular && v.FontStyle != kItalic) v.FontStyle = kRegular;
        FontSpec f = v.surface->Font();
        f.italic = v.FontStyle == kItalic;
        v.surface->SetFont(f);
        v.frm.settsFont.italic = f.italic;
    }
    SetIfPositive(v.TextSize, e.EntX1[0]);
    SetIfPositive(v.ArrowSize, e.EntY1[0]);
    SetIfRounded(v.ArrowStyle, e.EntX2[0], 1, 3);
    SetIfRounded(v.TextJustify, e.EntY2[0], 0, 2);
    SetIfPositive(v.InchTolerance, e.EntX3[0]);
    SetIfRounded(v.AngleDisplay, e.EntX4[0], -32768, 32767);
    v.FontName = e.EntFont[0];
    v.UnitCode = e.EntText[0];
    v.WorkingLayer = ClampLayer(e.EntLayer[0]);
    // A pen the palette lacks would give new entities a colour that the next open sets aside.
    if (InPalette(e.EntColor[0])) v.CurColor = e.EntColor[0];
    if (e.EntStyle[0] >= 0 && e.EntStyle[0] <= kLastLineStyle) v.CurLineStyle = e.EntStyle[0];
    FontSpec f = v.surface->Font();
    f.name = v.FontName;
    v.surface->SetFont(f);
    v.frm.settsFont.name = v.FontName;
    ShowPenSettings(v);
}

// In each group of setting menus only the item matching the setting keeps its check mark.
void RestoreSettingMarks(Vary& v) {
    auto& f = v.frm;
    const std::string& u = v.UnitCode;
    f.num1.Checked = u == "us";
    f.num2.Checked = u == "2f";
    f.num3.Checked = u == "3i";
    f.num4.Checked = u == "br";
    f.num4a.Checked = u == "cm";
    f.num4b.Checked = u == "mm";
    f.dim5.Checked = v.ArrowStyle == 1;
    f.dim4.Checked = v.ArrowStyle == 2;
    f.dim3.Checked = v.ArrowStyle == 3;
    const double tol = v.InchTolerance;
    f.dtol2.Checked = tol == 0.25;
    f.dtol3.Checked = tol == 0.125;
    f.dtol4.Checked = tol == 0.0625;
    f.dtol5.Checked = tol == 0.03125;
    f.dtol6.Checked = tol == 0.015625;
    f.ang1.Checked = v.AngleDisplay == 0;
    f.ang2.Checked = v.AngleDisplay == 1;
    f.tk7.Checked = v.TextJustify == 0;
    f.tk9.Checked = v.TextJustify == 1;
    f.tk8.Checked = v.TextJustify == 2;
}

void RebuildLayerTable(Vary& v, int highest) {
    for (int i = 0; i <= highest; ++i) {
        v.LayerUsed[i] = kLayerUnusedText;
        v.LayerState[i] = i == v.WorkingLayer ? kLayerWorkingText : kLayerOnText;
        v.LayerName[i] = std::to_string(i);
    }
    for (int s = 1; s < v.EntityCount; ++s) {
        std::int16_t k = v.ent.EntType[s];
        if (k == kLayerNameRecord) {
            int layer = NamedLayer(v.ent.EntX1[s]);
            if (layer >= 0) v.LayerName[layer] = v.ent.EntText[s];
        } else if (k <= kAngularDim) {
            v.LayerUsed[ClampLayer(v.ent.EntLayer[s])] = kLayerUsedText;
        }
    }
    v.frm.Label3.Caption = kModeSetWorking;
    v.LayerCount = static_cast<std::int16_t>(highest + 1);
    ListLayers(v);
    ShowWorkingLayer(v);
    v.frm.Text1.Text.clear();
}

// The number in brackets a renamed name takes.
std::string NameNumber(std::size_t k) { return " (" + std::to_string(k) + ")"; }

// `name` followed by the first number in brackets that makes it a name no layer has, within
// what a stored text holds.
std::string NumberedName(const std::string& name, const std::set<std::string>& taken) {
    for (std::size_t k = 2;; ++k) {
        const std::string suffix = NameNumber(k);
        const std::size_t room = kMostTextChars - Cp1252Bytes(suffix);
        std::string numbered = name.substr(0, Utf8BytesWithin(name, room)) + suffix;
        if (!taken.count(numbered)) return numbered;
    }
}

}  // namespace

StoredBytes MostRenamingAdds() {
    // The names taken are those of the layers and those given: of the numbers from 2 on, one
    // within that many more is free.
    static const StoredBytes most = StoredSize(NameNumber(2 + 2 * static_cast<std::size_t>(kLayerSlots)));
    return most;
}

int KeepLayerNamesApart(Vary& v, const std::vector<ReadName>& names) {
    // The record that names each layer: the last one.
    std::vector<const ReadName*> named(kLayerSlots, nullptr);
    for (const ReadName& n : names)
        if (const int layer = NamedLayer(v.ent.EntX1[n.slot]); layer >= 0) named[layer] = &n;
    if (std::none_of(named.begin(), named.end(), [](const ReadName* n) { return n && !n->stored.asStored; }))
        return 0;
    std::set<std::string> taken;
    for (const ReadName* n : named)
        if (n) taken.insert(v.ent.EntText[n->slot]);
    // A name read back as the file holds it stays with every layer that has it; a name the
    // reading changed stays with the first layer of each form of it in the file, unless
    // another form has it already: the name each form was given.
    std::set<std::string> held;
    for (const ReadName* n : named)
        if (n && n->stored.asStored) held.insert(v.ent.EntText[n->slot]);
    std::map<std::pair<std::string, std::uint64_t>, std::string> given;
    int renamed = 0;
    for (const ReadName* n : named) {
        if (!n || n->stored.asStored) continue;
        std::string& name = v.ent.EntText[n->slot];
        const auto form = std::make_pair(name, n->stored.key);
        if (const auto g = given.find(form); g != given.end()) {
            renamed += g->second != name;
            name = g->second;
            continue;
        }
        if (held.insert(name).second) {
            given.emplace(form, name);
            continue;
        }
        name = NumberedName(name, taken);
        taken.insert(name);
        held.insert(name);
        given.emplace(form, name);
        ++renamed;
    }
    return renamed;
}

void FitViewToExtents(Vary& v, bool, float fontScale) {
    Surface& pic = *v.surface;
    WorldWindow world = pic.GetWorldWindow();
    double w = static_cast<double>(RoundHalfEven(static_cast<double>(v.ViewRight) - v.ViewLeft));
    double h = static_cast<double>(v.ViewBottom) - v.ViewTop;
    int pw = pic.PixelWidth(), ph = pic.PixelHeight();
    double r = (pw > 0 && ph > 0) ? static_cast<double>(pw) / ph : 1.0;
    if (h * r >= w) w = static_cast<double>(RoundHalfEven(h * r));
    if (h * r <= w) h = w / r;
    double width = w * 1.05 * fontScale;
    double height = h * 1.05 * fontScale;
    // A drawing that is a single point (or holds nothing measurable) keeps the previous
    // width or height: the world window must never become empty.
    if (std::isfinite(width) && width > 0 && width < 3.0e38) world.width = static_cast<float>(width);
    if (std::isfinite(height) && height > 0 && height < 3.0e38) world.height = static_cast<float>(height);
    double left = v.ViewLeft - w * 0.025;
    double top = v.ViewTop - h * 0.025;
    if (std::isfinite(left) && std::fabs(left) < 3.0e38) world.left = static_cast<float>(left);
    if (std::isfinite(top) && std::fabs(top) < 3.0e38) world.top = static_cast<float>(top);
    pic.SetWorldWindow(world);
    v.ViewLeft = world.left;
    v.ViewTop = world.top;
    v.ViewRight = world.left + world.width;
    v.ViewBottom = world.top + world.height;
}

void FinishOpen(Vary& v, const OpenSteps& steps) {
    auto& e = v.ent;
    int highest = kDefaultLayerCount - 1;
    const float fontScale = FontScaleOf(v);
    const WorldWindow kept = v.surface->GetWorldWindow();
    Extents ext{v};
    std::int32_t dimCounter = 0;

    // Colours outside the pen palette cannot be drawn.
    for (int s = 1; s < v.EntityCount; ++s)
        if (e.EntType[s] != kLayerNameRecord && !InPalette(e.EntColor[s])) e.EntState[s] = EntStateCode::Out;

    for (int s = 1; s < v.EntityCount; ++s) {
        const std::int16_t k = e.EntType[s];
        if (k != kLayerNameRecord) {
            bool unread = Unread(e.EntX1[s]) || Unread(e.EntY1[s]) || Unread(e.EntX2[s]) || Unread(e.EntY2[s]) ||
                          ((k == kCircle || k == kArc) && Unread(e.EntS3[s]));
            if (unread) e.EntState[s] = EntStateCode::Out;
        }
        if (e.EntState[s] == EntStateCode::Out) continue;
        if (steps.numberDimensions && k >= kOrthoDim && k <= kAngularDim) e.EntDimNumber[s] = dimCounter++;
        if (k == kLayerNameRecord) highest = std::max(highest, NamedLayer(e.EntX1[s]));
        highest = std::max<int>(highest, ClampLayer(e.EntLayer[s]));
        if (steps.normalise) {
            if (k >= kLine && k <= kPoint && !steps.oldFormat) {
                if (IsHatchMarker(e.EntText[s])) e.EntTag[s] = e.EntText[s];
                e.EntText[s].clear();
            }
            if (steps.oldFormat && k >= kText && k <= kAngularDim) e.EntTag[s] = kRegular;
            if (k >= kText && k <= kLeader) e.EntD1[s] = RoundAngle2(e.EntD1[s]);
            if (k == kAngularDim) e.EntD3[s] = RoundAngle2(e.EntD3[s]);
        }
        if (k == kLayerNameRecord) {
            int layer = NamedLayer(e.EntX1[s]);
            if (layer >= 0) v.LayerName[layer] = e.EntText[s];
        }
        AddExtents(v, ext, s, kept, fontScale);
    }

    FitViewToExtents(v, ext.any, steps.fontScaleInFit ? fontScale : 1.0f);
    RestoreHeaderSettings(v, steps.checkFontStyle);
    RestoreSettingMarks(v);
    RebuildLayerTable(v, highest);
}

}  // namespace vantrel
