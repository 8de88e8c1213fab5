// DXF export: dimensions and leaders as LINE, ARC and TEXT entities.
#include <cmath>

#include "core/dimdraw.h"
#include "core/geometry.h"
#include "core/numeric.h"
#include "dxf/dxfwrite_internal.h"

namespace vantrel::dxfout {

namespace {

struct DimHead {
    const char* lineType;
    const char* colour;
};

DimHead DimHeadValues(const Vary& v, int slot) {
    const auto& e = v.ent;
    const char* lt = e.EntType[slot] == kAngularDim ? "CONTINUOUS" : LineTypeName(e.EntStyle[slot]);
    return {lt, ColourNumber(e.EntColor[slot])};
}

void WriteDimLine(DxfOut& o, int layer, const DimHead& h, DimPoint a, DimPoint b) {
    o.Head("LINE", layer, h.lineType, h.colour);
    o.Pair32(" 10", DxfX(a.x));
    o.Pair32(" 20", DxfY(a.y));
    o.Pair(" 30", "0.0");
    o.Pair32(" 11", DxfX(b.x));
    o.Pair32(" 21", DxfY(b.y));
    o.Pair(" 31", "0.0");
}

struct Pt {
    double x = 0, y = 0;
};

// Moves p and q (inches, y downward) by h from the top of a text at angle a (radians) to its
// baseline: across the baseline, exactly along an axis within about a degree of one.
void OffsetDxfTextAnchor(Pt& p, Pt& q, double a, double h) {
    if (a > kTwoPi) a -= kTwoPi;
    double dx, dy;
    if (a > 0.0174533 && a < 1.553343) {
        dx = h * std::sin(a);
        dy = h * std::cos(a);
    } else if (a > 1.553342 && a < 1.5882496) {
        dx = h;
        dy = 0;
    } else if (a > 1.5882495 && a < 3.1241394) {
        dx = h * std::cos(a - kHalfPi);
        dy = -h * std::sin(a - kHalfPi);
    } else if (a > 3.1241393 && a < 3.1590459) {
        dx = 0;
        dy = -h;
    } else if (a > 3.1590458 && a < 4.6949357) {
        dx = -h * std::sin(a - kPi);
        dy = -h * std::cos(a - kPi);
    } else if (a > 4.6949356 && a < 4.7298423) {
        dx = -h;
        dy = 0;
    } else if (a > 4.7298422 && a < 6.265732) {
        dx = -h * std::cos(a - kThreeHalfPi);
        dy = h * std::sin(a - kThreeHalfPi);
    } else {
        dx = 0;
        dy = h;
    }
    p.x += dx;
    p.y += dy;
    q.x += dx;
    q.y += dy;
}

// The start of the slot's text when it ends at point 5, in drawing units.
Pt MeasureDxfTextWidth(Vary& v, int slot) {
    const auto& e = v.ent;
    const double w = MeasureDxfWidth(v, e.EntText[slot], e.EntFont[slot], e.EntS2[slot]);
    const double x5 = e.EntX5[slot], y5 = e.EntY5[slot];
    const double d = TextAngleInTurn(e.EntD1[slot]), a = d * kRadPerDeg;
    Pt p;
    if (d == 0) {
        p = {x5 - w, y5};
    } else if (d == 90) {
        p = {x5, y5 + w};
    } else if (d > 90 && d < 180) {
        p = {x5 + w * std::cos(kPi - a), y5 + w * std::sin(kPi - a)};
    } else if (d == 180) {
        p = {x5 + w, y5};
    } else if (d > 180 && d < 270) {
        p = {x5 + w * std::cos(a - kPi), y5 - w * std::sin(a - kPi)};
    } else if (d == 270) {
        p = {x5, y5 - w};
    } else if (d > 270 && d < 360) {
        p = {x5 - w * std::cos(kTwoPi - a), y5 - w * std::sin(kTwoPi - a)};
    } else {
        p = {x5 - w * std::cos(a), y5 + w * std::sin(a)};
    }
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The TEXT of a dimension or leader: its start (drawing units) and point 5 carried to the
// baseline; `rightJustified` when the text ends at point 5.
void WriteDimText(DxfOut& o, const Vary& v, int slot, const DimHead& head, Pt start,
                  double angleDegrees, float height, bool rightJustified) {
    const auto& e = v.ent;
    angleDegrees = TextAngleInTurn(angleDegrees);  // a stored angle of any size
    const float h = DxfX(height);
    Pt p{DxfX(start.x), DxfX(start.y)};
    Pt q{DxfX(e.EntX5[slot]), DxfX(e.EntY5[slot])};
    // The stored position is the top of the text; the file holds its baseline, one text
    // height below it. The DXF import carries the texts of dimension blocks back by the same
    // height, so a dimension's text comes back where it was.
    OffsetDxfTextAnchor(p, q, angleDegrees * kRadPerDeg, h);
    o.Head("TEXT", e.EntLayer[slot], head.lineType, head.colour);
    o.Pair32(" 10", static_cast<float>(p.x));
    o.Pair32(" 20", static_cast<float>(-p.y));
    o.Pair(" 30", "0.0");
    o.Pair32(" 40", h);
    o.PairText("  1", DxfTextValue(e.EntText[slot]));
    o.Pair64(" 50", angleDegrees);
    o.Pair(" 41", o.Aspect());
    o.PairText("  7", TextStyleName(e.EntFont[slot]));
    o.Pair(" 72", rightJustified ? "     2" : "     0");
    o.Pair32(" 11", static_cast<float>(q.x));
    o.Pair32(" 21", static_cast<float>(-q.y));
    o.Pair(" 31", "0.0");
}

void WriteLines(Vary& v, DxfOut& o, int slot, const DimHead& head) {
    const int layer = v.ent.EntLayer[slot];
    DimensionSegments(v, slot, v.ent.EntS2[slot],
                      [&](DimPoint a, DimPoint b) { WriteDimLine(o, layer, head, a, b); });
}

}  // namespace

void WriteDxfDimensionGraphics(Vary& v, DxfOut& o, int slot) {
    if (slot < 1 || slot >= kEntitySlots) return;
    const auto& e = v.ent;
    const int layer = e.EntLayer[slot];
    const Pt p5{e.EntX5[slot], e.EntY5[slot]};
    switch (e.EntType[slot]) {
        case kOrthoDim: {
            const DimHead head = DimHeadValues(v, slot);
            if (o.dimensionBlocks) {
                o.Head("BLOCK", layer, head.lineType, head.colour);
                o.PairText("  2", e.EntGroup[slot]);
                o.Pair(" 70", "    1");
                o.Pair(" 10", "0.0");
                o.Pair(" 20", "0.0");
                o.Pair(" 30", "0.0");
            }
            WriteLines(v, o, slot, head);
            WriteDimText(o, v, slot, head, p5, e.EntD1[slot], e.EntS2[slot], false);
            if (o.dimensionBlocks) o.Head("ENDBLK", layer, head.lineType, head.colour);
            break;
        }
        case kRadialDim: {
            const DimHead head = DimHeadValues(v, slot);
            WriteLines(v, o, slot, head);
            if (e.EntText[slot].empty()) break;
            const bool turned = e.EntD2[slot] == 1.0;
            WriteDimText(o, v, slot, head, turned ? MeasureDxfTextWidth(v, slot) : p5,
                         e.EntD1[slot], e.EntS2[slot], turned);
            break;
        }
        case kLeader: {
            const DimHead head = DimHeadValues(v, slot);
            WriteLines(v, o, slot, head);
            if (e.EntText[slot].empty()) break;
            const bool left = e.EntX4[slot] == 1;
            WriteDimText(o, v, slot, head, left ? MeasureDxfTextWidth(v, slot) : p5,
                         e.EntD1[slot], e.EntS2[slot], left);
            break;
        }
        case kAngularDim: {
            const DimHead head = DimHeadValues(v, slot);
            o.Head("ARC", layer, head.lineType, head.colour);
            o.Pair32(" 10", DxfX(e.EntX1[slot]));
            o.Pair32(" 20", DxfY(e.EntY1[slot]));
            o.Pair(" 30", "0.0");
            o.Pair32(" 40", DxfX(e.EntS3[slot]));
            o.Pair64(" 50", e.EntD1[slot] * kDegPerRad);
            o.Pair64(" 51", e.EntD2[slot] * kDegPerRad);
            WriteLines(v, o, slot, head);
            WriteDimText(o, v, slot, head, p5, e.EntD3[slot], e.EntS2[slot], false);
            break;
        }
        default: break;
    }
}

}  // namespace vantrel::dxfout
