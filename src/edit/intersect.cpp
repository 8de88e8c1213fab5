// Intersection Trim: cleans the junction of two walls drawn as double lines. The first click
// picks the four lines nearest to it and pairs them into the two walls; between the clicks the
// junction a click at the cursor would make is drawn; the second click appends that junction
// (an L corner, a tee or a cross, chosen by where the click lies relative to the walls) and
// erases the four lines, in one undo group. The function stays current for the next junction.
#include <algorithm>
#include <cmath>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "edit/frame.h"
#include "edit/texts.h"
#include "edit/trim.h"
#include "edit/trimgeom.h"
#include "files/files.h"
#include "tools/protocol.h"

namespace vantrel {

namespace {

using namespace trimgeom;

constexpr float kTwipsPerPixelAt96Dpi = 15.0f;
constexpr float kReachTwips = 2880.0f;  // two inches of the drawing area
constexpr float kMinimumPiece = 0.012f;
// Directions this close (radians) are parallel, also when drawn the opposite way.
constexpr double kParallelBand = 0.034;

// Most an Intersection Trim appends (a cross) and the records of a run: eight new lines and
// the four picked ones erased.
constexpr std::int64_t kMostPieces = 8;
constexpr std::int64_t kMostRecords = kMostPieces + 4;

// The reach of the search: the drawing length that two inches of the drawing area show.
float Reach(const Vary& v) {
    const WorldWindow world = v.surface->GetWorldWindow();
    double scale = v.FontScale;
    if (!(std::isfinite(scale) && scale > 0)) scale = 1;
    const float twips = static_cast<float>(v.surface->PixelWidth() * kTwipsPerPixelAt96Dpi * scale);
    if (!(twips > 0)) return 0;
    return world.width / (twips / kReachTwips);
}

// The nearest "on" line to p within the reach whose foot lies on it, other than those found.
std::int32_t NearestLine(const Vary& v, PointF p, const std::array<std::int32_t, 4>& found) {
    const auto& e = v.ent;
    float reach = Reach(v);
    std::int32_t best = -1;
    for (std::int32_t i = 1; i < v.EntityCount; ++i) {
        if (e.EntState[i] != EntStateCode::On || e.EntType[i] != kLine) continue;
        if (std::find(found.begin(), found.end(), i) != found.end()) continue;
        const PointF s = P1(v, i), en = P2(v, i);
        const float length = PointDistance(s, en);
        const auto u = UnitDirection(s, en);
        const PointF f = u ? FootOfPerpendicular(p, s, *u) : s;
        if (!(PointDistance(f, s) <= length && PointDistance(f, en) <= length)) continue;
        const float d = PointDistance(p, f);
        if (d <= reach) {
            reach = d;
            best = i;
        }
    }
    return best;
}

bool Parallel(double a, double b) {
    const double diff = Turn(b - a);
    return diff < kParallelBand || diff > kTwoPi - kParallelBand ||
           (diff > kPi - kParallelBand && diff < kPi + kParallelBand);
}

// The distance from p to the unbounded line of slot s.
float DistanceToLine(const Vary& v, PointF p, std::int32_t s) {
    const auto u = UnitDirection(P1(v, s), P2(v, s));
    if (!u) return PointDistance(p, P1(v, s));
    return PointDistance(p, FootOfPerpendicular(p, P1(v, s), *u));
}

// A pick that found no two double walls: the entry box says so and nothing changes.
void NoValidObjects(Vary& v) {
    v.XTrimLine = {-1, -1, -1, -1};
    v.CurStep = 0;
    v.frm.entry.Set(edittext::kNoValidObjects);
}

// Step 1: the four lines, paired into wall A (slots 0, 1) and wall B (slots 2, 3).
void PickWalls(Vary& v) {
    v.XTrimLine = {-1, -1, -1, -1};
    std::array<std::int32_t, 4> found{-1, -1, -1, -1};
    const PointF click{v.ClickX, v.ClickY};
    for (int k = 0; k < 4; ++k) {
        found[k] = NearestLine(v, click, found);
        if (found[k] == -1) {
            NoValidObjects(v);
            return;
        }
    }
    for (std::int32_t s : found) {
        if (edittext::IsHatchTag(v.ent.EntTag[s])) {
            v.CurStep = 0;
            v.dialogs->Message(edittext::kCantHatchIntersection, MsgButtons::Ok);
            return;
        }
    }
    std::array<double, 4> direction{};
    for (int k = 0; k < 4; ++k) {
        const auto d = DirectionTo(P1(v, found[k]), P2(v, found[k]));
        if (!d) {  // a line of no length belongs to no wall
            NoValidObjects(v);
            return;
        }
        direction[k] = *d;
    }
    // Line 0 takes slot 0, the last line parallel to it slot 1, the first and second of the
    // others slots 2 and 3.
    std::array<int, 4> label{1, -1, -1, -1};
    for (int k = 1; k < 4; ++k)
        if (Parallel(direction[0], direction[k])) label[k] = 2;
    int next = 3;
    for (int k = 1; k < 4 && next <= 4; ++k)
        if (label[k] == -1) label[k] = next++;
    std::array<std::int32_t, 4> slots{-1, -1, -1, -1};
    std::array<int, 4> index{-1, -1, -1, -1};
    for (int k = 0; k < 4; ++k) {
        if (label[k] == -1) continue;
        slots[label[k] - 1] = found[k];
        index[label[k] - 1] = k;
    }
    // Two double walls: both pairs filled, each pair parallel. Anything else is refused
    // before a line is marked, so the second click always has four lines to replace.
    for (std::int32_t s : slots)
        if (s == -1) {
            NoValidObjects(v);
            return;
        }
    if (!Parallel(direction[index[2]], direction[index[3]])) {
        NoValidObjects(v);
        return;
    }
    if (!RunFits(v, kMostPieces, kMostRecords)) return;

    v.XTrimLine = slots;
    v.XTrimCrossDist = {DistanceToLine(v, P1(v, slots[1]), slots[0]), 0,
                        DistanceToLine(v, P1(v, slots[3]), slots[2]), 0};
    for (std::int32_t s : slots) v.ent.EntState[s] = EntStateCode::Sel;
    v.CursorAngle = kSelectionMarker;
    RedrawAll(v);
    v.CursorAngle = 0;
    ShowPrompt(v);
}

// The four lines' points, in line order.
struct WallLines {
    std::array<PointF, 4> s, e;
};
WallLines LinesOf(const Vary& v) {
    WallLines w;
    for (int i = 0; i < 4; ++i) {
        w.s[i] = P1(v, v.XTrimLine[i]);
        w.e[i] = P2(v, v.XTrimLine[i]);
    }
    return w;
}

Direction UnitOrZero(PointF a, PointF b) { return UnitDirection(a, b).value_or(Direction{}); }

// The nearer line of a wall (lines i and i + 1): the smaller distance, i on a tie.
int NearerLine(const Vary& v, int i) {
    return v.XTrimCursorDist[i + 1] < v.XTrimCursorDist[i] ? i + 1 : i;
}

}  // namespace

bool XTrimLinesValid(const Vary& v) {
    for (std::int32_t s : v.XTrimLine)
        if (s < 1 || s >= v.EntityCount || v.ent.EntType[s] != kLine) return false;
    return true;
}

void XTrimFeet(Vary& v, PointF c) {
    const auto& e = v.ent;
    for (int i = 0; i < 4; ++i) {
        const std::int32_t s = v.XTrimLine[i];
        const PointF si = P1(v, s), ei = P2(v, s);
        PointF f = FootOfPerpendicular(c, si, UnitOrZero(si, ei));
        if (e.EntX1[s] == e.EntX2[s]) f = {si.x, c.y};
        if (e.EntY1[s] == e.EntY2[s]) f = {c.x, si.y};
        v.XTrimFootX[i] = f.x;
        v.XTrimFootY[i] = f.y;
        v.XTrimCursorDist[i] = PointDistance(c, f);
    }
}

int XTrimJunctionCode(const Vary& v) {
    auto inside = [&](float width, float sum) {
        const float low = static_cast<float>(width - width * 0.01);
        const float high = static_cast<float>(width + width * 0.01);
        return low < sum && sum < high;
    };
    const float sumA = v.XTrimCursorDist[0] + v.XTrimCursorDist[1];
    const float sumB = v.XTrimCursorDist[2] + v.XTrimCursorDist[3];
    return (inside(v.XTrimCrossDist[0], sumA) ? 3 : 0) + (inside(v.XTrimCrossDist[2], sumB) ? 1 : 0);
}

PointF XTrimCornerPoint(const Vary& v, int p, int q) {
    const WallLines w = LinesOf(v);
    const PointF sp = w.s[p], ep = w.e[p], sq = w.s[q], eq = w.e[q];
    const Direction up = UnitOrZero(sp, ep);
    const PointF g1 = FootOfPerpendicular(sq, sp, up);
    const PointF g2 = FootOfPerpendicular(eq, sp, up);
    PointF x = g1;
    if (!(PointDistance(g1, g2) < static_cast<float>(PointDistance(sp, ep) * 0.001))) {
        // The crossing of the two unbounded lines, however far along them it lies.
        const double dpx = ep.x - sp.x, dpy = ep.y - sp.y, dqx = eq.x - sq.x, dqy = eq.y - sq.y;
        const double cross = dpx * dqy - dpy * dqx;
        if (cross != 0) {
            const double t = ((sq.x - static_cast<double>(sp.x)) * dqy - (sq.y - static_cast<double>(sp.y)) * dqx) / cross;
            const PointF c{static_cast<float>(sp.x + t * dpx), static_cast<float>(sp.y + t * dpy)};
            if (std::isfinite(c.x) && std::isfinite(c.y)) x = c;
        }
    }
    const bool pVertical = sp.x == ep.x, pHorizontal = sp.y == ep.y;
    const bool qVertical = sq.x == eq.x, qHorizontal = sq.y == eq.y;
    if (pVertical && qHorizontal) x = {sp.x, sq.y};
    if (qVertical && pHorizontal) x = {sq.x, sp.y};
    return x;
}

PointF XTrimKeptEnd(const Vary& v, int i, PointF x) {
    const std::int32_t slot = v.XTrimLine[i];
    const PointF s = P1(v, slot), e = P2(v, slot);
    const PointF f{v.XTrimFootX[i], v.XTrimFootY[i]};
    const float d = PointDistance(x, f);
    const Direction u = UnitOrZero(f, x);
    const float t = static_cast<float>(d * 0.01);
    if (PointDistance(e, x) < t) return s;
    if (PointDistance(s, x) < t) return e;
    const bool sToward = PointDistance(s, Along(f, PointDistance(s, f), u)) < t;
    const bool eToward = PointDistance(e, Along(f, PointDistance(e, f), u)) < t;
    if (sToward && eToward) return PointDistance(s, f) > PointDistance(e, f) ? s : e;
    if (eToward) return e;
    return s;
}

XTrimJunction XTrimBuildJunction(const Vary& v) {
    XTrimJunction j;
    auto add = [&](PointF from, PointF to, int source) {
        j.pieces[static_cast<std::size_t>(j.count++)] = XTrimPiece{from, to, source};
    };
    auto corner = [&](int p, int q) {
        const PointF x = XTrimCornerPoint(v, p, q);
        const PointF kp = XTrimKeptEnd(v, p, x);
        const PointF kq = XTrimKeptEnd(v, q, x);
        add(kp, x, p);
        add(kq, x, q);
    };
    auto whole = [&](int i) {
        const std::int32_t s = v.XTrimLine[i];
        add(P1(v, s), P2(v, s), i);
    };
    const int nearA = NearerLine(v, 0), farA = 1 - nearA;
    const int nearB = NearerLine(v, 2), farB = 5 - nearB;
    switch (XTrimJunctionCode(v)) {
        case 0:  // L corner: both walls stop at the corner
            corner(nearA, nearB);
            corner(farA, farB);
            break;
        case 1:  // wall A runs through; wall B stops at its far line
            corner(2, farA);
            corner(3, farA);
            whole(nearA);
            break;
        case 3:  // wall B runs through; wall A stops at its far line
            corner(0, farB);
            corner(1, farB);
            whole(nearB);
            break;
        default:  // cross: both walls open into each other
            corner(0, 2);
            corner(1, 2);
            corner(0, 3);
            corner(1, 3);
            break;
    }
    return j;
}

void IntersectionTrimEditApply(Vary& v, EditRun& run) {
    XTrimFeet(v, PointF{v.ClickX, v.ClickY});
    const XTrimJunction j = XTrimBuildJunction(v);
    for (int k = 0; k < j.count; ++k) {
        const XTrimPiece& p = j.pieces[static_cast<std::size_t>(k)];
        if (PointDistance(p.from, p.to) < kMinimumPiece) continue;
        const std::int32_t source = v.XTrimLine[p.source];
        const std::int32_t n = run.StartCopy(source);
        WriteLinePiece(v, n, p.from, p.to);
        run.AppendCopy(n, source);
        MarkLayerUsed(v, v.ent.EntLayer[n]);
    }
}

void IntersectionTrimEditPreview(Vary& v) {
    if (v.CurStep != 1 || !XTrimLinesValid(v)) return;
    v.surface->RestoreCopy();
    XTrimFeet(v, PointF{v.CurX, v.CurY});
    const XTrimJunction j = XTrimBuildJunction(v);
    for (int k = 0; k < j.count; ++k) {
        const XTrimPiece& p = j.pieces[static_cast<std::size_t>(k)];
        v.surface->Line(p.from.x, p.from.y, p.to.x, p.to.y);
    }
}

void IntersectionTrimEditClick(Vary& v) {
    if (v.CurStep == 1) {
        PickWalls(v);
        return;
    }
    if (v.CurStep != 2) return;
    // The four lines the first click marked; without them nothing is appended or erased.
    bool marked = XTrimLinesValid(v);
    for (int i = 0; marked && i < 4; ++i)
        marked = v.ent.EntState[v.XTrimLine[i]] == EntStateCode::Sel;
    if (!marked) {
        v.CurStep = 0;
        DropSelection(v);
        RedrawAll(v);
        ShowPrompt(v);
        return;
    }
    if (!RunFits(v, kMostPieces, kMostRecords)) return;
    EditRun run(v);
    IntersectionTrimEditApply(v, run);
    v.CurStep = 0;
    // Exactly the four picked lines are erased, in slot order.
    std::array<std::int32_t, 4> picked = v.XTrimLine;
    std::sort(picked.begin(), picked.end());
    for (std::int32_t s : picked) run.Retire(s);
    DropSelection(v);
    run.Close();
    RedrawAll(v);
    ShowPrompt(v);
}

}  // namespace vantrel
