// Place Hatch: the boundary clicks and the driver of one placement, the cell grid and its
// scan lines, the fill with its clipping of lines, circles and arcs, the inside test and
// the appending of the pieces as one hatch group.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/drawmod.h"
#include "core/geometry.h"
#include "core/shared_texts.h"
#include "core/textroom.h"
#include "core/undo.h"
#include "files/files.h"
#include "files/texts.h"
#include "hatch/hatch.h"
#include "hatch/texts.h"
#include "tools/protocol.h"

namespace vantrel {

namespace {

constexpr float kFarAway = 1000000.0f;
// The cell walk visits every cell of the grid box; a box of more cells is refused.
constexpr double kMostGridCells = 16000000.0;

float Dist(float ax, float ay, float bx, float by) {
    const float dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

// A boundary segment with its length and unit direction.
struct Side {
    float x1, y1, x2, y2, len, ux, uy;
};

Side SideOf(const Vary& v, int s) {
    Side d{v.BoundaryX1[s], v.BoundaryY1[s], v.BoundaryX2[s], v.BoundaryY2[s], 0, 0, 0};
    d.len = Dist(d.x1, d.y1, d.x2, d.y2);
    if (d.len > 0) {
        d.ux = (d.x2 - d.x1) / d.len;
        d.uy = (d.y2 - d.y1) / d.len;
    }
    return d;
}

void Foot(const Side& d, float px, float py, float& fx, float& fy) {
    const float t = (px - d.x1) * d.ux + (py - d.y1) * d.uy;
    fx = d.x1 + t * d.ux;
    fy = d.y1 + t * d.uy;
}

bool OnSide(const Side& d, float qx, float qy) {
    return Dist(d.x1, d.y1, qx, qy) + Dist(d.x2, d.y2, qx, qy) <= d.len + 0.001f * d.len;
}

bool AlongGridEdge(const Vary& v, float x1, float y1, float x2, float y2) {
    return (x1 == x2 && (x1 == v.BoundaryMinX || x1 == v.BoundaryMaxX)) ||
           (y1 == y2 && (y1 == v.BoundaryMinY || y1 == v.BoundaryMaxY));
}

void Nudge(Vary& v, int i) {
    for (int s = 0; s <= v.BoundaryCount; ++s)
        if (v.PieceMidX[i] == v.BoundaryX1[s]) v.PieceMidX[i] += 0.001f;
}

// The next free row of the piece table, or -1 (the placement is then refused).
int NewPiece(Vary& v, int r, std::int16_t type) {
    if (v.PieceCount >= kHatchTableRows) {
        v.HatchTableFull = true;
        return -1;
    }
    const int i = v.PieceCount++;
    v.PieceType[i] = type;
    v.PieceSource[i] = static_cast<std::int16_t>(r);
    v.PieceOn[i] = true;
    return i;
}

bool AddCrossing(Vary& v, float x, float y, double angle = 0) {
    if (v.CrossCount >= kHatchTableRows) {
        v.HatchTableFull = true;
        return false;
    }
    const int c = v.CrossCount++;
    v.CrossX[c] = x;
    v.CrossY[c] = y;
    v.CrossAngle[c] = angle;
    v.CrossMark[c] = 1.0f;
    return true;
}

void LinePiece(Vary& v, int r, float ax, float ay, float bx, float by) {
    const int i = NewPiece(v, r, kLine);
    if (i < 0) return;
    v.PieceX1[i] = ax;
    v.PieceY1[i] = ay;
    v.PieceX2[i] = bx;
    v.PieceY2[i] = by;
    const float len = Dist(ax, ay, bx, by);
    if (len > 0) {
        v.PieceMidX[i] = ax + (len / 2) * ((bx - ax) / len);
        v.PieceMidY[i] = ay + (len / 2) * ((by - ay) / len);
    } else {
        v.PieceMidX[i] = ax;
        v.PieceMidY[i] = ay;
    }
    Nudge(v, i);
}

double Sweep(double a, double b) {
    double s = b - a;
    if (s < 0) s += kTwoPi;
    return s;
}

void ArcPiece(Vary& v, int r, float cx, float cy, float radius, double a, double b) {
    const int i = NewPiece(v, r, kArc);
    if (i < 0) return;
    v.PieceX1[i] = cx;
    v.PieceY1[i] = cy;
    v.PieceRadius[i] = radius;
    v.PieceAngle2[i] = a;
    v.PieceAngle3[i] = b;
    const double sweep = Sweep(a, b);
    double m = a + sweep / 2;
    if (m > kTwoPi) m -= kTwoPi;
    const PointF mid = PointOnCircleAt({cx, cy}, radius, m);
    v.PieceMidX[i] = mid.x;
    v.PieceMidY[i] = mid.y;
    Nudge(v, i);
    if (static_cast<float>(sweep) < 0.07f) v.PieceOn[i] = false;
}

// The crossings of the circle (cx, cy, R) with the boundary, segment by segment.
void CircleCrossings(Vary& v, float cx, float cy, float radius) {
    v.CrossCount = 0;
    for (int s = 0; s <= v.BoundaryCount; ++s) {
        const Side d = SideOf(v, s);
        if (AlongGridEdge(v, d.x1, d.y1, d.x2, d.y2)) continue;
        float q[2][2];
        if (0.01f * radius > Dist(d.x1, d.y1, cx, cy)) {
            q[0][0] = cx + radius * d.ux;
            q[0][1] = cy + radius * d.uy;
            q[1][0] = cx - radius * d.ux;
            q[1][1] = cy - radius * d.uy;
        } else {
            float fx, fy;
            Foot(d, cx, cy, fx, fy);
            const float dd = Dist(cx, cy, fx, fy);
            if (!(radius > dd)) continue;
            const float h = std::sqrt(radius * radius - dd * dd);
            q[0][0] = fx + h * d.ux;
            q[0][1] = fy + h * d.uy;
            q[1][0] = fx - h * d.ux;
            q[1][1] = fy - h * d.uy;
        }
        for (auto& p : q) {
            const double angle = DirectionAngle<float>(cx, cy, p[0], p[1]).value_or(0.0);
            if (OnSide(d, p[0], p[1]) && !AddCrossing(v, p[0], p[1], angle)) return;
        }
    }
}

void RotatePoint(float ox, float oy, double by, float& x, float& y) {
    if (x == ox && y == oy) return;
    const PointF q = TurnAbout({x, y}, {ox, oy}, by, Dist(x, y, ox, oy));
    x = q.x;
    y = q.y;
}

void ResetScratch(Vary& v) {
    v.PieceCount = 0;
    v.CrossCount = 0;
    v.ScanSegCount = 0;
    v.ScanSeg2Count = 0;
    v.HatchTableFull = false;
}

// The end of a placement or of a dropped boundary.
void EndPlacement(Vary& v) {
    v.BoundaryX1[0] = kFarAway;
    v.BoundaryY1[0] = kFarAway;
    v.CurStep = 0;
    v.BoundaryCount = 0;
    ResetScratch(v);
    v.frm.Caption = std::string(hatchtext::kCaptionHead) + v.DrawingName + hatchtext::kPlacedCaption;
    RedrawAll(v);
}

bool PatternExists(const Vary& v) {
    return v.CurHatch != kNoHatch && HatchNameTaken(v, v.CurHatch);
}

}  // namespace

// ---- The boundary and the driver ----

void PlaceHatchClick(Vary& v) {
    if (v.CurStep == 1) {
        v.BoundaryCount = 0;
        ShowPrompt(v);
        return;
    }
    if (v.CurStep <= 0) return;
    ShowPrompt(v);
    // Only a boundary with a segment stored closes, and only on its own first point: until
    // then slot 0 still holds the start of an earlier boundary.
    if (v.BoundaryCount == 0 || v.CurX != v.BoundaryX1[0] || v.CurY != v.BoundaryY1[0]) {
        // The last slot is kept for the closing segment: a click past it stores nothing.
        if (v.BoundaryCount >= kBoundarySegments - 1) return;
        const int s = v.BoundaryCount;
        v.BoundaryX1[s] = v.LastX;
        v.BoundaryY1[s] = v.LastY;
        v.BoundaryX2[s] = v.CurX;
        v.BoundaryY2[s] = v.CurY;
        v.BoundaryCount += 1;
        v.LastX = v.CurX;
        v.LastY = v.CurY;
        return;
    }
    if (v.BoundaryCount < 2) {
        EndPlacement(v);
        return;
    }
    // A pattern that is not in the library (removed, or none chosen) fills nothing.
    if (!PatternExists(v)) {
        v.dialogs->Message(hatchtext::kNoneLoaded, MsgButtons::Ok);
        EndPlacement(v);
        return;
    }
    const int last = v.BoundaryCount;
    v.BoundaryX1[last] = v.LastX;
    v.BoundaryY1[last] = v.LastY;
    v.BoundaryX2[last] = v.CurX;
    v.BoundaryY2[last] = v.CurY;
    v.CurStep = 0;

    if (v.HatchRotation != 0) {
        RedrawAll(v);
        const float ox = v.BoundaryX1[0], oy = v.BoundaryY1[0];
        for (int s = 0; s <= last; ++s) RotatePoint(ox, oy, -v.HatchRotation, v.BoundaryX1[s], v.BoundaryY1[s]);
        for (int s = 0; s <= last; ++s) RotatePoint(ox, oy, -v.HatchRotation, v.BoundaryX2[s], v.BoundaryY2[s]);
    }

    ResetScratch(v);
    if (ChooseHatchCells(v)) {
        v.PieceCount = 0;
        FillHatchCells(v);
    }
    EndPlacement(v);
}

void PlaceHatchPreview(Vary& v) {
    if (v.CurStep <= 0) return;
    v.surface->RestoreCopy();
    DrawLine(v, v.LastX, v.LastY, v.CurX, v.CurY);
    for (int s = 0; s < v.BoundaryCount && s < kBoundarySegments; ++s)
        DrawLine(v, v.BoundaryX1[s], v.BoundaryY1[s], v.BoundaryX2[s], v.BoundaryY2[s]);
}

// ---- The cell grid ----

namespace {

float NearestCells(float d, float w) {
    double n = std::nearbyint(static_cast<double>(d) / w);
    if (static_cast<float>(n * w) < d) n += 1;
    return static_cast<float>(n);
}

// The crossings of one scan line, paired in order along the line into runs.
template <class Add>
void PairCrossings(Vary& v, bool byY, Add add) {
    if (v.CrossCount < 2) return;
    std::vector<int> order(v.CrossCount);
    std::iota(order.begin(), order.end(), 0);
    const auto& key = byY ? v.CrossY : v.CrossX;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[a] < key[b]; });
    for (size_t i = 0; i + 1 < order.size(); i += 2) {
        v.CrossMark[order[i]] = v.CrossMark[order[i + 1]] = 2.0f;
        add(key[order[i]], key[order[i + 1]]);
    }
}

// The meeting point of a scan line at `s` across (a1, b1) - (a2, b2), a along the scan
// direction's normal: b1 + |b2 - b1| * |s - a1| / |a2 - a1| towards b2.
float Meet(float s, float a1, float b1, float a2, float b2) {
    if (b1 == b2) return b1;
    const float t = std::fabs(s - a1) / std::fabs(a2 - a1);
    const float step = std::fabs(b2 - b1) * t;
    return b2 > b1 ? b1 + step : b1 - step;
}

// The grid of cells about the boundary, from its first point by whole cells of w by h
// outwards to the boundary's extents, into BoundaryMin/Max; and the largest first points
// of its segments, into BoundaryLimit. False, with the message, for a grid the tables
// cannot hold or one so fine that a step of one cell does not move the running sums.
bool LayCellGrid(Vary& v, float w, float h) {
    const int last = v.BoundaryCount;
    const float x0 = v.BoundaryX1[0], y0 = v.BoundaryY1[0];
    float minX = x0, minY = y0, maxX = x0, maxY = y0;
    float limX = x0, limY = y0;
    for (int s = 0; s <= last; ++s) {
        for (float x : {v.BoundaryX1[s], v.BoundaryX2[s]}) minX = std::min(minX, x), maxX = std::max(maxX, x);
        for (float y : {v.BoundaryY1[s], v.BoundaryY2[s]}) minY = std::min(minY, y), maxY = std::max(maxY, y);
        limX = std::max(limX, v.BoundaryX1[s]);
        limY = std::max(limY, v.BoundaryY1[s]);
    }
    v.BoundaryLimitX = limX;
    v.BoundaryLimitY = limY;
    const double nl = NearestCells(x0 - minX, w) + 1.0, nr = NearestCells(maxX - x0, w);
    const double nt = NearestCells(y0 - minY, h) + 1.0, nb = NearestCells(maxY - y0, h);
    v.BoundaryMinX = x0 - static_cast<float>(nl * w);
    v.BoundaryMaxX = x0 + static_cast<float>(nr * w);
    v.BoundaryMinY = y0 - static_cast<float>(nt * h);
    v.BoundaryMaxY = y0 + static_cast<float>(nb * h);

    const double columns = (nl + nr + 1), rows = (nt + nb + 1);
    const bool tooFine = v.BoundaryMinX + w == v.BoundaryMinX || v.BoundaryMaxX - w == v.BoundaryMaxX ||
                         v.BoundaryMinY + h == v.BoundaryMinY || v.BoundaryMaxY - h == v.BoundaryMaxY;
    if (tooFine || columns >= kHatchTableRows || rows >= kHatchTableRows || columns * rows > kMostGridCells) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        return false;
    }
    return true;
}

