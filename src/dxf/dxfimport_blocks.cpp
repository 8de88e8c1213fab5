// Open DXF, second pass: block insertions expanded into moved, scaled and turned copies of
// their blocks, and DIMENSION records rebuilt as the program's linear dimensions.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dxf/dxfimport.h"
#include "core/geometry.h"
#include "core/kinds.h"
#include "core/numeric.h"
#include "core/utf8.h"
#include "files/texts.h"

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

// The placement of the insertion in slot i of table e.
Placement PlacementOf(const EntityTable& e, int i) {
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
    const int kind = e.EntType[s];
    if (kind < kLine || kind > kText) return;  // the kinds a block's members are read as
    const float size = std::fabs(p.sx);
    const bool turned = p.sx < 0 || p.sy < 0;
    const bool mirrored = (p.sx < 0) != (p.sy < 0);
    // The corner a text's top line ends at, before the text is moved.
    PointF textEnd;
    if (kind == kText) {
        const DxfPoint run = TextDirection(e.EntD1[s]);
        textEnd = {e.EntX1[s] + e.EntS3[s] * run.x, e.EntY1[s] + e.EntS3[s] * run.y};
    }
    const kinds::PointList points = kinds::GeometryPoints(kind);
    for (int i = 0; i < points.count; ++i) {
        const PointF q = kinds::SlotPoint(e, s, points.n[i]);
        const DxfPoint placed = Place(p, q.x, q.y);
        kinds::SetSlotPoint(e, s, points.n[i], {placed.x, placed.y});
    }
    switch (kind) {
        case kCircle: e.EntS3[s] = size * e.EntS3[s]; break;
        case kArc: {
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
        case kText: {
            double d = e.EntD1[s];
            e.EntX2[s] = size * e.EntX2[s];
            e.EntS3[s] = size * e.EntS3[s];
            if (turned) d = ScaledDegrees(d, p.sx, p.sy);
            if (mirrored) {
                // A text cannot be drawn mirrored: it keeps its box and its top side as
                // mirrored, and reads the other way along its line, from the corner that
                // its end came to; its justification turns from left to right and back.
                const DxfPoint end = Place(p, textEnd.x, textEnd.y);
                e.EntX1[s] = end.x, e.EntY1[s] = end.y;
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
        default: break;  // lines, ellipses and points are their points
    }
}

// The linear part of a placement, or of placements one inside the other, in drawing units
// (y downward): (x, y) -> (a x + b y, c x + d y).
struct Linear {
    double a = 1, b = 0, c = 0, d = 1;
    DxfPoint Of(double x, double y) const {
        return {static_cast<float>(a * x + b * y), static_cast<float>(c * x + d * y)};
    }
    Linear Then(const Linear& inner) const {
        return {a * inner.a + b * inner.c, a * inner.b + b * inner.d, c * inner.a + d * inner.c,
                c * inner.b + d * inner.d};
    }
    // A similarity: it keeps the shapes of circles and texts (turned, scaled alike in every
    // direction, perhaps mirrored).
    bool Similar() const {
        const double eps = 1e-6 * (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d));
        return (std::fabs(a - d) <= eps && std::fabs(b + c) <= eps) ||
               (std::fabs(a + d) <= eps && std::fabs(b - c) <= eps);
    }
};

Linear LinearOf(const Placement& p) {
    // The turn counter-clockwise on screen, y downward, after the scales.
    const double co = std::cos(p.theta), si = std::sin(p.theta);
    return {co * p.sx, si * p.sy, -si * p.sx, co * p.sy};
}

// The axes of the ellipse centre + cos t u + sin t v (u and v conjugate half-diameters): its
// major half-axis (mx, my) and the ratio of the minor half-axis to it. False when it has no
// extent.
bool EllipseAxes(double ux, double uy, double vx, double vy, double& mx, double& my, double& ratio) {
    const double p = ux * ux + uy * uy, s = vx * vx + vy * vy, q = ux * vx + uy * vy;
    const double mid = (p + s) / 2, spread = std::sqrt((p - s) * (p - s) / 4 + q * q);
    const double most = mid + spread, least = std::max(0.0, mid - spread);
    if (!(most > 0) || !std::isfinite(most)) return false;
    const double phi = std::atan2(2 * q, p - s) / 2;
    mx = std::cos(phi) * ux + std::sin(phi) * vx;
    my = std::cos(phi) * uy + std::sin(phi) * vy;
    ratio = std::sqrt(least / most);
    return std::isfinite(mx) && std::isfinite(my);
}

// Expands the insertions of the drawing's table (st.ent) into copies of the blocks, whose
// records lie in the block definitions' table (st.BlockEnt).
struct Expander {
    DxfStage& st;
    const std::vector<std::vector<int>>& members;            // by block slot
    const std::unordered_map<std::string, int>& blockByName;  // first block of each name
    std::vector<Placement> chain;                            // outermost first
    long budget = kExpansionBudget;
    int counted = 0;  // copies of kinds 1 to 4 made for the current insertion

    // A point of the block placed by every placement of the chain, the innermost first.
    DxfPoint PlaceAll(double x, double y) const {
        DxfPoint q{static_cast<float>(x), static_cast<float>(y)};
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) q = Place(*it, q.x, q.y);
        return q;
    }

    // Copies member m of the block into the drawing, placed by the chain, whose linear part is
    // L. Where L is no similarity, a circle becomes the ellipse it is drawn as, an arc the
    // elliptical arc (as a run of lines along it), and a text takes its height and direction
    // from its placed baseline.
    void Copy(int m, const Linear& L, bool similar) {
        const auto kind = def.EntType[m];
        if (!similar && kind == kArc) return ArcAsLines(m);
        if (!st.Room()) {
            st.TableFull = true;
            ++st.EntitiesLeftOut;
            return;
        }
        // A copy of a text takes room among the drawing's texts.
        if (kind == kText && st.TextFull) {
            st.TextLeftOut = true;
            return;
        }
        const int s = st.EntityCount;
        st.CopyMember(m, s);
        if (kind == kText && !st.RoomForText(st.ent.EntText[s], st.TextStyleSize())) {
            st.ent.EntText[s].clear();
            return;
        }
        if (similar || kind == kLine || kind == kPoint) {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) PlaceSlot(st, s, *it);
        } else if (kind == kCircle || kind == kEllipse) {
            if (!PlaceEllipse(s, L)) return;
        } else if (kind == kText) {
            if (!PlaceText(s, L)) return;
        }
        if (kind == kArc) {
            // The placed angles within one turn, whatever the block's angles were.
            st.ent.EntD1[s] = BoundedAngle(st.ent.EntD1[s]);
            st.ent.EntD2[s] = BoundedAngle(st.ent.EntD2[s]);
        }
        Keep(s, m);
    }

    bool PlaceEllipse(int s, const Linear& L) {
        auto& e = st.ent;
        double cx, cy, ux, uy, vx, vy;
        if (e.EntType[s] == kCircle) {
            cx = e.EntX1[s], cy = e.EntY1[s];
            const double r = e.EntS3[s];
            ux = L.a * r, uy = L.c * r, vx = L.b * r, vy = L.d * r;
        } else {
            cx = e.EntX2[s], cy = e.EntY2[s];
            const double mx = e.EntX1[s] - cx, my = e.EntY1[s] - cy, k = e.EntX3[s];
            // The minor half-axis square to the major one.
            const DxfPoint u = L.Of(mx, my), v = L.Of(-my * k, mx * k);
            ux = u.x, uy = u.y, vx = v.x, vy = v.y;
        }
        double mx, my, ratio;
        if (!EllipseAxes(ux, uy, vx, vy, mx, my, ratio)) return false;
        const DxfPoint c = PlaceAll(cx, cy);
        e.EntType[s] = kEllipse;
        e.EntX2[s] = c.x, e.EntY2[s] = c.y;
        e.EntX1[s] = static_cast<float>(c.x + mx), e.EntY1[s] = static_cast<float>(c.y + my);
        e.EntX3[s] = static_cast<float>(ratio);
        e.EntS3[s] = 0, e.EntD1[s] = 0, e.EntD2[s] = 0;
        return true;
    }

    // An arc of the block as the elliptical arc it is drawn as: lines along it in 2-degree
    // steps of its angle, each point placed as the block's points are.
    void ArcAsLines(int m) {
        auto& e = st.ent;
        const DxfPoint c{def.EntX1[m], def.EntY1[m]};
        const float r = def.EntS3[m];
        // The arc's angles within one turn: its lines follow one turn at most.
        const double start = BoundedAngle(def.EntD1[m]);
        double sweep = BoundedAngle(def.EntD2[m]) - start;
        if (sweep <= 0) sweep += kTwoPi;
        if (!std::isfinite(sweep)) return;
        // The angles read carry the rounding of the degree's constant: a quarter turn is 45 steps.
        const int n = std::max(1, static_cast<int>(std::ceil(sweep / (kTwoPi / 180) - 1e-3)));
        const DxfPoint first = CirclePointAtAngle(c, r, start);
        DxfPoint from = PlaceAll(first.x, first.y);
        for (int k = 1; k <= n; ++k) {
            if (!st.Room()) {
                st.TableFull = true;
                st.EntitiesLeftOut += n - k + 1;
                return;
            }
            const DxfPoint at = CirclePointAtAngle(c, r, k == n ? start + sweep : start + sweep * k / n);
            const DxfPoint to = PlaceAll(at.x, at.y);
            const int s = st.EntityCount;
            st.CopyMember(m, s);
            e.EntType[s] = kLine;
            e.EntX1[s] = from.x, e.EntY1[s] = from.y, e.EntX2[s] = to.x, e.EntY2[s] = to.y;
            e.EntX3[s] = e.EntY3[s] = e.EntX4[s] = e.EntY4[s] = 0;
            e.EntS3[s] = 0, e.EntD1[s] = 0, e.EntD2[s] = 0;
            Keep(s, m);
            from = to;
        }
    }

    // A text placed by a transform that is no similarity: its baseline is placed, and the
    // text stands on it, as high as the placed distance of its top line from the baseline.
    // A mirroring transform makes it read the other way, as PlaceSlot does.
    bool PlaceText(int s, const Linear& L) {
        auto& e = st.ent;
        const double d = e.EntD1[s], h = e.EntX2[s], w = e.EntS3[s];
        const DxfPoint u = TextDirection(d);
        const DxfPoint lift = DxfTextLift(d, 1.3 * h);
        const double b1x = e.EntX1[s] - lift.x, b1y = e.EntY1[s] - lift.y;  // the baseline's start
        const double b4x = e.EntX4[s] - lift.x, b4y = e.EntY4[s] - lift.y;  // its justified point
        const DxfPoint run = L.Of(u.x, u.y);
        const double length = std::sqrt(static_cast<double>(run.x) * run.x + static_cast<double>(run.y) * run.y);
        const double det = L.a * L.d - L.b * L.c;
        if (!(length > 0) || !std::isfinite(length)) return false;
        const bool mirrored = det < 0;
        const double dx = mirrored ? -run.x : run.x, dy = mirrored ? -run.y : run.y;
        double d2 = std::atan2(-dy, dx) * kDegPerRad;
        if (d2 < 0) d2 += 360;
        const double h2 = h * std::fabs(det) / length;
        const double w2 = h > 0 ? w * h2 / h : 0;
        float j = e.EntY2[s];
        if (mirrored && j == 0) j = 1;
        else if (mirrored && j == 1) j = 0;
        // The top of the placed text lies 1.3 heights from its placed baseline, square to it
        // (a placement that is a similarity turns the text's own offset the same way).
        const DxfPoint u2 = TextDirection(d2);
        const DxfPoint lift2{static_cast<float>(1.3 * h2 * u2.y), static_cast<float>(-1.3 * h2 * u2.x)};
        const DxfPoint b4 = PlaceAll(b4x, b4y);
        const double p4x = b4.x + lift2.x, p4y = b4.y + lift2.y;
        double p1x, p1y;
        if (j == 0 || j == 1 || j == 2) {
            const double back = j == 0 ? 0 : j == 2 ? w2 / 2 : w2;
            p1x = p4x - back * u2.x, p1y = p4y - back * u2.y;
        } else {
            // A text placed from its first point reads from where its start, or under a
            // mirroring transform its end, was placed.
            const DxfPoint b1 = mirrored ? PlaceAll(b1x + w * u.x, b1y + w * u.y) : PlaceAll(b1x, b1y);
            p1x = b1.x + lift2.x, p1y = b1.y + lift2.y;
        }
        e.EntX1[s] = static_cast<float>(p1x), e.EntY1[s] = static_cast<float>(p1y);
        e.EntX4[s] = static_cast<float>(p4x), e.EntY4[s] = static_cast<float>(p4y);
        e.EntX2[s] = static_cast<float>(h2);
        e.EntS3[s] = static_cast<float>(w2);
        e.EntY2[s] = j;
        e.EntD1[s] = d2;
        return true;
    }

    // Slot s, the placed copy of member m, joins the drawing. A copy that is no text is tagged
    // as a member of the run of copies of its insertion; the tags take room among the
    // drawing's texts once the run is whole (FitRun).
    void Keep(int s, int m) {
        auto& e = st.ent;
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
        def.EntState[m] = EntStateCode::Out;
        ++st.EntityCount;
    }

    void Block(int b, int depth) {
        Linear L;
        for (const Placement& p : chain) L = L.Then(LinearOf(p));
        const bool similar = L.Similar();
        // The records of the block that found no slot are missing from this copy of it.
        if (static_cast<std::size_t>(b) < st.MembersLeftOut.size()) st.EntitiesLeftOut += st.MembersLeftOut[b];
        for (int k : members[b]) {
            if (--budget < 0) {
                st.TableFull = true;
                return;
            }
            const auto kind = def.EntType[k];
            if (kind == kDxfInsert) {
                // An insertion inside the block: its block placed within this one.
                auto it = blockByName.find(def.EntGroup[k]);
                if (it == blockByName.end()) continue;
                if (depth >= kDxfMaxNesting) {
                    st.NestingCut = true;
                    continue;
                }
                chain.push_back(PlacementOf(def, k));
                Block(it->second, depth + 1);
                chain.pop_back();
            } else if (kind == kLine || kind == kCircle || kind == kArc || kind == kEllipse || kind == kPoint ||
                       kind == kText) {
                Copy(k, L, similar);
            }
        }
        // What the block holds and the drawing cannot is missing wherever it is drawn.
        st.LeftOutDrawn(b);
    }

    // The run of copies of one insertion, slots `first` to EntityCount - 1, takes the room of
    // what it holds: its texts took theirs as they were copied, and the tags of the others
    // take theirs here, measured as they are written (the run's first "Beginhatch", then
    // "Hatch", its last "Endhatch" unless that is a text). Where the room does not hold
    // them, copies are left out from the run's end until it does.
    void FitRun(int first) {
        auto& e = st.ent;
        if (counted > 0 && e.EntType[st.EntityCount - 1] < kText) e.EntTag[st.EntityCount - 1] = kEndHatch;
        StoredBytes tags;
        for (int s = first; s < st.EntityCount; ++s)
            if (e.EntType[s] != kText) tags += StoredSize(e.EntTag[s]);
        if (tags <= st.TextRoom) {
            st.TextRoom = st.TextRoom - tags;
            return;
        }
        st.TextFull = true;
        while (st.EntityCount > first && tags > st.TextRoom) {
            const int s = --st.EntityCount;
            ++st.CopiesWithoutRoom;
            if (e.EntType[s] == kText) st.TextRoom += SlotStoredSize(e, s);
            else tags = tags - StoredSize(e.EntTag[s]);
            e.EntState[s] = EntStateCode::Empty;
            // The copy now last closes the run.
            const int last = st.EntityCount - 1;
            if (last >= first && e.EntType[last] < kText) {
                tags = tags - StoredSize(e.EntTag[last]);
                e.EntTag[last] = kEndHatch;
                tags += StoredSize(kEndHatch);
            }
        }
        st.TextRoom = st.TextRoom - tags;
    }

    // The copies one insertion of block b would make (nested insertions included), for
    // insertions that found no slot; each block counted once.
    std::vector<std::int64_t> drawn;  // by block slot: -1 not yet counted, -2 being counted
    EntityTable& def;  // the block definitions' records (st.BlockEnt)
    std::int64_t DrawnCount(int b) {
        if (drawn.empty()) drawn.assign(st.DxfBlockCount, -1);
        if (drawn[b] == -2) return 0;  // a block placed inside itself
        if (drawn[b] >= 0) return drawn[b];
        drawn[b] = -2;
        std::int64_t n = static_cast<std::size_t>(b) < st.MembersLeftOut.size() ? st.MembersLeftOut[b] : 0;
        for (int k : members[b]) {
            const auto kind = def.EntType[k];
            if (kind == kDxfInsert) {
                auto it = blockByName.find(def.EntGroup[k]);
                if (it != blockByName.end()) n += DrawnCount(it->second);
            } else if (kind == kLine || kind == kCircle || kind == kArc || kind == kEllipse || kind == kPoint ||
                       kind == kText) {
                ++n;
            }
        }
        return drawn[b] = n;
    }
};

