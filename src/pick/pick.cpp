// Picking one object by a click, and extending a selection to whole hatch runs.
#include "pick/pick.h"

#include <algorithm>
#include <cmath>

#include "app/commands.h"
#include "app/repaint.h"
#include "core/kinds.h"
#include "pick/geometry.h"
#include "pick/hatchrun.h"
#include "pick/names.h"

namespace vantrel {

using geom::Dir;
using geom::Dist;
using geom::Pt;

namespace {

constexpr float kTwipsPerInch = 1440.0f;
constexpr float kTwipsPerPixelAt96Dpi = 15.0f;
constexpr float kTwipsPerPoint = 20.0f;
constexpr float kMaxEmsPerByte = 2.0f;   // a generous bound on a glyph's width per byte of text

bool IsHatchTag(const std::string& tag) {
    return tag == pk::kTagBeginHatch || tag == pk::kTagHatch || tag == pk::kTagEndHatch;
}

// Only shown entities change state in a run walk: an erased ("out") member or one on a
// hidden layer ("off") keeps its state.
void GiveState(Vary& v, int slot, EntStateCode s) {
    EntStateCode& st = v.ent.EntState[slot];
    if (st == EntStateCode::On || st == EntStateCode::Sel) st = s;
}

using geom::P1;
using geom::P2;
using geom::P3;
using geom::P4;
using geom::P5;

// The screen's twips per pixel, as the start-up found it (FontScale is twips per pixel / 15),
// so that the tolerance is one inch of the screen at any resolution.
float TwipsPerPixel(const Vary& v) {
    const double scale = v.FontScale;
    if (!(std::isfinite(scale) && scale > 0)) return kTwipsPerPixelAt96Dpi;
    return static_cast<float>(kTwipsPerPixelAt96Dpi * scale);
}

// The segment measure: the foot of the perpendicular from C, when it lies on the segment.
bool SegmentMeasure(Pt c, Pt a, Pt b, float& d, Pt& k) {
    float len = Dist(a, b);
    Dir u = geom::UnitDir(a, b);
    Pt f = geom::Foot(c, a, u);
    if (!(Dist(f, a) <= len && Dist(f, b) <= len)) return false;
    d = Dist(f, c);
    k = f;
    return true;
}

}  // namespace

int HatchRunWalk(Vary& v, int member, EntStateCode s) {
    auto& tag = v.ent.EntTag;
    int head = member;
    if (tag[member] != pk::kTagBeginHatch) {
        int j = member - 1;
        while (j >= 1 && tag[j] == pk::kTagHatch) --j;  // never below slot 1
        if (j >= 1 && tag[j] == pk::kTagBeginHatch) {
            head = j;
        } else {
            head = j + 1;
            tag[head] = pk::kTagBeginHatch;
        }
    }
    int k = head;
    while (k < v.EntityCount) {
        const std::string& t = tag[k];
        if (t == pk::kTagBeginHatch || t == pk::kTagHatch) {
            GiveState(v, k, s);
            ++k;
        } else if (t == pk::kTagEndHatch) {
            GiveState(v, k, s);
            return k;
        } else {
            tag[k - 1] = pk::kTagEndHatch;
            GiveState(v, k - 1, s);
            return k - 1;
        }
    }
    return v.EntityCount;
}

void SelectWholeHatches(Vary& v) {
    int i = 1;
    while (i < v.EntityCount) {
        if (v.ent.EntState[i] == EntStateCode::Sel && IsHatchTag(v.ent.EntTag[i])) {
            int stop = HatchRunWalk(v, i, EntStateCode::Sel);
            if (stop >= v.EntityCount) return;
            i = stop + 1;
        } else {
            ++i;
        }
    }
}

namespace {

// The view's scales at which a text is measured, and the columns that measure it.
struct TextMeasures {
    const float *x1 = nullptr, *y1 = nullptr, *height = nullptr;
    const TextColumn<kEntitySlots>* text = nullptr;
    float unitsPerPixelX = 0, pixelsPerUnitY = 0, fontScale = 0, pixelsPerPoint = 0;