// One pass of scan lines over the grid, a cell apart: the vertical pass (lines x = s, their
// runs inside the boundary along y, into ScanSeg) or the horizontal one (lines y = s, runs
// along x, into ScanSeg2). Gives where each line's runs begin, and one past the last line's.
// A run past the table's end sets HatchTableFull.
std::vector<int> ScanPass(Vary& v, bool vertical) {
    std::vector<int> first{0};
    std::int32_t& count = vertical ? v.ScanSegCount : v.ScanSeg2Count;
    count = 0;
    auto add = [&](float at, float a, float b) {
        if (count >= kHatchTableRows) {
            v.HatchTableFull = true;
            return;
        }
        if (vertical) {
            v.ScanSegAX[count] = at;
            v.ScanSegAY[count] = a;
            v.ScanSegBY[count] = b;
        } else {
            v.ScanSeg2AY[count] = at;
            v.ScanSeg2AX[count] = a;
            v.ScanSeg2BX[count] = b;
        }
        count += 1;
    };
    const float from = vertical ? v.BoundaryMinX : v.BoundaryMinY;
    const float to = vertical ? v.BoundaryMaxX : v.BoundaryMaxY;
    const float step = vertical ? v.HatchCellWidth : v.HatchCellHeight;
    const int last = v.BoundaryCount;
    for (float s = from; s < to; s = s + step) {
        v.CrossCount = 0;
        for (int g = 0; g <= last; ++g) {
            // Across the scan lines (a) and along them (b).
            const float a1 = vertical ? v.BoundaryX1[g] : v.BoundaryY1[g], b1 = vertical ? v.BoundaryY1[g] : v.BoundaryX1[g];
            const float a2 = vertical ? v.BoundaryX2[g] : v.BoundaryY2[g], b2 = vertical ? v.BoundaryY2[g] : v.BoundaryX2[g];
            if (a1 == a2) {
                if (b1 != b2 && s == a1) add(a1, std::min(b1, b2), std::max(b1, b2));
                continue;
            }
            const bool meets = a1 < a2 ? (a1 <= s && s < a2) : (a2 < s && s <= a1);
            if (!meets) continue;
            const float m = Meet(s, a1, b1, a2, b2);
            if (vertical) AddCrossing(v, s, m);
            else AddCrossing(v, m, s);
        }
        PairCrossings(v, vertical, [&](float a, float b) { add(s, a, b); });
        first.push_back(count);
    }
    return first;
}