// The records of each block, by its name, in the block definitions' table.
void BuildGroupIndex(const DxfStage& st, std::unordered_map<std::string, std::vector<int>>& index) {
    index.clear();
    const auto& names = st.BlockEnt.EntGroup;
    for (int k = 1; k < st.BlockEntityCount; ++k)
        if (names[k] != kNoName) index[names[k]].push_back(k);
}

// Takes the text of dimension i from its block, and retires the block's graphics; true when
// the block held a text.
bool Collect(DxfStage& st, int i, const std::unordered_map<std::string, std::vector<int>>& index) {
    auto& e = st.ent;
    auto& def = st.BlockEnt;
    const std::string group = e.EntGroup[i];
    bool found = false;
    // A dimension that names no block has no graphics of its own to take.
    if (group == kNoName) return false;
    auto it = index.find(group);
    if (it != index.end()) {
        for (int k : it->second) {
            if (def.EntGroup[k] != group) continue;
            if (def.EntType[k] == kText) {
                found = true;
                e.EntText[i] = def.EntText[k];
                e.EntD1[i] = def.EntD1[k];
                e.EntD2[i] = def.EntX2[k];
                // The dimension's text position lies one text height above the baseline,
                // where the file's text lies 1.3 heights above it after the conversion.
                DxfPoint back = DxfTextLift(def.EntD1[k], 0.3 * def.EntX2[k]);
                float x = def.EntX1[k] - back.x, y = def.EntY1[k] - back.y;
                e.EntX5[i] = std::isfinite(x) ? x : def.EntX1[k];
                e.EntY5[i] = std::isfinite(y) ? y : def.EntY1[k];
                e.EntFont[i] = def.EntFont[k];
            }
            def.EntState[k] = EntStateCode::Out;
        }
    }
    e.EntGroup[i] = kNoName;
    return found;
}

}  // namespace

