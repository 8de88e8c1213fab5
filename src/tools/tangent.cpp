// Tangent Line: a line tangent to two picked circles or arcs, outer or crossing by the
// sides on which they were picked.
#include <cmath>
#include <optional>

#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/enterdat.h"
#include "pick/pick.h"
#include "tools/protocol.h"
#include "tools/tools.h"
#include "core/selection.h"

namespace vantrel {

namespace {

bool IsRound(const Vary& v, int slot) {
    return v.ent.EntType[slot] == kCircle || v.ent.EntType[slot] == kArc;
}


PointF Centre(const Vary& v, int slot) { return {v.ent.EntX1[slot], v.ent.EntY1[slot]}; }

// The two selected circles or arcs in slot order; nothing when another selected entity
// comes first or fewer than two are selected.
std::optional<std::pair<int, int>> FindPickedPair(Vary& v) {
    int first = -1;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntState[i] != EntStateCode::Sel) continue;
        if (!IsRound(v, i)) return std::nullopt;
        if (first < 0) {
            first = i;
        } else {
            v.PickedEntity = first;
            v.PickedEntity2 = i;
            return std::make_pair(first, i);
        }
    }
    return std::nullopt;
}

// Builds and stores the tangent of the family; false when the circles have no such
// tangent of positive length (one inside the other, overlapping, concentric, touching).
bool TangentLine(Vary& v, bool crossing) {
    auto pair = FindPickedPair(v);
    if (!pair) return false;
    auto [a, b] = *pair;
    int big = v.ent.EntS3[a] >= v.ent.EntS3[b] ? a : b;
    int small = big == a ? b : a;
    PointF cb = Centre(v, big), cs = Centre(v, small);
    double rb = v.ent.EntS3[big], rs = v.ent.EntS3[small];
    double d = Distance(cb, cs);
    if (!(d > 0)) return false;
    double ux, uy;
    UnitVector(cb, cs, ux, uy);
    double nx = -uy, ny = ux;  // right of cb -> cs on the screen
    double q = crossing ? (rb + rs) * (rb + rs) / d : rb * (rb - rs) / d;
    double m = crossing ? rb + rs : rb;
    double h2 = m * m - q * q;
    if (!(h2 > 0) || !std::isfinite(h2)) return false;
    double h = std::sqrt(h2);
    double fx = cb.x + q * ux, fy = cb.y + q * uy;
    PointF t[2], s[2];
    for (int i = 0; i < 2; ++i) {
        double side = i == 0 ? -1.0 : 1.0;
        PointF vi{float(fx + side * h * nx), float(fy + side * h * ny)};
        double wx, wy;
        UnitVector(cb, vi, wx, wy);
        double toward = crossing ? -1.0 : 1.0;
        t[i] = {float(cb.x + rb * wx), float(cb.y + rb * wy)};
        s[i] = {float(cs.x + toward * rs * wx), float(cs.y + toward * rs * wy)};
    }
    PointF k{v.ClickX, v.ClickY};
    int pick = Distance(k, s[1]) < Distance(k, s[0]) ? 1 : 0;
    if (Distance(t[pick], s[pick]) == 0) return false;
    if (!RoomForEntities(v, 1)) return true;  // refused with its own message
    AppendLine(v, t[pick].x, t[pick].y, s[pick].x, s[pick].y, v.ent.EntLayer[big], v.ent.EntColor[big],
               v.ent.EntStyle[big]);
    KeepNewEntity(v);
    return true;
}

void FinishTangent(Vary& v, bool made) {
    DropSelection(v);
    RedrawAll(v);
    v.CurStep = 0;
    if (!made) v.frm.entry.Set(tooltext::kRequiredObjects);
    SetFocus(v, control::kPic1);
}

}  // namespace

void OuterTangentLine(Vary& v) { FinishTangent(v, TangentLine(v, false)); }
void CrossingTangentLine(Vary& v) { FinishTangent(v, TangentLine(v, true)); }

void TangentLineToolClick(Vary& v) {
    if (v.CurStep == 1) {
        PickObject(v);
        ShowPrompt(v);
        return;
    }
    if (v.CurStep != 2) return;
    PickObject(v);
    v.CurStep = 0;
    ShowPrompt(v);
    int found[2] = {0, 0}, count = 0;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntState[i] == EntStateCode::Sel && IsRound(v, i)) {
            if (count < 2) found[count] = i;
            ++count;
        }
    }
    if (count != 2) {
        FinishTangent(v, false);
        return;
    }
    PointF ca = Centre(v, found[0]), cb = Centre(v, found[1]);
    double ux, uy;
    UnitVector(ca, cb, ux, uy);
    double nx = -uy, ny = ux;
    int side[2];
    for (int j = 0; j < 2; ++j) {
        int e = found[j];
        PointF c = Centre(v, e);
        double r = v.ent.EntS3[e];
        PointF n{float(c.x + r * nx), float(c.y + r * ny)};
        PointF p{v.ent.EntX5[e], v.ent.EntY5[e]};
        side[j] = Distance(p, n) > std::sqrt(r * r + r * r) ? 2 : 1;
    }
    if (side[0] == side[1])
        OuterTangentLine(v);
    else
        CrossingTangentLine(v);
}

}  // namespace vantrel