// The cell walk: the cells a run of either pass meets, into CellOrigin. Line c of a pass
// lies exactly on the edge that the walk's running sums give the c-th column (row), so each
// side looks only at the runs of its line. False, with the message, past the table's end.
bool WalkCells(Vary& v, const std::vector<int>& vFirst, const std::vector<int>& hFirst) {
    const float w = v.HatchCellWidth, h = v.HatchCellHeight;
    const int vLines = static_cast<int>(vFirst.size()) - 1, hLines = static_cast<int>(hFirst.size()) - 1;
    auto vSide = [&](int line, float T, float B) {
        if (line >= vLines) return false;
        for (int i = vFirst[line]; i < vFirst[line + 1]; ++i) {
            const float a = v.ScanSegAY[i], b = v.ScanSegBY[i];
            if ((a <= T && b >= B) || (T < b && b < B) || (T < a && a < B)) return true;
        }
        return false;
    };
    auto hSide = [&](int line, float L, float R) {
        if (line >= hLines) return false;
        for (int i = hFirst[line]; i < hFirst[line + 1]; ++i) {
            const float a = v.ScanSeg2AX[i], b = v.ScanSeg2BX[i];
            if ((a <= L && b >= R) || (L < b && b < R) || (L < a && a < R)) return true;
        }
        return false;
    };
    int count = 0;
    float T = v.BoundaryMinY, B = v.BoundaryMinY + h;
    for (int row = 0; T < v.BoundaryMaxY; ++row) {
        float L = v.BoundaryMinX, R = v.BoundaryMinX + w;
        for (int col = 0; L < v.BoundaryMaxX; ++col) {
            if (vSide(col, T, B) || vSide(col + 1, T, B) || hSide(row, L, R) || hSide(row + 1, L, R)) {
                if (count >= kHatchTableRows) {
                    v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
                    return false;
                }
                v.CellOriginX[count] = L;
                v.CellOriginY[count] = T;
                ++count;
            }
            L = L + w;
            R = R + w;
        }
        T = T + h;
        B = B + h;
    }
    v.CellCount = count - 1;
    return true;
}

}  // namespace