void MatchDxfInserts(DxfStage& st) {
    std::unordered_map<std::string, int> first;
    for (int k = st.DxfBlockCount - 1; k >= 1; --k) first[st.DxfBlockName[k]] = k;
    // The insertions of the drawing, and those inside block definitions.
    auto match = [&](EntityTable& e, int count) {
        for (int i = 1; i < count; ++i) {
            if (e.EntType[i] != kDxfInsert) continue;
            auto it = first.find(e.EntGroup[i]);
            if (it == first.end()) continue;
            e.EntX3[i] = st.DxfBlockBaseX[it->second];
            e.EntY3[i] = st.DxfBlockBaseY[it->second];
        }
    };
    match(st.ent, st.EntityCount);
    match(st.BlockEnt, st.BlockEntityCount);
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
    for (int k = 1; k < st.BlockEntityCount; ++k) {
        int b = st.BlockBlockOf[k];
        if (b > 0 && b < st.DxfBlockCount && st.BlockEnt.EntState[k] == EntStateCode::On) members[b].push_back(k);
    }
    std::unordered_map<std::string, std::vector<int>> groups;
    BuildGroupIndex(st, groups);

    Expander x{st, members, blockByName, {}, kExpansionBudget, 0, {}, st.BlockEnt};
    for (int i = 1; i <= last; ++i) {
        const auto kind = e.EntType[i];
        if ((kind == kDxfInsert || kind == kDxfDimensionGraphics) && st.BlockOf[i] == 0) {
            auto it = blockByName.find(e.EntGroup[i]);
            if (it == blockByName.end()) continue;
            x.counted = 0;
            // A dimension's block is drawn where it stands.
            x.chain.assign(1, kind == kDxfInsert ? PlacementOf(e, i) : Placement());
            const int first = st.EntityCount;
            x.Block(it->second, 1);
            x.FitRun(first);
        } else if (kind == kDxfDimension) {
            const bool text = Collect(st, i, groups);
            RebuildDxfDimension(st, i);
            if (!text) {
                DimensionTextOfItsOwn(st, i);
                // Only a text the dimension shows is said to be cut.
                if (const DxfDimensionInfo* info = st.DimensionInfoOf(i); info && info->textCut && !info->text.empty())
                    st.CutText(Utf8Chars(info->text));
            }
        }
    }
    // The insertions that found no slot: the copies they would have made.
    for (const auto& [name, times] : st.InsertsLeftOut)
        if (auto it = blockByName.find(name); it != blockByName.end())
            st.EntitiesLeftOut += times * x.DrawnCount(it->second);
}

}  // namespace vantrel
