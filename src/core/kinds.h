#pragma once
// What each entity kind needs, in one place: which columns hold its points, its extents, the
// nearest point of it to a given point, the check that its numbers are finite, the copying
// of its columns, and the transforms the edits apply to it (move, rotate, scale, mirror).
// Everything here is a pure function of one slot's columns; the searches read the table.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/entity.h"
#include "core/geometry.h"
#include "core/lanes.h"

namespace vantrel::kinds {

// A set of kinds, one bit per kind code.
using KindSet = std::uint32_t;
constexpr KindSet Of(int kind) { return kind >= 0 && kind < 32 ? KindSet{1} << kind : 0; }
template <class... K>
constexpr KindSet Of(int kind, K... more) { return Of(kind) | Of(more...); }
constexpr KindSet kDrawnKinds = Of(kLine, kCircle, kArc, kEllipse, kPoint, kText, kOrthoDim,
                                   kRadialDim, kLeader, kAngularDim);
constexpr bool Has(KindSet set, int kind) { return (Of(kind) & set) != 0; }

// Whether an entity in this state is drawn, snapped to and picked.
constexpr bool Shown(EntStateCode s) { return s == EntStateCode::On || s == EntStateCode::Sel; }

// The numeric columns of one slot, as the transforms read and write them. Point n is
// (x[n-1], y[n-1]); which points and numbers mean something depends on the kind.
struct Columns {
    std::int16_t kind = 0;
    float x[5] = {0, 0, 0, 0, 0}, y[5] = {0, 0, 0, 0, 0};
    float s1 = 0, s2 = 0, s3 = 0;
    double d1 = 0, d2 = 0, d3 = 0;

    PointF P(int n) const { return {x[n - 1], y[n - 1]}; }
    void SetP(int n, PointF p) { x[n - 1] = p.x; y[n - 1] = p.y; }
};
Columns Read(const EntityTable& t, int slot);

// Point n (1 to 5) of a slot, (EntXn, EntYn), and its setter; any other n means point 5.
inline PointF SlotPoint(const EntityTable& t, int slot, int n) {
    switch (n) {
        case 1: return {t.EntX1[slot], t.EntY1[slot]};
        case 2: return {t.EntX2[slot], t.EntY2[slot]};
        case 3: return {t.EntX3[slot], t.EntY3[slot]};
        case 4: return {t.EntX4[slot], t.EntY4[slot]};
        default: return {t.EntX5[slot], t.EntY5[slot]};
    }
}
inline void SetSlotPoint(EntityTable& t, int slot, int n, PointF p) {
    switch (n) {
        case 1: t.EntX1[slot] = p.x, t.EntY1[slot] = p.y; break;
        case 2: t.EntX2[slot] = p.x, t.EntY2[slot] = p.y; break;
        case 3: t.EntX3[slot] = p.x, t.EntY3[slot] = p.y; break;
        case 4: t.EntX4[slot] = p.x, t.EntY4[slot] = p.y; break;
        default: t.EntX5[slot] = p.x, t.EntY5[slot] = p.y; break;
    }
}
// Writes the numeric columns of `c` (and its kind) into the slot; states, layer, colour,
// style and texts stay as they are.
void Write(EntityTable& t, int slot, const Columns& c);

// The points (1 to 5) that carry the geometry of a kind, in the order the kind lists them;
// `count` of them. Kinds outside 1 to 10 have none. An ellipse's EntX3 (ratio), a text's
// EntX2/EntY2/EntX3 (height, justification, underline) and a leader's EntX4 (side) are not
// points and are not listed.
struct PointList {
    int n[5] = {0, 0, 0, 0, 0};
    int count = 0;
};
PointList GeometryPoints(int kind);

// Axis-aligned extents of a drawn entity; `empty` when the kind has no extents of its own.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
    void Add(float x, float y);
    void Add(PointF p) { Add(p.x, p.y); }
};
// The points that make up the extents of a stored entity, handed to `take` as (x, y) in
// 64-bit: a line's ends; the corners of a circle's square; an arc's ends and middle point;
// the ends of an ellipse's two axes; a point; a linear dimension's measured points, its
// dimension line's first end and its text position; a radial dimension's centre and text; a
// leader's tip and shoulder end; an angular dimension's text, vertex and leg points.
//
// The commands that measure extents count some kinds differently, each by its own rule:
enum class ExtentRule : std::uint8_t {
    // Zoom Extents: the points above, a circle's square added in 32 bits. A text's extents
    // depend on its drawn width and view: it is left to the caller.
    Zoom,
    // The $EXTMIN and $EXTMAX of Save DXF: the points above; a text by the four corners of
    // its box, `textWidth` long and its height high, each corner rounded to 32 bits.
    SaveDxf,
    // The view Open Drawing fits: the points above, but an angular dimension by its text,
    // its arc's start and its second leg point; a text by its start, the end of its baseline
    // (`textWidth` long) and the top of its start.
    Open,
    // The selection's extents that Print fits the page to: an arc by its ends and wherever it
    // crosses an axis through its centre; every point of a linear dimension; a radial
    // dimension's and a leader's second point too; a text as Open gives it.
    Print,
};
// Gives false for the kinds without extents (and, by the Zoom rule, for a text).
template <class Take>
bool ExtentPoints(const Columns& c, Take take, ExtentRule rule = ExtentRule::Zoom, double textWidth = 0);