bool ChooseHatchCells(Vary& v) {
    v.CellCount = -1;
    int k = -1;
    for (int r = 0; r < v.HatchLibCount && k < 0; ++r)
        if (v.HatchLibName[r] == v.CurHatch) k = r;
    if (k < 0) return false;
    const float w = v.HatchScale * v.HatchLibCellWidth[k];
    const float h = v.HatchScale * v.HatchLibCellHeight[k];
    v.HatchCellWidth = w;
    v.HatchCellHeight = h;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        v.dialogs->Message(hatchtext::kNoCell, MsgButtons::Ok);
        return false;
    }
    if (!LayCellGrid(v, w, h)) return false;
    const std::vector<int> vFirst = ScanPass(v, true);
    const std::vector<int> hFirst = ScanPass(v, false);
    v.CrossCount = 0;
    if (v.HatchTableFull) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        return false;
    }
    if (!WalkCells(v, vFirst, hFirst)) return false;
    v.ScanSegCount -= 1;
    v.ScanSeg2Count -= 1;
    return true;
}

// ---- The fill ----

void FillHatchCells(Vary& v) {
    std::vector<int> rows;
    for (int r = 0; r < v.HatchLibCount; ++r)
        if (v.HatchLibName[r] == v.CurHatch) rows.push_back(r);
    for (int k = 0; k <= v.CellCount && !v.HatchTableFull; ++k) {
        for (int r : rows) {
            switch (v.HatchLibType[r]) {
            case kLine: ClipHatchLine(v, k, r); break;
            case kCircle: ClipHatchCircle(v, k, r); break;
            case kArc: ClipHatchArc(v, k, r); break;
            case kPoint: AddHatchPoint(v, k, r); break;
            default: break;
            }
            if (v.HatchTableFull) break;
        }
    }
    // More pieces than the table holds: refused before anything is appended.
    if (v.HatchTableFull) {
        v.PieceCount = 0;
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        return;
    }
    KeepInsidePieces(v);
    AppendHatchPieces(v);
}

