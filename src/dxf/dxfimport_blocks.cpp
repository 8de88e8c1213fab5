// Open DXF, second pass: block insertions expanded into moved, scaled and turned copies of
// their blocks, and DIMENSION records rebuilt as the program's linear dimensions.
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "dxf/dxfimport.h"
#include "files/texts.h"
#include "core/numeric.h"

namespace vantrel {

using namespace filetext;

namespace {

constexpr double kTwoPi = 6.2831853;
// Member visits of all expansions together; a file whose nested blocks would take longer
// is cut off there.
constexpr long kExpansionBudget = 4000000;

// The place of one insertion: P -> I + turn(s x (P - B)).
struct Placement {
    DxfPoint I;
    float sx = 1, sy = 1;
    double theta = 0;
    DxfPoint B;
};

Placement PlacementOf(const DxfStage& st, int i) {
    const auto& e = st.ent;
    Placement p;
    p.I = {e.EntX1[i] * 12, e.EntY1[i] * -12};
    p.sx = e.EntX2[i];
    p.sy = e.EntY2[i];
    p.theta = e.EntD1[i];
    p.B = {e.EntX3[i], e.EntY3[i]};
    return p;
}

DxfPoint Place(const Placement& p, float x, float y) {
    DxfPoint q{p.I.x + p.sx * (x - p.B.x), p.I.y + p.sy * (y - p.B.y)};
    if (p.theta != 0) q = RotateAboutInsertion(q, p.I, p.theta);
    return q;
}

// Moves, scales and turns the entity in slot s by one placement.
void PlaceSlot(DxfStage& st, int s, const Placement& p) {
    auto& e = st.ent;
    auto point = [&](float& x, float& y) {
        DxfPoint q = Place(p, x, y);
        x = q.x, y = q.y;
    };
    switch (e.EntType[s]) {
        case kLine:
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX2[s], e.EntY2[s]);
            break;
        case kCircle:
            point(e.EntX1[s], e.EntY1[s]);
            e.EntS3[s] = p.sx * e.EntS3[s];
            break;
        case kArc: {
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX2[s], e.EntY2[s]);
            point(e.EntX3[s], e.EntY3[s]);
            point(e.EntX4[s], e.EntY4[s]);
            e.EntS3[s] = p.sx * e.EntS3[s];
            double a1 = e.EntD1[s] + p.theta, a2 = e.EntD2[s] + p.theta;
            if (a1 > kTwoPi) a1 -= kTwoPi;
            if (a2 > kTwoPi) a2 -= kTwoPi;
            e.EntD1[s] = a1, e.EntD2[s] = a2;
            break;
        }
        case kEllipse:
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX2[s], e.EntY2[s]);
            break;
        case kText: {
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX4[s], e.EntY4[s]);
            e.EntX2[s] = p.sx * e.EntX2[s];
            double d = e.EntD1[s] + p.theta * kDegPerRad;
            if (d > 360) d -= 360;
            e.EntD1[s] = d;
            break;
        }
        default: break;
    }
}

struct Expander {
    DxfStage& st;
    const std::vector<std::vector<int>>& members;            // by block slot
    const std::unordered_map<std::string, int>& blockByName;  // first block of each name
    std::vector<Placement> chain;                            // outermost first
    long budget = kExpansionBudget;
    int counted = 0;  // copies of kinds 1 to 4 made for the current insertion

