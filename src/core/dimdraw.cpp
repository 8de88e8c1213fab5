// Drawing of dimensions and leaders.
#include "core/dimdraw.h"

#include <cmath>

#include "core/drawmod.h"
#include "core/numeric.h"
#include "core/redraw.h"
#include "core/kinds.h"

namespace vantrel {

namespace {

// The tool drawings keep their intermediate values in 32-bit floats, the drawings of stored
// entities in double precision; both hand 32-bit points to DrawLine.
template <typename T>
struct Vec {
    T x{}, y{};
};

template <typename T>
Vec<T> operator+(Vec<T> a, Vec<T> b) { return {a.x + b.x, a.y + b.y}; }
template <typename T>
Vec<T> operator-(Vec<T> a, Vec<T> b) { return {a.x - b.x, a.y - b.y}; }
template <typename T>
Vec<T> operator*(T k, Vec<T> a) { return {k * a.x, k * a.y}; }

template <typename T>
T Length(Vec<T> a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// The unit vector along a; false when a has no direction (zero or unusable length).
template <typename T>
bool Unit(Vec<T> a, Vec<T>& u) {
    const T len = Length(a);
    if (!(len > 0) || !std::isfinite(len)) return false;
    u = {a.x / len, a.y / len};
    return true;
}

template <typename T>
Vec<T> From(DimPoint p) { return {static_cast<T>(p.x), static_cast<T>(p.y)}; }

// Where a figure's segments go: drawn on the drawing area, or handed to a caller that writes
// them elsewhere. A figure drawn on screen leaves out the parts whose direction is undefined
// (coincident points); `keepDegenerate` gives them as zero-length segments at their base point.
struct ScreenOut {
    Vary& v;
    static constexpr bool keepDegenerate = false;
    template <typename T>
    void operator()(Vec<T> a, Vec<T> b) {
        DrawLine(v, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                 static_cast<float>(b.y));
    }
};

struct SinkOut {
    const DimSegmentSink& sink;
    static constexpr bool keepDegenerate = true;
    template <typename T>
    void operator()(Vec<T> a, Vec<T> b) {
        sink(DimPoint{static_cast<float>(a.x), static_cast<float>(a.y)},
             DimPoint{static_cast<float>(b.x), static_cast<float>(b.y)});
    }
};

template <typename Out, typename T>
void Seg(Out& out, Vec<T> a, Vec<T> b) {
    out(a, b);
}

// Unit(a, u), or for an output that keeps degenerate parts the zero vector when a has none.
template <typename Out, typename T>
bool Direction(Vec<T> a, Vec<T>& u) {
    if (Unit(a, u)) return true;
    if (!Out::keepDegenerate) return false;
    u = {};
    return true;
}

// Arrow style as a code 1 (closed), 2 (open), 3 (slash) or 0 (none).
int StyleCode(double style) {
    if (style == 1) return 1;
    if (style == 2) return 2;
    if (style == 3) return 3;
    return 0;
}

// Closed (1) or open (2) arrowhead with its tip at tip and its base centre at base.
template <typename Out, typename T>
void Arrowhead(Out& v, int style, Vec<T> tip, Vec<T> base, Vec<T> n, T size) {
    const Vec<T> wp = base + (T(0.25) * size) * n;
    const Vec<T> wm = base - (T(0.25) * size) * n;
    Seg(v, wp, tip);
    Seg(v, wm, tip);
    if (style == 1) Seg(v, wp, wm);
}

// Slash centred on the tip along dir (not a unit vector: w + n or n + t).
template <typename Out, typename T>
void Slash(Out& v, Vec<T> tip, Vec<T> dir, T size) {
    const Vec<T> k = (T(0.25) * size) * dir;
    Seg(v, tip + k, tip - k);
}

// Extension line from measured point p towards its dimension-line end e: from 0.666 arrow
// sizes past p to 0.666 arrow sizes past e.
template <typename Out, typename T>
void ExtensionLine(Out& v, Vec<T> p, Vec<T> e, T size) {
    Vec<T> dir;
    if (!Direction<Out>(e - p, dir)) return;
    const Vec<T> shift = (T(0.666) * size) * dir;
    Seg(v, p + shift, e + shift);
}

// Lines and marks of a linear dimension. len is the dimension line's length as the caller
// has it; the arrows go outside when three arrow sizes do not fit in it.
template <typename Out, typename T>
void OrthoFigure(Out& v, Vec<T> p1, Vec<T> p2, Vec<T> p3, Vec<T> p4, T size, int style,
                 float len) {
    ExtensionLine(v, p2, p3, size);
    ExtensionLine(v, p1, p4, size);
    if (style == 0) return;
    Vec<T> w;
    if (!Direction<Out>(p3 - p4, w)) return;  // the two ends coincide: no direction for the marks
    const Vec<T> n{w.y, -w.x};
    const bool inside = 3.0f * static_cast<float>(size) <= len;
    if (style == 3) {
        Seg(v, p3, p4);
        Slash(v, p3, w + n, size);
        Slash(v, p4, w + n, size);
        return;
    }
    const Vec<T> sw = size * w;
    if (inside) {
        if (style == 1) Seg(v, p3 - sw, p4 + sw);
        else Seg(v, p3, p4);
        Arrowhead(v, style, p3, p3 - sw, n, size);
        Arrowhead(v, style, p4, p4 + sw, n, size);
        return;
    }
    const Vec<T> tail = T(2) * sw;
    Seg(v, style == 1 ? p3 + sw : p3, p3 + tail);
    Arrowhead(v, style, p3, p3 + sw, n, size);
    Seg(v, style == 1 ? p4 - sw : p4, p4 - tail);
    Arrowhead(v, style, p4, p4 - sw, n, size);
}

// Radial line, arrow mark, shoulder and centre mark of a radial dimension.
template <typename Out, typename T>
void RadialFigure(Out& v, Vec<T> c, Vec<T> s, Vec<T> e, T r, T size, int style) {
    if (style == 0) return;
    Vec<T> u;
    if (Direction<Out>(s - c, u)) {
        const Vec<T> n{-u.y, u.x};
        const Vec<T> tip = c + r * u;
        const Vec<T> inner = c + size * u;  // end of the centre mark's arm
        if (style == 1) {
            const Vec<T> base = c + (r + size) * u;
            Seg(v, inner, tip);
            Seg(v, base, s);
            const Vec<T> wp = base + (T(0.25) * size) * n;
            const Vec<T> wm = base - (T(0.25) * size) * n;
            Seg(v, wp, tip);
            Seg(v, wm, tip);
            Seg(v, wm, wp);
        } else if (style == 2) {
            Seg(v, inner, s);
            Arrowhead(v, 2, tip, c + (r + size) * u, n, size);
        } else {
            Seg(v, inner, s);
            const T q = T(0.25) * size;
            Seg(v, c + (r - q) * u + q * n, c + (r + q) * u - q * n);
        }
    }
    Seg(v, s, e);
    Seg(v, c, c + Vec<T>{size, 0});
    Seg(v, c, c - Vec<T>{size, 0});
    Seg(v, c, c + Vec<T>{0, size});
    Seg(v, c, c - Vec<T>{0, size});
}

// Leader line, shoulder and arrowhead (closed for style 1, open for every other style).
template <typename Out, typename T>
void LeaderFigure(Out& v, Vec<T> t, Vec<T> s, Vec<T> e, T size, bool closed) {
    Vec<T> u;
    const bool directed = Direction<Out>(s - t, u);
    const Vec<T> n{-u.y, u.x};
    const Vec<T> base = t + size * u;
    const Vec<T> wp = base + (T(0.25) * size) * n;
    const Vec<T> wm = base - (T(0.25) * size) * n;
    if (closed) {
        if (directed) Seg(v, base, s);
        Seg(v, s, e);
        if (!directed) return;
        Seg(v, t, wm);
        Seg(v, t, wp);
        Seg(v, wp, wm);
        return;
    }
    Seg(v, t, s);
    Seg(v, s, e);
    if (!directed) return;
    Seg(v, t, wm);
    Seg(v, t, wp);
}

// One leg of an angular dimension.
template <typename T>
struct Leg {
    bool ok = false;
    Vec<T> n, t, tip;
};

template <typename T>
Leg<T> MakeLeg(Vec<T> vertex, Vec<T> p, T radius, bool keepDegenerate = false) {
    Leg<T> leg;
    const T dx = p.x - vertex.x, dy = vertex.y - p.y;
    const T len = std::sqrt(dx * dx + dy * dy);
    T ux = 0, uy = 0;
    if (len > 0 && std::isfinite(len)) {
        ux = dx / len;
        uy = dy / len;
    } else if (!keepDegenerate) {
        return leg;
    }
    leg.ok = true;
    leg.n = {ux, -uy};   // outward along the leg, drawing coordinates
    leg.t = {-uy, -ux};  // counter-clockwise tangent of the arc at this leg
    leg.tip = vertex + radius * leg.n;
    return leg;
}

// Extension line and arrow mark of one leg; first picks the side of the arrowhead's base.
template <typename Out, typename T>
void LegFigure(Out& v, const Leg<T>& leg, Vec<T> vertex, Vec<T> p, T radius, T size,
               int style, bool first) {
    if (!leg.ok) return;
    Seg(v, p + (T(0.666) * size) * leg.n, vertex + (radius + size) * leg.n);
    if (style == 3) {
        Slash(v, leg.tip, leg.n + leg.t, size);
        return;
    }
    if (style != 1 && style != 2) return;
    const Vec<T> base = first ? leg.tip + size * leg.t : leg.tip - size * leg.t;
    Arrowhead(v, style, leg.tip, base, leg.n, size);
}

template <typename Out, typename T>
void AngularLines(Out& v, Vec<T> vertex, Vec<T> p1, Vec<T> p2, T radius, T size, int style) {
    if (style == 0) return;
    LegFigure(v, MakeLeg(vertex, p1, radius, Out::keepDegenerate), vertex, p1, radius, size,
              style, true);
    LegFigure(v, MakeLeg(vertex, p2, radius, Out::keepDegenerate), vertex, p2, radius, size,
              style, false);
}

// The figures of stored entities from their own columns.
template <typename Out>
void StoredOrthoFigure(Out& out, const EntityTable& e, int slot, DimPoint p1, DimPoint p2,
                       DimPoint p3, DimPoint p4, float scale = 1) {
    // The dimension line's length as a 32-bit float, as the arrows' inside test takes it.
    const float len = Length(From<float>(p3) - From<float>(p4));
    OrthoFigure<Out, double>(out, From<double>(p1), From<double>(p2), From<double>(p3),
                             From<double>(p4), scale * e.EntS2[slot], StyleCode(e.EntS1[slot]),
                             len);
}

// A radial dimension's radius: the distance from its centre to its arrow tip.
float StoredRadius(const EntityTable& t, int slot) {
    const float dx = t.EntX4[slot] - t.EntX1[slot], dy = t.EntY4[slot] - t.EntY1[slot];
    return std::sqrt(dx * dx + dy * dy);
}

template <typename Out>
void StoredAngularFigure(Out& out, const EntityTable& e, int slot, DimPoint vertex, DimPoint p1,
                         DimPoint p2, float scale = 1) {
    AngularLines<Out, double>(out, From<double>(vertex), From<double>(p1), From<double>(p2),
                              scale * e.EntS3[slot], scale * e.EntS1[slot],
                              StyleCode(e.EntStyle[slot]));
}

}  // namespace

double DirectionFrom(double vx, double vy, double qx, double qy) {
    return DirectionAngle<double>(vx, vy, qx, qy).value_or(0.0);
}

bool ClosedArrowsCross(double tip1Angle, double tip2Angle, float radius, float size) {
    double sweep = tip2Angle - tip1Angle;
    if (sweep < 0) sweep += kTwoPi;
    if (!(radius > 0)) return true;
    return sweep <= 2 * std::atan(static_cast<double>(size) / radius);
}

void DrawDimensionText(Vary& v) {
    Surface& s = *v.surface;
    FontSpec font = s.Font();
    font.underline = false;
    s.SetFont(font);
    const WorldWindow saved = s.GetWorldWindow();
    const double pw = s.PixelWidth(), ph = s.PixelHeight();
    const double fx = (v.WorkX[1] - saved.left) / static_cast<double>(saved.width);
    const double fy = (v.WorkY[1] - saved.top) / static_cast<double>(saved.height);
    s.SetPixelScale(true);
    const double px = fx * pw, py = fy * ph;
    font.size = v.ArrowSize / static_cast<double>(saved.height) * ph;
    font.name = v.FontName;
    s.SetFont(font);
    const std::string& text = v.frm.Text1.Text;
    if (!text.empty())
        DrawRotatedText(v, text, static_cast<float>(px), static_cast<float>(py), v.WorkAngle1,
                        s.Ink());
    if (pw > 0 && ph > 0) {
        v.WorkX[1] = static_cast<float>(px / pw * saved.width + saved.left);
        v.WorkY[1] = static_cast<float>(py / ph * saved.height + saved.top);
        v.TextLineWidth = text.empty() ? 0.0 : s.TextWidthPixels(text) * saved.width / pw;
    } else {
        v.TextLineWidth = 0;
    }
    s.SetPixelScale(false);
    s.SetWorldWindow(saved);
}

// ---- linear dimensions ----

void DrawOrthoDimTool(Vary& v) {
    auto w = [&](int i) { return Vec<float>{v.WorkX[i], v.WorkY[i]}; };
    ScreenOut out{v};
    OrthoFigure<ScreenOut, float>(out, w(5), w(6), w(7), w(8), v.ArrowSize,
                                  StyleCode(v.ArrowStyle), static_cast<float>(v.WorkDistance));
}

void DrawOrthoDimLines(Vary& v, int slot, DimPoint p1, DimPoint p2, DimPoint p3, DimPoint p4,
                       float scale) {
    if (!IsEntitySlot(slot)) return;
    ScreenOut out{v};
    StoredOrthoFigure(out, v.ent, slot, p1, p2, p3, p4, scale);
}

void DrawStoredOrthoDim(Vary& v, int slot, DimPoint p1, DimPoint p2, DimPoint p3, DimPoint p4,
                        DimPoint p5, bool withText) {
    if (!IsEntitySlot(slot)) return;
    DrawOrthoDimLines(v, slot, p1, p2, p3, p4);
    SetTextUnderline(v, false);
    if (withText)
        RedrawEntityText(v, slot, p5.x, p5.y, v.ent.EntS2[slot], v.ent.EntD1[slot], false);
}

// ---- radial dimensions ----

void DrawRadialDimTool(Vary& v) {
    const Vec<float> c{v.WorkX[1], v.WorkY[1]}, s{v.WorkX[2], v.WorkY[2]};
    const float a = v.ArrowSize;
    ScreenOut out{v};
    RadialFigure<ScreenOut, float>(out, c, s, s + Vec<float>{a, 0}, v.WorkRadius, a,
                                   StyleCode(v.ArrowStyle));
}

void DrawRadialDimLines(Vary& v, int slot, DimPoint c, DimPoint s, DimPoint e, float r,
                        float scale) {
    if (!IsEntitySlot(slot)) return;
    ScreenOut out{v};
    RadialFigure<ScreenOut, double>(out, From<double>(c), From<double>(s), From<double>(e), r,
                                    scale * v.ent.EntS2[slot], StyleCode(v.ent.EntS1[slot]));
}

void DrawStoredRadialDim(Vary& v, int slot, DimPoint c, DimPoint s, DimPoint e, DimPoint p,
                         bool withText) {
    if (!IsEntitySlot(slot)) return;
    const auto& t = v.ent;
    DrawRadialDimLines(v, slot, c, s, e, StoredRadius(t, slot));
    SetTextUnderline(v, false);
    if (withText)
        RedrawEntityText(v, slot, p.x, p.y, t.EntS2[slot], t.EntD1[slot], t.EntD2[slot] == 1.0);
}

// ---- leaders ----

void DrawLeaderTool(Vary& v) {
    auto w = [&](int i) { return Vec<float>{v.WorkX[i], v.WorkY[i]}; };
    ScreenOut out{v};
    LeaderFigure<ScreenOut, float>(out, w(18), w(19), w(20), v.ArrowSize, v.ArrowStyle == 1);
}

void DrawLeaderLines(Vary& v, int slot, DimPoint t, DimPoint s, DimPoint e, float scale) {
    if (!IsEntitySlot(slot)) return;
    ScreenOut out{v};
    LeaderFigure<ScreenOut, double>(out, From<double>(t), From<double>(s), From<double>(e),
                                    scale * v.ent.EntD2[slot], v.ent.EntS1[slot] == 1);
}

void DrawStoredLeader(Vary& v, int slot, DimPoint t, DimPoint s, DimPoint e, DimPoint p,
                      bool withText) {
    if (!IsEntitySlot(slot)) return;
    DrawLeaderLines(v, slot, t, s, e);
    SetTextUnderline(v, false);
    if (withText)
        RedrawEntityText(v, slot, p.x, p.y, v.ent.EntS2[slot], v.ent.EntD1[slot],
                         v.ent.EntX4[slot] == 1);
}

// ---- angular dimensions ----

void DrawAngularDimTool(Vary& v) {
    const int style = StyleCode(v.ArrowStyle);
    if (style == 0) return;
    const Vec<float> vertex{v.WorkX[1], v.WorkY[1]};
    const Vec<float> p1{v.WorkX[7], v.WorkY[7]}, p2{v.WorkX[8], v.WorkY[8]};
    const float radius = v.WorkRadius, size = v.ArrowSize;
    const Leg<float> leg1 = MakeLeg(vertex, p1, radius), leg2 = MakeLeg(vertex, p2, radius);

    // Where the arc meets a leg: at the base of a closed arrowhead, else at the tip. Closed
    // arrowheads whose bases pass each other along a narrow arc end it at the tips, so that it
    // never runs the long way round.
    const bool crossed =
        style == 1 && leg1.ok && leg2.ok &&
        ClosedArrowsCross(DirectionFrom(vertex.x, vertex.y, leg1.tip.x, leg1.tip.y),
                          DirectionFrom(vertex.x, vertex.y, leg2.tip.x, leg2.tip.y), radius, size);
    auto arcEnd = [&](const Leg<float>& leg, bool first) {
        if (!leg.ok) return vertex + Vec<float>{radius, 0};
        if (style != 1 || crossed) return leg.tip;
        return first ? leg.tip + size * leg.t : leg.tip - size * leg.t;
    };
    ScreenOut out{v};
    LegFigure(out, leg1, vertex, p1, radius, size, style, true);
    const Vec<float> start = arcEnd(leg1, true);
    v.WorkStartAngle = DirectionFrom(vertex.x, vertex.y, start.x, start.y);
    LegFigure(out, leg2, vertex, p2, radius, size, style, false);
    const Vec<float> end = arcEnd(leg2, false);
    v.WorkEndAngle = DirectionFrom(vertex.x, vertex.y, end.x, end.y);
    v.WorkX[2] = start.x;
    v.WorkY[2] = start.y;
    DrawArc(v, v.WorkX[1], v.WorkY[1], v.WorkX[2], v.WorkY[2], v.WorkRadius, v.WorkStartAngle,
            v.WorkEndAngle);
}

void DrawAngularDimLines(Vary& v, int slot, DimPoint vertex, DimPoint p1, DimPoint p2,
                         float scale) {
    if (!IsEntitySlot(slot)) return;
    ScreenOut out{v};
    StoredAngularFigure(out, v.ent, slot, vertex, p1, p2, scale);
}

void DrawStoredAngularDim(Vary& v, int slot, float dx, float dy, bool withText) {
    if (!IsEntitySlot(slot)) return;
    const auto& t = v.ent;
    const DimPoint vertex{t.EntX1[slot] + dx, t.EntY1[slot] + dy};
    DrawAngularDimLines(v, slot, vertex, {t.EntX2[slot] + dx, t.EntY2[slot] + dy},
                        {t.EntX3[slot] + dx, t.EntY3[slot] + dy});
    DrawArc(v, vertex.x, vertex.y, t.EntX4[slot] + dx, t.EntY4[slot] + dy, t.EntS3[slot],
            t.EntD1[slot], t.EntD2[slot]);
    SetTextUnderline(v, false);
    if (withText)
        RedrawEntityText(v, slot, t.EntX5[slot] + dx, t.EntY5[slot] + dy, t.EntS2[slot],
                         t.EntD3[slot], false);
}

// ---- the figures as segments ----

void DimensionSegments(const Vary& v, int slot, float leaderArrowSize, const DimSegmentSink& sink) {
    if (!IsEntitySlot(slot)) return;
    const EntityTable& t = v.ent;
    auto P = [&](int i) { return kinds::SlotPoint(t, slot, i); };
    SinkOut out{sink};
    switch (t.EntType[slot]) {
        case kOrthoDim: StoredOrthoFigure(out, t, slot, P(1), P(2), P(3), P(4)); break;
        case kRadialDim:
            RadialFigure<SinkOut, double>(out, From<double>(P(1)), From<double>(P(2)),
                                          From<double>(P(3)), StoredRadius(t, slot),
                                          t.EntS2[slot], StyleCode(t.EntS1[slot]));
            break;
        case kLeader:
            LeaderFigure<SinkOut, double>(out, From<double>(P(1)), From<double>(P(2)),
                                          From<double>(P(3)), leaderArrowSize,
                                          t.EntS1[slot] == 1);
            break;
        case kAngularDim: StoredAngularFigure(out, t, slot, P(1), P(2), P(3)); break;
        default: break;
    }
}

}  // namespace vantrel