    float FontSize(int i) const { return height[i] * pixelsPerUnitY * fontScale; }
    // No glyph is wider than kMaxEmsPerByte of the font's size: the longest a text's
    // baseline can be.
    float LongestBaseline(int i, float fontSize) const {
        return static_cast<float>((*text)[i].size()) * kMaxEmsPerByte * std::fabs(fontSize) * pixelsPerPoint *
               std::fabs(unitsPerPixelX);
    }
};

// One pick's measures: the click, the tolerance as it shrinks to the nearest entity found so
// far, and the view's scales at which a text is measured.
struct Picker {
    Vary& v;
    Pt c;
    TextMeasures texts;
    FontSpec savedFont;
    bool fontChanged = false;
    float slack = 0;
    // Arcs count within their sweep and a hundredth of it beyond; an arc of no sweep is a
    // whole turn.
    kinds::NearestRule rule;

    Picker(Vary& vary, const WorldWindow& world) : v(vary), c{vary.ClickX, vary.ClickY} {
        texts.x1 = v.ent.EntX1.data();
        texts.y1 = v.ent.EntY1.data();
        texts.height = v.ent.EntX2.data();
        texts.text = &v.ent.EntText;
        texts.unitsPerPixelX = world.width / static_cast<float>(v.surface->PixelWidth());
        texts.pixelsPerUnitY = static_cast<float>(v.surface->PixelHeight()) / world.height;
        texts.fontScale = TwipsPerPixel(v) / kTwipsPerPixelAt96Dpi;
        texts.pixelsPerPoint = kTwipsPerPoint / TwipsPerPixel(v);
        savedFont = v.surface->Font();
        slack = kinds::RoughSlack(c, v.PickDistance);
        rule.wrapZeroSweep = true;
    }
    ~Picker() {
        if (fontChanged) v.surface->SetFont(savedFont);
    }

    // Slot at distance d becomes the picked entity when it is nearer than the tolerance
    // (`strict`) or as near; k, where given, becomes the current point.
    void Take(float d, int slot, const Pt* k, bool strict) {
        if (strict ? !(d < v.PickDistance) : !(d <= v.PickDistance)) return;
        v.PickDistance = d;
        slack = kinds::RoughSlack(c, d);
        v.PickedEntity = slot;
        if (k) {
            v.CurX = k->x;
            v.CurY = k->y;
        }
    }
    void TakeSegment(int slot, Pt a, Pt b) {
        float d;
        Pt k;
        if (SegmentMeasure(c, a, b, d, k)) Take(d, slot, nullptr, false);
    }
    float TextFontSize(int i) const { return texts.FontSize(i); }
    float LongestBaseline(int i, float fontSize) const { return texts.LongestBaseline(i, fontSize); }

    // The next slot from `from` on, shown and of a pickable kind, that could lie within the
    // tolerance (`last` when there is none), by the searches' shared scan. A text is judged by
    // the longest baseline it may have, so that a far text needs no font; a dimension or a
    // leader by its reach.
    int NextNear(int from, int last, kinds::KindSet pickable) const {
        const EntityTable& t = v.ent;
        const TextMeasures text = texts;
        const Pt at = c;
        const float reach = v.PickDistance, roughSlack = slack;
        return kinds::NextInReach(t, from, last, pickable, at, reach, [&t, text, at, reach, roughSlack](int i, int kind) {
            if (kind != kText) return kinds::SurelyBeyond(kinds::Reach(t, i), at, reach);
            const float gap = std::max(std::fabs(text.x1[i] - at.x), std::fabs(text.y1[i] - at.y));
            return gap * 0.9999f > roughSlack + text.LongestBaseline(i, text.FontSize(i)) * 1.0003f;
        });
    }

    // A text by its start and, where it could reach the click, its baseline as drawn.
    void MeasureText(int i) {
        const Pt p1 = P1(v, i);
        Take(Dist(p1, c), i, nullptr, false);
        const float fontSize = TextFontSize(i);
        if (Dist(p1, c) - LongestBaseline(i, fontSize) > v.PickDistance) return;
        FontSpec f = savedFont;
        f.name = v.ent.EntFont[i];
        f.size = fontSize;
        v.surface->SetFont(f);
        fontChanged = true;
        float w = static_cast<float>(v.surface->TextWidthPixels(v.ent.EntText[i])) * texts.unitsPerPixelX;
        double beta = TextAngleInTurn(v.ent.EntD1[i]) * kRadPerDeg;
        Pt e{static_cast<float>(p1.x + w * std::cos(beta)), static_cast<float>(p1.y - w * std::sin(beta))};
        TakeSegment(i, p1, e);
    }

