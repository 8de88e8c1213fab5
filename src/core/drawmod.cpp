// Drawing primitives: lines, circles, arcs, ellipses, points and rotated text on the drawing
// area, culled against the view rectangle and cut into pieces where they are large.
#include "core/drawmod.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numeric.h"

namespace vantrel {

namespace {

// The most pieces a line or an arc is cut into. Beyond it the pieces merely grow longer:
// a shape billions of view heights long must not stall the repaint.
constexpr std::int64_t kMaxPieces = std::int64_t{1} << 22;

// Fewest segments of a circle or an ellipse drawn as a polyline.
constexpr int kMinRoundSegments = 36;

float ViewHeight(const Vary& v) { return v.surface->GetWorldWindow().height; }

bool Finite(double a, double b, double c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Segments of a circle or an ellipse: a 16-bit count, 36 when it does not fit.
int RoundSegments(double exact) {
    const auto n = RoundHalfEven16(exact);
    if (!n) return kMinRoundSegments;
    return std::max<int>(kMinRoundSegments, *n);
}

}  // namespace

bool SegmentCulled(const Vary& v, double xa, double ya, double xb, double yb) {
    return (xa < v.ViewLeft && xb < v.ViewLeft) || (xa > v.ViewRight && xb > v.ViewRight) ||
           (ya < v.ViewTop && yb < v.ViewTop) || (ya > v.ViewBottom && yb > v.ViewBottom);
}

void DrawSegment(Vary& v, double xa, double ya, double xb, double yb) {
    if (!SegmentCulled(v, xa, ya, xb, yb)) v.surface->Line(xa, ya, xb, yb);
}

void DrawLine(Vary& v, float x1, float y1, float x2, float y2) {
    if (SegmentCulled(v, x1, y1, x2, y2)) return;
    const double h = ViewHeight(v);
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!std::isfinite(len)) return;
    if (len <= 2 * h || !(h > 0)) {
        v.surface->Line(x1, y1, x2, y2);
        return;
    }
    // Cut into n equal pieces and draw one stroke from the first piece that passes the
    // segment test to the last one that does.
    const std::int64_t n =
        std::clamp<std::int64_t>(RoundHalfEven(len / (2 * h)), 1, kMaxPieces);
    auto at = [&](std::int64_t k, double& x, double& y) {
        const double t = static_cast<double>(k) / static_cast<double>(n);
        x = x1 + dx * t;
        y = y1 + dy * t;
    };
    auto passes = [&](std::int64_t k) {
        double xa, ya, xb, yb;
        at(k, xa, ya);
        at(k + 1, xb, yb);
        return !SegmentCulled(v, xa, ya, xb, yb);
    };
    // Along a straight line each side test fails on one end of the range of t only, so the
    // pieces that pass are one run: piece k passes when (k + 1) / n >= tLow and k / n <= tHigh.
    // Find the run from these bounds and settle its ends on the pieces themselves.
    double tLow = 0, tHigh = 1;
    auto side = [&](double p0, double dp, double bound, bool beyondIsBelow) {
        if (dp == 0) return;
        const double t = (bound - p0) / dp;
        // The points beyond this side lie at t below the crossing when the coordinate grows
        // toward the inside.
        const bool beyondAtLowT = beyondIsBelow ? dp > 0 : dp < 0;
        if (beyondAtLowT) tLow = std::max(tLow, t);
        else tHigh = std::min(tHigh, t);
    };
    side(x1, dx, v.ViewLeft, true);
    side(x1, dx, v.ViewRight, false);
    side(y1, dy, v.ViewTop, true);
    side(y1, dy, v.ViewBottom, false);
    const double nd = static_cast<double>(n);
    std::int64_t lo = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(tLow * nd)) - 2,
                                               0, n - 1);
    std::int64_t hi = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil(tHigh * nd)) + 2,
                                               0, n - 1);
    // The estimate may miss by a piece or two through rounding: widen until the piece just
    // outside the run fails.
    while (lo > 0 && passes(lo - 1)) --lo;
    while (hi < n - 1 && passes(hi + 1)) ++hi;
    std::int64_t first = lo;
    while (first <= hi && !passes(first)) ++first;
    if (first > hi) return;
    std::int64_t last = hi;
    while (last > first && !passes(last)) --last;
    double xa, ya, xb, yb;
    at(first, xa, ya);
    at(last + 1, xb, yb);
    v.surface->Line(xa, ya, xb, yb);
}

