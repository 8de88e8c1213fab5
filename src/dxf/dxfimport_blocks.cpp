// Open DXF, second pass: block insertions expanded into moved, scaled and turned copies of
// their blocks, and DIMENSION records rebuilt as the program's linear dimensions.
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dxf/dxfimport.h"
#include "files/texts.h"
#include "core/numeric.h"

namespace vantrel {

using namespace filetext;

namespace {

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

// An angle (radians) as the scales' signs turn it: mirrored across the y axis when only sx is
// negative, across the x axis when only sy is, half a turn when both are; in [0, 2 pi).
double ScaledAngle(double a, float sx, float sy) {
    if (sx < 0 && sy < 0) a += kPi;
    else if (sx < 0) a = kPi - a;
    else if (sy < 0) a = -a;
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// The same for a text's angle in degrees, exact along the axes; in [0, 360).
double ScaledDegrees(double d, float sx, float sy) {
    if (sx < 0 && sy < 0) d += 180;
    else if (sx < 0) d = 180 - d;
    else if (sy < 0) d = -d;
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360 : d;
}

// Moves, scales and turns the entity in slot s by one placement. Radii and heights take the
// size of the x scale; a mirroring placement (scales of opposite signs) mirrors arcs and
// texts as well as points.
void PlaceSlot(DxfStage& st, int s, const Placement& p) {
    auto& e = st.ent;
    auto point = [&](float& x, float& y) {
        DxfPoint q = Place(p, x, y);
        x = q.x, y = q.y;
    };
    const float size = std::fabs(p.sx);
    const bool turned = p.sx < 0 || p.sy < 0;
    const bool mirrored = (p.sx < 0) != (p.sy < 0);
    switch (e.EntType[s]) {
        case kLine:
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX2[s], e.EntY2[s]);
            break;
        case kPoint: point(e.EntX1[s], e.EntY1[s]); break;
        case kCircle:
            point(e.EntX1[s], e.EntY1[s]);
            e.EntS3[s] = size * e.EntS3[s];
            break;
        case kArc: {
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX2[s], e.EntY2[s]);
            point(e.EntX3[s], e.EntY3[s]);
            point(e.EntX4[s], e.EntY4[s]);
            e.EntS3[s] = size * e.EntS3[s];
            double a1 = e.EntD1[s], a2 = e.EntD2[s];
            if (turned) {
                a1 = ScaledAngle(a1, p.sx, p.sy), a2 = ScaledAngle(a2, p.sx, p.sy);
                if (mirrored) {
                    // A mirrored arc runs the other way round: its ends change places.
                    std::swap(a1, a2);
                    std::swap(e.EntX2[s], e.EntX3[s]);
                    std::swap(e.EntY2[s], e.EntY3[s]);
                }
            }
            a1 += p.theta, a2 += p.theta;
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
            double d = e.EntD1[s];
            const float w = e.EntS3[s];
            // The corner the text's top line ends at.
            const DxfPoint run = TextDirection(d);
            float endX = e.EntX1[s] + w * run.x, endY = e.EntY1[s] + w * run.y;
            point(e.EntX1[s], e.EntY1[s]);
            point(e.EntX4[s], e.EntY4[s]);
            e.EntX2[s] = size * e.EntX2[s];
            e.EntS3[s] = size * w;
            if (turned) d = ScaledDegrees(d, p.sx, p.sy);
            if (mirrored) {
                // A text cannot be drawn mirrored: it keeps its box and its top side as
                // mirrored, and reads the other way along its line, from the corner that
                // its end came to; its justification turns from left to right and back.
                point(endX, endY);
                e.EntX1[s] = endX, e.EntY1[s] = endY;
                d = d >= 180 ? d - 180 : d + 180;
                const float j = e.EntY2[s];
                if (j == 0) e.EntY2[s] = 1;
                else if (j == 1) e.EntY2[s] = 0;
            }
            d += p.theta * kDegPerRad;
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
            } else if (kind == kLine || kind == kCircle || kind == kArc || kind == kEllipse || kind == kPoint ||
                       kind == kText) {
                Copy(k);
            }
        }
        // What the block holds and the drawing cannot is missing wherever it is drawn.
        st.LeftOutDrawn(static_cast<std::int16_t>(b));
    }
};

void BuildGroupIndex(DxfStage& st, std::unordered_map<std::string, std::vector<int>>& index) {
    index.clear();
    for (int k = 1; k < st.EntityCount; ++k)
        if (st.ent.EntGroup[k] != kNoName) index[st.ent.EntGroup[k]].push_back(k);
}