    void Measure(int i, int kind) {
        switch (kind) {
            case kLine:
            case kCircle:
            case kArc: {
                Pt k;
                if (!kinds::NearestPoint(v.ent, i, c, rule, k)) break;
                Take(Dist(k, c), i, &k, false);
                break;
            }
            case kEllipse: {
                geom::Ellipse e(P2(v, i), P1(v, i), v.ent.EntX3[i]);
                if (!e.MayComeWithin(c, v.PickDistance)) break;
                for (int deg = 0; deg < 360; deg += 10) {
                    float theta = static_cast<float>(deg * kRadPerDeg);
                    Pt k = e.At(theta);
                    Take(Dist(k, c), i, &k, true);
                }
                break;
            }
            case kPoint: Take(Dist(P1(v, i), c), i, nullptr, false); break;
            case kText: MeasureText(i); break;
            case kOrthoDim:
                Take(Dist(P5(v, i), c), i, nullptr, false);
                TakeSegment(i, P3(v, i), P4(v, i));
                break;
            case kRadialDim:
                Take(Dist(P5(v, i), c), i, nullptr, false);
                TakeSegment(i, P1(v, i), P2(v, i));
                break;
            case kLeader:
                Take(Dist(P2(v, i), c), i, nullptr, false);
                TakeSegment(i, P1(v, i), P2(v, i));
                break;
            case kAngularDim: {
                Take(Dist(P5(v, i), c), i, nullptr, false);
                auto angle = geom::AngleAbout(P1(v, i), c);
                if (!angle || !geom::WithinSweep(*angle, v.ent.EntD1[i], v.ent.EntD2[i], 0.01, false)) break;
                Pt k = geom::NearestOnCircle(c, P1(v, i), v.ent.EntS3[i]);
                Take(Dist(k, c), i, nullptr, false);
                break;
            }
            default: break;
        }
    }
};

// The picked entity changes between selected and not; a line, circle or arc keeps the
// picked point in its point 5, and a member of a hatch takes its whole run along.
void TogglePicked(Vary& v, bool tangent) {
    const int p = v.PickedEntity;
    const EntStateCode s = v.ent.EntState[p] == EntStateCode::Sel ? EntStateCode::On : EntStateCode::Sel;
    const int kind = v.ent.EntType[p];
    if (kind == kLine || kind == kCircle || kind == kArc) {
        v.ent.EntX5[p] = v.CurX;
        v.ent.EntY5[p] = v.CurY;
        if (IsHatchTag(v.ent.EntTag[p])) HatchRunWalk(v, p, s);
    }
    v.ent.EntState[p] = s;
    if (!tangent) v.CurStep = 0;
    RedrawAll(v);
}

}  // namespace

void PickObject(Vary& v) {
    const WorldWindow world = v.surface->GetWorldWindow();
    v.PickedEntity = -1;
    const float outerTwips = static_cast<float>(v.surface->PixelWidth()) * TwipsPerPixel(v);
    v.PickDistance = world.width / (outerTwips / kTwipsPerInch);

    const bool textEdit = IsCurrent(v, FunctionId::TextEdit);
    const bool tangent = IsCurrent(v, FunctionId::TangentLine);
    const kinds::KindSet pickable = textEdit ? kinds::Of(kText, kOrthoDim, kRadialDim, kLeader)
                                    : tangent ? kinds::Of(kCircle, kArc)
                                              : kinds::kDrawnKinds;
    {
        Picker picker(v, world);
        const int last = std::min<int>(v.EntityCount, kEntitySlots);
        for (int i = picker.NextNear(1, last, pickable); i < last; i = picker.NextNear(i + 1, last, pickable))
            picker.Measure(i, v.ent.EntType[i]);
    }  // the surface's font back as it was

    if (IsCurrent(v, FunctionId::RadialDimension) || v.PickedEntity == -1) return;
    TogglePicked(v, tangent);
}

}  // namespace vantrel