void DrawCircle(Vary& v, float cx, float cy, float r) {
    if (!Finite(cx, cy, r)) return;  // a broken value draws nothing
    if (cx + r < v.ViewLeft || cx - r > v.ViewRight || cy - r > v.ViewBottom ||
        cy + r < v.ViewTop)
        return;
    const double h = ViewHeight(v);
    if (r < h / 2) {
        v.surface->Circle(cx, cy, r);
        return;
    }
    const int n = RoundSegments(2 * kPi * r / (h / 6));
    double xa = cx + static_cast<double>(r), ya = cy;
    for (int k = 1; k <= n; ++k) {
        const double a = k * kTwoPi / n;
        const double xb = cx + r * std::cos(a), yb = cy - r * std::sin(a);
        DrawSegment(v, xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    }
}

void DrawArc(Vary& v, float cx, float cy, float sx, float sy, float r, double startAngle,
             double endAngle) {
    if (!Finite(cx, cy, r) || !Finite(sx, sy, endAngle - startAngle)) return;
    const double h = ViewHeight(v);
    if (r < h) {
        v.surface->Arc(cx, cy, r, startAngle, endAngle);
        return;
    }
    double sweep = endAngle - startAngle;
    if (sweep < 0) sweep += kTwoPi;
    const double arcLength = 2 * kPi * r * sweep / kTwoPi;
    const double exact = arcLength / (h / 16);
    if (!std::isfinite(exact)) return;
    const std::int64_t n = std::clamp<std::int64_t>(RoundHalfEven(exact), 3, kMaxPieces);
    double xa = sx, ya = sy;
    for (std::int64_t k = 1; k <= n; ++k) {
        const double a = startAngle + static_cast<double>(k) * sweep / static_cast<double>(n);
        const double xb = cx + r * std::cos(a), yb = cy - r * std::sin(a);
        DrawSegment(v, xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    }
}

namespace {

// The ellipse about centre c with first-axis end e and axis ratio, as a closed polyline that
// starts at e and runs counter-clockwise on screen through work points p1 and p2.
void EllipsePolyline(Vary& v, int p1, int p2, float cx, float cy, float ex, float ey,
                     float ratio) {
    if (!Finite(cx, cy, ratio) || !Finite(ex, ey, 0)) return;
    const double h = ViewHeight(v);
    const double ax = static_cast<double>(ex) - cx, ay = static_cast<double>(ey) - cy;
    const double a = std::sqrt(ax * ax + ay * ay);
    double ux = 1, uy = 0;
    if (a > 0) {
        ux = ax / a;
        uy = ay / a;
    }
    const double wx = uy, wy = -ux;  // u turned a quarter turn counter-clockwise on screen
    const double b = a * ratio;
    const int n = RoundSegments(2 * kPi * a / (h / 6));
    v.WorkX[p1] = ex;
    v.WorkY[p1] = ey;
    for (int k = 1; k <= n; ++k) {
        const double t = k * kTwoPi / n;
        const double c = std::cos(t), s = std::sin(t);
        v.WorkX[p2] = static_cast<float>(cx + a * c * ux + b * s * wx);
        v.WorkY[p2] = static_cast<float>(cy + a * c * uy + b * s * wy);
        DrawSegment(v, v.WorkX[p1], v.WorkY[p1], v.WorkX[p2], v.WorkY[p2]);
        v.WorkX[p1] = v.WorkX[p2];
        v.WorkY[p1] = v.WorkY[p2];
    }
}

}  // namespace

void DrawEllipse(Vary& v) {
    EllipsePolyline(v, 1, 2, v.WorkX[3], v.WorkY[3], v.WorkX[2], v.WorkY[2], v.WorkX[6]);
}

void RedrawEllipse(Vary& v) {
    EllipsePolyline(v, 11, 12, v.WorkX[13], v.WorkY[13], v.WorkX[12], v.WorkY[12], v.WorkX[16]);
}

void DrawPoint(Vary& v) { v.surface->Point(v.WorkX[1], v.WorkY[1]); }

void RedrawPoint(Vary& v) { v.surface->Point(v.WorkX[11], v.WorkY[11]); }

std::optional<std::int16_t> TextEscapement(double angle) { return RoundHalfEven16(angle * 10); }

void DrawRotatedText(Vary& v, const std::string& text, float x, float y, double angle,
                     Colour colour) {
    // The text turns in whole tenths of a degree; an angle whose tenths do not fit 16 bits
    // makes no font, and nothing is written.
    const auto tenths = TextEscapement(angle);
    if (!tenths) return;
    v.surface->Text(text, static_cast<double>(RoundHalfEven(x)),
                    static_cast<double>(RoundHalfEven(y)), *tenths / 10.0, colour);
}

void ShiftTextAnchor(Vary& v, int slot) {
    if (slot < 0 || slot >= kEntitySlots) return;
    const double degrees = v.ent.EntD1[slot];
    const double w = v.WorkDistance;
    if (v.ent.EntType[slot] != kText) {
        // The repaint keeps the drawing area's font at hand; read it only outside a repaint.
        const double size = v.PenFontValid ? v.PenFont.size : v.surface->Font().size;
        if (size > 0) v.ent.EntS3[slot] = static_cast<float>(w / size);
    }
    if (degrees == 0) {
        v.WorkX[18] = static_cast<float>(v.WorkX[18] - w);
    } else if (degrees == 90) {
        v.WorkY[18] = static_cast<float>(v.WorkY[18] + w);
    } else if (degrees == 180) {
        v.WorkX[18] = static_cast<float>(v.WorkX[18] + w);
    } else if (degrees == 270) {
        v.WorkY[18] = static_cast<float>(v.WorkY[18] - w);
    } else {
        const double theta = degrees * kRadPerDeg;
        v.WorkX[18] = static_cast<float>(v.WorkX[18] - w * std::cos(theta));
        v.WorkY[18] = static_cast<float>(v.WorkY[18] + w * std::sin(theta));
    }
}

}  // namespace vantrel