void ClipHatchLine(Vary& v, int k, int r) {
    const float s = v.HatchScale;
    const float p1x = v.CellOriginX[k] + s * v.HatchLibX1[r], p1y = v.CellOriginY[k] + s * v.HatchLibY1[r];
    const float p2x = v.CellOriginX[k] + s * v.HatchLibX2[r], p2y = v.CellOriginY[k] + s * v.HatchLibY2[r];
    if (AlongGridEdge(v, p1x, p1y, p2x, p2y)) return;
    const float plen = Dist(p1x, p1y, p2x, p2y);
    // A crossing lies within a few hundredths of its length of the copy and of the side
    // (the on-segment tests allow a thousandth of the length over): a side whose box,
    // widened by a twentieth of its length, misses the copy's box so widened gives none.
    const float pm = 0.05f * plen;
    const float pl = std::min(p1x, p2x) - pm, pr = std::max(p1x, p2x) + pm;
    const float pt = std::min(p1y, p2y) - pm, pb = std::max(p1y, p2y) + pm;
    v.CrossCount = 0;
    for (int g = 0; g <= v.BoundaryCount; ++g) {
        const float bx1 = v.BoundaryX1[g], by1 = v.BoundaryY1[g], bx2 = v.BoundaryX2[g], by2 = v.BoundaryY2[g];
        const float sm = 0.05f * (std::fabs(bx2 - bx1) + std::fabs(by2 - by1));
        if (std::max(bx1, bx2) + sm < pl || std::min(bx1, bx2) - sm > pr || std::max(by1, by2) + sm < pt ||
            std::min(by1, by2) - sm > pb)
            continue;
        const Side d = SideOf(v, g);
        const bool sideV = d.x1 == d.x2, sideH = d.y1 == d.y2, copyV = p1x == p2x, copyH = p1y == p2y;
        if ((sideV && copyV) || (sideH && copyH)) continue;
        float cx, cy;
        if (sideV && copyH) {
            cx = d.x1;
            cy = p1y;
        } else if (sideH && copyV) {
            cx = p1x;
            cy = d.y1;
        } else {
            float f1x, f1y, f2x, f2y;
            Foot(d, p1x, p1y, f1x, f1y);
            Foot(d, p2x, p2y, f2x, f2y);
            const float h1 = Dist(p1x, p1y, f1x, f1y), h2 = Dist(p2x, p2y, f2x, f2y);
            if (h1 + h2 == 0) continue;  // the copy lies along the side: no crossing
            const float t = h1 / (h1 + h2);
            cx = f1x + t * (f2x - f1x);
            cy = f1y + t * (f2y - f1y);
        }
        const bool onCopy = Dist(p1x, p1y, cx, cy) + Dist(p2x, p2y, cx, cy) <= plen + 0.001f * plen;
        if (onCopy && OnSide(d, cx, cy) && !AddCrossing(v, cx, cy)) return;
    }
    float ax = p1x, ay = p1y;
    for (int n = 0; n < v.CrossCount; ++n) {
        int best = -1;
        float nearest = kFarAway;
        for (int c = 0; c < v.CrossCount; ++c) {
            if (v.CrossMark[c] != 1.0f) continue;
            const float d = Dist(ax, ay, v.CrossX[c], v.CrossY[c]);
            if (d < nearest) {
                nearest = d;
                best = c;
            }
        }
        if (best < 0) break;
        LinePiece(v, r, ax, ay, v.CrossX[best], v.CrossY[best]);
        v.CrossMark[best] = 2.0f;
        ax = v.CrossX[best];
        ay = v.CrossY[best];
    }
    LinePiece(v, r, ax, ay, p2x, p2y);
}