// The box of ExtentPoints for the columns of one slot (a text by its start point only).
Box Extents(const Columns& c);

// The points of an entity that Snap to Point offers, in the order it weighs them: a line's
// ends; a circle's centre; an arc's centre and ends; an ellipse's axis ends and its foci; a
// point; a text's start and insertion point; a linear dimension's measured points and its
// dimension line's ends; a leader's text position, tip and shoulder; an angular dimension's
// vertex. Radial dimensions and other kinds offer none. Each is handed to `put` in turn.
constexpr int kMostSnapPoints = 6;
template <class Put>
void ForEachSnapPoint(const EntityTable& t, int slot, Put put);
// The same points into an array; gives how many.
inline int SnapPoints(const EntityTable& t, int slot, PointF out[kMostSnapPoints]) {
    int n = 0;
    ForEachSnapPoint(t, slot, [&](PointF p) { out[n++] = p; });
    return n;
}

// The points a selection window must hold for an entity to lie inside it: a line's ends,
// the corners of a circle's square, an arc's ends and middle point, the ends of an
// ellipse's two axes, a point or a text's start, a linear dimension's dimension line and
// text, a radial dimension's shoulder and text, a leader's shoulder and its end, an angular
// dimension's arc start and text. Gives how many (0 for kinds that are never inside).
inline int WindowPoints(const EntityTable& t, int slot, PointF out[4]);

// Whether every column that carries a value for the kind is finite.
bool IsFinite(const Columns& c);

// Copies into slot `to` the columns that an entity of slot `from`'s kind keeps: its points,
// radius, angles and ratio, its hatch tag, and its text and font where the kind has them
// (with an angular dimension, its arrow style). Kind, state, layer, colour, style and group
// are the caller's to write; columns the kind does not use are left as they are.
void CopyColumns(EntityTable& t, int from, int to);

// Nearest point of an entity of kinds 1 to 5 to `c`, by the rules the snaps and the pick
// share. False when the entity does not count (a line whose perpendicular foot lies off it,
// a click outside an arc's sweep, a kind without a nearest point).
struct NearestRule {
    double arcMargin = 0.01;     // share of the sweep allowed beyond an arc's ends
    bool arcSweep = true;        // false: an arc counts as its whole circle
    bool wrapZeroSweep = false;  // an arc of sweep exactly 0 counts as a full turn
    enum class EllipseSamples : std::uint8_t { None, EveryTenDegrees, Every2Degrees };
    EllipseSamples ellipse = EllipseSamples::Every2Degrees;
};
bool NearestPoint(const EntityTable& t, int slot, PointF c, const NearestRule& rule, PointF& k);
// The kinds NearestPoint can find a point of.
constexpr KindSet kNearestPointKinds = Of(kLine, kCircle, kArc, kEllipse, kPoint);