// Takes the text of dimension i from its block, and retires the block's graphics; true when
// the block held a text.
bool Collect(DxfStage& st, int i, const std::unordered_map<std::string, std::vector<int>>& index) {
    auto& e = st.ent;
    const std::string group = e.EntGroup[i];
    bool found = false;
    // A dimension that names no block has no graphics of its own to take.
    if (group == kNoName) return false;
    auto it = index.find(group);
    if (it != index.end()) {
        for (int k : it->second) {
            if (k == i || e.EntGroup[k] != group) continue;
            if (e.EntType[k] == kText) {
                found = true;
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
    return found;
}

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
    const DxfDimensionInfo* info = st.DimensionInfoOf(i);
    const double X1 = e.EntX1[i], Y1 = e.EntY1[i], X2 = e.EntX2[i], Y2 = e.EntY2[i];
    const double X3 = e.EntX3[i], Y3 = e.EntY3[i];
    // The dimension line runs through the definition point: along the measured points for
    // an aligned dimension, else in the direction of the record's rotation (not of its text).
    // Its ends are the feet of the measured points: point 3 that of point 2, point 4 that of
    // point 1.
    double ux = 0, uy = 0;
    bool along = false;
    if (info && info->aligned) {
        const double L = std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2));
        if (L > 0 && std::isfinite(L)) ux = (X1 - X2) / L, uy = (Y1 - Y2) / L, along = true;
    }
    double r = info ? std::fmod(info->rotation, 360.0) : 0;
    if (r < 0) r += 360;
    if (!along && (r == 0 || r == 180)) {
        e.EntX3[i] = static_cast<float>(X2), e.EntY3[i] = static_cast<float>(Y3);
        e.EntX4[i] = static_cast<float>(X1), e.EntY4[i] = static_cast<float>(Y3);
    } else if (!along && (r == 90 || r == 270)) {
        e.EntX3[i] = static_cast<float>(X3), e.EntY3[i] = static_cast<float>(Y2);
        e.EntX4[i] = static_cast<float>(X3), e.EntY4[i] = static_cast<float>(Y1);
    } else {
        if (!along) ux = std::cos(r / kDegPerRad), uy = -std::sin(r / kDegPerRad);
        const double t2 = (X2 - X3) * ux + (Y2 - Y3) * uy, t1 = (X1 - X3) * ux + (Y1 - Y3) * uy;
        e.EntX3[i] = static_cast<float>(X3 + t2 * ux), e.EntY3[i] = static_cast<float>(Y3 + t2 * uy);
        e.EntX4[i] = static_cast<float>(X3 + t1 * ux), e.EntY4[i] = static_cast<float>(Y3 + t1 * uy);
    }
    e.EntS1[i] = st.ArrowStyle;
    e.EntS2[i] = static_cast<float>(e.EntD2[i]);
    e.EntStyle[i] = 0;
    e.EntType[i] = kOrthoDim;
    if (!st.FiniteSlot(i)) e.EntState[i] = EntStateCode::Out;
}

void DimensionTextOfItsOwn(DxfStage& st, int i) {
    auto& e = st.ent;
    const DxfDimensionInfo* info = st.DimensionInfoOf(i);
    if (!info) return;
    // Arrows as the style draws them, and the text at the same size.
    const float size = info->arrowSize > 0 ? info->arrowSize : info->Height();
    if (size > 0) e.EntS2[i] = size;
    if (info->text.empty()) return;
    e.EntText[i] = info->text;
    const float h = e.EntS2[i];
    const double w = info->Height() > 0 ? info->textWidth * h / info->Height() : 0;
    const DxfPoint u = TextDirection(e.EntD1[i]);
    const double upx = u.y, upy = -u.x;  // towards the top of the text
    // The text's middle: where the record puts it, else a text height above the middle of
    // the dimension line.
    double mx = info->middleX, my = info->middleY;
    if (!info->hasMiddle) {
        mx = (static_cast<double>(e.EntX3[i]) + e.EntX4[i]) / 2 + h * upx;
        my = (static_cast<double>(e.EntY3[i]) + e.EntY4[i]) / 2 + h * upy;
    }
    const float x = static_cast<float>(mx - w / 2 * u.x + h / 2 * upx);
    const float y = static_cast<float>(my - w / 2 * u.y + h / 2 * upy);
    if (std::isfinite(x) && std::isfinite(y)) e.EntX5[i] = x, e.EntY5[i] = y;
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
        const auto kind = e.EntType[i];
        if ((kind == kDxfInsert || kind == kDxfDimensionGraphics) && st.BlockOf[i] == 0) {
            auto it = blockByName.find(e.EntGroup[i]);
            if (it == blockByName.end()) continue;
            x.counted = 0;
            // A dimension's block is drawn where it stands.
            x.chain.assign(1, kind == kDxfInsert ? PlacementOf(st, i) : Placement());
            x.Block(it->second, 1);
            if (x.counted > 0 && e.EntType[st.EntityCount - 1] < kText) e.EntTag[st.EntityCount - 1] = kEndHatch;
        } else if (kind == kDxfDimension) {
            const bool text = Collect(st, i, groups);
            RebuildDxfDimension(st, i);
            if (!text) DimensionTextOfItsOwn(st, i);
        }
    }
}

}  // namespace vantrel