void AddHatchPoint(Vary& v, int k, int r) {
    const int i = NewPiece(v, r, kPoint);
    if (i < 0) return;
    v.PieceX1[i] = v.PieceMidX[i] = v.CellOriginX[k] + v.HatchScale * v.HatchLibX1[r];
    v.PieceY1[i] = v.PieceMidY[i] = v.CellOriginY[k] + v.HatchScale * v.HatchLibY1[r];
    Nudge(v, i);
}

void ClipHatchCircle(Vary& v, int k, int r) {
    const float cx = v.CellOriginX[k] + v.HatchScale * v.HatchLibX1[r];
    const float cy = v.CellOriginY[k] + v.HatchScale * v.HatchLibY1[r];
    const float radius = v.HatchScale * v.HatchLibRadius[r];
    if (cx - radius >= v.BoundaryMaxX || cy - radius >= v.BoundaryMaxY) return;
    CircleCrossings(v, cx, cy, radius);
    const int n = v.CrossCount;
    if (n < 2) {
        const int i = NewPiece(v, r, kCircle);
        if (i < 0) return;
        v.PieceX1[i] = v.PieceMidX[i] = cx;
        v.PieceY1[i] = v.PieceMidY[i] = cy;
        v.PieceRadius[i] = radius;
        Nudge(v, i);
        return;
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return static_cast<float>(v.CrossAngle[a]) < static_cast<float>(v.CrossAngle[b]);
    });
    std::vector<double> angles(n);
    for (int i = 0; i < n; ++i) angles[i] = v.CrossAngle[order[i]];
    for (int i = 0; i + 1 < n; ++i) ArcPiece(v, r, cx, cy, radius, angles[i], angles[i + 1]);
    ArcPiece(v, r, cx, cy, radius, angles[n - 1], angles[0]);
}

