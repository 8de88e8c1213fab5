// The DXF reader: the file's (code, value) pairs, the header's unit, the layer table, the
// block headers and the entity records, read into the staged drawing of an import.
#include "dxf/dxfread.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/cp1252.h"
#include "files/state.h"
#include "files/texts.h"

namespace vantrel {

using namespace filetext;

// ---- Pairs and numbers ----

std::string_view TrimDxf(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

namespace {

// The next line of the text from `pos`, without its line end (LF, CR LF); pos moves past it.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    std::size_t end = text.find('\n', pos);
    std::string_view line;
    if (end == std::string_view::npos) {
        line = text.substr(pos);
        pos = text.size();
    } else {
        line = text.substr(pos, end - pos);
        pos = end + 1;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The number text with "," read as "." and without a leading "+", in a small buffer.
bool NumberText(std::string_view s, char (&buf)[64], std::size_t& n) {
    s = TrimDxf(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.size() >= sizeof buf) return false;
    for (std::size_t i = 0; i < s.size(); ++i) buf[i] = s[i] == ',' ? '.' : s[i];
    n = s.size();
    return true;
}

template <class T>
bool ParseReal(std::string_view s, T& out) {
    char buf[64];
    std::size_t n = 0;
    if (!NumberText(s, buf, n)) return false;
    T x{};
    auto r = std::from_chars(buf, buf + n, x, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != buf + n || !std::isfinite(x)) return false;
    out = x;
    return true;
}

}  // namespace

DxfPairs ReadDxfPairs(std::string_view text) {
    DxfPairs out;
    // A byte-order mark before the first code.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    out.pairs.reserve(std::min<std::size_t>(text.size() / 12 + 1, 1u << 22));
    std::size_t pos = 0, line = 0;
    while (pos < text.size()) {
        std::string_view codeLine = NextLine(text, pos);
        ++line;
        std::string_view t = TrimDxf(codeLine);
        if (t.empty() && text.substr(pos).find_first_not_of(" \t\r\n") == std::string_view::npos) break;
        std::int32_t code = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), code);
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || code < -5 || code > 1071) {
            out.damaged = true;
            out.damagedLine = line;
            break;
        }
        if (pos >= text.size()) {
            // The code is the last line of the file: its value is missing.
            out.damaged = true;
            out.damagedLine = line + 1;
            break;
        }
        std::string_view value = NextLine(text, pos);
        ++line;
        out.pairs.push_back({code, value});
        if (code == 0 && TrimDxf(value) == "EOF") break;  // whatever follows the end is not read
    }
    if (out.damaged) {
        // The record in which the file is damaged is left out whole.
        while (!out.pairs.empty() && out.pairs.back().code != 0) out.pairs.pop_back();
        if (!out.pairs.empty()) out.pairs.pop_back();
    }
    return out;
}

bool ParseDxfFloat(std::string_view s, float& out) { return ParseReal(s, out); }
bool ParseDxfDouble(std::string_view s, double& out) { return ParseReal(s, out); }

