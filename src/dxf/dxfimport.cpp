// Open DXF: the conversion of the records read into drawing units and the program's own
// entities, the finish of the import, and the File menu's Open DXF and dimension mode.
#include "dxf/dxfimport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "app/zoom.h"
#include "app/events.h"
#include "core/cp1252.h"
#include "core/undo.h"
#include "files/files.h"
#include "files/files_internal.h"
#include "files/texts.h"
#include "settings/settings.h"
#include "core/numeric.h"

namespace vantrel {

using namespace filetext;

namespace {


constexpr const char* kNoDimensions = "No Dimensions";
constexpr const char* kDimensions = "Dimensions";

// Messages of Open DXF.
constexpr const char* kDxfNotDxf = "The file is not a DXF file: ";
constexpr const char* kDxfDamagedAt = "The DXF file is damaged at line ";
constexpr const char* kDxfDamagedRest = ". The drawing holds what came before it.";
constexpr const char* kDxfDamagedNothing = ". Nothing could be read from it: ";
constexpr const char* kDxfTooBig = "The DXF file holds more than a drawing can take. The rest was left out.";
constexpr const char* kDxfCutShort =
    "The DXF file ends before its EOF record: it may have been cut short. The drawing holds what was read.";
constexpr const char* kDxfTooDeep =
    "The DXF file's blocks are placed inside each other more than 16 levels deep. The deeper levels were left out.";
constexpr const char* kDxfLeftOut = "The drawing cannot hold these entities of the DXF file, which were left out: ";
constexpr const char* kDxfStrayEnd =
    "The DXF file ends a section that never began. The drawing holds what came before it.";
constexpr const char* kDxfNothing = "The DXF file holds nothing a drawing can take: ";
constexpr const char* kDxfTextCut = "The DXF file holds texts longer than a drawing can take. They were cut at ";

// "1 entity", "1,234 entities".
std::string Counted(std::int64_t n, const char* one, const char* many) {
    return GroupedCount(static_cast<std::size_t>(n)) + (n == 1 ? one : many);
}

// The entity table was full: how many entities came in, how many were left out.
std::string DxfTooManyMessage(std::int64_t kept, std::int64_t leftOut) {
    return "The DXF file holds more entities than a drawing can take (" +
           GroupedCount(static_cast<std::size_t>(kEntitySlots - 1)) + "). " + Counted(kept, " entity", " entities") +
           " came in; " + GroupedCount(static_cast<std::size_t>(leftOut)) + (leftOut == 1 ? " was" : " were") +
           " left out.";
}

// Layers past the layer table: their entities are on layer 0.
std::string DxfLayersPastTableMessage(std::int64_t entities, int layers) {
    std::string m = "The DXF file has more layers than a drawing can take (" +
                    GroupedCount(static_cast<std::size_t>(kLayerSlots)) + "). ";
    if (entities == 0)
        return m + "Its " + Counted(layers, " layer", " layers") + " beyond them held no entity and " +
               (layers == 1 ? "was" : "were") + " left out.";
    return m + "The " + Counted(entities, " entity", " entities") + " of its " + Counted(layers, " layer", " layers") +
           " beyond them " + (entities == 1 ? "was" : "were") + " put on layer 0.";
}

// What the texts cut kept: kMostTextChars characters each, or fewer where the room for a
// text's bytes ran out first ("37,448 characters", "37,448 to 65,535 characters").
std::string DxfTextCutMessage(const DxfStage& st) {
    const std::size_t fewest = st.CutMost > 0 ? st.CutFewest : kMostTextChars;
    const std::size_t most = st.CutMost > 0 ? st.CutMost : kMostTextChars;
    std::string kept = GroupedCount(fewest);
    if (most != fewest) kept += " to " + GroupedCount(most);
    return kDxfTextCut + kept + " characters.";
}

// The bound of the drawing's text was reached: what was kept of the text (or layer name)
// that reached it, what was left out after it.
std::string DxfTextFullMessage(const DxfStage& st) {
    std::string m = "The DXF file holds more text than a drawing can take (" + TextBoundFigure() + ").";
    if (st.BoundCut)
        m += " The text that reached the bound was cut to its first " + GroupedCount(st.BoundKept) + " characters.";
    if (st.TextLeftOut) m += " The texts beyond the bound were left out.";
    if (st.CopiesWithoutRoom > 0)
        m += " " + Counted(st.CopiesWithoutRoom, " entity", " entities") +
             " of the blocks placed found no room for the marks of their group and " +
             (st.CopiesWithoutRoom == 1 ? "was" : "were") + " left out.";
    if (st.LayersWithoutRoom > 0)
        m += " " + GroupedCount(static_cast<std::size_t>(st.LayersWithoutRoom)) +
             (st.LayersWithoutRoom == 1 ? " layer's name" : " layers' names") +
             " found no room: their entities are on the first layer.";
    return m;
}

// Layer names kept apart by a number.
std::string DxfNamesApartMessage(const DxfStage& st) {
    const std::size_t n = static_cast<std::size_t>(st.NamesApart);
    return GroupedCount(n) + (n == 1 ? " layer name" : " layer names") +
           " of the DXF file would read as another layer's (they differ from it only in characters a drawing "
           "cannot hold). A number in brackets was added to keep them apart.";
}

// A code page the system cannot read.
std::string DxfUnknownCodePageMessage(const DxfStage& st) {
    return "The DXF file is written in the code page \"" + st.CodePage.Unknown() +
           "\", which cannot be read here. Its texts were read as Windows-1252.";
}

float Dist(DxfPoint a, DxfPoint b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Finite(DxfPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A staged drawing with no entity to show and no layer of the file's own.
bool HoldsNothing(const DxfStage& st) {
    if (st.LayerCount > 0) return false;
    for (int s = 1; s < st.EntityCount; ++s)
        if (st.ent.EntState[s] == EntStateCode::On) return false;
    return true;
}

}  // namespace

// ---- Geometry ----

DxfPoint CirclePointAtAngle(DxfPoint c, float r, double a) {
    double x, y;
    if (a == 0.0) {
        x = c.x + r, y = c.y;
    } else if (a == kHalfPi) {
        x = c.x, y = c.y - r;
    } else if (a == kPi) {
        x = c.x - r, y = c.y;
    } else if (a == kThreeHalfPi) {
        x = c.x, y = c.y + r;
    } else if (a > 0 && a < kHalfPi) {
        x = c.x + r * std::cos(a), y = c.y - r * std::sin(a);
    } else if (a > kHalfPi && a < kPi) {
        double k = kPi - a;
        x = c.x - r * std::cos(k), y = c.y - r * std::sin(k);
    } else if (a > kPi && a < kThreeHalfPi) {
        double k = a - kPi;
        x = c.x - r * std::cos(k), y = c.y + r * std::sin(k);
    } else if (a > kThreeHalfPi) {
        double k = kTwoPi - a;
        x = c.x + r * std::cos(k), y = c.y + r * std::sin(k);
    } else {
        x = c.x + r * std::cos(a), y = c.y - r * std::sin(a);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

double AngleAboutCentre(DxfPoint c, DxfPoint p) {
    double dx = static_cast<double>(p.x) - c.x, dy = static_cast<double>(c.y) - p.y;
    if (dx > 0 && dy > 0) return std::atan(dy / dx);
    if (dx == 0 && dy > 0) return kHalfPi;
    if (dx < 0 && dy > 0) return kPi - std::atan(dy / -dx);
    if (dx < 0 && dy == 0) return kPi;
    if (dx < 0 && dy < 0) return std::atan(dy / dx) + kPi;
    if (dx == 0 && dy < 0) return kThreeHalfPi;
    if (dx > 0 && dy < 0) return kTwoPi - std::atan(-dy / dx);
    return 0;  // on the positive x axis, or the centre itself
}

BulgeArc BulgeArcCircle(DxfPoint S, DxfPoint B, DxfPoint E) {
    BulgeArc out;
    float d13 = Dist(S, E);
    float c13 = d13 != 0 ? (E.x - S.x) / d13 : 0.0f;
    float s13 = d13 != 0 ? (S.y - E.y) / d13 : 0.0f;
    float d12 = Dist(S, B);
    DxfPoint Q{S.x + d12 * c13, S.y - d12 * s13};
    float qb = Dist(Q, B);
    float g = d12 != 0 ? (qb / 2 / d12) * qb : 0.0f;
    DxfPoint F{Q.x - g * c13, Q.y + g * s13};
    float h = Dist(F, B);
    float a = d12 / 2;
    float e = d12 != 0 ? a * (h / d12) : 0.0f;
    float p = std::sqrt(a * a - e * e);
    float q = d13 / 2 - p;
    float k = e != 0 ? q * (a / e) : std::numeric_limits<float>::infinity();
    float c12 = d12 != 0 ? (B.x - S.x) / d12 : 0.0f;
    float s12 = d12 != 0 ? (S.y - B.y) / d12 : 0.0f;
    DxfPoint H1{B.x + 10000 * s12, B.y + 10000 * c12};
    DxfPoint H2{B.x - 10000 * s12, B.y - 10000 * c12};
    float e1 = Dist(E, H1), e2 = Dist(E, H2);
    DxfPoint M{S.x + a * c12, S.y - a * s12};
    DxfPoint C = M;
    if (e1 < e2) C = {M.x + k * s12, M.y + k * c12};
    else if (e1 > e2) C = {M.x - k * s12, M.y - k * c12};
    else C = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    out.centre = C;
    out.radius = Dist(C, S);
    double aE = AngleAboutCentre(C, E), aS = AngleAboutCentre(C, S);
    if (e1 < e2) out.start = aE, out.end = aS;
    else out.start = aS, out.end = aE;
    return out;
}

DxfPoint RotateAboutInsertion(DxfPoint p, DxfPoint I, double theta) {
    double dx = static_cast<double>(p.x) - I.x, dy = static_cast<double>(p.y) - I.y;
    double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0) return I;
    double rise = -dy, run = dx, a = 0;
    if (run > 0 && rise > 0) a = std::atan(rise / run);
    else if (run == 0 && rise > 0) a = kHalfPi;
    else if (run < 0 && rise > 0) a = kPi - std::atan(rise / -run);
    else if (run < 0 && rise == 0) a = kPi;
    else if (run < 0 && rise < 0) a = kPi + std::atan(-rise / -run);
    else if (run == 0 && rise < 0) a = kThreeHalfPi;
    else if (run > 0 && rise < 0) a = kTwoPi - std::atan(-rise / run);
    double b = a + theta;
    if (b > kTwoPi) b -= kTwoPi;
    if (b < 0) b += kTwoPi;
    double x, y;
    if (b == 0.0) x = I.x + r, y = I.y;
    else if (b == kHalfPi) x = I.x, y = I.y - r;
    else if (b == kPi) x = I.x - r, y = I.y;
    else if (b == kThreeHalfPi) x = I.x, y = I.y + r;
    else if (b > 0 && b < kHalfPi) x = I.x + r * std::cos(b), y = I.y - r * std::sin(b);
    else if (b > kHalfPi && b < kPi) x = I.x - r * std::cos(kPi - b), y = I.y - r * std::sin(kPi - b);
    else if (b > kPi && b < kThreeHalfPi) x = I.x - r * std::cos(b - kPi), y = I.y + r * std::sin(b - kPi);
    else if (b > kThreeHalfPi) x = I.x + r * std::cos(kTwoPi - b), y = I.y + r * std::sin(kTwoPi - b);
    else x = I.x + r * std::cos(b), y = I.y - r * std::sin(b);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The move of a text's alignment points from its baseline towards the top of its cell by
// `lift` drawing units, at the text angle d (degrees): exactly along an axis for a text
// nearly level or upright, along the turned normal otherwise.
DxfPoint DxfTextLift(double d, double lift) {
    double rad = d / kDegPerRad;
    double sx = -lift * std::sin(rad), sy = -lift * std::cos(rad);
    if (d > 2 && d < 88) return {static_cast<float>(sx), static_cast<float>(sy)};
    if (d > 87 && d < 93) return {static_cast<float>(-lift), 0};
    if (d > 92 && d < 178) return {static_cast<float>(sx), static_cast<float>(sy)};
    if (d > 177 && d < 183) return {0, static_cast<float>(lift)};
    if (d > 182 && d < 268) return {static_cast<float>(sx), static_cast<float>(sy)};
    if (d > 267 && d < 273) return {static_cast<float>(lift), 0};
    if (d > 272 && d < 358) return {static_cast<float>(sx), static_cast<float>(sy)};
    return {0, static_cast<float>(-lift)};
}

DxfPoint TextDirection(double d) {
    // Exact along the axes, where sine and cosine of the rounded constants are not.
    if (d == 0 || d == 360) return {1, 0};
    if (d == 90) return {0, -1};
    if (d == 180) return {-1, 0};
    if (d == 270) return {0, 1};
    const double r = d / kDegPerRad;
    return {static_cast<float>(std::cos(r)), static_cast<float>(-std::sin(r))};
}

// ---- Conversion pass ----

namespace {

// Measures texts on the drawing area in its pixel scale, at the scale of the import's view
// (960 drawing units high); the area's own view and font are given back afterwards.
class TextMeasure {
public:
    TextMeasure(Surface& pic, double fontScale) : pic_(pic), fontScale_(fontScale > 0 && std::isfinite(fontScale) ? fontScale : 1) {}
    ~TextMeasure() {
        if (started_) {
            pic_.SetFont(font_);
            pic_.SetPixelScale(false);
            pic_.SetWorldWindow(window_);
        }
    }
    double Width(const std::string& text, const std::string& fontName, float h) {
        int pw = pic_.PixelWidth(), ph = pic_.PixelHeight();
        if (pw <= 0 || ph <= 0 || !(h > 0) || !std::isfinite(h) || text.empty()) return 0;
        if (!started_) {
            window_ = pic_.GetWorldWindow();
            font_ = pic_.Font();
            current_ = font_;
            pic_.SetPixelScale(true);
            started_ = true;
        }
        double size = static_cast<double>(h) / 960.0 * ph * fontScale_;
        if (!std::isfinite(size) || size <= 0 || size > 1e6) return 0;
        if (current_.name != fontName || current_.size != size || !set_) {
            current_.name = fontName;
            current_.size = size;
            pic_.SetFont(current_);
            set_ = true;
        }
        double px = pic_.TextWidthPixels(text);
        double viewWidth = 960.0 * pw / ph;
        double w = viewWidth / pw * px;
        return std::isfinite(w) ? w : 0;
    }

private:
    Surface& pic_;
    double fontScale_;
    bool started_ = false, set_ = false;
    WorldWindow window_;
    FontSpec font_, current_;
};

void ConvertText(DxfStage& st, int i, TextMeasure& measure) {
    auto& e = st.ent;
    double d = e.EntD1[i];
    if (d < 0) {
        d += 360;
        e.EntD1[i] = d;
    }
    float h = e.EntX2[i];
    DxfPoint lift = DxfTextLift(d, 1.3 * h);
    if (Finite(lift)) {
        e.EntX1[i] += lift.x, e.EntY1[i] += lift.y;
        e.EntX4[i] += lift.x, e.EntY4[i] += lift.y;
    }
    double W = measure.Width(e.EntText[i], e.EntFont[i], h);
    e.EntS3[i] = static_cast<float>(W);
    DxfPoint P1{e.EntX1[i], e.EntY1[i]}, P4{e.EntX4[i], e.EntY4[i]};
    double L = Dist(P1, P4);
    double ux = 0, uy = 0;
    if (L > 0 && std::isfinite(L)) ux = (P4.x - P1.x) / L, uy = (P4.y - P1.y) / L;
    float j = e.EntY2[i];
    // A centred or right-justified text runs in the direction of its rotation, wherever its
    // two alignment points lie (writers put both on the same point); a fitted text runs from
    // its first point to its second.
    if (j != 5 || !(L > 0)) {
        DxfPoint u = TextDirection(d);
        ux = u.x, uy = u.y;
    }
    if (j == 0) {
        e.EntX1[i] = P4.x, e.EntY1[i] = P4.y;
    } else if (j == 2) {
        e.EntX1[i] = static_cast<float>(P4.x - W / 2 * ux), e.EntY1[i] = static_cast<float>(P4.y - W / 2 * uy);
    } else if (j == 1) {
        e.EntX1[i] = static_cast<float>(P4.x - W * ux), e.EntY1[i] = static_cast<float>(P4.y - W * uy);
    } else if (j == 5) {
        if (!std::isfinite(L)) L = 0;
        double mx = P1.x + L / 2 * ux, my = P1.y + L / 2 * uy;
        e.EntX1[i] = static_cast<float>(mx - W / 2 * ux), e.EntY1[i] = static_cast<float>(my - W / 2 * uy);
        e.EntX4[i] = static_cast<float>(mx), e.EntY4[i] = static_cast<float>(my);
        e.EntY2[i] = 2;
    }
}

void ArcPoints(DxfStage& st, int i) {
    auto& e = st.ent;
    DxfPoint C{e.EntX1[i], e.EntY1[i]};
    float r = e.EntS3[i];
    DxfPoint P2 = CirclePointAtAngle(C, r, e.EntD1[i]);
    DxfPoint P3 = CirclePointAtAngle(C, r, e.EntD2[i]);
    double d = e.EntD2[i] - e.EntD1[i];
    if (d < 0) d += kTwoPi;
    double m = d / 2 + e.EntD1[i];
    if (m > kTwoPi) m -= kTwoPi;
    DxfPoint P4 = CirclePointAtAngle(C, r, m);
    e.EntX2[i] = P2.x, e.EntY2[i] = P2.y;
    e.EntX3[i] = P3.x, e.EntY3[i] = P3.y;
    e.EntX4[i] = P4.x, e.EntY4[i] = P4.y;
}

void ConvertSegment(DxfStage& st, int i) {
    auto& e = st.ent;
    const float b = e.EntX3[i];
    DxfPoint S{e.EntX1[i] * 12, e.EntY1[i] * -12}, E{e.EntX2[i] * 12, e.EntY2[i] * -12};
    auto line = [&](DxfPoint a, DxfPoint z) {
        e.EntX1[i] = a.x, e.EntY1[i] = a.y, e.EntX2[i] = z.x, e.EntY2[i] = z.y;
        e.EntType[i] = kLine;
    };
    if (b == 0) {
        line(S, E);
        return;
    }
    float L = Dist(S, E);
    if (!(L > 0) || !std::isfinite(L) || !std::isfinite(b)) {
        // Coincident ends (or ends too far apart to measure) define no arc.
        line(S, E);
        return;
    }
    float ux = (E.x - S.x) / L, uy = (E.y - S.y) / L;
    float t = L / 2 * b;
    DxfPoint B{S.x + L / 2 * ux + t * -uy, S.y + L / 2 * uy + t * ux};
    BulgeArc arc = BulgeArcCircle(S, B, E);
    if (!Finite(arc.centre) || !std::isfinite(arc.radius) || !Finite(B)) {
        line(S, E);
        return;
    }
    e.EntX1[i] = arc.centre.x, e.EntY1[i] = arc.centre.y;
    e.EntS3[i] = arc.radius;
    e.EntD1[i] = arc.start, e.EntD2[i] = arc.end;
    ArcPoints(st, i);
    e.EntState[i] = EntStateCode::On;
    e.EntType[i] = kArc;
    DxfPoint P2{e.EntX2[i], e.EntY2[i]}, P3{e.EntX3[i], e.EntY3[i]};
    if (static_cast<float>(Dist(P2, P3) * 1000.0) < arc.radius) line(P2, P3);
}

}  // namespace

namespace {

// Converts the records of the table that stands in st.ent.
void ConvertTable(DxfStage& st, TextMeasure& measure, const std::unordered_set<std::string>& withText) {
    auto& e = st.ent;
    const auto& names = st.ent;  // names read, never written: no slots are made for them
    const int last = st.EntityCount - 1;
    for (int i = 1; i <= last; ++i)
        if (e.EntState[i] == EntStateCode::On && e.EntLayer[i] >= 0 && e.EntLayer[i] < st.LayerCount)
            st.LayerUsed[e.EntLayer[i]] = kLayerUsedText;
    for (int i = 1; i <= last; ++i) {
        switch (e.EntType[i]) {
            case kLine:
                e.EntX1[i] *= 12, e.EntX2[i] *= 12, e.EntY1[i] *= -12, e.EntY2[i] *= -12;
                break;
            case kCircle:
                e.EntX1[i] *= 12, e.EntY1[i] *= -12, e.EntS3[i] *= 12;
                break;
            case kArc:
                e.EntX1[i] *= 12, e.EntY1[i] *= -12, e.EntS3[i] *= 12;
                ArcPoints(st, i);
                break;
            case kEllipse:
                e.EntX1[i] = e.EntX2[i] + e.EntX1[i], e.EntY1[i] = e.EntY2[i] + e.EntY1[i];
                e.EntX1[i] *= 12, e.EntX2[i] *= 12, e.EntY1[i] *= -12, e.EntY2[i] *= -12;
                break;
            case kPoint:
                e.EntX1[i] *= 12, e.EntY1[i] *= -12;
                break;
            case kText: ConvertText(st, i, measure); break;
            case kDxfSegment: ConvertSegment(st, i); break;
            case kDxfDimension:
                // The width of the text a dimension gives itself, for when its block has none.
                if (DxfDimensionInfo* d = st.DimensionInfoOf(i);
                    d && !d->text.empty() && !withText.contains(names.EntGroup[i]))
                    d->textWidth = static_cast<float>(measure.Width(d->text, st.Font, d->Height()));
                break;
            default: break;
        }
    }
    // A record whose numbers outgrow the drawing's (a coordinate near the largest 32-bit
    // float times 12) is left out rather than stored as an infinity.
    st.LeaveOutNonFinite(1, last);
}

}  // namespace

void ConvertDxfEntities(DxfStage& st, Surface& pic, double fontScale) {
    // The blocks that hold a text: a dimension drawn by one of them takes that text, and the
    // text of its own is never measured.
    std::unordered_set<std::string> withText;
    {
        const EntityTable& blocks = st.InBlockTable ? st.ent : st.BlockEnt;
        const int last = (st.InBlockTable ? st.EntityCount : st.BlockEntityCount) - 1;
        for (int i = 1; i <= last; ++i)
            if (blocks.EntType[i] == kText && blocks.EntGroup[i] != kNoName) withText.insert(blocks.EntGroup[i]);
    }
    TextMeasure measure(pic, fontScale);
    // The block definitions' records, then the drawing's.
    if (!st.InBlockTable) st.SwapTables();
    ConvertTable(st, measure, withText);
    st.SwapTables();
    ConvertTable(st, measure, withText);
}

// ---- The finish and the open ----

namespace {

// A text angle (degrees) as the program stores one: within one turn, with two decimals; an
// angle that rounds up to a whole turn is 0.
double StoredDxfTextAngle(double d) {
    if (!std::isfinite(d)) return d;
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360;
    d = RoundAngle2(d);
    return d >= 360 ? 0.0 : d + 0.0;  // never -0
}

// The current settings taken from the table (colour, line style, text size and font of the
// last records); the temporaries and block definitions retired; texts and dimensions given
// the current font style, and dimension texts the locale's decimal separator.
void TakeSettingsFromTable(Vary& v, DxfStage& st) {
    auto& e = st.ent;
    const auto& names = st.ent;  // names read, never written: no slots are made for them
    for (int i = 1; i < st.EntityCount; ++i) {
        v.CurColor = e.EntColor[i];
        v.CurLineStyle = e.EntStyle[i];
        if (e.EntType[i] == kText && e.EntX2[i] > 0 && std::isfinite(e.EntX2[i])) {
            v.ArrowSize = v.TextSize = e.EntX2[i];
            v.FontName = names.EntFont[i];
        }
        const auto k = e.EntType[i];
        if (k == kDxfSegment || k == kDxfInsert || k == kDxfDimension || k == kDxfDimensionGraphics ||
            names.EntGroup[i] != kNoName)
            e.EntState[i] = EntStateCode::Out;
    }
    if (v.CurLineStyle < 0 || v.CurLineStyle > 4) v.CurLineStyle = 0;
    for (int i = 1; i < st.EntityCount; ++i) {
        if (e.EntState[i] != EntStateCode::On) continue;
        const auto k = e.EntType[i];
        if (k >= kText && k <= kLeader) e.EntD1[i] = StoredDxfTextAngle(e.EntD1[i]);
        if (k == kAngularDim) e.EntD3[i] = StoredDxfTextAngle(e.EntD3[i]);
        if (k >= kText && k <= kAngularDim) e.EntTag[i] = v.FontStyle;
        if (k != kText && k != kLeader && names.EntText[i].find_first_of(".,") != std::string::npos) {
            v.frm.Text1.Set(e.EntText[i]);
            NumberTextToLocale(v);
            e.EntText[i] = v.frm.Text1.Text;
        }
    }
}

// One layer-name record for each layer, after the entities. A layer that bears its own number
// takes room for its name here, where the room holds it: without the record the drawing
// names it so all the same, so a drawing at the bound loses nothing.
void AppendLayerNameRecords(DxfStage& st) {
    auto& e = st.ent;
    // A drawing always has a layer to draw on.
    if (st.LayerCount == 0) {
        // GCC 12 at -O3 reports a false overlap (-Wrestrict) in the inlined copy of this
        // assignment of a string literal (GCC bug 105651); the slot exists (the stage holds
        // every layer slot) and a literal never overlaps a string's own buffer.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        st.LayerName[0] = kDefaultLayerName;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        st.LayerUsed[0] = kLayerUnusedText;
        st.LayerState[0] = kLayerWorkingText;
        st.LayerCount = 1;
    }
    for (int k = 0; k < st.LayerCount && st.EntityCount < kEntitySlots; ++k) {
        if (NumberedLayer(k, st.LayerName[k])) {
            const StoredBytes size = StoredSize(st.LayerName[k]);
            if (size > st.TextRoom) continue;
            st.TextRoom = st.TextRoom - size;
        }
        int s = st.EntityCount;
        st.ResetSlot(s);
        e.EntX1[s] = static_cast<float>(k + 2);
        e.EntState[s] = EntStateCode::On;
        e.EntText[s] = st.LayerName[k];
        e.EntType[s] = kLayerNameRecord;
        ++st.EntityCount;
    }
}

// The staged drawing takes the place of the drawing in memory, as a new drawing with an empty
// journal.
void PutInPlace(Vary& v, DxfStage& st) {
    std::swap(v.ent, st.ent);
    v.EntityCount = st.EntityCount;
    for (int k = 0; k < kLayerSlots; ++k) {
        v.LayerName[k] = k < st.LayerCount ? st.LayerName[k] : std::string();
        if (k < st.LayerCount) {
            v.LayerUsed[k] = st.LayerUsed[k];
            v.LayerState[k] = st.LayerState[k];
        }
    }
    v.LayerCount = st.LayerCount;
    v.LayerNamesChanged = false;
    // A new drawing with an empty journal: nothing to undo or redo.
    v.NextUndoGroup = 0;
    v.UndoCount = 1;
    v.SavedUndoCount = 1;
    v.UndoRoom = kJournalLast;
    v.UndoPoint = 0;
    v.RedoPoint = 0;
    ForgetUndoHistory(v);
    v.SavedEntityCount = v.EntityCount;
}

// The drawing fitted to the window, the menus, the prompt and the Selection List following it.
void ShowImportedDrawing(Vary& v) {
    Surface& pic = *v.surface;
    WorldWindow w = pic.GetWorldWindow();
    int pw = pic.PixelWidth(), ph = pic.PixelHeight();
    w.height = 960;
    if (pw > 0 && ph > 0) w.width = 960.0f * static_cast<float>(pw) / static_cast<float>(ph);
    pic.SetWorldWindow(w);
    v.ViewRecorded = 0;
    ZoomExtents(v);
    v.WorkingLayer = 0;
    v.CurStep = 0;  // a command begun on the old drawing starts again
    SyncMenusToSettings(v);
    ShowPrompt(v);
    v.frm.Label3.Caption = kModeSetWorking;
    ListLayers(v);
    ShowWorkingLayer(v);
}

// What came into the drawing: its entities, and those of them put on layer 0 for a layer past
// the layer table.
struct DxfKept {
    std::int64_t entities = 0, onFirstLayer = 0;
    int layersPast = 0;  // the layers past the layer table those came from
};

DxfKept CountKept(const DxfStage& st) {
    DxfKept k;
    std::vector<char> seen(static_cast<std::size_t>(st.LayersPastTable) + 1, 0);
    for (int s = 1; s < st.EntityCount; ++s)
        if (st.ent.EntState[s] == EntStateCode::On) {
            ++k.entities;
            if (const std::int32_t past = st.OnFirstLayer[s]; past > 0) {
                ++k.onFirstLayer;
                if (!seen[past]) seen[past] = 1, ++k.layersPast;
            }
        }
    return k;
}

DxfKept FinishDxfImport(Vary& v, DxfStage& st) {
    TakeSettingsFromTable(v, st);
    const DxfKept kept = CountKept(st);
    AppendLayerNameRecords(st);
    PutInPlace(v, st);
    ShowImportedDrawing(v);
    return kept;
}

}  // namespace

namespace {

// Reads the records of a DXF file (named `name` in messages) into a staged drawing and puts it
// in place of the drawing. False, after a message, when the drawing was left as it was.
bool ImportDxf(Vary& v, DxfRecordReader& records, const std::string& name) {
    std::span<const DxfPair> first;
    const bool any = records.Next(first);
    if (!any || (first.front().code != 0 && first.front().code != 999)) {
        v.dialogs->Message(std::string(records.Unreadable() ? kCannotRead : kDxfNotDxf) + name);
        return false;
    }
    auto st = std::make_unique<DxfStage>();
    st->Dimensions = v.frm.dxfloset.Caption != kNoDimensions;
    st->Font = v.frm.settsFont.name;
    st->FontStyle = v.FontStyle;
    st->ArrowStyle = v.ArrowStyle;
    {
        // Multi-line texts are wrapped as the conversion pass measures texts; the drawing
        // area's view and font are given back before the conversion begins.
        TextMeasure measure(*v.surface, v.FontScale);
        st->MeasureText = [&measure](const std::string& t, const std::string& font, float h) {
            return measure.Width(t, font, h);
        };
        ReadDxfRecords(*st, first, records);
        st->MeasureText = nullptr;
    }
    if (records.Unreadable()) {
        v.dialogs->Message(std::string(kCannotRead) + name);
        return false;
    }
    if (records.Damaged() && st->EntityCount == 1) {
        v.dialogs->Message(std::string(kDxfDamagedAt) + std::to_string(records.DamagedLine()) + kDxfDamagedNothing +
                           name);
        return false;
    }
    ConvertDxfEntities(*st, *v.surface, v.FontScale);
    ExpandDxfBlocks(*st);
    // Only what the drawing holds is said to be cut: the texts of records it leaves out (an
    // attribute's definition, a dimension under "No Dimensions") are not.
    const bool full = st->TableFull, deep = st->NestingCut, cut = st->TextCut,
               stray = st->StrayEnd, textFull = st->TextFull || st->LayersWithoutRoom > 0;
    const std::string codePage = st->CodePage.Unknown().empty() ? std::string() : DxfUnknownCodePageMessage(*st);
    const std::string apart = st->NamesApart > 0 ? DxfNamesApartMessage(*st) : std::string();
    const std::string bound = textFull ? DxfTextFullMessage(*st) : std::string();
    const std::string leftOut = DxfLeftOutList(*st);
    if (HoldsNothing(*st)) {
        // Not a drawing to put in place of the one in the window: the window keeps its own.
        v.dialogs->Message(std::string(kDxfNothing) + name);
        if (!leftOut.empty()) v.dialogs->Message(kDxfLeftOut + leftOut + ".");
        return false;
    }
    const std::int64_t entitiesLeftOut = st->EntitiesLeftOut;
    const int layersPast = st->LayersPastTable;
    const DxfKept kept = FinishDxfImport(v, *st);
    if (records.Damaged())
        v.dialogs->Message(std::string(kDxfDamagedAt) + std::to_string(records.DamagedLine()) + kDxfDamagedRest);
    if (records.EndedWithoutEof()) v.dialogs->Message(kDxfCutShort);
    if (stray) v.dialogs->Message(kDxfStrayEnd);
    if (entitiesLeftOut > 0) v.dialogs->Message(DxfTooManyMessage(kept.entities, entitiesLeftOut));
    else if (full) v.dialogs->Message(kDxfTooBig);
    if (layersPast > 0)
        v.dialogs->Message(DxfLayersPastTableMessage(kept.onFirstLayer, kept.onFirstLayer > 0 ? kept.layersPast : layersPast));
    if (deep) v.dialogs->Message(kDxfTooDeep);
    if (!codePage.empty()) v.dialogs->Message(codePage);
    if (cut) v.dialogs->Message(DxfTextCutMessage(*st));
    if (textFull) v.dialogs->Message(bound);
    if (!apart.empty()) v.dialogs->Message(apart);
    if (!leftOut.empty()) v.dialogs->Message(kDxfLeftOut + leftOut + ".");
    return true;
}

}  // namespace

std::string DxfLeftOutList(const DxfStage& st) {
    std::string out;
    for (const auto& k : st.LeftOut) {
        if (k.drawing <= 0) continue;
        if (!out.empty()) out += ", ";
        out += GroupedCount(static_cast<std::size_t>(k.drawing)) + " " + k.name;
    }
    return out;
}

bool OpenDxfData(Vary& v, const char* data, std::size_t size, const std::string& name) {
    DxfRecordReader records(std::string_view(data, size));
    return ImportDxf(v, records, name);
}

bool OpenDxf(Vary& v, const std::string& path) {
    // The file is read a piece at a time as its records are read, never held whole.
    std::error_code ec;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(
        std::filesystem::is_regular_file(path, ec) ? std::fopen(path.c_str(), "rb") : nullptr, std::fclose);
    if (!f) {
        v.dialogs->Message(std::string(kCannotRead) + path);
        return false;
    }
    DxfRecordReader records(f.get());
    return ImportDxf(v, records, path);
}

void OpenDxfClick(Vary& v) {
    if (DrawingChanged(v) || v.LayerNamesChanged) {
        MsgResult answer = v.dialogs->Message(std::string(kSaveChangesTo) + v.DrawingName, MsgButtons::YesNo);
        if (answer == MsgResult::Yes && !SaveDrawingAs(v)) {
            SetFocus(v, control::kPic1);
            return;
        }
    }
    FileDialogRequest r;
    r.title = kTitleOpenDxf;
    r.filter = kFilterOpenDxf;
    r.folder = v.DxfFolder;
    r.name = v.LastDxfName;
    auto chosen = ShowFileDialog(v, r, false, kOptionsOpenExisting);
    if (!chosen) {
        SetFocus(v, control::kPic1);
        return;
    }
    v.DxfPath = *chosen;
    v.DxfFolder = FolderOf(*chosen);
    v.LastDxfName = FileTitleOf(*chosen);
    v.dialogs->SetBusy(true);
    bool opened = OpenDxf(v, *chosen);
    v.dialogs->SetBusy(false);
    if (opened) v.DrawingName = DropLastChars(v.LastDxfName, 4) + kDrawingExtension;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void DxfDimensionModeClick(Vary& v) {
    std::string& caption = v.frm.dxfloset.Caption;
    if (caption == kNoDimensions) caption = kDimensions;
    else if (caption == kDimensions) caption = kNoDimensions;
}

}  // namespace vantrel