void ClipHatchArc(Vary& v, int k, int r) {
    const float cx = v.CellOriginX[k] + v.HatchScale * v.HatchLibX1[r];
    const float cy = v.CellOriginY[k] + v.HatchScale * v.HatchLibY1[r];
    const float radius = v.HatchScale * v.HatchLibRadius[r];
    if (cx - radius >= v.BoundaryMaxX || cy - radius >= v.BoundaryMaxY) return;
    CircleCrossings(v, cx, cy, radius);
    const double e = v.HatchLibAngle2[r];
    if (!AddCrossing(v, 0, 0, e)) return;
    double c = v.HatchLibAngle1[r];
    const int n = v.CrossCount;
    for (int step = 0; step < n; ++step) {
        int best = -1;
        float least = 10.0f;
        for (int j = 0; j < n; ++j) {
            if (v.CrossMark[j] != 1.0f) continue;
            const float diff = static_cast<float>(Sweep(c, v.CrossAngle[j]));
            if (diff < least) {
                least = diff;
                best = j;
            }
        }
        if (best < 0) break;
        v.CrossMark[best] = 2.0f;
        const double to = v.CrossAngle[best];
        ArcPiece(v, r, cx, cy, radius, c, to);
        c = to;
        if (c == e) break;
    }
}

// ---- Inside test and appending ----

void KeepInsidePieces(Vary& v) {
    for (int i = 0; i < v.PieceCount; ++i) {
        const float mx = v.PieceMidX[i], my = v.PieceMidY[i];
        int count = 0;
        for (int s = 0; s <= v.BoundaryCount; ++s) {
            const float X1 = v.BoundaryX1[s], Y1 = v.BoundaryY1[s], X2 = v.BoundaryX2[s], Y2 = v.BoundaryY2[s];
            if (X1 == X2) continue;
            const bool spans = (X1 > X2 && Y1 < Y2) ? (X2 < mx && mx <= X1)
                                                    : (std::min(X1, X2) < mx && mx < std::max(X1, X2));
            if (!spans) continue;
            const float y = Y1 == Y2 ? Y1 : Y1 + (Y2 - Y1) * (mx - X1) / (X2 - X1);
            if (y < my) ++count;
        }
        if (count == 0 || mx >= v.BoundaryLimitX || my >= v.BoundaryLimitY || count % 2 == 0)
            v.PieceOn[i] = false;
    }
}

