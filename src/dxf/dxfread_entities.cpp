// Open DXF: the entity records (LINE, CIRCLE, ARC, TEXT and ATTRIB, POLYLINE and its
// vertices, LWPOLYLINE, POINT, INSERT, ELLIPSE), each into slots of the staged drawing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/cp1252.h"
#include "core/numeric.h"
#include "core/utf8.h"
#include "dxf/dxfread_internal.h"
#include "files/texts.h"

namespace vantrel::dxfin {

using namespace filetext;

void DxfReader::ReadLine(Pairs body) {
    int s;
    if (!Start(s)) return;
    auto& e = st.ent;
    for (const DxfPair& q : body) {
        if (Groups(q, s)) continue;
        switch (q.code) {
            case 10: Unit(q.value, e.EntX1[s]); break;
            case 20: Unit(q.value, e.EntY1[s]); break;
            case 11: Unit(q.value, e.EntX2[s]); break;
            case 21: Unit(q.value, e.EntY2[s]); break;
            default: break;
        }
    }
    DimensionBlockRule();
    Complete(s, kLine);
}

double DxfReader::ArcAngle(double deg) {
    // An angle of many turns (1e20 degrees) loses its whole turns first: the arc is the same.
    if (!(std::fabs(deg) <= 720)) deg = std::fmod(deg, 360.0);
    double a = deg * kRadPerDeg;
    if (a < 0) a += kTwoPi;
    if (a > kTwoPi) a -= kTwoPi;
    return a;
}

// A record drawn in a plane tilted out of the drawing's: left out, and counted.
bool DxfReader::LeftOutTilted(const Extrusion& ex, std::string_view kind) {
    if (ex.Kind() != Extrusion::Tilted) return false;
    st.CountLeftOut(kind, blockSlot, kTilted);
    return true;
}

void DxfReader::ReadCircleArc(Pairs body, bool arc) {
    int s;
    if (!Start(s)) return;
    auto& e = st.ent;
    Extrusion ex;
    double start = 0, end = 0;  // degrees
    for (const DxfPair& q : body) {
        if (Groups(q, s)) continue;
        switch (q.code) {
            case 210: case 220: case 230: ex.Take(q); break;
            case 10: Unit(q.value, e.EntX1[s]); break;
            case 20: Unit(q.value, e.EntY1[s]); break;
            case 40: Unit(q.value, e.EntS3[s]); break;
            case 50: ParseDxfDouble(q.value, start); break;
            case 51: ParseDxfDouble(q.value, end); break;
            default: break;
        }
    }
    if (LeftOutTilted(ex, arc ? "ARC" : "CIRCLE")) return;
    if (ex.Kind() == Extrusion::Down) {
        // Seen from below: x runs the other way, and so does the sweep, whose ends change
        // places.
        e.EntX1[s] = -e.EntX1[s];
        std::swap(start, end);
        start = 180 - start, end = 180 - end;
    }
    if (arc) e.EntD1[s] = ArcAngle(start), e.EntD2[s] = ArcAngle(end);
    Complete(s, arc ? kArc : kCircle);
}

// A TEXT, or an ATTRIB (`attribute`), the value of an insertion's attribute, which lies
// where the insertion placed it; an attribute that is not to be seen (flag 1) is left out.
void DxfReader::ReadText(Pairs body, bool attribute) {
    int s;
    if (st.TextFull) {
        st.TextLeftOut = true;
        return;
    }
    if (!Start(s)) return;
    auto& e = st.ent;
    e.EntFont[s] = st.Font;
    e.EntTag[s] = st.FontStyle;
    e.EntD1[s] = 0;
    e.EntX2[s] = 48.0f;
    e.EntY2[s] = 0;
    e.EntX3[s] = 0;
    bool second = false;
    float x4 = 0, y4 = 0;
    Extrusion ex;
    std::int32_t flags = 0;
    bool ownPart = false;  // an attribute's groups after its text's: the 72 there is not its justification
    StoredBytes size;      // the stored size of its text
    bool textCut = false;  // its text was cut at what a stored text holds
    for (const DxfPair& q : body) {
        if (Groups(q, s)) continue;
        if (attribute && q.code == 100) ownPart = TrimDxf(q.value) == "AcDbAttribute";
        if (ownPart && q.code == 72) continue;
        switch (q.code) {
            case 210: case 220: case 230: ex.Take(q); break;
            case 1: {
                std::string t = st.CodePage.Text(q.value, q.cut);
                if (t.compare(0, 3, "%%U") == 0) {
                    e.EntX3[s] = 1;
                    t.erase(0, 3);
                }
                e.EntText[s] = DxfSpecialCharacters(t);
                bool cut = false;
                size = DxfStage::StoredTextSize(e.EntText[s], cut);
                textCut = cut || q.cut;
                break;
            }
            case 70:
                if (attribute) ParseDxfInt(q.value, flags);
                break;
            case 72: {
                std::int32_t v;
                if (ParseDxfInt(q.value, v)) {
                    if (v == 1) v = 2;
                    else if (v == 2) v = 1;
                    e.EntY2[s] = static_cast<float>(v);
                }
                break;
            }
            case 10: Drawing(q.value, 12.0f, e.EntX1[s]); break;
            case 20: Drawing(q.value, -12.0f, e.EntY1[s]); break;
            case 11: second = Drawing(q.value, 12.0f, x4) || second; break;
            case 21: second = Drawing(q.value, -12.0f, y4) || second; break;
            case 40: Drawing(q.value, 12.0f, e.EntX2[s]); break;
            case 50: ParseDxfDouble(q.value, e.EntD1[s]); break;
            default: break;
        }
    }
    // The second alignment point, wherever it stands in the record; the first one
    // when the record gives none.
    e.EntX4[s] = second ? x4 : e.EntX1[s];
    e.EntY4[s] = second ? y4 : e.EntY1[s];
    if ((flags & 1) != 0 || LeftOutTilted(ex, attribute ? "ATTRIB" : "TEXT")) return;
    // Only a text the drawing holds is said to be cut.
    if (textCut) st.CutText(Utf8Chars(e.EntText[s]));
    if (!st.RoomForText(e.EntText[s], size, st.TextStyleSize())) return;
    if (ex.Kind() == Extrusion::Down) MirroredText(s);
    if (!attribute) DimensionBlockRule();
    Complete(s, kText);
}

// A text seen from below reads mirrored. The drawing's texts cannot: it keeps its box, and
// reads the other way along its line, from the end its last character came to; left and
// right justification change places, and a text running between two points runs from the
// second to the first.
void DxfReader::MirroredText(int s) {
    auto& e = st.ent;
    e.EntX1[s] = -e.EntX1[s];
    e.EntX4[s] = -e.EntX4[s];
    double d = std::fmod(-e.EntD1[s], 360.0);
    e.EntD1[s] = d < 0 ? d + 360 : d + 0.0;  // never -0
    const float j = e.EntY2[s];
    if (j == 0) e.EntY2[s] = 1;
    else if (j == 1) e.EntY2[s] = 0;
    else if (j == 3 || j == 5) std::swap(e.EntX1[s], e.EntX4[s]), std::swap(e.EntY1[s], e.EntY4[s]);
}

void DxfReader::TakeAttrs(const DxfPair& q, Attrs& a) {
    if (q.code == 8) {
        std::int16_t l = a.layer;
        onFirstLayer = 0;
        if (Layer(q.value, l, false, q.cut)) a.layer = l, a.has |= 1, a.past = 0;
        else if (onFirstLayer) a.layer = 0, a.has |= 1, a.past = onFirstLayer;  // a layer past the table
    } else if (q.code == 6) {
        a.style = DxfLineStyle(q.value), a.has |= 2;
    } else if (q.code == 62) {
        a.colour = Colour(q.value), a.has |= 4;
    }
}

void DxfReader::Over(Attrs& a, const Attrs& b) {
    if (b.has & 1) a.layer = b.layer, a.past = b.past;
    if (b.has & 2) a.style = b.style;
    if (b.has & 4) a.colour = b.colour;
}

void DxfReader::ReadPolyline(Pairs body) {
    polyHead = Attrs();
    polyFlag = 0;
    polyPlane = Extrusion();
    for (const DxfPair& q : body) {
        if (q.code == 70) ParseDxfInt(q.value, polyFlag);
        else if (!polyPlane.Take(q)) TakeAttrs(q, polyHead);
    }
    vx.clear(), vy.clear(), vb.clear(), va.clear();
    polyline = true;
}

void DxfReader::ReadVertex(Pairs body) {
    float x = 0, y = 0, b = 0;
    Attrs a;
    for (const DxfPair& q : body) {
        if (q.code == 10) Unit(q.value, x);
        else if (q.code == 20) Unit(q.value, y);
        else if (q.code == 42) ParseDxfFloat(q.value, b);
        else TakeAttrs(q, a);
    }
    // A vertex more than the table has slots for its segments is full: its segment is left
    // out, and counted when the segments are made.
    if (vx.size() >= static_cast<std::size_t>(kEntitySlots)) {
        st.TableFull = true;
        st.RecordLeftOut(blockSlot);
        return;
    }
    vx.push_back(x), vy.push_back(y), vb.push_back(b);
    va.push_back(a);
}

void DxfReader::EndPolyline() {
    polyline = false;
    // A 3-D polyline, a mesh or a polyface lies in the world's coordinates; a 2-D one in
    // its plane.
    if ((polyFlag & (8 | 16 | 64)) == 0 && !PolylinePlane(polyPlane, "POLYLINE")) return;
    Segments(polyFlag == 1 || polyFlag == 129);
}

// The vertices gathered, taken into the drawing's plane: false when the polyline lies in
// a tilted plane and is left out.
bool DxfReader::PolylinePlane(const Extrusion& ex, std::string_view kind) {
    if (LeftOutTilted(ex, kind)) return false;
    if (ex.Kind() == Extrusion::Down) {
        // Seen from below: x runs the other way, and so does every arc.
        for (float& x : vx) x = -x;
        for (float& b : vb) b = -b;
    }
    return true;
}

// The segments of the polyline whose vertices are gathered, the closing one with them
// when it is closed.
void DxfReader::Segments(bool closed) {
    const std::size_t m = vx.size();
    auto segment = [&](std::size_t a, std::size_t b, const Attrs& at) {
        int s;
        if (!Start(s)) return;
        auto& e = st.ent;
        e.EntX1[s] = vx[a], e.EntY1[s] = vy[a];
        e.EntX2[s] = vx[b], e.EntY2[s] = vy[b];
        e.EntX3[s] = vb[a];
        e.EntLayer[s] = at.layer, e.EntStyle[s] = at.style, e.EntColor[s] = at.colour;
        onFirstLayer = at.past;
        Complete(s, kDxfSegment);
    };
    const Attrs& head = polyHead;
    Attrs last = head;
    for (std::size_t k = 0; k + 1 < m; ++k) {
        Attrs at = head;
        if (k == 0) Over(at, va[0]);
        Over(at, va[k + 1]);
        segment(k, k + 1, at);
        last = at;
    }
    if (closed && m > 0) {
        if (m == 1) Over(last, va[0]);
        segment(m - 1, 0, last);
    }
}

// A light-weight polyline: its vertices (each group 10 begins one; its 20 and its bulge
// 42 follow) in one record, read as a polyline is. Widths are not drawn.
void DxfReader::ReadLwPolyline(Pairs body) {
    polyHead = Attrs();
    std::int32_t flags = 0;
    vx.clear(), vy.clear(), vb.clear(), va.clear();
    Extrusion ex;
    for (const DxfPair& q : body) {
        float x = 0;
        switch (q.code) {
            case 210: case 220: case 230: ex.Take(q); break;
            case 70: ParseDxfInt(q.value, flags); break;
            case 10:
                Unit(q.value, x);
                vx.push_back(x), vy.push_back(0), vb.push_back(0), va.push_back(Attrs());
                break;
            case 20:
                if (!vy.empty()) Unit(q.value, vy.back());
                break;
            case 42:
                if (!vb.empty()) ParseDxfFloat(q.value, vb.back());
                break;
            default: TakeAttrs(q, polyHead); break;
        }
    }
    if (!PolylinePlane(ex, "LWPOLYLINE")) return;
    Segments((flags & 1) != 0);
}

void DxfReader::ReadPoint(Pairs body) {
    int s;
    if (!Start(s)) return;
    auto& e = st.ent;
    for (const DxfPair& q : body) {
        if (Groups(q, s)) continue;
        if (q.code == 10) Unit(q.value, e.EntX1[s]);
        else if (q.code == 20) Unit(q.value, e.EntY1[s]);
    }
    Complete(s, kPoint);
}

void DxfReader::ReadInsert(Pairs body) {
    int s;
    if (blockSlot == 0 && st.DrawingEntityCount() + st.LayerCount >= kEntitySlots) {
        // An insertion of the drawing that finds no slot: the copies it would make are
        // counted once the blocks are known.
        st.TableFull = true;
        for (const DxfPair& q : body)
            if (q.code == 2) {
                ++st.InsertsLeftOut[NameKey(TrimDxf(q.value))];
                break;
            }
        return;
    }
    if (!Start(s)) return;
    auto& e = st.ent;
    e.EntX2[s] = 1.0f, e.EntY2[s] = 1.0f, e.EntX3[s] = 0, e.EntY3[s] = 0, e.EntD1[s] = 0;
    std::string name = kNoName;
    Extrusion ex;
    for (const DxfPair& q : body) {
        double d;
        switch (q.code) {
            case 210: case 220: case 230: ex.Take(q); break;
            case 2: name = NameKey(TrimDxf(q.value), q.cut); break;
            case 10: Unit(q.value, e.EntX1[s]); break;
            case 20: Unit(q.value, e.EntY1[s]); break;
            case 41: ParseDxfFloat(q.value, e.EntX2[s]); break;
            case 42: ParseDxfFloat(q.value, e.EntY2[s]); break;
            case 50:
                if (ParseDxfDouble(q.value, d)) e.EntD1[s] = d * kRadPerDeg;
                break;
            default: break;
        }
    }
    if (name == kNoName || LeftOutTilted(ex, "INSERT")) return;
    if (ex.Kind() == Extrusion::Down) {
        // Seen from below: the insertion point's x, the x scale and the turn run the
        // other way.
        e.EntX1[s] = -e.EntX1[s];
        e.EntX2[s] = -e.EntX2[s];
        e.EntD1[s] = -e.EntD1[s];
    }
    e.EntState[s] = EntStateCode::On;
    e.EntType[s] = kDxfInsert;
    e.EntGroup[s] = name;
    st.BlockOf[s] = blockSlot;  // the block the insertion lies in (0: the drawing itself)
    ++st.EntityCount;
}

void DxfReader::ReadEllipse(Pairs body) {
    int s;
    if (!Start(s)) return;
    auto& e = st.ent;
    e.EntD1[s] = 0, e.EntD2[s] = kTwoPi;
    Extrusion ex;
    for (const DxfPair& q : body) {
        if (Groups(q, s)) continue;
        switch (q.code) {
            case 210: case 220: case 230: ex.Take(q); break;
            case 10: Unit(q.value, e.EntX2[s]); break;
            case 20: Unit(q.value, e.EntY2[s]); break;
            case 11: Unit(q.value, e.EntX1[s]); break;
            case 21: Unit(q.value, e.EntY1[s]); break;
            case 40: ParseDxfFloat(q.value, e.EntX3[s]); break;
            case 41: ParseDxfDouble(q.value, e.EntD1[s]); break;
            case 42: ParseDxfDouble(q.value, e.EntD2[s]); break;
            default: break;
        }
    }
    if (LeftOutTilted(ex, "ELLIPSE")) return;
    double sweep = e.EntD2[s] - e.EntD1[s];
    if (sweep < 0) sweep += 2 * std::numbers::pi;
    if (sweep <= 0 || sweep >= 2 * std::numbers::pi - 1e-6) {
        Complete(s, kEllipse);
        return;
    }
    if (ex.Kind() == Extrusion::Down) {
        // Its points lie in the world's coordinates, but its sweep runs about the
        // extrusion: seen from below, clockwise, through the same length of parameter.
        const double start = e.EntD1[s];
        e.EntD1[s] = -e.EntD2[s], e.EntD2[s] = -start;
    }
    EllipticalArc(s, sweep);
}

// An elliptical arc, which the drawing's ellipse cannot hold, as a run of lines along it
// in 2-degree steps of its parameter, on the ellipse's layer, in its colour and style.
void DxfReader::EllipticalArc(int s, double sweep) {
    auto& e = st.ent;
    const double cx = e.EntX2[s], cy = e.EntY2[s], mx = e.EntX1[s], my = e.EntY1[s];
    const double ratio = e.EntX3[s], t0 = e.EntD1[s];
    const std::int16_t layer = e.EntLayer[s], style = e.EntStyle[s];
    const std::int32_t colour = e.EntColor[s];
    const int n = std::max(1, static_cast<int>(std::ceil(sweep / (2 * std::numbers::pi / 180) - 1e-9)));
    auto at = [&](int k, float& x, float& y) {
        const double t = k == n ? t0 + sweep : t0 + sweep * k / n;
        const double c = std::cos(t), si = std::sin(t);
        // The minor axis is the major one turned a quarter turn counter-clockwise.
        x = static_cast<float>(cx + c * mx - si * ratio * my);
        y = static_cast<float>(cy + c * my + si * ratio * mx);
    };
    float x0, y0;
    at(0, x0, y0);
    for (int k = 1; k <= n; ++k) {
        int slot = s;
        if (k > 1 && !Start(slot)) return;
        float x1, y1;
        at(k, x1, y1);
        e.EntX1[slot] = x0, e.EntY1[slot] = y0, e.EntX2[slot] = x1, e.EntY2[slot] = y1;
        e.EntX3[slot] = 0, e.EntD1[slot] = 0, e.EntD2[slot] = 0;  // the ellipse's, in the first
        e.EntLayer[slot] = layer, e.EntStyle[slot] = style, e.EntColor[slot] = colour;
        Complete(slot, kLine);
        x0 = x1, y0 = y1;
    }
}

}  // namespace vantrel::dxfin