bool ParseDxfInt(std::string_view s, std::int32_t& out) {
    s = TrimDxf(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t x = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = x;
    return true;
}

namespace {

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0) return false;
        for (int k = 1; k <= more; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

}  // namespace

std::string DxfText(std::string_view raw) {
    // Valid UTF-8 (plain ASCII among it) stays as it is; the files of later releases are
    // written in it.
    if (ValidUtf8(raw)) return std::string(raw);
    return Cp1252ToUtf8(std::string(raw));
}

// ---- Line types and colours ----

std::int16_t DxfLineStyle(std::string_view n) {
    if (n == "BROKEN" || n == "HIDDEN" || n == "DASHED" || n == "GENLT_1" || n == "GENLT_2" || n == "GENLT_3" ||
        n == "GENLT_4")
        return 1;
    if (n == "DOT" || n == "GENLT_9") return 2;
    if (n == "CENTER" || n == "DASHDOT" || n == "GENLT_5" || n == "GENLT_6") return 3;
    if (n == "BORDER" || n == "DIVIDE" || n == "PHANTOM" || n == "GENLT_7" || n == "GENLT_8") return 4;
    return 0;
}

std::int32_t DxfColour(std::int32_t n) {
    if (n == 0) n = 1;
    switch (n) {
        case 1: case 9: return 0xFF0000;
        case 2: case 10: return 0xFF00;
        case 3: case 11: return 0xFFFF00;
        case 4: case 12: return 0xFF;
        case 5: case 13: return 0xFF00FF;
        case 6: case 14: return 0x80FF;
        case 7: case 15: return 0xFFFF;
        case 8: return 0xFFFFFF;  // the program's own white, which Save DXF writes as 8
        default: return 0xFF0000;
    }
}

// ---- The stage ----

DxfStage::DxfStage()
    : LayerName(kLayerSlots), LayerUsed(kLayerSlots, kUsedNo), LayerState(kLayerSlots, "On :"),
      DxfBlockName(kDxfBlockSlots), DxfBlockBaseX(kDxfBlockSlots), DxfBlockBaseY(kDxfBlockSlots),
      BlockOf(kEntitySlots) {
    // Every slot of a new drawing names nothing.
    for (int s = 1; s < kEntitySlots; ++s) {
        ent.EntText[s] = kNoName;
        ent.EntTag[s] = kNoName;
        ent.EntGroup[s] = kNoName;
        ent.EntAssociate[s] = kNoName;
    }
}

void DxfStage::Reset() {
    for (int s = 1; s < EntityCount; ++s) ResetSlot(s);
    EntityCount = 1;
    for (int k = 0; k < LayerCount; ++k) {
        LayerName[k].clear();
        LayerUsed[k] = kUsedNo;
        LayerState[k] = "On :";
    }
    LayerCount = 0;
    LayerIndex.clear();
    for (int b = 1; b < DxfBlockCount; ++b) {
        DxfBlockName[b].clear();
        DxfBlockBaseX[b] = DxfBlockBaseY[b] = 0;
    }
    DxfBlockCount = 1;
    DxfUnitFactor = 1.0f;
    LastColour = 1;
    TableFull = NestingCut = false;
}

void DxfStage::ResetSlot(int s) {
    ent.ClearSlot(s, kNoName, kNoName, kNoName);
    ent.EntY3[s] = -1.0f;
    ent.EntStyle[s] = 0;
    ent.EntColor[s] = 0xFF00;
    ent.EntLayer[s] = 0;
    ent.EntGroup[s] = kNoName;
    ent.EntFont[s].clear();
    ent.EntType[s] = 0;
    ent.EntState[s] = EntStateCode::Empty;
    BlockOf[s] = 0;
}

bool DxfStage::FiniteSlot(int s) const {
    const auto& e = ent;
    for (float f : {e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s], e.EntX3[s], e.EntY3[s], e.EntX4[s], e.EntY4[s],
                    e.EntX5[s], e.EntY5[s], e.EntS1[s], e.EntS2[s], e.EntS3[s]})
        if (!std::isfinite(f)) return false;
    return std::isfinite(e.EntD1[s]) && std::isfinite(e.EntD2[s]) && std::isfinite(e.EntD3[s]);
}

namespace {

constexpr double kDegToRad = 0.0174533;
constexpr double kTwoPi = 6.2831853;

// The reading loop's own state.
struct Reader {
    Reader(DxfStage& stage, const std::vector<DxfPair>& pairs) : st(stage), p(pairs) {}
    DxfStage& st;
    const std::vector<DxfPair>& p;
    std::string block = kNoName;  // the current block name
    std::int16_t blockSlot = 0;   // its slot in the block table (0: none)
    int section = 1;              // 2 from the ENTITIES section on
    int layerRecords = 0;
    std::vector<float> vx, vy, vb;  // polyline vertices and their bulges

    std::size_t End(std::size_t i) const {
        while (i < p.size() && p[i].code != 0) ++i;
        return i;
    }
    float F() const { return st.DxfUnitFactor; }