    void Copy(int m) {
        if (!st.Room()) {
            st.TableFull = true;
            return;
        }
        auto& e = st.ent;
        const int s = st.EntityCount;
        st.CopySlot(m, s);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) PlaceSlot(st, s, *it);
        if (!st.FiniteSlot(s)) return;  // placed out of the drawing's range of numbers
        e.EntState[s] = EntStateCode::On;
        e.EntGroup[s] = kNoName;
        e.EntAssociate[s] = kNoName;
        st.BlockOf[s] = 0;
        if (e.EntType[s] == kText) {
            e.EntX3[s] = 0;
            e.EntStyle[s] = 0;
            e.EntTag[s] = st.FontStyle;
        } else {
            ++counted;
            e.EntTag[s] = counted == 1 ? kBeginHatch : kHatch;
        }
        e.EntState[m] = EntStateCode::Out;
        ++st.EntityCount;
    }

    void Block(int b, int depth) {
        for (int k : members[b]) {
            if (--budget < 0 || !st.Room()) {
                st.TableFull = true;
                return;
            }
            const auto kind = st.ent.EntType[k];
            if (kind == kDxfInsert) {
                // An insertion inside the block: its block placed within this one.
                auto it = blockByName.find(st.ent.EntGroup[k]);
                if (it == blockByName.end()) continue;
                if (depth >= kDxfMaxNesting) {
                    st.NestingCut = true;
                    continue;
                }
                chain.push_back(PlacementOf(st, k));
                Block(it->second, depth + 1);
                chain.pop_back();
            } else if (kind == kLine || kind == kCircle || kind == kArc || kind == kEllipse || kind == kText) {
                Copy(k);
            }
        }
    }
};

void BuildGroupIndex(DxfStage& st, std::unordered_map<std::string, std::vector<int>>& index) {
    index.clear();
    for (int k = 1; k < st.EntityCount; ++k)
        if (st.ent.EntGroup[k] != kNoName) index[st.ent.EntGroup[k]].push_back(k);
}

void Collect(DxfStage& st, int i, const std::unordered_map<std::string, std::vector<int>>& index) {
    auto& e = st.ent;
    const std::string group = e.EntGroup[i];
    // A dimension that names no block has no graphics of its own to take.
    if (group == kNoName) return;
    auto it = index.find(group);
    if (it != index.end()) {
        for (int k : it->second) {
            if (k == i || e.EntGroup[k] != group) continue;
            if (e.EntType[k] == kText) {
                e.EntText[i] = e.EntText[k];
                e.EntD1[i] = e.EntD1[k];
                e.EntD2[i] = e.EntX2[k];
                // The dimension's text position lies one text height above the baseline,
                // where the file's text lies 1.3 heights above it after the conversion.
                DxfPoint back = DxfTextLift(e.EntD1[k], 0.3 * e.EntX2[k]);
                float x = e.EntX1[k] - back.x, y = e.EntY1[k] - back.y;
                e.EntX5[i] = std::isfinite(x) ? x : e.EntX1[k];
                e.EntY5[i] = std::isfinite(y) ? y : e.EntY1[k];
                e.EntFont[i] = e.EntFont[k];
            }
            e.EntState[k] = EntStateCode::Out;
        }
    }
    e.EntGroup[i] = kNoName;
}

float Len(double x, double y) { return static_cast<float>(std::sqrt(x * x + y * y)); }

}  // namespace

void MatchDxfInserts(DxfStage& st) {
    auto& e = st.ent;
    std::unordered_map<std::string, int> first;
    for (int k = st.DxfBlockCount - 1; k >= 1; --k) first[st.DxfBlockName[k]] = k;
    for (int i = 1; i < st.EntityCount; ++i) {
        if (e.EntType[i] != kDxfInsert) continue;
        auto it = first.find(e.EntGroup[i]);
        if (it == first.end()) continue;
        e.EntX3[i] = st.DxfBlockBaseX[it->second];
        e.EntY3[i] = st.DxfBlockBaseY[it->second];
    }
}

void CollectDxfDimensionText(DxfStage& st, int slot) {
    std::unordered_map<std::string, std::vector<int>> index;
    BuildGroupIndex(st, index);
    Collect(st, slot, index);
}