void AppendHatchPieces(Vary& v) {
    int on = 0;
    for (int i = 0; i < v.PieceCount; ++i) on += v.PieceOn[i] ? 1 : 0;
    // The ending of a hatch refused (after its message): back to the previous function.
    const auto refused = [&v] {
        v.CurStep = 0;
        v.BoundaryCount = 0;
        v.CurFunction = v.ReturnFunction;
        RedrawAll(v);
        SetFocus(v, control::kPic1);
    };
    if (!(v.FreeEntitySlots - on > 0) || v.EntityCount + on >= kEntitySlots) {
        v.dialogs->Message(kMsgTooBig, MsgButtons::OkCancel);
        refused();
        return;
    }
    const float ox = v.BoundaryX1[0], oy = v.BoundaryY1[0];
    const double rot = v.HatchRotation;
    auto back = [&](float& x, float& y) {
        if (rot != 0) RotatePoint(ox, oy, rot, x, y);
    };
    auto turned = [&](double a) {
        if (rot == 0) return a;
        a += rot;
        if (a > kTwoPi) a -= kTwoPi;
        return a;
    };
    auto& e = v.ent;
    // The pieces take the working layer; a hatch taken back leaves its mark as it was.
    const std::int16_t layer = v.WorkingLayer;
    const bool marked = layer >= 0 && static_cast<std::size_t>(layer) < v.LayerUsed.size();
    const std::string used = marked ? v.LayerUsed[layer] : std::string();
    UndoSection undo(v);
    int lastSlot = -1;
    for (int i = 0; i < v.PieceCount; ++i) {
        if (!v.PieceOn[i]) continue;
        const int n = v.EntityCount;
        e.EntTag[n] = lastSlot < 0 ? filetext::kBeginHatch : filetext::kHatch;
        const int row = v.PieceSource[i];
        float x1 = v.PieceX1[i], y1 = v.PieceY1[i];
        const float cx = x1, cy = y1;
        back(x1, y1);
        e.EntX1[n] = x1;
        e.EntY1[n] = y1;
        e.EntStyle[n] = v.HatchLibLineStyle[row];
        e.EntType[n] = v.PieceType[i];
        switch (v.PieceType[i]) {
        case kLine: {
            float x2 = v.PieceX2[i], y2 = v.PieceY2[i];
            back(x2, y2);
            e.EntX2[n] = x2;
            e.EntY2[n] = y2;
            break;
        }
        case kCircle: e.EntS3[n] = v.PieceRadius[i]; break;
        case kArc: {
            const float rad = v.PieceRadius[i];
            float mx = v.PieceMidX[i], my = v.PieceMidY[i];
            back(mx, my);
            const PointF start = PointOnCircleAt({cx, cy}, rad, v.PieceAngle2[i]);
            const PointF end = PointOnCircleAt({cx, cy}, rad, v.PieceAngle3[i]);
            float sx = start.x, sy = start.y, ex = end.x, ey = end.y;
            back(sx, sy);
            back(ex, ey);
            e.EntX4[n] = mx;
            e.EntY4[n] = my;
            e.EntX2[n] = sx;
            e.EntY2[n] = sy;
            e.EntX3[n] = ex;
            e.EntY3[n] = ey;
            e.EntS3[n] = rad;
            e.EntD1[n] = turned(v.PieceAngle2[i]);
            e.EntD2[n] = turned(v.PieceAngle3[i]);
            break;
        }
        default: e.EntStyle[n] = 0; break;
        }
        e.EntLayer[n] = v.WorkingLayer;
        e.EntState[n] = EntStateCode::On;
        e.EntColor[n] = v.CurColor;
        undo.Added(n);
        MarkLayerUsed(v, v.WorkingLayer);
        v.EntityCount += 1;
        lastSlot = n;
    }
    if (lastSlot >= 0) e.EntTag[lastSlot] = filetext::kEndHatch;
    // The run markers are text of the drawing: a hatch the drawing cannot hold is taken back
    // whole (with the message).
    if (!undo.Close()) {
        if (marked) v.LayerUsed[layer] = used;
        refused();
    }
}

}  // namespace vantrel