// The nearest shown entity of the given kinds to `c` among slots 1 .. count-1, nearer than
// or as near as `within`; among equally near ones the later slot (for `firstOfEqual`, the
// earlier). `skip` is a slot left out. The found slot is -1 when none is near enough.
struct Found {
    int slot = -1;
    float distance = 0;
    PointF point;  // the entity's point nearest to c
};
Found NearestEntity(const EntityTable& t, int count, PointF c, float within, KindSet kinds,
                    const NearestRule& rule, int skip = -1, bool firstOfEqual = false);

// Two searches in one pass, as the intersection snap makes them: the nearest entity by
// `rule`, and the nearest entity other than that one by `otherRule`, each exactly as
// NearestEntity would find it. For kinds 1, 2, 3 and 5 (no ellipses).
struct FoundTwo {
    Found nearest, other;
};
FoundTwo NearestTwo(const EntityTable& t, int count, PointF c, float within, KindSet kinds,
                    const NearestRule& rule, const NearestRule& otherRule);

// A box about a slot's columns, quick to find, inside which every point of the entity that a
// search measures lies: kinds 1 to 5 whole, the points of kinds 7 to 10 and an angular
// dimension's arc, a text's start point only (its baseline's reach depends on the font).
inline Box Reach(const EntityTable& t, int slot);

// A quicker test of the same kind as SurelyBeyond(Reach(...)) for kinds 1 to 5 (a square
// about one point), computed without branching on the kind; false for other kinds, which
// then need Reach. `slack` is RoughSlack(c, reach), worked out once per reach. A pass over
// the whole table takes the columns the test reads once, as QuickColumns. RoughlyBeyondOf is
// the test itself, of one slot (float columns, an int kind) or of four side by side
// (lanes::Floats, lanes::Ints), which gives each lane the answer of one slot.
struct QuickColumns {
    const float *x1, *y1, *x2, *y2, *x3, *s3;
    explicit QuickColumns(const EntityTable& t)
        : x1(t.EntX1.data()), y1(t.EntY1.data()), x2(t.EntX2.data()), y2(t.EntY2.data()),
          x3(t.EntX3.data()), s3(t.EntS3.data()) {}
};
inline float RoughSlack(PointF c, float reach);
template <class N, class K>
inline auto RoughlyBeyondOf(N x1, N y1, N x2, N y2, N x3, N s3, K kind, N cx, N cy, N slack);
inline bool RoughlyBeyond(const QuickColumns& q, int i, int kind, PointF c, float slack);
inline bool RoughlyBeyond(const EntityTable& t, int i, int kind, PointF c, float slack) {
    return RoughlyBeyond(QuickColumns(t), i, kind, c, slack);
}

// Cheap test that nothing of the box lies within `reach` of c: true only when each point
// of it is certainly farther than reach, with room for the rounding of the exact measures.
inline bool SurelyBeyond(const Box& b, PointF c, float reach);

// The scan the searches share (the pick, NearestEntity, NearestTwo and through them the snaps
// but Snap to Point): the first slot from `from` to `last` - 1, shown and of a kind in
// `kinds`, that the quick tests cannot put surely beyond `reach` of c; `last` when there is
// none. Kinds 1 to 5 are judged by RoughlyBeyond, the others by `beyond(i, kind)`, true when
// nothing of slot i that the search measures lies within reach; by default
// SurelyBeyond(Reach(...)), which judges a text by its start point. The scan reads the
// table's columns directly and calls nothing out of line, so that it runs at the pace of a
// plain pass over them, four slots at a time: those of kinds 1 to 5 by one quick test of all
// four, the others one by one. A search measures the slot it gives, which may shrink its
// reach, and scans on from the next slot with the reach it then has.
template <class Beyond>
inline int NextInReach(const EntityTable& t, int from, int last, KindSet kinds, PointF c, float reach,
                       Beyond beyond);