void RebuildDxfDimension(DxfStage& st, int i) {
    auto& e = st.ent;
    const double X1 = e.EntX1[i], Y1 = e.EntY1[i], X2 = e.EntX2[i], Y2 = e.EntY2[i];
    const double X3 = e.EntX3[i], Y3 = e.EntY3[i];
    double a = X2 - X3, b = Y3 - Y2;
    double A = a != 0 ? std::atan(b / a) * kDegPerRad : 0;
    if (X2 == X3) A = 90;
    if (Y2 == Y3) A = 0;
    double W = e.EntD1[i] - A;
    if (W < 0) W += 360;
    const bool caseS = (W > 89 && W < 91) || (W > 179 && W < 181) || (W > 269 && W < 271);
    // The foot construction: from the point `from` along the unit vector towards `towards`,
    // the dimension line's other end level with `other`.
    auto otherEnd = [](double fx, double fy, double tx, double ty, double ox, double oy, float& rx, float& ry) {
        double L = Len(tx - fx, ty - fy);
        double ux = 0, uy = 0;
        if (L > 0 && std::isfinite(L)) ux = (tx - fx) / L, uy = (ty - fy) / L;
        double M = Len(fx - ox, fy - oy);
        double qx = fx + M * ux, qy = fy + M * uy;
        double N = Len(qx - ox, qy - oy);
        double t = M != 0 ? N * N / (2 * M) : 0;
        double Fx = qx - t * ux, Fy = qy - t * uy;
        double D = Len(ox - Fx, oy - Fy);
        double c1x = fx + D * -uy, c1y = fy + D * ux;
        double c2x = fx + D * uy, c2y = fy + D * -ux;
        bool first = Len(c2x - ox, c2y - oy) >= Len(c1x - ox, c1y - oy);
        double x = first ? c1x : c2x, y = first ? c1y : c2y;
        if (std::isfinite(x) && std::isfinite(y)) rx = static_cast<float>(x), ry = static_cast<float>(y);
        else rx = static_cast<float>(fx), ry = static_cast<float>(fy);
    };
    if (caseS) {
        otherEnd(X3, Y3, X2, Y2, X1, Y1, e.EntX4[i], e.EntY4[i]);
    } else {
        e.EntX4[i] = static_cast<float>(X3), e.EntY4[i] = static_cast<float>(Y3);
        otherEnd(X3, Y3, X1, Y1, X2, Y2, e.EntX3[i], e.EntY3[i]);
    }
    e.EntS1[i] = st.ArrowStyle;
    e.EntS2[i] = static_cast<float>(e.EntD2[i]);
    e.EntStyle[i] = 0;
    e.EntType[i] = kOrthoDim;
    if (!st.FiniteSlot(i)) e.EntState[i] = EntStateCode::Out;
}

void ExpandDxfBlocks(DxfStage& st) {
    MatchDxfInserts(st);
    auto& e = st.ent;
    const int last = st.EntityCount - 1;

    std::unordered_map<std::string, int> blockByName;
    for (int k = st.DxfBlockCount - 1; k >= 1; --k) blockByName[st.DxfBlockName[k]] = k;
    std::vector<std::vector<int>> members(st.DxfBlockCount);
    for (int k = 1; k <= last; ++k) {
        int b = st.BlockOf[k];
        if (b > 0 && b < st.DxfBlockCount && e.EntState[k] == EntStateCode::On) members[b].push_back(k);
    }
    std::unordered_map<std::string, std::vector<int>> groups;
    BuildGroupIndex(st, groups);

    Expander x{st, members, blockByName, {}};
    for (int i = 1; i <= last; ++i) {
        if (e.EntType[i] == kDxfInsert && st.BlockOf[i] == 0) {
            auto it = blockByName.find(e.EntGroup[i]);
            if (it == blockByName.end()) continue;
            x.counted = 0;
            x.chain.assign(1, PlacementOf(st, i));
            x.Block(it->second, 1);
            if (x.counted > 0 && e.EntType[st.EntityCount - 1] < kText) e.EntTag[st.EntityCount - 1] = kEndHatch;
        } else if (e.EntType[i] == kDxfDimension) {
            Collect(st, i, groups);
            RebuildDxfDimension(st, i);
        }
    }
}

}  // namespace vantrel
