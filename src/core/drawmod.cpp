// Drawing primitives: lines, circles, arcs, ellipses, points and rotated text on the drawing
// area, culled against the view rectangle and cut into pieces where they are large.
#include "core/drawmod.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

// The most pieces a line or an arc is cut into. Beyond it the pieces merely grow longer:
// a shape billions of view heights long must not stall the repaint.
constexpr std::int64_t kMaxPieces = std::int64_t{1} << 22;

// Fewest segments of a circle or an ellipse drawn as a polyline.
constexpr int kMinRoundSegments = 36;

// The most pieces of one circle or arc visited in a repaint. The pieces over the view are
// far fewer (a few hundred at any zoom); the bound only holds where angles from a damaged
// file lose all precision.
constexpr std::int64_t kMaxVisitedPieces = std::int64_t{1} << 16;

constexpr double kFullTurn = 2 * kExactPi;
constexpr double kHuge = 1e30;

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

namespace {

// Where a circle meets the view. The polyline of a large circle or arc has its pieces
// spaced by the view's height, so a radius far beyond the view would mean millions of
// pieces, nearly all of them outside. Only the pieces over the parts of the circle that lie
// in the view (widened by a margin) are visited; the others could never pass the segment
// test, so what is drawn is the same.

// The spans of angle t (from a0, 0 <= t <= total, total at most a turn) over which the point
// (cx + r cos(a0 + t), cy - r sin(a0 + t)) lies in the view rectangle widened by m.
std::vector<std::pair<double, double>> SpansInView(const Vary& v, double cx, double cy, double r, double a0,
                                                   double total, double m) {
    std::vector<std::pair<double, double>> spans;
    const double left = v.ViewLeft - m, right = v.ViewRight + m;
    const double top = v.ViewTop - m, bottom = v.ViewBottom + m;
    if (!(m < kHuge) || (cx - r >= left && cx + r <= right && cy - r >= top && cy + r <= bottom)) {
        spans.emplace_back(0, total);
        return spans;
    }
    if (cx + r < left || cx - r > right || cy + r < top || cy - r > bottom) return spans;
    double cuts[10];
    int count = 0;
    cuts[count++] = 0;
    auto cut = [&](double a) {
        double t = std::fmod(a - a0, kFullTurn);
        if (t < 0) t += kFullTurn;
        if (t > 0 && t < total) cuts[count++] = t;
    };
    // Crossings with the vertical sides x = X and the horizontal sides y = Y; atan2 keeps
    // them exact near the tangent points of a huge radius.
    auto vertical = [&](double x) {
        const double dx = x - cx;
        if (std::fabs(dx) > r) return;
        const double dy = std::sqrt((r - dx) * (r + dx));
        cut(std::atan2(dy, dx));
        cut(std::atan2(-dy, dx));
    };
    auto horizontal = [&](double y) {
        const double dy = cy - y;
        if (std::fabs(dy) > r) return;
        const double dx = std::sqrt((r - dy) * (r + dy));
        cut(std::atan2(dy, dx));
        cut(std::atan2(dy, -dx));
    };
    vertical(left);
    vertical(right);
    horizontal(top);
    horizontal(bottom);
    // At most nine cuts: sort them in place.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    cuts[count++] = total;
    for (int i = 0; i + 1 < count; ++i) {
        const double t1 = cuts[i], t2 = cuts[i + 1];
        if (!(t2 > t1)) continue;
        const double a = a0 + (t1 + t2) / 2;
        const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
        if (x < left || x > right || y < top || y > bottom) continue;
        if (!spans.empty() && spans.back().second >= t1) spans.back().second = t2;
        else spans.emplace_back(t1, t2);
    }
    return spans;
}

// The polyline of n pieces on the circle about (cx, cy) of radius r: it starts at (x0, y0)
// and its k-th point, k = 1 to n, lies at angle a0 + k total / n. Each piece passes the
// segment test or is skipped, and only the pieces that can pass are visited.
void DrawRoundPolyline(Vary& v, double cx, double cy, double r, double a0, double total, std::int64_t n,
                       double x0, double y0) {
    if (n < 1 || !(r > 0) || !(total > 0)) return;
    const double nd = static_cast<double>(n);
    const double step = total / nd;
    // A piece that passes the test has a bounding box that meets the view, and its arc
    // lies within the chord's length plus its bulge of that box: within 2 r step. The
    // rest of the margin covers the rounding of the angles.
    const double slack = r * 1e-9 * (1 + std::fabs(a0));
    const double margin = 2 * r * step + slack;
    auto point = [&](std::int64_t k, double& x, double& y) {
        if (k == 0) {
            x = x0;
            y = y0;
            return;
        }
        const double a = a0 + static_cast<double>(k) * total / nd;
        x = cx + r * std::cos(a);
        y = cy - r * std::sin(a);
    };
    // The first piece starts at the given point, which may lie anywhere: always try it.
    std::vector<std::pair<std::int64_t, std::int64_t>> runs{{1, 1}};
    for (const auto& [t1, t2] : SpansInView(v, cx, cy, r, a0, total, margin)) {
        const double lo = std::floor(t1 / step) - 1, hi = std::ceil(t2 / step) + 2;
        const std::int64_t first = lo < 1 ? 1 : static_cast<std::int64_t>(std::min(lo, nd));
        const std::int64_t last = hi > nd ? n : static_cast<std::int64_t>(std::max(hi, 1.0));
        if (first <= runs.back().second + 1) runs.back().second = std::max(runs.back().second, last);
        else runs.emplace_back(first, last);
    }
    std::int64_t budget = kMaxVisitedPieces;
    for (const auto& [first, last] : runs) {
        double xa, ya, xb, yb;
        point(first - 1, xa, ya);
        for (std::int64_t k = first; k <= last && budget > 0; ++k, --budget) {
            point(k, xb, yb);
            DrawSegment(v, xa, ya, xb, yb);
            xa = xb;
            ya = yb;
        }
    }
}

}  // namespace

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
    DrawRoundPolyline(v, cx, cy, r, 0, kTwoPi, n, cx + static_cast<double>(r), cy);
}

void DrawArc(Vary& v, float cx, float cy, float sx, float sy, float r, double startAngle,
             double endAngle) {
    // Angles more than a few turns out (only a damaged file holds them) lose their whole
    // turns first, so that the arc is drawn as the same arc within one turn.
    startAngle = BoundedAngle(startAngle);
    endAngle = BoundedAngle(endAngle);
    if (!Finite(cx, cy, r) || !Finite(sx, sy, endAngle - startAngle)) return;
    const double h = ViewHeight(v);
    if (r < h) {
        v.surface->Arc(cx, cy, r, startAngle, endAngle);
        return;
    }
    double sweep = endAngle - startAngle;
    if (sweep < 0) sweep += kTwoPi;
    // Angles more than a turn apart (only a damaged file holds them): the arc still runs
    // counter-clockwise from the start angle to the end angle, and never more than a turn.
    if (sweep < 0) sweep = std::fmod(sweep, kTwoPi) + kTwoPi;
    sweep = std::min(sweep, kTwoPi);
    const double arcLength = 2 * kPi * r * sweep / kTwoPi;
    const double exact = arcLength / (h / 16);
    if (!std::isfinite(exact)) return;
    const std::int64_t n = std::clamp<std::int64_t>(RoundHalfEven(exact), 3, kMaxPieces);
    DrawRoundPolyline(v, cx, cy, r, startAngle, sweep, n, sx, sy);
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