inline int NextInReach(const EntityTable& t, int from, int last, KindSet kinds, PointF c, float reach) {
    return NextInReach(t, from, last, kinds, c, reach, [&](int i, int) { return SurelyBeyond(Reach(t, i), c, reach); });
}

// Transforms of one slot's columns, for kinds 1 to 10, by the rules the edits keep (Move,
// Copy, Rotate, Radial Copy, Scale, Mirror Copy).
//
// A text's width as drawn depends on the view and the font, so the kinds do not measure it:
// the scaling and the mirror ask `TextWidthAt` for the width of the entity's own text at a
// height. Without one a text has no width.
using TextWidthAt = std::function<float(float height)>;

Columns Moved(const Columns& c, float dx, float dy);
// Turned counter-clockwise on screen by `angle` radians about `centre`: every point by its
// own direction from the centre plus the turn at its own distance, so points on the axes
// through the centre stay exact; arc angles turned and wrapped into one turn; text angles
// (degrees) turned, wrapped and stored with two decimals.
Columns Rotated(const Columns& c, PointF centre, double angle);
// Scaled about `centre` by sx across and sy down; mirrored when the factors have opposite
// signs. A circle's radius follows |sx|; an arc is laid again through its three scaled points
// (kept as it was when they give no circle); an ellipse keeps the image of its first axis and
// takes the ratio of its scaled half-axes. A text (and the text of a dimension or leader)
// takes its height and direction from what the scaling does to its own baseline, the angle
// (degrees) within a turn and stored with two decimals as Rotated stores it; mirrored, it
// reads from the other end of that baseline and left and right justification swap.
Columns Scaled(const Columns& c, PointF centre, float sx, float sy, const TextWidthAt& textWidth = {});
// Reflected across the line through s and e (a line of no length reflects nothing). Arcs and
// angular dimensions keep running counter-clockwise: their ends are swapped. Texts are laid
// on the image of their baseline and read along it from the image of its end, never in
// mirror writing; left and right justification swap.
Columns Mirrored(const Columns& c, PointF s, PointF e, const TextWidthAt& textWidth = {});

// The same transforms of the entity in one slot of the table, in place (the edits apply them
// to the copy they have just made). `TextWidth` measures a text at a height in a font.
using TextWidth = std::function<float(const std::string& text, float height, const std::string& font)>;
void Move(EntityTable& t, int slot, float dx, float dy);
void Rotate(EntityTable& t, int slot, PointF centre, double angle);
// An empty text is measured as "????????????", and a text or dimension (not a leader) with an
// empty text gets that text.
void Scale(EntityTable& t, int slot, PointF base, float sx, float sy, const TextWidth& width);
// Texts, linear and radial dimensions and leaders take line style 0.
void Mirror(EntityTable& t, int slot, PointF s, PointF e, const TextWidth& width);

// Image of a point under each transform (the rules the Columns transforms apply): turned
// exactly as Rotated turns points; scaled with the centre itself staying exactly; mirrored
// across the line through s and e, which must differ.
PointF RotatePoint(PointF p, PointF centre, double angle);
PointF ScalePoint(PointF p, PointF centre, float sx, float sy);
PointF MirrorPoint(PointF p, PointF s, PointF e);

// ---------------------------------------------------------------- inline definitions