    // A coordinate in the file's unit: value x f (32-bit).
    bool Unit(std::string_view s, float& out) const {
        float x;
        if (!ParseDxfFloat(s, x)) return false;
        float y = x * F();
        if (!std::isfinite(y)) return false;
        out = y;
        return true;
    }
    // A coordinate in drawing units: value x f x k.
    bool Drawing(std::string_view s, float k, float& out) const {
        float x;
        if (!Unit(s, x)) return false;
        float y = x * k;
        if (!std::isfinite(y)) return false;
        out = y;
        return true;
    }

    // The layer index of a layer name, making a new layer for a name not met before. A
    // name that finds no room keeps the layer it had (0 at the start of a record).
    bool Layer(std::string_view raw, std::int16_t& out) {
        std::string name = DxfText(raw);
        auto it = st.LayerIndex.find(name);
        if (it != st.LayerIndex.end()) {
            out = it->second;
            return true;
        }
        if (st.LayerCount >= kLayerSlots || st.EntityCount + st.LayerCount + 2 > kEntitySlots) {
            st.TableFull = true;
            return false;
        }
        std::int16_t k = st.LayerCount;
        st.LayerName[k] = name;
        st.LayerUsed[k] = kUsedYes;
        st.LayerState[k] = k == 0 ? "Wk :" : "On :";
        st.LayerIndex.emplace(std::move(name), k);
        st.LayerCount = static_cast<std::int16_t>(k + 1);
        out = k;
        return true;
    }
    std::int32_t Colour(std::string_view s) {
        std::int32_t n;
        if (ParseDxfInt(s, n)) st.LastColour = n;
        return DxfColour(st.LastColour);
    }
    // Groups 8, 6 and 62 of a record into slot s; true when the pair was one of them.
    bool Groups(const DxfPair& q, int s) {
        switch (q.code) {
            case 8: Layer(q.value, st.ent.EntLayer[s]); return true;
            case 6: st.ent.EntStyle[s] = DxfLineStyle(q.value); return true;
            case 62: st.ent.EntColor[s] = Colour(q.value); return true;
            default: return false;
        }
    }

    void Complete(int s, std::int16_t kind) {
        st.ent.EntGroup[s] = block;
        st.ent.EntType[s] = kind;
        st.ent.EntState[s] = EntStateCode::On;
        st.BlockOf[s] = blockSlot;
        ++st.EntityCount;
    }
    // Under "No Dimensions" the graphics of a dimension block come in as plain entities
    // from its first line or text on.
    void DimensionBlockRule() {
        if (!st.Dimensions && block.size() >= 2 && block.compare(0, 2, "*D") == 0) {
            block = kNoName;
            blockSlot = 0;
        }
    }
    // A record may start: there is room for it. Otherwise it is left out.
    bool Start(int& s) {
        if (!st.Room()) {
            st.TableFull = true;
            return false;
        }
        s = st.EntityCount;
        st.ResetSlot(s);
        return true;
    }

    std::size_t ReadHeaderVariable(std::size_t i) {
        std::string_view name = TrimDxf(p[i].value);
        bool measurement = name == "$MEASUREMENT", insunits = name == "$INSUNITS";
        if ((measurement || insunits) && i + 1 < p.size() && p[i + 1].code == 70) {
            std::string_view v = TrimDxf(p[i + 1].value);
            if (insunits) {
                if (v == "2") st.DxfUnitFactor = 12.0f;
                else if (v == "6") st.DxfUnitFactor = 39.3700787f;
                else if (v == "5") st.DxfUnitFactor = 0.393700787f;
                else if (v == "4") st.DxfUnitFactor = 0.0393700787f;
            } else {
                if (v == "0") st.DxfUnitFactor = 1.0f;
                else if (v == "1") st.DxfUnitFactor = 0.393700787f;
            }
            return i + 2;
        }
        return i + 1;
    }

    std::size_t ReadLayerRecord(std::size_t i) {
        std::size_t end = End(i);
        const DxfPair* name = nullptr;
        for (std::size_t k = i; k < end; ++k)
            if (p[k].code == 2) {
                name = &p[k];
                break;
            }
        if (!name) return end;
        ++layerRecords;
        if (st.LayerCount >= kLayerSlots || st.EntityCount + st.LayerCount + 1 > kEntitySlots) {
            st.TableFull = true;
            return end;
        }
        std::int16_t n = st.LayerCount;
        std::string text = DxfText(name->value);
        st.LayerState[n] = layerRecords == 1 ? "Wk :" : "On :";
        st.LayerName[n] = text;
        st.LayerUsed[n] = kUsedNo;
        st.LayerIndex.emplace(std::move(text), n);
        st.LayerCount = static_cast<std::int16_t>(n + 1);
        return end;
    }

