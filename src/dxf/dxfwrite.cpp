// DXF export: the driver, the group names, the BLOCKS and ENTITIES sections and the Save DXF
// command.
#include "dxf/dxfwrite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/engine.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/binio.h"
#include "core/cp1252.h"
#include "core/geometry.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "dxf/dxfwrite_internal.h"
#include "files/files_internal.h"
#include "files/texts.h"

namespace vantrel {

namespace dxfout {

// Declared here for DxfExportText, which calls it before WriteDxfBlocks and passes the highest
// selected layer from NameGroups.
void WriteDxfHeaderTables(Vary& v, DxfOut& o, int highestLayer);

namespace {

// A text or name of the drawing as one value line of the file: its file form (core/cp1252.h),
// Windows-1252 with escapes, which holds no line break to end the value early and put every
// later group of the file out of step.
std::string ToFileText(const std::string& utf8) { return Utf8ToCp1252(utf8); }

}  // namespace

// Reads the text aspect and the dimension-block choice once, so every TEXT entity and dimension
// written through this object uses the same values.
DxfOut::DxfOut(const Vary& v)
    : v_(v), layers_(kLayerSlots), layerDone_(kLayerSlots, false) {
    aspect_ = v.DxfTextAspect;
    // A decimal comma becomes a point, so "0,8" is written as "0.8".
    for (char& c : aspect_)
        if (c == ',') c = '.';
    aspect_ = ToFileText(aspect_);
    dimensionBlocks = DxfDimensionBlocks(v);
}

// emplace inserts only a new size and arrow-style pair, and its index is the vector position, so
// the first style gets 0 (named DS1) and repeated pairs add nothing.
void DxfOut::TakeDimensionStyle(float size, float arrowStyle) {
    const DimensionStyle key{size, arrowStyle};
    if (dimStyleIndex_.emplace(key, static_cast<int>(dimStyles_.size())).second) dimStyles_.push_back(key);
}

// The key is upper-cased in ASCII only, so "arial" and "Arial" share one style and the first
// spelling seen is the one kept in fonts_.
void DxfOut::TakeFont(const std::string& font) {
    std::string name = ToFileText(TextStyleName(font));
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (fontIndex_.emplace(std::move(key), static_cast<int>(fonts_.size())).second) fonts_.push_back(std::move(name));
}

std::string TextStyleName(const std::string& font) { return font.empty() ? "STANDARD" : font; }

// Text without "%%" is returned as it is. Otherwise each '%' followed by another '%' writes "%%%",
// and the loop steps on by one only. For example, "%%" gives "%%%" at i = 0 and then a lone '%' at
// i = 1, which makes "%%%%".
std::string DxfTextValue(const std::string& text) {
    if (text.find("%%") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%%%" is a percent sign; the next "%" is looked at again.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') out += "%%%";
        else out += text[i];
    }
    return out;
}

// The float pair must match exactly. An unknown pair falls back to index 0, the first collected
// style.
int DxfOut::DimensionStyleOf(float size, float arrowStyle) const {
    auto it = dimStyleIndex_.find({size, arrowStyle});
    return it == dimStyleIndex_.end() ? 0 : it->second;
}

// Turns a 0-based index into a 1-based name: 0 gives "DS1".
std::string DimensionStyleName(int i) { return "DS" + std::to_string(i + 1); }

void DxfOut::PairText(std::string_view code, const std::string& utf8) {
    Line(code);
    Line(ToFileText(utf8));
}

// A layer outside the table is written as layer 0. Each name is converted once and cached, and the
// returned reference lives as long as this object.
const std::string& DxfOut::LayerName(int layer) {
    if (layer < 0 || layer >= kLayerSlots) layer = 0;
    if (!layerDone_[layer]) {
        layers_[layer] = ToFileText(v_.LayerName[layer]);
        layerDone_[layer] = true;
    }
    return layers_[layer];
}

// Every entity and block record starts in this order: type (0), layer (8), line type (6), colour
// (62).
void DxfOut::Head(std::string_view name, int layer, std::string_view lineType,
                  std::string_view colour) {
    Pair("  0", name);
    Line("  8");
    Line(LayerName(layer));
    Pair("  6", lineType);
    Pair(" 62", colour);
}

// Only an exact colour value gets its own number. Any other colour is written as "2".
const char* ColourNumber(Colour c) {
    switch (c) {
        case 0xFF0000: return "1";
        case 0x00FF00: return "2";
        case 0xFFFF00: return "3";
        case 0x0000FF: return "4";
        case 0xFF00FF: return "5";
        case 0x0080FF: return "6";
        case 0x00FFFF: return "7";
        case 0xFFFFFF: return "8";
        default: return "2";
    }
}

// Styles 1 to 4 have named line types. Every other value, including 0 and negatives, is
// CONTINUOUS.
const char* LineTypeName(int style) {
    switch (style) {
        case 1: return "DASHED";
        case 2: return "DOT";
        case 3: return "CENTER";
        case 4: return "BORDER";
        default: return "CONTINUOUS";
    }
}

// Converts the world height to a pixel font size using the ratio of window height to pixel height,
// then scales by FontScale. It measures the text in pixels and converts back using window width
// over pixel width. For example, height 2 in a window 100 high on 500 pixels gives size 10; 60
// pixels in a window 200 wide on 800 pixels gives a width of 15.
float MeasureDxfWidth(Vary& v, const std::string& text, const std::string& font, float height) {
    Surface& s = *v.surface;
    const WorldWindow kept = s.GetWorldWindow();
    const float pw = static_cast<float>(s.PixelWidth()), ph = static_cast<float>(s.PixelHeight());
    const float size = height / kept.height * ph * static_cast<float>(v.FontScale);
    // A surface without size or a text without height has nothing to measure.
    if (!(kept.width > 0) || !(pw > 0) || !(size > 0) || !std::isfinite(size)) return 0;
    // Pixel scale is on only while the font is sized and measured, and the kept world window is
    // set back afterwards.
    s.SetPixelScale(true);
    FontSpec f = s.Font();
    f.size = size;
    f.name = font;
    s.SetFont(f);
    const float px = static_cast<float>(s.TextWidthPixels(text));
    s.SetPixelScale(false);
    s.SetWorldWindow(kept);
    const float w = kept.width / pw * px;
    // A width that is not finite counts as 0, so the extents stay usable.
    return std::isfinite(w) ? w : 0.0f;
}

namespace {

constexpr const char* kEnt = "ENT";

// Only entities in the selected state are exported, counted and named.
bool Selected(const Vary& v, int s) { return v.ent.EntState[s] == EntStateCode::Sel; }

// One past the last slot in use, never past the table.
int EndSlot(const Vary& v) { return std::clamp(v.EntityCount, 1, kEntitySlots); }

// ---- group names ----

// Gives every selected entity its group name and returns the highest layer of the selection.
// A hatch run's number is consumed at its "Endhatch" member; a run whose "Endhatch" member is
// not selected is closed at the next selected entity that is not one of its members, so that
// no two blocks share a name.
int NameGroups(Vary& v) {
    auto& e = v.ent;
    const bool dimBlocks = DxfDimensionBlocks(v);
    bool open = false;
    // Hatch runs are numbered from 1 (HCH1), and dimension blocks from 0 (*D0).
    int hatch = 1, dim = 0, highest = 0;
    const int last = EndSlot(v);
    for (int s = 1; s < last; ++s) {
        if (!Selected(v, s)) continue;
        // Layers beyond the table are left out of the highest layer.
        if (e.EntLayer[s] > highest && e.EntLayer[s] < kLayerSlots) highest = e.EntLayer[s];
        const std::string& tag = e.EntTag[s];
        const bool member = tag == filetext::kHatch || tag == filetext::kEndHatch;
        // Example: BeginHatch, Hatch, then a Line. The first two get HCH1, and the Line closes the
        // run, so the next run becomes HCH2 and the Line gets ENT.
        if (open && !member) {
            ++hatch;
            open = false;
        }
        if (tag == filetext::kBeginHatch) {
            open = true;
            e.EntGroup[s] = "HCH" + std::to_string(hatch);
        } else if (tag == filetext::kHatch) {
            // A Hatch member whose BeginHatch was not selected gets ENT, so it is written as a
            // plain entity.
            e.EntGroup[s] = open ? "HCH" + std::to_string(hatch) : kEnt;
        } else if (tag == filetext::kEndHatch) {
            if (open) {
                e.EntGroup[s] = "HCH" + std::to_string(hatch);
                ++hatch;
                open = false;
            } else {
                e.EntGroup[s] = kEnt;
            }
        } else if (e.EntType[s] == kOrthoDim && dimBlocks) {
            e.EntGroup[s] = "*D" + std::to_string(dim++);
        } else {
            e.EntGroup[s] = kEnt;
        }
    }
    return highest;
}

// ---- extents ----

struct Extents {
    // The first point sets both minimum and maximum, so the zero defaults are never compared. An
    // empty selection leaves all four at 0.
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    void Take(double x, double y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (!any) {
            minX = maxX = fx;
            minY = maxY = fy;
            any = true;
            return;
        }
        if (fx < minX) minX = fx;
        if (fx > maxX) maxX = fx;
        if (fy < minY) minY = fy;
        if (fy > maxY) maxY = fy;
    }
};

void TakeEntity(Vary& v, Extents& ext, int s) {
    const auto& e = v.ent;
    // Only a text needs a measured width for its extent. Other kinds pass 0.
    const double width = e.EntType[s] == kText ? MeasureDxfWidth(v, e.EntText[s], e.EntFont[s], e.EntX2[s]) : 0;
    kinds::ExtentPoints(kinds::Read(e, s), [&](double x, double y) { ext.Take(x, y); },
                        kinds::ExtentRule::SaveDxf, width);
}

// ---- BLOCKS ----

struct HatchBlock {
    // The block currently being written. Its origin comes from the BeginHatch point, and colour
    // and line type are set from that entity when the block opens.
    bool open = false;
    std::string name;
    float originX = 0, originY = 0;
    const char* colour = "2";
    const char* lineType = "CONTINUOUS";
};

// Each point is narrowed to float, divided by 12 (with y negated), and then has the block origin
// subtracted. Member lines are therefore written relative to the origin taken from the run's
// BeginHatch.
void BlockLine(DxfOut& o, const HatchBlock& b, int layer, double ax, double ay, double bx,
               double by) {
    o.Head("LINE", layer, b.lineType, b.colour);
    const float x1 = static_cast<float>(ax), y1 = static_cast<float>(ay);
    const float x2 = static_cast<float>(bx), y2 = static_cast<float>(by);
    o.Pair32(" 10", static_cast<float>(x1 / 12.0 - b.originX));
    o.Pair32(" 20", static_cast<float>(y1 / -12.0 - b.originY));
    o.Pair(" 30", "0.0");
    o.Pair32(" 11", static_cast<float>(x2 / 12.0 - b.originX));
    o.Pair32(" 21", static_cast<float>(y2 / -12.0 - b.originY));
    o.Pair(" 31", "0.0");
}

// A hatch member as LINEs of the open block: lines and points as they are, circles and arcs
// as chords.
void WriteMember(Vary& v, DxfOut& o, const HatchBlock& b, int s) {
    const auto& e = v.ent;
    const int layer = e.EntLayer[s];
    // EntS3 serves as the radius for circles and arcs.
    const double cx = e.EntX1[s], cy = e.EntY1[s], r = e.EntS3[s];
    switch (e.EntType[s]) {
        case kLine: BlockLine(o, b, layer, cx, cy, e.EntX2[s], e.EntY2[s]); break;
        // A point becomes a zero-length line.
        case kPoint: BlockLine(o, b, layer, cx, cy, cx, cy); break;
        case kCircle: {
            // Twelve chords of 30 degrees each, starting at angle 0. Y is taken as cy minus r·sin,
            // so the chords run the same way as the rest of the stored y axis.
            const double step = kTwoPi / 12;
            double t = 0;
            double px = static_cast<float>(cx + r), py = static_cast<float>(cy);
            for (int k = 1; k <= 12; ++k) {
                t += step;
                const double qx = static_cast<float>(cx + r * std::cos(t));
                const double qy = static_cast<float>(cy - r * std::sin(t));
                BlockLine(o, b, layer, px, py, qx, qy);
                px = qx;
                py = qy;
            }
            break;
        }
        case kArc: {
            const double start = e.EntD1[s], end = e.EntD2[s];
            double sweep = end - start;
            if (sweep < 0) sweep += kTwoPi;
            // The number of chords is the sweep divided by about 30 degrees, rounded half-even and
            // clamped to 4..12. A sweep of 1.5708 gives 3, raised to 4; a sweep of 5 gives 9.55,
            // rounded to 10. A zero sweep gives four zero-length lines.
            std::int64_t n = RoundHalfEven(sweep / 0.5235988);
            if (n < 4) n = 4;
            if (n > 12) n = 12;
            const double step = sweep / static_cast<double>(n);
            double t = start;
            double px = static_cast<float>(cx + r * std::cos(start));
            double py = static_cast<float>(cy - r * std::sin(start));
            for (std::int64_t k = 1; k <= n; ++k) {
                t += step;
                // The last chord ends exactly at the end angle, so the accumulated steps cannot
                // drift past it.
                const double a = k == n ? end : t;
                const double qx = static_cast<float>(cx + r * std::cos(a));
                const double qy = static_cast<float>(cy - r * std::sin(a));
                BlockLine(o, b, layer, px, py, qx, qy);
                px = qx;
                py = qy;
            }
            break;
        }
        default: break;  // ellipses and other kinds stay out of hatch blocks
    }
}

// ENDBLK takes the layer of the run's last written member. Clearing open lets the next BeginHatch
// start a new block.
void CloseHatchBlock(DxfOut& o, HatchBlock& b, int layer) {
    o.Head("ENDBLK", layer, b.lineType, b.colour);
    b.open = false;
}

// Declared ahead because WriteDxfBlocks hands over to it once the BLOCKS section is closed.
void WriteDxfEntities(Vary& v, DxfOut& o);

// One block per selected hatch run and per linear dimension with a block of its own. Every
// hatch block is closed: at its "Endhatch" member, else before the next entity that is not
// one of its members, else at the end of the section.
void WriteDxfBlocks(Vary& v, DxfOut& o) {
    const auto& e = v.ent;
    HatchBlock block;
    // The layer of the last member written, used for the ENDBLK record.
    int lastMemberLayer = 0;
    const int last = EndSlot(v);
    for (int s = 1; s < last; ++s) {
        if (!Selected(v, s)) continue;
        const std::string& group = e.EntGroup[s];
        if (group == kEnt) continue;
        // A different group closes the open block first. This covers a run whose EndHatch is not
        // selected, and matches how NameGroups closes runs.
        if (block.open && group != block.name) CloseHatchBlock(o, block, lastMemberLayer);
        // Only NameGroups gives "*D" names, and only when dimension blocks are on.
        if (group.size() >= 2 && group[0] == '*' && group[1] == 'D')
            WriteDxfDimensionGraphics(v, o, s);
        const std::string& tag = e.EntTag[s];
        // Opening a block writes its header with flags 0 and a base point of 0,0,0, and records
        // the origin its member lines are measured from.
        if (tag == filetext::kBeginHatch) {
            block.open = true;
            block.name = group;
            block.colour = ColourNumber(e.EntColor[s]);
            block.lineType = LineTypeName(e.EntStyle[s]);
            block.originX = DxfX(e.EntX1[s]);
            block.originY = DxfY(e.EntY1[s]);
            o.Head("BLOCK", e.EntLayer[s], "CONTINUOUS", block.colour);
            o.PairText("  2", group);
            o.Pair(" 70", "     0");
            o.Pair(" 10", "0.0");
            o.Pair(" 20", "0.0");
            o.Pair(" 30", "0.0");
        }
        // The BeginHatch entity is itself a member, so its geometry goes into the block too.
        if (block.open && (tag == filetext::kBeginHatch || tag == filetext::kHatch ||
                           tag == filetext::kEndHatch)) {
            WriteMember(v, o, block, s);
            lastMemberLayer = e.EntLayer[s];
            if (tag == filetext::kEndHatch) CloseHatchBlock(o, block, lastMemberLayer);
        }
    }
    if (block.open) CloseHatchBlock(o, block, lastMemberLayer);
    // This function closes BLOCKS and opens ENTITIES itself, so nothing is needed between it and
    // the entities.
    o.Pair("  0", "ENDSEC");
    o.Pair("  0", "SECTION");
    o.Pair("  2", "ENTITIES");
    WriteDxfEntities(v, o);
}

// ---- ENTITIES ----

// The shift of a text's point from the top of its text cell to its baseline, 1.3 times the
// height across the baseline, exactly along an axis within about a degree of one.
void TextShift(double theta, double h, double& dx, double& dy) {
    // For example, theta 0 with h 2 falls to the last branch: dx 0, dy 2.6. Theta 0.5236 with h 1
    // gives dx 0.65 and dy 1.126. Angles outside 0 to 2π also fall to the last branch.
    const double k = 1.3 * h;
    if (theta > 0.0174533 && theta < 1.553343) {
        dx = k * std::sin(theta);
        dy = k * std::cos(theta);
    } else if (theta >= 1.553343 && theta < 1.5882496) {
        dx = k;
        dy = 0;
    } else if (theta >= 1.5882496 && theta < 3.1241394) {
        dx = k * std::cos(theta - kHalfPi);
        dy = -k * std::sin(theta - kHalfPi);
    } else if (theta >= 3.1241394 && theta < 3.1590459) {
        dx = 0;
        dy = -k;
    } else if (theta >= 3.1590459 && theta < 4.6949357) {
        dx = -k * std::sin(theta - kPi);
        dy = -k * std::cos(theta - kPi);
    } else if (theta >= 4.6949357 && theta < 4.7298423) {
        dx = -k;
        dy = 0;
    } else if (theta >= 4.7298423 && theta < 6.265732) {
        dx = -k * std::cos(theta - kThreeHalfPi);
        dy = k * std::sin(theta - kThreeHalfPi);
    } else {
        dx = 0;
        dy = k;
    }
}

void WriteText(Vary& v, DxfOut& o, int s) {
    const auto& e = v.ent;
    o.Head("TEXT", e.EntLayer[s], LineTypeName(e.EntStyle[s]), ColourNumber(e.EntColor[s]));
    // A text stored at any angle (-30, 390) is written as the same direction within a turn.
    const double degrees = TextAngleInTurn(e.EntD1[s]);
    const double theta = degrees * kRadPerDeg;
    // Height and both points go through DxfX. The y values are negated only after the shift is
    // added.
    const float h = DxfX(e.EntX2[s]);
    const float x = DxfX(e.EntX1[s]), y = DxfX(e.EntY1[s]);
    const float u = DxfX(e.EntX4[s]), w = DxfX(e.EntY4[s]);
    double dx = 0, dy = 0;
    TextShift(theta, h, dx, dy);
    o.Pair32(" 10", static_cast<float>(x + dx));
    o.Pair32(" 20", static_cast<float>(-(y + dy)));
    o.Pair(" 30", "0.0");
    o.Pair32(" 40", h);
    // A text with EntX3 equal to 1 is written with the "%%U" underline code in front.
    if (e.EntX3[s] == 1) o.PairText("  1", "%%U" + DxfTextValue(e.EntText[s]));
    else o.PairText("  1", DxfTextValue(e.EntText[s]));
    o.Pair64(" 50", degrees);
    o.Pair(" 41", o.Aspect());
    o.PairText("  7", TextStyleName(e.EntFont[s]));
    const float justify = e.EntY2[s];
    // A stored justify of 2 is written as 1, a stored 1 as 2, and anything else as 0.
    o.Pair(" 72", justify == 2 ? "     1" : justify == 1 ? "     2" : "     0");
    // The alignment point gets the same baseline shift as the insertion point.
    o.Pair32(" 11", static_cast<float>(u + dx));
    o.Pair32(" 21", static_cast<float>(-(w + dy)));
    o.Pair(" 31", "0.0");
}

void WriteEllipse(Vary& v, DxfOut& o, int s) {
    const auto& e = v.ent;
    const char* lt = LineTypeName(e.EntStyle[s]);
    const char* col = ColourNumber(e.EntColor[s]);
    o.Head("POLYLINE", e.EntLayer[s], lt, col);
    // Group 66 says vertices follow, and 70 = 1 marks the polyline closed.
    o.Pair(" 66", "     1");
    o.Pair(" 70", "     1");
    const float cX = DxfX(e.EntX2[s]), cY = DxfY(e.EntY2[s]);
    const float eX = DxfX(e.EntX1[s]), eY = DxfY(e.EntY1[s]);
    // The vector from centre to axis end, with y flipped. L is its length, c and sn its direction,
    // and r (EntX3) scales the other axis.
    const float vx = eX - cX, vy = cY - eY;
    const double L = std::sqrt(static_cast<double>(vx) * vx + static_cast<double>(vy) * vy);
    // An ellipse whose axis end lies on its centre has no axis direction: its vertices all
    // fall on the centre.
    const double c = L > 0 ? vx / L : 0, sn = L > 0 ? vy / L : 0;
    const double r = e.EntX3[s];
    double a = 0;
    for (int k = 1; k <= 48; ++k) {
        // 48 steps of 7.5 degrees, from 7.5 to 360, so the last vertex lands on the axis end. For
        // example, with L 10, c 1, sn 0, r 0.5 at a 90 degrees: X is cX and Y is cY minus 5.
        a += 0.1308997;
        const double X = cX + L * std::cos(a) * c - L * std::sin(a) * sn * r;
        const double Y = cY - L * std::cos(a) * sn - L * std::sin(a) * c * r;
        o.Head("VERTEX", e.EntLayer[s], lt, col);
        o.Pair32(" 10", static_cast<float>(X));
        o.Pair32(" 20", static_cast<float>(Y));
        o.Pair(" 30", "0.0");
        // A bulge of 0 makes each segment straight.
        o.Pair(" 42", "0.0");
    }
    o.Pair("  0", "SEQEND");
}

void WriteDxfEntities(Vary& v, DxfOut& o) {
    const auto& e = v.ent;
    const int last = EndSlot(v);
    for (int s = 1; s < last; ++s) {
        if (!Selected(v, s)) continue;
        // Lines, points, circles and arcs in a hatch block are skipped here, because the block
        // already holds them. Ellipses and texts are written whatever their group.
        const bool plain = e.EntGroup[s] == kEnt;
        const int type = e.EntType[s];
        auto head = [&](const char* name) {
            o.Head(name, e.EntLayer[s], LineTypeName(e.EntStyle[s]), ColourNumber(e.EntColor[s]));
        };
        switch (type) {
            case kLine:
            case kPoint:
                if (!plain) break;
                head("LINE");
                o.Pair32(" 10", DxfX(e.EntX1[s]));
                o.Pair32(" 20", DxfY(e.EntY1[s]));
                o.Pair(" 30", "0.0");
                // A point is written as a zero-length LINE.
                o.Pair32(" 11", DxfX(type == kLine ? e.EntX2[s] : e.EntX1[s]));
                o.Pair32(" 21", DxfY(type == kLine ? e.EntY2[s] : e.EntY1[s]));
                o.Pair(" 31", "0.0");
                break;
            case kCircle:
            case kArc:
                if (!plain) break;
                head(type == kCircle ? "CIRCLE" : "ARC");
                o.Pair32(" 10", DxfX(e.EntX1[s]));
                o.Pair32(" 20", DxfY(e.EntY1[s]));
                o.Pair(" 30", "0.0");
                o.Pair32(" 40", DxfX(e.EntS3[s]));
                if (type == kArc) {
                    // Stored arc angles are in radians, and DXF takes degrees.
                    o.Pair64(" 50", e.EntD1[s] * kDegPerRad);
                    o.Pair64(" 51", e.EntD2[s] * kDegPerRad);
                }
                break;
            case kEllipse: WriteEllipse(v, o, s); break;
            case kText: WriteText(v, o, s); break;
            case kOrthoDim:
                // With dimension blocks off, a linear dimension is written as plain graphics with
                // no DIMENSION entity.
                if (!o.dimensionBlocks) {
                    WriteDxfDimensionGraphics(v, o, s);
                    break;
                }
                head("DIMENSION");
                o.PairText("  2", e.EntGroup[s]);
                o.Pair32(" 10", DxfX(e.EntX3[s]));
                o.Pair32(" 20", DxfY(e.EntY3[s]));
                o.Pair(" 30", "0.0");
                o.Pair32(" 11", DxfX(e.EntX5[s]));
                o.Pair32(" 21", DxfY(e.EntY5[s]));
                o.Pair(" 31", "0.0");
                o.Pair(" 70", "    0");
                o.Pair32(" 13", DxfX(e.EntX2[s]));
                o.Pair32(" 23", DxfY(e.EntY2[s]));
                o.Pair(" 33", "0.0");
                o.Pair32(" 14", DxfX(e.EntX1[s]));
                o.Pair32(" 24", DxfY(e.EntY1[s]));
                o.Pair(" 34", "0.0");
                // Group 50 is written only for a nonzero angle. A left-to-right horizontal line,
                // or one that gives 0, omits it.
                if (const double angle = DimensionLineAngle(v, s); angle != 0) o.Pair64(" 50", angle);
                // Uses the same size and arrow-style key that DxfExportText collected, so the name
                // matches a listed style.
                o.Pair("  3", DimensionStyleName(o.DimensionStyleOf(e.EntS2[s], e.EntS1[s])));
                break;
            case kRadialDim:
            case kLeader:
            case kAngularDim: WriteDxfDimensionGraphics(v, o, s); break;
            default: break;
        }
    }
    // A second pass places one INSERT per selected BeginHatch at its point. A run without a
    // selected BeginHatch has no block and so no insert.
    for (int s = 1; s < last; ++s) {
        if (!Selected(v, s) || e.EntTag[s] != filetext::kBeginHatch) continue;
        o.Head("INSERT", e.EntLayer[s], "CONTINUOUS", ColourNumber(e.EntColor[s]));
        o.PairText("  2", e.EntGroup[s]);
        o.Pair32(" 10", DxfX(e.EntX1[s]));
        o.Pair32(" 20", DxfY(e.EntY1[s]));
        o.Pair(" 30", "0.0");
    }
    // ENTITIES is the last section, so EOF follows directly.
    o.Pair("  0", "ENDSEC");
    o.Pair("  0", "EOF");
}

}  // namespace

}  // namespace dxfout

using namespace dxfout;

// Any caption other than "No Dimensions", including an empty one, turns dimension blocks on.
bool DxfDimensionBlocks(const Vary& v) { return v.frm.dxfloset.Caption != "No Dimensions"; }

// The direction from point 3 to point 4 in degrees, with y counted upward (larger stored y is
// lower). (0,10)→(10,0) gives 45, and (10,0)→(0,10) gives 225. Coincident points give 0.
double DimensionLineAngle(const Vary& v, int slot) {
    const auto& e = v.ent;
    const float x3 = e.EntX3[slot], y3 = e.EntY3[slot], x4 = e.EntX4[slot], y4 = e.EntY4[slot];
    if (x3 < x4 && y3 == y4) return 0;
    if (x3 < x4 && y3 > y4) return std::atan(static_cast<double>(y3 - y4) / (x4 - x3)) * kDegPerRad;
    if (x3 == x4 && y3 > y4) return 90;
    if (x3 > x4 && y3 > y4)
        return 180 - std::atan(static_cast<double>(y3 - y4) / (x3 - x4)) * kDegPerRad;
    if (x3 > x4 && y3 == y4) return 180;
    if (x3 > x4 && y3 < y4)
        return 180 + std::atan(static_cast<double>(y4 - y3) / (x3 - x4)) * kDegPerRad;
    if (x3 == x4 && y3 < y4) return 270;
    if (x3 < x4 && y3 < y4)
        return 360 - std::atan(static_cast<double>(y4 - y3) / (x4 - x3)) * kDegPerRad;
    return 0;
}

std::string DxfExportText(Vary& v) {
    // The extents of the selection, in DXF units.
    Extents ext;
    for (int s = 1; s < EndSlot(v); ++s)
        if (Selected(v, s)) TakeEntity(v, ext, s);
    // The extents are kept in work slots 11 and 12 as minimum and maximum corners. An empty
    // selection stores the conversion of zeros.
    v.WorkX[11] = DxfX(ext.minX);
    v.WorkY[11] = DxfY(ext.minY);
    v.WorkX[12] = DxfX(ext.maxX);
    v.WorkY[12] = DxfY(ext.maxY);

    // Group names must be set before WriteDxfBlocks and WriteDxfEntities, which read EntGroup.
    const int highest = NameGroups(v);
    DxfOut o(v);
    // The styles of the linear dimensions that go out as DIMENSION entities.
    for (int s = 1; s < EndSlot(v); ++s)
        if (Selected(v, s) && v.ent.EntType[s] == kOrthoDim && o.dimensionBlocks)
            o.TakeDimensionStyle(v.ent.EntS2[s], v.ent.EntS1[s]);
    // The fonts of the texts, dimensions and leaders, each a text style of the file.
    for (int s = 1; s < EndSlot(v); ++s)
        if (Selected(v, s) && v.ent.EntType[s] >= kText && v.ent.EntType[s] <= kAngularDim)
            o.TakeFont(v.ent.EntFont[s]);
    // A size estimate of 16384 bytes plus 200 per slot.
    o.Text().reserve(16384 + static_cast<std::size_t>(EndSlot(v)) * 200);
    WriteDxfHeaderTables(v, o, highest);
    WriteDxfBlocks(v, o);
    // o is not used again, so its text is moved out.
    return std::move(o.Text());
}

bool SaveDxf(Vary& v, const std::string& path) {
    // With fewer than two slots there is nothing past slot 0. The function returns false without a
    // message.
    if (v.EntityCount < 2) return false;
    const std::string text = DxfExportText(v);
    // The converted text is written byte for byte.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // The new file replaces an old one only once it is complete.
    if (const std::string error = WriteFileAtomically(path, bytes); !error.empty()) {
        // The message gives both the path and the error returned by the write.
        v.dialogs->Message(std::string(filetext::kCannotWrite) + path + "\n" + error);
        return false;
    }
    return true;
}

void SaveDxfClick(Vary& v) {
    if (v.EntityCount < 2) {
        v.dialogs->Message(filetext::kNoDrawingToSave);
        return;
    }
    bool any = false;
    // The scan stops at the first selected entity.
    for (int s = 1; s < EndSlot(v) && !any; ++s) any = Selected(v, s);
    if (!any) {
        v.dialogs->Message(filetext::kNothingSelectedDxf);
        SetFocus(v, control::kPic1);
        return;
    }
    FileDialogRequest r;
    r.title = filetext::kTitleSaveDxf;
    r.filter = filetext::kFilterSaveDxf;
    r.folder = v.DxfFolder;
    r.name = filetext::kUntitledDxf;
    r.confirmOverwrite = true;
    // A cancelled dialog skips the save, but the selection is still cleared below.
    if (auto chosen = ShowFileDialog(v, r, true, filetext::kOptionsSave)) {
        v.dialogs->SetBusy(true);
        const bool written = SaveDxf(v, *chosen);
        v.dialogs->SetBusy(false);
        // The names of the last DXF file follow only a file that was written.
        if (written) {
            v.DxfPath = *chosen;
            v.DxfFolder = FolderOf(*chosen);
            // The last DXF name comes from the file title of cdlOne.
            v.LastDxfName = v.cdlOne.FileTitle;
        }
    }
    // Every selected entity goes back to the On state, whether the file was written, failed or
    // cancelled.
    for (int s = 1; s < EndSlot(v); ++s)
        if (Selected(v, s)) v.ent.EntState[s] = EntStateCode::On;
    // The redraw shows the cleared selection.
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