namespace detail {

// The point at distance r (64-bit) from c in direction a, rounded to 32 bits; exact on the
// four axis angles.
inline PointF AtAngle(PointF c, double r, double a) {
    if (a == kHalfPi) return {c.x, static_cast<float>(c.y - r)};
    if (a == kPi) return {static_cast<float>(c.x - r), c.y};
    if (a == kThreeHalfPi) return {c.x, static_cast<float>(c.y + r)};
    if (a == 0.0) return {static_cast<float>(c.x + r), c.y};
    return {static_cast<float>(c.x + r * std::cos(a)), static_cast<float>(c.y - r * std::sin(a))};
}

// Whether angle t (radians) lies on the arc running counter-clockwise from a0 over sweep w.
inline bool OnSweep(double t, double a0, double w) {
    double d = std::fmod(t - a0, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d <= w;
}

// An arc's points on the axes through its centre, those its sweep passes.
template <class Take>
void ArcAxisPoints(const Columns& c, Take take) {
    const double x = c.x[0], y = c.y[0], r = c.s3, a0 = c.d1;
    double w = c.d2 - a0;
    if (w < 0) w += kTwoPi;
    if (!std::isfinite(w)) return;
    if (OnSweep(0, a0, w)) take(x + r, y);
    if (OnSweep(kHalfPi, a0, w)) take(x, y - r);
    if (OnSweep(kPi, a0, w)) take(x - r, y);
    if (OnSweep(kThreeHalfPi, a0, w)) take(x, y + r);
}

// A text's start, the end of its baseline and the top of its start.
template <class Take>
void TextCorners(const Columns& c, double width, Take take) {
    const double x = c.x[0], y = c.y[0], h = c.x[1];
    const double a = TextAngleInTurn(c.d1) * kRadPerDeg;
    take(x, y);
    take(x + width * std::cos(a), y - width * std::sin(a));
    take(x + h * std::sin(a), y + h * std::cos(a));
}

// The four corners of a text's box, each rounded to 32 bits.
template <class Take>
void TextBoxCorners(const Columns& c, double width, Take take) {
    const double a = TextAngleInTurn(c.d1) * kRadPerDeg;
    double up = a - kHalfPi;
    if (up < 0) up += kTwoPi;
    const PointF start = c.P(1);
    const PointF end = AtAngle(start, width, a);
    const PointF top = AtAngle(start, c.x[1], up);
    const PointF endTop = AtAngle(end, c.x[1], up);
    take(start.x, start.y);
    take(end.x, end.y);
    take(top.x, top.y);
    take(endTop.x, endTop.y);
}

}  // namespace detail

template <class Take>
bool ExtentPoints(const Columns& c, Take take, ExtentRule rule, double textWidth) {
    const auto point = [&](int n) { take(c.x[n - 1], c.y[n - 1]); };
    const bool print = rule == ExtentRule::Print;
    switch (c.kind) {
        case kLine:
            point(1);
            point(2);
            return true;
        case kCircle:
            if (rule == ExtentRule::Zoom) {
                const float r = c.s3;
                take(c.x[0] + r, c.y[0] + r);
                take(c.x[0] - r, c.y[0] - r);
            } else {
                const double x = c.x[0], y = c.y[0], r = c.s3;
                take(x + r, y + r);
                take(x - r, y - r);
            }
            return true;
        case kArc:
            point(2);
            point(3);
            if (print) detail::ArcAxisPoints(c, take);
            else point(4);
            return true;
        case kEllipse: {
            // Both ends of the first axis (centre point 2) and of the second, k times as long.
            const double x1 = c.x[0], y1 = c.y[0], x2 = c.x[1], y2 = c.y[1];
            const double k = c.x[2];  // the axis ratio
            take(x1, y1);
            take(2 * x2 - x1, 2 * y2 - y1);
            take(x2 + k * (y2 - y1), y2 + k * (x1 - x2));
            take(x2 - k * (y2 - y1), y2 - k * (x1 - x2));
            return true;
        }
        case kPoint:
            point(1);
            return true;
        case kText:
            if (rule == ExtentRule::Zoom) return false;
            if (rule == ExtentRule::SaveDxf) detail::TextBoxCorners(c, textWidth, take);
            else detail::TextCorners(c, textWidth, take);
            return true;
        case kOrthoDim:
            point(1);
            point(2);
            point(3);
            if (print) point(4);
            point(5);
            return true;
        case kRadialDim:
            point(1);
            if (print) point(2);
            point(5);
            return true;
        case kLeader:
            point(1);
            if (print) point(2);
            point(3);
            return true;
        case kAngularDim:
            point(5);
            if (rule == ExtentRule::Open) {
                point(4);
                point(3);
            } else {
                point(1);
                point(2);
                point(3);
            }
            return true;
        default:
            return false;
    }
}

namespace detail {

inline Box Square(float cx, float cy, float half) { return {cx - half, cy - half, cx + half, cy + half, false}; }
inline Box Span(float x1, float y1, float x2, float y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), false};
}
inline void Widen(Box& b, float x, float y) {
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
}

}  // namespace detail