    std::size_t ReadBlockHeader(std::size_t i) {
        std::size_t end = End(i);
        std::string name;
        bool named = false;
        float bx = 0, by = 0;
        for (std::size_t k = i; k < end; ++k) {
            if (p[k].code == 2 && !named) {
                name = DxfText(p[k].value);
                named = true;
            } else if (p[k].code == 10) {
                ParseDxfFloat(p[k].value, bx);
            } else if (p[k].code == 20) {
                ParseDxfFloat(p[k].value, by);
            }
        }
        block = name;
        blockSlot = 0;
        if (st.DxfBlockCount >= kDxfBlockSlots) {
            st.TableFull = true;
            return end;
        }
        std::int16_t b = st.DxfBlockCount;
        st.DxfBlockName[b] = name;
        float x = bx * 12.0f * F(), y = by * -12.0f * F();
        st.DxfBlockBaseX[b] = std::isfinite(x) ? x : 0.0f;
        st.DxfBlockBaseY[b] = std::isfinite(y) ? y : 0.0f;
        st.DxfBlockCount = static_cast<std::int16_t>(b + 1);
        blockSlot = b;
        return end;
    }

    std::size_t ReadLine(std::size_t i) {
        std::size_t end = End(i);
        int s;
        if (!Start(s)) return end;
        auto& e = st.ent;
        for (std::size_t k = i; k < end; ++k) {
            const DxfPair& q = p[k];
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
        return end;
    }

    static double ArcAngle(double deg) {
        double a = deg * kDegToRad;
        if (a < 0) a += kTwoPi;
        if (a > kTwoPi) a -= kTwoPi;
        return a;
    }

    std::size_t ReadCircleArc(std::size_t i, bool arc) {
        std::size_t end = End(i);
        int s;
        if (!Start(s)) return end;
        auto& e = st.ent;
        for (std::size_t k = i; k < end; ++k) {
            const DxfPair& q = p[k];
            if (Groups(q, s)) continue;
            double d;
            switch (q.code) {
                case 10: Unit(q.value, e.EntX1[s]); break;
                case 20: Unit(q.value, e.EntY1[s]); break;
                case 40: Unit(q.value, e.EntS3[s]); break;
                case 50:
                    if (arc && ParseDxfDouble(q.value, d)) e.EntD1[s] = ArcAngle(d);
                    break;
                case 51:
                    if (arc && ParseDxfDouble(q.value, d)) e.EntD2[s] = ArcAngle(d);
                    break;
                default: break;
            }
        }
        Complete(s, arc ? kArc : kCircle);
        return end;
    }

    std::size_t ReadText(std::size_t i) {
        std::size_t end = End(i);
        int s;
        if (!Start(s)) return end;
        auto& e = st.ent;
        e.EntFont[s] = st.Font;
        e.EntD1[s] = 0;
        e.EntX2[s] = 48.0f;
        e.EntY2[s] = 0;
        e.EntX3[s] = 0;
        bool second = false;
        float x4 = 0, y4 = 0;
        for (std::size_t k = i; k < end; ++k) {
            const DxfPair& q = p[k];
            if (Groups(q, s)) continue;
            switch (q.code) {
                case 1: {
                    std::string t = DxfText(q.value);
                    if (t.compare(0, 3, "%%U") == 0) {
                        e.EntX3[s] = 1;
                        t.erase(0, 3);
                    }
                    e.EntText[s] = std::move(t);
                    break;
                }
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
        DimensionBlockRule();
        Complete(s, kText);
        return end;
    }

    // Groups 8, 6, 62 of a polyline head or vertex into a small set of attributes.
    struct Attrs {
        std::int16_t layer = 0, style = 0;
        std::int32_t colour = 0xFF00;
        std::uint8_t has = 0;
    };
    void TakeAttrs(const DxfPair& q, Attrs& a) {
        if (q.code == 8) {
            std::int16_t l = a.layer;
            if (Layer(q.value, l)) a.layer = l, a.has |= 1;
        } else if (q.code == 6) {
            a.style = DxfLineStyle(q.value), a.has |= 2;
        } else if (q.code == 62) {
            a.colour = Colour(q.value), a.has |= 4;
        }
    }
    static void Over(Attrs& a, const Attrs& b) {
        if (b.has & 1) a.layer = b.layer;
        if (b.has & 2) a.style = b.style;
        if (b.has & 4) a.colour = b.colour;
    }

    // A polyline: its head, its VERTEX records and SEQEND. Each segment takes the head's
    // layer, line type and colour, overridden by those of its vertices.
    std::size_t ReadPolyline(std::size_t i) {
        std::size_t end = End(i);
        Attrs head;
        std::int32_t flag = 0;
        for (std::size_t k = i; k < end; ++k) {
            if (p[k].code == 70) ParseDxfInt(p[k].value, flag);
            else TakeAttrs(p[k], head);
        }
        vx.clear(), vy.clear(), vb.clear();
        std::vector<Attrs> va;
        while (end < p.size()) {
            std::string_view kw = TrimDxf(p[end].value);
            if (kw == "VERTEX") {
                std::size_t vend = End(end + 1);
                float x = 0, y = 0, b = 0;
                Attrs a;
                for (std::size_t k = end + 1; k < vend; ++k) {
                    const DxfPair& q = p[k];
                    if (q.code == 10) Unit(q.value, x);
                    else if (q.code == 20) Unit(q.value, y);
                    else if (q.code == 42) ParseDxfFloat(q.value, b);
                    else TakeAttrs(q, a);
                }
                vx.push_back(x), vy.push_back(y), vb.push_back(b);
                va.push_back(a);
                end = vend;
            } else {
                if (kw == "SEQEND") end = End(end + 1);
                break;
            }
        }
        const std::size_t m = vx.size();
        auto segment = [&](std::size_t a, std::size_t b, const Attrs& at) {
            int s;
            if (!Start(s)) return;
            auto& e = st.ent;
            e.EntX1[s] = vx[a], e.EntY1[s] = vy[a];
            e.EntX2[s] = vx[b], e.EntY2[s] = vy[b];
            e.EntX3[s] = vb[a];
            e.EntLayer[s] = at.layer, e.EntStyle[s] = at.style, e.EntColor[s] = at.colour;
            Complete(s, kDxfSegment);
        };
        Attrs last = head;
        for (std::size_t k = 0; k + 1 < m; ++k) {
            Attrs at = head;
            if (k == 0) Over(at, va[0]);
            Over(at, va[k + 1]);
            segment(k, k + 1, at);
            last = at;
        }
        if ((flag == 1 || flag == 129) && m > 0) {
            if (m == 1) Over(last, va[0]);
            segment(m - 1, 0, last);
        }
        return end;
    }

    std::size_t ReadInsert(std::size_t i) {
        std::size_t end = End(i);
        int s;
        if (!Start(s)) return end;
        auto& e = st.ent;
        e.EntX2[s] = 1.0f, e.EntY2[s] = 1.0f, e.EntX3[s] = 0, e.EntY3[s] = 0, e.EntD1[s] = 0;
        std::string name = kNoName;
        for (std::size_t k = i; k < end; ++k) {
            const DxfPair& q = p[k];
            double d;
            switch (q.code) {
                case 2: name = DxfText(TrimDxf(q.value)); break;
                case 10: Unit(q.value, e.EntX1[s]); break;
                case 20: Unit(q.value, e.EntY1[s]); break;
                case 41: ParseDxfFloat(q.value, e.EntX2[s]); break;
                case 42: ParseDxfFloat(q.value, e.EntY2[s]); break;
                case 50:
                    if (ParseDxfDouble(q.value, d)) e.EntD1[s] = d * kDegToRad;
                    break;
                default: break;
            }
        }
        if (name == kNoName) return end;
        e.EntState[s] = EntStateCode::On;
        e.EntType[s] = kDxfInsert;
        e.EntGroup[s] = name;
        st.BlockOf[s] = blockSlot;  // the block the insertion lies in (0: the drawing itself)
        ++st.EntityCount;
        return end;
    }

    std::size_t ReadEllipse(std::size_t i) {
        std::size_t end = End(i);
        int s;
        if (!Start(s)) return end;
        auto& e = st.ent;
        e.EntD1[s] = 0, e.EntD2[s] = kTwoPi;
        for (std::size_t k = i; k < end; ++k) {
            const DxfPair& q = p[k];
            if (Groups(q, s)) continue;
            switch (q.code) {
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
        Complete(s, kEllipse);
        return end;
    }

    // A DIMENSION, under "Dimensions" only. A linear one (type 0 rotated or 1 aligned in the
    // low bits of group 70, whatever flags stand above them) is kept; the others are not.
    std::size_t ReadDimension(std::size_t i) {
        std::size_t end = End(i);
        if (!st.Dimensions) return end;
        int s;
        if (!Start(s)) return end;
        auto& e = st.ent;
        e.EntD1[s] = 0, e.EntD2[s] = 0;
        std::string group = block;
        bool keep = true;
        for (std::size_t k = i; k < end; ++k) {
            const DxfPair& q = p[k];
            if (Groups(q, s)) continue;
            std::int32_t flags;
            switch (q.code) {
                case 2: group = DxfText(q.value); break;
                case 10: Drawing(q.value, 12.0f, e.EntX3[s]); break;
                case 20: Drawing(q.value, -12.0f, e.EntY3[s]); break;
                case 13: Drawing(q.value, 12.0f, e.EntX2[s]); break;
                case 23: Drawing(q.value, -12.0f, e.EntY2[s]); break;
                case 14: Drawing(q.value, 12.0f, e.EntX1[s]); break;
                case 24: Drawing(q.value, -12.0f, e.EntY1[s]); break;
                case 50: ParseDxfDouble(q.value, e.EntD1[s]); break;
                case 52: ParseDxfDouble(q.value, e.EntD2[s]); break;
                case 70:
                    if (!ParseDxfInt(q.value, flags) || (flags & 7) > 1) keep = false;
                    break;
                default: break;
            }
        }
        if (!keep) return end;
        e.EntGroup[s] = group;
        e.EntType[s] = kDxfDimension;
        e.EntState[s] = EntStateCode::On;
        st.BlockOf[s] = blockSlot;
        ++st.EntityCount;
        return end;
    }

    void Run() {
        std::size_t i = 0;
        while (i < p.size()) {
            const DxfPair& q = p[i];
            if (q.code == 9) {
                i = ReadHeaderVariable(i);
                continue;
            }
            if (q.code != 0) {
                ++i;
                continue;
            }
            std::string_view kw = TrimDxf(q.value);
            ++i;
            if (kw == "EOF") break;
            if (kw == "SECTION") {
                if (i < p.size() && p[i].code == 2 && TrimDxf(p[i].value) == "ENTITIES") {
                    section = 2;
                    block = kNoName;
                    blockSlot = 0;
                }
                continue;
            }
            if (section == 1) {
                if (kw == "LAYER") {
                    i = ReadLayerRecord(i);
                    continue;
                }
                if (kw == "BLOCK") {
                    i = ReadBlockHeader(i);
                    continue;
                }
                if (kw == "ENDBLK") {
                    block = kNoName;
                    blockSlot = 0;
                    continue;
                }
            }
            if (kw == "LINE") i = ReadLine(i);
            else if (kw == "CIRCLE") i = ReadCircleArc(i, false);
            else if (kw == "ARC") i = ReadCircleArc(i, true);
            else if (kw == "TEXT") i = ReadText(i);
            else if (kw == "POLYLINE") i = ReadPolyline(i);
            else if (kw == "INSERT") i = ReadInsert(i);
            else if (kw == "ELLIPSE") i = ReadEllipse(i);
            else if (kw == "DIMENSION") i = ReadDimension(i);
        }
    }
};

}  // namespace

void ReadDxfRecords(DxfStage& st, const std::vector<DxfPair>& pairs) {
    Reader r(st, pairs);
    r.Run();
}

}  // namespace vantrel