inline Box Reach(const EntityTable& t, int i) {
    using detail::Square;
    using detail::Span;
    using detail::Widen;
    switch (t.EntType[i]) {
        case kLine: return Span(t.EntX1[i], t.EntY1[i], t.EntX2[i], t.EntY2[i]);
        case kCircle:
        case kArc: return Square(t.EntX1[i], t.EntY1[i], std::fabs(t.EntS3[i]));
        case kEllipse: {
            // Every point of the ellipse lies within the longer half-axis of its centre,
            // which the first axis's two components bound.
            const float a = std::fabs(t.EntX1[i] - t.EntX2[i]) + std::fabs(t.EntY1[i] - t.EntY2[i]);
            return Square(t.EntX2[i], t.EntY2[i], a * std::max(1.0f, std::fabs(t.EntX3[i])));
        }
        case kPoint:
        case kText: return Square(t.EntX1[i], t.EntY1[i], 0);
        case kOrthoDim: {
            Box b = Span(t.EntX3[i], t.EntY3[i], t.EntX4[i], t.EntY4[i]);
            Widen(b, t.EntX5[i], t.EntY5[i]);
            return b;
        }
        case kRadialDim:
        case kLeader: {
            Box b = Span(t.EntX1[i], t.EntY1[i], t.EntX2[i], t.EntY2[i]);
            Widen(b, t.EntX5[i], t.EntY5[i]);
            return b;
        }
        case kAngularDim: {
            Box b = Square(t.EntX1[i], t.EntY1[i], std::fabs(t.EntS3[i]));
            Widen(b, t.EntX5[i], t.EntY5[i]);
            return b;
        }
        default: return {};
    }
}

inline float RoughSlack(PointF c, float reach) {
    return reach * 1.0001f + std::max(std::fabs(c.x), std::fabs(c.y)) * 1e-4f + 1e-6f;
}

template <class N, class K>
inline auto RoughlyBeyondOf(N x1, N y1, N x2, N y2, N x3, N s3, K kind, N cx, N cy, N slack) {
    using lanes::Abs;
    using lanes::Max;
    using lanes::Select;
    using lanes::Splat;
    constexpr int line = kLine, circle = kCircle, arc = kArc, ellipse = kEllipse, point = kPoint;
    const auto isLine = kind == line, isEllipse = kind == ellipse;
    const N dx = Abs(x2 - x1), dy = Abs(y2 - y1);
    N half{};  // zero
    half = Select(isLine, Splat<N>(0.5f) * Max(dx, dy), half);
    half = Select((kind == circle) | (kind == arc), Abs(s3), half);
    half = Select(isEllipse, (dx + dy) * Max(Splat<N>(1.0f), Abs(x3)), half);
    const N mx = Select(isLine, Splat<N>(0.5f) * (x1 + x2), Select(isEllipse, x2, x1));
    const N my = Select(isLine, Splat<N>(0.5f) * (y1 + y2), Select(isEllipse, y2, y1));
    // Farther than the reach along x or y, with room for rounding that grows with the
    // entity's size and distance.
    const N gap = Max(Abs(mx - cx), Abs(my - cy)) - half;
    return (kind >= line) & (kind <= point) & (gap * Splat<N>(0.9999f) > slack + half * Splat<N>(3e-4f));
}

inline bool RoughlyBeyond(const QuickColumns& q, int i, int kind, PointF c, float slack) {
    return RoughlyBeyondOf(q.x1[i], q.y1[i], q.x2[i], q.y2[i], q.x3[i], q.s3[i], kind, c.x, c.y, slack);
}

inline bool SurelyBeyond(const Box& b, PointF c, float reach) {
    const float gap = std::max(std::max(b.left - c.x, c.x - b.right), std::max(b.top - c.y, c.y - b.bottom));
    if (!(gap > reach)) return false;  // near enough (or not a number): measure it
    if (b.empty || !(b.left <= b.right && b.top <= b.bottom)) return false;
    const float mag = std::max(std::max(std::max(std::fabs(c.x), std::fabs(c.y)), std::max(std::fabs(b.left), std::fabs(b.right))),
                               std::max(std::fabs(b.top), std::fabs(b.bottom)));
    const float lim = reach * 1.0001f + mag * 1e-4f + 1e-6f;
    return b.left - c.x > lim || c.x - b.right > lim || b.top - c.y > lim || c.y - b.bottom > lim;
}

template <class Beyond>
inline int NextInReach(const EntityTable& t, int from, int last, KindSet kinds, PointF c, float reach,
                       Beyond beyond) {
    const EntStateCode* const state = t.EntState.data();
    const std::int16_t* const type = t.EntType.data();
    const QuickColumns q(t);
    const float slack = RoughSlack(c, reach);
    auto inReach = [&](int i) {
        if (!Shown(state[i])) return false;
        const int kind = type[i];
        if (!Has(kinds, kind)) return false;
        return !(kind <= kPoint ? RoughlyBeyond(q, i, kind, c, slack) : beyond(i, kind));
    };
    // Four slots at a time: of kinds 1 to 5 those the quick test cannot put beyond, and those
    // of the other kinds where any of them is asked for, one by one; the last slots, fewer than
    // four, each.
    using lanes::Floats;
    using lanes::Ints;
    using lanes::Load;
    using lanes::Splat;
    const int othersAsked = (kinds & ~Of(kLine, kCircle, kArc, kEllipse, kPoint)) != 0 ? -1 : 0;
    const Ints others{othersAsked, othersAsked, othersAsked, othersAsked};
    const Floats cx = Splat<Floats>(c.x), cy = Splat<Floats>(c.y), slacks = Splat<Floats>(slack);
    for (int i = from; i < last; i += lanes::kWidth) {
        unsigned left;
        if (i <= last - lanes::kWidth) {
            constexpr int line = kLine, point = kPoint;
            const Ints kind = Load(type + i);
            const Ints quick = (kind >= line) & (kind <= point);
            const Ints beyond4 = RoughlyBeyondOf(Load(q.x1 + i), Load(q.y1 + i), Load(q.x2 + i), Load(q.y2 + i),
                                                 Load(q.x3 + i), Load(q.s3 + i), kind, cx, cy, slacks);
            left = lanes::Bits((quick | others) & ~beyond4);
        } else {
            left = (1u << (last - i)) - 1;
        }
        for (; left != 0; left &= left - 1) {
            const int slot = i + std::countr_zero(left);
            if (inReach(slot)) return slot;
        }
    }
    return last;
}

template <class Put>
void ForEachSnapPoint(const EntityTable& t, int i, Put put) {
    switch (t.EntType[i]) {
        case kLine:
            put(PointF{t.EntX1[i], t.EntY1[i]});
            put(PointF{t.EntX2[i], t.EntY2[i]});
            break;
        case kCircle: put(PointF{t.EntX1[i], t.EntY1[i]}); break;
        case kArc:
            put(PointF{t.EntX1[i], t.EntY1[i]});
            put(PointF{t.EntX2[i], t.EntY2[i]});
            put(PointF{t.EntX3[i], t.EntY3[i]});
            break;
        case kEllipse: {
            const PointF m{t.EntX2[i], t.EntY2[i]}, a{t.EntX1[i], t.EntY1[i]};
            const float k = t.EntX3[i];
            const float len = geom::Dist(a, m);
            float cs = 0, sn = 0;
            if (len != 0) {
                cs = (a.x - m.x) / len;
                sn = (m.y - a.y) / len;
            }
            const float b = len * k;
            put(a);
            put({m.x - len * cs, m.y + len * sn});
            put({m.x + b * sn, m.y + b * cs});
            put({m.x - b * sn, m.y - b * cs});
            if (k <= 1) {
                const float f2 = len * len - b * b;
                if (f2 >= 0) {
                    const float f = std::sqrt(f2);
                    put({m.x + f * cs, m.y - f * sn});
                    put({m.x - f * cs, m.y + f * sn});
                }
            } else {
                const float f = std::sqrt(b * b - len * len);
                put({m.x - f * sn, m.y - f * cs});
                put({m.x + f * sn, m.y + f * cs});
            }
            break;
        }
        case kPoint: put(PointF{t.EntX1[i], t.EntY1[i]}); break;
        case kText:
            put(PointF{t.EntX1[i], t.EntY1[i]});
            put(PointF{t.EntX4[i], t.EntY4[i]});
            break;
        case kOrthoDim:
            put(PointF{t.EntX1[i], t.EntY1[i]});
            put(PointF{t.EntX2[i], t.EntY2[i]});
            put(PointF{t.EntX3[i], t.EntY3[i]});
            put(PointF{t.EntX4[i], t.EntY4[i]});
            break;
        case kLeader:
            put(PointF{t.EntX5[i], t.EntY5[i]});
            put(PointF{t.EntX1[i], t.EntY1[i]});
            put(PointF{t.EntX2[i], t.EntY2[i]});
            break;
        case kAngularDim: put(PointF{t.EntX1[i], t.EntY1[i]}); break;
        default: break;  // radial dimensions offer no point
    }
}

inline int WindowPoints(const EntityTable& t, int i, PointF out[4]) {
    int n = 0;
    auto put = [&](PointF p) { out[n++] = p; };
    auto P = [&](int k) { return SlotPoint(t, i, k); };
    switch (t.EntType[i]) {
        case kLine: put(P(1)); put(P(2)); break;
        case kCircle: {
            const float r = t.EntS3[i];
            put({t.EntX1[i] - r, t.EntY1[i] - r});
            put({t.EntX1[i] + r, t.EntY1[i] + r});
            break;
        }
        case kArc: put(P(2)); put(P(3)); put(P(4)); break;
        case kEllipse: {
            const geom::Ellipse el(P(2), P(1), t.EntX3[i]);
            put(P(1));
            put({el.m.x - el.a * el.c, el.m.y + el.a * el.s});
            put({el.m.x - el.b * el.s, el.m.y - el.b * el.c});
            put({el.m.x + el.b * el.s, el.m.y + el.b * el.c});
            break;
        }
        case kPoint:
        case kText: put(P(1)); break;
        case kOrthoDim: put(P(3)); put(P(4)); put(P(5)); break;
        case kRadialDim: put(P(2)); put(P(5)); break;
        case kLeader: put(P(2)); put(P(3)); break;
        case kAngularDim: put(P(4)); put(P(5)); break;
        default: break;
    }
    return n;
}

}  // namespace vantrel::kinds
